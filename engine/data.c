/*
 * data.c -- data sets: constructors and release, the validity and
 * compatibility checks, the working copies a chart draws from, the chart
 * registry that lets a freed data set vanish from the charts showing it,
 * and the two data queries (dragged z value, surface height at a point).
 */
#include "orv3d_data.h"
#include "graph.h"
#include "messages.h"
#include "nodes.h"

#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Creates, checks and frees data sets, and answers queries from a chart's working copy.
   build_work_data gives regular and irregular grids the same layout of positions and rows, so the
   queries read both with one piece of code. The copy borrows the set's rows, so Orv3dFreeData
   first has orv3d_forget_data_set clear every registered chart that shows the set. A chart must
   therefore be registered while it shows data and unregistered before its own memory goes. NOT_SET
   marks an axis limit that is not set, and is also the queries' result when they have no answer. */
#define NOT_SET 1e308

/* ------------------------------------------------------------------ */
/* Allocation                                                          */

/* A zero-filled block of count elements, at least one; none when the
   block could not be addressed. */
static void *alloc_array(long long count, size_t size)
{
    /* Asking for at least one element makes a null result mean failure, since calloc may return
       null for a size of zero. */
    if (count < 1)
        count = 1;
    if ((unsigned long long)count > (unsigned long long)(PTRDIFF_MAX / size))
        return NULL;
    return calloc((size_t)count, size);
}

/* 1 when count1 x count2 elements of the given size can be addressed. */
static int block_fits(long long count1, long long count2, size_t size)
{
    if (count1 < 1)
        count1 = 1;
    /* Besides matching alloc_array's minimum, this keeps the division below from dividing by zero. */
    if (count2 < 1)
        count2 = 1;
    /* Dividing first proves that the product in the next test cannot overflow. */
    if ((unsigned long long)count1 > (unsigned long long)PTRDIFF_MAX / (unsigned long long)count2)
        return 0;
    return (unsigned long long)count1 * (unsigned long long)count2
           <= (unsigned long long)(PTRDIFF_MAX / size);
}

static int alloc_rows(double **rows, int nx, int ny)
{
    int ix;
    /* The caller must pass a zero-filled row array. When a row fails, the ones after it are still
       null, so the set can be freed as it stands. */
    for (ix = 0; ix < nx; ix++) {
        rows[ix] = alloc_array(ny, sizeof(double));
        if (!rows[ix])
            return 0;
    }
    return 1;
}

/* ------------------------------------------------------------------ */
/* Constructors and release                                            */

Orv3dData *Orv3dMakeGridData(int nx, int ny, double hole, double xstep, double ystep,
                             double xorig, double yorig, int allocate)
{
    Orv3dData *data;
    Orv3dGridData *g;

    /* Zero counts are accepted here and refused later by check_grid. Without allocate the row
       pointers stay null until the caller fills them in. */
    if (nx < 0 || ny < 0 || (allocate && !block_fits(nx, ny, sizeof(double))))
        return NULL;
    data = alloc_array(1, sizeof *data);
    if (!data)
        return NULL;
    g = &data->grid;
    /* The type is set before anything can fail, because Orv3dFreeData chooses what to release by
       it. */
    g->type = ORV3D_DATA_GRID;
    g->nx = nx;
    g->ny = ny;
    g->hole = hole;
    g->xstep = xstep;
    g->ystep = ystep;
    g->xorig = xorig;
    g->yorig = yorig;
    g->values = alloc_array(nx, sizeof(double *));
    if (!g->values || (allocate && !alloc_rows(g->values, nx, ny))) {
        Orv3dFreeData(data, 1);
        return NULL;
    }
    return data;
}

Orv3dData *Orv3dMakeIrGridData(int nx, int ny, double hole, int allocate)
{
    Orv3dData *data;
    Orv3dIrGridData *g;

    if (nx < 0 || ny < 0 || (allocate && !block_fits(nx, ny, sizeof(double))))
        return NULL;
    data = alloc_array(1, sizeof *data);
    if (!data)
        return NULL;
    g = &data->irgrid;
    g->type = ORV3D_DATA_IRGRID;
    g->nx = nx;
    g->ny = ny;
    g->hole = hole;
    g->values = alloc_array(nx, sizeof(double *));
    if (!g->values)
        goto fail;
    /* Without allocate, xgrid and ygrid stay null as well and are the caller's to supply;
       check_irgrid refuses the set until they are there. */
    if (allocate) {
        g->xgrid = alloc_array(nx, sizeof(double));
        g->ygrid = alloc_array(ny, sizeof(double));
        if (!g->xgrid || !g->ygrid || !alloc_rows(g->values, nx, ny))
            goto fail;
    }
    return data;
fail:
    Orv3dFreeData(data, 1);
    return NULL;
}

Orv3dData *Orv3dMakePointData(int nseries, int npoints, double hole, int allocate)
{
    Orv3dData *data;
    Orv3dPointData *p;
    int k;

    /* npoints matters only when points are to be allocated; otherwise each series starts empty and
       Orv3dAllocSeries can size it later. */
    if (nseries < 0 || (allocate && npoints < 0))
        return NULL;
    if (allocate && !block_fits(nseries, npoints, sizeof(Orv3dPoint)))
        return NULL;
    data = alloc_array(1, sizeof *data);
    if (!data)
        return NULL;
    p = &data->point;
    p->type = ORV3D_POINT;
    p->nseries = nseries;
    p->hole = hole;
    p->series = alloc_array(nseries, sizeof(Orv3dSeries));
    if (!p->series)
        goto fail;
    if (allocate) {
        for (k = 0; k < nseries; k++) {
            /* When one series fails, those after it are still zero-filled, so freeing the set
               meets only null pointers there. */
            if (!Orv3dAllocSeries(&p->series[k], npoints))
                goto fail;
        }
    }
    return data;
fail:
    Orv3dFreeData(data, 1);
    return NULL;
}

int Orv3dAllocSeries(Orv3dSeries *series, int npoints)
{
    if (!series || npoints < 0)
        return 0;
    /* The old points go first and are lost even if the new allocation fails. The series must be
       zero-filled or set up earlier, or this would free a stray pointer. */
    free(series->points);
    series->points = NULL;
    series->npoints = 0;
    if (npoints == 0)
        return 1;
    series->points = alloc_array(npoints, sizeof(Orv3dPoint));
    if (!series->points)
        return 0;
    /* The count is set last, so a failure leaves an empty series and never a count without points. */
    series->npoints = npoints;
    return 1;
}

static void free_rows(double **rows, int nx)
{
    int ix;
    if (!rows)
        return;
    /* Rows that were never allocated are null, which free accepts. */
    for (ix = 0; ix < nx; ix++)
        free(rows[ix]);
    free(rows);
}

/* Rows of their own are freed one by one; rows lying in a shared block
   only give up the set's hold on it. */
static void free_grid_rows(double **rows, int nx, Orv3dValueBlock *block)
{
    if (block) {
        free(rows);
        orv3d_value_block_release(block);
        return;
    }
    free_rows(rows, nx);
}

void Orv3dFreeData(Orv3dData *data, int free_arrays)
{
    int k;

    if (!data)
        return;
    /* This has to come before any array is freed, since working copies still point at the rows and
       positions. */
    orv3d_forget_data_set(data);
    switch (data->type) {
    case ORV3D_DATA_GRID:
        /* With free_arrays 0 the row pointer array, the values and the hold on a shared block are
           all left as they are, for the caller to deal with. */
        if (free_arrays)
            free_grid_rows(data->grid.values, data->grid.nx, data->grid.block);
        break;
    case ORV3D_DATA_IRGRID:
        if (free_arrays) {
            free(data->irgrid.xgrid);
            free(data->irgrid.ygrid);
            free_grid_rows(data->irgrid.values, data->irgrid.nx, data->irgrid.block);
        }
        break;
    case ORV3D_POINT:
        if (free_arrays && data->point.series) {
            for (k = 0; k < data->point.nseries; k++)
                free(data->point.series[k].points);
        }
        /* The series array goes even with free_arrays 0; only the point arrays inside it are then
           left, so the caller must have kept their addresses. */
        free(data->point.series);
        break;
    default:
        break;
    }
    free(data);
}

/* ------------------------------------------------------------------ */
/* Checks                                                              */

static int fail_with(char *message, const char *text)
{
    /* A given buffer must hold ORV3D_DATA_MESSAGE_SIZE bytes. The result is always 0, so a check
       can return this call directly. */
    if (message)
        snprintf(message, ORV3D_DATA_MESSAGE_SIZE, "%s", text);
    return 0;
}

/* 0 when the n positions are finite and strictly increasing, 1 when one
   is infinite, 2 when they are not increasing (a NaN breaks the order). */
static int position_fault(const double *g, int n)
{
    int i;
    for (i = 0; i < n; i++) {
        if (isnan(g[i]))
            return 2;
        if (isinf(g[i]))
            return 1;
        /* Equal neighbours fail as well: 1, 2, 2 gives 2. The first fault met decides the answer,
           so 1, 1, infinity also gives 2. */
        if (i > 0 && !(g[i - 1] < g[i]))
            return 2;
    }
    return 0;
}

/* The first index of the n rows that is missing, or n. */
static int missing_row(double *const *rows, int n)
{
    int ix;
    for (ix = 0; ix < n; ix++)
        if (!rows[ix])
            return ix;
    return n;
}

/* 1 when the first and the last of n positions from orig by step are
   finite. */
static int ends_finite(double orig, double step, int n)
{
    /* With a positive finite step all other positions lie between these two, so testing the ends
       is enough. Origin 0, step 1e308 and 3 points overflow to infinity at the far end and are
       refused. */
    return isfinite(orig) && isfinite(orig + (n - 1) * step);
}

static int check_grid(const Orv3dGridData *g, char *message)
{
    if (g->nx < 1)
        return fail_with(message, "Must have at least one x point");
    if (g->ny < 1)
        return fail_with(message, "Must have at least one y point");
    /* Written as a negated comparison so that a NaN step is refused too. */
    if (!(g->xstep > 0) || isinf(g->xstep))
        return fail_with(message, "Must have a positive xstep");
    if (!(g->ystep > 0) || isinf(g->ystep))
        return fail_with(message, "Must have a positive ystep");
    if (!ends_finite(g->xorig, g->xstep, g->nx))
        return fail_with(message, "X grid points must be finite");
    if (!ends_finite(g->yorig, g->ystep, g->ny))
        return fail_with(message, "Y grid points must be finite");
    if (!g->values)
        return fail_with(message, "No data values allocated");
    if (missing_row(g->values, g->nx) < g->nx)
        return fail_with(message, "Not enough data values allocated");
    return 1;
}

static int check_irgrid(const Orv3dIrGridData *g, char *message)
{
    int fault;

    if (g->nx < 1)
        return fail_with(message, "Must have at least one x point");
    if (g->ny < 1)
        return fail_with(message, "Must have at least one y point");
    if (!g->xgrid)
        return fail_with(message, "X grid points not allocated");
    if (!g->ygrid)
        return fail_with(message, "Y grid points not allocated");
    /* The positions are read only after both arrays are known to exist; the counts were checked
       before that. */
    fault = position_fault(g->xgrid, g->nx);
    if (fault == 1)
        return fail_with(message, "X grid points must be finite");
    if (fault == 2)
        return fail_with(message, "X Grid points must be strictly increasing");
    fault = position_fault(g->ygrid, g->ny);
    if (fault == 1)
        return fail_with(message, "Y grid points must be finite");
    if (fault == 2)
        return fail_with(message, "Y Grid points must be strictly increasing");
    if (!g->values)
        return fail_with(message, "No data values allocated");
    if (missing_row(g->values, g->nx) < g->nx)
        return fail_with(message, "Not enough data values allocated");
    return 1;
}

static int check_points(const Orv3dPointData *p, char *message)
{
    int k;

    /* A point set without series is valid; its working copy simply stays empty. */
    if (p->nseries < 1)
        return 1;
    if (!p->series)
        return fail_with(message, "Series memory not allocated");
    for (k = 0; k < p->nseries; k++) {
        /* Null points are a fault only when the series claims to have some. */
        if (p->series[k].npoints >= 1 && !p->series[k].points) {
            if (message)
                snprintf(message, ORV3D_DATA_MESSAGE_SIZE,
                         "Points memory not allocated for series %d", k);
            return 0;
        }
    }
    return 1;
}

int check_data_set(const Orv3dData *data, char *message)
{
    /* Nothing is written to message in this case, so the caller's buffer keeps whatever it held. */
    if (!data)
        return 0;
    switch (data->type) {
    case ORV3D_DATA_GRID:
        return check_grid(&data->grid, message);
    case ORV3D_DATA_IRGRID:
        return check_irgrid(&data->irgrid, message);
    case ORV3D_POINT:
        return check_points(&data->point, message);
    default:
        if (message)
            snprintf(message, ORV3D_DATA_MESSAGE_SIZE, "Data is neither %s, %s, nor %s",
                     "ORV3D_DATA_GRID", "ORV3D_DATA_IRGRID", "ORV3D_POINT");
        return 0;
    }
}

int check_data_match(const Orv3dData *surface, const Orv3dData *zone, char *message)
{
    int i;

    /* A chart may lack either set, and a missing one conflicts with nothing. */
    if (!surface || !zone)
        return 1;
    if (surface->type != zone->type) {
        /* A point surface goes with a zone set of any type, whereas a grid surface needs a zone
           set of its own type. */
        if (surface->type == ORV3D_POINT)
            return 1;
        return fail_with(message, "Surface and Zone data types do not match");
    }
    if (surface->type == ORV3D_DATA_GRID) {
        const Orv3dGridData *s = &surface->grid, *z = &zone->grid;
        if (s->nx != z->nx)
            return fail_with(message, "Number of X points in surface and zone data do not match");
        if (s->ny != z->ny)
            return fail_with(message, "Number of Y points in surface and zone data do not match");
        /* Steps and origins are compared exactly, with no tolerance: 0.3 and a computed 0.1 + 0.2
           do not match. */
        if (s->xstep != z->xstep)
            return fail_with(message, "X step in surface and zone data do not match");
        if (s->ystep != z->ystep)
            return fail_with(message, "Y step in surface and zone data do not match");
        if (s->xorig != z->xorig)
            return fail_with(message, "X origin in surface and zone data do not match");
        if (s->yorig != z->yorig)
            return fail_with(message, "Y origin in surface and zone data do not match");
    } else if (surface->type == ORV3D_DATA_IRGRID) {
        const Orv3dIrGridData *s = &surface->irgrid, *z = &zone->irgrid;
        if (s->nx != z->nx)
            return fail_with(message, "Number of X points in surface and zone data do not match");
        if (s->ny != z->ny)
            return fail_with(message, "Number of Y points in surface and zone data do not match");
        /* Two sets sharing one position array match without a scan. An absent array is passed
           over, as check_irgrid is what reports it. */
        if (s->xgrid != z->xgrid && s->xgrid && z->xgrid)
            for (i = 0; i < s->nx; i++)
                if (s->xgrid[i] != z->xgrid[i])
                    return fail_with(message, "X grid points in surface and zone data do not match");
        if (s->ygrid != z->ygrid && s->ygrid && z->ygrid)
            for (i = 0; i < s->ny; i++)
                if (s->ygrid[i] != z->ygrid[i])
                    return fail_with(message, "Y grid points in surface and zone data do not match");
    }
    return 1;
}

/* ------------------------------------------------------------------ */
/* Working copies                                                      */

static void clear_work(Orv3dWorkData *work)
{
    memset(work, 0, sizeof *work);
    /* Empty is the starting state, so a build that stops early leaves a copy that is neither valid
       nor readable. */
    work->empty = 1;
}

void build_work_data(const Orv3dData *data, Orv3dWorkData *work)
{
    int i, k;

    if (!work)
        return;
    /* This clears without freeing. A copy built earlier must go through free_work_data first, or
       its own position arrays are lost. */
    clear_work(work);
    if (!data)
        return;
    work->type = data->type;
    switch (data->type) {
    case ORV3D_DATA_GRID: {
        const Orv3dGridData *g = &data->grid;
        double *xg = alloc_array(g->nx, sizeof(double));
        double *yg = alloc_array(g->ny, sizeof(double));
        /* Either array may have been obtained, so both are freed; the copy then stays invalid with
           null pointers, and free_work_data can still be called on it. */
        if (!xg || !yg) {
            free(xg);
            free(yg);
            return;
        }
        /* Each position is computed from its index, so rounding errors do not add up along the
           axis. Origin 10 and step 0.5 give 10, 10.5, 11. */
        for (i = 0; i < g->nx; i++)
            xg[i] = i * g->xstep + g->xorig;
        for (i = 0; i < g->ny; i++)
            yg[i] = i * g->ystep + g->yorig;
        work->nx = g->nx;
        work->ny = g->ny;
        work->hole = g->hole;
        work->xgrid = xg;
        work->ygrid = yg;
        /* The rows are borrowed, so a value changed in the data set shows up here at once. */
        work->values = g->values;
        work->valid = 1;
        work->empty = !(g->nx >= 1 && g->ny >= 1);
        break;
    }
    case ORV3D_DATA_IRGRID: {
        const Orv3dIrGridData *g = &data->irgrid;
        work->nx = g->nx;
        work->ny = g->ny;
        work->hole = g->hole;
        /* Here the positions are borrowed too, unlike the regular grid's, which were allocated
           above. */
        work->xgrid = g->xgrid;
        work->ygrid = g->ygrid;
        work->values = g->values;
        work->valid = 1;
        work->empty = !(g->nx >= 1 && g->ny >= 1);
        break;
    }
    case ORV3D_POINT: {
        const Orv3dPointData *p = &data->point;
        work->nseries = p->nseries;
        work->hole = p->hole;
        work->series = p->series;
        work->valid = 1;
        /* One series with points is enough to make the copy non-empty. The values are not looked
           at, so a set of nothing but holes still counts as data. */
        if (p->series)
            for (k = 0; k < p->nseries; k++)
                if (p->series[k].npoints > 0)
                    work->empty = 0;
        break;
    }
    default:
        break;
    }
}

void free_work_data(Orv3dWorkData *work)
{
    if (!work)
        return;
    /* Only a regular grid's copy owns its positions; for the other types these belong to the data
       set and must not be freed here. */
    if (work->type == ORV3D_DATA_GRID) {
        free(work->xgrid);
        free(work->ygrid);
    }
    clear_work(work);
}

/* ------------------------------------------------------------------ */
/* Chart registry                                                      */

static struct Orv3dGraph **charts;
/* The first chart_count entries are in use, in no particular order. The array is null exactly when
   the capacity is 0. */
static int chart_count, chart_capacity;

/* Growth goes through this pointer so that the allocator can be replaced. A replacement must
   return blocks that free accepts, because orv3d_unregister_chart releases the array with it. */
void *(*orv3d_registry_realloc)(void *block, size_t size) = realloc;

int orv3d_register_chart(struct Orv3dGraph *chart)
{
    int i;

    if (!chart)
        return 0;
    /* A chart is entered once however often it registers, so a single unregister removes it. */
    for (i = 0; i < chart_count; i++)
        if (charts[i] == chart)
            return 1;
    /* Capacity runs 8, 16, 32 and so on. If growing fails, the old array and both counters are
       unchanged and the charts already entered stay registered. */
    if (chart_count == chart_capacity) {
        int capacity = chart_capacity ? chart_capacity * 2 : 8;
        struct Orv3dGraph **grown = orv3d_registry_realloc(charts, capacity * sizeof *grown);
        if (!grown)
            return 0;
        charts = grown;
        chart_capacity = capacity;
    }
    charts[chart_count++] = chart;
    return 1;
}

void orv3d_unregister_chart(struct Orv3dGraph *chart)
{
    int i;

    for (i = 0; i < chart_count; i++) {
        if (charts[i] == chart) {
            /* The last entry fills the gap, which is fine because nothing depends on the order. */
            charts[i] = charts[--chart_count];
            break;
        }
    }
    /* The last chart to leave takes the array with it; the next registration starts again from a
       null pointer. */
    if (chart_count == 0) {
        free(charts);
        charts = NULL;
        chart_capacity = 0;
    }
}

void orv3d_forget_data_set(const Orv3dData *data)
{
    int i;

    if (!data)
        return;
    for (i = 0; i < chart_count; i++) {
        struct Orv3dGraph *chart = charts[i];
        if (chart->SURFACE_DATA == data) {
            chart->SURFACE_DATA = NULL;
            /* This releases only what the copy owns. The rows belong to the data set, which
               Orv3dFreeData frees after this returns. */
            free_work_data(&chart->surface_work);
            chart->change_mask |= 31;
        }
        /* Tested separately, since one set may be both the surface and the zone data of the same
           chart. */
        if (chart->ZONE_DATA == data) {
            chart->ZONE_DATA = NULL;
            free_work_data(&chart->zone_work);
            chart->change_mask |= 31;
        }
    }
}

/* ------------------------------------------------------------------ */
/* Queries                                                             */

/* 1 when the working copy can be read: built, not empty, its arrays there. */
static int work_usable(const Orv3dWorkData *w)
{
    if (!w->valid || w->empty)
        return 0;
    if (w->type == ORV3D_POINT)
        return w->series != NULL && w->nseries >= 1;
    if (w->type != ORV3D_DATA_GRID && w->type != ORV3D_DATA_IRGRID)
        return 0;
    /* Single rows may still be null, so the readers below test values[i] before using it. */
    return w->nx >= 1 && w->ny >= 1 && w->xgrid && w->ygrid && w->values;
}

/* + 0.5 truncated toward zero, within the range of a pixel coordinate. */
static double whole_pixel(double v)
{
    v += 0.5;
    /* The negated test also sends NaN to the lower limit. Both limits keep the conversion to long
       defined where long has 32 bits. Truncation is toward zero, so 2.5 gives 3 and -1.2 gives 0. */
    if (!(v > -2147483648.0))
        return -2147483648.0;
    if (v > 2147483647.0)
        return 2147483647.0;
    return (double)(long)v;
}

/* The data point through data_to_device, in whole device pixels. */
static void project_point(const struct Orv3dGraph *chart, double x, double y, double z,
                          double *px, double *py)
{
    const double *m = chart->data_to_device;
    double v[4] = { x, y, z, 1.0 }, d[4];
    int r;

    /* The matrix is stored by rows: row r starts at m[4 * r], and its fourth entry is the
       translation. */
    for (r = 0; r < 4; r++)
        d[r] = m[4 * r] * v[0] + m[4 * r + 1] * v[1] + m[4 * r + 2] * v[2] + m[4 * r + 3] * v[3];
    /* Under perspective the fourth coordinate differs from 1 and has to be divided out. With 0 the
       coordinates are left undivided. */
    if (d[3] != 0.0 && d[3] != 1.0) {
        d[0] /= d[3];
        d[1] /= d[3];
    }
    *px = whole_pixel(d[0]);
    *py = whole_pixel(d[1]);
}

/* The two ends of the z axis: ZMIN and ZMAX where set, else the data's
   own range (the values that are not holes). */
static void z_axis_ends(const struct Orv3dGraph *chart, double *z1, double *z2)
{
    const Orv3dWorkData *w = &chart->surface_work;
    /* The limits start the wrong way round, so the first value replaces both, and lo > hi
       afterwards means that no value was found. */
    double lo = NOT_SET, hi = -NOT_SET;
    int i, j;

    if (w->type == ORV3D_POINT) {
        for (i = 0; i < w->nseries; i++) {
            const Orv3dSeries *s = &w->series[i];
            for (j = 0; s->points && j < s->npoints; j++) {
                const Orv3dPoint *p = &s->points[j];
                /* A hole in any one coordinate takes the whole point out of the range. */
                if (p->x == w->hole || p->y == w->hole || p->z == w->hole)
                    continue;
                if (p->z < lo) lo = p->z;
                if (p->z > hi) hi = p->z;
            }
        }
    } else {
        for (i = 0; i < w->nx; i++) {
            if (!w->values[i])
                continue;
            for (j = 0; j < w->ny; j++) {
                double z = w->values[i][j];
                if (z == w->hole)
                    continue;
                if (z < lo) lo = z;
                if (z > hi) hi = z;
            }
        }
    }
    /* The axis must have some length for its ends to project apart: no values give 0 to 1, and a
       flat surface at 5 gives 4 to 6. */
    if (lo > hi) {
        lo = 0.0;
        hi = 1.0;
    } else if (lo == hi) {
        lo -= 1.0;
        hi += 1.0;
    }
    *z1 = chart->ZMIN != NOT_SET ? chart->ZMIN : lo;
    *z2 = chart->ZMAX != NOT_SET ? chart->ZMAX : hi;
}

double Orv3dComputeZValue(struct Orv3dGraph *chart, int i, int j, int wx, int wy)
{
    static const char *name = "Orv3dComputeZValue";
    const Orv3dWorkData *w;
    const double *m;
    double x, y, z, z1, z2, ax, ay, bx, by, dx, dy, len2, t, qx, qy, s, c0, c1;
    int r;

    if (!chart)
        return 0.0;
    w = &chart->surface_work;
    /* Three results mean no computed value: 0.0 without a chart, NOT_SET without readable data,
       and the set's hole value for a bad index or a hole in a grid. */
    if (!work_usable(w))
        return NOT_SET;
    if (w->type == ORV3D_POINT) {
        const Orv3dSeries *series;
        if (i < 0 || i >= w->nseries) {
            Orv3dDebugPrintf(NULL, "%s: Series %d out of range!\n", name, i);
            return w->hole;
        }
        series = &w->series[i];
        if (j < 0 || j >= series->npoints || !series->points) {
            Orv3dDebugPrintf(NULL, "%s: Point value %d out of range in series %d!\n", name, j, i);
            return w->hole;
        }
        x = series->points[j].x;
        y = series->points[j].y;
        z = series->points[j].z;
    } else {
        if (i < 0 || i >= w->nx || j < 0 || j >= w->ny || !w->values[i]) {
            Orv3dDebugPrintf(chart, "%s: Indices out of range!\n", name);
            return w->hole;
        }
        if (w->values[i][j] == w->hole) {
            Orv3dDebugPrintf(chart, "%s: Can't compute z value for a hole!\n", name);
            return w->hole;
        }
        x = w->xgrid[i];
        y = w->ygrid[j];
        z = w->values[i][j];
    }

    z_axis_ends(chart, &z1, &z2);
    /* The node's x and y are held fixed while z runs from one axis end to the other, which gives
       the line on screen along which the node can be dragged. */
    project_point(chart, x, y, z1, &ax, &ay);
    project_point(chart, x, y, z2, &bx, &by);

    /* The window point's foot on the node's drawn vertical.  Seen straight
       down that vertical both ends meet and every z draws at the same
       pixel: the node keeps its own z. */
    dx = bx - ax;
    dy = by - ay;
    len2 = dx * dx + dy * dy;
    if (len2 == 0.0)
        return z;
    /* With ends at (100,200) and (100,100) and the window point at (130,150), t is 5000 / 10000 =
       0.5 and the foot is (100,150). t is not limited to 0..1, so dragging past an end gives a z
       outside the axis range. */
    t = (dx * (wx - ax) + dy * (wy - ay)) / len2;
    qx = ax + t * dx;
    qy = ay + t * dy;

    m = chart->data_to_device;
    /* c0 and c1 are the sizes of z's coefficient in the equations for the device x and y. The
       larger one is solved, since dividing by the smaller would magnify pixel rounding. */
    c0 = fabs(qx * m[14] - m[2]);
    c1 = fabs(qy * m[14] - m[6]);
    if (c1 > c0) {
        r = 1;
        s = qy;
    } else {
        r = 0;
        s = qx;
    }
    /* A coefficient that vanishes when added to 1.0 is too small to divide by, so the node keeps
       its own z. */
    if ((c0 == 0.0 && c1 == 0.0) || (c0 > c1 ? c0 : c1) + 1.0 == 1.0)
        return z;
    /* Solves s = (row r of the matrix times the point) / (row 3 times the point) for z. Without
       perspective and with r = 1 this is (s - m[4]x - m[5]y - m[7]) / m[6]: for m[4] = m[5] = 0,
       m[6] = -10, m[7] = 200 and s = 150, z is 5. */
    return -((s * m[12] - m[4 * r]) * x + (s * m[13] - m[4 * r + 1]) * y
             + (s * m[15] - m[4 * r + 3]))
           / (s * m[14] - m[4 * r + 2]);
}

static double share(const double *g, int n, int i, double v)
{
    /* The count is tested first because g[i + 1] does not exist on a single line. Otherwise the
       result is how far v lies into the cell: 2.5 between 2 and 4 gives 0.25. */
    if (n < 2 || g[i + 1] == g[i])
        return 0.0;
    return (v - g[i]) / (g[i + 1] - g[i]);
}

double Orv3dZInterpolate(struct Orv3dGraph *chart, double x, double y)
{
    const Orv3dWorkData *w;
    char text[256];
    int inside, i, j, i1, j1;
    double tx, ty, v00, v10, v01, v11, lower, upper;

    if (!chart)
        return 0.0;
    w = &chart->surface_work;
    if (!work_usable(w))
        return NOT_SET;
    /* Scattered points have no cells to interpolate in. */
    if (w->type == ORV3D_POINT)
        return w->hole;

    /* Both complaints are gathered here so that one message can report them together; an empty
       text means the query can go on. */
    text[0] = '\0';
    /* The outer grid lines count as inside. A NaN coordinate fails these comparisons and is
       reported as outside. */
    inside = w->xgrid[0] <= x && x <= w->xgrid[w->nx - 1]
             && w->ygrid[0] <= y && y <= w->ygrid[w->ny - 1];
    if (!inside)
        snprintf(text, sizeof text, "\nPoint --> (%G,%G) not inside xy-grid!", x, y);
    if (chart->TYPE != 0) {
        size_t used = strlen(text);
        snprintf(text + used, sizeof text - used, "\nData must be of type ORV3D_TYPE_SURFACE!");
    }
    if (text[0]) {
        Orv3dDebugPrintf(chart, "Orv3dZInterpolate: %s\n", text);
        return NOT_SET;
    }

    /* The cell holding the point; a grid of one column or one row has no
       cell that way and is read along its single line. */
    i = grid_value_search(x, w->xgrid, w->nx);
    j = grid_value_search(y, w->ygrid, w->ny);
    if (i + 1 == w->nx && i > 0)
        i--;
    if (j + 1 == w->ny && j > 0)
        j--;
    /* On a single line both corners are the same node and the share is 0, so that direction has no
       effect. */
    i1 = w->nx > 1 ? i + 1 : i;
    j1 = w->ny > 1 ? j + 1 : j;
    if (!w->values[i] || !w->values[i1])
        return NOT_SET;
    v00 = w->values[i][j];
    v10 = w->values[i1][j];
    v01 = w->values[i][j1];
    v11 = w->values[i1][j1];
    /* One hole among the corners is enough, even when the point lies exactly on a node that has a
       value. */
    if (v00 == w->hole || v10 == w->hole || v01 == w->hole || v11 == w->hole)
        return w->hole;
    tx = share(w->xgrid, w->nx, i, x);
    ty = share(w->ygrid, w->ny, j, y);
    /* Interpolates along x on both edges of the cell, then along y between the two results. With
       v00 = 0, v10 = 10, v01 = 20, v11 = 30, tx = 0.5 and ty = 0.25, lower is 5, upper is 25 and
       the height is 10. */
    lower = v00 + tx * (v10 - v00);
    upper = v01 + tx * (v11 - v01);
    return lower + ty * (upper - lower);
}
