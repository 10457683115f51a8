// Data copy, the resampled subset with linear and cubic splines, and the
// replacement of one value by another.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "dataops.h"
#include "messages.h"

namespace {

// Each result is put into a DataPtr as soon as it is returned, so a failed ASSERT doesn't leak it.
struct DataDeleter {
    void operator()(Orv3dData *d) const { Orv3dFreeData(d, 1); }
};
using DataPtr = std::unique_ptr<Orv3dData, DataDeleter>;

// The hole of the data sets built here. Test functions must not yield it by accident, or a real
// value would count as missing.
const double HOLE = -999.0;

// Samples f on a regular grid with the same step on both axes. Each position is the origin plus
// index times step, not a running sum, so rounding errors don't pile up.
DataPtr make_grid(int nx, int ny, double x0, double y0, double step,
                  const std::function<double(double, double)> &f)
{
    DataPtr d(Orv3dMakeGridData(nx, ny, HOLE, step, step, x0, y0, 1));
    for (int i = 0; i < nx; i++)
        for (int j = 0; j < ny; j++)
            d->grid.values[i][j] = f(x0 + i * step, y0 + j * step);
    return d;
}

// As make_grid(), but with free positions: the vector sizes give nx and ny. The order isn't
// checked, which a later test uses to build bad axes.
DataPtr make_irgrid(const std::vector<double> &xs, const std::vector<double> &ys,
                    const std::function<double(double, double)> &f)
{
    DataPtr d(Orv3dMakeIrGridData((int)xs.size(), (int)ys.size(), HOLE, 1));
    for (size_t i = 0; i < xs.size(); i++)
        d->irgrid.xgrid[i] = xs[i];
    for (size_t j = 0; j < ys.size(); j++)
        d->irgrid.ygrid[j] = ys[j];
    for (size_t i = 0; i < xs.size(); i++)
        for (size_t j = 0; j < ys.size(); j++)
            d->irgrid.values[i][j] = f(xs[i], ys[j]);
    return d;
}

// Ten nodes over 0 to 9 give a step of 9 / 9 = 1, so every new node falls on an old one and either
// method has to return the source value. Method 1 is linear, 2 is cubic.
TEST(DataWindow, IdentityOnItsOwnRangeForBothMethods)
{
    auto src = make_grid(10, 10, 0.0, 0.0, 1.0, [](double x, double y) { return std::sin(x) * std::cos(y) + x * y; });
    for (int method : { 1, 2 }) {
        DataPtr out(Orv3dDataWindow(src.get(), 0, 0, 9, 9, 10, 10, method));
        ASSERT_NE(out, nullptr) << method;
        EXPECT_EQ(out->type, ORV3D_DATA_GRID);
        EXPECT_EQ(out->grid.hole, HOLE);
        for (int i = 0; i < 10; i++)
            for (int j = 0; j < 10; j++)
                EXPECT_NEAR(out->grid.values[i][j], src->grid.values[i][j], 1e-12) << method << " " << i << "," << j;
    }
}

TEST(DataWindow, LastNodeOnAnInexactStepIsNotLost)
{
    // 0.1 steps do not add up exactly; the last new node must still lie on
    // the last source node rather than just beyond it.
    auto src = make_grid(7, 7, 0.1, 0.1, 0.1, [](double x, double y) { return x + y; });
    // Computed in the same way as the source's last node, so both carry the same rounding error.
    // Four nodes then lie near 0.1, 0.3, 0.5 and 0.7.
    double last = 0.1 + 6 * 0.1;
    DataPtr out(Orv3dDataWindow(src.get(), 0.1, 0.1, last, last, 4, 4, 1));
    ASSERT_NE(out, nullptr);
    // Tested apart from the value, because a node that slipped beyond the source would come back
    // as a hole.
    EXPECT_NE(out->grid.values[3][3], HOLE);
    EXPECT_NEAR(out->grid.values[3][3], 2 * last, 1e-12);
}

TEST(DataWindow, PlaneIsReproducedByBothMethods)
{
    auto plane = [](double x, double y) { return 2 * x + 3 * y; };
    // This source covers x from -1 to 1.5 and y from 2 to 4. The windows below lie inside their
    // sources and start between nodes, so most values have to be interpolated.
    auto regular = make_grid(6, 5, -1.0, 2.0, 0.5, plane);
    auto irregular = make_irgrid({ 0, 0.3, 1.1, 1.2, 2.5, 4 }, { -1, 0, 0.25, 3 }, plane);
    struct { const Orv3dData *src; double xs, ys, xe, ye; } cases[] = {
        { regular.get(), -0.8, 2.1, 1.3, 3.9 },
        { irregular.get(), 0.1, -0.5, 3.7, 2.9 },
    };
    for (auto &c : cases) {
        for (int method : { 1, 2 }) {
            DataPtr out(Orv3dDataWindow(c.src, c.xs, c.ys, c.xe, c.ye, 7, 9, method));
            ASSERT_NE(out, nullptr);
            for (int i = 0; i < 7; i++)
                for (int j = 0; j < 9; j++) {
                    // Positions come from the origin and step of the result, so the values must
                    // agree with the header they are returned with.
                    double x = out->grid.xorig + i * out->grid.xstep;
                    double y = out->grid.yorig + j * out->grid.ystep;
                    EXPECT_NEAR(out->grid.values[i][j], plane(x, y), 1e-9) << method << " " << i << "," << j;
                }
        }
    }
}

TEST(DataWindow, CubicFollowsAParabolaLinearDoesNot)
{
    auto src = make_grid(5, 2, 0.0, 0.0, 1.0, [](double x, double) { return x * x; });
    // New x positions 0, 0.5, 1, 1.5, ..., 4.
    DataPtr cubic(Orv3dDataWindow(src.get(), 0, 0, 4, 1, 9, 2, 2));
    // At index 3, x = 1.5: the parabola gives 2.25, while the straight line between 1 and 4 gives
    // 2.5. The two methods can't be confused here.
    DataPtr linear(Orv3dDataWindow(src.get(), 0, 0, 4, 1, 9, 2, 1));
    ASSERT_NE(cubic, nullptr);
    ASSERT_NE(linear, nullptr);
    EXPECT_NEAR(cubic->grid.values[3][0], 2.25, 1e-12);
    EXPECT_NEAR(linear->grid.values[3][0], 2.5, 1e-12);
    // Covers the end cells as well. A spline with zero curvature at its ends would miss x * x
    // there, since its second derivative is 2 throughout.
    for (int i = 0; i < 9; i++)
        EXPECT_NEAR(cubic->grid.values[i][1], (i * 0.5) * (i * 0.5), 1e-12) << i;
}

TEST(DataWindow, TwoKnotsAreLinearEvenForTheCubic)
{
    auto src = make_grid(4, 2, 0.0, 0.0, 1.0, [](double x, double) { return x * x; });
    src->grid.values[0][0] = HOLE;
    src->grid.values[1][0] = HOLE;   // line 0 keeps x = 2 and 3 only
    // The middle node is at x = 2.5. With only the knots (2, 4) and (3, 9) left the result is the
    // straight line's 6.5, not the parabola's 6.25.
    DataPtr out(Orv3dDataWindow(src.get(), 2, 0, 3, 1, 3, 2, 2));
    ASSERT_NE(out, nullptr);
    EXPECT_NEAR(out->grid.values[1][0], 6.5, 1e-12);
}

TEST(DataWindow, HolesSpreadToTheCellsNextToThem)
{
    auto src = make_grid(7, 2, 0.0, 0.0, 1.0, [](double x, double) { return x; });
    src->grid.values[3][0] = HOLE;
    src->grid.values[3][1] = HOLE;
    // Thirteen nodes over 0 to 6 give half steps, so each source cell gets a node in its middle
    // and the edges of the spread are visible.
    DataPtr out(Orv3dDataWindow(src.get(), 0, 0, 6, 1, 13, 2, 2));
    ASSERT_NE(out, nullptr);
    for (int i = 0; i < 13; i++) {
        double x = i * 0.5;
        // Cells are open on the left and closed on the right. x = 2 therefore keeps its value,
        // while x = 4 becomes a hole though the source has a value there; 2.5, 3, 3.5 and 4 are
        // lost.
        bool next_to_hole = x > 2.0 && x <= 4.0;   // cells (2,3] and (3,4]
        if (next_to_hole)
            EXPECT_EQ(out->grid.values[i][0], HOLE) << x;
        else
            EXPECT_NEAR(out->grid.values[i][0], x, 1e-12) << x;
    }
}

TEST(DataWindow, BeyondTheSourceIsAHole)
{
    auto src = make_grid(4, 4, 0.0, 0.0, 1.0, [](double x, double y) { return x + y; });
    // The source ends at x = 3 and the window runs to 6 in steps of 1, so index 3 is the last node
    // with a value. Reaching past the source isn't an error.
    DataPtr out(Orv3dDataWindow(src.get(), 0, 0, 6, 3, 7, 4, 1));
    ASSERT_NE(out, nullptr);
    EXPECT_NEAR(out->grid.values[3][0], 3.0, 1e-12);
    EXPECT_EQ(out->grid.values[4][0], HOLE);
    EXPECT_EQ(out->grid.values[6][3], HOLE);
}

TEST(DataWindow, SwappedBoundsGiveTheSameGrid)
{
    auto src = make_grid(6, 6, 0.0, 0.0, 1.0, [](double x, double y) { return x * x - y; });
    DataPtr a(Orv3dDataWindow(src.get(), 1, 0.5, 5, 4.5, 5, 6, 2));
    DataPtr b(Orv3dDataWindow(src.get(), 5, 4.5, 1, 0.5, 5, 6, 2));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    // The origin is the smaller bound, whichever order the bounds came in.
    EXPECT_EQ(b->grid.xorig, 1.0);
    EXPECT_EQ(b->grid.yorig, 0.5);
    // Compared for equality, without a tolerance: swapping the bounds may not even change the
    // rounding.
    for (int i = 0; i < 5; i++)
        for (int j = 0; j < 6; j++)
            EXPECT_EQ(a->grid.values[i][j], b->grid.values[i][j]);
}

TEST(DataWindow, RefusalsAndTheirMessages)
{
    auto src = make_grid(4, 4, 0.0, 0.0, 1.0, [](double x, double y) { return x + y; });
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A width of 1e-17 isn't zero but still counts as no range. Bad node counts are refused
    // without any text, hence the empty strings; the last pair has a product far beyond an int.
    struct { double xs, ys, xe, ye; int nx, ny; const char *message; } cases[] = {
        { 0, 0, 1e-17, 3, 4, 4, "Orv3dDataWindow: Data range is NULL!\n" },
        { 0, 2, 3, 2, 4, 4, "Orv3dDataWindow: Data range is NULL!\n" },
        { 0, 0, inf, 3, 4, 4, "Orv3dDataWindow: Bounds must be finite\n" },
        { nan, 0, 3, 3, 4, 4, "Orv3dDataWindow: Bounds must be finite\n" },
        { 0, 0, 3, 3, 1, 4, "" },
        { 0, 0, 3, 3, 4, -5, "" },
        { 0, 0, 3, 3, INT_MAX, INT_MAX, "" },
    };
    for (auto &c : cases) {
        // Needed before each call: the silent refusals expect "", and a text left by the case
        // before would fail them.
        orv3d_clear_last_message();
        EXPECT_EQ(Orv3dDataWindow(src.get(), c.xs, c.ys, c.xe, c.ye, c.nx, c.ny, 1), nullptr);
        EXPECT_STREQ(orv3d_last_message(), c.message);
    }
    DataPtr points(Orv3dMakePointData(1, 3, HOLE, 1));
    orv3d_clear_last_message();
    EXPECT_EQ(Orv3dDataWindow(points.get(), 0, 0, 1, 1, 3, 3, 1), nullptr);
    EXPECT_STREQ(orv3d_last_message(), "Need grid or irregular grid data\n");
    EXPECT_EQ(Orv3dDataWindow(nullptr, 0, 0, 1, 1, 3, 3, 1), nullptr);
}

// Positions must rise strictly, so both a repeated and a falling one are refused, and so is an
// axis without an array.
TEST(DataWindow, UnusableSourcesAreRefused)
{
    auto plane = [](double x, double y) { return x + y; };
    auto repeated = make_irgrid({ 0, 1, 1, 2 }, { 0, 1, 2 }, plane);
    auto unordered = make_irgrid({ 0, 2, 1, 3 }, { 0, 1, 2 }, plane);
    auto missing = make_irgrid({ 0, 1, 2 }, { 0, 1, 2 }, plane);
    free(missing->irgrid.ygrid);
    // Cleared so that the deleter doesn't free the same block a second time.
    missing->irgrid.ygrid = nullptr;
    for (const Orv3dData *d : { repeated.get(), unordered.get(), missing.get() }) {
        orv3d_clear_last_message();
        EXPECT_EQ(Orv3dDataWindow(d, 0, 0, 1, 1, 3, 3, 2), nullptr);
        // Only the prefix is fixed; the rest of the text may differ between the three reasons.
        EXPECT_EQ(std::string(orv3d_last_message()).rfind("Orv3dDataWindow: ", 0), 0u)
            << orv3d_last_message();
    }
}

// For each layout the copy must hold equal values in arrays of its own. Equal pointers would mean
// that changing or freeing one set harms the other.
TEST(DataCopy, EveryLayoutIsCopiedDeeply)
{
    auto grid = make_grid(3, 4, 1.0, 2.0, 0.5, [](double x, double y) { return x * 10 + y; });
    DataPtr g(Orv3dDataCopy(grid.get()));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->grid.nx, 3);
    EXPECT_EQ(g->grid.xorig, 1.0);
    EXPECT_EQ(g->grid.ystep, 0.5);
    EXPECT_NE(g->grid.values, grid->grid.values);
    EXPECT_EQ(g->grid.values[2][3], grid->grid.values[2][3]);

    auto ir = make_irgrid({ 0, 1, 5 }, { -2, 7 }, [](double x, double y) { return x - y; });
    DataPtr i(Orv3dDataCopy(ir.get()));
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->irgrid.xgrid[2], 5.0);
    EXPECT_EQ(i->irgrid.ygrid[1], 7.0);
    // 5 - 7 = -2, from the last x and the last y position.
    EXPECT_EQ(i->irgrid.values[2][1], -2.0);
    EXPECT_NE(i->irgrid.xgrid, ir->irgrid.xgrid);

    DataPtr pts(Orv3dMakePointData(2, 0, HOLE, 0));
    Orv3dAllocSeries(&pts->point.series[0], 2);
    pts->point.series[0].points[1] = { 1, 2, 3 };
    DataPtr p(Orv3dDataCopy(pts.get()));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->point.nseries, 2);
    EXPECT_EQ(p->point.series[0].npoints, 2);
    EXPECT_EQ(p->point.series[0].points[1].z, 3.0);
    EXPECT_EQ(p->point.series[1].npoints, 0);
    EXPECT_NE(p->point.series[1].points, nullptr);   // one zeroed point kept

    // Lives on the stack and isn't put into a DataPtr, because the deleter would try to free it.
    Orv3dData odd = {};
    odd.type = 9;
    orv3d_clear_last_message();
    EXPECT_EQ(Orv3dDataCopy(&odd), nullptr);
    EXPECT_STREQ(orv3d_last_message(), "Orv3dDataCopy: Unrecognized Orv3d Data type!\n");
    EXPECT_EQ(Orv3dDataCopy(nullptr), nullptr);
}

TEST(DataUpdateValue, ReplacesExactMatchesEverywhere)
{
    // Holes on the diagonal, three in a 3 x 3 grid, which is the count the next call must return.
    auto grid = make_grid(3, 3, 0.0, 0.0, 1.0, [](double x, double y) { return x == y ? HOLE : x; });
    EXPECT_EQ(Orv3dDataUpdateDataValue(grid.get(), HOLE, 1e308), 3);
    EXPECT_EQ(grid->grid.values[1][1], 1e308);
    EXPECT_EQ(grid->grid.values[1][0], 1.0);

    DataPtr pts(Orv3dMakePointData(1, 2, HOLE, 1));
    pts->point.series[0].points[0] = { 0, 5, 0 };
    pts->point.series[0].points[1] = { 1, 0, 2 };
    // All three coordinates are searched, not just z: the zeros are x and z of the first point and
    // y of the second, so 3 are replaced.
    EXPECT_EQ(Orv3dDataUpdateDataValue(pts.get(), 0.0, -1.0), 3);
    EXPECT_EQ(pts->point.series[0].points[0].x, -1.0);
    EXPECT_EQ(pts->point.series[0].points[1].y, -1.0);
    // A null data set is accepted and counts as no replacements.
    EXPECT_EQ(Orv3dDataUpdateDataValue(nullptr, 0, 1), 0);
}

}  // namespace
