/* Surface cells: one cell of the walk (whole or split into four triangles
 * when its projection folds), the walls under the edges of holes, the
 * skirts on the sides facing the viewer, the base of a solid surface seen
 * from below, and the one-colour mesh drawn as plain polylines. */
#ifndef ORV3D_CELLS_H
#define ORV3D_CELLS_H

#include <stdint.h>

#include "drawops.h"
#include "surface.h"

#ifdef __cplusplus
extern "C" {
#endif

struct Orv3dGraph;

/* Points of a mesh polyline batch. */
#define ORV3D_MESH_BATCH 500

void draw_surface_cell(struct Orv3dGraph *g, int i, int j, int code);
void split_cell_side(struct Orv3dGraph *g, const OrvCellPolygon *cell, int a, int b, int c, int d,
                     int holes, int i, int j);
void split_cell_corner(struct Orv3dGraph *g, const OrvCellPolygon *cell, int a, int b, int c, int d,
                       int holes, int i, int j);
/* Whether segment (1, 2) meets segment (3, 4); 64-bit products. */
int  segments_intersect(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
/* Edges of cell (i, j) that a cell painted later in the walk draws too (bit
 * e for edge e, corner e to corner e + 1): the cell across the edge is in
 * the walk's bounds, complete and not drawn yet.  None unless the cell fill
 * draws the plain mesh in a normalised view (a scaled view may cull the
 * cell across). */
int  cell_edges_drawn_later(struct Orv3dGraph *g, int i, int j);
void cell_centre_point(struct Orv3dGraph *g, int i, int j, Orv3dDevPoint *out);
void base_point(struct Orv3dGraph *g, Orv3dDevPoint *out, int i, int j);
void mark_wall_edges(struct Orv3dGraph *g, int *mask, int i, int j);
void draw_hole_wall(struct Orv3dGraph *g, int i1, int j1, int i2, int j2);
void draw_skirt_x_side(struct Orv3dGraph *g, int outer, int inner, int from, int to);
void draw_skirt_y_side(struct Orv3dGraph *g, int outer, int inner, int from, int to);
void draw_solid_base(struct Orv3dGraph *g, int x_from, int x_to, int y_from, int y_to);
void draw_mesh_lines(struct Orv3dGraph *g);
void grid_node_normalised(struct Orv3dGraph *g, int i, int j, double out[3]);

/* The skirt's point buffer allocator (tests make it fail). */
extern void *(*skirt_alloc)(size_t size);
/* 1: an edge shared with a cell painted later is left to that cell (tests
 * set 0 to paint every cell's own edges for comparison). */
extern int shared_edges_once;

#ifdef __cplusplus
}
#endif
#endif
