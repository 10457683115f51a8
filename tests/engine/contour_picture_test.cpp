// Pictures of the sample hill drawn through the Windows driver into a DIB:
// a flat contour chart with zones and lines, and a zoned 3-D surface drawn
// cell by cell in the painter's order.  The BMP files land in the build
// folder for looking at; the checks count zone colours in them.
#include <gtest/gtest.h>

#include <string>

#include "contour_fixture.h"
#include "datafile.h"
#include "driver/driver_fixture.h"

namespace {

struct HillPicture : ContourChart {
    DibCanvas canvas{420, 220};
    Orv3dData *data = nullptr;

    explicit HillPicture(bool three_d) {
        data = Orv3dReadData(PLEXA_SOURCE_DIR "/examples/data/hill.dat", nullptr);
        EXPECT_NE(nullptr, data);
        if (!data) return;
        Orv3dData *d = data;
        grid(d->grid.nx, d->grid.ny, [d](int i, int j) { return d->grid.values[i][j]; });
        DeleteDC(dc);
        dc = CreateCompatibleDC(nullptr);   // kept for the fixture's destructor
        g->dc = canvas.dc();
        g->pen_state.width = 1;
        GetObjectA(GetStockObject(BLACK_BRUSH), sizeof g->brush_state, &g->brush_state);
        set_draw_procs(g, orv3d_windows_driver());
        g->DRAW_ZONES = 1;
        g->DRAW_MESH = three_d;
        g->graph_rect = {4, 4, 412, 212};
        std::vector<double> lv;
        for (int k = 0; k < 10; k++)
            lv.push_back(g->ZMIN + (g->ZMAX - g->ZMIN) * (k + 0.5) / 10.0);
        levels(lv);
        trace();
        view();
    }
    ~HillPicture() {
        orv3d_free_driver_state(g);
        if (data) Orv3dFreeData(data, 1);
    }
    int zone_colours() const {
        int n = 0;
        for (int zone = 0; zone <= g->level_count; zone++)
            if (canvas.count(orv3d_default_cstyles()[cstyle_number(g, zone)].fill_color) > 0) n++;
        return n;
    }
};

HillPicture *painting;
void paint_cell(Orv3dGraph *g, int i, int j, int)
{
    int ci = i - g->contour_grid.x0, cj = j - g->contour_grid.y0;
    if (contour_cell(g, ci, cj))
        draw_cell_zone_edges(g, ci, cj);
}

TEST(ContourPicture, FlatContourChart)
{
    HillPicture p(false);
    ASSERT_NE(nullptr, p.data);
    draw_zones_2d(p.g);
    draw_contour_lines(p.g);
    p.canvas.save_bmp("contour_flat_hill.bmp");
    EXPECT_GE(p.zone_colours(), 8);
    EXPECT_GT(p.canvas.count(RGB(0, 0, 0)), 500);     // the black contour lines
}

TEST(ContourPicture, ZonedSurface)
{
    HillPicture p(true);
    ASSERT_NE(nullptr, p.data);
    painting = &p;
    OrvCellPainter saved = current_cell_painter;
    current_cell_painter = paint_cell;
    walk_cells(p.g);
    current_cell_painter = saved;
    p.canvas.save_bmp("contour_surface_hill.bmp");
    EXPECT_GE(p.zone_colours(), 5);
}

} // namespace
