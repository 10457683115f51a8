// Walls under the edges of holes, skirts and the base of a solid surface.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "surface_fixture.h"

namespace {

typedef std::pair<std::pair<int, int>, std::pair<int, int>> Edge;

Edge edge(int i1, int j1, int i2, int j2)
{
    std::pair<int, int> a(i1, j1), b(i2, j2);
    return a < b ? Edge(a, b) : Edge(b, a);
}

// A solid, shaded 5 x 5 surface with one hole at node (2, 2).
struct OneHole : ::testing::Test {
    SurfaceChart c;
    RecordingDriver rec;
    void SetUp() override {
        c.grid(5, 5, [](int i, int j) { return (i == 2 && j == 2) ? -999.0 : 1.0 + 0.1 * i + 0.05 * j; });
        c.style(0, 1, 1);
        ASSERT_TRUE(c.prepare());
        rec.install(c.g);
        c.g->cell_fill_steps = ORV3D_FILL_SHADED;
    }
    // Every wall drawn: a four-point bottom-colour fill base, node, node, base.
    std::set<Edge> walls() {
        std::set<Edge> out;
        for (const DrawRecord &r : polygons(rec, 4)) {
            if (r.args.size() < 2 || r.args[1] != 2)   // walls use shape 2, cells 3
                continue;
            int found = 0;
            for (int i1 = 0; i1 < 5; i1++)
                for (int j1 = 0; j1 < 5; j1++)
                    for (int i2 = 0; i2 < 5; i2++)
                        for (int j2 = 0; j2 < 5; j2++)
                            if (same_point(r.points[1], c.dev(i1, j1)) &&
                                same_point(r.points[2], c.dev(i2, j2)) &&
                                same_point(r.points[0], c.base(i1, j1)) &&
                                same_point(r.points[3], c.base(i2, j2)) && !found) {
                                out.insert(edge(i1, j1, i2, j2));
                                found = 1;
                            }
            EXPECT_TRUE(found) << r.str();
        }
        return out;
    }
    void draw_all(int code) {
        for (int i = 0; i < 4; i++)
            for (int j = 0; j < 4; j++)
                draw_surface_cell(c.g, i, j, code);
    }
};

}  // namespace

TEST_F(OneHole, WallsStandOnlyOnTheFarSideOfThePitForTheEyeAtLowXLowY)
{
    draw_all(6);   // every cell lies on the high side of the eye
    std::set<Edge> expect = {edge(1, 3, 2, 3), edge(2, 3, 3, 3), edge(3, 1, 3, 2), edge(3, 2, 3, 3)};
    EXPECT_EQ(walls(), expect);
    // four hole cells paint no surface; the other twelve are painted
    int cells = 0;
    for (const DrawRecord &r : polygons(rec, 4))
        if (r.args[1] == 3) cells++;
    EXPECT_EQ(cells, 12);
}

TEST_F(OneHole, WallsFaceTheEyeAtHighXHighY)
{
    draw_all(9);
    std::set<Edge> expect = {edge(1, 1, 1, 2), edge(1, 2, 1, 3), edge(1, 1, 2, 1), edge(2, 1, 3, 1)};
    EXPECT_EQ(walls(), expect);
}

TEST_F(OneHole, NoWallsWithoutASolidSurface)
{
    c.g->SOLID_SURFACE = 0;
    draw_all(6);
    EXPECT_TRUE(walls().empty());
}

TEST_F(OneHole, AWallHasItsTopAndBottomLinesAndOutlineCorners)
{
    draw_hole_wall(c.g, 3, 1, 3, 2);
    std::vector<DrawRecord> lines = rec.ops("draw_line2");
    ASSERT_GE(lines.size(), 2u);
    Orv3dDevPoint b1 = c.base(3, 1), b2 = c.base(3, 2), t1 = c.dev(3, 1), t2 = c.dev(3, 2);
    EXPECT_EQ(lines[0].args, (std::vector<long>{b1.x, b1.y, b2.x, b2.y}));
    EXPECT_EQ(lines[1].args, (std::vector<long>{t1.x, t1.y, t2.x, t2.y}));
    // node (3, 1): no hole beside it along x -> an outline corner, vertical
    // drawn; node (3, 2): the hole (2, 2) beside it and (3, 3) valid -> none
    ASSERT_EQ(lines.size(), 3u) << rec.dump();
    EXPECT_EQ(lines[2].args, (std::vector<long>{b1.x, b1.y, t1.x, t1.y}));
    EXPECT_EQ(rec.ops("set_solid_line")[0].args[0], 0x008000);
}

TEST(HoleWallNeighbours, NodesOutsideTheVisibleWindowCountAsNoHole)
{
    // the data hole at (1, 0) lies outside the visible y window 1..4
    SurfaceChart c;
    c.grid(5, 5, [](int i, int j) { return ((i == 1 && j == 0) || (i == 2 && j == 2)) ? -999.0 : 1.0; });
    c.g->first_y = 1;
    c.g->count_y = 4;
    c.style(0, 1, 1);
    ASSERT_TRUE(c.prepare());
    RecordingDriver rec;
    rec.install(c.g);
    // wall along x at the first visible y: (1, 1) - (2, 1); node (1, 1) has
    // (1, 0) outside the window (not a hole) and (1, 2) valid -> vertical
    draw_hole_wall(c.g, 1, 1, 2, 1);
    std::vector<DrawRecord> lines = rec.ops("draw_line2");
    Orv3dDevPoint b1 = c.base(1, 1), t1 = c.dev(1, 1);
    bool vertical = false;
    for (const DrawRecord &r : lines)
        vertical |= r.args == std::vector<long>{b1.x, b1.y, t1.x, t1.y};
    EXPECT_TRUE(vertical) << rec.dump();
    // a wall on the last grid line reads no node beyond the grid
    rec.clear();
    draw_hole_wall(c.g, 4, 1, 4, 2);
    EXPECT_EQ(rec.count("draw_line2"), 4);
}

TEST(Skirt, RunsOfUsableNodesBecomeSkirtsAndAFailedBufferSkipsOnlyThatSkirt)
{
    SurfaceChart c;
    // x line 4 (outer) and 3 (inner): node (4, 3) is a hole, so y runs 0..2 and 4..5;
    // the run 4..5 is two nodes long
    c.grid(5, 6, [](int i, int j) { return (i == 4 && j == 3) ? -999.0 : 1.0 + 0.1 * j; });
    c.style(0, 1, 1);
    ASSERT_TRUE(c.prepare());
    RecordingDriver rec;
    rec.install(c.g);

    draw_skirt_x_side(c.g, 4, 3, 0, 5);
    std::vector<DrawRecord> fills = rec.ops("fill_polygon2");
    ASSERT_EQ(fills.size(), 2u) << rec.dump();
    // base 0, nodes 0..2, base 2 (no closing point in the fill)
    ASSERT_EQ(fills[0].points.size(), 5u);
    EXPECT_TRUE(same_point(fills[0].points[0], c.base(4, 0)));
    EXPECT_TRUE(same_point(fills[0].points[1], c.dev(4, 0)));
    EXPECT_TRUE(same_point(fills[0].points[3], c.dev(4, 2)));
    EXPECT_TRUE(same_point(fills[0].points[4], c.base(4, 2)));
    EXPECT_EQ(fills[1].points.size(), 4u);
    EXPECT_EQ(rec.ops("set_solid_fill")[0].args[0], 0xC00000);
    ASSERT_EQ(rec.count("draw_lines2"), 2);
    EXPECT_EQ(rec.ops("draw_lines2")[0].points.size(), 6u);   // outline closed

    // the skirt buffer cannot be had: this skirt is left out, the next one is drawn
    rec.clear();
    skirt_alloc = [](size_t) -> void * { return nullptr; };
    draw_skirt_x_side(c.g, 4, 3, 0, 5);
    skirt_alloc = malloc;
    EXPECT_EQ(rec.count("fill_polygon2"), 0);
    EXPECT_EQ(rec.count("draw_lines2"), 0);
    draw_skirt_y_side(c.g, 0, 1, 0, 4);
    EXPECT_EQ(rec.count("fill_polygon2"), 1);
}

TEST(Skirt, NothingForAChartThatIsNotSolid)
{
    SurfaceChart c;
    c.grid(3, 3, [](int i, int j) { return i + j; });
    c.style(1, 1, 0);
    ASSERT_TRUE(c.prepare());
    RecordingDriver rec;
    rec.install(c.g);
    draw_skirt_x_side(c.g, 2, 1, 0, 2);
    draw_skirt_y_side(c.g, 2, 1, 0, 2);
    EXPECT_TRUE(rec.records.empty());
}

TEST(SolidBase, ValidCellsOnlyAndOneOutlineWhenAllFourMeshLinesShow)
{
    SurfaceChart c;
    c.grid(3, 3, [](int i, int j) { return (i == 2 && j == 2) ? -999.0 : 1.0; });
    c.style(1, 0, 1);
    ASSERT_TRUE(c.prepare());
    RecordingDriver rec;
    rec.install(c.g);
    draw_solid_base(c.g, 0, 1, 0, 1);
    // three complete cells: a background fill and one closed outline each
    EXPECT_EQ(rec.count("fill_polygon2"), 3);
    EXPECT_EQ(rec.count("draw_lines2"), 3);
    EXPECT_EQ(rec.ops("draw_lines2")[0].points.size(), 5u);
}
