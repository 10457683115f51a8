/* Grid lines on the back walls of the plot cube. */
#include "gridlines.h"

#include <math.h>

#include "axis.h"
#include "cube.h"
#include "graph.h"
#include "matrix.h"
#include "view.h"

/* Expects one of the three axis masks; whatever is not the X or Y mask counts as Z. */
static int axis_index(int axis_bits)
{
    return axis_bits == ORV3D_GRID_X ? 0 : axis_bits == ORV3D_GRID_Y ? 1 : 2;
}

static const Orv3dLineStyle *grid_style(const Orv3dGraph *g, int axis)
{
    return axis == 0 ? &g->xgrid_style.style : axis == 1 ? &g->ygrid_style.style : &g->zgrid_style.style;
}

/* Each grid setting is a mask of planes: 1 is XY, 2 is XZ and 4 is YZ. The line holds t on its own
   axis, runs from -1 to 1 along the plane's other axis, and takes the remaining coordinate from
   the face corner c. For x at t = 0.5 on the floor it goes from (0.5, -1, -1) to (0.5, 1, -1). */
int draw_grid_line(Orv3dGraph *g, const double *m, double t, int axis_bits, int plane_bits,
                   const double *c)
{
    int bits[3], axis = axis_index(axis_bits);
    double a[3], b[3], pa[2], pb[2];
    const Orv3dLineStyle *style;
    long fg;

    if (view_is_3d(g)) {
        bits[0] = g->XGRID_LINES; bits[1] = g->YGRID_LINES; bits[2] = g->ZGRID_LINES;
    } else {
        /* The flat chart shows just the XY plane, so a nonzero x or y setting of whatever kind is
           reduced to bit 1 and z lines are off. */
        bits[0] = g->XGRID_LINES != 0; bits[1] = g->YGRID_LINES != 0; bits[2] = 0;
    }
    if (axis == 0 && (plane_bits & ORV3D_GRID_Y) == ORV3D_GRID_Y && (bits[0] & 1)) {
        a[0] = t; a[1] = -1; a[2] = c[2]; b[0] = t; b[1] = 1; b[2] = c[2];
    } else if (axis == 0 && (plane_bits & ORV3D_GRID_Z) == ORV3D_GRID_Z && (bits[0] & 2)) {
        a[0] = t; a[1] = c[1]; a[2] = -1; b[0] = t; b[1] = c[1]; b[2] = 1;
    } else if (axis == 1 && (plane_bits & ORV3D_GRID_X) == ORV3D_GRID_X && (bits[1] & 1)) {
        a[0] = -1; a[1] = t; a[2] = c[2]; b[0] = 1; b[1] = t; b[2] = c[2];
    } else if (axis == 1 && (plane_bits & ORV3D_GRID_Z) == ORV3D_GRID_Z && (bits[1] & 4)) {
        a[0] = c[0]; a[1] = t; a[2] = -1; b[0] = c[0]; b[1] = t; b[2] = 1;
    } else if (axis == 2 && (plane_bits & ORV3D_GRID_X) == ORV3D_GRID_X && (bits[2] & 2)) {
        a[0] = -1; a[1] = c[1]; a[2] = t; b[0] = 1; b[1] = c[1]; b[2] = t;
    } else if (axis == 2 && (plane_bits & ORV3D_GRID_Y) == ORV3D_GRID_Y && (bits[2] & 4)) {
        a[0] = c[0]; a[1] = -1; a[2] = t; b[0] = c[0]; b[1] = 1; b[2] = t;
    } else {
        return 0;
    }
    style = grid_style(g, axis);
    if (!(style->width > 0) || style->pattern == ORV3D_LPAT_NONE)
        return 0;
    /* Both ends must project; a line with one bad end is dropped whole. */
    if (!axis_project(m, a[0], a[1], a[2], pa) || !axis_project(m, b[0], b[1], b[2], pb))
        return 0;
    /* A graph foreground of -1 means unset and falls back to the general foreground colour. */
    fg = g->GRAPH_FOREGROUND_COLOR != -1 ? g->GRAPH_FOREGROUND_COLOR : g->FOREGROUND_COLOR;
    set_line_style_color(g, style, fg);
    if (draw_procs.draw_line2)
        draw_procs.draw_line2(g, device_coord(pa[0]), device_coord(pa[1]), device_coord(pb[0]),
                              device_coord(pb[1]));
    if (draw_procs.set_line_attributes)
        draw_procs.set_line_attributes(g, 0, 1, 2, 3);
    return 1;
}

/* One line at value v when it lies strictly inside the axis range. */
static int grid_value(Orv3dGraph *g, const double *m, int axis_bits, int plane_bits, const double *c, double v)
{
    const struct OrvAxisScale *s = &g->axis_scale[axis_index(axis_bits)];
    /* Values on the limits are skipped, since the cube's own edges run there. The second test
       treats a range too small to change 1.0 when added to it as empty. */
    if (!(v > s->low && v < s->high) || s->high - s->low + 1.0 == 1.0)
        return 0;
    draw_grid_line(g, m, axis_unit_position(s, v), axis_bits, plane_bits, c);
    return 1;
}

/* The lines go wherever the axis has its annotation: at grid columns for data labels, at the
   labels' own values for value labels, and otherwise at the major ticks. */
int draw_axis_grid(Orv3dGraph *g, const double *m, int axis_bits, int plane_bits, const double *c)
{
    int axis = axis_index(axis_bits), n = 0, i;
    const struct OrvAxisScale *s = &g->axis_scale[axis];

    switch (axis_anno_method(g, axis)) {
    case ORV3D_ANNO_DATA_LABELS: {
        const Orv3dWorkData *w = &g->surface_work;
        const double *grid = axis == 0 ? w->xgrid : w->ygrid;
        int count = axis == 0 ? g->xdata_label_count : g->ydata_label_count;
        int cols = axis == 0 ? w->nx : w->ny;
        int mean = g->TYPE == 1 && (axis == 0 ? g->XBAR_FORMAT : g->YBAR_FORMAT) == 1;
        if (axis > 1 || !w->valid || w->empty || w->type == ORV3D_POINT || !grid)
            return 0;
        /* A bar between two grid values gets its line in the middle, which reads grid[i + 1], so
           the last column is left out. A grid of 0, 2, 6 gives lines at 1 and 4. */
        if (mean)
            cols--;
        for (i = 0; i < count && i < cols; i++)
            n += grid_value(g, m, axis_bits, plane_bits, c, mean ? (grid[i] + grid[i + 1]) * 0.5 : grid[i]);
        return n;
    }
    case ORV3D_ANNO_VALUE_LABELS: {
        Orv3dValueLabel **list = axis == 0 ? g->XVALUE_LABELS : axis == 1 ? g->YVALUE_LABELS : g->ZVALUE_LABELS;
        int count = axis == 0 ? g->xvalue_label_count : axis == 1 ? g->yvalue_label_count : g->zvalue_label_count;
        /* The list ends at its count or at a null entry, whichever comes first. Labels without
           text get no line. */
        for (i = 0; list && i < count && list[i]; i++)
            if (list[i]->text && *list[i]->text)
                n += grid_value(g, m, axis_bits, plane_bits, c, list[i]->value);
        return n;
    }
    default: {
        double kd;
        int k;
        if (s->step + 1.0 == 1.0 || !(s->step > 0.0) || !isfinite(s->first_major))
            return 0;
        /* With first_major 0, step 2.5 and high 10, kd is 4 and the loop tries 0, 2.5, 5, 7.5 and
           10; grid_value then drops those on the limits. A NaN fails the test below. */
        kd = (s->high - s->first_major) / s->step;
        if (!(kd >= 0.0))
            return 0;
        /* Bounded: a tiny step against a huge range must not run away. */
        k = kd > ORV3D_AXIS_MAX_TICKS ? ORV3D_AXIS_MAX_TICKS : (int)kd;
        for (i = 0; i <= k; i++)
            n += grid_value(g, m, axis_bits, plane_bits, c, s->first_major + i * s->step);
        return n;
    }
    }
}

void draw_grid_lines(Orv3dGraph *g)
{
    int x, y, z, f;
    double m[16], hx, hy, hz;

    if (!g)
        return;
    x = g->XGRID_LINES > 0;
    y = g->YGRID_LINES > 0;
    z = g->ZGRID_LINES > 0;
    if (!view_is_3d(g))
        z = x || y;
    if (!x && !y && !z)
        return;
    view_half_extents(g, &hx, &hy, &hz);
    /* The flat chart leaves perspective out of the matrix. */
    if (view_is_3d(g)) {
        matrix_multiply(g->viewport, g->perspective, m);
        matrix_post_multiply(m, g->rotation, m);
    } else {
        matrix_multiply(g->viewport, g->rotation, m);
    }
    matrix_scale(m, hx, hy, hz);

    for (f = 0; f < 6; f++) {
        const double *c0 = orv_cube_corners[orv_cube_faces[f][0]];
        const double *c1 = orv_cube_corners[orv_cube_faces[f][1]];
        const double *c2 = orv_cube_corners[orv_cube_faces[f][2]];
        double u[3], v[3], n[3], ax, ay, az;
        int plane;
        /* Front faces would put lines before the data. The flags come from select_cube_edges,
           which must have run for the current view. */
        if (g->face_flags[f] == ORV3D_FACE_FRONT)
            continue;
        /* The largest component of the face normal tells which axis the face is perpendicular to.
           Face 0 gives a normal along x, so its plane is YZ. */
        vec_sub(c1, c0, u);
        vec_sub(c2, c1, v);
        vec_cross(u, v, n);
        ax = fabs(n[0]); ay = fabs(n[1]); az = fabs(n[2]);
        if (ax > (ay > az ? ay : az))
            plane = ORV3D_GRID_PLANE_YZ;
        else if (ay > (ax > az ? ax : az))
            plane = ORV3D_GRID_PLANE_XZ;
        else
            plane = ORV3D_GRID_PLANE_XY;
        /* An axis mask must be wholly contained in the plane mask, so an axis is drawn just on
           faces it runs along. Any corner would do as c0, because all four share the face's
           constant coordinate. */
        if ((plane & ORV3D_GRID_X) == ORV3D_GRID_X && g->XAXIS_SHOW && x)
            draw_axis_grid(g, m, ORV3D_GRID_X, plane, c0);
        if ((plane & ORV3D_GRID_Y) == ORV3D_GRID_Y && g->YAXIS_SHOW && y)
            draw_axis_grid(g, m, ORV3D_GRID_Y, plane, c0);
        if ((plane & ORV3D_GRID_Z) == ORV3D_GRID_Z && g->ZAXIS_SHOW && z)
            draw_axis_grid(g, m, ORV3D_GRID_Z, plane, c0);
    }
}
