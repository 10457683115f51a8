/* The label-aware cell painter: chart labels painted in the back-to-front
 * order of the cells around them. */
#include "labels_plot.h"

#include <stdlib.h>
#include <string.h>

#include "graph.h"
#include "nodes.h"
#include "labels.h"

/* Paints a cell together with the labels listed for its node, so that labels and cells keep one
   back-to-front order. draw_labels_before_walk has to run ahead of the walk: it sees to the
   placement and draws the surface nodes left to the behind pass. draw_labels_in_cell then draws a
   label before its cell when the cell would cover it, otherwise after, and has draw_label_span
   walk the cells behind a wide box. That walk uses a copy of the painter bounds, and span_done
   limits it to one run per label. */
OrvCellPainter label_cell_kind = NULL;

typedef void (*QuadrantWalker)(Orv3dGraph *, int, int, int, int, int, int, int);

static QuadrantWalker quadrant_walker(const Orv3dGraph *g)
{
    int off = g->eye_flags & 15;
    return (off == ORV3D_EYE_YHIGH || off == ORV3D_EYE_YLOW) ? walk_quadrant_by_x : walk_quadrant_by_y;
}

static void paint_cell(Orv3dGraph *g, int i, int j, int code)
{
    if (label_cell_kind)
        label_cell_kind(g, i, j, code);
}

/* A label stays pending until both leader and box are drawn; one with an empty span never is, so
   the span handling passes it by. */
static int pending(const Orv3dTextItem *item)
{
    return item->TEXT_SHOW && !(item->leader_drawn && item->box_drawn) && item->span_count > 0;
}

int anchor_shows_underside(Orv3dGraph *g, int r, int c)
{
    OrvNode *n[4];
    OrvDevicePoint p[4];
    int k, votes, t[4], code;

    if (!g)
        return 0;
    /* A node on the last line has no cell of its own and borrows the one before it: with last_x =
       9, anchor 9 uses cell 8. The lower clamp comes second, so it wins in a window of one line. */
    if (r > g->last_x - 1) r = g->last_x - 1;
    if (c > g->last_y - 1) c = g->last_y - 1;
    if (r < g->first_x) r = g->first_x;
    if (c < g->first_y) c = g->first_y;
    n[0] = node_at(g, r, c);
    n[1] = node_at(g, r, c + 1);
    n[2] = node_at(g, r + 1, c + 1);
    n[3] = node_at(g, r + 1, c);
    for (k = 0; k < 4; k++) {
        if (!n[k])
            return 0;
        p[k].x = n[k]->x;
        p[k].y = n[k]->y;
    }
    code = classify_cell(g->painter_bounds, r, c);
    if (code == 1)
        return polygon_turn(p, 4) < 0;
    t[0] = points_turn(&p[3], &p[0], &p[1]);
    t[1] = points_turn(&p[0], &p[1], &p[2]);
    t[2] = points_turn(&p[1], &p[2], &p[3]);
    t[3] = points_turn(&p[2], &p[3], &p[0]);
    /* Each corner votes with its turn. A convex outline turns the same way at all four corners and
       a concave one at three, but a projected cell that crosses itself splits two against two. */
    votes = t[0] + t[1] + t[2] + t[3];
    if (votes < 2)
        return 0;
    if (votes > 2)
        return 1;
    /* The tie goes to one corner chosen by the walk code, for example (r, c + 1) for codes 2 and
       6. */
    switch (code) {
    case 2: case 6: return t[1];
    case 3: case 9: return t[3];
    case 4: case 7: return t[2];
    default: return t[0];      /* 5 and 8 */
    }
}

int *label_span_bounds(const Orv3dTextItem *label, const int bounds[10], int code)
{
    int along_y, lo, hi, k, fs = 0, ls = 0, found = 0, crosses = 0;
    int *r;

    if (!label || !bounds || label->span_count < 1 || !label->span_states)
        return NULL;
    for (k = 0; k < label->span_count; k++)
        if (label->span_states[k] < 0) {
            if (!found)
                fs = label->span_first + k;
            ls = label->span_first + k;
            found = 1;
        }
    if (!found)
        return NULL;
    along_y = label->TEXT_PLANE == 4;
    lo = bounds[along_y ? PB_LY : PB_LX];
    hi = bounds[along_y ? PB_HY : PB_HX];
    if (along_y) {
        if ((code == 6 || code == 8) && fs <= lo) crosses = 1;
        if ((code == 7 || code == 9) && hi <= ls) crosses = 1;
    } else {
        if ((code == 6 || code == 7) && fs <= lo) crosses = 1;
        if ((code == 8 || code == 9) && hi <= ls) crosses = 1;
    }
    r = (int *)malloc(10 * sizeof(int));
    if (!r)
        return NULL;
    memcpy(r, bounds, 10 * sizeof(int));
    if (crosses)
        return r;
    if (ls <= lo) {
        lo = ls;
        hi = ls + 1;
    } else if (ls < hi) {
        /* The span ends on the middle line between the halves. lo and hi stay as they are, so the
           caller still finds hi == lo + 2 and walks that line. */
        if (fs > lo)
            fs = lo + 1;
        ls = hi - 1;
    } else if (fs > lo) {
        if (fs < hi)
            fs = lo + 1;
        else {
            lo = fs - 1;
            hi = fs;
        }
    }
    r[along_y ? PB_FY : PB_FX] = fs;
    r[along_y ? PB_LY : PB_LX] = lo;
    r[along_y ? PB_HY : PB_HX] = hi;
    r[along_y ? PB_TY : PB_TX] = ls;
    return r;
}

void draw_label_span(Orv3dGraph *g, Orv3dTextItem *label, int code, const int bounds[10],
                     int i, int j, int after)
{
    OrvLabelPlace *pl;
    QuadrantWalker Q;
    int *R, e;

    if (!g || !label)
        return;
    pl = label_place_of(g, label);
    if (!pl || pl->span_done)
        return;
    R = label_span_bounds(label, bounds, code);
    if (!R)
        return;                 /* nothing to walk, or no memory: nothing extra */
    /* Set before walking, because the walk can come back to this label's node and would otherwise
       start the same span again. A failed allocation above leaves it unset. */
    pl->span_done = 1;
    Q = quadrant_walker(g);
    if (label->TEXT_PLANE == 4) {
        int row = R[PB_HY] == R[PB_LY] + 2;
        /* Before the cell is painted the walk stops one short of it, afterwards it includes it:
           for i = 5 and code 6 it runs down to 6 or to 5, for code 8 up to 4 or to 5. */
        e = after ? i : ((code == 6 || code == 7) ? i + 1 : i - 1);
        switch (code) {
        case 6:
        case 7:
            if (code == 6) {
                Q(g, R[PB_TX], e, -1, R[PB_TY], R[PB_HY], -1, 6);
                Q(g, R[PB_TX], e, -1, R[PB_FY], R[PB_LY], 1, 7);
            } else {
                Q(g, R[PB_TX], e, -1, R[PB_FY], R[PB_LY], 1, 7);
                Q(g, R[PB_TX], e, -1, R[PB_TY], R[PB_HY], -1, 6);
            }
            if (row)
                walk_row(g, R[PB_EY], R[PB_TX], e, -1, 4);
            break;
        case 8:
        case 9:
            if (code == 8) {
                Q(g, R[PB_FX], e, 1, R[PB_TY], R[PB_HY], -1, 8);
                Q(g, R[PB_FX], e, 1, R[PB_FY], R[PB_LY], 1, 9);
            } else {
                Q(g, R[PB_FX], e, 1, R[PB_FY], R[PB_LY], 1, 9);
                Q(g, R[PB_FX], e, 1, R[PB_TY], R[PB_HY], -1, 8);
            }
            if (row)
                walk_row(g, R[PB_EY], R[PB_FX], e, 1, 5);
            break;
        default:
            break;
        }
    } else {
        /* The same scheme with the axes swapped: the span limits x, and e limits y at the cell's
           own j. */
        int column = R[PB_HX] == R[PB_LX] + 2;
        e = after ? j : ((code == 6 || code == 8) ? j + 1 : j - 1);
        switch (code) {
        case 6:
        case 8:
            if (code == 6) {
                Q(g, R[PB_TX], R[PB_HX], -1, R[PB_TY], e, -1, 6);
                Q(g, R[PB_FX], R[PB_LX], 1, R[PB_TY], e, -1, 8);
            } else {
                Q(g, R[PB_FX], R[PB_LX], 1, R[PB_TY], e, -1, 8);
                Q(g, R[PB_TX], R[PB_HX], -1, R[PB_TY], e, -1, 6);
            }
            if (column)
                walk_column(g, R[PB_EX], R[PB_TY], e, -1, 2);
            break;
        case 7:
        case 9:
            if (code == 7) {
                Q(g, R[PB_TX], R[PB_HX], -1, R[PB_FY], e, 1, 7);
                Q(g, R[PB_FX], R[PB_LX], 1, R[PB_FY], e, 1, 9);
            } else {
                Q(g, R[PB_FX], R[PB_LX], 1, R[PB_FY], e, 1, 9);
                Q(g, R[PB_TX], R[PB_HX], -1, R[PB_FY], e, 1, 7);
            }
            if (column)
                walk_column(g, R[PB_EX], R[PB_FY], e, 1, 3);
            break;
        default:
            break;
        }
    }
    free(R);
}

void draw_edge_node_labels(Orv3dGraph *g, int i, int j)
{
    int ex, ey;
    if (!g || g->TYPE != 0)
        return;
    /* A surface has one more line of nodes than of cells, so the last cell also serves the nodes
       beyond it: with last_x = 9, cell 8 draws node 9. The corner node belongs to the cell on both
       edges. */
    ex = i == g->last_x - 1;
    ey = j == g->last_y - 1;
    if (ex)
        draw_node_labels(g, i + 1, j, 0);
    if (ey)
        draw_node_labels(g, i, j + 1, 0);
    if (ex && ey)
        draw_node_labels(g, i + 1, j + 1, 0);
}

void draw_labels_in_cell(Orv3dGraph *g, int i, int j, int code)
{
    OrvLabelNode *n = label_node_at(g, i, j);
    Orv3dTextItem **items;
    int k, count;

    if (!n || !n->items || !n->items[0]) {
        /* no labels of its own; the edge nodes next to it may have some */
        paint_cell(g, i, j, code);
        draw_edge_node_labels(g, i, j);
        return;
    }
    /* the walk below may reach this node again; work on a snapshot */
    for (count = 0; n->items[count]; count++)
        ;
    items = (Orv3dTextItem **)malloc((size_t)count * sizeof *items);
    if (!items) {
        /* Without the snapshot the labels simply follow their cell, and no span is walked. */
        paint_cell(g, i, j, code);
        draw_node_labels(g, i, j, 0);
        draw_edge_node_labels(g, i, j);
        return;
    }
    memcpy(items, n->items, (size_t)count * sizeof *items);

    /* labels the anchor cell hides go before it */
    for (k = 0; k < count; k++) {
        Orv3dTextItem *item = items[k];
        OrvLabelPlace *pl = label_place_of(g, item);
        int u;
        if (!pl || !pending(item))
            continue;
        u = anchor_shows_underside(g, pl->anchor_x, pl->anchor_y);
        /* The cell covers a label above the data when its underside shows, and a label below the
           data when its top shows. The comparison needs below to be exactly 0 or 1. */
        if (item->TEXT_ATTACH_METHOD == ORV3D_ATTACH_DATA_COORD && u != item->below) {
            draw_label_span(g, item, code, g->painter_bounds, i, j, 0);
            draw_node_label_piece(g, item, i, j, 0, 1);
            draw_edge_node_labels(g, i, j);
        } else if (item->TEXT_ATTACH_METHOD == ORV3D_ATTACH_DATA_INDEX && code >= 1 && code <= 5 && u) {
            draw_node_label_piece(g, item, i, j, 0, 0);
            draw_edge_node_labels(g, i, j);
        }
    }

    paint_cell(g, i, j, code);
    draw_node_labels(g, i, j, 0);
    draw_edge_node_labels(g, i, j);

    /* labels whose box spans other cells: the cells behind the box first */
    for (k = 0; k < count; k++) {
        Orv3dTextItem *item = items[k];
        OrvLabelPlace *pl = label_place_of(g, item);
        /* Checked again here, since the drawing above may have finished the label or already
           walked its span. */
        if (pl && pending(item) && !pl->span_done)
            draw_label_span(g, item, code, g->painter_bounds, i, j, 1);
    }
    free(items);
}

void draw_labels_before_walk(Orv3dGraph *g)
{
    int i, j, tx, ty;
    if (!g || !g->text_items || !*g->text_items)
        return;
    if (!g->label_state)
        place_label_anchors(g);
    if (g->TYPE != 0 || !g->label_state)
        return;
    tx = g->painter_bounds[PB_TX];
    ty = g->painter_bounds[PB_TY];
    /* the far corner node, then the far x line, then the far y line */
    if (g->last_x > tx && g->last_y > ty)
        draw_node_labels(g, g->last_x, g->last_y, 1);
    /* Both loops begin at the corner node again; the separate call above puts it ahead of the rest
       of its two lines. */
    if (g->last_x > tx)
        for (j = g->last_y; j >= g->first_y; j--)
            draw_node_labels(g, g->last_x, j, 1);
    if (g->last_y > ty)
        for (i = g->last_x; i >= g->first_x; i--)
            draw_node_labels(g, i, g->last_y, 1);
}
