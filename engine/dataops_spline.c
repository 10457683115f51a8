/*
 * dataops_spline.c -- linear and cubic splines through the knots of one
 * grid line, as the subset resampling uses them.
 */
#include "dataops.h"

int segment_search(double q, const double *positions, int n)
{
    int m = 0;

    while (m < n && !(q <= positions[m]))
        m++;
    if (m == 0)
        return (n > 0 && q == positions[0]) ? 0 : -1;
    if (m == n)
        return n;
    return m - 1;
}

void spline_linear(const double *x, const double *y, int n, double *b, double *c, double *d)
{
    int i;
    (void)c;
    (void)d;
    for (i = 0; i + 1 < n; i++)
        b[i] = (y[i + 1] - y[i]) / (x[i + 1] - x[i]);
}

/* The slope at the first of three knots of the parabola through them. */
static double parabola_slope(double x0, double y0, double x1, double y1, double x2, double y2)
{
    double s01 = (y1 - y0) / (x1 - x0);
    double s12 = (y2 - y1) / (x2 - x1);
    return s01 + (x0 - x1) * (s12 - s01) / (x2 - x0);
}

void spline_cubic(const double *x, const double *y, int n, double *b, double *c, double *d)
{
    int i;

    if (n < 3) {
        spline_linear(x, y, n, b, c, d);
        return;
    }
    b[0] = parabola_slope(x[0], y[0], x[1], y[1], x[2], y[2]);
    b[n - 1] = parabola_slope(x[n - 1], y[n - 1], x[n - 2], y[n - 2], x[n - 3], y[n - 3]);

    /* Rows 1..n-2 of the tridiagonal system in the inner slopes; c holds
     * the reduced diagonal and d the reduced right-hand side meanwhile. */
    for (i = 1; i <= n - 2; i++) {
        double h0 = x[i] - x[i - 1], h1 = x[i + 1] - x[i];
        double s0 = (y[i] - y[i - 1]) / h0, s1 = (y[i + 1] - y[i]) / h1;
        double diag = 2.0 * (h0 + h1);
        double rhs = 3.0 * (h0 * s1 + h1 * s0);
        if (i == 1) {
            rhs -= h1 * b[0];
        } else {
            /* Row i-1's coefficient of b[i] is h of its left segment. */
            double sup_prev = x[i - 1] - x[i - 2];
            double w = h1 / c[i - 1];
            diag -= w * sup_prev;
            rhs -= w * d[i - 1];
        }
        if (i == n - 2)
            rhs -= h0 * b[n - 1];
        c[i] = diag;
        d[i] = rhs;
    }
    for (i = n - 2; i >= 1; i--) {
        double sup = (i < n - 2) ? (x[i] - x[i - 1]) : 0.0;
        b[i] = (d[i] - sup * (i < n - 2 ? b[i + 1] : 0.0)) / c[i];
    }

    for (i = 0; i + 1 < n; i++) {
        double h = x[i + 1] - x[i];
        double s = (y[i + 1] - y[i]) / h;
        double e = b[i] + b[i + 1] - 2.0 * s;
        c[i] = (s - b[i] - e) / h;
        d[i] = e / (h * h);
    }
    c[n - 1] = d[n - 1] = 0.0;
}

double spline_eval(double q, const double *x, const double *y, const double *b,
                   const double *c, const double *d, int n, double hole)
{
    int i;
    double t;

    if (n <= 0)
        return hole;
    i = segment_search(q, x, n);
    if (i < 0 || i > n - 1)
        return hole;
    t = q - x[i];
    return y[i] + ((d[i] * t + c[i]) * t + b[i]) * t;
}
