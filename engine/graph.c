/*
 * graph.c -- creating a chart state record with its defaults, and
 * destroying it with everything it owns.
 */
#include "util.h"
#include "orv3d.h"
#include "messages.h"
#include "enumnames.h"
#include "actions.h"
#include "update.h"
#include "window.h"

#include <stdlib.h>
#include <string.h>

/* Builds a chart in a fixed order: zeroed record, fonts, driver settings made on a temporary
   screen context, engine defaults, and finally entry in the chart registry. Teardown takes the
   window first, then the device objects, then the heap data, and a failed registration goes
   through that same path. The hooks called from here are tested for null first, so a chart can be
   made and destroyed without the modules that fill them. */
void (*orv3d_redraw_hook)(Orv3dGraph *chart, int change_bits);
/* The update pass, run by the get lists while the derived state is stale. */
void (*orv3d_update_hook)(Orv3dGraph *chart, int change_bits) = update_chart_state;
void (*orv3d_free_contour_hook)(Orv3dGraph *chart);
void (*orv3d_back_buffer_hook)(Orv3dGraph *chart);
void (*orv3d_free_node_cache_hook)(Orv3dGraph *chart);

static int startup_done;
static int live_charts;

int orv3d_debug_on(const struct Orv3dGraph *chart)
{
    return chart ? chart->DEBUG : 0;
}

int orv3d_live_chart_count(void)
{
    return live_charts;
}

void orv3d_request_redraw(Orv3dGraph *chart, int change_bits)
{
    if (chart && orv3d_redraw_hook)
        orv3d_redraw_hook(chart, change_bits);
}

/* ---- small owned parts -------------------------------------------------- */

void free_string_list(char **list)
{
    free_pointer_list((void **)list);
}

/* Walks to the null terminator and releases each label's text before the label that points to it.
   The caller's pointer is not cleared, so the owner must null it, as free_chart_state does. */
void free_value_labels(Orv3dValueLabel **list)
{
    int i;
    if (!list)
        return;
    for (i = 0; list[i]; i++) {
        free(list[i]->text);
        free(list[i]);
    }
    free(list);
}


/* Sets just these four fields; transparent keeps what it had. An earlier loaded image or file name
   is forgotten without being released, so use this on a record that owns nothing. */
void init_image_record(Orv3dImage *image)
{
    if (!image)
        return;
    image->layout = 1;
    image->file_name = NULL;
    image->loaded = NULL;
    image->minimum_size = 0;
}

static void free_block(HGLOBAL memory)
{
    if (memory) {
        GlobalUnlock(memory);
        GlobalFree(memory);
    }
}

void free_loaded_image(Orv3dLoadedImage *loaded)
{
    if (!loaded)
        return;
    free_block(loaded->header_memory);
    free_block(loaded->palette_memory);
    free_block(loaded->data_memory);
    free(loaded);
}

/* Drops the loaded blocks but keeps file_name unless free_name is nonzero. Released pointers are
   nulled, so a second call finds nothing left to free. */
void free_image(struct Orv3dGraph *chart, Orv3dImage *image, int free_name)
{
    (void)chart;
    if (!image)
        return;
    free_loaded_image(image->loaded);
    image->loaded = NULL;
    if (free_name) {
        free(image->file_name);
        image->file_name = NULL;
    }
}

static void free_font_handle(Orv3dFont *font)
{
    if (font->handle) {
        DeleteObject(font->handle);
        font->handle = NULL;
    }
}

/* ---- derived state ------------------------------------------------------- */

int orv3d_wanted_level_count(const Orv3dGraph *chart)
{
    /* The table counts only when both conditions hold; method 1 without a table falls back to
       NUM_DISTN_LEVELS, which is 10 by default. */
    if (chart->DISTN_METHOD == 1 && chart->DISTN_TABLE)
        return chart->DISTN_TABLE->count;
    return chart->NUM_DISTN_LEVELS;
}

/* Divides by the largest scale, so ratios survive and the largest becomes 1; that divisor must not
   be zero. The results go stale when a scale, TYPE, DRAW_MESH or DRAW_SHADED changes. */
void orv3d_compute_normalized_scales(Orv3dGraph *chart)
{
    double largest;

    /* With neither mesh nor shading, and TYPE other than 1, z takes no part: scales 2, 1, 4 give
       1, 0.5, 1. In the other branch z competes too, and the same scales give 0.5, 0.25, 1. */
    if (chart->TYPE != 1 && !chart->DRAW_MESH && !chart->DRAW_SHADED) {
        largest = chart->XSCALE > chart->YSCALE ? chart->XSCALE : chart->YSCALE;
        chart->xscale_norm = chart->XSCALE / largest;
        chart->yscale_norm = chart->YSCALE / largest;
        chart->zscale_norm = 1.0;
    } else {
        largest = chart->XSCALE > chart->YSCALE ? chart->XSCALE : chart->YSCALE;
        if (chart->ZSCALE > largest)
            largest = chart->ZSCALE;
        chart->xscale_norm = chart->XSCALE / largest;
        chart->yscale_norm = chart->YSCALE / largest;
        chart->zscale_norm = chart->ZSCALE / largest;
    }
}

void orv3d_drop_levels(Orv3dGraph *chart)
{
    if (!chart)
        return;
    /* The hook runs while levels is still allocated, so it may read them while dropping what was
       built from them. */
    if (orv3d_free_contour_hook)
        orv3d_free_contour_hook(chart);
    free(chart->levels);
    chart->levels = NULL;
}

/* The list never shrinks: when the data has fewer series than before, the extra styles stay.
   Growing moves the pointer array, not the style records it points to. */
void grow_series_styles(Orv3dGraph *chart)
{
    int needed, i;
    Orv3dSeriesStyle **list;

    if (!chart || !chart->SURFACE_DATA)
        return;
    needed = chart->SURFACE_DATA->type == ORV3D_POINT ? chart->SURFACE_DATA->point.nseries : 1;
    if (needed <= chart->data_styles.count)
        return;
    /* One slot more than needed holds the null terminator. On failure the old list is still valid
       and still referenced, so nothing is lost. */
    list = (Orv3dSeriesStyle **)realloc(chart->data_styles.list,
                                        (size_t)(needed + 1) * sizeof *list);
    if (!list)
        return;
    chart->data_styles.list = list;
    for (i = chart->data_styles.count; i < needed; i++) {
        Orv3dSeriesStyle *style = (Orv3dSeriesStyle *)malloc(sizeof *style);
        /* After a failed allocation the list is closed behind the entries that exist, so count and
           terminator still agree, and a later call can add the rest. */
        if (!style)
            break;
        /* Defaults repeat in a cycle: with a table of 8, series index 9 takes entry 1. Each series
           gets its own copy, so changing one leaves the table untouched. */
        if (chart->data_styles.defaults)
            *style = chart->data_styles.defaults[i % ORV3D_DEFAULT_SERIES_STYLES];
        else
            *style = *orv3d_default_series_style(i);
        list[i] = style;
    }
    list[i] = NULL;
    chart->data_styles.count = i;
}

/* ---- defaults ------------------------------------------------------------ */

static void init_title(Orv3dTextItem *title, int identity)
{
    /* The title's strings and font are not touched here, so the font that Orv3dCreate stored
       earlier survives. */
    title->background.color = -1;
    title->background.light = -1;
    title->background.dark = -1;
    title->foreground = -1;
    title->identity = identity;
    init_image_record(&title->image);
    /* Set separately because init_image_record leaves this field alone. */
    title->image.transparent = 0;
    title->x = ORV3D_UNSET_PIXELS;
    title->y = ORV3D_UNSET_PIXELS;
    title->x_use_default = 1;
    title->y_use_default = 1;
    title->adjust = 3;
    title->border = 0;
    title->border_width = 2;
}

static void init_color(Orv3dColorTriple *record, int32_t color)
{
    record->color = color;
    record->light = -1;
    record->dark = -1;
}

static void init_grid_style(Orv3dGridLineStyle *record, const Orv3dLineStyle *line)
{
    Orv3dLineStyle fallback = { 2, -1, 1 };
    if (!line)
        line = &fallback;
    record->style = *line;
    record->saved_default = *line;
    /* self points into the record itself, so copying a whole record would leave the copy pointing
       at its source; set self again after such a copy. */
    record->self = &record->style;
    record->use_default = 1;
}

/* Expects a freshly zeroed record: list and image pointers are overwritten without being freed,
   and settings not named here, such as TYPE and DISTN_METHOD, keep the value they had. */
void set_engine_defaults(Orv3dGraph *chart)
{
    init_title(&chart->header, ORV3D_TEXT_ID_HEADER);
    init_title(&chart->footer, ORV3D_TEXT_ID_FOOTER);

    init_color(&chart->BACKGROUND_COLOR, 0xFFFFFF);
    init_color(&chart->GRAPH_BACKGROUND_COLOR, -1);
    init_color(&chart->LEGEND_BACKGROUND_COLOR, -1);
    init_color(&chart->DATA_AREA_BACKGROUND_COLOR, -1);
    chart->FOREGROUND_COLOR = 0;
    chart->GRAPH_FOREGROUND_COLOR = -1;
    chart->LEGEND_FOREGROUND_COLOR = -1;
    chart->SURFACE_TOP_COLOR = 0xD3D3D3;
    chart->SURFACE_BOTTOM_COLOR = 0x707070;
    chart->MESH_TOP_COLOR = 0;
    chart->MESH_BOTTOM_COLOR = 0;

    init_image_record(&chart->image);
    init_image_record(&chart->graph_image);
    init_image_record(&chart->legend_image);

    chart->LEGEND_LABEL_FILTER = 1;
    chart->extra_palette_color = -1;

    chart->DOUBLE_BUFFER = 1;
    chart->DRAW_MESH = 1;
    chart->LEGEND_SHOW = 1;
    chart->REPAINT = 1;
    chart->VIEW_NORMALIZED = 1;
    chart->XAXIS_SHOW = chart->YAXIS_SHOW = chart->ZAXIS_SHOW = 1;
    chart->XMESH_SHOW = chart->YMESH_SHOW = 1;
    chart->GRAPH_HEIGHT_USE_DEFAULT = chart->GRAPH_WIDTH_USE_DEFAULT = 1;
    chart->GRAPH_X_USE_DEFAULT = chart->GRAPH_Y_USE_DEFAULT = 1;
    chart->LEGEND_X_USE_DEFAULT = chart->LEGEND_Y_USE_DEFAULT = 1;
    chart->XMAX_USE_DEFAULT = chart->XMIN_USE_DEFAULT = 1;
    chart->YMAX_USE_DEFAULT = chart->YMIN_USE_DEFAULT = 1;
    chart->ZMAX_USE_DEFAULT = chart->ZMIN_USE_DEFAULT = 1;

    chart->GRAPH_BORDER_WIDTH = 2;
    chart->LEGEND_BORDER_WIDTH = 2;
    chart->BORDER_WIDTH = 0;
    chart->GRAPH_WIDTH = chart->GRAPH_HEIGHT = ORV3D_UNSET_PIXELS;
    chart->GRAPH_X = chart->GRAPH_Y = ORV3D_UNSET_PIXELS;
    chart->LEGEND_X = chart->LEGEND_Y = ORV3D_UNSET_PIXELS;

    chart->axis_font.stroke_size = 80;
    chart->axis_title_font.stroke_size = 80;
    chart->axis_font.stroke_font = 13;
    chart->axis_title_font.stroke_font = 13;

    chart->PERSPECTIVE_DEPTH = 2.5;
    /* The limits need a marker far outside normal data, since zero is a legitimate axis limit. */
    chart->XMAX = chart->XMIN = ORV3D_NOT_SET;
    chart->YMAX = chart->YMIN = ORV3D_NOT_SET;
    chart->ZMAX = chart->ZMIN = ORV3D_NOT_SET;
    chart->XROTATION = 45.0;
    chart->ZROTATION = 45.0;
    chart->YROTATION = 0.0;
    chart->XSCALE = chart->YSCALE = chart->ZSCALE = 1.0;
    chart->VIEW_SCALE = 1.0;
    chart->XBAR_SPACING = chart->YBAR_SPACING = 80.0;

    chart->LEGEND_ANCHOR = 1;
    chart->LEGEND_ORIENTATION = 1;
    chart->XANNO_METHOD = chart->YANNO_METHOD = chart->ZANNO_METHOD = 1;
    chart->LEGEND_DISTN_RANGE = 1;
    chart->LEGEND_STYLE = 2;
    chart->FONT_ROTATION = 2;
    chart->NUM_DISTN_LEVELS = 10;
    chart->XMESH_FILTER = chart->YMESH_FILTER = 1;

    chart->CONTOUR_STYLES = make_default_cstyle_list(&chart->contour_style_count);

    chart->data_styles.list = NULL;
    chart->data_styles.count = 0;
    chart->data_styles.use_default = 1;
    /* A const table that the chart only borrows, so teardown frees list and leaves this alone. The
       list stays empty until grow_series_styles copies entries from here. */
    chart->data_styles.defaults = orv3d_default_series_styles();

    init_grid_style(&chart->xgrid_style, orv3d_default_line_style());
    init_grid_style(&chart->ygrid_style, orv3d_default_line_style());
    init_grid_style(&chart->zgrid_style, orv3d_default_line_style());

    /* derived state */
    chart->surface_work.valid = 0;
    chart->surface_work.empty = 1;
    chart->zone_work.valid = 0;
    chart->zone_work.empty = 1;
    chart->distn_min = chart->distn_max = ORV3D_NOT_SET;
    chart->view_box[0] = chart->view_box[1] = ORV3D_NOT_SET;
    chart->view_box[2] = chart->view_box[3] = ORV3D_NOT_SET;
    chart->min_xspacing = chart->min_yspacing = 1.0;
    chart->draw_enabled = 1;
    chart->action_state = 3;
    chart->drag_start_x = chart->drag_start_y = -1;
    chart->drag_last_x = chart->drag_last_y = -1;
    Orv3dSetDefaultActionMaps(chart);
    /* The count and the scales are derived, so they follow the settings they read. A fresh chart
       gets 10 levels and, with equal scales of 1.0, three normalised scales of 1.0. */
    chart->level_count = orv3d_wanted_level_count(chart);
    orv3d_compute_normalized_scales(chart);
}

/* ---- creation ------------------------------------------------------------ */

Orv3dGraph *Orv3dCreate(void)
{
    Orv3dGraph *chart;
    const LOGFONTA *logfont;
    HDC screen;

    /* The zero fill matters: null pointers and zero switches are the starting state that the later
       steps and, on failure, the teardown rely on. */
    chart = (Orv3dGraph *)calloc(1, sizeof *chart);
    if (!chart)
        return NULL;
    if (!startup_done) {
        orv3d_build_resource_index();
        startup_done = 1;
    }
    Orv3dDebugPrintf(chart, "Creating Quorlane Plexa graph %ld.\n", (long)(intptr_t)chart);

    chart->window = NULL;
    chart->parent_window = NULL;

    chart->dc = chart->memory_dc = chart->window_dc = NULL;
    chart->memory_bitmap = NULL;
    set_draw_procs(chart, orv3d_windows_driver());
    memset(&chart->pen_state, 0, sizeof chart->pen_state);
    chart->pen_state.width = 1;
    GetObjectA(GetStockObject(BLACK_BRUSH), sizeof chart->brush_state, &chart->brush_state);

    logfont = Orv3dFontDescToLogFont("Arial,12");
    /* Each font takes its own copy because the result is a shared static record; on null the
       logfonts simply stay zero. */
    if (logfont) {
        chart->header.font.logfont = *logfont;
        chart->footer.font.logfont = *logfont;
        chart->legend_font.logfont = *logfont;
        chart->axis_font.logfont = *logfont;
        chart->axis_title_font.logfont = *logfont;
    }
    memset(&chart->text_font, 0, sizeof chart->text_font);
    chart->driver_font = chart->legend_font;
    /* The struct copy would share legend_font's handle; clearing it leaves one owner, since
       Orv3dDestroy deletes that handle. */
    chart->driver_font.handle = NULL;
    chart->pen_records = NULL;
    chart->brush_records = NULL;

    /* No window exists yet, so the screen's context serves while the driver sets its defaults. It
       may be null, and then the cleanup below is skipped. */
    screen = GetDC(NULL);
    orv3d_prepare_dc(chart, screen);

    orv3d_driver_defaults(chart);
    set_engine_defaults(chart);

    /* The grid line styles that use their default take it with colour -1. */
    {
        Orv3dGridLineStyle *records[3];
        int i;
        records[0] = &chart->xgrid_style;
        records[1] = &chart->ygrid_style;
        records[2] = &chart->zgrid_style;
        for (i = 0; i < 3; i++) {
            records[i]->self = &records[i]->style;
            /* set_engine_defaults has just set use_default to 1 for all three, so each style takes
               colour -1 while saved_default keeps the original colour. */
            if (records[i]->use_default == 1) {
                records[i]->style = records[i]->saved_default;
                records[i]->style.color = -1;
            }
        }
    }

    if (screen) {
        orv3d_free_pens_and_brushes(chart);
        /* Selecting the stock font takes any chart font out of the context before it is given
           back. */
        SelectObject(screen, GetStockObject(SYSTEM_FONT));
        ReleaseDC(NULL, screen);
    }
    chart->dc = NULL;
    chart->driver_font = chart->legend_font;
    chart->driver_font.handle = NULL;

    /* Counted before registration because Orv3dDestroy, on the failure path, lowers the count
       again. */
    live_charts++;
    if (!orv3d_register_chart(chart)) {
        /* A chart the registry does not know would keep showing a data set
         * after it is freed: creation fails instead. */
        Orv3dDestroy(chart);
        return NULL;
    }
    return chart;
}

/* ---- destruction --------------------------------------------------------- */

void free_chart_state(Orv3dGraph *chart)
{
    int i;

    /* The window, device contexts and font handles are Orv3dDestroy's part. The data sets behind
       SURFACE_DATA and ZONE_DATA are not released here; only the work data made for the chart is. */
    orv3d_free_action_maps(chart);

    free_image(chart, &chart->image, 1);
    free_image(chart, &chart->graph_image, 1);
    free_image(chart, &chart->header.image, 1);
    free_image(chart, &chart->footer.image, 1);
    free_image(chart, &chart->legend_image, 1);

    free_pointer_list((void **)chart->data_styles.list);
    chart->data_styles.list = NULL;
    chart->data_styles.count = 0;

    orv3d_drop_levels(chart);
    /* A hook that frees the mesh-line arrays itself has to null both pointers, because they are
       passed to free right after it. */
    if (orv3d_free_node_cache_hook)
        orv3d_free_node_cache_hook(chart);
    free(chart->xmesh_lines);
    free(chart->ymesh_lines);
    chart->xmesh_lines = chart->ymesh_lines = NULL;

    free_dist_table(chart->DISTN_TABLE);
    chart->DISTN_TABLE = NULL;
    free_cstyle_list(chart->CONTOUR_STYLES);
    chart->CONTOUR_STYLES = NULL;
    chart->contour_style_count = 0;

    free_string_list(chart->footer.strings);
    free_string_list(chart->header.strings);
    free_string_list(chart->LEGEND_STRINGS);
    chart->footer.strings = chart->header.strings = chart->LEGEND_STRINGS = NULL;
    free(chart->XAXIS_TITLE);
    free(chart->YAXIS_TITLE);
    free(chart->ZAXIS_TITLE);
    free(chart->LEGEND_TITLE);
    chart->XAXIS_TITLE = chart->YAXIS_TITLE = chart->ZAXIS_TITLE = chart->LEGEND_TITLE = NULL;
    free_string_list(chart->XDATA_LABELS);
    free_string_list(chart->YDATA_LABELS);
    chart->XDATA_LABELS = chart->YDATA_LABELS = NULL;
    free_value_labels(chart->XVALUE_LABELS);
    free_value_labels(chart->YVALUE_LABELS);
    free_value_labels(chart->ZVALUE_LABELS);
    chart->XVALUE_LABELS = chart->YVALUE_LABELS = chart->ZVALUE_LABELS = NULL;
    free_pointer_list((void **)chart->XY_COLORS);
    chart->XY_COLORS = NULL;

    if (chart->text_items) {
        for (i = 0; chart->text_items[i]; i++) {
            /* This call must release only what the item holds, because the item itself is freed on
               the next line. */
            free_text_item(chart->text_items[i]);
            free(chart->text_items[i]);
        }
        free(chart->text_items);
        chart->text_items = NULL;
    }
    free_work_data(&chart->surface_work);
    free_work_data(&chart->zone_work);
    free(chart->NAME);
    chart->NAME = NULL;
}

void Orv3dDestroy(Orv3dGraph *chart)
{
    HWND window;

    if (!chart)
        return;
    /* The window goes first, while the chart is still whole, because DestroyWindow sends messages
       to the window procedure before it returns. IsWindow covers a handle whose window is already
       gone. */
    if (chart->window && IsWindow(chart->window))
        DestroyWindow(chart->window);
    /* a window of another class does not detach itself when it goes */
    if (chart->window)
        Orv3dDetachWindow(chart);
    Orv3dDebugPrintf(chart, "Destroying Quorlane Plexa graph %ld attached to window %ld.\n",
                     (long)(intptr_t)chart, (long)(intptr_t)chart->window);
    window = chart->window;
    chart->window = NULL;

    orv3d_free_driver_state(chart);
    if (chart->palette) {
        DeleteObject(chart->palette);
        chart->palette = NULL;
    }
    free_font_handle(&chart->header.font);
    free_font_handle(&chart->footer.font);
    free_font_handle(&chart->legend_font);
    free_font_handle(&chart->axis_font);
    free_font_handle(&chart->axis_title_font);
    free_font_handle(&chart->text_font);

    if (chart->window_dc) {
        ReleaseDC(window, chart->window_dc);
        chart->window_dc = NULL;
    }
    /* The memory context goes before its bitmap, since GDI does not delete a bitmap that is still
       selected into a context. */
    if (chart->memory_dc) {
        DeleteDC(chart->memory_dc);
        SetLastError(0);
        chart->memory_dc = NULL;
    }
    if (chart->memory_bitmap) {
        DeleteObject(chart->memory_bitmap);
        chart->memory_bitmap = NULL;
    }
    chart->dc = NULL;

    free_chart_state(chart);
    release_enum_names();
    /* The registry has to let go of the address before the memory behind it is freed. */
    orv3d_unregister_chart(chart);
    live_charts--;

    memset(chart, 0, sizeof *chart);
    free(chart);
}
