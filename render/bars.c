/* The bar cell kind: footprint, rings, faces and the plain paint modes. */
#include "bars.h"

#include <stdint.h>

#include "graph.h"
#include "levels.h"
#include "cstyle.h"
#include "messages.h"
#include "matrix.h"
#include "nodes.h"
#include "surface.h"
#include "view.h"

/* The two ring corners each side face joins. */
static const int face_corners[4][2] = {{1, 2}, {2, 3}, {3, 0}, {0, 1}};

/* Each axis picks its placement separately. Format 1 stretches the bar from its node to the next
   one, so the last node has no bar; other formats centre it on the node. c is not touched when 0
   is returned. */
int bar_footprint(Orv3dGraph *g, int i, int j, OrvBarCorners c)
{
    const Orv3dWorkData *w = &g->surface_work;
    double xl, xh, yl, yh, d;
    int k;

    if (!w->xgrid || !w->ygrid || i < 0 || j < 0 || i >= w->nx || j >= w->ny)
        return 0;
    if (g->XBAR_FORMAT == 1) {
        if (i + 1 >= w->nx)
            return 0;
        xl = w->xgrid[i];
        xh = w->xgrid[i + 1];
    } else {
        /* Half the width, with the spacing as a percentage: 80 with a minimum spacing of 2 gives
           0.8, so the bar is 1.6 wide. */
        d = g->XBAR_SPACING * g->min_xspacing * 0.005;
        xl = w->xgrid[i] - d;
        xh = w->xgrid[i] + d;
    }
    if (g->YBAR_FORMAT == 1) {
        if (j + 1 >= w->ny)
            return 0;
        yl = w->ygrid[j];
        yh = w->ygrid[j + 1];
    } else {
        d = g->YBAR_SPACING * g->min_yspacing * 0.005;
        yl = w->ygrid[j] - d;
        yh = w->ygrid[j] + d;
    }
    /* The corners run round the rectangle. face_corners and the caps' turn test depend on this
       order. */
    c[0][0] = xh; c[0][1] = yl;
    c[1][0] = xl; c[1][1] = yl;
    c[2][0] = xl; c[2][1] = yh;
    c[3][0] = xh; c[3][1] = yh;
    for (k = 0; k < 4; k++) {
        c[k][2] = 0.0;
        c[k][3] = 1.0;
    }
    return 1;
}

void project_bar_ring(Orv3dGraph *g, OrvBarCorners c, OrvBarRing ring)
{
    int k;
    for (k = 0; k < 4; k++) {
        double q[4];
        transform_point(g->data_to_device, c[k], q);
        ring[k].x = device_coord(q[0]);
        ring[k].y = device_coord(q[1]);
    }
    /* Repeating the first corner closes the ring, so outlines can be drawn as five points. */
    ring[4] = ring[0];
}

static void ring_at(Orv3dGraph *g, OrvBarCorners c, double z, OrvBarRing ring)
{
    int k;
    /* The z stays in the caller's corners afterwards, so the last ring computed decides what they
       carry. */
    for (k = 0; k < 4; k++)
        c[k][2] = z;
    project_bar_ring(g, c, ring);
}

int bar_side_faces(int code, int *a, int *b)
{
    static const int faces[10][2] = {
        {-1, -1}, {-1, -1}, {3, -1}, {1, -1}, {0, -1}, {2, -1}, {0, 3}, {0, 1}, {2, 3}, {1, 2},
    };
    /* A valid code may still name no side: code 1 gives -1 for both faces and returns 1, so the
       caps are drawn. Code 7 gives faces 0 and 1, low x and high y. */
    if (code < 1 || code > 9)
        return 0;
    *a = faces[code][0];
    *b = faces[code][1];
    return 1;
}

static int turn3(const Orv3dDevPoint *p)
{
    /* Three corners are enough to tell the turn of the ring. The casts need both point types to
       share one layout. */
    return points_turn((const OrvDevicePoint *)&p[0], (const OrvDevicePoint *)&p[1],
                       (const OrvDevicePoint *)&p[2]);
}

static void draw_polygon_styled(Orv3dGraph *g, const Orv3dDevPoint *p, int style)
{
    switch (style) {
    case ORV3D_BAR_OUTLINE:
        draw_procs.draw_lines2(g, p, 5, ORV3D_COORD_ABSOLUTE);
        break;
    case ORV3D_BAR_FILL:
        draw_procs.fill_polygon2(g, p, 5, 3, ORV3D_COORD_ABSOLUTE);
        break;
    case ORV3D_BAR_BACKGROUND:
        /* Leaves the fill colour and mode changed, so a caller has to choose its own fill after a
           background pass. */
        draw_procs.set_fill_color(g, plot_background_color(g));
        draw_procs.set_fill_mode(g, ORV3D_FILL_SOLID);
        draw_procs.fill_polygon2(g, p, 5, 3, ORV3D_COORD_ABSOLUTE);
        break;
    default:
        break;
    }
}

void draw_bar_face(Orv3dGraph *g, const OrvBarRing upper, const OrvBarRing lower, int face, int style)
{
    Orv3dDevPoint p[5];
    int a, b;

    /* A negative face draws nothing, which lets callers pass b = -1 for a bar with one visible
       side. */
    if (face < 0 || face > ORV3D_BAR_BOTTOM)
        return;
    if (face == ORV3D_BAR_TOP || face == ORV3D_BAR_BOTTOM) {
        /* Both rings run the same way round, so a cap seen from above and one seen from below turn
           in opposite senses; hence 0 for the top and 1 for the bottom. */
        const Orv3dDevPoint *cap = face == ORV3D_BAR_TOP ? upper : lower;
        if (style == ORV3D_BAR_VERTICALS)
            return;
        /* only the cap that faces the viewer */
        if (turn3(cap) != (face == ORV3D_BAR_TOP ? 0 : 1))
            return;
        draw_polygon_styled(g, cap, style);
        return;
    }
    a = face_corners[face][0];
    b = face_corners[face][1];
    if (style == ORV3D_BAR_VERTICALS) {
        draw_procs.draw_line2(g, lower[b].x, lower[b].y, upper[b].x, upper[b].y);
        draw_procs.draw_line2(g, lower[a].x, lower[a].y, upper[a].x, upper[a].y);
        return;
    }
    /* Goes along the lower edge, up, back along the upper edge and down to the start, which keeps
       the quadrilateral from crossing itself. */
    p[0] = lower[a];
    p[1] = lower[b];
    p[2] = upper[b];
    p[3] = upper[a];
    p[4] = lower[a];
    draw_polygon_styled(g, p, style);
}

void draw_bar_all_faces(Orv3dGraph *g, const OrvBarRing upper, const OrvBarRing lower, int a, int b,
                        int style)
{
    /* Caps come first so that the side faces are painted over them where they meet. */
    draw_bar_face(g, upper, lower, ORV3D_BAR_TOP, style);
    draw_bar_face(g, upper, lower, ORV3D_BAR_BOTTOM, style);
    draw_bar_face(g, upper, lower, a, style);
    draw_bar_face(g, upper, lower, b, style);
}

static void ring_edge(Orv3dGraph *g, const OrvBarRing ring, int face)
{
    const Orv3dDevPoint *p = &ring[face_corners[face][0]], *q = &ring[face_corners[face][1]];
    draw_procs.draw_line2(g, p->x, p->y, q->x, q->y);
}

void draw_ring_edges(Orv3dGraph *g, const OrvBarRing ring, int a, int b)
{
    /* bar_side_faces puts a single face in a, so no a means there is no b either. */
    if (a < 0 || a > 3)
        return;
    ring_edge(g, ring, a);
    if (b >= 0 && b <= 3)
        ring_edge(g, ring, b);
}

void select_bar_mesh_color(Orv3dGraph *g, int rises)
{
    draw_procs.set_foreground(g, rises ? g->MESH_TOP_COLOR : g->MESH_BOTTOM_COLOR);
}

void fill_bar_plain(Orv3dGraph *g, const OrvBarRing upper, const OrvBarRing lower, int a, int b,
                    int rises, const Orv3dCellColor *record)
{
    long color;
    /* A record colour of -1 means none was allocated; the surface colours stand in, as they do
       without a record. */
    if (record && record->color != -1) {
        color = record->color;
    } else {
        color = rises ? g->SURFACE_TOP_COLOR : g->SURFACE_BOTTOM_COLOR;
        if (record && g->DEBUG)
            Orv3dDebugPrintf(g, "Error:  Tried to use unallocated Orv3dXYColor\n");
    }
    draw_procs.set_solid_fill(g, color);
    /* The cap at the bar's value is painted after the one at the origin: the top for a rising bar,
       the bottom for a hanging one. */
    if (rises) {
        draw_bar_face(g, upper, lower, ORV3D_BAR_BOTTOM, ORV3D_BAR_FILL);
        draw_bar_face(g, upper, lower, ORV3D_BAR_TOP, ORV3D_BAR_FILL);
    } else {
        draw_bar_face(g, upper, lower, ORV3D_BAR_TOP, ORV3D_BAR_FILL);
        draw_bar_face(g, upper, lower, ORV3D_BAR_BOTTOM, ORV3D_BAR_FILL);
    }
    draw_bar_face(g, upper, lower, a, ORV3D_BAR_FILL);
    draw_bar_face(g, upper, lower, b, ORV3D_BAR_FILL);
}

const Orv3dCellColor *bar_cell_color(Orv3dGraph *g, int i, int j)
{
    int n = 0, k;
    if (!g->XY_COLORS)
        return NULL;
    /* the count, but never past the list's end */
    while (n < g->xy_color_count && g->XY_COLORS[n])
        n++;
    /* Searching backwards lets later records override earlier ones. With (-1, -1) followed by (3,
       -1), bar (3, 5) takes the second record and bar (4, 5) the first. */
    for (k = n - 1; k >= 0; k--) {
        const Orv3dCellColor *r = g->XY_COLORS[k];
        if ((r->x == -1 || r->x == i) && (r->y == -1 || r->y == j))
            return r;
    }
    return NULL;
}

/* The zone value of node (i, j) when zone-data colouring is in force for
 * it: a valid zone set, zones drawn, and the node inside the zone set. */
static int zone_value(Orv3dGraph *g, int i, int j, double *value)
{
    const Orv3dWorkData *z = &g->zone_work;
    /* The zone grid may be smaller than the surface grid. Nodes beyond it return 0 and are
       coloured like a chart without zones. */
    if (!g->DRAW_ZONES || !z->valid || z->empty || z->type == ORV3D_POINT || !z->values)
        return 0;
    if (i < 0 || j < 0 || i >= z->nx || j >= z->ny || !z->values[i])
        return 0;
    *value = z->values[i][j];
    return 1;
}

void draw_bar_faces(Orv3dGraph *g, int i, int j, int a, int b, OrvBarCorners corners,
                    const OrvBarRing ring_v, const OrvBarRing ring_o)
{
    const Orv3dCellColor *record = NULL;
    const Orv3dDevPoint *upper, *lower;
    double v = g->surface_work.values[i][j], zl, zu, wz = 0.0;
    /* Only the low four bits of the paint mode choose the case below. A bar exactly at the origin
       counts as rising. */
    int rises = v >= g->ZORIGIN, mode = g->paint_mode & 15, zoned, hidden = g->DRAW_HIDDEN_LINES != 0;
    int zone = 0;

    /* upper and lower go by z, not by value. For v = -3 and an origin of 0 the upper ring is
       ring_o, the lower is ring_v, and zl to zu is -3 to 0. */
    upper = rises ? ring_v : ring_o;
    lower = rises ? ring_o : ring_v;
    zl = rises ? g->ZORIGIN : v;
    zu = rises ? v : g->ZORIGIN;
    zoned = zone_value(g, i, j, &wz);
    if (zoned) {
        /* One zone value colours the whole bar, so the band modes 4 to 7 and 12 to 15 fold into
           the plain modes 1 to 3: 7 becomes 3, 13 becomes 1. A zoned bar therefore does not reach
           the default case. */
        static const int mapped[16] = {0, 1, 2, 3, 2, 1, 2, 3, 8, 9, 10, 11, 2, 1, 2, 3};
        mode = mapped[mode];
        zone = find_level_index(g, wz);
    } else if (g->DRAW_SHADED) {
        record = bar_cell_color(g, i, j);
    }

    switch (mode) {
    case 0:
        return;
    case 1:
        /* The background fill covers what was drawn behind the bar. With hidden lines on it is
           skipped so that those lines remain visible. */
        if (!hidden)
            draw_bar_all_faces(g, upper, lower, a, b, ORV3D_BAR_BACKGROUND);
        if (zoned)
            select_zone_line_color(g, zone);
        else
            select_bar_mesh_color(g, rises);
        /* Hidden lines show the whole box: two rings of four edges and four verticals, whichever
           way the faces turn. */
        if (hidden) {
            int k;
            draw_procs.draw_lines2(g, upper, 5, ORV3D_COORD_ABSOLUTE);
            draw_procs.draw_lines2(g, lower, 5, ORV3D_COORD_ABSOLUTE);
            for (k = 0; k < 4; k++)
                draw_procs.draw_line2(g, lower[k].x, lower[k].y, upper[k].x, upper[k].y);
        } else {
            draw_bar_all_faces(g, upper, lower, a, b, ORV3D_BAR_OUTLINE);
        }
        return;
    case 2:
    case 3:
        if (zoned) {
            select_zone_fill_color(g, zone);
            draw_bar_all_faces(g, upper, lower, a, b, ORV3D_BAR_FILL);
        } else {
            fill_bar_plain(g, upper, lower, a, b, rises, record);
        }
        /* The outline follows the fill, which would otherwise cover it. */
        if (mode == 3) {
            select_bar_mesh_color(g, rises);
            draw_bar_all_faces(g, upper, lower, a, b, ORV3D_BAR_OUTLINE);
        }
        return;
    case 8:
    case 9:
        if (!hidden)
            draw_bar_all_faces(g, upper, lower, a, b, ORV3D_BAR_BACKGROUND);
        if (mode == 9) {
            select_bar_mesh_color(g, rises);
            draw_bar_all_faces(g, upper, lower, a, b, ORV3D_BAR_OUTLINE);
            set_fill_style(g, -1, -1);
        }
        /* The contour rings come after the background and the mesh, so neither paints over them. */
        draw_bar_contour_rings(g, a, b, corners, zl, zu, hidden);
        return;
    case 10:
    case 11:
        fill_bar_plain(g, upper, lower, a, b, rises, record);
        if (mode == 11)
            set_fill_style(g, -1, -1);
        /* Passes 0 where modes 8 and 9 pass hidden, since these faces have just been filled. */
        draw_bar_contour_rings(g, a, b, corners, zl, zu, 0);
        if (mode == 11) {
            set_fill_style(g, -1, -1);
            select_bar_mesh_color(g, rises);
            draw_bar_all_faces(g, upper, lower, a, b, ORV3D_BAR_OUTLINE);
        }
        return;
    default:
        /* Takes modes 4 to 7 and 12 to 15 of bars without a zone value of their own. */
        draw_bar_zone_modes(g, mode, a, b, corners, upper, lower, zl, zu, rises);
        return;
    }
}

/* Whether the united box of the two rings lies wholly outside the plot
 * rectangle (device coordinates divided by the coordinate scale). */
static int bar_outside(Orv3dGraph *g, const OrvBarRing r1, const OrvBarRing r2)
{
    /* A scale of zero or less counts as 1, which keeps the divisions below valid. */
    int scale = draw_procs.coordinate_scale > 0 ? draw_procs.coordinate_scale : 1;
    /* 64-bit limits keep the width and height from overflowing when corners lie far apart. */
    int64_t x0 = r1[0].x, x1 = x0, y0 = r1[0].y, y1 = y0;
    int k;
    /* Takes four corners from each ring; the fifth only repeats the first. */
    for (k = 0; k < 8; k++) {
        const Orv3dDevPoint *p = k < 4 ? &r1[k] : &r2[k - 4];
        if (p->x < x0) x0 = p->x;
        if (p->x > x1) x1 = p->x;
        if (p->y < y0) y0 = p->y;
        if (p->y > y1) y1 = p->y;
    }
    x0 /= scale; x1 /= scale; y0 /= scale; y1 /= scale;
    return box_outside_plot(g, x0, y0, x1 - x0, y1 - y0);
}

/* Checks the node, builds the footprint, projects it at the value and at the origin, and hands
   both rings to draw_bar_faces. Early returns for a hole, a missing footprint or a bar outside the
   plot leave the node unmarked. */
void draw_bar(Orv3dGraph *g, int i, int j, int code)
{
    const Orv3dWorkData *w;
    OrvBarCorners corners;
    OrvBarRing ring_v, ring_o;
    OrvNode *node;
    double v;
    int a, b;

    if (!g)
        return;
    w = &g->surface_work;
    if (!w->valid || w->empty || w->type == ORV3D_POINT || !w->values || i < 0 || j < 0 ||
        i >= w->nx || j >= w->ny || !w->values[i])
        return;
    /* With a node cache the drawn flag keeps a bar from being painted twice; without one, repeated
       calls paint again. */
    node = g->node_cache ? node_at(g, i, j) : NULL;
    if (node && node->drawn)
        return;
    v = w->values[i][j];
    if (v == w->hole)
        return;
    if (!bar_footprint(g, i, j, corners))
        return;
    ring_at(g, corners, v, ring_v);
    /* This ring comes second, so the corners passed on to draw_bar_faces carry the origin's z, not
       the bar's value. */
    ring_at(g, corners, g->ZORIGIN, ring_o);
    /* The plot-rectangle test uses device coordinates and is skipped for a normalised view. */
    if (!g->VIEW_NORMALIZED && bar_outside(g, ring_v, ring_o))
        return;
    if (bar_side_faces(code, &a, &b))
        draw_bar_faces(g, i, j, a, b, corners, ring_v, ring_o);
    if (node)
        node->drawn = 1;
}
