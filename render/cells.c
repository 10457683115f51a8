/* Surface cells, hole walls, skirts, the base of a solid surface and the
 * one-colour mesh drawn as polylines. */
#include "cells.h"
#include "view.h"

#include <stdint.h>
#include <stdlib.h>

#include "graph.h"
#include "matrix.h"
#include "nodes.h"
#include "painter_order.h"
#include "surface.h"

/* The buffer is released with free, so a replacement must return memory that free accepts, or
   null. */
void *(*skirt_alloc)(size_t size) = malloc;
int shared_edges_once = 1;

/* ---- small helpers ------------------------------------------------------ */

/* 1 for a node of the visible window that is a hole; a node outside the
 * window (or the cache) counts as not a hole. */
static int is_hole(Orv3dGraph *g, int i, int j)
{
    OrvNode *n = node_at(g, i, j);
    return n && n->hole;
}

/* 1 for a node of the visible window that is not a hole. */
static int is_valid(Orv3dGraph *g, int i, int j)
{
    /* Not the opposite of is_hole: for a node outside the window both give 0. Code that looks past
       the border must pick the test whose answer suits a missing neighbour. */
    OrvNode *n = node_at(g, i, j);
    return n && !n->hole;
}

static Orv3dDevPoint node_point(const OrvNode *n)
{
    Orv3dDevPoint p;
    p.x = n->x;
    p.y = n->y;
    return p;
}

/* A null table or an index out of range reads as 0, so callers may ask for line i + 1 or j + 1
   without a check of their own. */
static int flag_at(const unsigned char *flags, int index, int count)
{
    return flags && index >= 0 && index < count && flags[index];
}

/* xmesh takes a y index, because the x mesh lines run along x at a fixed y[j]; ymesh takes an x
   index for the same reason. */
static int xmesh(Orv3dGraph *g, int j) { return flag_at(g->xmesh_lines, j, g->surface_work.ny); }
static int ymesh(Orv3dGraph *g, int i) { return flag_at(g->ymesh_lines, i, g->surface_work.nx); }

/* A null entry in draw_procs means that the step is skipped, here and in the helpers below. */
static void solid_line(Orv3dGraph *g, long c)
{
    if (draw_procs.set_solid_line) draw_procs.set_solid_line(g, c);
}

static void line2(Orv3dGraph *g, Orv3dDevPoint a, Orv3dDevPoint b)
{
    if (draw_procs.draw_line2) draw_procs.draw_line2(g, a.x, a.y, b.x, b.y);
}

static void background_fill(Orv3dGraph *g, const Orv3dDevPoint *p, int count, int shape)
{
    if (draw_procs.set_fill_color) draw_procs.set_fill_color(g, plot_background_color(g));
    if (draw_procs.set_fill_mode) draw_procs.set_fill_mode(g, ORV3D_FILL_SOLID);
    if (draw_procs.fill_polygon2) draw_procs.fill_polygon2(g, p, count, shape, ORV3D_COORD_ABSOLUTE);
}

static void bottom_fill(Orv3dGraph *g, const Orv3dDevPoint *p, int count, int shape)
{
    if (draw_procs.set_solid_fill) draw_procs.set_solid_fill(g, g->SURFACE_BOTTOM_COLOR);
    if (draw_procs.fill_polygon2) draw_procs.fill_polygon2(g, p, count, shape, ORV3D_COORD_ABSOLUTE);
}

/* ---- geometry ----------------------------------------------------------- */

static void project(Orv3dGraph *g, double x, double y, double z, Orv3dDevPoint *out)
{
    double p[4], q[4];
    p[0] = x;
    p[1] = y;
    p[2] = z;
    p[3] = 1.0;
    transform_point(g->data_to_device, p, q);
    out->x = device_coord(q[0]);
    out->y = device_coord(q[1]);
}

/* Averages the four heights in data space and projects the result, so the point lies over the
   middle of the cell even where the projected outline folds. Heights 1, 2, 3 and 6 give 3. Nodes i
   + 1 and j + 1 must exist; nothing is checked here. */
void cell_centre_point(Orv3dGraph *g, int i, int j, Orv3dDevPoint *out)
{
    const Orv3dWorkData *w = &g->surface_work;
    double z = (w->values[i][j] + w->values[i + 1][j] + w->values[i][j + 1] + w->values[i + 1][j + 1]) * 0.25;
    project(g, (w->xgrid[i] + w->xgrid[i + 1]) * 0.5, (w->ygrid[j] + w->ygrid[j + 1]) * 0.5, z, out);
}

/* The foot of node (i, j) at the low end of the z axis. The node's own value is not read, so this
   works for holes too. */
void base_point(Orv3dGraph *g, Orv3dDevPoint *out, int i, int j)
{
    const Orv3dWorkData *w = &g->surface_work;
    project(g, w->xgrid[i], w->ygrid[j], g->axis_scale[2].low, out);
}

/* Reads only the scale entries 0, 5, 10 and the offsets 3, 7, 11. The result holds only while
   data_to_cube scales and shifts each axis by itself, without rotation. */
void grid_node_normalised(Orv3dGraph *g, int i, int j, double out[3])
{
    const Orv3dWorkData *w = &g->surface_work;
    const double *d = g->data_to_cube;
    out[0] = w->xgrid[i] * d[0] + d[3];
    out[1] = w->ygrid[j] * d[5] + d[7];
    out[2] = w->values[i][j] * d[10] + d[11];
}

static int64_t imin(int64_t a, int64_t b) { return a < b ? a : b; }
static int64_t imax(int64_t a, int64_t b) { return a > b ? a : b; }

/* Whether the two segments cross at a point inside both.  Touching end
 * points, an end lying on the other segment and collinear segments do not
 * count: such a quadrilateral does not fold, it only degenerates, and is
 * drawn whole. */
int segments_intersect(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    int64_t ax, ay, bx, by, cx, cy, d, alpha, beta;

    /* Segments whose bounding boxes are apart cannot cross. Boxes that merely touch go on to the
       full test. */
    if (imax(x1, x2) < imin(x3, x4) || imax(x3, x4) < imin(x1, x2))
        return 0;
    if (imax(y1, y2) < imin(y3, y4) || imax(y3, y4) < imin(y1, y2))
        return 0;
    /* differences of clamped device coordinates stay below 2^31, so the
     * products below stay below 2^62 */
    ax = (int64_t)x2 - x1;
    ay = (int64_t)y2 - y1;
    bx = (int64_t)x3 - x4;
    by = (int64_t)y3 - y4;
    cx = (int64_t)x1 - x3;
    cy = (int64_t)y1 - y3;
    /* The crossing lies at the fraction alpha / d along the first segment and beta / d along the
       second. For (0,0)-(4,4) and (0,4)-(4,0), d is -32 and alpha and beta are both -16, so the
       segments cross halfway along each. */
    d = ay * bx - ax * by;
    alpha = by * cx - bx * cy;
    beta = ax * cy - ay * cx;
    /* Both fractions must lie strictly between 0 and 1. Comparing with d instead of dividing keeps
       the test exact in integers, but the inequalities turn round when d is negative. A value of 0
       or d means that an end point is touched and does not count. */
    if (d > 0)
        return alpha > 0 && alpha < d && beta > 0 && beta < d;
    if (d < 0)
        return alpha < 0 && alpha > d && beta < 0 && beta > d;
    return 0;   /* parallel or collinear */
}

/* ---- one cell ----------------------------------------------------------- */

/* The grid nodes of corner k of cell (i, j). */
static void corner_node(int k, int i, int j, int *ci, int *cj)
{
    /* The corners go round the cell, so edge e joins corner e to corner e + 1 and edge 3 leads
       back to corner 0. The edge masks, the walk table and the triangle orders all rely on this
       numbering. */
    static const int di[4] = {0, 0, 1, 1}, dj[4] = {0, 1, 1, 0};
    *ci = i + di[k];
    *cj = j + dj[k];
}

/* Whether cell (i, j) is still to be painted by the walk and will draw its
 * mesh edges: inside the walk's bounds, all four corners valid, not drawn. */
static int painted_later(Orv3dGraph *g, int i, int j)
{
    const int *b = g->painter_bounds;
    OrvNode *n;
    int k;
    /* The bounds are cell indices and both ends belong to the walk. */
    if (i < b[PB_FX] || i > b[PB_TX] || j < b[PB_FY] || j > b[PB_TY])
        return 0;
    for (k = 0; k < 4; k++) {
        int ci, cj;
        corner_node(k, i, j, &ci, &cj);
        n = node_at(g, ci, cj);
        if (!n || n->hole)
            return 0;
    }
    /* A cell's drawn mark is kept in its corner 0 node. The loop has already shown that this node
       exists. */
    return !node_at(g, i, j)->drawn;
}

int cell_edges_drawn_later(Orv3dGraph *g, int i, int j)
{
    /* the cell across edge e: edge 0 lies at x[i], 1 at y[j+1], 2 at x[i+1], 3 at y[j] */
    static const int di[4] = {-1, 0, 1, 0}, dj[4] = {0, 1, 0, -1};
    int e, mask = 0;
    /* A result of 0 makes the cell paint all its own mesh edges. That is the fallback whenever it
       is not certain that the neighbour will paint the shared edge. */
    if (!shared_edges_once || !g->VIEW_NORMALIZED || !(g->cell_fill_steps & ORV3D_FILL_MESH) || g->cell_kind != draw_surface_cell)
        return 0;
    /* If only the cells across edges 1 and 2 are still to come, the mask is 2 + 4 = 6, and the
       cell paints edges 0 and 3 itself. */
    for (e = 0; e < 4; e++)
        if (painted_later(g, i + di[e], j + dj[e]))
            mask |= 1 << e;
    return mask;
}

/* The mesh flag of the edge between adjacent corners u and v: off also
 * when a cell painted later draws that edge (later bits). */
static int edge_mesh_flag(Orv3dGraph *g, int u, int v, int i, int j, int later)
{
    /* The corners may come in either order: 3 and 0 give edge 3 because (3 + 1) & 3 is 0, while 1
       and 0 fail the test and give edge 0. */
    int e = ((u + 1) & 3) == v ? u : v;          /* edge e joins corners e and e + 1 */
    if (!g->DRAW_MESH || (later & (1 << e)))
        return 0;
    /* Edges 0 and 2 run along y at a fixed x and belong to the y mesh; edges 1 and 3 belong to the
       x mesh. */
    switch (e) {
    case 0: return ymesh(g, i);
    case 1: return xmesh(g, j + 1);
    case 2: return ymesh(g, i + 1);
    default: return xmesh(g, j);
    }
}

/* The outer edge u-v always goes to points 1 and 2, and the flag speaks for that edge alone. Point
   3 closes the triangle, and point 4 is filled so that the fifth entry is never left unset. */
static void fill_triangle(Orv3dGraph *g, const OrvCellPolygon *cell, Orv3dDevPoint centre,
                          int u, int v, int i, int j, int later)
{
    OrvCellPolygon t;
    t.p[0] = centre;
    t.p[1] = cell->p[u];
    t.p[2] = cell->p[v];
    t.p[3] = centre;
    t.p[4] = centre;
    t.mesh_flag = edge_mesh_flag(g, u, v, i, j, later);
    call_cell_fill(g, &t, 3, i, j);
}

/* The four triangles of a folded cell, in the given corner order. */
static void fill_triangles(Orv3dGraph *g, const OrvCellPolygon *cell, const int order[8], int i, int j)
{
    Orv3dDevPoint m;
    int later = cell_edges_drawn_later(g, i, j), t;
    cell_centre_point(g, i, j, &m);
    /* The triangles are painted in the order given and may overlap on screen, so the last pairs in
       order end up on top. */
    for (t = 0; t < 8; t += 2)
        fill_triangle(g, cell, m, order[t], order[t + 1], i, j, later);
}

static int seg(const OrvCellPolygon *c, int a, int b, int d, int e)
{
    return segments_intersect(c->p[a].x, c->p[a].y, c->p[b].x, c->p[b].y,
                              c->p[d].x, c->p[d].y, c->p[e].x, c->p[e].y);
}

void split_cell_side(Orv3dGraph *g, const OrvCellPolygon *cell, int a, int b, int c, int d,
                     int holes, int i, int j)
{
    /* The triangle on edge b-c is painted first and the one on d-a last. For walk code 2 the
       corners are 0, 1, 2, 3, so the edge at y[j+1] comes first and the one at y[j] last: from far
       to near for an eye at lower y. */
    const int order[8] = {b, c, a, b, c, d, d, a};
    /* Only the low four bits mark hole corners; the bits above them concern walls. A cell with a
       hole gets no fill at all. */
    if (holes & 15)
        return;
    /* For a cell in the eye's row or column only the far and near edges are tested against each
       other. With zones on, the cell is passed on whole even if it folds. */
    if (g->DRAW_ZONES || !seg(cell, b, c, d, a)) {
        call_cell_fill(g, cell, 4, i, j);
        return;
    }
    fill_triangles(g, cell, order, i, j);
}

void split_cell_corner(Orv3dGraph *g, const OrvCellPolygon *cell, int a, int b, int c, int d,
                       int holes, int i, int j)
{
    /* Seen across a corner, a cell has two far edges, a-b and b-c, and two near ones, c-d and d-a.
       For code 6 the order is edge 1, edge 2, edge 3, edge 0, so the sides at the higher y and x
       are painted first. */
    const int order[8] = {a, b, b, c, c, d, d, a};
    if (holes & 15)
        return;
    /* Either pair of opposite edges can cross in this position, so both pairs are tested. */
    if (g->DRAW_ZONES || (!seg(cell, a, b, c, d) && !seg(cell, b, c, d, a))) {
        call_cell_fill(g, cell, 4, i, j);
        return;
    }
    fill_triangles(g, cell, order, i, j);
}

/* Adds the no-wall bit of an edge when the cell across it lies outside the window or has a hole at
   one of its two far nodes; bits already set are kept. With last_x = 5, cell i = 4 ends at the
   border, so its edge 2 gets 0x40. */
void mark_wall_edges(Orv3dGraph *g, int *mask, int i, int j)
{
    if (i <= g->first_x || is_hole(g, i - 1, j) || is_hole(g, i - 1, j + 1))
        *mask |= 0x10;
    if (j <= g->first_y || is_hole(g, i, j - 1) || is_hole(g, i + 1, j - 1))
        *mask |= 0x80;
    if (i >= g->last_x - 1 || is_hole(g, i + 2, j) || is_hole(g, i + 2, j + 1))
        *mask |= 0x40;
    if (j >= g->last_y - 1 || is_hole(g, i, j + 2) || is_hole(g, i + 1, j + 2))
        *mask |= 0x20;
}

/* Corner orders and no-wall marks (bit 4 + e for edge e) by walk code. */
static const struct { int order[4]; int no_wall; } walk_table[10] = {
    {{0, 1, 2, 3}, 0},            /* unused */
    {{0, 1, 2, 3}, 0},            /* 1 under the eye */
    {{0, 1, 2, 3}, 0x80},         /* 2 eye column, high y */
    {{2, 3, 0, 1}, 0x20},         /* 3 eye column, low y */
    {{1, 2, 3, 0}, 0x10},         /* 4 high x, eye row */
    {{3, 0, 1, 2}, 0x40},         /* 5 low x, eye row */
    {{1, 2, 3, 0}, 0x10 | 0x80},  /* 6 high x, high y */
    {{2, 3, 0, 1}, 0x10 | 0x20},  /* 7 high x, low y */
    {{0, 1, 2, 3}, 0x40 | 0x80},  /* 8 low x, high y */
    {{3, 0, 1, 2}, 0x20 | 0x40},  /* 9 low x, low y */
};

/* Whether the cell's box lies wholly outside the plot rectangle. */
static int cell_outside(Orv3dGraph *g, const OrvCellPolygon *cell, int holes, int i, int j)
{
    /* Device coordinates may be multiplied by this scale. The box is divided back before it is
       compared with the plot, and a scale of 0 or less counts as 1. */
    int scale = draw_procs.coordinate_scale > 0 ? draw_procs.coordinate_scale : 1;
    int64_t x0 = cell->p[0].x, x1 = x0, y0 = cell->p[0].y, y1 = y0;
    int k;
    for (k = 1; k < 4; k++) {
        x0 = imin(x0, cell->p[k].x); x1 = imax(x1, cell->p[k].x);
        y0 = imin(y0, cell->p[k].y); y1 = imax(y1, cell->p[k].y);
    }
    x0 /= scale; x1 /= scale; y0 /= scale; y1 /= scale;
    /* Walls reach down to the base. Without the base corners, a cell whose top is off the plot
       would be dropped although its walls may still show. */
    if (g->SOLID_SURFACE && (holes & 15)) {
        int64_t bx0 = 0, bx1 = 0, by0 = 0, by1 = 0;
        for (k = 0; k < 4; k++) {
            Orv3dDevPoint b;
            int ci, cj;
            corner_node(k, i, j, &ci, &cj);
            base_point(g, &b, ci, cj);
            if (k == 0) {
                bx0 = bx1 = b.x;
                by0 = by1 = b.y;
            } else {
                bx0 = imin(bx0, b.x); bx1 = imax(bx1, b.x);
                by0 = imin(by0, b.y); by1 = imax(by1, b.y);
            }
        }
        bx0 /= scale; bx1 /= scale; by0 /= scale; by1 /= scale;
        /* A base box with no width or no height is left out of the union. */
        if (bx1 > bx0 && by1 > by0) {
            x0 = imin(x0, bx0); x1 = imax(x1, bx1);
            y0 = imin(y0, by0); y1 = imax(y1, by1);
        }
    }
    return box_outside_plot(g, x0, y0, x1 - x0, y1 - y0);
}

/* The four corner nodes of cell (i, j) in corner order; 0 when one of them
 * lies outside the visible window (or the cache).  A cell wholly inside
 * the window takes its nodes from two rows of the cache at once. */
static int cell_nodes(Orv3dGraph *g, int i, int j, OrvNode *n[4])
{
    const Orv3dWorkData *w = &g->surface_work;
    int k;
    /* Each condition guards the direct access below, including the length of both rows, as they
       are checked separately. If one fails, the nodes are simply fetched one at a time. */
    if (g->node_cache && g->node_cache_lengths && w->type != ORV3D_POINT && g->node_cache_rows == w->nx
        && i >= 0 && i >= g->first_x && i + 1 <= g->last_x && i + 1 < g->node_cache_rows
        && j >= 0 && j >= g->first_y && j + 1 <= g->last_y && j + 1 < w->ny
        && j + 1 < g->node_cache_lengths[i] && j + 1 < g->node_cache_lengths[i + 1]) {
        OrvNode *a = g->node_cache[i], *b = g->node_cache[i + 1];
        /* The same corner order as in corner_node; the two ways of fetching must agree. */
        n[0] = &a[j];
        n[1] = &a[j + 1];
        n[2] = &b[j + 1];
        n[3] = &b[j];
        return 1;
    }
    for (k = 0; k < 4; k++) {
        int ci, cj;
        corner_node(k, i, j, &ci, &cj);
        n[k] = node_at(g, ci, cj);
        if (!n[k])
            return 0;
    }
    return 1;
}

/* Paints one cell at most once: the fill or its triangles first, then the walls on a solid
   surface, then the drawn mark. code tells where the cell lies relative to the eye and selects the
   corner order. A cell that is incomplete or culled returns early and stays unmarked. */
void draw_surface_cell(Orv3dGraph *g, int i, int j, int code)
{
    OrvNode *n[4];
    OrvCellPolygon cell;
    int k, mask = 0;

    if (!g)
        return;
    if (!cell_nodes(g, i, j, n))
        return;
    if (n[0]->drawn)
        return;
    for (k = 0; k < 4; k++) {
        cell.p[k] = node_point(n[k]);
        /* A hole at corner k rules out walls on both edges that meet there: bit k stands for edge
           k, and bit 4 + (k - 1) for the edge before it. A hole at corner 2 gives 0x04 | 0x20 =
           0x24, which leaves edges 0 and 3 open for walls. */
        if (n[k]->hole)
            mask |= (1 << k) | (k == 0 ? 0x80 : (0x10 << (k - 1)));
    }
    cell.p[4] = cell.p[0];
    cell.mesh_flag = 0;

    /* Must follow the loop above, because the box test needs the hole bits to know whether walls
       count. */
    if (!g->VIEW_NORMALIZED && cell_outside(g, &cell, mask, i, j))
        return;

    if (code == 1) {
        if (!(mask & 15))
            call_cell_fill(g, &cell, 4, i, j);
    } else if (code >= 2 && code <= 9) {
        const int *o = walk_table[code].order;
        /* Codes 2 to 5 share the eye's row or column and show it a side; codes 6 to 9 show it a
           corner. */
        if (code <= 5)
            split_cell_side(g, &cell, o[0], o[1], o[2], o[3], mask, i, j);
        else
            split_cell_corner(g, &cell, o[0], o[1], o[2], o[3], mask, i, j);
    }

    if (g->SOLID_SURFACE && (mask & 15)) {
        /* walls stand only under the edges of holes */
        mark_wall_edges(g, &mask, i, j);
        /* Drops the walls that the walk table excludes for this position. Code 1 adds no bits. */
        if (code >= 1 && code <= 9)
            mask |= walk_table[code].no_wall;
        /* The mask 0x11 << e joins the hole bit and the no-wall bit of edge e. Each wall is passed
           with its lower index first, which draw_hole_wall needs when it looks beyond both ends. */
        if (!(mask & (0x11 << 0))) draw_hole_wall(g, i, j, i, j + 1);
        if (!(mask & (0x11 << 1))) draw_hole_wall(g, i, j + 1, i + 1, j + 1);
        if (!(mask & (0x11 << 2))) draw_hole_wall(g, i + 1, j, i + 1, j + 1);
        if (!(mask & (0x11 << 3))) draw_hole_wall(g, i, j, i + 1, j);
    }
    /* Set even when nothing was filled, for instance on a cell with holes. Neighbours painted
       later read it and then draw the shared edge themselves. */
    n[0]->drawn = 1;
}

/* ---- walls under the edges of holes -------------------------------------- */

void draw_hole_wall(Orv3dGraph *g, int i1, int j1, int i2, int j2)
{
    OrvNode *n1 = node_at(g, i1, j1), *n2 = node_at(g, i2, j2);
    Orv3dDevPoint poly[5], t1, t2, b1, b2;
    int v1 = 0, v2 = 0;

    if (!n1 || !n2)
        return;
    base_point(g, &b1, i1, j1);
    base_point(g, &b2, i2, j2);
    t1 = node_point(n1);
    t2 = node_point(n2);
    /* Up at the first end, along the surface, down at the second and back to the start. The fifth
       point closes the outline. */
    poly[0] = b1; poly[1] = t1; poly[2] = t2; poly[3] = b2; poly[4] = b1;

    /* The fill comes before the lines so that they stay on top. With hidden lines wanted and no
       shading, the wall stays open and shows what is behind it. */
    if (g->DRAW_SHADED)
        bottom_fill(g, poly, 4, 2);
    else if (!g->DRAW_HIDDEN_LINES)
        background_fill(g, poly, 5, 2);
    solid_line(g, g->MESH_BOTTOM_COLOR);
    line2(g, b1, b2);
    line2(g, t1, t2);

    if (g->DRAW_MESH) {
        /* A wall at fixed x runs along y, so its two ends lie on x mesh lines j1 and j2. The
           upright at an end is a mesh line only if that line is shown. */
        if (i1 == i2 && g->XMESH_SHOW) {
            v1 = xmesh(g, j1);
            v2 = xmesh(g, j2);
        } else if (j1 == j2 && g->YMESH_SHOW) {
            v1 = ymesh(g, i1);
            v2 = ymesh(g, i2);
        }
    }
    if (v1) line2(g, b1, t1);
    if (v2) line2(g, b2, t2);
    if (v1 && v2)
        return;

    /* the outline corners of the solid */
    if (i1 == i2) {
        /* An end without a mesh upright still needs one where the solid stops or turns: at the
           window border, before a hole further along, or where neither side node is a hole.
           is_hole gives 0 outside the window, so a missing side node counts as no hole. */
        if (!v1 && (j1 - 1 < g->first_y || is_hole(g, i1, j1 - 1) ||
                    (!is_hole(g, i1 - 1, j1) && !is_hole(g, i1 + 1, j1))))
            line2(g, b1, t1);
        if (!v2 && (j2 + 1 > g->last_y || is_hole(g, i1, j2 + 1) ||
                    (!is_hole(g, i1 - 1, j2) && !is_hole(g, i1 + 1, j2))))
            line2(g, b2, t2);
    } else {
        /* The same test with x and y exchanged. j1 equals j2 here, so j1 serves both ends. */
        if (!v1 && (i1 - 1 < g->first_x || is_hole(g, i1 - 1, j1) ||
                    (!is_hole(g, i1, j1 - 1) && !is_hole(g, i1, j1 + 1))))
            line2(g, b1, t1);
        if (!v2 && (i2 + 1 > g->last_x || is_hole(g, i2 + 1, j1) ||
                    (!is_hole(g, i2, j1 - 1) && !is_hole(g, i2, j1 + 1))))
            line2(g, b2, t2);
    }
}

/* ---- skirts --------------------------------------------------------------- */

/* Node k of the outer (or inner) line of a skirt. */
static OrvNode *skirt_node(Orv3dGraph *g, int along_y, int line, int k)
{
    /* With along_y set, line is an x index and k runs over y; otherwise the roles are swapped. */
    return along_y ? node_at(g, line, k) : node_at(g, k, line);
}

static void skirt_base(Orv3dGraph *g, int along_y, int line, int k, Orv3dDevPoint *out)
{
    if (along_y)
        base_point(g, out, line, k);
    else
        base_point(g, out, k, line);
}

/* Both the outer node and the one behind it must be valid, since the skirt belongs to the cells
   between the two lines. */
static int skirt_usable(Orv3dGraph *g, int along_y, int outer, int inner, int k)
{
    OrvNode *a = skirt_node(g, along_y, outer, k), *b = skirt_node(g, along_y, inner, k);
    return a && b && !a->hole && !b->hole;
}

/* Builds a closed outline from the base at f, the surface nodes f to l and the base at l. That
   takes l - f + 4 points: nodes 0 to 3 need 7, which is just what draw_skirt allocates for a full
   side. Every node from f to l must be usable, as none is checked here. */
static void draw_skirt_run(Orv3dGraph *g, Orv3dDevPoint *buf, int along_y, int outer, int f, int l)
{
    int n = 0, k;
    skirt_base(g, along_y, outer, f, &buf[n++]);
    for (k = f; k <= l; k++)
        buf[n++] = node_point(skirt_node(g, along_y, outer, k));
    skirt_base(g, along_y, outer, l, &buf[n++]);
    buf[n++] = buf[0];
    if (g->DRAW_SHADED) {
        /* The closing point is left out of this fill, while the background fill takes it along. */
        bottom_fill(g, buf, n - 1, 2);
    } else if (!g->DRAW_HIDDEN_LINES) {
        background_fill(g, buf, n, 2);
    }
    solid_line(g, g->MESH_BOTTOM_COLOR);
    if (draw_procs.draw_lines2)
        draw_procs.draw_lines2(g, buf, n, ORV3D_COORD_ABSOLUTE);
}

static void draw_skirt(Orv3dGraph *g, int along_y, int outer, int inner, int from, int to)
{
    Orv3dDevPoint *buf;
    int k, show, f = -1;

    /* An empty range returns here, which also keeps the buffer size below positive. */
    if (!g || !g->SOLID_SURFACE || g->TYPE != 0 || to < from)
        return;
    if (g->DRAW_SHADED || g->DRAW_MESH) {
        buf = (Orv3dDevPoint *)skirt_alloc(sizeof(Orv3dDevPoint) * (size_t)(to - from + 4));
        if (!buf)           /* without memory this skirt is left out, nothing else */
            return;
        {
            for (k = from; k <= to; k++) {
                int usable = skirt_usable(g, along_y, outer, inner, k);
                /* f is the first node of the open run, or -1 when none is open. With nodes 0 to 5
                   and node 2 unusable, runs 0-1 and 3-5 are drawn. */
                if (f < 0) {
                    /* A run needs two nodes to have any width, so none starts at the last node.
                       For the same reason a run of one node is dropped when a hole ends it. */
                    if (usable && k < to)
                        f = k;
                    continue;
                }
                if (!usable) {
                    if (k - 1 > f)
                        draw_skirt_run(g, buf, along_y, outer, f, k - 1);
                    f = -1;
                } else if (k == to) {
                    draw_skirt_run(g, buf, along_y, outer, f, k);
                    f = -1;
                }
            }
            free(buf);
        }
    }
    /* The uprights come after all the runs, otherwise the run fills would cover them. */
    show = along_y ? g->XMESH_SHOW : g->YMESH_SHOW;
    if (!g->DRAW_MESH || !show)
        return;
    for (k = from; k <= to; k++) {
        OrvNode *o;
        Orv3dDevPoint b;
        int visible = along_y ? xmesh(g, k) : ymesh(g, k);
        if (!visible || !skirt_usable(g, along_y, outer, inner, k))
            continue;
        /* A node with no valid outer neighbour inside the range gets no upright, so a lone node
           does not leave a stray line. */
        if (!((k > from && skirt_node(g, along_y, outer, k - 1) &&
               !skirt_node(g, along_y, outer, k - 1)->hole) ||
              (k < to && skirt_node(g, along_y, outer, k + 1) &&
               !skirt_node(g, along_y, outer, k + 1)->hole)))
            continue;
        o = skirt_node(g, along_y, outer, k);
        skirt_base(g, along_y, outer, k, &b);
        solid_line(g, g->MESH_BOTTOM_COLOR);
        line2(g, b, node_point(o));
    }
}

/* A side at fixed x: outer and inner are x indices, and from and to are y indices. */
void draw_skirt_x_side(Orv3dGraph *g, int outer, int inner, int from, int to)
{
    draw_skirt(g, 1, outer, inner, from, to);
}

/* A side at fixed y, with the index roles exchanged. */
void draw_skirt_y_side(Orv3dGraph *g, int outer, int inner, int from, int to)
{
    draw_skirt(g, 0, outer, inner, from, to);
}

/* ---- base ---------------------------------------------------------------- */

void draw_solid_base(Orv3dGraph *g, int x_from, int x_to, int y_from, int y_to)
{
    int i, j;
    if (!g)
        return;
    /* The limits are cell indices, both included, so nodes up to x_to + 1 and y_to + 1 are looked
       at. */
    for (i = x_from; i <= x_to; i++) {
        for (j = y_from; j <= y_to; j++) {
            Orv3dDevPoint b[5];
            int e30, e12, e01, e23;
            /* is_valid also fails outside the window, so border cells without a full set of
               corners are passed over. */
            if (!is_valid(g, i, j) || !is_valid(g, i, j + 1) || !is_valid(g, i + 1, j + 1) ||
                !is_valid(g, i + 1, j))
                continue;
            base_point(g, &b[0], i, j);
            base_point(g, &b[1], i, j + 1);
            base_point(g, &b[2], i + 1, j + 1);
            base_point(g, &b[3], i + 1, j);
            b[4] = b[0];
            if (g->DRAW_SHADED)
                bottom_fill(g, b, 4, 3);
            if (!g->DRAW_MESH)
                continue;
            /* Reached only when mesh lines follow. The background patch hides what is behind the
               cell before its edges go on. */
            if (!g->DRAW_SHADED && !g->DRAW_HIDDEN_LINES)
                background_fill(g, b, 5, 3);
            solid_line(g, g->MESH_BOTTOM_COLOR);
            /* The digits name the corners joined: e30 runs from corner 3 to corner 0 at y[j] and
               so follows the x mesh. */
            e30 = g->XMESH_SHOW && xmesh(g, j);
            e12 = g->XMESH_SHOW && xmesh(g, j + 1);
            e01 = g->YMESH_SHOW && ymesh(g, i);
            e23 = g->YMESH_SHOW && ymesh(g, i + 1);
            /* With all four edges shown, one closed polyline replaces four separate lines. */
            if (e30 && e12 && e01 && e23) {
                if (draw_procs.draw_lines2)
                    draw_procs.draw_lines2(g, b, 5, ORV3D_COORD_ABSOLUTE);
                continue;
            }
            if (e30) line2(g, b[3], b[0]);
            if (e12) line2(g, b[1], b[2]);
            if (e01) line2(g, b[0], b[1]);
            if (e23) line2(g, b[2], b[3]);
        }
    }
}

/* ---- the one-colour mesh as polylines ------------------------------------- */

typedef struct MeshLine {
    Orv3dDevPoint pts[ORV3D_MESH_BATCH];
    int count;
} MeshLine;

static void mesh_flush(Orv3dGraph *g, MeshLine *m)
{
    /* A single point makes no line and is dropped, but the count is reset in every case. */
    if (m->count >= 2 && draw_procs.draw_lines)
        draw_procs.draw_lines(g, m->pts, m->count, ORV3D_COORD_ABSOLUTE);
    m->count = 0;
}

static void mesh_add(Orv3dGraph *g, MeshLine *m, const OrvNode *n)
{
    /* A full batch is sent and its last point starts the next one, so the line has no gap. A line
       of 501 nodes becomes a batch of 500 points and one of 2. */
    if (m->count == ORV3D_MESH_BATCH) {
        Orv3dDevPoint last = m->pts[ORV3D_MESH_BATCH - 1];
        mesh_flush(g, m);
        m->pts[m->count++] = last;        /* the next batch continues the line */
    }
    m->pts[m->count].x = n->x;
    m->pts[m->count].y = n->y;
    m->count++;
}

void draw_mesh_lines(Orv3dGraph *g)
{
    MeshLine *m;
    int i, j;
    if (!g)
        return;
    /* The batch is held on the heap; if there is no memory, no mesh is drawn. */
    m = (MeshLine *)malloc(sizeof *m);
    if (!m)
        return;
    m->count = 0;
    solid_line(g, g->MESH_BOTTOM_COLOR);
    if (g->YMESH_SHOW) {
        for (i = g->first_x; i <= g->last_x; i++) {
            if (!ymesh(g, i))
                continue;
            for (j = g->first_y; j <= g->last_y; j++) {
                OrvNode *n = node_at(g, i, j);
                /* A node belongs to the line only if the node beside it in a neighbouring column
                   is valid too. Any other node breaks the polyline, so no line is drawn across a
                   hole. */
                int member = n && !n->hole &&
                             ((i > g->first_x && is_valid(g, i - 1, j)) ||
                              (i < g->last_x && is_valid(g, i + 1, j)));
                if (member)
                    mesh_add(g, m, n);
                else
                    mesh_flush(g, m);
            }
            /* Without this flush the next column would be joined to the end of this one. */
            mesh_flush(g, m);
        }
    }
    if (g->XMESH_SHOW) {
        for (j = g->first_y; j <= g->last_y; j++) {
            if (!xmesh(g, j))
                continue;
            for (i = g->first_x; i <= g->last_x; i++) {
                OrvNode *n = node_at(g, i, j);
                /* As above, with the neighbouring rows in place of columns. */
                int member = n && !n->hole &&
                             ((j > g->first_y && is_valid(g, i, j - 1)) ||
                              (j < g->last_y && is_valid(g, i, j + 1)));
                if (member)
                    mesh_add(g, m, n);
                else
                    mesh_flush(g, m);
            }
            mesh_flush(g, m);
        }
    }
    free(m);
}
