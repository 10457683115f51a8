/* Where the eye lies relative to the grid, and the bounds of the walk. */
#include "painter_order.h"

#include <string.h>

#include "graph.h"
#include "matrix.h"
#include "nodes.h"
#include "view.h"

void (*draw_prepare_labels_hook)(Orv3dGraph *g) = NULL;
void (*project_contour_points_hook)(Orv3dGraph *g) = NULL;

int eye_quadrant(Orv3dGraph *g)
{
    const double *d = g->data_to_cube;
    double xl = g->axis_scale[0].low, xh = g->axis_scale[0].high;
    double yl = g->axis_scale[1].low, yh = g->axis_scale[1].high;
    double zl = g->axis_scale[2].low;
    double cx0 = d[0] * xl + d[3], cx1 = d[0] * xh + d[3];
    double cy0 = d[5] * yl + d[7], cy1 = d[5] * yh + d[7];
    double ex = g->eye_point[0], ey = g->eye_point[1];
    int32_t a[2], b[2], c[2];
    OrvDevicePoint p0, p1, p2;
    int flags = 0;

    if (cx1 <= ex) flags |= ORV3D_EYE_XHIGH;
    if (cx0 >= ex) flags |= ORV3D_EYE_XLOW;
    if (ey >= cy1) flags |= ORV3D_EYE_YHIGH;
    if (ey <= cy0) flags |= ORV3D_EYE_YLOW;

    project_to_device(g, xh, yl, zl, 0.0, 0, a);
    project_to_device(g, xl, yl, zl, 0.0, 0, b);
    project_to_device(g, xl, yh, zl, 0.0, 0, c);
    p0.x = a[0]; p0.y = a[1];
    p1.x = b[0]; p1.y = b[1];
    p2.x = c[0]; p2.y = c[1];
    flags |= points_turn(&p0, &p1, &p2) ? ORV3D_EYE_TURN1 : ORV3D_EYE_TURN0;
    return flags;
}

/* The low and high data coordinate of the eye cell along one axis. */
static void eye_cell_extent(const double *grid, int n, int e,
                            int on_nodes, double spacing, double unit, double *lo, double *hi)
{
    if (!grid || n < 1) {
        *lo = *hi = 0.0;
        return;
    }
    if (e < 0) e = 0;
    if (e > n - 1) e = n - 1;
    if (on_nodes) {
        double half = spacing * unit * 0.005;
        *lo = grid[e] - half;
        *hi = grid[e] + half;
    } else {
        *lo = grid[e];
        *hi = grid[e + 1 < n ? e + 1 : e];
    }
}

void painter_bounds(Orv3dGraph *g, int b[10])
{
    const Orv3dWorkData *w = &g->surface_work;
    int x_on_nodes = g->TYPE == 2 || (g->TYPE == 1 && g->XBAR_FORMAT == 0);
    int y_on_nodes = g->TYPE == 2 || (g->TYPE == 1 && g->YBAR_FORMAT == 0);
    double e[4], lo, hi;
    int ex, ey;

    b[PB_FX] = g->first_x;
    b[PB_TX] = x_on_nodes ? g->last_x : g->last_x - 1;
    b[PB_FY] = g->first_y;
    b[PB_TY] = y_on_nodes ? g->last_y : g->last_y - 1;

    ex = grid_x_index(g, g->eye_point[0], 1);
    ey = grid_y_index(g, g->eye_point[1], 1);
    b[PB_EX] = ex;
    b[PB_EY] = ey;
    b[PB_LX] = ex - 1;
    b[PB_HX] = ex + 1;
    b[PB_LY] = ey - 1;
    b[PB_HY] = ey + 1;

    /* An eye outside its cell joins that cell to the side it lies beyond,
     * so an eye outside the grid leaves no separate eye column or row. */
    transform_point(g->cube_to_data, g->eye_point, e);
    eye_cell_extent(w->xgrid, w->nx, ex, x_on_nodes, g->XBAR_SPACING, g->min_xspacing, &lo, &hi);
    if (e[0] < lo)
        b[PB_HX] = ex;
    else if (e[0] > hi)
        b[PB_LX] = ex;
    eye_cell_extent(w->ygrid, w->ny, ey, y_on_nodes, g->YBAR_SPACING, g->min_yspacing, &lo, &hi);
    if (e[1] < lo)
        b[PB_HY] = ey;
    else if (e[1] > hi)
        b[PB_LY] = ey;
}

/* -1 low side, 0 eye strip, 1 high side. */
static int side(int i, int f, int l, int e, int h, int t)
{
    if (!(f <= l))          /* no cells on the low side */
        return 1;
    if (!(h <= t))          /* no cells on the high side */
        return -1;
    if (i <= l)
        return -1;
    if (i >= h)
        return 1;
    return i == e ? 0 : 1;
}

int classify_cell(const int b[10], int i, int j)
{
    int sx = side(i, b[PB_FX], b[PB_LX], b[PB_EX], b[PB_HX], b[PB_TX]);
    int sy = side(j, b[PB_FY], b[PB_LY], b[PB_EY], b[PB_HY], b[PB_TY]);
    if (sx == 0)
        return sy == 0 ? 1 : (sy > 0 ? 2 : 3);
    if (sy == 0)
        return sx > 0 ? 4 : 5;
    if (sx > 0)
        return sy > 0 ? 6 : 7;
    return sy > 0 ? 8 : 9;
}

void draw_prepare(Orv3dGraph *g)
{
    if (!g)
        return;
    node_cache_free(g);
    if (!g->contours_wanted || !g->view_ok)
        return;
    g->eye_flags = 0;
    if (view_is_3d(g)) {
        g->eye_flags = eye_quadrant(g);
        if (g->surface_work.type != ORV3D_POINT)
            painter_bounds(g, g->painter_bounds);
    }
    /* The cache is built first: building it frees the per-node label lists. */
    if (!(g->TYPE == 0 && g->paint_mode == 8))
        node_cache_build(g);
    if (g->text_items && *g->text_items && draw_prepare_labels_hook)
        draw_prepare_labels_hook(g);
    if (g->TYPE != 2 && (g->DRAW_CONTOURS || g->DRAW_ZONES) && project_contour_points_hook)
        project_contour_points_hook(g);
}
