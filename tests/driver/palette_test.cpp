// The chart palette: when it is built, its order, and when the parent is told.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "driver_fixture.h"
#include "palette.h"

namespace {

// A COLORREF holds red in its low byte, so 0x123456 becomes red 0x56, green 0x34 and blue 0x12.
PALETTEENTRY entry(COLORREF c)
{
    PALETTEENTRY e = {GetRValue(c), GetGValue(c), GetBValue(c), 0};
    return e;
}

// The reverse of entry(). It drops peFlags, so comparisons made through it look at colour alone.
COLORREF rgb_of(const PALETTEENTRY &e) { return RGB(e.peRed, e.peGreen, e.peBlue); }

TEST(PaletteSort, StandardColoursLastAndDuplicatesGone)
{
    std::vector<PALETTEENTRY> list = {entry(0xFFFFFF), entry(0), entry(0x123456), entry(0x010203),
                                      entry(0x123456)};
    // The list is sorted in place and the new count returned: five entries with one duplicate
    // leave four. Black and white move behind the other colours, although black has the lowest
    // value.
    int n = orv3d_palette_sort_clean(list.data(), (int)list.size());
    ASSERT_EQ(n, 4);
    EXPECT_EQ(rgb_of(list[0]), 0x010203u);
    EXPECT_EQ(rgb_of(list[1]), 0x123456u);
    EXPECT_EQ(rgb_of(list[2]), 0u);
    EXPECT_EQ(rgb_of(list[3]), 0xFFFFFFu);
}

TEST(PaletteStyles, TenLevelsOverFourStyles)
{
    // The values match i * 3 / 10 rounded to the nearest whole number: level 2 gives 0.6 and style
    // 1, level 5 gives 1.5 and style 2, level 8 gives 2.4 and still style 2.
    const int want[] = {0, 0, 1, 1, 1, 2, 2, 2, 2, 3, 3};
    for (int i = 0; i <= 10; i++)
        EXPECT_EQ(orv3d_palette_style_index(i, 10, 4), want[i]) << i;
    // With no levels there is nothing to divide by, and the first style is the answer.
    EXPECT_EQ(orv3d_palette_style_index(0, 0, 4), 0);
}

TEST(Palette, NoPaletteOnATrueColourContext)
{
    GdiChart c;
    // The test means something only on a context without a palette, so this is checked first.
    ASSERT_FALSE(GetDeviceCaps(c.canvas.dc(), RASTERCAPS) & RC_PALETTE);
    Orv3dBuildPalette(c.g);
    EXPECT_EQ(c.g->palette, nullptr);
}

// Messages that reach the parent window.
int g_palette_notices = 0;
// Counts the notice in a global, since a window procedure has no access to the test's objects, and
// passes every message on to the default handling.
LRESULT CALLBACK parent_proc(HWND w, UINT m, WPARAM wp, LPARAM lp)
{
    if (m == ORV3D_MSG_PALETTE_CHANGED)
        g_palette_notices++;
    return DefWindowProcA(w, m, wp, lp);
}

// A chart that draws into an in-memory metafile, where a palette is built even though the
// true-colour canvas gets none. It owns the chart, the metafile context and the parent window, and
// frees all three.
struct MetafileChart {
    Orv3dGraph *g = make_driver_chart();
    HDC mf = CreateMetaFileA(nullptr);
    HWND parent = nullptr;
    MetafileChart()
    {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = parent_proc;
        wc.lpszClassName = "Orv3dPaletteTestParent";
        wc.hInstance = GetModuleHandleA(nullptr);
        // From the second instance on, registration fails because the class already exists. The
        // result is ignored, and the window is created from the class registered before.
        RegisterClassA(&wc);
        parent = CreateWindowA("Orv3dPaletteTestParent", "", 0, 0, 0, 10, 10, nullptr, nullptr,
                               wc.hInstance, nullptr);
        g->window = parent;  // a window of its own, so the notice goes out
        g->parent_window = parent;
        orv3d_prepare_dc(g, mf);
        // Reset last, so notices sent while setting up, or by an earlier test, do not count.
        g_palette_notices = 0;
    }
    // The order matters: driver state goes while its context is still open, then the chart lets go
    // of the context before that is closed. Closing turns it into a metafile handle, which needs
    // its own delete. The window is detached before the chart is freed and destroyed here at the
    // end.
    ~MetafileChart()
    {
        orv3d_free_driver_state(g);
        g->dc = nullptr;
        DeleteMetaFile(CloseMetaFile(mf));
        g->window = nullptr;
        free_driver_chart(g);
        DestroyWindow(parent);
    }
    std::vector<COLORREF> entries() const
    {
        std::vector<COLORREF> out;
        // The first call, with no buffer, returns the number of entries; the second copies them.
        UINT n = GetPaletteEntries(g->palette, 0, 0, nullptr);
        std::vector<PALETTEENTRY> e(n);
        GetPaletteEntries(g->palette, 0, n, e.data());
        for (auto &p : e)
            out.push_back(rgb_of(p));
        return out;
    }
};

TEST(Palette, MetafileBuildsSortedPaletteOnceAndNotifiesOnChange)
{
    MetafileChart m;
    m.g->SURFACE_TOP_COLOR = 0x123456;
    m.g->SURFACE_BOTTOM_COLOR = 0x010203;
    Orv3dBuildPalette(m.g);
    HPALETTE first = m.g->palette;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(g_palette_notices, 1);
    std::vector<COLORREF> e = m.entries();
    ASSERT_GE(e.size(), 4u);
    EXPECT_EQ(e[0], 0x010203u);   // non-standard colours first, ascending
    EXPECT_EQ(e.back(), 0xFFFFFFu); // standard colours last
    // Comparing neighbours is enough where the list is sorted, since equal colours would stand
    // side by side.
    for (size_t i = 1; i < e.size(); i++)
        EXPECT_NE(e[i], e[i - 1]);

    // building again without a change keeps the handle and says nothing
    Orv3dBuildPalette(m.g);
    EXPECT_EQ(m.g->palette, first);
    EXPECT_EQ(g_palette_notices, 1);

    // a changed colour makes a new palette and tells the parent
    m.g->MESH_TOP_COLOR = 0x405060;
    Orv3dBuildPalette(m.g);
    // The handle is not compared with the first one, because Windows may reuse the value of a
    // deleted handle. The notice count and the new colour show the rebuild.
    EXPECT_NE(m.g->palette, nullptr);
    EXPECT_EQ(g_palette_notices, 2);
    EXPECT_EQ(m.g->change_mask, 31);
    std::vector<COLORREF> e2 = m.entries();
    EXPECT_NE(std::find(e2.begin(), e2.end(), (COLORREF)0x405060), e2.end());
}

TEST(Palette, EveryTextItemContributesFourColoursWithoutOverrun)
{
    // Many labels with four distinct colours each: the list holds them all.
    MetafileChart m;
    // 40 labels with four colours each make 160 distinct entries: green carries the label's number
    // and blue, from 1 to 4, the colour's place in it.
    const int labels = 40;
    std::vector<Orv3dTextItem> items(labels);
    std::vector<Orv3dTextItem *> list;
    for (int i = 0; i < labels; i++) {
        std::memset(&items[i], 0, sizeof items[i]);
        items[i].background = {(int32_t)RGB(10, i, 1), (int32_t)RGB(10, i, 2), (int32_t)RGB(10, i, 3)};
        items[i].foreground = RGB(10, i, 4);
        // The vector has its full size from the start, so these pointers stay valid.
        list.push_back(&items[i]);
    }
    // The null pointer ends the list, as no count is passed.
    list.push_back(nullptr);
    m.g->text_items = list.data();
    Orv3dBuildPalette(m.g);
    std::vector<COLORREF> e = m.entries();
    for (int i = 0; i < labels; i++)
        for (int k = 1; k <= 4; k++)
            EXPECT_NE(std::find(e.begin(), e.end(), (COLORREF)RGB(10, i, k)), e.end()) << i << " " << k;
    // The vectors are destroyed before the chart, so the chart must let go of them here.
    m.g->text_items = nullptr;
}

TEST(Palette, ImageColourTableIsBoundedByItsBlock)
{
    MetafileChart m;
    // a header claiming 256 colours in a block that holds 3
    struct {
        BITMAPINFOHEADER h;
        RGBQUAD table[3];
    } block;
    std::memset(&block, 0, sizeof block);
    block.h.biSize = sizeof block.h;
    block.h.biBitCount = 8;
    // An RGBQUAD is stored blue first, so this entry is RGB(0x33, 0x22, 0x11) in the checks below.
    block.table[0] = {0x11, 0x22, 0x33, 0};
    block.table[1] = {0x44, 0x55, 0x66, 0};
    block.table[2] = {0x77, 0x88, 0x99, 0};
    Orv3dLoadedImage img;
    std::memset(&img, 0, sizeof img);
    img.kind = 1;
    img.color_count = 256;
    img.header = &block.h;
    // The block is 40 + 3 * 4 = 52 bytes, leaving room for (52 - 40) / 4 = 3 colours. Trusting
    // color_count would read 253 entries past its end.
    img.header_size = sizeof block;
    m.g->image.loaded = &img;
    Orv3dBuildPalette(m.g);
    std::vector<COLORREF> e = m.entries();
    EXPECT_NE(std::find(e.begin(), e.end(), (COLORREF)RGB(0x33, 0x22, 0x11)), e.end());
    EXPECT_NE(std::find(e.begin(), e.end(), (COLORREF)RGB(0x99, 0x88, 0x77)), e.end());
    // The image lives on the stack and goes before the chart does, so it is detached first.
    m.g->image.loaded = nullptr;
}

}  // namespace
