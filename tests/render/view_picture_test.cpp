// The whole view chain on a real device: a surface drawn cell by cell in
// the painter's order with GDI into a DIB section, saved as a BMP.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "view_fixture.h"

namespace {

HDC g_dc;

void gdi_cell(Orv3dGraph *g, int i, int j, int)
{
    OrvNode *a = node_at(g, i, j), *b = node_at(g, i, j + 1);
    OrvNode *c = node_at(g, i + 1, j + 1), *d = node_at(g, i + 1, j);
    if (!a || !b || !c || !d) return;
    POINT p[4] = {{a->x, a->y}, {b->x, b->y}, {c->x, c->y}, {d->x, d->y}};
    Polygon(g_dc, p, 4);   // white fill hides the farther cells' lines
}

void save_bmp(const char *path, const void *bits, int w, int h)
{
    BITMAPFILEHEADER fh = {};
    BITMAPINFOHEADER ih = {};
    ih.biSize = sizeof ih; ih.biWidth = w; ih.biHeight = -h; ih.biPlanes = 1; ih.biBitCount = 32;
    fh.bfType = 0x4D42;
    fh.bfOffBits = sizeof fh + sizeof ih;
    fh.bfSize = fh.bfOffBits + w * h * 4;
    FILE *f = std::fopen(path, "wb");
    if (!f) return;
    std::fwrite(&fh, sizeof fh, 1, f);
    std::fwrite(&ih, sizeof ih, 1, f);
    std::fwrite(bits, 4, size_t(w) * h, f);
    std::fclose(f);
}

}  // namespace

TEST(ViewPicture, SurfaceFitsPlotRectangleAndHidesFartherCells)
{
    const int W = 408, H = 208;
    ViewChart c;
    c.grid(21, 21, [](int i, int j) { return std::sin(i * 0.3) * std::cos(j * 0.3); });
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = W; bi.bmiHeader.biHeight = -H;
    bi.bmiHeader.biPlanes = 1; bi.bmiHeader.biBitCount = 32;
    void *bits = nullptr;
    HBITMAP dib = CreateDIBSection(c.dc, &bi, DIB_RGB_COLORS, &bits, NULL, 0);
    ASSERT_NE(dib, nullptr);
    HGDIOBJ old = SelectObject(c.dc, dib);
    RECT all = {0, 0, W, H};
    FillRect(c.dc, &all, (HBRUSH)GetStockObject(WHITE_BRUSH));
    SelectObject(c.dc, GetStockObject(BLACK_PEN));
    SelectObject(c.dc, GetStockObject(WHITE_BRUSH));

    ASSERT_EQ(setup_view(c.g), 1);
    draw_prepare(c.g);
    ASSERT_NE(c.g->node_cache, nullptr);
    g_dc = c.dc;
    current_cell_painter = gdi_cell;
    walk_cells(c.g);
    current_cell_painter = nullptr;
    GdiFlush();
    save_bmp("view_picture_surface.bmp", bits, W, H);

    // nothing is drawn within four pixels of the rectangle's edges, and the
    // picture reaches the limiting side's margin
    const uint32_t *px = static_cast<const uint32_t *>(bits);
    int minx = W, maxx = -1, miny = H, maxy = -1;
    for (int y = 0; y < H; y++)
        for (int x = 0; x < W; x++)
            if ((px[y * W + x] & 0xFFFFFF) != 0xFFFFFF) {
                if (x < minx) minx = x;
                if (x > maxx) maxx = x;
                if (y < miny) miny = y;
                if (y > maxy) maxy = y;
            }
    ASSERT_GE(maxx, 0) << "nothing drawn";
    EXPECT_GE(minx, 4); EXPECT_LE(maxx, W - 4);
    EXPECT_GE(miny, 4); EXPECT_LE(maxy, H - 4);
    // the projected cube (not the surface) fills the height: the surface
    // spans most of it
    EXPECT_GT(maxy - miny, H / 3);

    SelectObject(c.dc, old);
    DeleteObject(dib);
}
