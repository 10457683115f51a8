/* Which cube edges frame the plot and carry the axis annotation, and which
 * faces are in front, for the current view.  The choice depends only on
 * the slabs of the unit cube the eye lies outside of, so the annotation
 * jumps between edges as the chart turns and never slides over the data. */
#include "cube.h"

#include <string.h>
#include <windows.h>

#include "graph.h"
#include "matrix.h"
#include "view.h"
#include "text.h"
#include "axes_layout.h"

/* Corners 0 to 3 lie at x = -1 and 4 to 7 at x = 1. The face and edge tables below hold indexes
   into this order, so a reordering here must be carried through both of them. */
const double orv_cube_corners[8][3] = {
    {-1, -1, -1}, {-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1},
    {1, 1, -1},   {1, 1, 1},   {1, -1, 1}, {1, -1, -1},
};

/* Each row goes round its face so that the cross product of its first two sides points out of the
   cube: face 0 has sides (0,0,2) and (0,2,0), giving (-4,0,0). Rows follow the ORV3D_FACE_
   numbers. */
const int orv_cube_faces[6][4] = {
    {0, 1, 2, 3}, {4, 5, 6, 7}, {0, 7, 6, 1}, {2, 5, 4, 3}, {0, 3, 4, 7}, {1, 6, 5, 2},
};

/* An edge's index is 4 * axis + two side bits, and edges_edge_view computes indexes from this. For
   x edges bit 0 means high z and bit 1 high y; for y edges bit 0 is high z and bit 1 high x; for z
   edges bit 0 is high y and bit 1 high x. Edge 6 = 4 + 2 is thus the y edge at high x, low z. */
const int orv_cube_edges[12][2] = {
    {0, 7}, {1, 6}, {3, 4}, {2, 5},      /* along x */
    {0, 3}, {1, 2}, {7, 4}, {6, 5},      /* along y */
    {0, 1}, {3, 2}, {7, 6}, {4, 5},      /* along z */
};

/* The eye in unit cube coordinates. */
static void eye_unit(Orv3dGraph *g, double e[3])
{
    double hx, hy, hz;
    view_half_extents(g, &hx, &hy, &hz);
    /* Dividing by the half extents puts the cube's walls at -1 and 1 whatever its proportions. A
       zero extent leaves the coordinate undivided. */
    e[0] = hx != 0.0 ? g->eye_point[0] / hx : g->eye_point[0];
    e[1] = hy != 0.0 ? g->eye_point[1] / hy : g->eye_point[1];
    e[2] = hz != 0.0 ? g->eye_point[2] / hz : g->eye_point[2];
}

int eye_outside_flags(Orv3dGraph *g)
{
    /* An eye at (2, 0.3, -1.5) in unit coordinates gives 1 | 32 = 33. The limits count as outside,
       and an axis gives at most one of its two bits. */
    double e[3];
    int f = 0;
    eye_unit(g, e);
    if (e[0] >= 1.0) f |= 1;
    if (e[0] <= -1.0) f |= 2;
    if (e[1] >= 1.0) f |= 4;
    if (e[1] <= -1.0) f |= 8;
    if (e[2] >= 1.0) f |= 16;
    if (e[2] <= -1.0) f |= 32;
    return f;
}

int face_has_edge(int face, int edge)
{
    /* The edge belongs to the face when both of its end corners are among the face's four; one
       shared corner is not enough. Indexes out of range give 0. */
    int k, a = 0, b = 0;
    if (face < 0 || face > 5 || edge < 0 || edge > 11)
        return 0;
    for (k = 0; k < 4; k++) {
        a |= orv_cube_faces[face][k] == orv_cube_edges[edge][0];
        b |= orv_cube_faces[face][k] == orv_cube_edges[edge][1];
    }
    return a && b;
}

static int face_has_corner(int face, int corner)
{
    int k;
    for (k = 0; k < 4; k++)
        if (orv_cube_faces[face][k] == corner)
            return 1;
    return 0;
}

static void set_all(Orv3dGraph *g, int drawn, int annotated, int face)
{
    /* memset writes bytes, so a value such as ORV3D_FACE_BACK reads back as itself only from
       elements one byte wide. */
    memset(g->edge_drawn, drawn, sizeof g->edge_drawn);
    memset(g->edge_annotated, annotated, sizeof g->edge_annotated);
    memset(g->face_flags, face, sizeof g->face_flags);
}

/* The eye is outside one slab, so it sees a single face. That face becomes the front one and its
   four edges carry the annotation, while all twelve edges stay drawn. The third axis, which points
   at the viewer, gets no annotated edge. */
static void edges_face_view(Orv3dGraph *g, int outside)
{
    static const struct { int bit, face, edges[4]; } view[6] = {
        {1, 1, {6, 7, 10, 11}}, {2, 0, {4, 5, 8, 9}},   {4, 3, {2, 3, 9, 11}},
        {8, 2, {0, 1, 8, 10}},  {16, 5, {1, 3, 5, 7}},  {32, 4, {0, 2, 4, 6}},
    };
    int v, k;
    set_all(g, 1, 0, ORV3D_FACE_BACK);
    for (v = 0; v < 6; v++) {
        if (!(outside & view[v].bit))
            continue;
        g->face_flags[view[v].face] = ORV3D_FACE_FRONT;
        for (k = 0; k < 4; k++)
            g->edge_annotated[view[v].edges[k]] = 1;
        return;
    }
}

/* axis: the one the eye lies inside of (0 x, 1 y, 2 z). */
static void edges_edge_view(Orv3dGraph *g, int axis, int outside)
{
    /* A clear bit here means the low side, not inside: the two axes used for near_bits are known
       to be outside, so not >= 1 implies <= -1. */
    int sx = (outside & 1) != 0, sy = (outside & 4) != 0, sz = (outside & 16) != 0;
    int base = 4 * axis, near_bits, nearest, farthest, k, f;

    if (axis == 0)
        near_bits = sz | (sy << 1);
    else if (axis == 1)
        near_bits = sz | (sx << 1);
    else
        near_bits = sy | (sx << 1);
    nearest = base + near_bits;
    /* Flipping both side bits gives the diagonally opposite edge. For flags 33 the inside axis is
       y, near_bits is 2, the nearest edge is 6 and the farthest is 5. */
    farthest = base + (near_bits ^ 3);

    for (k = 0; k < 12; k++) {
        int local = k & 3, a = k / 4;
        g->edge_drawn[k] = 1;
        if (a == axis) {
            /* The nearest edge would cross in front of the data, so it leaves the frame. The two
               parallel edges that are neither nearest nor farthest carry this axis's annotation. */
            g->edge_drawn[k] = k != nearest;
            g->edge_annotated[k] = k != nearest && k != farthest;
            continue;
        }
        /* the side of the edge in the third coordinate */
        if (axis == 0)          /* Y edges by z side, Z edges by y side: bit 0 */
            g->edge_annotated[k] = (local & 1) == (a == 1 ? sz : sy);
        else if (axis == 1)     /* X edges by z side (bit 0), Z edges by x side (bit 1) */
            g->edge_annotated[k] = a == 0 ? (local & 1) == sz : ((local >> 1) & 1) == sx;
        else                    /* X edges by y side (bit 1), Y edges by x side (bit 1) */
            g->edge_annotated[k] = ((local >> 1) & 1) == (a == 0 ? sy : sx);
    }
    for (f = 0; f < 6; f++)
        g->face_flags[f] = face_has_edge(f, nearest) ? ORV3D_FACE_FRONT : ORV3D_FACE_BACK;
}

/* The eye is outside all three slabs. The three edges at the nearest corner leave the frame, and
   the six that touch neither the nearest nor the farthest corner are annotated, two per axis. With
   nearest 5 and farthest 0 these are edges 1, 2, 5, 6, 9 and 10. */
static void edges_corner_view(Orv3dGraph *g, int farthest, int nearest)
{
    int k, f;
    for (k = 0; k < 12; k++) {
        int a = orv_cube_edges[k][0], b = orv_cube_edges[k][1];
        int touch_near = a == nearest || b == nearest;
        int touch_far = a == farthest || b == farthest;
        g->edge_drawn[k] = !touch_near;
        g->edge_annotated[k] = !touch_near && !touch_far;
    }
    for (f = 0; f < 6; f++)
        g->face_flags[f] = face_has_corner(f, nearest) ? ORV3D_FACE_FRONT : ORV3D_FACE_BACK;
}

/* Squared distance from the eye to the edge's midpoint, in unit cube coordinates. It serves for
   comparison alone, so no root is taken. */
static double edge_distance2(int edge, const double e[3])
{
    const double *a = orv_cube_corners[orv_cube_edges[edge][0]];
    const double *b = orv_cube_corners[orv_cube_edges[edge][1]];
    double d = 0.0;
    int k;
    for (k = 0; k < 3; k++) {
        double m = (a[k] + b[k]) * 0.5 - e[k];
        d += m * m;
    }
    return d;
}

/* Position 1 keeps the nearer annotated edge of the axis, 2 the farther one, 3 none, and other
   values leave the choice alone. With the eye at (0.5, -0.5, 3) and x edges 1 and 3 annotated, the
   distances are 4.5 and 6.5, so position 1 clears edge 3. */
static void prune_axis_edges(Orv3dGraph *g, int axis, int position, const double e[3])
{
    int k, nearest = -1, farthest = -1;
    double dn = 0.0, df = 0.0;
    if (position == 3) {
        for (k = 0; k < 4; k++)
            g->edge_annotated[4 * axis + k] = 0;
        return;
    }
    if (position != 1 && position != 2)
        return;
    for (k = 4 * axis; k < 4 * axis + 4; k++) {
        double d;
        if (!g->edge_annotated[k])
            continue;
        d = edge_distance2(k, e);
        if (nearest < 0 || d < dn) {
            nearest = k;
            dn = d;
        }
        if (farthest < 0 || d > df) {
            farthest = k;
            df = d;
        }
    }
    /* With a single edge left there is nothing to choose, which also keeps a repeated call on
       retained flags from clearing the last one. Two edges at equal distance both stay. */
    if (nearest < 0 || nearest == farthest)
        return;
    g->edge_annotated[position == 1 ? farthest : nearest] = 0;
}

static void apply_anno_positions(Orv3dGraph *g)
{
    double e[3];
    eye_unit(g, e);
    prune_axis_edges(g, 0, g->XANNO_POSITION, e);
    prune_axis_edges(g, 1, g->YANNO_POSITION, e);
    prune_axis_edges(g, 2, g->ZANNO_POSITION, e);
}

void select_cube_edges(Orv3dGraph *g)
{
    int c, farthest = 0, nearest = 0, outside, axes, k;
    /* These initializers run before the null check below, hence the tests of g. */
    const int shown[3] = {g ? g->XAXIS_SHOW : 0, g ? g->YAXIS_SHOW : 0, g ? g->ZAXIS_SHOW : 0};

    if (!g)
        return;
    project_cube_corners(g);
    for (c = 1; c < 8; c++) {
        /* A larger projected z is nearer to the eye. On equal depths the lower corner index wins. */
        if (g->cube_corners[c][2] < g->cube_corners[farthest][2])
            farthest = c;
        if (g->cube_corners[c][2] > g->cube_corners[nearest][2])
            nearest = c;
    }
    outside = eye_outside_flags(g);
    /* Each mask covers the low and high bit of one axis, so the sum counts the slabs the eye is
       outside of: 1 shows a face, 2 an edge, 3 a corner. */
    axes = ((outside & 3) != 0) + ((outside & 12) != 0) + ((outside & 48) != 0);
    if (axes == 1) {
        edges_face_view(g, outside);
    } else if (axes == 2) {
        int inside_axis = !(outside & 3) ? 0 : (!(outside & 12) ? 1 : 2);
        edges_edge_view(g, inside_axis, outside);
    } else if (axes == 3) {
        edges_corner_view(g, farthest, nearest);
    } else if (!g->cube_flags_set) {
        /* The eye inside the cube before any view chose: the whole frame,
         * no annotation, every face a back face. */
        set_all(g, 1, 0, ORV3D_FACE_BACK);
    }
    g->cube_flags_set = 1;
    /* Pruning needs the annotated edges chosen above. Hidden axes are cleared last, so nothing
       puts their edges back. */
    apply_anno_positions(g);
    for (k = 0; k < 12; k++)
        if (!shown[k / 4])
            g->edge_drawn[k] = g->edge_annotated[k] = 0;
}

void cube_device_matrix(Orv3dGraph *g, double m[16])
{
    double hx, hy, hz;
    view_half_extents(g, &hx, &hy, &hz);
    matrix_multiply(g->viewport, g->perspective, m);
    /* The product overwrites its own left operand, so matrix_multiply has to accept that. The
       scale joins last and so acts first on a point, turning unit corners into real extents. */
    matrix_multiply(m, g->rotation, m);
    matrix_scale(m, hx, hy, hz);
}

void project_cube_point(const double *m, double x, double y, double z, int *out_x, int *out_y)
{
    double p[4], q[4];
    p[0] = x;
    p[1] = y;
    p[2] = z;
    p[3] = 1.0;
    transform_point(m, p, q);
    *out_x = device_coord(q[0]);
    *out_y = device_coord(q[1]);
}

int plane_orientation(Orv3dGraph *g, int face)
{
    double m[16];
    POINT pts[4];
    int k;
    if (!g || face < 0 || face > 5)
        return 0;
    cube_device_matrix(g, m);
    for (k = 0; k < 4; k++) {
        const double *c = orv_cube_corners[orv_cube_faces[face][3 - k]];
        int x, y;
        /* The corners are whole pixels by now, so a face seen nearly edge-on can lose its area to
           rounding. */
        project_cube_point(m, c[0], c[1], c[2], &x, &y);
        pts[k].x = x;
        pts[k].y = y;
    }
    return polygon_area2(pts, 4);
}
