/* Scatter markers with drop lines: the scatter cell kind, the depth-sorted
 * point view with chart labels in depth order, and the flat loops. */
#include "points.h"

#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include "graph.h"
#include "labels.h"
#include "labels_plot.h"
#include "markers.h"
#include "messages.h"
#include "nodes.h"
#include "painter_order.h"
#include "view.h"

/* Draws a marker, with its drop line when wanted, for points and grid nodes whose device positions
   were projected into the node cache beforehand. In the solid view draw_points_3d has the points
   sorted deepest first and merges that list with the depth-sorted chart labels, so nearer items
   cover farther ones; the flat loops go in index order. The paths meet in draw_marker, which sets
   the node's drawn flag so that the node is not painted twice. The order list stays in
   g->point_order until free_point_order drops it. Its memory is released with free, so a
   replacement for points_alloc must return memory that free accepts. */
void *(*points_alloc)(size_t size) = malloc;

/* ---- the point order list lives with the node cache (node_cache_free) ---- */

void free_point_order(Orv3dGraph *g)
{
    OrvPointOrder **e;
    if (!g || !g->point_order)
        return;
    /* No count is stored, so the walk relies on the null slot that points_depth_sort puts after
       the last entry. */
    for (e = g->point_order; *e; e++)
        free(*e);
    free(g->point_order);
    /* points_depth_sort returns at once while this pointer is set, so clearing it is what allows a
       new list for the next draw. */
    g->point_order = NULL;
}

const Orv3dSeriesStyle *point_series_style(Orv3dGraph *g, int s)
{
    const Orv3dDataStyles *st = &g->data_styles;
    if (s < 0)
        s = 0;
    /* The chart's own style wins. An index past the list, or an empty slot in it, falls through to
       the defaults, which wrap around by the modulo and so must hold ORV3D_DEFAULT_SERIES_STYLES
       entries. */
    if (st->list && s < st->count && st->list[s])
        return st->list[s];
    if (st->defaults)
        return &st->defaults[s % ORV3D_DEFAULT_SERIES_STYLES];
    return orv3d_default_series_style(s);
}

/* ---- one marker ---- */

void draw_drop_line(Orv3dGraph *g, const Orv3dSeriesStyle *style, OrvNode *node, double x, double y)
{
    int32_t foot[2];
    if (!view_is_3d(g) || !g->DRAW_DROP_LINES || style->line.width <= 0 ||
        style->line.pattern == ORV3D_LPAT_NONE)
        return;
    set_line_style(g, &style->line);
    /* The foot has the marker's x and y but takes z from ZORIGIN, so the line runs parallel to the
       z axis in data space. */
    project_to_device(g, x, y, g->ZORIGIN, g->ZMIN, node->hole, foot);
    draw_procs.draw_line2(g, node->x, node->y, foot[0], foot[1]);
}

static void paint_symbol(Orv3dGraph *g, const Orv3dSeriesStyle *style, const OrvNode *node)
{
    OrvSymbol symbol;
    OrvMarkerPaint paint;
    int scale = draw_procs.coordinate_scale;
    if (style->symbol_size <= 0 || style->symbol == ORV3D_SHAPE_NONE)
        return;
    symbol.shape = style->symbol;
    symbol.color = style->symbol_color;
    symbol.size = style->symbol_size;
    draw_procs.set_solid_line(g, style->symbol_color);
    draw_procs.set_solid_fill(g, style->symbol_color);
    paint = marker_painter(g, &symbol);
    /* Node positions are in device units that include coordinate_scale, as the division in
       draw_scatter_node shows, so the size needs the same factor to match them. */
    paint(g, style->symbol_size * scale, node->x, node->y);
}

void draw_marker(Orv3dGraph *g, const Orv3dSeriesStyle *style, OrvNode *node, double x, double y)
{
    /* The low four bits hold one flag per side. A value such as 5 (4 + 1) has two sides set, fails
       the test below, and gets its drop line before the marker. */
    int side = g->eye_flags & 15;
    /* seen from below and beyond at most one side: the marker first */
    int marker_first = (g->eye_flags & ORV3D_EYE_TURN1) &&
                       (side == 0 || side == 1 || side == 2 || side == 4 || side == 8);
    if (marker_first) {
        paint_symbol(g, style, node);
        draw_drop_line(g, style, node, x, y);
    } else {
        draw_drop_line(g, style, node, x, y);
        paint_symbol(g, style, node);
    }
    /* Set even when paint_symbol drew nothing because of a zero size or an absent shape, so the
       node still counts as done. */
    node->drawn = 1;
}

/* ---- the scatter cell kind ---- */

void draw_scatter_node(Orv3dGraph *g, int i, int j, int code)
{
    const Orv3dWorkData *w;
    OrvNode *node;
    int32_t foot[2];
    (void)code;

    if (!g || !g->node_cache)
        return;
    w = &g->surface_work;
    if (!w->xgrid || !w->ygrid || i < 0 || j < 0 || i >= w->nx || j >= w->ny)
        return;
    node = node_at(g, i, j);
    if (!node || node->drawn || node->outside || node->hole)
        return;
    /* Projected here only for the visibility test; draw_drop_line works out its own foot. */
    project_to_device(g, w->xgrid[i], w->ygrid[j], g->ZORIGIN, g->ZMIN, 0, foot);
    /* The tested box spans marker and foot, so a point whose marker lies off the plot is kept when
       its drop line may still cross it. At scale 1, node (50, 20) and foot (50, 180) give x 50, y
       20, width 0, height 160. The 64-bit values keep the differences from overflowing. */
    if (!g->VIEW_NORMALIZED) {
        int64_t scale = draw_procs.coordinate_scale > 0 ? draw_procs.coordinate_scale : 1;
        int64_t x0 = node->x < foot[0] ? node->x : foot[0];
        int64_t y0 = node->y < foot[1] ? node->y : foot[1];
        int64_t x1 = node->x < foot[0] ? foot[0] : node->x;
        int64_t y1 = node->y < foot[1] ? foot[1] : node->y;
        if (box_outside_plot(g, x0 / scale, y0 / scale, (x1 - x0) / scale, (y1 - y0) / scale))
            return;
    }
    /* Grid data has no series of its own, so its nodes share the style of series 0. */
    draw_marker(g, point_series_style(g, 0), node, w->xgrid[i], w->ygrid[j]);
}

/* ---- the point order list ---- */

int point_depth_compare(const void *a, const void *b)
{
    const OrvPointOrder *p = *(const OrvPointOrder *const *)a;
    const OrvPointOrder *q = *(const OrvPointOrder *const *)b;
    if (p->depth > q->depth)
        return -1;
    if (p->depth < q->depth)
        return 1;
    /* qsort promises no order for equal elements, so points of the same depth may be painted in
       either order. */
    return 0;
}

static int is_point_data(const Orv3dWorkData *w)
{
    return w->valid && !w->empty && w->type == ORV3D_POINT && w->series;
}

/* Builds the list all or nothing: g->point_order is set only after the sort. The count is an upper
   limit, because a series without a points array adds no entries. */
void points_depth_sort(Orv3dGraph *g, long count)
{
    const Orv3dWorkData *w = &g->surface_work;
    OrvPointOrder **list;
    long n = 0;
    int s, p;

    if (g->point_order || !is_point_data(w) || count < 0)
        return;
    /* Keeps the byte size from wrapping around; the extra slot is for the null terminator. */
    if ((unsigned long)count + 1 > SIZE_MAX / sizeof *list)
        list = NULL;
    else
        list = (OrvPointOrder **)points_alloc(((size_t)count + 1) * sizeof *list);
    if (!list) {
        Orv3dDebugPrintf(g, "Can't allocate space for the point depth order\n");
        return;
    }
    for (s = 0; s < w->nseries; s++) {
        const Orv3dSeries *se = &w->series[s];
        if (!se->points)
            continue;
        for (p = 0; p < se->npoints && n < count; p++) {
            const Orv3dPoint *pt = &se->points[p];
            OrvPointOrder *e = (OrvPointOrder *)points_alloc(sizeof *e);
            if (!e) {
                /* Gives back the entries made so far and leaves g->point_order null, which makes
                   draw_points_3d return without drawing. */
                while (n > 0)
                    free(list[--n]);
                free(list);
                Orv3dDebugPrintf(g, "Can't allocate space for the point depth order\n");
                return;
            }
            e->series = s;
            e->point = p;
            e->depth = point_depth(g, pt->x, pt->y, pt->z);
            list[n++] = e;
        }
    }
    list[n] = NULL;
    /* Only the n entries are sorted. The null slot stays outside the range, since the comparison
       reads through each slot. */
    qsort(list, (size_t)n, sizeof *list, point_depth_compare);
    g->point_order = list;
}

/* ---- chart labels on points ---- */

int label_on_point(Orv3dGraph *g, const Orv3dTextItem *label)
{
    const Orv3dWorkData *w = &g->surface_work;
    const Orv3dPoint *pt;
    int s, p;
    if (!label || !is_point_data(w) || label->TEXT_ATTACH_METHOD != ORV3D_ATTACH_DATA_INDEX)
        return 0;
    s = label->TEXT_ATTACH_INDEX_SERIES;
    p = label->TEXT_ATTACH_INDEX_POINT;
    if (s < 0 || s >= w->nseries || p < 0 || p >= w->series[s].npoints || !w->series[s].points)
        return 0;
    pt = &w->series[s].points[p];
    return pt->x != w->hole && pt->y != w->hole && pt->z != w->hole;
}

/* The labels on points, deepest first, labels of equal depth in list
 * order; null when there are none or memory is short. */
static Orv3dTextItem **gather_point_labels(Orv3dGraph *g)
{
    Orv3dTextItem **out, **it;
    long n = 0, total = 0, k;
    if (!g->text_items)
        return NULL;
    for (it = g->text_items; *it; it++)
        total++;
    /* Sized for all the chart's labels, although only those on points are entered. The caller
       frees the array but not the labels, which still belong to the chart. */
    if (total == 0 || !(out = (Orv3dTextItem **)malloc((size_t)(total + 1) * sizeof *out)))
        return NULL;
    for (it = g->text_items; *it; it++) {
        if (!label_on_point(g, *it))
            continue;
        /* before the first entry whose depth is smaller */
        for (k = 0; k < n && !(out[k]->depth < (*it)->depth); k++)
            ;
        /* Opens a gap at k. With depths 5, 3, 5 the third label passes the first 5, stops at the 3
           and is put between them, giving 5, 5, 3 with the two fives in list order. */
        memmove(&out[k + 1], &out[k], (size_t)(n - k) * sizeof *out);
        out[k] = *it;
        n++;
    }
    out[n] = NULL;
    return out;
}

/* For point data the cache is indexed by series and point. Null means there is nothing to draw: no
   node, already drawn, a hole, or outside. */
static OrvNode *point_node(Orv3dGraph *g, int s, int p)
{
    OrvNode *n = node_at(g, s, p);
    return n && !n->drawn && !n->hole && !n->outside ? n : NULL;
}

void draw_points_3d(Orv3dGraph *g)
{
    const Orv3dWorkData *w;
    Orv3dTextItem **labels, **next;
    OrvPointOrder **e;
    long count = 0;
    int s;

    if (!g)
        return;
    w = &g->surface_work;
    if (!is_point_data(w))
        return;
    for (s = 0; s < w->nseries; s++)
        if (w->series[s].npoints > 0)
            count += w->series[s].npoints;
    points_depth_sort(g, count);
    if (!g->point_order)
        return;
    labels = gather_point_labels(g);
    /* A null list, from having no labels or too little memory, is allowed: the loops test next
       first and the points are drawn without labels. */
    next = labels;
    for (e = g->point_order; *e; e++) {
        const Orv3dPoint *pt = &w->series[(*e)->series].points[(*e)->point];
        OrvNode *node;
        /* Only strictly deeper labels go first, so a label at its own point's depth is painted
           after the marker and stays readable on top of it. */
        while (next && *next && (*next)->depth > (*e)->depth)
            draw_text_item(g, *next++, 1, 1);
        if ((node = point_node(g, (*e)->series, (*e)->point)) != NULL)
            draw_marker(g, point_series_style(g, (*e)->series), node, pt->x, pt->y);
    }
    /* Labels nearer than the last point are still waiting here. */
    while (next && *next)
        draw_text_item(g, *next++, 1, 1);
    free(labels);
}

/* ---- the flat view ---- */

void draw_points_2d(Orv3dGraph *g)
{
    const Orv3dWorkData *w;
    int s, p;
    if (!g)
        return;
    w = &g->surface_work;
    if (!is_point_data(w) || !g->node_cache)
        return;
    for (s = 0; s < w->nseries; s++) {
        const Orv3dSeries *se = &w->series[s];
        if (!se->points)
            continue;
        /* Index order decides overlaps: later points, and later series, cover earlier ones. */
        for (p = 0; p < se->npoints; p++) {
            OrvNode *node = point_node(g, s, p);
            if (node)
                draw_marker(g, point_series_style(g, s), node, se->points[p].x, se->points[p].y);
        }
    }
}

void draw_grid_markers_2d(Orv3dGraph *g)
{
    const Orv3dWorkData *w;
    int i, j;
    if (!g)
        return;
    w = &g->surface_work;
    if (!w->valid || w->empty || w->type == ORV3D_POINT || !w->xgrid || !w->ygrid || !g->node_cache)
        return;
    /* Both ends of the index window are included, so a window with first equal to last still
       covers one row of nodes. */
    for (i = g->first_x; i <= g->last_x; i++)
        for (j = g->first_y; j <= g->last_y; j++) {
            OrvNode *node = node_at(g, i, j);
            if (node && !node->drawn && !node->hole)
                draw_marker(g, point_series_style(g, 0), node, w->xgrid[i], w->ygrid[j]);
        }
}
