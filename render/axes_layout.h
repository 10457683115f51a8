/* The axis layout passes as the view set-up sees them: each returns the box
 * {x, y, width, height} that the plot cube (or plot plane) and its
 * annotation occupy before the viewport maps them, and the data box
 * {x low, y low, z low, x range, y range, z range} the data scaling is built
 * from.  Both write the three axis scale records. */
#ifndef ORV3D_AXES_LAYOUT_H
#define ORV3D_AXES_LAYOUT_H

#ifdef __cplusplus
extern "C" {
#endif

struct Orv3dGraph;

void layout_axes_3d(struct Orv3dGraph *g, double anno_box[4], double data_box[6]);
void layout_axes_2d(struct Orv3dGraph *g, double anno_box[4], double data_box[6]);

/* The data ranges of the three-dimensional axes: x low, x high, y low,
 * y high, z low, z high. */
void data_ranges_3d(struct Orv3dGraph *g, double ends[6]);
/* The data ranges of the flat chart's axes: x low, x high, y low, y high. */
void axis_data_ranges_2d(struct Orv3dGraph *g, double ends[4]);

/* Drawing passes: the flat chart's axes, the three-dimensional annotation,
 * and the grid lines (gridlines.h). */
void draw_axes_2d(struct Orv3dGraph *g);
void draw_axes_3d(struct Orv3dGraph *g);

/* The eight unit-cube corners through mirror (1, -1, 1) . perspective .
 * rotation . half-extent scale, with the perspective divide, into
 * cube_corners. */
void project_cube_corners(struct Orv3dGraph *g);

#ifdef __cplusplus
}
#endif
#endif
