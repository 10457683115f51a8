/*
 * contour_data.c -- the device points of the contour lines, and the
 * contour points handed to callers as point data.
 */
#include "contour.h"
#include "graph.h"
#include "matrix.h"
#include "update.h"

#include <stdlib.h>

void project_contour_points(Orv3dGraph *chart)
{
    OrvContourLine *lines;
    int n, count, flat;

    if (!chart)
        return;
    lines = contour_lines(chart, &count);
    if (!lines)
        return;
    /* A zero in this matrix element selects the flat case, where the point is transformed at z = 0
       instead of its own z. Only dx and dy are written; the data coordinates stay intact, so the
       points can be projected again after the view changes. */
    flat = chart->data_to_cube[10] == 0.0;
    for (n = 0; n < count; n++) {
        OrvContourPoint *p;
        for (p = lines[n].first; p; p = p->next) {
            double in[4], out[4];
            in[0] = p->x;
            in[1] = p->y;
            in[3] = 1.0;
            if (flat) {
                in[2] = 0.0;
                transform_point_perspective(chart->data_to_device, in, out);
            } else {
                in[2] = p->z;
                transform_point(chart->data_to_device, in, out);
            }
            p->dx = device_coord(out[0]);
            p->dy = device_coord(out[1]);
        }
    }
}

/* Visits the first point of every segment of level k, in cell order and
 * list order; with out null only counts. */
static int collect(Orv3dGraph *chart, int k, Orv3dPoint *out)
{
    const struct OrvContourGrid *g = &chart->contour_grid;
    int i, j, l, s, n = 0;

    /* Both passes of the caller must visit the same segments, because the first one sizes the
       array that the second one fills. */
    if (!chart->cells)
        return 0;
    /* cell (i, j) is number (NY - 1) i + j: this is cell order */
    for (i = 0; i < g->nx - 1; i++)
        for (j = 0; j < g->ny - 1; j++) {
            const OrvContourCell *cell = contour_cell_at(chart, i, j);
            for (l = 0; cell && l < ORV3D_CELL_LISTS; l++)
                for (s = 0; s < cell->count[l]; s++) {
                    const OrvContourSegment *seg = &cell->list[l][s];
                    if (seg->level != k)
                        continue;
                    if (out) {
                        out[n].x = seg->p1->x;
                        out[n].y = seg->p1->y;
                        out[n].z = seg->p1->z;
                    }
                    n++;
                }
        }
    return n;
}

Orv3dData *Orv3dDataContours(Orv3dGraph *chart, int first, int last, int step)
{
    Orv3dData *data;
    int selected = 0, k, levels;

    if (!chart || chart->TYPE != 0 || (!chart->DRAW_CONTOURS && !chart->DRAW_ZONES) || first > last)
        return NULL;
    if (step < 1)
        step = 1;
    /* Pending changes are applied first, since the levels read below and the contour computation
       depend on the updated state. */
    if (chart->change_mask & (ORV3D_CHANGE_PLOT | ORV3D_CHANGE_LEGEND | ORV3D_CHANGE_DATA))
        update_chart_state(chart, chart->change_mask);
    compute_contours_if_needed(chart);

    levels = chart->levels ? chart->level_count : 0;
    if (first < 0)
        first = 0;
    if (last > levels - 1)
        last = levels - 1;
    /* Both ends count: 2 to 9 in steps of 3 selects 2, 5 and 8, so (9 - 2) / 3 + 1 = 3. */
    if (last >= first)
        selected = (last - first) / step + 1;

    /* The series count is the number of all levels, not of the selected ones; only the first
       selected series can receive points. */
    data = Orv3dMakePointData(levels, 0, chart->surface_work.hole, 1);
    if (!data)
        return NULL;
    for (k = 0; k < selected; k++) {
        int level = first + k * step;
        int n = collect(chart, level, NULL);
        /* A level without segments keeps its series position but gets no points. */
        if (n == 0)
            continue;
        if (!Orv3dAllocSeries(&data->point.series[k], n)) {
            /* Nothing partial is returned: the series filled so far are given up too. */
            Orv3dFreeData(data, 1);
            return NULL;
        }
        collect(chart, level, data->point.series[k].points);
    }
    return data;
}
