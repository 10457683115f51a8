// driver_fixture.h -- a chart record set up for driver tests and a
// 32-bpp DIB section to draw into.
#pragma once

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "drawops.h"
#include "graph.h"

// A chart record with the driver's creation defaults: white background,
// black foreground, other colours default, pen width 1, the stock black
// brush, the Windows table installed.
inline Orv3dGraph *make_driver_chart()
{
    Orv3dGraph *g = static_cast<Orv3dGraph *>(std::calloc(1, sizeof(Orv3dGraph)));
    g->BACKGROUND_COLOR = {0xFFFFFF, -1, -1};
    g->GRAPH_BACKGROUND_COLOR = {-1, -1, -1};
    g->LEGEND_BACKGROUND_COLOR = {-1, -1, -1};
    g->DATA_AREA_BACKGROUND_COLOR = {-1, -1, -1};
    g->header.background = {-1, -1, -1};
    g->footer.background = {-1, -1, -1};
    g->header.foreground = -1;
    g->footer.foreground = -1;
    g->FOREGROUND_COLOR = 0;
    g->GRAPH_FOREGROUND_COLOR = -1;
    g->LEGEND_FOREGROUND_COLOR = -1;
    g->SURFACE_TOP_COLOR = 0xD3D3D3;
    g->SURFACE_BOTTOM_COLOR = 0x707070;
    g->extra_palette_color = -1;
    g->xgrid_style.style = *orv3d_default_line_style();
    g->ygrid_style.style = *orv3d_default_line_style();
    g->zgrid_style.style = *orv3d_default_line_style();
    g->pen_state.width = 1;
    GetObjectA(GetStockObject(BLACK_BRUSH), sizeof g->brush_state, &g->brush_state);
    g->color_bits = 24;
    set_draw_procs(g, orv3d_windows_driver());
    return g;
}

inline void free_driver_chart(Orv3dGraph *g)
{
    if (!g)
        return;
    orv3d_free_driver_state(g);
    Orv3dFont *fonts[] = {&g->header.font, &g->footer.font, &g->legend_font, &g->axis_font,
                          &g->axis_title_font};
    for (Orv3dFont *f : fonts)
        if (f->handle)
            DeleteObject(f->handle);
    std::free(g);
}

// A top-down 32-bpp DIB section selected into a memory DC, filled white.
class DibCanvas {
public:
    DibCanvas(int w, int h) : w_(w), h_(h)
    {
        dc_ = CreateCompatibleDC(nullptr);
        BITMAPINFO bi;
        std::memset(&bi, 0, sizeof bi);
        bi.bmiHeader.biSize = sizeof bi.bmiHeader;
        bi.bmiHeader.biWidth = w;
        bi.bmiHeader.biHeight = -h;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        bi.bmiHeader.biCompression = BI_RGB;
        bmp_ = CreateDIBSection(dc_, &bi, DIB_RGB_COLORS, reinterpret_cast<void **>(&bits_), nullptr, 0);
        old_ = SelectObject(dc_, bmp_);
        clear(0xFFFFFF);
    }
    ~DibCanvas()
    {
        SelectObject(dc_, old_);
        DeleteObject(bmp_);
        DeleteDC(dc_);
    }
    HDC dc() const { return dc_; }
    int width() const { return w_; }
    int height() const { return h_; }
    void clear(COLORREF c)
    {
        GdiFlush();
        DWORD v = (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
        for (int i = 0; i < w_ * h_; i++)
            bits_[i] = v;
    }
    // The pixel as a COLORREF (0x00BBGGRR); 0xFFFFFFFF outside.
    COLORREF pixel(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= w_ || y >= h_)
            return 0xFFFFFFFF;
        GdiFlush();
        DWORD v = bits_[y * w_ + x];
        return RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
    }
    int count(COLORREF c) const
    {
        int n = 0;
        for (int y = 0; y < h_; y++)
            for (int x = 0; x < w_; x++)
                if (pixel(x, y) == c)
                    n++;
        return n;
    }
    int count_not(COLORREF c) const { return w_ * h_ - count(c); }
    // Writes the picture as a 24-bpp BMP file.
    bool save_bmp(const std::string &path) const
    {
        GdiFlush();
        FILE *f = std::fopen(path.c_str(), "wb");
        if (!f)
            return false;
        int row = (w_ * 3 + 3) & ~3;
        BITMAPFILEHEADER fh;
        BITMAPINFOHEADER ih;
        std::memset(&fh, 0, sizeof fh);
        std::memset(&ih, 0, sizeof ih);
        fh.bfType = 0x4D42;
        fh.bfOffBits = sizeof fh + sizeof ih;
        fh.bfSize = fh.bfOffBits + row * h_;
        ih.biSize = sizeof ih;
        ih.biWidth = w_;
        ih.biHeight = h_;
        ih.biPlanes = 1;
        ih.biBitCount = 24;
        std::fwrite(&fh, sizeof fh, 1, f);
        std::fwrite(&ih, sizeof ih, 1, f);
        std::string line(row, '\0');
        for (int y = h_ - 1; y >= 0; y--) {
            for (int x = 0; x < w_; x++) {
                DWORD v = bits_[y * w_ + x];
                line[x * 3] = (char)(v & 0xFF);
                line[x * 3 + 1] = (char)((v >> 8) & 0xFF);
                line[x * 3 + 2] = (char)((v >> 16) & 0xFF);
            }
            std::fwrite(line.data(), 1, row, f);
        }
        std::fclose(f);
        return true;
    }

private:
    int w_, h_;
    HDC dc_;
    HBITMAP bmp_;
    HGDIOBJ old_;
    DWORD *bits_ = nullptr;
};

// A chart drawing into a fresh canvas through the GDI driver.
struct GdiChart {
    DibCanvas canvas;
    Orv3dGraph *g;
    explicit GdiChart(int w = 64, int h = 64) : canvas(w, h), g(make_driver_chart())
    {
        orv3d_prepare_dc(g, canvas.dc());
    }
    ~GdiChart()
    {
        if (g->clip_level)
            draw_procs.set_clip_rectangle(g, nullptr);
        free_driver_chart(g);
    }
};
