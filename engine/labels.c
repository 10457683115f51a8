/*
 * labels.c -- chart label anchors, the room three-dimensional labels need
 * on the z axis, leader ends and the labels attached by pixel coordinates.
 */
#include <math.h>
#include <stdlib.h>

#include "labels.h"
#include "graph.h"
#include "orv3d_data.h"
#include "nodes.h"
#include "view.h"
#include "text.h"
#include "textbox.h"

/* Works out where chart labels belong and which leader lines join them to their anchors.
   label_anchor sends data-attached labels to one of three helpers, which check ranges and report
   the anchor in data units. fit_label_z_range runs it on the whole list, stores placed, below and
   the text sizes in each item, and then widens ZMIN and ZMAX. Pixel-attached labels are refused
   there and go through draw_pixel_labels, which sets their boxes and asks leader_end for the
   line's end. The anchor tests need valid surface_work data. A colour of -1 means unset
   throughout. */
long label_line_color(const Orv3dGraph *chart, const Orv3dTextItem *item)
{
    if (item && item->foreground != -1)
        return item->foreground;
    if (!chart)
        return 0;
    if (chart->GRAPH_FOREGROUND_COLOR != -1)
        return chart->GRAPH_FOREGROUND_COLOR;
    return chart->FOREGROUND_COLOR;
}

/* ---- anchors ---------------------------------------------------------------- */

static int within(double v, double lo, double hi)
{
    /* Both ends count as inside, and a NaN fails the test, so it is treated as out of range. */
    return v >= lo && v <= hi;
}

/* Method 2: a point in data space. */
static int anchor_data_coord(Orv3dGraph *chart, Orv3dTextItem *item, double *x, double *y,
                             double *z, int *xi, int *yi, int set_side)
{
    const Orv3dWorkData *w = &chart->surface_work;
    double s;

    *x = item->TEXT_ATTACH_POINT_X;
    *y = item->TEXT_ATTACH_POINT_Y;
    *z = item->TEXT_ATTACH_POINT_Z;
    *xi = *yi = 0;
    /* x and y are tested before the grid lookups and the interpolation, so those only see points
       inside the chart's range. */
    if (!within(*x, chart->XMIN, chart->XMAX) || !within(*y, chart->YMIN, chart->YMAX))
        return 0;
    if (w->type != ORV3D_POINT) {
        *xi = grid_x_index(chart, *x, 0);
        *yi = grid_y_index(chart, *y, 0);
        s = Orv3dZInterpolate(chart, *x, *y);
        /* a cell with a hole corner has no surface height either */
        if (s == w->hole)
            s = ORV3D_NOT_SET;
        /* A hole as the label's z asks for the surface height at (x, y). Where the surface has
           none, ZORIGIN stands in. */
        if (*z == w->hole)
            *z = s != ORV3D_NOT_SET ? s : chart->ZORIGIN;
        /* A label exactly at surface height counts as above. With s = 5, z = 5 gives below 0 and z
           = 4 gives below 1. */
        if (set_side && chart->TYPE == 0 && s != ORV3D_NOT_SET)
            item->below = s <= *z ? 0 : 1;
    }
    /* the z range is tested once a hole z has been put on the surface */
    if (view_is_3d(chart) && !within(*z, chart->ZMIN, chart->ZMAX))
        return 0;
    return 1;
}

/* Method 0, grid data: a node of the visible index window. */
static int anchor_grid_node(Orv3dGraph *chart, Orv3dTextItem *item, double *x, double *y,
                            double *z, int *xi, int *yi)
{
    const Orv3dWorkData *w = &chart->surface_work;
    int i = item->TEXT_ATTACH_INDEX_X, j = item->TEXT_ATTACH_INDEX_Y;

    /* The window includes both its first and last index. The next test checks the same indices
       against the array sizes before anything is read. */
    if (i < chart->first_x || i > chart->last_x || j < chart->first_y || j > chart->last_y)
        return 0;
    if (i < 0 || i >= w->nx || j < 0 || j >= w->ny || !w->xgrid || !w->ygrid || !w->values
        || !w->values[i])
        return 0;
    *xi = i;
    *yi = j;
    *x = w->xgrid[i];
    *y = w->ygrid[j];
    /* With this bar format the anchor is the middle of the cell, not its grid line: lines at 2 and
       4 give x = 3. The last visible index has no following cell in the window and keeps its own
       grid line. y is handled alike below. */
    if (chart->TYPE == 1 && chart->XBAR_FORMAT == 1 && i < chart->last_x && i + 1 < w->nx)
        *x = (w->xgrid[i] + w->xgrid[i + 1]) / 2.0;
    if (chart->TYPE == 1 && chart->YBAR_FORMAT == 1 && j < chart->last_y && j + 1 < w->ny)
        *y = (w->ygrid[j] + w->ygrid[j + 1]) / 2.0;
    *z = w->values[i][j];
    return *z != w->hole;
}

/* Method 0, point data: a point of a series. */
static int anchor_series_point(Orv3dGraph *chart, Orv3dTextItem *item, double *x, double *y,
                               double *z, int *xi, int *yi)
{
    const Orv3dWorkData *w = &chart->surface_work;
    int s = item->TEXT_ATTACH_INDEX_SERIES, p = item->TEXT_ATTACH_INDEX_POINT;
    const Orv3dPoint *pt;

    /* The series index must pass before series[s] is read for its point count, so the order of
       these tests matters. */
    if (!w->series || s < 0 || s >= w->nseries || p < 0 || p >= w->series[s].npoints
        || !w->series[s].points)
        return 0;
    pt = &w->series[s].points[p];
    *x = pt->x;
    *y = pt->y;
    *z = pt->z;
    *xi = s;
    *yi = p;
    return *x != w->hole && *y != w->hole && *z != w->hole;
}

int label_anchor(Orv3dGraph *chart, Orv3dTextItem *item, double *x, double *y, double *z,
                 int *xi, int *yi, int set_side)
{
    double dx = 0, dy = 0, dz = 0;
    int di = 0, dj = 0, ok;

    /* Callers may pass null for results they don't need. Locals take their place, so the helpers
       can write through every pointer unchecked. */
    if (!x) x = &dx;
    if (!y) y = &dy;
    if (!z) z = &dz;
    if (!xi) xi = &di;
    if (!yi) yi = &dj;
    if (!chart || !item || !item->TEXT_SHOW || item->TEXT_ATTACH_METHOD == ORV3D_ATTACH_COORD)
        return 0;
    if (!chart->surface_work.valid || chart->surface_work.empty)
        return 0;
    /* Cleared first because only the data-coordinate helper ever sets it to 1. Without set_side,
       the value from an earlier pass stays and still decides the test at the end. */
    if (set_side)
        item->below = 0;
    if (item->TEXT_ATTACH_METHOD == ORV3D_ATTACH_DATA_COORD)
        ok = anchor_data_coord(chart, item, x, y, z, xi, yi, set_side);
    else if (item->TEXT_ATTACH_METHOD == ORV3D_ATTACH_DATA_INDEX) {
        if (chart->surface_work.type == ORV3D_POINT)
            ok = anchor_series_point(chart, item, x, y, z, xi, yi);
        else
            ok = anchor_grid_node(chart, item, x, y, z, xi, yi);
    } else
        ok = 0;
    /* A label under a solid surface is treated as hidden and so isn't placed. */
    if (ok && item->below && chart->SOLID_SURFACE && chart->TYPE == 0)
        ok = 0;
    return ok;
}

/* ---- room on the z axis -------------------------------------------------- */

void fit_label_z_range(Orv3dGraph *chart)
{
    Orv3dTextItem **p;
    double hz = 1.0, fa = 0.0, fb = 0.0;
    int above = 0, below = 0, old_mode = 0;
    HDC dc;

    if (!chart || !chart->text_items || !*chart->text_items || !chart->surface_work.valid)
        return;
    view_half_extents(chart, NULL, NULL, &hz);
    /* Also catches a NaN, so the division by 2 * hz below is always by a positive number. */
    if (!(hz > 0.0))
        hz = 1.0;
    dc = chart->dc;
    /* Text is measured with one logical unit per pixel. The previous mode is kept so it can be put
       back after the loop. */
    if (dc)
        old_mode = SetMapMode(dc, MM_TEXT);

    for (p = chart->text_items; *p; p++) {
        Orv3dTextItem *item = *p;
        double x, y, z, f, widest = 0.0;
        int xi, yi, k;

        /* Every label is tested against the range as it stands before widening, since ZMIN and
           ZMAX change only after the loop. */
        item->placed = label_anchor(chart, item, &x, &y, &z, &xi, &yi, 1);
        if (!item->placed)
            continue;
        item->text_height = item->line_count * item->font.stroke_size * 0.002;
        /* The share of the full axis height, 2 * hz, taken by the text plus a gap. Two lines at
           stroke_size 50 give a height of 0.2 and a gap of 0.105, so with hz = 1 f is 0.1525. Only
           the largest share on each side is kept. */
        f = (item->text_height + item->font.stroke_size * 0.0003 * 7) / (2.0 * hz);
        if (item->below) {
            below = 1;
            if (f > fb) fb = f;
        } else {
            above = 1;
            if (f > fa) fa = f;
        }
        outline_text_height(chart, &item->font);
        for (k = 0; item->strings && k < item->line_count; k++) {
            double lw;
            if (!item->strings[k])
                continue;
            lw = text_width(chart, item->strings[k]) * 0.002;
            if (lw > widest)
                widest = lw;
        }
        item->widest_line = widest;
    }

    /* SetMapMode returns 0 on failure, in which case there is no mode to restore. */
    if (dc && old_mode)
        SetMapMode(dc, old_mode);

    /* The data must fit in what the labels leave free. For a range of 0 to 80 with fa = 0.2 and
       nothing below, avail is 0.8 and k is 100, so ZMAX becomes 100 and the top fifth is free. The
       sums start from the current limits, so a second call on them widens again. */
    if (view_is_3d(chart) && (above || below)) {
        double avail = 1.0, k;
        if (above) avail -= fa;
        if (below) avail -= fb;
        /* Keeps the divisor positive when labels want the whole axis or more; k is then at most a
           hundred times the range. */
        if (avail < 0.01)
            avail = 0.01;
        k = (chart->ZMAX - chart->ZMIN) / avail;
        if (above && chart->ZMAX_USE_DEFAULT)
            chart->ZMAX += fa * k;
        if (below && chart->ZMIN_USE_DEFAULT)
            chart->ZMIN -= fb * k;
    }
}

/* ---- leaders ------------------------------------------------------------------ */

int leader_end(int dx, int dy, int hw, int hh, int ax, int ay, int *ex, int *ey)
{
    double a;
    int cx = *ex, cy = *ey, x, y;

    if (dx == 0 && dy == 0)
        return 0;
    /* Pixel y grows downward, so dy is negated to make positive angles mean a box above the
       anchor. Sides get sectors of 60 degrees and corners the 30 degrees between them. */
    a = atan2((double)-dy, (double)dx) * 180.0 / 3.14159265358979323846;

    if (a >= -30.0 && a <= 30.0) {                 /* box to the right */
        *ex = cx - hw;
        /* No leader when the near edge reaches or passes the anchor. With ax = 100 and cx = 140,
           hw = 15 ends the line at 125, while hw = 50 gives 90 and no line. */
        return *ex > ax;
    }
    if (a >= 60.0 && a <= 120.0) {                 /* box above */
        *ey = cy + hh;
        return *ey < ay;
    }
    if (a >= 150.0 || a <= -150.0) {               /* box to the left */
        *ex = cx + hw;
        return *ex < ax;
    }
    if (a >= -120.0 && a <= -60.0) {               /* box below */
        *ey = cy - hh;
        return *ey > ay;
    }
    /* corners: each coordinate moves only while it stays on the box's side */
    if (a > 30.0 && a < 60.0) {                    /* above right: lower-left corner */
        /* For an anchor at (100, 100), a centre at (130, 70), hw = 40 and hh = 10, the corner is
           (90, 80). x = 90 has passed the anchor, so ex stays 130 while ey becomes 80, and the
           line meets the middle of the lower edge. */
        x = cx - hw; y = cy + hh;
        if (x > ax) *ex = x;
        if (y < ay) *ey = y;
        /* The leader is dropped only when neither coordinate could move, which means the box
           covers the anchor. */
        return !(x <= ax && y >= ay);
    }
    if (a > 120.0 && a < 150.0) {                  /* above left: lower-right corner */
        x = cx + hw; y = cy + hh;
        if (x < ax) *ex = x;
        if (y < ay) *ey = y;
        return !(x >= ax && y >= ay);
    }
    if (a > -150.0 && a < -120.0) {                /* below left: upper-right corner */
        x = cx + hw; y = cy - hh;
        if (x < ax) *ex = x;
        if (y > ay) *ey = y;
        return !(x >= ax && y <= ay);
    }
    /* -60 < a < -30: below right: upper-left corner */
    x = cx - hw; y = cy - hh;
    if (x > ax) *ex = x;
    if (y > ay) *ey = y;
    return !(x <= ax && y <= ay);
}

/* ---- labels attached by pixels -------------------------------------------- */

void draw_pixel_labels(Orv3dGraph *chart)
{
    Orv3dTextItem **p;

    if (!chart || !chart->text_items)
        return;
    for (p = chart->text_items; *p; p++) {
        Orv3dTextItem *item = *p;
        int lh, w, h, cx, cy, ax, ay, ex, ey;

        if (!item->TEXT_SHOW || item->TEXT_ATTACH_METHOD != ORV3D_ATTACH_COORD)
            continue;
        text_box_size(chart, item, &lh, &w, &h);
        ax = item->TEXT_ATTACH_PIXEL_X;
        ay = item->TEXT_ATTACH_PIXEL_Y;
        cx = ax + item->TEXT_OFFSET_X;
        cy = ay + item->TEXT_OFFSET_Y;
        /* The old box must be saved before the new position and size overwrite it. */
        item->prev_box = item->box;
        /* The offset leads to the box's centre, not its corner. The same integer halves go to
           leader_end, so both agree on where the edges are. */
        item->box.x = cx - w / 2;
        item->box.y = cy - h / 2;
        item->box.width = w;
        item->box.height = h;
        draw_box_background(chart, item);
        /* leader_end needs the centre in ex and ey on entry and replaces it with the end point. */
        if (item->TEXT_LINE_SHOW) {
            ex = cx;
            ey = cy;
            if (leader_end(item->TEXT_OFFSET_X, item->TEXT_OFFSET_Y, w / 2, h / 2, ax, ay, &ex, &ey)) {
                draw_procs.set_solid_line(chart, label_line_color(chart, item));
                draw_procs.draw_line(chart, ax, ay, ex, ey);
            }
        }
    }
}
