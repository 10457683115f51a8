/*
 * update.c -- the chart update pass.
 *
 * Before a chart is drawn, and before derived values are read out, the
 * state that depends on the attributes and the data is brought up to date.
 * The change bits say how much to redo: the data checks and ranges run only
 * when the plot, the legend and the data extent all changed.
 *
 * Every range scan skips holes and values that are not finite numbers, so
 * a NaN or an infinity in the data never reaches the axis ranges.
 */
#include <math.h>
#include <stddef.h>
#include <stdio.h>

#include "update.h"
#include "graph.h"
#include "messages.h"
#include "orv3d_data.h"
#include "layout.h"
#include "labels.h"
#include "levels.h"
#include "contour.h"
#include "plotarea.h"
#include "legend.h"
#include "nodes.h"
#include "view.h"

/* The most widening steps fix_range takes: 10^k overflows to infinity long
 * before this, so only a non-finite value can get this far. */
#define WIDEN_MAX_STEPS 400

/* d + 1.0 == 1.0: d is too small to register against 1. */
static int negligible(double d)
{
    return d + 1.0 == 1.0;
}

static int is_set(double v)
{
    return v != ORV3D_NOT_SET;
}

/* A usable value of a data set: finite and not the set's hole value.  The
 * test is the compiler's own: the library's classification goes through
 * the x87 unit here, several times the cost of the comparisons, and the
 * range scans run it once a node. */
static int usable(double v, double hole)
{
    return __builtin_isfinite(v) && v != hole;
}

/* ---- the range rules ---------------------------------------------------- */

void fix_range(double *min, double *max, int32_t *min_flag, int32_t *max_flag,
               double dmin, double dmax)
{
    double lower, upper;
    double step;
    int k;

    if (!min || !max || !min_flag || !max_flag)
        return;
    if (*max <= *min && !*max_flag) {
        *max_flag = 1;
        *max = dmax;
    }
    if (*max <= *min && !*min_flag) {
        *min_flag = 1;
        *min = dmin;
    }
    if (!(*max <= *min))
        return;
    if (dmax > dmin) {
        *min = dmin;
        *max = dmax;
        return;
    }
    /* One value: widen around it by powers of ten until the bounds differ. */
    if (!isfinite(dmin)) {
        *min = 0.0;
        *max = 1.0;
        return;
    }
    lower = dmin;
    upper = dmin;
    step = 1.0;
    for (k = 0; k < WIDEN_MAX_STEPS; k++) {
        upper = lower + step;
        lower = lower - (upper - lower);
        step *= 10.0;
        if (upper > lower)
            break;
    }
    if (!(upper > lower)) {
        lower = 0.0;
        upper = 1.0;
    }
    *min = lower;
    *max = upper;
}

void check_z_range(Orv3dGraph *chart)
{
    if (!chart)
        return;
    if (chart->ZMIN_USE_DEFAULT) {
        chart->ZMIN = chart->data_zmin;
    } else if (chart->ZMIN > chart->data_zmin || !is_set(chart->ZMIN)) {
        Orv3dDebugPrintf(chart, "ORV/3d: Warning on XtNorv3dZMin.\n");
        Orv3dDebugPrintf(chart, "        Value specified: %g is invalid.\n", chart->ZMIN);
        Orv3dDebugPrintf(chart, "        Using default value!\n");
        chart->ZMIN = chart->data_zmin;
        chart->ZMIN_USE_DEFAULT = 1;
    }
    if (chart->ZMAX_USE_DEFAULT) {
        chart->ZMAX = chart->data_zmax;
    } else if (!(chart->ZMAX >= chart->data_zmax && is_set(chart->ZMAX))) {
        Orv3dDebugPrintf(chart, "ORV/3d: Warning on XtNorv3dZMax.\n");
        Orv3dDebugPrintf(chart, "        Value specified: %g is invalid.\n", chart->ZMAX);
        Orv3dDebugPrintf(chart, "        Using default value!\n");
        chart->ZMAX = chart->data_zmax;
        chart->ZMAX_USE_DEFAULT = 1;
    }
    fix_range(&chart->ZMIN, &chart->ZMAX, &chart->ZMIN_USE_DEFAULT, &chart->ZMAX_USE_DEFAULT,
              chart->data_zmin, chart->data_zmax);
}

double min_spacing(const double *positions, int count)
{
    double best = 0.0, d;
    int i, found = 0;

    if (!positions || count < 1)
        return 1.0;
    if (count == 1) {
        d = fabs(positions[0]);
        if (!isfinite(d) || negligible(d))
            return 1.0;
        return d;
    }
    for (i = 0; i + 1 < count; i++) {
        d = fabs(positions[i + 1] - positions[i]);
        if (!isfinite(d))
            continue;
        if (!found || d < best) {
            best = d;
            found = 1;
        }
    }
    return found ? best : 1.0;
}

/* ---- the visible index window ------------------------------------------- */

/* One axis of the window: first and last index for [lo, hi] over n
 * positions; cell_needed when the chart draws cells along this axis. */
static void window_axis(const double *grid, int n, double lo, double hi, int cell_needed,
                        int32_t *first, int32_t *last, int32_t *count, double *first_pos)
{
    int f, l;

    if (!grid || n < 1) {
        *first = *last = 0;
        *count = 0;
        *first_pos = 0.0;
        return;
    }
    f = grid_value_search(lo, grid, n);
    l = grid_value_search(hi, grid, n);
    /* A maximum between two grid lines takes in the line above it. */
    if (!negligible(grid[l] - hi) && l < n - 1)
        l++;
    /* A surface needs at least one cell. */
    if (cell_needed && l <= f) {
        if (l == n - 1)
            f = l - 1;
        else
            l = f + 1;
    }
    if (f < 0)
        f = 0;
    if (l > n - 1)
        l = n - 1;
    *first = f;
    *last = l;
    *count = l - f + 1 < 1 ? 0 : l - f + 1;
    *first_pos = grid[f];
}

void compute_index_window(Orv3dGraph *chart)
{
    const Orv3dWorkData *w;

    if (!chart)
        return;
    w = &chart->surface_work;
    window_axis(w->xgrid, w->nx, chart->XMIN, chart->XMAX,
                chart->TYPE == 0 || chart->XBAR_FORMAT != 0,
                &chart->first_x, &chart->last_x, &chart->count_x, &chart->first_x_pos);
    window_axis(w->ygrid, w->ny, chart->YMIN, chart->YMAX,
                chart->TYPE == 0 || chart->YBAR_FORMAT != 0,
                &chart->first_y, &chart->last_y, &chart->count_y, &chart->first_y_pos);
}

int index_window_is_empty(const Orv3dGraph *chart)
{
    const Orv3dWorkData *w;

    if (!chart)
        return 0;
    w = &chart->surface_work;
    if (!w->valid || w->empty || w->type == ORV3D_POINT)
        return 0;
    return chart->count_x < 1 || chart->count_y < 1;
}

/* ---- data checks and ranges ----------------------------------------------- */

/* The working copy is usable for the checked data set: it was built from a
 * set of that type and holds its arrays. */
static int work_matches(const Orv3dData *data, const Orv3dWorkData *work)
{
    if (!data || work->type != data->type)
        return 0;
    if (data->type == ORV3D_POINT)
        return work->nseries < 1 || work->series != NULL;
    return work->xgrid && work->ygrid && work->values;
}

static int check_one(Orv3dGraph *chart, const Orv3dData *data, Orv3dWorkData *work,
                     const char *what)
{
    char reason[ORV3D_DATA_MESSAGE_SIZE];

    reason[0] = '\0';
    work->valid = check_data_set(data, reason);
    if (work->valid && !work_matches(data, work)) {
        snprintf(reason, sizeof reason, "Working copy of the data could not be made");
        work->valid = 0;
    }
    if (data && !work->valid) {
        Orv3dDebugPrintf(chart, "ORV/3d: Error in %s.\n", what);
        Orv3dDebugPrintf(chart, "        %s.\n", reason);
    }
    return work->valid;
}

/* Ranges of point data: every point whose x, y and z are all usable. */
static void point_ranges(Orv3dGraph *chart)
{
    const Orv3dWorkData *w = &chart->surface_work;
    double lo[3] = {0.0, 0.0, 0.0}, hi[3] = {1.0, 1.0, 1.0};
    int found = 0, s, i;

    for (s = 0; w->series && s < w->nseries; s++) {
        const Orv3dSeries *series = &w->series[s];
        for (i = 0; series->points && i < series->npoints; i++) {
            const Orv3dPoint *p = &series->points[i];
            double v[3];
            int a;
            v[0] = p->x;
            v[1] = p->y;
            v[2] = p->z;
            if (!usable(v[0], w->hole) || !usable(v[1], w->hole) || !usable(v[2], w->hole))
                continue;
            for (a = 0; a < 3; a++) {
                if (!found || v[a] < lo[a])
                    lo[a] = v[a];
                if (!found || v[a] > hi[a])
                    hi[a] = v[a];
            }
            found = 1;
        }
    }
    if (!found) {
        Orv3dDebugPrintf(chart, "ORV/3d: Warning on XtNorv3dSurfaceData.\n");
        Orv3dDebugPrintf(chart, "        Data set contains only holes.\n");
    }
    if (chart->XMIN_USE_DEFAULT || !is_set(chart->XMIN))
        chart->XMIN = lo[0];
    if (chart->XMAX_USE_DEFAULT || !is_set(chart->XMAX))
        chart->XMAX = hi[0];
    if (chart->YMIN_USE_DEFAULT || !is_set(chart->YMIN))
        chart->YMIN = lo[1];
    if (chart->YMAX_USE_DEFAULT || !is_set(chart->YMAX))
        chart->YMAX = hi[1];
    fix_range(&chart->XMIN, &chart->XMAX, &chart->XMIN_USE_DEFAULT, &chart->XMAX_USE_DEFAULT,
              lo[0], hi[0]);
    fix_range(&chart->YMIN, &chart->YMAX, &chart->YMIN_USE_DEFAULT, &chart->YMAX_USE_DEFAULT,
              lo[1], hi[1]);
    chart->data_zmin = lo[2];
    chart->data_zmax = hi[2];
    check_z_range(chart);
}

/* The smallest and largest value of `w` over the nodes of the visible
 * window that are usable in `w` and, when `also` is given, in `also` at the
 * same node (each against its own hole value).  0, with *lo and *hi as they
 * were, when there is none. */
static int window_value_range(const Orv3dGraph *chart, const Orv3dWorkData *w,
                              const Orv3dWorkData *also, double *lo, double *hi)
{
    int found = 0, i, j;
    const double hole = w->hole;
    double low = 0.0, high = 0.0;

    if (chart->count_x <= 0 || chart->count_y <= 0)
        return 0;
    for (i = chart->first_x; i <= chart->last_x; i++) {
        const double *row = w->values[i], *other = also ? also->values[i] : NULL;
        if (!row || (also && !other))
            continue;
        for (j = chart->first_y; j <= chart->last_y; j++) {
            double v = row[j];
            if (!usable(v, hole) || (other && !usable(other[j], also->hole)))
                continue;
            if (!found) {
                low = high = v;
                found = 1;
                continue;
            }
            low = v < low ? v : low;
            high = v > high ? v : high;
        }
    }
    if (found) {
        *lo = low;
        *hi = high;
    }
    return found;
}

/* The z range of the surface values inside the window. */
static void window_z_range(Orv3dGraph *chart)
{
    double lo = 0.0, hi = 1.0;

    if (!window_value_range(chart, &chart->surface_work, NULL, &lo, &hi)) {
        Orv3dDebugPrintf(chart, "ORV/3d: Warning on XtNorv3dSurfaceData.\n");
        Orv3dDebugPrintf(chart, "        Viewing portion contains only holes.\n");
        /* The old range stays only when it is complete: a ZMIN without a
         * ZMAX would otherwise make the not-set marker a data bound. */
        if (is_set(chart->ZMIN) && is_set(chart->ZMAX)) {
            lo = chart->ZMIN;
            hi = chart->ZMAX;
            Orv3dDebugPrintf(chart, "        Previous Z range maintained.\n");
        } else {
            lo = 0.0;
            hi = 1.0;
            Orv3dDebugPrintf(chart, "        Z range set to [0, 1].\n");
        }
    }
    chart->data_zmin = lo;
    chart->data_zmax = hi;
}

/* The range over which contour levels are spread. */
static void distribution_range(Orv3dGraph *chart)
{
    const Orv3dWorkData *s = &chart->surface_work, *z = &chart->zone_work;
    double lo = 0.0, hi = 1.0;
    int found = 0;

    if (!z->valid || z->empty || !z->values) {
        lo = chart->data_zmin;
        hi = chart->data_zmax;
        if (chart->TYPE == 1) {
            if (chart->ZORIGIN <= lo)
                lo = chart->ZORIGIN;
            if (chart->ZORIGIN > hi)
                hi = chart->ZORIGIN;
        }
        chart->distn_min = lo;
        chart->distn_max = hi;
        return;
    }
    if (z->nx == s->nx && z->ny == s->ny)
        found = window_value_range(chart, z, s, &lo, &hi);
    if (!found) {
        Orv3dDebugPrintf(chart, "ORV/3d: Warning on XtNorv3dZoneData.\n");
        Orv3dDebugPrintf(chart, "        Viewing portion contains only holes.\n");
        if (chart->distn_min != ORV3D_NOT_SET) {
            Orv3dDebugPrintf(chart, "        Previous distribution levels maintained.\n");
            return;
        }
        lo = 0.0;
        hi = 1.0;
        Orv3dDebugPrintf(chart, "        Distribution range set to [0, 1].\n");
    }
    chart->distn_min = lo;
    chart->distn_max = hi;
}

void check_chart_data(Orv3dGraph *chart)
{
    Orv3dWorkData *w;

    if (!chart)
        return;
    w = &chart->surface_work;
    check_one(chart, chart->SURFACE_DATA, w, "XtNorv3dSurfaceData");
    if (check_one(chart, chart->ZONE_DATA, &chart->zone_work, "XtNorv3dZoneData") && w->valid) {
        char reason[ORV3D_DATA_MESSAGE_SIZE];
        reason[0] = '\0';
        chart->zone_work.valid = check_data_match(chart->SURFACE_DATA, chart->ZONE_DATA, reason);
        if (!chart->zone_work.valid) {
            Orv3dDebugPrintf(chart, "ORV/3d: Error in XtNorv3dZoneData.\n");
            Orv3dDebugPrintf(chart, "        %s.\n", reason);
        }
    }
    if (!w->valid)
        return;
    if (w->type == ORV3D_POINT) {
        point_ranges(chart);
        return;
    }
    if (w->empty)
        return;

    /* Axis defaults: the first and last grid positions. */
    if (chart->XMIN_USE_DEFAULT || !is_set(chart->XMIN))
        chart->XMIN = w->xgrid[0];
    if (chart->XMAX_USE_DEFAULT || !is_set(chart->XMAX))
        chart->XMAX = w->xgrid[w->nx - 1];
    if (chart->YMIN_USE_DEFAULT || !is_set(chart->YMIN))
        chart->YMIN = w->ygrid[0];
    if (chart->YMAX_USE_DEFAULT || !is_set(chart->YMAX))
        chart->YMAX = w->ygrid[w->ny - 1];

    chart->min_xspacing = min_spacing(w->xgrid, w->nx);
    chart->min_yspacing = min_spacing(w->ygrid, w->ny);
    compute_index_window(chart);
    window_z_range(chart);
    check_z_range(chart);
    distribution_range(chart);
}

/* ---- the pass ------------------------------------------------------------- */

void update_chart_state(Orv3dGraph *chart, int change_bits)
{
    const int all_data = ORV3D_CHANGE_PLOT | ORV3D_CHANGE_LEGEND | ORV3D_CHANGE_DATA;
    int point_data;

    if (!chart || change_bits == 0)
        return;
    if ((change_bits & all_data) == all_data)
        check_chart_data(chart);

    point_data = chart->SURFACE_DATA && chart->SURFACE_DATA->type == ORV3D_POINT;
    chart->contours_wanted = (chart->DRAW_MESH || chart->DRAW_SHADED || chart->DRAW_CONTOURS
                              || chart->DRAW_ZONES)
                             && !(point_data && chart->TYPE != 2);

    if (change_bits & ORV3D_CHANGE_PLOT)
        fit_label_z_range(chart);
    if (chart->surface_work.valid && chart->contours_wanted && !point_data)
        compute_levels(chart);
    layout_chart(chart);
    if (chart->surface_work.valid) {
        if (index_window_is_empty(chart))
            chart->view_ok = 0;     /* nothing of the grid is visible */
        else
            setup_view(chart);
    }
    chart->state_valid = 1;
}
