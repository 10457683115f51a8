/* The text interface: the current text font, measuring, the choice of
 * renderer, and the small pieces the renderers share. */
#include "text_internal.h"

#include <math.h>
#include <string.h>

#include "drawops.h"
#include "stroke_fonts.h"

/* Routes each string to one of three renderers and holds the measuring, projecting and glyph
   queries they share. outline_text_height comes first: it copies the caller's font into
   g->text_font and selects it, and in TrueType mode it also measures it. draw_text then picks a
   renderer from USE_TRUETYPE, the chart kind and FONT_ROTATION. Glyph and metric queries go
   through g->dc when it can answer and through a temporary screen context otherwise. */
int text_chart_is_3d(const Orv3dGraph *g)
{
    return g->TYPE == 1 || g->DRAW_MESH || g->DRAW_SHADED;
}

int text_follows_projection(const Orv3dGraph *g)
{
    return g->FONT_ROTATION != 0 || text_chart_is_3d(g);
}

int text_needs_screen_dc(const Orv3dGraph *g)
{
    return !g->dc || GetDeviceCaps(g->dc, TECHNOLOGY) == DT_METAFILE;
}

void text_project_exact(const double *m, double x, double y, double *dx, double *dy)
{
    double p[4], q[4];
    p[0] = x; p[1] = y; p[2] = 0.0; p[3] = 1.0;
    transform_point_perspective(m, p, q);
    *dx = q[0];
    *dy = q[1];
}

/* The cast truncates towards zero after the 0.5 is added, so 2.6 gives 3 and -1.2 gives 0. */
int text_device_coord(double v)
{
    const double limit = 1073741824.0;   /* 2^30 */
    v += 0.5;
    if (!(v > -limit))                    /* also catches NaN */
        return v != v ? 0 : -(int)limit;
    if (v > limit)
        return (int)limit;
    return (int)v;
}

void text_project(const double *m, double x, double y, POINT *out)
{
    double dx, dy;
    text_project_exact(m, x, y, &dx, &dy);
    out->x = text_device_coord(dx);
    out->y = text_device_coord(dy);
}

/* Bytes are read as unsigned so that codes above 127 stay positive and cannot be taken for the -1
   end mark. CharNextA decides where a two-byte character ends: the bytes 129 and 64 give 129 * 256
   + 64 = 33088. */
int text_next_char(const char **p)
{
    const unsigned char *s = (const unsigned char *)*p;
    const char *next;
    ptrdiff_t len;
    if (!s || !*s)
        return -1;
    next = CharNextA(*p);
    len = next - *p;
    /* A step of zero also lands here and still moves on by one byte, so a caller's loop always
       makes progress. */
    if (len <= 1) {
        *p += 1;
        return s[0];
    }
    *p = next;
    if (len == 2)
        return s[0] * 256 + s[1];
    return 32;
}

/* 'A' (65) gives 33. Codes outside the table, two-byte characters among them, share index 0 with
   the space. */
int stroke_glyph_index(int code)
{
    int i = code - 32;
    return (i >= 0 && i < ORV_STROKE_GLYPH_COUNT) ? i : 0;
}

/* Takes the sign of the shoelace sum, not its size. The points (0,0), (0,1), (1,0) sum to -1 and
   return 1; listed the other way round they return 0. The modulo joins the last point to the
   first, so the caller need not repeat it. */
int polygon_area2(const POINT *points, int n)
{
    long long sum = 0;   /* 64-bit: device coordinates may be far apart */
    int i;
    if (!points || n < 1)
        return 0;
    for (i = 0; i < n; i++) {
        const POINT *a = &points[i], *b = &points[(i + 1) % n];
        /* The cast has to come before the multiplication: two coordinates at the 2^30 limit give a
           product of 2^60. */
        sum += (long long)a->x * b->y - (long long)b->x * a->y;
    }
    return sum < 0 ? 1 : 0;
}

/* ---- glyph queries -------------------------------------------------------- */

static const MAT2 identity_mat2 = { {0, 1}, {0, 0}, {0, 0}, {0, 1} };

/* Returns what GetGlyphOutlineA returns, so GDI_ERROR is the failure value, also when no screen
   context can be had. */
DWORD get_glyph_outline(Orv3dGraph *g, UINT code, UINT format, GLYPHMETRICS *gm,
                        DWORD size, void *buffer)
{
    DWORD r;
    if (!text_needs_screen_dc(g)) {
        r = GetGlyphOutlineA(g->dc, code, format, gm, size, buffer, &identity_mat2);
        if (r == GDI_ERROR && g->window_dc && g->window_dc != g->dc)
            r = GetGlyphOutlineA(g->window_dc, code, format, gm, size, buffer, &identity_mat2);
        return r;
    } else {
        HDC screen = GetDC(NULL);
        HGDIOBJ old = NULL;
        if (!screen)
            return GDI_ERROR;
        /* A screen context from GetDC does not carry the chart's font, so without this selection
           the answer would describe another font. */
        if (g->driver_font.handle)
            old = SelectObject(screen, g->driver_font.handle);
        r = GetGlyphOutlineA(screen, code, format, gm, size, buffer, &identity_mat2);
        /* The old font goes back before the release, so the context does not keep hold of a handle
           that may be deleted later. */
        if (old)
            SelectObject(screen, old);
        ReleaseDC(NULL, screen);
        return r;
    }
}

/* Chooses its context as get_glyph_outline does, but reports failure as 0. */
int get_outline_metrics(Orv3dGraph *g, UINT size, OUTLINETEXTMETRICA *otm)
{
    UINT r;
    if (!text_needs_screen_dc(g)) {
        r = GetOutlineTextMetricsA(g->dc, size, otm);
        if (!r && g->window_dc && g->window_dc != g->dc)
            r = GetOutlineTextMetricsA(g->window_dc, size, otm);
        return r ? 1 : 0;
    } else {
        HDC screen = GetDC(NULL);
        HGDIOBJ old = NULL;
        if (!screen)
            return 0;
        if (g->driver_font.handle)
            old = SelectObject(screen, g->driver_font.handle);
        r = GetOutlineTextMetricsA(screen, size, otm);
        if (old)
            SelectObject(screen, old);
        ReleaseDC(NULL, screen);
        return r ? 1 : 0;
    }
}

/* ---- the current text font ------------------------------------------------ */

/* Metrics (and a fresh font handle) of the current text font, measured on
 * the drawing context or, when it cannot answer, on a screen context that
 * stands in as the drawing context for the call. */
static void measure_text_font(Orv3dGraph *g, Orv3dFont *font)
{
    if (text_needs_screen_dc(g)) {
        HDC saved = g->dc, screen = GetDC(NULL);
        if (screen)
            g->dc = screen;
        Orv3dFontGetMetrics(g, font);
        g->dc = saved;
        if (screen)
            ReleaseDC(NULL, screen);
    } else {
        Orv3dFontGetMetrics(g, font);
    }
}

void outline_text_height(Orv3dGraph *g, Orv3dFont *font)
{
    LONG h;
    HFONT old_handle;
    OUTLINETEXTMETRICA otm;

    if (!g || !font)
        return;
    /* Stroke fonts need no GDI handle; the font number and size are enough. */
    if (!g->USE_TRUETYPE) {
        g->text_font.stroke_font = font->stroke_font;
        g->text_font.stroke_size = font->stroke_size;
        return;
    }
    h = font->logfont.lfHeight;
    /* The caller's font has to be selected before the metrics query below, which reads the
       selected font. */
    draw_procs.set_font(g, font);
    memset(&otm, 0, sizeof otm);
    otm.otmSize = sizeof otm;   /* 212 bytes */
    /* A negative lfHeight asks GDI for an em height rather than a cell height. With an em square
       of 2048 the height becomes -2048, so one font unit is one design unit. If the query fails,
       the caller's height stays. */
    if (get_outline_metrics(g, sizeof otm, &otm))
        h = -(LONG)otm.otmEMSquare;

    old_handle = g->text_font.handle;
    g->text_font = *font;
    if (text_follows_projection(g))
        g->text_font.logfont.lfHeight = h;   /* outlines and metrics in em units */
    /* The copied handle is still the caller's. Clearing it keeps the two records from sharing one
       handle. */
    g->text_font.handle = NULL;
    measure_text_font(g, &g->text_font);
    draw_procs.set_font(g, &g->text_font);
    /* Deleted only now that the new font is selected, and never when the handle is the new one or
       the caller's. */
    if (old_handle && old_handle != g->text_font.handle && old_handle != font->handle)
        DeleteObject(old_handle);
    if (g->pen_records)
        draw_procs.set_solid_fill(g, g->pen_records->state.color);
}

/* ---- measuring and drawing ------------------------------------------------ */

int text_width(Orv3dGraph *g, const char *text)
{
    if (!g || !text || !*text)
        return 0;
    return g->USE_TRUETYPE ? truetype_text_width(g, text) : stroke_text_width(g, text);
}

void draw_text(Orv3dGraph *g, const double *matrix, const char *text)
{
    if (!g || !matrix || !text || !*text)
        return;
    if (!g->USE_TRUETYPE)
        draw_stroke_text(g, matrix, text);
    else if (text_chart_is_3d(g) && g->FONT_ROTATION == 2)
        draw_outline_text(g, matrix, text);
    else
        draw_gdi_text(g, matrix, text);
}

void draw_text_aligned(Orv3dGraph *g, const double *matrix, const char *text, int font_rotation)
{
    int saved;
    if (!g)
        return;
    /* draw_text and the projection test read FONT_ROTATION from the graph, so the value is passed
       by swapping the field and putting it back. */
    saved = g->FONT_ROTATION;
    g->FONT_ROTATION = font_rotation;
    draw_text(g, matrix, text);
    g->FONT_ROTATION = saved;
}
