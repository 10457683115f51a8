/* The plot area: the background of the plot rectangle, then the flat
 * chart or the three-dimensional one inside the plot cube, back to front. */
#include "plotarea.h"

#include "graph.h"
#include "matrix.h"
#include "view.h"
#include "nodes.h"
#include "painter_order.h"
#include "paint.h"
#include "border.h"
#include "cube.h"
#include "surface.h"
#include "bars.h"
#include "points.h"
#include "contour.h"
#include "zones.h"
#include "axes_layout.h"
#include "gridlines.h"
#include "labels_plot.h"
#include "interact.h"

void rebuild_data_to_device(Orv3dGraph *g)
{
    matrix_multiply(g->viewport, g->perspective, g->data_to_device);
    matrix_multiply(g->data_to_device, g->rotation, g->data_to_device);
    matrix_multiply(g->data_to_device, g->data_to_cube, g->data_to_device);
}

void plot_clip_rect(Orv3dGraph *g, Orv3dBox *r)
{
    inset_rect_for_border(&g->graph_rect, g->GRAPH_BORDER, g->GRAPH_BORDER_WIDTH, r);
}

void draw_plot_background(Orv3dGraph *g)
{
    Orv3dBox r;
    long c;

    plot_clip_rect(g, &r);
    c = plot_background_color(g);
    if (draw_procs.set_fill_mode) draw_procs.set_fill_mode(g, ORV3D_FILL_SOLID);
    if (draw_procs.set_fill_color) draw_procs.set_fill_color(g, c);
    if (draw_procs.set_background) draw_procs.set_background(g, c);
    if (draw_procs.fill_rectangle) draw_procs.fill_rectangle(g, r.x, r.y, r.width, r.height);

    if (image_is_set(&g->image) && g->GRAPH_BACKGROUND_COLOR.color == -1 && draw_procs.draw_image)
        draw_procs.draw_image(g, &g->image, 0, 0, g->WIDTH, g->HEIGHT, r.x, r.y, r.width, r.height);
    if (image_is_set(&g->graph_image) && draw_procs.draw_image)
        draw_procs.draw_image(g, &g->graph_image, r.x, r.y, r.width, r.height,
                              r.x, r.y, r.width, r.height);
    if (g->GRAPH_BORDER != 0) {
        Orv3dColorTriple colors = g->GRAPH_BACKGROUND_COLOR;
        colors.color = (int32_t)c;
        draw_border(g, g->graph_rect.x, g->graph_rect.y, g->graph_rect.width, g->graph_rect.height,
                    g->GRAPH_BORDER, g->GRAPH_BORDER_WIDTH, &colors, plot_foreground_color(g), 1);
    }
    if (draw_procs.set_clip_rectangle)
        draw_procs.set_clip_rectangle(g, &r);
}

/* The traced contour lines through the view of the moment (through the
 * same seam the per-draw preparation uses: set once contours exist). */
static void project_points(Orv3dGraph *g)
{
    if (project_contour_points_hook)
        project_contour_points_hook(g);
}

void draw_projected_contours(Orv3dGraph *g, int flags, double plane_z)
{
    double e10, e11;
    int contours, zones;

    if (!g || !g->contours_wanted)
        return;
    e10 = g->data_to_cube[10];
    e11 = g->data_to_cube[11];
    contours = g->DRAW_CONTOURS;
    zones = g->DRAW_ZONES;

    g->data_to_cube[10] = 0.0;
    g->data_to_cube[11] = plane_z;
    g->DRAW_CONTOURS = (flags & ORV3D_PROJECT_CONTOURS) != 0;
    g->DRAW_ZONES = (flags & ORV3D_PROJECT_ZONES) != 0;
    rebuild_data_to_device(g);
    node_cache_project(g);
    project_points(g);
    draw_zones_projected(g);
    draw_contour_lines(g);

    g->data_to_cube[10] = e10;
    g->data_to_cube[11] = e11;
    g->DRAW_CONTOURS = contours;
    g->DRAW_ZONES = zones;
    rebuild_data_to_device(g);
    project_points(g);
    node_cache_project(g);
}

static void draw_flat(Orv3dGraph *g)
{
    int points = g->surface_work.valid && g->surface_work.type == ORV3D_POINT;

    if (!g->surface_work.valid && !g->zone_work.valid)
        return;
    draw_prepare(g);
    draw_plot_rect_2d(g, 1);
    /* the flat zones and markers read the projected grid nodes; with zone
     * data alone there is no grid to project and they are left out */
    if (!points && g->TYPE != 2) {
        if (g->node_cache)
            draw_zones_2d(g);
        draw_contour_lines(g);
    }
    draw_axes_2d(g);
    draw_grid_lines(g);
    draw_plot_rect_2d(g, 0);
    if (points)
        draw_points_2d(g);
    else if (g->TYPE == 2 && g->node_cache)
        draw_grid_markers_2d(g);
    draw_text_labels(g);
}

static void draw_solid(Orv3dGraph *g)
{
    double hz;
    int surface = g->TYPE == 0, projecting = surface && (g->PROJECT_ZMIN || g->PROJECT_ZMAX);
    int floor_behind = 0, ceiling_behind = 0;

    if (!g->surface_work.valid)
        return;
    view_half_extents(g, NULL, NULL, &hz);
    if (projecting) {
        floor_behind = plane_orientation(g, ORV3D_FACE_FLOOR);
        ceiling_behind = plane_orientation(g, ORV3D_FACE_CEIL);
    }
    draw_prepare(g);
    draw_axes_3d(g);
    draw_cube_walls(g);
    if (surface && g->PROJECT_ZMIN && floor_behind)
        draw_projected_contours(g, g->PROJECT_ZMIN, -hz);
    if (surface && g->PROJECT_ZMAX && ceiling_behind)
        draw_projected_contours(g, g->PROJECT_ZMAX, hz);
    draw_grid_lines(g);
    if (g->contours_wanted) {
        if (g->surface_work.type == ORV3D_POINT)
            draw_points_3d(g);
        else
            draw_surface(g);
    }
    if (surface && g->PROJECT_ZMAX && !ceiling_behind) {
        draw_projected_contours(g, g->PROJECT_ZMAX, hz);
        draw_cube_front_edges(g);
    }
    if (surface && g->PROJECT_ZMIN && !floor_behind) {
        draw_projected_contours(g, g->PROJECT_ZMIN, -hz);
        draw_cube_front_edges(g);
    }
}

void draw_plot_area(Orv3dGraph *g)
{
    if (!g)
        return;
    /* the interaction's preview draws the plot cube of a drawn chart */
    orv3d_plot_cube_hook = draw_plot_cube;
    orv3d_plot_cube_if_data_hook = draw_plot_cube_if_data;
    g->paint_mode = (g->DRAW_MESH ? 1 : 0) | (g->DRAW_SHADED ? 2 : 0) | (g->DRAW_ZONES ? 4 : 0) |
                    (g->DRAW_CONTOURS ? 8 : 0);
    draw_plot_background(g);
    if (g->view_ok) {
        if (view_is_3d(g))
            draw_solid(g);
        else if (g->contours_wanted)
            draw_flat(g);
    }
    /* The projected nodes live for one paint: a chart keeps no more than its
     * data between paints, and picking projects them again when it needs them. */
    node_cache_free(g);
    if (draw_procs.set_clip_rectangle)
        draw_procs.set_clip_rectangle(g, NULL);
}
