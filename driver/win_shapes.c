/*
 * win_shapes.c -- lines, polylines, rectangles, arcs and polygons on GDI.
 */
#include "win_driver.h"
#include "graph.h"

#include <math.h>
#include <stdlib.h>

/* Draws and fills shapes on the GDI context held in the graph. Polygon fills share a fill run: the
   null pen and the opaque background mode stay selected from one fill to the next while the graph
   keeps the pen they replaced, so code that needs the real pen must end the run first. Rectangle
   outlines become polylines sent through draw_procs, and the wide-line variants collect their
   lines in a GDI path that is stroked once. Arc angles count 64 units to a degree. */
#define ORV3D_ARC_TO_RADIANS 0.000272707695624114 /* pi / 11520 */
#define ORV3D_HALF_TURN 11520

void orv3d_win_draw_line(struct Orv3dGraph *g, int x1, int y1, int x2, int y2)
{
    if (!g || !g->dc)
        return;
    MoveToEx(g->dc, x1, y1, NULL);
    LineTo(g->dc, x2, y2);
}

/* Reads p[0] as the reference, so count must be at least 1; a single point counts as being on one
   line. */
static int on_one_axis_line(const Orv3dDevPoint *p, int count)
{
    int i, same_x = 1, same_y = 1;
    for (i = 1; i < count; i++) {
        if (p[i].x != p[0].x) same_x = 0;
        if (p[i].y != p[0].y) same_y = 0;
    }
    return same_x || same_y;
}

void orv3d_win_draw_lines(struct Orv3dGraph *g, const Orv3dDevPoint *points, int count, int mode)
{
    HDC dc;
    int i;
    if (!g || !(dc = g->dc) || !points || count < 1)
        return;
    /* Relative points are offsets from the previous point: (10,10), (5,0), (0,5) draws to (15,10)
       and then (15,15). Unlike the absolute branch, this one leaves the current position at the
       last point. */
    if (mode == ORV3D_COORD_RELATIVE) {
        int x = points[0].x, y = points[0].y;
        MoveToEx(dc, x, y, NULL);
        for (i = 1; i < count; i++) {
            x += points[i].x;
            y += points[i].y;
            LineTo(dc, x, y);
        }
        return;
    }
    if (mode != ORV3D_COORD_ABSOLUTE)
        return;
    /* Polyline leaves the current position alone */
    if (count >= 2 && !on_one_axis_line(points, count) && Polyline(dc, (const POINT *)points, count))
        return;
    {
        /* Reached for a single point, for a purely horizontal or vertical list, and when Polyline
           fails. MoveToEx and LineTo move the current position, so it is saved and put back to
           match what Polyline does. */
        POINT saved;
        int have_pos = GetCurrentPositionEx(dc, &saved);
        MoveToEx(dc, points[0].x, points[0].y, NULL);
        for (i = 1; i < count; i++)
            if (!LineTo(dc, points[i].x, points[i].y))
                break;
        if (have_pos)
            MoveToEx(dc, saved.x, saved.y, NULL);
    }
}

/* The right and bottom edges lie on x + width and y + height, so a box at (10,20) of 5 by 3 has
   its far corner at (15,23) and covers 6 by 4 pixels. The call goes through draw_procs, so
   whichever draw_lines is installed there draws the outline. */
void orv3d_win_draw_rectangle(struct Orv3dGraph *g, int x, int y, int width, int height)
{
    Orv3dDevPoint p[6];
    if (width <= 0 || height <= 0)
        return; /* nothing for an empty box, and no negative box reaches GDI */
    p[0].x = x;         p[0].y = y;
    p[1].x = x + width; p[1].y = y;
    p[2].x = x + width; p[2].y = y + height;
    p[3].x = x;         p[3].y = y + height;
    p[4].x = x;         p[4].y = y;
    p[5].x = x + 1;     p[5].y = y; /* makes the start pixel appear */
    draw_procs.draw_lines(g, p, 6, ORV3D_COORD_ABSOLUTE);
}

/* Start and end points of an arc; returns |hi - lo|. */
static int arc_points(int x, int y, int width, int height, int angle, int extent, POINT *start, POINT *end)
{
    /* The sum is taken in 64 bits so that angle + extent cannot overflow. Sorting the two ends
       lets a negative extent work: GDI by default draws counterclockwise from start to end, so the
       lower angle must come first. */
    long long a = angle, b = (long long)angle + extent;
    long long lo = a < b ? a : b, hi = a < b ? b : a;
    double rl = (double)lo * ORV3D_ARC_TO_RADIANS, rh = (double)hi * ORV3D_ARC_TO_RADIANS;
    /* Only the direction from the centre matters to GDI, so the points may lie outside the
       ellipse. For a 100 by 50 box at (0,0), angle 0 and extent 5760 (90 degrees) give start
       (150,25) and end (50,-25); y is subtracted because device y grows downwards. */
    start->x = (LONG)(cos(rl) * width) + x + width / 2;
    start->y = y + height / 2 - (LONG)(sin(rl) * height);
    end->x = (LONG)(cos(rh) * width) + x + width / 2;
    end->y = y + height / 2 - (LONG)(sin(rh) * height);
    return (hi - lo) > 0x7FFFFFFF ? 0x7FFFFFFF : (int)(hi - lo);
}

void orv3d_win_draw_arc(struct Orv3dGraph *g, int x, int y, int width, int height, int angle, int extent)
{
    POINT s, e;
    int span;
    if (!g || !g->dc || width < 0 || height < 0)
        return;
    span = arc_points(x, y, width, height, angle, extent, &s, &e);
    /* GDI takes equal start and end points as a full ellipse. With a span of half a turn or less
       they only mean an arc too small to tell its ends apart, so it is skipped; a full turn of
       23040 passes and draws the whole ellipse. */
    if (s.x == e.x && s.y == e.y && span <= ORV3D_HALF_TURN)
        return;
    Arc(g->dc, x + 1, y + 1, x + width + 1, y + height + 1, s.x, s.y, e.x, e.y);
}

void orv3d_win_fill_arc(struct Orv3dGraph *g, int x, int y, int width, int height, int angle, int extent)
{
    POINT s, e;
    int span;
    if (!g || !g->dc || width < 0 || height < 0)
        return;
    span = arc_points(x, y, width, height, angle, extent, &s, &e);
    if (s.x == e.x && s.y == e.y && span <= ORV3D_HALF_TURN)
        return;
    SetBkMode(g->dc, OPAQUE);
    /* Equal points that got past the check above mean a full turn. Ellipse draws it without the
       radial edges that Pie would outline with the current pen. */
    if (s.x == e.x && s.y == e.y)
        Ellipse(g->dc, x, y, x + width, y + height);
    else
        Pie(g->dc, x + 1, y + 1, x + width + 1, y + height + 1, s.x, s.y, e.x, e.y);
    SetBkMode(g->dc, TRANSPARENT);
}

/* ---- fill runs ------------------------------------------------------------- */

/* The stock null pen: the same handle for the whole process. */
static HGDIOBJ null_pen(void)
{
    static HGDIOBJ pen;
    if (!pen)
        pen = GetStockObject(NULL_PEN);
    return pen;
}

/* Must run before anything that draws with the pen, since the null pen is still selected while a
   run is open. A null fill_run_dc means no run is open, so repeated calls do nothing. */
void orv3d_end_fill_run(struct Orv3dGraph *g)
{
    HDC dc;
    if (!g || !(dc = g->fill_run_dc))
        return;
    g->fill_run_dc = NULL;
    if (g->fill_run_pen) {
        /* the pen the run stood in for goes back, unless someone put a pen
         * of their own in meanwhile: then theirs stays */
        HGDIOBJ was = SelectObject(dc, g->fill_run_pen);
        if (was && was != null_pen())
            SelectObject(dc, was);
    }
    g->fill_run_pen = NULL;
    SetBkMode(dc, TRANSPARENT);
}

/* Forgets the run without selecting the saved pen, for the case where another pen has already
   replaced the null pen and must stay. The background mode is still put back. */
void orv3d_win_drop_fill_run(struct Orv3dGraph *g)
{
    HDC dc;
    if (!g || !(dc = g->fill_run_dc))
        return;
    g->fill_run_dc = NULL;
    g->fill_run_pen = NULL;
    SetBkMode(dc, TRANSPARENT);
}

/* Opens a run on the chart's context unless one is open there with its null
 * pen still selected.  A Windows metafile records each fill on its own: its
 * selections cannot be read back. */
static int open_fill_run(struct Orv3dGraph *g)
{
    /* Returning 0 tells the caller to select the null pen and restore the old one around its own
       fill. */
    if (orv3d_win_is_metadc(g)) {
        orv3d_end_fill_run(g);
        return 0;
    }
    if (g->fill_run_dc == g->dc && GetCurrentObject(g->dc, OBJ_PEN) == null_pen())
        return 1;
    /* A run left open on a different context is ended properly, which gives that context its own
       pen back before the new run starts here. */
    if (g->fill_run_dc == g->dc)
        orv3d_win_drop_fill_run(g);   /* someone put a pen of their own in */
    else
        orv3d_end_fill_run(g);
    g->fill_run_pen = SelectObject(g->dc, null_pen());
    SetBkMode(g->dc, OPAQUE);
    g->fill_run_dc = g->dc;
    return 1;
}

void orv3d_win_fill_polygon(struct Orv3dGraph *g, const Orv3dDevPoint *points, int count, int shape, int mode)
{
    POINT local[16];
    /* Points to the stack array, to a heap block or to the caller's own points, depending on mode
       and count. Only the heap block is freed at the end, so a new case must keep these three
       apart. */
    POINT *abs_points = local;
    HGDIOBJ old_pen;
    (void)shape;
    if (!g || !g->dc || !points || count < 1)
        return;
    if (mode == ORV3D_COORD_RELATIVE) {
        int i;
        /* Any count: the small common case stays on the stack. */
        if (count > 16) {
            abs_points = (POINT *)malloc((size_t)count * sizeof *abs_points);
            if (!abs_points)
                return;
        }
        abs_points[0].x = points[0].x;
        abs_points[0].y = points[0].y;
        for (i = 1; i < count; i++) {
            abs_points[i].x = abs_points[i - 1].x + points[i].x;
            abs_points[i].y = abs_points[i - 1].y + points[i].y;
        }
    } else if (mode == ORV3D_COORD_ABSOLUTE) {
        abs_points = (POINT *)points; /* same layout */
    } else {
        return;
    }
    /* The null pen keeps Polygon from adding an outline. With a run open, nothing is restored
       afterwards, so the next polygon can reuse the same selections. */
    if (open_fill_run(g)) {
        Polygon(g->dc, abs_points, count);
    } else {
        old_pen = SelectObject(g->dc, null_pen());
        SetBkMode(g->dc, OPAQUE);
        Polygon(g->dc, abs_points, count);
        SetBkMode(g->dc, TRANSPARENT);
        if (old_pen)
            SelectObject(g->dc, old_pen);
    }
    if (abs_points != local && abs_points != (POINT *)points)
        free(abs_points);
}

/* One Polygon with the chart's own pen selected: the fill in the current
 * brush and the closed outline in the current pen, as a fill and a closed
 * polyline would draw them (the interior first, the outline over it). */
void orv3d_win_fill_outlined_polygon(struct Orv3dGraph *g, const Orv3dDevPoint *points, int count)
{
    if (!g || !g->dc || !points || count < 2)
        return;
    /* An open run would leave the null pen selected and the outline would not show. */
    orv3d_end_fill_run(g);
    Polygon(g->dc, (const POINT *)points, count);
}

void orv3d_win_fill_rectangle(struct Orv3dGraph *g, int x, int y, int width, int height)
{
    HDC dc;
    if (!g || !(dc = g->dc) || width <= 0 || height <= 0)
        return;
    if (g->fill_mode != ORV3D_FILL_STIPPLED) {
        RECT r;
        HBRUSH brush = g->current_brush ? g->current_brush : (HBRUSH)GetCurrentObject(dc, OBJ_BRUSH);
        r.left = x;
        r.top = y;
        /* FillRect leaves out the right and bottom edges, so x = 10 with width 5 fills columns 10
           to 14. */
        r.right = x + width;
        r.bottom = y + height;
        if (brush)
            FillRect(dc, &r, brush);
        return;
    }
    if (orv3d_win_can_bitblt(g)) {
        PatBlt(dc, x, y, width, height, 0xA000C9); /* pattern AND destination */
    } else {
        int i, j;
        HBRUSH brush = g->current_brush ? g->current_brush : (HBRUSH)GetCurrentObject(dc, OBJ_BRUSH);
        /* Without BitBlt support the stipple is made pixel by pixel as a checkerboard: a 2 by 2
           box at (0,0) fills (1,0) and (0,1). The test uses device coordinates, not offsets in the
           box, so neighbouring rectangles continue one pattern. */
        for (j = 0; j < height; j++)
            for (i = 0; i < width; i++)
                if (((x + i) ^ (y + j)) & 1) {
                    RECT r;
                    r.left = x + i;
                    r.top = y + j;
                    r.right = r.left + 1;
                    r.bottom = r.top + 1;
                    FillRect(dc, &r, brush);
                }
    }
}

/* ---- wide-line variants (Windows 95 family) ------------------------------ */

void orv3d_win_draw_line_wide(struct Orv3dGraph *g, int x1, int y1, int x2, int y2)
{
    HDC dc;
    int w;
    if (!g || !(dc = g->dc))
        return;
    w = g->pen_state.width;
    if (w <= 1) {
        MoveToEx(dc, x1, y1, NULL);
        LineTo(dc, x2, y2);
        return;
    }
    BeginPath(dc);
    if ((g->pen_state.style & PS_STYLE_MASK) != PS_SOLID) {
        int half = w / 2, d;
        /* The copies are shifted across the line, not along it. From (0,0) to (100,5), 100 < 50 is
           false and they move in y; to (100,20), 100 < 200 holds and they move in x. A width of 4
           gives shifts -2 to 1. */
        int along_y = abs(x1 - x2) < 10 * abs(y1 - y2);
        for (d = -half; d < half; d++) {
            if (along_y) {
                MoveToEx(dc, x1 + d, y1, NULL);
                LineTo(dc, x2 + d, y2);
            } else {
                MoveToEx(dc, x1, y1 + d, NULL);
                LineTo(dc, x2, y2 + d);
            }
        }
    } else {
        MoveToEx(dc, x1, y1, NULL);
        LineTo(dc, x2, y2);
    }
    EndPath(dc);
    StrokePath(dc);
}

void orv3d_win_draw_lines_wide(struct Orv3dGraph *g, const Orv3dDevPoint *points, int count, int mode)
{
    HDC dc;
    int w;
    if (!g || !(dc = g->dc) || !points || count < 1)
        return;
    w = g->pen_state.width;
    if (w <= 1) {
        orv3d_win_draw_lines(g, points, count, mode);
        return;
    }
    /* Between BeginPath and EndPath the nested orv3d_win_draw_lines calls add to the path instead
       of drawing; StrokePath then draws it all with the current pen. */
    BeginPath(dc);
    if ((g->pen_state.style & PS_STYLE_MASK) != PS_SOLID) {
        int half = w / 2, d, i;
        Orv3dDevPoint *copy = (Orv3dDevPoint *)malloc((size_t)count * sizeof *copy);
        if (copy) {
            for (d = -half; d < half; d++) {
                for (i = 0; i < count; i++) {
                    /* Each pass starts again from the caller's points, so the shifts do not add
                       up. */
                    copy[i] = points[i];
                    /* relative lists move only their start point */
                    if (mode != ORV3D_COORD_RELATIVE || i == 0)
                        copy[i].y += d;
                }
                orv3d_win_draw_lines(g, copy, count, mode);
            }
            free(copy);
        }
    } else {
        orv3d_win_draw_lines(g, points, count, mode);
    }
    EndPath(dc);
    StrokePath(dc);
}
