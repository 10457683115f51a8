// Real pictures: surfaces drawn through the Windows drawing table into a
// 32-bpp DIB section, checked at projected points and written as BMP
// files into the build folder for looking at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "surface_fixture.h"
#include "driver/driver_fixture.h"
#include "datafile.h"
#include "orv3d.h"
#include "paint.h"

namespace {

const int W = 408, H = 208;
const COLORREF kTop = 0x00D0D0, kBottom = 0xC00000, kMeshTop = 0x000080, kMeshBottom = 0x008000;

double wave(int i, int j) { return std::sin(i * 0.33) * std::cos(j * 0.33); }

// A chart of the surface fixture drawing with the Windows table into a DIB.
struct Picture : ::testing::Test {
    SurfaceChart c;
    DibCanvas canvas{W, H};
    void SetUp() override {
        c.g->dc = canvas.dc();
        GetObjectA(GetStockObject(BLACK_BRUSH), sizeof c.g->brush_state, &c.g->brush_state);
        set_draw_procs(c.g, orv3d_windows_driver());
    }
    void TearDown() override {
        orv3d_free_driver_state(c.g);
    }
    void paint(const char *file) {
        ASSERT_TRUE(c.prepare());
        draw_plot_area(c.g);
        GdiFlush();
        canvas.save_bmp(file);
        draw_prepare(c.g);   // the node cache again, for the checks
    }
    COLORREF at(Orv3dDevPoint p) { return canvas.pixel(p.x, p.y); }
    // a colour anywhere in the 3 x 3 pixels around p
    bool near_colour(Orv3dDevPoint p, COLORREF a, COLORREF b) {
        for (int dy = -1; dy <= 1; dy++)
            for (int dx = -1; dx <= 1; dx++) {
                COLORREF v = canvas.pixel(p.x + dx, p.y + dy);
                if (v == a || v == b) return true;
            }
        return false;
    }
    Orv3dDevPoint mid(Orv3dDevPoint a, Orv3dDevPoint b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }
    bool painted(int x, int y) {
        COLORREF v = canvas.pixel(x, y);
        return v == kTop || v == kBottom || v == kMeshTop || v == kMeshBottom;
    }
    // Background pixels enclosed by the surface: the picture flooded from
    // its border through everything that is not surface, mesh or skirt;
    // what the flood cannot reach is a gap between cells.
    int pinholes() {
        std::vector<char> seen(W * H, 0);
        std::vector<int> todo;
        for (int x = 0; x < W; x++) { todo.push_back(x); todo.push_back((H - 1) * W + x); }
        for (int y = 0; y < H; y++) { todo.push_back(y * W); todo.push_back(y * W + W - 1); }
        while (!todo.empty()) {
            int p = todo.back();
            todo.pop_back();
            int x = p % W, y = p / W;
            if (seen[p] || painted(x, y)) continue;
            seen[p] = 1;
            if (x > 0) todo.push_back(p - 1);
            if (x < W - 1) todo.push_back(p + 1);
            if (y > 0) todo.push_back(p - W);
            if (y < H - 1) todo.push_back(p + W);
        }
        int n = 0;
        for (int p = 0; p < W * H; p++)
            if (!seen[p] && !painted(p % W, p / W)) {
                if (n++ < 5) ADD_FAILURE() << "gap at " << p % W << "," << p / W;
            }
        return n;
    }
    // the highest node of the grid
    void peak(int *pi, int *pj) {
        double best = -1e300;
        for (int i = 0; i < 20; i++)
            for (int j = 0; j < 20; j++)
                if (c.z[i][j] > best) { best = c.z[i][j]; *pi = i; *pj = j; }
    }
};

}  // namespace

TEST_F(Picture, SolidShadedSurfaceHasTopColourAtThePeakAndBottomColourOnTheSkirt)
{
    c.grid(20, 20, wave);
    c.style(0, 1, 1);
    paint("surface_solid_shaded.bmp");
    int pi = 0, pj = 0;
    peak(&pi, &pj);
    // the cell next to the peak on the side facing the eye
    Orv3dDevPoint centre;
    cell_centre_point(c.g, pi, pj, &centre);
    EXPECT_EQ(at(centre), kTop) << centre.x << "," << centre.y;
    // the peak sits on the y = 0 side, which faces the eye: its skirt is below it
    ASSERT_EQ(pj, 0);
    ASSERT_NE(c.g->eye_flags & 8, 0);
    Orv3dDevPoint under = mid(c.dev(pi, 0), c.base(pi, 0));
    EXPECT_EQ(at(under), kBottom) << under.x << "," << under.y;
    // no gaps between cells: no background pixel with the surface on both
    // sides of it, across or along
    EXPECT_EQ(pinholes(), 0);
}

TEST_F(Picture, MeshSurfaceHasLinesOnTheProjectedMeshAndBackgroundInside)
{
    c.grid(20, 20, wave);
    c.style(1, 0, 0);
    paint("surface_mesh.bmp");
    // along the near x side (y = 0) every mesh segment is visible
    int on = 0;
    for (int i = 0; i < 19; i++)
        on += near_colour(mid(c.dev(i, 0), c.dev(i + 1, 0)), kMeshTop, kMeshBottom);
    EXPECT_EQ(on, 19);
    // the middle of a near cell is the background (the hidden-line fill)
    Orv3dDevPoint centre;
    cell_centre_point(c.g, 0, 0, &centre);
    EXPECT_EQ(at(centre), RGB(255, 255, 255));
    EXPECT_GT(canvas.count(kMeshTop) + canvas.count(kMeshBottom), 2000);
}

TEST_F(Picture, ShadedMeshSurfaceWithSkirtsOnTheNearSides)
{
    c.grid(20, 20, wave);
    c.style(1, 1, 1);
    paint("surface_shaded_mesh_solid.bmp");
    int pi = 0, pj = 0;
    peak(&pi, &pj);
    Orv3dDevPoint centre;
    cell_centre_point(c.g, pi, pj, &centre);
    EXPECT_TRUE(near_colour(centre, kTop, kTop));   // mesh lines run close by
    // both near skirts, between two of their vertical mesh lines: under the
    // y = 0 side and under the x = 0 side
    EXPECT_EQ(at(mid(mid(c.dev(10, 0), c.dev(11, 0)), mid(c.base(10, 0), c.base(11, 0)))), kBottom);
    EXPECT_EQ(at(mid(mid(c.dev(0, 10), c.dev(0, 11)), mid(c.base(0, 10), c.base(0, 11)))), kBottom);
    EXPECT_EQ(pinholes(), 0);
    // mesh lines on the skirt's top edge
    EXPECT_TRUE(near_colour(mid(c.dev(10, 0), c.dev(11, 0)), kMeshTop, kMeshBottom));
}

TEST_F(Picture, GridWithHolesFromTheExampleFile)
{
    std::string path = std::string(PLEXA_SOURCE_DIR) + "/examples/data/holes.dat";
    char message[256] = "";
    Orv3dData *d = Orv3dReadData(path.c_str(), message);
    ASSERT_NE(d, nullptr) << message;
    ASSERT_EQ(d->type, ORV3D_DATA_GRID);
    const Orv3dGridData &gd = d->grid;
    c.grid(gd.nx, gd.ny, [&](int i, int j) { return gd.values[i][j]; }, gd.hole);
    c.style(1, 1, 1);
    c.g->XROTATION = 75.0;   // steeply from above, to look into the pit
    c.g->ZROTATION = 30.0;
    paint("surface_holes.bmp");
    // the file's pit: holes at (2, 3), (2, 4) and (3, 3); the eight cells
    // around them are not painted: seen from above the pit is open down to
    // the bottom of the z axis, with walls on its far sides
    ASSERT_EQ(gd.values[2][3], gd.hole);
    ASSERT_EQ(gd.values[3][3], gd.hole);
    Orv3dDevPoint inside = mid(c.dev(1, 3), c.dev(3, 4));
    EXPECT_EQ(at(inside), RGB(255, 255, 255)) << inside.x << "," << inside.y;
    int x0 = W, x1 = 0, y0 = H, y1 = 0;
    for (int i = 1; i <= 4; i++)
        for (int j = 2; j <= 5; j++) {
            Orv3dDevPoint p = c.dev(i, j);
            x0 = std::min(x0, p.x); x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y); y1 = std::max(y1, p.y);
        }
    int walls = 0;
    for (int y = y0; y <= y1; y++)
        for (int x = x0; x <= x1; x++)
            walls += canvas.pixel(x, y) == kBottom;
    EXPECT_GT(walls, 20);
    // the hole on the y = 0 edge: the surface is cut there, nothing painted
    // inside cell (6, 0), whose corner (7, 0) is the hole
    ASSERT_EQ(gd.values[7][0], gd.hole);
    Orv3dDevPoint a = c.dev(6, 0), b = c.dev(6, 1), e = c.dev(7, 1);
    Orv3dDevPoint cut = {(a.x + b.x + e.x) / 3, (a.y + b.y + e.y) / 3};
    EXPECT_NE(at(cut), kTop) << cut.x << "," << cut.y;
    Orv3dFreeData(d, 1);
}

// The whole engine: a chart made by Orv3dCreate, the example data set, the
// update pass and the chart paint into a DIB section; first with the new
// chart's settings (a mesh), then shaded and solid.
TEST(EnginePicture, HillDataAsDefaultMeshAndAsShadedSolid)
{
    std::string path = std::string(PLEXA_SOURCE_DIR) + "/examples/data/hill.dat";
    char message[256] = "";
    Orv3dData *d = Orv3dReadData(path.c_str(), message);
    ASSERT_NE(d, nullptr) << message;
    DibCanvas canvas(480, 360);
    Orv3dGraph *chart = Orv3dCreate();
    ASSERT_NE(chart, nullptr);
    chart->WIDTH = 480;
    chart->HEIGHT = 360;
    orv3d_prepare_dc(chart, canvas.dc());
    Orv3dSetValues(chart, SURFACE_DATA, d, 0);
    draw_chart(chart, ORV3D_CHANGE_ALL);
    GdiFlush();
    canvas.save_bmp("engine_hill_default.bmp");
    // black mesh lines on the white background, no surface colour
    EXPECT_GT(canvas.count(RGB(0, 0, 0)), 3000);
    EXPECT_EQ(canvas.count(RGB(0xD3, 0xD3, 0xD3)), 0);

    canvas.clear(RGB(255, 255, 255));
    Orv3dSetValues(chart, DRAW_SHADED, 1, SOLID_SURFACE, 1, 0);
    draw_chart(chart, ORV3D_CHANGE_ALL);
    GdiFlush();
    canvas.save_bmp("engine_hill_shaded_solid.bmp");
    EXPECT_GT(canvas.count(RGB(0xD3, 0xD3, 0xD3)), 1000);   // the default top colour
    EXPECT_GT(canvas.count(RGB(0x70, 0x70, 0x70)), 100);    // the default bottom colour (skirts)

    Orv3dSetValues(chart, SURFACE_DATA, (void *)nullptr, 0);
    orv3d_free_driver_state(chart);
    chart->dc = nullptr;
    Orv3dDestroy(chart);
    Orv3dFreeData(d, 1);
}
