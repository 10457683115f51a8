/*
 * paint.c -- the chart paint.
 *
 * A chart is four rectangular areas, each with a change bit: the plot area
 * (1, graph_rect), the header (2), the footer (4) and the legend (8); they
 * are always handled in that order.  A full paint (31) clears the whole
 * chart; an incremental one clears only the old rectangles of the areas
 * that changed or moved, repaints them and every area they overlap, and
 * leaves in change_mask the bits of what it repainted.
 */
#include <windows.h>

#include "paint.h"
#include "graph.h"
#include "border.h"
#include "palette.h"
#include "textbox.h"
#include "update.h"
#include "layout.h"
#include "labels.h"
#include "levels.h"
#include "contour.h"
#include "plotarea.h"
#include "legend.h"
#include "window.h"

#define AREA_COUNT 4

static const int area_bits[AREA_COUNT] = {
    ORV3D_CHANGE_PLOT, ORV3D_CHANGE_HEADER, ORV3D_CHANGE_FOOTER, ORV3D_CHANGE_LEGEND
};

void (*draw_chart_palette_hook)(struct Orv3dGraph *chart) = Orv3dBuildPalette;

/* ---- shared helpers --------------------------------------------------------- */

void set_draw_color_pair(Orv3dGraph *chart, long color)
{
    if (draw_procs.set_fill_color)
        draw_procs.set_fill_color(chart, color);
    if (draw_procs.set_background)
        draw_procs.set_background(chart, color);
}

RECT rect_from_origin_size(const Orv3dBox *box)
{
    RECT r = {0, 0, 0, 0};
    if (box) {
        r.left = box->x;
        r.top = box->y;
        r.right = box->x + box->width;
        r.bottom = box->y + box->height;
    }
    return r;
}

void inset_rect_for_border(const Orv3dBox *r, int style, int w, Orv3dBox *out)
{
    Orv3dBox b;

    if (!r || !out)
        return;
    b = *r;
    switch (style) {
    case 1: case 2: case 4: case 5: case 6: case 7: case 8: case 9:
        b.x += w;
        b.y += w;
        b.width -= 2 * w;
        b.height -= 2 * w;
        break;
    case 3:     /* shadow: the shade lies right and below */
        b.x += 1;
        b.y += 1;
        b.width -= w + 1;
        b.height -= w + 1;
        break;
    default:
        break;
    }
    /* Sizes are whole 32-bit values: a large export keeps its size. */
    if (b.width < 0)
        b.width = 0;
    if (b.height < 0)
        b.height = 0;
    *out = b;
}

int image_is_set(const Orv3dImage *image)
{
    if (!image)
        return 0;
    return image->loaded != NULL || (image->file_name && image->file_name[0]);
}

int boxes_intersect(const Orv3dBox *a, const Orv3dBox *b)
{
    return a->x < b->x + b->width && a->y < b->y + b->height
        && b->x < a->x + a->width && b->y < a->y + a->height;
}

/* ---- small calls over the hooks -------------------------------------------------- */

static void fill_box(Orv3dGraph *chart, int x, int y, int width, int height)
{
    if (draw_procs.fill_rectangle)
        draw_procs.fill_rectangle(chart, x, y, width, height);
}

/* The chart image over the chart's full rectangle, clipped to a part. */
static void draw_chart_image(Orv3dGraph *chart, int cx, int cy, int cw, int ch)
{
    if (image_is_set(&chart->image) && draw_procs.draw_image)
        draw_procs.draw_image(chart, &chart->image, 0, 0, chart->WIDTH, chart->HEIGHT,
                              cx, cy, cw, ch);
}

static Orv3dBox *current_rect(Orv3dGraph *chart, int area)
{
    switch (area) {
    case 0: return &chart->graph_rect;
    case 1: return &chart->header.box;
    case 2: return &chart->footer.box;
    default: return &chart->legend_rect;
    }
}

static Orv3dBox *previous_rect(Orv3dGraph *chart, int area)
{
    switch (area) {
    case 0: return &chart->prev_graph_rect;
    case 1: return &chart->header.prev_box;
    case 2: return &chart->footer.prev_box;
    default: return &chart->prev_legend_rect;
    }
}

static int boxes_differ(const Orv3dBox *a, const Orv3dBox *b)
{
    return a->x != b->x || a->y != b->y || a->width != b->width || a->height != b->height;
}

static int has_pixel_label(const Orv3dGraph *chart)
{
    Orv3dTextItem **item;
    if (!chart->text_items)
        return 0;
    for (item = chart->text_items; *item; item++)
        if ((*item)->TEXT_ATTACH_METHOD == 1)
            return 1;
    return 0;
}

/* ---- visible areas ------------------------------------------------------------- */

void add_visible_areas(Orv3dGraph *chart, int *bits)
{
    int i;

    if (!chart || !bits)
        return;
    if (orv3d_ensure_back_buffer(chart) || chart->change_mask == ORV3D_CHANGE_ALL)
        return;
    if (chart->dc) {
        for (i = 0; i < AREA_COUNT; i++) {
            RECT r = rect_from_origin_size(current_rect(chart, i));
            if (RectVisible(chart->dc, &r))
                *bits |= area_bits[i];
        }
    }
    if (draw_procs.set_solid_fill)
        draw_procs.set_solid_fill(chart, chart->BACKGROUND_COLOR.color);
    fill_box(chart, 0, 0, chart->WIDTH, chart->HEIGHT);
    draw_chart_image(chart, 0, 0, chart->WIDTH, chart->HEIGHT);
}

/* ---- the paint ------------------------------------------------------------------ */

/* Clears the old rectangles of the areas that changed or moved and marks
 * the areas those rectangles overlap. */
static int clear_changed_areas(Orv3dGraph *chart, int bits, const Orv3dBox old[AREA_COUNT])
{
    int i, j;

    if (draw_procs.set_fill_color)
        draw_procs.set_fill_color(chart, chart->BACKGROUND_COLOR.color);
    for (i = 0; i < AREA_COUNT; i++) {
        const Orv3dBox *r = &old[i];
        /* moved: compared with the rectangle as painted, not the extended one */
        if (!(bits & area_bits[i]) && !boxes_differ(current_rect(chart, i), previous_rect(chart, i)))
            continue;
        bits |= area_bits[i];
        fill_box(chart, r->x, r->y, r->width + 1, r->height + 1);
        draw_chart_image(chart, r->x, r->y, r->width + 1, r->height + 1);
        for (j = 0; j < AREA_COUNT; j++)
            if (j != i && boxes_intersect(&old[j], r))
                bits |= area_bits[j];
    }
    return bits;
}

/* Marks the areas after `area` whose current rectangles meet its own. */
static int mark_later_overlaps(Orv3dGraph *chart, int bits, int area)
{
    int j;
    for (j = area + 1; j < AREA_COUNT; j++)
        if (boxes_intersect(current_rect(chart, j), current_rect(chart, area)))
            bits |= area_bits[j];
    return bits;
}

static void paint_pass(Orv3dGraph *chart, int bits, int may_restart)
{
    Orv3dBox old[AREA_COUNT];
    int i, noted, full;

    if (!chart->draw_enabled || !chart->REPAINT)
        return;
    bits |= chart->change_mask;
    if (draw_procs.set_clip_rectangle)
        draw_procs.set_clip_rectangle(chart, NULL);
    /* A label placed by pixels may lie over any area. */
    if (bits != ORV3D_CHANGE_ALL && has_pixel_label(chart))
        bits = ORV3D_CHANGE_ALL;

    for (i = 0; i < AREA_COUNT; i++)
        old[i] = *previous_rect(chart, i);
    {
        /* The legend's old rectangle takes in the text above its entries. */
        int h = chart->legend_font.height;
        int d = h + h / 2;
        int y = old[3].y - d;
        old[3].y = y < 0 ? 0 : y;
        old[3].height += d;
    }

    update_chart_state(chart, bits);
    compute_contours_if_needed(chart);

    noted = chart->change_mask;
    if (draw_chart_palette_hook)
        draw_chart_palette_hook(chart);
    if (chart->change_mask != noted && may_restart) {
        paint_pass(chart, chart->change_mask, 0);
        return;
    }

    add_visible_areas(chart, &bits);
    if (draw_procs.set_fill_mode)
        draw_procs.set_fill_mode(chart, ORV3D_FILL_SOLID);

    full = bits == ORV3D_CHANGE_ALL;
    if (full) {
        set_draw_color_pair(chart, chart->BACKGROUND_COLOR.color);
        fill_box(chart, 0, 0, chart->WIDTH, chart->HEIGHT);
        draw_chart_image(chart, 0, 0, chart->WIDTH, chart->HEIGHT);
    } else {
        bits = clear_changed_areas(chart, bits, old);
    }

    /* A bit set here reaches only later areas, so an overlapped area is
     * painted again over the one before it. */
    if (bits & ORV3D_CHANGE_PLOT) {
        if (!full)
            bits = mark_later_overlaps(chart, bits, 0);
        if (!index_window_is_empty(chart))
            draw_plot_area(chart);
    }
    if (bits & ORV3D_CHANGE_HEADER) {
        if (!full)
            bits = mark_later_overlaps(chart, bits, 1);
        draw_box_background(chart, &chart->header);
    }
    if (bits & ORV3D_CHANGE_FOOTER) {
        if (!full)
            bits = mark_later_overlaps(chart, bits, 2);
        draw_box_background(chart, &chart->footer);
    }
    if (bits & ORV3D_CHANGE_LEGEND)
        draw_legend(chart);

    draw_pixel_labels(chart);
    draw_chart_border(chart);

    for (i = 0; i < AREA_COUNT; i++)
        *previous_rect(chart, i) = *current_rect(chart, i);

    if (chart->dc) {
        if (orv3d_dc_is_metafile(chart->dc))
            chart->driver_font.handle = NULL;
        orv3d_end_fill_run(chart);
        SelectObject(chart->dc, GetStockObject(WHITE_BRUSH));
        SelectObject(chart->dc, GetStockObject(BLACK_PEN));
        orv3d_forget_selection(chart);
    }
    chart->change_mask = bits;
}

void draw_chart(Orv3dGraph *chart, int change_bits)
{
    if (!chart)
        return;
    /* A palette that changes the change bits starts the paint over, once. */
    paint_pass(chart, change_bits, 1);
    orv3d_end_fill_run(chart);
}
