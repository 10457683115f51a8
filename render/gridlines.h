/* Grid lines: the major ticks of each axis continued across the back walls
 * of the plot cube (in the flat chart, across the plot plane), in each
 * axis's own line style. */
#ifndef ORV3D_GRIDLINES_H
#define ORV3D_GRIDLINES_H

#ifdef __cplusplus
extern "C" {
#endif

struct Orv3dGraph;

/* Axis bits and face plane bits. */
#define ORV3D_GRID_X  3
#define ORV3D_GRID_Y  12
#define ORV3D_GRID_Z  48
#define ORV3D_GRID_PLANE_XY 15
#define ORV3D_GRID_PLANE_XZ 51
#define ORV3D_GRID_PLANE_YZ 60

/* Every grid line of the chart. */
void draw_grid_lines(struct Orv3dGraph *g);
/* The lines of one axis on one face; m maps the unit cube to the device,
 * corner is the face's first corner in unit cube coordinates.  Returns the
 * number of lines asked of draw_grid_line. */
int  draw_axis_grid(struct Orv3dGraph *g, const double *m, int axis_bits, int plane_bits, const double *corner);
/* One line at t in -1..1 along the axis; 1 when drawn. */
int  draw_grid_line(struct Orv3dGraph *g, const double *m, double t, int axis_bits, int plane_bits,
                    const double *corner);

#ifdef __cplusplus
}
#endif
#endif
