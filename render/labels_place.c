/* Per-draw placement of the chart labels in the three-dimensional view. */
#include "labels_plot.h"

#include <stdlib.h>
#include <string.h>

#include "graph.h"
#include "nodes.h"
#include "view.h"
#include "labels.h"

/* Works out, for one draw, where the chart labels go and which cells paint them.
   place_label_anchors drops the previous result, hangs a new state on the graph and hands each
   label that gets an anchor to place_one, which projects leader and box and finds the grid lines
   under the box. owning_cell turns each such line into a cell, and the label joins that cell's
   node list. The graph owns the state; the next placement or the freeing of the node cache
   releases it. */
static void (*chained_free_hook)(Orv3dGraph *g) = NULL;
static int hooks_installed = 0;

static void free_with_node_cache(Orv3dGraph *g)
{
    free_label_state(g);
    if (chained_free_hook)
        chained_free_hook(g);
}

void labels_install_hooks(void)
{
    if (hooks_installed)
        return;
    hooks_installed = 1;
    /* Skipped when our function already sits in the hook: chained to itself, free_with_node_cache
       would call itself without end. */
    if (node_cache_free_hook != free_with_node_cache) {
        chained_free_hook = node_cache_free_hook;
        node_cache_free_hook = free_with_node_cache;
    }
    if (!draw_prepare_labels_hook)
        draw_prepare_labels_hook = place_label_anchors;
}

void free_label_state(Orv3dGraph *g)
{
    OrvLabelState *s;
    if (!g || !g->label_state)
        return;
    s = g->label_state;
    if (s->nodes) {
        /* The list count comes from the window stored in the state, because the graph's own first
           and last indices may have changed since the allocation. */
        long n = (long)(s->last_x - s->first_x + 1) * (s->last_y - s->first_y + 1), k;
        for (k = 0; k < n; k++)
            free(s->nodes[k].items);
        free(s->nodes);
    }
    free(s->places);
    free(s);
    g->label_state = NULL;
}

OrvLabelNode *label_node_at(Orv3dGraph *g, int i, int j)
{
    OrvLabelState *s;
    if (!g || !(s = g->label_state) || !s->nodes)
        return NULL;
    if (i < s->first_x || i > s->last_x || j < s->first_y || j > s->last_y)
        return NULL;
    /* y runs fastest: for a window of x 2..5 and y 10..13, node (3, 12) is at 1 * 4 + 2 = 6. */
    return &s->nodes[(long)(i - s->first_x) * (s->last_y - s->first_y + 1) + (j - s->first_y)];
}

OrvLabelPlace *label_place_of(Orv3dGraph *g, const Orv3dTextItem *item)
{
    OrvLabelState *s;
    int k;
    if (!g || !(s = g->label_state) || !s->places)
        return NULL;
    for (k = 0; k < s->place_count; k++)
        if (s->places[k].item == item)
            return &s->places[k];
    return NULL;
}

/* Data-unit ranges of the axis scale records (a zero range counts as 1). */
static double axis_range(const Orv3dGraph *g, int axis)
{
    double r = g->axis_scale[axis].high - g->axis_scale[axis].low;
    return r != 0.0 ? r : 1.0;
}

/* The cell whose painting draws the labels of node (k, m): the cell next to
 * the node that the walk reaches last.  A surface node on the last x or y
 * line has no cell of its own; on the far side of the walk it keeps its own
 * place and is painted in the behind pass (returns 1). */
static int owning_cell(Orv3dGraph *g, int k, int m, int *ci, int *cj)
{
    int code = classify_cell(g->painter_bounds, k, m);
    int di = 0, dj = 0;
    int high_x = code == 4 || code == 6 || code == 7;
    int high_y = code == 2 || code == 6 || code == 8;

    if (g->TYPE == 0 && ((k == g->last_x && high_x) || (m == g->last_y && high_y))) {
        *ci = k;
        *cj = m;
        return 1;
    }
    /* Node k lies between cells k - 1 and k. On the high side the walk runs towards lower indices
       and reaches k - 1 last: with code 6, node (5, 3) belongs to cell (4, 2). */
    if (high_x) di = 1;
    if (high_y) dj = 1;
    *ci = k - di;
    *cj = m - dj;
    /* A node on the first line has no cell before it and falls back to the first cell. */
    if (*ci < g->first_x) *ci = g->first_x;
    if (*cj < g->first_y) *cj = g->first_y;
    return 0;
}

static int add_to_node(Orv3dGraph *g, int i, int j, Orv3dTextItem *item)
{
    OrvLabelNode *n = label_node_at(g, i, j);
    Orv3dTextItem **grown;
    int k;
    if (!n)
        return 0;
    /* Several lines of one span can share a cell, as nodes 0 and 1 do when owning_cell clamps to
       0, so a label already listed is not added again. */
    for (k = 0; n->items && n->items[k]; k++)
        if (n->items[k] == item)
            return 1;
    grown = text_item_list_add(n->items, item, 1);
    if (grown == n->items && !(grown && grown[0]))
        return 0;                       /* could not grow: the old list stays */
    n->items = grown;
    return 1;
}

/* Box, leader and span of one placed label. */
static void place_one(Orv3dGraph *g, Orv3dTextItem *item, OrvLabelPlace *pl,
                      double x, double y, double z, int grid)
{
    const Orv3dWorkData *w = &g->surface_work;
    double hx = 1, hy = 1, hz = 1, zr = axis_range(g, 2), s = item->font.stroke_size;
    double base, zb, zt, L, G, half;
    int32_t d[2];
    int n = item->line_count > 0 ? item->line_count : 1, along_y, k, lo, hi, count;

    view_half_extents(g, &hx, &hy, &hz);
    /* These are divisors below; the negated test also replaces a NaN by 1. */
    if (!(hz > 0)) hz = 1;
    if (!(hx > 0)) hx = 1;
    if (!(hy > 0)) hy = 1;
    item->leader_drawn = 0;
    item->box_drawn = 0;
    item->depth = point_depth(g, x, y, z);

    /* leader: from the anchor to the label's base above ZMAX (below ZMIN) */
    base = 0.0003 * s * zr / hz;
    project_to_device(g, x, y, z, 0, 0, d);
    item->leader[0] = d[0];
    item->leader[1] = d[1];
    project_to_device(g, x, y, item->below ? g->ZMIN - base : g->ZMAX + base, 0, 0, d);
    item->leader[2] = d[0];
    item->leader[3] = d[1];

    /* box: the lines' cells, in data units */
    L = s * 0.002 * zr / (2.0 * hz);
    G = 0.3 * s * 0.002 * zr / hz;
    /* The box is n * L high on either side, and G is 0.6 * L. With s = 10, zr = 100 and hz = 1, L
       is 1: two lines above ZMAX = 50 reach from 50.1 to 52.1, two lines below ZMIN = 0 from -3.1
       to -1.1. */
    if (item->below) {
        zt = g->ZMIN - G - L / 2.0;
        zb = g->ZMIN - G - n * L - L / 2.0;
    } else {
        zb = g->ZMAX + G - L / 2.0;
        zt = g->ZMAX + G + (n - 1) * L + L / 2.0;
    }
    along_y = item->TEXT_PLANE == 4;
    half = item->widest_line / 2.0 * (along_y ? axis_range(g, 1) / (2.0 * hy)
                                              : axis_range(g, 0) / (2.0 * hx));
    {
        double cs[4][2] = {{-half, zb}, {half, zb}, {half, zt}, {-half, zt}};
        for (k = 0; k < 4; k++) {
            if (along_y)
                project_to_device(g, x, y + cs[k][0], cs[k][1], 0, 0, d);
            else
                project_to_device(g, x + cs[k][0], y, cs[k][1], 0, 0, d);
            item->box_polygon[k].x = d[0];
            item->box_polygon[k].y = d[1];
        }
        item->box_polygon[4] = item->box_polygon[0];
    }

    /* span: the grid lines under the box, and always the anchor's own line */
    free(item->span_states);
    /* Cleared ahead of the returns below, so a label without grid data or memory has an empty span
       and no dangling pointer. */
    item->span_states = NULL;
    item->span_first = 0;
    item->span_count = 0;
    if (!grid)
        return;
    {
        const double *pos = along_y ? w->ygrid : w->xgrid;
        int first = along_y ? g->first_y : g->first_x, last = along_y ? g->last_y : g->last_x;
        int own = along_y ? pl->anchor_y : pl->anchor_x;
        double c = along_y ? y : x;
        lo = last + 1;
        hi = first - 1;
        for (k = first; k <= last; k++)
            if (pos[k] >= c - half && pos[k] <= c + half) {
                if (k < lo) lo = k;
                if (k > hi) hi = k;
            }
        /* A box narrower than the grid spacing may contain no line. With first = 0, last = 10 and
           own = 7, lo = 11 and hi = -1 both become 7, a span of one line. */
        if (own >= first && own <= last) {
            if (own < lo) lo = own;
            if (own > hi) hi = own;
        }
        if (hi < lo)
            return;
        count = hi - lo + 1;
        item->span_states = (int32_t *)malloc((size_t)count * sizeof(int32_t));
        if (!item->span_states)
            return;
        item->span_first = lo;
        item->span_count = count;
        for (k = 0; k < count; k++) {
            int ni = along_y ? pl->anchor_x : lo + k, nj = along_y ? lo + k : pl->anchor_y, ci, cj;
            /* a line whose node lies on the far boundary of the walk is
             * painted in the behind pass */
            item->span_states[k] = owning_cell(g, ni, nj, &ci, &cj) ? -2 : -1;
            /* Takes the cell owning_cell has just filled in; for a state of -2 that is the node
               itself. */
            add_to_node(g, ci, cj, item);
        }
    }
}

/* k is a grid index like span_first, not an offset from it. The other index is the anchor's, as in
   place_one, so both arrive at the same cell while the painter bounds stay unchanged. */
void label_line_owner(Orv3dGraph *g, const Orv3dTextItem *item, int k, int *ci, int *cj)
{
    const OrvLabelPlace *pl = label_place_of(g, item);
    int ax = pl ? pl->anchor_x : 0, ay = pl ? pl->anchor_y : 0;
    if (item->TEXT_PLANE == 4)
        owning_cell(g, ax, k, ci, cj);
    else
        owning_cell(g, k, ay, ci, cj);
}

void place_label_anchors(Orv3dGraph *g)
{
    OrvLabelState *s;
    Orv3dTextItem **p;
    const Orv3dWorkData *w;
    int count = 0, grid;

    if (!g)
        return;
    labels_install_hooks();
    /* Comes before the checks, so that an early return leaves no state and the lookups give null
       instead of records from an earlier draw. */
    free_label_state(g);
    if (!g->text_items || !*g->text_items || !view_is_3d(g))
        return;
    w = &g->surface_work;
    if (!w->valid || w->empty)
        return;
    /* place_one reads the grid arrays from first to last, so both ends must lie inside them; the
       last two tests keep the node count positive. */
    grid = w->type != ORV3D_POINT && w->xgrid && w->ygrid
           && g->first_x >= 0 && g->first_y >= 0 && g->last_x < w->nx && g->last_y < w->ny
           && g->first_x <= g->last_x && g->first_y <= g->last_y;
    for (p = g->text_items; *p; p++)
        count++;
    s = (OrvLabelState *)calloc(1, sizeof *s);
    if (!s)
        return;
    s->places = (OrvLabelPlace *)calloc((size_t)count, sizeof *s->places);
    if (!s->places) {
        free(s);
        return;
    }
    if (grid) {
        long n = (long)(g->last_x - g->first_x + 1) * (g->last_y - g->first_y + 1);
        s->first_x = g->first_x;
        s->last_x = g->last_x;
        s->first_y = g->first_y;
        s->last_y = g->last_y;
        s->nodes = (OrvLabelNode *)calloc((size_t)n, sizeof *s->nodes);
        if (!s->nodes) {
            free(s->places);
            free(s);
            return;
        }
    }
    /* Attached once the arrays exist, but before the loop, because place_one reaches the node
       lists through g->label_state. */
    g->label_state = s;

    for (p = g->text_items; *p; p++) {
        Orv3dTextItem *item = *p;
        double x, y, z;
        int xi, yi;
        OrvLabelPlace *pl;
        item->leader_drawn = 0;
        item->box_drawn = 0;
        item->placed = label_anchor(g, item, &x, &y, &z, &xi, &yi, 0);
        if (!item->placed)
            continue;
        /* Labels without an anchor take no record, so place_count can stay below count. The anchor
           indices must be set before place_one, which reads them for the span. */
        pl = &s->places[s->place_count++];
        pl->item = item;
        pl->anchor_x = xi;
        pl->anchor_y = yi;
        pl->span_done = 0;
        place_one(g, item, pl, x, y, z, grid);
    }
}
