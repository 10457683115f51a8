/*
 * cstyle_select.c -- the style of a level or zone, getting and setting one
 * style, and selecting a level's line or a zone's colours for drawing.
 */
#include "cstyle.h"
#include "graph.h"
#include "messages.h"

#include <stdlib.h>

/* Maps a contour level or zone to one of the chart's styles and hands that style to the drawing
   procedures. Every lookup by level goes through cstyle_number, which spreads the levels evenly
   over the list. Access by callers uses style_slot, which refuses a bad index, while drawing uses
   zone_style, which keeps any index inside the list. Entries of draw_procs are optional and are
   skipped when null. */
static int has_levels(const Orv3dGraph *chart)
{
    return chart->levels && chart->level_count > 0;
}

int cstyle_number(const Orv3dGraph *chart, int index)
{
    double n;
    int k;

    if (!chart || !has_levels(chart) || chart->contour_style_count <= 0)
        return 0;
    /* With 100 styles and 10 levels, index 0 gives 0.5 and style 0, index 1 gives 10.4 and style
       10, and index 5 gives 50.0 and style 50. Working in double keeps the product from
       overflowing an int. */
    n = (double)(chart->contour_style_count - 1) * index / chart->level_count + 0.5;
    /* The top index needs the upper limit: index 10 of 10 gives 99.5, which is held at 99.
       Negative results go to 0. */
    k = n <= 0.0 ? 0 : n >= (double)(chart->contour_style_count - 1) ? chart->contour_style_count - 1 : (int)n;
    return k;
}

/* The chart's record for a style or level index, or null. */
static OrvCStyle *style_slot(Orv3dGraph *chart, int index, int by_level)
{
    if (!chart->CONTOUR_STYLES || chart->contour_style_count <= 0)
        return NULL;
    if (by_level) {
        int levels = has_levels(chart) ? chart->level_count : 0;
        /* level_count itself is allowed, as there is one more zone than there are levels. Without
           levels only index 0 passes, and it gives style 0. */
        if (index < 0 || index > levels)
            return NULL;
        return chart->CONTOUR_STYLES[cstyle_number(chart, index)];
    }
    if (index < 0 || index >= chart->contour_style_count)
        return NULL;
    return chart->CONTOUR_STYLES[index];
}

/* The style used for a level or zone (never null while a list exists). */
static const OrvCStyle *zone_style(const Orv3dGraph *chart, int zone)
{
    if (!chart->CONTOUR_STYLES || chart->contour_style_count <= 0)
        return NULL;
    return chart->CONTOUR_STYLES[cstyle_number(chart, zone)];
}

OrvCStyle *get_cstyle(Orv3dGraph *chart, int index, int by_level)
{
    /* One buffer serves all charts, so a caller that needs two styles at once must copy the first. */
    static OrvCStyle copy;
    OrvCStyle *slot;

    if (!chart)
        return NULL;
    slot = style_slot(chart, index, by_level);
    if (!slot) {
        Orv3dDebugPrintf(chart, "ORV/3d: Bad index %d to get_cstyle.\n", index);
        Orv3dDebugPrintf(chart, "        Attempt to get style failed.\n");
        return NULL;
    }
    copy = *slot;
    return &copy;
}

void set_cstyle(Orv3dGraph *chart, int index, const OrvCStyle *style, int by_level)
{
    OrvCStyle *slot;
    int fill_counts, line_counts, counts = 0;

    if (!chart)
        return;
    if (!style) {
        Orv3dDebugPrintf(chart, "ORV/3d: NULL cstyle passed to set_cstyle.\n");
        Orv3dDebugPrintf(chart, "        Attempt to change style failed.\n");
        return;
    }
    slot = style_slot(chart, index, by_level);
    if (!slot) {
        Orv3dDebugPrintf(chart, "ORV/3d: Bad index %d to set_cstyle.\n", index);
        Orv3dDebugPrintf(chart, "        Attempt to change style failed.\n");
        return;
    }
    /* The caller may pass the chart's own record, for instance one from Orv3dGetCStyles. There is
       no difference left to detect then, and no redraw is requested. */
    if (slot == style)
        return;
    /* Bit 2 of PROJECT_ZMIN and PROJECT_ZMAX counts as showing fills and bit 1 as showing lines. A
       change to a part that is not shown is stored without a redraw. */
    fill_counts = chart->DRAW_ZONES || (chart->PROJECT_ZMIN & 2) || (chart->PROJECT_ZMAX & 2);
    line_counts = chart->DRAW_CONTOURS || (chart->PROJECT_ZMIN & 1) || (chart->PROJECT_ZMAX & 1);
    if (fill_counts && slot->fill_color != style->fill_color)
        counts = 1;
    if (line_counts && (slot->line_color != style->line_color || slot->line_width != style->line_width
                        || slot->line_pattern != style->line_pattern))
        counts = 1;
    *slot = *style;
    if (counts)
        orv3d_request_redraw(chart, ORV3D_CHANGE_ALL);
}

OrvCStyle *Orv3dGetCStyle(Orv3dGraph *chart, int index, int by_level)
{
    return get_cstyle(chart, index, by_level);
}

void Orv3dSetCStyle(Orv3dGraph *chart, int index, const OrvCStyle *style, int by_level)
{
    set_cstyle(chart, index, style, by_level);
}

OrvCStyle **Orv3dGetCStyles(Orv3dGraph *chart)
{
    OrvCStyle **list;
    if (!chart)
        return NULL;
    /* Styles set earlier are lost, and pointers from an earlier call become invalid. The returned
       list still belongs to the chart, which frees it at the next reset, so the caller must not
       free it. */
    list = init_default_cstyles(chart);
    orv3d_request_redraw(chart, ORV3D_CHANGE_ALL);
    return list;
}

void Orv3dFreeCStyles(OrvCStyle **list)
{
    free_cstyle_list(list);
}

/* The graph foreground, or the chart foreground when that is the default. */
static long graph_foreground(const Orv3dGraph *chart)
{
    /* A colour of -1 means not set; resolve falls back to this result for style colours as well. */
    return chart->GRAPH_FOREGROUND_COLOR != -1 ? chart->GRAPH_FOREGROUND_COLOR : chart->FOREGROUND_COLOR;
}

static long resolve(const Orv3dGraph *chart, long color)
{
    return color != -1 ? color : graph_foreground(chart);
}

int level_is_drawn(Orv3dGraph *chart, int level)
{
    const OrvCStyle *s;
    int width;

    if (!chart)
        return 0;
    s = zone_style(chart, level);
    if (!s || s->line_width == 0 || s->line_pattern == ORV3D_LPAT_NONE)
        return 0;
    if (draw_procs.set_foreground)
        draw_procs.set_foreground(chart, resolve(chart, s->line_color));
    /* Widths of 1 and below are passed on as 0; 2 and above go through unchanged. */
    width = s->line_width <= 1 ? 0 : s->line_width;
    /* A chart of TYPE 0 with a nonzero data_to_cube[10] draws solid lines whatever pattern the
       style names. */
    if (s->line_pattern == ORV3D_LPAT_SOLID || (chart->TYPE == 0 && chart->data_to_cube[10] != 0.0)) {
        if (draw_procs.set_line_attributes)
            draw_procs.set_line_attributes(chart, width, 1, 2, 3);
    } else {
        int offset = 0, count = 0;
        const DWORD *dashes = orv3d_pattern_dashes(s->line_pattern, &offset, &count);
        if (draw_procs.set_line_attributes)
            draw_procs.set_line_attributes(chart, width, 2, 2, 2);
        if (dashes && draw_procs.set_dashes)
            draw_procs.set_dashes(chart, s->line_pattern, 0, dashes, count);
    }
    return 1;
}

void select_zone_fill_color(Orv3dGraph *chart, int zone)
{
    const OrvCStyle *s;
    if (!chart || !(s = zone_style(chart, zone)))
        return;
    if (draw_procs.set_solid_fill)
        draw_procs.set_solid_fill(chart, resolve(chart, s->fill_color));
}

void select_zone_line_color(Orv3dGraph *chart, int zone)
{
    const OrvCStyle *s;
    long color;
    if (!chart || !(s = zone_style(chart, zone)))
        return;
    color = chart->color_bits < 2 ? graph_foreground(chart) : resolve(chart, s->fill_color);
    if (draw_procs.set_solid_line)
        draw_procs.set_solid_line(chart, color);
}

int dedupe_cell_colors(struct Orv3dCellColor **list)
{
    int n = 0, kept = 0, i, j;

    if (!list)
        return 0;
    while (list[n])
        n++;
    /* The last record for a cell wins and the order of the rest is kept: cells (1,1), (2,2), (1,1)
       become (2,2), (1,1). Compacting in place works because kept never passes i, and comparing
       only with later records means a freed one is never read. */
    for (i = 0; i < n; i++) {
        int later = 0;
        for (j = i + 1; j < n && !later; j++)
            later = list[j]->x == list[i]->x && list[j]->y == list[i]->y;
        if (later)
            free(list[i]);
        else
            list[kept++] = list[i];
    }
    /* Slots past this terminator still hold old pointers, some of them freed or moved down, and
       must not be used. */
    list[kept] = NULL;
    return kept;
}
