/*
 * contour_trace.c -- following every contour level through the cells of
 * the viewed grid window.  Every crossing of an edge by a level is traced
 * once (a set of the visited crossings); a trace ends at the window's
 * border, at a hole or where the line closes.
 *
 * Memory follows the lines, not the grid: only the cells that hold
 * segments have a record, found through a table keyed by cell number (a
 * hole cell is told by its corners), points come from blocks, and the
 * segments, filed in one pool while tracing, end up in one array, list by
 * list.  The working memory stays small too: a pooled segment carries only
 * its cell's record (its list follows from its sides), and the visited
 * crossings are kept as 32-bit keys while edge and level numbers fit.
 */
#include "contour.h"
#include "graph.h"
#include "levels.h"
#include "messages.h"
#include "painter_order.h"

#include <stdint.h>
#include <stdlib.h>
#include <string.h>

/* Points of the lines come from blocks of this many. */
#define POINT_BLOCK 1024
/* Segments are pooled in blocks of this many while tracing. */
#define SEGMENT_BLOCK 2048

typedef struct PointBlock {
    struct PointBlock *next;
    int used;
    OrvContourPoint points[POINT_BLOCK];
} PointBlock;

typedef struct PooledSegment {
    OrvContourSegment seg;
    int32_t record;                 /* the cell's record */
} PooledSegment;

typedef struct SegmentBlock {
    struct SegmentBlock *next;
    int used;
    PooledSegment items[SEGMENT_BLOCK];
} SegmentBlock;

/* What chart->cells holds. */
typedef struct CellStore {
    int32_t *keys;                  /* cell number + 1 per slot, 0 free */
    int32_t *slot_record;           /* the record of the slot's cell */
    size_t mask;                    /* slots - 1 */
    OrvContourCell *records;        /* the cells that hold segments */
    int32_t record_count, record_capacity;
    OrvContourSegment *segments;    /* every list of every record */
    PointBlock *points;             /* the points of the lines */
} CellStore;

/* The crossings traced so far: keys edge * levels + level, open addressing,
 * in 32 bits (narrow) while every key fits there, else in 64. */
typedef struct Visited {
    void *keys;                     /* key + 1; 0 is free */
    size_t mask, count;
    int narrow;
} Visited;

typedef struct Tracer {
    int nx, ny, x0, y0;
    const double *xs, *ys;          /* window positions: xs[i] is x(i) */
    double *const *values;          /* contoured data, data indices */
    double hole;
    const Orv3dWorkData *surface;   /* for z when the zone data drives */
    double surface_hole;
    int zone_driven;
    const double *levels;
    int level_count;
    Visited visited;
    size_t horizontal_base;         /* nx (ny - 1): first edge along x */
    CellStore *store;
    SegmentBlock *pool, *pool_tail;
    size_t pooled;
    OrvContourLine *lines;
    int line_count, line_capacity;
    int failed;
} Tracer;

/* ---- the grid ---------------------------------------------------------------- */

static double node_z(const Tracer *t, int i, int j)
{
    return t->values[t->x0 + i][t->y0 + j];
}

static int node_hole(const Tracer *t, int i, int j)
{
    return node_z(t, i, j) == t->hole;
}

/* The edge under side s of cell (i, j). */
static size_t side_edge(const Tracer *t, int i, int j, int s)
{
    switch (s) {
    case 0: return (size_t)t->nx * j + i + 1;
    case 1: return t->horizontal_base + (size_t)t->ny * i + j + 1;
    case 2: return (size_t)t->nx * j + i;
    default: return t->horizontal_base + (size_t)t->ny * i + j;
    }
}

static uint64_t crossing_key(const Tracer *t, size_t edge, int k)
{
    return (uint64_t)edge * (uint64_t)t->level_count + (uint64_t)k + 1;
}

static size_t slot_of(uint64_t key, size_t mask)
{
    uint64_t h = key * 0x9E3779B97F4A7C15ull;
    return (size_t)(h >> 32) & mask;
}

static uint64_t key_at(const Visited *v, size_t at)
{
    return v->narrow ? ((const uint32_t *)v->keys)[at] : ((const uint64_t *)v->keys)[at];
}

static void put_key(Visited *v, size_t at, uint64_t key)
{
    if (v->narrow)
        ((uint32_t *)v->keys)[at] = (uint32_t)key;
    else
        ((uint64_t *)v->keys)[at] = key;
}

static int bit_set(const Tracer *t, size_t edge, int k)
{
    const Visited *v = &t->visited;
    uint64_t key = crossing_key(t, edge, k), here;
    size_t at;
    if (!v->keys)
        return 0;
    for (at = slot_of(key, v->mask); (here = key_at(v, at)) != 0; at = (at + 1) & v->mask)
        if (here == key)
            return 1;
    return 0;
}

/* The table grows at half full: short probes, and a free slot ends each. */
static int visited_full(const Visited *v)
{
    return !v->keys || (v->count + 1) * 2 > v->mask + 1;
}

static int grow_visited(Tracer *t)
{
    Visited *v = &t->visited;
    Visited grown;
    size_t size = v->keys ? (v->mask + 1) * 2 : 4096, n, at, width;
    grown.narrow = v->narrow;
    width = grown.narrow ? sizeof(uint32_t) : sizeof(uint64_t);
    if (size > SIZE_MAX / width)
        return 0;
    grown.keys = calloc(size, width);
    if (!grown.keys)
        return 0;
    grown.mask = size - 1;
    grown.count = v->count;
    for (n = 0; v->keys && n <= v->mask; n++) {
        uint64_t key = key_at(v, n);
        if (key) {
            for (at = slot_of(key, grown.mask); key_at(&grown, at); at = (at + 1) & grown.mask)
                ;
            put_key(&grown, at, key);
        }
    }
    free(v->keys);
    *v = grown;
    return 1;
}

static void set_bit(Tracer *t, size_t edge, int k)
{
    Visited *v = &t->visited;
    uint64_t key = crossing_key(t, edge, k), here;
    size_t at;
    if (visited_full(v) && !grow_visited(t)) {
        t->failed = 1;
        return;
    }
    for (at = slot_of(key, v->mask); (here = key_at(v, at)) != 0; at = (at + 1) & v->mask)
        if (here == key)
            return;
    put_key(v, at, key);
    v->count++;
}

/* ---- z of a point lying on the surface ------------------------------------- */

static double lin(double v, double a, double b, double va, double vb)
{
    return (v - a) * (vb - va) / (b - a) + va;
}

static double surface_z(const Tracer *t, int i, int j, double x, double y)
{
    const Orv3dWorkData *s = t->surface;
    int di = t->x0 + i, dj = t->y0 + j;
    double h = t->surface_hole;
    double xi = t->xs[i], xi1 = t->xs[i + 1], yj = t->ys[j], yj1 = t->ys[j + 1];
    double s00 = s->values[di][dj], s01 = s->values[di][dj + 1];
    double s10 = s->values[di + 1][dj], s11 = s->values[di + 1][dj + 1];

    if (x == xi)
        return (s00 == h || s01 == h) ? h : lin(y, yj, yj1, s00, s01);
    if (y == yj)
        return (s00 == h || s10 == h) ? h : lin(x, xi, xi1, s00, s10);
    if (y == yj1)
        return (s01 == h || s11 == h) ? h : lin(x, xi, xi1, s01, s11);
    if (s00 == h || s01 == h || s10 == h || s11 == h)
        return h;
    return 0.5 * (lin(x, xi, xi1, lin(y, yj, yj1, s00, s01), lin(y, yj, yj1, s10, s11))
                  + lin(y, yj, yj1, lin(x, xi, xi1, s00, s10), lin(x, xi, xi1, s01, s11)));
}

/* ---- lines and segments ------------------------------------------------------ */

static OrvContourPoint *new_point(Tracer *t, int i, int j, double x, double y, double level)
{
    PointBlock *b = t->store->points;
    OrvContourPoint *p;
    if (!b || b->used == POINT_BLOCK) {
        b = (PointBlock *)malloc(sizeof *b);
        if (!b) {
            t->failed = 1;
            return NULL;
        }
        b->next = t->store->points;
        b->used = 0;
        t->store->points = b;
    }
    p = &b->points[b->used++];
    p->next = NULL;
    p->x = x;
    p->y = y;
    p->z = t->zone_driven ? surface_z(t, i, j, x, y) : level;
    p->dx = p->dy = 0;
    return p;
}

static OrvContourLine *open_line(Tracer *t, int k, OrvContourPoint *first)
{
    OrvContourLine *line;
    if (t->line_count == t->line_capacity) {
        int grown = t->line_capacity ? t->line_capacity * 2 : 64;
        OrvContourLine *bigger;
        if (grown <= t->line_capacity || (size_t)grown > SIZE_MAX / sizeof *bigger) {
            t->failed = 1;
            return NULL;
        }
        bigger = (OrvContourLine *)realloc(t->lines, (size_t)grown * sizeof *bigger);
        if (!bigger) {
            t->failed = 1;
            return NULL;
        }
        t->lines = bigger;
        t->line_capacity = grown;
    }
    line = &t->lines[t->line_count++];
    line->first = first;
    line->level = k;
    line->point_count = 1;
    return line;
}

static size_t cell_slot(size_t c, size_t mask)
{
    return (size_t)(((uint32_t)c * 2654435761u) >> 8) & mask;
}

/* The record number of cell c, or -1. */
static int32_t find_record(const CellStore *st, size_t c)
{
    size_t at;
    if (!st->keys)
        return -1;
    for (at = cell_slot(c, st->mask); st->keys[at]; at = (at + 1) & st->mask)
        if ((size_t)st->keys[at] == c + 1)
            return st->slot_record[at];
    return -1;
}

static int grow_table(CellStore *st)
{
    size_t size = st->keys ? (st->mask + 1) * 2 : 1024, n, at;
    int32_t *keys, *recs;
    if (size > SIZE_MAX / sizeof *keys)
        return 0;
    keys = (int32_t *)calloc(size, sizeof *keys);
    recs = (int32_t *)malloc(size * sizeof *recs);
    if (!keys || !recs) {
        free(keys);
        free(recs);
        return 0;
    }
    for (n = 0; st->keys && n <= st->mask; n++)
        if (st->keys[n]) {
            for (at = cell_slot((size_t)st->keys[n] - 1, size - 1); keys[at]; at = (at + 1) & (size - 1))
                ;
            keys[at] = st->keys[n];
            recs[at] = st->slot_record[n];
        }
    free(st->keys);
    free(st->slot_record);
    st->keys = keys;
    st->slot_record = recs;
    st->mask = size - 1;
    return 1;
}

/* The record of cell c, made when the cell gets its first segment. */
static OrvContourCell *cell_record(Tracer *t, size_t c, int32_t *number)
{
    CellStore *st = t->store;
    size_t at;
    int32_t r = find_record(st, c);
    if (r >= 0) {
        *number = r;
        return &st->records[r];
    }
    if (st->record_count == st->record_capacity) {
        int32_t grown = st->record_capacity ? st->record_capacity * 2 : 256;
        OrvContourCell *bigger;
        if (grown <= st->record_capacity || (size_t)grown > SIZE_MAX / sizeof *bigger) {
            t->failed = 1;
            return NULL;
        }
        bigger = (OrvContourCell *)realloc(st->records, (size_t)grown * sizeof *bigger);
        if (!bigger) {
            t->failed = 1;
            return NULL;
        }
        st->records = bigger;
        st->record_capacity = grown;
    }
    if ((!st->keys || ((size_t)st->record_count + 1) * 2 > st->mask + 1) && !grow_table(st)) {
        t->failed = 1;
        return NULL;
    }
    *number = st->record_count++;
    memset(&st->records[*number], 0, sizeof st->records[*number]);
    for (at = cell_slot(c, st->mask); st->keys[at]; at = (at + 1) & st->mask)
        ;
    st->keys[at] = (int32_t)c + 1;
    st->slot_record[at] = *number;
    return &st->records[*number];
}

/* The list a filed segment belongs to: its second point's side for a
 * corner it cuts off, the crossing list between opposite sides. */
static int segment_list(const OrvContourSegment *seg)
{
    return (seg->side1 ^ seg->side2) == 2 ? ORV3D_CROSSING_LIST : seg->side2;
}

/* Pools a segment of list `list` of cell c, in filing order. */
static int add_segment(Tracer *t, size_t c, int list, const OrvContourSegment *seg)
{
    int32_t number;
    OrvContourCell *cell = cell_record(t, c, &number);
    SegmentBlock *b = t->pool_tail;
    PooledSegment *ps;
    if (!cell)
        return 0;
    if (cell->count[list] == UINT16_MAX) {
        t->failed = 1;
        return 0;
    }
    if (!b || b->used == SEGMENT_BLOCK) {
        b = (SegmentBlock *)malloc(sizeof *b);
        if (!b) {
            t->failed = 1;
            return 0;
        }
        b->next = NULL;
        b->used = 0;
        if (t->pool_tail)
            t->pool_tail->next = b;
        else
            t->pool = b;
        t->pool_tail = b;
    }
    ps = &b->items[b->used++];
    ps->seg = *seg;
    ps->record = number;
    t->pooled++;
    cell->count[list]++;
    if (cell->segment_count < INT32_MAX)
        cell->segment_count++;
    return 1;
}

static void free_pool(Tracer *t)
{
    while (t->pool) {
        SegmentBlock *next = t->pool->next;
        free(t->pool);
        t->pool = next;
    }
    t->pool_tail = NULL;
}

/* Moves the pooled segments into one array, each list in filing order. */
static int settle_segments(Tracer *t)
{
    CellStore *st = t->store;
    size_t at = 0;
    int32_t r;
    int l;
    SegmentBlock *b;
    if (t->pooled == 0)
        return 1;
    if (t->pooled > SIZE_MAX / sizeof *st->segments)
        return 0;
    st->segments = (OrvContourSegment *)malloc(t->pooled * sizeof *st->segments);
    if (!st->segments)
        return 0;
    for (r = 0; r < st->record_count; r++)
        for (l = 0; l < ORV3D_CELL_LISTS; l++) {
            OrvContourCell *cell = &st->records[r];
            cell->list[l] = cell->count[l] ? st->segments + at : NULL;
            at += (size_t)cell->count[l];
            cell->count[l] = 0;             /* counted again while filling */
        }
    for (b = t->pool; b; b = b->next) {
        int n;
        for (n = 0; n < b->used; n++) {
            const PooledSegment *ps = &b->items[n];
            OrvContourCell *cell = &st->records[ps->record];
            int list = segment_list(&ps->seg);
            cell->list[list][cell->count[list]++] = ps->seg;
        }
    }
    free_pool(t);
    return 1;
}

/* Files the piece from the entry point (side e) to the exit point (side s). */
static int file_segment(Tracer *t, size_t cell, int k, int e, OrvContourPoint *in, int s,
                        OrvContourPoint *out)
{
    OrvContourSegment seg;
    int list;

    seg.level = (uint16_t)k;
    if ((e ^ s) == 2) {
        list = ORV3D_CROSSING_LIST;
        if (e >= 2) {
            seg.side1 = (uint8_t)e; seg.p1 = in; seg.side2 = (uint8_t)s; seg.p2 = out;
        } else {
            seg.side1 = (uint8_t)s; seg.p1 = out; seg.side2 = (uint8_t)e; seg.p2 = in;
        }
    } else {
        list = s == ((e + 1) & 3) ? s : e;      /* the common corner */
        if (s == list) {
            seg.side1 = (uint8_t)e; seg.p1 = in; seg.side2 = (uint8_t)s; seg.p2 = out;
        } else {
            seg.side1 = (uint8_t)s; seg.p1 = out; seg.side2 = (uint8_t)e; seg.p2 = in;
        }
    }
    return add_segment(t, cell, list, &seg);
}

/* ---- one trace ---------------------------------------------------------------- */

/* Traces level k from the start edge into cell (i, j), entering by side e,
 * in direction d (1: the entry side's end at list corner 0 is the high one
 * in counter-clockwise order). */
static void trace_level(Tracer *t, int k, size_t start, int i, int j, int e, int d)
{
    static const int next_di[4] = { 1, 0, -1, 0 };
    static const int next_dj[4] = { 0, 1, 0, -1 };
    const double L = t->levels[k];
    OrvContourLine *line = NULL;
    OrvContourPoint *last = NULL;

    for (;;) {
        double cx[4], cy[4], cz[4];
        int C[4], S[4], c, n, tt, s = -1, closes = 0;
        OrvContourPoint *exitp;
        size_t cell;

        if (i < 0 || j < 0 || i >= t->nx - 1 || j >= t->ny - 1)
            return;
        /* Corners 0..3 of the cell. */
        {
            const int ci[4] = { i + 1, i + 1, i, i }, cj[4] = { j, j + 1, j + 1, j };
            for (c = 0; c < 4; c++) {
                cz[c] = node_z(t, ci[c], cj[c]);
                if (cz[c] == t->hole)
                    return;
                cx[c] = t->xs[ci[c]];
                cy[c] = t->ys[cj[c]];
            }
        }
        for (n = 0; n < 4; n++)
            C[n] = S[n] = (n + e + 1) & 3;
        if (!d) {
            int r[4] = { C[3], C[2], C[1], C[0] }, q[3] = { S[2], S[1], S[0] };
            for (n = 0; n < 4; n++)
                C[n] = r[n];
            for (n = 0; n < 3; n++)
                S[n] = q[n];
        }
        cell = (size_t)(t->ny - 1) * i + j;

        if (!line) {
            double z3 = cz[C[3]], z0 = cz[C[0]];
            double x = ((L - z3) * cx[C[0]] - (L - z0) * cx[C[3]]) / (z0 - z3);
            double y = ((L - z3) * cy[C[0]] - (L - z0) * cy[C[3]]) / (z0 - z3);
            last = new_point(t, i, j, x, y, L);
            if (!last)
                return;
            line = open_line(t, k, last);
            if (!line)
                return;             /* the point stays in its block */
        }

        for (tt = 0; tt < 3; tt++) {
            size_t edge = side_edge(t, i, j, S[tt]);
            if (edge == start) {
                s = S[tt];
                closes = 1;
                break;
            }
            if ((cz[C[tt]] - L) * (cz[C[tt + 1]] - L) <= 0.0 && !bit_set(t, edge, k)) {
                s = S[tt];
                break;
            }
        }
        if (s < 0)
            return;

        if (closes) {
            exitp = new_point(t, i, j, line->first->x, line->first->y, L);
            if (exitp)
                exitp->z = line->first->z;
        } else {
            double za = cz[C[tt]], zb = cz[C[tt + 1]];
            double xa = cx[C[tt]], xb = cx[C[tt + 1]], ya = cy[C[tt]], yb = cy[C[tt + 1]];
            double x, y;
            if (za != zb) {
                x = ((L - za) * xb - (L - zb) * xa) / (zb - za);
                y = ((L - za) * yb - (L - zb) * ya) / (zb - za);
            } else {
                x = 0.5 * (xa + xb);
                y = 0.5 * (ya + yb);
            }
            exitp = new_point(t, i, j, x, y, L);
        }
        if (!exitp)
            return;
        last->next = exitp;
        if (line->point_count < INT32_MAX)
            line->point_count++;
        if (!file_segment(t, cell, k, e, last, s, exitp))
            return;
        last = exitp;
        set_bit(t, side_edge(t, i, j, s), k);
        if (closes || t->failed)
            return;
        i += next_di[s];
        j += next_dj[s];
        e = (s + 2) & 3;
    }
}

/* ---- sorting the cell lists ---------------------------------------------------- */

/* Position of a segment's second point along its side, counter-clockwise. */
static double ccw_key(const OrvContourSegment *s)
{
    switch (s->side2) {
    case 0: return s->p2->y;
    case 1: return -s->p2->x;
    case 2: return -s->p2->y;
    default: return s->p2->x;
    }
}

static void sort_list(OrvContourSegment *list, int n)
{
    int a, b;
    for (a = 1; a < n; a++) {
        OrvContourSegment key = list[a];
        double kv = ccw_key(&key);
        for (b = a - 1; b >= 0 && ccw_key(&list[b]) > kv; b--)
            list[b + 1] = list[b];
        list[b + 1] = key;
    }
}

/* ---- freeing ------------------------------------------------------------------- */

/* The points belong to the cell store's blocks. */
static void free_lines(OrvContourLine *lines)
{
    free(lines);
}

static void free_cells(CellStore *st)
{
    if (!st)
        return;
    while (st->points) {
        PointBlock *next = st->points->next;
        free(st->points);
        st->points = next;
    }
    free(st->keys);
    free(st->slot_record);
    free(st->records);
    free(st->segments);
    free(st);
}

void free_contour_data(Orv3dGraph *chart)
{
    if (!chart)
        return;
    free_lines((OrvContourLine *)chart->contour_lines);
    chart->contour_lines = NULL;
    chart->contour_line_count = 0;
    free_cells((CellStore *)chart->cells);
    chart->cells = NULL;
    chart->cell_count = 0;
    chart->contour_grid.traced = 0;
}

void free_contours(Orv3dGraph *chart)
{
    if (!chart)
        return;
    free_contour_data(chart);
    free(chart->levels);
    chart->levels = NULL;
    chart->level_count = 0;
}

/* ---- the pass ------------------------------------------------------------------ */

int contour_lines_needed(const Orv3dGraph *chart)
{
    return chart->DRAW_CONTOURS
           || (chart->TYPE == 0 && ((chart->PROJECT_ZMIN & 1) || (chart->PROJECT_ZMAX & 1)));
}

int contour_zones_needed(const Orv3dGraph *chart)
{
    return chart->DRAW_ZONES
           || (chart->TYPE == 0 && ((chart->PROJECT_ZMIN & 2) || (chart->PROJECT_ZMAX & 2)));
}

static int grid_usable(const Orv3dWorkData *w)
{
    return w->valid && !w->empty && w->type != ORV3D_POINT && w->values && w->xgrid && w->ygrid;
}

void prepare_contours(Orv3dGraph *chart)
{
    struct OrvContourGrid *g;
    const Orv3dWorkData *s;

    if (!chart)
        return;
    g = &chart->contour_grid;
    s = &chart->surface_work;
    if (!grid_usable(s))
        return;
    g->x0 = chart->first_x < 0 ? 0 : chart->first_x;
    g->y0 = chart->first_y < 0 ? 0 : chart->first_y;
    g->nx = chart->count_x;
    g->ny = chart->count_y;
    if (g->x0 + g->nx > s->nx)
        g->nx = s->nx - g->x0;
    if (g->y0 + g->ny > s->ny)
        g->ny = s->ny - g->y0;
    if (g->nx < 0)
        g->nx = 0;
    if (g->ny < 0)
        g->ny = 0;
    g->surface = s;
    g->surface_hole = s->hole;
    g->zone_driven = chart->ZONE_DATA && grid_usable(&chart->zone_work)
                     && chart->zone_work.nx == s->nx && chart->zone_work.ny == s->ny;
    g->data = g->zone_driven ? &chart->zone_work : s;
    g->hole = g->data->hole;
}

static void install_hooks(void)
{
    /* The chart state releases the contours with the levels, and the draw
     * preparation projects the line points once the view is set up. */
    orv3d_free_contour_hook = free_contour_data;
    project_contour_points_hook = project_contour_points;
}

/* Traces level k from the start edge both ways: into the cell on one side,
 * and when the line did not close, into the cell on the other. */
static void trace_edge_levels(Tracer *t, int first_k, double lo, double hi, size_t edge,
                              int i, int j, int e, int d, int i2, int j2, int e2)
{
    int k;
    for (k = first_k; k < t->level_count && t->levels[k] < hi && !t->failed; k++) {
        if (t->levels[k] < lo || bit_set(t, edge, k))
            continue;
        trace_level(t, k, edge, i, j, e, d);
        if (!t->failed && !bit_set(t, edge, k))
            trace_level(t, k, edge, i2, j2, e2, !d);
        if (!t->failed)
            set_bit(t, edge, k);
    }
}

static void fail_tracing(Tracer *t, Orv3dGraph *chart, const char *message)
{
    free(t->visited.keys);
    free_pool(t);
    free_lines(t->lines);
    free_cells(t->store);
    report_message(chart, "%s", message);
}

void compute_contours(Orv3dGraph *chart)
{
    const struct OrvContourGrid *g;
    Tracer t;
    CellStore *st;
    size_t ncells;
    int32_t r;
    int tracing, wanted, i, j, *row_k = NULL, *up_k = NULL;

    if (!chart)
        return;
    install_hooks();
    free_contour_data(chart);
    if (chart->TYPE != 0 || !grid_usable(&chart->surface_work))
        return;
    prepare_contours(chart);
    g = &chart->contour_grid;
    if (!g->data || g->data->type == ORV3D_POINT || g->nx < 2 || g->ny < 2)
        return;

    memset(&t, 0, sizeof t);
    t.nx = g->nx;
    t.ny = g->ny;
    t.x0 = g->x0;
    t.y0 = g->y0;
    t.xs = chart->surface_work.xgrid + g->x0;
    t.ys = chart->surface_work.ygrid + g->y0;
    t.values = g->data->values;
    t.hole = g->hole;
    t.surface = g->surface;
    t.surface_hole = g->surface_hole;
    t.zone_driven = g->zone_driven;
    t.levels = chart->levels;
    t.level_count = chart->levels ? chart->level_count : 0;
    t.horizontal_base = (size_t)t.nx * (size_t)(t.ny - 1);

    wanted = contour_lines_needed(chart) || (contour_zones_needed(chart) && chart->ZONE_METHOD == 0);
    tracing = wanted && t.level_count > 0;

    /* Sizes, checked: cell numbers (plus one) in 32 bits, and crossing
     * keys of edge number x levels in 64. */
    if ((unsigned long long)(t.nx - 1) * (unsigned long long)(t.ny - 1) >= INT32_MAX
        || ((unsigned long long)t.nx * (t.ny - 1) + (unsigned long long)t.ny * (t.nx - 1))
               * (unsigned long long)(t.level_count + 1) >= UINT64_MAX / 2) {
        report_message(chart, "Grid too large for contours");
        return;
    }
    if (tracing && t.level_count > ORV3D_TRACE_MAX_LEVELS) {
        report_message(chart, "Too many contour levels for contours");
        return;
    }
    t.visited.narrow = ((unsigned long long)t.nx * (t.ny - 1) + (unsigned long long)t.ny * (t.nx - 1) + 1)
                           * (unsigned long long)(t.level_count + 1) < UINT32_MAX;
    ncells = (size_t)(t.nx - 1) * (size_t)(t.ny - 1);
    st = (CellStore *)calloc(1, sizeof *st);
    if (tracing) {
        row_k = (int *)malloc((size_t)t.nx * sizeof *row_k);
        up_k = (int *)malloc((size_t)t.nx * sizeof *up_k);
    }
    if (!st || (tracing && (!row_k || !up_k))) {
        free(row_k);
        free(up_k);
        free(st);
        report_message(chart, "Can't allocate space for contours");
        return;
    }
    t.store = st;

    /* Each node's first level index is found once: up_k holds row j + 1. */
    for (i = 0; tracing && i < t.nx; i++)
        up_k[i] = find_level_index(chart, node_z(&t, i, 0));
    for (j = 0; tracing && j < t.ny && !t.failed; j++) {
        {
            int *swap = row_k;
            row_k = up_k;
            up_k = swap;
            for (i = 0; j + 1 < t.ny && i < t.nx; i++)
                up_k[i] = find_level_index(chart, node_z(&t, i, j + 1));
        }
        for (i = 0; i < t.nx && !t.failed; i++) {
            double z = node_z(&t, i, j);
            if (z == t.hole)
                continue;
            if (i < t.nx - 1 && !node_hole(&t, i + 1, j)) {
                double z1 = node_z(&t, i + 1, j);
                double lo = z < z1 ? z : z1, hi = z < z1 ? z1 : z;
                int first = z < z1 ? row_k[i] : row_k[i + 1];
                if (first < t.level_count && t.levels[first] < hi)
                    trace_edge_levels(&t, first, lo, hi, side_edge(&t, i, j, 3), i, j, 3, z <= z1,
                                      i, j - 1, 1);
            }
            if (j < t.ny - 1 && !node_hole(&t, i, j + 1)) {
                double z1 = node_z(&t, i, j + 1);
                double lo = z < z1 ? z : z1, hi = z < z1 ? z1 : z;
                int first = z < z1 ? row_k[i] : up_k[i];
                if (first < t.level_count && t.levels[first] < hi)
                    trace_edge_levels(&t, first, lo, hi, side_edge(&t, i, j, 2), i, j, 2, z > z1,
                                      i - 1, j, 0);
            }
        }
    }
    free(row_k);
    free(up_k);
    free(t.visited.keys);
    t.visited.keys = NULL;

    if (t.failed || !settle_segments(&t)) {
        fail_tracing(&t, chart, "Can't allocate space for contours");
        return;
    }
    for (r = 0; r < st->record_count; r++) {
        int l;
        if (st->records[r].segment_count < 2)
            continue;
        for (l = 0; l < ORV3D_CELL_LISTS; l++)
            if (st->records[r].count[l] > 1)
                sort_list(st->records[r].list[l], st->records[r].count[l]);
    }

    /* An empty line array still records that the tracing ran. */
    if (!t.lines)
        t.lines = (OrvContourLine *)malloc(sizeof *t.lines);
    chart->contour_lines = t.lines;
    chart->contour_line_count = t.line_count;
    chart->cells = st;
    chart->cell_count = (int32_t)ncells;
    chart->contour_grid.traced = wanted;
}

void compute_contours_if_needed(Orv3dGraph *chart)
{
    int lines, zones, run = 0;
    const Orv3dWorkData *s;

    if (!chart || !chart->contours_wanted)
        return;
    s = &chart->surface_work;
    if (chart->SURFACE_DATA && chart->SURFACE_DATA->type == ORV3D_POINT)
        return;
    if (s->valid && s->type == ORV3D_POINT)
        return;
    lines = contour_lines_needed(chart);
    zones = contour_zones_needed(chart);
    if (!lines && !zones)
        return;
    prepare_contours(chart);
    if (lines && (!chart->contour_grid.traced || !chart->cells))
        run = 1;
    if (zones) {
        if (chart->ZONE_METHOD == 1 ? !chart->cells : (!chart->contour_grid.traced || !chart->cells))
            run = 1;
    }
    if (run)
        compute_contours(chart);
}

/* ---- access ---------------------------------------------------------------- */

/* The records of the cells without segments: one for hole cells, one for
 * the rest.  Shared, so read only. */
static OrvContourCell empty_cell, hole_cell = { 1 };

OrvContourCell *contour_cell_at(Orv3dGraph *chart, int i, int j)
{
    const struct OrvContourGrid *g;
    const CellStore *st;
    double *const *v;
    int32_t r;
    int x, y;
    if (!chart || !chart->cells)
        return NULL;
    g = &chart->contour_grid;
    if (i < 0 || j < 0 || i >= g->nx - 1 || j >= g->ny - 1)
        return NULL;
    st = (const CellStore *)chart->cells;
    r = find_record(st, (size_t)(g->ny - 1) * i + j);
    if (r >= 0)
        return &st->records[r];
    /* a cell with a hole corner: tracing never enters it */
    if (g->data && (v = g->data->values) != NULL) {
        x = g->x0 + i;
        y = g->y0 + j;
        if (v[x][y] == g->hole || v[x + 1][y] == g->hole || v[x][y + 1] == g->hole
            || v[x + 1][y + 1] == g->hole)
            return &hole_cell;
    }
    return &empty_cell;
}

OrvContourLine *contour_lines(Orv3dGraph *chart, int *count)
{
    if (count)
        *count = chart ? chart->contour_line_count : 0;
    return chart ? (OrvContourLine *)chart->contour_lines : NULL;
}
