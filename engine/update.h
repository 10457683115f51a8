/*
 * update.h -- the chart update pass: brings everything that depends on the
 * attributes and the data up to date before a chart is drawn or its
 * derived values are read (data checks, default axis ranges, the visible
 * index window, the z and distribution ranges, contour levels, layout and
 * the view).
 */
#ifndef ORV3D_UPDATE_H
#define ORV3D_UPDATE_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

struct Orv3dGraph;

/* The whole pass for the given change bits; nothing happens for 0. */
void update_chart_state(struct Orv3dGraph *chart, int change_bits);

/* The data checks and ranges: validates both data sets, fills in default
 * axis ranges and computes the index window, the data z range and the
 * distribution range. */
void check_chart_data(struct Orv3dGraph *chart);

/* The visible index window over the surface working copy.  A window that
 * would hold no node (a count below 1) gets the count 0. */
void compute_index_window(struct Orv3dGraph *chart);

/* ZMIN and ZMAX against the data's z range: a user range may be wider than
 * the data but never cuts it off. */
void check_z_range(struct Orv3dGraph *chart);

/* Makes [*min, *max] non-empty, taking the data range (dmin, dmax) where a
 * use-default flag allows it and widening around a single value by powers
 * of ten otherwise.  Always ends; a non-finite single value gives [0, 1]. */
void fix_range(double *min, double *max, int32_t *min_flag, int32_t *max_flag,
               double dmin, double dmax);

/* The smallest distance between neighbouring positions; for a single
 * position its magnitude (1.0 when that is negligible against 1.0); 1.0
 * when there is no finite distance at all. */
double min_spacing(const double *positions, int count);

/* 1 when the surface working copy is usable grid data whose visible index
 * window holds no node (nothing of the plot is then drawn). */
int index_window_is_empty(const struct Orv3dGraph *chart);

#ifdef __cplusplus
}
#endif

#endif /* ORV3D_UPDATE_H */
