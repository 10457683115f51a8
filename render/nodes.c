/* The per-draw node cache and the shared index and depth helpers. */
#include "nodes.h"

#include <math.h>
#include <stdlib.h>

#include "graph.h"
#include "matrix.h"
#include "points.h"

/* Holds one projected device point with its flags for each grid node or series point, so that the
   projection is done once and then looked up. node_cache_build allocates the rows, projects them
   and marks the mesh lines to show; node_cache_project refreshes the points in an existing cache;
   node_at is the checked way to read one. The cache lives in the graph and is tied to its work
   data by the row count, which is compared before each use. The search, depth and turn helpers
   further down do not need the cache, but cell_hole_flags reads it through node_at. */
void (*node_cache_free_hook)(Orv3dGraph *g) = NULL;

void node_cache_free(Orv3dGraph *g)
{
    if (!g)
        return;
    /* The hook and the point order are dealt with first, while the node rows still exist. */
    if (node_cache_free_hook)
        node_cache_free_hook(g);
    free_point_order(g);
    if (g->node_cache) {
        /* The row table ends in a null entry, so the walk needs no count and also works on a table
           that was only partly filled when memory ran out. */
        OrvNode **row;
        for (row = g->node_cache; *row; row++)
            free(*row);
        free(g->node_cache);
        g->node_cache = NULL;
    }
    free(g->node_cache_lengths);
    g->node_cache_lengths = NULL;
    /* With the pointers null and the count at 0, a second call frees nothing twice and
       cache_matches refuses the graph. */
    g->node_cache_rows = 0;
    free(g->xmesh_lines);
    free(g->ymesh_lines);
    g->xmesh_lines = NULL;
    g->ymesh_lines = NULL;
}

/* The visible window clamped into the grid; 0 when it holds no node. */
static int visible_window(const Orv3dGraph *g, int *i0, int *i1, int *j0, int *j1)
{
    /* With first_x = -3, last_x = 120 and nx = 100 the x range becomes 0 to 99. An empty grid
       gives an upper bound of -1, which the final test rejects. */
    const Orv3dWorkData *w = &g->surface_work;
    *i0 = g->first_x < 0 ? 0 : g->first_x;
    *j0 = g->first_y < 0 ? 0 : g->first_y;
    *i1 = g->last_x >= w->nx ? w->nx - 1 : g->last_x;
    *j1 = g->last_y >= w->ny ? w->ny - 1 : g->last_y;
    return *i0 <= *i1 && *j0 <= *j1;
}

/* Compares the number of rows with what the current data would need, which differs by type: series
   for point data, x indices for grids. */
static int cache_matches(const Orv3dGraph *g)
{
    const Orv3dWorkData *w = &g->surface_work;
    if (!g->node_cache || !g->node_cache_lengths)
        return 0;
    if (w->type == ORV3D_POINT)
        return g->node_cache_rows == w->nseries;
    return g->node_cache_rows == w->nx;
}

OrvNode *node_at(Orv3dGraph *g, int i, int j)
{
    if (!g || !cache_matches(g) || i < 0 || i >= g->node_cache_rows)
        return NULL;
    /* A series without points still owns one zeroed node, so index 0 of it is not null. */
    if (j < 0 || j >= g->node_cache_lengths[i])
        return NULL;
    /* inside the visible window: 0 <= i < nx holds already, so the window
     * clamped into the grid comes down to its own bounds and ny */
    if (g->surface_work.type != ORV3D_POINT
        && (i < g->first_x || i > g->last_x || j < g->first_y || j > g->last_y || j >= g->surface_work.ny))
        return NULL;
    return &g->node_cache[i][j];
}

void project_to_device(Orv3dGraph *g, double x, double y, double z,
                       double hole_z, int is_hole, int32_t out[2])
{
    double p[4], q[4];
    p[0] = x;
    p[1] = y;
    /* A hole has no height of its own; the callers here pass ZMIN, which puts it at the lower z
       limit with a usable x and y. */
    p[2] = is_hole ? hole_z : z;
    p[3] = 1.0;
    transform_point(g->data_to_device, p, q);
    out[0] = device_coord(q[0]);
    out[1] = device_coord(q[1]);
}

double point_depth(Orv3dGraph *g, double x, double y, double z)
{
    double hole = g->surface_work.hole, e[4], dx, dy, dz;
    if (x == hole || y == hole || z == hole)
        return ORV3D_NOT_SET;
    /* The eye is taken back into data space on each call, so the distance follows the current view
       without anything to refresh. */
    transform_point(g->cube_to_data, g->eye_point, e);
    dx = x - e[0];
    dy = y - e[1];
    dz = z - e[2];
    return sqrt(dx * dx + dy * dy + dz * dz);
}

static void project_grid(Orv3dGraph *g)
{
    const Orv3dWorkData *w = &g->surface_work;
    int i, j, i0, i1, j0, j1;
    if (!w->xgrid || !w->ygrid || !w->values || !visible_window(g, &i0, &i1, &j0, &j1))
        return;
    for (i = i0; i <= i1; i++) {
        OrvNode *row = g->node_cache[i];
        const double *zrow = w->values[i];
        /* A missing row of values is skipped and its nodes keep what they held, which is all zeros
           right after a build. */
        if (!zrow)
            continue;
        for (j = j0; j <= j1; j++) {
            OrvNode *n = &row[j];
            double z = zrow[j];
            int32_t d[2];
            n->hole = z == w->hole;
            /* Grid nodes are not tested against the axis limits here. Clearing drawn means that
               each projection starts a new round for the cell painters. */
            n->outside = 0;
            n->drawn = 0;
            project_to_device(g, w->xgrid[i], w->ygrid[j], z, g->ZMIN, n->hole, d);
            n->x = d[0];
            n->y = d[1];
        }
    }
}

static void project_points(Orv3dGraph *g)
{
    const Orv3dWorkData *w = &g->surface_work;
    int s, k;
    if (!w->series)
        return;
    for (s = 0; s < w->nseries && s < g->node_cache_rows; s++) {
        const Orv3dSeries *se = &w->series[s];
        int n = se->npoints;
        /* The series may hold more points than when the cache was built; only the cached length
           can be written. */
        if (n > g->node_cache_lengths[s])
            n = g->node_cache_lengths[s];
        if (!se->points)
            continue;
        for (k = 0; k < n; k++) {
            const Orv3dPoint *p = &se->points[k];
            OrvNode *node = &g->node_cache[s][k];
            int32_t d[2];
            node->hole = p->x == w->hole || p->y == w->hole || p->z == w->hole;
            node->drawn = 0;
            /* Without x or y there is no place to project to, so the node gets a fixed point and
               counts as outside. A hole in z alone is still projected below. */
            if (p->x == w->hole || p->y == w->hole) {
                node->x = 0;
                node->y = 0;
                node->outside = 1;
                continue;
            }
            /* Written as a negated conjunction so that a NaN coordinate counts as outside. The raw
               z is tested, so a z hole is outside too unless the hole value itself lies between
               the z limits. */
            node->outside = !(g->XMIN <= p->x && p->x <= g->XMAX &&
                              g->YMIN <= p->y && p->y <= g->YMAX &&
                              g->ZMIN <= p->z && p->z <= g->ZMAX);
            project_to_device(g, p->x, p->y, p->z, g->ZMIN, p->z == w->hole, d);
            node->x = d[0];
            node->y = d[1];
        }
    }
}

/* Only the nodes are refreshed; the mesh arrays stay as node_cache_build left them. */
void node_cache_project(Orv3dGraph *g)
{
    const Orv3dWorkData *w;
    if (!g || !cache_matches(g))
        return;
    w = &g->surface_work;
    if (!w->valid || w->empty)
        return;
    if (w->type == ORV3D_POINT)
        project_points(g);
    else
        project_grid(g);
}

/* The mesh step: the filter when it is set, else about one line for every
 * ten pixels of the box (in doubles, so a grid denser than the box is
 * thinned rather than drawn line by line). */
static long mesh_step(int filter, int count, double pixels)
{
    double s;
    if (filter != 0)
        return filter;
    if (pixels < 1.0)
        pixels = 1.0;
    /* 200 lines over 400 pixels give a step of 5, hence 40 lines ten pixels apart. 30 lines over
       400 pixels give 0, which mark_mesh takes as every line. */
    s = trunc(10.0 * (double)count / pixels);
    /* Written so that NaN also ends here; larger values would not fit a 32-bit long. */
    if (!(s < 2147483647.0))
        return 2147483647L;
    return (long)s;
}

static void mark_mesh(unsigned char *flags, int first, int last, long step)
{
    long j;
    if (step <= 1) {
        for (j = first; j <= last; j++)
            flags[j] = 1;
        return;
    }
    for (j = first; j <= last; j += step) {
        flags[j] = 1;
        /* Stops before j += step could pass the range of long when the step is huge. */
        if (j > (long)last - step)
            break;
    }
    /* The last line is marked whatever the step: 0 to 10 by 4 marks 0, 4, 8 and 10. */
    flags[last] = 1;
}

static int build_mesh_visibility(Orv3dGraph *g)
{
    const Orv3dWorkData *w = &g->surface_work;
    double bw, bh;
    int i0, i1, j0, j1;

    /* A line running along x sits at one y index, so xmesh_lines has ny entries and ymesh_lines
       has nx. calloc leaves each line hidden until it is marked. */
    g->xmesh_lines = (unsigned char *)calloc((size_t)w->ny, 1);
    g->ymesh_lines = (unsigned char *)calloc((size_t)w->nx, 1);
    if (!g->xmesh_lines || !g->ymesh_lines)
        return 0;
    /* An empty window is no failure: the arrays exist and show nothing. */
    if (!visible_window(g, &i0, &i1, &j0, &j1))
        return 1;
    bw = trunc(g->view_box[2] * g->viewport[0]);
    bh = trunc(-g->view_box[3] * g->viewport[5]);
    /* The line count and the pixel extent must belong to the same direction: x lines are spaced
       along y, so they use count_y and the height. */
    if (g->XMESH_SHOW)
        mark_mesh(g->xmesh_lines, j0, j1, mesh_step(g->XMESH_FILTER, g->count_y, bh));
    if (g->YMESH_SHOW)
        mark_mesh(g->ymesh_lines, i0, i1, mesh_step(g->YMESH_FILTER, g->count_x, bw));
    return 1;
}

static int alloc_rows(Orv3dGraph *g, int rows, const Orv3dWorkData *w)
{
    int r;
    /* The extra zeroed entry is the end mark that node_cache_free looks for. */
    g->node_cache = (OrvNode **)calloc((size_t)rows + 1, sizeof(OrvNode *));
    g->node_cache_lengths = (int32_t *)calloc((size_t)rows, sizeof(int32_t));
    if (!g->node_cache || !g->node_cache_lengths)
        return 0;
    g->node_cache_rows = rows;
    for (r = 0; r < rows; r++) {
        int n = w->type == ORV3D_POINT ? (w->series ? w->series[r].npoints : 0) : w->ny;
        /* calloc of zero elements may return null, which would read as a lack of memory. */
        if (n < 1)
            n = 1;
        g->node_cache[r] = (OrvNode *)calloc((size_t)n, sizeof(OrvNode));
        /* The rows made so far stay in the table; node_cache_build releases them through
           node_cache_free. */
        if (!g->node_cache[r])
            return 0;
        g->node_cache_lengths[r] = n;
    }
    return 1;
}

int node_cache_build(Orv3dGraph *g)
{
    const Orv3dWorkData *w;
    int rows;

    if (!g)
        return 0;
    /* the chart's destruction frees the cache through this seam */
    orv3d_free_node_cache_hook = node_cache_free;
    /* The old cache goes before any check, so a return of 0 leaves no stale one behind. */
    node_cache_free(g);
    w = &g->surface_work;
    if (!w->valid || w->empty || !g->view_ok)
        return 0;
    rows = w->type == ORV3D_POINT ? w->nseries : w->nx;
    if (rows < 1 || (w->type != ORV3D_POINT && w->ny < 1))
        return 0;
    if (!alloc_rows(g, rows, w)) {
        node_cache_free(g);
        return 0;
    }
    node_cache_project(g);
    if (g->TYPE == 0 && g->DRAW_MESH && w->type != ORV3D_POINT) {
        if (!build_mesh_visibility(g)) {
            node_cache_free(g);
            return 0;
        }
    }
    return 1;
}

/* The values must be ascending. Among equal values the highest index wins: 5 in 0, 5, 5, 9 gives
   2. */
int grid_value_search(double v, const double *values, int n)
{
    int lo, hi;
    if (n < 2 || !values)
        return 0;
    /* The negated test sends NaN to index 0 as well. */
    if (!(v >= values[0]))
        return 0;
    if (v >= values[n - 1])
        return n - 1;
    /* values[lo] <= v < values[hi] */
    lo = 0;
    hi = n - 1;
    /* For 25 in 0, 10, 20, 30 the pair (lo, hi) goes from (0, 3) to (1, 3) to (2, 3), and the
       result is 2. */
    while (hi - lo > 1) {
        int mid = lo + (hi - lo) / 2;
        if (values[mid] <= v)
            lo = mid;
        else
            hi = mid;
    }
    return lo;
}

static int clamp_index(int i, int lo, int hi)
{
    /* A window of one node asked for its cells arrives as, say, lo = 4 and hi = 3, and collapses
       to 4. */
    if (hi < lo)
        hi = lo;
    return i < lo ? lo : (i > hi ? hi : i);
}

static int grid_index(Orv3dGraph *g, double v, int from_cube, const double *grid, int n,
                      int bar_format, int first, int last, int axis)
{
    int i;
    if (!grid || n < 1)
        return first < 0 ? 0 : first;
    if (from_cube) {
        /* Undoes cube = k * data + o for one axis, reading the scale from the diagonal and the
           offset from the last column. This relies on the axis not being mixed with the others; a
           zero scale leaves v as it came. */
        double k = g->data_to_cube[axis == 0 ? 0 : 5];
        double o = g->data_to_cube[axis == 0 ? 3 : 7];
        if (k != 0.0)
            v = (v - o) / k;
    }
    i = grid_value_search(v, grid, n);
    if (g->TYPE == 2 || (g->TYPE == 1 && bar_format == 0)) {
        /* the nearest node; the midpoint itself stays with the lower one */
        if (i >= n - 1)
            i = n - 1;
        else if (v > (grid[i] + grid[i + 1]) / 2.0)
            i++;
        return clamp_index(i, first, last);
    }
    if (!from_cube && g->TYPE == 0)
        return clamp_index(i, first, last);
    /* What remains is an index of a cell, named by its lower node, so the last node cannot start
       one. */
    return clamp_index(i, first, last - 1);
}

int grid_x_index(Orv3dGraph *g, double x, int from_cube)
{
    return grid_index(g, x, from_cube, g->surface_work.xgrid, g->surface_work.nx,
                      g->XBAR_FORMAT, g->first_x, g->last_x, 0);
}

int grid_y_index(Orv3dGraph *g, double y, int from_cube)
{
    return grid_index(g, y, from_cube, g->surface_work.ygrid, g->surface_work.ny,
                      g->YBAR_FORMAT, g->first_y, g->last_y, 1);
}

/* Looks at the four corners (i, j) to (i + 1, j + 1). Corners that node_at does not give are
   passed over, so a cell with no cached corner returns 0, just like one without holes. */
unsigned char cell_hole_flags(Orv3dGraph *g, int i, int j)
{
    unsigned char f = 0;
    int di, dj;
    for (di = 0; di < 2; di++)
        for (dj = 0; dj < 2; dj++) {
            OrvNode *n = node_at(g, i + di, j + dj);
            if (n)
                f |= n->hole;
        }
    return f;
}

int points_turn(const OrvDevicePoint *p0, const OrvDevicePoint *p1, const OrvDevicePoint *p2)
{
    const int64_t lim = (int64_t)1 << 31;
    int64_t d1y = (int64_t)p1->y - p0->y, d2x = (int64_t)p2->x - p0->x;
    int64_t d2y = (int64_t)p2->y - p0->y, d1x = (int64_t)p1->x - p0->x;
    /* Two points clamped to opposite ends, 2^30 and -2^30, differ by exactly 2^31 and so already
       take the long double path. Collinear points give 0 on either path. */
    if (d1y > -lim && d1y < lim && d2x > -lim && d2x < lim &&
        d2y > -lim && d2y < lim && d1x > -lim && d1x < lim)
        return d1y * d2x > d2y * d1x;        /* exact: each product below 2^62 */
    return (long double)d1y * d2x > (long double)d2y * d1x;
}

/* The sum is twice the signed area. The square (0, 0), (10, 0), (10, 10), (0, 10) adds 0 + 100 +
   100 + 0 = 200 and gives 1; the reverse order gives -1, and no points give 0. */
int polygon_turn(const OrvDevicePoint *pts, int n)
{
    long double sum = 0;
    int k;
    for (k = 0; k < n; k++) {
        const OrvDevicePoint *a = &pts[k], *b = &pts[k + 1 < n ? k + 1 : 0];
        /* each product is exact in 64 bits */
        sum += (long double)((int64_t)a->x * b->y) - (long double)((int64_t)b->x * a->y);
    }
    return sum > 0 ? 1 : (sum < 0 ? -1 : 0);
}
