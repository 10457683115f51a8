/*
 * zones.c -- cutting a grid cell into zone polygons along the contour
 * segments filed in it, and batching the polygons of the flat view per
 * zone so that each zone's colour is selected once per batch.
 */
#include "zones.h"
#include "contour.h"
#include "graph.h"
#include "levels.h"
#include "nodes.h"

#include <stdlib.h>
#include <string.h>

int min4(int a, int b, int c, int d)
{
    int m = a < b ? a : b;
    if (c < m) m = c;
    return d < m ? d : m;
}

int max4(int a, int b, int c, int d)
{
    int m = a > b ? a : b;
    if (c > m) m = c;
    return d > m ? d : m;
}

/* ---- the node pool ------------------------------------------------------------ */

typedef struct ZoneNode {
    int32_t x, y;
    double surface;
    /* The contour level a cut point lies on, or the data value at a grid corner; fill_chain
       averages it over a polygon to pick the colour. */
    double zone;
    struct ZoneNode *next;
} ZoneNode;

/* Lives on contour_cell's stack for one cell. A node is either on the free list or in exactly one
   chain, both linked through next, so a chain must not be used after chain_free. */
typedef struct NodePool {
    ZoneNode nodes[ORV3D_ZONE_POOL_NODES];
    ZoneNode *free_list;
} NodePool;

static void pool_init(NodePool *pool)
{
    int n;
    pool->free_list = NULL;
    for (n = ORV3D_ZONE_POOL_NODES - 1; n >= 0; n--) {
        pool->nodes[n].next = pool->free_list;
        pool->free_list = &pool->nodes[n];
    }
}

/* A node from the pool; null when the pool is used up. */
static ZoneNode *node_new(NodePool *pool, int32_t x, int32_t y, double surface, double zone)
{
    ZoneNode *n = pool->free_list;
    if (!n)
        return NULL;
    pool->free_list = n->next;
    n->x = x;
    n->y = y;
    n->surface = surface;
    n->zone = zone;
    n->next = NULL;
    return n;
}

static void chain_free(NodePool *pool, ZoneNode *chain)
{
    while (chain) {
        ZoneNode *next = chain->next;
        chain->next = pool->free_list;
        pool->free_list = chain;
        chain = next;
    }
}

/* Links the chains without copying: b's nodes belong to the result afterwards, and freeing the
   result frees them too. Either chain may be null. */
static ZoneNode *chain_join(ZoneNode *a, ZoneNode *b)
{
    ZoneNode *p;
    if (!a)
        return b;
    for (p = a; p->next; p = p->next)
        ;
    p->next = b;
    return a;
}

/* Reverses the links in place; the old head becomes the tail, so the caller must go on with the
   returned pointer. */
static ZoneNode *chain_reverse(ZoneNode *a)
{
    ZoneNode *r = NULL;
    while (a) {
        ZoneNode *next = a->next;
        a->next = r;
        r = a;
        a = next;
    }
    return r;
}

/* A copy of a chain; null (nothing taken) when the pool runs short. */
static ZoneNode *chain_copy(NodePool *pool, const ZoneNode *a, int *failed)
{
    ZoneNode *head = NULL, *tail = NULL;
    for (; a; a = a->next) {
        ZoneNode *n = node_new(pool, a->x, a->y, a->surface, a->zone);
        if (!n) {
            chain_free(pool, head);
            *failed = 1;
            return NULL;
        }
        if (tail)
            tail->next = n;
        else
            head = n;
        tail = n;
    }
    return head;
}

/* ---- zone buffers ------------------------------------------------------------- */

static long palette_color(long color)
{
    /* Keeps the low 24 colour bits and sets the high byte to 2, the PALETTERGB form of a COLORREF:
       0x00FF8000 becomes 0x02FF8000. The marker -1 passes through unchanged. */
    return color == -1 ? -1 : (long)(((unsigned long)color & 0x00FFFFFFul) | 0x02000000ul);
}

/* A style without a fill colour of its own (-1) falls back to the graph's foreground and then to
   the chart's. */
static long zone_fill_of(Orv3dGraph *chart, int zone)
{
    const OrvCStyle *s;
    if (!chart->CONTOUR_STYLES || chart->contour_style_count <= 0)
        return -1;
    s = chart->CONTOUR_STYLES[cstyle_number(chart, zone)];
    if (s->fill_color != -1)
        return s->fill_color;
    return chart->GRAPH_FOREGROUND_COLOR != -1 ? chart->GRAPH_FOREGROUND_COLOR : chart->FOREGROUND_COLOR;
}

static void fill_points(Orv3dGraph *chart, const Orv3dDevPoint *pts, int n, HPEN pen)
{
    if (draw_procs.fill_polygon2)
        draw_procs.fill_polygon2(chart, pts, n, n > 3 ? 3 : 1, ORV3D_COORD_ABSOLUTE);
    if (pen) {
        HGDIOBJ old;
        orv3d_end_fill_run(chart);
        old = SelectObject(chart->dc, pen);
        if (draw_procs.draw_lines2)
            draw_procs.draw_lines2(chart, pts, n, ORV3D_COORD_ABSOLUTE);
        /* Joins the first point to the last, the side that the run of lines through the points
           leaves open. */
        if (draw_procs.draw_line2)
            draw_procs.draw_line2(chart, pts[0].x, pts[0].y, pts[n - 1].x, pts[n - 1].y);
        /* The pen must be out of the device context before the caller deletes it, as GDI does not
           delete a selected pen. */
        if (old)
            SelectObject(chart->dc, old);
    }
}

/* The outline pen of a zone: a thin solid pen in the fill colour, made
 * only where the chart has a device context and contour styles. */
static HPEN outline_pen(Orv3dGraph *chart, int zone)
{
    if (!chart->CONTOUR_STYLES || !chart->dc)
        return NULL;
    return CreatePen(PS_SOLID, 0, (COLORREF)palette_color(zone_fill_of(chart, zone)));
}

static void flush_polygons(Orv3dGraph *chart, int zone, void *data)
{
    OrvZoneBuffer *b = (OrvZoneBuffer *)data;
    HPEN pen;
    int n;

    if (!b || b->count == 0)
        return;
    select_zone_fill_color(chart, zone);
    pen = outline_pen(chart, zone);
    /* Slots with fewer than three points enclose no area and are passed over. Setting the count to
       0 afterwards makes the buffer reusable, which zone_slot relies on when it flushes a full
       one. */
    for (n = 0; n < b->count; n++)
        if (b->slots[n].count >= 3)
            fill_points(chart, b->slots[n].points, b->slots[n].count, pen);
    b->count = 0;
    if (pen)
        DeleteObject(pen);
}

static void flush_rectangles(Orv3dGraph *chart, int zone, void *data)
{
    OrvZoneBuffer *b = (OrvZoneBuffer *)data;
    int n;

    if (!b || b->count == 0)
        return;
    select_zone_fill_color(chart, zone);
    for (n = 0; n < b->count; n++) {
        const Orv3dDevPoint *p = b->slots[n].points;
        if (draw_procs.fill_rectangle2)
            draw_procs.fill_rectangle2(chart, p[0].x, p[0].y, p[1].x, p[1].y);
    }
    b->count = 0;
}

int zone_buffers_begin(Orv3dGraph *chart, int rectangles)
{
    /* Levels separate zones, so there is one zone more than levels: 3 levels give zones 0 to 3.
       The list starts out all null, and zone_slot allocates a zone's buffer on first use. */
    int zones = (chart->levels ? chart->level_count : 0) + 1;
    OrvZoneBuffer **list = (OrvZoneBuffer **)calloc((size_t)zones, sizeof *list);
    if (!list)
        return 0;
    chart->zone_buffers = list;
    chart->zone_buffer_count = zones;
    chart->zone_fill_callback = rectangles ? flush_rectangles : flush_polygons;
    return 1;
}

void zone_buffers_end(Orv3dGraph *chart)
{
    OrvZoneBuffer **list = (OrvZoneBuffer **)chart->zone_buffers;
    int z;
    if (!list)
        return;
    for (z = 0; z < chart->zone_buffer_count; z++)
        if (list[z]) {
            /* What is still buffered is drawn before its memory goes. The callback is therefore
               cleared only after the loop, together with the list, so that a later zone_slot finds
               no buffers. */
            if (list[z]->count > 0 && chart->zone_fill_callback)
                chart->zone_fill_callback(chart, z, list[z]);
            free(list[z]);
        }
    free(list);
    chart->zone_buffers = NULL;
    chart->zone_buffer_count = 0;
    chart->zone_fill_callback = NULL;
}

/* The next free slot of a zone's buffer (flushing a full one first), or
 * null without buffers or memory. */
static OrvZoneSlot *zone_slot(Orv3dGraph *chart, int zone)
{
    OrvZoneBuffer **list = (OrvZoneBuffer **)chart->zone_buffers;
    OrvZoneBuffer *b;

    if (!list || zone < 0 || zone >= chart->zone_buffer_count)
        return NULL;
    b = list[zone];
    if (!b) {
        b = list[zone] = (OrvZoneBuffer *)malloc(sizeof *b);
        if (!b)
            return NULL;
        b->count = 0;
    }
    /* The flush callback sets the count back to 0, so slot 0 is handed out next. With no callback
       the buffer stays full and the test below refuses the polygon. */
    if (b->count >= ORV3D_ZONE_SLOTS && chart->zone_fill_callback)
        chart->zone_fill_callback(chart, zone, b);
    if (b->count >= ORV3D_ZONE_SLOTS)
        return NULL;
    /* The slot already counts as used when it is returned and still holds old contents, so the
       caller must fill in both count and points. */
    return &b->slots[b->count++];
}

static void buffer_rectangle(Orv3dGraph *chart, int zone, int x, int y, int w, int h)
{
    OrvZoneSlot *s = zone_slot(chart, zone);
    if (!s)
        return;
    s->count = 0;
    s->points[0].x = x;
    s->points[0].y = y;
    s->points[1].x = w;
    s->points[1].y = h;
}

/* ---- one polygon ---------------------------------------------------------------- */

static void fill_chain(Orv3dGraph *chart, const ZoneNode *chain)
{
    /* Large enough for any chain, since the nodes of a chain come from a single pool of this size. */
    Orv3dDevPoint pts[ORV3D_ZONE_POOL_NODES];
    double sum = 0.0;
    int n = 0, zone;
    const ZoneNode *p;

    for (p = chain; p && n < ORV3D_ZONE_POOL_NODES; p = p->next) {
        pts[n].x = p->x;
        pts[n].y = p->y;
        sum += p->zone;
        n++;
    }
    if (n < 3)
        return;
    /* The mean lies inside the polygon's zone even though its points lie on the zone's borders: a
       band between levels 1 and 2 has the values 1, 1, 2, 2 and gives 1.5, and a corner of 0.5 cut
       off at level 1 gives about 0.83. */
    zone = find_level_index(chart, sum / n);
    /* A nonzero element here selects the three-dimensional path, where polygons are filled
       immediately in the order the cells are visited; batching by zone would change that order. */
    if (chart->data_to_cube[10] != 0.0) {
        select_zone_fill_color(chart, zone);
        if (draw_procs.fill_polygon2)
            draw_procs.fill_polygon2(chart, pts, n, n == 3 ? 1 : 3, ORV3D_COORD_ABSOLUTE);
        return;
    }
    if (!chart->zone_buffers)
        return;
    if (n > ORV3D_ZONE_SLOT_POINTS) {
        /* More points than a slot holds: drawn at once, as a flush would. */
        HPEN pen;
        select_zone_fill_color(chart, zone);
        pen = outline_pen(chart, zone);
        fill_points(chart, pts, n, pen);
        if (pen)
            DeleteObject(pen);
        return;
    }
    {
        OrvZoneSlot *s = zone_slot(chart, zone);
        if (!s)
            return;
        s->count = n;
        memcpy(s->points, pts, (size_t)n * sizeof pts[0]);
    }
}

/* ---- one cell --------------------------------------------------------------------- */

static double level_value(const Orv3dGraph *chart, int k)
{
    if (!chart->levels || chart->level_count <= 0)
        return 0.0;
    /* An index outside the levels takes the nearest end level, so the array is not read out of
       bounds. */
    if (k < 0)
        k = 0;
    if (k >= chart->level_count)
        k = chart->level_count - 1;
    return chart->levels[k];
}

static ZoneNode *point_node(NodePool *pool, const Orv3dGraph *chart, const OrvContourPoint *p, int level)
{
    return node_new(pool, p->dx, p->dy, p->z, level_value(chart, level));
}

/* The nodes of a segment's two ends; 0 (nothing taken) when the pool runs
 * short. */
static int segment_nodes(NodePool *pool, const Orv3dGraph *chart, const OrvContourSegment *s, ZoneNode **a,
                         ZoneNode **b)
{
    *a = point_node(pool, chart, s->p1, s->level);
    *b = point_node(pool, chart, s->p2, s->level);
    /* Both ends or neither: if just one node was to be had, it goes back to the pool, and
       chain_free accepts the null one. */
    if (*a && *b)
        return 1;
    chain_free(pool, *a);
    chain_free(pool, *b);
    return 0;
}

/* The four corner nodes of window cell (i, j): device point, surface and
 * zone value.  0 when a node is not in the cache. */
static int cell_corners(Orv3dGraph *chart, int i, int j, int32_t x[4], int32_t y[4], double zone[4],
                        double surface[4])
{
    const struct OrvContourGrid *g = &chart->contour_grid;
    /* The corners run round the cell: 0 is (i+1, j), 1 is (i+1, j+1), 2 is (i, j+1) and 3 is (i,
       j). contour_cell depends on this order to join them into an outline that does not cross
       itself. */
    const int ci[4] = { i + 1, i + 1, i, i }, cj[4] = { j, j + 1, j + 1, j };
    int c;

    if (!g->data || !g->surface)
        return 0;
    for (c = 0; c < 4; c++) {
        /* Cell indices count from the visible window, while the data arrays and the node cache use
           whole-grid indices, hence the offset. */
        int di = g->x0 + ci[c], dj = g->y0 + cj[c];
        OrvNode *n = node_at(chart, di, dj);
        if (!n)
            return 0;
        x[c] = n->x;
        y[c] = n->y;
        zone[c] = g->data->values[di][dj];
        surface[c] = g->surface->values[di][dj];
    }
    return 1;
}

/* Cuts pieces off the cell and fills each one, with slot[c] holding the border still facing the
   rest: at first the corner itself, later the last segment cut there. A slot holds at most two
   nodes, so no more than 12 pool nodes are in use at once. */
int contour_cell(Orv3dGraph *chart, int i, int j)
{
    OrvContourCell *cell;
    NodePool pool;
    ZoneNode *slot[4];
    int32_t x[4], y[4];
    double zone[4], surface[4];
    int c, n, failed = 0;

    if (!chart)
        return 0;
    cell = contour_cell_at(chart, i, j);
    if (!cell || cell->hole)
        return 0;
    if (!cell_corners(chart, i, j, x, y, zone, surface))
        return 0;
    pool_init(&pool);
    for (c = 0; c < 4; c++)
        slot[c] = node_new(&pool, x[c], y[c], surface[c], zone[c]);

    /* With any other method no cuts are made, and the whole cell is filled below as one polygon in
       the zone of its mean corner value. */
    if (chart->ZONE_METHOD == 0) {
        /* Corner triangles and the bands between neighbouring segments. */
        for (c = 0; c < 4; c++)
            for (n = 0; n < cell->count[c]; n++) {
                const OrvContourSegment *s = &cell->list[c][n];
                ZoneNode *a, *b, *poly;
                if (!segment_nodes(&pool, chart, s, &a, &b)) {
                    failed = 1;
                    continue;
                }
                a->next = b;
                /* The old border is reversed so that the outline goes round. The first segment
                   gives the triangle corner, p1, p2; the second gives old p2, old p1, new p1, new
                   p2, where the unreversed order would cross itself. The list must run from the
                   corner inwards. A copy is used because the segment itself lives on as the next
                   border. */
                poly = chain_join(chain_reverse(slot[c]), chain_copy(&pool, a, &failed));
                fill_chain(chart, poly);
                chain_free(&pool, poly);
                slot[c] = a;
            }
        /* Strips across the cell. */
        if (cell->count[ORV3D_CROSSING_LIST] > 0) {
            const OrvContourSegment *list = cell->list[ORV3D_CROSSING_LIST];
            /* The first segment decides the direction for the whole list. When side1 is 2, the
               strips start at the edge between corners 3 and 0 and advance in j; otherwise they
               start at the edge between corners 0 and 1 and advance towards lower i. */
            int across_x = list[0].side1 == 2;
            int sa = across_x ? 3 : 0, sb = across_x ? 0 : 1;
            for (n = 0; n < cell->count[ORV3D_CROSSING_LIST]; n++) {
                const OrvContourSegment *s = &list[n];
                ZoneNode *a, *b, *poly;
                if (!segment_nodes(&pool, chart, s, &a, &b)) {
                    failed = 1;
                    continue;
                }
                /* The outline runs p2, p1, then the two old borders. The ends are copied one by
                   one because a and b must stay separate single nodes, each replacing a different
                   slot. Two crossings thus give a strip from the edge to the first, one between
                   both, and leave the rest for the last polygon. */
                poly = chain_join(chain_copy(&pool, b, &failed), chain_copy(&pool, a, &failed));
                poly = chain_join(poly, slot[sa]);
                poly = chain_join(poly, slot[sb]);
                fill_chain(chart, poly);
                chain_free(&pool, poly);
                slot[sa] = a;
                slot[sb] = b;
            }
        }
    }
    /* What remains of the cell. */
    {
        /* Joining the slots in the order 2, 3, 0, 1 follows the cell's border. A cut corner
           contributes p1 then p2 in place of itself, so p1 must lie on the side towards the
           preceding corner. An uncut cell gives its four corners. */
        ZoneNode *poly = chain_join(slot[2], slot[3]);
        poly = chain_join(poly, slot[0]);
        poly = chain_join(poly, slot[1]);
        fill_chain(chart, poly);
        chain_free(&pool, poly);
    }
    (void)failed;
    return 1;
}

/* ---- flat view and projections ------------------------------------------------------ */

static int box_outside_plot(const Orv3dGraph *chart, int left, int right, int top, int bottom)
{
    const Orv3dBox *r = &chart->graph_rect;
    int scale = draw_procs.coordinate_scale > 0 ? draw_procs.coordinate_scale : 1;
    /* Node positions are in scaled device units and the plot rectangle is not, so the box is
       brought down first. It must arrive ordered (left <= right, top <= bottom). A box that merely
       touches the rectangle counts as outside: a right edge of 10 against r->x of 10. */
    left /= scale;
    right /= scale;
    top /= scale;
    bottom /= scale;
    return !(r->x < right && left < r->x + r->width && r->y < bottom && top < r->y + r->height);
}

void draw_zones_2d(Orv3dGraph *chart)
{
    const struct OrvContourGrid *g;
    unsigned char *skip_i = NULL, *skip_j = NULL;
    int i, j, cells_method;

    if (!chart || !chart->DRAW_ZONES || !chart->cells)
        return;
    g = &chart->contour_grid;
    if (g->nx < 2 || g->ny < 2 || !g->data)
        return;
    cells_method = chart->ZONE_METHOD == 1;

    skip_i = (unsigned char *)calloc((size_t)g->nx, 1);
    skip_j = (unsigned char *)calloc((size_t)g->ny, 1);
    if (!skip_i || !skip_j)
        goto done;
    for (i = 0; i < g->nx - 1; i++) {
        OrvNode *a = node_at(chart, g->x0 + i, g->y0), *b = node_at(chart, g->x0 + i + 1, g->y0);
        /* A column with no width in device units has nothing to fill. Only the first row of nodes
           is examined, which relies on x depending on i alone in the flat view; the y test below
           does the same with the first column. */
        skip_i[i] = !a || !b || a->x == b->x;
    }
    for (j = 0; j < g->ny - 1; j++) {
        OrvNode *a = node_at(chart, g->x0, g->y0 + j), *b = node_at(chart, g->x0, g->y0 + j + 1);
        skip_j[j] = !a || !b || a->y == b->y;
    }
    if (!zone_buffers_begin(chart, cells_method))
        goto done;

    for (i = 0; i < g->nx - 1; i++) {
        if (skip_i[i])
            continue;
        for (j = 0; j < g->ny - 1; j++) {
            OrvContourCell *cell = contour_cell_at(chart, i, j);
            OrvNode *n00, *n10, *n01, *n11;
            int x, y, w, h;
            if (skip_j[j] || !cell)
                continue;
            n00 = node_at(chart, g->x0 + i, g->y0 + j);
            n10 = node_at(chart, g->x0 + i + 1, g->y0 + j);
            n01 = node_at(chart, g->x0 + i, g->y0 + j + 1);
            n11 = node_at(chart, g->x0 + i + 1, g->y0 + j + 1);
            if (!n00 || !n10 || !n01 || !n11)
                continue;
            /* The ordered box is needed only for the clipping test, as a node with a higher index
               may lie to the left or below. */
            if (!chart->VIEW_NORMALIZED) {
                int l = n00->x < n10->x ? n00->x : n10->x, r = n00->x < n10->x ? n10->x : n00->x;
                int t = n01->y < n00->y ? n01->y : n00->y, b = n01->y < n00->y ? n00->y : n01->y;
                if (box_outside_plot(chart, l, r, t, b))
                    continue;
            }
            /* The rectangle starts at n00's x and n01's y. With n00 at (10, 80), n10 at (30, 80)
               and n01 at (10, 50) it is x 10, y 50, width 20, height 30. */
            x = n00->x;
            y = n01->y;
            w = n10->x - x;
            h = n00->y - y;
            if (cells_method) {
                if (!cell->hole) {
                    const double *const *v = (const double *const *)g->data->values;
                    int di = g->x0 + i, dj = g->y0 + j;
                    double mean = (v[di][dj] + v[di + 1][dj] + v[di][dj + 1] + v[di + 1][dj + 1]) / 4.0;
                    buffer_rectangle(chart, find_level_index(chart, mean), x, y, w, h);
                }
            } else if (cell->segment_count > 0) {
                contour_cell(chart, i, j);
            } else if (!cell->hole) {
                /* No contour segment crosses this cell, so one corner's value stands for all of
                   it. The rectangle is drawn at once, whereas the polygons of cut cells wait in
                   their buffers until a flush. */
                double z = g->data->values[g->x0 + i][g->y0 + j];
                select_zone_fill_color(chart, find_level_index(chart, z));
                if (draw_procs.fill_rectangle2)
                    draw_procs.fill_rectangle2(chart, x, y, w, h);
            }
        }
    }
    /* Draws whatever is still buffered. The early exits jump past this because no buffers exist
       for them, and the skip arrays may then be null, which free accepts. */
    zone_buffers_end(chart);
done:
    free(skip_i);
    free(skip_j);
}

void draw_zones_projected(Orv3dGraph *chart)
{
    const struct OrvContourGrid *g;
    int i, j;

    if (!chart || !chart->DRAW_ZONES || !chart->cells)
        return;
    g = &chart->contour_grid;
    if (g->nx < 2 || g->ny < 2)
        return;
    /* Polygon buffers are used whatever the zone method, because a projected cell need not be an
       upright rectangle. */
    if (!zone_buffers_begin(chart, 0))
        return;
    for (i = 0; i < g->nx - 1; i++)
        for (j = 0; j < g->ny - 1; j++) {
            if (!chart->VIEW_NORMALIZED) {
                OrvNode *a = node_at(chart, g->x0 + i, g->y0 + j);
                OrvNode *b = node_at(chart, g->x0 + i + 1, g->y0 + j);
                OrvNode *c = node_at(chart, g->x0 + i + 1, g->y0 + j + 1);
                OrvNode *d = node_at(chart, g->x0 + i, g->y0 + j + 1);
                if (!a || !b || !c || !d)
                    continue;
                /* The four corners may lie in any arrangement after projection, so the bounding
                   box takes the extremes of all of them. */
                if (box_outside_plot(chart, min4(a->x, b->x, c->x, d->x), max4(a->x, b->x, c->x, d->x),
                                     min4(a->y, b->y, c->y, d->y), max4(a->y, b->y, c->y, d->y)))
                    continue;
            }
            contour_cell(chart, i, j);
        }
    /* Needed even if no cell was drawn: it releases the list and clears the chart's buffer fields
       for the next pass. */
    zone_buffers_end(chart);
}
