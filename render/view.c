/* View set-up and the fit of the plot cube into the plot rectangle. */
#include "view.h"

#include <math.h>
#include <string.h>

#include "graph.h"
#include "matrix.h"
#include "axes_layout.h"

/* Builds the matrices that take data points to device pixels. setup_view makes sure there is a
   device context and then runs the flat or the three-dimensional set-up. Each sets the rotation,
   eye point and perspective, has the axes laid out, fits the resulting box into the plot
   rectangle, scales the data ranges onto the cube and multiplies the chain together. Matrices are
   row-major, with scales at 0, 5 and 10 and offsets at 3, 7 and 11. view_ok tells whether the
   result may be used, since a failed fit leaves the chain only partly renewed. */
int view_is_3d(const Orv3dGraph *g)
{
    return g->TYPE == 1 || g->DRAW_MESH || g->DRAW_SHADED;
}

/* The flat view ignores zscale_norm. */
void view_half_extents(const Orv3dGraph *g, double *hx, double *hy, double *hz)
{
    if (hx) *hx = g->xscale_norm;
    if (hy) *hy = g->yscale_norm;
    if (hz) *hz = view_is_3d(g) ? g->zscale_norm : 1.0;
}

/* The inside of the plot area's border (the same rule every box painter
 * uses for its frame). */
void view_target_rect(const Orv3dGraph *g, int *x, int *y, int *w, int *h)
{
    int bx = g->graph_rect.x, by = g->graph_rect.y;
    int bw = g->graph_rect.width, bh = g->graph_rect.height;
    int b = g->GRAPH_BORDER_WIDTH;
    /* Framed styles lose the border width on all sides, style 3 one pixel at the left and top and
       the full width at the right and bottom. With a width of 100 and a border of 4 that leaves 92
       or 95. */
    switch (g->GRAPH_BORDER) {
    case 1: case 2: case 4: case 5: case 6: case 7: case 8: case 9:
        bx += b; by += b; bw -= 2 * b; bh -= 2 * b;
        break;
    case 3:
        bx += 1; by += 1; bw -= b + 1; bh -= b + 1;
        break;
    default:
        break;
    }
    if ((int16_t)bw < 0) bw = 0;
    if ((int16_t)bh < 0) bh = 0;
    *x = bx; *y = by; *w = bw; *h = bh;
}

/* The 64-bit arguments keep x + w from overflowing for boxes far off the plot. Touching an edge
   counts as outside: with a plot from x = 10 and width 100, a box starting at 110 is culled. */
int box_outside_plot(const Orv3dGraph *g, int64_t x, int64_t y, int64_t w, int64_t h)
{
    const Orv3dBox *r = &g->graph_rect;
    return x >= (int64_t)r->x + r->width || y >= (int64_t)r->y + r->height ||
           x + w <= r->x || y + h <= r->y;
}

/* Never returns less than 1, which lets fit_viewport divide by the result. */
static int coordinate_scale(const Orv3dGraph *g)
{
    int f = g->driver ? g->driver->coordinate_scale : 1;
    return f > 0 ? f : 1;
}

/* One unset element is enough for the whole box to count as missing. */
static int box_is_stored(const Orv3dGraph *g)
{
    int i;
    for (i = 0; i < 4; i++)
        if (g->view_box[i] == ORV3D_NOT_SET)
            return 0;
    return 1;
}

void apply_viewport_scale(Orv3dGraph *g, double box[4], double scale, double xt, double yt)
{
    (void)g;
    /* The shift uses the size before zooming, so it has to come first. With width 4, xt 0.25 and
       scale 2 the box moves by 1 and its width becomes 2. */
    box[0] += box[2] * xt;
    box[1] += box[3] * yt;
    if (scale > 0.0 && isfinite(scale)) {
        box[2] /= scale;
        box[3] /= scale;
    }
}

int fit_viewport(Orv3dGraph *g, const double measured[4])
{
    double box[4], k, tx, ty, f;
    double bx, by, bw, bh;
    int X, Y, W, H;

    view_target_rect(g, &X, &Y, &W, &H);
    /* With four pixels kept free on each side a rectangle of 8 pixels or
     * less has no room for a picture: the scale would be zero or negative
     * (a mirrored view). */
    if (W <= ORV3D_VIEW_MIN_SIDE || H <= ORV3D_VIEW_MIN_SIDE)
        return 0;

    /* A stored box is reused unless the view is normalised, so the picture keeps its scale while
       the measured box changes, for instance under rotation. */
    if (g->VIEW_NORMALIZED || !box_is_stored(g)) {
        /* Written as a negated test so that NaN is refused too, and done before the copy so that a
           bad box never replaces a stored one. */
        if (!(measured[2] > 0.0 && measured[3] > 0.0 && isfinite(measured[0]) &&
              isfinite(measured[1]) && isfinite(measured[2]) && isfinite(measured[3])))
            return 0;
        memcpy(g->view_box, measured, sizeof g->view_box);
    }
    /* Zoom and shift work on a copy. Applied to view_box itself they would add up with every call. */
    memcpy(box, g->view_box, sizeof box);
    apply_viewport_scale(g, box, g->VIEW_SCALE, g->VIEW_XTRANSLATE, g->VIEW_YTRANSLATE);

    bx = box[0]; by = box[1]; bw = box[2]; bh = box[3];
    if (!(bw > 0.0 && bh > 0.0 && isfinite(bw) && isfinite(bh) && isfinite(bx) && isfinite(by)))
        return 0;

    /* The tighter direction sets the scale. For a 208 by 108 rectangle and a 4 by 4 box the height
       decides: k = 100 / 4 = 25, and the picture is 100 pixels square. */
    if ((double)W / bw * bh < (double)H)
        k = (W - 8) / bw;
    else
        k = (H - 8) / bh;
    if (!(k > 0.0 && isfinite(k)))
        return 0;
    /* Centres the scaled box. Device y runs downwards, so by maps to the lower edge of the
       picture, Y + (H + k * bh) / 2, and the signs differ from those of tx. */
    tx = X + (W - k * bw) / 2.0 - k * bx;
    ty = Y + (H + k * bh) / 2.0 + k * by;

    f = coordinate_scale(g);
    matrix_identity(g->viewport);
    g->viewport[0] = f * k;
    g->viewport[5] = -f * k;
    g->viewport[3] = f * tx;
    g->viewport[7] = f * ty;
    /* Solves the viewport equations for x and y. The coordinate scale cancels in the offsets,
       which is why only the factors contain f. Any change to viewport has to be matched here. */
    matrix_identity(g->inverse_viewport);
    g->inverse_viewport[0] = 1.0 / (f * k);
    g->inverse_viewport[5] = -1.0 / (f * k);
    g->inverse_viewport[3] = -tx / k;
    g->inverse_viewport[7] = ty / k;
    return 1;
}

/* The cube side is 2 * half, so half 1 and range 50 give 0.04 per data unit. The result also
   serves as a divisor in the inverse matrices. */
static double range_factor(double half, double range)
{
    return range == 0.0 ? 1.0 : 2.0 * half / range;
}

void set_data_scaling_3d(Orv3dGraph *g, const double r[6])
{
    double hx, hy, hz, kx, ky, kz, ox, oy, oz;
    view_half_extents(g, &hx, &hy, &hz);
    kx = range_factor(hx, r[3]);
    ky = range_factor(hy, r[4]);
    kz = range_factor(hz, r[5]);
    /* The offset puts the axis minimum on the cube's negative face. With hx 1, minimum 10 and
       range 50 it is -1 - 0.4 = -1.4, so 10 maps to -1 and 60 to 1. */
    ox = -hx - r[0] * kx;
    oy = -hy - r[1] * ky;
    oz = -hz - r[2] * kz;

    matrix_identity(g->data_to_cube);
    g->data_to_cube[0] = kx;  g->data_to_cube[3] = ox;
    g->data_to_cube[5] = ky;  g->data_to_cube[7] = oy;
    g->data_to_cube[10] = kz; g->data_to_cube[11] = oz;

    /* Inverts c = k * v + o as v = c / k - o / k, axis by axis. */
    matrix_identity(g->cube_to_data);
    g->cube_to_data[0] = 1.0 / kx;  g->cube_to_data[3] = -ox / kx;
    g->cube_to_data[5] = 1.0 / ky;  g->cube_to_data[7] = -oy / ky;
    g->cube_to_data[10] = 1.0 / kz; g->cube_to_data[11] = -oz / kz;
}

void set_data_scaling_2d(Orv3dGraph *g, const double r[6])
{
    double hx, hy, kx, ky, ox, oy;
    view_half_extents(g, &hx, &hy, NULL);
    /* A zero range (one column or one row of data) scales by 1.0 as the
     * three-dimensional view does, rather than dividing by zero. */
    kx = range_factor(hx, r[3]);
    ky = range_factor(hy, r[4]);
    ox = -hx - r[0] * kx;
    oy = -hy - r[1] * ky;

    matrix_identity(g->data_to_cube);
    g->data_to_cube[0] = kx;  g->data_to_cube[3] = ox;
    g->data_to_cube[5] = ky;  g->data_to_cube[7] = oy;
    /* The z row is zero in both directions: every data z lands on the plane 0, and no z can be
       recovered from a cube point. */
    g->data_to_cube[10] = 0.0; g->data_to_cube[11] = 0.0;

    matrix_identity(g->cube_to_data);
    g->cube_to_data[0] = 1.0 / kx;  g->cube_to_data[3] = -ox / kx;
    g->cube_to_data[5] = 1.0 / ky;  g->cube_to_data[7] = -oy / ky;
    g->cube_to_data[10] = 0.0;      g->cube_to_data[11] = 0.0;
}

/* Needs inverse_rotation to be built already. It carries the eye from the view axis back into the
   unrotated cube's space. */
void compute_eye_point(Orv3dGraph *g)
{
    double eye[4];
    eye[0] = 0.0;
    eye[1] = 0.0;
    eye[2] = 2.0 * g->PERSPECTIVE_DEPTH;
    eye[3] = 1.0;
    transform_point_perspective(g->inverse_rotation, eye, g->eye_point);
}

static void build_rotation(Orv3dGraph *g)
{
    matrix_identity(g->rotation);
    matrix_rotate_product(g->rotation, 0, -90.0);
    matrix_rotate_product(g->rotation, 0, g->XROTATION);
    matrix_rotate_product(g->rotation, 1, g->YROTATION);
    matrix_rotate_product(g->rotation, 2, g->ZROTATION);

    /* The inverse applies the opposite angles in the opposite order, ending with the fixed quarter
       turn that the rotation starts with. A change to either sequence has to be mirrored in the
       other. */
    matrix_identity(g->inverse_rotation);
    matrix_rotate_product(g->inverse_rotation, 2, -g->ZROTATION);
    matrix_rotate_product(g->inverse_rotation, 1, -g->YROTATION);
    matrix_rotate_product(g->inverse_rotation, 0, -g->XROTATION);
    matrix_rotate_product(g->inverse_rotation, 0, 90.0);
}

static int setup_view_3d(Orv3dGraph *g)
{
    double anno[4], data[6];

    build_rotation(g);
    compute_eye_point(g);
    matrix_perspective(g->perspective, 2.0 * g->PERSPECTIVE_DEPTH);
    layout_axes_3d(g, anno, data);
    /* The layout's box decides the fit; its ranges are used only once the fit has succeeded. */
    if (!fit_viewport(g, anno))
        return 0;
    set_data_scaling_3d(g, data);

    matrix_multiply(g->viewport, g->perspective, g->cube_to_device);
    /* The result is also the left operand here, a case for which both set-ups use
       matrix_post_multiply rather than matrix_multiply. */
    matrix_post_multiply(g->cube_to_device, g->rotation, g->cube_to_device);
    matrix_multiply(g->cube_to_device, g->data_to_cube, g->data_to_device);
    return 1;
}

static int setup_view_2d(Orv3dGraph *g)
{
    double anno[4], data[6], t[16];

    /* With identity rotation the eye point stays on the z axis. */
    matrix_identity(g->rotation);
    matrix_identity(g->inverse_rotation);
    compute_eye_point(g);
    matrix_identity(g->perspective);
    layout_axes_2d(g, anno, data);
    if (!fit_viewport(g, anno))
        return 0;
    set_data_scaling_2d(g, data);

    matrix_multiply(g->viewport, g->perspective, t);
    matrix_post_multiply(t, g->rotation, t);
    matrix_multiply(t, g->data_to_cube, g->data_to_device);
    return 1;
}

int setup_view(Orv3dGraph *g)
{
    HDC borrowed = NULL;
    int ok;

    if (!g)
        return 0;
    /* Cleared before anything can fail, so each early return leaves the view marked unusable. */
    g->view_ok = 0;
    if (!g->dc) {
        if (!g->window)
            return 0;
        borrowed = GetDC(g->window);
        if (!borrowed)
            return 0;
        /* The borrowed context stands in as g->dc for the whole set-up. */
        g->dc = borrowed;
    }

    ok = view_is_3d(g) ? setup_view_3d(g) : setup_view_2d(g);
    g->view_ok = ok;

    if (borrowed) {
        /* Runs on success and failure alike, so the graph never keeps a context that has been
           released. */
        g->dc = NULL;
        ReleaseDC(g->window, borrowed);
    }
    return ok;
}
