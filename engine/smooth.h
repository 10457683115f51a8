/*
 * smooth.h -- a centre-weighted average passed over a grid in place, and
 * a shaded-relief map of a grid lit from a given direction.
 */
#ifndef ORV3D_SMOOTH_H
#define ORV3D_SMOOTH_H

#include "orv3d_data.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The hole value of a shaded-relief map: nodes without a slope. */
#define ORV3D_SHADE_HOLE (-100.0)

/* Smooths the values of a grid or irregular grid in place: each node
 * becomes the mean of itself (weight `weight`) and its eight neighbours
 * (together 1 - weight, falling off with distance), holes left out.
 * Nothing happens unless 0 <= weight < 1, for point data (traced), for an
 * unusable data set, or when memory is short. */
void Orv3dDataSmooth(Orv3dData *data, double weight);

/* A new data set on the same grid whose values are the brightness (0..1)
 * of the surface lit from sweep and rise (degrees); scale flattens the
 * relief (0: the automatic scale); ambient and intensity are clamped to
 * 0..1.  Nodes without a slope hold ORV3D_SHADE_HOLE.  None (traced) for
 * point data, grids smaller than 2 x 2, unusable data or short memory. */
Orv3dData *Orv3dDataShaded(const Orv3dData *data, double sweep, double rise, double scale,
                           double ambient, double intensity);

/* The scale that Orv3dDataShaded uses for scale 0: sqrt(3) times the mean
 * signed slope in x plus y over the nodes that have one; 1 when none has. */
double shade_auto_scale(const Orv3dData *data);

/* The mean of the non-hole values among nine by their weights; the hole
 * when their weights sum to 0. */
double smooth_weighted_mean(const double values[9], double hole, const double weights[9]);

#ifdef __cplusplus
}
#endif

#endif /* ORV3D_SMOOTH_H */
