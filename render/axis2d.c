/* The axes of the flat chart: an X axis along the bottom of the plot
 * rectangle and a Y axis along its left side, each with ticks, labels and a
 * title.  The layout pass scales both axes and measures the box that plot
 * and annotation occupy; the drawing pass draws them. */
#include "axes_layout.h"

#include <math.h>
#include <string.h>

#include "axis.h"
#include "graph.h"
#include "matrix.h"
#include "text.h"
#include "view.h"

static double min2(double a, double b) { return a < b ? a : b; }
static double max2(double a, double b) { return a > b ? a : b; }

/* ---- layout ----------------------------------------------------------------- */

/* What the measuring walk gathers: the widest label (stroke-size units)
 * and, for the X axis, the left and right reach of the labels. */
typedef struct Measure2d {
    double hx;
    double left, right;
    int widest;
    int along_x;            /* 1: X axis labels widen left and right */
} Measure2d;

/* Label callback of the layout walk. Minor ticks and labels without text are passed over, so they
   reserve no room. The Y axis leaves along_x at 0 and needs only the widest text. */
static void measure_2d(Orv3dGraph *g, int axis, const AxisLabel *label, void *context)
{
    Measure2d *m = (Measure2d *)context;
    int w;
    double x;
    if (label->minor || !label->text)
        return;
    w = text_width(g, label->text);
    if (w > m->widest)
        m->widest = w;
    if (!m->along_x)
        return;
    x = axis_unit_position(&g->axis_scale[axis], label->value) * m->hx;
    /* Labels are centred on their tick, and 0.001 is half the 0.002 that turns text widths into
       plot units: a width of 100 at x = 0.95 reaches from 0.85 to 1.05. */
    m->left = min2(m->left, x - w * 0.001);
    m->right = max2(m->right, x + w * 0.001);
}

/* The texts of low and high of a values axis and their widths. */
static void end_label_widths(Orv3dGraph *g, const struct OrvAxisScale *s, int *wlow, int *whigh)
{
    char t[ORV3D_LABEL_TEXT_SIZE];
    tick_label_text(t, sizeof t, s->low, s->decimals, s->exponent, s->format);
    *wlow = text_width(g, t);
    tick_label_text(t, sizeof t, s->high, s->decimals, s->exponent, s->format);
    *whigh = text_width(g, t);
}

static int title_set(const char *t)
{
    return t && *t;
}

/* Starts from the plot rectangle and pushes its sides outward. anno receives left, bottom, width
   and height; data receives the low ends of X, Y and Z followed by the three range lengths. The
   drawing pass relies on the scales and title offsets stored here in g. */
void layout_axes_2d(Orv3dGraph *g, double anno[4], double data[6])
{
    double hx, hy, ranges[4], h, th;
    double left, right, bottom, top, E;
    AxisDcState dc;
    int f;

    for (f = 0; f < 5; f++)
        g->face_flags[f] = 1;
    g->face_flags[5] = 2;
    axis_data_ranges_2d(g, ranges);
    /* A hidden axis never reaches scale_axis, so its step stays 0 and its range stays as
       axis_data_ranges_2d gave it. */
    for (f = 0; f < 3; f++)
        g->axis_scale[f].step = 0.0;
    g->axis_scale[0].low = ranges[0];
    g->axis_scale[0].high = ranges[1];
    g->axis_scale[1].low = ranges[2];
    g->axis_scale[1].high = ranges[3];
    g->axis_scale[2].low = -1.0;
    g->axis_scale[2].high = 1.0;
    g->axis_title_offset[0] = g->axis_title_offset[1] = g->axis_title_offset[2] = 0.0;

    view_half_extents(g, &hx, &hy, NULL);
    h = g->axis_font.stroke_size * 0.002;
    th = g->axis_title_font.stroke_size * 0.002;
    left = -hx; right = hx; bottom = -hy; top = hy;

    axis_dc_begin(g, &dc, 0);

    if (g->XAXIS_SHOW) {
        struct OrvAxisScale *s = &g->axis_scale[0];
        Measure2d m;
        double w;
        outline_text_height(g, &g->axis_font);
        w = widest_label_estimate(g, ranges[0], ranges[1]) * 0.002;
        /* X labels lie side by side, so their width is the room they need along the axis; the Y
           axis below passes the text height h instead. */
        scale_axis(s, w, 2.0 * hx, 1.5, ranges[0], ranges[1], 0);
        memset(&m, 0, sizeof m);
        m.hx = hx; m.left = left; m.right = right; m.along_x = 1;
        if (axis_anno_method(g, 0) == ORV3D_ANNO_VALUES) {
            int wl, wh;
            end_label_widths(g, s, &wl, &wh);
            /* On a values axis just the two end labels are measured, taken as centred on the ends
               of the axis: with hx = 1 and wl = 100 the left side moves to -1.1. */
            m.left = min2(m.left, -hx - wl * 0.001);
            m.right = max2(m.right, hx + wh * 0.001);
            m.widest = wl > wh ? wl : wh;
        } else {
            axis_for_each_label(g, 0, 0, measure_2d, &m);
        }
        left = m.left;
        right = m.right;
        E = 0.0;
        /* Without any label text E stays 0 and a title moves up to the axis, apart from its gap of
           h / 4. */
        if (m.widest >= 1) {
            label_offset_matrix(NULL, h, m.widest * 0.002, 0, &E);
            bottom = min2(bottom, -hy - E);
        }
        if (title_set(g->XAXIS_TITLE)) {
            int t;
            outline_text_height(g, &g->axis_title_font);
            t = text_width(g, g->XAXIS_TITLE);
            left = min2(left, -t * 0.001);
            right = max2(right, t * 0.001);
            /* Downward come the labels (E), a gap of h / 4 and the title (th). With E = 0.1, h =
               0.08 and th = 0.1 the box reaches 0.22 below the plot, and the stored offset of 0.12
               marks the title's upper edge. */
            bottom = min2(bottom, -hy - E - th - h / 4.0);
            g->axis_title_offset[0] = E + h / 4.0;
        }
    }

    if (g->YAXIS_SHOW) {
        struct OrvAxisScale *s = &g->axis_scale[1];
        Measure2d m;
        scale_axis(s, h, 2.0 * hy, 2.0, ranges[2], ranges[3], 0);
        /* The X title may have left the title font selected, so the axis font is set again before
           Y labels are measured. */
        outline_text_height(g, &g->axis_font);
        memset(&m, 0, sizeof m);
        if (axis_anno_method(g, 1) == ORV3D_ANNO_VALUES) {
            int wl, wh;
            end_label_widths(g, s, &wl, &wh);
            m.widest = wl > wh ? wl : wh;
        } else {
            axis_for_each_label(g, 1, 0, measure_2d, &m);
        }
        E = 0.0;
        if (m.widest >= 1) {
            /* These flags must equal those in draw_y_label, or the room measured here no longer
               fits what is drawn. */
            label_offset_matrix(NULL, h, m.widest * 0.002, ORV3D_LABEL_NEGATIVE | (1 << 2), &E);
            left = min2(left, -hx - E);
            bottom = min2(bottom, -hy - h / 2.0);
            top = max2(top, hy + h / 2.0);
        }
        if (title_set(g->YAXIS_TITLE)) {
            int t;
            outline_text_height(g, &g->axis_title_font);
            t = text_width(g, g->YAXIS_TITLE);
            /* The Y title runs along the axis, so its length widens the box in height, centred on
               the plot. */
            bottom = min2(bottom, -t * 0.001);
            top = max2(top, t * 0.001);
            left = min2(left, -hx - E - th - h / 4.0);
            g->axis_title_offset[1] = E + h / 4.0;
        }
    }

    axis_dc_end(&dc);

    anno[0] = left;
    anno[1] = bottom;
    anno[2] = right - left;
    anno[3] = top - bottom;
    data[0] = g->axis_scale[0].low;
    data[1] = g->axis_scale[1].low;
    data[2] = 0.0;
    data[3] = g->axis_scale[0].high - g->axis_scale[0].low;
    data[4] = g->axis_scale[1].high - g->axis_scale[1].low;
    data[5] = 0.0;
}

/* ---- drawing ---------------------------------------------------------------- */

typedef struct Draw2d {
    /* Borrowed from draw_axes_2d, whose local matrix must outlive the label walk. */
    const double *base;
    double hx, hy, h;
} Draw2d;

/* Unlike the measuring walk, this one also passes on minor ticks and labels without text; the
   latter count as width 0. */
static void draw_x_label(Orv3dGraph *g, int axis, const AxisLabel *label, void *context)
{
    const Draw2d *d = (const Draw2d *)context;
    double m[16], w = label->text ? text_width(g, label->text) * 0.002 : 0.0;
    matrix_copy(d->base, m);
    matrix_translate(m, axis_unit_position(&g->axis_scale[axis], label->value) * d->hx, -d->hy, 0.0);
    matrix_scale(m, 1.0, -1.0, 1.0);
    draw_tick_label(g, m, label->text, 0, d->h, w, label->minor);
}

static void draw_y_label(Orv3dGraph *g, int axis, const AxisLabel *label, void *context)
{
    const Draw2d *d = (const Draw2d *)context;
    double m[16], w = label->text ? text_width(g, label->text) * 0.002 : 0.0;
    matrix_copy(d->base, m);
    matrix_translate(m, -d->hx, axis_unit_position(&g->axis_scale[axis], label->value) * d->hy, 0.0);
    matrix_scale(m, 1.0, -1.0, 1.0);
    matrix_rotate(m, 2, -90.0);
    draw_tick_label(g, m, label->text, ORV3D_LABEL_NEGATIVE | (1 << 2), d->h, w, label->minor);
}

static void draw_title_2d(Orv3dGraph *g, const double *m, const char *title)
{
    if (g->FONT_ROTATION == 2)
        draw_text_aligned(g, m, title, 1);
    else
        draw_text(g, m, title);
}

/* Needs a finished layout_axes_2d: the scales place the ticks and axis_title_offset places the
   titles. */
void draw_axes_2d(Orv3dGraph *g)
{
    double base[16], m[16], hx, hy, h, th, t;
    AxisDcState dc;
    Draw2d d;

    if (!g)
        return;
    view_half_extents(g, &hx, &hy, NULL);
    h = g->axis_font.stroke_size * 0.002;
    th = g->axis_title_font.stroke_size * 0.002;

    axis_dc_begin(g, &dc, 1);
    axis_dc_fold(&dc, g->viewport, base);
    set_fill_style(g, -5, -1);
    d.base = base; d.hx = hx; d.hy = hy; d.h = h;

    if (g->XAXIS_SHOW) {
        outline_text_height(g, &g->axis_font);
        axis_for_each_label(g, 0, 0, draw_x_label, &d);
        if (title_set(g->XAXIS_TITLE)) {
            outline_text_height(g, &g->axis_title_font);
            t = text_width(g, g->XAXIS_TITLE) * 0.002;
            matrix_copy(base, m);
            matrix_scale(m, 1.0, -1.0, 1.0);
            /* The flip comes first, so positive Y leads downward here: with hy = 1, an offset of
               0.12 and th = 0.1 the title's centre line lies 1.17 below the middle of the plot. */
            matrix_translate(m, -t / 2.0, hy + g->axis_title_offset[0] + th / 2.0, 0.0);
            draw_title_2d(g, m, g->XAXIS_TITLE);
        }
    }
    if (g->YAXIS_SHOW) {
        outline_text_height(g, &g->axis_font);
        axis_for_each_label(g, 1, 0, draw_y_label, &d);
        if (title_set(g->YAXIS_TITLE)) {
            outline_text_height(g, &g->axis_title_font);
            t = text_width(g, g->YAXIS_TITLE) * 0.002;
            matrix_copy(base, m);
            matrix_scale(m, 1.0, -1.0, 1.0);
            /* In the flipped frame t / 2 lies below the middle; after the quarter turn the text
               runs up from there and ends equally far above it. */
            matrix_translate(m, -hx - g->axis_title_offset[1] - th / 2.0, t / 2.0, 0.0);
            matrix_rotate(m, 2, -90.0);
            draw_title_2d(g, m, g->YAXIS_TITLE);
        }
    }

    axis_dc_end(&dc);
}
