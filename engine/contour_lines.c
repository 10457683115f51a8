/*
 * contour_lines.c -- drawing contour lines (whole lines as polylines, or
 * the pieces inside one cell) and a cell's mesh lines in zone colours.
 */
#include "zones.h"
#include "contour.h"
#include "graph.h"
#include "levels.h"
#include "nodes.h"

/* Each line whose level is shown goes out as one or more polylines over the projected positions dx
   and dy. The tracer sets these to zero when it makes a point, so projection has to come first. */
void draw_contour_lines(Orv3dGraph *chart)
{
    Orv3dDevPoint pts[ORV3D_LINE_PIECE_POINTS];
    OrvContourLine *lines;
    int count, n;

    if (!chart || !chart->DRAW_CONTOURS)
        return;
    lines = contour_lines(chart, &count);
    if (!lines)
        return;
    for (n = 0; n < count; n++) {
        const OrvContourPoint *p = lines[n].first;
        int k = 0;
        /* A trace that finds no way out of its first cell leaves a line of one point, which has no
           stroke to draw. */
        if (!p || !p->next || !level_is_drawn(chart, lines[n].level))
            continue;
        for (; p; p = p->next) {
            pts[k].x = p->dx;
            pts[k].y = p->dy;
            k++;
            /* A full buffer is flushed here only when another point follows; otherwise the call
               after the loop draws it. With room for 4 points, a line of 6 goes out as points 1 to
               4, then 4 to 6. */
            if (k == ORV3D_LINE_PIECE_POINTS && p->next) {
                if (draw_procs.draw_lines2)
                    draw_procs.draw_lines2(chart, pts, k, ORV3D_COORD_ABSOLUTE);
                pts[0] = pts[k - 1];        /* the next piece starts here */
                k = 1;
            }
        }
        if (k > 1 && draw_procs.draw_lines2)
            draw_procs.draw_lines2(chart, pts, k, ORV3D_COORD_ABSOLUTE);
    }
}

void draw_cell_zone_edges(Orv3dGraph *chart, int i, int j)
{
    OrvContourCell *cell = contour_cell_at(chart, i, j);
    int l, n;

    /* NULL means no cell store or a position outside the window. Cells without segments come back
       as shared records with zero counts, so the loops below skip them. */
    if (!cell)
        return;
    for (l = 0; l < ORV3D_CELL_LISTS; l++)
        for (n = 0; n < cell->count[l]; n++) {
            const OrvContourSegment *s = &cell->list[l][n];
            if (level_is_drawn(chart, s->level) && draw_procs.draw_line2)
                draw_procs.draw_line2(chart, s->p1->dx, s->p1->dy, s->p2->dx, s->p2->dy);
        }
}

/* ---- mesh lines in zone colours --------------------------------------------------- */

typedef struct MeshPen {
    Orv3dGraph *chart;
    int32_t x, y;
    double value;
} MeshPen;

static void mesh_start(MeshPen *m, Orv3dGraph *chart, int32_t x, int32_t y, double value)
{
    m->chart = chart;
    m->x = x;
    m->y = y;
    m->value = value;
}

/* The piece from the last point to this one, in the zone of the mean of
 * their values. */
static void mesh_to(MeshPen *m, int32_t x, int32_t y, double value)
{
    /* Crossing points lie exactly on a level, so an end value alone would not tell the zones on
       either side apart. With levels 10 and 20, a side from 5 to 25 has pieces with means 7.5, 15
       and 22.5, one in each zone. */
    select_zone_line_color(m->chart, find_level_index(m->chart, 0.5 * (m->value + value)));
    if (draw_procs.draw_line2)
        draw_procs.draw_line2(m->chart, m->x, m->y, x, y);
    m->x = x;
    m->y = y;
    m->value = value;
}

static double level_value(const Orv3dGraph *chart, int k)
{
    if (!chart->levels || k < 0 || k >= chart->level_count)
        return 0.0;
    return chart->levels[k];
}

/* Moves the pen through the points where a list's segments meet one side of the cell. Corner list
   n has p1 on the side before corner n and p2 on side n, sorted away from that corner, so a walk
   towards the corner needs reverse. */
static void through(MeshPen *m, const OrvContourCell *cell, int list, int second, int reverse)
{
    int n, count = cell->count[list];
    for (n = 0; n < count; n++) {
        const OrvContourSegment *s = &cell->list[list][reverse ? count - 1 - n : n];
        const OrvContourPoint *p = second ? s->p2 : s->p1;
        mesh_to(m, p->dx, p->dy, level_value(m->chart, s->level));
    }
}

/* The index counts rows or columns of the whole data grid, not of the window; without flags every
   line is drawn. */
static int row_drawn(const unsigned char *flags, int index)
{
    return !flags || flags[index];
}

/* Returns 0 with nothing drawn when the cell is absent, has a hole corner or lacks a node, else 1,
   even if both mesh directions are off. */
int draw_cell_zone_mesh(Orv3dGraph *chart, int i, int j)
{
    const struct OrvContourGrid *g;
    OrvContourCell *cell;
    OrvNode *node[4];
    double value[4];
    int c, pieces, cross_x = 0, cross_y = 0;
    MeshPen m;

    if (!chart)
        return 0;
    cell = contour_cell_at(chart, i, j);
    if (!cell || cell->hole)
        return 0;
    g = &chart->contour_grid;
    {
        /* Same corner order as in the tracer: side n runs from corner n to corner n + 1, modulo 4. */
        const int ci[4] = { i + 1, i + 1, i, i }, cj[4] = { j, j + 1, j + 1, j };
        for (c = 0; c < 4; c++) {
            node[c] = node_at(chart, g->x0 + ci[c], g->y0 + cj[c]);
            if (!node[c])
                return 0;
            /* These come from the contoured data, which may be the zone data, so they compare
               directly with the levels. */
            value[c] = g->data->values[g->x0 + ci[c]][g->y0 + cj[c]];
        }
    }
    /* With method 1 each side is a single stroke, coloured by the mean of its two corners. */
    pieces = chart->ZONE_METHOD != 1;
    if (pieces && cell->count[ORV3D_CROSSING_LIST] > 0) {
        /* The first crossing segment decides for the whole list: side1 is 2 for left to right,
           otherwise 3. */
        cross_x = cell->list[ORV3D_CROSSING_LIST][0].side1 == 2;   /* left to right */
        cross_y = !cross_x;                                        /* bottom to top */
    }

    if (chart->XMESH_SHOW) {
        if (row_drawn(chart->xmesh_lines, g->y0 + j)) {
            /* side 3: corner 0 to corner 3 */
            mesh_start(&m, chart, node[0]->x, node[0]->y, value[0]);
            if (pieces) {
                through(&m, cell, 0, 0, 0);
                /* Bottom-to-top crossings are sorted from right to left, the way this walk goes,
                   so they need no reversal. */
                if (cross_y)
                    through(&m, cell, ORV3D_CROSSING_LIST, 0, 0);
                through(&m, cell, 3, 1, 1);
            }
            mesh_to(&m, node[3]->x, node[3]->y, value[3]);
        }
        if (row_drawn(chart->xmesh_lines, g->y0 + j + 1)) {
            /* side 1: corner 1 to corner 2 */
            mesh_start(&m, chart, node[1]->x, node[1]->y, value[1]);
            if (pieces) {
                through(&m, cell, 1, 1, 0);
                if (cross_y)
                    through(&m, cell, ORV3D_CROSSING_LIST, 1, 0);
                through(&m, cell, 2, 0, 1);
            }
            mesh_to(&m, node[2]->x, node[2]->y, value[2]);
        }
    }
    if (chart->YMESH_SHOW) {
        if (row_drawn(chart->ymesh_lines, g->x0 + i + 1)) {
            /* side 0: corner 0 to corner 1 */
            mesh_start(&m, chart, node[0]->x, node[0]->y, value[0]);
            if (pieces) {
                through(&m, cell, 0, 1, 0);
                if (cross_x)
                    through(&m, cell, ORV3D_CROSSING_LIST, 1, 0);
                through(&m, cell, 1, 0, 1);
            }
            mesh_to(&m, node[1]->x, node[1]->y, value[1]);
        }
        if (row_drawn(chart->ymesh_lines, g->x0 + i)) {
            /* side 2: corner 3 to corner 2 */
            mesh_start(&m, chart, node[3]->x, node[3]->y, value[3]);
            if (pieces) {
                through(&m, cell, 3, 0, 0);
                if (cross_x)
                    through(&m, cell, ORV3D_CROSSING_LIST, 0, 0);
                through(&m, cell, 2, 1, 1);
            }
            mesh_to(&m, node[2]->x, node[2]->y, value[2]);
        }
    }
    return 1;
}
