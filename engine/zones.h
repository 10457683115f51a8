/*
 * zones.h -- filling the zones (the parts of the surface between two
 * neighbouring contour levels) in their style's colour and drawing the
 * contour lines: in the flat view, on the floor and ceiling projections,
 * and cell by cell for the surface painter.
 *
 * Cell indices are relative to the first visible x and y index.
 */
#ifndef ORV3D_ZONES_H
#define ORV3D_ZONES_H

#include <stdint.h>

#include "drawops.h"

#ifdef __cplusplus
extern "C" {
#endif

struct Orv3dGraph;

/* Polygon nodes of one cell fill (a fixed pool, no heap use). */
#define ORV3D_ZONE_POOL_NODES 20
/* Polygons one zone buffer holds before it is drawn. */
#define ORV3D_ZONE_SLOTS 100
/* Points one buffered polygon holds. */
#define ORV3D_ZONE_SLOT_POINTS 9
/* Longest polyline a contour line is drawn in. */
#define ORV3D_LINE_PIECE_POINTS 300

/* One buffered polygon (count points) or, for the cell method of the flat
 * view, one rectangle (count 0, points[0] = x, y and points[1] = width,
 * height). */
typedef struct OrvZoneSlot {
    int32_t count;
    Orv3dDevPoint points[ORV3D_ZONE_SLOT_POINTS];
} OrvZoneSlot;

typedef struct OrvZoneBuffer {
    int32_t count;
    OrvZoneSlot slots[ORV3D_ZONE_SLOTS];
} OrvZoneBuffer;

int min4(int a, int b, int c, int d);
int max4(int a, int b, int c, int d);

/* Fills the zones of one cell; 0 for a hole cell (nothing drawn), else 1.
 * In the three-dimensional view the polygons are filled at once; in the
 * flat view they go into the zone buffers when those exist. */
int contour_cell(struct Orv3dGraph *chart, int i, int j);

/* The zones of the flat view (nothing unless DRAW_ZONES). */
void draw_zones_2d(struct Orv3dGraph *chart);
/* The zones of a floor or ceiling projection (DRAW_ZONES standing for the
 * projection's zone flag). */
void draw_zones_projected(struct Orv3dGraph *chart);
/* Every contour line of a drawn level as polylines of at most 300 points
 * (nothing unless DRAW_CONTOURS). */
void draw_contour_lines(struct Orv3dGraph *chart);
/* The mesh lines of one cell in zone colours; 0 for a hole cell, else 1. */
int draw_cell_zone_mesh(struct Orv3dGraph *chart, int i, int j);

/* The zone buffers of a drawing pass: allocated (polygon or rectangle
 * flush) and released after flushing what they hold, in zone order. */
int zone_buffers_begin(struct Orv3dGraph *chart, int rectangles);
void zone_buffers_end(struct Orv3dGraph *chart);

#ifdef __cplusplus
}
#endif

#endif /* ORV3D_ZONES_H */
