// Polygon fills in a row share one null pen and one opaque background mode;
// whatever comes next through the table, or a caller that ends the run
// before touching the context itself, finds the chart's own pen and the
// transparent mode as if each fill had put them back.
#include <gtest/gtest.h>

#include <windows.h>

#include "driver_fixture.h"

namespace {

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kGreen = RGB(0, 255, 0);
const COLORREF kBlue = RGB(0, 0, 255);

HGDIOBJ null_pen() { return GetStockObject(NULL_PEN); }

}  // namespace

// Fills in a row, with brush changes between them, draw no outline; the
// first operation of any other kind ends the run and draws with the pen
// the chart chose before the fills.
TEST(FillRun, OtherOperationsEndTheRunAndFindThePenAndMode)
{
    struct Case {
        const char *name;
        void (*op)(Orv3dGraph *g);
        int red;
    } cases[] = {
        {"draw_line", [](Orv3dGraph *g) { draw_procs.draw_line(g, 0, 30, 40, 30); }, 40},
        {"draw_lines", [](Orv3dGraph *g) {
             Orv3dDevPoint p[3] = {{0, 30}, {40, 30}, {40, 35}};
             draw_procs.draw_lines2(g, p, 3, ORV3D_COORD_ABSOLUTE);
         }, 45},
        {"draw_rectangle", [](Orv3dGraph *g) { draw_procs.draw_rectangle(g, 0, 30, 40, 4); }, 88},
        {"set_solid_line", [](Orv3dGraph *g) {
             draw_procs.set_solid_line(g, 0x0000FF);
             draw_procs.draw_line(g, 0, 30, 40, 30);
         }, 40},
        {"set_clip_rectangle", [](Orv3dGraph *g) {
             Orv3dBox all = {0, 0, 64, 64};
             draw_procs.set_clip_rectangle(g, &all);
             draw_procs.draw_line(g, 0, 30, 40, 30);
             draw_procs.set_clip_rectangle(g, nullptr);
         }, 40},
        {"end_fill_run", [](Orv3dGraph *g) {
             orv3d_end_fill_run(g);
             MoveToEx(g->dc, 0, 30, nullptr);
             LineTo(g->dc, 40, 30);
         }, 40},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        GdiChart c;
        draw_procs.set_solid_line(c.g, 0x0000FF);
        draw_procs.set_solid_fill(c.g, 0x00FF00);
        fill_square(c.g, 2, 2, 10);
        draw_procs.set_solid_fill(c.g, 0xFF0000);
        fill_square(c.g, 20, 2, 10);
        k.op(c.g);
        EXPECT_EQ(c.canvas.pixel(5, 5), kGreen);
        EXPECT_EQ(c.canvas.pixel(25, 5), kBlue);
        EXPECT_EQ(c.canvas.count(kRed), k.red) << "the line is drawn with the chart's pen";
        EXPECT_EQ(GetCurrentObject(c.canvas.dc(), OBJ_PEN), c.g->current_pen);
        EXPECT_EQ(GetBkMode(c.canvas.dc()), TRANSPARENT);
        EXPECT_EQ(c.g->fill_run_dc, nullptr);
    }
}

// Outlines never show: each square has exactly its fill pixels, whether
// filled alone or in a run.
TEST(FillRun, FillsInARowCoverWhatSingleFillsCover)
{
    GdiChart single, run;
    for (GdiChart *c : {&single, &run}) {
        draw_procs.set_solid_line(c->g, 0x000000);
        draw_procs.set_solid_fill(c->g, 0x0000FF);
    }
    for (int i = 0; i < 5; i++) {
        fill_square(single.g, 3 + 11 * i, 3 + 7 * i, 9);
        draw_procs.draw_line(single.g, 0, 63, 1, 63);   // ends the run each time
        fill_square(run.g, 3 + 11 * i, 3 + 7 * i, 9);
    }
    draw_procs.draw_line(run.g, 0, 63, 1, 63);
    EXPECT_EQ(single.canvas.count(kRed), 5 * 81);
    EXPECT_EQ(run.canvas.count(kRed), 5 * 81);
    EXPECT_EQ(run.canvas.count(RGB(0, 0, 0)), 1);
}

// A caller that selects a pen of its own into the context in the middle of a
// run without ending it first: the next fill still has no outline, and the
// end of that run leaves the caller's pen where the caller put it.
TEST(FillRun, APenSelectedBehindTheRunsBackIsLeftToItsOwner)
{
    GdiChart c;
    draw_procs.set_solid_line(c.g, 0x000000);
    draw_procs.set_solid_fill(c.g, 0x0000FF);
    fill_square(c.g, 2, 2, 10);
    HPEN own = CreatePen(PS_SOLID, 1, kBlue);
    HGDIOBJ old = SelectObject(c.canvas.dc(), own);
    EXPECT_EQ(old, null_pen());
    fill_square(c.g, 20, 2, 10);
    EXPECT_EQ(c.canvas.count(kBlue), 0) << "no outline in the caller's pen";
    EXPECT_EQ(c.canvas.count(kRed), 2 * 100);
    orv3d_end_fill_run(c.g);
    EXPECT_EQ(GetBkMode(c.canvas.dc()), TRANSPARENT);
    EXPECT_EQ(GetCurrentObject(c.canvas.dc(), OBJ_PEN), own);
    SelectObject(c.canvas.dc(), c.g->current_pen);
    DeleteObject(own);
}

// Pens deleted while a run stands in for one of them: the run gives the
// handle back first, so no context keeps a deleted pen and the counts of
// made and deleted objects match.
TEST(FillRun, FreeingThePensEndsTheRun)
{
    long made0, deleted0, made1, deleted1;
    orv3d_driver_object_counts(&made0, &deleted0);
    {
        GdiChart c;
        draw_procs.set_solid_line(c.g, 0x0000FF);
        draw_procs.set_solid_fill(c.g, 0x00FF00);
        fill_square(c.g, 2, 2, 10);
        HPEN held = c.g->current_pen;
        orv3d_free_pens_and_brushes(c.g);
        EXPECT_EQ(c.g->fill_run_dc, nullptr);
        HGDIOBJ now = GetCurrentObject(c.canvas.dc(), OBJ_PEN);
        EXPECT_NE(now, held);
        EXPECT_NE(GetObjectType(now), 0u);
        EXPECT_EQ(GetBkMode(c.canvas.dc()), TRANSPARENT);
    }
    orv3d_driver_object_counts(&made1, &deleted1);
    EXPECT_EQ(made1 - made0, deleted1 - deleted0);
}

// A new context for the chart ends the run on the old one.
TEST(FillRun, ANewContextEndsTheRunOnTheOldOne)
{
    GdiChart c;
    DibCanvas other(32, 32);
    draw_procs.set_solid_line(c.g, 0x0000FF);
    draw_procs.set_solid_fill(c.g, 0x00FF00);
    fill_square(c.g, 2, 2, 10);
    HPEN pen = c.g->current_pen;
    orv3d_prepare_dc(c.g, other.dc());
    EXPECT_EQ(GetCurrentObject(c.canvas.dc(), OBJ_PEN), pen);
    EXPECT_EQ(GetBkMode(c.canvas.dc()), TRANSPARENT);
    EXPECT_EQ(c.g->fill_run_dc, nullptr);
    orv3d_prepare_dc(c.g, c.canvas.dc());
}

// A Windows metafile gets each fill with its own null pen and modes, as
// before: played back, the fills have no outline and the line after them
// has its pen.
TEST(FillRun, WindowsMetafileRecordsEachFillOnItsOwn)
{
    HDC mf = CreateMetaFileA(nullptr);
    ASSERT_NE(mf, nullptr);
    Orv3dGraph *g = make_driver_chart();
    orv3d_prepare_dc(g, mf);
    draw_procs.set_solid_line(g, 0x0000FF);
    draw_procs.set_solid_fill(g, 0x00FF00);
    fill_square(g, 2, 2, 10);
    fill_square(g, 20, 2, 10);
    EXPECT_EQ(g->fill_run_dc, nullptr);
    draw_procs.draw_line(g, 0, 30, 40, 30);
    orv3d_prepare_dc(g, nullptr);
    HMETAFILE h = CloseMetaFile(mf);
    ASSERT_NE(h, nullptr);
    DibCanvas canvas(64, 64);
    PlayMetaFile(canvas.dc(), h);
    DeleteMetaFile(h);
    EXPECT_EQ(canvas.pixel(5, 5), kGreen);
    EXPECT_EQ(canvas.pixel(2, 2), kGreen) << "no outline";
    EXPECT_EQ(canvas.count(kRed), 40);
    free_driver_chart(g);
}
