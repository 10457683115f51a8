/* Drawing chart labels: the flat view, and the pieces the cell walk paints
 * in the three-dimensional view (leader, box, lines). */
#include "labels_plot.h"

#include <math.h>
#include <stdlib.h>

#include "graph.h"
#include "matrix.h"
#include "nodes.h"
#include "text.h"
#include "view.h"
#include "labels.h"

/* ---- the device-context mapping fold ----------------------------------------- */

/* While text is drawn on a display context in another mapping mode, the
 * context is switched to MM_TEXT with zero origins and the old mapping is
 * folded into the matrix; dc_unfold puts the context back. */
typedef struct {
    HDC dc;
    /* The mapping as it was before the switch; set when folded is 1 and unset otherwise. */
    int mode;
    POINT vorg, worg;
    SIZE vext, wext;
    int folded;
} DcFold;

/* out receives a usable matrix on each path, even when nothing is folded. draw_text_block_2d
   passes the same matrix as m and out, so the copy and the product must both allow that. Each call
   needs a matching dc_unfold. */
static void dc_fold(Orv3dGraph *g, const double *m, double *out, DcFold *f)
{
    double t[16];
    double sx, sy;
    orv3d_end_fill_run(g);
    f->dc = g->dc;
    f->folded = 0;
    matrix_copy(m, out);
    if (!f->dc || orv3d_dc_is_metafile(f->dc))
        return;
    f->mode = GetMapMode(f->dc);
    /* GetMapMode returns 0 on failure, and MM_TEXT needs no folding. */
    if (f->mode == 0 || f->mode == MM_TEXT)
        return;
    /* Origins and extents have to be read before SetMapMode, because switching to MM_TEXT resets
       the extents. */
    GetViewportOrgEx(f->dc, &f->vorg);
    GetWindowOrgEx(f->dc, &f->worg);
    GetViewportExtEx(f->dc, &f->vext);
    GetWindowExtEx(f->dc, &f->wext);
    sx = (double)f->vext.cx / (f->wext.cx != 0 ? f->wext.cx : 1);
    sy = (double)f->vext.cy / (f->wext.cy != 0 ? f->wext.cy : 1);
    matrix_identity(t);
    t[0] = sx;
    t[5] = sy;
    /* Builds device = vorg + s * (logical - worg). With s = 0.5, worg 100 and vorg 20 the offset
       is -30, so logical 300 lands on 120. */
    t[3] = f->vorg.x - sx * f->worg.x;
    t[7] = f->vorg.y - sy * f->worg.y;
    /* The mapping stands on the left, so it acts after m, just as GDI would have applied it. */
    matrix_multiply(t, m, out);
    SetMapMode(f->dc, MM_TEXT);
    SetViewportOrgEx(f->dc, 0, 0, NULL);
    SetWindowOrgEx(f->dc, 0, 0, NULL);
    f->folded = 1;
}

static void dc_unfold(DcFold *f)
{
    if (!f->folded)
        return;
    /* The mode comes back first, since extents set under MM_TEXT would be ignored. Only the
       isotropic and anisotropic modes accept extents, and the isotropic one needs the window
       extent set before the viewport extent. */
    SetMapMode(f->dc, f->mode);
    if (f->mode == MM_ISOTROPIC || f->mode == MM_ANISOTROPIC) {
        SetWindowExtEx(f->dc, f->wext.cx, f->wext.cy, NULL);
        SetViewportExtEx(f->dc, f->vext.cx, f->vext.cy, NULL);
    }
    SetViewportOrgEx(f->dc, f->vorg.x, f->vorg.y, NULL);
    SetWindowOrgEx(f->dc, f->worg.x, f->worg.y, NULL);
    f->folded = 0;
}

/* ---- shared pieces ------------------------------------------------------------- */

static double to_cube(const Orv3dGraph *g, int axis, double v, double half)
{
    /* Maps the axis range onto -half..half; with range 10..20 and half 2, the value 12.5 gives -1.
       Values outside the range are not clamped, which lets text blocks stand above or below the
       cube. An empty range gives the centre. */
    double lo = g->axis_scale[axis].low, hi = g->axis_scale[axis].high;
    if (hi == lo)
        return 0.0;
    return ((v - lo) * 2.0 / (hi - lo) - 1.0) * half;
}

static double z_range(const Orv3dGraph *g)
{
    /* An empty range counts as 1 so that the line height and gap derived from it do not vanish. */
    double r = g->axis_scale[2].high - g->axis_scale[2].low;
    return r != 0.0 ? r : 1.0;
}

/* Plane x where a line of plane width lw starts inside a box of width bw. */
static double line_start(int adjust, double bw, double lw)
{
    if (adjust == 1)
        return -bw / 2.0;
    if (adjust == 2)
        return bw / 2.0 - lw;
    return -lw / 2.0;
}

static void set_text_color(Orv3dGraph *g, Orv3dTextItem *item)
{
    /* Line and fill take the same colour, so the text looks alike whether its glyphs are stroked
       or filled. */
    long c = label_line_color(g, item);
    draw_procs.set_solid_line(g, c);
    set_fill_style(g, -4, c);
}

static void fill_and_outline_box(Orv3dGraph *g, Orv3dTextItem *item, const POINT *poly)
{
    Orv3dDevPoint pts[5];
    int k;
    /* A background of -1 turns off the outline as well as the fill. */
    if (item->background.color == -1)
        return;
    /* poly needs five points, the fifth repeating the first: the fill uses four and the outline
       uses all five to close itself. */
    for (k = 0; k < 5; k++) {
        pts[k].x = poly[k].x;
        pts[k].y = poly[k].y;
    }
    draw_procs.set_fill_mode(g, ORV3D_FILL_SOLID);
    draw_procs.set_fill_color(g, item->background.color);
    draw_procs.fill_polygon2(g, pts, 4, 3, ORV3D_COORD_ABSOLUTE);
    draw_procs.set_solid_line(g, label_line_color(g, item));
    draw_procs.draw_lines2(g, pts, 5, ORV3D_COORD_ABSOLUTE);
}

/* ---- text blocks ------------------------------------------------------------------ */

void draw_text_block_3d(Orv3dGraph *g, Orv3dTextItem *item)
{
    const OrvLabelPlace *pl;
    double hx = 1, hy = 1, hz = 1, base[16], m[16], line[16], h, L, G, zr, cx, cy;
    double ax, ay, az, p0[4] = {0, 0, 0, 1}, p1[4] = {1, 0, 0, 1}, p2[4] = {0, 1, 0, 1}, q0[4], q1[4], q2[4];
    double x, y, z;
    int n, i, mirror, xi, yi;
    DcFold fold;

    if (!g || !item || !item->strings || item->line_count < 1)
        return;
    if (!label_anchor(g, item, &x, &y, &z, &xi, &yi, 0))
        return;
    (void)pl;
    view_half_extents(g, &hx, &hy, &hz);
    if (!(hz > 0)) hz = 1;
    outline_text_height(g, &item->font);
    set_text_color(g, item);
    /* The context may be remapped from here to dc_unfold at the end, so a new return in between
       must restore it. */
    dc_fold(g, g->cube_to_device, base, &fold);

    cx = to_cube(g, 0, x, hx);
    cy = to_cube(g, 1, y, hy);
    zr = z_range(g);
    h = item->font.stroke_size * 0.002;
    /* L is one line height expressed in z data units and G the gap to the cube, 0.6 of a line.
       With h = 0.2, a z range of 10 and hz = 1, L is 1 and G is 0.6. */
    L = h * zr / (2.0 * hz);
    G = 0.3 * h * zr / hz;
    n = item->line_count;

    /* the plane turned upright; mirrored when it faces away */
    matrix_copy(base, m);
    matrix_translate(m, cx, cy, 0.0);
    if (item->TEXT_PLANE == 2) {
        matrix_rotate(m, 0, -90.0);
    } else if (item->TEXT_PLANE == 4) {
        matrix_rotate(m, 0, -90.0);
        matrix_rotate(m, 1, 90.0);
    }
    transform_point(m, p0, q0);
    transform_point(m, p1, q1);
    transform_point(m, p2, q2);
    /* The sign of the cross product of the projected plane axes tells whether the plane is seen
       from behind. It uses the folded matrix, so a mapping mode that flips y is accounted for. */
    mirror = ((q1[0] - q0[0]) * (q2[1] - q0[1]) - (q1[1] - q0[1]) * (q2[0] - q0[0])) < 0.0;

    for (i = 0; i < n; i++) {
        const char *text = item->strings[i];
        double lw, zd, xs;
        if (!text)
            continue;
        /* Lines read downward in both cases. For two lines with L = 1 and G = 0.6, those above the
           cube sit at ZMAX + 1.6 and ZMAX + 0.6, those below at ZMIN - 1.6 and ZMIN - 2.6. */
        zd = item->below ? g->ZMIN - G - (i + 1) * L : g->ZMAX + G + (n - 1 - i) * L;
        az = to_cube(g, 2, zd, hz);
        lw = text_width(g, text) * 0.002;
        xs = line_start(item->adjust, item->widest_line, lw);
        /* the line's centre height: plane y runs down the glyphs, so the
         * plane's -y is the cube's +z after the turn */
        matrix_copy(base, line);
        matrix_translate(line, cx, cy, az);
        if (item->TEXT_PLANE == 2) {
            matrix_rotate(line, 0, -90.0);
        } else if (item->TEXT_PLANE == 4) {
            matrix_rotate(line, 0, -90.0);
            matrix_rotate(line, 1, 90.0);
        }
        /* The flip comes before the shift to the line's start, so xs is measured in the reading
           direction and left or right adjustment holds on a mirrored plane too. */
        if (mirror)
            matrix_scale(line, -1.0, 1.0, 1.0);
        matrix_translate(line, xs, 0.0, 0.0);
        draw_text_aligned(g, line, text, 2);
    }
    (void)ax; (void)ay;
    dc_unfold(&fold);
}

void draw_text_block_2d(Orv3dGraph *g, Orv3dTextItem *item)
{
    double m[16], sx, sy, cxp, cyp, top, lh;
    int i, n;
    DcFold fold;
    double base[16];

    if (!g || !item || !item->strings || item->line_count < 1)
        return;
    outline_text_height(g, &item->font);
    set_text_color(g, item);
    /* plane units to pixels: the viewport's scale, y running down */
    sx = fabs(g->viewport[0]);
    sy = fabs(g->viewport[5]);
    if (!(sx > 0)) sx = 1;
    if (!(sy > 0)) sy = 1;
    /* Points 0 and 2 are opposite corners, so their mean is the centre of the box. The caller must
       have filled box_polygon, with any offset already added. */
    cxp = (item->box_polygon[0].x + item->box_polygon[2].x) / 2.0;
    cyp = (item->box_polygon[0].y + item->box_polygon[2].y) / 2.0;
    n = item->line_count;
    lh = item->font.stroke_size * 0.002 * sy;
    top = cyp - n * lh / 2.0;
    matrix_identity(base);
    /* The matrices built below already give pixels, so base holds nothing but the context's old
       mapping, or the identity. */
    dc_fold(g, base, base, &fold);
    for (i = 0; i < n; i++) {
        const char *text = item->strings[i];
        double lw, xs;
        if (!text)
            continue;
        lw = text_width(g, text) * 0.002;
        xs = line_start(item->adjust, item->widest_line, lw);
        matrix_identity(m);
        m[0] = sx;
        m[5] = sy;
        m[3] = cxp + xs * sx;
        /* Places the centre of line i: two lines of 20 pixels around y = 100 have top 80 and
           centres 90 and 110. */
        m[7] = top + (i + 0.5) * lh;
        matrix_multiply(base, m, m);
        draw_text_aligned(g, m, text, 1);
    }
    dc_unfold(&fold);
}

/* ---- the flat view ------------------------------------------------------------------- */

void draw_text_item_2d(Orv3dGraph *g, Orv3dTextItem *item)
{
    POINT moved[5];
    int k, hw, hh, ax, ay, ex, ey;
    Orv3dTextItem shifted;

    if (!g || !item || !item->TEXT_SHOW || !item->placed || item->TEXT_ATTACH_METHOD == ORV3D_ATTACH_COORD)
        return;
    for (k = 0; k < 5; k++) {
        moved[k].x = item->box_polygon[k].x + item->TEXT_OFFSET_X;
        moved[k].y = item->box_polygon[k].y + item->TEXT_OFFSET_Y;
    }
    fill_and_outline_box(g, item, moved);
    /* A shallow copy carries the moved box to the text drawing. The item keeps its unmoved box, so
       the offset does not build up over repeated calls, and the strings stay shared with the item. */
    shifted = *item;
    for (k = 0; k < 5; k++)
        shifted.box_polygon[k] = moved[k];
    draw_text_block_2d(g, &shifted);
    if (item->TEXT_LINE_SHOW) {
        ax = item->leader[0];
        ay = item->leader[1];
        hw = abs(item->box_polygon[1].x - item->box_polygon[0].x) / 2;
        hh = abs(item->box_polygon[2].y - item->box_polygon[1].y) / 2;
        ex = (moved[0].x + moved[2].x) / 2;
        ey = (moved[0].y + moved[2].y) / 2;
        /* The end point starts at the centre of the moved box and is passed by address for
           leader_end to adjust; on a zero result no line is drawn. */
        if (leader_end(item->TEXT_OFFSET_X, item->TEXT_OFFSET_Y, hw, hh, ax, ay, &ex, &ey)) {
            draw_procs.set_solid_line(g, label_line_color(g, item));
            draw_procs.draw_line(g, ax, ay, ex, ey);
        }
    }
}

void draw_text_labels(Orv3dGraph *g)
{
    Orv3dTextItem **p;
    if (!g || !g->text_items)
        return;
    /* The item array ends with a null pointer. Items whose anchor cannot be found are marked as
       not placed and skipped. */
    for (p = g->text_items; *p; p++) {
        Orv3dTextItem *item = *p;
        double x, y, z, w, h, sx, sy;
        int xi, yi, k;
        int32_t d[2];
        item->placed = label_anchor(g, item, &x, &y, &z, &xi, &yi, 0);
        if (!item->placed)
            continue;
        outline_text_height(g, &item->font);
        /* The widest line and the height must be known before the box is built, and the widest
           line also sets where adjusted lines start. */
        item->widest_line = 0;
        for (k = 0; item->strings && k < item->line_count; k++)
            if (item->strings[k]) {
                double lw = text_width(g, item->strings[k]) * 0.002;
                if (lw > item->widest_line)
                    item->widest_line = lw;
            }
        item->text_height = item->line_count * item->font.stroke_size * 0.002;
        project_to_device(g, x, y, z, 0, 0, d);
        /* Both leader ends start at the anchor; draw_text_item_2d works out the far end itself. */
        item->leader[0] = item->leader[2] = d[0];
        item->leader[1] = item->leader[3] = d[1];
        sx = fabs(g->viewport[0]);
        sy = fabs(g->viewport[5]);
        w = item->widest_line * sx;
        h = item->text_height * sy;
        /* The corners run bottom left, bottom right, top right, top left, then the first again,
           with y growing downward. An anchor at (100, 50) with a 40 by 20 box gives (80, 60),
           (120, 60), (120, 40), (80, 40). draw_text_item_2d relies on this order for the width and
           height. */
        item->box_polygon[0].x = device_coord(d[0] - w / 2);
        item->box_polygon[0].y = device_coord(d[1] + h / 2);
        item->box_polygon[1].x = device_coord(d[0] + w / 2);
        item->box_polygon[1].y = item->box_polygon[0].y;
        item->box_polygon[2].x = item->box_polygon[1].x;
        item->box_polygon[2].y = device_coord(d[1] - h / 2);
        item->box_polygon[3].x = item->box_polygon[0].x;
        item->box_polygon[3].y = item->box_polygon[2].y;
        item->box_polygon[4] = item->box_polygon[0];
        draw_text_item_2d(g, item);
    }
}

/* ---- the three-dimensional pieces ----------------------------------------------------- */

void draw_text_item(Orv3dGraph *g, Orv3dTextItem *item, int leader, int box)
{
    if (!g || !item || !item->TEXT_SHOW || !item->placed || item->TEXT_ATTACH_METHOD == ORV3D_ATTACH_COORD)
        return;
    if (leader) {
        if (item->TEXT_LINE_SHOW) {
            draw_procs.set_solid_line(g, label_line_color(g, item));
            draw_procs.set_line_attributes(g, 0, 1, 2, 3);
            draw_procs.draw_line2(g, item->leader[0], item->leader[1], item->leader[2], item->leader[3]);
        }
        /* Marked even when the line itself is switched off, because the cell walk waits for both
           flags before it counts the label as finished. */
        item->leader_drawn = 1;
    }
    if (box) {
        fill_and_outline_box(g, item, item->box_polygon);
        draw_text_block_3d(g, item);
        item->box_drawn = 1;
    }
}

/* Called cell by cell, this draws whatever part of the label cell (i, j) completes. The leader
   belongs to the cell that owns the anchor. The box waits until no position of the label's span
   has a negative state, unless box_first is set or the span is empty. */
void draw_node_label_piece(Orv3dGraph *g, Orv3dTextItem *item, int i, int j, int pass, int box_first)
{
    const OrvLabelPlace *pl;
    int along_y, k, ci, cj, leader, box, owned_behind = 0, negative = 0;

    if (!g || !item || !item->TEXT_SHOW || (item->leader_drawn && item->box_drawn))
        return;
    if (i < g->first_x || i > g->last_x || j < g->first_y || j > g->last_y)
        return;
    pl = label_place_of(g, item);
    if (!pl)
        return;
    along_y = item->TEXT_PLANE == 4;
    label_line_owner(g, item, along_y ? pl->anchor_y : pl->anchor_x, &ci, &cj);
    leader = !item->leader_drawn && ci == i && cj == j;
    for (k = 0; item->span_states && k < item->span_count; k++) {
        label_line_owner(g, item, item->span_first + k, &ci, &cj);
        if (ci == i && cj == j && item->span_states[k] == -2)
            owned_behind = 1;
    }
    /* Pass 1 handles just the cells owning a position in state -2. It also leaves out a cell that
       still has to draw the leader of a label attached to data coordinates. */
    if (pass == 1 && (!owned_behind || (leader && item->TEXT_ATTACH_METHOD == ORV3D_ATTACH_DATA_COORD)))
        return;
    /* Marks this cell's positions as passed, then looks for negative states across the whole span,
       other cells' included. With states {-2, -1}, pass 1 at the first owner gives {1, -1} and no
       box; a later pass at the second owner gives {1, 1} and the box is drawn. */
    for (k = 0; item->span_states && k < item->span_count; k++) {
        label_line_owner(g, item, item->span_first + k, &ci, &cj);
        if (ci == i && cj == j && (pass != 1 || item->span_states[k] == -2))
            item->span_states[k] = 1;
        if (item->span_states[k] < 0)
            negative = 1;
    }
    if (box_first || item->span_count == 0)
        box = !item->box_drawn;
    else
        box = !item->box_drawn && !negative;
    draw_text_item(g, item, leader, box);
}

void draw_node_labels(Orv3dGraph *g, int i, int j, int pass)
{
    OrvLabelNode *n;
    int k, all = 1;
    if (!g || !g->text_items || !*g->text_items)
        return;
    if (i < g->first_x || i > g->last_x || j < g->first_y || j > g->last_y)
        return;
    n = label_node_at(g, i, j);
    if (!n || !n->items || n->drawn)
        return;
    for (k = 0; n->items[k]; k++) {
        Orv3dTextItem *item = n->items[k];
        draw_node_label_piece(g, item, i, j, pass, 0);
        /* Checked after the call, as the item may have been finished just now. Once all the cell's
           items are finished, the node is marked and later calls skip it at once. */
        if (!(item->leader_drawn && item->box_drawn))
            all = 0;
    }
    if (all)
        n->drawn = 1;
}
