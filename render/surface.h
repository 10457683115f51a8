/* The surface painter: the back-to-front walk of the grid cells with the
 * cell kind of the chart type and, for surface cells, the cell fill of
 * the paint mode; then skirts and base. */
#ifndef ORV3D_SURFACE_H
#define ORV3D_SURFACE_H

#include <stdint.h>

#include "drawops.h"

#ifdef __cplusplus
extern "C" {
#endif

struct Orv3dGraph;

/* paint_mode bits */
#define ORV3D_PAINT_MESH     1
#define ORV3D_PAINT_SHADED   2
#define ORV3D_PAINT_ZONES    4
#define ORV3D_PAINT_CONTOURS 8

/* A cell polygon: n corners (4 for a whole cell, 3 for a triangle: centre,
 * corner u, corner v) followed by the first point again; mesh_flag tells a
 * triangle whether the mesh line under its edge u -> v is visible. */
typedef struct OrvCellPolygon {
    Orv3dDevPoint p[5];
    int32_t mesh_flag;
} OrvCellPolygon;

/* A cell kind or cell painter: (graph, x index, y index, walk code). */
typedef void (*OrvCellKind)(struct Orv3dGraph *g, int i, int j, int code);
/* A cell fill: (graph, polygon, corner count, skip, x index, y index). */
typedef void (*OrvCellFill)(struct Orv3dGraph *g, const OrvCellPolygon *poly, int n, int skip,
                            int i, int j);

/* Cell-fill steps (the chart record's cell_fill_steps). */
#define ORV3D_FILL_HIDDEN     1   /* background fill hiding farther lines */
#define ORV3D_FILL_SHADED     2   /* top or bottom surface colour */
#define ORV3D_FILL_ZONES      4   /* zone fill, shaded fill when it draws nothing */
#define ORV3D_FILL_MESH       8   /* mesh edges */
#define ORV3D_FILL_ZONE_MESH 16   /* mesh in zone colours, plain edges when it draws nothing */
#define ORV3D_FILL_CONTOURS  32   /* the cell's contour lines */

/* The whole painter. */
void draw_surface(struct Orv3dGraph *g);
/* The fill steps of a paint mode (0 for the modes without a cell fill). */
int  surface_fill_steps(int paint_mode, int hidden_lines);
/* The cell fill chosen for the draw (steps in cell_fill_steps). */
void surface_cell_fill(struct Orv3dGraph *g, const OrvCellPolygon *poly, int n, int skip,
                       int i, int j);
/* Calls the fill chosen for the draw (nothing when there is none). */
void call_cell_fill(struct Orv3dGraph *g, const OrvCellPolygon *poly, int n, int i, int j);
/* Calls the cell kind chosen for the draw; the label-aware cell painter
 * draws its cells through this. */
void draw_current_cell_kind(struct Orv3dGraph *g, int i, int j, int code);

/* The pieces of the fill, open for tests. */
void hidden_line_fill(struct Orv3dGraph *g, const OrvCellPolygon *poly, int n);
void shaded_fill(struct Orv3dGraph *g, const OrvCellPolygon *poly, int n);
void mesh_edges(struct Orv3dGraph *g, const OrvCellPolygon *poly, int n, int i, int j);
/* 1 (the default): a whole cell whose four mesh edges show is filled and
 * outlined in one polygon; 0: the fill and the edges are drawn apart (for
 * comparing the two). */
extern int outlined_cells;
/* 1 (the default): the plot's clip is left off while the cells, skirts and
 * base are drawn when nothing they draw reaches its edge; 0: the clip stays
 * (for comparing the two). */
extern int unclipped_walk;
/* Sign (-1, 0, 1) of the sum of x_k . y_(k+1) - x_(k+1) . y_k over the n
 * corners (in 64 bits). */
int  cell_turn(const Orv3dDevPoint *p, int n);
/* The background colour of the plot: GRAPH_BACKGROUND_COLOR, or
 * BACKGROUND_COLOR when that is -1. */
long plot_background_color(const struct Orv3dGraph *g);
/* The plot's line colour: GRAPH_FOREGROUND_COLOR, or FOREGROUND_COLOR. */
long plot_foreground_color(const struct Orv3dGraph *g);

#ifdef __cplusplus
}
#endif
#endif
