// Grid lines: which values get lines, which faces carry them, and the
// styles that switch an axis's lines off.
#include <gtest/gtest.h>

#include "axis_fixture.h"
#include "recording_driver.h"

namespace {

struct Grid2d : AxisChart {
    RecordingDriver rec;
    Grid2d() {
        flat();
        grid(11, 11, [](int i, int j) { return double(i + j); });
        plot(300, 300);
        rec.install(g);
    }
    // Sets the X scale to 0..10 with step 5 and the first major at 0.
    void x_scale_0_10_step_5() {
        OrvAxisScale &s = g->axis_scale[0];
        s.low = 0; s.high = 10; s.step = 5; s.first_major = 0;
    }
    int lines() const { return rec.count("draw_line2"); }
};

TEST(GridLines, EndsOfTheRangeGetNoLine)
{
    Grid2d c;
    ASSERT_TRUE(setup_view(c.g));
    c.x_scale_0_10_step_5();
    double m[16], corner[3] = {-1, -1, 1};
    matrix_multiply(c.g->viewport, c.g->rotation, m);
    c.g->XGRID_LINES = 1;
    EXPECT_EQ(draw_axis_grid(c.g, m, ORV3D_GRID_X, ORV3D_GRID_PLANE_XY, corner), 1);
    ASSERT_EQ(c.lines(), 1);
    // The line at 5 runs across the whole plot in y.
    const DrawRecord r = c.rec.ops("draw_line2")[0];
    double mid[2], lo[2];
    c.device(5, 0, 0, lo);
    c.device(5, 10, 0, mid);
    EXPECT_EQ(r.args[0], r.args[2]);
}

TEST(GridLines, FlatChartDrawsOnTheCeilingPlaneOnlyAndIgnoresZ)
{
    Grid2d c;
    c.g->XGRID_LINES = 1;
    c.g->YGRID_LINES = 1;
    c.g->ZGRID_LINES = 7;
    ASSERT_TRUE(setup_view(c.g));
    c.x_scale_0_10_step_5();
    OrvAxisScale &y = c.g->axis_scale[1];
    y.low = 0; y.high = 10; y.step = 2; y.first_major = 0;
    draw_grid_lines(c.g);
    std::vector<DrawRecord> r = c.rec.ops("draw_line2");
    ASSERT_EQ(r.size(), 1u + 4u);
    EXPECT_EQ(r[0].args[0], r[0].args[2]);   // the X line runs in y
    for (size_t i = 1; i < r.size(); i++)
        EXPECT_EQ(r[i].args[1], r[i].args[3]);   // Y lines run in x
}

TEST(GridLines, PatternNoneOrNoWidthSilencesOnlyThatAxis)
{
    Grid2d c;
    c.g->XGRID_LINES = c.g->YGRID_LINES = 1;
    ASSERT_TRUE(setup_view(c.g));
    c.x_scale_0_10_step_5();
    OrvAxisScale &y = c.g->axis_scale[1];
    y.low = 0; y.high = 10; y.step = 5; y.first_major = 0;
    c.g->xgrid_style.style.pattern = ORV3D_LPAT_NONE;
    draw_grid_lines(c.g);
    std::vector<DrawRecord> r = c.rec.ops("draw_line2");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].args[1], r[0].args[3]);   // the Y line is left
    c.rec.clear();
    c.g->xgrid_style.style.pattern = ORV3D_LPAT_DOTTED;
    c.g->ygrid_style.style.width = 0;
    draw_grid_lines(c.g);
    r = c.rec.ops("draw_line2");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].args[0], r[0].args[2]);
    EXPECT_GE(c.rec.count("set_dashes"), 1);
    // Each line ends with the attributes reset to a thin solid line.
    const DrawRecord last = c.rec.records.back();
    EXPECT_EQ(last.op, "set_line_attributes");
    EXPECT_EQ(last.args[0], 0);
    EXPECT_EQ(last.args[1], 1);
}

TEST(GridLines, LabelMethodsChooseTheValues)
{
    Grid2d c;
    c.g->XGRID_LINES = 1;
    ASSERT_TRUE(setup_view(c.g));
    c.x_scale_0_10_step_5();
    double m[16], corner[3] = {-1, -1, 1};
    matrix_multiply(c.g->viewport, c.g->rotation, m);
    // Value labels: empty texts and values at or beyond the ends get none.
    c.g->XANNO_METHOD = ORV3D_ANNO_VALUE_LABELS;
    c.value_labels(0, {{0.0, "zero"}, {2.0, ""}, {3.0, "three"}, {7.0, "seven"}, {10.0, "ten"}, {12.0, "out"}});
    EXPECT_EQ(draw_axis_grid(c.g, m, ORV3D_GRID_X, ORV3D_GRID_PLANE_XY, corner), 2);
    // Data labels: one line per column inside the range, no more than the grid has.
    c.g->XANNO_METHOD = ORV3D_ANNO_DATA_LABELS;
    const char *names[14] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n"};
    c.data_labels(0, names, 14);
    EXPECT_EQ(draw_axis_grid(c.g, m, ORV3D_GRID_X, ORV3D_GRID_PLANE_XY, corner), 9);
    c.data_labels(0, names, 4);
    EXPECT_EQ(draw_axis_grid(c.g, m, ORV3D_GRID_X, ORV3D_GRID_PLANE_XY, corner), 3);
}

TEST(GridLines, HugeTickCountsAreBounded)
{
    Grid2d c;
    c.g->XGRID_LINES = 1;
    ASSERT_TRUE(setup_view(c.g));
    OrvAxisScale &s = c.g->axis_scale[0];
    s.low = 0; s.high = 1e12; s.step = 1.0; s.first_major = 0;
    double m[16], corner[3] = {-1, -1, 1};
    matrix_multiply(c.g->viewport, c.g->rotation, m);
    EXPECT_LE(draw_axis_grid(c.g, m, ORV3D_GRID_X, ORV3D_GRID_PLANE_XY, corner), ORV3D_AXIS_MAX_TICKS + 1);
}

// A step, or a range, that does not register against 1 (in doubles) gets
// no lines.
TEST(GridLines, StepsAndRangesTooSmallForOneGetNoLines)
{
    struct { double high, step; int lines; } cases[] = {
        {1e-16, 1e-17, 0},
        {3e-16, 1e-16, 0},
        {1e-15, 3e-16, 3},
    };
    for (auto &k : cases) {
        Grid2d c;
        c.g->XGRID_LINES = 1;
        ASSERT_TRUE(setup_view(c.g));
        OrvAxisScale &s = c.g->axis_scale[0];
        s.low = 0; s.high = k.high; s.step = k.step; s.first_major = 0;
        double m[16], corner[3] = {-1, -1, 1};
        matrix_multiply(c.g->viewport, c.g->rotation, m);
        EXPECT_EQ(k.lines, draw_axis_grid(c.g, m, ORV3D_GRID_X, ORV3D_GRID_PLANE_XY, corner)) << k.step;
        EXPECT_EQ(k.lines, c.lines()) << k.step;
    }
}

TEST(GridLines, ThreeDimensionalLinesGoOnBackFacesByPlaneBits)
{
    AxisChart c;
    c.grid(11, 11, [](int i, int j) { return double(i + j); });
    c.plot(300, 300);
    RecordingDriver rec;
    rec.install(c.g);
    ASSERT_TRUE(setup_view(c.g));
    for (int a = 0; a < 3; a++) {
        OrvAxisScale &s = c.g->axis_scale[a];
        s.low = 0; s.high = 10; s.step = 5; s.first_major = 0;
    }
    int back = 0;
    for (int f = 0; f < 6; f++)
        back += c.g->face_flags[f] == 2;
    ASSERT_EQ(back, 3);   // a corner view
    // X lines on the XY plane only: one line on the one back XY face.
    c.g->XGRID_LINES = 1;
    draw_grid_lines(c.g);
    EXPECT_EQ(rec.count("draw_line2"), 1);
    // X on XY and XZ, Y on YZ, Z on XZ and YZ: one line per (axis, face) pair.
    rec.clear();
    c.g->XGRID_LINES = 3;
    c.g->YGRID_LINES = 4;
    c.g->ZGRID_LINES = 6;
    draw_grid_lines(c.g);
    EXPECT_EQ(rec.count("draw_line2"), 5);
    // A hidden axis has no lines.
    rec.clear();
    c.g->ZAXIS_SHOW = 0;
    draw_grid_lines(c.g);
    EXPECT_EQ(rec.count("draw_line2"), 3);
}

}  // namespace
