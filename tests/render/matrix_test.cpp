// Matrices and vectors: exact shortcuts, products, the perspective divide.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "matrix.h"

namespace {

void sample_matrix(double m[16])
{
    // not symmetric, no zero entries, a perspective row
    for (int k = 0; k < 16; k++)
        m[k] = 0.37 * (k + 1) - 0.11 * k * k + (k % 3 == 0 ? 1.5 : -0.25);
    // Replaces the formula's -16.26. With a bottom row other than 0 0 0 1, a product has to carry
    // the fourth row too, and a transformed point gets a divisor other than 1.
    m[14] = -0.2;
}

// Reference product for the tests below, stored by rows: entry (r, c) sits at 4 * r + c. out must
// be a separate array, because a and b are still read after the first entries of out are written.
void plain_product(const double a[16], const double b[16], double out[16])
{
    for (int r = 0; r < 4; r++)
        for (int c = 0; c < 4; c++) {
            double s = 0;
            for (int k = 0; k < 4; k++)
                s += a[4 * r + k] * b[4 * k + c];
            out[4 * r + c] = s;
        }
}

}  // namespace

TEST(MatrixRotate, NinetyAboutXGivesExactEntries)
{
    double m[16];
    matrix_identity(m);
    matrix_rotate(m, 0, 90.0);
    // Points are column vectors, so a positive quarter turn about axis 0 takes +y to +z: column 1
    // of the matrix reads 0, 0, 1.
    const double want[16] = {1, 0, 0, 0,  0, 0, -1, 0,  0, 1, 0, 0,  0, 0, 0, 1};
    // No tolerance here: the cosine of 90 degrees computed from a rounded pi is about 6e-17, so a
    // rotation that simply calls cos and sin would fail on the zero entries.
    for (int k = 0; k < 16; k++)
        EXPECT_EQ(m[k], want[k]) << "entry " << k;
}

TEST(MatrixRotate, QuarterAndHalfTurnsAreExactOnEveryAxis)
{
    struct Case { int axis; double deg; double want[9]; };
    const Case cases[] = {
        {0, -90, {1, 0, 0,  0, 0, 1,  0, -1, 0}},
        {0, 180, {1, 0, 0,  0, -1, 0,  0, 0, -1}},
        {1, 90,  {0, 0, 1,  0, 1, 0,  -1, 0, 0}},
        {1, -90, {0, 0, -1,  0, 1, 0,  1, 0, 0}},
        {1, 180, {-1, 0, 0,  0, 1, 0,  0, 0, -1}},
        {2, 90,  {0, -1, 0,  1, 0, 0,  0, 0, 1}},
        {2, -90, {0, 1, 0,  -1, 0, 0,  0, 0, 1}},
        {2, 180, {-1, 0, 0,  0, -1, 0,  0, 0, 1}},
    };
    for (const Case &c : cases) {
        double m[16];
        matrix_identity(m);
        matrix_rotate(m, c.axis, c.deg);
        // want holds just the 3 x 3 rotation block, so its rows are 3 apart while those of m are 4
        // apart.
        for (int r = 0; r < 3; r++)
            for (int k = 0; k < 3; k++)
                EXPECT_EQ(m[4 * r + k], c.want[3 * r + k])
                    << "axis " << c.axis << " angle " << c.deg << " entry " << r << "," << k;
    }
}

TEST(MatrixRotate, ZeroLeavesMatrixBitIdentical)
{
    double m[16], before[16];
    sample_matrix(m);
    m[3] = -0.0;  // a negative zero must survive too
    // The comparison is by bytes because == treats -0.0 and 0.0 as equal. Even a product with an
    // exact identity could turn the -0.0 into 0.0 by adding positive zeros to it.
    std::memcpy(before, m, sizeof m);
    for (int axis = 0; axis < 3; axis++) {
        matrix_rotate(m, axis, 0.0);
        EXPECT_EQ(0, std::memcmp(before, m, sizeof m)) << "axis " << axis;
    }
}

TEST(MatrixRotate, AgreesWithRotateProduct)
{
    // Mixes quarter turns in both directions, angles beyond 180, ordinary angles and one near
    // zero, so a special case inside matrix_rotate is held to the same result as the general
    // product.
    const double angles[] = {0, 90, -90, 180, -180, 270, 360, 30, -45, 45, 123.4, -271.5, 1e-7};
    for (int axis = 0; axis < 3; axis++)
        for (double a : angles) {
            double m1[16], m2[16];
            sample_matrix(m1);
            sample_matrix(m2);
            matrix_rotate(m1, axis, a);
            matrix_rotate_product(m2, axis, a);
            for (int k = 0; k < 16; k++)
                EXPECT_NEAR(m1[k], m2[k], 1e-12) << "axis " << axis << " angle " << a << " entry " << k;
        }
}

TEST(MatrixRotate, RotationTimesInverseRotationIsIdentity)
{
    for (int axis = 0; axis < 3; axis++) {
        double m[16];
        matrix_identity(m);
        matrix_rotate(m, axis, 37.0);
        matrix_rotate(m, axis, -37.0);
        // Indices 0, 5, 10 and 15, the multiples of 5, are the diagonal of a 4 x 4 matrix.
        for (int k = 0; k < 16; k++)
            EXPECT_NEAR(m[k], (k % 5 == 0) ? 1.0 : 0.0, 1e-15);
    }
}

TEST(MatrixProduct, AliasedOutputEqualsPlainProduct)
{
    double a[16], b[16], want[16];
    sample_matrix(a);
    matrix_identity(b);
    matrix_rotate_product(b, 1, 33.0);
    // Entries 3 and 7 are the x and y translation. b is therefore a rotation with a translation,
    // and its bottom row stays 0 0 0 1, while a has a full bottom row.
    b[3] = 2.0; b[7] = -1.0;
    // The expected values are computed before any aliased call. A product that wrote into its
    // output while still reading the same array as input would mix new entries into later sums and
    // miss them.
    plain_product(a, b, want);

    double out[16];
    matrix_copy(a, out);
    matrix_post_multiply(out, b, out);          // out is a
    for (int k = 0; k < 16; k++) EXPECT_DOUBLE_EQ(out[k], want[k]);

    double bb[16];
    matrix_copy(b, bb);
    matrix_post_multiply(a, bb, bb);            // out is b
    for (int k = 0; k < 16; k++) EXPECT_DOUBLE_EQ(bb[k], want[k]);

    double am[16];
    matrix_copy(a, am);
    matrix_multiply(am, b, am);                 // the plain product aliased as well
    for (int k = 0; k < 16; k++) EXPECT_DOUBLE_EQ(am[k], want[k]);

    double sq[16], want_sq[16];
    matrix_copy(a, sq);
    plain_product(a, a, want_sq);
    matrix_multiply(sq, sq, sq);                // all three the same record
    for (int k = 0; k < 16; k++) EXPECT_DOUBLE_EQ(sq[k], want_sq[k]);
}

TEST(MatrixProduct, TranslateAndScaleVariantsAgree)
{
    double a[16], b[16];
    sample_matrix(a);
    matrix_copy(a, b);
    matrix_translate(a, 1.5, 0.0, -2.25);
    matrix_translate_in_place(b, 1.5, 0.0, -2.25);
    for (int k = 0; k < 16; k++) EXPECT_NEAR(a[k], b[k], 1e-12) << k;

    double m[16], before[16];
    sample_matrix(m);
    std::memcpy(before, m, sizeof m);
    matrix_scale_in_place(m, 1.0, -1.0, 1.0);
    for (int k = 0; k < 16; k++) {
        // Scaling multiplies on the right, so the y factor reaches column 1, which is entries 1,
        // 5, 9 and 13, bottom row included. Factors of 1 and -1 round nothing, hence the exact
        // comparison.
        if (k % 4 == 1) EXPECT_EQ(m[k], -before[k]) << k;
        else EXPECT_EQ(m[k], before[k]) << k;
    }
    matrix_copy(before, a);
    matrix_scale(a, 1.0, -1.0, 1.0);
    for (int k = 0; k < 16; k++) EXPECT_EQ(a[k], m[k]) << k;
}

TEST(MatrixTransform, PerspectiveDivide)
{
    double p[16];
    matrix_perspective(p, 5.0);
    EXPECT_EQ(p[14], -0.2);
    // With distance 5 the divisor is 1 - 2.5 / 5 = 0.5, so x, y and z double to 2, 4 and 5. The
    // fourth component comes back as 1, not as the divisor.
    const double in[4] = {1.0, 2.0, 2.5, 1.0};
    double a[4], b[4];
    transform_point(p, in, a);
    transform_point_perspective(p, in, b);
    EXPECT_DOUBLE_EQ(a[0], 2.0); EXPECT_DOUBLE_EQ(a[1], 4.0); EXPECT_DOUBLE_EQ(a[2], 5.0);
    EXPECT_EQ(a[3], 1.0);
    for (int k = 0; k < 4; k++) EXPECT_DOUBLE_EQ(a[k], b[k]);
}

TEST(MatrixTransform, ColumnFormMatchesFullProduct)
{
    double m[16];
    sample_matrix(m);
    // Covers points with zero coordinates, which leave columns out of the sum, and fourth
    // components of 1, 2 and 0. With the sample matrix the divisor stays away from zero; the
    // smallest, for (1.5, -2, 0.25, 1), is about -4.36.
    const double pts[][4] = {{0, 0, 0, 1}, {1, 0, 0, 1}, {0, -2, 0, 1}, {0, 0, 3, 1},
                             {1.5, -2, 0.25, 1}, {1, 2, 3, 2}, {1, 2, 3, 0}};
    for (const auto &p : pts) {
        double a[4], b[4];
        transform_point(m, p, a);
        transform_point_perspective(m, p, b);
        for (int k = 0; k < 3; k++) EXPECT_NEAR(a[k], b[k], 1e-12 * (1 + std::fabs(a[k])));
    }
}

TEST(Vectors, CrossDotAndNormalize)
{
    const double x[3] = {1, 0, 0}, y[3] = {0, 1, 0};
    double c[3];
    vec_cross(x, y, c);
    EXPECT_EQ(c[0], 0.0); EXPECT_EQ(c[1], 0.0); EXPECT_EQ(c[2], 1.0);
    EXPECT_EQ(vec_dot(x, y), 0.0);
    double a[3] = {1, 2, 3};
    // The inputs must be read before the output is stored. If a[0] were overwritten with -3 first,
    // the last component would become -3 * 1 - 2 * 0 = -3 instead of 1.
    vec_cross(a, y, a);  // aliased output
    EXPECT_EQ(a[0], -3.0); EXPECT_EQ(a[1], 0.0); EXPECT_EQ(a[2], 1.0);

    const double v[3] = {3, 0, 4};
    double n[3];
    vec_normalize(v, n);
    EXPECT_DOUBLE_EQ(n[0], 0.6); EXPECT_DOUBLE_EQ(n[2], 0.8);

    // A zero vector has no direction; the result is zeros rather than the NaN that 0 / 0 would
    // give.
    const double zero[3] = {0, 0, 0};
    vec_normalize(zero, n);
    EXPECT_EQ(n[0], 0.0); EXPECT_EQ(n[1], 0.0); EXPECT_EQ(n[2], 0.0);

    // Squaring 1e200 overflows a double, so the length cannot come from a plain sum of squares;
    // that would be infinite and turn the result into zeros.
    const double huge[3] = {1e200, 0, 1e200};
    vec_normalize(huge, n);
    EXPECT_NEAR(n[0], std::sqrt(0.5), 1e-15);
    EXPECT_NEAR(n[2], std::sqrt(0.5), 1e-15);
}

TEST(DeviceCoord, AddsHalfAndTruncatesTowardZeroWithinRange)
{
    struct Case { double v; int want; };
    // Adding 0.5 and truncating is not symmetric: 2.5 gives 3, but -1.6 becomes -1.1 and then -1,
    // and -0.7 becomes -0.2 and then 0. Values are limited to plus or minus 2^30 and NaN gives 0,
    // since converting an out-of-range double to int is undefined in C++.
    const Case cases[] = {
        {2.4, 2}, {2.5, 3}, {-0.7, 0}, {-1.6, -1}, {-0.5, 0},
        {1e12, 1073741824}, {-1e12, -1073741824}, {NAN, 0}, {INFINITY, 1073741824},
        {-INFINITY, -1073741824}, {1073741823.2, 1073741823},
    };
    for (const Case &c : cases)
        EXPECT_EQ(device_coord(c.v), c.want) << c.v;
}
