// Three-dimensional axis annotation: data ranges, exact bar scales, the
// direction of labels, labels on faces seen from behind, and the widening
// for chart labels.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "axis_fixture.h"
#include "labels.h"
#include "recording_driver.h"

namespace {

// Exercises three-dimensional annotation on a 5 by 5 grid whose x and y run from 0 to 4 and whose
// z climbs from 0.3 at one corner to 7.7 at the opposite one. Most tests run setup_view first,
// because it fixes the matrices, the scales and the annotated edges that layout, label and drawing
// calls then read from the graph. Edges are numbered in fours by axis: 0 to 3 for x, 4 to 7 for y,
// 8 to 11 for z.
struct Chart3d : AxisChart {
    Chart3d() {
        grid(5, 5, [](int i, int j) { return 0.3 + 7.4 * (i + j) / 8.0; });
        plot(400, 300);
    }
};

TEST(Axes3dRanges, BarRangeIsWidenedByMarginAndHalfABar)
{
    Chart3d c;
    c.g->TYPE = 1;
    c.g->XBAR_FORMAT = c.g->YBAR_FORMAT = 0;
    c.g->ZORIGIN = 0.0;
    double e[6];
    data_ranges_3d(c.g, e);
    // Columns stand 1 apart, and each end moves out by a margin of 0.2 plus half a bar of 0.4, so
    // 0 to 4 becomes -0.6 to 4.6.
    EXPECT_NEAR(e[0], -0.6, 1e-12);
    EXPECT_NEAR(e[1], 4.6, 1e-12);
    EXPECT_NEAR(e[2], -0.6, 1e-12);
    EXPECT_NEAR(e[3], 4.6, 1e-12);
    EXPECT_DOUBLE_EQ(e[4], 0.0);   // drop to ZORIGIN
    EXPECT_DOUBLE_EQ(e[5], 7.7);
    c.g->XBAR_FORMAT = 1;          // between the columns: the margin only
    data_ranges_3d(c.g, e);
    EXPECT_NEAR(e[0], -0.2, 1e-12);
    EXPECT_NEAR(e[1], 4.2, 1e-12);
}

TEST(Axes3dRanges, BarZAxisIsScaledExactlyToItsData)
{
    Chart3d c;
    c.g->TYPE = 1;
    // Equal to the data minimum, so the origin does not pull the low end down and the expected
    // range stays 0.3 to 7.7.
    c.g->ZORIGIN = 0.3;
    ASSERT_TRUE(setup_view(c.g));
    const OrvAxisScale &z = c.g->axis_scale[2];
    ASSERT_TRUE(c.g->edge_annotated[8] || c.g->edge_annotated[9] || c.g->edge_annotated[10] ||
                c.g->edge_annotated[11]);
    EXPECT_GT(z.step, 0.0);
    EXPECT_DOUBLE_EQ(z.low, 0.3);
    EXPECT_DOUBLE_EQ(z.high, 7.7);
    // The same data as a surface: the ends move to half steps.
    Chart3d s;
    s.g->ZORIGIN = 0.3;
    ASSERT_TRUE(setup_view(s.g));
    // One moved end is enough, since the other could already lie on a half step.
    EXPECT_TRUE(s.g->axis_scale[2].low != 0.3 || s.g->axis_scale[2].high != 7.7);
}

TEST(Axes3dLayout, AnnotationBoxHoldsTheCubeAndTitlesAddToIt)
{
    Chart3d c;
    double anno[4], data[6];
    c.g->XAXIS_SHOW = c.g->YAXIS_SHOW = c.g->ZAXIS_SHOW = 0;
    ASSERT_TRUE(setup_view(c.g));
    layout_axes_3d(c.g, anno, data);
    double bare[4];
    // Copied because the next layout call overwrites anno, and the box without axes is needed for
    // comparison.
    std::memcpy(bare, anno, sizeof bare);
    c.g->XAXIS_SHOW = c.g->YAXIS_SHOW = c.g->ZAXIS_SHOW = 1;
    layout_axes_3d(c.g, anno, data);
    EXPECT_LT(anno[0], bare[0]);
    EXPECT_GT(anno[2], bare[2]);
    c.g->XAXIS_TITLE = const_cast<char *>("A long title for the x axis");
    c.g->axis_title_font.stroke_size = 120;
    double titled[4];
    layout_axes_3d(c.g, titled, data);
    // Areas are compared because the side on which the title sticks out depends on the edge that
    // carries it.
    EXPECT_GT(titled[2] * titled[3], anno[2] * anno[3]);
    EXPECT_GT(c.g->axis_title_offset[0], c.g->axis_font.stroke_size * 0.002);
}

TEST(Axes3dLabels, ShortDataLabelsRunAlongSidewaysAxesAndAcrossUprightOnes)
{
    Chart3d c;
    c.g->XROTATION = 0.0;
    c.g->YROTATION = 0.0;
    c.g->ZROTATION = 0.0;
    ASSERT_TRUE(setup_view(c.g));
    c.g->XANNO_METHOD = c.g->ZANNO_METHOD = ORV3D_ANNO_DATA_LABELS;
    int flags = 0;
    label_direction_flag(c.g, 0, &flags, 1);     // x runs sideways
    EXPECT_EQ(flags & ORV3D_LABEL_ACROSS, 0);
    flags = 0;
    label_direction_flag(c.g, 8, &flags, 1);     // z runs up
    EXPECT_NE(flags & ORV3D_LABEL_ACROSS, 0);
    flags = 0;
    label_direction_flag(c.g, 0, &flags, 2);     // longer labels: always across
    EXPECT_NE(flags & ORV3D_LABEL_ACROSS, 0);
    c.g->XANNO_METHOD = ORV3D_ANNO_VALUES;       // numbers decide by direction only
    // Set beforehand to show that the call clears the bit as well as setting it; starting from 0
    // would hide a missing clear.
    flags = ORV3D_LABEL_ACROSS;
    label_direction_flag(c.g, 0, &flags, 10);
    EXPECT_EQ(flags & ORV3D_LABEL_ACROSS, 0);
}

// The device frame of a label on an edge, as the drawing pass builds it.
void label_device_frame(Orv3dGraph *g, int edge, int flags, double p, double h, double w, double out[16])
{
    double E[16], F[16], L[16];
    edge_base_matrix(g, E, edge);
    // This must run before the offset matrix is built, as it can change flags, which the offset
    // then depends on. The flags are a by-value copy, so the caller's stay untouched.
    edge_label_frame(g, F, E, edge, &flags);
    matrix_multiply(g->cube_to_device, E, out);
    matrix_translate(out, p, 0, 0);
    matrix_post_multiply(out, F, out);
    // After this flip the label's own y grows downward like device y. A label point passes through
    // L first and cube_to_device last, so the order of these products matters.
    matrix_scale(out, 1, -1, 1);
    label_offset_matrix(L, h, w, flags, nullptr);
    matrix_post_multiply(out, L, out);
}

TEST(Axes3dLabels, FacesSeenFromBehindAreFlippedToReadLeftToRight)
{
    int mirrored = 0, checked = 0;
    for (double zr = 0; zr < 360; zr += 30) {
        for (double xr : {20.0, 60.0, 100.0, 160.0, 200.0, 250.0}) {
            Chart3d c;
            c.g->XROTATION = xr;
            c.g->ZROTATION = zr;
            // Angles without a usable view are skipped; the count at the end makes sure that
            // enough labels were still examined.
            if (!setup_view(c.g))
                continue;
            for (int axis = 0; axis < 3; axis++) {
                int axis_flags = 0;
                // Direction is decided once per axis, on its first edge, and shared by its four
                // edges. Each edge then works on a copy, because the frame call may add the
                // mirrored bit.
                label_direction_flag(c.g, axis * 4, &axis_flags, 10);
                for (int edge = axis * 4; edge < axis * 4 + 4; edge++) {
                    if (!c.g->edge_annotated[edge])
                        continue;
                    double E[16], F[16], N[16];
                    int flags = axis_flags;
                    edge_base_matrix(c.g, E, edge);
                    edge_label_frame(c.g, F, E, edge, &flags);
                    if (flags & ORV3D_LABEL_MIRRORED)
                        mirrored++;
                    label_device_frame(c.g, edge, axis_flags, 0.0, 0.08, 0.3, N);
                    double a[2], b[2], d[2];
                    ASSERT_TRUE(axis_project(N, 0, -0.04, 0, a));
                    ASSERT_TRUE(axis_project(N, 0.3, -0.04, 0, b));
                    ASSERT_TRUE(axis_project(N, 0.3, 0.04, 0, d));
                    // Twice the signed area of three label corners. Corners (0, 0), (30, 0) and
                    // (30, 8) give 30 * 8 = 240, while a mirrored label gives a negative value.
                    // The small tolerance admits labels seen edge-on, whose area is about zero.
                    double area = a[0] * b[1] + b[0] * d[1] + d[0] * a[1] - b[0] * a[1] - d[0] * b[1] - a[0] * d[1];
                    // Device y runs down: a label that reads normally turns positively.
                    EXPECT_GE(area, -1e-6) << "x " << xr << " z " << zr << " edge " << edge;
                    // Left to right is demanded just of labels that run along the axis and lie
                    // more sideways than upright; for steep ones the direction in x says little.
                    if (!(flags & ORV3D_LABEL_ACROSS) && std::fabs(b[0] - a[0]) > std::fabs(b[1] - a[1]))
                        EXPECT_GT(b[0], a[0]) << "x " << xr << " z " << zr << " edge " << edge;
                    checked++;
                }
            }
        }
    }
    // Without a single mirrored face the sweep would pass and prove nothing about flipping.
    EXPECT_GT(mirrored, 0);
    EXPECT_GT(checked, 100);
}

TEST(Axes3dLabels, ChartLabelWideningStopsAfterThreePasses)
{
    Chart3d c;
    ASSERT_TRUE(setup_view(c.g));
    Orv3dTextItem item;
    std::memset(&item, 0, sizeof item);
    item.TEXT_SHOW = 1;
    item.TEXT_ATTACH_METHOD = ORV3D_ATTACH_DATA_INDEX;
    item.TEXT_ATTACH_INDEX_X = 4;
    item.TEXT_ATTACH_INDEX_Y = 2;
    item.widest_line = 0.4;
    item.font.stroke_size = 0;        // r = (0.4 x 0.5) x 0.5 = 0.1
    Orv3dTextItem *list[] = {&item, nullptr};
    c.g->text_items = list;
    double data[6] = {0, 0, 0, 4, 4, 7.4};
    fit_chart_labels(c.g, data);
    // Each pass takes r times the previous high end and adds it to the original 4: 4.4, then 4.44,
    // then 4.444. A fourth would reach 4.4444, far outside the tolerance.
    const double r = 0.1, x1 = 4 + r * 4, x2 = 4 + r * x1, x3 = 4 + r * x2;
    EXPECT_DOUBLE_EQ(data[0], 0.0);
    EXPECT_NEAR(data[0] + data[3], x3, 1e-12);   // a fourth pass would give 4 + r x3
    EXPECT_DOUBLE_EQ(data[4], 4.0);
    // In the YZ plane the y range grows instead; a label well inside adds nothing.
    item.TEXT_PLANE = 4;
    item.TEXT_ATTACH_INDEX_X = 2;
    double data2[6] = {0, 0, 0, 4, 4, 7.4};
    fit_chart_labels(c.g, data2);
    EXPECT_DOUBLE_EQ(data2[3], 4.0);
    EXPECT_DOUBLE_EQ(data2[4], 4.0);
    // Moved to the low y edge, the label now pushes the low end below 0, while x keeps its range.
    item.TEXT_ATTACH_INDEX_Y = 0;
    fit_chart_labels(c.g, data2);
    EXPECT_LT(data2[1], 0.0);
    EXPECT_DOUBLE_EQ(data2[3], 4.0);
    // The list and item are destroyed before the chart, so the graph must let go of them here.
    c.g->text_items = nullptr;
}

TEST(Axes3dDraw, EveryAnnotatedEdgeGetsTicksAndTheContextIsRestored)
{
    Chart3d c;
    RecordingDriver rec;
    rec.install(c.g);
    c.g->XAXIS_TITLE = const_cast<char *>("X");
    ASSERT_TRUE(setup_view(c.g));
    // Equal extents make the scale one, so the drawing is not resized, yet the mode still has to
    // be saved and put back.
    SetMapMode(c.dc, MM_ANISOTROPIC);
    SetWindowExtEx(c.dc, 100, 100, nullptr);
    SetViewportExtEx(c.dc, 100, 100, nullptr);
    draw_axes_3d(c.g);
    EXPECT_EQ(GetMapMode(c.dc), MM_ANISOTROPIC);
    SetMapMode(c.dc, MM_TEXT);
    int annotated = 0;
    for (int e = 0; e < 12; e++)
        annotated += c.g->edge_annotated[e] != 0;
    ASSERT_GT(annotated, 0);
    // A total over the whole chart: three annotated edges, for example, need more than six lines.
    EXPECT_GT(rec.count("draw_line2"), annotated * 2);
    // Hidden axes: nothing at all.
    rec.clear();
    c.g->XAXIS_SHOW = c.g->YAXIS_SHOW = c.g->ZAXIS_SHOW = 0;
    // Run again so that the annotated edges are chosen anew with the axes hidden.
    ASSERT_TRUE(setup_view(c.g));
    draw_axes_3d(c.g);
    EXPECT_EQ(rec.count("draw_line2"), 0);
}

}  // namespace

namespace {

// A frame whose points all fall on the eye plane (w = 0) has no picture:
// nothing is drawn and nothing is measured.
TEST(Axes3dGuards, LabelFramesOnTheEyePlaneDrawAndMeasureNothing)
{
    AxisChart c;
    RecordingDriver rec;
    rec.install(c.g);
    double m[16];
    matrix_identity(m);
    // With the rest of the identity in place, w is now 0 for every point, and projecting would
    // divide by it.
    m[15] = 0.0;
    draw_tick_label(c.g, m, "12", 0, 0.1, 0.2, 0);
    draw_axis_title(c.g, m, "Title", 0, 0.1, 0.4);
    EXPECT_TRUE(rec.shapes().empty()) << rec.dump();
    double box[4] = {0, 0, 0, 0}, f[16];
    matrix_identity(f);
    measure_label(c.g, m, f, "12", 0.0, 0, 0.1, box);
    measure_title(c.g, m, "Title", 0, 0.1, box);
    // Exact comparison is right, because a skipped measurement must leave the box as it was passed
    // in.
    for (double v : box)
        EXPECT_EQ(v, 0.0);
    // Behind the eye (w < 0) as well.
    m[15] = -1.0;
    draw_tick_label(c.g, m, "12", 0, 0.1, 0.2, 0);
    EXPECT_TRUE(rec.shapes().empty());
    // A normal frame draws a tick and a label.
    m[15] = 1.0;
    // Scaled up so the label covers whole pixels: a height of 0.1 becomes 10 device units.
    m[0] = m[5] = 100.0;
    draw_tick_label(c.g, m, "12", 0, 0.1, 0.2, 0);
    // The tick is the one line; the label text must account for the further shapes counted next.
    EXPECT_EQ(rec.count("draw_line2"), 1);
    EXPECT_GT(rec.shapes().size(), 1u);
}

}  // namespace
