/* The pieces of the three-dimensional axis annotation, open for tests.
 * layout_axes_3d and draw_axes_3d are declared in axes_layout.h. */
#ifndef ORV3D_AXIS3D_H
#define ORV3D_AXIS3D_H

#ifdef __cplusplus
extern "C" {
#endif

struct Orv3dGraph;

/* The frame of a cube edge: origin at the edge's midpoint (half-extent
 * units), local x along the edge's axis. */
void edge_base_matrix(struct Orv3dGraph *g, double *m, int edge);
/* The label plane of an edge relative to its base frame e; sets the
 * negative-side, mirrored, orientation and title-turn bits of *flags. */
void edge_label_frame(struct Orv3dGraph *g, double *f, const double *e, int edge, int *flags);
/* Sets or clears the across bit of *flags for the axis of first_edge
 * (0, 4 or 8) from its screen direction and its longest label. */
void label_direction_flag(struct Orv3dGraph *g, int first_edge, int *flags, int longest);
/* Extends box {min x, max x, min y, max y} (normalised view) by a label at
 * position p along the edge frame m with label plane f; returns the
 * label's extent from the axis. */
double measure_label(struct Orv3dGraph *g, const double *m, const double *f, const char *text, double p,
                     int flags, double h, double box[4]);
/* Extends the box by the title rectangle (height th) in its frame. */
void measure_title(struct Orv3dGraph *g, const double *frame, const char *title, int flags, double th,
                   double box[4]);
/* Widens the x (or, for labels in the YZ plane, the y) range of the data
 * box {x low, y low, z low, x range, y range, z range} so that chart
 * labels attached to data fit; at most three passes; never shrinks. */
void fit_chart_labels(struct Orv3dGraph *g, double data[6]);

#ifdef __cplusplus
}
#endif
#endif
