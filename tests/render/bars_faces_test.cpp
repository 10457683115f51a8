// Bars through the recording drawing table: footprints, rising and hanging
// colours, per-cell colours, walk codes, zone bands, contour rings and
// zone-data colouring.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "surface_fixture.h"
#include "bars.h"
#include "cstyle.h"
#include "messages.h"

namespace {

// Draws single bars or whole bar surfaces into a driver that records each call, then compares the
// recorded colours, polygons and lines with points computed from the same view. A test fills a
// grid, sets styles, calls prepare, installs the recorder and draws. Each node carries a drawn
// flag that stops a second drawing, so tests clear it, along with the recorder, before drawing a
// bar again. The bar colours named here must agree with those the surface fixture gives its chart,
// because the bar fixture sets none itself.
const long kTop = 0x00D0D0, kBottom = 0xC00000, kMeshTop = 0x000080, kMeshBottom = 0x008000;
// Distinct for each zone and from the bar colours: zone 1 fills with 0x200011 and its line is
// 0x000222, so a recorded colour tells both the zone and whether it is a fill or a line.
long zone_fill(int k) { return 0x100000 * (k + 1) + 0x11; }
long zone_line(int k) { return 0x000100 * (k + 1) + 0x22; }

// A bar chart of the surface fixture with four contour styles (zone k
// filled with zone_fill(k), its line in zone_line(k)) and levels as asked.
struct BarChart : SurfaceChart {
    std::vector<OrvCStyle> styles;
    std::vector<OrvCStyle *> style_list;
    std::vector<double> level_values;
    std::vector<Orv3dCellColor> cell_colors;
    std::vector<Orv3dCellColor *> cell_list;

    BarChart() {
        g->TYPE = 1;
        styles.resize(4);
        for (int k = 0; k < 4; k++)
            styles[k] = OrvCStyle{(int32_t)zone_fill(k), (int32_t)zone_line(k), 1, ORV3D_LPAT_SOLID};
        // The styles have their final size by now, so their addresses stay put. The null added
        // after them is not counted in contour_style_count.
        for (auto &s : styles) style_list.push_back(&s);
        style_list.push_back(nullptr);
        g->CONTOUR_STYLES = style_list.data();
        g->contour_style_count = 4;
    }
    // The vectors of this struct are destroyed before the base destructor runs, so the graph must
    // drop its pointers into them here.
    ~BarChart() {
        g->CONTOUR_STYLES = nullptr;
        g->levels = nullptr;
        g->XY_COLORS = nullptr;
    }
    // Keeps its own copy, so a braced list at the call is enough. A second call replaces the
    // levels the graph points to.
    void levels(std::vector<double> v) {
        level_values = v;
        g->levels = level_values.data();
        g->level_count = (int)level_values.size();
    }
    // The pointer list is rebuilt from scratch, since assigning new records can move them. It ends
    // with a null that xy_color_count leaves out.
    void colors(std::vector<Orv3dCellColor> v) {
        cell_colors = v;
        cell_list.clear();
        for (auto &c : cell_colors) cell_list.push_back(&c);
        cell_list.push_back(nullptr);
        g->XY_COLORS = cell_list.data();
        g->xy_color_count = (int)cell_colors.size();
    }
    // Device point of (x, y, z) as a ring corner: +0.5, truncated.
    Orv3dDevPoint at(double x, double y, double zz) {
        double d[2];
        device(x, y, zz, d);
        // The cast cuts toward zero: 10.5 becomes 11, while -2.7 becomes -2 and not -3. Expected
        // points have to be converted this way to match the recorded ones exactly.
        return Orv3dDevPoint{(int32_t)(d[0] + 0.5), (int32_t)(d[1] + 0.5)};
    }
};

// The fill colours and polygons in order: "F<colour hex> " and "P ".
std::string fill_sequence(const RecordingDriver &rec)
{
    // Other calls are left out, set_fill_color among them, so the string shows just which solid
    // fills come before which polygons. A colour set twice in a row appears twice.
    std::string s;
    char buf[32];
    for (const DrawRecord &r : rec.records) {
        if (r.op == "set_solid_fill") {
            snprintf(buf, sizeof buf, "F%lx ", r.args[0]);
            s += buf;
        } else if (r.op == "fill_polygon2") {
            s += "P ";
        }
    }
    return s;
}

// Direction counts: an edge drawn from q to p does not match.
bool is_ring_edge(const DrawRecord &r, Orv3dDevPoint p, Orv3dDevPoint q)
{
    return r.op == "draw_line2" && r.args == std::vector<long>{p.x, p.y, q.x, q.y};
}

}  // namespace

TEST(BarFootprint, FixedSpacingIsAPercentOfTheBarUnitAndAHistogramSpansToTheNextNode)
{
    BarChart c;
    c.grid(3, 3, [](int i, int j) { return 1.0 + i + j; });
    c.g->XBAR_SPACING = 50.0;
    c.g->YBAR_SPACING = 50.0;
    c.g->min_xspacing = 1.0;
    c.g->min_yspacing = 2.0;   // y bar unit 2: half of it, 1.0 wide
    OrvBarCorners k;
    // In x half of the unit 1 is 0.5, centred on node 1: 0.75 to 1.25. In y half of the unit 2 is
    // 1.0, centred on node 2: 1.5 to 2.5.
    ASSERT_TRUE(bar_footprint(c.g, 1, 2, k));
    // c0 (x high, y low), c1 (x low, y low), c2 (x low, y high), c3 (x high, y high)
    const double want[4][2] = {{1.25, 1.5}, {0.75, 1.5}, {0.75, 2.5}, {1.25, 2.5}};
    for (int n = 0; n < 4; n++) {
        EXPECT_DOUBLE_EQ(k[n][0], want[n][0]) << n;
        EXPECT_DOUBLE_EQ(k[n][1], want[n][1]) << n;
        EXPECT_EQ(k[n][3], 1.0);
    }
    // The x side now runs from node 1 to node 2 instead of being centred. Node 2 has no neighbour
    // to reach, so it is refused just like an index outside the grid.
    c.g->XBAR_FORMAT = 1;
    ASSERT_TRUE(bar_footprint(c.g, 1, 0, k));
    EXPECT_EQ(k[1][0], 1.0);
    EXPECT_EQ(k[0][0], 2.0);
    EXPECT_FALSE(bar_footprint(c.g, 2, 0, k)) << "the last x node starts no histogram bar";
    EXPECT_FALSE(bar_footprint(c.g, -1, 0, k));
    EXPECT_FALSE(bar_footprint(c.g, 0, 3, k));
}

TEST(BarWalk, FixedBarsStandOnEveryNodeAndHistogramBarsOnEveryCell)
{
    // A 3 x 3 grid has nine nodes but only 2 x 2 = 4 cells.
    struct { int format, bars; } table[] = {{0, 9}, {1, 4}};
    for (const auto &t : table) {
        BarChart c;
        c.grid(3, 3, [](int i, int j) { return 1.0 + i + j; });
        c.g->XBAR_FORMAT = c.g->YBAR_FORMAT = t.format;
        c.style(0, 1, 0);
        ASSERT_TRUE(c.prepare());
        RecordingDriver rec;
        rec.install(c.g);
        draw_surface(c.g);
        int drawn = 0;
        for (int i = 0; i < 3; i++)
            for (int j = 0; j < 3; j++)
                drawn += c.node(i, j)->drawn;
        EXPECT_EQ(drawn, t.bars) << "format " << t.format;
        // One colour call for each bar, however many of its faces are painted.
        EXPECT_EQ(rec.count("set_solid_fill"), t.bars);
    }
}

TEST(BarColours, RisingAndHangingBarsTakeTheTopAndBottomColours)
{
    BarChart c;
    // With the origin at 0, node (0, 0) at -1 hangs below it and node (1, 1) at 3 rises above it.
    c.grid(2, 2, [](int i, int j) { return i == 0 && j == 0 ? -1.0 : 1.0 + i + j; });
    c.g->ZORIGIN = 0.0;
    c.style(0, 1, 0);
    ASSERT_TRUE(c.prepare());
    RecordingDriver rec;
    rec.install(c.g);
    struct { int mesh, shaded, i, j; const char *op; long colour; } table[] = {
        {0, 1, 1, 1, "set_solid_fill", kTop},
        {0, 1, 0, 0, "set_solid_fill", kBottom},
        {1, 0, 1, 1, "set_foreground", kMeshTop},
        {1, 0, 0, 0, "set_foreground", kMeshBottom},
    };
    for (const auto &t : table) {
        c.style(t.mesh, t.shaded, 0);
        // Bit 0 of the paint mode is mesh and bit 1 is shading, so the rows use modes 2 and 1. It
        // is set by hand because draw_bar is called directly here, without draw_surface.
        c.g->paint_mode = t.mesh | (t.shaded << 1);
        c.node(t.i, t.j)->drawn = 0;
        rec.clear();
        draw_bar(c.g, t.i, t.j, 6);
        std::vector<DrawRecord> r = rec.ops(t.op);
        ASSERT_FALSE(r.empty()) << t.op;
        EXPECT_EQ(r[0].args[0], t.colour) << t.op << " " << t.i;
    }
    // a hanging bar's upper ring is the origin ring
    c.g->paint_mode = 1;
    c.g->DRAW_HIDDEN_LINES = 1;
    c.node(0, 0)->drawn = 0;
    rec.clear();
    draw_bar(c.g, 0, 0, 1);
    std::vector<DrawRecord> rings = rec.ops("draw_lines2");
    ASSERT_EQ(rings.size(), 2u);
    // A ring starts at its high x, low y corner. The bar is 0.8 wide around node (0, 0), which
    // gives (0.4, -0.4); the first ring lies at the origin, 0, and the second at the value, -1.
    EXPECT_TRUE(same_point(rings[0].points[0], c.at(0.4, -0.4, 0.0)));
    EXPECT_TRUE(same_point(rings[1].points[0], c.at(0.4, -0.4, -1.0)));
}

TEST(BarColours, AValueAtTheOriginIsARisingBarOfZeroHeight)
{
    BarChart c;
    c.grid(2, 2, [](int, int) { return 1.0; });
    // Value and origin are equal, so the bar has no height. Equality counts as rising, and only a
    // value below the origin takes the bottom colour.
    c.g->ZORIGIN = 1.0;
    c.style(0, 1, 0);
    ASSERT_TRUE(c.prepare());
    RecordingDriver rec;
    rec.install(c.g);
    draw_bar(c.g, 0, 0, 6);
    ASSERT_EQ(rec.count("set_solid_fill"), 1);
    EXPECT_EQ(rec.ops("set_solid_fill")[0].args[0], kTop);
}

TEST(BarColours, TheLastMatchingCellColourWinsAndAnUnsetOneFallsBack)
{
    BarChart c;
    c.grid(4, 4, [](int i, int j) { return 1.0 + i + j; });
    c.style(0, 1, 0);
    // An index of -1 matches every column or row. Node (2, 3) matches the first and the last
    // record; the last one wins even though its colour is -1, so the bar falls back to the top
    // colour rather than taking 0x0000FF.
    c.colors({{-1, 3, 0x0000FF}, {1, 3, 0x00FF00}, {2, -1, -1}});
    ASSERT_TRUE(c.prepare());
    RecordingDriver rec;
    rec.install(c.g);
    c.g->DEBUG = 1;
    struct { int i, j; long colour; bool traced; } table[] = {
        {1, 3, 0x00FF00, false},   // the later record for the same cell
        {0, 3, 0x0000FF, false},   // (-1, 3) for the rest of row 3
        {3, 3, 0x0000FF, false},
        {0, 0, kTop, false},       // no record
        {2, 3, kTop, true},        // the last match has no colour
    };
    for (const auto &t : table) {
        rec.clear();
        // Cleared for each row so that a message from an earlier bar can't pass for this one's.
        // The rows name five different nodes, which is why no drawn flag is reset here.
        orv3d_clear_last_message();
        draw_bar(c.g, t.i, t.j, 6);
        ASSERT_FALSE(rec.ops("set_solid_fill").empty());
        EXPECT_EQ(rec.ops("set_solid_fill")[0].args[0], t.colour) << t.i << "," << t.j;
        std::string m = orv3d_last_message() ? orv3d_last_message() : "";
        EXPECT_EQ(m == "Error:  Tried to use unallocated Orv3dXYColor\n", t.traced) << m;
    }
    // the records are read only as far as the list goes
    c.g->xy_color_count = 99;
    // With the count raised to 99 for three records, the closing null has to end the search. Node
    // (1, 3) was already drawn by the first row, so its flag is cleared.
    c.node(1, 3)->drawn = 0;
    rec.clear();
    draw_bar(c.g, 1, 3, 6);
    EXPECT_EQ(rec.ops("set_solid_fill")[0].args[0], 0x00FF00);
}

TEST(BarFaces, UnderTheEyeWithHiddenLinesGivesTwoRingsAndFourVerticals)
{
    BarChart c;
    c.grid(3, 3, [](int i, int j) { return 1.0 + i + j; });
    c.g->ZORIGIN = 0.0;
    c.style(1, 0, 0);
    c.g->DRAW_HIDDEN_LINES = 1;
    ASSERT_TRUE(c.prepare());
    RecordingDriver rec;
    rec.install(c.g);
    draw_bar(c.g, 1, 1, 1);
    ASSERT_EQ(rec.count("draw_lines2"), 2);
    ASSERT_EQ(rec.count("draw_line2"), 4);
    EXPECT_EQ(rec.count("fill_polygon2"), 0);
    std::vector<DrawRecord> v = rec.ops("draw_line2");
    // Corners c0 to c3 of the bar on node (1, 1), 0.4 to each side. Each vertical runs from the
    // origin, 0, up to the node's value, 1 + 1 + 1 = 3.
    const double cx[4] = {1.4, 0.6, 0.6, 1.4}, cy[4] = {0.6, 0.6, 1.4, 1.4};
    for (int k = 0; k < 4; k++)
        EXPECT_TRUE(is_ring_edge(v[k], c.at(cx[k], cy[k], 0.0), c.at(cx[k], cy[k], 3.0))) << k;

    // without hidden lines: the visible cap only, hidden behind the background
    c.g->DRAW_HIDDEN_LINES = 0;
    c.node(1, 1)->drawn = 0;
    rec.clear();
    draw_bar(c.g, 1, 1, 1);
    EXPECT_EQ(rec.count("fill_polygon2"), 1);
    EXPECT_EQ(rec.count("draw_lines2"), 1);
    EXPECT_EQ(rec.count("draw_line2"), 0);
    // Four corners and the first one again, which closes the outline.
    ASSERT_EQ(rec.ops("draw_lines2")[0].points.size(), 5u);
    EXPECT_TRUE(same_point(rec.ops("draw_lines2")[0].points[0], c.at(1.4, 0.6, 3.0)));
    EXPECT_EQ(rec.ops("set_fill_color")[0].args[0], 0xFFFFFF);
}

TEST(BarFaces, SideFacesFollowTheWalkCode)
{
    BarChart c;
    c.grid(3, 3, [](int i, int j) { return 1.0 + i + j; });
    c.style(0, 1, 0);
    ASSERT_TRUE(c.prepare());
    RecordingDriver rec;
    rec.install(c.g);
    // Code 1 paints the cap alone, 2 to 5 add one side face, and 6 to 9 add two. The codes 0 and
    // 10 lie outside that range and paint nothing, yet the node is still marked as drawn.
    struct { int code, polygons; } table[] = {
        {0, 0}, {1, 1}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 3}, {7, 3}, {8, 3}, {9, 3}, {10, 0},
    };
    for (const auto &t : table) {
        c.node(1, 1)->drawn = 0;
        rec.clear();
        draw_bar(c.g, 1, 1, t.code);
        EXPECT_EQ(rec.count("fill_polygon2"), t.polygons) << "code " << t.code;
        EXPECT_EQ(c.node(1, 1)->drawn, 1) << "code " << t.code;
    }
    // code 6 (high x, high y): faces 0 (low x) and 3 (low y)
    c.node(1, 1)->drawn = 0;
    rec.clear();
    draw_bar(c.g, 1, 1, 6);
    std::vector<DrawRecord> p = rec.ops("fill_polygon2");
    // The cap comes first, at p[0], and the two side faces follow it.
    ASSERT_EQ(p.size(), 3u);
    EXPECT_TRUE(same_point(p[1].points[0], c.at(0.6, 0.6, 0.0)));   // L[c1]
    EXPECT_TRUE(same_point(p[1].points[1], c.at(0.6, 1.4, 0.0)));   // L[c2]
    EXPECT_TRUE(same_point(p[1].points[2], c.at(0.6, 1.4, 3.0)));   // U[c2]
    EXPECT_TRUE(same_point(p[2].points[0], c.at(1.4, 0.6, 0.0)));   // L[c0]
    EXPECT_TRUE(same_point(p[2].points[1], c.at(0.6, 0.6, 0.0)));   // L[c1]
    // a second visit in the same walk draws nothing
    rec.clear();
    // The flag set by the draw above is left alone on purpose: it is what keeps this call from
    // painting the bar again.
    draw_bar(c.g, 1, 1, 6);
    EXPECT_EQ(rec.count("fill_polygon2"), 0);
}

TEST(BarFaces, AHoleDrawsNoBarAndLeavesItsFlagClear)
{
    BarChart c;
    // Node (1, 1) holds the hole value, -999, so there is no bar to draw and its flag stays 0.
    c.grid(2, 2, [](int i, int j) { return i == 1 && j == 1 ? -999.0 : 1.0; });
    c.style(0, 1, 0);
    ASSERT_TRUE(c.prepare());
    RecordingDriver rec;
    rec.install(c.g);
    draw_bar(c.g, 1, 1, 6);
    EXPECT_TRUE(rec.shapes().empty());
    EXPECT_EQ(c.node(1, 1)->drawn, 0);
    // These indices have no node behind them, so the call must return before it looks one up.
    draw_bar(c.g, 5, 1, 6);   // outside the grid
    draw_bar(c.g, 0, -1, 6);
    EXPECT_TRUE(rec.shapes().empty());
}

TEST(BarFaces, ABarOutsideThePlotRectangleIsSkipped)
{
    BarChart c;
    c.grid(2, 2, [](int, int) { return 1.0; });
    c.style(0, 1, 0);
    ASSERT_TRUE(c.prepare());
    c.g->VIEW_NORMALIZED = 0;
    RecordingDriver rec;
    rec.install(c.g);
    c.g->graph_rect = Orv3dBox{-5000, -5000, 10, 10};
    draw_bar(c.g, 0, 0, 6);
    EXPECT_EQ(rec.count("fill_polygon2"), 0);
    // A skipped bar is not marked as drawn, so the next call can paint it once the rectangle
    // covers it, without resetting the flag.
    EXPECT_EQ(c.node(0, 0)->drawn, 0);
    c.g->graph_rect = Orv3dBox{0, 0, 408, 208};
    draw_bar(c.g, 0, 0, 6);
    EXPECT_EQ(rec.count("fill_polygon2"), 3);
}

// A bar from 0 to 2.5 with levels {1, 2, 3}, seen with walk code 6.
struct ZonedBar : ::testing::Test {
    BarChart c;
    RecordingDriver rec;
    void SetUp() override {
        // Only the middle bar crosses levels. Its neighbours at 0.5 stay below the first level, in
        // zone 0.
        c.grid(3, 3, [](int i, int j) { return i == 1 && j == 1 ? 2.5 : 0.5; });
        c.g->ZORIGIN = 0.0;
        c.levels({1.0, 2.0, 3.0});
        c.style(0, 1, 0);
        ASSERT_TRUE(c.prepare());
        rec.install(c.g);
    }
    // The mode is a sum of bits: 1 mesh, 2 shading, 4 zones, 8 contours. So 12 is zones with
    // contours, and 5 is mesh with zones. Setting it here bypasses the style chosen in SetUp, and
    // each call starts with a clear flag and an empty recording.
    void draw(int mode, int hidden = 0) {
        c.g->paint_mode = mode;
        c.g->DRAW_HIDDEN_LINES = hidden;
        c.node(1, 1)->drawn = 0;
        rec.clear();
        draw_bar(c.g, 1, 1, 6);
    }
    // the contour ring edges of level z under faces 0 and 3
    int ring_edges(double z) {
        // Walk code 6 shows the low x and low y faces, so a visible ring at z counts 2, one edge
        // on each, and 0 means no ring there.
        int n = 0;
        Orv3dDevPoint c0 = c.at(1.4, 0.6, z), c1 = c.at(0.6, 0.6, z), c2 = c.at(0.6, 1.4, z);
        for (const DrawRecord &r : rec.records)
            n += is_ring_edge(r, c1, c2) || is_ring_edge(r, c0, c1);
        return n;
    }
};

TEST_F(ZonedBar, BandsAreCutAtTheLevelsAndTheTopCapTakesTheTopZone)
{
    draw(4);
    char want[160];
    // The levels cut 0 to 2.5 into bands 0-1, 1-2 and 2-2.5, in zones 0, 1 and 2. Each band sets
    // its colour and paints two side faces, and the cap follows in the last colour: 3 * 2 + 1 = 7
    // polygons. Zone 0 is set once more before the first band.
    snprintf(want, sizeof want, "F%lx F%lx P P F%lx P P F%lx P P P ", zone_fill(0), zone_fill(0),
             zone_fill(1), zone_fill(2));
    EXPECT_EQ(fill_sequence(rec), want);
    std::vector<DrawRecord> p = rec.ops("fill_polygon2");
    ASSERT_EQ(p.size(), 7u);
    const double lo[3] = {0.0, 1.0, 2.0}, hi[3] = {1.0, 2.0, 2.5};
    for (int band = 0; band < 3; band++) {
        const DrawRecord &face = p[2 * band];   // face 0: L[c1], L[c2], U[c2], U[c1]
        EXPECT_TRUE(same_point(face.points[0], c.at(0.6, 0.6, lo[band]))) << band;
        EXPECT_TRUE(same_point(face.points[2], c.at(0.6, 1.4, hi[band]))) << band;
    }
    EXPECT_TRUE(same_point(p[6].points[0], c.at(1.4, 0.6, 2.5)));
    EXPECT_EQ(rec.count("draw_line2"), 0);
    // shaded + zones is the same
    std::string four = fill_sequence(rec);
    draw(6);
    EXPECT_EQ(fill_sequence(rec), four);
}

TEST_F(ZonedBar, ContourRingsInTheBandModesSitOnTheBandBoundaries)
{
    draw(12);
    EXPECT_EQ(ring_edges(1.0), 2);
    EXPECT_EQ(ring_edges(2.0), 2);
    EXPECT_EQ(ring_edges(0.0), 0) << "no ring at the base of the lowest band";
    EXPECT_EQ(rec.count("fill_polygon2"), 7);
    // each ring in the line colour of its level, after its band is filled
    std::vector<DrawRecord> fg = rec.ops("set_foreground");
    ASSERT_EQ(fg.size(), 2u);
    // Level 1.0 has index 0 and level 2.0 index 1, and each ring takes the line colour of the
    // style with the same index. Level 3.0 is above the bar and sets no colour.
    EXPECT_EQ(fg[0].args[0], zone_line(0));
    EXPECT_EQ(fg[1].args[0], zone_line(1));
}

TEST_F(ZonedBar, ContourModesDrawTheStrictRange)
{
    draw(8);
    // Only levels strictly between 0 and 2.5 get a ring, which leaves out 3.0.
    EXPECT_EQ(ring_edges(1.0), 2);
    EXPECT_EQ(ring_edges(2.0), 2);
    EXPECT_EQ(rec.count("fill_polygon2"), 3) << "the background silhouette";
    EXPECT_EQ(rec.count("draw_lines2"), 0) << "no outline";
    draw(8, 1);
    EXPECT_EQ(rec.count("fill_polygon2"), 0);
    EXPECT_EQ(rec.count("draw_lines2"), 2) << "whole rings with hidden lines";
}

TEST_F(ZonedBar, ABarStartingOnALevelGetsThatRingOnlyInTheBandModes)
{
    c.g->ZORIGIN = 1.0;
    // SetUp prepared the chart with origin 0, so it is prepared again for the new one. The bar now
    // runs from 1.0 to 2.5, and its base lies exactly on the first level.
    draw_prepare(c.g);
    draw(12);
    EXPECT_EQ(ring_edges(1.0), 2);
    EXPECT_EQ(ring_edges(2.0), 2);
    draw(14);
    EXPECT_EQ(ring_edges(1.0), 2);
    // Without the zones bit a level must lie strictly above the base, so 1.0 drops out and 2.0
    // stays; adding shading, mode 10, changes nothing.
    draw(8);
    EXPECT_EQ(ring_edges(1.0), 0);
    EXPECT_EQ(ring_edges(2.0), 2);
    draw(10);
    EXPECT_EQ(ring_edges(1.0), 0);
    EXPECT_EQ(ring_edges(2.0), 2);
}

TEST_F(ZonedBar, MeshAndZonesOutlinesEachBandInItsZoneColour)
{
    draw(5, 1);
    std::vector<DrawRecord> lines = rec.ops("set_solid_line");
    // One line colour set ahead of the bands and then one for each of the three, hence the k + 1
    // below. The outlines use the zone's fill colour, not its line colour.
    ASSERT_EQ(lines.size(), 4u);
    for (int k = 0; k < 3; k++)
        EXPECT_EQ(lines[k + 1].args[0], zone_fill(k)) << k;
    // with hidden lines: both rings whole and four verticals per band
    EXPECT_EQ(rec.count("draw_lines2"), 2);
    // Four verticals for each of three bands: 4 * 3 = 12.
    EXPECT_EQ(rec.count("draw_line2"), 12);
}

TEST_F(ZonedBar, WithoutContourStylesTheZoneColourStaysAsItWas)
{
    c.g->CONTOUR_STYLES = nullptr;
    c.g->contour_style_count = 0;
    draw(4);
    // The bands are still cut and painted, 7 polygons in all, but no colour is set between them,
    // so they keep whatever fill was active.
    EXPECT_EQ(fill_sequence(rec), "P P P P P P P ");
    draw(12);
    EXPECT_EQ(rec.count("draw_line2"), 0) << "no style, no ring";
    EXPECT_EQ(rec.count("fill_polygon2"), 7);
}

TEST_F(ZonedBar, WithoutLevelsTheBarIsOneBandOfZoneZero)
{
    c.g->levels = nullptr;
    c.g->level_count = 0;
    draw(4);
    char want[64];
    // Nothing cuts the bar, so its two side faces and the cap are all that is painted, in zone 0
    // although the value is 2.5.
    snprintf(want, sizeof want, "F%lx F%lx P P P ", zone_fill(0), zone_fill(0));
    EXPECT_EQ(fill_sequence(rec), want);
}

// Zone data of 3 x 2 nodes for a surface of 3 x 3.
struct ZoneDataBar : ZonedBar {
    std::vector<std::vector<double>> wz;
    std::vector<double *> wrows;
    void SetUp() override {
        ZonedBar::SetUp();
        // 1.5 lies between levels 1 and 2, so all the zone data is in zone 1, while the bar's own
        // top at 2.5 would be in zone 2. The colour thus shows which of the two was used.
        wz.assign(3, std::vector<double>(2, 1.5));   // zone 1
        for (auto &r : wz) wrows.push_back(r.data());
        Orv3dWorkData &w = c.g->zone_work;
        w.valid = 1; w.empty = 0; w.type = ORV3D_DATA_IRGRID;
        w.nx = 3; w.ny = 2; w.hole = -999.0;
        // The coordinates are borrowed from the surface, whose y list has three entries; ny = 2
        // limits the zone data to the first two.
        w.xgrid = c.xs.data(); w.ygrid = c.ys.data(); w.values = wrows.data();
        c.g->DRAW_ZONES = 1;
    }
    // The record points into vectors that are destroyed before the chart, so it is emptied while
    // they still exist.
    void TearDown() override { c.g->zone_work = Orv3dWorkData{}; }
};

TEST_F(ZoneDataBar, MeshAndZonesOutlinesTheBarInItsSingleZoneColour)
{
    draw(5);
    std::vector<DrawRecord> lines = rec.ops("set_solid_line");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].args[0], zone_fill(1));
    EXPECT_EQ(rec.count("set_foreground"), 0);
    draw(4);
    char want[64];
    // A single colour and three polygons: with zone data the bar is not cut at the levels, unlike
    // the seven polygons it gives without.
    snprintf(want, sizeof want, "F%lx P P P ", zone_fill(1));
    EXPECT_EQ(fill_sequence(rec), want);
}

TEST_F(ZoneDataBar, ANodeBeyondTheZoneDataIsDrawnWithoutIt)
{
    // node (1, 2) lies outside the 3 x 2 zone data: ordinary bands
    c.node(1, 2)->drawn = 0;
    c.g->paint_mode = 4;
    rec.clear();
    draw_bar(c.g, 1, 2, 6);
    char want[64];
    // Here j = 2 is past the last zone row, so the bar's own value decides. At 0.5 it stays below
    // the first level and is a single band of zone 0.
    snprintf(want, sizeof want, "F%lx F%lx P P P ", zone_fill(0), zone_fill(0));
    EXPECT_EQ(fill_sequence(rec), want);
}

TEST(BarFaces, CapVisibilityHoldsForFarDeviceCoordinates)
{
    BarChart c;
    c.grid(2, 2, [](int, int) { return 1.0; });
    c.style(0, 1, 0);
    ASSERT_TRUE(c.prepare());
    RecordingDriver rec;
    rec.install(c.g);
    // a ring near the clamp limit: its turn products need 64 bits
    const int32_t B = 1000000000;
    // The same square walked in opposite directions from the same corner. Its sides are 2 * 10^9
    // long, so a product of two reaches 4 * 10^18, far beyond 32 bits but within 64.
    OrvBarRing up = {{B, -B}, {-B, -B}, {-B, B}, {B, B}, {B, -B}};
    OrvBarRing down = {{B, -B}, {B, B}, {-B, B}, {-B, -B}, {B, -B}};
    const Orv3dDevPoint *p0 = &up[0];
    int turn_up = points_turn((const OrvDevicePoint *)p0, (const OrvDevicePoint *)&up[1],
                              (const OrvDevicePoint *)&up[2]);
    draw_bar_face(c.g, up, up, ORV3D_BAR_TOP, ORV3D_BAR_OUTLINE);
    draw_bar_face(c.g, down, down, ORV3D_BAR_TOP, ORV3D_BAR_OUTLINE);
    ASSERT_EQ(rec.count("draw_lines2"), 1) << "exactly one of two opposite turns faces the eye";
    // Both rings start at (B, -B), so the second point is the one that tells them apart. A turn of
    // 0 marks the ring whose top faces the eye.
    EXPECT_TRUE(same_point(rec.ops("draw_lines2")[0].points[1], turn_up == 0 ? up[1] : down[1]));
    rec.clear();
    draw_bar_face(c.g, up, up, ORV3D_BAR_BOTTOM, ORV3D_BAR_OUTLINE);
    draw_bar_face(c.g, down, down, ORV3D_BAR_BOTTOM, ORV3D_BAR_OUTLINE);
    EXPECT_EQ(rec.count("draw_lines2"), 1);
}
