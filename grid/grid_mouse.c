/* grid_mouse.c -- clicks, drag selection with its auto-scroll timer, the
 * cursor over the grid and the end of a drag when the capture goes. */
#include "grid_internal.h"

#include <windowsx.h>

/* Turns button, move and timer events into selection drags, column resizes and runs of the cell
   editor, with wvgrid_state.mouse_state deciding what an event means. A move while idle records in
   on_border whether the pointer is at a column border, and the next press reads that to choose
   between a resize and a selection. During a selection drag both moves and timer ticks go through
   drag_step; the ticks reuse the last recorded position, so scrolling goes on while the mouse is
   still. */
static HCURSOR cross_cursor(const WvGridData *g)
{
    HCURSOR c = LoadCursorA(g->instance, "Cross");
    return c ? c : LoadCursor(NULL, IDC_CROSS);
}

void wvgrid_set_cursor(WvGridData *g, int resize)
{
    if (!wvgrid_editor_focused(g))
        SetCursor(LoadCursor(NULL, IDC_ARROW));
    else
        SetCursor(resize ? LoadCursor(NULL, IDC_SIZEWE) : cross_cursor(g));
}

static int in_rect(const RECT *r, int x, int y)
{
    return x >= r->left && x < r->right && y >= r->top && y < r->bottom;
}

/* The cell under a point of the cell area inside the data, or false. */
static int cell_at(const WvGridData *g, int x, int y, int *r, int *c)
{
    if (g->row_count <= 0 || !in_rect(&g->cells, x, y) || x >= wvgrid_data_right(g) ||
        y >= wvgrid_data_bottom(g))
        return 0;
    *r = wvgrid_row_at(g, y);
    *c = wvgrid_col_at(g, x);
    return *r >= 0 && *r < g->row_count && *c >= 0 && *c < g->col_count;
}

/* Ends a drag or a resize: the timer, the capture and the resize line go. */
void wvgrid_end_mouse(WvGridData *g)
{
    int state = wvgrid_state.mouse_state;
    /* The state goes idle before the capture is released: ReleaseCapture sends WM_CAPTURECHANGED
       at once, and a nested call from there then finds nothing left to end. */
    wvgrid_state.mouse_state = WVGRID_MOUSE_IDLE;
    if (state == WVGRID_MOUSE_SELECTING)
        KillTimer(g->hwnd, WVGRID_TIMER_ID);
    if (state == WVGRID_MOUSE_RESIZING)
        wvgrid_resize_cancel(g);
    /* Another window may hold the capture by now; only the grid's own is given back. */
    if ((state == WVGRID_MOUSE_SELECTING || state == WVGRID_MOUSE_RESIZING) && GetCapture() == g->hwnd)
        ReleaseCapture();
}

void wvgrid_lbutton_down(WvGridData *g, int x, int y)
{
    if (wvgrid_state.mouse_state != WVGRID_MOUSE_IDLE)
        return;
    if (wvgrid_state.on_border) {
        wvgrid_resize_start(g, x);
        return;
    }
    int r, c;
    if (!cell_at(g, x, y, &r, &c))
        return;
    /* The selection's right and bottom are exclusive: the single cell at row 2, column 3 is left
       3, right 4, top 2, bottom 3. */
    int single_here = g->sel.left == c && g->sel.right == c + 1 && g->sel.top == r && g->sel.bottom == r + 1;
    if (!single_here)
        wvgrid_toggle_highlight(g);
    /* The edited text is committed before wvgrid_goto changes the current cell, and a failed
       commit stops the move. */
    if (!(wvgrid_column(g, c)->flags & WVGRID_NOT_SELECTABLE) && wvgrid_commit(g) == WVGRID_OK &&
        wvgrid_goto(g, r, c) == WVGRID_OK) {
        wvgrid_place_editor(g);
        wvgrid_reset_selection(g);
        /* The capture keeps moves coming while the pointer is outside the window; the timer covers
           the time when it does not move. */
        SetCapture(g->hwnd);
        SetTimer(g->hwnd, WVGRID_TIMER_ID, WVGRID_TIMER_MS, NULL);
        wvgrid_state.mouse_state = WVGRID_MOUSE_SELECTING;
        return;
    }
    wvgrid_reset_selection(g);
}

/* One step of a drag: the selection's end follows the pointer, and the view
 * scrolls by one row or column while the pointer is outside the cells. */
static void drag_step(WvGridData *g, int x, int y)
{
    if (g->row_count <= 0)
        return;
    int inside = in_rect(&g->cells, x, y);
    int r = wvgrid_row_at(g, y), c = wvgrid_col_at(g, x);
    /* Inside the cells an unchanged end needs no work. Outside them the step goes on regardless,
       so that each tick can scroll once more. */
    if (inside && r == g->end_row && c == g->end_col)
        return;
    if (x < g->cells.left) {
        wvgrid_scroll_cols(g, g->first_col - 1);
        c = g->sel.left - 1;
    } else if (x >= g->cells.right) {
        wvgrid_scroll_cols(g, g->first_col + 1);
        /* The right edge is exclusive and so already names the next column, while the left edge
           needs the - 1 above. */
        c = g->sel.right;
    }
    if (y < g->cells.top) {
        wvgrid_scroll_rows(g, g->first_row - 1);
        r = g->sel.top - 1;
    } else if (y >= g->cells.bottom) {
        wvgrid_scroll_rows(g, g->first_row + 1);
        r = g->sel.bottom;
    }
    g->end_row = r;
    g->end_col = c;
    wvgrid_update_highlight(g);
}

void wvgrid_mouse_move(WvGridData *g, int x, int y)
{
    wvgrid_state.last_mouse.x = x;
    wvgrid_state.last_mouse.y = y;
    switch (wvgrid_state.mouse_state) {
    case WVGRID_MOUSE_IDLE: {
        wvgrid_state.on_border = 0;
        if (in_rect(&g->col_band, x, y)) {
            /* The border can be grabbed half a character to either side: with cw 8 and an edge at
               100, x from 96 to 104 counts. */
            int half = g->cw / 2;
            for (int k = g->first_col; k < g->col_count; k++) {
                int edge = wvgrid_col_left(g, k) + wvgrid_col_pitch(g, k) - 1;
                if (edge - half > g->col_band.right)
                    break;
                if (x >= edge - half && x <= edge + half) {
                    wvgrid_state.on_border = 1;
                    wvgrid_state.border_col = k;
                    break;
                }
            }
        }
        wvgrid_set_cursor(g, wvgrid_state.on_border);
        break;
    }
    case WVGRID_MOUSE_SELECTING:
        drag_step(g, x, y);
        break;
    case WVGRID_MOUSE_RESIZING:
        wvgrid_resize_move(g, x);
        break;
    case WVGRID_MOUSE_EDITOR:
        wvgrid_set_cursor(g, 0);
        break;
    default:
        break;
    }
}

void wvgrid_timer(WvGridData *g)
{
    if (wvgrid_state.mouse_state == WVGRID_MOUSE_SELECTING)
        drag_step(g, wvgrid_state.last_mouse.x, wvgrid_state.last_mouse.y);
}

void wvgrid_lbutton_up(WvGridData *g, int x, int shift)
{
    int state = wvgrid_state.mouse_state;
    if (state == WVGRID_MOUSE_RESIZING) {
        wvgrid_state.mouse_state = WVGRID_MOUSE_IDLE;
        wvgrid_resize_finish(g, x, shift);
        return;
    }
    if (state == WVGRID_MOUSE_SELECTING)
        wvgrid_end_mouse(g);
    wvgrid_state.mouse_state = WVGRID_MOUSE_IDLE;
}

void wvgrid_rbutton_down(WvGridData *g, int x, int y)
{
    if (!in_rect(&g->cells, x, y))
        return;
    LPARAM at = MAKELPARAM((WORD)(short)x, (WORD)(short)y);
    /* Both messages are sent, not posted, so the click has been handled before the editor's
       rectangle is read below. */
    SendMessageA(g->hwnd, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(g->hwnd, WM_LBUTTONUP, 0, at);
    RECT er;
    if (g->editor && IsWindowVisible(g->editor) && GetWindowRect(g->editor, &er)) {
        /* Two points convert the whole RECT, from screen to client coordinates, to match x and y. */
        MapWindowPoints(NULL, g->hwnd, (POINT *)&er, 2);
        if (in_rect(&er, x, y))
            wvgrid_run_cell_editor(g);
    }
}

LRESULT wvgrid_mouse_activate(WvGridData *g)
{
    if (wvgrid_editor_focused(g) || !g->editor)
        return MA_ACTIVATE;
    SetFocus(g->editor);
    wvgrid_place_editor(g);
    wvgrid_set_cursor(g, 0);
    /* The click that gives the editor the focus is eaten, so it does not also select a cell. */
    return MA_ACTIVATEANDEAT;
}
