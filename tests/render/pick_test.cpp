// Picking and coordinate mapping on the example hill drawn into a DIB
// section by the whole engine.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "graph.h"
#include "orv3d.h"
#include "entry.h"
#include "paint.h"
#include "pick.h"
#include "matrix.h"
#include "nodes.h"
#include "datafile.h"
#include "driver/driver_fixture.h"

namespace {

struct PickChart {
    DibCanvas canvas{480, 360};
    Orv3dGraph *chart = nullptr;
    Orv3dData *data = nullptr;
    explicit PickChart(bool flat) {
        std::string path = std::string(PLEXA_SOURCE_DIR) + "/examples/data/hill.dat";
        char message[256] = "";
        data = Orv3dReadData(path.c_str(), message);
        chart = Orv3dCreate();
        chart->WIDTH = 480;
        chart->HEIGHT = 360;
        orv3d_prepare_dc(chart, canvas.dc());
        Orv3dSetValues(chart, SURFACE_DATA, data, 0);
        if (flat)
            Orv3dSetValues(chart, DRAW_MESH, 0, DRAW_SHADED, 0, DRAW_CONTOURS, 1, 0);
        else
            Orv3dSetValues(chart, DRAW_SHADED, 1, 0);
        draw_chart(chart, ORV3D_CHANGE_ALL);
        GdiFlush();
    }
    ~PickChart() {
        Orv3dSetValues(chart, SURFACE_DATA, (void *)nullptr, 0);
        orv3d_free_driver_state(chart);
        chart->dc = nullptr;
        Orv3dDestroy(chart);
        Orv3dFreeData(data, 1);
    }
};

// The ray from the eye to node (i, j) of the surface: 1 when it meets the
// surface, with t along the ray (1 at the node itself).
int node_ray(Orv3dGraph *g, int i, int j, double *t)
{
    const Orv3dWorkData &w = g->surface_work;
    double p[4] = {w.xgrid[i], w.ygrid[j], w.values[i][j], 1.0}, q[4], hit[3];
    double eye[3] = {g->eye_point[0], g->eye_point[1], g->eye_point[2]};
    int hi, hj;
    transform_point(g->data_to_cube, p, q);
    return pick_surface_point(g, eye, q, hit, &hi, &hj, t);
}

}  // namespace

TEST(PickRayWalk, SegmentIntersectionGivesTAlongTheRay)
{
    const double p0[2] = {0, 0}, p1[2] = {2, 0};
    struct { double ax, ay, bx, by, t; } cases[] = {
        {1, -1, 1, 1, 0.5},          // crossing in the middle of the side
        {1, 1, 1, -1, 0.5},          // the same side walked the other way
        {1, 0.005, 1, 1.005, 0.5},   // just before A, within the tolerance
        {1, -3, 1, -1, 1e308},       // beyond B
        {1, 0.5, 1, 2.5, 1e308},     // before A
        {0, 1, 2, 1, 1e308},         // parallel
        {-2, -1, -2, 1, -1.0},       // behind P0: t of the line
    };
    for (auto &c : cases) {
        const double a[2] = {c.ax, c.ay}, b[2] = {c.bx, c.by};
        EXPECT_DOUBLE_EQ(segment_intersection(p0, p1, a, b), c.t) << c.ax << "," << c.ay;
    }
}

TEST(PickRayWalk, RayFromTheEyeMeetsEveryNodeOrTheRidgeBeforeIt)
{
    PickChart c(false);
    Orv3dGraph *g = c.chart;
    Orv3dDataIndexResult warm;
    Orv3dDataIndexToCoord(g, 0, 0, &warm);   // builds the node cache
    int seen = 0, hidden = 0;
    for (int i = g->first_x; i <= g->last_x; i++)
        for (int j = g->first_y; j <= g->last_y; j++) {
            double t = 0;
            ASSERT_TRUE(node_ray(g, i, j, &t)) << i << "," << j;
            EXPECT_LE(t, 1.0 + 1e-9) << i << "," << j;
            if (t >= 0.9999999999) seen++;
            else hidden++;
        }
    // the hill hides part of its far slope from the default view
    EXPECT_GT(seen, hidden);
    EXPECT_GT(hidden, 0);
}

TEST(PickRegions, HalfOpenRectanglesInTableOrder)
{
    Orv3dGraph *g = static_cast<Orv3dGraph *>(std::calloc(1, sizeof(Orv3dGraph)));
    g->legend_rect = {100, 100, 50, 50};
    g->graph_rect = {0, 0, 200, 200};
    g->footer.box = {0, 200, 200, 20};
    g->header.box = {0, 220, 200, 20};
    struct { int x, y, region; } cases[] = {
        {100, 100, ORV3D_REGION_LEGEND},     // legend wins over the plot
        {149, 149, ORV3D_REGION_LEGEND},
        {150, 149, ORV3D_REGION_CHART_AREA}, // right edge is outside
        {0, 0, ORV3D_REGION_CHART_AREA},
        {199, 199, ORV3D_REGION_CHART_AREA},
        {0, 200, ORV3D_REGION_FOOTER},
        {10, 239, ORV3D_REGION_HEADER},
        {200, 10, ORV3D_REGION_NONE},
        {10, 240, ORV3D_REGION_NONE},
    };
    for (auto &c : cases)
        EXPECT_EQ(hit_region(g, c.x, c.y), c.region) << c.x << "," << c.y;
    Orv3dDataCoordResult r;
    EXPECT_EQ(Orv3dCoordToDataCoord(g, 10, 230, &r), ORV3D_REGION_HEADER);
    EXPECT_EQ(r.x, 1e308);
    EXPECT_EQ(Orv3dCoordToDataCoord(nullptr, 10, 230, &r), ORV3D_REGION_NONE);
    std::free(g);
}

TEST(PickFlat, CornerPixelGivesFirstNodeAndBilinearZ)
{
    PickChart c(true);
    Orv3dGraph *g = c.chart;
    const Orv3dWorkData &w = g->surface_work;
    ASSERT_TRUE(w.valid);
    Orv3dDataIndexResult p;
    Orv3dDataIndexToCoord(g, g->first_x, g->first_y, &p);
    ASSERT_GE(p.x_pixel, 0);
    Orv3dDataCoordResult r;
    EXPECT_EQ(Orv3dCoordToDataCoord(g, p.x_pixel, p.y_pixel, &r), ORV3D_REGION_CHART_AREA);
    EXPECT_NEAR(r.x, w.xgrid[g->first_x], 1e-9);
    EXPECT_NEAR(r.y, w.ygrid[g->first_y], 1e-9);
    EXPECT_NEAR(r.z, w.values[g->first_x][g->first_y], 1e-9);
    // the middle of a cell: bilinear of its four corners
    int i = g->first_x + 3, j = g->first_y + 4;
    double x = (w.xgrid[i] + w.xgrid[i + 1]) / 2, y = (w.ygrid[j] + w.ygrid[j + 1]) / 2;
    double mean = (w.values[i][j] + w.values[i + 1][j] + w.values[i][j + 1] + w.values[i + 1][j + 1]) / 4;
    EXPECT_NEAR(orv3d_bilinear_z(g, i, j, x, y), mean, 1e-12);
}

TEST(PickFlat, RoundTripOfRandomNodes)
{
    PickChart c(true);
    Orv3dGraph *g = c.chart;
    std::srand(7);
    for (int k = 0; k < 100; k++) {
        int i = g->first_x + std::rand() % (g->last_x - g->first_x + 1);
        int j = g->first_y + std::rand() % (g->last_y - g->first_y + 1);
        Orv3dDataIndexResult a, b;
        Orv3dDataIndexToCoord(g, i, j, &a);
        ASSERT_GE(a.x_pixel, 0);
        EXPECT_EQ(Orv3dCoordToDataIndex(g, a.x_pixel, a.y_pixel, &b), ORV3D_REGION_CHART_AREA);
        EXPECT_EQ(b.row, i);
        EXPECT_EQ(b.column, j);
        EXPECT_EQ(b.distance, 0);
    }
}

TEST(PickIndex, OutOfRangeIndicesAndFarPixels)
{
    PickChart c(true);
    Orv3dGraph *g = c.chart;
    Orv3dDataIndexResult r;
    Orv3dDataIndexToCoord(g, g->surface_work.nx, 0, &r);
    EXPECT_EQ(r.x_pixel, -1);
    EXPECT_EQ(r.y_pixel, -1);
    Orv3dDataIndexToCoord(g, 0, -1, &r);
    EXPECT_EQ(r.x_pixel, -1);
    int row = -1, col = -1;
    int64_t d2 = 0;
    ASSERT_TRUE(nearest_node(g, 100000, 5, &row, &col, &d2));
    EXPECT_GT(d2, (int64_t)2147483647);   // no 32-bit wrap
    EXPECT_GT(std::sqrt((double)d2), 99000.0);
}

TEST(PickSurface, ShadedHillPickLiesOnTheSurfaceAndReprojects)
{
    PickChart c(false);
    Orv3dGraph *g = c.chart;
    ASSERT_TRUE(g->view_ok);
    int hits = 0;
    Orv3dDataIndexResult warm;
    Orv3dDataIndexToCoord(g, 0, 0, &warm);   // builds the node cache
    for (int i = g->first_x + 1; i < g->last_x; i += 4)
        for (int j = g->first_y + 1; j < g->last_y; j += 4) {
            OrvNode *n = node_at(g, i, j);
            if (!n) continue;
            Orv3dDataCoordResult r;
            Orv3dCoordToDataCoord(g, n->x, n->y, &r);
            if (r.x == 1e308) continue;
            hits++;
            // on the surface: z matches the interpolated height
            EXPECT_NEAR(r.z, Orv3dZInterpolate(g, r.x, r.y), 0.05) << i << "," << j;
            Orv3dDataCoordResult back;
            Orv3dDataCoordToCoord(g, r.x, r.y, r.z, &back);
            EXPECT_LE(std::abs(back.x_pixel - n->x), 1);
            EXPECT_LE(std::abs(back.y_pixel - n->y), 1);
        }
    EXPECT_GT(hits, 10);
}

TEST(PickSurface, VisibleNodeSearchAcceptsOnlySeenNodes)
{
    PickChart c(false);
    Orv3dGraph *g = c.chart;
    int accepted = 0;
    std::srand(3);
    for (int k = 0; k < 100; k++) {
        int i = g->first_x + std::rand() % (g->last_x - g->first_x + 1);
        int j = g->first_y + std::rand() % (g->last_y - g->first_y + 1);
        Orv3dDataIndexResult a, b;
        Orv3dDataIndexToCoord(g, i, j, &a);
        ASSERT_GE(a.x_pixel, 0);
        Orv3dCoordToDataIndex(g, a.x_pixel, a.y_pixel, &b);
        ASSERT_GE(b.row, 0);
        if (b.row == i && b.column == j) accepted++;
        else EXPECT_LE(b.distance, 40);   // a hidden node gives a near visible one
        double t = 0;
        ASSERT_TRUE(node_ray(g, b.row, b.column, &t));
        EXPECT_GE(t, 0.9999999999) << "picked node " << b.row << "," << b.column << " is hidden";
    }
    EXPECT_GT(accepted, 50);
}

TEST(PickSurface, NodeBehindTheHillIsNotPicked)
{
    PickChart c(false);
    Orv3dGraph *g = c.chart;
    Orv3dDataIndexResult warm;
    Orv3dDataIndexToCoord(g, 0, 0, &warm);
    // the most deeply hidden node: the ray to it meets the hill earliest
    int hi = -1, hj = -1;
    double worst = 1.0;
    for (int i = g->first_x; i <= g->last_x; i++)
        for (int j = g->first_y; j <= g->last_y; j++) {
            double t = 1.0;
            if (node_ray(g, i, j, &t) && t < worst) {
                worst = t;
                hi = i;
                hj = j;
            }
        }
    ASSERT_GE(hi, 0);
    ASSERT_LT(worst, 0.95);
    Orv3dDataIndexResult a, b;
    Orv3dDataIndexToCoord(g, hi, hj, &a);
    ASSERT_GE(a.x_pixel, 0);
    EXPECT_EQ(Orv3dCoordToDataIndex(g, a.x_pixel, a.y_pixel, &b), ORV3D_REGION_CHART_AREA);
    ASSERT_GE(b.row, 0);
    EXPECT_FALSE(b.row == hi && b.column == hj) << "hidden node " << hi << "," << hj << " picked";
    EXPECT_GT(b.distance, 0);
    double t = 0;
    ASSERT_TRUE(node_ray(g, b.row, b.column, &t));
    EXPECT_GE(t, 0.9999999999);
    // the rejected node stays out of later searches until the cache is rebuilt
    EXPECT_TRUE(node_at(g, hi, hj)->outside);
}

// A solid surface's side faces are picked where they are drawn: from the
// surface edge down to the z axis minimum, not down to -ZSCALE in the cube.
// With XSCALE and YSCALE 2 the z axis is half the cube, so the two differ.
TEST(PickSurface, SolidSidesArePickedAtTheirDrawnDepth)
{
    PickChart c(false);
    Orv3dGraph *g = c.chart;
    Orv3dSetValues(g, SOLID_SURFACE, 1, XSCALE, 2.0, YSCALE, 2.0, ZSCALE, 1.0, 0);
    draw_chart(g, ORV3D_CHANGE_ALL);
    GdiFlush();
    ASSERT_TRUE(g->view_ok);
    const Orv3dWorkData &w = g->surface_work;
    double hz = g->zscale_norm, kz = g->data_to_cube[10], oz = g->data_to_cube[11];
    ASSERT_LT(hz, g->ZSCALE);
    double zlo = (-hz - oz) / kz;                 // the drawn bottom of the sides
    double zbelow = (-(hz + g->ZSCALE) / 2 - oz) / kz;   // between -hz and -ZSCALE
    int mi = (g->first_x + g->last_x) / 2, mj = (g->first_y + g->last_y) / 2;
    struct { int i, j, on_x; } sides[] = {
        {mi, g->first_y, 0}, {mi, g->last_y, 0}, {g->first_x, mj, 1}, {g->last_x, mj, 1},
    };
    int on_side = 0;
    for (auto &s : sides) {
        double x = w.xgrid[s.i], y = w.ygrid[s.j];
        if (s.on_x) y = (w.ygrid[s.j] + w.ygrid[s.j + 1]) / 2;
        else x = (w.xgrid[s.i] + w.xgrid[s.i + 1]) / 2;
        double top = Orv3dZInterpolate(g, x, y);
        Orv3dDataCoordResult p, r;
        // a point low on the drawn side
        Orv3dDataCoordToCoord(g, x, y, zlo + 0.2 * (top - zlo), &p);
        Orv3dCoordToDataCoord(g, p.x_pixel, p.y_pixel, &r);
        double plane = s.on_x ? w.xgrid[s.i] : w.ygrid[s.j];
        double got = s.on_x ? r.x : r.y;
        if (r.x != 1e308 && std::fabs(got - plane) < 1e-6 * (1 + std::fabs(plane))) {
            on_side++;
            EXPECT_LT(r.z, Orv3dZInterpolate(g, r.x, r.y));
            EXPECT_GE(r.z, zlo - 1e-9);
            Orv3dDataCoordResult back;
            Orv3dDataCoordToCoord(g, r.x, r.y, r.z, &back);
            EXPECT_LE(std::abs(back.x_pixel - p.x_pixel), 1);
            EXPECT_LE(std::abs(back.y_pixel - p.y_pixel), 1);
        }
        // below the drawn side nothing of that side is hit
        Orv3dDataCoordToCoord(g, x, y, zbelow, &p);
        Orv3dCoordToDataCoord(g, p.x_pixel, p.y_pixel, &r);
        if (r.x != 1e308)
            EXPECT_GE(r.z, zlo - 1e-9) << "side " << s.i << "," << s.j << " picked below the z minimum";
    }
    EXPECT_GE(on_side, 2);   // the two sides facing the eye
}

// Round trip on the shaded hill: a node the eye can see is found again at
// its own pixel.
TEST(PickSurface, RoundTripOfRandomVisibleNodes)
{
    PickChart c(false);
    Orv3dGraph *g = c.chart;
    Orv3dDataIndexResult warm;
    Orv3dDataIndexToCoord(g, 0, 0, &warm);   // builds the node cache
    std::srand(11);
    int tried = 0;
    for (int k = 0; k < 100 && tried < 10000; tried++) {
        int i = g->first_x + std::rand() % (g->last_x - g->first_x + 1);
        int j = g->first_y + std::rand() % (g->last_y - g->first_y + 1);
        double t = 0;
        if (!node_ray(g, i, j, &t) || t < 0.9999999999)
            continue;   // hidden behind the hill
        k++;
        Orv3dDataIndexResult a, b;
        Orv3dDataIndexToCoord(g, i, j, &a);
        ASSERT_GE(a.x_pixel, 0);
        EXPECT_EQ(Orv3dCoordToDataIndex(g, a.x_pixel, a.y_pixel, &b), ORV3D_REGION_CHART_AREA);
        EXPECT_EQ(b.row, i);
        EXPECT_EQ(b.column, j);
        EXPECT_EQ(b.distance, 0);
    }
    EXPECT_LT(tried, 10000);
}

// A painted chart keeps its data and nothing more: the projected nodes of
// the paint are gone once it ends, a pick projects them again and keeps them
// until the next paint, and the next paint frees them again.
TEST(PickSurface, APaintKeepsNoProjectedNodesAndAPickProjectsThemAgain)
{
    for (bool flat : {false, true}) {
        PickChart c(flat);
        Orv3dGraph *g = c.chart;
        EXPECT_EQ(g->node_cache, nullptr) << "flat " << flat;
        EXPECT_EQ(g->label_state, nullptr);
        int i = (g->first_x + g->last_x) / 2, j = (g->first_y + g->last_y) / 2;
        Orv3dDataIndexResult a, b;
        Orv3dDataIndexToCoord(g, i, j, &a);
        ASSERT_GE(a.x_pixel, 0);
        ASSERT_NE(g->node_cache, nullptr);
        EXPECT_EQ(Orv3dCoordToDataIndex(g, a.x_pixel, a.y_pixel, &b), ORV3D_REGION_CHART_AREA);
        draw_chart(g, ORV3D_CHANGE_ALL);
        EXPECT_EQ(g->node_cache, nullptr);
        Orv3dDataIndexResult a2, b2;
        Orv3dDataIndexToCoord(g, i, j, &a2);
        EXPECT_EQ(a2.x_pixel, a.x_pixel);
        EXPECT_EQ(a2.y_pixel, a.y_pixel);
        EXPECT_EQ(Orv3dCoordToDataIndex(g, a.x_pixel, a.y_pixel, &b2), ORV3D_REGION_CHART_AREA);
        EXPECT_EQ(b2.row, b.row);
        EXPECT_EQ(b2.column, b.column);
    }
}

// On a tilted plane every triangle of a cell lies in the plane, so a pick
// must land exactly on it and project back onto its own pixel.
TEST(PickSurface, TiltedPlanePickLiesOnThePlaneAndReprojects)
{
    DibCanvas canvas{400, 300};
    Orv3dGraph *g = Orv3dCreate();
    Orv3dData *data = Orv3dMakeGridData(10, 8, -999.0, 1.0, 1.0, 0.0, 0.0, 1);
    ASSERT_NE(data, nullptr);
    for (int i = 0; i < 10; i++)
        for (int j = 0; j < 8; j++)
            data->grid.values[i][j] = 1.0 + 0.3 * i - 0.2 * j;
    g->WIDTH = 400;
    g->HEIGHT = 300;
    orv3d_prepare_dc(g, canvas.dc());
    Orv3dSetValues(g, SURFACE_DATA, data, DRAW_SHADED, 1, 0);
    draw_chart(g, ORV3D_CHANGE_ALL);
    GdiFlush();
    ASSERT_TRUE(g->view_ok);
    const Orv3dWorkData &w = g->surface_work;
    int hits = 0;
    for (int py = 0; py < 300; py += 7)
        for (int px = 0; px < 400; px += 7) {
            Orv3dDataCoordResult r, back;
            if (Orv3dCoordToDataCoord(g, px, py, &r) != ORV3D_REGION_CHART_AREA || r.x == 1e308)
                continue;
            hits++;
            double dx = (r.x - w.xgrid[0]) / (w.xgrid[1] - w.xgrid[0]);
            double dy = (r.y - w.ygrid[0]) / (w.ygrid[1] - w.ygrid[0]);
            EXPECT_NEAR(r.z, 1.0 + 0.3 * dx - 0.2 * dy, 1e-9) << px << "," << py;
            Orv3dDataCoordToCoord(g, r.x, r.y, r.z, &back);
            EXPECT_LE(std::abs(back.x_pixel - px), 1) << px << "," << py;
            EXPECT_LE(std::abs(back.y_pixel - py), 1) << px << "," << py;
        }
    EXPECT_GT(hits, 100);
    Orv3dSetValues(g, SURFACE_DATA, (void *)nullptr, 0);
    orv3d_free_driver_state(g);
    g->dc = nullptr;
    Orv3dDestroy(g);
    Orv3dFreeData(data, 1);
}
