// text_fixture.h -- a bare chart record for the text renderers, a 32-bpp
// DIB section to draw into, and BMP output of it.
#pragma once

#include "dib_section.h"
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "graph.h"
#include "drawops.h"

// A zeroed chart with the Windows table installed, the stroke font given,
// the default colours, pen width 1 and no device context.
inline Orv3dGraph *make_text_chart(int stroke_font = 13, int stroke_size = 36)
{
    Orv3dGraph *g = static_cast<Orv3dGraph *>(std::calloc(1, sizeof(Orv3dGraph)));
    g->BACKGROUND_COLOR = {0xFFFFFF, -1, -1};
    g->FOREGROUND_COLOR = 0;
    g->GRAPH_FOREGROUND_COLOR = -1;
    g->LEGEND_FOREGROUND_COLOR = -1;
    g->pen_state.width = 1;
    GetObjectA(GetStockObject(BLACK_BRUSH), sizeof g->brush_state, &g->brush_state);
    g->color_bits = 24;
    g->FONT_ROTATION = 2;
    g->text_font.stroke_font = stroke_font;
    g->text_font.stroke_size = stroke_size;
    set_draw_procs(g, orv3d_windows_driver());
    return g;
}

inline void free_text_chart(Orv3dGraph *g)
{
    if (!g)
        return;
    g->dc = nullptr;
    orv3d_free_driver_state(g);
    if (g->text_font.handle)
        DeleteObject(g->text_font.handle);
    if (g->driver_font.handle && g->driver_font.handle != g->text_font.handle)
        DeleteObject(g->driver_font.handle);
    std::free(g);
}

// A font record for a face at a pixel height, with a stroke size.
inline Orv3dFont make_font(const char *face, int pixel_height, int stroke_size)
{
    Orv3dFont f;
    std::memset(&f, 0, sizeof f);
    f.logfont.lfHeight = -pixel_height;
    f.logfont.lfWeight = FW_NORMAL;
    f.logfont.lfCharSet = ANSI_CHARSET;
    f.logfont.lfOutPrecision = OUT_TT_ONLY_PRECIS;
    f.logfont.lfQuality = ANTIALIASED_QUALITY;
    std::strncpy(f.logfont.lfFaceName, face, LF_FACESIZE - 1);
    f.stroke_font = 13;
    f.stroke_size = stroke_size;
    return f;
}

// A matrix mapping the text plane onto the device: x -> ox + s*x,
// y -> oy + s*y (plane y already points down, like the device).
inline void plane_matrix(double *m, double s, double ox, double oy)
{
    std::memset(m, 0, 16 * sizeof(double));
    m[0] = s;  m[3] = ox;
    m[5] = s;  m[7] = oy;
    m[10] = 1.0;
    m[15] = 1.0;
}

// A white canvas with a transparent background mode; pixels read raw.
class TextCanvas : public DibSection {
public:
    TextCanvas(int w, int h) : DibSection(w, h, 0xFFFFFF) { SetBkMode(dc(), TRANSPARENT); }
    void clear() { fill_raw(0xFFFFFF); }
    unsigned pixel(int x, int y) const { return raw(x, y); }
    // Pixels that are not white within a box (the whole canvas by default).
    int inked(int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1) const
    {
        GdiFlush();
        if (x1 < 0) x1 = w_;
        if (y1 < 0) y1 = h_;
        int n = 0;
        for (int y = y0; y < y1; y++)
            for (int x = x0; x < x1; x++)
                if ((bits_[y * w_ + x] & 0xFFFFFF) != 0xFFFFFF)
                    n++;
        return n;
    }
    // Bounding box of the ink: false when there is none.
    bool ink_box(RECT *r) const
    {
        GdiFlush();
        r->left = w_; r->top = h_; r->right = -1; r->bottom = -1;
        for (int y = 0; y < h_; y++)
            for (int x = 0; x < w_; x++)
                if ((bits_[y * w_ + x] & 0xFFFFFF) != 0xFFFFFF) {
                    if (x < r->left) r->left = x;
                    if (x > r->right) r->right = x;
                    if (y < r->top) r->top = y;
                    if (y > r->bottom) r->bottom = y;
                }
        return r->right >= 0;
    }
};
