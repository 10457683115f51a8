/*
 * contour.h -- contour tracing: the lines of every contour level through
 * the viewed grid window, the segments each line leaves in the cells it
 * crosses (for the zone filler), the hole cells, the lines' device points
 * and the lines handed to callers as point data.
 *
 * Cell (i, j) of the window has the corners 0 = (i+1, j), 1 = (i+1, j+1),
 * 2 = (i, j+1), 3 = (i, j); side s runs from corner s to corner s + 1:
 * side 0 at x(i+1), side 1 at y(j+1), side 2 at x(i), side 3 at y(j).
 * Cells are numbered (NY - 1) i + j.
 */
#ifndef ORV3D_CONTOUR_H
#define ORV3D_CONTOUR_H

#include <stdint.h>

#include "orv3d_data.h"

#ifdef __cplusplus
extern "C" {
#endif

struct Orv3dGraph;

/* One point of a contour line. */
typedef struct OrvContourPoint {
    struct OrvContourPoint *next;
    double x, y, z;
    int32_t dx, dy;                 /* device point (project_contour_points) */
} OrvContourPoint;

/* One line: its chain of points and its level. */
typedef struct OrvContourLine {
    OrvContourPoint *first;
    int32_t level;
    int32_t point_count;
} OrvContourLine;

/* One piece of a line inside one cell; the points belong to the line.
 * Tracing handles at most ORV3D_TRACE_MAX_LEVELS levels. */
typedef struct OrvContourSegment {
    uint16_t level;
    uint8_t side1, side2;           /* sides of the first and second point */
    OrvContourPoint *p1, *p2;
} OrvContourSegment;

#define ORV3D_TRACE_MAX_LEVELS 65535

/* The lists of a cell: 0..3 cut off corner c (first point on side c - 1,
 * second on side c); 4 crosses the cell (first point on side 2 or 3). */
#define ORV3D_CELL_LISTS 5
#define ORV3D_CROSSING_LIST 4

typedef struct OrvContourCell {
    uint8_t hole;                   /* nonzero when a corner is a hole */
    uint16_t count[ORV3D_CELL_LISTS];   /* a level adds at most one to a list */
    int32_t segment_count;
    OrvContourSegment *list[ORV3D_CELL_LISTS];
} OrvContourCell;

/* Whether contour lines / zones are wanted by the chart's settings. */
int contour_lines_needed(const struct Orv3dGraph *chart);
int contour_zones_needed(const struct Orv3dGraph *chart);

/* Computes lines and cells when wanted and missing (chart paint, and
 * Orv3dDataContours). */
void compute_contours_if_needed(struct Orv3dGraph *chart);
/* Rebuilds lines and cells.  When memory is short the chart is left with
 * no lines and no cells. */
void compute_contours(struct Orv3dGraph *chart);
/* Records the grid window, the data sets and their hole values. */
void prepare_contours(struct Orv3dGraph *chart);
/* Device points of every line through the chart's view. */
void project_contour_points(struct Orv3dGraph *chart);

/* Frees lines, cells and levels / lines and cells only. */
void free_contours(struct Orv3dGraph *chart);
void free_contour_data(struct Orv3dGraph *chart);

/* The cell record of window cell (i, j), or null outside the window or
 * without cells. */
OrvContourCell *contour_cell_at(struct Orv3dGraph *chart, int i, int j);
/* The lines and their count. */
OrvContourLine *contour_lines(struct Orv3dGraph *chart, int *count);

/* Contour lines of one cell, for the painter's order of the surface. */
void draw_cell_zone_edges(struct Orv3dGraph *chart, int i, int j);

/* The contour points as point data: one series per level; series k holds
 * the first point of every segment of level first + k step. */
Orv3dData *Orv3dDataContours(struct Orv3dGraph *chart, int first, int last, int step);

#ifdef __cplusplus
}
#endif

#endif /* ORV3D_CONTOUR_H */
