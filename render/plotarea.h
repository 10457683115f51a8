/* The plot area: background, then the flat or the three-dimensional chart
 * in back-to-front order, clipped to the plot rectangle. */
#ifndef ORV3D_PLOTAREA_H
#define ORV3D_PLOTAREA_H

#ifdef __cplusplus
extern "C" {
#endif

struct Orv3dGraph;

/* Projection flags of PROJECT_ZMIN and PROJECT_ZMAX. */
#define ORV3D_PROJECT_CONTOURS 1
#define ORV3D_PROJECT_ZONES    2

void draw_plot_area(struct Orv3dGraph *g);
/* Fills the plot rectangle inside its border, draws the images and the
 * border, and leaves the clip set to the inside. */
void draw_plot_background(struct Orv3dGraph *g);
/* The rectangle the plot is clipped to: the graph rectangle inside its
 * border. */
struct Orv3dBox;
void plot_clip_rect(struct Orv3dGraph *g, struct Orv3dBox *r);
/* Contour lines (flag 1) and zones (flag 2) flattened onto the plane
 * z = plane_z of the cube. */
void draw_projected_contours(struct Orv3dGraph *g, int flags, double plane_z);
/* data_to_device = viewport . perspective . rotation . data_to_cube. */
void rebuild_data_to_device(struct Orv3dGraph *g);

#ifdef __cplusplus
}
#endif
#endif
