/* 4 x 4 homogeneous matrices and 3-vectors: the arithmetic of the view. */
#include "matrix.h"

#include <math.h>
#include <string.h>

/* Composes the 4 x 4 matrices of the view and pushes points through them down to integer device
   coordinates. The builders start from the identity and join m through matrix_post_multiply, while
   matrix_rotate and the in-place variants edit the affected columns directly. Both point
   transforms finish in divide_out, and device_coord then turns one coordinate into an integer. The
   functions share no changing state: they touch only the arrays passed in, so the order of calls
   matters only through what the matrix already holds. */
static const double identity_matrix[16] = {
    1.0, 0.0, 0.0, 0.0,
    0.0, 1.0, 0.0, 0.0,
    0.0, 0.0, 1.0, 0.0,
    0.0, 0.0, 0.0, 1.0
};

void matrix_identity(double *m)
{
    memcpy(m, identity_matrix, sizeof identity_matrix);
}

void matrix_copy(const double *src, double *dst)
{
    /* memcpy may not be given overlapping blocks, so copying a matrix onto itself is skipped. */
    if (src != dst)
        memcpy(dst, src, 16 * sizeof(double));
}

/* out must not overlap a or b: each row of a is read again for all four columns, so with out equal
   to a, writing out[0] would spoil the value that out[1] still needs. */
static void multiply_into(const double *a, const double *b, double *out)
{
    int r, c;
    for (r = 0; r < 4; r++) {
        const double *ar = a + 4 * r;
        for (c = 0; c < 4; c++)
            out[4 * r + c] = ar[0] * b[c] + ar[1] * b[4 + c] + ar[2] * b[8 + c] + ar[3] * b[12 + c];
    }
}

void matrix_multiply(const double *a, const double *b, double *out)
{
    /* A caller passing its own operand as the output gets the product all
     * the same, never a half-overwritten matrix. */
    if (out == a || out == b) {
        matrix_post_multiply(a, b, out);
        return;
    }
    multiply_into(a, b, out);
}

/* The product is complete in t before out is touched, which is what lets the builders below pass m
   as both operand and result. */
void matrix_post_multiply(const double *a, const double *b, double *out)
{
    double t[16];
    multiply_into(a, b, t);
    memcpy(out, t, sizeof t);
}

/* Columns p and q of m become (c.p + s.q, -s.p + c.q). */
static void turn_columns(double *m, int p, int q, double c, double s)
{
    int r;
    for (r = 0; r < 4; r++) {
        /* Both old values are saved first because each new column mixes the two. */
        double vp = m[4 * r + p], vq = m[4 * r + q];
        m[4 * r + p] = c * vp + s * vq;
        m[4 * r + q] = -s * vp + c * vq;
    }
}

/* The two columns a rotation about the axis changes, ordered so that the
 * product is turn_columns(p, q, cos, sin): x turns columns 1 and 2, y
 * columns 2 and 0, z columns 0 and 1. */
static int axis_columns(int axis, int *p, int *q)
{
    switch (axis) {
    case 0: *p = 1; *q = 2; return 1;
    case 1: *p = 2; *q = 0; return 1;
    case 2: *p = 0; *q = 1; return 1;
    default: return 0;
    }
}

void matrix_rotate(double *m, int axis, double degrees)
{
    int p, q, r;
    if (!axis_columns(axis, &p, &q))
        return;
    /* Leaves m bit for bit as it was. */
    if (degrees == 0.0)
        return;
    /* The cosine of 90 degrees computed in doubles is a tiny non-zero number, so the quarter turn
       swaps the columns instead. About z on the identity, row 0 goes from (1, 0) to (0, -1) and
       row 1 from (0, 1) to (1, 0), which carries the x axis onto the y axis. Only these exact
       angles take a shortcut; 270, for example, goes through sine and cosine. */
    if (degrees == 90.0) {            /* c = 0, s = 1 */
        for (r = 0; r < 4; r++) {
            double vp = m[4 * r + p], vq = m[4 * r + q];
            m[4 * r + p] = vq;
            m[4 * r + q] = -vp;
        }
    } else if (degrees == -90.0) {    /* c = 0, s = -1 */
        for (r = 0; r < 4; r++) {
            double vp = m[4 * r + p], vq = m[4 * r + q];
            m[4 * r + p] = -vq;
            m[4 * r + q] = vp;
        }
    } else if (degrees == 180.0) {    /* c = -1, s = 0 */
        for (r = 0; r < 4; r++) {
            m[4 * r + p] = -m[4 * r + p];
            m[4 * r + q] = -m[4 * r + q];
        }
    } else {
        double a = degrees * ORV_DEG_TO_RAD;
        turn_columns(m, p, q, cos(a), sin(a));
    }
}

void matrix_rotate_product(double *m, int axis, double degrees)
{
    double rot[16];
    double a = degrees * ORV_DEG_TO_RAD, c = cos(a), s = sin(a);
    matrix_identity(rot);
    switch (axis) {
    case 0: rot[5] = c; rot[6] = -s; rot[9] = s;  rot[10] = c; break;
    case 1: rot[0] = c; rot[2] = s;  rot[8] = -s; rot[10] = c; break;
    case 2: rot[0] = c; rot[1] = -s; rot[4] = s;  rot[5] = c;  break;
    /* An unknown axis leaves before the product, so m is unchanged. */
    default: return;
    }
    matrix_post_multiply(m, rot, m);
}

void matrix_translate(double *m, double tx, double ty, double tz)
{
    double t[16];
    matrix_identity(t);
    t[3] = tx;
    t[7] = ty;
    t[11] = tz;
    matrix_post_multiply(m, t, m);
}

/* Column 3 gains tx times column 0, ty times column 1 and tz times column 2, which is all that a
   product with a translation changes. All four rows take part, so a perspective row in m is
   carried along correctly. */
void matrix_translate_in_place(double *m, double tx, double ty, double tz)
{
    int r;
    for (r = 0; r < 4; r++) {
        double *row = m + 4 * r;
        if (tx != 0.0) row[3] += tx * row[0];
        if (ty != 0.0) row[3] += ty * row[1];
        if (tz != 0.0) row[3] += tz * row[2];
    }
}

void matrix_scale(double *m, double sx, double sy, double sz)
{
    double s[16];
    matrix_identity(s);
    s[0] = sx;
    s[5] = sy;
    s[10] = sz;
    matrix_post_multiply(m, s, m);
}

static void scale_column(double *m, int c, double k)
{
    int r;
    /* Mirroring is a plain change of sign, in all four rows including the perspective row. */
    if (k == -1.0) {
        for (r = 0; r < 4; r++)
            m[4 * r + c] = -m[4 * r + c];
    } else {
        for (r = 0; r < 4; r++)
            m[4 * r + c] *= k;
    }
}

/* At most one factor is applied in a call: (3, 2, 1) doubles column 1 and leaves column 0 alone. */
void matrix_scale_in_place(double *m, double sx, double sy, double sz)
{
    if (sy != 1.0)
        scale_column(m, 1, sy);
    else if (sx != 1.0)
        scale_column(m, 0, sx);
    else if (sz != 1.0)
        scale_column(m, 2, sz);
}

/* Replaces m rather than multiplying into it. A point then gets w = 1 - z / d: with d = 10 and z =
   5, w is 0.5 and the divide doubles x and y. d must not be zero, and a point at z = d has w = 0. */
void matrix_perspective(double *m, double d)
{
    matrix_identity(m);
    m[14] = -1.0 / d;
}

/* With v[3] at 0 the results are infinite or NaN; device_coord clamps the former and turns the
   latter into 0. */
static void divide_out(const double *v, double *out)
{
    double inv = 1.0 / v[3];
    out[0] = v[0] * inv;
    out[1] = v[1] * inv;
    out[2] = v[2] * inv;
    out[3] = 1.0;
}

void transform_point(const double *m, const double *p, double *out)
{
    /* The coordinates are copied out and the result is gathered in v, so writing out cannot
       disturb a p that is the same array. */
    double v[4], x = p[0], y = p[1], z = p[2], w = p[3];
    int r;
    if (w == 1.0) {
        for (r = 0; r < 4; r++)
            v[r] = m[4 * r] * x + m[4 * r + 1] * y + m[4 * r + 2] * z + m[4 * r + 3];
    } else {
        for (r = 0; r < 4; r++)
            v[r] = m[4 * r] * x + m[4 * r + 1] * y + m[4 * r + 2] * z + m[4 * r + 3] * w;
    }
    divide_out(v, out);
}

/* Starts from column 3 times w and adds one matrix column for each coordinate that is not zero;
   the divide is the same as in transform_point. */
void transform_point_perspective(const double *m, const double *p, double *out)
{
    double v[4], x = p[0], y = p[1], z = p[2], w = p[3];
    int r;
    for (r = 0; r < 4; r++)
        v[r] = w == 1.0 ? m[4 * r + 3] : (w == 0.0 ? 0.0 : m[4 * r + 3] * w);
    if (x != 0.0)
        for (r = 0; r < 4; r++) v[r] += m[4 * r] * x;
    if (y != 0.0)
        for (r = 0; r < 4; r++) v[r] += m[4 * r + 1] * y;
    if (z != 0.0)
        for (r = 0; r < 4; r++) v[r] += m[4 * r + 2] * z;
    divide_out(v, out);
}

void vec_sub(const double *a, const double *b, double *out)
{
    out[0] = a[0] - b[0];
    out[1] = a[1] - b[1];
    out[2] = a[2] - b[2];
}

double vec_dot(const double *a, const double *b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

void vec_cross(const double *a, const double *b, double *out)
{
    /* Temporaries let out be a or b. */
    double t0 = a[1] * b[2] - a[2] * b[1];
    double t1 = a[2] * b[0] - a[0] * b[2];
    double t2 = a[0] * b[1] - a[1] * b[0];
    out[0] = t0;
    out[1] = t1;
    out[2] = t2;
}

void vec_normalize(const double *v, double *out)
{
    double len2 = v[0] * v[0] + v[1] * v[1] + v[2] * v[2];
    double k;
    if (!(len2 > 0.0)) {
        /* No direction to keep: a zero vector (or NaN) gives the zero
         * vector rather than NaNs that would reach the device. */
        out[0] = out[1] = out[2] = 0.0;
        return;
    }
    /* Components around 1e200 overflow when squared. Dividing by the largest magnitude leaves a
       component of size 1 and a squared length between 1 and 3, so the recursion goes one level
       deep. */
    if (isinf(len2)) {
        /* Too long to square: bring it into range first. */
        double m = fabs(v[0]), t[3];
        if (fabs(v[1]) > m) m = fabs(v[1]);
        if (fabs(v[2]) > m) m = fabs(v[2]);
        /* An infinite component cannot be scaled, since infinity over infinity is NaN, so it gives
           the zero vector too. */
        if (isinf(m)) {
            out[0] = out[1] = out[2] = 0.0;
            return;
        }
        t[0] = v[0] / m; t[1] = v[1] / m; t[2] = v[2] / m;
        vec_normalize(t, out);
        return;
    }
    k = 1.0 / sqrt(len2);
    out[0] = v[0] * k;
    out[1] = v[1] * k;
    out[2] = v[2] * k;
}

int device_coord(double v)
{
    /* Kept within +-2^30 so that differences and products of device
     * coordinates (turns, cross products) stay exact in 64 bits. */
    const double limit = 1073741824.0;
    /* For example 2.7 becomes 3.2 and gives 3, while -2.7 becomes -2.2 and gives -2: negative
       values do not round as mirror images of positive ones. */
    v += 0.5;
    /* NaN fails both limit tests below and would reach the conversion to int, which is undefined
       for it. */
    if (v != v)
        return 0;
    if (v >= limit)
        return (int)limit;
    if (v <= -limit)
        return -(int)limit;
    return (int)v;   /* the conversion truncates toward zero */
}
