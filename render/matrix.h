/* 4 x 4 homogeneous matrices and 3-vectors of doubles.
 *
 * A matrix is sixteen doubles, row-major: element (r, c) is m[4r + c].
 * Points are column vectors, applied as p' = M . p, so the translation sits
 * in entries 3, 7 and 11 and the perspective row is entries 12 to 15.
 * Post-multiplying M by X (M <- M . X) makes X act on a point before
 * everything already in M.  Angles are in degrees.  Nothing here allocates. */
#ifndef ORV3D_MATRIX_H
#define ORV3D_MATRIX_H

#ifdef __cplusplus
extern "C" {
#endif

/* A matrix is double[16]; a homogeneous point is double[4] (x, y, z, w),
 * 3-D callers setting w = 1.0; a 3-vector is double[3]. */

#define ORV_DEG_TO_RAD 0.017453292519943295

void matrix_identity(double *m);
void matrix_copy(const double *src, double *dst);
/* out = a . b.  An out that is also a or b is computed through a temporary,
 * so the result is the product in every case. */
void matrix_multiply(const double *a, const double *b, double *out);
/* out = a . b through a temporary; out may be a or b. */
void matrix_post_multiply(const double *a, const double *b, double *out);
/* m <- m . R(axis, angle), axis 0 = x, 1 = y, 2 = z, in place; 0, 90, -90
 * and 180 degrees are exact (no sine or cosine).  Other axes do nothing. */
void matrix_rotate(double *m, int axis, double degrees);
/* The same product built from sine and cosine, without shortcuts. */
void matrix_rotate_product(double *m, int axis, double degrees);
/* m <- m . T(tx, ty, tz). */
void matrix_translate(double *m, double tx, double ty, double tz);
void matrix_translate_in_place(double *m, double tx, double ty, double tz);
/* m <- m . S(sx, sy, sz). */
void matrix_scale(double *m, double sx, double sy, double sz);
/* Scales one column in place: column 1 by sy when sy is not 1, else column
 * 0 by sx when sx is not 1, else column 2 by sz when sz is not 1. */
void matrix_scale_in_place(double *m, double sx, double sy, double sz);
/* m = identity with entry 14 = -1/d. */
void matrix_perspective(double *m, double d);

/* out = M . p with x, y, z divided by the resulting w; out w = 1.0.
 * out may be p. */
void transform_point(const double *m, const double *p, double *out);
/* The same result computed by columns, skipping zero coordinates. */
void transform_point_perspective(const double *m, const double *p, double *out);

void   vec_sub(const double *a, const double *b, double *out);
double vec_dot(const double *a, const double *b);
void   vec_cross(const double *a, const double *b, double *out);
/* out = v / |v|; the zero vector gives the zero vector. */
void   vec_normalize(const double *v, double *out);

/* A transformed coordinate as a device integer: + 0.5, truncated toward
 * zero, clamped to +-2^30 (NaN gives 0). */
int device_coord(double v);

#ifdef __cplusplus
}
#endif
#endif
