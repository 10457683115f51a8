/* grid_resize.c -- dragging a column border: an inverted line follows the
 * pointer and the column (with Shift every column) takes the new width. */
#include "grid_internal.h"

/* Drags a column border: start draws a line, move shifts it, and finish erases it and sets the new
   width. The line is drawn in R2_NOT mode, so a second drawing at the same place erases it;
   resize_x may therefore change only between an erasing and a fresh drawing. The device context
   stays in wvgrid_state.resize_dc from start until wvgrid_resize_cancel releases it. */
static void draw_line(WvGridData *g)
{
    HDC dc = wvgrid_state.resize_dc;
    if (!dc)
        return;
    MoveToEx(dc, wvgrid_state.resize_x, g->col_band.top, NULL);
    LineTo(dc, wvgrid_state.resize_x, g->cells.bottom);
}

void wvgrid_resize_start(WvGridData *g, int x)
{
    (void)x;
    int k = wvgrid_state.border_col;
    if (k < 0 || k >= g->col_count)
        return;
    SetCapture(g->hwnd);
    HDC dc = GetDC(g->hwnd);
    if (!dc)
        return;
    SelectObject(dc, GetStockObject(BLACK_PEN));
    SetROP2(dc, R2_NOT);
    wvgrid_state.resize_dc = dc;
    wvgrid_state.resize_x = wvgrid_col_left(g, k) + wvgrid_col_pitch(g, k) - 1;
    draw_line(g);
    wvgrid_state.mouse_state = WVGRID_MOUSE_RESIZING;
}

void wvgrid_resize_move(WvGridData *g, int x)
{
    draw_line(g);
    wvgrid_state.resize_x = x;
    draw_line(g);
}

/* Erases the line and gives its device context back. */
void wvgrid_resize_cancel(WvGridData *g)
{
    if (!wvgrid_state.resize_dc)
        return;
    draw_line(g);
    ReleaseDC(g->hwnd, wvgrid_state.resize_dc);
    wvgrid_state.resize_dc = NULL;
}

void wvgrid_resize_finish(WvGridData *g, int x, int shift)
{
    /* The line is erased first, while the layout it was drawn in still holds. */
    wvgrid_resize_cancel(g);
    int k = wvgrid_state.border_col;
    if (k >= 0 && k < g->col_count) {
        int right = x < g->cells.right ? x : g->cells.right;
        /* Widths are whole characters, rounded down: a right edge of 150, a left of 100 and cw 8
           give 50 / 8 = 6. */
        int w = (right - wvgrid_col_left(g, k)) / g->cw;
        if (w < 1)
            w = 1;
        if (shift)
            for (int i = 0; i < g->col_count; i++)
                g->widths[i] = w;
        else
            g->widths[k] = w;
    }
    wvgrid_state.on_border = 0;
    wvgrid_layout(g, g->client.right, g->client.bottom);
    InvalidateRect(g->hwnd, NULL, FALSE);
    if (GetCapture() == g->hwnd)
        ReleaseCapture();
    wvgrid_goto(g, g->cur_row, g->cur_col);
}
