// The plot area sequence: background and clip, back faces and frame,
// floor projection before or after the surface, front edges, the flat
// branch without a node cache, and the preview cube.
#include <gtest/gtest.h>

#include <cmath>

#include "surface_fixture.h"
#include "contour.h"

namespace {

// Marks each contour-point projection in the drawing log: "project 1" while
// a plane projection is swapped in (zones flag of the projection set).
void mark_projection(Orv3dGraph *g)
{
    if (RecordingDriver *r = RecordingDriver::active()) {
        DrawRecord m;
        m.op = "project";
        m.args = {g->DRAW_ZONES, g->data_to_cube[10] == 0.0 ? 1 : 0};
        r->records.push_back(m);
    }
}

struct PlotArea : ::testing::Test {
    SurfaceChart c;
    RecordingDriver rec;
    void (*saved_hook)(Orv3dGraph *) = nullptr;
    void SetUp() override {
        c.grid(6, 6, [](int i, int j) { return std::sin(i * 0.6) * std::cos(j * 0.6); });
        c.style(0, 1, 0);
        saved_hook = project_contour_points_hook;
    }
    void TearDown() override { project_contour_points_hook = saved_hook; }
    void draw() {
        ASSERT_TRUE(c.prepare());
        rec.install(c.g);
        rec.clear();
        project_contour_points_hook = mark_projection;
        draw_plot_area(c.g);
        project_contour_points_hook = saved_hook;
    }
    int first(const std::string &op, size_t from = 0) {
        for (size_t k = from; k < rec.records.size(); k++)
            if (rec.records[k].op == op) return (int)k;
        return -1;
    }
    // index of the first surface cell fill (shape 3 and four points)
    int first_cell() {
        for (size_t k = 0; k < rec.records.size(); k++) {
            const DrawRecord &r = rec.records[k];
            if (r.op == "fill_polygon2" && r.points.size() == 4 && r.args[1] == 3 &&
                (rec.records[k - 1].op == "set_solid_fill"))
                return (int)k;
        }
        return -1;
    }
};

}  // namespace

TEST_F(PlotArea, BackgroundFillsTheInsideAndTheClipIsRemovedAtTheEnd)
{
    c.g->GRAPH_BACKGROUND_COLOR.color = 0x102030;
    draw();
    std::vector<DrawRecord> fr = rec.ops("fill_rectangle");
    ASSERT_GE(fr.size(), 1u);
    EXPECT_EQ(fr[0].args, (std::vector<long>{0, 0, 408, 208}));
    EXPECT_EQ(rec.ops("set_fill_color")[0].args[0], 0x102030);
    std::vector<DrawRecord> clip = rec.ops("set_clip_rectangle");
    // the inside, left off and set again around cells that stay inside it,
    // and removed at the end
    ASSERT_GE(clip.size(), 2u);
    ASSERT_EQ(clip.size() % 2, 0u);
    for (size_t k = 0; k < clip.size(); k += 2) {
        EXPECT_EQ(clip[k].args, (std::vector<long>{0, 0, 408, 208})) << k;
        EXPECT_EQ(clip[k + 1].text, "none") << k;
    }
    EXPECT_EQ(rec.records.back().op, "set_clip_rectangle");
    EXPECT_EQ(c.g->paint_mode, 2);
}

TEST_F(PlotArea, BackFacesAreFilledOnlyWithADataAreaColour)
{
    draw();
    int before = 0;
    for (const DrawRecord &r : rec.ops("set_fill_color")) before += r.args[0] == 0x445566;
    EXPECT_EQ(before, 0);
    c.g->DATA_AREA_BACKGROUND_COLOR.color = 0x445566;
    draw();
    int faces = 0;
    for (size_t k = 1; k < rec.records.size(); k++)
        if (rec.records[k].op == "fill_polygon2" && rec.records[k - 1].op == "set_background" &&
            rec.records[k - 1].args[0] == 0x445566)
            faces++;
    EXPECT_EQ(faces, 3);   // corner view: three back faces
    // the frame edges come after the faces and before the surface
    int frame = first("draw_line2");
    EXPECT_GT(frame, 0);
    EXPECT_LT(frame, first_cell());
}

TEST_F(PlotArea, FloorProjectionGoesBeforeOrAfterTheSurfaceByThePlaneOrientation)
{
    c.g->PROJECT_ZMIN = ORV3D_PROJECT_ZONES;
    draw();   // seen from above: the floor is behind
    ASSERT_EQ(plane_orientation(c.g, ORV3D_FACE_FLOOR), 1);
    int proj = first("project");
    ASSERT_GE(proj, 0) << rec.dump();
    EXPECT_EQ(rec.records[proj].args, (std::vector<long>{1, 1}));   // zones on, z flattened
    EXPECT_LT(proj, first_cell());
    EXPECT_EQ(c.g->DRAW_ZONES, 0);   // the chart's own flags are back
    int lines_after = 0;
    for (size_t k = first_cell(); k < rec.records.size(); k++) lines_after += rec.records[k].op == "draw_line2";
    EXPECT_EQ(lines_after, 0);       // no front edges after a floor behind

    c.g->XROTATION = -40.0;          // from below: the floor is in front
    draw();
    ASSERT_EQ(plane_orientation(c.g, ORV3D_FACE_FLOOR), 0);
    proj = first("project");
    ASSERT_GE(proj, 0);
    EXPECT_GT(proj, first_cell());
    // the front edges follow the projection
    int edges = 0;
    for (size_t k = proj; k < rec.records.size(); k++) edges += rec.records[k].op == "draw_line2";
    int hidden = 0;
    for (int e = 0; e < 12; e++) hidden += !c.g->edge_drawn[e];
    EXPECT_EQ(edges, hidden);
    EXPECT_GT(hidden, 0);
}

TEST_F(PlotArea, AHiddenAxisHasNoEdgesInFrameOrFront)
{
    c.g->XAXIS_SHOW = 0;
    c.g->PROJECT_ZMIN = ORV3D_PROJECT_ZONES;
    c.g->XROTATION = -40.0;
    draw();
    for (int e = 0; e < 4; e++) {
        EXPECT_EQ(c.g->edge_drawn[e], 0);
        EXPECT_EQ(c.g->edge_annotated[e], 0);
    }
    // every line drawn for the cube is an edge along y or z
    double m[16];
    cube_device_matrix(c.g, m);
    for (const DrawRecord &r : rec.ops("draw_line2")) {
        for (int e = 0; e < 4; e++) {
            int x1, y1, x2, y2;
            const double *a = orv_cube_corners[orv_cube_edges[e][0]], *b = orv_cube_corners[orv_cube_edges[e][1]];
            project_cube_point(m, a[0], a[1], a[2], &x1, &y1);
            project_cube_point(m, b[0], b[1], b[2], &x2, &y2);
            EXPECT_NE(r.args, (std::vector<long>{x1, y1, x2, y2})) << "x edge " << e;
        }
    }
}

TEST_F(PlotArea, FlatViewWithOnlyZoneDataDrawsThePlotSquareWithoutANodeCache)
{
    c.style(0, 0, 0);
    c.g->DRAW_ZONES = 1;
    c.g->DATA_AREA_BACKGROUND_COLOR.color = 0x00FF00;
    ASSERT_TRUE(setup_view(c.g));
    c.g->contours_wanted = 1;
    c.g->zone_work = c.g->surface_work;
    c.g->surface_work.valid = 0;
    rec.install(c.g);
    draw_plot_area(c.g);
    EXPECT_EQ(c.g->node_cache, nullptr);
    // the square's outline: five points, closed, the corners of the fill
    std::vector<DrawRecord> fill = polygons(rec, 4);
    ASSERT_EQ(fill.size(), 1u);                // filled in the data-area colour
    int outlines = 0;
    for (const DrawRecord &r : rec.ops("draw_lines2"))
        if (r.points.size() == 5 && same_point(r.points[0], r.points[4]) &&
            same_point(r.points[2], fill[0].points[2]))
            outlines++;
    EXPECT_EQ(outlines, 1);
    c.g->zone_work.valid = 0;
}

TEST(PreviewCube, ErasesTheLastCubeThenDrawsTheNewOneAndResetForgets)
{
    SurfaceChart c;
    c.grid(3, 3, [](int i, int j) { return i * j; });
    c.style(0, 1, 0);
    ASSERT_TRUE(c.prepare());
    RecordingDriver rec;
    rec.install(c.g);
    c.g->action_state = 2;   // rotating about z
    draw_plot_cube(c.g, 0, 0);
    EXPECT_EQ(rec.count("draw_line"), 15);
    int hidden = 0;
    for (int e = 0; e < 12; e++) hidden += !c.g->edge_drawn[e];
    EXPECT_EQ(rec.count("set_dashes"), hidden);    // edges outside the frame are dashed
    std::vector<DrawRecord> first = rec.ops("draw_line");
    // the rotation axis runs along z through the centre
    double m[16];
    cube_device_matrix(c.g, m);
    int x1, y1, x2, y2;
    project_cube_point(m, 0, 0, -1.5, &x1, &y1);
    project_cube_point(m, 0, 0, 1.5, &x2, &y2);
    EXPECT_EQ(first[14].args, (std::vector<long>{x1, y1, x2, y2}));

    rec.clear();
    c.g->ZROTATION = 60.0;
    ASSERT_TRUE(c.prepare());
    draw_plot_cube(c.g, 0, 0);
    std::vector<DrawRecord> lines = rec.ops("draw_line");
    ASSERT_EQ(lines.size(), 30u);
    for (int k = 0; k < 15; k++) EXPECT_EQ(lines[k].args, first[k].args) << k;
    EXPECT_EQ(rec.ops("set_solid_line")[0].args[0], 0xFFFFFF);   // wiped in the background
    EXPECT_EQ(rec.ops("set_solid_line")[1].args[0], 0);

    rec.clear();
    draw_plot_cube(c.g, 0, 1);
    EXPECT_TRUE(rec.records.empty());
    draw_plot_cube(c.g, 0, 0);
    EXPECT_EQ(rec.count("draw_line"), 15);          // nothing left to wipe
    rec.clear();
    c.g->surface_work.valid = 0;
    draw_plot_cube_if_data(c.g, 1);
    EXPECT_TRUE(rec.records.empty());
}
