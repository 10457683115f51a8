/* The surface painter: picks the cell kind, the cell painter and the cell
 * fill once per draw, walks the visible cells back to front, then draws
 * the skirts on the sides facing the eye and, for a solid surface seen
 * from below, its base. */
#include "surface.h"

#include <stdint.h>

#include "graph.h"
#include "nodes.h"
#include "painter_order.h"
#include "cells.h"
#include "bars.h"
#include "points.h"
#include "contour.h"
#include "zones.h"
#include "labels_plot.h"
#include "plotarea.h"

long plot_background_color(const Orv3dGraph *g)
{
    return g->GRAPH_BACKGROUND_COLOR.color != -1 ? g->GRAPH_BACKGROUND_COLOR.color
                                                 : g->BACKGROUND_COLOR.color;
}

long plot_foreground_color(const Orv3dGraph *g)
{
    return g->GRAPH_FOREGROUND_COLOR != -1 ? g->GRAPH_FOREGROUND_COLOR : g->FOREGROUND_COLOR;
}

int cell_turn(const Orv3dDevPoint *p, int n)
{
    int64_t sum = 0;
    int k;
    for (k = 0; k < n; k++) {
        const Orv3dDevPoint *a = &p[k], *b = &p[k + 1 < n ? k + 1 : 0];
        /* device coordinates stay within 2^30 (device_coord clamps), so
         * each product and the sum of up to four fit in 64 bits */
        sum += (int64_t)a->x * b->y - (int64_t)b->x * a->y;
    }
    return sum > 0 ? 1 : (sum < 0 ? -1 : 0);
}

int surface_fill_steps(int mode, int hidden)
{
    int mesh = mode & ORV3D_PAINT_MESH, shaded = mode & ORV3D_PAINT_SHADED;
    int zones = mode & ORV3D_PAINT_ZONES, contours = mode & ORV3D_PAINT_CONTOURS;
    int steps = 0;

    if (!mesh && !shaded)
        return 0;               /* drawn flat by the plot area's 2-D branch */
    if (shaded)
        steps |= zones ? ORV3D_FILL_ZONES : ORV3D_FILL_SHADED;
    else if (!hidden)
        steps |= ORV3D_FILL_HIDDEN;
    if (mesh)
        steps |= (zones && !shaded) ? ORV3D_FILL_ZONE_MESH : ORV3D_FILL_MESH;
    if (contours)
        steps |= ORV3D_FILL_CONTOURS;
    return steps;
}

static void background_fill(Orv3dGraph *g, const Orv3dDevPoint *p, int count)
{
    if (draw_procs.set_fill_color) draw_procs.set_fill_color(g, plot_background_color(g));
    if (draw_procs.set_fill_mode) draw_procs.set_fill_mode(g, ORV3D_FILL_SOLID);
    if (draw_procs.fill_polygon2) draw_procs.fill_polygon2(g, p, count, 3, ORV3D_COORD_ABSOLUTE);
}

void hidden_line_fill(Orv3dGraph *g, const OrvCellPolygon *poly, int n)
{
    background_fill(g, poly->p, n + 1);
}

void shaded_fill(Orv3dGraph *g, const OrvCellPolygon *poly, int n)
{
    long c = cell_turn(poly->p, n) < 0 ? g->SURFACE_BOTTOM_COLOR : g->SURFACE_TOP_COLOR;
    if (draw_procs.set_solid_fill) draw_procs.set_solid_fill(g, c);
    if (draw_procs.fill_polygon2) draw_procs.fill_polygon2(g, poly->p, n, 3, ORV3D_COORD_ABSOLUTE);
}

static int mesh_flag(const unsigned char *flags, int index, int count)
{
    return flags && index >= 0 && index < count && flags[index];
}

static void line(Orv3dGraph *g, const Orv3dDevPoint *a, const Orv3dDevPoint *b)
{
    if (draw_procs.draw_line2)
        draw_procs.draw_line2(g, a->x, a->y, b->x, b->y);
}

/* The cell's edges in bits (bit e: corner e to corner e + 1) as polylines
 * in corner order: each run of neighbouring edges is one polyline. */
static void draw_edge_runs(Orv3dGraph *g, const Orv3dDevPoint *p, int edges)
{
    Orv3dDevPoint run[5];
    int start, e, n;
    if (edges == 15) {
        if (draw_procs.draw_lines2)
            draw_procs.draw_lines2(g, p, 5, ORV3D_COORD_ABSOLUTE);
        return;
    }
    for (start = 0; start < 4; start++) {
        if (!(edges & (1 << start)) || (edges & (1 << ((start + 3) & 3))))
            continue;                       /* not the first edge of a run */
        n = 0;
        run[n++] = p[start];
        for (e = start; edges & (1 << (e & 3)); e++)
            run[n++] = p[(e + 1) & 3];
        if (n == 2)
            line(g, &run[0], &run[1]);
        else if (draw_procs.draw_lines2)
            draw_procs.draw_lines2(g, run, n, ORV3D_COORD_ABSOLUTE);
    }
}

void mesh_edges(Orv3dGraph *g, const OrvCellPolygon *poly, int n, int i, int j)
{
    const Orv3dDevPoint *p = poly->p;
    int nx = g->surface_work.nx, ny = g->surface_work.ny, edges = 0;
    long c = cell_turn(p, n) < 0 ? g->MESH_BOTTOM_COLOR : g->MESH_TOP_COLOR;

    if (n == 3) {
        if (!poly->mesh_flag)
            return;
        if (draw_procs.set_solid_line) draw_procs.set_solid_line(g, c);
        line(g, &p[1], &p[2]);
        return;
    }
    if (mesh_flag(g->ymesh_lines, i, nx))     edges |= 1;   /* corner 0 -> 1 */
    if (mesh_flag(g->xmesh_lines, j + 1, ny)) edges |= 2;   /* corner 1 -> 2 */
    if (mesh_flag(g->ymesh_lines, i + 1, nx)) edges |= 4;   /* corner 2 -> 3 */
    if (mesh_flag(g->xmesh_lines, j, ny))     edges |= 8;   /* corner 3 -> 0 */
    /* an edge shared with a cell painted later is left to that cell, which
     * draws it over this one anyway */
    if (edges)
        edges &= ~cell_edges_drawn_later(g, i, j);
    if (!edges)
        return;                 /* a cell between the shown mesh lines */
    if (draw_procs.set_solid_line) draw_procs.set_solid_line(g, c);
    draw_edge_runs(g, p, edges);
}

int outlined_cells = 1;

/* A whole cell with all four mesh edges showing, under a plain shaded or
 * hidden-line fill: one polygon filled in the fill colour and outlined with
 * the mesh pen.  That is the picture of the fill followed by the four
 * edges, and so of the fill followed by the edges no later cell draws over
 * (a later cell draws the edge it shares with this one over the same
 * pixels).  Returns 0 when the cell is not such a cell. */
static int outlined_cell_fill(Orv3dGraph *g, const OrvCellPolygon *poly, int n, int i, int j, int steps)
{
    int nx = g->surface_work.nx, ny = g->surface_work.ny, fill = steps & ~ORV3D_FILL_CONTOURS, turn;
    if (!outlined_cells || n != 4 || !draw_procs.fill_outlined_polygon || !draw_procs.set_solid_line)
        return 0;
    if (fill != (ORV3D_FILL_SHADED | ORV3D_FILL_MESH) && fill != (ORV3D_FILL_HIDDEN | ORV3D_FILL_MESH))
        return 0;
    if (!mesh_flag(g->ymesh_lines, i, nx) || !mesh_flag(g->xmesh_lines, j + 1, ny)
        || !mesh_flag(g->ymesh_lines, i + 1, nx) || !mesh_flag(g->xmesh_lines, j, ny))
        return 0;
    turn = cell_turn(poly->p, n);
    if (fill & ORV3D_FILL_SHADED) {
        if (draw_procs.set_solid_fill)
            draw_procs.set_solid_fill(g, turn < 0 ? g->SURFACE_BOTTOM_COLOR : g->SURFACE_TOP_COLOR);
    } else {
        if (draw_procs.set_fill_color) draw_procs.set_fill_color(g, plot_background_color(g));
        if (draw_procs.set_fill_mode) draw_procs.set_fill_mode(g, ORV3D_FILL_SOLID);
    }
    draw_procs.set_solid_line(g, turn < 0 ? g->MESH_BOTTOM_COLOR : g->MESH_TOP_COLOR);
    draw_procs.fill_outlined_polygon(g, poly->p, 4);
    return 1;
}

void surface_cell_fill(Orv3dGraph *g, const OrvCellPolygon *poly, int n, int skip, int i, int j)
{
    int steps = g->cell_fill_steps;
    int ri = i - g->first_x, rj = j - g->first_y;

    if (skip || !steps)
        return;
    if (outlined_cell_fill(g, poly, n, i, j, steps)) {
        if (steps & ORV3D_FILL_CONTOURS)
            draw_cell_zone_edges(g, ri, rj);
        return;
    }
    if (steps & ORV3D_FILL_HIDDEN)
        hidden_line_fill(g, poly, n);
    if (steps & ORV3D_FILL_SHADED)
        shaded_fill(g, poly, n);
    if ((steps & ORV3D_FILL_ZONES) && !contour_cell(g, ri, rj))
        shaded_fill(g, poly, n);
    if (steps & ORV3D_FILL_MESH)
        mesh_edges(g, poly, n, i, j);
    if ((steps & ORV3D_FILL_ZONE_MESH) && !draw_cell_zone_mesh(g, ri, rj))
        mesh_edges(g, poly, n, i, j);
    if (steps & ORV3D_FILL_CONTOURS)
        draw_cell_zone_edges(g, ri, rj);
}

void call_cell_fill(Orv3dGraph *g, const OrvCellPolygon *poly, int n, int i, int j)
{
    surface_cell_fill(g, poly, n, 0, i, j);
}

void draw_current_cell_kind(Orv3dGraph *g, int i, int j, int code)
{
    if (g && g->cell_kind)
        g->cell_kind(g, i, j, code);
}

/* The painter the walk calls: the cell kind of this draw. */
static void paint_cell_kind(Orv3dGraph *g, int i, int j, int code)
{
    draw_current_cell_kind(g, i, j, code);
}

static int has_labels(const Orv3dGraph *g)
{
    return g->text_items && *g->text_items;
}

static void draw_skirts(Orv3dGraph *g)
{
    const int *b = g->painter_bounds;
    int fx = b[PB_FX], tx = b[PB_TX], fy = b[PB_FY], ty = b[PB_TY];
    int flags = g->eye_flags & 15;
    int yside = 0, xside = 0;     /* 1 last node line, -1 first */

    switch (flags) {
    case 1: xside = 1; break;
    case 2: xside = -1; break;
    case 4: yside = 1; break;
    case 5: yside = 1; xside = 1; break;
    case 6: yside = 1; xside = -1; break;
    case 8: yside = -1; break;
    case 9: yside = -1; xside = 1; break;
    case 10: yside = -1; xside = -1; break;
    default: return;
    }
    if (yside > 0) draw_skirt_y_side(g, ty + 1, ty, fx, tx + 1);
    if (yside < 0) draw_skirt_y_side(g, fy, fy + 1, fx, tx + 1);
    if (xside > 0) draw_skirt_x_side(g, tx + 1, tx, fy, ty + 1);
    if (xside < 0) draw_skirt_x_side(g, fx, fx + 1, fy, ty + 1);
}

int unclipped_walk = 1;

static void widen(int64_t v, int64_t *lo, int64_t *hi)
{
    if (v < *lo) *lo = v;
    if (v > *hi) *hi = v;
}

/* Whether every pixel the walk, the skirts and the base draw lies inside
 * the plot's clip rectangle r, so that clipping them changes nothing: the
 * cell fills in one-pixel mesh and solid pens, no labels, contours or zones
 * (their lines may be wide), and every visible node and the corners of the
 * base (every base point lies in the quadrilateral of the four) at least two
 * pixels inside r, on a context whose units are its pixels.  A polygon's
 * fill lies in the box of its corners and a one-pixel line in the box of its
 * ends; the margin takes in the rounding of the base's corners. */
static int walk_inside_clip(Orv3dGraph *g, const Orv3dBox *r)
{
    const Orv3dWorkData *w = &g->surface_work;
    const int plain = ORV3D_FILL_HIDDEN | ORV3D_FILL_SHADED | ORV3D_FILL_MESH;
    int64_t x0 = INT64_MAX, x1 = INT64_MIN, y0 = INT64_MAX, y1 = INT64_MIN;
    double xlo, xhi, ylo, yhi;
    int i, j, i0, i1, j0, j1;

    if (!unclipped_walk || !draw_procs.set_clip_rectangle || draw_procs.coordinate_scale > 1)
        return 0;
    /* a scaled mapping may round a node a margin inside onto the clip's edge */
    if (!orv3d_dc_maps_one_to_one(g))
        return 0;
    if (g->TYPE != 0 || has_labels(g) || !g->cell_fill_steps || (g->cell_fill_steps & ~plain))
        return 0;
    if (!g->node_cache || !g->node_cache_lengths || g->node_cache_rows != w->nx || !w->xgrid || !w->ygrid)
        return 0;
    i0 = g->first_x < 0 ? 0 : g->first_x;
    j0 = g->first_y < 0 ? 0 : g->first_y;
    i1 = g->last_x >= w->nx ? w->nx - 1 : g->last_x;
    j1 = g->last_y >= w->ny ? w->ny - 1 : g->last_y;
    if (i0 > i1 || j0 > j1 || r->width <= 4 || r->height <= 4)
        return 0;
    xlo = xhi = w->xgrid[i0];
    ylo = yhi = w->ygrid[j0];
    for (i = i0; i <= i1; i++) {
        const OrvNode *row = g->node_cache[i];
        int last = j1 < g->node_cache_lengths[i] ? j1 : g->node_cache_lengths[i] - 1;
        for (j = j0; j <= last; j++) {
            widen(row[j].x, &x0, &x1);
            widen(row[j].y, &y0, &y1);
        }
        if (w->xgrid[i] < xlo) xlo = w->xgrid[i];
        if (w->xgrid[i] > xhi) xhi = w->xgrid[i];
    }
    for (j = j0; j <= j1; j++) {
        if (w->ygrid[j] < ylo) ylo = w->ygrid[j];
        if (w->ygrid[j] > yhi) yhi = w->ygrid[j];
    }
    if (g->SOLID_SURFACE) {
        const double cx[4] = {xlo, xlo, xhi, xhi}, cy[4] = {ylo, yhi, ylo, yhi};
        int k;
        for (k = 0; k < 4; k++) {
            int32_t d[2];
            project_to_device(g, cx[k], cy[k], g->axis_scale[2].low, 0.0, 0, d);
            widen(d[0], &x0, &x1);
            widen(d[1], &y0, &y1);
        }
    }
    if (x0 > x1)
        return 0;
    return x0 - 2 >= r->x && x1 + 2 < (int64_t)r->x + r->width
           && y0 - 2 >= r->y && y1 + 2 < (int64_t)r->y + r->height;
}

void draw_surface(Orv3dGraph *g)
{
    Orv3dBox clip;
    int unclipped;
    const Orv3dWorkData *w;
    int mode;

    if (!g)
        return;
    w = &g->surface_work;
    if (!w->valid || w->empty || w->type == ORV3D_POINT || !g->node_cache)
        return;
    if (g->TYPE == 0 && !(w->nx >= 2 && w->ny >= 2))
        return;
    if (g->TYPE == 1 && ((g->XBAR_FORMAT == 1 && w->nx < 2) || (g->YBAR_FORMAT == 1 && w->ny < 2)))
        return;
    if (g->TYPE == 2 && !(w->nx >= 1 && w->ny >= 1))
        return;
    mode = g->paint_mode;
    if ((g->TYPE == 0 || g->TYPE == 1) && (g->DRAW_ZONES || g->DRAW_CONTOURS))
        prepare_contours(g);
    if (g->TYPE == 0 && (mode == 1 || mode == 5) && !g->XMESH_SHOW && !g->YMESH_SHOW)
        return;
    if (g->TYPE == 0 && mode == 1 && !g->SOLID_SURFACE && g->DRAW_HIDDEN_LINES && !has_labels(g) &&
        g->MESH_TOP_COLOR == g->MESH_BOTTOM_COLOR) {
        draw_mesh_lines(g);
        return;
    }

    g->cell_kind = g->TYPE == 1 ? draw_bar : (g->TYPE == 2 ? draw_scatter_node : draw_surface_cell);
    g->cell_fill_steps = g->TYPE == 0 ? surface_fill_steps(mode, g->DRAW_HIDDEN_LINES) : 0;
    if (has_labels(g)) {
        /* the label-aware painter draws each cell with the cell kind and the
         * labels of its nodes; the labels no cell owns come first */
        label_cell_kind = g->cell_kind;
        current_cell_painter = draw_labels_in_cell;
        draw_labels_before_walk(g);
    } else {
        current_cell_painter = paint_cell_kind;
    }
    /* a clip that cuts nothing is left off while the cells are drawn:
     * each polygon and line is drawn faster without it */
    plot_clip_rect(g, &clip);
    unclipped = walk_inside_clip(g, &clip);
    if (unclipped)
        draw_procs.set_clip_rectangle(g, NULL);
    walk_cells(g);
    current_cell_painter = NULL;
    label_cell_kind = NULL;

    if (g->TYPE == 0) {
        draw_skirts(g);
        if (g->SOLID_SURFACE && (g->eye_flags & 32))
            draw_solid_base(g, g->painter_bounds[PB_FX], g->painter_bounds[PB_TX],
                            g->painter_bounds[PB_FY], g->painter_bounds[PB_TY]);
    }
    if (unclipped)
        draw_procs.set_clip_rectangle(g, &clip);
}
