/* The drawing side shared by every axis: the frame of a label next to its
 * tick, a tick mark with its label, an axis title that never reads
 * mirrored, and the device-context bracket of the axis passes. */
#include "axis.h"

#include <math.h>
#include <string.h>

#include "graph.h"
#include "matrix.h"
#include "text.h"

/* Places tick marks, tick labels and axis titles through 4x4 frames, and saves and restores the
   device-context state around axis drawing. For a label, an offset matrix is multiplied onto the
   tick's frame, the product is projected to see whether the text would read mirrored, and it is
   turned over if so before draw_text. axis_dc_begin fills an AxisDcState, axis_dc_fold turns its
   saved mapping into a matrix, and axis_dc_end restores the context. Fold before the end call,
   because ending clears the state's dc. */
int dc_is_not_metafile(HDC dc)
{
    if (!dc)
        return 0;
    return GetDeviceCaps(dc, TECHNOLOGY) != DT_METAFILE;
}

int axis_project(const double *m, double x, double y, double z, double out[2])
{
    /* The fourth matrix row gives the homogeneous divisor. The test below is written negated so
       that NaN fails it too. */
    double wq = m[12] * x + m[13] * y + m[14] * z + m[15];
    double px, py;
    /* A point on or behind the eye plane has no picture. */
    if (!(wq > 1e-12) || !isfinite(wq))
        return 0;
    px = (m[0] * x + m[1] * y + m[2] * z + m[3]) / wq;
    py = (m[4] * x + m[5] * y + m[6] * z + m[7]) / wq;
    if (!isfinite(px) || !isfinite(py))
        return 0;
    /* out is written only on success; after a 0 the caller's values are untouched. */
    out[0] = px;
    out[1] = py;
    return 1;
}

void label_offset_matrix(double *m, double h, double w, int flags, double *extent)
{
    /* The text runs from local x = 0 to w and is centred on y = 0, so sx and sy place its start.
       With h = 10 and w = 40, orientation 1 starts at 6.5 and ends at 46.5 from the axis; on the
       negative side it starts at -46.5 and ends at -6.5. */
    int neg = (flags & ORV3D_LABEL_NEGATIVE) != 0;
    double sx, sy, turn, ext;

    switch (ORV3D_LABEL_ORIENT(flags)) {
    case 1:
        sx = 0.0; sy = neg ? -w - 0.65 * h : 0.65 * h; turn = 90.0; ext = 0.65 * h + w;
        break;
    case 2:
        sx = w / 2.0; sy = neg ? -1.15 * h : 1.15 * h; turn = 180.0; ext = 1.65 * h;
        break;
    case 3:
        sx = 0.0; sy = neg ? -0.65 * h : w + 0.65 * h; turn = -90.0; ext = 0.65 * h + w;
        break;
    default:
        sx = -w / 2.0; sy = neg ? -1.15 * h : 1.15 * h; turn = 0.0; ext = 1.65 * h;
        break;
    }
    /* Both outputs are optional, so a caller can ask for the extent alone. */
    if (extent)
        *extent = ext;
    if (!m)
        return;
    matrix_identity(m);
    matrix_translate(m, sx, sy, 0.0);
    if (turn != 0.0)
        matrix_rotate(m, 2, turn);
    /* A half turn about y sends x to -x; shifting by w first keeps the text on the same span. */
    if (flags & ORV3D_LABEL_MIRRORED) {
        matrix_translate(m, w, 0.0, 0.0);
        matrix_rotate(m, 1, 180.0);
    }
}

/* 1 when the text rectangle of width w and height h would read mirrored
 * through m (its corners turn negatively on the device), 0 when it reads
 * normally, -1 when it has no picture (on or behind the eye plane). */
static int reads_mirrored(const double *m, double h, double w)
{
    double a[2], b[2], c[2], area;
    if (!axis_project(m, 0.0, -h / 2.0, 0.0, a) || !axis_project(m, w, -h / 2.0, 0.0, b) ||
        !axis_project(m, w, h / 2.0, 0.0, c))
        return -1;
    /* Twice the signed area of three corners: an unmirrored 40 by 10 rectangle gives +400, and an
       edge-on one gives 0 and counts as normal. */
    area = a[0] * b[1] + b[0] * c[1] + c[0] * a[1] - b[0] * a[1] - c[0] * b[1] - a[0] * c[1];
    return area < 0.0;
}

void draw_tick_label(Orv3dGraph *g, const double *m, const char *text, int flags,
                     double h, double w, int minor)
{
    double L[16], N[16], p0[2], p1[2], d;
    int mirrored;

    if (!g || !m)
        return;
    label_offset_matrix(L, h, w, flags, NULL);
    /* With h = 10 a major tick is 5 long and a minor one 3. */
    d = h / 2.0;
    if (flags & ORV3D_LABEL_NEGATIVE)
        d = -d;
    if (minor)
        d *= 0.6;
    if (axis_project(m, 0.0, 0.0, 0.0, p0) && axis_project(m, 0.0, d, 0.0, p1) && draw_procs.draw_line2)
        draw_procs.draw_line2(g, device_coord(p0[0]), device_coord(p0[1]),
                              device_coord(p1[0]), device_coord(p1[1]));
    if (minor || !text || !*text)
        return;
    matrix_multiply(m, L, N);
    mirrored = reads_mirrored(N, h, w);
    if (mirrored < 0)
        return;
    /* Both turns map the text rectangle onto itself, so the label stays in place: the first
       reverses its length, the second its height. */
    if (mirrored) {
        if (flags & ORV3D_LABEL_ACROSS) {
            matrix_translate(N, w, 0.0, 0.0);
            matrix_rotate(N, 1, 180.0);
        } else {
            matrix_rotate(N, 0, 180.0);
        }
    }
    draw_text(g, N, text);
}

void draw_axis_title(Orv3dGraph *g, const double *m, const char *text, int flags, double h, double w)
{
    double N[16];
    int mirrored;
    if (!g || !m || !text || !*text)
        return;
    matrix_copy(m, N);
    mirrored = reads_mirrored(N, h, w);
    if (mirrored < 0)
        return;
    if (mirrored) {
        /* The frame is used without an offset here. The two half turns with their shifts carry (x,
           y) to (x, -y), so the title keeps its start and its rectangle. */
        if (flags & ORV3D_LABEL_ACROSS) {
            matrix_translate(N, w, 0.0, 0.0);
            matrix_rotate(N, 2, 180.0);
            matrix_translate(N, w, 0.0, 0.0);
            matrix_rotate(N, 1, 180.0);
        } else {
            matrix_rotate(N, 0, 180.0);
        }
    }
    draw_text(g, N, text);
}

/* ---- device-context bracket ----------------------------------------------- */

void axis_dc_begin(Orv3dGraph *g, AxisDcState *s, int zero_origins)
{
    /* Clearing first leaves dc null when the context is refused, which makes axis_dc_end do
       nothing and axis_dc_fold copy the matrix. */
    memset(s, 0, sizeof *s);
    if (!g || !dc_is_not_metafile(g->dc))
        return;
    orv3d_end_fill_run(g);
    s->dc = g->dc;
    s->old_font = SelectObject(s->dc, GetStockObject(ANSI_VAR_FONT));
    /* Read the mapping before SetMapMode, since MM_TEXT replaces the extents. */
    GetViewportOrgEx(s->dc, &s->viewport_org);
    GetWindowOrgEx(s->dc, &s->window_org);
    GetViewportExtEx(s->dc, &s->viewport_ext);
    GetWindowExtEx(s->dc, &s->window_ext);
    s->map_mode = GetMapMode(s->dc);
    SetMapMode(s->dc, MM_TEXT);
    if (zero_origins) {
        SetViewportOrgEx(s->dc, 0, 0, NULL);
        SetWindowOrgEx(s->dc, 0, 0, NULL);
    }
}

void axis_dc_end(AxisDcState *s)
{
    if (!s->dc)
        return;
    /* The map mode goes back first because GDI ignores extents set in a fixed mode such as
       MM_TEXT. The window extent precedes the viewport extent, as MM_ISOTROPIC requires. */
    SetMapMode(s->dc, s->map_mode);
    SetWindowExtEx(s->dc, s->window_ext.cx, s->window_ext.cy, NULL);
    SetViewportExtEx(s->dc, s->viewport_ext.cx, s->viewport_ext.cy, NULL);
    SetWindowOrgEx(s->dc, s->window_org.x, s->window_org.y, NULL);
    SetViewportOrgEx(s->dc, s->viewport_org.x, s->viewport_org.y, NULL);
    if (s->old_font)
        SelectObject(s->dc, s->old_font);
    s->dc = NULL;
}

void axis_dc_fold(const AxisDcState *s, const double *matrix, double *base)
{
    double t[16];
    long wx, wy;
    if (!s->dc) {
        matrix_copy(matrix, base);
        return;
    }
    /* A window extent of 0 would divide by zero: it counts as 1. */
    wx = s->window_ext.cx ? s->window_ext.cx : 1;
    wy = s->window_ext.cy ? s->window_ext.cy : 1;
    /* Builds (x - window origin) * viewport extent / window extent + viewport origin, applied
       after matrix. With origins 20 and 5 and extents 200 and 100, x = 120 becomes 55. */
    matrix_identity(t);
    matrix_translate(t, s->viewport_org.x, s->viewport_org.y, 0.0);
    matrix_scale(t, (double)s->viewport_ext.cx / wx, (double)s->viewport_ext.cy / wy, 1.0);
    matrix_translate(t, -s->window_org.x, -s->window_org.y, 0.0);
    matrix_multiply(t, matrix, base);
}
