// The GDI driver against real pixels in a 32-bpp DIB section.
#include <gtest/gtest.h>

#include <vector>

#include "driver_fixture.h"

namespace {

// Colours are COLORREF values with red in the low byte, so the 0x0000FF passed to the driver in
// these tests reads back as kRed.
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kRed = RGB(255, 0, 0);

// Angles count 64ths of a degree, so 23040 is 360 * 64, a full turn. Start and end coincide both
// for this and for a sweep of 0, yet one must give the whole ellipse and the other nothing.
TEST(GdiArc, FullTurnDrawsWholeEllipseAndZeroDrawsNothing)
{
    GdiChart c(64, 64);
    draw_procs.set_solid_line(c.g, 0x0000FF);
    draw_procs.draw_arc(c.g, 10, 10, 40, 30, 0, 0);
    EXPECT_EQ(c.canvas.count_not(kWhite), 0);

    draw_procs.draw_arc(c.g, 10, 10, 40, 30, 0, 23040);
    // Arc box is one pixel right and down: (11, 11)-(51, 41).
    EXPECT_EQ(c.canvas.pixel(11, 26), kRed);   // left end
    // GDI leaves out the right and bottom edges of the box, so the box ending at (51, 41) has its
    // last pixels at x 50 and y 40.
    EXPECT_EQ(c.canvas.pixel(50, 26), kRed);   // right end
    EXPECT_EQ(c.canvas.pixel(31, 11), kRed);   // top
    EXPECT_EQ(c.canvas.pixel(31, 40), kRed);   // bottom
    EXPECT_EQ(c.canvas.pixel(31, 26), kWhite); // inside stays empty
    // The picture is written out for looking at by eye; no check depends on it.
    c.canvas.save_bmp("gdi_arc_full.bmp");
}

// The sweep runs counter-clockwise from three o'clock, so 90 degrees cover the upper right. The
// box (11, 11)-(51, 51) has its centre at (31, 31), and the test for x starts at 30 to leave one
// pixel of play.
TEST(GdiArc, QuarterArcStaysInItsQuadrant)
{
    GdiChart c(64, 64);
    draw_procs.set_solid_line(c.g, 0x0000FF);
    draw_procs.draw_arc(c.g, 10, 10, 40, 40, 0, 5760);  // 90 degrees from three o'clock
    int upper_right = 0, others = 0;
    for (int y = 0; y < 64; y++)
        for (int x = 0; x < 64; x++)
            if (c.canvas.pixel(x, y) != kWhite)
                (x >= 30 && y <= 31 ? upper_right : others)++;
    // A quarter circle of radius 20 is about 31 units long, so more than 20 pixels proves an arc
    // without fixing the exact rasterisation.
    EXPECT_GT(upper_right, 20);
    EXPECT_EQ(others, 0);
}

// Unlike the outline, the filled ellipse is not moved by one pixel: its left edge is at x 10,
// where draw_arc has 11.
TEST(GdiArc, FilledFullTurnIsEllipseInTheUnshiftedBox)
{
    GdiChart c(64, 64);
    draw_procs.set_solid_line(c.g, 0x0000FF);
    draw_procs.set_solid_fill(c.g, 0x0000FF);
    draw_procs.fill_arc(c.g, 10, 10, 40, 30, 0, 23040);
    EXPECT_EQ(c.canvas.pixel(10, 25), kRed);   // left edge of (10,10)-(50,40)
    EXPECT_EQ(c.canvas.pixel(30, 25), kRed);   // filled inside
    EXPECT_EQ(c.canvas.pixel(30, 10), kRed);
    EXPECT_EQ(c.canvas.pixel(9, 25), kWhite);
    // Checked straight after the fill, with no orv3d_end_fill_run between: fill_arc itself leaves
    // the mode transparent.
    EXPECT_EQ(GetBkMode(c.canvas.dc()), TRANSPARENT);
    c.canvas.clear(kWhite);
    // A sweep of 0 draws nothing from a start angle other than 0 as well.
    draw_procs.fill_arc(c.g, 10, 10, 40, 30, 100, 0);
    EXPECT_EQ(c.canvas.count_not(kWhite), 0);
}

TEST(GdiFill, StippleIsACheckerboard)
{
    GdiChart c(32, 32);
    // A monochrome pattern takes its two colours from the context's text and background colours,
    // so the background is fixed at white for the pixel checks below.
    SetBkColor(c.canvas.dc(), kWhite);
    set_fill_style(c.g, -2, -1);  // stippled black
    draw_procs.set_foreground(c.g, 0);
    draw_procs.fill_rectangle(c.g, 4, 4, 16, 16);
    c.canvas.save_bmp("gdi_stipple.bmp");
    int black = 0;
    for (int y = 4; y < 20; y++)
        for (int x = 4; x < 20; x++) {
            // Each pixel is compared with its right neighbour; the last column, x 19, looks back
            // to 18 because 20 lies outside the rectangle.
            COLORREF p = c.canvas.pixel(x, y);
            ASSERT_TRUE(p == kBlack || p == kWhite) << x << "," << y;
            if (p == kBlack)
                black++;
            // neighbours differ
            EXPECT_NE(p, c.canvas.pixel(x + 1 < 20 ? x + 1 : x - 1, y)) << x << "," << y;
        }
    // Half of the 256 pixels, 128, must be black. The two pixels checked next touch the square's
    // corners from outside, as it covers 4 to 19 both ways.
    EXPECT_EQ(black, 16 * 16 / 2);
    EXPECT_EQ(c.canvas.pixel(3, 3), kWhite);
    EXPECT_EQ(c.canvas.pixel(20, 20), kWhite);
}

TEST(GdiFill, SolidRectangleAndNonPositiveSizes)
{
    GdiChart c(32, 32);
    draw_procs.set_solid_fill(c.g, 0x0000FF);
    // A negative size is not turned into a rectangle on the other side of the point; like a zero
    // size, it draws nothing.
    draw_procs.fill_rectangle(c.g, 20, 20, -10, -10);
    draw_procs.fill_rectangle(c.g, 2, 2, 0, 10);
    EXPECT_EQ(c.canvas.count_not(kWhite), 0);
    draw_procs.fill_rectangle(c.g, 2, 3, 5, 4);
    // Five columns, x 2 to 6, by four rows, y 3 to 6, make 20 pixels, so the far edges at x 7 and
    // y 7 stay free.
    EXPECT_EQ(c.canvas.count(kRed), 20);
    EXPECT_EQ(c.canvas.pixel(2, 3), kRed);
    EXPECT_EQ(c.canvas.pixel(6, 6), kRed);
    EXPECT_EQ(c.canvas.pixel(7, 6), kWhite);
}

TEST(GdiPolygon, RelativePointsTakeAnyCount)
{
    // A 40-point staircase outline given as relative steps.
    GdiChart c(64, 64);
    // The first point is a position and each later one a step from the point before. Ten steps of
    // 5 lead from (4, 4) to (54, 4), then to (54, 54) and (4, 54); nine steps up end at (4, 9),
    // and the fill closes the last gap.
    std::vector<Orv3dDevPoint> pts;
    pts.push_back({4, 4});
    for (int i = 0; i < 10; i++) pts.push_back({5, 0});    // right along the top
    for (int i = 0; i < 10; i++) pts.push_back({0, 5});    // down
    for (int i = 0; i < 10; i++) pts.push_back({-5, 0});   // left
    for (int i = 0; i < 9; i++) pts.push_back({0, -5});    // up (closes itself)
    ASSERT_EQ(pts.size(), 40u);
    // The green pen is there to be seen if an outline were drawn; the count of green pixels below
    // must stay 0.
    draw_procs.set_solid_line(c.g, 0x00FF00);
    draw_procs.set_solid_fill(c.g, 0x0000FF);
    draw_procs.fill_polygon(c.g, pts.data(), (int)pts.size(), 1, ORV3D_COORD_RELATIVE);
    EXPECT_EQ(c.canvas.count(RGB(0, 255, 0)), 0);
    // The first 16 points reach only (54, 29), and closing the shape from there to (4, 4) would
    // leave (50, 50) outside.
    EXPECT_EQ(c.canvas.pixel(50, 50), kRed);  // reached only with points past the 16th
    EXPECT_EQ(c.canvas.pixel(10, 10), kRed);
    EXPECT_EQ(c.canvas.pixel(56, 56), kWhite);
    // no outline: the pen is the null pen while filling, the old pen comes
    // back when the run of fills ends
    orv3d_end_fill_run(c.g);
    EXPECT_EQ(GetCurrentObject(c.canvas.dc(), OBJ_PEN), c.g->current_pen);
}

// The array holds three valid points, so only the count can stop the drawing. Zero and negative
// counts are tried in both coordinate modes.
TEST(GdiPolygon, CountsBelowOneDrawNothing)
{
    GdiChart c(16, 16);
    Orv3dDevPoint p[3] = {{1, 1}, {10, 1}, {5, 10}};
    draw_procs.set_solid_fill(c.g, 0x0000FF);
    draw_procs.fill_polygon(c.g, p, 0, 1, ORV3D_COORD_ABSOLUTE);
    draw_procs.fill_polygon(c.g, p, -5, 1, ORV3D_COORD_RELATIVE);
    draw_procs.draw_lines(c.g, p, 0, ORV3D_COORD_ABSOLUTE);
    draw_procs.draw_lines(c.g, p, -1, ORV3D_COORD_RELATIVE);
    EXPECT_EQ(c.canvas.count_not(kWhite), 0);
}

// Three points on one horizontal line go out as single segments, three
// that turn as one polyline; either way the current position stays.
TEST(GdiLines, PointListsDrawTheirSegmentsAndKeepPosition)
{
    // In the second case the horizontal part gives x 2 to 9, 8 pixels, and the vertical part y 5
    // to 19, 15 pixels; the corner (10, 5) is counted once, with the vertical part.
    struct { Orv3dDevPoint p[3]; int red; } cases[] = {
        {{{2, 5}, {10, 5}, {20, 5}}, 18},       // x 2..19, the end point not drawn
        {{{2, 5}, {10, 5}, {10, 20}}, 8 + 15},  // a polyline, its end point not drawn
    };
    for (const auto &k : cases) {
        GdiChart c(32, 32);
        draw_procs.set_solid_line(c.g, 0x0000FF);
        // The position is put away from the points to be drawn, so a drawing call that moved it
        // without putting it back would show.
        MoveToEx(c.canvas.dc(), 3, 29, nullptr);
        draw_procs.draw_lines(c.g, k.p, 3, ORV3D_COORD_ABSOLUTE);
        EXPECT_EQ(c.canvas.count(kRed), k.red);
        POINT pos;
        GetCurrentPositionEx(c.canvas.dc(), &pos);
        EXPECT_EQ(pos.x, 3);
        EXPECT_EQ(pos.y, 29);
    }
}

TEST(GdiLines, RectangleShowsItsStartPixel)
{
    GdiChart c(32, 32);
    draw_procs.set_solid_line(c.g, 0x0000FF);
    // The outline runs through (4, 4) and (14, 10) inclusive, 11 by 7 pixels. Its border is 2 * 10
    // + 2 * 6 = 32 pixels, each corner counted once.
    draw_procs.draw_rectangle(c.g, 4, 4, 10, 6);
    EXPECT_EQ(c.canvas.pixel(4, 4), kRed);
    EXPECT_EQ(c.canvas.pixel(14, 10), kRed);
    EXPECT_EQ(c.canvas.count(kRed), 2 * 10 + 2 * 6);
    c.canvas.clear(kWhite);
    // A width of zero or less draws nothing, not even a vertical line.
    draw_procs.draw_rectangle(c.g, 4, 4, 0, 6);
    draw_procs.draw_rectangle(c.g, 4, 4, -3, 6);
    EXPECT_EQ(c.canvas.count_not(kWhite), 0);
}

// Setting and removing a clip must change the clip region alone. Attributes chosen while it is
// active have to survive its removal, so going back to an older saved state of the context would
// not be enough.
TEST(GdiClip, HoldsInsideAndGoesWithAttributesKept)
{
    GdiChart c(40, 40);
    HDC dc = c.canvas.dc();
    draw_procs.set_solid_fill(c.g, 0x0000FF);
    // The box is position and size, so it lets through x and y 10 to 19, the 100 pixels counted
    // below.
    Orv3dBox box = {10, 10, 10, 10};
    draw_procs.set_clip_rectangle(c.g, &box);
    EXPECT_NE(c.g->clip_level, 0);
    // attributes set while clipped
    draw_procs.set_foreground(c.g, 0x00FF00);
    // Over white this mode yields the brush colour itself, so the fill is red whether or not it
    // follows the raster operation. The mode serves as an attribute that must outlast the clip.
    SetROP2(dc, R2_NOTXORPEN);
    SetMapMode(dc, MM_TEXT);
    draw_procs.fill_rectangle(c.g, 0, 0, 40, 40);
    EXPECT_EQ(c.canvas.count(kRed), 100);
    EXPECT_EQ(c.canvas.pixel(9, 9), kWhite);
    EXPECT_EQ(c.canvas.pixel(10, 10), kRed);
    EXPECT_EQ(c.canvas.pixel(20, 20), kWhite);

    // Taken before the clip goes, so that the same handles can be expected afterwards.
    HGDIOBJ pen = GetCurrentObject(dc, OBJ_PEN), brush = GetCurrentObject(dc, OBJ_BRUSH);
    draw_procs.set_clip_rectangle(c.g, nullptr);
    EXPECT_EQ(c.g->clip_level, 0);
    // The mask drops the high byte, where a palette-relative colour keeps its marker.
    EXPECT_EQ(GetTextColor(dc) & 0xFFFFFF, (COLORREF)0x00FF00);
    EXPECT_EQ(GetROP2(dc), R2_NOTXORPEN);
    EXPECT_EQ(GetMapMode(dc), MM_TEXT);
    EXPECT_EQ(GetBkMode(dc), TRANSPARENT);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_PEN), pen);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_BRUSH), brush);
    // Back to plain copying before the second fill: combining red with red in the other mode would
    // give white, and the 100 pixels already red would drop out of the count.
    SetROP2(dc, R2_COPYPEN);
    draw_procs.fill_rectangle(c.g, 0, 0, 40, 40);
    EXPECT_EQ(c.canvas.count(kRed), 40 * 40);  // the clip is gone
}

TEST(GdiPens, ThinSolidAndGeometricDashedPens)
{
    // Style 1 is solid and 2 dashed. Solid pens of width 0 and 1 stay simple pens one pixel wide;
    // a dashed pen is geometric even at width 0, where it becomes 1 wide, and so is a solid pen of
    // width 3.
    struct Case {
        int width, style;
        bool geometric;
        DWORD pen_width;
    } cases[] = {{0, 1, false, 1}, {1, 1, false, 1}, {0, 2, true, 1}, {3, 1, true, 3}};
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message() << k.width << "," << k.style);
        GdiChart c(8, 8);
        draw_procs.set_foreground(c.g, 0x102030);
        draw_procs.set_line_attributes(c.g, k.width, k.style, 2, 3);
        HPEN pen = (HPEN)GetCurrentObject(c.canvas.dc(), OBJ_PEN);
        EXPECT_EQ(pen, c.g->current_pen);
        EXTLOGPEN lp;
        ASSERT_GT(GetObjectA(pen, sizeof lp, &lp), 0);
        EXPECT_EQ((lp.elpPenStyle & PS_TYPE_MASK) == PS_GEOMETRIC, k.geometric);
        EXPECT_EQ(lp.elpWidth, k.pen_width);
        // The high byte 2 is the PALETTERGB marker, so the foreground 0x102030 arrives in the pen
        // as 0x02102030.
        EXPECT_EQ(lp.elpColor, (COLORREF)0x02102030);  // palette-relative
    }
}

TEST(GdiPens, DashedGeometricPenIsWhatGetObjectReports)
{
    GdiChart c(8, 8);
    Orv3dLineStyle style = {ORV3D_LPAT_LONG_DASH, 0x0000FF, 3};
    set_line_style(c.g, &style);
    HPEN pen = (HPEN)GetCurrentObject(c.canvas.dc(), OBJ_PEN);
    ASSERT_EQ(pen, c.g->current_pen);
    // EXTLOGPEN has room for a single dash entry, so the buffer adds space for 16 more; GetObjectA
    // needs it to hand over both lengths.
    char buf[sizeof(EXTLOGPEN) + 16 * sizeof(DWORD)];
    EXTLOGPEN *lp = reinterpret_cast<EXTLOGPEN *>(buf);
    ASSERT_GT(GetObjectA(pen, sizeof buf, lp), 0);
    EXPECT_EQ(lp->elpPenStyle & PS_TYPE_MASK, (DWORD)PS_GEOMETRIC);
    EXPECT_EQ(lp->elpPenStyle & PS_STYLE_MASK, (DWORD)PS_USERSTYLE);
    EXPECT_EQ(lp->elpPenStyle & PS_ENDCAP_MASK, (DWORD)PS_ENDCAP_FLAT);
    EXPECT_EQ(lp->elpPenStyle & PS_JOIN_MASK, (DWORD)PS_JOIN_BEVEL);
    EXPECT_EQ(lp->elpWidth, 3u);
    ASSERT_EQ(lp->elpNumEntries, 2u);
    // The dash lengths reach the pen as 10 and 8, not multiplied by its width of 3.
    EXPECT_EQ(lp->elpStyleEntry[0], 10u);
    EXPECT_EQ(lp->elpStyleEntry[1], 8u);
}

TEST(GdiText, AlignedStringsMoveByTheirWidth)
{
    GdiChart c(200, 40);
    SetTextAlign(c.canvas.dc(), TA_LEFT | TA_TOP);
    // The width comes from the driver's own measure, which the aligned drawing is then compared
    // with.
    int w = draw_procs.string_width(c.g, "MMMM");
    ASSERT_GT(w, 8);
    // Goes through the canvas column by column from the left and returns the first x with ink, or
    // -1 for a blank canvas.
    auto leftmost = [&]() {
        for (int x = 0; x < 200; x++)
            for (int y = 0; y < 40; y++)
                if (c.canvas.pixel(x, y) != kWhite)
                    return x;
        return -1;
    };
    draw_procs.set_foreground(c.g, 0);
    // Alignment 1 starts the text at x, 2 ends it there and 0 centres it. The later checks are
    // relative to this first result, so the blank space in front of the first letter cancels out.
    draw_procs.draw_string_aligned(c.g, 100, 5, "MMMM", 1);
    int start = leftmost();
    c.canvas.clear(kWhite);
    draw_procs.draw_string_aligned(c.g, 100, 5, "MMMM", 2);
    EXPECT_EQ(leftmost(), start - w);
    c.canvas.clear(kWhite);
    draw_procs.draw_string_aligned(c.g, 100, 5, "MMMM", 0);
    EXPECT_EQ(leftmost(), start - w / 2);
}

TEST(GdiText, FontMetricsComeFromTheFont)
{
    GdiChart c(8, 8);
    Orv3dFont f;
    // Cleared first, so that the handle starts as null and the unused fields of the LOGFONT hold
    // their defaults.
    std::memset(&f, 0, sizeof f);
    f.logfont.lfHeight = -16;
    std::strcpy(f.logfont.lfFaceName, "Arial");
    Orv3dFontGetMetrics(c.g, &f);
    ASSERT_NE(f.handle, nullptr);
    EXPECT_GT(f.height, 0);
    EXPECT_EQ(f.height, f.ascent + f.descent);
    EXPECT_GT(f.mean_width, 0);
    draw_procs.set_font(c.g, &f);
    EXPECT_EQ(c.g->driver_font.handle, f.handle);
    EXPECT_EQ(GetCurrentObject(c.canvas.dc(), OBJ_FONT), f.handle);
    // The font has to be out of the context before it is deleted, hence the stock font. The test
    // made this handle and has to delete it itself.
    SelectObject(c.canvas.dc(), GetStockObject(SYSTEM_FONT));
    DeleteObject(f.handle);
}

// A context recording a Windows metafile takes the driver's reduced path: no clip, a solid brush
// in place of the stipple, and pens of which only the width is kept.
TEST(GdiMetafile, ClipDoesNothingAndStippleIsSolid)
{
    Orv3dGraph *g = make_driver_chart();
    HDC mf = CreateMetaFileA(nullptr);
    ASSERT_NE(mf, nullptr);
    orv3d_prepare_dc(g, mf);
    // make_driver_chart set 24, so the 2 shows that orv3d_prepare_dc recognised the metafile.
    EXPECT_EQ(g->color_bits, 2);
    Orv3dBox box = {1, 1, 5, 5};
    draw_procs.set_clip_rectangle(g, &box);
    EXPECT_EQ(g->clip_level, 0);
    set_fill_style(g, -2, -1);
    EXPECT_EQ(g->brush_state.lbStyle, (UINT)BS_SOLID);
    // the width-only pen variant
    draw_procs.set_line_attributes(g, 3, 2, 2, 3);
    EXPECT_EQ(g->pen_state.width, 3);
    EXPECT_EQ(g->pen_state.style, (DWORD)PS_SOLID);
    draw_procs.fill_rectangle(g, 0, 0, 10, 10);
    // The driver lets go of its objects while the context still exists, as CloseMetaFile ends it.
    // Clearing g->dc then keeps free_driver_chart, which frees the driver state once more, away
    // from the closed context.
    orv3d_free_driver_state(g);
    g->dc = nullptr;
    HMETAFILE h = CloseMetaFile(mf);
    ASSERT_NE(h, nullptr);
    DeleteMetaFile(h);
    free_driver_chart(g);
}

// Only a Windows metafile being recorded takes the metafile branches: an
// enhanced-metafile context is driven like its reference device, so
// clipping and the stipple fill hold there.
TEST(GdiMetafile, EnhancedMetafileContextIsDrivenLikeItsDevice)
{
    HDC wmf = CreateMetaFileA(nullptr);
    ASSERT_NE(wmf, nullptr);
    EXPECT_EQ(orv3d_dc_is_metafile(wmf), 1);
    DeleteMetaFile(CloseMetaFile(wmf));
    DibCanvas canvas(8, 8);
    EXPECT_EQ(orv3d_dc_is_metafile(canvas.dc()), 0);
    EXPECT_EQ(orv3d_dc_is_metafile(nullptr), 0);

    // With no reference context given, Windows uses the current display device.
    HDC emf = CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(emf, nullptr);
    EXPECT_EQ(orv3d_dc_is_metafile(emf), 0);
    Orv3dGraph *g = make_driver_chart();
    orv3d_prepare_dc(g, emf);
    Orv3dBox box = {1, 1, 5, 5};
    draw_procs.set_clip_rectangle(g, &box);
    EXPECT_NE(g->clip_level, 0);
    draw_procs.set_clip_rectangle(g, nullptr);
    EXPECT_EQ(g->clip_level, 0);
    set_fill_style(g, -2, -1);
    EXPECT_NE(g->brush_state.lbStyle, (UINT)BS_SOLID);
    draw_procs.fill_rectangle(g, 0, 0, 10, 10);
    // Same order as for the Windows metafile: free the driver state, clear dc, and only then close
    // the context.
    orv3d_free_driver_state(g);
    g->dc = nullptr;
    HENHMETAFILE h = CloseEnhMetaFile(emf);
    ASSERT_NE(h, nullptr);
    DeleteEnhMetaFile(h);
    free_driver_chart(g);
}

// The number of objects the driver has made and not yet deleted, from its own running totals; only
// differences between two readings matter.
long live_driver_objects()
{
    long made = 0, deleted = 0;
    orv3d_driver_object_counts(&made, &deleted);
    return made - deleted;
}

TEST(GdiBalance, HundredDrawsLeaveCreateDeleteBalanced)
{
    DibCanvas canvas(64, 64);
    auto draw_once = [&]() {
        Orv3dGraph *g = make_driver_chart();
        orv3d_prepare_dc(g, canvas.dc());
        // The colours change in each round and the patterns run from 3 to 7, so new pens and
        // brushes keep being needed. The clip is set five times and removed once, after the loop.
        for (int i = 0; i < 5; i++) {
            draw_procs.set_solid_line(g, 0x0000FF + i);
            Orv3dLineStyle st = {3 + i, 0x00FF00, 2};
            set_line_style(g, &st);
            draw_procs.draw_line(g, 0, 0, 30, 30);
            draw_procs.set_solid_fill(g, 0x00FF00 + i);
            draw_procs.fill_rectangle(g, 2, 2, 5, 5);
            set_fill_style(g, -2, -1);
            draw_procs.fill_rectangle(g, 2, 2, 5, 5);
            Orv3dBox b = {1, 1, 20, 20};
            draw_procs.set_clip_rectangle(g, &b);
        }
        draw_procs.set_clip_rectangle(g, nullptr);
        free_driver_chart(g);
    };
    draw_once();  // the process-wide stipple exists from here on
    long before = live_driver_objects();
    // Windows' own count for the process also covers objects that the driver's counters might not
    // see.
    DWORD system_before = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    long made_before = 0;
    orv3d_driver_object_counts(&made_before, nullptr);
    for (int i = 0; i < 100; i++)
        draw_once();
    long made_after = 0;
    orv3d_driver_object_counts(&made_after, nullptr);
    // Makes sure the balance means something: more than 2000 objects, over 20 a drawing, must have
    // been made in between.
    EXPECT_GT(made_after - made_before, 100 * 20);
    EXPECT_EQ(live_driver_objects(), before);
    EXPECT_EQ(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), system_before);
    // nothing deleted stays selected: the context holds live objects only
    EXPECT_NE(GetObjectType(GetCurrentObject(canvas.dc(), OBJ_PEN)), 0u);
    // GetObjectType answers 0 for a handle that is no longer valid, so this would show a deleted
    // brush still selected after the charts are gone.
    EXPECT_NE(GetObjectType(GetCurrentObject(canvas.dc(), OBJ_BRUSH)), 0u);
}

}  // namespace
