// The painter's order: eye flags, walk codes, and the walk over the cells.
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "view_fixture.h"

namespace {

struct Visit { int i, j, code; };
std::vector<Visit> g_visits;

// A cell kind that only records what it is asked to draw.
void logging_cell(Orv3dGraph *, int i, int j, int code)
{
    g_visits.push_back({i, j, code});
}

struct WalkResult {
    std::vector<Visit> visits;
    int bounds[10];
    int flags;
    double ex, ey;   // the eye in data units
};

// A 7 x 6 node surface (6 x 5 cells) seen with the eye placed at (ex, ey)
// in data units (z above the surface); walks it with the logging cell.
WalkResult walk_with_eye(double ex, double ey, int nx = 7, int ny = 6)
{
    ViewChart c;
    c.grid(nx, ny, [](int i, int j) { return 0.1 * i - 0.05 * j; });
    EXPECT_EQ(setup_view(c.g), 1);
    const double *d = c.g->data_to_cube;
    c.g->eye_point[0] = d[0] * ex + d[3];
    c.g->eye_point[1] = d[5] * ey + d[7];
    c.g->eye_point[2] = 3.0;
    c.g->eye_point[3] = 1.0;
    c.g->eye_flags = eye_quadrant(c.g);
    painter_bounds(c.g, c.g->painter_bounds);

    WalkResult r;
    g_visits.clear();
    current_cell_painter = logging_cell;
    walk_cells(c.g);
    current_cell_painter = nullptr;
    r.visits = g_visits;
    for (int k = 0; k < 10; k++) r.bounds[k] = c.g->painter_bounds[k];
    r.flags = c.g->eye_flags;
    r.ex = ex;
    r.ey = ey;
    return r;
}

// Every cell exactly once; of two cells sharing an edge the one on the far
// side of that edge (seen from the eye) comes first; each code is the
// cell's classification (except for an eye column or row at the grid's
// edge, which the classification counts with the side that has cells).
void expect_back_to_front(const WalkResult &r, int nx, int ny, bool codes_classified = true)
{
    std::map<std::pair<int, int>, int> order;
    for (size_t k = 0; k < r.visits.size(); k++) {
        const Visit &v = r.visits[k];
        EXPECT_TRUE(v.i >= 0 && v.i < nx - 1 && v.j >= 0 && v.j < ny - 1)
            << "cell " << v.i << "," << v.j << " is not a cell of the grid";
        EXPECT_TRUE(order.emplace(std::make_pair(v.i, v.j), int(k)).second)
            << "cell " << v.i << "," << v.j << " visited twice";
        if (codes_classified) {
            EXPECT_EQ(v.code, classify_cell(r.bounds, v.i, v.j)) << "cell " << v.i << "," << v.j;
        }
    }
    EXPECT_EQ(int(r.visits.size()), (nx - 1) * (ny - 1));
    for (int i = 0; i < nx - 1; i++)
        for (int j = 0; j < ny - 1; j++) {
            int here = order[{i, j}];
            if (i + 1 < nx - 1) {
                double edge = i + 1;            // shared edge x = x[i + 1]
                int farther = r.ex < edge ? order[{i + 1, j}] : order[{i, j}];
                int closer = r.ex < edge ? order[{i, j}] : order[{i + 1, j}];
                if (r.ex != edge) {
                    EXPECT_LT(farther, closer) << "x neighbours " << i << "," << j;
                }
            }
            if (j + 1 < ny - 1) {
                double edge = j + 1;
                int farther = r.ey < edge ? order[{i, j + 1}] : order[{i, j}];
                int closer = r.ey < edge ? order[{i, j}] : order[{i, j + 1}];
                if (r.ey != edge) {
                    EXPECT_LT(farther, closer) << "y neighbours " << i << "," << j;
                }
            }
            (void)here;
        }
}

}  // namespace

TEST(ClassifyCell, Table)
{
    // eye cell (3, 2) with cells on every side
    const int inside[10] = {3, 2, 0, 2, 4, 5, 0, 1, 3, 4};
    // eye beyond the high x side: the eye column joins the low side
    const int beyond_x[10] = {5, 2, 0, 5, 6, 5, 0, 1, 3, 4};
    // eye beyond the low y side: the eye row joins the high side
    const int beyond_y[10] = {3, 0, 0, 2, 4, 5, 0, -1, 0, 4};
    const int first_col[10] = {0, 2, 0, -1, 1, 5, 0, 1, 3, 4};
    struct Case { const int *b; int i, j, want; };
    const Case cases[] = {
        {inside, 3, 2, 1}, {inside, 3, 4, 2}, {inside, 3, 0, 3}, {inside, 5, 2, 4},
        {inside, 0, 2, 5}, {inside, 5, 4, 6}, {inside, 4, 0, 7}, {inside, 1, 3, 8},
        {inside, 2, 1, 9}, {inside, 4, 3, 6}, {inside, 2, 3, 8},
        {beyond_x, 5, 2, 5}, {beyond_x, 0, 2, 5}, {beyond_x, 5, 4, 8}, {beyond_x, 1, 0, 9},
        {beyond_y, 3, 0, 2}, {beyond_y, 3, 4, 2}, {beyond_y, 5, 0, 6}, {beyond_y, 0, 1, 8},
        // an eye column in the first column: no low side, so it counts as high
        {first_col, 0, 2, 4}, {first_col, 0, 0, 7}, {first_col, 3, 4, 6},
    };
    for (const Case &c : cases)
        EXPECT_EQ(classify_cell(c.b, c.i, c.j), c.want) << "cell " << c.i << "," << c.j;
}

TEST(Walk, EyeInsideTheGrid)
{
    WalkResult r = walk_with_eye(3.4, 2.6);
    EXPECT_EQ(r.bounds[PB_EX], 3);
    EXPECT_EQ(r.bounds[PB_EY], 2);
    EXPECT_EQ(r.bounds[PB_HX], r.bounds[PB_LX] + 2);   // an eye column
    EXPECT_EQ(r.bounds[PB_HY], r.bounds[PB_LY] + 2);   // and an eye row
    EXPECT_EQ(r.flags & 15, 0);
    expect_back_to_front(r, 7, 6);
    ASSERT_FALSE(r.visits.empty());
    EXPECT_EQ(r.visits.back().i, 3);                  // the eye cell last
    EXPECT_EQ(r.visits.back().j, 2);
    EXPECT_EQ(r.visits.back().code, 1);
}

TEST(Walk, EyeBeyondHighX)
{
    WalkResult r = walk_with_eye(9.0, 2.5);
    EXPECT_EQ(r.bounds[PB_EX], 5);                    // the last cell
    EXPECT_EQ(r.bounds[PB_LX], 5);
    EXPECT_EQ(r.bounds[PB_HX], 6);                    // no eye column
    EXPECT_EQ(r.flags & 15, ORV3D_EYE_XHIGH);
    expect_back_to_front(r, 7, 6);
    for (const Visit &v : r.visits)
        EXPECT_TRUE(v.code == 5 || v.code == 8 || v.code == 9) << v.code;
}

TEST(Walk, EyeBeyondLowY)
{
    WalkResult r = walk_with_eye(2.2, -4.0);
    EXPECT_EQ(r.bounds[PB_EY], 0);
    EXPECT_EQ(r.bounds[PB_HY], 0);                    // the eye row joins the high side
    EXPECT_EQ(r.flags & 15, ORV3D_EYE_YLOW);
    expect_back_to_front(r, 7, 6);
    // off one y side only: the quadrants run column by column
    ASSERT_GE(r.visits.size(), 2u);
    EXPECT_EQ(r.visits[0].i, 5);
    EXPECT_EQ(r.visits[0].j, 4);
    EXPECT_EQ(r.visits[1].i, 5);
    EXPECT_EQ(r.visits[1].j, 3);
}

TEST(Walk, EyeAtCornerAndOnOneCellGrid)
{
    expect_back_to_front(walk_with_eye(-3.0, 8.0), 7, 6);
    WalkResult edge = walk_with_eye(0.3, 4.7);        // eye cell in the first column, last row
    EXPECT_EQ(edge.bounds[PB_EX], 0);
    EXPECT_EQ(edge.bounds[PB_HX], 1);
    expect_back_to_front(edge, 7, 6, false);
    WalkResult one = walk_with_eye(0.5, 0.5, 2, 2);
    ASSERT_EQ(one.visits.size(), 1u);
    EXPECT_EQ(one.visits[0].i, 0);
    EXPECT_EQ(one.visits[0].j, 0);
}

TEST(Walk, EyeQuadrantFromDefaultView)
{
    // default rotations put the eye at (-2.5, -2.5, 3.5) in the cube: beyond
    // both low sides
    ViewChart c;
    c.grid(4, 4, [](int, int) { return 0.0; });
    ASSERT_EQ(setup_view(c.g), 1);
    draw_prepare(c.g);
    EXPECT_EQ(c.g->eye_flags & 15, ORV3D_EYE_XLOW | ORV3D_EYE_YLOW);
    EXPECT_NE(c.g->eye_flags & (ORV3D_EYE_TURN0 | ORV3D_EYE_TURN1), 0);
    EXPECT_EQ(c.g->painter_bounds[PB_EX], 0);
    EXPECT_EQ(c.g->painter_bounds[PB_HX], 0);
    EXPECT_NE(c.g->node_cache, nullptr);

    c.g->contours_wanted = 0;                          // nothing of the grid is drawn
    draw_prepare(c.g);
    EXPECT_EQ(c.g->node_cache, nullptr);
}
