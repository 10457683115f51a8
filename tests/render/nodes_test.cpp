// The node cache, the mesh filter and the index and depth helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "view_fixture.h"

TEST(GridValueSearch, Table)
{
    const double v[] = {0, 1, 2, 2, 3, 4};
    struct Case { double x; int n; int want; };
    // The result is the last index whose value is not above x, held to 0 .. n - 1. At x = 2 the
    // duplicates at 2 and 3 give 3. NaN and an empty list give 0.
    const Case cases[] = {
        {-1, 6, 0}, {0, 6, 0}, {0.5, 6, 0}, {1, 6, 1}, {1.999, 6, 1}, {2, 6, 3},
        {2.5, 6, 3}, {3.99, 6, 4}, {4, 6, 5}, {10, 6, 5}, {NAN, 6, 0},
        {5, 1, 0}, {5, 0, 0}, {1.5, 2, 1}, {0.5, 2, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(grid_value_search(c.x, v, c.n), c.want) << "value " << c.x << " count " << c.n;
}

TEST(GridIndex, NearestNodeKeepsMidpointLowAndSurfaceClampsToCells)
{
    ViewChart c;
    c.grid(5, 5, [](int, int) { return 0.0; });
    c.g->TYPE = 2;                                   // scatter: nearest node
    EXPECT_EQ(grid_x_index(c.g, 1.5, 0), 1);
    EXPECT_EQ(grid_x_index(c.g, 1.5001, 0), 2);
    EXPECT_EQ(grid_x_index(c.g, 4.0, 0), 4);
    EXPECT_EQ(grid_x_index(c.g, 99.0, 0), 4);
    // Narrows the visible nodes to 1 .. 3, which also sets the limits for the surface checks
    // further down.
    c.g->first_x = 1; c.g->last_x = 3;
    EXPECT_EQ(grid_x_index(c.g, 0.0, 0), 1);          // clamped to the visible nodes
    EXPECT_EQ(grid_x_index(c.g, 4.0, 0), 3);

    c.g->TYPE = 0;                                   // surface
    EXPECT_EQ(grid_x_index(c.g, 3.5, 0), 3);          // node range without from-cube
    c.g->DRAW_MESH = 1;
    // data_to_cube, read just below, needs the view to be set up first.
    ASSERT_EQ(setup_view(c.g), 1);
    double cube = c.g->data_to_cube[0] * 3.5 + c.g->data_to_cube[3];
    // The same 3.5 that gave node 3 above gives 2 here: a cell is named by its lower node, so
    // nodes 1 .. 3 hold only cells 1 and 2.
    EXPECT_EQ(grid_x_index(c.g, cube, 1), 2);         // cell range from the cube
    double cy = c.g->data_to_cube[5] * 2.5 + c.g->data_to_cube[7];
    // The y window is still the full grid, so 2.5 falls in cell 2 with no clamping.
    EXPECT_EQ(grid_y_index(c.g, cy, 1), 2);
}

TEST(NodeCache, HoleNodeSitsAtZminAndOutsideWindowIsNone)
{
    ViewChart c;
    const double hole = -999.0;
    c.grid(4, 3, [&](int i, int j) { return (i == 1 && j == 2) ? hole : 1.0 + i + j; }, hole);
    c.g->first_x = 1;                                 // column 0 is not visible
    c.g->count_x = 3;
    ASSERT_EQ(setup_view(c.g), 1);
    draw_prepare(c.g);
    ASSERT_NE(c.g->node_cache, nullptr);

    OrvNode *h = node_at(c.g, 1, 2);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->hole, 1);
    EXPECT_EQ(h->outside, 0);
    int32_t want[2];
    // A hole has no height of its own, so its pixel is that of ZMIN at the same x and y. Unlike a
    // hole in a point series, it is not marked outside.
    project_to_device(c.g, 1.0, 2.0, 0.0, c.g->ZMIN, 1, want);
    EXPECT_EQ(h->x, want[0]);
    EXPECT_EQ(h->y, want[1]);

    OrvNode *n = node_at(c.g, 2, 1);
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->hole, 0);
    // 4.0 is the grid function at this node, 1 + 2 + 1.
    project_to_device(c.g, 2.0, 1.0, 4.0, 0.0, 0, want);
    EXPECT_EQ(n->x, want[0]);
    EXPECT_EQ(n->y, want[1]);

    // Each of the four calls breaks one limit: before first_x, past the last column, past the last
    // row, and a negative index.
    EXPECT_EQ(node_at(c.g, 0, 0), nullptr);            // outside the visible window
    EXPECT_EQ(node_at(c.g, 4, 0), nullptr);
    EXPECT_EQ(node_at(c.g, 1, 3), nullptr);
    EXPECT_EQ(node_at(c.g, -1, 1), nullptr);
    // the cache row of the hidden column exists and is zero-filled
    const OrvNode &z = c.g->node_cache[0][0];
    // The cache is indexed by the full grid index, not by the distance from first_x, so a hidden
    // column still takes up its place.
    EXPECT_EQ(z.x, 0); EXPECT_EQ(z.y, 0); EXPECT_EQ(z.hole, 0);

    // The hole is the upper y corner of cell (1, 1) and the base node of cell (1, 2); both
    // positions give the same result, 1.
    EXPECT_EQ(cell_hole_flags(c.g, 1, 1), 1);          // corner (1, 2) is a hole
    EXPECT_EQ(cell_hole_flags(c.g, 2, 1), 0);
    EXPECT_EQ(cell_hole_flags(c.g, 1, 2), 1);          // last row: only existing nodes
    EXPECT_EQ(cell_hole_flags(c.g, 3, 2), 0);

    node_cache_free(c.g);
    EXPECT_EQ(c.g->node_cache, nullptr);
    // node_at has to accept a chart without a cache and answer with null.
    EXPECT_EQ(node_at(c.g, 1, 2), nullptr);
}

TEST(NodeCache, SeriesPointsCarryOutsideAndHoleFlags)
{
    ViewChart c;
    c.grid(3, 3, [](int, int) { return 0.0; });       // sets the axis limits 0..2, z 0..0
    // Gives z the range 0 .. 1, so that 0.5 lies inside and 3 outside.
    c.g->ZMAX = 1.0;
    const double hole = -1.0;
    std::vector<Orv3dPoint> pts = {{1, 1, 0.5}, {5, 1, 0.5}, {hole, 1, 0.5}, {1, 1, hole}, {1, 1, 3}};
    Orv3dSeries series = {int(pts.size()), pts.data()};
    ASSERT_EQ(setup_view(c.g), 1);
    Orv3dWorkData &w = c.g->surface_work;
    // From here the chart's work data describes one point series instead of the grid; the axis
    // limits and the view set up from the grid stay in force.
    w.type = ORV3D_POINT; w.nseries = 1; w.series = &series; w.hole = hole;
    c.g->TYPE = 2;
    draw_prepare(c.g);
    ASSERT_NE(c.g->node_cache, nullptr);
    // In order: a plain point, x beyond the axis, a hole in x, a hole in z, and z above ZMAX. A
    // hole also counts as outside, but a point that is merely out of range is no hole.
    struct Want { int outside, hole; } want[] = {{0, 0}, {1, 0}, {1, 1}, {1, 1}, {1, 0}};
    for (size_t k = 0; k < pts.size(); k++) {
        // For a series the first index is the series and the second the point.
        OrvNode *n = node_at(c.g, 0, int(k));
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->outside, want[k].outside) << k;
        EXPECT_EQ(n->hole, want[k].hole) << k;
    }
    OrvNode *hx = node_at(c.g, 0, 2);
    EXPECT_EQ(hx->x, 0); EXPECT_EQ(hx->y, 0);          // a hole x is cached as (0, 0)
    int32_t at_zmin[2];
    project_to_device(c.g, 1, 1, 0, c.g->ZMIN, 1, at_zmin);
    EXPECT_EQ(node_at(c.g, 0, 3)->x, at_zmin[0]);       // a hole z sits at ZMIN
    EXPECT_EQ(node_at(c.g, 0, 3)->y, at_zmin[1]);
    EXPECT_EQ(node_at(c.g, 0, 5), nullptr);
    EXPECT_EQ(node_at(c.g, 1, 0), nullptr);
    // c is declared first and so destroyed last, after pts and series; its work data must not
    // point at them by then.
    w.series = nullptr;
}

namespace {

// A surface with rows y indices in a box bh pixels high (view_box height 2,
// viewport y scale -bh/2) run through the mesh filter; the marked y indices.
std::vector<int> marked_rows(int rows, int filter, double bh)
{
    ViewChart c;
    c.grid(2, rows, [](int i, int j) { return double(i + j); });
    c.g->XMESH_FILTER = filter;
    // The view is set by hand instead of by setup_view, so that the box height is exactly bh: the
    // scale -bh / 2 times the view_box height 2.
    c.g->view_ok = 1;
    matrix_identity(c.g->data_to_device);
    matrix_identity(c.g->viewport);
    c.g->viewport[5] = -bh / 2.0;
    c.g->view_box[0] = -1; c.g->view_box[1] = -1; c.g->view_box[2] = 2; c.g->view_box[3] = 2;
    EXPECT_EQ(node_cache_build(c.g), 1);
    std::vector<int> out;
    // With no line table the result is an empty list, which differs from a table that marks every
    // row.
    if (c.g->xmesh_lines)
        for (int j = 0; j < rows; j++)
            if (c.g->xmesh_lines[j]) out.push_back(j);
    return out;
}

}  // namespace

TEST(MeshFilter, HundredRowsInTwoHundredPixelsMarksEveryFifthAndTheLast)
{
    std::vector<int> want;
    for (int j = 0; j < 100; j += 5) want.push_back(j);
    want.push_back(99);
    EXPECT_EQ(marked_rows(100, 0, 200.0), want);
}

TEST(MeshFilter, DenseGridIsThinned)
{
    std::vector<int> got = marked_rows(1000, 0, 200.0);
    std::vector<int> want;
    // Here rows are 0.2 pixels apart, and a step of 50 again makes 10 pixels.
    for (int j = 0; j < 1000; j += 50) want.push_back(j);
    want.push_back(999);
    EXPECT_EQ(got, want);
    // a box taller than 16 bits measures as it is
    std::vector<int> tall = marked_rows(1000, 0, 70000.0);
    // At 70 pixels a row nothing needs thinning. Cut to 16 bits, 70000 would become 4464, under 5
    // pixels a row, and lines would be dropped.
    EXPECT_EQ(tall.size(), 1000u);
}

TEST(MeshFilter, ExplicitFilterAndTinyBox)
{
    std::vector<int> got = marked_rows(10, 3, 200.0);
    // Row 9 is both on the step and the last, and appears once; with 11 rows and a step of 4, row
    // 10 has to be added.
    EXPECT_EQ(got, (std::vector<int>{0, 3, 6, 9}));
    got = marked_rows(11, 4, 200.0);
    EXPECT_EQ(got, (std::vector<int>{0, 4, 8, 10}));
    got = marked_rows(10, 0, 0.0);                       // no height: one line per index would
    EXPECT_EQ(got, (std::vector<int>{0, 9}));            // not fit; step 100, first and last
    got = marked_rows(10, -2, 200.0);
    // A negative filter marks every row.
    EXPECT_EQ(got.size(), 10u);
}

TEST(NodeHelpers, PointDepthAndTurn)
{
    ViewChart c;
    c.grid(3, 3, [](int, int) { return 0.0; });
    ASSERT_EQ(setup_view(c.g), 1);
    // A hole in one coordinate is enough to leave the depth unset.
    EXPECT_EQ(point_depth(c.g, 1.0, c.g->surface_work.hole, 0.0), ORV3D_NOT_SET);
    double e[4];
    transform_point(c.g->cube_to_data, c.g->eye_point, e);
    // Depth is the distance from the eye in data units, so the eye is taken from the cube back to
    // data first. An offset of (3, 0, 4) must give 5.
    EXPECT_NEAR(point_depth(c.g, e[0] + 3, e[1], e[2] + 4), 5.0, 1e-9);

    OrvDevicePoint a = {0, 0}, b = {100000, 0}, d = {0, 100000};
    // With y growing downward a, b, d runs clockwise on screen and gives 0, the reverse order 1.
    // Three points without a turn also give 0, so 0 does not prove a clockwise order.
    EXPECT_EQ(points_turn(&a, &b, &d), 0);
    EXPECT_EQ(points_turn(&a, &d, &b), 1);
    OrvDevicePoint p = {-1000000000, -1000000000}, q = {1000000000, -1000000000}, r = {-1000000000, 1000000000};
    EXPECT_EQ(points_turn(&p, &q, &r), 0);               // products beyond 32 bits
    EXPECT_EQ(points_turn(&p, &r, &q), 1);
    EXPECT_EQ(points_turn(&a, &a, &b), 0);
    // Edges here are 2^32 - 1 long, too long for a 32-bit difference, and their product of about
    // 1.8e19 exceeds even a signed 64-bit integer.
    OrvDevicePoint e0 = {-2147483647 - 1, -2147483647 - 1}, e1 = {2147483647, -2147483647 - 1},
                   e2 = {-2147483647 - 1, 2147483647};
    EXPECT_EQ(points_turn(&e0, &e1, &e2), 0);            // the full 32-bit range
    EXPECT_EQ(points_turn(&e0, &e2, &e1), 1);
}

TEST(NodeHelpers, PolygonTurnSign)
{
    // device y grows downward: counter-clockwise on screen is a negative sum
    const OrvDevicePoint cw[4] = {{0, 0}, {100000, 0}, {100000, 100000}, {0, 100000}};
    const OrvDevicePoint ccw[4] = {{0, 0}, {0, 100000}, {100000, 100000}, {100000, 0}};
    // The sign convention differs from points_turn: clockwise is 1 here and 0 there,
    // counter-clockwise -1 here and 1 there. Only polygon_turn tells a flat outline, 0, from a
    // clockwise one.
    EXPECT_EQ(polygon_turn(cw, 4), 1);
    EXPECT_EQ(polygon_turn(ccw, 4), -1);
    const OrvDevicePoint flat[3] = {{0, 0}, {5, 5}, {10, 10}};
    EXPECT_EQ(polygon_turn(flat, 3), 0);
    // The edges are 2^31 long, one more than a signed 32-bit integer holds, so the differences
    // need the wider type as well as the products.
    const OrvDevicePoint big[3] = {{-1073741824, -1073741824}, {1073741824, -1073741824},
                                   {1073741824, 1073741824}};
    EXPECT_EQ(polygon_turn(big, 3), 1);                  // beyond 32-bit products
}
