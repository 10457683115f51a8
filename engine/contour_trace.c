/*
 * contour_trace.c -- following every contour level through the cells of
 * the viewed grid window.  Each grid edge carries one visited bit per
 * level, so every crossing of an edge by a level is traced once; a trace
 * ends at the window's border, at a hole or where the line closes.
 */
#include "contour.h"
#include "graph.h"
#include "levels.h"
#include "messages.h"
#include "painter_order.h"

#include <stdint.h>
#include <stdlib.h>
#include <string.h>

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
    unsigned char *bits;
    size_t bytes_per_edge;
    size_t horizontal_base;         /* nx (ny - 1): first edge along x */
    OrvContourCell *cells;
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

static int bit_set(const Tracer *t, size_t edge, int k)
{
    return (t->bits[edge * t->bytes_per_edge + (size_t)(k >> 3)] >> (k & 7)) & 1;
}

static void set_bit(Tracer *t, size_t edge, int k)
{
    t->bits[edge * t->bytes_per_edge + (size_t)(k >> 3)] |= (unsigned char)(1u << (k & 7));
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
    OrvContourPoint *p = (OrvContourPoint *)malloc(sizeof *p);
    if (!p) {
        t->failed = 1;
        return NULL;
    }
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

/* A list's storage holds the next power of two of its count (at least 2). */
static int add_segment(Tracer *t, OrvContourCell *cell, int list, const OrvContourSegment *seg)
{
    int n = cell->count[list];
    if (n == INT32_MAX) {
        t->failed = 1;
        return 0;
    }
    if (n == 0 || (n >= 2 && (n & (n - 1)) == 0)) {
        size_t want = n == 0 ? 2 : (size_t)n * 2;
        OrvContourSegment *bigger;
        if (want > SIZE_MAX / sizeof *bigger) {
            t->failed = 1;
            return 0;
        }
        bigger = (OrvContourSegment *)realloc(cell->list[list], want * sizeof *bigger);
        if (!bigger) {
            t->failed = 1;
            return 0;
        }
        cell->list[list] = bigger;
    }
    cell->list[list][n] = *seg;
    cell->count[list] = n + 1;
    if (cell->segment_count < INT32_MAX)
        cell->segment_count++;
    return 1;
}

/* Files the piece from the entry point (side e) to the exit point (side s). */
static int file_segment(Tracer *t, OrvContourCell *cell, int k, int e, OrvContourPoint *in, int s,
                        OrvContourPoint *out)
{
    OrvContourSegment seg;
    int list;

    seg.level = k;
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
        OrvContourCell *cell;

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
        cell = &t->cells[(size_t)(t->ny - 1) * i + j];

        if (!line) {
            double z3 = cz[C[3]], z0 = cz[C[0]];
            double x = ((L - z3) * cx[C[0]] - (L - z0) * cx[C[3]]) / (z0 - z3);
            double y = ((L - z3) * cy[C[0]] - (L - z0) * cy[C[3]]) / (z0 - z3);
            last = new_point(t, i, j, x, y, L);
            if (!last)
                return;
            line = open_line(t, k, last);
            if (!line) {
                free(last);
                return;
            }
        }

        for (tt = 0; tt < 3; tt++) {
            size_t edge = side_edge(t, i, j, S[tt]);
            if (edge == start) {
                s = S[tt];
                closes = 1;
                break;
            }
            if (!bit_set(t, edge, k) && (cz[C[tt]] - L) * (cz[C[tt + 1]] - L) <= 0.0) {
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
        if (closes)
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

static void free_lines(OrvContourLine *lines, int count)
{
    int n;
    for (n = 0; n < count; n++) {
        OrvContourPoint *p = lines[n].first;
        while (p) {
            OrvContourPoint *next = p->next;
            free(p);
            p = next;
        }
    }
    free(lines);
}

static void free_cells(OrvContourCell *cells, size_t count)
{
    size_t n;
    int l;
    if (!cells)
        return;
    for (n = 0; n < count; n++)
        for (l = 0; l < ORV3D_CELL_LISTS; l++)
            free(cells[n].list[l]);
    free(cells);
}

void free_contour_data(Orv3dGraph *chart)
{
    if (!chart)
        return;
    free_lines((OrvContourLine *)chart->contour_lines, chart->contour_line_count);
    chart->contour_lines = NULL;
    chart->contour_line_count = 0;
    free_cells((OrvContourCell *)chart->cells, (size_t)(chart->cell_count > 0 ? chart->cell_count : 0));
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

void compute_contours(Orv3dGraph *chart)
{
    const struct OrvContourGrid *g;
    Tracer t;
    size_t ncells, nedges, n;
    int tracing, wanted, i, j;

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

    wanted = contour_lines_needed(chart) || (contour_zones_needed(chart) && chart->ZONE_METHOD == 0);
    tracing = wanted && t.level_count > 0;

    /* Sizes, checked against the address space. */
    if ((unsigned long long)(t.nx - 1) * (unsigned long long)(t.ny - 1) > SIZE_MAX / sizeof(OrvContourCell)
        || (unsigned long long)(t.nx - 1) * (unsigned long long)(t.ny - 1) > INT32_MAX) {
        report_message(chart, "Grid too large for contours");
        return;
    }
    ncells = (size_t)(t.nx - 1) * (size_t)(t.ny - 1);
    if (tracing) {
        unsigned long long edges = (unsigned long long)t.nx * (t.ny - 1) + (unsigned long long)t.ny * (t.nx - 1);
        unsigned long long per = ((unsigned long long)t.level_count + 7) / 8;
        if (per == 0)
            per = 1;
        if (edges > SIZE_MAX / per) {
            report_message(chart, "Grid too large for contours");
            return;
        }
        nedges = (size_t)edges;
        t.bytes_per_edge = (size_t)per;
        t.horizontal_base = (size_t)t.nx * (size_t)(t.ny - 1);
        t.bits = (unsigned char *)calloc(nedges, t.bytes_per_edge);
        if (!t.bits) {
            report_message(chart, "Can't allocate space for contours");
            return;
        }
    }
    t.cells = (OrvContourCell *)calloc(ncells, sizeof *t.cells);
    if (!t.cells) {
        free(t.bits);
        report_message(chart, "Can't allocate space for contours");
        return;
    }

    for (j = 0; j < t.ny && !t.failed; j++) {
        for (i = 0; i < t.nx && !t.failed; i++) {
            double z = node_z(&t, i, j);
            if (z == t.hole) {
                int a, b;
                for (a = i - 1; a <= i; a++)
                    for (b = j - 1; b <= j; b++)
                        if (a >= 0 && b >= 0 && a < t.nx - 1 && b < t.ny - 1)
                            t.cells[(size_t)(t.ny - 1) * a + b].hole = 1;
                continue;
            }
            if (!tracing)
                continue;
            if (i < t.nx - 1 && !node_hole(&t, i + 1, j)) {
                double z1 = node_z(&t, i + 1, j);
                double lo = z < z1 ? z : z1, hi = z < z1 ? z1 : z;
                size_t edge = side_edge(&t, i, j, 3);
                int k;
                for (k = find_level_index(chart, lo); k < t.level_count && t.levels[k] < hi && !t.failed; k++) {
                    if (t.levels[k] < lo || bit_set(&t, edge, k))
                        continue;
                    trace_level(&t, k, edge, i, j, 3, z <= z1);
                    if (!bit_set(&t, edge, k) && !t.failed)
                        trace_level(&t, k, edge, i, j - 1, 1, !(z <= z1));
                    set_bit(&t, edge, k);
                }
            }
            if (j < t.ny - 1 && !node_hole(&t, i, j + 1)) {
                double z1 = node_z(&t, i, j + 1);
                double lo = z < z1 ? z : z1, hi = z < z1 ? z1 : z;
                size_t edge = side_edge(&t, i, j, 2);
                int k;
                for (k = find_level_index(chart, lo); k < t.level_count && t.levels[k] < hi && !t.failed; k++) {
                    if (t.levels[k] < lo || bit_set(&t, edge, k))
                        continue;
                    trace_level(&t, k, edge, i, j, 2, z > z1);
                    if (!bit_set(&t, edge, k) && !t.failed)
                        trace_level(&t, k, edge, i - 1, j, 0, !(z > z1));
                    set_bit(&t, edge, k);
                }
            }
        }
    }
    free(t.bits);

    if (t.failed) {
        free_lines(t.lines, t.line_count);
        free_cells(t.cells, ncells);
        report_message(chart, "Can't allocate space for contours");
        return;
    }
    if (tracing)
        for (n = 0; n < ncells; n++) {
            int l;
            if (t.cells[n].segment_count < 2)
                continue;
            for (l = 0; l < ORV3D_CELL_LISTS; l++)
                if (t.cells[n].count[l] > 1)
                    sort_list(t.cells[n].list[l], t.cells[n].count[l]);
        }

    /* An empty line array still records that the tracing ran. */
    if (!t.lines)
        t.lines = (OrvContourLine *)malloc(sizeof *t.lines);
    chart->contour_lines = t.lines;
    chart->contour_line_count = t.line_count;
    chart->cells = t.cells;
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

OrvContourCell *contour_cell_at(Orv3dGraph *chart, int i, int j)
{
    const struct OrvContourGrid *g;
    if (!chart || !chart->cells)
        return NULL;
    g = &chart->contour_grid;
    if (i < 0 || j < 0 || i >= g->nx - 1 || j >= g->ny - 1)
        return NULL;
    return &((OrvContourCell *)chart->cells)[(size_t)(g->ny - 1) * i + j];
}

OrvContourLine *contour_lines(Orv3dGraph *chart, int *count)
{
    if (count)
        *count = chart ? chart->contour_line_count : 0;
    return chart ? (OrvContourLine *)chart->contour_lines : NULL;
}
