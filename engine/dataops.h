/*
 * dataops.h -- operations on whole data sets that the data object offers
 * to hosts: a deep copy, a subset resampled on a new regular grid with
 * linear or cubic splines, the replacement of one value by another, and
 * (smooth.h) smoothing and shaded relief.
 */
#ifndef ORV3D_DATAOPS_H
#define ORV3D_DATAOPS_H

#include "orv3d_data.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Interpolation methods of Orv3dDataWindow; any value but 2 is linear. */
#define ORV3D_INTERPOLATE_LINEAR 1
#define ORV3D_INTERPOLATE_CUBIC  2

/* A new data set of the same layout with copies of all arrays (free with
 * Orv3dFreeData(copy, 1)); none for none, an unknown type or short memory. */
Orv3dData *Orv3dDataCopy(const Orv3dData *data);

/* A new regular grid of numx x numy nodes running upward from the smaller
 * to the larger of xs, xe (and ys, ye), resampled from a grid or irregular
 * grid one axis at a time; holes stay holes.  None (traced) for point data,
 * an unusable source, non-finite bounds, an empty range or short memory;
 * none without a message for a null source or counts below 2. */
Orv3dData *Orv3dDataWindow(const Orv3dData *data, double xs, double ys, double xe, double ye,
                           int numx, int numy, int method);

/* Replaces every value exactly equal to old_value (for point data every x,
 * y and z) by new_value; the number of numbers replaced. */
int Orv3dDataUpdateDataValue(Orv3dData *data, double old_value, double new_value);

/* ---- the spline of one line (dataops_spline.c) -------------------------- */

/* The segment i with positions[i] < q <= positions[i+1]; 0 exactly at the
 * first position; -1 before it; n beyond the last. */
int segment_search(double q, const double *positions, int n);
/* Slopes b of straight segments; c and d stay as they are (callers zero
 * them). */
void spline_linear(const double *x, const double *y, int n, double *b, double *c, double *d);
/* A cubic Hermite spline, n >= 3, continuous in its second derivative,
 * with end slopes from parabolas through the three end knots. */
void spline_cubic(const double *x, const double *y, int n, double *b, double *c, double *d);
/* The spline's value at q, or `hole` outside its knots (or without any). */
double spline_eval(double q, const double *x, const double *y, const double *b,
                   const double *c, const double *d, int n, double hole);

#ifdef __cplusplus
}
#endif

#endif /* ORV3D_DATAOPS_H */
