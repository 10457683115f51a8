/*
 * levels.c -- computing the contour levels, the zone of a value and the
 * level table handed to callers.
 */
#include "levels.h"
#include "graph.h"
#include "messages.h"
#include "util.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int clamp_digits(int d, int high)
{
    return d < 0 ? 0 : d > high ? high : d;
}

void level_format(double min, double max, double step, char *format, size_t size)
{
    double x = step;
    int ds, dm, dmin, dmax;

    if (!format || size == 0)
        return;
    if (step + 1.0 == 1.0)
        x = min != 0.0 ? min : max;
    ds = log10_exponent(x);
    dmin = log10_exponent(min);
    dmax = log10_exponent(max);
    dm = dmin < dmax ? dmin : dmax;

    /* The differences below are taken in 64 bits: an exponent of a zero is
     * 0x3FFFFFFF and must not wrap. */
    if (ds < -5)
        snprintf(format, size, "%%.%dlE", clamp_digits((int)((long long)ds - dm + 1), 16));
    else if (ds <= 0)
        snprintf(format, size, "%%.%dlf", clamp_digits(ds + 1, 40));
    else if (dm > 4)
        snprintf(format, size, "%%.%dlE", clamp_digits((int)((long long)ds - dm + 1), 16));
    else
        snprintf(format, size, "%%.%dlf", clamp_digits((int)((long long)ds + 1), 40));
}

char *format_level_text(const char *format, double value, char *text, size_t size)
{
    int n;
    if (!text || size == 0)
        return text;
    n = snprintf(text, size, format ? format : "%g", value);
    if (n < 0)
        text[0] = '\0';
    return text;
}

void compute_levels(Orv3dGraph *chart)
{
    double min, max, step;
    char format[ORV3D_LEVEL_FORMAT_SIZE];
    char text[ORV3D_LEVEL_TEXT_SIZE];
    int n, i;

    if (!chart)
        return;
    /* Only the level array: the contour lines keep their level indices,
     * which stay valid because every change that moves the levels drops
     * the contours as well. */
    free(chart->levels);
    chart->levels = NULL;
    chart->level_count = 0;

    if (chart->DISTN_METHOD == 1 && chart->DISTN_TABLE) {
        const OrvDistTable *t = chart->DISTN_TABLE;
        if (t->count > 0 && t->values) {
            chart->levels = (double *)malloc((size_t)t->count * sizeof(double));
            if (!chart->levels) {
                report_message(chart, "Can't allocate space for distribution levels");
                return;
            }
            memcpy(chart->levels, t->values, (size_t)t->count * sizeof(double));
            chart->level_count = t->count;
        }
        return;
    }

    min = chart->distn_min;
    max = chart->distn_max;
    n = max != min ? chart->NUM_DISTN_LEVELS : 0;
    if (n <= 0)
        return;
    step = n == 1 ? (max - min) * 0.5 : (max - min) / (n - 1);
    level_format(min, max, step, format, sizeof format);

    chart->levels = (double *)malloc((size_t)n * sizeof(double));
    if (!chart->levels) {
        report_message(chart, "Can't allocate space for distribution levels");
        return;
    }
    for (i = 0; i < n; i++) {
        double v = min + i * step;
        char *end;
        double shown;
        format_level_text(format, v, text, sizeof text);
        shown = strtod(text, &end);
        chart->levels[i] = end != text ? shown : v;
    }
    chart->level_count = n;
}

int find_level_index(const Orv3dGraph *chart, double z)
{
    int lo, hi;

    if (!chart || !chart->levels || chart->level_count <= 0)
        return 0;
    /* The first level >= z (binary search over the ascending levels). */
    lo = 0;
    hi = chart->level_count;
    while (lo < hi) {
        int mid = lo + (hi - lo) / 2;
        if (chart->levels[mid] >= z)
            hi = mid;
        else
            lo = mid + 1;
    }
    return lo;
}

int Orv3dCalcLevelIndex(Orv3dGraph *chart, double z)
{
    if (!chart)
        return 0;
    compute_levels(chart);
    return find_level_index(chart, z);
}

OrvDistTable *get_dist_table(Orv3dGraph *chart)
{
    OrvDistTable *table;
    int n;

    if (!chart)
        return NULL;
    if (chart->DISTN_METHOD == 1) {
        if (!chart->DISTN_TABLE)
            return NULL;
        table = copy_dist_table(chart->DISTN_TABLE, 0);
        if (!table)
            report_message(chart, "%s", ORV3D_MSG_LEVELS_MEMORY);
        return table;
    }
    table = (OrvDistTable *)calloc(1, sizeof *table);
    if (!table) {
        report_message(chart, "%s", ORV3D_MSG_LEVELS_MEMORY);
        return NULL;
    }
    if (chart->distn_min == chart->distn_max)
        return table;
    if (!chart->levels)
        compute_levels(chart);
    n = chart->NUM_DISTN_LEVELS;
    /* Never more values than the level array holds (the levels may have
     * been made from a table of another length). */
    if (!chart->levels || n > chart->level_count)
        n = chart->levels ? chart->level_count : 0;
    if (n <= 0)
        return table;
    table->values = (double *)malloc((size_t)n * sizeof(double));
    if (!table->values) {
        report_message(chart, "%s", ORV3D_MSG_LEVELS_ENTRIES);
        free(table);
        return NULL;
    }
    memcpy(table->values, chart->levels, (size_t)n * sizeof(double));
    table->count = n;
    return table;
}

OrvDistTable *Orv3dGetDistTable(Orv3dGraph *chart)
{
    return get_dist_table(chart);
}

void Orv3dFreeDistTable(OrvDistTable *table)
{
    free_dist_table(table);
}
