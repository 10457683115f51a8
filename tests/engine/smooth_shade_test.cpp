// Smoothing in place and the shaded-relief map.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "smooth.h"
#include "messages.h"

namespace {

// Lets unique_ptr release chart data through the library's own function. A unique_ptr skips its
// deleter when it holds null, so a refused call that returns null can be wrapped as well.
struct DataDeleter {
    void operator()(Orv3dData *d) const { Orv3dFreeData(d, 1); }
};
using DataPtr = std::unique_ptr<Orv3dData, DataDeleter>;

// An ordinary finite number that marks a missing value. It is stored and compared but never
// calculated with, so tests may compare it exactly.
const double HOLE = 1e308;

// A 3 x 3 grid with step 1 that is 0 except for the middle. The expected means rely on
// Orv3dMakeGridData starting the other nodes at 0.
DataPtr centre_one()
{
    DataPtr d(Orv3dMakeGridData(3, 3, HOLE, 1.0, 1.0, 0.0, 0.0, 1));
    d->grid.values[1][1] = 1.0;
    return d;
}

// Copies the values out, x index first, so a test can compare a grid before and after a change.
// Not for point data: anything that is not a regular grid is read as an irregular one.
std::vector<double> values_of(const Orv3dData *d)
{
    std::vector<double> v;
    double **rows = d->type == ORV3D_DATA_GRID ? d->grid.values : d->irgrid.values;
    // The counts are read through grid for both kinds, which relies on irgrid keeping nx and ny in
    // the same place.
    for (int i = 0; i < d->grid.nx; i++)
        for (int j = 0; j < d->grid.ny; j++)
            v.push_back(rows[i][j]);
    return v;
}

// Neighbours weigh 1 / distance and share 1 - w. Four sides and four diagonals sum to 4 + 4 /
// sqrt(2) = 6.828, so with w 0.5 a side weighs 0.0732 and a diagonal 0.0518. A corner has only the
// centre 0.5, two sides and one diagonal, 0.6982 in total, and its diagonal is the 1: 0.0518 /
// 0.6982 = 0.0742.
TEST(Smooth, CentreWeightedMeanOfTheNeighbours)
{
    auto d = centre_one();
    Orv3dDataSmooth(d.get(), 0.5);
    EXPECT_NEAR(d->grid.values[1][1], 0.5, 1e-12);
    for (auto c : { std::make_pair(0, 0), std::make_pair(0, 2), std::make_pair(2, 0), std::make_pair(2, 2) })
        EXPECT_NEAR(d->grid.values[c.first][c.second], 0.0741549228561, 1e-12);
    // An edge node has three sides and two diagonals inside the grid, so its weights sum to 0.8232
    // and the 1 counts 0.0732 / 0.8232 = 0.0889.
    for (auto e : { std::make_pair(1, 0), std::make_pair(0, 1), std::make_pair(2, 1), std::make_pair(1, 2) })
        EXPECT_NEAR(d->grid.values[e.first][e.second], 0.0889470746091, 1e-12);
}

TEST(Smooth, IrregularGridWithEqualSpacingMatchesTheRegularOne)
{
    auto regular = centre_one();
    DataPtr ir(Orv3dMakeIrGridData(3, 3, HOLE, 1));
    // Positions 0, 1, 2 on both axes repeat the step of 1 that centre_one uses.
    for (int i = 0; i < 3; i++)
        ir->irgrid.xgrid[i] = ir->irgrid.ygrid[i] = i;
    ir->irgrid.values[1][1] = 1.0;
    Orv3dDataSmooth(regular.get(), 0.3);
    Orv3dDataSmooth(ir.get(), 0.3);
    auto a = values_of(regular.get()), b = values_of(ir.get());
    for (size_t k = 0; k < a.size(); k++)
        EXPECT_NEAR(a[k], b[k], 1e-12) << k;
}

// The weight may be 0 but must stay below 1. NaN needs its own case because every ordering
// comparison with it is false, so a plain check for too low or too high lets it through.
TEST(Smooth, WeightsOutsideTheRangeLeaveTheGrid)
{
    for (double w : { 1.0, -0.1, std::numeric_limits<double>::quiet_NaN(), 2.0 }) {
        auto d = centre_one();
        auto before = values_of(d.get());
        Orv3dDataSmooth(d.get(), w);
        EXPECT_EQ(values_of(d.get()), before) << w;
    }
}

TEST(Smooth, HolesStayAndAreLeftOutOfTheMean)
{
    DataPtr d(Orv3dMakeGridData(3, 1, HOLE, 1.0, 1.0, 0.0, 0.0, 1));
    d->grid.values[0][0] = 2.0;
    d->grid.values[1][0] = HOLE;
    d->grid.values[2][0] = 4.0;
    Orv3dDataSmooth(d.get(), 0.0);
    // Every neighbour of the end nodes is a hole or outside the grid: with
    // weight 0 they become holes; the hole itself stays.
    EXPECT_EQ(d->grid.values[0][0], HOLE);
    EXPECT_EQ(d->grid.values[1][0], HOLE);
    EXPECT_EQ(d->grid.values[2][0], HOLE);

    DataPtr e(Orv3dMakeGridData(3, 1, HOLE, 1.0, 1.0, 0.0, 0.0, 1));
    e->grid.values[0][0] = 2.0;
    e->grid.values[1][0] = 6.0;
    e->grid.values[2][0] = HOLE;
    Orv3dDataSmooth(e.get(), 0.0);
    // With weight 0 a node takes only its neighbours' mean, here the single 6. The middle node
    // then gives 2 and not 6, which shows that means come from the old values although the result
    // is stored in place.
    EXPECT_NEAR(e->grid.values[0][0], 6.0, 1e-12);
    EXPECT_NEAR(e->grid.values[1][0], 2.0, 1e-12);
    EXPECT_EQ(e->grid.values[2][0], HOLE);
}

TEST(Smooth, RepeatedPositionsTakeNoPart)
{
    // A single column of an irregular grid: every x distance is 0, so only
    // the y neighbours count (no division by zero, no NaN).
    DataPtr d(Orv3dMakeIrGridData(1, 3, HOLE, 1));
    d->irgrid.xgrid[0] = 5.0;
    for (int j = 0; j < 3; j++) {
        d->irgrid.ygrid[j] = j;
        d->irgrid.values[0][j] = j * 3.0;
    }
    Orv3dDataSmooth(d.get(), 0.5);
    // The neighbours 0 and 6 average to the node's own 3, so the weight makes no difference here.
    EXPECT_NEAR(d->irgrid.values[0][1], 3.0, 1e-12);
    // The end node: its one y neighbour weighs (1 - w) / 6 against the
    // centre's w (the four diagonals at distance 1 lie outside the grid).
    EXPECT_NEAR(d->irgrid.values[0][0], 3.0 / 7.0, 1e-12);
    for (double v : values_of(d.get()))
        EXPECT_TRUE(std::isfinite(v));
}

TEST(Smooth, UnusableDataIsLeftAlone)
{
    DataPtr points(Orv3dMakePointData(1, 2, HOLE, 1));
    orv3d_clear_last_message();
    Orv3dDataSmooth(points.get(), 0.5);
    EXPECT_STREQ(orv3d_last_message(), "Need grid or irregular grid data\n");

    DataPtr bad(Orv3dMakeIrGridData(3, 3, HOLE, 1));
    for (int i = 0; i < 3; i++) {
        // Gives x positions 2, 1, 0; positions have to ascend, and a grid that breaks this keeps
        // its values.
        bad->irgrid.xgrid[i] = 2 - i;   // decreasing
        bad->irgrid.ygrid[i] = i;
    }
    bad->irgrid.values[1][1] = 1.0;
    auto before = values_of(bad.get());
    Orv3dDataSmooth(bad.get(), 0.5);
    EXPECT_EQ(values_of(bad.get()), before);
    Orv3dDataSmooth(nullptr, 0.5);
}

// The light stands at 90 degrees, straight above, so the direction 30 has no effect and each node
// gets 0.2 + 0.5.
TEST(Shade, FlatGridLitFromAboveIsIntensityPlusAmbient)
{
    DataPtr flat(Orv3dMakeGridData(4, 3, HOLE, 1.0, 2.0, 0.0, 0.0, 1));
    DataPtr s(Orv3dDataShaded(flat.get(), 30, 90, 1, 0.2, 0.5));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->grid.hole, ORV3D_SHADE_HOLE);
    EXPECT_EQ(s->grid.ystep, 2.0);
    for (double v : values_of(s.get()))
        EXPECT_NEAR(v, 0.7, 1e-12);
    // Ambient 2 counts as 1.
    DataPtr t(Orv3dDataShaded(flat.get(), 0, 10, 1, 2.0, 0.5));
    for (double v : values_of(t.get()))
        EXPECT_EQ(v, 1.0);
}

// The slope is 45 degrees. Light from 0 at height 45 only grazes it and leaves the ambient 0.1;
// from 180 it hits squarely and adds the full 0.6. The last row and column, which have no forward
// neighbour, must give the same.
TEST(Shade, PlaneRisingInXFacesTheLightFromBehind)
{
    DataPtr plane(Orv3dMakeGridData(4, 4, HOLE, 1.0, 1.0, 0.0, 0.0, 1));
    for (int i = 0; i < 4; i++)
        for (int j = 0; j < 4; j++)
            plane->grid.values[i][j] = i;
    DataPtr from_x(Orv3dDataShaded(plane.get(), 0, 45, 1, 0.1, 0.6));
    DataPtr from_back(Orv3dDataShaded(plane.get(), 180, 45, 1, 0.1, 0.6));
    ASSERT_NE(from_x, nullptr);
    ASSERT_NE(from_back, nullptr);
    for (double v : values_of(from_x.get()))
        EXPECT_NEAR(v, 0.1, 1e-12);
    for (double v : values_of(from_back.get()))
        EXPECT_NEAR(v, 0.7, 1e-12);
}

TEST(Shade, HolesAndZeroNormals)
{
    DataPtr d(Orv3dMakeGridData(3, 3, HOLE, 1.0, 1.0, 0.0, 0.0, 1));
    d->grid.values[1][1] = HOLE;
    DataPtr s(Orv3dDataShaded(d.get(), 0, 90, 1, 0.25, 1));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->grid.values[1][1], ORV3D_SHADE_HOLE);
    EXPECT_EQ(s->grid.values[0][1], ORV3D_SHADE_HOLE);   // its forward x neighbour is the hole
    // The last node has no forward neighbours and uses those behind it, which are not holes; 0.25
    // + 1 is then limited to 1.
    EXPECT_NEAR(s->grid.values[2][2], 1.0, 1e-12);

    // Scale 0 on a plane that rises in x as much as it falls in y: the
    // automatic scale is 0; nodes of a flat patch have a zero normal and
    // take the ambient value.
    DataPtr flat(Orv3dMakeGridData(3, 3, HOLE, 1.0, 1.0, 0.0, 0.0, 1));
    EXPECT_EQ(shade_auto_scale(flat.get()), 0.0);
    DataPtr z(Orv3dDataShaded(flat.get(), 0, 90, 0, 0.25, 1));
    ASSERT_NE(z, nullptr);
    for (double v : values_of(z.get()))
        EXPECT_EQ(v, 0.25);
}

// The two holes lie on a diagonal, so each pair of adjacent nodes in the 2 x 2 grid includes one
// and no slope can be taken.
TEST(Shade, AutomaticScaleWithNothingToMeasureIsOne)
{
    DataPtr d(Orv3dMakeGridData(2, 2, HOLE, 1.0, 1.0, 0.0, 0.0, 1));
    d->grid.values[0][0] = HOLE;
    d->grid.values[1][1] = HOLE;
    EXPECT_EQ(shade_auto_scale(d.get()), 1.0);

    DataPtr slope(Orv3dMakeGridData(3, 3, HOLE, 1.0, 1.0, 0.0, 0.0, 1));
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++)
            slope->grid.values[i][j] = 2.0 * i;
    // The slope is 2 throughout, giving sqrt(3) x 2 = 3.46.
    EXPECT_NEAR(shade_auto_scale(slope.get()), std::sqrt(3.0) * 2.0, 1e-12);
}

TEST(Shade, RefusalsAndTheirMessages)
{
    // Five nodes in y do not help: both directions need at least two.
    DataPtr thin(Orv3dMakeGridData(1, 5, HOLE, 1.0, 1.0, 0.0, 0.0, 1));
    orv3d_clear_last_message();
    EXPECT_EQ(Orv3dDataShaded(thin.get(), 0, 45, 1, 0, 1), nullptr);
    EXPECT_STREQ(orv3d_last_message(), "Grid too small: need at least 2x2 grid.\n");

    DataPtr points(Orv3dMakePointData(1, 2, HOLE, 1));
    orv3d_clear_last_message();
    EXPECT_EQ(Orv3dDataShaded(points.get(), 0, 45, 1, 0, 1), nullptr);
    EXPECT_STREQ(orv3d_last_message(), "Need grid or irregular grid data\n");
    EXPECT_EQ(Orv3dDataShaded(nullptr, 0, 45, 1, 0, 1), nullptr);
}

TEST(Shade, IrregularGridKeepsItsPositions)
{
    DataPtr ir(Orv3dMakeIrGridData(3, 2, HOLE, 1));
    // The x gaps are 1 and 2, so these positions could not be rebuilt from a single step.
    double xs[] = { 0, 1, 3 }, ys[] = { 0, 2 };
    for (int i = 0; i < 3; i++)
        for (int j = 0; j < 2; j++) {
            ir->irgrid.xgrid[i] = xs[i];
            ir->irgrid.ygrid[j] = ys[j];
            ir->irgrid.values[i][j] = 0.0;
        }
    DataPtr s(Orv3dDataShaded(ir.get(), 0, 90, 1, 0, 0.8));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->type, ORV3D_DATA_IRGRID);
    EXPECT_EQ(s->irgrid.xgrid[2], 3.0);
    // The result needs its own position array, because s and ir are released separately.
    EXPECT_NE(s->irgrid.xgrid, ir->irgrid.xgrid);
    for (double v : values_of(s.get()))
        EXPECT_NEAR(v, 0.8, 1e-12);
}

}  // namespace
