// Zone filling and contour-line drawing through the recording drawing
// table: one-zone cells, cut corners, strips, the cell method, batching,
// long lines and the zone-coloured mesh.
#include <gtest/gtest.h>

#include <algorithm>

#include "contour_fixture.h"
#include "recording_driver.h"

namespace {

long style_fill(int style) { return orv3d_default_cstyles()[style].fill_color; }

// The fills of the recording, each with the fill colour selected before it.
struct Fill { long color; int points; int shape; };
std::vector<Fill> fills(const RecordingDriver &rec)
{
    std::vector<Fill> out;
    long color = -2;
    for (auto &r : rec.records) {
        if (r.op == "set_solid_fill") color = r.args[0];
        if (r.op == "fill_polygon2") out.push_back({color, (int)r.points.size(), (int)r.args[1]});
        if (r.op == "fill_rectangle2") out.push_back({color, 0, 0});
    }
    return out;
}

struct ZoneCase : ContourChart {
    RecordingDriver rec;
    ZoneCase(bool three_d, std::vector<double> lv, int nx, int ny, double (*f)(int, int)) {
        g->DRAW_ZONES = 1;
        g->DRAW_MESH = three_d ? 1 : 0;
        grid(nx, ny, f);
        levels(lv);
        trace();
        view();
        rec.install(g);
    }
    void draw() {
        if (g->DRAW_MESH) {
            for (int i = 0; i + 1 < g->contour_grid.nx; i++)
                for (int j = 0; j + 1 < g->contour_grid.ny; j++)
                    contour_cell(g, i, j);
        } else {
            draw_zones_2d(g);
        }
    }
};

double flat02(int, int) { return 0.2; }
double corner0(int i, int j) { return i == 1 && j == 0 ? 1.0 : 0.0; }
double ramp3(int i, int) { return 3.0 * i; }

TEST(ZoneFill, OneZoneCellIsOneRectangleOrQuadrilateral)
{
    ZoneCase flat(false, {0.5}, 2, 2, flat02);
    flat.draw();
    auto f = fills(flat.rec);
    ASSERT_EQ(1u, f.size()) << flat.rec.dump();
    EXPECT_EQ(0, f[0].points);                 // a rectangle
    EXPECT_EQ(style_fill(0), f[0].color);

    ZoneCase solid(true, {0.5}, 2, 2, flat02);
    solid.draw();
    f = fills(solid.rec);
    ASSERT_EQ(1u, f.size());
    EXPECT_EQ(4, f[0].points);
    EXPECT_EQ(3, f[0].shape);
}

TEST(ZoneFill, CutCornerGivesTriangleAndPentagon)
{
    ZoneCase c(true, {0.5}, 2, 2, corner0);
    c.draw();
    auto f = fills(c.rec);
    ASSERT_EQ(2u, f.size()) << c.rec.dump();
    EXPECT_EQ(3, f[0].points);
    EXPECT_EQ(1, f[0].shape);
    EXPECT_EQ(style_fill(99), f[0].color);     // the zone above the level
    EXPECT_EQ(5, f[1].points);
    EXPECT_EQ(style_fill(0), f[1].color);
    // The triangle's corners: corner 0 and the two crossings.
    OrvNode *n = node_at(c.g, 1, 0);
    EXPECT_EQ(n->x, c.rec.ops("fill_polygon2")[0].points[0].x);
    EXPECT_EQ(n->y, c.rec.ops("fill_polygon2")[0].points[0].y);
}

TEST(ZoneFill, ParallelLinesGiveThreeStrips)
{
    ZoneCase c(true, {1.0, 2.0}, 2, 2, ramp3);
    c.draw();
    auto f = fills(c.rec);
    ASSERT_EQ(3u, f.size()) << c.rec.dump();
    long want[] = {style_fill(0), style_fill(50), style_fill(99)};
    for (int k = 0; k < 3; k++) {
        EXPECT_EQ(4, f[k].points);
    }
    // Strips bottom-up along x: zone 0 at the left, zone 2 at the right,
    // the rest last; every zone once.
    std::vector<long> colors = {f[0].color, f[1].color, f[2].color};
    std::sort(colors.begin(), colors.end());
    std::vector<long> expect(want, want + 3);
    std::sort(expect.begin(), expect.end());
    EXPECT_EQ(expect, colors);
}

double ramp1000(int i, int) { return 1000.0 * i; }

// 300 levels across one cell: 301 strips, none lost to a narrow counter or
// to the node pool, each in the zone between its two levels.
TEST(ZoneFill, ThreeHundredLevelsInOneCellGiveEveryStrip)
{
    std::vector<double> lv;
    for (int k = 0; k < 300; k++) lv.push_back(k + 0.5);
    ZoneCase c(true, lv, 2, 2, ramp1000);
    c.draw();
    auto f = fills(c.rec);
    ASSERT_EQ(301u, f.size());
    std::vector<long> colors, expect;
    for (auto &k : f) {
        EXPECT_EQ(4, k.points);
        colors.push_back(k.color);
    }
    for (int zone = 0; zone <= 300; zone++)
        expect.push_back(style_fill((99 * zone + 150) / 300));   // floor(99 * zone / 300 + 0.5)
    std::sort(colors.begin(), colors.end());
    std::sort(expect.begin(), expect.end());
    EXPECT_EQ(expect, colors);
}

TEST(ZoneFill, FlatPolygonsAreOutlinedInTheirColour)
{
    ZoneCase c(false, {0.5}, 2, 2, corner0);
    c.draw();
    EXPECT_EQ(2, c.rec.count("fill_polygon2"));
    EXPECT_EQ(2, c.rec.count("draw_lines2"));
    EXPECT_EQ(2, c.rec.count("draw_line2"));
    EXPECT_EQ(0, c.rec.count("set_foreground"));      // the line settings stay
}

TEST(ZoneFill, CellMethodFillsWholeCells)
{
    ZoneCase c(false, {0.5}, 3, 2, corner0);
    c.g->ZONE_METHOD = 1;
    c.rec.clear();
    c.draw();
    auto f = fills(c.rec);
    ASSERT_EQ(2u, f.size()) << c.rec.dump();
    EXPECT_EQ(0, f[0].points);
    EXPECT_EQ(0, f[1].points);
    EXPECT_EQ(0, c.rec.count("fill_polygon2"));
    EXPECT_EQ(style_fill(0), f[0].color);          // mean 0.25 and 0.25
}

double stripes(int i, int) { return double(i); }

TEST(ZoneFill, FlatPolygonsAreBatchedByHundred)
{
    ContourChart c;
    c.g->DRAW_ZONES = 1;
    c.g->graph_rect.width = 400;
    c.g->graph_rect.height = 4000;
    c.grid(2, 251, stripes);
    c.levels({0.5});
    c.trace();
    c.view();
    RecordingDriver rec;
    rec.install(c.g);
    draw_zones_2d(c.g);
    EXPECT_EQ(500, rec.count("fill_polygon2"));
    // Two zones of 250 polygons: 100, 100, 50 each, one colour per batch.
    std::vector<int> runs;
    for (auto &r : rec.records) {
        if (r.op == "set_solid_fill") runs.push_back(0);
        if (r.op == "fill_polygon2") runs.back()++;
    }
    EXPECT_EQ((std::vector<int>{100, 100, 100, 100, 50, 50}), runs);
}

TEST(ContourLines, LongLineIsDrawnInPiecesOf300)
{
    ContourChart c;
    c.grid(2, 650, stripes);
    c.levels({0.5});
    c.trace();
    c.view();
    ASSERT_EQ(1, c.line_count());
    RecordingDriver rec;
    rec.install(c.g);
    draw_contour_lines(c.g);
    auto pieces = rec.ops("draw_lines2");
    ASSERT_EQ(3u, pieces.size());
    EXPECT_EQ(300u, pieces[0].points.size());
    EXPECT_EQ(300u, pieces[1].points.size());
    EXPECT_EQ(52u, pieces[2].points.size());
    EXPECT_EQ(pieces[0].points[299].y, pieces[1].points[0].y);
    EXPECT_EQ(pieces[1].points[299].y, pieces[2].points[0].y);
    // A level whose style draws no line is skipped.
    c.g->CONTOUR_STYLES[0]->line_pattern = 1;
    rec.clear();
    draw_contour_lines(c.g);
    EXPECT_EQ(0, rec.count("draw_lines2"));
}

TEST(ContourLines, CellEdgesDrawEachSegment)
{
    ZoneCase c(true, {1.0, 2.0}, 2, 2, ramp3);
    draw_cell_zone_edges(c.g, 0, 0);
    EXPECT_EQ(2, c.rec.count("draw_line2"));
}

TEST(ZoneMesh, SidesSplitAtCrossings)
{
    ZoneCase c(true, {1.0, 2.0}, 2, 2, ramp3);
    EXPECT_EQ(1, draw_cell_zone_mesh(c.g, 0, 0));
    // Sides 3 and 1 cross both lines: three pieces each; sides 0 and 2 one.
    EXPECT_EQ(8, c.rec.count("draw_line2")) << c.rec.dump();
    auto lines = c.rec.ops("set_solid_line");
    ASSERT_EQ(8u, lines.size());
    // side 3 runs from corner 0 (the high end) to corner 3
    EXPECT_EQ(style_fill(99), lines[0].args[0]);
    EXPECT_EQ(style_fill(50), lines[1].args[0]);
    EXPECT_EQ(style_fill(0), lines[2].args[0]);
    c.g->ZONE_METHOD = 1;
    c.rec.clear();
    draw_cell_zone_mesh(c.g, 0, 0);
    EXPECT_EQ(4, c.rec.count("draw_line2"));
}

double hole_corner(int i, int j) { return i == 0 && j == 0 ? -999.0 : 1.0; }

TEST(ZoneMesh, HoleCellIsNeitherFilledNorMeshed)
{
    ZoneCase c(true, {0.5}, 2, 2, hole_corner);
    EXPECT_EQ(0, contour_cell(c.g, 0, 0));
    EXPECT_EQ(0, draw_cell_zone_mesh(c.g, 0, 0));
    EXPECT_TRUE(c.rec.shapes().empty());
}

} // namespace
