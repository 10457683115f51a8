/* The painter's order: with no depth buffer the plot is drawn back to
 * front.  draw_prepare works out where the eye lies relative to the grid
 * (eye_flags) and the index bounds of the walk (painter_bounds); the walk
 * visits every visible cell once, from the far ends of the grid toward the
 * cell under the eye, and hands each to the current cell painter with its
 * walk code 1 to 9. */
#ifndef ORV3D_PAINTER_ORDER_H
#define ORV3D_PAINTER_ORDER_H

#ifdef __cplusplus
extern "C" {
#endif

struct Orv3dGraph;

/* eye_flags bits */
#define ORV3D_EYE_XHIGH 1     /* at or beyond the maximum-x side */
#define ORV3D_EYE_XLOW  2     /* at or beyond the minimum-x side */
#define ORV3D_EYE_YHIGH 4
#define ORV3D_EYE_YLOW  8
#define ORV3D_EYE_TURN0 16    /* the projected base plane turns one way */
#define ORV3D_EYE_TURN1 32    /* ... or the other */

/* Indices of painter_bounds. */
enum {
    PB_EX, PB_EY, PB_FX, PB_LX, PB_HX, PB_TX, PB_FY, PB_LY, PB_HY, PB_TY
};

/* Per-draw preparation: frees the old node cache and, when the grid is
 * drawn at all, sets eye_flags and painter_bounds and builds the cache. */
void draw_prepare(struct Orv3dGraph *g);
/* Seams for what the chart labels and the contour lines prepare per draw;
 * null hooks do nothing. */
extern void (*draw_prepare_labels_hook)(struct Orv3dGraph *g);
extern void (*project_contour_points_hook)(struct Orv3dGraph *g);

int  eye_quadrant(struct Orv3dGraph *g);
/* Computes the ten bounds of grid data into b (and nothing else). */
void painter_bounds(struct Orv3dGraph *g, int b[10]);
/* The walk code 1..9 of cell (i, j). */
int  classify_cell(const int b[10], int i, int j);

/* A cell painter draws one cell, bar or node marker. */
typedef void (*OrvCellPainter)(struct Orv3dGraph *g, int i, int j, int code);
/* The current cell painter (one chart is painted at a time). */
extern OrvCellPainter current_cell_painter;

void walk_row(struct Orv3dGraph *g, int y, int x_from, int x_to, int step, int code);
void walk_column(struct Orv3dGraph *g, int x, int y_from, int y_to, int step, int code);
void walk_quadrant_by_x(struct Orv3dGraph *g, int x_from, int x_to, int x_step,
                        int y_from, int y_to, int y_step, int code);
void walk_quadrant_by_y(struct Orv3dGraph *g, int x_from, int x_to, int x_step,
                        int y_from, int y_to, int y_step, int code);
/* The whole walk over painter_bounds: four quadrants from their far
 * corners, then the eye column, the eye row and the eye cell. */
void walk_cells(struct Orv3dGraph *g);

#ifdef __cplusplus
}
#endif
#endif
