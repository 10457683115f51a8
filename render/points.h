/* Scatter points: one marker per point or grid node with its drop line to
 * the z origin plane; grid nodes in the back-to-front walk, point series
 * in order of depth with the chart labels on them slotted in, and plain
 * loops in the flat view. */
#ifndef ORV3D_POINTS_H
#define ORV3D_POINTS_H

#include <stddef.h>
#include <stdint.h>

#include "drawops.h"

#ifdef __cplusplus
extern "C" {
#endif

struct Orv3dGraph;
struct Orv3dTextItem;
struct OrvNode;

/* One entry of the point order list. */
typedef struct OrvPointOrder {
    int32_t series;
    int32_t point;
    double depth;
} OrvPointOrder;

void draw_marker(struct Orv3dGraph *g, const Orv3dSeriesStyle *style, struct OrvNode *node,
                 double x, double y);
void draw_drop_line(struct Orv3dGraph *g, const Orv3dSeriesStyle *style, struct OrvNode *node,
                    double x, double y);
/* The scatter cell kind (the walk code is not used). */
void draw_scatter_node(struct Orv3dGraph *g, int i, int j, int code);

/* Builds the chart's point order list (deepest first) once per draw. */
void points_depth_sort(struct Orv3dGraph *g, long count);
/* -1 when the first entry is deeper, 1 when the second is, else 0
 * (arguments point at list slots, as the sort passes them). */
int  point_depth_compare(const void *a, const void *b);
/* Frees the point order list (done with the node cache). */
void free_point_order(struct Orv3dGraph *g);

void draw_points_3d(struct Orv3dGraph *g);
void draw_points_2d(struct Orv3dGraph *g);
void draw_grid_markers_2d(struct Orv3dGraph *g);

/* 1 when the label names an existing point of the data with no hole
 * coordinate. */
int  label_on_point(struct Orv3dGraph *g, const struct Orv3dTextItem *label);

/* The series style of series s (the chart's list, else the defaults). */
const Orv3dSeriesStyle *point_series_style(struct Orv3dGraph *g, int s);

/* The allocator of the point order list (tests make it fail). */
extern void *(*points_alloc)(size_t size);

#ifdef __cplusplus
}
#endif
#endif
