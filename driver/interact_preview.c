/*
 * interact_preview.c -- what the user sees while dragging: the whole chart
 * redrawn (PREVIEW_METHOD 100) or the plot cube's wire frame alone over
 * the plot area's background (0).
 */
#include "interact.h"
#include "window.h"
#include "image.h"
#include "graph.h"
#include "palette.h"
#include "paint.h"

/* Draws the feedback for a running interaction, either as a forced redraw of the whole chart or as
   the cube's wire frame over the plot background. The light path works on the chart's device
   context, borrowing one if none is set: palette first, then background and images, then the cube
   clipped to the area inside the border. Missing drawing procedures and hooks are skipped. */
static void cube_preview(Orv3dGraph *chart)
{
    Orv3dBox area;
    int borrowed = 0, repainted = 0;
    long color;

    inset_rect_for_border(&chart->graph_rect, chart->GRAPH_BORDER, chart->GRAPH_BORDER_WIDTH, &area);
    if (!chart->dc) {
        borrowed = Orv3dGetDC(chart);
        if (!borrowed)
            return;
    }
    if (chart->palette) {
        SelectPalette(chart->dc, chart->palette, TRUE);
        RealizePalette(chart->dc);
    } else {
        Orv3dBuildPalette(chart);
    }
    /* The background is filled only for the first preview after a start; once the state is
       DRAGGING this step is skipped. */
    if (chart->interaction_state == ORV3D_STARTED) {
        color = chart->GRAPH_BACKGROUND_COLOR.color;
        /* A graph colour of -1 means none of its own, so the chart's background colour is used. */
        if (color == -1)
            color = chart->BACKGROUND_COLOR.color;
        if (draw_procs.set_fill_mode)
            draw_procs.set_fill_mode(chart, ORV3D_FILL_SOLID);
        if (draw_procs.set_solid_fill)
            draw_procs.set_solid_fill(chart, color);
        if (draw_procs.fill_rectangle)
            draw_procs.fill_rectangle(chart, area.x, area.y, area.width, area.height);
    }
    if (image_is_set(&chart->image) && draw_procs.draw_image) {
        draw_procs.draw_image(chart, &chart->image, 0, 0, chart->WIDTH, chart->HEIGHT,
                              area.x, area.y, area.width, area.height);
        /* Records that a loaded image has covered the area. It is passed on as the hook's no-erase
           argument, since the old wire frame is already painted over. */
        repainted |= chart->image.loaded != NULL;
    }
    if (image_is_set(&chart->graph_image) && draw_procs.draw_image) {
        draw_procs.draw_image(chart, &chart->graph_image, area.x, area.y, area.width, area.height,
                              area.x, area.y, area.width, area.height);
        repainted |= chart->graph_image.loaded != NULL;
    }
    if (draw_procs.set_clip_rectangle)
        draw_procs.set_clip_rectangle(chart, &area);
    if (orv3d_plot_cube_if_data_hook)
        orv3d_plot_cube_if_data_hook(chart, repainted);
    if (draw_procs.set_clip_rectangle)
        draw_procs.set_clip_rectangle(chart, NULL);
    /* Only a context borrowed here is given back, after the pens and brushes are freed. */
    if (borrowed) {
        orv3d_free_pens_and_brushes(chart);
        Orv3dReleaseDC(chart);
    }
}

void orv3d_preview(Orv3dGraph *chart)
{
    if (!chart || chart->interaction_state == ORV3D_IDLE)
        return;
    if (chart->PREVIEW_METHOD == 100) {
        /* Copied before the redraw, because chart may no longer be readable afterwards. */
        HWND window = chart->window;
        chart->force_draw = 1;
        Orv3dRedraw(chart, ORV3D_CHANGE_PLOT);
        /* the redraw's notice may have taken the chart away; the flag is
         * cleared only while it is still ours */
        if (orv3d_chart_still_attached(window, chart))
            chart->force_draw = 0;
        return;
    }
    cube_preview(chart);
}
