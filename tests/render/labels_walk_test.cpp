// Chart labels in the back-to-front walk of the cells, and a picture of a
// chart with titles and labels.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "view_fixture.h"
#include "driver/driver_fixture.h"
#include "recording_driver.h"
#include "labels.h"
#include "labels_plot.h"
#include "textdefaults.h"
#include "orv3d.h"
#include "paint.h"

namespace {

// The order of events of one walk: cells painted ("cell i j") and label
// leaders drawn ("leader").
std::vector<std::string> g_events;
std::set<std::pair<int, int>> g_painted;
int g_repaints;

// A cell kind that paints each cell once (the real kinds skip drawn cells)
// and logs it.
void logging_kind(Orv3dGraph *, int i, int j, int)
{
    if (!g_painted.insert({i, j}).second) {
        g_repaints++;
        return;
    }
    g_events.push_back("cell " + std::to_string(i) + " " + std::to_string(j));
}

void interleaving_kind(Orv3dGraph *g, int i, int j, int code);

struct WalkLabels : ::testing::Test {
    ViewChart c;
    RecordingDriver rec;
    std::vector<Orv3dTextItem *> items;
    std::vector<Orv3dTextItem *> list;
    const char *lines[2] = {"Label", nullptr};

    void SetUp() override {
        c.grid(6, 5, [](int i, int j) { return 0.2 * std::sin(i * 0.7) + 0.1 * j; });
        c.g->ZMAX = 3.0;                      // room above the surface
        c.g->ZMIN = -2.0;                     // and below it
        rec.install(c.g);
        g_events.clear();
        g_painted.clear();
        g_repaints = 0;
    }
    void TearDown() override {
        free_label_state(c.g);
        for (Orv3dTextItem *t : items) {
            t->strings = nullptr;             // the lines are the test's
            t->line_count = 0;
            free_text_item(t);
            std::free(t);
        }
        c.g->text_items = nullptr;
    }
    Orv3dTextItem *add(int method) {
        Orv3dTextItem *t = static_cast<Orv3dTextItem *>(std::calloc(1, sizeof(Orv3dTextItem)));
        set_text_item_defaults(t);
        t->TEXT_ATTACH_METHOD = method;
        t->strings = const_cast<char **>(lines);
        t->line_count = 1;
        t->widest_line = 0.05;                // a narrow box: one grid line
        items.push_back(t);
        list.assign(items.begin(), items.end());
        list.push_back(nullptr);
        c.g->text_items = list.data();
        return t;
    }
    // The view, the node cache and the eye put at (ex, ey) in data units.
    void view(double xrot, double ex, double ey, double ez = 3.0) {
        c.g->XROTATION = xrot;
        ASSERT_EQ(1, setup_view(c.g));
        draw_prepare(c.g);
        ASSERT_NE(nullptr, c.g->node_cache);
        const double *d = c.g->data_to_cube;
        c.g->eye_point[0] = d[0] * ex + d[3];
        c.g->eye_point[1] = d[5] * ey + d[7];
        c.g->eye_point[2] = ez;
        c.g->eye_point[3] = 1.0;
        c.g->eye_flags = eye_quadrant(c.g);
        painter_bounds(c.g, c.g->painter_bounds);
    }
    // The walk with the label-aware painter; leaders go into the log.
    void walk() {
        place_label_anchors(c.g);
        rec.clear();
        label_cell_kind = logging_kind;
        current_cell_painter = draw_labels_in_cell;
        draw_labels_before_walk(c.g);
        log_leaders();
        walk_cells(c.g);
        current_cell_painter = nullptr;
        label_cell_kind = nullptr;
    }
    // The same walk with the leaders interleaved into the log where the
    // painter draws them.
    void walk_interleaved();
    // Every leader drawn since the last call becomes a "leader" event (the
    // cell kind logs cells, so both meet in one order through this hook).
    size_t seen = 0;
    void log_leaders() {
        for (; seen < rec.records.size(); seen++)
            if (rec.records[seen].op == "draw_line2")
                g_events.push_back("leader");
    }
    int index_of(const std::string &e) {
        for (size_t k = 0; k < g_events.size(); k++)
            if (g_events[k] == e) return (int)k;
        return -1;
    }
    int leader_index() { return index_of("leader"); }
    // Span walks may reach a cell again; the cell kinds skip a drawn cell,
    // so each is painted once and none is left out.
    void expect_every_cell_once() {
        EXPECT_EQ(5u * 4u, g_painted.size());
        int cells = 0;
        for (const std::string &e : g_events)
            if (e.compare(0, 5, "cell ") == 0) cells++;
        EXPECT_EQ(20, cells);
    }
};

// The painter calls the cell kind and then label drawing; to interleave
// the two logs the cell kind also flushes the leaders recorded so far.
WalkLabels *g_fixture = nullptr;
void interleaving_kind(Orv3dGraph *g, int i, int j, int code)
{
    if (g_fixture) g_fixture->log_leaders();
    logging_kind(g, i, j, code);
}

void WalkLabels::walk_interleaved()
{
    rec.clear();
    seen = 0;
    g_fixture = this;
    label_cell_kind = interleaving_kind;
    current_cell_painter = draw_labels_in_cell;
    draw_labels_before_walk(c.g);
    walk_cells(c.g);
    log_leaders();
    current_cell_painter = nullptr;
    label_cell_kind = nullptr;
    g_fixture = nullptr;
}

TEST_F(WalkLabels, DataCoordinateLabelAboveASurfaceSeenFromBelowGoesBeforeItsCell)
{
    Orv3dTextItem *t = add(ORV3D_ATTACH_DATA_COORD);
    t->TEXT_ATTACH_POINT_X = 2.5;
    t->TEXT_ATTACH_POINT_Y = 1.5;
    t->TEXT_ATTACH_POINT_Z = 2.0;             // above the surface

    int from_below = -1, from_above = -1;
    for (double xrot : {45.0, -45.0, 135.0, -135.0}) {
        c.g->XROTATION = xrot;
        setup_view(c.g);
        draw_prepare(c.g);
        painter_bounds(c.g, c.g->painter_bounds);
        c.g->eye_flags = eye_quadrant(c.g);
        int u = anchor_shows_underside(c.g, 2, 1);
        if (u && from_below < 0) from_below = (int)xrot;
        if (!u && from_above < 0) from_above = (int)xrot;
    }
    ASSERT_GE(from_below + 1000, 0);
    ASSERT_NE(from_below, -1) << "no rotation shows the underside";
    ASSERT_NE(from_above, -1);

    for (int pass = 0; pass < 2; pass++) {
        double xrot = pass == 0 ? from_below : from_above;
        g_events.clear(); g_painted.clear(); g_repaints = 0; seen = 0;
        c.g->XROTATION = xrot;
        ASSERT_EQ(1, setup_view(c.g));
        draw_prepare(c.g);
        c.g->eye_flags = eye_quadrant(c.g);
        painter_bounds(c.g, c.g->painter_bounds);
        place_label_anchors(c.g);
        ASSERT_EQ(1, t->placed);
        walk_interleaved();

        int cell = index_of("cell 2 1"), leader = leader_index();
        ASSERT_GE(cell, 0);
        ASSERT_GE(leader, 0) << "rotation " << xrot;
        if (pass == 0)
            EXPECT_LT(leader, cell) << "seen from below the cell must cover the label";
        else
            EXPECT_GT(leader, cell) << "seen from above the label comes after its cell";
        EXPECT_EQ(1, t->leader_drawn);
        EXPECT_EQ(1, t->box_drawn);
        expect_every_cell_once();
    }
}

TEST_F(WalkLabels, TopRightNodeLabelsComeAfterTheLastCell)
{
    Orv3dTextItem *t = add(ORV3D_ATTACH_DATA_INDEX);
    t->TEXT_ATTACH_INDEX_X = 5;
    t->TEXT_ATTACH_INDEX_Y = 4;
    view(45.0, 8.0, 7.0);                     // the eye beyond the top-right corner
    place_label_anchors(c.g);
    ASSERT_EQ(1, t->placed);
    walk_interleaved();

    int last = index_of("cell 4 3"), leader = leader_index();
    ASSERT_GE(last, 0);
    ASSERT_GE(leader, 0);
    EXPECT_GT(leader, last);
    EXPECT_EQ(g_events.size() - 1, (size_t)leader);   // nothing after it
    expect_every_cell_once();
}

TEST_F(WalkLabels, WideBoxSpanningSeveralLinesPaintsEveryCellOnce)
{
    for (int k = 0; k < 3; k++) {
        Orv3dTextItem *t = add(ORV3D_ATTACH_DATA_COORD);
        t->TEXT_ATTACH_POINT_X = 1.5 + k;
        t->TEXT_ATTACH_POINT_Y = 0.5 + k;
        t->TEXT_ATTACH_POINT_Z = 2.0;
        t->widest_line = 1.2;                 // spans several grid lines
        t->TEXT_PLANE = k == 1 ? 4 : 2;
    }
    for (double ex : {-3.0, 2.4, 9.0})
        for (double ey : {-3.0, 2.2, 8.0}) {
            g_events.clear(); g_painted.clear(); g_repaints = 0;
            view(45.0, ex, ey);
            walk();
            expect_every_cell_once();
            for (Orv3dTextItem *t : items) {
                EXPECT_EQ(1, t->leader_drawn) << ex << "," << ey;
                EXPECT_EQ(1, t->box_drawn) << ex << "," << ey;
                EXPECT_GT(t->span_count, 1);
                for (int s = 0; s < t->span_count; s++)
                    EXPECT_EQ(1, t->span_states[s]);
            }
        }
}

TEST_F(WalkLabels, NodeListLookupsStayInsideTheirWindow)
{
    Orv3dTextItem *t = add(ORV3D_ATTACH_DATA_INDEX);
    t->TEXT_ATTACH_INDEX_X = 1;
    t->TEXT_ATTACH_INDEX_Y = 1;
    view(45.0, -3.0, -3.0);
    place_label_anchors(c.g);
    EXPECT_EQ(nullptr, label_node_at(c.g, -1, 0));
    EXPECT_EQ(nullptr, label_node_at(c.g, 6, 0));
    EXPECT_EQ(nullptr, label_node_at(c.g, 0, 5));
    EXPECT_NE(nullptr, label_node_at(c.g, 5, 4));
    // the window shrinks after the lists were built: no lookup beyond them
    c.g->last_x = 9;
    draw_node_labels(c.g, 8, 0, 0);
    draw_labels_in_cell(c.g, 8, 0, 6);
    c.g->last_x = 5;
    // label lists freed with the node cache
    node_cache_free(c.g);
    EXPECT_EQ(nullptr, c.g->label_state);
}

// A span whose entries are all painted asks for no walk; codes 1 to 5 walk
// nothing extra; a span across the eye line keeps the full bounds.
TEST(LabelSpanBounds, RestrictsTheSpannedAxis)
{
    Orv3dTextItem t{};
    int32_t states[3] = {-1, -1, -1};
    t.TEXT_PLANE = 2;
    t.span_first = 1;
    t.span_count = 3;
    t.span_states = states;
    //              ex ey fx lx hx tx fy ly hy ty
    int b[10] = {5, 5, 0, 4, 6, 9, 0, 4, 6, 9};
    int *r = label_span_bounds(&t, b, 9);      // low side, lines 1..3 below lo
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(1, r[PB_FX]);
    EXPECT_EQ(3, r[PB_LX]);
    EXPECT_EQ(4, r[PB_HX]);
    EXPECT_EQ(3, r[PB_TX]);
    EXPECT_EQ(0, r[PB_FY]);                    // the other axis untouched
    std::free(r);

    t.span_first = 3;                          // lines 3..5 reach across lo = 4
    r = label_span_bounds(&t, b, 6);
    ASSERT_NE(nullptr, r);
    for (int k = 0; k < 10; k++) EXPECT_EQ(b[k], r[k]);
    std::free(r);

    states[0] = states[1] = states[2] = 1;
    EXPECT_EQ(nullptr, label_span_bounds(&t, b, 6));
    t.span_count = 0;
    EXPECT_EQ(nullptr, label_span_bounds(&t, b, 6));
}

// ---- the picture ---------------------------------------------------------------

TEST(LabelPicture, SurfaceWithTitlesAndLabels)
{
    const int w = 480, h = 360;
    DibCanvas canvas(w, h);
    Orv3dGraph *chart = Orv3dCreate();
    ASSERT_NE(nullptr, chart);
    Orv3dData *data = Orv3dMakeGridData(12, 10, -999.0, 1.0, 1.0, 0.0, 0.0, 1);
    for (int i = 0; i < 12; i++)
        for (int j = 0; j < 10; j++)
            data->grid.values[i][j] = std::exp(-((i - 6) * (i - 6) + (j - 4) * (j - 4)) / 10.0);
    chart->WIDTH = w;
    chart->HEIGHT = h;
    orv3d_prepare_dc(chart, canvas.dc());
    const char *header[] = {"Labelled surface", nullptr};
    const char *footer[] = {"footer line", nullptr};
    Orv3dSetValues(chart, SURFACE_DATA, data, HEADER_STRINGS, header, FOOTER_STRINGS, footer,
                   DRAW_SHADED, 1, 0);

    Orv3dTextItem *peak = Orv3dTextCreate(chart);
    const char *peak_lines[] = {"Peak", nullptr};
    Orv3dTextSetValues(peak, TEXT_STRINGS, peak_lines, TEXT_ATTACH_METHOD, 2, 0);
    double px = 6.0, py = 4.0, pz = 1.0;
    Orv3dTextSetValues(peak, TEXT_ATTACH_POINT_X, px, TEXT_ATTACH_POINT_Y, py,
                       TEXT_ATTACH_POINT_Z, pz, TEXT_BACKGROUND_COLOR, (long)RGB(255, 255, 200), 0);

    Orv3dTextItem *pix = Orv3dTextCreate(chart);
    const char *pix_lines[] = {"pixel label", "two lines", nullptr};
    Orv3dTextSetValues(pix, TEXT_STRINGS, pix_lines, TEXT_ATTACH_METHOD, 1,
                       TEXT_ATTACH_PIXEL_X, 60, TEXT_ATTACH_PIXEL_Y, 300,
                       TEXT_OFFSET_X, 70, TEXT_OFFSET_Y, -40, TEXT_BORDER, 1,
                       TEXT_BACKGROUND_COLOR, (long)RGB(200, 230, 255), 0);

    draw_chart(chart, ORV3D_CHANGE_ALL);
    GdiFlush();
    std::string file = std::string("labels_picture.bmp");
    canvas.save_bmp(file.c_str());

    EXPECT_EQ(1, peak->placed);
    EXPECT_EQ(1, peak->leader_drawn);
    EXPECT_EQ(1, peak->box_drawn);
    EXPECT_GT(pix->box.width, 0);
    // the header sits above the plot, the footer below it
    EXPECT_LT(chart->header.box.y + chart->header.box.height, chart->graph_rect.y + 1);
    EXPECT_GT(chart->footer.box.y, chart->graph_rect.y + chart->graph_rect.height - 1);
    // the pixel label's box is filled in its colour
    EXPECT_EQ(RGB(200, 230, 255) & 0xFFFFFF,
              canvas.pixel(pix->box.x + 3, pix->box.y + pix->box.height - 3) & 0xFFFFFF);

    orv3d_free_driver_state(chart);
    chart->dc = nullptr;
    Orv3dDestroy(chart);
    Orv3dFreeData(data, 1);
}

}  // namespace
