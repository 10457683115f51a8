// The surface painter's choices: fast paths, the cell fill of each paint
// mode, skirts and base by the eye's side, and the mesh drawn as polylines.
#include <gtest/gtest.h>

#include <cmath>

#include "surface_fixture.h"

TEST(SurfaceFillSteps, EachPaintModeGetsItsFill)
{
    const int H = ORV3D_FILL_HIDDEN, S = ORV3D_FILL_SHADED, Z = ORV3D_FILL_ZONES,
              M = ORV3D_FILL_MESH, ZM = ORV3D_FILL_ZONE_MESH, C = ORV3D_FILL_CONTOURS;
    struct { int mode, plain, hidden; } table[] = {
        {0, 0, 0},          {1, H | M, M},          {2, S, S},           {3, S | M, S | M},
        {4, 0, 0},          {5, H | ZM, ZM},        {6, Z, Z},           {7, Z | M, Z | M},
        {8, 0, 0},          {9, H | M | C, M | C},  {10, S | C, S | C},  {11, S | M | C, S | M | C},
        {12, 0, 0},         {13, H | ZM | C, ZM | C}, {14, Z | C, Z | C}, {15, Z | M | C, Z | M | C},
    };
    for (const auto &t : table) {
        EXPECT_EQ(surface_fill_steps(t.mode, 0), t.plain) << t.mode;
        EXPECT_EQ(surface_fill_steps(t.mode, 1), t.hidden) << t.mode;
    }
}

TEST(SurfaceFill, MeshEdgesFollowTheMeshLinesAndTheTurn)
{
    SurfaceChart c;
    c.grid(4, 4, [](int i, int j) { return 0.0 * i * j; });
    c.style(1, 0, 0);
    ASSERT_TRUE(c.prepare());
    RecordingDriver rec;
    rec.install(c.g);
    // only the x mesh line of y index 1 and the y mesh line of x index 2
    for (int k = 0; k < 4; k++) c.g->xmesh_lines[k] = k == 1;
    for (int k = 0; k < 4; k++) c.g->ymesh_lines[k] = k == 2;
    OrvCellPolygon up = {{{0, 0}, {0, 10}, {10, 10}, {10, 0}, {0, 0}}, 0};
    mesh_edges(c.g, &up, 4, 1, 0);   // cell (1, 0): corner 1 -> 2 (y 1), corner 2 -> 3 (x 2)
    // the two neighbouring edges go out as one polyline in corner order
    ASSERT_EQ(rec.count("draw_line2"), 0);
    std::vector<DrawRecord> l = rec.ops("draw_lines2");
    ASSERT_EQ(l.size(), 1u);
    ASSERT_EQ(l[0].points.size(), 3u);
    EXPECT_TRUE(same_point(l[0].points[0], Orv3dDevPoint{0, 10}));
    EXPECT_TRUE(same_point(l[0].points[1], Orv3dDevPoint{10, 10}));
    EXPECT_TRUE(same_point(l[0].points[2], Orv3dDevPoint{10, 0}));
    EXPECT_EQ(rec.ops("set_solid_line")[0].args[0], 0x008000);   // negative turn: bottom

    // two edges that do not meet are two lines; all four one closed polyline
    rec.clear();
    for (int k = 0; k < 4; k++) c.g->xmesh_lines[k] = 0;
    for (int k = 0; k < 4; k++) c.g->ymesh_lines[k] = 1;
    mesh_edges(c.g, &up, 4, 1, 0);   // corner 0 -> 1 and corner 2 -> 3
    l = rec.ops("draw_line2");
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].args, (std::vector<long>{0, 0, 0, 10}));
    EXPECT_EQ(l[1].args, (std::vector<long>{10, 10, 10, 0}));
    rec.clear();
    for (int k = 0; k < 4; k++) c.g->xmesh_lines[k] = 1;
    mesh_edges(c.g, &up, 4, 1, 0);
    l = rec.ops("draw_lines2");
    ASSERT_EQ(l.size(), 1u);
    ASSERT_EQ(l[0].points.size(), 5u);
    EXPECT_TRUE(same_point(l[0].points[4], l[0].points[0]));
    EXPECT_EQ(rec.count("draw_line2"), 0);
    for (int k = 0; k < 4; k++) c.g->xmesh_lines[k] = k == 1;
    for (int k = 0; k < 4; k++) c.g->ymesh_lines[k] = k == 2;

    rec.clear();
    OrvCellPolygon down = {{{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, 0};
    mesh_edges(c.g, &down, 4, 0, 2);   // corner 3 -> 0 would be y 2: not shown
    EXPECT_EQ(rec.count("draw_line2"), 0);
    // a cell between the shown mesh lines draws nothing and sets no pen
    EXPECT_EQ(rec.count("set_solid_line"), 0);
    EXPECT_EQ(rec.count("draw_lines2"), 0);
    rec.clear();
    mesh_edges(c.g, &down, 4, 0, 1);   // corner 3 -> 0 is y 1: shown
    ASSERT_EQ(rec.count("draw_line2"), 1);
    ASSERT_EQ(rec.count("set_solid_line"), 1);
    EXPECT_EQ(rec.ops("set_solid_line")[0].args[0], 0x000080);   // positive turn: top

    rec.clear();
    OrvCellPolygon tri = {{{5, 5}, {0, 0}, {10, 0}, {5, 5}, {5, 5}}, 1};
    mesh_edges(c.g, &tri, 3, 0, 0);
    ASSERT_EQ(rec.count("draw_line2"), 1);
    EXPECT_EQ(rec.ops("draw_line2")[0].args, (std::vector<long>{0, 0, 10, 0}));
    rec.clear();
    tri.mesh_flag = 0;
    mesh_edges(c.g, &tri, 3, 0, 0);
    EXPECT_EQ(rec.count("draw_line2"), 0);
}

TEST(SurfacePainter, GridsTooSmallAndMeshWithoutLinesDrawNothing)
{
    SurfaceChart c;
    c.grid(1, 5, [](int, int j) { return j; });
    c.style(0, 1, 0);
    c.prepare();
    RecordingDriver rec;
    rec.install(c.g);
    draw_surface(c.g);
    EXPECT_TRUE(rec.records.empty());

    SurfaceChart m;
    m.grid(3, 3, [](int i, int j) { return i + j; });
    m.style(1, 0, 0);
    m.g->XMESH_SHOW = m.g->YMESH_SHOW = 0;
    ASSERT_TRUE(m.prepare());
    RecordingDriver rec2;
    rec2.install(m.g);
    draw_surface(m.g);
    EXPECT_TRUE(rec2.records.empty());
}

TEST(SurfacePainter, OneColourTransparentMeshIsDrawnAsPolylinesWithoutTheWalk)
{
    SurfaceChart c;
    c.grid(4, 3, [](int i, int j) { return 0.1 * i + 0.1 * j; });
    c.style(1, 0, 0);
    c.g->DRAW_HIDDEN_LINES = 1;
    c.g->MESH_TOP_COLOR = c.g->MESH_BOTTOM_COLOR = 0x123456;
    ASSERT_TRUE(c.prepare());
    RecordingDriver rec;
    rec.install(c.g);
    draw_surface(c.g);
    EXPECT_EQ(rec.count("fill_polygon2"), 0);
    EXPECT_EQ(rec.count("draw_line2"), 0);
    // 4 lines of constant x (3 nodes each), then 3 of constant y (4 nodes)
    std::vector<DrawRecord> l = rec.ops("draw_lines");
    ASSERT_EQ(l.size(), 7u);
    for (int k = 0; k < 4; k++) EXPECT_EQ(l[k].points.size(), 3u);
    for (int k = 4; k < 7; k++) EXPECT_EQ(l[k].points.size(), 4u);
    EXPECT_TRUE(same_point(l[0].points[2], c.dev(0, 2)));
    EXPECT_TRUE(same_point(l[4].points[3], c.dev(3, 0)));
    EXPECT_EQ(rec.ops("set_solid_line")[0].args[0], 0x123456);

    // differing mesh colours take the walk
    c.g->MESH_TOP_COLOR = 1;
    draw_prepare(c.g);
    rec.clear();
    draw_surface(c.g);
    EXPECT_EQ(rec.count("draw_lines"), 0);
    EXPECT_GT(rec.count("draw_line2") + rec.count("draw_lines2"), 0);
}

TEST(MeshLines, A1200NodeLineIsDrawnIn500PointPiecesThatJoin)
{
    SurfaceChart c;
    c.grid(2, 1200, [](int i, int j) { return std::sin(j * 0.01) + i; });
    c.style(1, 0, 0);
    c.g->XMESH_SHOW = 0;
    ASSERT_TRUE(c.prepare());
    RecordingDriver rec;
    rec.install(c.g);
    draw_mesh_lines(c.g);
    std::vector<DrawRecord> l = rec.ops("draw_lines");
    ASSERT_EQ(l.size(), 6u);   // two lines of three pieces
    for (int line = 0; line < 2; line++) {
        const DrawRecord &a = l[3 * line], &b = l[3 * line + 1], &d = l[3 * line + 2];
        EXPECT_EQ(a.points.size(), 500u);
        EXPECT_EQ(b.points.size(), 500u);
        EXPECT_EQ(d.points.size(), 202u);
        EXPECT_TRUE(same_point(a.points[499], b.points[0]));
        EXPECT_TRUE(same_point(b.points[499], d.points[0]));
        EXPECT_TRUE(same_point(a.points[0], c.dev(line, 0)));
        EXPECT_TRUE(same_point(d.points[201], c.dev(line, 1199)));
        EXPECT_EQ(a.args.back(), ORV3D_COORD_ABSOLUTE);
    }
}

TEST(MeshLines, HolesBreakTheLineAndLonelyNodesAreLeftOut)
{
    SurfaceChart c;
    // y line j = 1 along x: node (2, 1) is a hole
    c.grid(5, 2, [](int i, int j) { return (i == 2 && j == 1) ? -999.0 : 1.0; });
    c.style(1, 0, 0);
    c.g->YMESH_SHOW = 0;
    ASSERT_TRUE(c.prepare());
    RecordingDriver rec;
    rec.install(c.g);
    draw_mesh_lines(c.g);
    std::vector<DrawRecord> l = rec.ops("draw_lines");
    // j = 1 breaks at the hole; on j = 0 node (2, 0) has no valid node
    // across the line, so it breaks there as well: (0..1) and (3..4) twice
    ASSERT_EQ(l.size(), 4u);
    for (const DrawRecord &r : l)
        EXPECT_EQ(r.points.size(), 2u);
    EXPECT_TRUE(same_point(l[1].points[0], c.dev(3, 0)));
    EXPECT_TRUE(same_point(l[3].points[1], c.dev(4, 1)));
}

namespace {

// A solid shaded 6 x 6 surface seen from a chosen side.
struct Sides : ::testing::Test {
    SurfaceChart c;
    RecordingDriver rec;
    void SetUp() override {
        c.grid(6, 6, [](int i, int j) { return std::sin(i * 0.5) * std::cos(j * 0.5); });
        c.style(0, 1, 1);
    }
    // Skirts in drawing order, as "x0", "x5", "y0", "y5": the outer node line.
    std::vector<std::string> skirts() {
        std::vector<std::string> out;
        for (const DrawRecord &r : rec.records) {
            if (r.op != "fill_polygon2" || r.args[1] != 2 || r.points.size() != 8)
                continue;
            for (int line : {0, 5}) {
                if (same_point(r.points[1], c.dev(line, 0)) && same_point(r.points[6], c.dev(line, 5)))
                    out.push_back("x" + std::to_string(line));
                if (same_point(r.points[1], c.dev(0, line)) && same_point(r.points[6], c.dev(5, line)))
                    out.push_back("y" + std::to_string(line));
            }
        }
        return out;
    }
};

}  // namespace

TEST_F(Sides, SkirtsFaceTheEyeInTheOrderOfTheTable)
{
    struct { double zrot; int flags; std::vector<std::string> sides; } cases[] = {
        {45.0, 10, {"y0", "x0"}}, {135.0, 6, {"y5", "x0"}}, {225.0, 5, {"y5", "x5"}},
        {315.0, 9, {"y0", "x5"}}, {0.0, 8, {"y0"}},          {90.0, 2, {"x0"}},
    };
    for (const auto &k : cases) {
        c.g->ZROTATION = k.zrot;
        ASSERT_TRUE(c.prepare());
        EXPECT_EQ(c.g->eye_flags & 15, k.flags) << k.zrot;
        rec.install(c.g);
        rec.clear();
        draw_surface(c.g);
        EXPECT_EQ(skirts(), k.sides) << "z rotation " << k.zrot;
    }
}

TEST_F(Sides, TheBaseIsDrawnOnlyWhenTheSolidIsSeenFromBelow)
{
    c.g->XROTATION = 45.0;
    ASSERT_TRUE(c.prepare());
    rec.install(c.g);
    draw_surface(c.g);
    int from_above = 0;
    for (const DrawRecord &r : polygons(rec, 4))
        if (same_point(r.points[0], c.base(0, 0)) && same_point(r.points[2], c.base(1, 1))) from_above++;
    EXPECT_EQ(c.g->eye_flags & 32, 0);
    EXPECT_EQ(from_above, 0);

    c.g->XROTATION = -45.0;
    ASSERT_TRUE(c.prepare());
    rec.clear();
    draw_surface(c.g);
    int from_below = 0;
    for (const DrawRecord &r : polygons(rec, 4))
        if (same_point(r.points[0], c.base(0, 0)) && same_point(r.points[2], c.base(1, 1))) from_below++;
    EXPECT_NE(c.g->eye_flags & 32, 0);
    EXPECT_EQ(from_below, 1);
}
