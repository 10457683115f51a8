// The chart control's drawing into a container's contexts and metafiles,
// its colour set, and its output methods with their checks.
#include "chart_fixture.h"

#include <objsafe.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "capture.h"
#include "dib_section.h"
#include "image_compare.h"
#include "metafile_records.h"
#include "output.h"
#include "palette.h"

namespace {

// 10003 is 0x2713 in hex, and 0x800A in the upper half is the failure bit with the facility for
// control errors.
const HRESULT kInvalidEnum = (HRESULT)0x800A2713;   // error offset 10000 + 3

// A file that cannot be opened gives an empty vector, so callers check the size before they look
// at the content.
std::vector<unsigned char> FileBytes(const char* path)
{
    std::ifstream f(path, std::ios::binary);
    return std::vector<unsigned char>((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

bool Exists(const char* path) { return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES; }

// Calls go through the dual interface, where a method's HRESULT and its result come back
// separately. The tests rely on that to tell an error from a plain "not done".
class OutputTest : public ChartControlTest {
protected:
    void SetUp() override
    {
        ChartControlTest::SetUp();
        dual = Query<IPlexa_Dual>(IID_IPlexa_Dual);
        ASSERT_NE(nullptr, dual);
    }
    void TearDown() override
    {
        // The pointer is still null if SetUp stopped early. The reference is given back before the
        // base class takes the control down.
        if (dual)
            dual->Release();
        ChartControlTest::TearDown();
    }
    // The flag is passed both as the mask and as the value, which switches the option on. It holds
    // for this test's control from then on, so ordinary file output must be tested before the
    // call.
    void MarkSafe()
    {
        IObjectSafety* safety = Query<IObjectSafety>(IID_IObjectSafety);
        ASSERT_NE(nullptr, safety);
        EXPECT_EQ(S_OK, safety->SetInterfaceSafetyOptions(IID_IDispatch, INTERFACESAFE_FOR_UNTRUSTED_CALLER,
                                                          INTERFACESAFE_FOR_UNTRUSTED_CALLER));
        safety->Release();
    }
    IPlexa_Dual* dual = nullptr;
};

// Copies the bytes out, so the caller still owns the variant and may clear it straight afterwards.
// Anything but a one-dimensional array of bytes gives false and leaves the outputs alone.
bool ByteArray(const VARIANT& v, std::vector<unsigned char>* bytes, LONG* lower)
{
    if (V_VT(&v) != (VT_ARRAY | VT_UI1) || SafeArrayGetDim(V_ARRAY(&v)) != 1)
        return false;
    // These starting values describe an empty array: -2 - (-1) + 1 = 0 bytes if the bounds cannot
    // be read.
    LONG lo = -1, hi = -2;
    SafeArrayGetLBound(V_ARRAY(&v), 1, &lo);
    SafeArrayGetUBound(V_ARRAY(&v), 1, &hi);
    *lower = lo;
    unsigned char* p = nullptr;
    SafeArrayAccessData(V_ARRAY(&v), reinterpret_cast<void**>(&p));
    // Both bounds are inclusive, hence the + 1: bounds 0 and 999 mean 1000 bytes.
    bytes->assign(p, p + (hi - lo + 1));
    // An array that is still locked cannot be destroyed, so without this the caller's VariantClear
    // would fail.
    SafeArrayUnaccessData(V_ARRAY(&v));
    return true;
}

TEST_F(OutputTest, ByteArraysOfAControlThatWasNeverActivated)
{
    ASSERT_TRUE(LoadHill());
    Orv3dGraph* g = ctrl->GetGraph();
    // Pairs each method with the bytes its result must begin with and with a direct library call
    // for the expected length. That call passes no buffer and a size of 0, and its other options
    // match those given to the method.
    struct Kind {
        const char* name;
        std::function<HRESULT(VARIANT*)> call;
        std::vector<unsigned char> signature;
        std::function<long()> size;
    } kinds[] = {
        {"png", [&](VARIANT* v) { return dual->SaveImageAsPngBytes(VARIANT_FALSE, v); },
         {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A}, [g] { return Orv3dSaveImageAsPngBytes(g, nullptr, 0, 0); }},
        {"jpeg", [&](VARIANT* v) { return dual->SaveImageAsJpegBytes(80, VARIANT_FALSE, VARIANT_TRUE, VARIANT_FALSE, v); },
         {0xFF, 0xD8, 0xFF}, [g] { return Orv3dSaveImageAsJpegBytes(g, 80, 0, 1, 0, nullptr, 0); }},
        {"bitmap", [&](VARIANT* v) { return dual->SaveImageAsDibBytes(v); }, {'B', 'M'},
         [g] { return Orv3dSaveImageAsDibBytes(g, nullptr, 0); }},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        VARIANT v;
        VariantInit(&v);
        ASSERT_EQ(S_OK, k.call(&v));
        std::vector<unsigned char> bytes;
        LONG lower = -1;
        ASSERT_TRUE(ByteArray(v, &bytes, &lower)) << "type " << V_VT(&v);
        EXPECT_EQ(0, lower);
        EXPECT_EQ((size_t)k.size(), bytes.size());
        // This has to stop the test on failure, since the comparison below reads as many bytes as
        // the signature has without looking at the end of the array.
        ASSERT_GT(bytes.size(), 1000u);
        EXPECT_TRUE(std::equal(k.signature.begin(), k.signature.end(), bytes.begin()));
        VariantClear(&v);
    }
    EXPECT_EQ(0, (long)(INT_PTR)ctrl->GetHwnd()) << "still not active";
}

TEST_F(OutputTest, PngBytesHoldTheChartAtTheControlsSize)
{
    ASSERT_TRUE(LoadHill());
    ASSERT_NE(nullptr, Activate(300, 200));
    VARIANT v;
    VariantInit(&v);
    ASSERT_EQ(S_OK, dual->SaveImageAsPngBytes(VARIANT_FALSE, &v));
    std::vector<unsigned char> bytes;
    LONG lower = -1;
    ASSERT_TRUE(ByteArray(v, &bytes, &lower));
    VariantClear(&v);
    // Binary mode matters: text mode would put a carriage return before each 0x0A byte and spoil
    // the picture.
    FILE* f = fopen("control_bytes.png", "wb");
    ASSERT_NE(nullptr, f);
    fwrite(bytes.data(), 1, bytes.size(), f);
    fclose(f);
    Picture p;
    ASSERT_TRUE(read_png("control_bytes.png", p));
    EXPECT_EQ(300, p.width);
    EXPECT_EQ(200, p.height);
}

TEST_F(OutputTest, DrawToFileChecksItsFormatAndWritesNothingWhenSafe)
{
    ASSERT_NE(nullptr, Activate());
    BSTR name = SysAllocString(L"x.wmf");
    // Removes a file left by an earlier run, so that the check after the bad format speaks about
    // this call only.
    DeleteFileA("x.wmf");
    VARIANT_BOOL ok = VARIANT_TRUE;
    EXPECT_EQ(kInvalidEnum, dual->DrawToFile(name, (FormatConstants)5, &ok));
    EXPECT_FALSE(Exists("x.wmf"));

    EXPECT_EQ(S_OK, dual->DrawToFile(name, tq3dFormatMetafile, &ok));
    EXPECT_EQ(VARIANT_TRUE, ok);
    std::vector<unsigned char> wmf = FileBytes("x.wmf");
    // Stops the test before iterators are moved four bytes into a file that may be empty.
    ASSERT_GT(wmf.size(), 22u);
    EXPECT_EQ(std::vector<unsigned char>({0xD7, 0xCD, 0xC6, 0x9A}), std::vector<unsigned char>(wmf.begin(), wmf.begin() + 4));
    DeleteFileA("x.wmf");

    MarkSafe();
    // Format 5 was an error above and now gives S_OK with a false result, so the refusal comes
    // before the format check. The result is set to true each round to show that the call itself
    // cleared it.
    for (short format : {5, 1, 2}) {
        ok = VARIANT_TRUE;
        EXPECT_EQ(S_OK, dual->DrawToFile(name, (FormatConstants)format, &ok)) << "no check before the refusal";
        EXPECT_EQ(VARIANT_FALSE, ok);
    }
    BSTR png = SysAllocString(L"safe.png"), jpg = SysAllocString(L"safe.jpg");
    EXPECT_EQ(S_OK, dual->SaveImageAsPng(png, VARIANT_FALSE, &ok));
    EXPECT_EQ(VARIANT_FALSE, ok);
    EXPECT_EQ(S_OK, dual->SaveImageAsJpeg(jpg, 90, VARIANT_FALSE, VARIANT_FALSE, VARIANT_FALSE, &ok));
    EXPECT_EQ(VARIANT_FALSE, ok);
    EXPECT_FALSE(Exists("x.wmf"));
    EXPECT_FALSE(Exists("safe.png"));
    EXPECT_FALSE(Exists("safe.jpg"));
    // Bytes are not files: they still come.
    VARIANT v;
    VariantInit(&v);
    EXPECT_EQ(S_OK, dual->SaveImageAsPngBytes(VARIANT_FALSE, &v));
    EXPECT_EQ(VT_ARRAY | VT_UI1, V_VT(&v));
    VariantClear(&v);
    SysFreeString(name);
    SysFreeString(png);
    SysFreeString(jpg);
}

TEST_F(OutputTest, FileNamesThatTheCodePageCannotHoldWriteNothing)
{
    // The two characters after "chart" are Chinese, so this case needs a code page that lacks
    // them.
    BSTR bad = SysAllocString(L"chart\x4E2D\x6587.png");
    BSTR empty = SysAllocString(L"");
    VARIANT_BOOL ok = VARIANT_TRUE;
    EXPECT_EQ(S_OK, dual->SaveImageAsPng(bad, VARIANT_FALSE, &ok));
    EXPECT_EQ(VARIANT_FALSE, ok);
    EXPECT_EQ(S_OK, dual->SaveImageAsPng(empty, VARIANT_FALSE, &ok));
    EXPECT_EQ(VARIANT_FALSE, ok);
    // A null BSTR counts as an empty string in automation. As with the names above, the failure is
    // told by the result and not by the HRESULT.
    EXPECT_EQ(S_OK, dual->DrawToFile(nullptr, tq3dFormatBitmap, &ok));
    EXPECT_EQ(VARIANT_FALSE, ok);
    SysFreeString(bad);
    SysFreeString(empty);
}

// NoPrinter receives only the graph, so its count is kept in a global, which the test sets to 0
// before use.
int g_printerAsked = 0;
HDC NoPrinter(Orv3dGraph*)
{
    ++g_printerAsked;
    return nullptr;   // the user cancelled
}

TEST_F(OutputTest, PrintAndClipboardCheckTheirArgumentsFirst)
{
    // The table is shared by the whole program and must be put back for later tests. Only EXPECT
    // checks stand between here and the restore, so a failed one cannot skip it.
    Orv3dPrinterOps saved = orv3d_printer_ops;
    orv3d_printer_ops.choose_printer = NoPrinter;
    g_printerAsked = 0;
    VARIANT_BOOL ok = VARIANT_TRUE;
    // One argument is wrong at a time: first the scale, then the format.
    EXPECT_EQ(kInvalidEnum, dual->PrintChart(tq3dFormatBitmap, (ScaleConstants)0, 0, 0, 100, 100, &ok));
    EXPECT_EQ(kInvalidEnum, dual->PrintChart((FormatConstants)0, tq3dScaleToFit, 0, 0, 100, 100, &ok));
    EXPECT_EQ(0, g_printerAsked) << "no print dialog before the checks";
    EXPECT_EQ(S_OK, dual->PrintChart(tq3dFormatEnhMetafile, tq3dScaleToFit, 0, 0, 100, 100, &ok));
    EXPECT_EQ(1, g_printerAsked);
    EXPECT_EQ(VARIANT_FALSE, ok) << "cancelled";
    orv3d_printer_ops = saved;

    EXPECT_EQ(kInvalidEnum, dual->CopyToClipboard((FormatConstants)5, &ok));
    // The context is 0 in both calls, yet the error must be the one for the bad format or scale.
    EXPECT_EQ(kInvalidEnum, dual->DrawToDC(0, (FormatConstants)7, tq3dScaleNone, 0, 0, 10, 10, &ok));
    EXPECT_EQ(kInvalidEnum, dual->DrawToDC(0, tq3dFormatBitmap, (ScaleConstants)6, 0, 0, 10, 10, &ok));
}

TEST_F(OutputTest, DrawToDCDrawsIntoAHostsContextAndLeavesItsMapping)
{
    ASSERT_TRUE(LoadHill());
    DibSection dib(240, 180, 0xFF00FF);
    VARIANT_BOOL ok = VARIANT_FALSE;
    // The area starts at (20, 10) and is 200 x 160, so its centre is (120, 90), one of the pixels
    // read below; (5, 5) lies outside it. The cast to LONG loses nothing, because Windows handles
    // have only 32 significant bits.
    EXPECT_EQ(S_OK, dual->DrawToDC((LONG)(LONG_PTR)dib.dc(), tq3dFormatEnhMetafile, tq3dScaleToFit, 20, 10, 200, 160, &ok));
    EXPECT_EQ(VARIANT_TRUE, ok);
    EXPECT_EQ(MM_TEXT, GetMapMode(dib.dc())) << "saved and restored";
    EXPECT_EQ(0xFF00FFu, dib.raw(5, 5));
    EXPECT_NE(0xFF00FFu, dib.raw(120, 90));
}

// IViewObject::Draw into a Windows metafile: the mapping the control
// recorded first (before the chart's own drawing).
struct FirstMapping {
    // 0 serves as "none seen yet", since real mapping modes start at 1.
    int mode = 0;
    POINT org = {0, 0};
    SIZE ext = {0, 0};
    // Origin and extent need flags of their own because zero is a real value there: the first case
    // expects an origin of (0, 0).
    bool haveOrg = false, haveExt = false;
    int records = 0;
};

// Called once for each record in the metafile. It keeps the first record of each kind, so mappings
// set later by the chart's own drawing do not overwrite the control's.
int CALLBACK FirstMappingProc(HDC, HANDLETABLE*, METARECORD* r, int, LPARAM data)
{
    FirstMapping* m = reinterpret_cast<FirstMapping*>(data);
    m->records++;
    if (r->rdFunction == META_SETMAPMODE && !m->mode)
        m->mode = (short)r->rdParm[0];
    if (r->rdFunction == META_SETWINDOWORG && !m->haveOrg) {
        // Metafile records store their parameters in reverse, y before x. They are unsigned 16-bit
        // words, so the cast to short is what turns 65531 back into -5.
        m->org = {(short)r->rdParm[1], (short)r->rdParm[0]};
        m->haveOrg = true;
    }
    if (r->rdFunction == META_SETWINDOWEXT && !m->haveExt) {
        m->ext = {(short)r->rdParm[1], (short)r->rdParm[0]};
        m->haveExt = true;
    }
    // A return of 0 would stop the enumeration and cut the record count short.
    return 1;
}

FirstMapping DrawIntoMetafile(IViewObject* view, const RECTL& bounds, const RECTL* windowBounds)
{
    FirstMapping m;
    // With no file name the metafile is kept in memory. CloseMetaFile ends the context and hands
    // over a handle that must be deleted here.
    HDC dc = CreateMetaFileW(nullptr);
    HRESULT hr = view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, dc, &bounds, windowBounds, nullptr, 0);
    HMETAFILE mf = CloseMetaFile(dc);
    EXPECT_EQ(S_OK, hr);
    HDC screen = GetDC(nullptr);
    // The callback only reads the records and never plays them, so nothing appears on the screen.
    EnumMetaFile(screen, mf, FirstMappingProc, reinterpret_cast<LPARAM>(&m));
    ReleaseDC(nullptr, screen);
    DeleteMetaFile(mf);
    return m;
}

TEST_F(OutputTest, MetafileMappingRecordedForTheBounds)
{
    ASSERT_TRUE(LoadHill());
    ASSERT_NE(nullptr, Activate(200, 100));
    IViewObject* view = Query<IViewObject>(IID_IViewObject);
    ASSERT_NE(nullptr, view);
    // The control is 200 x 100. In the second case the bounds are 400 x 300 at (10, 20), so x
    // starts at -10 * 200 / 400 = -5, and y at -20 * 100 / 300 = -6.67, expected as -6. The height
    // of 99 fits rounding both edges toward zero: 280 * 100 / 300 gives 93, and 93 + 6 = 99.
    const struct {
        RECTL bounds;
        POINT org;
        SIZE ext;
    } cases[] = {
        {{0, 0, 400, 300}, {0, 0}, {200, 100}},
        {{10, 20, 410, 320}, {-5, -6}, {200, 99}},
    };
    for (const auto& c : cases) {
        FirstMapping m = DrawIntoMetafile(view, c.bounds, nullptr);
        EXPECT_EQ(MM_ANISOTROPIC, m.mode);
        EXPECT_EQ(c.org.x, m.org.x) << c.bounds.left;
        EXPECT_EQ(c.org.y, m.org.y);
        EXPECT_EQ(c.ext.cx, m.ext.cx);
        EXPECT_EQ(c.ext.cy, m.ext.cy);
        EXPECT_GT(m.records, 20) << "the chart drew itself";
    }
    // Window bounds of 1 x 1 map from the device bounds alone; larger ones
    // are used.
    RECTL tiny = {0, 0, 1, 1}, large = {0, 0, 800, 600};
    // Same numbers as the second case had with no window bounds.
    FirstMapping m = DrawIntoMetafile(view, cases[1].bounds, &tiny);
    EXPECT_EQ(-5, m.org.x);
    EXPECT_EQ(200, m.ext.cx);
    EXPECT_EQ(99, m.ext.cy);
    // The extent now grows with the window bounds: 200 * 800 / 400 = 400 and 100 * 600 / 300 =
    // 200.
    m = DrawIntoMetafile(view, cases[0].bounds, &large);
    EXPECT_EQ(400, m.ext.cx);
    EXPECT_EQ(200, m.ext.cy);
    // Empty bounds draw nothing at all.
    RECTL none = {10, 10, 10, 300};
    // Left equals right, so the width is 0 although the height is 290. The helper still expects
    // S_OK: empty bounds are not an error.
    m = DrawIntoMetafile(view, none, nullptr);
    EXPECT_EQ(0, m.mode);
    EXPECT_LT(m.records, 3);
    view->Release();
}

TEST_F(OutputTest, ScreenMappingIntoAMemoryContextAtAnOffset)
{
    ASSERT_TRUE(LoadHill());
    ASSERT_NE(nullptr, Activate(200, 100));
    IViewObject* view = Query<IViewObject>(IID_IViewObject);
    ASSERT_NE(nullptr, view);
    const DWORD sentinel = 0xFF00FF;
    DibSection dib(300, 200, sentinel);
    RECTL bounds = {50, 40, 250, 140};
    EXPECT_EQ(S_OK, view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, dib.dc(), &bounds, nullptr, nullptr, 0));
    Picture p;
    p.width = dib.width();
    p.height = dib.height();
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            p.pixels.push_back(dib.raw(x, y));
    write_png("control_at_offset.png", p);
    // Right and bottom are exclusive, so the control covers x 50 to 249 and y 40 to 139. These
    // four pixels lie one step outside the left, top, right and bottom edges; the next two are
    // opposite corners just inside.
    EXPECT_EQ(sentinel, dib.raw(49, 40));
    EXPECT_EQ(sentinel, dib.raw(50, 39));
    EXPECT_EQ(sentinel, dib.raw(250, 139));
    EXPECT_EQ(sentinel, dib.raw(249, 140));
    EXPECT_NE(sentinel, dib.raw(50, 40));
    EXPECT_NE(sentinel, dib.raw(249, 139));
    EXPECT_NE(sentinel, dib.raw(150, 90));
    EXPECT_EQ(MM_TEXT, GetMapMode(dib.dc())) << "the container's context keeps its mapping";

    // Zero-sized bounds draw nothing.
    DibSection untouched(50, 50, sentinel);
    // Top equals bottom here. One pixel is read on that line and one below it, and both must keep
    // the fill colour.
    RECTL flat = {10, 10, 40, 10};
    EXPECT_EQ(S_OK, view->Draw(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, untouched.dc(), &flat, nullptr, nullptr, 0));
    EXPECT_EQ(sentinel, untouched.raw(20, 10));
    EXPECT_EQ(sentinel, untouched.raw(20, 20));
    view->Release();
}

TEST_F(OutputTest, ColourSetIsTheChartsPalette)
{
    ASSERT_NE(nullptr, Activate());
    IViewObject* view = Query<IViewObject>(IID_IViewObject);
    ASSERT_NE(nullptr, view);
    // Starts as a non-null dummy, so the null expected without a palette can only have been
    // written by the call.
    LOGPALETTE* set = reinterpret_cast<LOGPALETTE*>(1);
    HRESULT hr = view->GetColorSet(DVASPECT_CONTENT, -1, nullptr, nullptr, nullptr, &set);
    HPALETTE palette = Orv3dGetPalette(ctrl->GetGraph());
    // Whether the chart has a palette depends on where the test runs, so both answers are accepted
    // as long as the result and the pointer agree.
    if (!palette) {
        EXPECT_EQ(S_FALSE, hr);
        EXPECT_EQ(nullptr, set);
    } else {
        ASSERT_EQ(S_OK, hr);
        ASSERT_NE(nullptr, set);
        EXPECT_EQ(0x300, set->palVersion);
        // Asked for no entries and given no buffer, GetPaletteEntries returns the number of
        // entries in the palette.
        EXPECT_EQ(GetPaletteEntries(palette, 0, 0, nullptr), (UINT)set->palNumEntries);
        PALETTEENTRY first;
        GetPaletteEntries(palette, 0, 1, &first);
        EXPECT_EQ(first.peRed, set->palPalEntry[0].peRed);
        // The colour set belongs to the caller, who frees it with the COM allocator.
        CoTaskMemFree(set);
    }
    view->Release();
}

}  // namespace
