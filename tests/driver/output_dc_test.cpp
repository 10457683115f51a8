// Drawing the chart into a host's context: the target box of each
// scaling, where the picture lands for vectors and for the bitmap format,
// and an empty target that draws nothing.
#include <gtest/gtest.h>

#include <algorithm>

#include "capture_fixture.h"
#include "driver_fixture.h"
#include "output.h"
#include "window_fixture.h"

namespace {

TEST(OutputTargetBox, ScalingsOfA400By300Chart)
{
    // A fit takes the smaller ratio: 400 x 300 into 200 x 200 gives min(200/400, 200/300) = 0.5,
    // hence 200 x 150. Scaling to width or height ignores the other extent, which is why those
    // rows pass 1 for it. The last row works out 300 * 1 / 400 = 0.75, and truncation makes the
    // height 0.
    struct Case {
        int cw, ch, scaling, w, h, bw, bh;
    } cases[] = {
        {400, 300, ORV3D_SCALE_TO_FIT, 200, 200, 200, 150},
        {400, 300, ORV3D_SCALE_TO_WIDTH, 200, 1, 200, 150},
        {400, 300, ORV3D_SCALE_TO_HEIGHT, 1, 150, 200, 150},
        {400, 300, ORV3D_SCALE_TO_MAX, 200, 200, 200, 200},
        {400, 300, ORV3D_SCALE_NONE, 10, 10, 400, 300},
        {400, 300, 99, 200, 200, 200, 150},             // any other value fits
        {400, 300, ORV3D_SCALE_TO_FIT, 1000, 300, 400, 300},
        {300, 300, ORV3D_SCALE_TO_FIT, 300, 100, 100, 100},
        {400, 300, ORV3D_SCALE_TO_WIDTH, 1, 1, 1, 0},   // truncates to nothing
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.cw << "x" << c.ch << " scaling " << c.scaling
                                          << " into " << c.w << "x" << c.h);
        // Starting at -1 makes an output that the call leaves unwritten fail, even in the row
        // where 0 is the right answer.
        int bw = -1, bh = -1;
        orv3d_target_box(c.cw, c.ch, c.scaling, c.w, c.h, &bw, &bh);
        EXPECT_EQ(c.bw, bw);
        EXPECT_EQ(c.bh, bh);
    }
}

class DrawToDC : public ChartWindow {
protected:
    // The background colour doubles as the mark of an untouched pixel, so a chart pixel of exactly
    // this magenta would count as unpainted.
    static constexpr COLORREF kUnpainted = RGB(255, 0, 255);

    void SetUp() override
    {
        ChartWindow::SetUp();
        open();
        give_data();
        // The chart's own rectangle becomes 400 x 300.
        SetWindowPos(window, nullptr, 0, 0, 400, 300, SWP_NOZORDER | SWP_NOMOVE);
        RECT r;
        // The expected boxes below are worked out from 400 x 300, so a chart rectangle of another
        // size stops the test here, before its body runs.
        orv3d_chart_rect(chart, &r);
        ASSERT_EQ(400, r.right - r.left);
        ASSERT_EQ(300, r.bottom - r.top);
    }

    // The bounding box of every painted pixel: left, top, right, bottom (exclusive).
    static RECT painted(const DibCanvas &c)
    {
        // The box starts inside out, so the first painted pixel sets all four edges. With nothing
        // painted it stays that way, with left greater than right.
        RECT b = {c.width(), c.height(), 0, 0};
        for (int y = 0; y < c.height(); y++)
            for (int x = 0; x < c.width(); x++)
                if (c.pixel(x, y) != kUnpainted) {
                    b.left = std::min<LONG>(b.left, x);
                    b.top = std::min<LONG>(b.top, y);
                    // Adding 1 makes the edge exclusive: a lone pixel at x = 9 gives left 9 and
                    // right 10.
                    b.right = std::max<LONG>(b.right, x + 1);
                    b.bottom = std::max<LONG>(b.bottom, y + 1);
                }
        return b;
    }
};

TEST_F(DrawToDC, VectorsAndBitmapsLandInTheFittedBox)
{
    for (int format : {ORV3D_FORMAT_ENHMETAFILE, ORV3D_FORMAT_BITMAP}) {
        SCOPED_TRACE(format);
        // Each format gets a fresh canvas, so pixels left by the first cannot make the second
        // pass.
        DibCanvas canvas(500, 400);
        canvas.clear(kUnpainted);
        // The chart fits as 200 x 150, so from (10, 20) it should end at 10 + 200 = 210 and 20 +
        // 150 = 170. One pixel of slack allows for rounding at the edges.
        ASSERT_EQ(1, Orv3dDrawToDCSaved(chart, canvas.dc(), format, ORV3D_SCALE_TO_FIT, 10, 20,
                                        200, 200));
        RECT b = painted(canvas);
        EXPECT_NEAR(10, b.left, 1);
        EXPECT_NEAR(20, b.top, 1);
        EXPECT_NEAR(210, b.right, 1);
        EXPECT_NEAR(170, b.bottom, 1);
        // Not a flat fill: the chart itself is there.
        EXPECT_GT(canvas.count_not(kUnpainted) - canvas.count(RGB(255, 255, 255)), 200);
        // The saved form leaves the context's mapping as it was.
        EXPECT_EQ(MM_TEXT, GetMapMode(canvas.dc()));
        if (format == ORV3D_FORMAT_BITMAP)
            canvas.save_bmp(temp_path("orv_draw_to_dc_bitmap.bmp"));
        else
            canvas.save_bmp(temp_path("orv_draw_to_dc_vector.bmp"));
    }
}

TEST_F(DrawToDC, ZeroWidthOrHeightUsesTheChartsOwnSize)
{
    DibCanvas canvas(500, 400);
    canvas.clear(kUnpainted);
    // One zero extent is enough to set both aside: with the height of 120 in use the picture would
    // end at 125, not at 5 + 300 = 305.
    ASSERT_EQ(1, Orv3dDrawToDCSaved(chart, canvas.dc(), ORV3D_FORMAT_ENHMETAFILE,
                                    ORV3D_SCALE_TO_MAX, 5, 5, 0, 120));
    RECT b = painted(canvas);
    EXPECT_NEAR(405, b.right, 1);
    EXPECT_NEAR(305, b.bottom, 1);
}

TEST_F(DrawToDC, AnEmptyTargetBoxDrawsNothingAndFails)
{
    DibCanvas canvas(100, 100);
    canvas.clear(kUnpainted);
    // A width of 1 gives a height of 300 / 400, truncated to 0, so the box is empty although both
    // extents passed in are positive.
    EXPECT_EQ(0, Orv3dDrawToDCSaved(chart, canvas.dc(), ORV3D_FORMAT_ENHMETAFILE,
                                    ORV3D_SCALE_TO_WIDTH, 0, 0, 1, 1));
    EXPECT_EQ(0, canvas.count_not(kUnpainted));
    // An empty chart rectangle fails too.
    SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOZORDER | SWP_NOMOVE);
    EXPECT_EQ(0, Orv3dDrawToDCSaved(chart, canvas.dc(), ORV3D_FORMAT_ENHMETAFILE,
                                    ORV3D_SCALE_NONE, 0, 0, 0, 0));
    // The canvas is not cleared between the two calls, so this count covers both.
    EXPECT_EQ(0, canvas.count_not(kUnpainted));
}

TEST_F(DrawToDC, TheChartKeepsItsOwnContextsAfterward)
{
    // A draw that left the chart's fields pointing at the host's context would send later painting
    // to a context the host may already have deleted.
    HDC before_dc = chart->dc, before_window_dc = chart->window_dc;
    DibCanvas canvas(400, 300);
    ASSERT_EQ(1, Orv3dDrawToDCSaved(chart, canvas.dc(), ORV3D_FORMAT_ENHMETAFILE,
                                    ORV3D_SCALE_NONE, 0, 0, 0, 0));
    EXPECT_EQ(before_dc, chart->dc);
    EXPECT_EQ(before_window_dc, chart->window_dc);
    // And the window still paints.
    paint();
    EXPECT_NE(RGB(0, 0, 0), screen_pixel(2, 2));
}

} // namespace
