// The font, label text, line style and symbol style families on a test
// page over a real control's objects: the header's text, a font object of
// the header, and the first chart style's line and symbol styles.
#include "object_page_fixture.h"

#include "control/fontdialog.h"
#include "control/orvfont.h"
#include "engine/orv3d.h"
#include "objects/chartgroups.h"
#include "objects/title.h"
#include "pages/tabbedpage.h"

namespace {

// {5E1A7C22-9B3D-4F8E-A1C6-2D4B6F8A0C13}
const CLSID CLSID_FamilyPage = {0x5e1a7c22, 0x9b3d, 0x4f8e, {0xa1, 0xc6, 0x2d, 0x4b, 0x6f, 0x8a, 0x0c, 0x13}};

// These values are the kinds in kTabs, the cases of ShowTabKind and the numbers the tests give to
// ChooseTab, so the three must stay in step.
enum { kFontTab = 0, kLabelTab = 1, kLineTab = 2, kSymbolTab = 3, kImageTab = 4 };

const COrvOlePropertyPage::TabDef kTabs[] = {
    {kFontTab, ORV_IDS_CAP_FONT1, 1},
    {kLabelTab, ORV_IDS_CAP_LABEL, 2},
    {kLineTab, ORV_IDS_CAP_LINESTYLE, 3},
    {kSymbolTab, ORV_IDS_CAP_SYMBOLSTYLE, 4},
    {kImageTab, ORV_IDS_CAP_IMAGE, 5},
};

// An image reached by name, as the family reaches one: its five
// properties; it refuses the cropped layout (7) with a described error.
class FakeImage : public IDispatch {
public:
    std::wstring fileName = L"logo.bmp";
    long layout = 3;
    bool embedded = true, minimumSize = false, transparent = false;
    // Counts puts that arrive with one argument, a refused one too, so a test can show that an
    // action wrote nothing by comparing the count before and after.
    int puts = 0;

    STDMETHODIMP QueryInterface(REFIID iid, void** out) override
    {
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IDispatch)) {
            *out = static_cast<IDispatch*>(this);
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    // The counts are constants because the fixture holds the image as a plain member: no Release
    // destroys it, and QueryInterface has no count to raise. The image must therefore outlive the
    // page that uses it.
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP GetTypeInfoCount(UINT* n) override { *n = 0; return S_OK; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT, LCID, DISPID* ids) override
    {
        static const wchar_t* known[] = {L"FileName", L"Layout", L"IsEmbedded", L"HasMinimumSize", L"IsTransparent"};
        for (int i = 0; i < 5; i++)
            if (_wcsicmp(names[0], known[i]) == 0) {
                // A name's DISPID is its place in the table plus one: "Layout" stands at index 1
                // and gets 2. Invoke tests for these numbers, so reordering the table would make
                // it answer for the wrong property.
                ids[0] = i + 1;
                return S_OK;
            }
        return DISP_E_UNKNOWNNAME;
    }
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* p, VARIANT* result, EXCEPINFO* info,
                        UINT*) override
    {
        // Ids 3 to 5 share one code path through this pointer, for get and put alike. It stays
        // null for the file name and the layout, which have branches of their own.
        bool* flag = id == 3 ? &embedded : id == 4 ? &minimumSize : id == 5 ? &transparent : nullptr;
        if (flags & DISPATCH_PROPERTYGET) {
            VariantInit(result);
            if (id == 1) {
                V_VT(result) = VT_BSTR;
                V_BSTR(result) = SysAllocString(fileName.c_str());
            } else if (id == 2) {
                V_VT(result) = VT_I4;
                V_I4(result) = layout;
            } else if (flag) {
                V_VT(result) = VT_BOOL;
                V_BOOL(result) = *flag ? VARIANT_TRUE : VARIANT_FALSE;
            }
            return S_OK;
        }
        if (!p || p->cArgs != 1)
            return DISP_E_BADPARAMCOUNT;
        VARIANT v;
        VariantInit(&v);
        // The conversions below work in place, so they are done on a copy and the caller's
        // argument keeps its type and value. The copy is cleared on both ways out.
        VariantCopy(&v, &p->rgvarg[0]);
        puts++;
        if (id == 1 && SUCCEEDED(VariantChangeType(&v, &v, 0, VT_BSTR)))
            fileName = V_BSTR(&v);
        if (id == 2 && SUCCEEDED(VariantChangeType(&v, &v, 0, VT_I4))) {
            // The refusal comes before the assignment, so the old layout stays. The caller must
            // pass an EXCEPINFO, and by the COM rules it frees the description string.
            if (V_I4(&v) == 7) {
                ZeroMemory(info, sizeof *info);
                info->scode = 0x800A0002;
                info->bstrDescription = SysAllocString(L"Layout refused.");
                VariantClear(&v);
                return DISP_E_EXCEPTION;
            }
            layout = V_I4(&v);
        }
        if (flag && SUCCEEDED(VariantChangeType(&v, &v, 0, VT_BOOL)))
            *flag = V_BOOL(&v) != VARIANT_FALSE;
        VariantClear(&v);
        return S_OK;
    }
};

// What the page binds: set by the test before the page opens.
struct Bound {
    COrvFont* font = nullptr;
    CLabel* label = nullptr;
    CLineStyle* line = nullptr;
    CSymbolStyle* symbol = nullptr;
    IDispatch* image = nullptr;
    int imageOwner = ORV_OWNER_GRAPH;
};
// The page is built with no arguments, so its objects reach it through this global. BindObjects
// copies the pointers without owning them; what they point to must live until the page is closed.
Bound g_bound;

class FamilyTestPage : public COrvTabbedPage {
public:
    FamilyTestPage() : COrvTabbedPage(2001, ORV_IDS_PAGE_CONTROL, 1, CLSID_FamilyPage, 206, kTabs, 5)
    {
        // The mask has one bit per family, at the position of the family's number. A tab added to
        // kTabs needs its family here as well as a case in ShowTabKind.
        RouteFamilies((1u << ORV_FAMILY_FONT) | (1u << ORV_FAMILY_LABEL) | (1u << ORV_FAMILY_LINESTYLE) |
                      (1u << ORV_FAMILY_SYMBOLSTYLE) | (1u << ORV_FAMILY_IMAGE));
    }
    void AttachTabs() override
    {
        COrvTabbedPage::AttachTabs();
        // Item 242 is the font sample, the window SamplePixels asks to paint. The subclassing lets
        // m_fontSample handle its messages.
        m_fontSample.SubclassDlgItem(242, GetSafeHwnd());
    }
    void BindObjects() override
    {
        m_font = g_bound.font;
        m_label = g_bound.label;
        m_lineStyle = g_bound.line;
        m_symbolStyle = g_bound.symbol;
        m_image = g_bound.image;
        m_imageOwnerKind = g_bound.imageOwner;
    }

protected:
    void ShowTabKind(DWORD kind, bool show) override
    {
        switch (kind) {
        case kFontTab: ShowFont(show); break;
        case kLabelTab: ShowLabelText(show); break;
        case kLineTab: ShowLineStyle(show); break;
        case kSymbolTab: ShowSymbolStyle(show); break;
        case kImageTab: ShowImage(show); break;
        default: break;
        }
    }
};

COrvPropPageFactory g_factory(CLSID_FamilyPage, &OrvNewPropertyPage<FamilyTestPage>, L"FamilyTestPage");

// The font dialog answered by the test: what it was asked, what it gives.
struct FontAnswer {
    bool ok = true;
    const wchar_t* face = L"Times New Roman";
    // A negative height is the character height in pixels: 27 pixels at 96 dpi are 27 * 72 / 96 =
    // 20.25 points.
    LONG height = -27;
    int asked = 0;
    unsigned options = 0;
    DWORD flags = 0;
    std::wstring initialFace;
};
FontAnswer g_fontAnswer;

BOOL AnswerFont(CHOOSEFONTW* cf)
{
    // The request is recorded before the answer is chosen, so a cancelled dialog counts too and
    // its inputs can still be checked.
    g_fontAnswer.asked++;
    g_fontAnswer.flags = cf->Flags;
    g_fontAnswer.initialFace = cf->lpLogFont->lfFaceName;
    // The hook counts on lCustData pointing to the chooser dialog object; that is how the test
    // sees options that CHOOSEFONTW itself has no field for.
    g_fontAnswer.options = reinterpret_cast<const COrvFontChooserDialog*>(cf->lCustData)->m_options;
    if (!g_fontAnswer.ok)
        return FALSE;
    LOGFONTW lf = {};
    lf.lfHeight = g_fontAnswer.height;
    lf.lfWeight = FW_BOLD;
    // The face name goes into a fixed array of LF_FACESIZE characters, so a face set by a test may
    // have at most 31 characters.
    wcscpy(lf.lfFaceName, g_fontAnswer.face);
    *cf->lpLogFont = lf;
    return TRUE;
}

}  // namespace

// The specialization has to be declared before anything instantiates the general member, so it
// stands ahead of the fixture class.
template <>
const CLSID& ObjectPageTest<FamilyTestPage>::PageClassId() { return CLSID_FamilyPage; }

class FamilyPage : public ObjectPageTest<FamilyTestPage> {
protected:
    void SetUp() override
    {
        ObjectPageTest<FamilyTestPage>::SetUp();
        ASSERT_NE(nullptr, Activate());
        font.Init(ctrl, ctrl, ctrl->GetGraph(), ORV_OWNER_HEADER, -1);
        LOGFONTW arial = {};
        arial.lfHeight = -16;  // 12 points on the 96-dpi screen
        arial.lfWeight = FW_NORMAL;
        wcscpy(arial.lfFaceName, L"Arial");
        font.SetFromLogFont(arial);
        style = ctrl->ChartGroups().Group().Styles().StyleAt(0);
        ASSERT_NE(nullptr, style);
        // The values follow the order of Bound's fields. A test that wants other objects must
        // change g_bound after SetUp and before OpenPage.
        g_bound = Bound{&font, &ctrl->Header().Text(), &style->Line(), &style->Symbol(), &image, ORV_OWNER_GRAPH};
        // The answer is a global that tests change and count in, so each test starts from a fresh
        // one.
        g_fontAnswer = FontAnswer();
        oldHook = OrvSetChooseFontHook(AnswerFont);
    }
    void TearDown() override
    {
        // The page goes first, while the font, the image and the style it was bound to still
        // exist. Only then are the hook and the globals put back.
        ClosePage();
        OrvSetChooseFontHook(oldHook);
        g_bound = Bound();
        ObjectPageTest<FamilyTestPage>::TearDown();
    }

    COrvFont font;
    FakeImage image;
    CChartStyle* style = nullptr;
    OrvChooseFontHook oldHook = nullptr;

    // The sample's client area as it paints itself into a DIB.
    std::vector<DWORD> SamplePixels()
    {
        HWND sample = Item(242);
        RECT r;
        GetClientRect(sample, &r);
        DibSection dib(r.right, r.bottom, 0x123456);
        SendMessageW(sample, WM_PAINT, (WPARAM)dib.dc(), 0);
        // Pixels are gathered row by row from the top, so the first element is the top left
        // corner, which the ink test takes as background.
        std::vector<DWORD> pixels;
        for (int y = 0; y < r.bottom; y++)
            for (int x = 0; x < r.right; x++)
                pixels.push_back(dib.raw(x, y));
        return pixels;
    }
};

TEST_F(FamilyPage, FontShowsItsStringAndTheChooserSetsIt)
{
    OpenPage();
    SavePicture("family_page_font.png");
    // The fixture's 16 pixels come back as points: 16 * 72 / 96 = 12.
    EXPECT_EQ(L"Arial,12", Text(239));
    EXPECT_TRUE(Visible(242));
    EXPECT_FALSE(Enabled(242));  // the sample is only looked at
    EXPECT_TRUE(Enabled(240));

    Click(240);
    EXPECT_EQ(1, g_fontAnswer.asked);
    EXPECT_EQ((unsigned)COrvFontChooserDialog::kNoColor, g_fontAnswer.options);
    EXPECT_EQ(L"Arial", g_fontAnswer.initialFace);
    EXPECT_TRUE(g_fontAnswer.flags & CF_INITTOLOGFONTSTRUCT);
    EXPECT_TRUE(g_fontAnswer.flags & CF_EFFECTS);
    // "Times New Roman" has 15 characters; the comparison stops there and leaves the size and
    // weight unchecked.
    EXPECT_EQ("Times New Roman", font.FontString(FALSE).substr(0, 15));
    EXPECT_EQ(0u, Text(239).find(L"Times New Roman"));
    EXPECT_EQ(S_OK, page->IsPageDirty());
    SavePicture("family_page_font_chosen.png");

    // From here the dialog is cancelled: it must be asked a second time, yet the font string must
    // stay as it was.
    g_fontAnswer.ok = false;
    std::string before = font.FontString(TRUE);
    Click(240);
    EXPECT_EQ(2, g_fontAnswer.asked);
    EXPECT_EQ(before, font.FontString(TRUE));
}

TEST_F(FamilyPage, SampleShowsTheFontsInk)
{
    OpenPage();
    std::vector<DWORD> pixels = SamplePixels();
    ASSERT_FALSE(pixels.empty());
    // A blank sample has a single colour, so one pixel unlike the first proves that something was
    // drawn.
    bool ink = false;
    for (DWORD p : pixels)
        ink = ink || p != pixels[0];
    EXPECT_TRUE(ink);
}

TEST_F(FamilyPage, LabelTextIsWrittenWhenLeft)
{
    OpenPage();
    ChooseTab(206, kLabelTab);
    SavePicture("family_page_label.png");
    TypeAndLeave(170, L"Sales\r\n2026", 169);
    EXPECT_EQ(L"Sales\r\n2026", ctrl->Header().Text().GetTextString());
    EXPECT_EQ(L"Sales\r\n2026", Text(170));
}

TEST_F(FamilyPage, LineStylePatternWidthAndColour)
{
    OpenPage();
    ChooseTab(206, kLineTab);
    SavePicture("family_page_linestyle.png");
    Pick(510, L"Dotted");
    EXPECT_EQ(4, style->Line().GetPattern());
    TypeAndLeave(511, L"-3", 512);
    EXPECT_EQ(0, style->Line().GetWidth());  // a negative width becomes 0
    TypeAndLeave(511, L"3", 512);
    EXPECT_EQ(3, style->Line().GetWidth());
    TypeAndLeave(512, L"#00ff00", 511);
    EXPECT_EQ((long)RGB(0, 255, 0), style->Line().GetColor());
    EXPECT_EQ(L"Green", Text(514));
    EXPECT_EQ(0x00ff00u, SwatchPixel(513));
    Pick(514, L"NavyBlue");
    // The text is in red, green, blue order while a COLORREF keeps red in its low byte: #000080 is
    // stored as 0x800000. Green alone would not reveal swapped ends.
    EXPECT_EQ((long)RGB(0, 0, 0x80), style->Line().GetColor());
    EXPECT_EQ(L"#000080", Text(512));
}

TEST_F(FamilyPage, SymbolStyleShapeSizeAndColour)
{
    OpenPage();
    ChooseTab(206, kSymbolTab);
    SavePicture("family_page_symbolstyle.png");
    Pick(500, L"Diamond");
    EXPECT_EQ(5, style->Symbol().GetShape());
    TypeAndLeave(501, L"9", 502);
    EXPECT_EQ(9, style->Symbol().GetSize());
    TypeAndLeave(502, L"#123456", 501);
    EXPECT_EQ((long)RGB(0x12, 0x34, 0x56), style->Symbol().GetColor());
    // No listed name fits #123456, so the name list shows its placeholder while the swatch still
    // paints the exact colour.
    EXPECT_EQ(L"(Undefined)", Text(504));
    EXPECT_EQ(0x123456u, SwatchPixel(503));
    // Sets the colour that the click on the swatch is answered with, in place of a choice by the
    // user.
    seams.color = RGB(200, 100, 50);
    Click(503);
    EXPECT_EQ((long)RGB(200, 100, 50), style->Symbol().GetColor());
}

TEST_F(FamilyPage, WithoutObjectsTheFamiliesShowDisabled)
{
    g_bound = Bound();
    OpenPage();
    EXPECT_TRUE(Visible(240));
    EXPECT_FALSE(Enabled(240));
    EXPECT_EQ(L"", Text(239));
    std::vector<DWORD> sample = SamplePixels();
    ASSERT_FALSE(sample.empty());
    // The assertion ends the test at the first wrong pixel instead of reporting a failure for each
    // one.
    for (DWORD p : sample)
        ASSERT_EQ(Rgb(GetSysColor(COLOR_BTNFACE)), p);
    ChooseTab(206, kLineTab);
    EXPECT_TRUE(Visible(510));
    EXPECT_FALSE(Enabled(510));
    EXPECT_FALSE(Enabled(513));
    EXPECT_EQ(Rgb(GetSysColor(COLOR_BTNFACE)), SwatchPixel(513));
    // The chooser button is disabled and its tab is no longer shown, so the click must not reach
    // the font dialog.
    Click(240);
    EXPECT_EQ(0, g_fontAnswer.asked);
}

// The browse button's file dialog, answered by the test.
struct FileAnswer {
    bool ok = true;
    const wchar_t* path = L"C:\\pictures\\chart.emf";
    std::wstring initial;
    DWORD flags = 0;
    std::wstring filter;
};
FileAnswer g_fileAnswer;

BOOL AnswerFile(OPENFILENAMEW* ofn)
{
    // The proposed name is copied here because an accepted answer overwrites the same buffer
    // below.
    g_fileAnswer.initial = ofn->lpstrFile;
    g_fileAnswer.flags = ofn->Flags;
    g_fileAnswer.filter.clear();
    // The filter is a run of null-terminated strings closed by an empty one. Stepping by length
    // plus one reaches the next, so "A\0*.a\0\0" is recorded as "A|*.a|".
    for (const wchar_t* f = ofn->lpstrFilter; f && *f; f += wcslen(f) + 1)
        g_fileAnswer.filter += std::wstring(f) + L"|";
    if (!g_fileAnswer.ok)
        return FALSE;
    wcscpy(ofn->lpstrFile, g_fileAnswer.path);
    return TRUE;
}

TEST_F(FamilyPage, ImageFamilyThroughTheImagesDispatch)
{
    OpenPage();
    ChooseTab(206, kImageTab);
    SavePicture("family_page_image.png");
    EXPECT_EQ(L"logo.bmp", Text(476));
    EXPECT_EQ(L"Fitted", Text(479));
    EXPECT_TRUE(Checked(480));
    EXPECT_TRUE(Enabled(490));
    EXPECT_FALSE(Enabled(495));  // only a title or a chart label keeps a minimum size

    Pick(479, L"Tiled");
    // The list shows names but the image receives numbers: Fitted was 3, and Tiled is 2.
    EXPECT_EQ(2, image.layout);
    Click(490);
    EXPECT_TRUE(image.transparent);
    TypeAndLeave(476, L"other.wmf", 479);
    EXPECT_EQ(L"other.wmf", image.fileName);
    Click(481);
    EXPECT_EQ(L"", image.fileName);
    EXPECT_EQ(L"", Text(476));

    // The current seams are copied and two of them replaced, so the others keep working. The file
    // dialog is answered by AnswerFile, while the page's own dialogs run through DoModal.
    OrvPageSeams s = OrvGetPageSeams();
    s.getOpenFileName = AnswerFile;
    s.doModal = [](COrvPageDialog* dialog, HWND owner) { return dialog->DoModal(owner); };
    OrvPageSeams old = OrvSetPageSeams(s);
    Click(477);
    // The file name was cleared just before, so the dialog starts from the pattern of the first
    // filter.
    EXPECT_EQ(L"*.bmp", g_fileAnswer.initial);
    EXPECT_TRUE(g_fileAnswer.flags & OFN_HIDEREADONLY);
    EXPECT_EQ(L"Bitmap Files (*.bmp) |*.bmp| Metafile Files (*.wmf) |*.wmf| Enhanced Metafile Files (*.emf) |*.emf| "
              L"All Files (*.*) |*.*|",
              g_fileAnswer.filter);
    EXPECT_EQ(L"C:\\pictures\\chart.emf", image.fileName);
    g_fileAnswer.ok = false;
    // Comparing the count instead of the name also catches a cancelled dialog that writes the
    // unchanged name back.
    int puts = image.puts;
    Click(477);
    EXPECT_EQ(puts, image.puts);
    OrvSetPageSeams(old);
}

TEST_F(FamilyPage, ImagesErrorIsShownAndTheFamilyReloads)
{
    OpenPage();
    ChooseTab(206, kImageTab);
    // CropFitted is layout 7, which FakeImage refuses. The image therefore keeps 3, and the list
    // must return to Fitted.
    Pick(479, L"CropFitted");
    pump(3);
    EXPECT_EQ(3, image.layout);
    EXPECT_EQ(L"Fitted", Text(479));
    // Comparing the whole list proves that the image's own description was shown, and in one
    // message box only.
    EXPECT_EQ((std::vector<std::wstring>{L"Layout refused."}), BoxTexts());
}
