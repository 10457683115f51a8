/* Three-dimensional axis annotation: tick marks, labels and titles along
 * the cube edges chosen for the current view, in label planes turned so
 * that they never read upside down or mirrored.  The layout pass scales
 * the axes, widens the data ranges so that end labels and chart labels
 * fit, and measures the box of cube and annotation; the drawing pass draws
 * it all.  Both walk the axes in the order Z, X, Y. */
#include "axes_layout.h"

#include <math.h>
#include <string.h>

#include "axis.h"
#include "axis3d.h"
#include "cube.h"
#include "graph.h"
#include "labels.h"
#include "matrix.h"
#include "text.h"
#include "view.h"

static const int axis_order[3] = {2, 0, 1};

static double min2(double a, double b) { return a < b ? a : b; }
static double max2(double a, double b) { return a > b ? a : b; }

static double half_extent(const Orv3dGraph *g, int axis)
{
    double h[3];
    view_half_extents(g, &h[0], &h[1], &h[2]);
    return h[axis];
}

static int title_set(const char *t) { return t && *t; }

static const char *axis_title(const Orv3dGraph *g, int axis)
{
    return axis == 0 ? g->XAXIS_TITLE : axis == 1 ? g->YAXIS_TITLE : g->ZAXIS_TITLE;
}

/* Edges are numbered four to an axis: 0 to 3 for X, 4 to 7 for Y, 8 to 11 for Z. A count of 0
   makes both passes skip the axis. */
static int annotated_edges(const Orv3dGraph *g, int axis)
{
    int k, n = 0;
    for (k = 0; k < 4; k++)
        n += g->edge_annotated[axis * 4 + k] != 0;
    return n;
}

/* Data labels of a bar chart with bar format 1 sit between columns. */
static int bar_mean(const Orv3dGraph *g, int axis)
{
    return g->TYPE == 1 && axis < 2 && (axis == 0 ? g->XBAR_FORMAT : g->YBAR_FORMAT) == 1;
}

/* B = mirror (1, -1, 1) . perspective . rotation. */
static void view_matrix(const Orv3dGraph *g, double *b)
{
    matrix_identity(b);
    matrix_scale(b, 1.0, -1.0, 1.0);
    matrix_post_multiply(b, g->perspective, b);
    matrix_post_multiply(b, g->rotation, b);
}

/* Point through m with the perspective divide, depth included; 0 when the
 * point lies on or behind the eye plane. */
static int project3(const double *m, double x, double y, double z, double out[3])
{
    double w = m[12] * x + m[13] * y + m[14] * z + m[15];
    if (!(w > 1e-12) || !isfinite(w))
        return 0;
    out[0] = (m[0] * x + m[1] * y + m[2] * z + m[3]) / w;
    out[1] = (m[4] * x + m[5] * y + m[6] * z + m[7]) / w;
    out[2] = (m[8] * x + m[9] * y + m[10] * z + m[11]) / w;
    return isfinite(out[0]) && isfinite(out[1]) && isfinite(out[2]);
}

/* Moves the origin to the middle of the edge and turns local X along it, so a label is placed by a
   shift in X alone. The two low bits of the number pick the sides: edge 6 is binary 110, so sx = 1
   and sy = -1, which gives the Y edge at (hx, 0, -hz). A number outside 0 to 11 yields the
   identity. */
void edge_base_matrix(Orv3dGraph *g, double *m, int edge)
{
    double hx, hy, hz, sx, sy;
    view_half_extents(g, &hx, &hy, &hz);
    matrix_identity(m);
    if (edge < 0 || edge > 11)
        return;
    sx = (edge & 2) ? 1.0 : -1.0;
    sy = (edge & 1) ? 1.0 : -1.0;
    if (edge < 4) {
        matrix_translate(m, 0.0, (edge & 2) ? hy : -hy, (edge & 1) ? hz : -hz);
    } else if (edge < 8) {
        matrix_translate(m, sx * hx, 0.0, sy * hz);
        matrix_rotate(m, 2, 90.0);
    } else {
        matrix_translate(m, sx * hx, sy * hy, 0.0);
        matrix_rotate(m, 1, -90.0);
    }
}

/* Chooses whether text runs across the axis or along it. Label texts of two or more characters
   always run across; numbers and shorter texts run along an axis that appears at least as wide as
   it is high on the screen. */
void label_direction_flag(Orv3dGraph *g, int first_edge, int *flags, int longest)
{
    int axis = first_edge / 4;
    double dx, dy;

    *flags |= ORV3D_LABEL_ACROSS;
    if (axis_anno_method(g, axis) != ORV3D_ANNO_VALUES && longest >= 2)
        return;
    if (annotated_edges(g, axis) == 1) {
        const double *a = g->cube_corners[orv_cube_edges[first_edge][0]];
        const double *b = g->cube_corners[orv_cube_edges[first_edge][1]];
        dx = b[0] - a[0];
        dy = b[1] - a[1];
    } else {
        double pr[16];
        matrix_multiply(g->perspective, g->rotation, pr);
        /* This column of the product is the image of the axis's unit vector before the perspective
           divide; it stands for the common direction when several edges are annotated. */
        dx = pr[axis];
        dy = -pr[4 + axis];
    }
    if (!(fabs(dx) < fabs(dy)))
        *flags &= ~ORV3D_LABEL_ACROSS;
}

static int edge_in(int edge, const int *list, int n)
{
    int i;
    for (i = 0; i < n; i++)
        if (list[i] == edge)
            return 1;
    return 0;
}

/* Works out f, the turn of the label plane about its edge, and the flags that belong to this edge.
   Both passes call it with the matrix from edge_base_matrix, so they agree on the frame. ACROSS
   must already be settled in flags, since the orientation depends on it. */
void edge_label_frame(Orv3dGraph *g, double *f, const double *e, int edge, int *flags)
{
    static const int negative[6] = {2, 3, 4, 5, 9, 11};
    static const int quarter_plus[6] = {0, 3, 5, 6, 9, 10};
    double b[16], be[16], o[3], ux[3], uy[3], uz[3], d[3], n[3];
    double zy = 0.0, zz = 0.0, depth, c;
    int axis = edge / 4, orient;

    *flags &= ~0xE0;
    matrix_identity(f);
    view_matrix(g, b);
    matrix_multiply(b, e, be);
    /* zy and zz tell how far the edge's local Y and Z point in depth. If one of the points cannot
       be projected both stay 0, which leaves the plane unturned and sets no mirror flag. */
    if (project3(be, 0, 0, 0, o) && project3(be, 1, 0, 0, ux) && project3(be, 0, 1, 0, uy) &&
        project3(be, 0, 0, 1, uz)) {
        vec_sub(uy, o, d);
        vec_normalize(d, n);
        zy = n[2];
        vec_sub(uz, o, d);
        vec_normalize(d, n);
        zz = n[2];
    }
    if (edge_in(edge, negative, 6))
        *flags |= ORV3D_LABEL_NEGATIVE;
    else
        *flags &= ~ORV3D_LABEL_NEGATIVE;
    /* When local Y points more into the depth than local Z, the XZ plane faces the viewer better
       than the XY plane, so a quarter turn about X moves the labels there. depth follows the
       turned normal: +90 degrees brings Z onto -Y, hence -zy. */
    if (fabs(zy) > fabs(zz)) {
        if (edge_in(edge, quarter_plus, 6)) {
            matrix_rotate(f, 0, 90.0);
            depth = -zy;
        } else {
            matrix_rotate(f, 0, -90.0);
            depth = zy;
        }
    } else {
        depth = zz;
    }
    if (depth < 0.0)
        *flags |= ORV3D_LABEL_MIRRORED;
    if (!(*flags & ORV3D_LABEL_ACROSS)) {
        /* rotation[axis] is the sideways part of the turned axis. At -0.7 the axis runs leftward
           and the text needs the half turn, orientation 2. Seen from the back, left and right
           swap, so the sign changes and the same axis gets 0. */
        c = g->rotation[axis];
        if (*flags & ORV3D_LABEL_MIRRORED)
            c = -c;
        orient = c < 0.0 ? 2 : 0;
    } else {
        orient = g->rotation[4 + axis] < 0.0 ? 3 : 1;
    }
    *flags = (*flags & ~ORV3D_LABEL_ORIENT_MASK) | (orient << 2);
    c = g->cube_corners[orv_cube_edges[edge][1]][0] - g->cube_corners[orv_cube_edges[edge][0]][0];
    if (*flags & ORV3D_LABEL_MIRRORED)
        c = -c;
    if (c < 0.0)
        *flags |= ORV3D_LABEL_TITLE_TURN;
}

/* ---- measuring -------------------------------------------------------------- */

static void box_add(double box[4], double x, double y)
{
    /* The box holds min x, max x, min y, max y, unlike the origin and size that anno takes. */
    box[0] = min2(box[0], x);
    box[1] = max2(box[1], x);
    box[2] = min2(box[2], y);
    box[3] = max2(box[3], y);
}

static void box_add_rect(double box[4], const double *m, double x0, double y0, double x1, double y1)
{
    double p[2];
    if (axis_project(m, x0, y0, 0.0, p)) box_add(box, p[0], p[1]);
    if (axis_project(m, x0, y1, 0.0, p)) box_add(box, p[0], p[1]);
    if (axis_project(m, x1, y1, 0.0, p)) box_add(box, p[0], p[1]);
    if (axis_project(m, x1, y0, 0.0, p)) box_add(box, p[0], p[1]);
}

/* Builds the frame in the same order as draw_cb: along the edge, into the label plane, Y flip, and
   then the label's own offset L. It adds the text rectangle to box and returns the reach away from
   the axis, from which the title distance is made. */
double measure_label(Orv3dGraph *g, const double *m, const double *f, const char *text, double p,
                     int flags, double h, double box[4])
{
    double w = text_width(g, text) * 0.002, L[16], n[16], ext;
    label_offset_matrix(L, h, w, flags, &ext);
    matrix_copy(m, n);
    matrix_translate(n, p, 0.0, 0.0);
    matrix_post_multiply(n, f, n);
    matrix_scale(n, 1.0, -1.0, 1.0);
    matrix_post_multiply(n, L, n);
    box_add_rect(box, n, 0.0, -h / 2.0, w, h / 2.0);
    return fabs(ext);
}

void measure_title(Orv3dGraph *g, const double *frame, const char *title, int flags, double th,
                   double box[4])
{
    double tw = text_width(g, title) * 0.002, n[16];
    matrix_copy(frame, n);
    matrix_translate(n, -tw / 2.0, 0.0, 0.0);
    /* The shift by tw and the half turn lay the text back over the same rectangle. TITLE_TURN also
       maps the rectangle onto itself, so it needs no case here. */
    if (flags & ORV3D_LABEL_MIRRORED) {
        matrix_translate(n, tw, 0.0, 0.0);
        matrix_rotate(n, 1, 180.0);
    }
    box_add_rect(box, n, 0.0, -th / 2.0, tw, th / 2.0);
}

typedef struct Measure3d {
    const double *m, *f;
    double half, h, extent;
    int flags;
    double *box;
} Measure3d;

static void measure_cb(Orv3dGraph *g, int axis, const AxisLabel *label, void *context)
{
    Measure3d *c = (Measure3d *)context;
    double e;
    if (label->minor || !label->text)
        return;
    e = measure_label(g, c->m, c->f, label->text,
                      c->half * axis_unit_position(&g->axis_scale[axis], label->value), c->flags, c->h, c->box);
    c->extent = max2(c->extent, e);
}

/* The longest label of an axis in characters (10 for numbers). */
static int longest_label(Orv3dGraph *g, int axis, double low, double high)
{
    int method = axis_anno_method(g, axis), n = 0, i;
    if (method == ORV3D_ANNO_VALUES)
        return 10;
    if (method == ORV3D_ANNO_DATA_LABELS) {
        const Orv3dWorkData *w = &g->surface_work;
        char **labels = axis == 0 ? g->XDATA_LABELS : g->YDATA_LABELS;
        int count = axis == 0 ? g->xdata_label_count : g->ydata_label_count;
        const double *grid = axis == 0 ? w->xgrid : w->ygrid;
        int cols = axis == 0 ? w->nx : w->ny, mean = bar_mean(g, axis);
        /* Point data and the Z axis take no data labels; this also drops the Y arrays that the
           choices above picked for Z. */
        if (axis > 1 || !labels || !grid || !w->valid || w->empty || w->type == ORV3D_POINT)
            return 0;
        if (count > cols)
            count = cols;
        if (mean)
            count = count < cols - 1 ? count : cols - 1;
        for (i = 0; i < count && labels[i]; i++) {
            double v = mean ? (grid[i] + grid[i + 1]) * 0.5 : grid[i];
            int len = (int)strlen(labels[i]);
            if (v >= low && v <= high && len > n)
                n = len;
        }
        return n;
    } else {
        Orv3dValueLabel **list = axis == 0 ? g->XVALUE_LABELS : axis == 1 ? g->YVALUE_LABELS : g->ZVALUE_LABELS;
        int count = axis == 0 ? g->xvalue_label_count : axis == 1 ? g->yvalue_label_count : g->zvalue_label_count;
        for (i = 0; list && i < count && list[i]; i++) {
            int len = list[i]->text ? (int)strlen(list[i]->text) : 0;
            if (list[i]->value >= low && list[i]->value <= high && len > n)
                n = len;
        }
        return n;
    }
}

static int anchor_usable(Orv3dGraph *g, Orv3dTextItem *item, double *x, double *y)
{
    double z;
    int xi, yi;
    const Orv3dWorkData *w = &g->surface_work;
    if (!label_anchor(g, item, x, y, &z, &xi, &yi, 0))
        return 0;
    if (w->valid && w->type == ORV3D_POINT && (*x == w->hole || *y == w->hole || z == w->hole))
        return 0;
    return 1;
}

void fit_chart_labels(Orv3dGraph *g, double data[6])
{
    double xl = data[0], xh = data[0] + data[3], yl = data[1], yh = data[1] + data[4];
    double hx, hy;
    int pass, i;

    if (!g->text_items)
        return;
    view_half_extents(g, &hx, &hy, NULL);
    /* Widening a range raises the data units per unit of plot, so each label then covers more data
       and may stick out again. The test is therefore repeated with the wider range, up to three
       times. */
    for (pass = 0; pass < 3; pass++) {
        int grew = 0;
        for (i = 0; g->text_items[i]; i++) {
            Orv3dTextItem *item = g->text_items[i];
            double ax, ay, r;
            if (!anchor_usable(g, item, &ax, &ay))
                continue;
            /* The outer 0.5 is there because k divides by the half extent, not the full one. With
               widest_line = 0.4, a negligible font margin, hx = 1 and a range of 100, r * k is 10,
               so a label at 5 pulls xl to -5. */
            r = (item->widest_line * 0.5 + item->font.stroke_size * 0.0003 * 5) * 0.5;
            if (item->TEXT_PLANE == 4) {
                double k = hy != 0.0 ? (yh - yl) / hy : 0.0;
                if (ay - r * k < yl) { yl = ay - r * k; grew = 1; }
                if (ay + r * k > yh) { yh = ay + r * k; grew = 1; }
            } else {
                double k = hx != 0.0 ? (xh - xl) / hx : 0.0;
                if (ax - r * k < xl) { xl = ax - r * k; grew = 1; }
                if (ax + r * k > xh) { xh = ax + r * k; grew = 1; }
            }
        }
        if (!grew)
            break;
    }
    xl = min2(xl, data[0]);
    yl = min2(yl, data[1]);
    xh = max2(xh, data[0] + data[3]);
    yh = max2(yh, data[1] + data[4]);
    data[0] = xl; data[3] = xh - xl;
    data[1] = yl; data[4] = yh - yl;
}

/* ---- layout ----------------------------------------------------------------- */

static void layout_axis_edges(Orv3dGraph *g, int axis, int axis_flags, double w, int exact,
                              const double *b, double data[6], double box[4])
{
    struct OrvAxisScale *s = &g->axis_scale[axis];
    double h = g->axis_font.stroke_size * 0.002, th = g->axis_title_font.stroke_size * 0.002;
    double half = half_extent(g, axis), R = s->high - s->low;
    /* dl and dh gather the widest need over the axis's edges and go into data at the end. s keeps
       its range meanwhile, so that each edge is measured on the same scale. */
    double dl = data[axis], dh = data[axis] + data[axis + 3];
    int edge;

    for (edge = axis * 4; edge < axis * 4 + 4; edge++) {
        double E[16], F[16], M[16];
        /* A fresh copy per edge, because edge_label_frame adds bits that hold for that edge only. */
        int flags = axis_flags;
        Measure3d c;
        if (!g->edge_annotated[edge])
            continue;
        edge_base_matrix(g, E, edge);
        edge_label_frame(g, F, E, edge, &flags);
        matrix_multiply(b, E, M);
        /* A title on the previous edge leaves the title font selected, so the axis font is set
           again. */
        outline_text_height(g, &g->axis_font);
        c.m = M; c.f = F; c.half = half; c.h = h; c.extent = 0.0; c.flags = flags; c.box = box;

        switch (axis_anno_method(g, axis)) {
        case ORV3D_ANNO_VALUES:
            if (s->step > 0.0 && isfinite(s->step) && R != 0.0) {
                char t[ORV3D_LABEL_TEXT_SIZE];
                double va = ceil(s->low / s->step - 1e-13) * s->step;
                /* The tolerance keeps an end tick that rounding would lose: 0.3 / 0.1 falls
                   slightly below 3 in doubles, and floor alone would give 2. */
                double vb = floor(s->high / s->step + 1e-13) * s->step;
                double pa = half * axis_unit_position(s, va), pb = half * axis_unit_position(s, vb);
                tick_label_text(t, sizeof t, va, s->decimals, s->exponent, s->format);
                c.extent = max2(c.extent, measure_label(g, M, F, t, pa, flags, h, box));
                tick_label_text(t, sizeof t, vb, s->decimals, s->exponent, s->format);
                c.extent = max2(c.extent, measure_label(g, M, F, t, pb, flags, h, box));
                if (!exact && half > 0.0) {
                    /* Turns a position back into a value, with half standing for high. For a range
                       of 0 to 10, half = 1, pa = -1 and w = 0.4 the label begins at -1.2, which
                       gives 10 - 2.2 * 5 = -1 as the new low end. */
                    if (pa - w / 2.0 < -half)
                        dl = min2(dl, s->high + (pa - w / 2.0 - half) * R / (2.0 * half));
                    if (pb + w / 2.0 > half)
                        dh = max2(dh, s->high + (pb + w / 2.0 - half) * R / (2.0 * half));
                }
            }
            break;
        default:
            axis_for_each_label(g, axis, bar_mean(g, axis), measure_cb, &c);
            break;
        }

        if (title_set(axis_title(g, axis))) {
            double T[16];
            outline_text_height(g, &g->axis_title_font);
            /* Distance from the axis to the title's centre line. Half of th is taken up by the
               title itself, the other half remains as a gap to the labels. */
            g->axis_title_offset[axis] = c.extent + th;
            matrix_multiply(M, F, T);
            matrix_scale(T, 1.0, -1.0, 1.0);
            matrix_translate(T, 0.0, (flags & ORV3D_LABEL_NEGATIVE) ? -g->axis_title_offset[axis]
                                                                     : g->axis_title_offset[axis], 0.0);
            measure_title(g, T, axis_title(g, axis), flags, th, box);
        }
    }
    data[axis] = dl;
    data[axis + 3] = dh - dl;
}

/* The order matters: edges are selected before anything counts them, each axis is scaled before
   its labels are measured, and chart labels come last because they widen the ranges that the axes
   have settled on. */
void layout_axes_3d(Orv3dGraph *g, double anno[4], double data[6])
{
    double e[6], b[16], box[4], h;
    AxisDcState dc;
    int c, i;

    select_cube_edges(g);
    box[0] = box[1] = g->cube_corners[0][0];
    box[2] = box[3] = g->cube_corners[0][1];
    for (c = 1; c < 8; c++)
        box_add(box, g->cube_corners[c][0], g->cube_corners[c][1]);

    data_ranges_3d(g, e);
    for (i = 0; i < 3; i++) {
        struct OrvAxisScale *s = &g->axis_scale[i];
        s->low = e[2 * i];
        s->high = e[2 * i + 1];
        s->step = 0.0;
        data[i] = s->low;
        data[i + 3] = s->high - s->low;
        /* Kept in g so that the drawing pass hands label_direction_flag the same length and
           arrives at the same text direction. */
        g->axis_longest_label[i] = longest_label(g, i, s->low, s->high);
        g->axis_title_offset[i] = 0.0;
    }

    view_matrix(g, b);
    h = g->axis_font.stroke_size * 0.002;
    axis_dc_begin(g, &dc, 0);
    for (i = 0; i < 3; i++) {
        /* For chart type 1 the Z axis is marked exact, which is passed to scale_axis and keeps
           layout_axis_edges from widening its range for end labels. */
        int axis = axis_order[i], flags = 0, exact = axis == 2 && g->TYPE == 1;
        struct OrvAxisScale *s = &g->axis_scale[axis];
        double w, f;
        if (!annotated_edges(g, axis))
            continue;
        outline_text_height(g, &g->axis_font);
        label_direction_flag(g, axis * 4, &flags, g->axis_longest_label[axis]);
        /* w is the room a label needs along the axis: the text height when it runs across, the
           estimated text width when it runs along. */
        if (flags & ORV3D_LABEL_ACROSS) {
            w = h;
            f = 2.0;
        } else {
            w = widest_label_estimate(g, s->low, s->high) * 0.002;
            f = 1.5;
        }
        scale_axis(s, w, 2.0 * half_extent(g, axis), f, s->low, s->high, exact);
        /* layout_axis_edges starts from the range in data, so the ends that scale_axis left are
           taken over first. */
        data[axis] = s->low;
        data[axis + 3] = s->high - s->low;
        layout_axis_edges(g, axis, flags, w, exact, b, data, box);
    }
    axis_dc_end(&dc);

    fit_chart_labels(g, data);
    /* The drawing pass places ticks by axis_scale, so the widened ranges go back there. step is
       not touched, and the tick spacing stays as scaled. */
    for (i = 0; i < 3; i++) {
        g->axis_scale[i].low = data[i];
        g->axis_scale[i].high = data[i] + data[i + 3];
    }
    /* The corners were mirrored in y: the box is given back unmirrored. */
    anno[0] = box[0];
    /* A box from -1 to 1.5 in mirrored y becomes a bottom of -1.5 with a height of 2.5. */
    anno[1] = -box[3];
    anno[2] = box[1] - box[0];
    anno[3] = box[3] - box[2];
}

/* ---- drawing ---------------------------------------------------------------- */

typedef struct Draw3d {
    double frame[16];       /* base . E */
    const double *f;
    double half, h;
    int flags;
} Draw3d;

static void draw_cb(Orv3dGraph *g, int axis, const AxisLabel *label, void *context)
{
    const Draw3d *d = (const Draw3d *)context;
    double m[16], w = label->text ? text_width(g, label->text) * 0.002 : 0.0;
    matrix_copy(d->frame, m);
    matrix_translate(m, d->half * axis_unit_position(&g->axis_scale[axis], label->value), 0.0, 0.0);
    matrix_post_multiply(m, d->f, m);
    matrix_scale(m, 1.0, -1.0, 1.0);
    draw_tick_label(g, m, label->text, d->flags, d->h, w, label->minor);
}

static void draw_title_3d(Orv3dGraph *g, const double *base_e, const double *f, int axis, int flags)
{
    const char *title = axis_title(g, axis);
    double m[16], th = g->axis_title_font.stroke_size * 0.002, tw, off = g->axis_title_offset[axis];
    outline_text_height(g, &g->axis_title_font);
    tw = text_width(g, title) * 0.002;
    matrix_multiply(base_e, f, m);
    matrix_scale(m, 1.0, -1.0, 1.0);
    matrix_translate(m, -tw / 2.0, (flags & ORV3D_LABEL_NEGATIVE) ? -off : off, 0.0);
    /* With tw = 0.6 the text starts at -0.3; after the shift and half turn it starts at 0.3 and
       runs back over the same stretch. Without the shift it would swing out to one side of the
       centre. */
    if (flags & ORV3D_LABEL_TITLE_TURN) {
        matrix_translate(m, tw, 0.0, 0.0);
        matrix_rotate(m, 2, 180.0);
    }
    if (flags & ORV3D_LABEL_MIRRORED) {
        matrix_translate(m, tw, 0.0, 0.0);
        matrix_rotate(m, 1, 180.0);
    }
    if (g->FONT_ROTATION == 0)
        draw_text_aligned(g, m, title, 1);
    else
        draw_axis_title(g, m, title, flags, th, tw);
}

/* Relies on what layout_axes_3d left in g: the annotated edges, scales, title offsets and longest
   labels. Each annotated edge gets its own frame, labels and title. */
void draw_axes_3d(Orv3dGraph *g)
{
    double base[16];
    AxisDcState dc;
    int i;

    if (!g)
        return;
    axis_dc_begin(g, &dc, 1);
    axis_dc_fold(&dc, g->cube_to_device, base);
    set_fill_style(g, -5, -1);
    for (i = 0; i < 3; i++) {
        int axis = axis_order[i], flags = 0, edge;
        if (!annotated_edges(g, axis))
            continue;
        label_direction_flag(g, axis * 4, &flags, g->axis_longest_label[axis]);
        for (edge = axis * 4; edge < axis * 4 + 4; edge++) {
            double E[16], F[16];
            Draw3d d;
            if (!g->edge_annotated[edge])
                continue;
            d.flags = flags;
            edge_base_matrix(g, E, edge);
            edge_label_frame(g, F, E, edge, &d.flags);
            matrix_multiply(base, E, d.frame);
            d.f = F;
            d.half = half_extent(g, axis);
            d.h = g->axis_font.stroke_size * 0.002;
            outline_text_height(g, &g->axis_font);
            /* Passes the same bar_mean choice as the layout walk, so both walks ask for labels at
               the same places. */
            axis_for_each_label(g, axis, bar_mean(g, axis), draw_cb, &d);
            if (title_set(axis_title(g, axis)))
                draw_title_3d(g, d.frame, F, axis, d.flags);
        }
    }
    axis_dc_end(&dc);
}
