/*
 * drawprocs.c -- the process-wide drawing hooks, installing a table, the
 * default styles and the style selectors that sit on the hooks.
 */
#include "drawops.h"
#include "graph.h"

#include <stddef.h>

/* Holds the drawing hooks that the whole process calls through, fills them from a driver table,
   and turns line and fill styles into hook calls. set_draw_procs has to install a table first,
   because the style selectors call their hooks without testing them for null. The chart record
   keeps a pointer to its table, but the hooks themselves are shared between charts. The default
   series table is process-wide too, fixed by the first call that picks it. */
Orv3dDriver draw_procs;

/* A null table makes this a query: the chart's table is returned and nothing changes. The chart
   keeps the pointer itself, so the table must live as long as the chart refers to it. Installing
   the returned table again brings back its non-null entries alone. */
const Orv3dDriver *set_draw_procs(struct Orv3dGraph *g, const Orv3dDriver *table)
{
    const Orv3dDriver *previous = g ? g->driver : NULL;
    if (!table)
        return previous;
    if (g)
        g->driver = table;

    /* Entry by entry: a null entry keeps the hook it had. */
#define ORV3D_HOOK(name) if (table->name) draw_procs.name = table->name
    ORV3D_HOOK(draw_line);
    ORV3D_HOOK(draw_lines);
    ORV3D_HOOK(draw_rectangle);
    ORV3D_HOOK(draw_arc);
    ORV3D_HOOK(fill_polygon);
    ORV3D_HOOK(fill_rectangle);
    ORV3D_HOOK(fill_arc);
    ORV3D_HOOK(draw_line2);
    ORV3D_HOOK(draw_lines2);
    ORV3D_HOOK(draw_rectangle2);
    ORV3D_HOOK(draw_arc2);
    ORV3D_HOOK(fill_polygon2);
    ORV3D_HOOK(fill_rectangle2);
    ORV3D_HOOK(fill_arc2);
    ORV3D_HOOK(draw_string);
    ORV3D_HOOK(draw_string_aligned);
    ORV3D_HOOK(set_clip_rectangle);
    ORV3D_HOOK(set_background);
    ORV3D_HOOK(set_dashes);
    ORV3D_HOOK(set_fill_mode);
    ORV3D_HOOK(set_solid_fill);
    ORV3D_HOOK(set_solid_line);
    ORV3D_HOOK(set_font);
    ORV3D_HOOK(set_foreground);
    ORV3D_HOOK(set_fill_color);
    ORV3D_HOOK(set_line_attributes);
    ORV3D_HOOK(set_stipple);
    ORV3D_HOOK(set_dither);
    ORV3D_HOOK(text_extents);
    ORV3D_HOOK(string_width);
    ORV3D_HOOK(dither_index);
    ORV3D_HOOK(draw_image);
#undef ORV3D_HOOK
    /* These two skip the null test: a zero in the table replaces the old value. */
    draw_procs.coordinate_scale = table->coordinate_scale;
    draw_procs.fill_outlined_polygon = table->fill_outlined_polygon;
    return previous;
}

/* ---- default styles ---------------------------------------------------- */

static const Orv3dSeriesStyle color_series_styles[ORV3D_DEFAULT_SERIES_STYLES] = {
    { { 2, 0x507FFF, 1 },  2, 0xCD0000, 7 },
    { { 2, 0x228B22, 1 },  5, 0x0000FF, 7 },
    { { 2, 0x00FF32, 1 },  6, 0x00A5FF, 7 },
    { { 2, 0xE16941, 1 },  4, 0xFF00FF, 7 },
    { { 2, 0x8CB4D2, 1 },  3, 0x00FF00, 7 },
    { { 2, 0xFF00FF, 1 }, 13, 0xCD0000, 7 },
    { { 2, 0x4F4F2F, 1 },  2, 0xFACE87, 7 },
    { { 2, 0xCD0000, 1 }, 12, 0x00D7FF, 7 },
};

/* The colours that set the coloured rows apart are 0 here, so rows differ by their first and
   fourth numbers; no such pair occurs twice. */
static const Orv3dSeriesStyle mono_series_styles[ORV3D_DEFAULT_SERIES_STYLES] = {
    { { 6, 0, 1 },  2, 0, 7 },
    { { 2, 0, 1 },  5, 0, 7 },
    { { 6, 0, 1 },  6, 0, 7 },
    { { 7, 0, 1 },  4, 0, 7 },
    { { 2, 0, 1 },  3, 0, 7 },
    { { 7, 0, 1 }, 13, 0, 7 },
    { { 2, 0, 1 }, 12, 0, 7 },
    { { 3, 0, 1 },  2, 0, 7 },
};

/* Colour -1 means unset: set_line_style_color puts the caller's default in its place. */
static const Orv3dLineStyle grid_line_style = { ORV3D_LPAT_SOLID, -1, 1 };

/* Chosen once per process, by the first chart's colour depth. */
static const Orv3dSeriesStyle *default_series_table;

void orv3d_win_default_styles(struct Orv3dGraph *g)
{
    /* The first choice stands, so a later chart of another depth does not change styles already
       handed out. A null chart counts as monochrome. */
    if (default_series_table)
        return;
    default_series_table = (g && g->color_bits > 1) ? color_series_styles : mono_series_styles;
}

void orv3d_driver_defaults(struct Orv3dGraph *g)
{
    orv3d_win_default_styles(g);
}

const Orv3dSeriesStyle *orv3d_default_series_styles(void)
{
    /* Before any chart chose one, the coloured table serves. */
    return default_series_table ? default_series_table : color_series_styles;
}

const Orv3dSeriesStyle *orv3d_default_series_style(int i)
{
    int k = i % ORV3D_DEFAULT_SERIES_STYLES;
    /* The remainder keeps the sign of i in C: with eight rows, -1 stays -1 and becomes 7, while 9
       gives 1. */
    if (k < 0)
        k += ORV3D_DEFAULT_SERIES_STYLES;
    return &orv3d_default_series_styles()[k];
}

const Orv3dLineStyle *orv3d_default_line_style(void)
{
    return &grid_line_style;
}

/* ---- line patterns --------------------------------------------------------- */

static const DWORD dash_long[]  = { 10, 8 };
/* Serves the dotted pattern; dash-dot uses dash_dd. */
static const DWORD dash_dot[]   = { 1, 5 };
static const DWORD dash_short[] = { 4, 4 };
static const DWORD dash_lsl[]   = { 10, 4, 4, 4 };
static const DWORD dash_dd[]    = { 10, 5, 1, 5 };

/* Solid, none and unknown patterns give a null list and count 0. The lists are static, which meets
   the pen record's demand that a dash list outlive its pen. */
const DWORD *orv3d_pattern_dashes(int pattern, int *offset, int *count)
{
    const DWORD *list = NULL;
    int n = 0;
    switch (pattern) {
    case ORV3D_LPAT_LONG_DASH:  list = dash_long;  n = 2; break;
    case ORV3D_LPAT_DOTTED:     list = dash_dot;   n = 2; break;
    case ORV3D_LPAT_SHORT_DASH: list = dash_short; n = 2; break;
    case ORV3D_LPAT_LSL_DASH:   list = dash_lsl;   n = 4; break;
    case ORV3D_LPAT_DASH_DOT:   list = dash_dd;    n = 4; break;
    default: break;
    }
    if (offset) *offset = 0;
    if (count) *count = n;
    return list;
}

/* ---- style selection ----------------------------------------------------- */

void set_line_style_color(struct Orv3dGraph *g, const Orv3dLineStyle *style, long default_color)
{
    long color;
    int width;
    if (!style)
        return;
    color = style->color;
    /* When both colours are -1, the -1 goes on to the hook. */
    if (color == -1 && default_color != -1)
        color = default_color;
    draw_procs.set_solid_line(g, color);
    /* Widths below 2, negative ones included, become 0; 3 stays 3. */
    width = style->width >= 2 ? style->width : 0;
    if (style->pattern == ORV3D_LPAT_SOLID) {
        draw_procs.set_line_attributes(g, width, 1, 2, 3);
    } else if (style->pattern >= ORV3D_LPAT_LONG_DASH && style->pattern <= ORV3D_LPAT_DASH_DOT) {
        int offset, count;
        /* A pattern added inside this range also needs a case in orv3d_pattern_dashes, or
           set_dashes gets a null list. */
        const DWORD *list = orv3d_pattern_dashes(style->pattern, &offset, &count);
        draw_procs.set_line_attributes(g, width, 2, 2, 3);
        draw_procs.set_dashes(g, style->pattern, offset, list, count);
    }
    /* LpatNone and unknown patterns: the solid thin line stays. */
}

void set_line_style(struct Orv3dGraph *g, const Orv3dLineStyle *style)
{
    set_line_style_color(g, style, -1);
}

static long or_foreground(struct Orv3dGraph *g, long color)
{
    return color == -1 ? (long)g->FOREGROUND_COLOR : color;
}

void set_fill_style(struct Orv3dGraph *g, int code, long color)
{
    long fg;
    /* Codes outside -7 to -1 leave the drawing state untouched. */
    if (!g || code < -7 || code > -1)
        return;
    orv3d_stipple_bitmap();
    if (code == -2) {
        draw_procs.set_fill_color(g, 0);
        draw_procs.set_fill_mode(g, ORV3D_FILL_STIPPLED);
        draw_procs.set_stipple(g, NULL);
        return;
    }
    draw_procs.set_line_attributes(g, 0, 1, 2, 3);
    switch (code) {
    case -7:
        /* The caller's colour wins, then the legend's, then the chart's foreground; -1 at one step
           passes to the next. */
        fg = color != -1 ? color : or_foreground(g, g->LEGEND_FOREGROUND_COLOR);
        break;
    case -6:
        fg = color != -1 ? color : or_foreground(g, g->GRAPH_FOREGROUND_COLOR);
        break;
    case -5:
        /* Code -5 ignores the caller's colour, unlike -6. */
        fg = or_foreground(g, g->GRAPH_FOREGROUND_COLOR);
        break;
    case -4:
    case -3:
        fg = or_foreground(g, color);
        break;
    default: /* -1 */
        fg = g->FOREGROUND_COLOR;
        break;
    }
    draw_procs.set_foreground(g, fg);
}
