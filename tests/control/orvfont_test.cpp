// The font object: which engine font it writes for each owner, the font
// string, fonts from LOGFONTs, the default font, changes made on the OLE
// font itself, its named form, and that no Windows font is left behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <string>
#include <vector>

#include "control/namedwriter.h"
#include "control/orvfont.h"
#include "fake_control.h"
#include "font_fixture.h"
#include "raised.h"
#include "recording_sink.h"

namespace {

using Lines = std::vector<std::string>;

using FontTest = FontFixture;

/* A chart label as its font object sees it. */
class Label : public COrvCmdTarget, public COrvFontLabel {
public:
    // The label notes the handle it is given and neither copies nor deletes it; the handle stays
    // in the care of the font object.
    HFONT font = nullptr;
    // Counts the hand-overs, so a test can tell a repeated write of the same handle from no write.
    int sets = 0;
    HFONT GetFontHandle() override { return font; }
    void SetFontHandle(HFONT handle) override
    {
        font = handle;
        ++sets;
    }
};

}  // namespace

TEST_F(FontTest, OwnerRoutingTable)
{
    // The kind picks the engine font, and for the axis kinds the index decides as well: kind 11
    // gives the axis font for 11 and the axis title font for 12. The rows without a resource cover
    // unrouted kinds and also a routed kind with an index out of range, such as 9 with -1 or 13.
    struct Case {
        int kind, index;
        WORD id;
    } cases[] = {
        { 2, -1, HEADER_FONT }, { 3, -1, FOOTER_FONT }, { 4, -1, LEGEND_FONT },
        { 9, 11, AXIS_FONT },   { 10, 12, AXIS_TITLE_FONT }, { 11, 11, AXIS_FONT },
        { 11, 12, AXIS_TITLE_FONT },
        { 1, -1, ORV_NO_RESOURCE }, { 5, -1, ORV_NO_RESOURCE }, { 8, -1, ORV_NO_RESOURCE },
        { 9, -1, ORV_NO_RESOURCE }, { 9, 13, ORV_NO_RESOURCE }, { 16, 11, ORV_NO_RESOURCE },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " index " << c.index);
        COrvFont font;
        font.Init(&control, &control, control.chart, c.kind, c.index);
        EXPECT_EQ(font.GetResourceId(0, c.kind, c.index, FALSE), c.id);
        // A first argument of 1 finds no resource for any row, even those that 0 routes.
        EXPECT_EQ(font.GetResourceId(1, c.kind, c.index, FALSE), ORV_NO_RESOURCE);
        LOGFONTA lf = Logfont("Times New Roman", -20, FW_BOLD);
        // Init accepts an owner without a resource because it writes nothing; the error comes with
        // the first font that has to go somewhere. The low word of 0x800A2715 is the error code,
        // 0x2715 = 10005.
        Raised r = RaisedBy([&] { font.SetFromLogFont(lf); });
        if (c.id == ORV_NO_RESOURCE) {
            EXPECT_TRUE(r.raised);
            EXPECT_EQ(r.status, (HRESULT)0x800A2715);
            continue;
        }
        ASSERT_FALSE(r.raised);
        LOGFONTA engine = EngineLogfont(control.chart, c.id);
        EXPECT_STREQ(engine.lfFaceName, "Times New Roman");
        EXPECT_EQ(engine.lfWeight, FW_BOLD);
        EXPECT_EQ(font.GetEngineFont() != nullptr, true);
    }
}

TEST_F(FontTest, InitMakesTheDefaultFontAndWritesNothing)
{
    COrvFont font;
    EXPECT_EQ(font.GetFont(), nullptr);
    font.Init(&control, &control, control.chart, 2, -1);
    // Init must stay silent, or creating a control would already mark it as modified.
    EXPECT_TRUE(control.calls.empty());
    // GetFont returns a reference of the caller's own, which has to be released. HeldFont, used
    // below, gives the pointer without one.
    IFontDisp* disp = font.GetFont();
    ASSERT_NE(disp, nullptr);
    disp->Release();
    ASSERT_NE(font.HeldFont(), nullptr);
    EXPECT_EQ(font.HeldHandle(), nullptr);  /* nothing handed over yet */
    EXPECT_EQ(EngineLogfont(control.chart, HEADER_FONT).lfFaceName[0] != 0, true);
    EXPECT_TRUE(font.GetIsAmbientFont());
    EXPECT_TRUE(font.IsDefault());
    EXPECT_EQ(font.GetElementName(), L"OrvFont");
}

TEST_F(FontTest, FontNothingGivesArial12)
{
    COrvFont font;
    font.Init(&control, &control, control.chart, 4, -1);
    // A font that differs from the default in face, size, weight and slant goes in first, so that
    // each check below sees a real change.
    font.SetFromLogFont(Logfont("Courier New", -30, FW_BOLD, 1));
    EXPECT_STREQ(EngineLogfont(control.chart, LEGEND_FONT).lfFaceName, "Courier New");
    control.calls.clear();

    font.SetFont(nullptr);
    EXPECT_FALSE(font.GetIsAmbientFont());
    LOGFONTA engine = EngineLogfont(control.chart, LEGEND_FONT);
    EXPECT_STREQ(engine.lfFaceName, "Arial");
    // The engine wants a negative pixel height, meaning character height without internal leading.
    // At 96 pixels per inch, 12 points give -MulDiv(12, 96, 72) = -16.
    EXPECT_EQ(engine.lfHeight, -MulDiv(12, ScreenDpi(), 72));
    EXPECT_EQ(engine.lfWeight, FW_NORMAL);
    EXPECT_FALSE(engine.lfItalic);
    EXPECT_EQ(font.FontString(TRUE), "Arial,12");
    // The font is no longer ambient but still counts as default: IsDefault also accepts a font
    // whose values equal the default ones.
    EXPECT_TRUE(font.IsDefault());
    EXPECT_EQ(control.calls, (Lines{ "SetModifiedAndRepaint(1)" }));
}

TEST_F(FontTest, SetFontTakesACopyOfTheGivenFont)
{
    COrvFont font;
    font.Init(&control, &control, control.chart, 2, -1);
    FONTDESC desc = COrvFont::DefaultDescription();
    desc.lpstrName = const_cast<LPOLESTR>(L"Times New Roman");
    desc.sWeight = FW_BOLD;
    desc.fItalic = TRUE;
    IFontDisp* given = nullptr;
    ASSERT_EQ(OleCreateFontIndirect(&desc, IID_IFontDisp, reinterpret_cast<void**>(&given)), S_OK);
    font.SetFont(given);
    EXPECT_EQ(font.FontString(TRUE), "Times New Roman,12,Bold,Italic");
    IFontDisp* held = font.GetFont();
    // Different pointers show that a copy is held. The caller can release its font, or go on
    // changing it, without touching the chart.
    EXPECT_NE(held, given);
    held->Release();
    given->Release();
    EXPECT_FALSE(font.IsDefault());

    /* An object that is no font is refused. */
    COrvCmdTarget other;
    Raised r = RaisedBy([&] { font.SetFont(reinterpret_cast<IDispatch*>(other.GetControllingUnknown())); });
    EXPECT_TRUE(r.raised);
    // The refused object must leave the earlier font in place, so the type is checked before
    // anything is replaced.
    EXPECT_EQ(font.FontString(TRUE), "Times New Roman,12,Bold,Italic");
}

TEST_F(FontTest, FontStringTable)
{
    // Bold is derived from the weight and starts above 500: 500 gives no word, 501 does. Sizes are
    // rounded to whole points: -13 pixels are 13 * 72 / 96 = 9.75 points and print as 10. The last
    // face has 31 characters, the most that LF_FACESIZE leaves room for beside the terminator.
    struct Case {
        LOGFONTA lf;
        const char* withSize;
        const char* withoutSize;
    } cases[] = {
        { Logfont("Arial", -16, FW_BOLD, 1), "Arial,12,Bold,Italic", "Arial,Bold,Italic" },
        { Logfont("Arial", -16, 500), "Arial,12", "Arial" },
        { Logfont("Arial", -16, 501), "Arial,12,Bold", "Arial,Bold" },
        { Logfont("Courier New", -13, FW_NORMAL, 0, 1, 1), "Courier New,10,Underline,Strikeout",
          "Courier New,Underline,Strikeout" },
        { Logfont("Times New Roman", -64, FW_HEAVY, 1, 1, 1), "Times New Roman,48,Bold,Italic,Underline,Strikeout",
          "Times New Roman,Bold,Italic,Underline,Strikeout" },
        { Logfont("A Face Name Of Thirty One Chars", -16), "A Face Name Of Thirty One Chars,12",
          "A Face Name Of Thirty One Chars" },
    };
    if (ScreenDpi() != 96)
        GTEST_SKIP() << "the sizes of this table are those of 96 pixels per inch";
    COrvFont font;
    font.Init(&control, &control, control.chart, 3, -1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.withSize);
        font.SetFromLogFont(c.lf);
        EXPECT_EQ(font.FontString(TRUE), c.withSize);
        EXPECT_EQ(font.FontString(FALSE), c.withoutSize);
        // The text comes back through the pointer, and the return value is its length without the
        // terminator. The buffer belongs to the caller and must go back through FreeFontString.
        char* text = nullptr;
        EXPECT_EQ(font.GetFontHandle(TRUE, &text), (int)strlen(c.withSize));
        ASSERT_NE(text, nullptr);
        EXPECT_STREQ(text, c.withSize);
        COrvFont::FreeFontString(text);
    }
}

TEST_F(FontTest, LogfontHeightsBecomeOleSizes)
{
    long dpi = ScreenDpi();
    // OLE sizes count ten-thousandths of a point, so pixels are multiplied by 72 * 10000 and
    // divided by the pixels per inch: 13 * 720000 / 96 = 97500. The sign is dropped, which makes
    // 16 and -16 the same size, and 0 stays 0.
    struct Case {
        LONG height;
        LONGLONG at96;
    } cases[] = { { -16, 120000 }, { -13, 97500 }, { 16, 120000 }, { -1, 7500 }, { 0, 0 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        LONGLONG size = COrvFont::SizeFromHeight(c.height).int64;
        EXPECT_EQ(size, (LONGLONG)(c.height < 0 ? -c.height : c.height) * 720000 / dpi);
        if (dpi == 96) {
            EXPECT_EQ(size, c.at96);
        }
    }

    /* The font made from a LOGFONT keeps its height, weight and flags. */
    COrvFont font;
    font.Init(&control, &control, control.chart, 2, -1);
    // Pixels become points on the way into the OLE font and pixels again on the way to the engine.
    // -13 is the critical value, since its 9.75 points must not be rounded to 10 before the way
    // back.
    for (LONG height : { -16L, -13L }) {
        SCOPED_TRACE(height);
        LOGFONTW lf;
        // Width, escapement and the other fields not set below would otherwise hold stack garbage.
        ZeroMemory(&lf, sizeof lf);
        lf.lfHeight = height;
        lf.lfWeight = FW_SEMIBOLD;
        lf.lfCharSet = ANSI_CHARSET;
        lf.lfItalic = 1;
        lstrcpyW(lf.lfFaceName, L"Arial");
        font.SetFromLogFont(lf);
        LOGFONTA engine = EngineLogfont(control.chart, HEADER_FONT);
        EXPECT_EQ(engine.lfHeight, height);
        EXPECT_EQ(engine.lfWeight, FW_SEMIBOLD);
        EXPECT_EQ(engine.lfCharSet, ANSI_CHARSET);
        EXPECT_TRUE(engine.lfItalic);
        EXPECT_STREQ(engine.lfFaceName, "Arial");
    }
}

TEST_F(FontTest, ChangeMadeOnTheOleFontReachesTheEngine)
{
    COrvFont font;
    font.Init(&control, &control, control.chart, 2, -1);
    // Starts from upright Arial at normal weight, no longer ambient, so the bold weight and the
    // face seen later can come from nothing but the two puts.
    font.SetFont(nullptr);
    control.calls.clear();
    IFontDisp* disp = font.GetFont();
    ASSERT_NE(disp, nullptr);
    IFont* ole = nullptr;
    ASSERT_EQ(disp->QueryInterface(IID_IFont, reinterpret_cast<void**>(&ole)), S_OK);
    // No RefreshFont follows these puts. The font object has to learn of them through the OLE
    // font's change notification and write the engine font by itself.
    ole->put_Bold(TRUE);
    ole->put_Name(const_cast<BSTR>(L"Times New Roman"));
    ole->Release();
    disp->Release();
    LOGFONTA engine = EngineLogfont(control.chart, HEADER_FONT);
    EXPECT_EQ(engine.lfWeight, FW_BOLD);
    EXPECT_STREQ(engine.lfFaceName, "Times New Roman");
    // Two properties changed, so the number of notifications is left open; what counts is that the
    // control heard of a change.
    EXPECT_FALSE(control.calls.empty());
    EXPECT_FALSE(font.GetIsAmbientFont());
}

TEST_F(FontTest, ChartLabelOwnerGetsTheHandle)
{
    Label label;
    label.Init(&control, &control, control.chart, 7, -1);
    COrvFont font;
    // The owner passed here is the label, not the control. Kind 7 is served through the owner's
    // SetFontHandle instead of an engine resource.
    font.Init(&control, &label, control.chart, 7, -1);
    font.SetFromLogFont(Logfont("Arial", -16, FW_BOLD));
    EXPECT_EQ(label.sets, 1);
    EXPECT_EQ(label.font, font.HeldHandle());
    // For a label the engine font is the very handle the label holds, whereas a routed font ends
    // up as a copy inside the engine.
    EXPECT_EQ(font.GetEngineFont(), label.font);
    if (ScreenDpi() == 96) {
        EXPECT_EQ(font.FontString(TRUE), "Arial,12,Bold");
    }
    font.RefreshFont();  /* read back from the label's font */
    // A refresh hands the handle over again, even though the font has not changed.
    EXPECT_EQ(label.sets, 2);
    EXPECT_EQ(font.FontString(FALSE), "Arial,Bold");

    /* A label font whose parent is no label has nowhere to go. */
    COrvFont orphan;
    // The same kind 7, but the owner is the control, which takes no label font. With neither a
    // label nor a resource to write to, the change raises the same error as an unrouted kind.
    orphan.Init(&control, &control, control.chart, 7, -1);
    EXPECT_EQ(RaisedBy([&] { orphan.SetFont(nullptr); }).status, (HRESULT)0x800A2715);
}

TEST_F(FontTest, NamedFormWritesOnlyWhatDiffers)
{
    RecordingSink sink;
    COrvWriterContext tree(&sink, sink.NewElement(L"root"));
    COrvCmdTarget owner;
    COrvFont font;
    font.Init(&control, &control, control.chart, 2, -1);
    // A child at its defaults leaves no trace, not even the "get Font" and "begin" lines around
    // it. This holds for the ambient font here and for the explicit default font after it.
    owner.SaveChildToBag(tree, L"Font", &font);  /* ambient: at its defaults */
    font.SetFont(nullptr);
    EXPECT_TRUE(font.IsDefault());
    owner.SaveChildToBag(tree, L"Font", &font);
    EXPECT_TRUE(sink.lines.empty());

    if (ScreenDpi() != 96)
        GTEST_SKIP() << "sizes below assume 96 pixels per inch";
    font.SetFromLogFont(Logfont("Arial", -16, FW_BOLD));
    // Called directly, without SaveChildToBag, so just the properties appear and no enclosing
    // element. A bold weight shows up twice, as Bold and as Weight 700, because both differ from
    // the default.
    font.WriteNamedProperties(tree);
    EXPECT_EQ(sink.lines, (Lines{ "put Bold=True", "put Weight=700" }));

    sink.lines.clear();
    // The types are recorded beside the lines and must be cleared with them, or the currency type
    // looked for at the end could stem from the earlier write.
    sink.types.clear();
    LOGFONTA lf = Logfont("Courier New", -13, FW_NORMAL, 1, 1, 1);
    lf.lfCharSet = SYMBOL_CHARSET;
    font.SetFromLogFont(lf);
    owner.SaveChildToBag(tree, L"Font", &font);
    /* Name, size and character set as the font reports them, written when
     * they differ from those the default font reports (a system may stand
     * another face in for the one asked for, and round sizes to pixels). */
    auto props = [](IFont* f) {
        // get_Name allocates the string and the caller frees it. Narrow has already made a
        // std::string of it when SysFreeString runs.
        BSTR name = nullptr;
        CY size;
        SHORT charset = 0;
        f->get_Name(&name);
        f->get_Size(&size);
        f->get_Charset(&charset);
        std::string face = RecordingSink::Narrow(name);
        SysFreeString(name);
        return std::make_tuple(face, size.int64, charset);
    };
    // A second font set to the default gives the values to compare with as this system reports
    // them, not as they were asked for.
    COrvFont plain;
    plain.Init(&control, &control, control.chart, 3, -1);
    plain.SetFont(nullptr);
    auto def = props(plain.HeldFont());
    auto now = props(font.HeldFont());
    Lines expected = { "get Font -> OrvFont", "begin", "put Italic=True", "put Underline=True",
                       "put Strikethrough=True" };
    if (std::get<0>(now) != std::get<0>(def))
        expected.push_back("put Name=\"" + std::get<0>(now) + "\"");
    // Size is expected without a comparison, since 13 pixels are fewer than the 16 of the default;
    // the check that now is smaller than def confirms this. The stored value is divided by 10000
    // to give points.
    expected.push_back("put Size=" + RecordingSink::Number((double)std::get<1>(now) / 10000));
    if (std::get<2>(now) != std::get<2>(def))
        expected.push_back("put Charset=" + std::to_string(std::get<2>(now)));
    expected.push_back("end");
    EXPECT_EQ(sink.lines, expected);
    EXPECT_LT(std::get<1>(now), std::get<1>(def));
    auto cy = std::find(sink.types.begin(), sink.types.end(), (VARTYPE)VT_CY);
    EXPECT_NE(cy, sink.types.end());
}

TEST_F(FontTest, ThousandChangesLeaveNoWindowsFontBehind)
{
    // Sets, because a handle may come up more than once and must be counted once when the
    // survivors are added up.
    std::set<HFONT> held, engine;
    {
        COrvFont font;
        font.Init(&control, &control, control.chart, 4, -1);
        for (int i = 0; i < 1000; ++i) {
            // Each third change is the default font; the others vary face, height (-8 to -47) and
            // weight (100 to 900). For i = 1 that is Arial, -9, weight 200. The spread forces many
            // different Windows fonts instead of one that is reused.
            if (i % 3 == 2)
                font.SetFont(nullptr);
            else
                font.SetFromLogFont(Logfont(i % 2 ? "Arial" : "Times New Roman", -(8 + i % 40), 100 * (1 + i % 9)));
            held.insert(font.HeldHandle());
            HFONT copy = nullptr;
            // Reads the handle the engine uses now. It is a copy made by the engine, so its
            // lifetime is checked apart from that of the handles the font object held.
            Orv3dGetValues(control.chart, (int)LEGEND_FONT, &copy, 0);
            engine.insert(copy);
        }
    }
    /* The OLE font cache may keep a few recently used fonts; every other
     * font the changes made is gone. */
    int alive = 0;
    // GetObjectType returns 0 for a handle that has been deleted, so the sum counts the fonts
    // still alive after the font object is gone.
    for (HFONT h : held)
        alive += GetObjectType(h) == OBJ_FONT;
    EXPECT_LE(alive, 4) << "of " << held.size();
    int engineAlive = 0;
    for (HFONT h : engine)
        engineAlive += GetObjectType(h) == OBJ_FONT;
    EXPECT_LE(engineAlive, 1) << "of " << engine.size();  /* only the engine's current copy */
}

namespace {

/* An OLE font that counts the references taken and given back on each
 * Windows font it hands out; everything else goes to a real font.  Its
 * clones share the counts. */
struct HandleCounts {
    std::map<HFONT, int> addRefs, releases;
};

class CountingFont : public IFont, public IDispatch {
public:
    // Takes over the caller's reference on the real font and starts with one of its own. The
    // counts are merely pointed to and must outlive this font and all its clones.
    CountingFont(IFont* real, HandleCounts* counts) : m_refs(1), m_real(real), m_counts(counts) {}
    STDMETHODIMP QueryInterface(REFIID iid, void** result) override
    {
        // IUnknown is answered through the IFont base each time, since COM requires one identity
        // pointer per object and this class has two bases to choose from. Interfaces such as
        // IConnectionPointContainer are refused, so nobody can subscribe to changes of this font.
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IFont))
            *result = static_cast<IFont*>(this);
        else if (IsEqualIID(iid, IID_IDispatch))
            *result = static_cast<IDispatch*>(this);
        else {
            *result = nullptr;
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return (ULONG)++m_refs; }
    STDMETHODIMP_(ULONG) Release() override
    {
        // The count is copied first: after delete this the member may no longer be read, yet the
        // result is still needed.
        LONG n = --m_refs;
        if (n == 0) {
            m_real->Release();
            delete this;
        }
        return (ULONG)n;
    }
    STDMETHODIMP get_Name(BSTR* v) override { return m_real->get_Name(v); }
    STDMETHODIMP put_Name(BSTR v) override { return m_real->put_Name(v); }
    STDMETHODIMP get_Size(CY* v) override { return m_real->get_Size(v); }
    STDMETHODIMP put_Size(CY v) override { return m_real->put_Size(v); }
    STDMETHODIMP get_Bold(BOOL* v) override { return m_real->get_Bold(v); }
    STDMETHODIMP put_Bold(BOOL v) override { return m_real->put_Bold(v); }
    STDMETHODIMP get_Italic(BOOL* v) override { return m_real->get_Italic(v); }
    STDMETHODIMP put_Italic(BOOL v) override { return m_real->put_Italic(v); }
    STDMETHODIMP get_Underline(BOOL* v) override { return m_real->get_Underline(v); }
    STDMETHODIMP put_Underline(BOOL v) override { return m_real->put_Underline(v); }
    STDMETHODIMP get_Strikethrough(BOOL* v) override { return m_real->get_Strikethrough(v); }
    STDMETHODIMP put_Strikethrough(BOOL v) override { return m_real->put_Strikethrough(v); }
    STDMETHODIMP get_Weight(SHORT* v) override { return m_real->get_Weight(v); }
    STDMETHODIMP put_Weight(SHORT v) override { return m_real->put_Weight(v); }
    STDMETHODIMP get_Charset(SHORT* v) override { return m_real->get_Charset(v); }
    STDMETHODIMP put_Charset(SHORT v) override { return m_real->put_Charset(v); }
    STDMETHODIMP get_hFont(HFONT* v) override { return m_real->get_hFont(v); }
    STDMETHODIMP Clone(IFont** result) override
    {
        // The copy is wrapped as well, with the same counts. The font object works on a clone of
        // what it is given, so a bare clone would take and give back its handles unseen. The
        // wrapper takes over the reference that Clone returned.
        IFont* copy = nullptr;
        HRESULT hr = m_real->Clone(&copy);
        *result = SUCCEEDED(hr) ? new CountingFont(copy, m_counts) : nullptr;
        return hr;
    }
    STDMETHODIMP IsEqual(IFont* other) override { return m_real->IsEqual(other); }
    STDMETHODIMP SetRatio(LONG a, LONG b) override { return m_real->SetRatio(a, b); }
    STDMETHODIMP QueryTextMetrics(TEXTMETRICOLE* tm) override { return m_real->QueryTextMetrics(tm); }
    STDMETHODIMP AddRefHfont(HFONT h) override
    {
        // Counted per handle, before the call is passed on, so the test can match each reference
        // taken with the one given back.
        ++m_counts->addRefs[h];
        return m_real->AddRefHfont(h);
    }
    STDMETHODIMP ReleaseHfont(HFONT h) override
    {
        ++m_counts->releases[h];
        return m_real->ReleaseHfont(h);
    }
    STDMETHODIMP SetHdc(HDC dc) override { return m_real->SetHdc(dc); }
    STDMETHODIMP GetTypeInfoCount(UINT* n) override
    {
        *n = 0;
        return S_OK;
    }
    // The dispatch side exists because SetFont takes an IDispatch; it offers no type information
    // and no late-bound calls.
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return E_NOTIMPL;
    }

private:
    LONG m_refs;
    IFont* m_real;
    HandleCounts* m_counts;
};

}  // namespace

TEST_F(FontTest, EveryHandedOverFontIsGivenBackExactlyOnce)
{
    // Declared outside the block so that it outlives the font object, whose destructor gives back
    // the last handle and still has to be counted.
    HandleCounts counts;
    {
        COrvFont font;
        font.Init(&control, &control, control.chart, 2, -1);
        for (int i = 0; i < 300; ++i) {
            FONTDESC desc = COrvFont::DefaultDescription();
            // Sizes run from 6 to 25 points (60000 to 250000) and weights from 100 to 900, so
            // successive fonts differ and need handles of their own.
            desc.cySize.int64 = 60000 + 10000 * (i % 20);
            desc.sWeight = (SHORT)(100 * (1 + i % 9));
            IFont* real = nullptr;
            ASSERT_EQ(OleCreateFontIndirect(&desc, IID_IFont, reinterpret_cast<void**>(&real)), S_OK);
            CountingFont* given = new CountingFont(real, &counts);
            font.SetFont(static_cast<IDispatch*>(given));
            // The test drops its own reference at once; from here on the font object lives on its
            // clone.
            given->Release();
            if (i % 2) {
                /* A change made on the font itself hands over a new handle
                 * (this font has no change connection: re-applied by hand). */
                font.HeldFont()->put_Italic(i % 4 == 1);
                font.RefreshFont();
            }
        }
    }
    // Without this check the loop below would pass on an empty map, for instance if no reference
    // were taken through the counting font.
    ASSERT_FALSE(counts.addRefs.empty());
    for (const auto& taken : counts.addRefs) {
        EXPECT_EQ(taken.second, 1);
        // Indexing the map adds a zero for a handle that was never given back, which then fails
        // the comparison with 1.
        EXPECT_EQ(counts.releases[taken.first], 1);
    }
    // The opposite direction: a handle given back without having been taken would not turn up in
    // the loop above.
    for (const auto& given : counts.releases)
        EXPECT_EQ(counts.addRefs.count(given.first), 1u);
}

TEST_F(FontTest, DetachedFontRaisesNotConnected)
{
    // Created on the heap so that it can be destroyed while the font object is still alive, as
    // happens when a script keeps a font after its control has gone.
    auto* ctl = new FakeControl;
    COrvFont font;
    font.Init(ctl, ctl, ctl->chart, 2, -1);
    delete ctl;
    Raised r = RaisedBy([&] { font.SetFont(nullptr); });
    EXPECT_TRUE(r.raised);
    EXPECT_EQ(r.code, 10012);
    // Reading the font string raises just as the changes do. The font object must notice that its
    // control is gone before it uses the chart.
    EXPECT_EQ(RaisedBy([&] { font.FontString(TRUE); }).code, 10012);
    EXPECT_EQ(RaisedBy([&] { font.SetFromLogFont(Logfont("Arial", -16)); }).code, 10012);
}
