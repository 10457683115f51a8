// A solid line or solid fill the context has already is not asked for again
// through the pen and brush records.  Whatever changed in between (another
// width, dashes, a stipple, another colour, a pen, brush or text colour
// someone else selected and told the driver of) is asked for, so the line
// and the fill after it are the ones asked for; someone listening to the
// calls behind a solid fill or line still hears them, and a Windows
// metafile still records each selection.
#include <gtest/gtest.h>

#include <windows.h>

#include "driver_fixture.h"

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kGreen = RGB(0, 255, 0);

const DWORD kDashes[2] = {2, 2};

struct Between {
    const char *name;
    void (*op)(Orv3dGraph *g);
};

const Between kBetween[] = {
    {"nothing", [](Orv3dGraph *) {}},
    {"a wide line", [](Orv3dGraph *g) { draw_procs.set_line_attributes(g, 5, 1, 2, 3); }},
    {"dashes", [](Orv3dGraph *g) { draw_procs.set_dashes(g, 3, 0, kDashes, 2); }},
    {"another colour", [](Orv3dGraph *g) { draw_procs.set_solid_line(g, 0x00FF00); }},
    {"another foreground", [](Orv3dGraph *g) { draw_procs.set_foreground(g, 0x000000); }},
    {"a stipple", [](Orv3dGraph *g) { draw_procs.set_stipple(g, nullptr); }},
    {"another fill", [](Orv3dGraph *g) { draw_procs.set_solid_fill(g, 0x000000); }},
    {"a hatch-free fill mode", [](Orv3dGraph *g) { draw_procs.set_fill_mode(g, ORV3D_FILL_STIPPLED); }},
    {"stock objects selected and told", [](Orv3dGraph *g) {
         SelectObject(g->dc, GetStockObject(BLACK_PEN));
         SelectObject(g->dc, GetStockObject(BLACK_BRUSH));
         SetTextColor(g->dc, RGB(0, 0, 0));
         orv3d_forget_selection(g);
     }},
    {"a fill run", [](Orv3dGraph *g) { fill_square(g, 40, 40, 4); }},
};

}  // namespace

// Red one-pixel line and green fill, something in between, the same two
// asked for again: a one-pixel red line, a green square, red text colour.
TEST(KeptTools, TheLineAndFillAskedForAgainAreTheOnesDrawn)
{
    for (const Between &k : kBetween) {
        SCOPED_TRACE(k.name);
        GdiChart c;
        draw_procs.set_solid_line(c.g, 0x0000FF);
        draw_procs.set_solid_fill(c.g, 0x00FF00);
        k.op(c.g);
        draw_procs.set_solid_line(c.g, 0x0000FF);
        draw_procs.set_solid_fill(c.g, 0x00FF00);
        draw_procs.set_solid_line(c.g, 0x0000FF);   // kept now
        draw_procs.set_solid_fill(c.g, 0x00FF00);
        fill_square(c.g, 2, 2, 10);
        draw_procs.draw_line(c.g, 0, 30, 40, 30);
        EXPECT_EQ(c.canvas.pixel(5, 5), kGreen);
        EXPECT_EQ(c.canvas.pixel(3, 3), kGreen);
        EXPECT_EQ(c.canvas.pixel(11, 11), kGreen);
        for (int x = 0; x < 40; x++)
            ASSERT_EQ(c.canvas.pixel(x, 30), kRed) << x;
        EXPECT_EQ(c.canvas.pixel(20, 29), kWhite) << "one pixel wide";
        EXPECT_EQ(c.canvas.pixel(20, 31), kWhite) << "one pixel wide";
        EXPECT_EQ(GetTextColor(c.g->dc) & 0xFFFFFF, kRed);
    }
}

// A listener on the calls behind a solid fill and a solid line hears every
// one of them, asked for again or not.
TEST(KeptTools, ListenersHearEveryCall)
{
    static int fill_colours, foregrounds;
    static Orv3dDriver saved;
    GdiChart c;
    saved = draw_procs;
    fill_colours = foregrounds = 0;
    draw_procs.set_fill_color = [](Orv3dGraph *g, long col) {
        fill_colours++;
        saved.set_fill_color(g, col);
    };
    draw_procs.set_foreground = [](Orv3dGraph *g, long col) {
        foregrounds++;
        saved.set_foreground(g, col);
    };
    for (int n = 0; n < 3; n++) {
        draw_procs.set_solid_line(c.g, 0x0000FF);
        draw_procs.set_solid_fill(c.g, 0x00FF00);
    }
    draw_procs = saved;
    EXPECT_EQ(fill_colours, 3);
    EXPECT_EQ(foregrounds, 3);
}

namespace {

int CALLBACK count_selections(HDC, HANDLETABLE *, METARECORD *r, int, LPARAM n)
{
    if (r->rdFunction == META_SELECTOBJECT)
        ++*reinterpret_cast<int *>(n);
    return 1;
}

// The selections a Windows metafile records for the same solid line and
// fill asked for `times` times, a line and a fill after each.
int metafile_selections(int times)
{
    HDC mf = CreateMetaFileA(nullptr);
    if (!mf)
        return -1;
    Orv3dGraph *g = make_driver_chart();
    orv3d_prepare_dc(g, mf);
    for (int n = 0; n < times; n++) {
        draw_procs.set_solid_line(g, 0x0000FF);
        draw_procs.set_solid_fill(g, 0x00FF00);
        draw_procs.draw_line(g, 0, 30 + n, 40, 30 + n);
        fill_square(g, 2, 2 + 12 * n, 10);
    }
    orv3d_prepare_dc(g, nullptr);
    free_driver_chart(g);
    HMETAFILE h = CloseMetaFile(mf);
    if (!h)
        return -1;
    int selections = 0;
    EnumMetaFile(nullptr, h, count_selections, reinterpret_cast<LPARAM>(&selections));
    DeleteMetaFile(h);
    return selections;
}

}  // namespace

// A Windows metafile gets the pen and the brush selected each time they are
// asked for, the same ones or not (its selections cannot be read back).
TEST(KeptTools, WindowsMetafileRecordsEverySelection)
{
    int once = metafile_selections(1), twice = metafile_selections(2);
    ASSERT_GT(once, 0);
    EXPECT_GE(twice - once, 2) << "the pen and the brush again";
}
