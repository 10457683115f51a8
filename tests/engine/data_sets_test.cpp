// Data sets: constructors, release, the validity and compatibility checks,
// the working copies and the forgetting of freed data sets by charts.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>
#include <cstdlib>

#include "graph.h"
#include "orv3d.h"
#include "orv3d_data.h"

namespace {

// Bad steps, origins and positions for the check tables below. NaN makes every ordered comparison
// false, so a test written as "step <= 0" would let it through, and positive infinity passes a
// plain "greater than 0" test.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Passes 1, so the value arrays go together with the set. unique_ptr doesn't call its deleter on a
// null pointer, so a constructor that refuses its counts can be wrapped as well.
struct DataDeleter {
    void operator()(Orv3dData *d) const { Orv3dFreeData(d, 1); }
};
using DataPtr = std::unique_ptr<Orv3dData, DataDeleter>;

// The hole is fixed at -1 and the last argument, 1, asks for the value arrays. Values start at
// zero.
DataPtr grid(int nx, int ny, double xstep = 1.0, double ystep = 1.0, double xorig = 0.0,
             double yorig = 0.0)
{
    return DataPtr(Orv3dMakeGridData(nx, ny, -1.0, xstep, ystep, xorig, yorig, 1));
}

// nx and ny are the lengths of the two lists. The positions are stored as given, so equal, falling
// or NaN lists reach check_data_set unaltered.
DataPtr irgrid(std::initializer_list<double> xs, std::initializer_list<double> ys)
{
    DataPtr d(Orv3dMakeIrGridData((int)xs.size(), (int)ys.size(), -1.0, 1));
    int i = 0;
    for (double x : xs) d->irgrid.xgrid[i++] = x;
    i = 0;
    for (double y : ys) d->irgrid.ygrid[i++] = y;
    return d;
}

// Every series gets the same number of points. A test that needs uneven series changes one
// afterwards with Orv3dAllocSeries or by hand.
DataPtr points(int nseries, int npoints)
{
    return DataPtr(Orv3dMakePointData(nseries, npoints, -1.0, 1));
}

TEST(DataConstructors, ArraysHaveAtLeastOneZeroedElement)
{
    DataPtr g = grid(0, 3);
    ASSERT_TRUE(g);
    EXPECT_EQ(ORV3D_DATA_GRID, g->type);
    // With nx 0 the row table is still allocated with one entry, and that entry is null, so
    // values[0] may be read but not followed.
    ASSERT_NE(nullptr, g->grid.values);
    EXPECT_EQ(nullptr, g->grid.values[0]);

    DataPtr g2 = grid(2, 3, 0.5, 2.0, 10.0, -1.0);
    ASSERT_TRUE(g2);
    EXPECT_EQ(0.5, g2->grid.xstep);
    EXPECT_EQ(-1.0, g2->grid.yorig);
    for (int ix = 0; ix < 2; ix++)
        for (int iy = 0; iy < 3; iy++) EXPECT_EQ(0.0, g2->grid.values[ix][iy]);

    DataPtr ir(Orv3dMakeIrGridData(2, 2, 5.0, 0));
    ASSERT_TRUE(ir);
    // With a last argument of 0 the position arrays stay null, while the hole is stored all the
    // same.
    EXPECT_EQ(nullptr, ir->irgrid.xgrid);
    EXPECT_EQ(5.0, ir->irgrid.hole);

    DataPtr p = points(3, 4);
    ASSERT_TRUE(p);
    EXPECT_EQ(3, p->point.nseries);
    EXPECT_EQ(4, p->point.series[2].npoints);
    EXPECT_EQ(0.0, p->point.series[2].points[3].z);

    DataPtr p0(Orv3dMakePointData(2, 7, 0.0, 0));
    ASSERT_TRUE(p0);
    // The 7 points asked for are ignored when the last argument is 0: each series starts with a
    // count of 0, which agrees with its missing array.
    EXPECT_EQ(0, p0->point.series[1].npoints);
}

// Counts that are negative or whose arrays cannot be addressed give none,
// and quickly: nothing is allocated row by row first.
TEST(DataConstructors, RefuseNegativeAndOversizedCounts)
{
    EXPECT_EQ(nullptr, Orv3dMakeGridData(-1, 2, 0, 1, 1, 0, 0, 1));
    EXPECT_EQ(nullptr, Orv3dMakeGridData(2, -1, 0, 1, 1, 0, 0, 0));
    EXPECT_EQ(nullptr, Orv3dMakeGridData(INT_MAX, INT_MAX, 0, 1, 1, 0, 0, 1));
    // Each side fits an int but the product doesn't: 70000 * 70000 is 4,900,000,000 values. The
    // counts have to be judged by their product, in a type wider than int.
    EXPECT_EQ(nullptr, Orv3dMakeGridData(70000, 70000, 0, 1, 1, 0, 0, 1));
    EXPECT_EQ(nullptr, Orv3dMakeIrGridData(-3, 2, 0, 1));
    EXPECT_EQ(nullptr, Orv3dMakeIrGridData(100000, 100000, 0, 1));
    EXPECT_EQ(nullptr, Orv3dMakePointData(-1, 0, 0, 0));
    EXPECT_EQ(nullptr, Orv3dMakePointData(2, -5, 0, 1));
    EXPECT_EQ(nullptr, Orv3dMakePointData(300000, 300000, 0, 1));
    // No points are asked for, yet the array of series alone is too large, so a last argument of 0
    // doesn't exempt the series count from the check.
    EXPECT_EQ(nullptr, Orv3dMakePointData(INT_MAX, 0, 0, 0));
}

TEST(DataConstructors, AllocSeries)
{
    // The calls below all work on this one series, each starting from what the one before left, so
    // their order matters. It starts with a null array, which leaves the first call nothing old to
    // release.
    Orv3dSeries s = {0, nullptr};
    EXPECT_EQ(0, Orv3dAllocSeries(&s, -1));
    EXPECT_EQ(0, s.npoints);
    EXPECT_EQ(1, Orv3dAllocSeries(&s, 3));
    ASSERT_NE(nullptr, s.points);
    EXPECT_EQ(3, s.npoints);
    s.points[2].y = 4.0;
    EXPECT_EQ(0, Orv3dAllocSeries(&s, -2));  // unchanged
    EXPECT_EQ(3, s.npoints);
    EXPECT_EQ(4.0, s.points[2].y);
    // A count of 0 succeeds and drops the array. The refused call after it leaves the series
    // empty, so the test ends with no array of its own to free.
    EXPECT_EQ(1, Orv3dAllocSeries(&s, 0));
    EXPECT_EQ(0, s.npoints);
    EXPECT_EQ(nullptr, s.points);
    EXPECT_EQ(0, Orv3dAllocSeries(&s, INT_MAX));  // cannot be addressed
    EXPECT_EQ(0, s.npoints);
    EXPECT_EQ(nullptr, s.points);
    EXPECT_EQ(0, Orv3dAllocSeries(nullptr, 1));
}

TEST(DataConstructors, FreeIgnoresNullAndKeepsTakenArrays)
{
    Orv3dFreeData(nullptr, 1);
    Orv3dData *g = Orv3dMakeGridData(2, 2, 0, 1, 1, 0, 0, 1);
    double **rows = g->grid.values;
    rows[1][1] = 7.0;
    Orv3dFreeData(g, 0);  // the rows stay with whoever took them
    EXPECT_EQ(7.0, rows[1][1]);
    // Each row is an allocation of its own and the table another. The rows go first, because their
    // addresses are read from the table.
    free(rows[0]);
    free(rows[1]);
    free(rows);
}

// One table of malformed and sound sets to check_data_set's answer.
TEST(DataCheck, SetsToTheirTexts)
{
    // make is a function and not a finished set, so each set is built in its own turn of the loop
    // and released at the end of that turn.
    struct Case {
        const char *name;
        std::function<DataPtr()> make;
        const char *text;  // nullptr: valid
    };
    // Texts are compared exactly, including the capital in "X Grid points must be strictly
    // increasing" against "X grid points must be finite". In "grid end overflows" step and origin
    // are both finite, but the last position is 1e308 + 2 * 1e308, beyond the largest double, so
    // the check has to look at the end of the grid too.
    const Case cases[] = {
        {"sound grid", [] { return grid(3, 2); }, nullptr},
        {"unknown type", [] { DataPtr d = grid(2, 2); d->type = 7; return d; },
         "Data is neither ORV3D_DATA_GRID, ORV3D_DATA_IRGRID, nor ORV3D_POINT"},
        {"grid nx 0", [] { return grid(0, 2); }, "Must have at least one x point"},
        {"grid ny 0", [] { return grid(2, 0); }, "Must have at least one y point"},
        {"xstep 0", [] { return grid(2, 2, 0.0); }, "Must have a positive xstep"},
        {"xstep negative", [] { return grid(2, 2, -0.5); }, "Must have a positive xstep"},
        {"xstep NaN", [] { return grid(2, 2, kNaN); }, "Must have a positive xstep"},
        {"xstep infinite", [] { return grid(2, 2, kInf); }, "Must have a positive xstep"},
        {"ystep 0", [] { return grid(2, 2, 1.0, 0.0); }, "Must have a positive ystep"},
        {"ystep NaN", [] { return grid(2, 2, 1.0, kNaN); }, "Must have a positive ystep"},
        {"xorig infinite", [] { return grid(2, 2, 1.0, 1.0, -kInf); }, "X grid points must be finite"},
        {"yorig NaN", [] { return grid(2, 2, 1.0, 1.0, 0.0, kNaN); }, "Y grid points must be finite"},
        {"grid end overflows", [] { return grid(3, 2, 1e308, 1.0, 1e308); },
         "X grid points must be finite"},
        {"grid no rows", [] { DataPtr d = grid(2, 2); free(d->grid.values[0]); free(d->grid.values[1]);
                              // The deleter still runs on this set later, so the freed table is
                              // replaced by null and no stale address is left for it to free
                              // again.
                              free(d->grid.values); d->grid.values = nullptr; return d; },
         "No data values allocated"},
        {"grid row missing", [] { DataPtr d = grid(3, 2); free(d->grid.values[2]);
                                  // The missing row is the last of three, so a check that looked
                                  // at the first row only would miss it. A table without all its
                                  // rows gets another text than a missing table.
                                  d->grid.values[2] = nullptr; return d; },
         "Not enough data values allocated"},
        {"sound irgrid", [] { return irgrid({0, 1, 5}, {-2, 3}); }, nullptr},
        {"irgrid nx 0", [] { return DataPtr(Orv3dMakeIrGridData(0, 2, 0, 1)); },
         "Must have at least one x point"},
        {"irgrid equal x", [] { return irgrid({0, 1, 1}, {0, 1}); },
         "X Grid points must be strictly increasing"},
        {"irgrid falling y", [] { return irgrid({0, 1}, {0, 2, 1}); },
         "Y Grid points must be strictly increasing"},
        {"irgrid NaN x", [] { return irgrid({0, kNaN, 2}, {0, 1}); },
         "X Grid points must be strictly increasing"},
        {"irgrid lone NaN y", [] { return irgrid({0, 1}, {kNaN}); },
         "Y Grid points must be strictly increasing"},
        {"irgrid infinite x", [] { return irgrid({0, 1, kInf}, {0, 1}); },
         "X grid points must be finite"},
        {"irgrid no xgrid", [] { DataPtr d(Orv3dMakeIrGridData(2, 2, 0, 0));
                                 // This set has other faults as well: its y positions are both 0
                                 // and it has no rows. The expected text shows that a missing
                                 // xgrid is reported ahead of those.
                                 d->irgrid.ygrid = (double *)calloc(2, sizeof(double)); return d; },
         "X grid points not allocated"},
        {"irgrid no ygrid", [] { DataPtr d = irgrid({0, 1}, {0, 1}); free(d->irgrid.ygrid);
                                 d->irgrid.ygrid = nullptr; return d; },
         "Y grid points not allocated"},
        {"irgrid rows missing", [] { DataPtr d(Orv3dMakeIrGridData(2, 2, 0, 0));
                                     d->irgrid.xgrid = (double *)calloc(2, sizeof(double));
                                     d->irgrid.ygrid = (double *)calloc(2, sizeof(double));
                                     // Positions 0 and 1 on both axes are strictly increasing,
                                     // which takes the check past the positions to the missing
                                     // rows.
                                     d->irgrid.xgrid[1] = d->irgrid.ygrid[1] = 1; return d; },
         "Not enough data values allocated"},
        {"points", [] { return points(2, 3); }, nullptr},
        {"no series", [] { return points(0, 0); }, nullptr},
        {"series array missing", [] { DataPtr d = points(1, 0); free(d->point.series);
                                      // The count stays 1 while the array is gone. That
                                      // contradiction is the fault, as the sound "no series" case
                                      // above shows.
                                      d->point.series = nullptr; return d; },
         "Series memory not allocated"},
        {"points missing", [] { DataPtr d = points(2, 1); d->point.series[1].npoints = 2;
                                // Series 0 keeps its point, so the 1 in the expected text proves
                                // that the index of the faulty series is reported and not just the
                                // first one.
                                free(d->point.series[1].points); d->point.series[1].points = nullptr;
                                return d; },
         "Points memory not allocated for series 1"},
    };
    for (const Case &c : cases) {
        DataPtr d = c.make();
        ASSERT_TRUE(d) << c.name;
        // The starting text exposes a check that answers 0 without writing a reason: the
        // comparison would then find "untouched".
        char message[ORV3D_DATA_MESSAGE_SIZE] = "untouched";
        int ok = check_data_set(d.get(), message);
        if (c.text) {
            EXPECT_EQ(0, ok) << c.name;
            EXPECT_STREQ(c.text, message) << c.name;
        } else {
            EXPECT_EQ(1, ok) << c.name << ": " << message;
        }
        // The message buffer is optional. The same answer is expected without it, which also shows
        // that the first check left the set as it was.
        EXPECT_EQ(ok, check_data_set(d.get(), nullptr)) << c.name;
    }
    char message[ORV3D_DATA_MESSAGE_SIZE] = "untouched";
    // A null set is answered with 0 and no text, so a caller can't count on a message after every
    // 0 and should fill its buffer beforehand.
    EXPECT_EQ(0, check_data_set(nullptr, message));
    EXPECT_STREQ("untouched", message);
}

TEST(DataCheck, SurfaceAndZonePairs)
{
    struct Case {
        const char *name;
        std::function<DataPtr()> surface, zone;
        const char *text;
    };
    // Each call builds a new set, so "same grid" compares two separate allocations with equal
    // numbers, not one pointer with itself.
    auto g = [] { return grid(3, 2, 0.5, 2.0, 10.0, -1.0); };
    auto ir = [] { return irgrid({0, 1, 2}, {0, 1}); };
    // Each regular zone that fails on a number differs from g in that number alone, so the text
    // can only come from that field. An x origin off by 1e-9 already fails: there is no tolerance.
    // The type rule is one-sided, since a point surface accepts a grid zone but a grid surface
    // refuses a point zone, and two point sets match whatever their counts.
    const Case cases[] = {
        {"same grid", g, g, nullptr},
        {"point surface, grid zone", [] { return points(1, 2); }, g, nullptr},
        {"grid surface, point zone", g, [] { return points(1, 2); },
         "Surface and Zone data types do not match"},
        {"grid, irgrid", g, ir, "Surface and Zone data types do not match"},
        {"nx", g, [] { return grid(4, 2, 0.5, 2.0, 10.0, -1.0); },
         "Number of X points in surface and zone data do not match"},
        {"ny", g, [] { return grid(3, 3, 0.5, 2.0, 10.0, -1.0); },
         "Number of Y points in surface and zone data do not match"},
        {"xstep", g, [] { return grid(3, 2, 0.25, 2.0, 10.0, -1.0); },
         "X step in surface and zone data do not match"},
        {"ystep", g, [] { return grid(3, 2, 0.5, 1.0, 10.0, -1.0); },
         "Y step in surface and zone data do not match"},
        {"xorig", g, [] { return grid(3, 2, 0.5, 2.0, 10.000000001, -1.0); },
         "X origin in surface and zone data do not match"},
        {"yorig", g, [] { return grid(3, 2, 0.5, 2.0, 10.0, 1.0); },
         "Y origin in surface and zone data do not match"},
        {"same irgrid", ir, ir, nullptr},
        {"irgrid nx", ir, [] { return irgrid({0, 1}, {0, 1}); },
         "Number of X points in surface and zone data do not match"},
        {"irgrid ny", ir, [] { return irgrid({0, 1, 2}, {0, 1, 2}); },
         "Number of Y points in surface and zone data do not match"},
        {"irgrid x", ir, [] { return irgrid({0, 1.5, 2}, {0, 1}); },
         "X grid points in surface and zone data do not match"},
        {"irgrid y", ir, [] { return irgrid({0, 1, 2}, {0, 2}); },
         "Y grid points in surface and zone data do not match"},
        {"two point sets", [] { return points(2, 1); }, [] { return points(1, 5); }, nullptr},
    };
    for (const Case &c : cases) {
        DataPtr s = c.surface(), z = c.zone();
        char message[ORV3D_DATA_MESSAGE_SIZE] = "";
        int ok = check_data_match(s.get(), z.get(), message);
        EXPECT_EQ(c.text ? 0 : 1, ok) << c.name;
        if (c.text) {
            EXPECT_STREQ(c.text, message) << c.name;
        }
    }
}

TEST(DataWorkCopy, RegularGridGetsItsPositions)
{
    DataPtr d = grid(3, 2, 0.5, 2.0, 10.0, -1.0);
    d->grid.hole = 99.0;
    Orv3dWorkData w;
    build_work_data(d.get(), &w);
    EXPECT_EQ(1, w.valid);
    EXPECT_EQ(0, w.empty);
    EXPECT_EQ(ORV3D_DATA_GRID, w.type);
    EXPECT_EQ(3, w.nx);
    EXPECT_EQ(2, w.ny);
    EXPECT_EQ(0, w.nseries);
    EXPECT_EQ(99.0, w.hole);
    ASSERT_NE(nullptr, w.xgrid);
    ASSERT_NE(nullptr, w.ygrid);
    // Positions are origin plus index times step: 10 + 2 * 0.5 = 11 for the last x and -1 + 1 * 2
    // = 1 for the last y. These numbers are exact in binary, so plain equality holds.
    EXPECT_EQ(10.0, w.xgrid[0]);
    EXPECT_EQ(10.5, w.xgrid[1]);
    EXPECT_EQ(11.0, w.xgrid[2]);
    EXPECT_EQ(-1.0, w.ygrid[0]);
    EXPECT_EQ(1.0, w.ygrid[1]);
    EXPECT_EQ(d->grid.values, w.values);  // shared
    EXPECT_EQ(nullptr, w.series);
    // A regular grid has no position arrays, so the two in the copy are its own and are released
    // here. The values are shared and stay with the data set, which frees them later.
    free_work_data(&w);
    EXPECT_EQ(0, w.valid);
    EXPECT_EQ(0, w.type);
    EXPECT_EQ(nullptr, w.xgrid);
}

TEST(DataWorkCopy, OtherLayoutsShareTheirArrays)
{
    DataPtr ir = irgrid({0, 1, 5}, {2, 3});
    Orv3dWorkData w;
    build_work_data(ir.get(), &w);
    EXPECT_EQ(1, w.valid);
    EXPECT_EQ(0, w.empty);
    // An irregular grid already has positions, so the copy borrows all three arrays. It is usable
    // only as long as the data set lives.
    EXPECT_EQ(ir->irgrid.xgrid, w.xgrid);
    EXPECT_EQ(ir->irgrid.ygrid, w.ygrid);
    EXPECT_EQ(ir->irgrid.values, w.values);
    free_work_data(&w);
    EXPECT_EQ(5.0, ir->irgrid.xgrid[2]);  // not released with the copy

    DataPtr p = points(2, 0);
    build_work_data(p.get(), &w);
    EXPECT_EQ(1, w.valid);
    EXPECT_EQ(1, w.empty);  // no series has points
    EXPECT_EQ(0, w.nx);
    EXPECT_EQ(2, w.nseries);
    EXPECT_EQ(p->point.series, w.series);
    // The empty flag is worked out when the copy is built, so adding a point calls for a release
    // and a new build. One point in series 1 is enough to clear it, although series 0 still has
    // none.
    ASSERT_EQ(1, Orv3dAllocSeries(&p->point.series[1], 1));
    free_work_data(&w);
    build_work_data(p.get(), &w);
    EXPECT_EQ(0, w.empty);
    free_work_data(&w);

    DataPtr none = points(0, 0);
    build_work_data(none.get(), &w);
    EXPECT_EQ(1, w.valid);
    EXPECT_EQ(1, w.empty);
    free_work_data(&w);

    // valid means only that a data set stands behind the copy, not that check_data_set accepts it:
    // that check refuses a grid with nx 0, yet its copy is valid and empty.
    DataPtr flat = grid(0, 4);
    build_work_data(flat.get(), &w);
    EXPECT_EQ(1, w.valid);
    EXPECT_EQ(1, w.empty);
    free_work_data(&w);

    // A null set gives the state of a released copy, valid 0 and type 0, with empty set, so code
    // that tests either flag skips it.
    build_work_data(nullptr, &w);
    EXPECT_EQ(0, w.valid);
    EXPECT_EQ(1, w.empty);
    EXPECT_EQ(0, w.type);
}

// A chart that shows a data set which is then freed forgets it: its
// reference and working copy are cleared, and reading it stays safe.
class ChartShowingData : public ::testing::Test {
protected:
    void SetUp() override
    {
        chart = Orv3dCreate();
        ASSERT_NE(nullptr, chart);
    }
    void TearDown() override { Orv3dDestroy(chart); }
    // Static with the chart as a parameter, so a test can use it for a second chart. Setting
    // through Orv3dSetValues also builds the working copy, which the last line checks. A failed
    // ASSERT here leaves this helper only, and the calling test runs on.
    static void show(Orv3dGraph *c, Orv3dData *surface, Orv3dData *zone)
    {
        Orv3dSetValues(c, SURFACE_DATA, surface, ZONE_DATA, zone, 0);
        ASSERT_EQ(surface, c->SURFACE_DATA);
        ASSERT_EQ(surface != nullptr, c->surface_work.valid);
    }
    Orv3dGraph *chart = nullptr;
};

TEST_F(ChartShowingData, FreeingTheDataClearsTheChart)
{
    Orv3dData *surface = Orv3dMakeGridData(3, 3, -1, 1, 1, 0, 0, 1);
    Orv3dData *zone = Orv3dMakeGridData(3, 3, -1, 1, 1, 0, 0, 1);
    show(chart, surface, zone);
    Orv3dGraph *other = Orv3dCreate();
    show(other, surface, nullptr);
    // Cleared after the data is shown, so that the bits found below come from the freeing and not
    // from the setup.
    chart->change_mask = 0;

    Orv3dFreeData(surface, 1);
    EXPECT_EQ(nullptr, chart->SURFACE_DATA);
    EXPECT_EQ(0, chart->surface_work.valid);
    EXPECT_EQ(nullptr, chart->surface_work.xgrid);
    EXPECT_EQ(nullptr, chart->surface_work.values);
    // All of the low five bits must be set. The mask leaves higher bits out of the comparison.
    EXPECT_EQ(31, chart->change_mask & 31);
    EXPECT_EQ(zone, chart->ZONE_DATA);  // the other set stays
    EXPECT_EQ(1, chart->zone_work.valid);
    // Two charts show the same set, and a single free has to reach both of them.
    EXPECT_EQ(nullptr, other->SURFACE_DATA);

    // The limits start at 0 and shown at the old address, so the 1e308 values and the null below
    // can only have been written by Orv3dGetValues.
    double xmin = 0, xmax = 0, zmax = 0;
    Orv3dData *shown = surface;
    Orv3dGetValues(chart, XMIN, &xmin, XMAX, &xmax, ZMAX, &zmax, SURFACE_DATA, &shown, 0);
    EXPECT_EQ(nullptr, shown);
    EXPECT_EQ(1e308, xmin);
    EXPECT_EQ(1e308, xmax);
    EXPECT_EQ(1e308, zmax);
    EXPECT_EQ(1e308, Orv3dZInterpolate(chart, 1.0, 1.0));
    EXPECT_EQ(1e308, Orv3dComputeZValue(chart, 1, 1, 10, 10));

    Orv3dFreeData(zone, 1);
    EXPECT_EQ(nullptr, chart->ZONE_DATA);
    EXPECT_EQ(0, chart->zone_work.valid);
    Orv3dDestroy(other);
}

TEST_F(ChartShowingData, DestroyedChartsAreNotVisited)
{
    Orv3dGraph *gone = Orv3dCreate();
    Orv3dData *d = Orv3dMakeGridData(2, 2, 0, 1, 1, 0, 0, 1);
    show(gone, d, nullptr);
    show(chart, d, nullptr);
    // The destroyed chart showed the same set. If it were still registered, freeing the set would
    // write into its released memory.
    Orv3dDestroy(gone);
    Orv3dFreeData(d, 1);
    EXPECT_EQ(nullptr, chart->SURFACE_DATA);
    EXPECT_EQ(0, chart->surface_work.valid);
}

}  // namespace

namespace {
// Takes the place of realloc through orv3d_registry_realloc. Like a failing realloc it returns
// null and leaves the old block alone, so the entries already registered stay usable.
void *refuse_growth(void *, size_t) { return nullptr; }
}

// A chart the registry cannot hold would keep pointing at a freed data set:
// its creation fails and leaves no chart behind.
TEST(ChartRegistry, CreationFailsWhenTheRegistryCannotGrow)
{
    std::vector<Orv3dGraph *> charts;
    // Fill the registry up to a growth step (it grows from 8 by doubling).
    while (true) {
        Orv3dGraph *g = Orv3dCreate();
        ASSERT_NE(nullptr, g);
        charts.push_back(g);
        int n = orv3d_live_chart_count();
        // n & (n - 1) is 0 only for powers of two: 8 & 7 is 0 and ends the loop, 12 & 11 is 8 and
        // goes on. Because the live count is tested and not the number made here, charts that
        // exist already are allowed for.
        if (n >= 8 && (n & (n - 1)) == 0)
            break;
    }
    int live = orv3d_live_chart_count();
    orv3d_registry_realloc = refuse_growth;
    Orv3dGraph *refused = Orv3dCreate();
    // The real realloc is put back before anything is checked, so that a failed expectation can't
    // leave the refusing one in place for the code that follows.
    orv3d_registry_realloc = realloc;
    EXPECT_EQ(nullptr, refused);
    EXPECT_EQ(live, orv3d_live_chart_count());

    // With growth allowed again, a new chart is registered: freeing the data
    // it shows clears it.
    Orv3dGraph *g = Orv3dCreate();
    ASSERT_NE(nullptr, g);
    Orv3dData *d = Orv3dMakeGridData(2, 2, -999.0, 1.0, 1.0, 0.0, 0.0, 1);
    ASSERT_NE(nullptr, d);
    Orv3dSetValues(g, SURFACE_DATA, d, 0);
    EXPECT_EQ(d, g->SURFACE_DATA);
    // The set is freed while the chart is still alive, since only a registered chart can be found
    // and cleared.
    Orv3dFreeData(d, 1);
    EXPECT_EQ(nullptr, g->SURFACE_DATA);
    EXPECT_EQ(0, g->surface_work.valid);
    Orv3dDestroy(g);
    for (Orv3dGraph *c : charts)
        Orv3dDestroy(c);
}
