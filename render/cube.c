/* Drawing the plot cube: the back faces and frame edges behind the data,
 * the remaining edges in front of it, the flat plot square of the 2-D
 * view, and the wire-frame preview cube of an interaction. */
#include "cube.h"

#include <string.h>

#include "graph.h"
#include "matrix.h"
#include "view.h"
#include "surface.h"

static void frame_line_style(Orv3dGraph *g)
{
    if (draw_procs.set_solid_line)
        draw_procs.set_solid_line(g, plot_foreground_color(g));
}

/* Uses the current line colour, so frame_line_style has to run first; m must be the cube's device
   matrix. */
static void draw_edge(Orv3dGraph *g, const double *m, int edge)
{
    const double *a = orv_cube_corners[orv_cube_edges[edge][0]];
    const double *b = orv_cube_corners[orv_cube_edges[edge][1]];
    int x1, y1, x2, y2;
    project_cube_point(m, a[0], a[1], a[2], &x1, &y1);
    project_cube_point(m, b[0], b[1], b[2], &x2, &y2);
    if (draw_procs.set_line_attributes)
        draw_procs.set_line_attributes(g, 0, 1, 2, 3);
    if (draw_procs.draw_line2)
        draw_procs.draw_line2(g, x1, y1, x2, y2);
}

void draw_cube_walls(Orv3dGraph *g)
{
    double m[16];
    int f, k, e;
    /* This read comes before the null test below, hence its own guard. A colour of -1 means that
       the walls are not filled. */
    long area = g ? g->DATA_AREA_BACKGROUND_COLOR.color : -1;

    if (!g)
        return;
    cube_device_matrix(g, m);
    if (area != -1) {
        for (f = 0; f < 6; f++) {
            Orv3dDevPoint p[4];
            /* Only back faces are filled, which leaves the cube open towards the viewer. */
            if (g->face_flags[f] != ORV3D_FACE_BACK)
                continue;
            for (k = 0; k < 4; k++) {
                const double *c = orv_cube_corners[orv_cube_faces[f][k]];
                int x, y;
                project_cube_point(m, c[0], c[1], c[2], &x, &y);
                p[k].x = x;
                p[k].y = y;
            }
            if (draw_procs.set_fill_mode) draw_procs.set_fill_mode(g, ORV3D_FILL_SOLID);
            if (draw_procs.set_fill_color) draw_procs.set_fill_color(g, area);
            if (draw_procs.set_background) draw_procs.set_background(g, area);
            if (draw_procs.fill_polygon2)
                draw_procs.fill_polygon2(g, p, 4, 3, ORV3D_COORD_ABSOLUTE);
        }
    }
    /* The edges follow the fills, which would otherwise cover them. */
    frame_line_style(g);
    for (e = 0; e < 12; e++)
        if (g->edge_drawn[e])
            draw_edge(g, m, e);
}

void draw_cube_front_edges(Orv3dGraph *g)
{
    double m[16];
    int e;
    if (!g || !g->contours_wanted)
        return;
    cube_device_matrix(g, m);
    frame_line_style(g);
    for (e = 0; e < 12; e++) {
        /* Edges 0 to 3 follow the x axis setting, 4 to 7 the y axis and 8 to 11 the z axis. Edge
           5, for example, needs YAXIS_SHOW. */
        int shown = e < 4 ? g->XAXIS_SHOW : (e < 8 ? g->YAXIS_SHOW : g->ZAXIS_SHOW);
        if (!g->edge_drawn[e] && shown)
            draw_edge(g, m, e);
    }
}

/* Works in two calls that share plot_square: phase 1 computes the square and fills it, phase 0
   outlines the stored points. Phase 1 must therefore have run for the current view before phase 0.
   Any other phase draws nothing. */
void draw_plot_rect_2d(Orv3dGraph *g, int phase)
{
    static const double corners[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
    if (!g)
        return;
    if (phase == 1) {
        double m[16], hx, hy, hz;
        long area = g->DATA_AREA_BACKGROUND_COLOR.color;
        int k;
        view_half_extents(g, &hx, &hy, &hz);
        matrix_multiply(g->viewport, g->rotation, m);
        /* Scaling by the half extents puts the corners at -1 and 1 on the edges of the plot. */
        matrix_scale(m, hx, hy, hz);
        for (k = 0; k < 4; k++) {
            int x, y;
            project_cube_point(m, corners[k][0], corners[k][1], 0.0, &x, &y);
            g->plot_square[k].x = x;
            g->plot_square[k].y = y;
        }
        /* The repeated first point closes the outline of phase 0; the fill uses only four points.
           The square is stored even when no area colour is set. */
        g->plot_square[4] = g->plot_square[0];
        if (area != -1) {
            if (draw_procs.set_fill_mode) draw_procs.set_fill_mode(g, ORV3D_FILL_SOLID);
            if (draw_procs.set_fill_color) draw_procs.set_fill_color(g, area);
            if (draw_procs.set_background) draw_procs.set_background(g, area);
            if (draw_procs.fill_polygon2)
                draw_procs.fill_polygon2(g, g->plot_square, 4, 1, ORV3D_COORD_ABSOLUTE);
        }
    } else if (phase == 0) {
        frame_line_style(g);
        if (draw_procs.draw_lines2)
            draw_procs.draw_lines2(g, g->plot_square, 5, ORV3D_COORD_ABSOLUTE);
    }
}

/* ---- the preview cube ---------------------------------------------------- */

enum { PV_USED, PV_X1, PV_Y1, PV_X2, PV_Y2, PV_STYLE, PV_WIDTH };

static void draw_preview_record(Orv3dGraph *g, const int32_t *r)
{
    static const DWORD dash[2] = {2, 4};
    if (draw_procs.set_line_attributes)
        draw_procs.set_line_attributes(g, r[PV_WIDTH], r[PV_STYLE], 2, 3);
    /* Only style 2 needs a dash pattern. */
    if (r[PV_STYLE] == 2 && draw_procs.set_dashes)
        draw_procs.set_dashes(g, 4, 0, dash, 2);
    if (draw_procs.draw_line)
        draw_procs.draw_line(g, r[PV_X1], r[PV_Y1], r[PV_X2], r[PV_Y2]);
}

/* Stores device coordinates rather than cube corners, so that a later call can draw over exactly
   the same line after the view has changed. */
static void set_record(int32_t *r, const double *m, const double *a, const double *b, int style)
{
    int x, y;
    project_cube_point(m, a[0], a[1], a[2], &x, &y);
    r[PV_X1] = x;
    r[PV_Y1] = y;
    project_cube_point(m, b[0], b[1], b[2], &x, &y);
    r[PV_X2] = x;
    r[PV_Y2] = y;
    r[PV_STYLE] = style;
    r[PV_WIDTH] = 0;
    r[PV_USED] = 1;
}

/* Keeps 15 line records between calls: 12 cube edges, two marks on the face at z = -1 and one line
   for the current action. Each call erases the old records, rebuilds them for the present view and
   draws them. */
void draw_plot_cube(Orv3dGraph *g, int no_erase, int reset)
{
    static const double mark0[3] = {-0.8, -0.8, -1}, mark1[3] = {-0.8, -1, -1},
                        mark2[3] = {-1, -0.8, -1};
    static const double axis_ends[3][2][3] = {
        {{-1.5, 0, 0}, {1.5, 0, 0}}, {{0, -1.5, 0}, {0, 1.5, 0}}, {{0, 0, -1.5}, {0, 0, 1.5}},
    };
    double m[16];
    int k, three_d;

    if (!g)
        return;
    /* A reset only forgets the records and draws nothing, so the next call has no lines to erase. */
    if (reset) {
        for (k = 0; k < 15; k++)
            g->preview_lines[k][PV_USED] = 0;
        return;
    }
    cube_device_matrix(g, m);
    if (!no_erase) {
        /* Erasing means drawing the old lines in the background colour, and it has to happen
           before the records are overwritten below. */
        if (draw_procs.set_solid_line)
            draw_procs.set_solid_line(g, plot_background_color(g));
        for (k = 0; k < 15; k++)
            if (g->preview_lines[k][PV_USED])
                draw_preview_record(g, g->preview_lines[k]);
    }
    three_d = view_is_3d(g);
    for (k = 0; k < 12; k++) {
        /* In a 3-D view the edges not flagged in edge_drawn are dashed; in a flat view all are
           solid. */
        int style = three_d ? (g->edge_drawn[k] ? 1 : 2) : 1;
        set_record(g->preview_lines[k], m, orv_cube_corners[orv_cube_edges[k][0]],
                   orv_cube_corners[orv_cube_edges[k][1]], style);
    }
    set_record(g->preview_lines[12], m, mark0, mark1, 1);
    set_record(g->preview_lines[13], m, mark0, mark2, 1);
    /* Slot 14 starts as a copy of the second mark. If no action line replaces it, the same mark is
       merely drawn twice. */
    memcpy(g->preview_lines[14], g->preview_lines[13], sizeof g->preview_lines[14]);
    /* the rotation mode of the interaction picks the axis shown */
    if (g->action_state >= 0 && g->action_state <= 2) {
        set_record(g->preview_lines[14], m, axis_ends[g->action_state][0],
                   axis_ends[g->action_state][1], 1);
    } else if (g->action_state == 4) {
        static const double centre[3] = {0, 0, 0};
        int x, y;
        /* The line runs from the projected cube centre to the last drag position. Only the end
           points are set; style, width and the used flag come from the copied record. */
        project_cube_point(m, centre[0], centre[1], centre[2], &x, &y);
        g->preview_lines[14][PV_X1] = x;
        g->preview_lines[14][PV_Y1] = y;
        g->preview_lines[14][PV_X2] = g->drag_last_x;
        g->preview_lines[14][PV_Y2] = g->drag_last_y;
    }
    /* Needed again because the erase pass may have left the background colour selected. */
    if (draw_procs.set_solid_line)
        draw_procs.set_solid_line(g, plot_foreground_color(g));
    for (k = 0; k < 15; k++)
        if (g->preview_lines[k][PV_USED])
            draw_preview_record(g, g->preview_lines[k]);
}

void draw_plot_cube_if_data(Orv3dGraph *g, int no_erase)
{
    if (g && g->surface_work.valid)
        draw_plot_cube(g, no_erase, 0);
}
