/* View set-up: the matrix chain that takes a data point to a device pixel,
 *
 *     device = viewport . perspective . rotation . data_to_cube . (x, y, z, 1)
 *
 * and the fit of the projected plot cube (with its annotation) into the plot
 * rectangle.  Every painter, the plot cube, the axes and picking read the
 * matrices from the chart record; none builds a view of its own. */
#ifndef ORV3D_VIEW_H
#define ORV3D_VIEW_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

struct Orv3dGraph;

/* The smallest plot rectangle side (in pixels) that still gets a view: the
 * fit leaves four pixels on each side, so 8 pixels or less would leave no
 * room or a mirrored picture. */
#define ORV3D_VIEW_MIN_SIDE 8

/* 1 for the three-dimensional view (bar chart, mesh or shaded surface),
 * 0 for the flat view. */
int  view_is_3d(const struct Orv3dGraph *g);

/* The cube half-extents hx, hy, hz (the normalised scales; hz is 1 in the
 * flat view).  Any of the outputs may be null. */
void view_half_extents(const struct Orv3dGraph *g, double *hx, double *hy, double *hz);

/* Builds every matrix of the chain, the eye point and the fitted box.
 * Returns 1 and sets view_ok when the view is usable; returns 0 with
 * view_ok 0 when there is nothing to draw into (no device context and no
 * window) or no room for a picture (a plot rectangle of 8 pixels or less,
 * an empty projected box). */
int  setup_view(struct Orv3dGraph *g);

/* Builds viewport and inverse_viewport from a projected box {x, y, width,
 * height}; the box is stored into view_box or replaced by it as the
 * normalised-view rule says.  Returns 0 (matrices untouched) when the plot
 * rectangle or the box leaves no room for a picture. */
int  fit_viewport(struct Orv3dGraph *g, const double box[4]);

/* box.x += box.width * xt; box.y += box.height * yt; box.width /= scale;
 * box.height /= scale.  A scale that is not a positive finite number leaves
 * the size as it was. */
void apply_viewport_scale(struct Orv3dGraph *g, double box[4], double scale, double xt, double yt);

/* data_to_cube and cube_to_data from the axis ranges {xmin, ymin, zmin,
 * xrange, yrange, zrange}; a range of exactly 0 gives the factor 1.0. */
void set_data_scaling_3d(struct Orv3dGraph *g, const double ranges[6]);
void set_data_scaling_2d(struct Orv3dGraph *g, const double ranges[6]);

/* eye_point = inverse_rotation . (0, 0, 2 . PERSPECTIVE_DEPTH, 1). */
void compute_eye_point(struct Orv3dGraph *g);

/* The target rectangle of the fit: the plot rectangle inside its border. */
void view_target_rect(const struct Orv3dGraph *g, int *x, int *y, int *w, int *h);

/* The cull of a zoomed or translated view: 1 when the device box {x, y,
 * width, height}, already divided by the coordinate scale, lies wholly
 * outside the plot rectangle (x >= rect x + width, y >= rect y + height,
 * x + width <= rect x or y + height <= rect y). */
int  box_outside_plot(const struct Orv3dGraph *g, int64_t x, int64_t y, int64_t w, int64_t h);

#ifdef __cplusplus
}
#endif
#endif
