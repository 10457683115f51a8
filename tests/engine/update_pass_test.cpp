// The chart update pass: data and settings in, derived state out.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "graph.h"
#include "messages.h"
#include "orv3d.h"
#include "orv3d_data.h"
#include "update.h"

namespace {

// Builds small charts, runs the update pass or one of its steps, and compares the derived ranges,
// index windows, flags and message texts with values worked out by hand. A test makes an
// UpdateChart, hands it data through surface, zone or points, and writes settings straight into
// the graph struct. It then calls update_chart_state, or check_chart_data and check_z_range where
// one step is wanted alone. Message tests clear the log after the setup, because the log is
// compared as one whole text. The fix_range and min_spacing tests need no chart.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// A fresh 300 x 200 chart with tracing on; data sets made here are freed
// with it.
class UpdateChart {
public:
    UpdateChart()
    {
        chart = Orv3dCreate();
        chart->DEBUG = 1;
        // The size matters to the case without data, which expects a graph rectangle over 200 wide
        // and over 100 high inside these 300 x 200.
        chart->WIDTH = 300;
        chart->HEIGHT = 200;
    }
    ~UpdateChart()
    {
        // The chart goes before the data sets, because it still points at them; the other order
        // would leave it with freed data while it is being destroyed.
        Orv3dDestroy(chart);
        for (Orv3dData *d : made)
            Orv3dFreeData(d, 1);
    }
    // A regular grid (origin xo, yo, steps 1) with values f(i, j), hole -1.
    Orv3dData *grid(int nx, int ny, std::function<double(int, int)> f, double xo = 0.0,
                    double yo = 0.0, double xstep = 1.0)
    {
        // Only the x step can be varied. The last column lies at xo + (nx - 1) * xstep, so ten
        // columns from -3 end at 6. Since -1 marks a hole, an f that returns -1 punches a hole
        // there.
        Orv3dData *d = Orv3dMakeGridData(nx, ny, -1.0, xstep, 1.0, xo, yo, 1);
        for (int i = 0; i < nx; i++)
            for (int j = 0; j < ny; j++)
                d->grid.values[i][j] = f(i, j);
        // The fixture owns the data set from here on, so a test must not free what grid() returns.
        made.push_back(d);
        return d;
    }
    // The chart keeps working with the very object passed in, so a later change to d is seen by
    // the next check without setting it again.
    void surface(Orv3dData *d) { Orv3dSetValues(chart, SURFACE_DATA, d, 0); }
    void zone(Orv3dData *d) { Orv3dSetValues(chart, ZONE_DATA, d, 0); }
    // One series of points (x, y, z), hole -1.
    void points(std::vector<Orv3dPoint> pts)
    {
        Orv3dData *d = Orv3dMakePointData(1, static_cast<int>(pts.size()), -1.0, 1);
        for (size_t k = 0; k < pts.size(); k++)
            d->point.series[0].points[k] = pts[k];
        made.push_back(d);
        // Unlike grid(), which leaves the choice between surface and zone to the caller, points()
        // sets its data at once.
        surface(d);
    }
    Orv3dGraph *chart;
    std::vector<Orv3dData *> made;
};

// 10 x 10 grid over 0..9 with values 2 + (i + j) / 18 * 6: 2 .. 8.
double ramp(int i, int j) { return 2.0 + (i + j) * 6.0 / 18.0; }

// One row of the table: setup runs on a fresh chart before the pass, check reads the graph after
// it.
struct PassCase {
    const char *name;
    std::function<void(UpdateChart &)> setup;
    std::function<void(Orv3dGraph *)> check;
};

const std::vector<PassCase> &pass_cases()
{
    // Built on the first call and kept for the whole run, so the lambdas are not constructed
    // during static initialisation.
    static const std::vector<PassCase> cases = {
        {"no data",
         [](UpdateChart &) {},
         [](Orv3dGraph *g) {
             // Without data the surface is marked not valid, yet the pass itself completes and
             // marks the state valid.
             EXPECT_EQ(0, g->surface_work.valid);
             EXPECT_EQ(1, g->state_valid);
             // the layout still ran
             EXPECT_GT(g->graph_rect.width, 200);
             EXPECT_GT(g->graph_rect.height, 100);
             // There is nothing to derive a z range from, so the not-set marker stays instead of a
             // made-up [0, 1].
             EXPECT_EQ(ORV3D_NOT_SET, g->ZMIN);
         }},
        {"zone grid with another xstep is ignored",
         [](UpdateChart &u) {
             u.surface(u.grid(10, 10, ramp));
             // The grid sizes agree, but the x step is 2 against 1, so the zone values would
             // belong to other positions. The distribution range then comes from the surface, 2 to
             // 8, and the 100 must not show up in it.
             u.zone(u.grid(10, 10, [](int, int) { return 100.0; }, 0.0, 0.0, 2.0));
         },
         [](Orv3dGraph *g) {
             EXPECT_EQ(1, g->surface_work.valid);
             EXPECT_EQ(0, g->zone_work.valid);
             EXPECT_DOUBLE_EQ(2.0, g->distn_min);
             EXPECT_DOUBLE_EQ(8.0, g->distn_max);
         }},
        {"matching zone grid gives the distribution range",
         [](UpdateChart &u) {
             u.surface(u.grid(10, 10, ramp));
             // Column 0 is all holes, so the smallest value left is 10 * 1 and the largest 10 * 9.
             u.zone(u.grid(10, 10, [](int i, int) { return i == 0 ? -1.0 : 10.0 * i; }));
         },
         [](Orv3dGraph *g) {
             EXPECT_EQ(1, g->zone_work.valid);
             EXPECT_DOUBLE_EQ(10.0, g->distn_min);   // the zone holes are skipped
             EXPECT_DOUBLE_EQ(90.0, g->distn_max);
         }},
        {"all holes in the window",
         [](UpdateChart &u) {
             // XMAX 3 leaves columns 0 to 3 in the window and these are all holes. The 3.0 values
             // start at column 5, outside it, and must not count.
             u.surface(u.grid(10, 10, [](int i, int) { return i < 5 ? -1.0 : 3.0; }));
             u.chart->XMAX_USE_DEFAULT = 0;
             u.chart->XMAX = 3.0;
         },
         [](Orv3dGraph *g) {
             EXPECT_DOUBLE_EQ(0.0, g->data_zmin);
             EXPECT_DOUBLE_EQ(1.0, g->data_zmax);
             EXPECT_DOUBLE_EQ(0.0, g->ZMIN);
             EXPECT_DOUBLE_EQ(1.0, g->ZMAX);
         }},
        {"all holes with ZMIN set but not ZMAX falls back to [0, 1]",
         [](UpdateChart &u) {
             u.surface(u.grid(4, 4, [](int, int) { return -1.0; }));
             // One bound alone is no range to fall back on, so this 2 is dropped and both ends are
             // replaced.
             u.chart->ZMIN = 2.0;
         },
         [](Orv3dGraph *g) {
             EXPECT_DOUBLE_EQ(0.0, g->data_zmin);
             EXPECT_DOUBLE_EQ(1.0, g->data_zmax);
             EXPECT_LT(g->ZMAX, 1e300);
         }},
        {"all holes keep a complete previous z range",
         [](UpdateChart &u) {
             u.surface(u.grid(4, 4, [](int, int) { return -1.0; }));
             u.chart->ZMIN = 2.0;
             u.chart->ZMAX = 7.0;
         },
         [](Orv3dGraph *g) {
             // With both bounds set, the old range is kept for the data range too, although no
             // value supports it.
             EXPECT_DOUBLE_EQ(2.0, g->data_zmin);
             EXPECT_DOUBLE_EQ(7.0, g->data_zmax);
         }},
        {"flat grid of 5",
         [](UpdateChart &u) { u.surface(u.grid(5, 5, [](int, int) { return 5.0; })); },
         [](Orv3dGraph *g) {
             // Minimum and maximum are both 5, which would give an axis of no length, so one is
             // taken off and one added: 4 to 6. Only the axis is widened; data_zmin still reports
             // the real 5.
             EXPECT_DOUBLE_EQ(4.0, g->ZMIN);
             EXPECT_DOUBLE_EQ(6.0, g->ZMAX);
             EXPECT_DOUBLE_EQ(5.0, g->data_zmin);
         }},
        {"flat grid of 1e17 widens by a power of ten",
         [](UpdateChart &u) { u.surface(u.grid(3, 3, [](int, int) { return 1e17; })); },
         [](Orv3dGraph *g) {
             // Doubles near 1e17 lie 16 apart, so 1e17 + 1 is 1e17 again and widening by one would
             // leave the range empty. The step has to grow until both bounds move.
             EXPECT_LT(g->ZMIN, 1e17);
             EXPECT_GT(g->ZMAX, 1e17);
             // A step of 10 already reaches the neighbouring doubles, giving a range of about 32.
             // The limit catches a widening that runs on much further than needed.
             EXPECT_LT(g->ZMAX - g->ZMIN, 1e3);
         }},
        {"user ZMIN above the data",
         [](UpdateChart &u) {
             u.surface(u.grid(10, 10, ramp));
             u.chart->ZMIN_USE_DEFAULT = 0;
             u.chart->ZMIN = 10.0;
         },
         [](Orv3dGraph *g) {
             // A minimum of 10 lies above the largest value, 8, so the data minimum takes its
             // place. The flag goes back to 1 as well, so the rejected setting does not linger as
             // a user value.
             EXPECT_DOUBLE_EQ(2.0, g->ZMIN);
             EXPECT_EQ(1, g->ZMIN_USE_DEFAULT);
             EXPECT_DOUBLE_EQ(8.0, g->ZMAX);
         }},
        {"user z range wider than the data stays",
         [](UpdateChart &u) {
             u.surface(u.grid(10, 10, ramp));
             u.chart->ZMIN_USE_DEFAULT = u.chart->ZMAX_USE_DEFAULT = 0;
             u.chart->ZMIN = -5.0;
             u.chart->ZMAX = 50.0;
         },
         [](Orv3dGraph *g) {
             // The range -5 to 50 is not empty and holds all the data, so neither the bounds nor
             // the flags are touched.
             EXPECT_DOUBLE_EQ(-5.0, g->ZMIN);
             EXPECT_DOUBLE_EQ(50.0, g->ZMAX);
             EXPECT_EQ(0, g->ZMIN_USE_DEFAULT);
             EXPECT_EQ(0, g->ZMAX_USE_DEFAULT);
         }},
        {"XMAX 3.5 on x 0..9 takes in the line above",
         [](UpdateChart &u) {
             u.surface(u.grid(10, 10, ramp));
             u.chart->XMAX_USE_DEFAULT = 0;
             u.chart->XMAX = 3.5;
         },
         [](Orv3dGraph *g) {
             EXPECT_EQ(0, g->first_x);
             EXPECT_EQ(4, g->last_x);
             EXPECT_EQ(5, g->count_x);
             EXPECT_EQ(9, g->last_y);
             EXPECT_EQ(10, g->count_y);
             // the z range is that of the window only
             EXPECT_DOUBLE_EQ(ramp(4, 9), g->data_zmax);
         }},
        {"default axis ranges are the grid ends",
         [](UpdateChart &u) { u.surface(u.grid(10, 6, ramp, -3.0, 2.0)); },
         [](Orv3dGraph *g) {
             // Ten columns from -3 end at -3 + 9 = 6 and six rows from 2 end at 2 + 5 = 7.
             EXPECT_DOUBLE_EQ(-3.0, g->XMIN);
             EXPECT_DOUBLE_EQ(6.0, g->XMAX);
             EXPECT_DOUBLE_EQ(2.0, g->YMIN);
             EXPECT_DOUBLE_EQ(7.0, g->YMAX);
             EXPECT_DOUBLE_EQ(-3.0, g->first_x_pos);
             EXPECT_DOUBLE_EQ(2.0, g->first_y_pos);
             EXPECT_DOUBLE_EQ(1.0, g->min_xspacing);
         }},
        {"XMIN = XMAX on a surface still spans one cell",
         [](UpdateChart &u) {
             u.surface(u.grid(10, 10, ramp));
             u.chart->XMIN_USE_DEFAULT = u.chart->XMAX_USE_DEFAULT = 0;
             u.chart->XMIN = u.chart->XMAX = 4.0;
         },
         [](Orv3dGraph *g) {
             EXPECT_EQ(4, g->first_x);
             EXPECT_EQ(5, g->last_x);
             EXPECT_EQ(2, g->count_x);
         }},
        {"XMIN = XMAX at the last line moves the first back",
         [](UpdateChart &u) {
             u.surface(u.grid(10, 10, ramp));
             u.chart->XMIN_USE_DEFAULT = u.chart->XMAX_USE_DEFAULT = 0;
             // There is no line after 9 to move on to, so the window grows at its lower end
             // instead, giving 8 to 9.
             u.chart->XMIN = u.chart->XMAX = 9.0;
         },
         [](Orv3dGraph *g) {
             EXPECT_EQ(8, g->first_x);
             EXPECT_EQ(9, g->last_x);
         }},
        {"one column at a negative x",
         [](UpdateChart &u) { u.surface(u.grid(1, 5, [](int, int j) { return 1.0 * j; }, -3.0, 0.0)); },
         [](Orv3dGraph *g) {
             EXPECT_EQ(0, g->first_x);
             EXPECT_EQ(0, g->last_x);
             EXPECT_EQ(1, g->count_x);
             EXPECT_DOUBLE_EQ(3.0, g->min_xspacing);   // the magnitude, never negative
             EXPECT_DOUBLE_EQ(1.0, g->min_yspacing);
             EXPECT_DOUBLE_EQ(0.0, g->ZMIN);
             EXPECT_DOUBLE_EQ(4.0, g->ZMAX);
         }},
        {"one row at 0 gives the bar unit 1",
         [](UpdateChart &u) { u.surface(u.grid(4, 1, [](int i, int) { return 1.0 * i; })); },
         [](Orv3dGraph *g) { EXPECT_DOUBLE_EQ(1.0, g->min_yspacing); }},
        {"bar chart with ZORIGIN 0",
         [](UpdateChart &u) {
             u.surface(u.grid(10, 10, ramp));
             u.chart->TYPE = 1;
             u.chart->ZORIGIN = 0.0;
         },
         [](Orv3dGraph *g) {
             // The distribution range is stretched to take in ZORIGIN. Here 0 lies below the
             // data's 2 to 8 and becomes the new minimum, while the maximum stays.
             EXPECT_DOUBLE_EQ(0.0, g->distn_min);
             EXPECT_DOUBLE_EQ(8.0, g->distn_max);
             EXPECT_DOUBLE_EQ(2.0, g->ZMIN);   // the axis keeps the data range
         }},
        {"bar chart with ZORIGIN 10",
         [](UpdateChart &u) {
             u.surface(u.grid(10, 10, ramp));
             u.chart->TYPE = 1;
             u.chart->ZORIGIN = 10.0;
         },
         [](Orv3dGraph *g) {
             // The same rule at the other end: 10 lies above 8 and becomes the maximum, while the
             // minimum stays at 2.
             EXPECT_DOUBLE_EQ(2.0, g->distn_min);
             EXPECT_DOUBLE_EQ(10.0, g->distn_max);
         }},
        {"bar window with XMIN above XMAX is empty",
         [](UpdateChart &u) {
             u.surface(u.grid(10, 10, ramp));
             u.chart->TYPE = 1;
             u.chart->XBAR_FORMAT = 0;
             u.chart->XMIN_USE_DEFAULT = u.chart->XMAX_USE_DEFAULT = 0;
             u.chart->XMIN = 8.0;
             u.chart->XMAX = 2.0;
         },
         [](Orv3dGraph *g) {
             // No column lies both at or above 8 and at or below 2. The empty window must be
             // reported by the count, by index_window_is_empty and by view_ok alike, and the z
             // range falls back to [0, 1] as it does for holes.
             EXPECT_EQ(0, g->count_x);
             EXPECT_EQ(1, index_window_is_empty(g));
             EXPECT_EQ(0, g->view_ok);
             EXPECT_DOUBLE_EQ(0.0, g->data_zmin);
             EXPECT_DOUBLE_EQ(1.0, g->data_zmax);
         }},
        {"scatter point data with DRAW_MESH",
         [](UpdateChart &u) {
             u.chart->TYPE = 2;
             u.chart->DRAW_MESH = 1;
             // The second point is dropped whole because its y is the hole value. Were it kept, x
             // would reach 4 and z would reach 9; the other three give x -2 to 3, y 2 to 5 and z 1
             // to 7. Negative coordinates other than -1 are ordinary values.
             u.points({{1, 2, 3}, {4, -1, 9}, {-2, 5, 7}, {3, 3, 1}});
         },
         [](Orv3dGraph *g) {
             EXPECT_EQ(1, g->surface_work.valid);
             // The flag can be on while no levels exist, so code that reads the levels must test
             // the pointer and not rely on contours_wanted alone.
             EXPECT_EQ(1, g->contours_wanted);
             EXPECT_EQ(nullptr, g->levels);
             EXPECT_DOUBLE_EQ(-2.0, g->XMIN);   // (4, -1, 9) holds a hole
             EXPECT_DOUBLE_EQ(3.0, g->XMAX);
             EXPECT_DOUBLE_EQ(2.0, g->YMIN);
             EXPECT_DOUBLE_EQ(5.0, g->YMAX);
             EXPECT_DOUBLE_EQ(1.0, g->ZMIN);
             EXPECT_DOUBLE_EQ(7.0, g->ZMAX);
         }},
        {"point data on a surface chart wants no contours",
         [](UpdateChart &u) {
             u.chart->DRAW_MESH = 1;
             u.points({{1, 2, 3}});
         },
         [](Orv3dGraph *g) {
             // DRAW_MESH is on as in the scatter case, but TYPE is left at its default, and that
             // alone turns the wish for contours off.
             EXPECT_EQ(0, g->contours_wanted);
             // a single point widens every range around it
             EXPECT_DOUBLE_EQ(0.0, g->XMIN);
             EXPECT_DOUBLE_EQ(2.0, g->XMAX);
             EXPECT_DOUBLE_EQ(2.0, g->ZMIN);
             EXPECT_DOUBLE_EQ(4.0, g->ZMAX);
         }},
        {"point data of holes only",
         [](UpdateChart &u) { u.points({{-1, 2, 3}, {kNaN, 1, 1}}); },
         [](Orv3dGraph *g) {
             // The first point fails on its x of -1 and the second on its NaN. With no point left,
             // the ranges become [0, 1], not something widened around a hole.
             EXPECT_DOUBLE_EQ(0.0, g->XMIN);
             EXPECT_DOUBLE_EQ(1.0, g->XMAX);
             EXPECT_DOUBLE_EQ(0.0, g->ZMIN);
             EXPECT_DOUBLE_EQ(1.0, g->ZMAX);
         }},
        {"NaN and infinite values are skipped",
         [](UpdateChart &u) {
             u.surface(u.grid(4, 4, [](int i, int j) {
                 // The other cells hold 1 + i, so the true extremes 1 and 4 come from columns 0
                 // and 3. An infinity let through would become ZMAX.
                 return i == 1 && j == 1 ? kNaN : (i == 2 && j == 2 ? kInf : 1.0 + i);
             }));
         },
         [](Orv3dGraph *g) {
             EXPECT_DOUBLE_EQ(1.0, g->ZMIN);
             EXPECT_DOUBLE_EQ(4.0, g->ZMAX);
         }},
        {"a grid of NaN only",
         [](UpdateChart &u) { u.surface(u.grid(3, 3, [](int, int) { return kNaN; })); },
         [](Orv3dGraph *g) {
             // NaN counts as a hole even though it differs from the grid's hole value, so this
             // ends like a grid of holes.
             EXPECT_DOUBLE_EQ(0.0, g->ZMIN);
             EXPECT_DOUBLE_EQ(1.0, g->ZMAX);
         }},
    };
    return cases;
}

TEST(UpdatePass, DataAndSettingsGiveDerivedState)
{
    for (const PassCase &c : pass_cases()) {
        SCOPED_TRACE(c.name);
        // Each row needs its own chart, since the pass writes ZMIN, ZMAX and their flags back into
        // the settings and would otherwise colour the next row.
        UpdateChart u;
        c.setup(u);
        // a value that would make the widening loop spin must still end
        update_chart_state(u.chart, ORV3D_CHANGE_ALL);
        EXPECT_EQ(1, u.chart->state_valid);
        c.check(u.chart);
    }
}

TEST(UpdatePass, DataChecksRunOnlyWhenPlotLegendAndDataChanged)
{
    UpdateChart u;
    u.surface(u.grid(10, 10, ramp));
    update_chart_state(u.chart, ORV3D_CHANGE_ALL);
    ASSERT_DOUBLE_EQ(8.0, u.chart->ZMAX);

    // Written straight into the grid, past Orv3dSetValues, so the mask given to the pass is the
    // only sign of a change. ZMAX shows whether the values were read again.
    u.chart->SURFACE_DATA->grid.values[5][5] = 20.0;
    update_chart_state(u.chart, ORV3D_CHANGE_PLOT | ORV3D_CHANGE_LEGEND);
    EXPECT_DOUBLE_EQ(8.0, u.chart->ZMAX);
    update_chart_state(u.chart, 0);
    EXPECT_DOUBLE_EQ(8.0, u.chart->ZMAX);
    // Only with this mask does the new peak of 20 reach ZMAX; the two calls before leave it at 8.
    update_chart_state(u.chart, 25);
    EXPECT_DOUBLE_EQ(20.0, u.chart->ZMAX);
}

TEST(UpdatePass, IsIdempotent)
{
    UpdateChart u;
    u.surface(u.grid(5, 5, [](int, int) { return 5.0; }));
    update_chart_state(u.chart, ORV3D_CHANGE_ALL);
    double zmin = u.chart->ZMIN, zmax = u.chart->ZMAX;
    // The second run starts with the 4 and 6 left by the first. It must arrive at them again from
    // the data, not widen them further to 3 and 7.
    update_chart_state(u.chart, ORV3D_CHANGE_ALL);
    EXPECT_DOUBLE_EQ(zmin, u.chart->ZMIN);
    EXPECT_DOUBLE_EQ(zmax, u.chart->ZMAX);
}

TEST(UpdatePass, InvalidSurfaceDataIsTracedAndTurnedOff)
{
    UpdateChart u;
    Orv3dData *d = u.grid(3, 3, ramp);
    u.surface(d);
    d->grid.xstep = 0.0;   // made invalid after it was set
    orv3d_clear_last_message();
    // Called alone, so the log holds just what the data check says. The bad step turns the surface
    // off instead of stopping the chart.
    check_chart_data(u.chart);
    EXPECT_EQ(0, u.chart->surface_work.valid);
    EXPECT_STREQ("ORV/3d: Error in XtNorv3dSurfaceData.\n"
                 "        Must have a positive xstep.\n",
                 orv3d_message_log());
}

TEST(UpdatePass, MismatchedZoneDataIsTraced)
{
    UpdateChart u;
    u.surface(u.grid(4, 4, ramp));
    // The y counts agree at 4 and only the x counts differ, 5 against 4, so the message has to
    // name X.
    u.zone(u.grid(5, 4, ramp));
    orv3d_clear_last_message();
    check_chart_data(u.chart);
    EXPECT_EQ(0, u.chart->zone_work.valid);
    EXPECT_STREQ("ORV/3d: Error in XtNorv3dZoneData.\n"
                 "        Number of X points in surface and zone data do not match.\n",
                 orv3d_message_log());
}

// Each fallback traces what it found and what it did, and nothing else.
TEST(UpdatePass, FallbackTraceTexts)
{
    // The rows' lambdas capture this by reference, which holds because they all run before the
    // function returns.
    auto holes = [](int, int) { return -1.0; };
    struct Case {
        const char *name;
        std::function<void(UpdateChart &)> setup;
        const char *trace;
    } cases[] = {
        {"surface holes, no z range",
         [&](UpdateChart &u) { u.surface(u.grid(2, 2, holes)); },
         "ORV/3d: Warning on XtNorv3dSurfaceData.\n"
         "        Viewing portion contains only holes.\n"
         "        Z range set to [0, 1].\n"},
        {"surface holes, ZMIN only",
         [&](UpdateChart &u) {
             u.surface(u.grid(2, 2, holes));
             u.chart->ZMIN = 3.0;
             // Cleared by hand so that the row does not hang on the chart's initial ZMAX. ZMIN
             // alone must give the same text as no range at all.
             u.chart->ZMAX = ORV3D_NOT_SET;
         },
         "ORV/3d: Warning on XtNorv3dSurfaceData.\n"
         "        Viewing portion contains only holes.\n"
         "        Z range set to [0, 1].\n"},
        {"surface holes, both set",
         [&](UpdateChart &u) {
             u.surface(u.grid(2, 2, holes));
             u.chart->ZMIN = 3.0;
             u.chart->ZMAX = 4.0;
         },
         "ORV/3d: Warning on XtNorv3dSurfaceData.\n"
         "        Viewing portion contains only holes.\n"
         "        Previous Z range maintained.\n"},
        {"zone holes, no distribution range",
         [&](UpdateChart &u) {
             u.surface(u.grid(4, 4, ramp));
             u.zone(u.grid(4, 4, holes));
             // The marker in distn_min is enough to make the range count as missing; distn_max is
             // left as it is.
             u.chart->distn_min = ORV3D_NOT_SET;
         },
         "ORV/3d: Warning on XtNorv3dZoneData.\n"
         "        Viewing portion contains only holes.\n"
         "        Distribution range set to [0, 1].\n"},
        {"zone holes, previous distribution range",
         [&](UpdateChart &u) {
             u.surface(u.grid(4, 4, ramp));
             u.zone(u.grid(4, 4, holes));
             u.chart->distn_min = 5.0;
             u.chart->distn_max = 6.0;
         },
         "ORV/3d: Warning on XtNorv3dZoneData.\n"
         "        Viewing portion contains only holes.\n"
         "        Previous distribution levels maintained.\n"},
        {"zone values only where the surface has holes",
         [&](UpdateChart &u) {
             // Surface and zone are complementary: columns 0 and 1 have zone values but surface
             // holes, columns 2 and 3 the reverse. No cell has both, so the zone data counts as
             // holes only, although it contains values of 1.
             u.surface(u.grid(4, 4, [](int i, int) { return i < 2 ? -1.0 : 3.0; }));
             u.zone(u.grid(4, 4, [](int i, int) { return i < 2 ? 1.0 : -1.0; }));
             u.chart->distn_min = ORV3D_NOT_SET;
         },
         "ORV/3d: Warning on XtNorv3dZoneData.\n"
         "        Viewing portion contains only holes.\n"
         "        Distribution range set to [0, 1].\n"},
        {"point data of holes",
         [&](UpdateChart &u) { u.points({{-1.0, 2.0, 3.0}, {1.0, -1.0, 3.0}}); },
         "ORV/3d: Warning on XtNorv3dSurfaceData.\n"
         "        Data set contains only holes.\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        UpdateChart u;
        c.setup(u);
        orv3d_clear_last_message();
        // The whole log is compared, so one extra line from the check would fail the row as surely
        // as a missing one.
        check_chart_data(u.chart);
        EXPECT_STREQ(c.trace, orv3d_message_log());
    }
}

TEST(UpdatePass, UserZminAboveDataIsTraced)
{
    UpdateChart u;
    u.surface(u.grid(10, 10, ramp));
    u.chart->ZMIN_USE_DEFAULT = 0;
    u.chart->ZMIN = 10.0;
    update_chart_state(u.chart, ORV3D_CHANGE_ALL);
    // The pass above has already replaced the 10 and turned the flag back on, so both are set
    // again to give check_z_range a user value to reject.
    u.chart->ZMIN_USE_DEFAULT = 0;
    u.chart->ZMIN = 10.0;
    // Set apart from the grid's real minimum of 2 on purpose: the 3 expected at the end shows that
    // the default comes from data_zmin and that the grid is not read again.
    u.chart->data_zmin = 3.0;
    u.chart->data_zmax = 8.0;
    orv3d_clear_last_message();
    check_z_range(u.chart);
    EXPECT_STREQ("ORV/3d: Warning on XtNorv3dZMin.\n"
                 "        Value specified: 10 is invalid.\n"
                 "        Using default value!\n",
                 orv3d_message_log());
    EXPECT_DOUBLE_EQ(3.0, u.chart->ZMIN);
}

TEST(UpdatePass, ZoneHolesOnlyKeepOrResetTheDistributionRange)
{
    UpdateChart u;
    u.surface(u.grid(4, 4, ramp));
    u.zone(u.grid(4, 4, [](int, int) { return -1.0; }));
    u.chart->distn_min = ORV3D_NOT_SET;
    check_chart_data(u.chart);
    EXPECT_DOUBLE_EQ(0.0, u.chart->distn_min);
    EXPECT_DOUBLE_EQ(1.0, u.chart->distn_max);

    // Same data as before, but now a range is present. It must survive a second check, where the
    // first one wrote [0, 1].
    u.chart->distn_min = 5.0;
    u.chart->distn_max = 6.0;
    check_chart_data(u.chart);
    EXPECT_DOUBLE_EQ(5.0, u.chart->distn_min);
    EXPECT_DOUBLE_EQ(6.0, u.chart->distn_max);
}

// The rules apply in order and stop once min is below max. For 5, 5 with data 3 to 8 and both
// flags off, max becomes 8 and its flag 1, and min keeps its 5. For 9, 5 with the max flag already
// on, max stays and min takes the data's 3. With both flags on, both bounds come from the data; a
// single value is widened by one each way, and an infinite or NaN one gives [0, 1].
TEST(FixRange, Rules)
{
    struct Case {
        const char *name;
        double min, max;
        int min_flag, max_flag;
        double dmin, dmax;
        double want_min, want_max;
        int want_min_flag, want_max_flag;
    } cases[] = {
        {"non-empty stays", 1, 2, 0, 0, 5, 6, 1, 2, 0, 0},
        {"max flag off takes dmax", 5, 5, 0, 0, 3, 8, 5, 8, 0, 1},
        {"then min flag off takes dmin", 9, 5, 0, 1, 3, 4, 3, 5, 1, 1},
        {"both flags on take the data", 5, 5, 1, 1, 3, 8, 3, 8, 1, 1},
        {"single value", 5, 5, 1, 1, 5, 5, 4, 6, 1, 1},
        {"single zero", 0, 0, 1, 1, 0, 0, -1, 1, 1, 1},
        {"single infinity", 0, 0, 1, 1, kInf, kInf, 0, 1, 1, 1},
        {"single NaN", 0, 0, 1, 1, kNaN, kNaN, 0, 1, 1, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        double mn = c.min, mx = c.max;
        // The flags are read and written through int32_t pointers, so each row works on copies and
        // its wanted values stay intact.
        int32_t fmin = c.min_flag, fmax = c.max_flag;
        fix_range(&mn, &mx, &fmin, &fmax, c.dmin, c.dmax);
        EXPECT_DOUBLE_EQ(c.want_min, mn);
        EXPECT_DOUBLE_EQ(c.want_max, mx);
        EXPECT_EQ(c.want_min_flag, fmin);
        EXPECT_EQ(c.want_max_flag, fmax);
    }
}

TEST(FixRange, HugeValuesWidenUntilTheBoundsDiffer)
{
    // At 1.7e308 the widening works close to the largest double, where a step may overflow, and
    // subtracting infinities would give NaN. Hence only order and the absence of NaN are asked
    // for, not exact bounds.
    for (double d : {1e17, -1e17, 1e300, 1.7e308, -1.7e308}) {
        SCOPED_TRACE(d);
        double mn = d, mx = d;
        int32_t f1 = 1, f2 = 1;
        fix_range(&mn, &mx, &f1, &f2, d, d);
        EXPECT_LT(mn, mx);
        EXPECT_FALSE(std::isnan(mn));
        EXPECT_FALSE(std::isnan(mx));
    }
}

// With fewer than two positions there is no gap to measure: the magnitude of the single one is
// used, or 1 if it is zero, tiny or absent. Gaps touching NaN or infinity are passed over, so 0,
// NaN, 5, 6 gives 1 from the last pair.
TEST(MinSpacing, Table)
{
    struct Case {
        std::vector<double> p;
        double want;
    } cases[] = {
        {{}, 1.0},
        {{0.0}, 1.0},
        {{1e-20}, 1.0},
        {{-4.0}, 4.0},
        {{2.5}, 2.5},
        {{0, 1, 1.5, 3}, 0.5},
        {{0, kNaN, 5, 6}, 1.0},
        {{0, kInf}, 1.0},
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(c.want, min_spacing(c.p.empty() ? nullptr : c.p.data(),
                                             static_cast<int>(c.p.size())))
            << c.p.size() << " positions";
}

TEST(UpdatePass, GetValuesRunsThePassWhileStateIsStale)
{
    UpdateChart u;
    u.surface(u.grid(5, 5, [](int, int) { return 5.0; }));
    // Marked stale by hand together with a full mask, so reading a value has to run the pass
    // first. The 6 is the flat 5 widened, a number that exists only after the pass.
    u.chart->state_valid = 0;
    u.chart->change_mask = ORV3D_CHANGE_ALL;
    double zmax = 0.0;
    Orv3dGetValues(u.chart, ZMAX, &zmax, 0);
    EXPECT_EQ(1, u.chart->state_valid);
    EXPECT_DOUBLE_EQ(6.0, zmax);
}

}  // namespace
