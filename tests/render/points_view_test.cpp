// Scatter points through the recording drawing table: markers and drop
// lines, their order by the eye, the depth-sorted point view with chart
// labels slotted in, the flat loops and the scatter cell kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "view_fixture.h"
#include "recording_driver.h"
#include "painter_order.h"
#include "points.h"
#include "markers.h"
#include "labels.h"
#include "messages.h"

namespace {

// Stands for a missing value in x or z as well as in y; the constructor hands it to the chart as
// the hole value.
const double kHole = -999.0;

// A chart of point data: series of (x, y, z) points, box markers of size 4
// in series colours 0x10, 0x20, ..., solid drop lines of width 1.
struct PointChart : ViewChart {
    // Backing store for the chart's raw pointers: series points into pts, style_list into styles,
    // label_list into labels. The vectors must not be resized once those addresses have been
    // taken.
    std::vector<std::vector<Orv3dPoint>> pts;
    std::vector<Orv3dSeries> series;
    std::vector<Orv3dSeriesStyle> styles;
    std::vector<Orv3dSeriesStyle *> style_list;
    std::vector<Orv3dTextItem> labels;
    std::vector<Orv3dTextItem *> label_list;

    explicit PointChart(std::vector<std::vector<Orv3dPoint>> p) : pts(std::move(p)) {
        g->TYPE = 2;
        // Each series keeps the address of its points, so this runs after pts has been moved into
        // the member and is not changed again.
        for (auto &s : pts) series.push_back(Orv3dSeries{(int)s.size(), s.data()});
        Orv3dWorkData &w = g->surface_work;
        w.valid = 1; w.empty = 0; w.type = ORV3D_POINT;
        w.nseries = (int)series.size(); w.series = series.data(); w.hole = kHole;
        g->XMIN = g->YMIN = g->ZMIN = 0.0;
        g->XMAX = g->YMAX = g->ZMAX = 10.0;
        g->data_zmin = 0.0; g->data_zmax = 10.0;
        // The origin plane is halfway up the z range, so a drop line can run down from a point
        // above 5 or up from a point below it.
        g->ZORIGIN = 5.0;
        for (size_t s = 0; s < pts.size(); s++)
            styles.push_back(Orv3dSeriesStyle{{ORV3D_LPAT_SOLID, 0x77, 1}, ORV3D_SHAPE_BOX,
                                              (int32_t)(0x10 * (s + 1)), 4});
        // The list of addresses is built in a second loop because push_back in the first one may
        // move the styles. The chart gets the list with a null at its end.
        for (auto &s : styles) style_list.push_back(&s);
        style_list.push_back(nullptr);
        g->data_styles.list = style_list.data();
        g->data_styles.count = (int)styles.size();
        g->DRAW_DROP_LINES = 1;
    }
    // The destructor body runs before the vectors are destroyed, so the chart lets go of the
    // borrowed lists while they are still valid.
    ~PointChart() {
        free_point_order(g);
        g->data_styles.list = nullptr;
        g->text_items = nullptr;
    }
    // setup_view must come first, because draw_prepare works on the view it sets up. Success also
    // requires a node cache, since the tests read node positions through node_at.
    bool prepare() {
        if (!setup_view(g)) return false;
        draw_prepare(g);
        return g->node_cache != nullptr;
    }
    // A label on point p of series s at the given depth, its leader drawn
    // from (tag, tag) to (tag, tag).
    void label(int s, int p, double depth, int tag) {
        Orv3dTextItem t{};
        t.identity = ORV3D_TEXT_ID_LABEL;
        t.chart = g;
        t.TEXT_ATTACH_METHOD = ORV3D_ATTACH_DATA_INDEX;
        t.TEXT_ATTACH_INDEX_SERIES = s;
        t.TEXT_ATTACH_INDEX_POINT = p;
        t.TEXT_SHOW = 1;
        t.TEXT_LINE_SHOW = 1;
        t.placed = 1;
        t.background.color = -1;
        t.depth = depth;
        // Both ends of the leader are the same point. order() recognises a label by this
        // zero-length line and reads the tag from its coordinates, so tags must stay below 10.
        t.leader[0] = t.leader[1] = t.leader[2] = t.leader[3] = tag;
        labels.push_back(t);
    }
    // Call this after the last label(): adding another label may move the items and leave the
    // collected addresses stale. The list ends with a null.
    void attach_labels() {
        label_list.clear();
        for (auto &t : labels) label_list.push_back(&t);
        label_list.push_back(nullptr);
        g->text_items = label_list.data();
    }
    // Expected orders are computed from this depth, without looking at the sorted list the chart
    // builds.
    double depth(int s, int p) {
        const Orv3dPoint &q = pts[s][p];
        return point_depth(g, q.x, q.y, q.z);
    }
};

// "M<colour>" for every marker and "L<tag>" for every label leader, in order.
std::string order(const RecordingDriver &rec)
{
    std::string out;
    long colour = 0;
    char buf[32];
    for (const DrawRecord &r : rec.records) {
        // A rectangle record carries no colour, so the last solid fill colour is remembered and
        // printed in hex. Series 0 gives "M10" and series 1 gives "M20".
        if (r.op == "set_solid_fill") colour = r.args[0];
        if (r.op == "fill_rectangle2") {
            snprintf(buf, sizeof buf, "M%lx ", colour);
            out += buf;
        }
        if (r.op == "draw_line2" && r.args[0] == r.args[2] && r.args[1] == r.args[3] && r.args[0] < 10) {
            snprintf(buf, sizeof buf, "L%ld ", r.args[0]);
            out += buf;
        }
    }
    return out;
}

void *failing_alloc(size_t) { return nullptr; }
int allocs_left = 0;
// Lets allocs_left requests through and fails the rest. With 2, the first two calls succeed and
// the third returns null.
void *limited_alloc(size_t n) { return allocs_left-- > 0 ? std::malloc(n) : nullptr; }

}  // namespace

TEST(PointView, PointsAreDrawnDeepestFirst)
{
    PointChart c({{{1, 1, 2}, {9, 9, 8}, {5, 5, 5}}});
    c.g->DRAW_DROP_LINES = 0;
    ASSERT_TRUE(c.prepare());
    RecordingDriver rec;
    rec.install(c.g);
    draw_points_3d(c.g);
    std::vector<DrawRecord> m = rec.ops("fill_rectangle2");
    ASSERT_EQ(m.size(), 3u);
    std::vector<int> idx = {0, 1, 2};
    std::sort(idx.begin(), idx.end(), [&](int a, int b) { return c.depth(0, a) > c.depth(0, b); });
    // The indices are sorted by depth, so different first and last depths prove the points are not
    // all equally deep. Otherwise any order would pass.
    ASSERT_NE(c.depth(0, idx[0]), c.depth(0, idx[2]));
    for (int k = 0; k < 3; k++) {
        OrvNode *n = node_at(c.g, 0, idx[k]);
        EXPECT_EQ(m[k].args[0], n->x - 2) << k;   // size 4: corner 2 left of the centre
        EXPECT_EQ(m[k].args[1], n->y - 2) << k;
        EXPECT_EQ(n->drawn, 1);
    }
    // the list is built once per draw: a second call finds every node drawn
    rec.clear();
    draw_points_3d(c.g);
    EXPECT_EQ(rec.count("fill_rectangle2"), 0);
    // and goes with the node cache
    ASSERT_NE(c.g->point_order, nullptr);
    // The order list refers to nodes by series and point index, so it must not outlive the cache
    // it was built for.
    node_cache_free(c.g);
    EXPECT_EQ(c.g->point_order, nullptr);
}

TEST(PointView, LabelsAreSlottedInByDepth)
{
    PointChart c({{{1, 1, 2}, {5, 5, 5}}, {{9, 9, 8}}});
    c.g->DRAW_DROP_LINES = 0;
    ASSERT_TRUE(c.prepare());
    double d0 = c.depth(0, 0), d1 = c.depth(0, 1), d2 = c.depth(1, 0);
    std::vector<std::pair<double, std::string>> by_depth = {{d0, "M10 "}, {d1, "M10 "}, {d2, "M20 "}};
    std::sort(by_depth.begin(), by_depth.end(), [](auto &a, auto &b) { return a.first > b.first; });
    double deepest = by_depth[0].first, middle = by_depth[1].first, nearest = by_depth[2].first;
    // Labels are added out of depth order, so the expected string can only come from slotting by
    // depth. The result is tag 1, the deepest point, tag 2, the middle point, tag 5, the nearest
    // point, tag 3.
    c.label(0, 0, (deepest + middle) / 2, 2);   // between the first two points drawn
    c.label(1, 0, nearest - 1.0, 3);            // nearer than every point
    c.label(0, 1, deepest + 1.0, 1);            // deeper than every point
    // Its depth would put it in front of everything else, so a missing index check would show up
    // as a leading "L4".
    c.label(0, 5, deepest + 2.0, 4);            // no such point: not drawn here
    c.label(0, 1, middle, 5);                   // equal depth: after its point
    c.attach_labels();
    RecordingDriver rec;
    rec.install(c.g);
    draw_points_3d(c.g);
    std::string want = "L1 " + by_depth[0].second + "L2 " + by_depth[1].second + "L5 " +
                       by_depth[2].second + "L3 ";
    EXPECT_EQ(order(rec), want);
    EXPECT_EQ(c.labels[0].leader_drawn, 1);
    // labels[3] is the one with tag 4. A label that is refused here must keep its leader unmarked.
    EXPECT_EQ(c.labels[3].leader_drawn, 0);
}

TEST(PointView, LabelOnPointChecksTheIndicesAndHoles)
{
    PointChart c({{{1, 1, 2}, {kHole, 1, 1}, {1, 1, kHole}}, {{3, 3, 3}}});
    // Series 0 has three points: index 1 has a hole in x, index 2 a hole in z, and index 3 is past
    // the end. Series 2 does not exist, negative indices are refused, and a label attached by
    // coordinates never counts as being on a point.
    struct { int s, p, method, want; } table[] = {
        {0, 0, ORV3D_ATTACH_DATA_INDEX, 1}, {1, 0, ORV3D_ATTACH_DATA_INDEX, 1},
        {0, 1, ORV3D_ATTACH_DATA_INDEX, 0}, {0, 2, ORV3D_ATTACH_DATA_INDEX, 0},
        {0, 3, ORV3D_ATTACH_DATA_INDEX, 0}, {2, 0, ORV3D_ATTACH_DATA_INDEX, 0},
        {-1, 0, ORV3D_ATTACH_DATA_INDEX, 0}, {0, -1, ORV3D_ATTACH_DATA_INDEX, 0},
        {0, 0, ORV3D_ATTACH_COORD, 0},
    };
    for (const auto &t : table) {
        Orv3dTextItem item{};
        item.TEXT_ATTACH_METHOD = t.method;
        item.TEXT_ATTACH_INDEX_SERIES = t.s;
        item.TEXT_ATTACH_INDEX_POINT = t.p;
        EXPECT_EQ(label_on_point(c.g, &item), t.want) << t.s << "," << t.p;
    }
    EXPECT_EQ(label_on_point(c.g, nullptr), 0);
}

TEST(PointView, AFailedSortAllocationLeavesTheViewEmptyAndTracesIt)
{
    PointChart c({{{1, 1, 2}, {9, 9, 8}, {5, 5, 5}}});
    ASSERT_TRUE(c.prepare());
    RecordingDriver rec;
    rec.install(c.g);
    c.g->DEBUG = 1;
    // Three points need four allocations. With 0 the array fails, and with 1, 2 or 3 the first,
    // second or third record fails after the earlier ones succeeded.
    for (int left : {0, 1, 2, 3}) {   // the array, then each record
        allocs_left = left;
        points_alloc = left == 0 ? failing_alloc : limited_alloc;
        // Cleared on every pass, so the message checked below must come from this failure and not
        // from an earlier one.
        orv3d_clear_last_message();
        rec.clear();
        draw_points_3d(c.g);
        points_alloc = std::malloc;
        EXPECT_TRUE(rec.shapes().empty()) << left;
        // A partly built list must not stay on the chart, or the next draw would take it for a
        // complete one.
        EXPECT_EQ(c.g->point_order, nullptr) << left;
        ASSERT_NE(orv3d_last_message(), nullptr);
        EXPECT_NE(std::string(orv3d_last_message()).find("point"), std::string::npos);
    }
    // the next draw works again
    draw_points_3d(c.g);
    // All three markers appear, which also shows that the failed draws marked no node as drawn.
    EXPECT_EQ(rec.count("fill_rectangle2"), 3);
}

TEST(PointView, DepthCompareSortsDeepestFirstAndHolesFirstOfAll)
{
    // The fields are series, point and depth. The depth 1e308 stands for a hole and exceeds any
    // real depth, so it sorts to the front.
    OrvPointOrder a{0, 0, 5.0}, b{0, 1, 7.0}, h{0, 2, 1e308};
    OrvPointOrder *pa = &a, *pb = &b, *ph = &h;
    // The arguments are addresses of pointers, as qsort passes them for an array of record
    // pointers. A result of -1 puts the first argument earlier: depth 7 comes before depth 5.
    EXPECT_EQ(point_depth_compare(&pb, &pa), -1);
    EXPECT_EQ(point_depth_compare(&pa, &pb), 1);
    EXPECT_EQ(point_depth_compare(&pa, &pa), 0);
    EXPECT_EQ(point_depth_compare(&ph, &pb), -1);
}

struct DropLines : ::testing::Test {
    // With the origin plane at 5, point 0 (z = 8) lies above it and point 1 (z = 2) below it.
    PointChart c{{{{2, 2, 8}, {8, 8, 2}}}};
    RecordingDriver rec;
    void SetUp() override {
        c.g->DRAW_MESH = 1;   // three-dimensional view
        ASSERT_TRUE(c.prepare());
        rec.install(c.g);
    }
    // Ops of drawing point p's marker: "M" marker, "D" drop line.
    std::string draw(int p) {
        OrvNode *n = node_at(c.g, 0, p);
        // The mark is cleared so that a later check for drawn == 1 proves that this very call set
        // it.
        n->drawn = 0;
        rec.clear();
        draw_marker(c.g, &c.styles[0], n, c.pts[0][p].x, c.pts[0][p].y);
        std::string s;
        for (const DrawRecord &r : rec.records) {
            if (r.op == "fill_rectangle2") s += "M";
            if (r.op == "draw_line2") s += "D";
        }
        return s;
    }
};

TEST_F(DropLines, RunFromThePointToTheOriginPlane)
{
    // The line is drawn before the marker, so the marker covers the line's start at the node.
    EXPECT_EQ(draw(1), "DM");
    std::vector<DrawRecord> l = rec.ops("draw_line2");
    OrvNode *n = node_at(c.g, 0, 1);
    double foot[2];
    // The foot keeps the point's x and y and takes z from ZORIGIN, which is 5. The expected pixel
    // is rounded by adding 0.5 and truncating.
    c.device(8, 8, 5.0, foot);
    EXPECT_EQ(l[0].args[0], n->x);
    EXPECT_EQ(l[0].args[1], n->y);
    EXPECT_EQ(l[0].args[2], (long)(foot[0] + 0.5));
    EXPECT_EQ(l[0].args[3], (long)(foot[1] + 0.5));
    // Device y grows downwards, so a foot higher on the screen has the smaller y.
    EXPECT_LT(l[0].args[3], n->y) << "a point below the origin: the line goes up";
    EXPECT_EQ(rec.ops("set_solid_fill")[0].args[0], 0x10);
    // the line in the series' line style
    ASSERT_FALSE(rec.ops("set_line_attributes").empty());
}

TEST_F(DropLines, FollowTheEyeSide)
{
    // The flags are set by hand, without a new view setup. With ORV3D_EYE_TURN1 the marker comes
    // first, also with 1 or 8 added, but with 5 (4 and 1 together) the line comes first again.
    struct { int flags; const char *want; } table[] = {
        {0, "DM"}, {ORV3D_EYE_TURN1, "MD"}, {ORV3D_EYE_TURN1 | 1, "MD"}, {ORV3D_EYE_TURN1 | 8, "MD"},
        {ORV3D_EYE_TURN1 | 5, "DM"}, {ORV3D_EYE_TURN0 | 1, "DM"},
    };
    for (const auto &t : table) {
        c.g->eye_flags = t.flags;
        EXPECT_EQ(draw(0), t.want) << t.flags;
    }
}

TEST_F(DropLines, NoneInTheFlatViewOrWithoutALineAndNoMarkerWithoutASymbol)
{
    // Each step switches off one condition and restores it before the next, so every "M" has a
    // single cause. A line of width 0 counts as no line, even with a solid pattern.
    c.g->DRAW_MESH = 0;
    EXPECT_EQ(draw(0), "M");
    c.g->DRAW_MESH = 1;
    c.styles[0].line.pattern = ORV3D_LPAT_NONE;
    EXPECT_EQ(draw(0), "M");
    c.styles[0].line = Orv3dLineStyle{ORV3D_LPAT_SOLID, 0, 0};
    EXPECT_EQ(draw(0), "M");
    c.styles[0].line = Orv3dLineStyle{ORV3D_LPAT_SOLID, 0, 1};
    c.g->DRAW_DROP_LINES = 0;
    EXPECT_EQ(draw(0), "M");
    c.g->DRAW_DROP_LINES = 1;
    // Either no shape or size 0 suppresses the marker. The drop line is still drawn and the node
    // is still marked as drawn.
    for (auto sym : {std::make_pair(ORV3D_SHAPE_NONE, 4), std::make_pair(ORV3D_SHAPE_BOX, 0)}) {
        c.styles[0].symbol = sym.first;
        c.styles[0].symbol_size = sym.second;
        EXPECT_EQ(draw(0), "D");
        EXPECT_EQ(node_at(c.g, 0, 0)->drawn, 1);
    }
}

TEST(FlatPoints, EverySeriesInOrderSkippingHolesAndOutsidePoints)
{
    // In series 0 the second point has a hole in z and the third has x = 20, beyond XMAX = 10. One
    // marker per series is left.
    PointChart c({{{1, 1, 2}, {1, 1, kHole}, {20, 1, 1}}, {{3, 3, 3}}});
    c.g->DRAW_MESH = 0;
    ASSERT_TRUE(c.prepare());
    RecordingDriver rec;
    rec.install(c.g);
    draw_points_2d(c.g);
    EXPECT_EQ(order(rec), "M10 M20 ");
    // The constructor switched drop lines on, so their absence comes from the flat loop.
    EXPECT_EQ(rec.count("draw_line2"), 0);
}

TEST(FlatPoints, GridMarkersGoByXThenYAndNeedTheNodeCache)
{
    ViewChart c;
    // Six nodes with a hole at (1, 1) leave five markers. The grid has no series of its own, so
    // all of them use the first style.
    c.grid(2, 3, [](int i, int j) { return i == 1 && j == 1 ? -999.0 : 1.0 + i + j; });
    c.g->TYPE = 2;
    c.g->DRAW_MESH = 0;
    Orv3dSeriesStyle first{{ORV3D_LPAT_SOLID, 0, 1}, ORV3D_SHAPE_BOX, 0x42, 4};
    Orv3dSeriesStyle *list[] = {&first, nullptr};
    c.g->data_styles.list = list;
    c.g->data_styles.count = 1;
    ASSERT_TRUE(setup_view(c.g));
    RecordingDriver rec;
    rec.install(c.g);
    draw_grid_markers_2d(c.g);   // no node cache yet: nothing
    EXPECT_TRUE(rec.shapes().empty());
    draw_prepare(c.g);
    ASSERT_NE(c.g->node_cache, nullptr);
    draw_grid_markers_2d(c.g);
    std::vector<DrawRecord> m = rec.shapes();
    ASSERT_EQ(m.size(), 5u);
    // x is the outer loop and y the inner one; (1, 1) is left out because it is the hole.
    const int order_ij[5][2] = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 2}};
    for (int k = 0; k < 5; k++) {
        OrvNode *n = node_at(c.g, order_ij[k][0], order_ij[k][1]);
        EXPECT_EQ(n->drawn, 1);
        ASSERT_EQ(m[k].op, "fill_rectangle2");
        EXPECT_EQ(m[k].args[0], n->x - 2) << k;
        EXPECT_EQ(m[k].args[1], n->y - 2) << k;
    }
    EXPECT_EQ(node_at(c.g, 1, 1)->drawn, 0);
    // list and first are locals that are destroyed before c, so the chart's pointer to them is
    // cleared first.
    c.g->data_styles.list = nullptr;
}

TEST(ScatterNode, DrawsTheFirstStyleOnceAndSkipsHolesAndCulledNodes)
{
    ViewChart c;
    c.grid(3, 3, [](int i, int j) { return i == 2 && j == 2 ? -999.0 : 1.0 + i + j; });
    c.g->TYPE = 2;
    Orv3dSeriesStyle first{{ORV3D_LPAT_SOLID, 0, 1}, ORV3D_SHAPE_BOX, 0x42, 6};
    Orv3dSeriesStyle *list[] = {&first, nullptr};
    c.g->data_styles.list = list;
    c.g->data_styles.count = 1;
    ASSERT_TRUE(setup_view(c.g));
    draw_prepare(c.g);
    RecordingDriver rec;
    rec.install(c.g);
    draw_scatter_node(c.g, 1, 1, 0);
    EXPECT_EQ(rec.count("fill_rectangle2"), 1);
    EXPECT_EQ(rec.ops("set_solid_fill")[0].args[0], 0x42);
    draw_scatter_node(c.g, 1, 1, 0);   // drawn already
    draw_scatter_node(c.g, 2, 2, 0);   // a hole
    // The grid is 3 by 3, so x index 3 is just past the last node. The count below must still be 1
    // after all three calls.
    draw_scatter_node(c.g, 3, 0, 0);   // no such node
    EXPECT_EQ(rec.count("fill_rectangle2"), 1);
    c.g->VIEW_NORMALIZED = 0;
    // The graph rectangle is moved far from the nodes, so node (0, 0) now lies outside it. It is
    // skipped and stays unmarked, unlike a node that was really painted.
    c.g->graph_rect = Orv3dBox{5000, 5000, 10, 10};
    draw_scatter_node(c.g, 0, 0, 0);
    EXPECT_EQ(rec.count("fill_rectangle2"), 1);
    EXPECT_EQ(node_at(c.g, 0, 0)->drawn, 0);
    c.g->data_styles.list = nullptr;
}
