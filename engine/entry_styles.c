/*
 * entry_styles.c -- one-element entry points over the series styles of
 * point and bar charts.
 */
#include "entry.h"

#include <stdlib.h>
#include <string.h>

/* Picks the chart's own default when it has a set of them, else the engine's. The index must not
   be negative, since the remainder would be negative too; the entry points check this. With eight
   defaults, index 10 reads entry 2. */
static const Orv3dSeriesStyle *default_style(const Orv3dGraph *chart, int index)
{
    if (chart->data_styles.defaults)
        return &chart->data_styles.defaults[index % ORV3D_DEFAULT_SERIES_STYLES];
    return orv3d_default_series_style(index);
}

/* Works on the caller's record, so the caller sees the width that was stored: -3 becomes 0 and 250
   becomes 100. */
static void clamp_width(Orv3dSeriesStyle *style)
{
    if (style->line.width < 0)
        style->line.width = 0;
    else if (style->line.width > 100)
        style->line.width = 100;
}

/* The styles the chart's data needs: its series for point data, 1 for
 * other data, 0 without data. */
static int needed_styles(const Orv3dGraph *chart)
{
    if (!chart->SURFACE_DATA)
        return 0;
    return chart->SURFACE_DATA->type == ORV3D_POINT ? chart->SURFACE_DATA->point.nseries : 1;
}

void Orv3dSetSeriesStyle(Orv3dGraph *chart, int index, Orv3dSeriesStyle *style)
{
    Orv3dDataStyles *styles;
    Orv3dSeriesStyle **grown, **fresh;
    int old, i;

    if (!chart || index < 0 || !style || index > ORV3D_MAX_LIST_INDEX)
        return;
    clamp_width(style);
    styles = &chart->data_styles;
    old = styles->count;
    if (old < 0 || (!styles->list && old > 0))
        return;
    if (index < old) {
        *styles->list[index] = *style;
    } else {
        /* Every new record is made before the list changes. */
        fresh = (Orv3dSeriesStyle **)calloc((size_t)(index - old) + 1, sizeof *fresh);
        if (!fresh)
            return;
        /* With old 2 and index 4, the first two records are defaults 2 and 3 and the third is the
           caller's style. */
        for (i = 0; i <= index - old; i++) {
            fresh[i] = (Orv3dSeriesStyle *)malloc(sizeof **fresh);
            if (!fresh[i])
                break;
            *fresh[i] = (old + i == index) ? *style : *default_style(chart, old + i);
        }
        /* i passes index - old only when every record was made. Otherwise realloc is skipped, and
           the loop below frees just the i records that exist. */
        grown = i > index - old
                    ? (Orv3dSeriesStyle **)realloc(styles->list, ((size_t)index + 2) * sizeof *grown)
                    : NULL;
        if (!grown) {
            while (i-- > 0)
                free(fresh[i]);
            free(fresh);
            return;
        }
        for (i = old; i <= index; i++)
            grown[i] = fresh[i - old];
        grown[index + 1] = NULL;
        free(fresh);
        styles->list = grown;
        styles->count = index + 1;
    }
    styles->use_default = 0;
    orv3d_request_redraw(chart, ORV3D_CHANGE_ALL);
}

Orv3dSeriesStyle *Orv3dGetSeriesStyle(Orv3dGraph *chart, int index)
{
    /* The record is shared by all calls, so a second call overwrites the first result. Changing it
       leaves the chart alone until it is handed to Orv3dSetSeriesStyle. */
    static Orv3dSeriesStyle copy;

    if (!chart || index < 0)
        return NULL;
    if (index < chart->data_styles.count && chart->data_styles.list)
        copy = *chart->data_styles.list[index];
    else
        copy = *default_style(chart, index);
    return &copy;
}

int Orv3dInsertSeriesStyle(Orv3dGraph *chart, int index, Orv3dSeriesStyle *style)
{
    Orv3dDataStyles *styles;
    Orv3dSeriesStyle *record, **grown;
    int n;

    if (!chart)
        return 0;
    styles = &chart->data_styles;
    n = styles->count;
    /* An index equal to n is allowed and appends. A null list passes only with count 0, and
       realloc then allocates a new array. */
    if (index < 0 || index > n || n < 0 || (!styles->list && n > 0) || n >= ORV3D_MAX_LIST_INDEX)
        return 0;
    record = (Orv3dSeriesStyle *)malloc(sizeof *record);
    if (!record)
        return 0;
    if (style) {
        clamp_width(style);
        *record = *style;
    } else {
        *record = *default_style(chart, index);
    }
    /* The record is complete before the array is resized, so nothing after this point can fail and
       leave the list half changed. */
    grown = (Orv3dSeriesStyle **)realloc(styles->list, ((size_t)n + 2) * sizeof *grown);
    if (!grown) {
        free(record);
        return 0;
    }
    /* Opens the gap by moving n - index pointers. The closing null is not among them and is
       written again at n + 1. */
    memmove(&grown[index + 1], &grown[index], (size_t)(n - index) * sizeof *grown);
    grown[index] = record;
    grown[n + 1] = NULL;
    styles->list = grown;
    styles->count = n + 1;
    styles->use_default = 0;
    orv3d_request_redraw(chart, ORV3D_CHANGE_ALL);
    return 1;
}

int Orv3dRemoveSeriesStyle(Orv3dGraph *chart, int index)
{
    Orv3dDataStyles *styles;
    int n;

    if (!chart)
        return 0;
    styles = &chart->data_styles;
    n = styles->count;
    /* With point data of 3 series, a list of 3 styles refuses the removal and a list of 4 allows
       it. */
    if (!styles->list || index < 0 || index >= n || n <= needed_styles(chart))
        return 0;
    free(styles->list[index]);
    /* The count n - index takes in the closing null, so the shortened list still ends with one. */
    memmove(&styles->list[index], &styles->list[index + 1], (size_t)(n - index) * sizeof *styles->list);
    styles->count = n - 1;
    /* An empty list is kept as a null pointer with count 0, the form the other entry points
       accept, and the chart goes back to default styles. */
    if (styles->count == 0) {
        free(styles->list);
        styles->list = NULL;
        styles->use_default = 1;
    } else {
        styles->use_default = 0;
    }
    orv3d_request_redraw(chart, ORV3D_CHANGE_ALL);
    return 1;
}
