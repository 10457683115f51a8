/* The per-draw node cache: every visible grid node (or series point)
 * projected once to the device, with its hole, outside and drawn flags,
 * and the small index and depth helpers the painters and picking share. */
#ifndef ORV3D_NODES_H
#define ORV3D_NODES_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

struct Orv3dGraph;

/* Nine bytes a node: a 1000 x 1000 grid's cache stays within 1.125 times
 * the grid's own doubles. */
#pragma pack(push, 1)
typedef struct OrvNode {
    int32_t x, y;                   /* device point */
    unsigned char outside : 1;      /* outside the axis limits, or rejected by picking */
    unsigned char hole : 1;
    unsigned char drawn : 1;        /* set by the cell painters */
} OrvNode;
#pragma pack(pop)

/* Allocates a zero-filled cache (one row per x index of grid data holding
 * ny nodes, one row per series of point data), projects it and builds the
 * mesh visibility arrays.  Returns 1, or 0 when there is nothing to cache
 * or memory is short (the cache is then absent). */
int  node_cache_build(struct Orv3dGraph *g);
/* (Re)projects every visible node into the existing cache. */
void node_cache_project(struct Orv3dGraph *g);
/* Frees the cache, the mesh visibility arrays, the point painter's depth
 * order and the chart labels' per-node lists (through node_cache_free_hook). */
void node_cache_free(struct Orv3dGraph *g);
/* Called by node_cache_free for the chart labels' per-node lists; null
 * while no label placement has run. */
extern void (*node_cache_free_hook)(struct Orv3dGraph *g);

/* The cached node (x index i, y index j) of grid data, or point j of series
 * i of point data; null when there is no cache or the node lies outside the
 * visible window. */
OrvNode *node_at(struct Orv3dGraph *g, int i, int j);

/* (x, y, is_hole ? hole_z : z, 1) through data_to_device; out[0], out[1]
 * the device x and y (+0.5, truncated toward zero, clamped). */
void project_to_device(struct Orv3dGraph *g, double x, double y, double z,
                       double hole_z, int is_hole, int32_t out[2]);
/* The distance in data units between (x, y, z) and the eye; 1e308 when a
 * coordinate is the hole value. */
double point_depth(struct Orv3dGraph *g, double x, double y, double z);

/* Largest index whose value is at most v, clamped to 0 .. n - 1; 0 when n
 * is below 2. */
int grid_value_search(double v, const double *values, int n);
/* The grid index of a data (or, with from_cube, cube) coordinate, clamped
 * to the visible window as the chart type places its cells. */
int grid_x_index(struct Orv3dGraph *g, double x, int from_cube);
int grid_y_index(struct Orv3dGraph *g, double y, int from_cube);
/* OR of the hole flags of the cell's nodes that exist. */
unsigned char cell_hole_flags(struct Orv3dGraph *g, int i, int j);

typedef struct OrvDevicePoint {
    int32_t x, y;
} OrvDevicePoint;

/* 1 when (p1.y - p0.y)(p2.x - p0.x) - (p2.y - p0.y)(p1.x - p0.x) > 0,
 * computed in 64 bits. */
int points_turn(const OrvDevicePoint *p0, const OrvDevicePoint *p1, const OrvDevicePoint *p2);

/* The turn of a closed polygon of n device points: the sign (-1, 0, 1) of
 * the sum over the corners of x_k . y_(k+1) - x_(k+1) . y_k, the last
 * corner paired with the first, summed in 64 bits.  Negative means the
 * underside faces the viewer. */
int polygon_turn(const OrvDevicePoint *pts, int n);

#ifdef __cplusplus
}
#endif
#endif
