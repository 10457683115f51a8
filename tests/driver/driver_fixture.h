// driver_fixture.h -- a chart record set up for driver tests and a
// 32-bpp DIB section to draw into.
#pragma once

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "dib_section.h"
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

// A size x size square at (x, y) through the driver's polygon fill.
inline void fill_square(Orv3dGraph *g, int x, int y, int size)
{
    Orv3dDevPoint p[4] = {{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}};
    draw_procs.fill_polygon(g, p, 4, 3, ORV3D_COORD_ABSOLUTE);
}

// A white canvas whose pixels read as COLORREF values.
class DibCanvas : public DibSection {
public:
    DibCanvas(int w, int h) : DibSection(w, h, 0xFFFFFF) {}
    void clear(COLORREF c) { fill_raw((GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c)); }
    // The pixel as a COLORREF (0x00BBGGRR); 0xFFFFFFFF outside.
    COLORREF pixel(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= w_ || y >= h_)
            return 0xFFFFFFFF;
        DWORD v = raw(x, y);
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
