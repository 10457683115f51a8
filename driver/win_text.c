/*
 * win_text.c -- strings, fonts and text measuring of the GDI driver, and the
 * preparation of a new device context.
 */
#include "win_driver.h"
#include "graph.h"
#include "textitem.h"
#include "messages.h"

#include <string.h>

/* Draws and measures text, selects fonts and sets up a newly attached device context. The graph
   remembers the font last selected in driver_font, which orv3d_win_set_font uses to skip repeated
   selections and the measuring code uses when it has to work on a screen context. Metafile
   contexts are therefore measured on the screen instead. orv3d_prepare_dc ties this together: it
   resets the context and the remembered font, then refreshes the metrics of the chart's fonts. */
void orv3d_win_draw_string(struct Orv3dGraph *g, int x, int y, const char *text)
{
    if (!g || !g->dc || !text)
        return;
    TextOutA(g->dc, x, y, text, (int)strlen(text));
}

void orv3d_win_draw_string_aligned(struct Orv3dGraph *g, int x, int y, const char *text, int alignment)
{
    if (!g || !g->dc || !text)
        return;
    /* Alignment 1 keeps x as the left edge, 2 makes it the right edge, and other values centre the
       text. With x = 100 and a width of 40, the text starts at 100, 60 or 80. */
    if (alignment == 2)
        x -= draw_procs.string_width(g, text);
    else if (alignment != 1)
        x -= draw_procs.string_width(g, text) / 2;
    TextOutA(g->dc, x, y, text, (int)strlen(text));
}

void orv3d_win_set_font(struct Orv3dGraph *g, struct Orv3dFont *font)
{
    if (!g || !font)
        return;
    /* The handle is created on first use and kept in the font, so later calls reuse it. */
    if (!font->handle)
        font->handle = CreateFontIndirectA(&font->logfont);
    if (orv3d_win_is_metafile(g)) {
        if (font->handle) {
            SelectObject(g->dc, font->handle);
            GetObjectA(font->handle, sizeof font->logfont, &font->logfont);
        }
        g->driver_font.handle = font->handle;
        return;
    }
    /* Skipping is right only while driver_font matches what the context has selected, so code that
       selects another font for good must update driver_font too. */
    if (font->handle && font->handle == g->driver_font.handle)
        return;
    /* Stored even when there is no context, because screen_width measures with this handle. */
    g->driver_font = *font;
    if (g->dc && font->handle)
        SelectObject(g->dc, font->handle);
}

/* Width of a text on a screen context with the driver's current font. */
static int screen_width(struct Orv3dGraph *g, const char *text, int len)
{
    SIZE size;
    int width = 0;
    HDC screen = GetDC(NULL);
    HGDIOBJ old = NULL;
    if (!screen)
        return 0;
    if (g->driver_font.handle)
        old = SelectObject(screen, g->driver_font.handle);
    if (GetTextExtentPoint32A(screen, text, len, &size))
        width = size.cx;
    /* The shared screen context gets its former font back before it is released. */
    if (old)
        SelectObject(screen, old);
    ReleaseDC(NULL, screen);
    return width;
}

static int measure(struct Orv3dGraph *g, const char *text, int old_call)
{
    SIZE size;
    int len, ok;
    TEXTMETRICA tm;
    if (!g || !text)
        return 0;
    len = (int)strlen(text);
    if (!g->dc || orv3d_win_is_metafile(g))
        return screen_width(g, text, len);
    ok = old_call ? GetTextExtentPointA(g->dc, text, len, &size) : GetTextExtentPoint32A(g->dc, text, len, &size);
    /* When the drawing context cannot measure, the window's context is tried before giving up with
       0. */
    if (!ok && g->window_dc && g->window_dc != g->dc)
        ok = old_call ? GetTextExtentPointA(g->window_dc, text, len, &size)
                      : GetTextExtentPoint32A(g->window_dc, text, len, &size);
    if (!ok)
        return 0;
    /* GDI may add extra width to synthesized fonts; a text of 40 with an overhang of 1 counts as
       41. */
    if (GetTextMetricsA(g->dc, &tm) && tm.tmOverhang > 0)
        size.cx += tm.tmOverhang;
    return size.cx;
}

int orv3d_win_string_width(struct Orv3dGraph *g, const char *text)
{
    return measure(g, text, 0);
}

int orv3d_win_string_width16(struct Orv3dGraph *g, const char *text)
{
    return measure(g, text, 1);
}

void Orv3dFontGetMetrics(struct Orv3dGraph *g, struct Orv3dFont *font)
{
    HDC dc = NULL;
    /* These flags record where a context came from, so that only one obtained here is released,
       and with the same window it was asked for. */
    int borrowed = 0, screen = 0;
    HGDIOBJ old;
    TEXTMETRICA tm;
    if (!g || !font)
        return;
    if (g->dc && !orv3d_win_is_metafile(g)) {
        dc = g->dc;
    } else if (!g->dc && g->window) {
        dc = GetDC(g->window);
        borrowed = dc != NULL;
    }
    if (!dc) {
        dc = GetDC(NULL);
        screen = dc != NULL;
    }
    if (!font->handle)
        font->handle = CreateFontIndirectA(&font->logfont);
    else
        GetObjectA(font->handle, sizeof font->logfont, &font->logfont);
    if (dc && font->handle) {
        old = SelectObject(dc, font->handle);
        if (GetTextMetricsA(dc, &tm)) {
            font->ascent = tm.tmAscent;
            font->descent = tm.tmDescent;
            font->height = tm.tmHeight;
            /* Halfway between the average and the widest character: 6 and 14 give 10. */
            font->mean_width = (tm.tmAveCharWidth + tm.tmMaxCharWidth) / 2;
        }
        if (old)
            SelectObject(dc, old);
    }
    if (borrowed)
        ReleaseDC(g->window, dc);
    if (screen)
        ReleaseDC(NULL, dc);
}

void orv3d_win_text_extents(struct Orv3dGraph *g, const char *text, int *a, int *b, int *c)
{
    (void)g;
    (void)text;
    Orv3dDebugPrintf(NULL, "I am in orv3d_win_textextents.  Yipes!!!");
    if (a) *a = 0;
    if (b) *b = 0;
    if (c) *c = 0;
}

void orv3d_win_set_dither(struct Orv3dGraph *g, int unused)
{
    (void)unused;
    Orv3dDebugPrintf(g, "I am in orv3d_win_setdither.  Yipes!!!");
}

int orv3d_win_dither_index(struct Orv3dGraph *g, int unused)
{
    (void)unused;
    Orv3dDebugPrintf(g, "I am in orv3d_win_dith_index.  Yipes!!!");
    return 0;
}

void orv3d_prepare_dc(struct Orv3dGraph *g, HDC dc)
{
    int i;
    if (!g)
        return;
    g->dc = dc;
    /* Drops what was remembered about the previous context's kind before the font calls below ask
       whether this one is a metafile. */
    orv3d_forget_dc_kind(g);
    if (!dc)
        return;
    SetBkMode(dc, TRANSPARENT);
    /* From here on, the y given to TextOutA is the baseline, not the top of the text. */
    SetTextAlign(dc, TA_BASELINE);
    if (orv3d_dc_is_metafile(dc))
        g->color_bits = 2;
    else
        g->color_bits = GetDeviceCaps(dc, BITSPIXEL) * GetDeviceCaps(dc, PLANES);
    {
        HGDIOBJ sys = GetStockObject(SYSTEM_FONT);
        SelectObject(dc, sys);
        /* Keeps driver_font in step with the selection above. A handle left from the old context
           would make orv3d_win_set_font skip selecting that font on the new one. */
        g->driver_font.handle = (HFONT)sys;
    }
    Orv3dFontGetMetrics(g, &g->header.font);
    Orv3dFontGetMetrics(g, &g->footer.font);
    Orv3dFontGetMetrics(g, &g->legend_font);
    Orv3dFontGetMetrics(g, &g->axis_font);
    Orv3dFontGetMetrics(g, &g->axis_title_font);
    /* The item array ends with a null pointer. */
    if (g->text_items)
        for (i = 0; g->text_items[i]; i++)
            Orv3dFontGetMetrics(g, &g->text_items[i]->font);
}
