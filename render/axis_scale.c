/* Axis scaling: nice numbers, the step and range of an axis, the number
 * format and the texts of its tick labels, and the walk over the labelled
 * values of each annotation method. */
#include "axis.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

#include "graph.h"
#include "text.h"

/* Turns a data range into an axis step, limits and number format, and then walks the labelled
   positions of that axis. scale_axis stores the results in an OrvAxisScale: axis_ticks picks the
   step and limits, and the decimal codes of these choose the format. axis_for_each_label reads the
   stored scale, so scaling has to come first where values or value labels are walked. It selects a
   walker by annotation method, and the walker passes its labels to the callback one at a time and
   records first_major in the scale. */
int decimal_code(double v)
{
    double c;
    if (v == 0.0)
        return ORV3D_ZERO_CODE;
    /* The code is the negated decade: 0.05 gives 2 and 250 gives -2. The small nudge keeps a power
       of ten in its own decade when log10 lands just below the integer. */
    c = -floor(log10(fabs(v)) + 1e-13);
    if (!(c == c))
        return ORV3D_ZERO_CODE;
    /* Clamping comes before the cast, so an infinite value cannot overflow the int. */
    if (c > ORV3D_ZERO_CODE)
        return ORV3D_ZERO_CODE;
    if (c < -ORV3D_ZERO_CODE)
        return -ORV3D_ZERO_CODE;
    return (int)c;
}

double nice_number(double x, int mode)
{
    /* Splits |x| into r times a power of ten and rounds r to 1, 2, 5 or 10; the sign is dropped.
       23 has r = 2.3, so the nearest mode gives 20 and the ceiling mode 50. */
    double a, p, r, f, e;
    if (x == 0.0 || !(x == x))
        return 0.0;
    a = fabs(x);
    e = floor(log10(a) + 1e-13);
    if (!isfinite(e))
        return a;
    p = pow(10.0, (double)(int)e);
    /* When the power of ten underflows or overflows, |x| is returned unrounded. */
    if (!(p > 0.0) || !isfinite(p))
        return a;
    r = a / p;
    if (mode == ORV3D_NICE_NEAREST)
        f = r < 1.5 ? 1.0 : r < 3.0 ? 2.0 : r < 7.0 ? 5.0 : 10.0;
    else
        f = r <= 1.0 ? 1.0 : r <= 2.0 ? 2.0 : r <= 5.0 ? 5.0 : 10.0;
    return f * p;
}

void axis_ticks(double w, double L, double f, double m, double M, int exact,
                double *step, double *low, double *high, int *decimals)
{
    /* Example: m = 0.3, M = 9.7 and n = 6 give R = 9.4 and a raw step of 1.88, rounded to 2. The
       half step is 1, so the limits become 0 and 10, with 0 decimals. */
    double R, s, h, lo, hi;
    int n = 2;

    /* The sum skips the division when w * f is zero or vanishingly small; n then stays 2, which
       also keeps n - 1 from being zero below. */
    if (w * f + 1.0 != 1.0) {
        double c = ceil((w + L) / (w * f) - 1e-13);
        if (c > 2.0)
            n = c < 1e6 ? (int)c : 1000000;   /* NaN and small counts stay 2 */
    }
    /* A single value gets a range of its own: 5 becomes 4 to 6 with step 2. */
    R = M - m;
    if (R == 0.0) {
        *step = 2.0;
        *low = m - 1.0;
        *high = M + 1.0;
        *decimals = 0;
        return;
    }
    s = nice_number(R / (n - 1), ORV3D_NICE_NEAREST);
    /* Rounding up can overshoot the range: R = 8 with n = 2 gives 10, so half the range is used
       and the step becomes 5. */
    if (s > R)
        s = nice_number(R * 0.5, ORV3D_NICE_NEAREST);
    h = s / 2.0;
    if (exact || !(h > 0.0)) {
        lo = m;
        hi = M;
    } else {
        /* Limits snap outward to half steps. The 0.0005 * R slack lets a value that barely passes
           a half step stay there instead of adding another one, so a limit may cut into the data
           by that much. */
        lo = floor((m + 0.0005 * R) / h + 1e-13) * h;
        hi = ceil((M - 0.0005 * R) / h - 1e-13) * h;
    }
    /* Padding of half a half-step or more is given up for the data limit: with h = 1, m = 0.7
       stays 0.7 instead of dropping to 0. */
    if (m - lo >= h / 2.0)
        lo = m;
    if (hi - M >= h / 2.0)
        hi = M;
    *step = s;
    *low = lo;
    *high = hi;
    *decimals = decimal_code(s);
}

int widest_label_estimate(Orv3dGraph *g, double m, double M)
{
    char t[ORV3D_LABEL_TEXT_SIZE];
    /* Measures sample numbers a tenth of the rounded range inside the ends: 0 to 100 is judged by
       " 10 " and " 90 ". The spaces add a margin. */
    double s = nice_number(M - m, ORV3D_NICE_CEILING);
    int a, b;
    snprintf(t, sizeof t, " %g ", nice_number(m, ORV3D_NICE_CEILING) + s * 0.1);
    a = text_width(g, t);
    snprintf(t, sizeof t, " %g ", nice_number(M, ORV3D_NICE_NEAREST) - s * 0.1);
    b = text_width(g, t);
    return a > b ? a : b;
}

int scale_exponent(double low, double high)
{
    /* The smaller code belongs to the larger magnitude. Zero has the largest code, so for 0 to 250
       the result is -2, from 250. */
    int a = decimal_code(low), b = decimal_code(high);
    return a < b ? a : b;
}

void scale_axis(struct OrvAxisScale *s, double w, double L, double f, double m, double M, int exact)
{
    int decimals;
    axis_ticks(w, L, f, m, M, exact, &s->step, &s->low, &s->high, &decimals);
    s->decimals = decimals;
    s->exponent = scale_exponent(s->low, s->high);
    tick_label_format(s->decimals, s->exponent, s->format, sizeof s->format);
}

static int clamp_precision(long long p)
{
    /* The difference of two codes arrives as long long, so it is clamped before it is narrowed. */
    return p < 0 ? 0 : p > 17 ? 17 : (int)p;
}

static int exponent_notation(int a, int b)
{
    /* Fixed notation needs a step below 100000 and at least one end of 0.0001 or more in size. */
    return !(a >= -4 && b < 5);
}

void tick_label_format(int a, int b, char *format, size_t size)
{
    if (!format || size == 0)
        return;
    /* A step of 500000 (code -5) on an axis reaching 2000000 (code -6) gives "%.1E", enough to
       show 1.5E+06. */
    if (!exponent_notation(a, b))
        snprintf(format, size, "%%.%df", clamp_precision(a));
    else
        snprintf(format, size, "%%.%dE", clamp_precision((long long)a - b));
}

/* A format of the form %.Nf or %.NE and nothing else: only those are ever
 * handed to the formatter with a double. */
static int format_is_safe(const char *f)
{
    if (!f || f[0] != '%' || f[1] != '.')
        return 0;
    f += 2;
    if (*f < '0' || *f > '9')
        return 0;
    while (*f >= '0' && *f <= '9')
        f++;
    return (f[0] == 'f' || f[0] == 'E' || f[0] == 'e') && f[1] == '\0';
}

/* Exponents with two digits below 100: "1.5E+005" reads "1.5E+05". */
static void two_digit_exponent(char *t)
{
    char *e = strpbrk(t, "Ee");
    char *d;
    if (!e)
        return;
    d = e + 1;
    if (*d == '+' || *d == '-')
        d++;
    /* The move takes the two remaining digits and the terminator. An exponent such as E+105 keeps
       its three digits. */
    if (strlen(d) == 3 && d[0] == '0' && d[1] >= '0' && d[1] <= '9' && d[2] >= '0' && d[2] <= '9')
        memmove(d, d + 1, 3);
}

/* "-0", "-0.00" and "-0.0E+00" read as zeros without a sign. */
static void drop_negative_zero(char *t)
{
    const char *p;
    if (t[0] != '-')
        return;
    /* The scan stops at the exponent letter, since exponent digits do not make the number nonzero;
       "-0.05" keeps its sign because of the 5. */
    for (p = t + 1; *p && *p != 'E' && *p != 'e'; p++)
        if (*p != '0' && *p != '.')
            return;
    memmove(t, t + 1, strlen(t));
}

void tick_label_text(char *buffer, size_t size, double value, int a, int b, const char *format)
{
    char own[ORV3D_LABEL_FORMAT_SIZE + 6];
    if (!buffer || size == 0)
        return;
    /* Rounding residue near zero would print as something like 1.2E-11 in exponent notation. With
       a = -5, values smaller than 50000 become 0; fixed notation rounds such residue away by
       itself. */
    if (exponent_notation(a, b) && fabs(value) < 0.5 * pow(10.0, -(double)a))
        value = 0.0;
    if (value == 0.0)
        value = 0.0;           /* -0 prints as 0 */
    /* A format that fails the check is replaced by one built from a and b. */
    if (!format_is_safe(format)) {
        tick_label_format(a, b, own, sizeof own);
        format = own;
    }
    snprintf(buffer, size, format, value);
    two_digit_exponent(buffer);
    drop_negative_zero(buffer);
}

int axis_anno_method(const Orv3dGraph *g, int axis)
{
    int m = axis == 0 ? g->XANNO_METHOD : axis == 1 ? g->YANNO_METHOD : g->ZANNO_METHOD;
    return m >= ORV3D_ANNO_VALUES && m <= ORV3D_ANNO_VALUE_LABELS ? m : ORV3D_ANNO_VALUES;
}

double axis_unit_position(const struct OrvAxisScale *s, double v)
{
    double r = s->high - s->low;
    if (r == 0.0 || !isfinite(r))
        return 0.0;
    /* Maps low to -1 and high to 1: on 0 to 10, 7.5 lies at 0.5. An empty or non-finite range puts
       everything at the centre. */
    return 2.0 * (v - s->low) / r - 1.0;
}

static int walk_values(Orv3dGraph *g, int axis, AxisLabelFn fn, void *ctx)
{
    struct OrvAxisScale *s = &g->axis_scale[axis];
    char text[ORV3D_LABEL_TEXT_SIZE];
    double step = s->step, h = step / 2.0, t0, kd;
    int minor, i, k;
    AxisLabel label;

    if (!(step > 0.0) || !isfinite(step) || !isfinite(s->low) || !isfinite(s->high) || step + 1.0 == 1.0)
        return 0;
    /* Ticks fall on half steps, alternating major and minor. For low = 1, high = 10 and step 2, t0
       is 1 and minor, first_major is 2, and k is 9, which makes ten ticks from 1 to 10. */
    t0 = ceil(s->low / h - 1e-13) * h;
    minor = ceil(s->low / step - 1e-13) * step - t0 > h / 2.0;
    s->first_major = minor ? t0 + h : t0;
    /* The added 0.5 makes the cast round to nearest; a negative or NaN count means no tick fits. */
    kd = floor(s->high / h + 1e-13) - t0 / h + 0.5;
    if (!(kd >= 0.0))
        return 0;
    k = kd > ORV3D_AXIS_MAX_TICKS ? ORV3D_AXIS_MAX_TICKS : (int)kd;
    for (i = 0; i <= k; i++) {
        /* Computed from t0 rather than summed, so errors do not build up along the axis. */
        label.value = t0 + i * h;
        label.minor = minor;
        label.text = NULL;
        if (!minor) {
            tick_label_text(text, sizeof text, label.value, s->decimals, s->exponent, s->format);
            /* The buffer is reused for the next tick and ends with this call, so a callback that
               keeps the text must copy it. */
            label.text = text;
        }
        fn(g, axis, &label, ctx);
        minor = !minor;
    }
    return k + 1;
}

static int grid_data(const Orv3dGraph *g)
{
    const Orv3dWorkData *w = &g->surface_work;
    return w->valid && !w->empty && w->type != ORV3D_POINT;
}

static int walk_data_labels(Orv3dGraph *g, int axis, int bar_mean, AxisLabelFn fn, void *ctx)
{
    const Orv3dWorkData *w = &g->surface_work;
    char **labels = axis == 0 ? g->XDATA_LABELS : g->YDATA_LABELS;
    int count = axis == 0 ? g->xdata_label_count : g->ydata_label_count;
    const double *grid = axis == 0 ? w->xgrid : w->ygrid;
    int n = axis == 0 ? w->nx : w->ny;
    int first = axis == 0 ? g->first_x : g->first_y;
    int last = axis == 0 ? g->last_x : g->last_y;
    int i, done = 0;
    AxisLabel label;

    /* The z axis has no data labels and yields none here. */
    if (axis > 1 || !grid_data(g) || !labels || !grid)
        return 0;
    if (first < 0)
        first = 0;
    if (last > n - 1)
        last = n - 1;                /* a window beyond the grid reads nothing */
    /* A mean reads grid[i + 1], so the last node is dropped; with five nodes the final mean uses
       nodes 3 and 4. */
    if (bar_mean)
        last--;
    /* Labels are indexed by grid node, not by place in the window: a window starting at 2 begins
       with labels[2]. A null entry ends the list early. */
    for (i = first; i < count && i <= last && labels[i]; i++) {
        label.value = bar_mean ? (grid[i] + grid[i + 1]) * 0.5 : grid[i];
        label.text = labels[i];
        label.minor = 0;
        if (done == 0)
            g->axis_scale[axis].first_major = label.value;
        fn(g, axis, &label, ctx);
        done++;
    }
    return done;
}

static int walk_value_labels(Orv3dGraph *g, int axis, AxisLabelFn fn, void *ctx)
{
    Orv3dValueLabel **list = axis == 0 ? g->XVALUE_LABELS : axis == 1 ? g->YVALUE_LABELS : g->ZVALUE_LABELS;
    int count = axis == 0 ? g->xvalue_label_count : axis == 1 ? g->yvalue_label_count : g->zvalue_label_count;
    struct OrvAxisScale *s = &g->axis_scale[axis];
    int i, done = 0;
    AxisLabel label;

    if (!list)
        return 0;
    /* The first entry counts even if it lies outside the range and is skipped below. */
    if (count > 0 && list[0])
        s->first_major = list[0]->value;
    for (i = 0; i < count && list[i]; i++) {
        double v = list[i]->value;
        /* Written negated so that a NaN value is skipped too. */
        if (!(v >= s->low && v <= s->high))
            continue;
        label.value = v;
        label.text = list[i]->text ? list[i]->text : "";
        label.minor = 0;
        fn(g, axis, &label, ctx);
        done++;
    }
    return done;
}

int axis_for_each_label(Orv3dGraph *g, int axis, int bar_mean, AxisLabelFn fn, void *ctx)
{
    if (!g || axis < 0 || axis > 2 || !fn)
        return 0;
    /* bar_mean matters for data labels alone. The returned count is the number of callbacks, minor
       ticks included. */
    switch (axis_anno_method(g, axis)) {
    case ORV3D_ANNO_DATA_LABELS:
        return walk_data_labels(g, axis, bar_mean, fn, ctx);
    case ORV3D_ANNO_VALUE_LABELS:
        return walk_value_labels(g, axis, fn, ctx);
    default:
        return walk_values(g, axis, fn, ctx);
    }
}
