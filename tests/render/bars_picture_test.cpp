// Real pictures of bar charts: drawn through the Windows drawing table into
// a 32-bpp DIB section, checked at projected points and written as BMP
// files into the build folder for looking at.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "surface_fixture.h"
#include "driver/driver_fixture.h"
#include "bars.h"
#include "cstyle.h"
#include "levels.h"

namespace {

const int W = 408, H = 208;
const COLORREF kTop = 0x00D0D0, kBottom = 0xC00000;

double hill(int i, int j) { return 1.0 + 4.0 * std::sin(i * 0.3) * std::cos((j - 4) * 0.25); }

struct BarPicture : ::testing::Test {
    SurfaceChart c;
    DibCanvas canvas{W, H};
    std::vector<OrvCStyle> styles;
    std::vector<OrvCStyle *> style_list;
    std::vector<double> levels;
    void SetUp() override {
        c.g->TYPE = 1;
        c.g->dc = canvas.dc();
        GetObjectA(GetStockObject(BLACK_BRUSH), sizeof c.g->brush_state, &c.g->brush_state);
        set_draw_procs(c.g, orv3d_windows_driver());
        // six zones in clearly different colours, black contour lines
        const int32_t fills[6] = {0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0080FF, 0xFF00FF};
        for (int k = 0; k < 6; k++) styles.push_back(OrvCStyle{fills[k], 0, 1, ORV3D_LPAT_SOLID});
        for (auto &s : styles) style_list.push_back(&s);
        style_list.push_back(nullptr);
        c.g->CONTOUR_STYLES = style_list.data();
        c.g->contour_style_count = 6;
        levels = {0.0, 1.0, 2.0, 3.0, 4.0};
        c.g->levels = levels.data();
        c.g->level_count = 5;
    }
    void TearDown() override {
        orv3d_free_driver_state(c.g);
        c.g->CONTOUR_STYLES = nullptr;
        c.g->levels = nullptr;
        c.g->XY_COLORS = nullptr;
    }
    void paint(const char *file) {
        ASSERT_TRUE(c.prepare());
        draw_plot_area(c.g);
        GdiFlush();
        canvas.save_bmp(file);
        draw_prepare(c.g);   // the node cache again, for the checks
    }
    // the pixel at the centre of bar (i, j)'s top cap
    COLORREF top_of(int i, int j) {
        OrvBarCorners k;
        EXPECT_TRUE(bar_footprint(c.g, i, j, k));
        double d[2];
        c.device((k[0][0] + k[1][0]) / 2, (k[1][1] + k[2][1]) / 2, c.z[i][j], d);
        return canvas.pixel((int)(d[0] + 0.5), (int)(d[1] + 0.5));
    }
    COLORREF zone_colour(double v) { return styles[find_level_index(c.g, v)].fill_color; }
};

}  // namespace

TEST_F(BarPicture, ZonedAndShadedBarsShowTheirTopZoneOnTheCap)
{
    c.grid(10, 10, hill);
    c.g->ZORIGIN = c.g->ZMIN;
    c.style(0, 1, 0);
    c.g->DRAW_ZONES = 1;
    paint("bars_zoned_shaded.bmp");
    // a bar no neighbour rises above shows its whole cap in its top zone
    int checked = 0;
    for (int i = 0; i < 10; i++)
        for (int j = 0; j < 10; j++) {
            bool highest = true;
            for (int di = -1; di <= 1; di++)
                for (int dj = -1; dj <= 1; dj++) {
                    int ni = i + di, nj = j + dj;
                    if (ni >= 0 && ni < 10 && nj >= 0 && nj < 10 && c.z[ni][nj] > c.z[i][j])
                        highest = false;
                }
            if (!highest) continue;
            EXPECT_EQ(top_of(i, j), zone_colour(c.z[i][j])) << i << "," << j;
            checked++;
        }
    EXPECT_GT(checked, 0);
    // every zone between the lowest and highest bar shows somewhere
    for (double v = c.g->ZMIN; v <= c.g->ZMAX; v += 1.0)
        EXPECT_GT(canvas.count(zone_colour(v)), 20) << v;
}

TEST_F(BarPicture, HistogramBarsWithMeshAndACellColour)
{
    c.grid(10, 10, hill);
    c.g->XBAR_FORMAT = c.g->YBAR_FORMAT = 1;
    c.g->ZORIGIN = 2.5;   // the lower bars hang below it
    c.style(1, 1, 0);
    Orv3dCellColor red{-1, 0, 0x0000FF};
    Orv3dCellColor *list[] = {&red, nullptr};
    c.g->XY_COLORS = list;
    c.g->xy_color_count = 1;
    paint("bars_histogram_mesh.bmp");
    // the highest bar rises in the top colour; the red row takes its cell colour
    int pi = 0, pj = 0;
    for (int i = 0; i < 9; i++)
        for (int j = 1; j < 9; j++)
            if (c.z[i][j] > c.z[pi][pj]) { pi = i; pj = j; }
    EXPECT_EQ(top_of(pi, pj), kTop);
    EXPECT_GT(canvas.count(kTop), 1000);
    EXPECT_GT(canvas.count(kBottom), 100) << "bars below the origin hang in the bottom colour";
    EXPECT_GT(canvas.count(0x0000FF), 100);
}

TEST_F(BarPicture, HistogramBarsCutIntoZonesWithContourRingsAndMesh)
{
    c.grid(10, 10, hill);
    c.g->XBAR_FORMAT = c.g->YBAR_FORMAT = 1;
    c.g->ZORIGIN = c.g->ZMIN;
    c.style(1, 1, 0);
    c.g->DRAW_ZONES = 1;
    c.g->DRAW_CONTOURS = 1;
    c.g->MESH_TOP_COLOR = 0x404040;
    paint("bars_histogram_zones_contours.bmp");
    // the bands show every zone, the rings are black, the mesh dark grey
    for (double v = c.g->ZMIN; v <= c.g->ZMAX; v += 1.0)
        EXPECT_GT(canvas.count(zone_colour(v)), 20) << v;
    EXPECT_GT(canvas.count(0x000000), 300) << "contour rings";
    EXPECT_GT(canvas.count(0x404040), 300) << "mesh";
}
