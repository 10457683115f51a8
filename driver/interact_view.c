/*
 * interact_view.c -- the view changes of a drag (rotation, scale,
 * translation) and of the zoom rubber band, each proposed to the parent
 * window, which may change or refuse it.
 */
#include "interact.h"
#include "window.h"
#include "graph.h"
#include "matrix.h"
#include "view.h"

#include <math.h>

/* The two limits are reciprocal, so the view can shrink as far as it can grow: 1/30 up to 30. */
#define MIN_VIEW_SCALE 0.03333333333333333
#define MAX_VIEW_SCALE 30.0
#define DEGREES 57.29577951308232

void (*orv3d_plot_cube_hook)(struct Orv3dGraph *chart, int no_erase, int reset);
void (*orv3d_plot_cube_if_data_hook)(struct Orv3dGraph *chart, int no_erase);

/* Positive infinity comes out as 30 and NaN as 1/30, so the result is finite for any input. */
static double clamp_scale(double s)
{
    if (!(s >= MIN_VIEW_SCALE))     /* NaN too */
        return MIN_VIEW_SCALE;
    return s > MAX_VIEW_SCALE ? MAX_VIEW_SCALE : s;
}

static int finite3(double a, double b, double c)
{
    return isfinite(a) && isfinite(b) && isfinite(c);
}

/* The fitted view box is usable for proportions. */
static int view_box_usable(const Orv3dGraph *chart)
{
    /* b[0] and b[1] are the box's origin, b[2] and b[3] its size. Callers divide by the size,
       hence the zero tests. */
    const double *b = chart->view_box;
    return finite3(b[0], b[1], b[2]) && isfinite(b[3]) && b[0] < 1e307 && b[2] != 0.0 && b[3] != 0.0;
}

/* ---- rotation -------------------------------------------------------------- */

static double clamp_unit(double v)
{
    /* Rounding can leave a matrix element slightly beyond 1, for which asin would give NaN. A NaN
       passes through here and is caught by finite3 in orv3d_rotate. */
    if (v > 1.0)
        return 1.0;
    if (v < -1.0)
        return -1.0;
    return v;
}

/* Recovers the three angles, in degrees, from the product matrix. The x angle carries an offset of
   90, so an identity matrix gives x = 90, y = 0, z = 0. */
void orv3d_rotation_angles(const double *n, double *x, double *y, double *z)
{
    double a, b, c;

    b = asin(clamp_unit(n[2]));
    /* With y at plus or minus 90 degrees the x and z turns share one axis and cannot be told
       apart. The whole turn then goes to x, and z becomes 0; the general branch would take atan2
       of values that are nearly all rounding noise. */
    if (cos(b) + 1.0 == 1.0) {
        a = atan2(n[4], n[5]);
        c = 0.0;
    } else {
        a = atan2(-n[6], n[10]);
        c = atan2(-n[1], n[0]);
    }
    *x = a * DEGREES + 90.0;
    *y = b * DEGREES;
    *z = c * DEGREES;
}

/* viewport . perspective . rotation . scale(hx, hy, hz) */
static void cube_to_screen(const Orv3dGraph *chart, double *m)
{
    double hx, hy, hz, t[16];

    /* The scale is applied to a point first, so callers can pass cube corners and axis ends as
       plain -1 and 1. */
    view_half_extents(chart, &hx, &hy, &hz);
    matrix_multiply(chart->viewport, chart->perspective, t);
    matrix_multiply(t, chart->rotation, m);
    matrix_scale(m, hx, hy, hz);
}

/* Returns 0 only when orv3d_notify_parent does, and chart is not touched after that. A refusal, or
   angles that are not finite, returns 1 with the stored rotation unchanged. */
int orv3d_rotate(Orv3dGraph *chart, int x, int y, int dx, int dy)
{
    double m[16], n[16], full[16];
    Orv3dRotationNotice notice;

    matrix_identity(m);
    switch (chart->action_state) {
    case ORV3D_ROTATE_X:
    case ORV3D_ROTATE_Y:
    case ORV3D_ROTATE_Z: {
        double e0[4] = { 0, 0, 0, 1 }, e1[4] = { 0, 0, 0, 1 }, p0[4], p1[4];
        double a, b, len;
        /* The action value serves as array index and as matrix_rotate's axis, so the three
           constants must stay 0, 1 and 2 in x, y, z order. */
        int axis = chart->action_state;
        e0[axis] = -1.0;
        e1[axis] = 1.0;
        cube_to_screen(chart, full);
        transform_point_perspective(full, e0, p0);
        transform_point_perspective(full, e1, p1);
        /* (a, b) is the axis's screen direction turned by a right angle, so only movement across
           the axis counts; a drag along it gives 0. */
        a = p1[1] - p0[1];
        b = p0[0] - p1[0];
        len = a * a + b * b;
        /* An axis pointing at the viewer projects to almost nothing, and dividing by its length
           would make the plot spin wildly. The substitute turns 10 degrees per horizontal pixel. */
        if (!(len >= 100.0)) {      /* shorter than 10 pixels, or not a number */
            a = 10.0;
            b = 0.0;
            len = 100.0;
        }
        /* len is a squared length, so a drag as long as the projected axis turns 100 degrees. With
           p0 = (100, 200), p1 = (100, 0) and dx = 50: a = -200, len = 40000, angle = -25. */
        matrix_rotate(m, axis, (dy * b + dx * a) * 100.0 / len);
        /* Multiplying on the right turns about the cube's own axis. The other two cases multiply
           on the left, which turns about the screen's axes. */
        matrix_multiply(chart->rotation, m, n);
        break;
    }
    case ORV3D_ROTATE_EYE: {
        double c[4] = { 0, 0, 0, 1 }, p[4], angle;
        cube_to_screen(chart, full);
        transform_point_perspective(full, c, p);
        /* The turn is the change in the pointer's direction seen from the projected cube centre;
           (x - dx, y - dy) is its previous position. Around centre (100, 100), moving from (200,
           100) to (100, 200) gives 90 - 0 = 90 degrees. */
        angle = (atan2(y - p[1], x - p[0]) - atan2(y - dy - p[1], x - dx - p[0])) * DEGREES;
        matrix_rotate(m, 2, angle);
        matrix_multiply(m, chart->rotation, n);
        break;
    }
    default: {
        double d = sqrt((double)dx * dx + (double)dy * dy), k;
        if (chart->GRAPH_WIDTH <= 0 || d == 0.0)
            return 1;   /* no plot width: nothing to turn by */
        /* A drag across the full plot width turns 180 degrees: with a width of 600, dx = 100 gives
           -30 about axis 1. The zero test on d above keeps k / d defined. */
        k = d * 180.0 / chart->GRAPH_WIDTH;
        matrix_rotate(m, 0, -(dy * k / d));
        matrix_rotate(m, 1, -(dx * k / d));
        matrix_multiply(m, chart->rotation, n);
        break;
    }
    }

    orv3d_rotation_angles(n, &notice.x, &notice.y, &notice.z);
    if (!finite3(notice.x, notice.y, notice.z))
        return 1;
    /* Preset to yes, so a parent that leaves the notice alone agrees. */
    notice.accept = 1;
    if (!orv3d_notify_parent(chart, ORV3D_MSG_ROTATION, &notice, NULL))
        return 0;
    /* The parent may have edited the angles, so they are tested again before being stored. */
    if (!notice.accept || !finite3(notice.x, notice.y, notice.z))
        return 1;
    chart->XROTATION = notice.x;
    chart->YROTATION = notice.y;
    chart->ZROTATION = notice.z;
    setup_view(chart);
    return 1;
}

/* ---- viewport --------------------------------------------------------------- */

int orv3d_propose_viewport(Orv3dGraph *chart, double scale, double xt, double yt, int *accepted)
{
    Orv3dViewportNotice notice;

    *accepted = 0;
    /* The parent is shown the clamped scale, and its answer is clamped again below because it may
       have replaced the value. */
    notice.scale = clamp_scale(scale);
    notice.x_translate = xt;
    notice.y_translate = yt;
    if (!finite3(notice.scale, xt, yt))
        return 1;
    notice.accept = 1;
    if (!orv3d_notify_parent(chart, ORV3D_MSG_VIEWPORT, &notice, NULL))
        return 0;
    if (!notice.accept || !finite3(notice.scale, notice.x_translate, notice.y_translate))
        return 1;
    chart->VIEW_SCALE = clamp_scale(notice.scale);
    chart->VIEW_XTRANSLATE = notice.x_translate;
    chart->VIEW_YTRANSLATE = notice.y_translate;
    /* The flag demands exact equality, so even a tiny offset counts as a changed view. */
    chart->VIEW_NORMALIZED = chart->VIEW_SCALE == 1.0 && chart->VIEW_XTRANSLATE == 0.0
                             && chart->VIEW_YTRANSLATE == 0.0;
    *accepted = 1;
    return 1;
}

/* Adds the setup_view call that orv3d_propose_viewport leaves to its callers; a refused proposal
   skips it. */
static int propose_and_set_up(Orv3dGraph *chart, double scale, double xt, double yt)
{
    int accepted;
    if (!orv3d_propose_viewport(chart, scale, xt, yt, &accepted))
        return 0;
    if (accepted)
        setup_view(chart);
    return 1;
}

int orv3d_scale(Orv3dGraph *chart, int x, int y, int dx, int dy)
{
    double old_box[4], new_box[4], s;
    const double *vb = chart->view_box;
    int i;

    (void)x; (void)y; (void)dx;
    if (chart->HEIGHT <= 0 || !view_box_usable(chart))
        return 1;
    /* apply_viewport_scale changes the box it is given, so both start as copies and the fitted box
       stays intact. */
    for (i = 0; i < 4; i++)
        old_box[i] = new_box[i] = vb[i];
    apply_viewport_scale(chart, old_box, chart->VIEW_SCALE, chart->VIEW_XTRANSLATE, chart->VIEW_YTRANSLATE);
    /* Dragging up by the full window height multiplies the scale by 10, dragging down by it
       divides by 10. */
    s = clamp_scale(chart->VIEW_SCALE * pow(10.0, -(double)dy / (double)chart->HEIGHT));
    apply_viewport_scale(chart, new_box, s, chart->VIEW_XTRANSLATE, chart->VIEW_YTRANSLATE);
    /* Shifting by half the change in size keeps the view's centre in place: a width going from 2
       to 1 moves the origin by 0.5. The translations passed on are fractions of the fitted box's
       size. */
    new_box[0] += (old_box[2] - new_box[2]) * 0.5;
    new_box[1] += (old_box[3] - new_box[3]) * 0.5;
    return propose_and_set_up(chart, s, (new_box[0] - vb[0]) / vb[2], (new_box[1] - vb[1]) / vb[3]);
}

int orv3d_translate(Orv3dGraph *chart, int x, int y, int dx, int dy)
{
    const double *vb = chart->view_box;

    (void)x; (void)y;
    if (!view_box_usable(chart))
        return 1;
    return propose_and_set_up(chart, chart->VIEW_SCALE,
                              chart->VIEW_XTRANSLATE + dx * chart->inverse_viewport[0] / vb[2],
                              chart->VIEW_YTRANSLATE + dy * chart->inverse_viewport[5] / vb[3]);
}

/* ---- the zoom rubber band ----------------------------------------------------- */

static void band(Orv3dGraph *chart)
{
    HDC dc;
    int x0 = chart->drag_start_x, y0 = chart->drag_start_y;
    int x1 = chart->drag_last_x, y1 = chart->drag_last_y;

    if (x0 == x1 || y0 == y1 || !chart->window)
        return;
    dc = GetDC(chart->window);
    if (!dc)
        return;
    /* Drawing the same rectangle twice in this mode restores the pixels, so one call shows the
       band and the next removes it. Callers must call band before they change the drag
       coordinates. */
    SetROP2(dc, R2_NOTXORPEN);
    Rectangle(dc, x0, y0, x1, y1);
    ReleaseDC(chart->window, dc);
}

void orv3d_zoom_update(Orv3dGraph *chart, int x, int y)
{
    const Orv3dBox *r = &chart->graph_rect;

    /* The first move only finds nothing to erase if the drag began with last equal to start in x
       or y. */
    if (chart->interaction_state == ORV3D_STARTED)
        chart->interaction_state = ORV3D_RUBBER_BAND;
    if (chart->interaction_state != ORV3D_RUBBER_BAND)
        return;
    band(chart);    /* erases the one drawn before */
    if (x < r->x)
        x = r->x;
    if (x > r->x + r->width)
        x = r->x + r->width;
    if (y < r->y)
        y = r->y;
    if (y > r->y + r->height)
        y = r->y + r->height;
    chart->drag_last_x = x;
    chart->drag_last_y = y;
    band(chart);
}

int orv3d_zoom_end(Orv3dGraph *chart)
{
    const double *iv = chart->inverse_viewport, *vb = chart->view_box;
    int x, y, w, h;
    double X, Y, W, H;

    if (chart->interaction_state != ORV3D_RUBBER_BAND)
        return 1;
    w = chart->drag_last_x - chart->drag_start_x;
    h = chart->drag_last_y - chart->drag_start_y;
    if (w == 0 || h == 0)
        return 1;
    /* Erased before the box test, so an unusable box leaves no band on screen. */
    band(chart);
    /* Makes the corner top left whatever the drag's direction: start (300, 200) and last (100,
       150) give x = 100, y = 150, w = 200, h = 50. */
    x = w < 0 ? chart->drag_last_x : chart->drag_start_x;
    y = h < 0 ? chart->drag_last_y : chart->drag_start_y;
    w = w < 0 ? -w : w;
    h = h < 0 ? -h : h;
    if (!view_box_usable(chart))
        return 1;
    X = x * iv[0] + iv[3];
    /* The band's lower edge supplies the origin, and H is negated, because screen y runs opposite
       to the view plane's. */
    Y = (y + h) * iv[5] + iv[7];
    W = w * iv[0];
    H = -iv[5] * h;
    if (W == 0.0 || H == 0.0)
        return 1;
    {
        /* The smaller ratio keeps the whole band visible: a 4 by 3 box and a 1 by 1.5 band give 4
           and 2, so the scale is 2. */
        double sx = vb[2] / W, sy = vb[3] / H;
        int accepted;
        return orv3d_propose_viewport(chart, sx < sy ? sx : sy, (X - vb[0]) / vb[2],
                                      (Y - vb[1]) / vb[3], &accepted);
    }
}

void orv3d_zoom_cancel(Orv3dGraph *chart)
{
    if (chart->interaction_state != ORV3D_RUBBER_BAND)
        return;
    /* Must precede the reset, since band needs the old corners to erase them. */
    band(chart);
    chart->drag_start_x = chart->drag_start_y = -1;
    chart->drag_last_x = chart->drag_last_y = -1;
    chart->interaction_state = ORV3D_IDLE;
    orv3d_restore_view(chart);
}
