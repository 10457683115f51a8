/*
 * smooth.c -- smoothing of a grid in place and the shaded-relief map.
 */
#include "smooth.h"
#include "messages.h"

#include <math.h>
#include <stdlib.h>
#include <string.h>

/* Replaces grid values with distance-weighted means of 3 x 3 neighbourhoods, and turns surface
   slopes into a brightness map. Smoothing writes back into the caller's arrays column by column,
   while the relief fills a new data set and leaves its input alone. Both read nx, ny and hole
   through the grid member for either grid type, so the two grid records must keep those members in
   the same place. Both run check_data_set before touching a node, because the per-node helpers do
   no checking of their own. */
#define DEGREES_TO_RADIANS 0.017453292519943295

static double **grid_values(const Orv3dData *data)
{
    /* Any type other than ORV3D_DATA_GRID is taken as irregular, so callers must turn point data
       away first. */
    return data->type == ORV3D_DATA_GRID ? data->grid.values : data->irgrid.values;
}

/* ---- smoothing ---------------------------------------------------------- */

double smooth_weighted_mean(const double values[9], double hole, const double weights[9])
{
    double total = 0.0, sum = 0.0;
    int i;

    /* The weights of the values that are present are summed first, so that dividing by the total
       makes them add up to 1 again. With weights 0.5, 0.1 and 0.1 left, the total is 0.7 and the
       first value counts for 0.5 / 0.7, about 0.71. */
    for (i = 0; i < 9; i++)
        if (values[i] != hole)
            total += weights[i];
    if (total == 0.0)
        return hole;
    for (i = 0; i < 9; i++)
        if (values[i] != hole)
            sum += weights[i] / total * values[i];
    return sum;
}

/* Distances from node (ix, iy) to its neighbours, indexed like the
 * neighbourhood: (dx + 1) * 3 + (dy + 1) for dx, dy in -1..1. */
static void neighbour_distances(const Orv3dData *data, int ix, int iy, double dist[9])
{
    if (data->type == ORV3D_DATA_GRID) {
        /* Steps may be negative, but distances may not. Steps of 3 and -4 give 3 along x, 4 along
           y and 5 on the diagonals. */
        double ax = fabs(data->grid.xstep), ay = fabs(data->grid.ystep);
        double ad = sqrt(data->grid.xstep * data->grid.xstep + data->grid.ystep * data->grid.ystep);
        dist[0] = dist[2] = dist[6] = dist[8] = ad;
        dist[1] = dist[7] = ax;
        dist[3] = dist[5] = ay;
    } else {
        const Orv3dIrGridData *g = &data->irgrid;
        double xm = ix > 0 ? fabs(g->xgrid[ix] - g->xgrid[ix - 1]) : 0.0;
        double xp = ix < g->nx - 1 ? fabs(g->xgrid[ix] - g->xgrid[ix + 1]) : 0.0;
        double ym = iy > 0 ? fabs(g->ygrid[iy] - g->ygrid[iy - 1]) : 0.0;
        double yp = iy < g->ny - 1 ? fabs(g->ygrid[iy] - g->ygrid[iy + 1]) : 0.0;
        /* At an edge the missing spacing is borrowed from the opposite side, so the neighbour
           beyond the edge still gets a plausible distance. Both stay 0 when the axis has a single
           position. */
        if (xm == 0.0) xm = xp;
        if (xp == 0.0) xp = xm;
        if (yp == 0.0) yp = ym;
        if (ym == 0.0) ym = yp;
        dist[0] = sqrt(xm * xm + ym * ym);
        dist[1] = xm;
        dist[2] = sqrt(xm * xm + yp * yp);
        dist[3] = ym;
        dist[5] = yp;
        dist[6] = sqrt(xp * xp + ym * ym);
        dist[7] = xp;
        dist[8] = sqrt(xp * xp + yp * yp);
    }
    dist[4] = 0.0;
}

static double smooth_node(const Orv3dData *data, double **values, int ix, int iy, double weight)
{
    int nx = data->grid.nx, ny = data->grid.ny;
    double hole = data->grid.hole;
    double dist[9], weights[9], nine[9], inverse_sum = 0.0, k;
    int i, dx, dy;

    neighbour_distances(data, ix, iy, dist);
    /* A neighbour at distance 0 (a single row or column, repeated
     * positions) takes no part. */
    for (i = 0; i < 9; i++)
        if (i != 4 && dist[i] > 0.0)
            inverse_sum += 1.0 / dist[i];
    /* Scales the inverse distances so that the eight neighbour weights sum to 1 - weight. With
       weight 0.5 and unit steps the inverse sum is 4 + 4 / 1.414 = 6.828, so k is 0.0732: each
       side neighbour gets 0.0732 and each diagonal one 0.0518. */
    k = inverse_sum > 0.0 ? (1.0 - weight) / inverse_sum : 0.0;
    for (dx = -1; dx <= 1; dx++) {
        for (dy = -1; dy <= 1; dy++) {
            int n = (dx + 1) * 3 + (dy + 1);
            int x = ix + dx, y = iy + dy;
            if (n == 4) {
                weights[n] = weight;
                nine[n] = values[ix][iy];
                continue;
            }
            weights[n] = dist[n] > 0.0 ? k / dist[n] : 0.0;
            /* A neighbour outside the grid counts as a hole, and its weight is shared out by
               smooth_weighted_mean. In a corner with the weights above, 0.698 remains, so the
               centre really counts for about 0.72. */
            nine[n] = (x < 0 || y < 0 || x >= nx || y >= ny) ? hole : values[x][y];
        }
    }
    return smooth_weighted_mean(nine, hole, weights);
}

void Orv3dDataSmooth(Orv3dData *data, double weight)
{
    char reason[ORV3D_DATA_MESSAGE_SIZE];
    double *done, *current, **values;
    int nx, ny, ix, iy;

    if (!data)
        return;
    if (data->type == ORV3D_POINT) {
        Orv3dDebugPrintf(NULL, "Need grid or irregular grid data\n");
        return;
    }
    /* Written as a negated range test so that a NaN weight is refused too. */
    if (!(weight >= 0.0 && weight < 1.0))
        return;
    if (data->type != ORV3D_DATA_GRID && data->type != ORV3D_DATA_IRGRID)
        return;
    if (!check_data_set(data, reason)) {
        Orv3dDebugPrintf(NULL, "Orv3dDataSmooth: %s\n", reason);
        return;
    }
    nx = data->grid.nx;
    ny = data->grid.ny;
    values = grid_values(data);
    /* The results of a column go back once the next column is computed,
     * so every node is computed from the values as they were. */
    done = (double *)calloc((size_t)ny, sizeof(double));
    current = (double *)calloc((size_t)ny, sizeof(double));
    if (!done || !current) {
        free(done);
        free(current);
        return;
    }
    for (ix = 0; ix < nx; ix++) {
        double *swap;
        /* Holes are kept as they are and never filled in from their neighbours. */
        for (iy = 0; iy < ny; iy++)
            current[iy] = values[ix][iy] == data->grid.hole
                              ? data->grid.hole : smooth_node(data, values, ix, iy, weight);
        /* Column ix - 1 may be overwritten only now, because computing column ix still read its
           old values. Writing it back earlier would feed smoothed values into the next column. */
        if (ix > 0)
            memcpy(values[ix - 1], done, (size_t)ny * sizeof(double));
        swap = done;
        done = current;
        current = swap;
    }
    /* The loop writes back one column behind, so the last column is still waiting in done after
       the final swap. */
    memcpy(values[nx - 1], done, (size_t)ny * sizeof(double));
    free(done);
    free(current);
}

/* ---- shaded relief ------------------------------------------------------ */

/* The forward-difference nodes of (ix, iy) and the spacings between them;
 * 0 when one of the four values is a hole. */
static int node_slope(const Orv3dData *data, int ix, int iy, double *gx, double *gy,
                      double *dxa, double *dyp)
{
    int nx = data->grid.nx, ny = data->grid.ny;
    double hole = data->grid.hole;
    double **v = grid_values(data);
    int a = ix, b = ix + 1, p = iy, q = iy + 1;

    /* The last column and row have no next node and use the difference to the previous one: with
       nx = 5, node 4 uses columns 3 and 4. This needs at least two nodes along each axis, which
       both callers check. */
    if (ix == nx - 1) { a = nx - 2; b = nx - 1; }
    if (iy == ny - 1) { p = ny - 2; q = ny - 1; }
    /* The node itself is one of each pair, so a hole node never has a slope. */
    if (v[a][iy] == hole || v[b][iy] == hole || v[ix][p] == hole || v[ix][q] == hole)
        return 0;
    *gx = v[b][iy] - v[a][iy];
    *gy = v[ix][q] - v[ix][p];
    if (data->type == ORV3D_DATA_GRID) {
        *dxa = data->grid.xstep;
        *dyp = data->grid.ystep;
    } else {
        *dxa = data->irgrid.xgrid[a + 1] - data->irgrid.xgrid[a];
        *dyp = data->irgrid.ygrid[p + 1] - data->irgrid.ygrid[p];
    }
    return 1;
}

double shade_auto_scale(const Orv3dData *data)
{
    double sum = 0.0, gx, gy, dxa, dyp;
    long count = 0;
    int ix, iy;

    if (!data || (data->type != ORV3D_DATA_GRID && data->type != ORV3D_DATA_IRGRID)
        || data->grid.nx < 2 || data->grid.ny < 2 || !check_data_set(data, NULL))
        return 1.0;
    for (ix = 0; ix < data->grid.nx; ix++) {
        for (iy = 0; iy < data->grid.ny; iy++) {
            if (!node_slope(data, ix, iy, &gx, &gy, &dxa, &dyp))
                continue;
            /* Slopes keep their sign, so rising and falling parts cancel each other in the sum. */
            sum += gx / dxa + gy / dyp;
            count++;
        }
    }
    /* Nothing to measure: the relief keeps its own scale. */
    if (count == 0)
        return 1.0;
    /* A plane rising by 2 per unit of x and 1 per unit of y has a mean of 3, which gives a scale
       of about 5.2. */
    return sqrt(3.0) * sum / (double)count;
}

static double clamp01(double v)
{
    return v < 0.0 ? 0.0 : v > 1.0 ? 1.0 : v;
}

/* The caller owns the returned data set. Every refusal happens before it is created, so no failure
   path has anything to release. */
Orv3dData *Orv3dDataShaded(const Orv3dData *data, double sweep, double rise, double scale,
                           double ambient, double intensity)
{
    char reason[ORV3D_DATA_MESSAGE_SIZE];
    Orv3dData *shaded;
    double lx, ly, lz, s2, **out;
    int nx, ny, ix, iy;

    if (!data)
        return NULL;
    if (data->type == ORV3D_POINT) {
        Orv3dDebugPrintf(NULL, "Need grid or irregular grid data\n");
        return NULL;
    }
    if (data->type != ORV3D_DATA_GRID && data->type != ORV3D_DATA_IRGRID)
        return NULL;
    nx = data->grid.nx;
    ny = data->grid.ny;
    if (nx < 2 || ny < 2) {
        Orv3dDebugPrintf(NULL, "Grid too small: need at least 2x2 grid.\n");
        return NULL;
    }
    if (!check_data_set(data, reason)) {
        Orv3dDebugPrintf(NULL, "Orv3dDataShaded: %s\n", reason);
        return NULL;
    }
    if (data->type == ORV3D_DATA_GRID) {
        shaded = Orv3dMakeGridData(nx, ny, ORV3D_SHADE_HOLE, data->grid.xstep, data->grid.ystep,
                                   data->grid.xorig, data->grid.yorig, 1);
    } else {
        shaded = Orv3dMakeIrGridData(nx, ny, ORV3D_SHADE_HOLE, 1);
        if (shaded) {
            memcpy(shaded->irgrid.xgrid, data->irgrid.xgrid, (size_t)nx * sizeof(double));
            memcpy(shaded->irgrid.ygrid, data->irgrid.ygrid, (size_t)ny * sizeof(double));
        }
    }
    if (!shaded) {
        Orv3dDebugPrintf(NULL, "Can't create second data set\n");
        return NULL;
    }
    out = grid_values(shaded);

    /* The direction towards the light as a unit vector: sweep turns from the x axis towards y, and
       rise lifts it out of the xy plane. Its length must be 1 for the later dot product to be a
       cosine. */
    lx = cos(rise * DEGREES_TO_RADIANS) * cos(sweep * DEGREES_TO_RADIANS);
    ly = cos(rise * DEGREES_TO_RADIANS) * sin(sweep * DEGREES_TO_RADIANS);
    lz = sin(rise * DEGREES_TO_RADIANS);
    ambient = clamp01(ambient);
    intensity = clamp01(intensity);
    /* A level grid also yields an automatic scale of 0. Its normals are then all zero and every
       node gets the ambient value. */
    if (scale == 0.0)
        scale = shade_auto_scale(data);
    s2 = scale * scale;

    for (ix = 0; ix < nx; ix++) {
        for (iy = 0; iy < ny; iy++) {
            double gx, gy, dxa, dyp, n0, n1, n2, length, c;
            if (!node_slope(data, ix, iy, &gx, &gy, &dxa, &dyp)) {
                out[ix][iy] = ORV3D_SHADE_HOLE;
                continue;
            }
            /* The surface normal (-gx/dxa, -gy/dyp, s2) multiplied through by dxa * dyp, which
               avoids the divisions. A larger scale lengthens only the z part and so flattens the
               relief. With gx = 1, gy = 0, unit steps and light from straight above, scale 1 gives
               a cosine of 0.71 and scale 2 gives 0.97. */
            n0 = -gx * dyp;
            n1 = -gy * dxa;
            n2 = s2 * dxa * dyp;
            /* The squares can overflow to infinity for extreme values; such a node is treated like
               one with a zero normal. */
            length = sqrt(n0 * n0 + n1 * n1 + n2 * n2);
            /* A zero normal faces no light: the node gets the ambient. */
            c = (length > 0.0 && isfinite(length)) ? clamp01((n0 * lx + n1 * ly + n2 * lz) / length) : 0.0;
            out[ix][iy] = clamp01(c * intensity + ambient);
        }
    }
    return shaded;
}
