/* Picking and coordinate mapping: window points to data coordinates and
 * data indices, and data back to window points. */
#include "pick.h"

#include <math.h>
#include <stdlib.h>
#include <string.h>

#include "entry.h"
#include "graph.h"
#include "matrix.h"
#include "nodes.h"
#include "view.h"
#include "paint.h"
#include "legend.h"

/* Turns window pixels into chart regions, data coordinates and node indices, and turns data back
   into pixels. A pixel is first classified by region; inside the chart area it then goes through a
   ray cast in cube coordinates (3D grids), a linear map (flat views) or a search of the node cache
   for the closest node. These searches share that cache and build it when it is absent, and the
   visible-node search also writes outside flags into it that later picks read. NONE stands for "no
   value" and doubles as the starting "infinitely far" ray parameter; it is compared exactly, so it
   has to be passed on unchanged. */
#define NONE 1e308

/* The low edges belong to the box and the high edges do not, so two boxes that touch never both
   claim a pixel, and a box of zero width or height contains nothing. */
static int in_box(const Orv3dBox *b, int px, int py)
{
    /* The sums are widened to 64 bits because x + width could overflow an int. */
    return (long long)b->x <= px && px < (long long)b->x + b->width &&
           (long long)b->y <= py && py < (long long)b->y + b->height;
}

static int work_usable(const Orv3dGraph *g)
{
    return g->surface_work.valid && !g->surface_work.empty;
}

/* Gives nonzero once a node cache exists, building it on first use. Callers run this before
   node_at or cell_hole_flags. */
static int has_cache(Orv3dGraph *g)
{
    if (!g->node_cache && !node_cache_build(g))
        return 0;
    return g->node_cache != NULL;
}

/* The order of the tests decides overlaps: a legend laid over the chart wins over the chart area,
   and the chart area wins over footer and header. A null graph gives ORV3D_REGION_NONE, which lets
   the public functions call this before they have checked g themselves. */
int hit_region(Orv3dGraph *g, int px, int py)
{
    if (!g)
        return ORV3D_REGION_NONE;
    if (in_box(&g->legend_rect, px, py))
        return ORV3D_REGION_LEGEND;
    if (in_box(&g->graph_rect, px, py))
        return ORV3D_REGION_CHART_AREA;
    if (in_box(&g->footer.box, px, py))
        return ORV3D_REGION_FOOTER;
    if (in_box(&g->header.box, px, py))
        return ORV3D_REGION_HEADER;
    return ORV3D_REGION_NONE;
}

/* ---- nearest node ---------------------------------------------------------- */

static int64_t pixel_distance2(const OrvNode *n, int px, int py)
{
    /* One operand is widened before the subtraction, so neither the difference nor its square is
       computed in 32 bits. */
    int64_t dx = (int64_t)n->x - px, dy = (int64_t)n->y - py;
    return dx * dx + dy * dy;
}

static void plot_rect(const Orv3dGraph *g, Orv3dBox *r)
{
    inset_rect_for_border(&g->graph_rect, g->GRAPH_BORDER, g->GRAPH_BORDER_WIDTH, r);
}

/* Node (i, j) competes for the nearest: a pickable node inside the plot
 * rectangle at no greater a distance than the best so far replaces it. */
static int closer_node(Orv3dGraph *g, const Orv3dBox *r, int i, int j, int px, int py,
                       int64_t *best, int *row, int *column)
{
    OrvNode *n = node_at(g, i, j);
    int64_t d;
    /* The cached pixel position is tested here, so a node that projects outside the plot rectangle
       cannot win even when it is the closest one to the pointer. */
    if (!n || n->hole || n->outside || !in_box(r, n->x, n->y))
        return 0;
    d = pixel_distance2(n, px, py);
    /* Equal distances pass, so among nodes at the same distance the one visited last wins. */
    if (d > *best)
        return 0;
    *best = d;
    *row = i;
    *column = j;
    return 1;
}

/* Scans the cached nodes linearly. For point data row is the series and column the point within
   it; for grid data they are the x and y index. Without a match it returns 0 and leaves row,
   column and distance2 untouched. distance2 may be null, row and column may not. */
int nearest_node(Orv3dGraph *g, int px, int py, int *row, int *column, int64_t *distance2)
{
    const Orv3dWorkData *w;
    Orv3dBox r;
    /* Starting at the largest value lets the first eligible node win whatever its distance. */
    int64_t best = INT64_MAX;
    int found = 0, i, j;
    if (!g || !work_usable(g) || !has_cache(g))
        return 0;
    w = &g->surface_work;
    plot_rect(g, &r);
    if (w->type == ORV3D_POINT) {
        /* Bounded by the rows of the cache as well as by the series count, so no row beyond the
           cache is asked for. */
        for (i = 0; i < w->nseries && i < g->node_cache_rows; i++) {
            int np = w->series ? w->series[i].npoints : 0;
            for (j = 0; j < np; j++)
                found |= closer_node(g, &r, i, j, px, py, &best, row, column);
        }
    } else {
        for (i = g->first_x; i <= g->last_x; i++)
            for (j = g->first_y; j <= g->last_y; j++)
                found |= closer_node(g, &r, i, j, px, py, &best, row, column);
    }
    if (found && distance2)
        *distance2 = best;
    return found;
}

/* A squared distance as the reported whole-pixel distance. */
static int32_t reported_distance(int64_t d2)
{
    /* Rounds down: an offset of 3 by 3 pixels gives d2 = 18, a root of about 4.24 and a reported
       4. Values beyond the 32-bit range are held at 2147483647 because converting them would be
       undefined. */
    double d = floor(sqrt((double)d2));
    return d >= 2147483647.0 ? 2147483647 : (int32_t)d;
}

/* ---- geometry helpers ------------------------------------------------------- */

static void to_cube(const Orv3dGraph *g, double x, double y, double z, double out[3])
{
    double p[4], q[4];
    p[0] = x; p[1] = y; p[2] = z; p[3] = 1.0;
    transform_point(g->data_to_cube, p, q);
    out[0] = q[0]; out[1] = q[1]; out[2] = q[2];
}

/* The eye at distance 2 * PERSPECTIVE_DEPTH (at most limit when limit > 0). */
static void pick_eye(const Orv3dGraph *g, double limit, double eye[3])
{
    /* The eye sits on the z axis of the rotated view and is turned back into cube coordinates,
       where the geometry is tested. A PERSPECTIVE_DEPTH of 2.5 puts it at distance 5. A limit of 0
       means no limit. */
    double p[4], q[4], d = 2.0 * g->PERSPECTIVE_DEPTH;
    if (limit > 0 && d > limit)
        d = limit;
    p[0] = 0; p[1] = 0; p[2] = d; p[3] = 1.0;
    transform_point(g->inverse_rotation, p, q);
    eye[0] = q[0]; eye[1] = q[1]; eye[2] = q[2];
}

/* The pixel on the plane through the cube centre, in cube coordinates. */
static void pixel_target(const Orv3dGraph *g, int px, int py, double target[3])
{
    double m[16], p[4], q[4];
    matrix_multiply(g->inverse_rotation, g->inverse_viewport, m);
    p[0] = px; p[1] = py; p[2] = 0; p[3] = 1.0;
    transform_point(m, p, q);
    target[0] = q[0]; target[1] = q[1]; target[2] = q[2];
}

/* Intersects the ray eye + t * dir with triangle a b c. It succeeds only when the hit lies in
   front of the eye and nearer than *best, and then lowers *best; otherwise *best is unchanged.
   Calling it for several triangles with the same best therefore keeps the nearest hit. dir need
   not be a unit vector: when it is target minus eye, t = 1 is the target itself. */
int ray_triangle(const double eye[3], const double dir[3], const double a[3], const double b[3],
                 const double c[3], double *best)
{
    double e1[3], e2[3], n[3], nd, t, hit[3], u, v;
    int drop, k;
    double p0, p1, a0, a1, b0, b1, c0, c1, den;
    vec_sub(b, a, e1);
    vec_sub(c, a, e2);
    vec_cross(e1, e2, n);
    nd = vec_dot(n, dir);
    /* Zero when the ray runs parallel to the plane, and also when the triangle has collapsed to a
       line or point and has no normal. */
    if (nd == 0.0)
        return 0;
    t = (vec_dot(a, n) - vec_dot(eye, n)) / nd;
    /* Written as negated comparisons so that a NaN t is rejected too. */
    if (!(t > 0.0) || !(t < *best))
        return 0;
    for (k = 0; k < 3; k++)
        hit[k] = eye[k] + t * dir[k];
    /* project onto the plane that drops the largest component of n */
    drop = fabs(n[0]) >= fabs(n[1]) ? (fabs(n[0]) >= fabs(n[2]) ? 0 : 2) : (fabs(n[1]) >= fabs(n[2]) ? 1 : 2);
    {
        /* Picks the two axes that remain: 1 and 2 when 0 is dropped, 0 and 2 when 1 is dropped, 0
           and 1 when 2 is dropped. Dropping the largest normal component keeps the flattened
           triangle from degenerating when it stands upright. */
        int i0 = drop == 0 ? 1 : 0, i1 = drop == 2 ? 1 : 2;
        p0 = hit[i0] - a[i0]; p1 = hit[i1] - a[i1];
        b0 = b[i0] - a[i0]; b1 = b[i1] - a[i1];
        c0 = c[i0] - a[i0]; c1 = c[i1] - a[i1];
        a0 = a1 = 0;
        (void)a0; (void)a1;
    }
    den = b0 * c1 - b1 * c0;
    if (den == 0.0)
        return 0;
    /* u and v solve p = u * (b - a) + v * (c - a) in the flattened plane. With a = (0,0), b =
       (1,0), c = (0,1) and p = (0.25,0.5), den is 1, u is 0.25 and v is 0.5; their sum 0.75 does
       not exceed 1, so p is inside. */
    u = (p0 * c1 - p1 * c0) / den;
    v = (b0 * p1 - b1 * p0) / den;
    /* The small tolerance lets a ray through an edge shared by two triangles count as a hit
       instead of slipping between them through rounding. */
    if (u < -1e-12 || v < -1e-12 || u + v > 1.000000000001)
        return 0;
    *best = t;
    return 1;
}

/* Returns the parameter t along p0 to p1 where that line crosses segment a b, or NONE. t itself is
   not limited, so a crossing behind p0 gives a negative t and one past p1 gives t above 1; callers
   filter as they need. For p0 = (0,0), p1 = (4,0), a = (2,-1), b = (2,1) the denominator is 8 and
   both s and t come out as 0.5. */
double segment_intersection(const double p0[2], const double p1[2], const double a[2], const double b[2])
{
    double den = (a[0] - b[0]) * (p1[1] - p0[1]) - (a[1] - b[1]) * (p1[0] - p0[0]);
    double s, t;
    /* True when den is too small to change 1.0, which treats nearly parallel lines as parallel. A
       p0 equal to p1 ends here too. */
    if (den + 1.0 == 1.0)
        return NONE;
    /* P0 + t (P1 - P0) = A + s (B - A); with r = A - P0, d = P1 - P0 and
     * e = B - A the denominator is d x e, s = (r x d) / den and
     * t = (r x e) / den. */
    s = ((a[0] - p0[0]) * (p1[1] - p0[1]) - (a[1] - p0[1]) * (p1[0] - p0[0])) / den;
    t = ((a[0] - p0[0]) * (b[1] - a[1]) - (a[1] - p0[1]) * (b[0] - a[0])) / den;
    /* The segment is stretched by one percent at both ends so that a line through a cell corner is
       not missed by both sides meeting there. */
    if (s < -0.01 || s > 1.01)
        return NONE;
    return t;
}

/* Interpolates first along x on the two y edges of cell (i, j), then along y between the results.
   With values 0 and 10 on the low y edge, 20 and 30 on the high one, and a point in the middle, lo
   is 5, hi is 25 and the result 15. An x or y outside the cell is extrapolated, not clamped. */
double orv3d_bilinear_z(Orv3dGraph *g, int i, int j, double x, double y)
{
    const Orv3dWorkData *w = &g->surface_work;
    /* On the last node the neighbour is the node itself; the span is then 0 and the fraction is
       set to 0 below, which avoids a division by zero. */
    int i1 = i + 1 < w->nx ? i + 1 : i, j1 = j + 1 < w->ny ? j + 1 : j;
    double dx, dy, fx, fy, lo, hi;
    if (!w->values || !w->xgrid || !w->ygrid || i < 0 || j < 0 || i >= w->nx || j >= w->ny)
        return NONE;
    dx = w->xgrid[i1] - w->xgrid[i];
    dy = w->ygrid[j1] - w->ygrid[j];
    fx = dx != 0.0 ? (x - w->xgrid[i]) / dx : 0.0;
    fy = dy != 0.0 ? (y - w->ygrid[j]) / dy : 0.0;
    lo = w->values[i][j] + fx * (w->values[i1][j] - w->values[i][j]);
    hi = w->values[i][j1] + fx * (w->values[i1][j1] - w->values[i][j1]);
    return lo + fy * (hi - lo);
}

/* ---- cells of the ray walk ----------------------------------------------------- */

typedef struct {
    /* fixed_x and fixed_y tell that bars are centred on the nodes of that axis; otherwise a cell
       reaches from one node to the next. */
    int bars, fixed_x, fixed_y;
    /* Both ends are inclusive. For nodes 0 to 4 a fixed axis has slots 0 to 4, an ordinary one
       cells 0 to 3. */
    int c0x, c1x, c0y, c1y;     /* cell index ranges */
    double hz;
} WalkSetup;

/* Cube extent of cell (or bar slot) i along one axis. */
static void cell_span(const Orv3dGraph *g, const WalkSetup *s, int axis, int i, double *lo, double *hi)
{
    const double *grid = axis == 0 ? g->surface_work.xgrid : g->surface_work.ygrid;
    int n = axis == 0 ? g->surface_work.nx : g->surface_work.ny;
    int first = axis == 0 ? g->first_x : g->first_y, last = axis == 0 ? g->last_x : g->last_y;
    int fixed = axis == 0 ? s->fixed_x : s->fixed_y;
    /* Scale and offset of this axis in data_to_cube. Just these two are used, so x and y are
       mapped independently of each other. */
    double k = g->data_to_cube[axis == 0 ? 0 : 5], o = g->data_to_cube[axis == 0 ? 3 : 7];
    double a, b;
    if (fixed) {
        double half = (axis == 0 ? g->min_xspacing : g->min_yspacing) / 2.0;
        /* A slot reaches halfway to its neighbours, so slots meet without gaps although the bars
           inside may be narrower. For grid values 0, 2, 6 the slot of the middle node spans 1 to
           4. The end slots extend half the minimum spacing outward instead. */
        a = i > first ? (grid[i - 1] + grid[i]) / 2.0 : grid[i] - half;
        b = i < last && i + 1 < n ? (grid[i] + grid[i + 1]) / 2.0 : grid[i] + half;
    } else {
        a = grid[i];
        b = grid[i + 1 < n ? i + 1 : i];
    }
    /* Sorting after the mapping keeps lo at or below hi even when the axis scale is negative. */
    a = a * k + o;
    b = b * k + o;
    *lo = a < b ? a : b;
    *hi = a < b ? b : a;
}

static void tri(const double eye[3], const double dir[3], const double *a, const double *b,
                const double *c, double *best, int *hit)
{
    if (ray_triangle(eye, dir, a, b, c, best))
        *hit = 1;
}

/* The four triangles of a quad a b c d (as two), nearest hit kept. */
static void quad(const double eye[3], const double dir[3], const double *a, const double *b,
                 const double *c, const double *d, double *best, int *hit)
{
    /* Split along the diagonal a to c, so the corners must be passed in order around the outline;
       crossing them would test the wrong area. */
    tri(eye, dir, a, b, c, best, hit);
    tri(eye, dir, a, c, d, best, hit);
}

/* Tests the ray against the drawn shape of one cell: the six faces of a bar, or the surface patch
   with its solid sides. The nearest hit is kept in *best. For surfaces i + 1 and j + 1 must be
   valid nodes, which the range checks in pick_surface_point ensure. */
static int test_cell(Orv3dGraph *g, const WalkSetup *s, int i, int j, const double eye[3],
                     const double dir[3], double *best)
{
    const Orv3dWorkData *w = &g->surface_work;
    int hit = 0;
    if (s->bars) {
        double xlo, xhi, ylo, yhi, z, zo, b[8][3];
        int k;
        OrvNode *n = node_at(g, i, j);
        if (!n || n->hole)
            return 0;
        if (s->fixed_x) {
            /* XBAR_SPACING acts as a percentage and 0.005 takes half of it: 80 with a minimum
               spacing of 2 gives 0.8 on either side of the node. The ray can therefore pass
               through a slot without touching its bar. */
            double d = g->XBAR_SPACING * g->min_xspacing * 0.005 * g->data_to_cube[0];
            double c = w->xgrid[i] * g->data_to_cube[0] + g->data_to_cube[3];
            xlo = c - fabs(d); xhi = c + fabs(d);
        } else {
            cell_span(g, s, 0, i, &xlo, &xhi);
        }
        if (s->fixed_y) {
            double d = g->YBAR_SPACING * g->min_yspacing * 0.005 * g->data_to_cube[5];
            double c = w->ygrid[j] * g->data_to_cube[5] + g->data_to_cube[7];
            ylo = c - fabs(d); yhi = c + fabs(d);
        } else {
            cell_span(g, s, 1, j, &ylo, &yhi);
        }
        z = w->values[i][j] * g->data_to_cube[10] + g->data_to_cube[11];
        zo = g->ZORIGIN * g->data_to_cube[10] + g->data_to_cube[11];
        /* Corner numbers are bit patterns: 1 selects high x, 2 high y and 4 the value end instead
           of the ZORIGIN end. Corner 5 is thus high x, low y, at the value. The face lists below
           rely on this numbering. */
        for (k = 0; k < 8; k++) {
            b[k][0] = (k & 1) ? xhi : xlo;
            b[k][1] = (k & 2) ? yhi : ylo;
            b[k][2] = (k & 4) ? z : zo;
        }
        quad(eye, dir, b[0], b[1], b[3], b[2], best, &hit);   /* base */
        quad(eye, dir, b[4], b[5], b[7], b[6], best, &hit);   /* top */
        quad(eye, dir, b[0], b[1], b[5], b[4], best, &hit);   /* low y */
        quad(eye, dir, b[2], b[3], b[7], b[6], best, &hit);   /* high y */
        quad(eye, dir, b[0], b[2], b[6], b[4], best, &hit);   /* low x */
        quad(eye, dir, b[1], b[3], b[7], b[5], best, &hit);   /* high x */
        return hit;
    }
    if (cell_hole_flags(g, i, j))
        return 0;
    {
        double c[4][3], m[3], base[4][3];
        int k;
        /* The corners run around the cell, so c[k] and c[(k + 1) % 4] share an edge. The fan of
           triangles and the side walls depend on that order. */
        to_cube(g, w->xgrid[i], w->ygrid[j], w->values[i][j], c[0]);
        to_cube(g, w->xgrid[i + 1], w->ygrid[j], w->values[i + 1][j], c[1]);
        to_cube(g, w->xgrid[i + 1], w->ygrid[j + 1], w->values[i + 1][j + 1], c[2]);
        to_cube(g, w->xgrid[i], w->ygrid[j + 1], w->values[i][j + 1], c[3]);
        /* The patch is four triangles meeting in a centre point, whose height is the mean of the
           four corners. Corner heights 0, 0, 0 and 4 put it at 1. */
        m[0] = (c[0][0] + c[2][0]) / 2.0;
        m[1] = (c[0][1] + c[2][1]) / 2.0;
        m[2] = (c[0][2] + c[1][2] + c[2][2] + c[3][2]) / 4.0;
        for (k = 0; k < 4; k++)
            tri(eye, dir, c[k], c[(k + 1) % 4], m, best, &hit);
        if (g->SOLID_SURFACE) {
            /* The sides are drawn on the outer cells only, down to the
             * z axis minimum (-hz in the cube). */
            for (k = 0; k < 4; k++) {
                base[k][0] = c[k][0];
                base[k][1] = c[k][1];
                base[k][2] = -s->hz;
            }
            if (j == s->c0y)
                quad(eye, dir, c[0], c[1], base[1], base[0], best, &hit);
            if (i == s->c1x)
                quad(eye, dir, c[1], c[2], base[2], base[1], best, &hit);
            if (j == s->c1y)
                quad(eye, dir, c[2], c[3], base[3], base[2], best, &hit);
            if (i == s->c0x)
                quad(eye, dir, c[3], c[0], base[0], base[3], best, &hit);
        }
    }
    return hit;
}

/* Follows the ray from eye through target across the grid, cell by cell, and stops at the first
   cell whose shape it hits. On success it returns 1 with the hit point in cube coordinates, the
   cell index and t, where 1 means the target. xi, yi, t and hit may be null; on a miss xi and yi
   are -1, t is NONE and hit is untouched. */
int pick_surface_point(Orv3dGraph *g, const double eye[3], const double target[3],
                       double hit[3], int *xi, int *yi, double *t)
{
    const Orv3dWorkData *w;
    WalkSetup s;
    double dir[3], box[4], p0[2], p1[2], best = NONE;
    double bx0, bx1, by0, by1, lo, hi, start[2];
    int ci, cj, steps, limit, k, found = 0;

    if (t) *t = NONE;
    if (xi) *xi = -1;
    if (yi) *yi = -1;
    if (!g || !work_usable(g) || g->surface_work.type == ORV3D_POINT || !g->surface_work.values)
        return 0;
    w = &g->surface_work;
    if (g->TYPE == 2)
        return 0;                       /* scatter markers hide nothing */
    if (!has_cache(g))
        return 0;
    memset(&s, 0, sizeof s);
    s.bars = g->TYPE == 1;
    s.fixed_x = s.bars && g->XBAR_FORMAT == 0;
    s.fixed_y = s.bars && g->YBAR_FORMAT == 0;
    view_half_extents(g, NULL, NULL, &s.hz);
    /* A surface needs at least two nodes along both axes to have a cell; bars do not. */
    if (!s.bars && (g->last_x - g->first_x + 1 <= 1 || g->last_y - g->first_y + 1 <= 1))
        return 0;
    s.c0x = g->first_x;
    s.c0y = g->first_y;
    s.c1x = s.fixed_x ? g->last_x : g->last_x - 1;
    s.c1y = s.fixed_y ? g->last_y : g->last_y - 1;
    /* Everything below indexes the grids without further checks, so the range must be non-empty
       and, on axes that are not fixed, leave room for node i + 1. */
    if (s.c0x < 0 || s.c0y < 0 || s.c1x < s.c0x || s.c1y < s.c0y ||
        s.c1x >= w->nx || s.c1y >= w->ny || (!s.fixed_x && s.c1x + 1 >= w->nx) ||
        (!s.fixed_y && s.c1y + 1 >= w->ny))
        return 0;

    for (k = 0; k < 3; k++)
        dir[k] = target[k] - eye[k];
    /* Takes the low end of the first cell and the high end of the last one; the other ends land in
       scratch variables. */
    cell_span(g, &s, 0, s.c0x, &bx0, &hi);
    cell_span(g, &s, 0, s.c1x, &lo, &bx1);
    cell_span(g, &s, 1, s.c0y, &by0, &hi);
    cell_span(g, &s, 1, s.c1y, &lo, &by1);
    box[0] = bx0; box[1] = by0; box[2] = bx1; box[3] = by1;

    /* entry into the box of all cells */
    p0[0] = eye[0]; p0[1] = eye[1];
    p1[0] = target[0]; p1[1] = target[1];
    start[0] = eye[0];
    start[1] = eye[1];
    /* Seen from above, an eye outside the grid has to be moved to where the ray first crosses the
       outline. An eye above the grid starts in its own cell. */
    if (!(eye[0] >= bx0 && eye[0] <= bx1 && eye[1] >= by0 && eye[1] <= by1)) {
        double corners[5][2], tn = NONE;
        corners[0][0] = bx0; corners[0][1] = by0;
        corners[1][0] = bx1; corners[1][1] = by0;
        corners[2][0] = bx1; corners[2][1] = by1;
        corners[3][0] = bx0; corners[3][1] = by1;
        corners[4][0] = bx0; corners[4][1] = by0;
        for (k = 0; k < 4; k++) {
            double tc = segment_intersection(p0, p1, corners[k], corners[k + 1]);
            /* Crossings behind the eye are dropped. Those past the target are kept, because the
               target is just one point on the ray and the surface may lie beyond it. */
            if (tc != NONE && tc >= 0.0 && tc < tn)
                tn = tc;
        }
        if (tn != NONE) {
            start[0] = eye[0] + tn * dir[0];
            start[1] = eye[1] + tn * dir[1];
        }
    }
    (void)box;
    /* Rounding at the outline, or a ray that misses it, can give an index outside the range, so
       the start cell is clamped. */
    ci = grid_x_index(g, start[0], 1);
    cj = grid_y_index(g, start[1], 1);
    if (ci < s.c0x) ci = s.c0x;
    if (ci > s.c1x) ci = s.c1x;
    if (cj < s.c0y) cj = s.c0y;
    if (cj > s.c1y) cj = s.c1y;

    /* the walk: never more steps than cells across plus a few */
    limit = (s.c1x - s.c0x + 1) + (s.c1y - s.c0y + 1) + 4;
    /* Moves go one cell at a time and do not turn back along an axis, so the limit is enough for a
       full crossing and guards against endless looping. */
    for (steps = 0; steps < limit; steps++) {
        double xlo, xhi, ylo, yhi, tbest = NONE, side[4][2][2];
        int move = -1;
        /* Cells are visited in the order the ray passes over them, so the first one hit holds the
           nearest surface and the walk can stop. */
        if (test_cell(g, &s, ci, cj, eye, dir, &best)) {
            found = 1;
            if (xi) *xi = ci;
            if (yi) *yi = cj;
            break;
        }
        cell_span(g, &s, 0, ci, &xlo, &xhi);
        cell_span(g, &s, 1, cj, &ylo, &yhi);
        /* sides: 0 low x, 1 high x, 2 low y, 3 high y */
        side[0][0][0] = xlo; side[0][0][1] = ylo; side[0][1][0] = xlo; side[0][1][1] = yhi;
        side[1][0][0] = xhi; side[1][0][1] = ylo; side[1][1][0] = xhi; side[1][1][1] = yhi;
        side[2][0][0] = xlo; side[2][0][1] = ylo; side[2][1][0] = xhi; side[2][1][1] = ylo;
        side[3][0][0] = xlo; side[3][0][1] = yhi; side[3][1][0] = xhi; side[3][1][1] = yhi;
        for (k = 0; k < 4; k++) {
            double comp = k < 2 ? dir[0] : dir[1], tc;
            /* Sides facing against the ray are skipped, otherwise the walk could leave through the
               side it came in by. For a zero component both sides are tried, but they are parallel
               to the ray and yield NONE. */
            int toward = comp == 0.0 || (k % 2 == 0 ? comp < 0.0 : comp > 0.0);
            if (!toward)
                continue;
            tc = segment_intersection(p0, p1, side[k][0], side[k][1]);
            if (tc != NONE && tc < tbest) {
                tbest = tc;
                move = k;
            }
        }
        /* No side is crossed, as when the ray runs straight along z: the start cell was then the
           one candidate. */
        if (move < 0)
            break;
        if (move == 0) ci--;
        else if (move == 1) ci++;
        else if (move == 2) cj--;
        else cj++;
        if (ci < s.c0x || ci > s.c1x || cj < s.c0y || cj > s.c1y)
            break;
    }
    if (!found)
        return 0;
    if (t) *t = best;
    if (hit)
        for (k = 0; k < 3; k++)
            hit[k] = eye[k] + best * dir[k];
    return 1;
}

/* ---- legend pick --------------------------------------------------------------- */

int pick_legend_series(Orv3dGraph *g, int px, int py)
{
    const OrvLegendLayout *L;
    Orv3dBox in;
    int lh, w, h, top, E, k;
    if (!g || !g->LEGEND_SHOW || !work_usable(g) || !g->contours_wanted)
        return -1;
    legend_measure(g, &lh, &w, &h);
    L = legend_layout();
    /* Besides an empty legend this rules out zero rows or columns, which are divisors below. */
    if (lh == 0 || L->entry_width <= 0 || L->entry_height <= 0 || L->rows < 1 || L->columns < 1)
        return -1;
    inset_rect_for_border(&g->legend_rect, g->LEGEND_BORDER, g->LEGEND_BORDER_WIDTH, &in);
    top = in.y;
    /* A title takes one and a half lines: with lh = 12 the entries begin 18 pixels lower. */
    if (g->LEGEND_TITLE && g->LEGEND_TITLE[0])
        top += lh + lh / 2;
    E = L->entries;
    for (k = 0; k < E; k++) {
        int col, row;
        long long x, y;
        /* Entries fill columns downward unless the orientation is 2, which fills rows across.
           Entry 5 is in column 1, row 1 with 4 rows; with orientation 2 and 3 columns it is in
           column 2, row 1. */
        if (g->LEGEND_ORIENTATION != 2) {
            col = k / L->rows;
            row = k % L->rows;
        } else {
            col = k % L->columns;
            row = k / L->columns;
        }
        x = (long long)in.x + (long long)col * L->entry_width;
        y = (long long)top + (long long)row * L->entry_height;
        /* The comparisons are strict on both sides, so a pixel exactly on the line between two
           entries selects neither. */
        if (px > x && px < x + L->entry_width && py > y && py < y + L->entry_height)
            return k;
    }
    return -1;
}

/* ---- the four workers ------------------------------------------------------------ */

static void cube_point_to_data(const Orv3dGraph *g, const double c[3], double out[3])
{
    double p[4], q[4];
    p[0] = c[0]; p[1] = c[1]; p[2] = c[2]; p[3] = 1.0;
    transform_point(g->cube_to_data, p, q);
    out[0] = q[0]; out[1] = q[1]; out[2] = q[2];
}

/* Projects a data point to whole pixels without testing whether it falls in the plot. */
static int data_device(const Orv3dGraph *g, double x, double y, double z, int out[2])
{
    double p[4], q[4];
    p[0] = x; p[1] = y; p[2] = z; p[3] = 1.0;
    transform_point(g->data_to_device, p, q);
    out[0] = device_coord(q[0]);
    out[1] = device_coord(q[1]);
    return 1;
}

/* Returns null for any index outside the series, so a node index can be looked up without a prior
   check. */
static const Orv3dPoint *series_point(const Orv3dGraph *g, int s, int k)
{
    const Orv3dWorkData *w = &g->surface_work;
    if (!w->series || s < 0 || s >= w->nseries || k < 0 || k >= w->series[s].npoints || !w->series[s].points)
        return NULL;
    return &w->series[s].points[k];
}

/* Returns the region and fills r, which must not be null. x, y and z stay NONE when the pixel maps
   to no data, so a caller has to check them even if the region is the chart area. */
int orv3d_coord_to_data_coord(Orv3dGraph *g, int px, int py, Orv3dDataCoordResult *r)
{
    int region;
    const Orv3dWorkData *w;
    r->x_pixel = px;
    r->y_pixel = py;
    r->x = r->y = r->z = NONE;
    region = hit_region(g, px, py);
    if (region != ORV3D_REGION_CHART_AREA || !work_usable(g) || !g->view_ok)
        return region;
    w = &g->surface_work;
    if (view_is_3d(g)) {
        if (w->type == ORV3D_POINT) {
            int s, k;
            /* In 3D, point data has no surface to hit, so the result is the stored coordinates of
               the closest point rather than a position under the pixel. */
            if (nearest_node(g, px, py, &s, &k, NULL)) {
                const Orv3dPoint *p = series_point(g, s, k);
                if (p) {
                    r->x = p->x; r->y = p->y; r->z = p->z;
                }
            }
        } else {
            double eye[3], target[3], hit[3], d[3];
            int i, j;
            pick_eye(g, 0, eye);
            pixel_target(g, px, py, target);
            if (pick_surface_point(g, eye, target, hit, &i, &j, NULL)) {
                cube_point_to_data(g, hit, d);
                r->x = d[0]; r->y = d[1]; r->z = d[2];
            }
        }
        return region;
    }
    {
        double x0, y0, x1, y1, x, y;
        int a[2], b[2];
        if (w->type == ORV3D_POINT) {
            x0 = g->XMIN; x1 = g->XMAX; y0 = g->YMIN; y1 = g->YMAX;
        } else {
            if (!w->xgrid || !w->ygrid || g->first_x < 0 || g->last_x >= w->nx ||
                g->first_y < 0 || g->last_y >= w->ny)
                return region;
            x0 = w->xgrid[g->first_x]; x1 = w->xgrid[g->last_x];
            y0 = w->ygrid[g->first_y]; y1 = w->ygrid[g->last_y];
        }
        /* The two opposite corners of the data window are projected, and pixels between them are
           mapped linearly. Device y grows downward, so the low data corner a has the larger y. */
        data_device(g, x0, y0, g->ZMIN, a);
        data_device(g, x1, y1, g->ZMIN, b);
        /* a window without width or height maps no pixel */
        if (b[0] == a[0] || a[1] == b[1])
            return region;
        if (px < a[0] || px > b[0] || py < b[1] || py > a[1])
            return region;
        /* With a[0] = 100, b[0] = 500 and x running from 0 to 10, pixel 200 gives 100 * 10 / 400 =
           2.5. */
        x = (double)(px - a[0]) * (x1 - x0) / (double)(b[0] - a[0]) + x0;
        y = (double)(a[1] - py) * (y1 - y0) / (double)(a[1] - b[1]) + y0;
        if (w->type == ORV3D_POINT) {
            int s, k;
            if (nearest_node(g, px, py, &s, &k, NULL)) {
                const Orv3dPoint *p = series_point(g, s, k);
                /* x and y are the position under the pixel, while z comes from the nearest point,
                   as there is nothing between points to interpolate. */
                r->x = x; r->y = y;
                r->z = p ? p->z : NONE;
            }
            return region;
        }
        {
            int i = grid_value_search(x, w->xgrid, w->nx), j = grid_value_search(y, w->ygrid, w->ny);
            /* A pixel on the far edge finds the last node, which starts no cell, so it is counted
               to the cell before. The lower clamp comes second and thus wins when the window has a
               single node. */
            if (i >= g->last_x) i = g->last_x - 1;
            if (j >= g->last_y) j = g->last_y - 1;
            if (i < g->first_x) i = g->first_x;
            if (j < g->first_y) j = g->first_y;
            /* Holes leave x and y at NONE as well as z, so the whole result reads as no data. */
            if (!has_cache(g) || cell_hole_flags(g, i, j))
                return region;
            r->x = x;
            r->y = y;
            r->z = orv3d_bilinear_z(g, i, j, x, y);
        }
    }
    return region;
}

/* Candidate of the visible-node search. */
typedef struct {
    int64_t d2;
    int i, j;
} Candidate;

/* Sorts by distance, then by index. The tie-break gives equal distances a fixed order, which qsort
   alone does not promise. Values are compared rather than subtracted because a 64-bit difference
   does not fit the int result. */
static int by_distance(const void *pa, const void *pb)
{
    const Candidate *a = (const Candidate *)pa, *b = (const Candidate *)pb;
    if (a->d2 != b->d2)
        return a->d2 < b->d2 ? -1 : 1;
    if (a->i != b->i)
        return a->i < b->i ? -1 : 1;
    return a->j < b->j ? -1 : (a->j > b->j);
}

/* Finds the closest node that is not hidden behind the surface: candidates are sorted by pixel
   distance and a ray is cast to them in turn until one is seen. Returns 0, with the outputs
   untouched, if none qualifies, memory runs out or the rejection limit is reached. */
static int visible_node_search(Orv3dGraph *g, int px, int py, int *ri, int *rj, int64_t *rd2)
{
    const Orv3dWorkData *w = &g->surface_work;
    Orv3dBox r;
    Candidate *c;
    size_t n = 0, cap, k;
    int i, j, found = 0, rejected = 0;
    double eye[3];
    if (!has_cache(g))
        return 0;
    plot_rect(g, &r);
    cap = (size_t)(g->last_x - g->first_x + 1) * (size_t)(g->last_y - g->first_y + 1);
    if (g->last_x < g->first_x || g->last_y < g->first_y)
        return 0;
    c = (Candidate *)malloc(cap * sizeof *c);
    if (!c)
        return 0;
    for (i = g->first_x; i <= g->last_x; i++)
        for (j = g->first_y; j <= g->last_y; j++) {
            OrvNode *nd = node_at(g, i, j);
            if (!nd || nd->hole || nd->outside)
                continue;
            if (!g->VIEW_NORMALIZED && !in_box(&r, nd->x, nd->y)) {
                /* The flag is stored in the cache, so later searches skip this node without
                   testing it again. */
                nd->outside = 1;
                continue;
            }
            c[n].d2 = pixel_distance2(nd, px, py);
            c[n].i = i;
            c[n].j = j;
            n++;
        }
    qsort(c, n, sizeof *c, by_distance);
    /* Capping the distance at 1000 keeps the visibility tolerance small: the 1e-10 margin on t is
       then at most about 1e-7 in cube units. */
    pick_eye(g, 1000.0, eye);
    for (k = 0; k < n && rejected < ORV3D_PICK_MAX_REJECTIONS; k++) {
        double target[3], hit[3], t;
        int hi, hj;
        to_cube(g, w->xgrid[c[k].i], w->ygrid[c[k].j], w->values[c[k].i][c[k].j], target);
        /* seen when the first surface the ray meets is the node itself */
        if (pick_surface_point(g, eye, target, hit, &hi, &hj, &t) && t >= 0.9999999999) {
            *ri = c[k].i;
            *rj = c[k].j;
            *rd2 = c[k].d2;
            found = 1;
            break;
        }
        /* A hidden node is marked as well, so a repeated pick does not spend its limited
           rejections on the same nodes. */
        node_at(g, c[k].i, c[k].j)->outside = 1;
        rejected++;
    }
    free(c);
    return found;
}

/* Finds the row and column under or nearest to a pixel. They stay -1 when nothing is found, and
   the region is returned either way. For point data the row is the series and the column the
   point. */
int orv3d_coord_to_data_index(Orv3dGraph *g, int px, int py, Orv3dDataIndexResult *r)
{
    int region, i = -1, j = -1;
    int64_t d2 = 0;
    const Orv3dWorkData *w;
    r->x_pixel = px;
    r->y_pixel = py;
    r->row = r->column = -1;
    r->distance = 0;
    region = hit_region(g, px, py);
    if (region == ORV3D_REGION_LEGEND) {
        /* Legend entries stand for series only in this chart type; for others the row stays -1. */
        if (g->TYPE == 2)
            r->row = pick_legend_series(g, px, py);
        return region;
    }
    if (region != ORV3D_REGION_CHART_AREA || !work_usable(g) || !g->view_ok)
        return region;
    w = &g->surface_work;
    if (view_is_3d(g) && w->type != ORV3D_POINT) {
        /* A bar is picked by hitting its body, so the distance stays 0 instead of measuring to a
           node. */
        if (g->TYPE == 1) {
            double eye[3], target[3], hit[3];
            pick_eye(g, 0, eye);
            pixel_target(g, px, py, target);
            if (pick_surface_point(g, eye, target, hit, &i, &j, NULL)) {
                r->row = i;
                r->column = j;
            }
            return region;
        }
        if (!visible_node_search(g, px, py, &i, &j, &d2))
            return region;
    } else if (!nearest_node(g, px, py, &i, &j, &d2)) {
        return region;
    }
    r->row = i;
    r->column = j;
    r->distance = reported_distance(d2);
    return ORV3D_REGION_CHART_AREA;
}

/* The result may lie outside the window, since neither the data range nor the plot rectangle is
   checked. Both pixels are -1 without a graph or valid data. */
void orv3d_data_coord_to_coord(Orv3dGraph *g, double x, double y, double z, Orv3dDataCoordResult *r)
{
    int d[2];
    r->x = x;
    r->y = y;
    r->z = z;
    r->x_pixel = r->y_pixel = -1;
    if (!g || !g->surface_work.valid)
        return;
    data_device(g, x, y, z, d);
    r->x_pixel = d[0];
    r->y_pixel = d[1];
}

/* Reads the cached pixel position instead of projecting again. The hole and outside flags are not
   consulted, so a node carrying them still reports its position; -1 means the index has no cached
   node. */
void orv3d_data_index_to_coord(Orv3dGraph *g, int row, int column, Orv3dDataIndexResult *r)
{
    const Orv3dWorkData *w;
    OrvNode *n = NULL;
    r->row = row;
    r->column = column;
    r->x_pixel = r->y_pixel = -1;
    r->distance = 0;
    if (!g || !work_usable(g) || !has_cache(g))
        return;
    w = &g->surface_work;
    if (w->type == ORV3D_POINT) {
        if (row >= 0 && row < w->nseries && w->series && column >= 0 && column < w->series[row].npoints)
            n = node_at(g, row, column);
    } else if (row >= 0 && row < w->nx && column >= 0 && column < w->ny) {
        n = node_at(g, row, column);        /* none outside the visible window */
    }
    if (!n)
        return;
    r->x_pixel = n->x;
    r->y_pixel = n->y;
}
