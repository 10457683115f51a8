/* Operations of other modules that the surface painter and the plot area
 * call and that are not built yet: the bar and scatter cell kinds and the
 * point painters.  Until a module provides one, the stand-in of the same
 * name in surface_seams.c stands for it; the module's own definition
 * replaces the stand-in (delete it there and this declaration here). */
#ifndef ORV3D_SURFACE_SEAMS_H
#define ORV3D_SURFACE_SEAMS_H

#ifdef __cplusplus
extern "C" {
#endif

struct Orv3dGraph;

/* cell kinds of bar and scatter charts */
void draw_bar(struct Orv3dGraph *g, int i, int j, int code);
void draw_scatter_node(struct Orv3dGraph *g, int i, int j, int code);

/* points of point data and markers of a flat scatter chart */
void draw_points_2d(struct Orv3dGraph *g);
void draw_grid_markers_2d(struct Orv3dGraph *g);
void draw_points_3d(struct Orv3dGraph *g);

#ifdef __cplusplus
}
#endif
#endif
