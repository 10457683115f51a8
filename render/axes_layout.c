/* The data ranges the axes start from (before the annotation widens them)
 * and the plot cube corners projected for annotation.  The layout passes
 * themselves are in axis2d.c and axis3d.c. */
#include "axes_layout.h"

#include "graph.h"
#include "matrix.h"
#include "view.h"

/* Neighbours in this order, last and first included, differ in one coordinate, so the list walks
   along cube edges. The row index is also the corner's index in cube_corners; reordering rows
   renumbers the corners. */
static const double unit_corners[8][3] = {
    {-1, -1, -1}, {-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1},
    { 1,  1, -1}, { 1,  1, 1}, { 1, -1, 1}, { 1, -1, -1}
};

static double min2(double a, double b) { return a < b ? a : b; }
static double max2(double a, double b) { return a > b ? a : b; }

/* The grid coordinates at the ends of the visible window, or 0 when the
 * window does not lie inside the grid. */
static int window_ends(const double *grid, int n, int first, int last, double *lo, double *hi)
{
    /* The last index is inclusive: with n = 5 it may be 4 at most. On a return of 0, *lo and *hi
       stay unwritten, so callers read them only after a 1. */
    if (!grid || n < 1 || first < 0 || last < first || last >= n)
        return 0;
    *lo = grid[first];
    *hi = grid[last];
    return 1;
}

void data_ranges_3d(Orv3dGraph *g, double e[6])
{
    const Orv3dWorkData *w = &g->surface_work;
    /* When set, the z range is stretched to take in ZORIGIN: ZMIN 3, ZMAX 9 and ZORIGIN 0 give 0
       to 9. */
    int drop_z = g->TYPE == 1 || (g->TYPE == 2 && g->DRAW_DROP_LINES);

    e[0] = g->XMIN; e[1] = g->XMAX;
    e[2] = g->YMIN; e[3] = g->YMAX;
    if (w->valid && !w->empty && w->type != ORV3D_POINT) {
        double lo, hi;
        if (window_ends(w->xgrid, w->nx, g->first_x, g->last_x, &lo, &hi)) {
            e[0] = lo; e[1] = hi;
        }
        if (window_ends(w->ygrid, w->ny, g->first_y, g->last_y, &lo, &hi)) {
            e[2] = lo; e[3] = hi;
        }
        if (g->TYPE == 1) {
            /* Margin for each side: a window of 0 to 10 gives sx = 0.5. With XBAR_FORMAT 0,
               XBAR_SPACING 80 and min_xspacing 1 add 0.4, so x runs from -0.9 to 10.9. */
            double sx = (e[1] - e[0]) * 0.05, sy = (e[3] - e[2]) * 0.05;
            if (g->XBAR_FORMAT == 0)
                sx += g->XBAR_SPACING * g->min_xspacing * 0.005;
            if (g->YBAR_FORMAT == 0)
                sy += g->YBAR_SPACING * g->min_yspacing * 0.005;
            e[0] -= sx; e[1] += sx;
            e[2] -= sy; e[3] += sy;
        }
        /* The window and its margins can only widen the range; XMIN to XMAX stays inside it. */
        e[0] = min2(e[0], g->XMIN);
        e[2] = min2(e[2], g->YMIN);
        e[1] = max2(g->XMAX, e[1]);
        e[3] = max2(g->YMAX, e[3]);
    } else {
        /* Without a usable grid TYPE no longer counts, and DRAW_DROP_LINES alone decides. */
        drop_z = g->DRAW_DROP_LINES;
    }
    if (drop_z) {
        e[4] = min2(g->ZORIGIN, g->ZMIN);
        e[5] = max2(g->ZMAX, g->ZORIGIN);
    } else {
        e[4] = g->ZMIN;
        e[5] = g->ZMAX;
    }
}

void project_cube_corners(Orv3dGraph *g)
{
    double b[16], hx, hy, hz, p[4];
    int c;

    view_half_extents(g, &hx, &hy, &hz);
    matrix_identity(b);
    b[5] = -1.0;                                  /* mirror (1, -1, 1) */
    /* Factors are appended on the right, so a corner meets them in reverse: scale, rotation,
       perspective, then the mirror. The order of these calls therefore matters. */
    matrix_post_multiply(b, g->perspective, b);
    matrix_post_multiply(b, g->rotation, b);
    matrix_scale(b, hx, hy, hz);
    for (c = 0; c < 8; c++) {
        p[0] = unit_corners[c][0];
        p[1] = unit_corners[c][1];
        p[2] = unit_corners[c][2];
        p[3] = 1.0;
        transform_point(b, p, g->cube_corners[c]);
    }
}

void axis_data_ranges_2d(Orv3dGraph *g, double r[4])
{
    const Orv3dWorkData *w = &g->surface_work;
    double lo, hi;

    r[0] = g->XMIN; r[1] = g->XMAX;
    r[2] = g->YMIN; r[3] = g->YMAX;
    if (w->valid && !w->empty && w->type != ORV3D_POINT) {
        /* No bar margin is added here, unlike in data_ranges_3d: a window of 2 to 8 with XMIN 0
           and XMAX 5 gives 0 to 8. */
        if (window_ends(w->xgrid, w->nx, g->first_x, g->last_x, &lo, &hi)) {
            r[0] = min2(g->XMIN, lo);
            r[1] = max2(g->XMAX, hi);
        }
        if (window_ends(w->ygrid, w->ny, g->first_y, g->last_y, &lo, &hi)) {
            r[2] = min2(g->YMIN, lo);
            r[3] = max2(g->YMAX, hi);
        }
    }
}
