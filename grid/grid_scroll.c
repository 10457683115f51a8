/* grid_scroll.c -- scrolling rows and columns by moving pixels, and bringing
 * the current cell into view. */
#include "grid_internal.h"

/* Moves the pixels of a band; what was pending there moves along, and what
 * the move could not fill (or uncovered) is repainted. */
static void move_band(WvGridData *g, const RECT *band, int dx, int dy, const RECT *uncovered)
{
    /* The editor is hidden while the pixels move, and wvgrid_place_editor puts it back at the end. */
    if (g->editor)
        ShowWindow(g->editor, SW_HIDE);
    HRGN pending = CreateRectRgn(0, 0, 0, 0);
    HRGN moved = CreateRectRgn(0, 0, 0, 0);
    /* Read before anything new is invalidated, so it holds only areas in the old position; they
       are shifted by dx and dy below. */
    int kind = GetUpdateRgn(g->hwnd, pending, FALSE);
    HDC dc = GetDC(g->hwnd);
    ScrollDC(dc, dx, dy, band, band, moved, NULL);
    ReleaseDC(g->hwnd, dc);
    InvalidateRgn(g->hwnd, moved, TRUE);
    if (kind != NULLREGION && kind != ERROR) {
        OffsetRgn(pending, dx, dy);
        InvalidateRgn(g->hwnd, pending, TRUE);
    }
    InvalidateRect(g->hwnd, uncovered, TRUE);
    DeleteObject(pending);
    DeleteObject(moved);
    wvgrid_place_editor(g);
}

static int clamp(int v, int hi)
{
    /* The result lies in 0 to hi, and a negative hi counts as 0: clamp(5, -2) is 0. */
    return v > hi ? (hi > 0 ? hi : 0) : (v < 0 ? 0 : v);
}

void wvgrid_scroll_rows(WvGridData *g, int new_first)
{
    new_first = clamp(new_first, g->max_first_row);
    if (new_first == g->first_row)
        return;
    int pitch = wvgrid_row_pitch(g);
    /* Going forward moves the pixels up: from first row 5 to 7 with pitch 20, dy is (5 - 7) * 20 =
       -40. */
    int dy = (g->first_row - new_first) * pitch;
    g->first_row = new_first;
    /* The band starts at the client's left edge, so the row headers move along with their rows. */
    RECT band = {g->client.left, g->cells.top, g->cells.right, g->cells.bottom};
    RECT uncovered = {g->row_band.left, g->cells.top, wvgrid_data_right(g), g->cells.bottom};
    /* Only the strip left bare is repainted, such as the top 40 pixels for dy 40. Going forward,
       it is one pitch taller, to include a row that was cut at the bottom edge. A shift too large
       for the band leaves the rectangle at full height. */
    if (dy > 0 && g->cells.top + dy < g->cells.bottom)
        uncovered.bottom = g->cells.top + dy;
    else if (dy < 0 && g->cells.bottom + dy - pitch > g->cells.top)
        uncovered.top = g->cells.bottom + dy - pitch;
    move_band(g, &band, 0, dy, &uncovered);
    if (g->vbar)
        SetScrollPos(g->vbar, SB_CTL, new_first, TRUE);
}

void wvgrid_scroll_cols(WvGridData *g, int new_first)
{
    if (!g->hbar_height)
        return;
    new_first = clamp(new_first, g->max_first_col);
    if (new_first == g->first_col)
        return;
    int dx = 0;
    /* Columns differ in width, so the distance is summed over those crossed. At most one of the
       two loops runs: the first going back, the second going forward. */
    for (int k = new_first; k < g->first_col; k++)
        dx += wvgrid_col_pitch(g, k);
    for (int k = g->first_col; k < new_first; k++)
        dx -= wvgrid_col_pitch(g, k);
    g->first_col = new_first;
    RECT band = {g->cells.left, g->client.top, g->cells.right, g->cells.bottom};
    RECT uncovered = {g->cells.left, g->col_band.top, g->cells.right, wvgrid_data_bottom(g)};
    if (dx > 0 && g->cells.left + dx < g->cells.right)
        uncovered.right = g->cells.left + dx;
    else if (dx < 0 && g->cells.right + dx > g->cells.left)
        /* From the column that was cut at the right edge. */
        uncovered.left = wvgrid_col_left(g, wvgrid_col_at(g, g->cells.right + dx));
    move_band(g, &band, dx, 0, &uncovered);
    SetScrollPos(g->hbar, SB_CTL, new_first, TRUE);
}

/* How far to scroll so that an index becomes fully visible: back to it when
 * it lies before the first, forward so that it is the last fully visible. */
static int shift_to_show(int index, int first, int fully_visible, int full)
{
    if (full)
        return 0;
    /* With first 5 and 10 fully visible, last is 9: index 20 gives 20 - 5 - 9 = 6, so the new
       first is 11 and 20 comes tenth. With none fully visible, last is 0 and the index itself
       becomes the first. */
    int last = fully_visible > 0 ? fully_visible - 1 : 0;
    if (index < first)
        return index - first;
    if (index >= first + last)
        return index - first - last;
    return 0;
}

static int full_rows(const WvGridData *g)
{
    int n = (g->cells.bottom - g->cells.top) / wvgrid_row_pitch(g);
    return n;
}

static int full_cols(const WvGridData *g)
{
    int n = 0, x = g->cells.left;
    for (int k = g->first_col; k < g->col_count; k++) {
        x += wvgrid_col_pitch(g, k);
        if (x > g->cells.right)
            break;
        n++;
    }
    return n;
}

void wvgrid_bring_into_view(WvGridData *g)
{
    if (g->cur_row < 0 || g->cur_row >= g->row_count)
        return;
    int dcol = shift_to_show(g->cur_col, g->first_col, full_cols(g),
                             wvgrid_col_fully_visible(g, g->cur_col));
    int drow = shift_to_show(g->cur_row, g->first_row, full_rows(g),
                             wvgrid_row_fully_visible(g, g->cur_row));
    /* When the column needs no scroll and the cell is visible at all, a row shift alone is
       dropped, so a row cut at the edge stays where it is. */
    if (dcol == 0 && wvgrid_row_visible(g, g->cur_row) && wvgrid_col_visible(g, g->cur_col))
        return;
    if (drow)
        wvgrid_scroll_rows(g, g->first_row + drow);
    if (dcol)
        wvgrid_scroll_cols(g, g->first_col + dcol);
    /* Paints what the scrolling invalidated before wvgrid_goto runs again for the current cell. */
    UpdateWindow(g->hwnd);
    wvgrid_goto(g, g->cur_row, g->cur_col);
}
