// View set-up: rotation, eye point, the fit of the plot cube, data scaling.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "view_fixture.h"
#include "axes_layout.h"

namespace {

// In a 4 x 4 matrix stored as 16 numbers the diagonal sits at 0, 5, 10 and 15, which is what k % 5
// == 0 picks out.
void expect_identity(const double m[16], double tol, const char *what)
{
    for (int k = 0; k < 16; k++)
        EXPECT_NEAR(m[k], (k % 5 == 0) ? 1.0 : 0.0, tol) << what << " entry " << k;
}

// Catches both infinities and NaN, the usual traces of a division by a zero range.
bool all_finite(const double m[16])
{
    for (int k = 0; k < 16; k++)
        if (!std::isfinite(m[k])) return false;
    return true;
}

// Device bounds of the eight corners of the data box.
void device_bounds(ViewChart &c, double lo[2], double hi[2])
{
    // Starting from reversed extremes makes the first corner set both bounds.
    lo[0] = lo[1] = 1e300;
    hi[0] = hi[1] = -1e300;
    const Orv3dGraph *g = c.g;
    // The three bits of k choose the low or high end of each axis; k = 5, for example, is XMAX,
    // YMIN, ZMAX. All eight are needed because after rotation and perspective any of them may be
    // the outermost.
    for (int k = 0; k < 8; k++) {
        double x = (k & 1) ? g->XMAX : g->XMIN;
        double y = (k & 2) ? g->YMAX : g->YMIN;
        double z = (k & 4) ? g->ZMAX : g->ZMIN;
        double d[2];
        c.device(x, y, z, d);
        for (int a = 0; a < 2; a++) {
            lo[a] = std::fmin(lo[a], d[a]);
            hi[a] = std::fmax(hi[a], d[a]);
        }
    }
}

}  // namespace

// With no rotation the eye sits five cube units from the centre on the negative y side, level with
// the middle of the cube.
TEST(ViewEye, EyePointAtRotationsZero)
{
    ViewChart c;
    c.grid(3, 3, [](int i, int j) { return double(i + j); });
    c.g->XROTATION = c.g->YROTATION = c.g->ZROTATION = 0.0;
    ASSERT_EQ(setup_view(c.g), 1);
    EXPECT_NEAR(c.g->eye_point[0], 0.0, 1e-12);
    EXPECT_NEAR(c.g->eye_point[1], -5.0, 1e-12);
    EXPECT_NEAR(c.g->eye_point[2], 0.0, 1e-12);
    EXPECT_EQ(c.g->eye_point[3], 1.0);
}

TEST(ViewEye, EyePointAtDefaultRotations)
{
    ViewChart c;
    c.grid(3, 3, [](int i, int j) { return double(i * j); });
    ASSERT_EQ(setup_view(c.g), 1);
    // The distance is still five: 6.25 + 6.25 + 12.5 = 25. The height is 5 x sin 45 = 3.5355, and
    // the remaining 3.5355 is split evenly between x and y, 2.5 each.
    EXPECT_NEAR(c.g->eye_point[0], -2.5, 1e-7);
    EXPECT_NEAR(c.g->eye_point[1], -2.5, 1e-7);
    EXPECT_NEAR(c.g->eye_point[2], 3.5355339, 1e-7);
}

TEST(ViewEye, RotationTimesInverseIsIdentity)
{
    // Covers no rotation, right angles, negative angles and one beyond 180 degrees.
    const double rots[][3] = {{45, 0, 45}, {0, 0, 0}, {90, -90, 180}, {12.5, 33, -71}, {-30, 200, 5}};
    for (const auto &r : rots) {
        // A new chart for each set of angles, so no stored view box carries over from the previous
        // one.
        ViewChart c;
        c.grid(3, 3, [](int i, int j) { return double(i - j); });
        c.g->XROTATION = r[0]; c.g->YROTATION = r[1]; c.g->ZROTATION = r[2];
        ASSERT_EQ(setup_view(c.g), 1);
        double p[16];
        matrix_multiply(c.g->rotation, c.g->inverse_rotation, p);
        expect_identity(p, 1e-12, "R.R^-1");
        matrix_multiply(c.g->data_to_cube, c.g->cube_to_data, p);
        expect_identity(p, 1e-12, "D.D^-1");
        matrix_multiply(c.g->viewport, c.g->inverse_viewport, p);
        // The tolerance is looser here because viewport entries are pixel amounts in the hundreds,
        // so rounding errors are larger than with the cube's unit-sized values.
        expect_identity(p, 1e-9, "V.V^-1");
    }
}

TEST(ViewEye, RotationsZeroPutXRightZUpYAway)
{
    ViewChart c;
    c.grid(3, 3, [](int, int) { return 0.0; });
    c.g->XROTATION = c.g->YROTATION = c.g->ZROTATION = 0.0;
    // The fourth coordinate is 1, as transform_point works on homogeneous points.
    const double x[4] = {1, 0, 0, 1}, y[4] = {0, 1, 0, 1}, z[4] = {0, 0, 1, 1};
    ASSERT_EQ(setup_view(c.g), 1);
    double q[4];
    transform_point(c.g->rotation, x, q);
    EXPECT_NEAR(q[0], 1, 1e-15); EXPECT_NEAR(q[1], 0, 1e-15); EXPECT_NEAR(q[2], 0, 1e-15);
    transform_point(c.g->rotation, z, q);
    EXPECT_NEAR(q[1], 1, 1e-15);                 // z up
    transform_point(c.g->rotation, y, q);
    EXPECT_NEAR(q[2], -1, 1e-15);                // y away from the eye (which sits at +z)
}

TEST(ViewFit, SquareBoxInWideRectangle)
{
    ViewChart c;
    // A box is left, bottom, width, height, so this one runs from -1 to 1 both ways.
    const double box[4] = {-1, -1, 2, 2};
    ASSERT_EQ(fit_viewport(c.g, box), 1);
    const double *v = c.g->viewport;
    // Four pixels stay free on each side, leaving 400 x 200. The scale is the smaller of 400 / 2
    // and 200 / 2, so 100, and the picture is centred on x = 204: 104 to 304.
    EXPECT_DOUBLE_EQ(v[0] * -1 + v[3], 104.0);
    // Device y grows downwards, so the box's bottom lands at 204 and its top at 4; v[5] is
    // therefore negative.
    EXPECT_DOUBLE_EQ(v[5] * -1 + v[7], 204.0);
    EXPECT_DOUBLE_EQ(v[0] * 1 + v[3], 304.0);
    EXPECT_DOUBLE_EQ(v[5] * 1 + v[7], 4.0);
    // The fit also stores the box it was given, which later set-ups may reuse.
    for (int k = 0; k < 4; k++) EXPECT_EQ(c.g->view_box[k], box[k]);
}

TEST(ViewFit, TallRectangleIsLimitedByItsWidth)
{
    ViewChart c;
    c.g->graph_rect.width = 208;
    c.g->graph_rect.height = 408;
    const double box[4] = {-1, -1, 2, 2};
    ASSERT_EQ(fit_viewport(c.g, box), 1);
    const double *v = c.g->viewport;
    // The height would allow 400 / 2 = 200, but the smaller scale wins so that the whole box fits.
    EXPECT_DOUBLE_EQ(v[0], 100.0);               // (208 - 8) / 2
    EXPECT_DOUBLE_EQ(v[0] * -1 + v[3], 4.0);
    EXPECT_DOUBLE_EQ(v[0] * 1 + v[3], 204.0);
    EXPECT_DOUBLE_EQ(v[5] * -1 + v[7], 304.0);   // centred vertically
    EXPECT_DOUBLE_EQ(v[5] * 1 + v[7], 104.0);
}

TEST(ViewFit, ViewScaleTwoDoublesThePicture)
{
    ViewChart c;
    const double box[4] = {-1, -1, 2, 2};
    ASSERT_EQ(fit_viewport(c.g, box), 1);
    double k1 = c.g->viewport[0];
    c.g->VIEW_SCALE = 2.0;
    ASSERT_EQ(fit_viewport(c.g, box), 1);
    EXPECT_DOUBLE_EQ(c.g->viewport[0], 2 * k1);
    // The y scale doubles as well and keeps its minus sign.
    EXPECT_DOUBLE_EQ(c.g->viewport[5], -2 * k1);
    for (int k = 0; k < 4; k++) EXPECT_EQ(c.g->view_box[k], box[k]);  // the stored box is not scaled
}

TEST(ViewFit, TranslationMovesBoxOriginByFractionOfItsWidth)
{
    ViewChart c;
    const double box[4] = {-1, -1, 2, 2};
    ASSERT_EQ(fit_viewport(c.g, box), 1);
    double x0 = c.g->viewport[3];
    c.g->VIEW_XTRANSLATE = 0.1;
    ASSERT_EQ(fit_viewport(c.g, box), 1);
    // A tenth of the box width 2 is 0.2 box units, at scale 100 a move of 20 pixels: the offset
    // goes from 204 to 184.
    EXPECT_NEAR(c.g->viewport[3], x0 - 0.2 * c.g->viewport[0], 1e-9);  // picture shifts left
}

TEST(ViewFit, BorderShrinksTheTarget)
{
    ViewChart c;
    c.g->GRAPH_BORDER = 1;
    c.g->GRAPH_BORDER_WIDTH = 10;
    const double box[4] = {-1, -1, 2, 2};
    ASSERT_EQ(fit_viewport(c.g, box), 1);
    // The border is taken off both sides before the margin, so the height left is 208 - 20 = 188.
    // The centre stays at 104, which puts the bottom edge at 104 + 90 = 194.
    EXPECT_DOUBLE_EQ(c.g->viewport[0], 90.0);    // (188 - 8) / 2
    EXPECT_DOUBLE_EQ(c.g->viewport[5] * -1 + c.g->viewport[7], 194.0);
}

TEST(ViewFit, NormalizedRefitsRotatedCubeNotNormalizedKeepsScale)
{
    for (int normalized = 0; normalized < 2; normalized++) {
        ViewChart c;
        c.grid(5, 4, [](int i, int j) { return 0.1 * i * j; });
        c.g->VIEW_NORMALIZED = normalized;
        // The first set-up runs unrotated and the second at 45 degrees on the same chart, so any
        // difference in the viewport comes from refitting after the turn.
        c.g->ZROTATION = 0.0;
        ASSERT_EQ(setup_view(c.g), 1);
        double v0[16];
        std::memcpy(v0, c.g->viewport, sizeof v0);
        c.g->ZROTATION = 45.0;
        ASSERT_EQ(setup_view(c.g), 1);
        if (!normalized) {
            // The comparison is byte for byte: fitting the same stored box again must give exactly
            // the same numbers.
            EXPECT_EQ(0, std::memcmp(v0, c.g->viewport, sizeof v0)) << "the first fit's scale is kept";
        } else {
            EXPECT_NE(v0[0], c.g->viewport[0]);
            // the refitted cube fills the rectangle less four pixels on the limiting side
            double lo[2], hi[2];
            device_bounds(c, lo, hi);
            bool height_limits = (hi[1] - lo[1]) / (hi[0] - lo[0]) >= 208.0 / 408.0;
            // Only the limiting side reaches its four pixel margins. The other side is centred
            // with space to spare, so just one pair of edges can be checked.
            if (height_limits) {
                EXPECT_NEAR(lo[1], 4.0, 1e-6);
                EXPECT_NEAR(hi[1], 204.0, 1e-6);
            } else {
                EXPECT_NEAR(lo[0], 4.0, 1e-6);
                EXPECT_NEAR(hi[0], 404.0, 1e-6);
            }
        }
    }
}

TEST(ViewFit, PlotRectangleOfEightPixelsOrLessGivesNoView)
{
    struct Case { int w, h, ok; };
    // The margins use up eight pixels, so 8 leaves nothing to draw in while 9 leaves one pixel and
    // is accepted. One side too small is enough to refuse, and negative sizes are refused like
    // zero.
    const Case cases[] = {{8, 200, 0}, {200, 8, 0}, {0, 0, 0}, {3, 300, 0}, {-20, 100, 0},
                          {100, -5, 0}, {9, 9, 1}, {9, 300, 1}};
    for (const Case &cs : cases) {
        ViewChart c;
        c.grid(4, 4, [](int i, int j) { return double(i + 2 * j); });
        c.g->graph_rect.width = cs.w;
        c.g->graph_rect.height = cs.h;
        double before[16];
        // Taken before the set-up so that a refused rectangle can be shown to leave the old
        // viewport as it was.
        std::memcpy(before, c.g->viewport, sizeof before);
        EXPECT_EQ(setup_view(c.g), cs.ok) << cs.w << "x" << cs.h;
        // view_ok must agree with the return value, as later steps have only the chart to go by.
        EXPECT_EQ(c.g->view_ok, cs.ok);
        if (cs.ok) {
            EXPECT_GT(c.g->viewport[0], 0.0);
            EXPECT_LT(c.g->viewport[5], 0.0);
            EXPECT_TRUE(all_finite(c.g->data_to_device));
        } else {
            EXPECT_EQ(0, std::memcmp(before, c.g->viewport, sizeof before)) << "viewport untouched";
            // Preparing to draw after a refused set-up must be harmless: no node cache is built,
            // and node_at answers null instead of reading one.
            draw_prepare(c.g);
            EXPECT_EQ(c.g->node_cache, nullptr) << "nothing to draw";
            EXPECT_EQ(node_at(c.g, 0, 0), nullptr);
        }
    }
}

TEST(ViewFit, NoDeviceContextAndNoWindowDoesNothing)
{
    ViewChart c;
    c.grid(3, 3, [](int, int) { return 1.0; });
    // The chart was allocated zeroed, so it has no window to fall back on either.
    c.g->dc = NULL;
    EXPECT_EQ(setup_view(c.g), 0);
    EXPECT_EQ(c.g->view_ok, 0);
    // The box is still unset, which shows that set-up gave up before fitting anything.
    EXPECT_EQ(c.g->view_box[0], ORV3D_NOT_SET);
    c.g->dc = c.dc;
}

TEST(ViewScaling, DataRangeMapsOntoCube)
{
    ViewChart c;
    c.g->xscale_norm = 1.0; c.g->yscale_norm = 0.5; c.g->zscale_norm = 0.25;
    // The array holds the three minimums followed by the three ranges, so x runs from 10 to 10 +
    // 20 = 30, y from -4 to 4 and z from 100 to 150.
    const double r[6] = {10, -4, 100, 20, 8, 50};
    set_data_scaling_3d(c.g, r);
    const double lo[4] = {10, -4, 100, 1}, hi[4] = {30, 4, 150, 1};
    double a[4], b[4];
    transform_point(c.g->data_to_cube, lo, a);
    transform_point(c.g->data_to_cube, hi, b);
    EXPECT_DOUBLE_EQ(a[0], -1.0); EXPECT_DOUBLE_EQ(a[1], -0.5); EXPECT_DOUBLE_EQ(a[2], -0.25);
    // Each axis maps onto plus and minus its own norm. For z the scale is 2 x 0.25 / 50 = 0.01, so
    // 150 becomes 0.25.
    EXPECT_DOUBLE_EQ(b[0], 1.0);  EXPECT_DOUBLE_EQ(b[1], 0.5);  EXPECT_DOUBLE_EQ(b[2], 0.25);
}

TEST(ViewScaling, ZeroRangeScalesByOneInBothViews)
{
    ViewChart c;
    // All three ranges are zero, as for a single point. Dividing by them would give infinities, so
    // the scale becomes 1 instead.
    const double r[6] = {3, 7, 5, 0, 0, 0};
    set_data_scaling_3d(c.g, r);
    EXPECT_EQ(c.g->data_to_cube[0], 1.0);
    EXPECT_EQ(c.g->data_to_cube[5], 1.0);
    EXPECT_EQ(c.g->data_to_cube[10], 1.0);
    EXPECT_TRUE(all_finite(c.g->cube_to_data));

    // The same chart is used again, so this also shows that the flat scaling replaces the z scale
    // of 1 left by the call above.
    set_data_scaling_2d(c.g, r);
    EXPECT_EQ(c.g->data_to_cube[0], 1.0);
    EXPECT_EQ(c.g->data_to_cube[5], 1.0);
    EXPECT_EQ(c.g->data_to_cube[10], 0.0);       // the flat view puts every point on z = 0
    EXPECT_EQ(c.g->data_to_cube[11], 0.0);
    // A z scale of zero has no inverse; the way back uses zero too, which keeps the matrix finite.
    EXPECT_EQ(c.g->cube_to_data[10], 0.0);
    EXPECT_TRUE(all_finite(c.g->data_to_cube));
    EXPECT_TRUE(all_finite(c.g->cube_to_data));
}

TEST(ViewScaling, FlatViewOfOneColumnStaysFinite)
{
    ViewChart c;
    c.g->DRAW_MESH = 0;                          // flat contour map
    c.grid(4, 4, [](int i, int j) { return double(i * j); });
    // Has to follow grid(), which sets the visible range and the axis limits itself.
    c.g->first_x = c.g->last_x = 2;              // one visible column
    c.g->XMIN = c.g->XMAX = 2.0;
    ASSERT_EQ(setup_view(c.g), 1);
    EXPECT_TRUE(all_finite(c.g->data_to_device));
    EXPECT_EQ(c.g->perspective[14], 0.0);        // no perspective in the flat view
    // In the flat view the eye is straight above the plane, at the same distance of five.
    EXPECT_NEAR(c.g->eye_point[2], 5.0, 1e-12);
}

TEST(ViewScaling, FlatViewFitsPlotPlane)
{
    ViewChart c;
    c.g->DRAW_MESH = 0;
    c.g->xscale_norm = 1.0; c.g->yscale_norm = 0.5;
    c.grid(5, 3, [](int, int) { return 0.0; });
    ASSERT_EQ(setup_view(c.g), 1);
    double a[2], b[2];
    // The two z values differ widely and lie outside the data, so any influence of z would move
    // the points off the expected pixels.
    c.device(0, 0, 123.0, a);                   // z plays no part
    c.device(4, 2, -7.0, b);
    // box {-1, -0.5, 2, 1} in 408 x 208: the width limits, k = 200
    EXPECT_NEAR(a[0], 4.0, 1e-9);
    // The first node lands at the bottom left and the last at the top right, each exactly on the
    // four pixel margin.
    EXPECT_NEAR(a[1], 204.0, 1e-9);
    EXPECT_NEAR(b[0], 404.0, 1e-9);
    EXPECT_NEAR(b[1], 4.0, 1e-9);
}
