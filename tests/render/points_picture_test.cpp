// Real pictures of scatter charts and of every marker shape: drawn through
// the Windows drawing table into a 32-bpp DIB section, checked at projected
// points and written as BMP files into the build folder for looking at.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "view_fixture.h"
#include "driver/driver_fixture.h"
#include "surface_fixture.h"
#include "markers.h"
#include "points.h"

namespace {

// The canvas takes the 408 by 208 size of the chart's inside, so a node's device position can be
// looked up directly as a canvas pixel.
const int W = 408, H = 208;

struct ScatterPicture : ::testing::Test {
    SurfaceChart c;
    DibCanvas canvas{W, H};
    // The chart borrows these arrays through raw pointers: series points into pts, style_list into
    // styles. They must stay alive and must not grow while the chart uses them.
    std::vector<std::vector<Orv3dPoint>> pts;
    std::vector<Orv3dSeries> series;
    std::vector<Orv3dSeriesStyle> styles;
    std::vector<Orv3dSeriesStyle *> style_list;
    void SetUp() override {
        c.g->dc = canvas.dc();
        GetObjectA(GetStockObject(BLACK_BRUSH), sizeof c.g->brush_state, &c.g->brush_state);
        set_draw_procs(c.g, orv3d_windows_driver());
    }
    void TearDown() override {
        // Driver state is freed while the canvas and its DC still exist. canvas is declared after
        // c, so it is destroyed before the chart.
        orv3d_free_driver_state(c.g);
        free_point_order(c.g);
        // style_list is also destroyed before c, so the chart must not keep a pointer to it.
        c.g->data_styles.list = nullptr;
    }
    // three spirals of points, each series its own marker and colour
    void spirals() {
        const int32_t colours[3] = {0x0000FF, 0x00A000, 0xFF0000};
        const int32_t shapes[3] = {ORV3D_SHAPE_BOX, ORV3D_SHAPE_TRIANGLE, ORV3D_SHAPE_DOT};
        pts.assign(3, {});
        for (int s = 0; s < 3; s++) {
            for (int k = 0; k < 12; k++) {
                // Radius and height grow with k: for s = 0, k = 11 the angle is 5.5, r = 4.25 and
                // z = 8.7. With r at most 4.25 around (5, 5), all points stay within the 0 to 10
                // limits.
                double a = k * 0.5 + s * 2.1, r = 1.5 + 0.25 * k;
                pts[s].push_back(Orv3dPoint{5 + r * std::cos(a), 5 + r * std::sin(a), 1.0 + 0.7 * k});
            }
            styles.push_back(Orv3dSeriesStyle{{ORV3D_LPAT_SOLID, 0x808080, 1}, shapes[s], colours[s], 7});
        }
        // Addresses are taken only after pts and styles are complete, because a later push_back
        // could move the elements and leave these pointers dangling.
        for (auto &p : pts) series.push_back(Orv3dSeries{(int)p.size(), p.data()});
        for (auto &s : styles) style_list.push_back(&s);
        style_list.push_back(nullptr);
        c.g->data_styles.list = style_list.data();
        c.g->data_styles.count = 3;
        Orv3dWorkData &w = c.g->surface_work;
        w.valid = 1; w.empty = 0; w.type = ORV3D_POINT;
        w.nseries = 3; w.series = series.data(); w.hole = -999.0;
        c.g->TYPE = 2;
        c.g->XMIN = c.g->YMIN = c.g->ZMIN = 0.0;
        c.g->XMAX = c.g->YMAX = c.g->ZMAX = 10.0;
        c.g->data_zmin = 0.0;
        c.g->data_zmax = 10.0;
        // The origin plane lies at ZMIN, so drop lines end on the floor. The foot check below
        // projects z = 0.0 for this reason.
        c.g->ZORIGIN = 0.0;
        c.g->DRAW_DROP_LINES = 1;
    }
};

}  // namespace

TEST_F(ScatterPicture, ThreeSeriesWithDropLines)
{
    spirals();
    c.style(1, 0, 0);   // the three-dimensional view
    ASSERT_TRUE(c.prepare());
    draw_plot_area(c.g);
    // GDI may batch drawing calls. The DIB memory is complete for reading only after the flush.
    GdiFlush();
    canvas.save_bmp("points_scatter_drop_lines.bmp");
    // node_at reads the node cache, so the nodes are prepared again before the lookups.
    draw_prepare(c.g);
    // the nearest point of each series shows its colour at its centre, and
    // its drop line reaches the floor below it
    for (int s = 0; s < 3; s++) {
        // Smaller depth means nearer to the eye. Points are painted deepest first, so no other
        // marker of the same series is painted over this one later.
        int best = 0;
        for (int k = 1; k < 12; k++)
            if (point_depth(c.g, pts[s][k].x, pts[s][k].y, pts[s][k].z) <
                point_depth(c.g, pts[s][best].x, pts[s][best].y, pts[s][best].z))
                best = k;
        OrvNode *n = node_at(c.g, s, best);
        EXPECT_EQ(canvas.pixel(n->x, n->y), (COLORREF)styles[s].symbol_color) << s;
        EXPECT_GT(canvas.count(styles[s].symbol_color), 12 * 10) << s;
    }
    EXPECT_GT(canvas.count(0x808080), 200) << "drop lines";
    double foot[2];
    c.device(pts[0][11].x, pts[0][11].y, 0.0, foot);
    // Adding 0.5 before the cast rounds to the nearest pixel. The 3 by 3 search around it
    // tolerates a line end that is one pixel off.
    int fx = (int)(foot[0] + 0.5), fy = (int)(foot[1] + 0.5);
    bool line_at_foot = false;
    for (int dy = -1; dy <= 1; dy++)
        for (int dx = -1; dx <= 1; dx++)
            line_at_foot |= canvas.pixel(fx + dx, fy + dy) == 0x808080;
    EXPECT_TRUE(line_at_foot);
}

TEST_F(ScatterPicture, TheFlatViewHasMarkersButNoDropLines)
{
    spirals();
    c.style(0, 0, 0);
    c.g->contours_wanted = 1;
    c.g->paint_mode = 0;
    ASSERT_TRUE(setup_view(c.g));
    draw_plot_area(c.g);
    GdiFlush();
    canvas.save_bmp("points_scatter_flat.bmp");
    // DRAW_DROP_LINES is still 1 from spirals(), so the missing grey comes from the flat view and
    // not from the switch.
    EXPECT_EQ(canvas.count(0x808080), 0);
    for (int s = 0; s < 3; s++)
        EXPECT_GT(canvas.count(styles[s].symbol_color), 12 * 10) << s;
}

TEST(MarkerPicture, AllSixteenShapes)
{
    // One column per shape and one row per size, in 24-pixel cells. Shape 16 is centred at x = 15
    // * 24 + 12 = 372, and the largest size, 15, fits inside its cell.
    const int MW = 16 * 24, MH = 3 * 24;
    DibCanvas canvas{MW, MH};
    ViewChart c;
    c.g->dc = canvas.dc();
    GetObjectA(GetStockObject(BLACK_BRUSH), sizeof c.g->brush_state, &c.g->brush_state);
    set_draw_procs(c.g, orv3d_windows_driver());
    const int sizes[3] = {7, 11, 15};
    for (int row = 0; row < 3; row++)
        for (int shape = 1; shape <= 16; shape++) {
            OrvSymbol sym{shape, 0x000000, sizes[row]};
            draw_procs.set_solid_line(c.g, 0);
            draw_procs.set_solid_fill(c.g, 0);
            // marker_painter picks the paint function for the symbol, and the second call runs it
            // with the size and the centre.
            marker_painter(c.g, &sym)(c.g, sizes[row], (shape - 1) * 24 + 12, row * 24 + 12);
        }
    GdiFlush();
    canvas.save_bmp("markers_all_shapes.bmp");
    // every shape but "none" leaves ink in its cell, none outside it
    for (int shape = 1; shape <= 16; shape++) {
        // Ink is summed over all three sizes. The column of shape 1 must stay empty, which also
        // shows that shape 2 does not spill to its left.
        int ink = 0;
        for (int y = 0; y < MH; y++)
            for (int x = (shape - 1) * 24; x < shape * 24; x++)
                ink += canvas.pixel(x, y) == 0;
        if (shape == 1)
            EXPECT_EQ(ink, 0);
        else
            EXPECT_GT(ink, 10) << shape;
    }
    // the filled shapes fill their centre, the open ones leave it empty
    for (int shape : {2, 3, 4, 5, 12})
        EXPECT_EQ(canvas.pixel((shape - 1) * 24 + 12, 2 * 24 + 12), 0u) << shape;
    // The centre is read in the size 15 row, at y = 60, where an open shape has the most room
    // inside its outline. Shape 10 is read at x = 228.
    for (int shape : {10, 11, 14, 15, 16})
        EXPECT_EQ(canvas.pixel((shape - 1) * 24 + 12, 2 * 24 + 12), 0xFFFFFFu) << shape;
    orv3d_free_driver_state(c.g);
}
