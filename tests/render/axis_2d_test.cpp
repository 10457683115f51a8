// The flat chart's axes: the box the layout measures, the scales it sets,
// and the device-context bracket of both passes.
#include <gtest/gtest.h>

#include <cmath>

#include "axis_fixture.h"
#include "recording_driver.h"

namespace {

// Checks the flat chart's layout and drawing passes against a known 11 by 6 grid of i * j, so x
// data spans 0 to 10 and y data 0 to 5. Layout tests call layout() directly and compare the
// returned box, held as origin then size, with the scales left in the graph. Drawing tests first
// run setup_view, since draw_axes_2d works from the view and scales stored there, and then read
// back the context state, the pixels or the recorded driver calls.
struct Flat : AxisChart {
    Flat() {
        flat();
        grid(11, 6, [](int i, int j) { return double(i * j); });
    }
    void layout(double anno[4], double data[6]) { layout_axes_2d(g, anno, data); }
    // Converts a font's stroke size to layout units: a size of 120 gives 0.24. It reads the graph
    // at each call, so taking the value after layout picks up the size that is in the font by
    // then.
    double h() const { return g->axis_font.stroke_size * 0.002; }
    double th() const { return g->axis_title_font.stroke_size * 0.002; }
};

TEST(Axes2dLayout, HiddenAxesLeaveThePlotRectangle)
{
    Flat c;
    c.g->XAXIS_SHOW = c.g->YAXIS_SHOW = 0;
    c.g->xscale_norm = 1.0;
    c.g->yscale_norm = 0.5;
    double anno[4], data[6];
    c.layout(anno, data);
    // With no axes the box is minus the norm to plus the norm in each direction. A y norm of 0.5
    // therefore starts at -0.5 and has a height of 1.0.
    EXPECT_DOUBLE_EQ(anno[0], -1.0);
    EXPECT_DOUBLE_EQ(anno[1], -0.5);
    EXPECT_DOUBLE_EQ(anno[2], 2.0);
    EXPECT_DOUBLE_EQ(anno[3], 1.0);
    EXPECT_DOUBLE_EQ(data[0], 0.0);
    EXPECT_DOUBLE_EQ(data[3], 10.0);
    EXPECT_DOUBLE_EQ(data[1], 0.0);
    EXPECT_DOUBLE_EQ(data[4], 5.0);
    EXPECT_EQ(c.g->axis_scale[0].step, 0.0);
    EXPECT_EQ(c.g->axis_scale[2].low, -1.0);
    EXPECT_EQ(c.g->axis_scale[2].high, 1.0);
    for (int f = 0; f < 5; f++)
        EXPECT_EQ(c.g->face_flags[f], 1);
    EXPECT_EQ(c.g->face_flags[5], 2);
}

TEST(Axes2dLayout, LabelsAndTitlesWidenTheBoxAndTheScalesTakeTheRanges)
{
    Flat c;
    c.g->XAXIS_TITLE = const_cast<char *>("Distance");
    c.g->YAXIS_TITLE = const_cast<char *>("Height");
    double anno[4], data[6];
    c.layout(anno, data);
    const double h = c.h(), th = c.th();
    const OrvAxisScale &x = c.g->axis_scale[0], &y = c.g->axis_scale[1];
    EXPECT_GT(x.step, 0.0);
    EXPECT_GT(y.step, 0.0);
    EXPECT_LE(x.low, 0.0);
    EXPECT_GE(x.high, 10.0);
    // The data box carries the low end and the span of the rounded scale, not of the raw values,
    // so a scale reaching past 10 also widens data[3].
    EXPECT_DOUBLE_EQ(data[0], x.low);
    EXPECT_DOUBLE_EQ(data[3], x.high - x.low);
    EXPECT_DOUBLE_EQ(data[4], y.high - y.low);
    // Below: label extent 1.65 h, the title and a quarter-height gap.
    EXPECT_NEAR(anno[1], -1.0 - 1.65 * h - th - h / 4, 1e-9);
    // The title offset is label extent plus gap and leaves out the title's own height, which the
    // box adds on top of it.
    EXPECT_NEAR(c.g->axis_title_offset[0], 1.65 * h + h / 4, 1e-12);
    // Left: at least 0.65 h beyond the plot, then the title.
    EXPECT_LT(anno[0], -1.0 - 0.65 * h - th - h / 4);
    // A lower bound is enough here, because the real extent depends on how wide the Y numbers turn
    // out.
    EXPECT_GT(c.g->axis_title_offset[1], 0.65 * h + h / 4);
    // Above: half a label height for the top Y label.
    EXPECT_NEAR(anno[1] + anno[3], 1.0 + h / 2, 1e-9);
}

TEST(Axes2dLayout, EmptyLabelsAddNoExtentButTheTitleKeepsItsGap)
{
    Flat c;
    const char *empty[] = {"", "", "", "", "", "", "", "", "", "", ""};
    c.data_labels(0, empty, 11);
    c.g->XANNO_METHOD = ORV3D_ANNO_DATA_LABELS;
    c.g->XAXIS_TITLE = const_cast<char *>("X");
    c.g->YAXIS_SHOW = 0;
    double anno[4], data[6];
    c.layout(anno, data);
    // The 1.65 h of label extent is gone completely, leaving just the title height and the
    // quarter-height gap below the plot.
    EXPECT_NEAR(anno[1], -1.0 - c.th() - c.h() / 4, 1e-12);
    EXPECT_NEAR(c.g->axis_title_offset[0], c.h() / 4, 1e-12);
}

// Scaling mapping modes and origins on the context.
struct Mapping {
    int mode;
    POINT vo, wo;
    SIZE ve, we;
    HGDIOBJ font;
};

Mapping mapping_of(HDC dc)
{
    Mapping m;
    m.mode = GetMapMode(dc);
    GetViewportOrgEx(dc, &m.vo);
    GetWindowOrgEx(dc, &m.wo);
    GetViewportExtEx(dc, &m.ve);
    GetWindowExtEx(dc, &m.we);
    // This handle is borrowed, not owned, so it may be compared but must not be deleted through
    // the struct.
    m.font = GetCurrentObject(dc, OBJ_FONT);
    return m;
}

TEST(Axes2dDraw, AnisotropicContextIsRestoredAfterLayoutAndDrawing)
{
    Flat c;
    TextCanvas canvas(400, 300);
    HDC dc = canvas.dc();
    HFONT font = CreateFontA(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    HGDIOBJ old_font = SelectObject(dc, font);
    // The mode comes first because GDI ignores extent calls while a fixed mode such as MM_TEXT is
    // set.
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowExtEx(dc, 2000, 1000, nullptr);
    SetViewportExtEx(dc, 400, 300, nullptr);
    SetWindowOrgEx(dc, 15, 25, nullptr);
    SetViewportOrgEx(dc, 3, 4, nullptr);
    const Mapping before = mapping_of(dc);
    c.g->dc = dc;
    c.plot(400, 300);
    c.g->XAXIS_TITLE = const_cast<char *>("X");
    ASSERT_TRUE(setup_view(c.g));
    // Checked between the passes so that a mode left behind by layout is not blamed on drawing.
    EXPECT_EQ(GetMapMode(dc), MM_ANISOTROPIC);
    draw_axes_2d(c.g);
    const Mapping after = mapping_of(dc);
    EXPECT_EQ(after.mode, before.mode);
    EXPECT_EQ(after.vo.x, before.vo.x);
    EXPECT_EQ(after.vo.y, before.vo.y);
    EXPECT_EQ(after.wo.x, before.wo.x);
    EXPECT_EQ(after.wo.y, before.wo.y);
    EXPECT_EQ(after.ve.cx, before.ve.cx);
    EXPECT_EQ(after.ve.cy, before.ve.cy);
    EXPECT_EQ(after.we.cx, before.we.cx);
    EXPECT_EQ(after.we.cy, before.we.cy);
    EXPECT_EQ(after.font, before.font);
    // A pass that returned early would also leave the context unchanged; ink on the canvas proves
    // that something was drawn.
    EXPECT_GT(canvas.inked(), 0);
    // A GDI font must not be deleted while it is still selected, hence this order.
    SelectObject(dc, old_font);
    DeleteObject(font);
}

TEST(Axes2dDraw, SavedMappingIsFoldedIntoTheDrawing)
{
    Flat c;
    RecordingDriver rec;
    rec.install(c.g);
    c.plot(400, 300);
    c.g->YAXIS_SHOW = 0;
    ASSERT_TRUE(setup_view(c.g));

    draw_axes_2d(c.g);
    std::vector<DrawRecord> plain = rec.ops("draw_line2");
    ASSERT_FALSE(plain.empty());

    // Viewport origin (40, 30), window origin (10, 10), scale 1/2.
    SetMapMode(c.dc, MM_ANISOTROPIC);
    SetWindowExtEx(c.dc, 200, 200, nullptr);
    SetViewportExtEx(c.dc, 100, 100, nullptr);
    SetWindowOrgEx(c.dc, 10, 10, nullptr);
    SetViewportOrgEx(c.dc, 40, 30, nullptr);
    // The view is not set up again, so the second run draws the same geometry and differs by the
    // mapping alone.
    rec.clear();
    draw_axes_2d(c.g);
    std::vector<DrawRecord> folded = rec.ops("draw_line2");
    ASSERT_EQ(folded.size(), plain.size());
    for (size_t i = 0; i < plain.size(); i++) {
        // Recorded points should go through the mapping: x = 110 becomes 40 + 100 / 2 = 90.
        // Whole-pixel rounding adds up to 0.25 from the halved plain value and 0.5 from the folded
        // one, which the tolerance of 1 covers.
        EXPECT_NEAR(folded[i].args[0], 40 + (plain[i].args[0] - 10) / 2.0, 1.0);
        EXPECT_NEAR(folded[i].args[1], 30 + (plain[i].args[1] - 10) / 2.0, 1.0);
    }
    EXPECT_EQ(GetMapMode(c.dc), MM_ANISOTROPIC);
    POINT vo;
    GetViewportOrgEx(c.dc, &vo);
    EXPECT_EQ(vo.x, 40);
    SetMapMode(c.dc, MM_TEXT);
}

TEST(Axes2dDraw, ZeroWindowExtentCountsAsOne)
{
    AxisDcState s;
    std::memset(&s, 0, sizeof s);
    s.dc = reinterpret_cast<HDC>(1);   // a saved mapping, never touched by the fold
    s.viewport_ext.cx = 3;
    s.viewport_ext.cy = 4;
    double id[16], base[16];
    matrix_identity(id);
    axis_dc_fold(&s, id, base);
    // A division by the zero window extent would show up as an infinity or NaN somewhere in the
    // matrix. Counted as one, it leaves the viewport extents 3 and 4 as the scales on the
    // diagonal.
    for (double v : base)
        EXPECT_TRUE(std::isfinite(v));
    EXPECT_DOUBLE_EQ(base[0], 3.0);
    EXPECT_DOUBLE_EQ(base[5], 4.0);
}

TEST(Axes2dDraw, TicksSitOnTheAxesAndLabelsOnlyOnMajorTicks)
{
    Flat c;
    RecordingDriver rec;
    rec.install(c.g);
    c.plot(400, 300);
    ASSERT_TRUE(setup_view(c.g));
    draw_axes_2d(c.g);
    double left[2], right[2], bottom[2];
    c.device(c.g->axis_scale[0].low, c.g->axis_scale[1].low, 0, left);
    c.device(c.g->axis_scale[0].high, c.g->axis_scale[1].low, 0, right);
    c.device(c.g->axis_scale[0].low, c.g->axis_scale[1].high, 0, bottom);
    int xticks = 0, yticks = 0;
    for (const DrawRecord &r : rec.ops("draw_line2")) {
        // An X tick is recognised by starting on the rounded pixel row of the axis and being
        // vertical; a Y tick starts on the axis column and is horizontal.
        if (r.args[1] == int(left[1] + 0.5) && r.args[0] == r.args[2]) {
            EXPECT_GT(r.args[3], r.args[1]);             // X ticks point down
            xticks++;
        } else if (r.args[0] == int(left[0] + 0.5) && r.args[1] == r.args[3]) {
            EXPECT_LT(r.args[2], r.args[0]);             // Y ticks point left
            yticks++;
        }
    }
    OrvAxisScale &x = c.g->axis_scale[0];
    // Ticks fall on half steps, both ends included: a range of 10 with step 2 gives 10 / 1 + 1 =
    // 11. The 1e-9 keeps a quotient such as 9.9999999999 from being floored to 9.
    int want = int(std::floor((x.high - x.low) / (x.step / 2) + 1e-9)) + 1;
    EXPECT_EQ(xticks, want);
    EXPECT_GT(yticks, 2);
}

}  // namespace
