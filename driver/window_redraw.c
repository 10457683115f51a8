/*
 * window_redraw.c -- redrawing a chart in its window: what must be
 * repainted after a change, drawing through the double buffer, and the
 * palette on palette devices.
 */
#include "window.h"
#include "graph.h"
#include "palette.h"
#include "paint.h"
#include "update.h"

/* Finds out which of the plot, header, footer and legend areas changed, draws them and shows the
   result. Changes gather in change_mask until a draw clears it, while buffer_valid says whether
   the bitmap holds a picture that can be shown again. Orv3dRedraw takes a context, has
   Orv3dGetChangedRect complete the mask, draws through the buffer or directly, tells the parent
   and then frees the context and tools. Whoever borrows a context releases it, and nobody else
   does. */
static const int area_bits[4] = {
    ORV3D_CHANGE_PLOT, ORV3D_CHANGE_HEADER, ORV3D_CHANGE_FOOTER, ORV3D_CHANGE_LEGEND
};

/* The index follows the order of area_bits, so the two must be changed together. */
static Orv3dBox *area_rect(Orv3dGraph *chart, int i, int previous)
{
    switch (i) {
    case 0: return previous ? &chart->prev_graph_rect : &chart->graph_rect;
    case 1: return previous ? &chart->header.prev_box : &chart->header.box;
    case 2: return previous ? &chart->footer.prev_box : &chart->footer.box;
    default: return previous ? &chart->prev_legend_rect : &chart->legend_rect;
    }
}

static int boxes_differ(const Orv3dBox *a, const Orv3dBox *b)
{
    return a->x != b->x || a->y != b->y || a->width != b->width || a->height != b->height;
}

/* Borrows the window context when none is held: 1 when borrowed. */
static int borrow_dc(Orv3dGraph *chart)
{
    /* Returns 0 when a context is already held, so the caller does not release one that an outer
       caller still uses. */
    if (chart->dc || !chart->window)
        return 0;
    return Orv3dGetDC(chart);
}

static void select_palette(Orv3dGraph *chart, HDC dc, int background)
{
    if (chart->palette && dc) {
        SelectPalette(dc, chart->palette, background ? TRUE : FALSE);
        RealizePalette(dc);
    }
}

static void copy_buffer_to_window(Orv3dGraph *chart)
{
    /* The window context comes first because dc may be the memory context, and copying the buffer
       onto itself is refused. */
    HDC target = chart->window_dc ? chart->window_dc : chart->dc;

    if (!target || !chart->memory_dc || target == chart->memory_dc)
        return;
    /* Selected as a background palette, so a mere copy maps to colours already present and does
       not claim new ones. */
    select_palette(chart, target, 1);
    BitBlt(target, 0, 0, chart->WIDTH, chart->HEIGHT, chart->memory_dc, 0, 0, SRCCOPY);
}

static void add_box(RECT *rect, const Orv3dBox *box)
{
    RECT r = rect_from_origin_size(box);
    /* UnionRect ignores empty rectangles, so an area of zero width does not stretch the result to
       its position. */
    UnionRect(rect, rect, &r);
}

void Orv3dGetChangedRect(Orv3dGraph *chart, RECT *rect)
{
    int borrowed, i;

    if (rect)
        SetRectEmpty(rect);
    if (!chart)
        return;
    borrowed = borrow_dc(chart);

    /* Text reaching beyond the plot's inner area may cover other areas, so a partial repaint is
       not enough. With the inner area at x 10 and 100 wide, a box at x 90 and 30 wide ends at 120,
       past 110, and forces a full change. */
    if (chart->change_mask != ORV3D_CHANGE_ALL && chart->text_items) {
        Orv3dBox data;
        inset_rect_for_border(&chart->graph_rect, chart->GRAPH_BORDER, chart->GRAPH_BORDER_WIDTH, &data);
        for (i = 0; chart->text_items[i]; i++) {
            const Orv3dBox *b = &chart->text_items[i]->box;
            if (b->x < data.x || b->y < data.y || b->x + b->width > data.x + data.width
                || b->y + b->height > data.y + data.height) {
                chart->change_mask = ORV3D_CHANGE_ALL;
                break;
            }
        }
    }

    update_chart_state(chart, chart->change_mask);

    /* An area that moved or changed size is marked even when no change bit was set for it. */
    for (i = 0; i < 4; i++)
        if (boxes_differ(area_rect(chart, i, 0), area_rect(chart, i, 1)))
            chart->change_mask |= area_bits[i];

    if (rect) {
        if (chart->change_mask == ORV3D_CHANGE_ALL && chart->window) {
            GetClientRect(chart->window, rect);
            UnionRect(rect, rect, &chart->update_rect);
        } else {
            for (i = 0; i < 4; i++) {
                if (chart->change_mask & area_bits[i]) {
                    /* The old and new places both count: a legend 50 wide that moves from x 10 to
                       x 200 gives a rectangle from 10 to 250, which includes the place it left. */
                    add_box(rect, area_rect(chart, i, 0));
                    add_box(rect, area_rect(chart, i, 1));
                }
            }
            UnionRect(rect, rect, &chart->update_rect);
        }
    }
    if (borrowed)
        Orv3dReleaseDC(chart);
}

/* The fonts, pens and brushes of a draw live for that draw only; the next
 * draw makes them again. */
void orv3d_free_draw_tools(Orv3dGraph *chart)
{
    int i;

    orv3d_free_font_handle(&chart->header.font);
    orv3d_free_font_handle(&chart->footer.font);
    orv3d_free_font_handle(&chart->legend_font);
    orv3d_free_font_handle(&chart->axis_font);
    orv3d_free_font_handle(&chart->axis_title_font);
    orv3d_free_font_handle(&chart->text_font);
    if (chart->text_items)
        for (i = 0; chart->text_items[i]; i++)
            orv3d_free_font_handle(&chart->text_items[i]->font);
    chart->driver_font = chart->legend_font;
    chart->driver_font.handle = NULL;
    orv3d_free_pens_and_brushes(chart);
}

static void select_stock_tools(HDC dc)
{
    if (!dc)
        return;
    /* GDI does not reliably delete a tool that is still selected, so stock objects take the places
       before orv3d_free_draw_tools runs. */
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    SelectObject(dc, GetStockObject(BLACK_PEN));
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
}

void Orv3dRedraw(Orv3dGraph *chart, int change_bits)
{
    Orv3dDrawnNotice notice;
    int borrowed = 0, shown = 0, lent = 0;

    if (!chart)
        return;
    /* 1. Not repainting: the last picture is shown again. */
    if (!chart->REPAINT) {
        if (orv3d_has_back_buffer(chart) && chart->buffer_valid) {
            int held = borrow_dc(chart);
            copy_buffer_to_window(chart);
            if (held)
                Orv3dReleaseDC(chart);
        }
        return;
    }
    /* 2, 3. Held back during an interaction, or only recorded. */
    if (chart->interaction_state && !chart->force_draw)
        return;
    /* Recorded before the mode test, so in mode 1 the bits wait for the next paint or forced draw. */
    chart->change_mask |= change_bits;
    if (chart->redraw_mode == 1 && !chart->force_draw && !chart->in_paint)
        return;
    /* 4. A context to draw into. */
    if (!chart->dc) {
        if (!chart->window)
            return;
        borrowed = Orv3dGetDC(chart);
        if (!borrowed)
            return;
    }
    if (!chart->window_dc) {
        /* a context from outside stands in for the window's */
        chart->window_dc = chart->dc;
        lent = 1;
    }

    /* 5. */
    notice.dc = chart->dc;
    Orv3dGetChangedRect(chart, &notice.rect);

    /* When the chart is drawn, the buffer valid and the mask empty, draw_chart is skipped and the
       copy alone serves, as for a window that was merely uncovered. */
    if (orv3d_ensure_back_buffer(chart)) {
        /* 6. Through the double buffer. */
        if (!(chart->drawn && chart->buffer_valid && chart->change_mask == 0)) {
            /* The memory context is the target only during draw_chart; notice.dc was stored
               earlier and still names the context being shown. */
            chart->dc = chart->memory_dc;
            /* A new bitmap has no earlier picture to add to, so a partial draw would leave gaps. */
            if (!chart->buffer_valid)
                chart->change_mask = ORV3D_CHANGE_ALL;
            draw_chart(chart, chart->change_mask);
            chart->dc = chart->window_dc;
            chart->buffer_valid = 1;
        }
        if (chart->buffer_valid) {
            copy_buffer_to_window(chart);
            shown = 1;
        }
    } else {
        /* 7. Straight into the context. */
        draw_chart(chart, chart->change_mask);
        /* Must be read before the mask is cleared below; with an empty mask the parent gets no
           notice. */
        shown = chart->change_mask != 0;   /* the areas the paint repainted */
    }

    /* 8. */
    chart->drawn = 1;
    chart->change_mask = 0;
    select_stock_tools(chart->dc);
    if (chart->memory_dc && chart->memory_dc != chart->dc)
        select_stock_tools(chart->memory_dc);
    orv3d_forget_selection(chart);

    /* The loan ends before the notice, because the chart may not exist afterwards. */
    if (lent)
        chart->window_dc = NULL;

    /* 9. */
    if (shown && !orv3d_notify_parent(chart, ORV3D_MSG_DRAWN, &notice, NULL))
        return;

    /* 10. */
    if (borrowed)
        Orv3dReleaseDC(chart);
    orv3d_free_draw_tools(chart);
}

int Orv3dOnPaletteChange(Orv3dGraph *chart, int background)
{
    HDC dc;
    HPALETTE old;
    UINT changed;
    int borrowed;

    if (!chart || !chart->palette)
        return 0;
    borrowed = borrow_dc(chart);
    dc = chart->window_dc ? chart->window_dc : chart->dc;
    /* The result says that the chart has a palette, even when there is no context to realise it
       in. */
    if (!dc)
        return 1;
    old = SelectPalette(dc, chart->palette, background ? TRUE : FALSE);
    changed = RealizePalette(dc);
    /* A positive count means that system colours moved, so pixels already drawn may look wrong:
       the buffer is made again and the window invalidated. A foreground call does this even when
       the count is 0. */
    if ((changed != 0 && changed != GDI_ERROR) || !background) {
        if (chart->DOUBLE_BUFFER)
            orv3d_create_back_buffer(chart);
        if (chart->window)
            InvalidateRect(chart->window, NULL, TRUE);
    }
    if (old) {
        SelectPalette(dc, old, TRUE);
        RealizePalette(dc);
    }
    if (borrowed)
        Orv3dReleaseDC(chart);
    return 1;
}

void Orv3dRealizePalette(Orv3dGraph *chart)
{
    Orv3dOnPaletteChange(chart, 0);
}
