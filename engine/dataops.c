/*
 * dataops.c -- deep copy of a data set, the resampled subset on a new
 * regular grid, and the replacement of one value by another.
 */
#include "dataops.h"
#include "messages.h"

#include <math.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

/* ---- copy ---------------------------------------------------------------- */

static void copy_rows(double **to, double *const *from, int nx, int ny)
{
    int ix;
    /* Without source rows the target rows stay as the caller allocated them; line by line, a
       missing source row is skipped in the same way. */
    if (!from || nx < 1 || ny < 1)
        return;
    for (ix = 0; ix < nx; ix++)
        if (from[ix])
            memcpy(to[ix], from[ix], (size_t)ny * sizeof(double));
}

/* Each type gets a new set of the same dimensions first and then its arrays, so the copy shares no
   array with the source. */
Orv3dData *Orv3dDataCopy(const Orv3dData *data)
{
    Orv3dData *copy;
    int k;

    if (!data)
        return NULL;
    switch (data->type) {
    case ORV3D_DATA_GRID: {
        const Orv3dGridData *g = &data->grid;
        copy = Orv3dMakeGridData(g->nx, g->ny, g->hole, g->xstep, g->ystep, g->xorig, g->yorig, 1);
        if (!copy)
            return NULL;
        copy_rows(copy->grid.values, g->values, g->nx, g->ny);
        return copy;
    }
    case ORV3D_DATA_IRGRID: {
        const Orv3dIrGridData *g = &data->irgrid;
        copy = Orv3dMakeIrGridData(g->nx, g->ny, g->hole, 1);
        if (!copy)
            return NULL;
        if (g->xgrid && g->nx > 0)
            memcpy(copy->irgrid.xgrid, g->xgrid, (size_t)g->nx * sizeof(double));
        copy_rows(copy->irgrid.values, g->values, g->nx, g->ny);
        if (g->ygrid && g->ny > 0)
            memcpy(copy->irgrid.ygrid, g->ygrid, (size_t)g->ny * sizeof(double));
        return copy;
    }
    case ORV3D_POINT: {
        const Orv3dPointData *p = &data->point;
        /* Unlike the grids, whose value rows are ready to fill after the make call, each series
           gets its points array in the loop below. */
        copy = Orv3dMakePointData(p->nseries, 1, p->hole, 0);
        if (!copy)
            return NULL;
        for (k = 0; k < p->nseries; k++) {
            const Orv3dSeries *from = p->series ? &p->series[k] : NULL;
            Orv3dSeries *to = &copy->point.series[k];
            /* n is the clamped count used for sizes and copying only; a missing series or a
               negative count gives 0. */
            int n = from ? from->npoints : 0;
            if (n < 0)
                n = 0;
            /* At least one element is requested, since calloc of zero elements may return NULL,
               which would look like short memory. The division tests the byte size without
               overflowing. */
            if ((size_t)(n ? n : 1) > SIZE_MAX / sizeof(Orv3dPoint))
                goto fail;
            to->points = (Orv3dPoint *)calloc((size_t)(n ? n : 1), sizeof(Orv3dPoint));
            if (!to->points)
                goto fail;
            /* The count is set only once the array exists, and it is the source's own count, not
               the clamped n. */
            to->npoints = from ? from->npoints : 0;
            if (n > 0 && from->points)
                memcpy(to->points, from->points, (size_t)n * sizeof(Orv3dPoint));
        }
        return copy;
    fail:
        /* The arrays made so far already hang on copy, so this one call gives up the partly filled
           set. */
        Orv3dFreeData(copy, 1);
        return NULL;
    }
    default:
        Orv3dDebugPrintf(NULL, "Orv3dDataCopy: Unrecognized Orv3d Data type!\n");
        return NULL;
    }
}

/* ---- subset ------------------------------------------------------------- */

typedef struct SplineWork {
    /* x and y hold only the nodes that are not holes, so they can be shorter than positions. All
       arrays are sized for a full line and reused from line to line. */
    double *x, *y, *b, *c, *d;   /* knots and coefficients */
    double *positions;           /* positions of all nodes along the axis */
} SplineWork;

static void free_work(SplineWork *w)
{
    free(w->x);
    free(w->y);
    free(w->b);
    free(w->c);
    free(w->d);
    free(w->positions);
}

static int alloc_work(SplineWork *w, int n)
{
    size_t count = (size_t)(n > 0 ? n : 1);
    /* Clearing the pointers first lets free_work run after a partial failure, as free accepts
       NULL. */
    memset(w, 0, sizeof *w);
    w->x = (double *)calloc(count, sizeof(double));
    w->y = (double *)calloc(count, sizeof(double));
    w->b = (double *)calloc(count, sizeof(double));
    w->c = (double *)calloc(count, sizeof(double));
    w->d = (double *)calloc(count, sizeof(double));
    w->positions = (double *)calloc(count, sizeof(double));
    if (!w->x || !w->y || !w->b || !w->c || !w->d || !w->positions) {
        free_work(w);
        return 0;
    }
    return 1;
}

/* The hole where the new point lies beyond the line's nodes or next to a
 * hole node, else v. */
static double hole_guard(double q, double v, const double *positions, double *const *values,
                         int n_along, int k, int along_y, double hole)
{
    int i;
    double here, next;

    if (v == hole)
        return hole;
    /* The search runs over all nodes, holes included, because the spline's own knots skip holes
       and would bridge the gap. With nodes at 0, 1, 2, 3 and a hole at 1, q = 1.5 falls in segment
       1 and q = 0.5 in segment 0; both give the hole. */
    i = segment_search(q, positions, n_along);
    if (i < 0 || i > n_along - 1)
        return hole;
    here = along_y ? values[k][i] : values[i][k];
    if (here == hole)
        return hole;
    /* The last index is reached only on a line of a single node, which has no right neighbour to
       test. */
    if (i < n_along - 1) {
        next = along_y ? values[k][i + 1] : values[i + 1][k];
        if (next == hole)
            return hole;
    }
    return v;
}

/* Resamples src into dst along one axis: n_new new positions from start by
 * step (the last one exactly at end). */
static int resample_axis(const Orv3dData *src, Orv3dData *dst, double start, double step,
                         double end, int along_y, int final, int method)
{
    /* The dimensions and the hole are read through the grid member for irregular grids too, so
       both layouts must keep these members in the same place. */
    int src_nx = src->grid.nx, src_ny = src->grid.ny;
    int n_along = along_y ? src_ny : src_nx;
    int n_lines = along_y ? src_nx : src_ny;
    int n_new = along_y ? dst->grid.ny : dst->grid.nx;
    double hole = src->grid.hole;
    double *const *values = src->type == ORV3D_DATA_GRID ? src->grid.values : src->irgrid.values;
    double **out = dst->type == ORV3D_DATA_GRID ? dst->grid.values : dst->irgrid.values;
    SplineWork w;
    int i, j, k;

    if (!alloc_work(&w, n_along))
        return 0;
    for (i = 0; i < n_along; i++) {
        if (src->type == ORV3D_DATA_GRID)
            w.positions[i] = along_y ? src->grid.yorig + i * src->grid.ystep
                                     : src->grid.xorig + i * src->grid.xstep;
        else
            w.positions[i] = along_y ? src->irgrid.ygrid[i] : src->irgrid.xgrid[i];
    }
    /* The first pass leaves the y axis alone, so its positions move over unchanged; the second
       pass reads them from the intermediate set as its node positions. */
    if (src->type == ORV3D_DATA_IRGRID && !along_y && !final)
        memcpy(dst->irgrid.ygrid, src->irgrid.ygrid, (size_t)src_ny * sizeof(double));

    for (k = 0; k < n_lines; k++) {
        int n = 0;
        for (i = 0; i < n_along; i++) {
            double v = along_y ? values[k][i] : values[i][k];
            /* Holes are left out of the knots, so the hole value never bends the curve; hole_guard
               puts the gaps back afterwards. */
            if (v == hole)
                continue;
            w.x[n] = w.positions[i];
            w.y[n] = v;
            n++;
        }
        /* The arrays still hold the previous line's coefficients, and spline_linear sets only b.
           Without this reset, old c and d terms would enter a linear result. */
        for (i = 0; i < n_along; i++)
            w.b[i] = w.c[i] = w.d[i] = 0.0;
        /* Two knots are too few for the cubic, so they get a straight segment. A single knot
           yields its value only exactly at its position, and none yields the hole. */
        if (n >= 3 && method == ORV3D_INTERPOLATE_CUBIC)
            spline_cubic(w.x, w.y, n, w.b, w.c, w.d);
        else if (n >= 2)
            spline_linear(w.x, w.y, n, w.b, w.c, w.d);
        for (j = 0; j < n_new; j++) {
            /* start + j * step can round to just beyond end, which would put the last node outside
               the data and turn it into a hole. */
            double q = (j == n_new - 1) ? end : start + j * step;
            double v = spline_eval(q, w.x, w.y, w.b, w.c, w.d, n, hole);
            v = hole_guard(q, v, w.positions, values, n_along, k, along_y, hole);
            if (along_y)
                out[k][j] = v;
            else
                out[j][k] = v;
            /* Each line writes the same positions again; they become the x axis of the irregular
               intermediate set. */
            if (dst->type == ORV3D_DATA_IRGRID && !final && !along_y)
                dst->irgrid.xgrid[j] = q;
        }
    }
    free_work(&w);
    return 1;
}

Orv3dData *Orv3dDataWindow(const Orv3dData *data, double xs, double ys, double xe, double ye,
                           int numx, int numy, int method)
{
    double xmin, xmax, ymin, ymax, xstep, ystep;
    Orv3dData *middle = NULL, *result = NULL;
    char reason[ORV3D_DATA_MESSAGE_SIZE];

    if (!data || numx < 2 || numy < 2)
        return NULL;
    if (data->type == ORV3D_POINT) {
        Orv3dDebugPrintf(NULL, "Need grid or irregular grid data\n");
        return NULL;
    }
    if (!isfinite(xs) || !isfinite(ys) || !isfinite(xe) || !isfinite(ye)) {
        Orv3dDebugPrintf(NULL, "Orv3dDataWindow: Bounds must be finite\n");
        return NULL;
    }
    xmin = xs <= xe ? xs : xe;
    xmax = xs <= xe ? xe : xs;
    ymin = ys <= ye ? ys : ye;
    ymax = ys <= ye ? ye : ys;
    /* The counts are at least 2 here, so the divisor is not zero. Five nodes from 0 to 10 give a
       step of 10 / 4 = 2.5. */
    xstep = (xmax - xmin) / (numx - 1);
    ystep = (ymax - ymin) / (numy - 1);
    /* An empty range is one negligible against 1.0. */
    if ((xmax - xmin) + 1.0 == 1.0 || (ymax - ymin) + 1.0 == 1.0
        || !isfinite(xmax - xmin) || !isfinite(ymax - ymin)) {
        /* Finite bounds can still have an infinite distance, as -1e308 to 1e308 does. The
           emptiness test is absolute: a range of 1e-17 vanishes beside 1.0 whatever the size of
           the coordinates. */
        Orv3dDebugPrintf(NULL, "Orv3dDataWindow: Data range is NULL!\n");
        return NULL;
    }
    if (data->type != ORV3D_DATA_GRID && data->type != ORV3D_DATA_IRGRID) {
        Orv3dDebugPrintf(NULL, "Orv3dDataWindow: Unrecognized Orv3d Data type!\n");
        return NULL;
    }
    /* resample_axis uses the rows and axis arrays without testing them, so the set must pass this
       check first. */
    if (!check_data_set(data, reason)) {
        Orv3dDebugPrintf(NULL, "Orv3dDataWindow: %s\n", reason);
        return NULL;
    }

    /* The intermediate set has the new x nodes but the old y nodes, and keeps the source's type. A
       50 x 40 source resampled to 10 x 20 passes through 10 x 40. */
    if (data->type == ORV3D_DATA_GRID)
        middle = Orv3dMakeGridData(numx, data->grid.ny, data->grid.hole, xstep, data->grid.ystep,
                                   xmin, data->grid.yorig, 1);
    else
        middle = Orv3dMakeIrGridData(numx, data->irgrid.ny, data->irgrid.hole, 1);
    if (middle)
        result = Orv3dMakeGridData(numx, numy, data->grid.hole, xstep, ystep, xmin, ymin, 1);
    /* The order matters: the x pass fills middle before the y pass reads it, and a failure stops
       the chain before the next step. */
    if (!middle || !result
        || !resample_axis(data, middle, xmin, xstep, xmax, 0, 0, method)
        || !resample_axis(middle, result, ymin, ystep, ymax, 1, 1, method)) {
        Orv3dFreeData(middle, 1);
        Orv3dFreeData(result, 1);
        return NULL;
    }
    Orv3dFreeData(middle, 1);
    return result;
}

/* ---- value update ------------------------------------------------------- */

static int replace_rows(double **values, int nx, int ny, double old_value, double new_value)
{
    int ix, iy, n = 0;
    if (!values)
        return 0;
    for (ix = 0; ix < nx; ix++) {
        if (!values[ix])
            continue;
        for (iy = 0; iy < ny; iy++) {
            /* The comparison is exact, without tolerance: a NaN as old_value matches nothing,
               while 0.0 also matches -0.0. */
            if (values[ix][iy] == old_value) {
                values[ix][iy] = new_value;
                n++;
            }
        }
    }
    return n;
}

/* Only stored values change; the hole member and the axis positions or steps of a grid stay as
   they are. */
int Orv3dDataUpdateDataValue(Orv3dData *data, double old_value, double new_value)
{
    int k, i, n = 0;

    if (!data)
        return 0;
    switch (data->type) {
    case ORV3D_DATA_GRID:
        return replace_rows(data->grid.values, data->grid.nx, data->grid.ny, old_value, new_value);
    case ORV3D_DATA_IRGRID:
        return replace_rows(data->irgrid.values, data->irgrid.nx, data->irgrid.ny, old_value, new_value);
    case ORV3D_POINT:
        if (!data->point.series)
            return 0;
        for (k = 0; k < data->point.nseries; k++) {
            Orv3dSeries *s = &data->point.series[k];
            if (!s->points)
                continue;
            for (i = 0; i < s->npoints; i++) {
                Orv3dPoint *p = &s->points[i];
                /* Each coordinate counts separately, so a point (5, 5, 1) with old_value 5 adds 2
                   to the result. */
                if (p->x == old_value) { p->x = new_value; n++; }
                if (p->y == old_value) { p->y = new_value; n++; }
                if (p->z == old_value) { p->z = new_value; n++; }
            }
        }
        return n;
    default:
        Orv3dDebugPrintf(NULL, "Orv3dDataUpdateDataValue: Unrecognized Orv3d Data type!\n");
        return 0;
    }
}
