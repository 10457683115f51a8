// One surface cell: drawn whole, or split into four triangles in the order
// of its walk code when its projection folds; and the segment test the
// fold decision rests on.
#include <gtest/gtest.h>

#include <climits>

#include "surface_fixture.h"

namespace {

// A 2 x 2 grid (one cell) whose projected corners are moved into a
// bow-tie: edge 1 -> 2 crosses edge 3 -> 0.
struct FoldedCell : ::testing::Test {
    SurfaceChart c;
    RecordingDriver rec;
    Orv3dDevPoint corner[4];
    void SetUp() override {
        c.grid(2, 2, [](int i, int j) { return 0.1 * i + 0.2 * j; });
        c.style(0, 1, 0);
        ASSERT_TRUE(c.prepare());
        rec.install(c.g);
        fold(0);
        c.g->cell_fill_steps = ORV3D_FILL_SHADED;
    }
    // kind 0: edge 1 -> 2 crosses edge 3 -> 0; kind 1: edge 0 -> 1 crosses 2 -> 3
    void fold(int kind) {
        const Orv3dDevPoint pts[2][4] = {{{100, 100}, {200, 100}, {100, 200}, {200, 200}},
                                         {{100, 100}, {200, 200}, {200, 100}, {100, 200}}};
        const int ci[4] = {0, 0, 1, 1}, cj[4] = {0, 1, 1, 0};
        for (int k = 0; k < 4; k++) {
            corner[k] = pts[kind][k];
            c.node(ci[k], cj[k])->x = corner[k].x;
            c.node(ci[k], cj[k])->y = corner[k].y;
        }
    }
    int corner_of(const Orv3dDevPoint &p) {
        for (int k = 0; k < 4; k++)
            if (same_point(p, corner[k])) return k;
        return -1;
    }
};

struct SplitCase {
    int code;
    int order[4][2];   // (u, v) of each triangle in drawing order
};

const SplitCase kSplits[] = {
    {2, {{1, 2}, {0, 1}, {2, 3}, {3, 0}}},
    {3, {{3, 0}, {2, 3}, {0, 1}, {1, 2}}},
    {4, {{2, 3}, {1, 2}, {3, 0}, {0, 1}}},
    {5, {{0, 1}, {3, 0}, {1, 2}, {2, 3}}},
    {6, {{1, 2}, {2, 3}, {3, 0}, {0, 1}}},
    {7, {{2, 3}, {3, 0}, {0, 1}, {1, 2}}},
    {8, {{0, 1}, {1, 2}, {2, 3}, {3, 0}}},
    {9, {{3, 0}, {0, 1}, {1, 2}, {2, 3}}},
};

}  // namespace

TEST_F(FoldedCell, DrawsFourTrianglesFarthestFirstForEveryWalkCode)
{
    Orv3dDevPoint centre;
    cell_centre_point(c.g, 0, 0, &centre);
    for (const SplitCase &s : kSplits) {
        SCOPED_TRACE(s.code);
        // the side split tests only the edges across its walk direction
        fold(s.code == 4 || s.code == 5 ? 1 : 0);
        rec.clear();
        c.node(0, 0)->drawn = 0;
        draw_surface_cell(c.g, 0, 0, s.code);
        std::vector<DrawRecord> tri = polygons(rec, 3);
        ASSERT_EQ(tri.size(), 4u) << rec.dump();
        EXPECT_TRUE(polygons(rec, 4).empty());
        for (int t = 0; t < 4; t++) {
            EXPECT_TRUE(same_point(tri[t].points[0], centre));
            EXPECT_EQ(corner_of(tri[t].points[1]), s.order[t][0]) << "triangle " << t;
            EXPECT_EQ(corner_of(tri[t].points[2]), s.order[t][1]) << "triangle " << t;
        }
        EXPECT_EQ(c.node(0, 0)->drawn, 1);
    }
}

TEST_F(FoldedCell, ZonesKeepTheCellWholeAndTheCellUnderTheEyeIsNeverSplit)
{
    c.g->DRAW_ZONES = 1;
    draw_surface_cell(c.g, 0, 0, 6);
    EXPECT_EQ(polygons(rec, 4).size(), 1u);
    EXPECT_TRUE(polygons(rec, 3).empty());

    c.g->DRAW_ZONES = 0;
    c.node(0, 0)->drawn = 0;
    rec.clear();
    draw_surface_cell(c.g, 0, 0, 1);
    EXPECT_EQ(polygons(rec, 4).size(), 1u);
    EXPECT_TRUE(polygons(rec, 3).empty());
}

TEST_F(FoldedCell, ADrawnCellIsNotDrawnAgain)
{
    draw_surface_cell(c.g, 0, 0, 6);
    rec.clear();
    draw_surface_cell(c.g, 0, 0, 6);
    EXPECT_TRUE(rec.records.empty());
}

TEST_F(FoldedCell, AnUnfoldedCellIsOneQuadrilateralInCornerOrder)
{
    const Orv3dDevPoint square[4] = {{100, 100}, {100, 200}, {200, 200}, {200, 100}};
    const int ci[4] = {0, 0, 1, 1}, cj[4] = {0, 1, 1, 0};
    for (int k = 0; k < 4; k++) {
        c.node(ci[k], cj[k])->x = square[k].x;
        c.node(ci[k], cj[k])->y = square[k].y;
    }
    draw_surface_cell(c.g, 0, 0, 6);
    std::vector<DrawRecord> q = polygons(rec, 4);
    ASSERT_EQ(q.size(), 1u);
    for (int k = 0; k < 4; k++)
        EXPECT_TRUE(same_point(q[0].points[k], square[k]));
}

TEST_F(FoldedCell, FoldTestHoldsForZoomedCoordinates)
{
    // a chart zoomed so far that corner products leave 32 bits
    const int big = 900000000;
    const Orv3dDevPoint pts[4] = {{-big, -big}, {big, -big}, {-big, big}, {big, big}};
    const int ci[4] = {0, 0, 1, 1}, cj[4] = {0, 1, 1, 0};
    for (int k = 0; k < 4; k++) {
        c.node(ci[k], cj[k])->x = pts[k].x;
        c.node(ci[k], cj[k])->y = pts[k].y;
    }
    draw_surface_cell(c.g, 0, 0, 2);
    EXPECT_EQ(polygons(rec, 3).size(), 4u);
}

// Only a crossing inside both segments counts: a cell whose outline only
// touches itself or collapses onto a line is drawn whole.
TEST(SegmentsIntersect, CrossingTouchingParallelAndApart)
{
    struct { int s[8]; int meet; } cases[] = {
        {{0, 0, 10, 10, 0, 10, 10, 0}, 1},         // crossing
        {{0, 0, 10, 0, 10, 0, 20, 5}, 0},          // touching end points
        {{0, 0, 10, 0, 5, 0, 5, 7}, 0},            // an end on the other segment
        {{0, 0, 10, 0, 5, 3, 5, -3}, 1},           // crossing at an interior pixel
        {{0, 0, 10, 0, 0, 1, 10, 1}, 0},           // parallel, apart
        {{0, 0, 10, 0, 5, 0, 15, 0}, 0},           // collinear overlap
        {{3, 3, 3, 3, 3, 3, 3, 3}, 0},             // a cell collapsed to one point
        {{0, 0, 10, 0, 11, 0, 20, 0}, 0},          // collinear, apart
        {{0, 0, 10, 10, 20, 0, 11, 9}, 0},         // boxes overlap, no meeting
        {{0, 0, 4, 4, 4, 0, 3, 1}, 0},             // would meet beyond the end
        {{-2000000000, -2000000000, 2000000000, 2000000000,
          -2000000000, 2000000000, 2000000000, -2000000000}, 1},   // huge
        {{-2000000000, 0, 2000000000, 3, -2000000000, 2, 2000000000, 1}, 1},
        {{-2000000000, 0, 2000000000, 1, -2000000000, 3, 2000000000, 5}, 0},
    };
    for (const auto &k : cases) {
        const int *s = k.s;
        EXPECT_EQ(segments_intersect(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7]), k.meet)
            << s[0] << "," << s[1] << " " << s[2] << "," << s[3] << " / " << s[4] << "," << s[5]
            << " " << s[6] << "," << s[7];
    }
}

TEST(CellTurn, SignOfTheTurnAlsoForLargeCoordinates)
{
    const Orv3dDevPoint up[4] = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    const Orv3dDevPoint down[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const int b = 1 << 30;
    const Orv3dDevPoint big[4] = {{-b, -b}, {-b, b}, {b, b}, {b, -b}};
    EXPECT_EQ(cell_turn(up, 4), -1);
    EXPECT_EQ(cell_turn(down, 4), 1);
    EXPECT_EQ(cell_turn(big, 4), -1);
    const Orv3dDevPoint flat[3] = {{0, 0}, {5, 5}, {10, 10}};
    EXPECT_EQ(cell_turn(flat, 3), 0);
}

TEST_F(FoldedCell, AScaledViewSkipsCellsOutsideThePlotRectangle)
{
    c.g->VIEW_NORMALIZED = 0;
    c.g->graph_rect = {0, 0, 100, 100};   // the cell's box starts at x 100: outside
    draw_surface_cell(c.g, 0, 0, 6);
    EXPECT_TRUE(rec.records.empty());
    EXPECT_EQ(c.node(0, 0)->drawn, 0);     // not handled: a later visit may draw it
    c.g->graph_rect = {0, 0, 101, 101};
    draw_surface_cell(c.g, 0, 0, 6);
    EXPECT_EQ(polygons(rec, 3).size(), 4u);
    // a normalised view draws every cell
    c.node(0, 0)->drawn = 0;
    rec.clear();
    c.g->VIEW_NORMALIZED = 1;
    c.g->graph_rect = {0, 0, 10, 10};
    draw_surface_cell(c.g, 0, 0, 6);
    EXPECT_EQ(polygons(rec, 3).size(), 4u);
}
