/* grid_fill.c -- Fill: copies the top (or top-left) value of the selection
 * into the selected cells. */
#include "grid_internal.h"

#include <string.h>

/* Copies a source field into target rows of one column; true when a cell was
 * written. */
static int fill_column(WvGridData *g, int c, const void *source, int first, int end)
{
    /* col governs how the value is measured, checked and written for every row of this call, and a
       type outside the known range fills nothing. */
    const WvGridColumn *col = wvgrid_column(g, c);
    if (col->type < 0 || col->type > WVGRID_CHOICE)
        return 0;
    /* The source may be overwritten (the top-left cell in modes 2 to 5). */
    unsigned char value[65536];
    /* Text is measured only up to the column's capacity, so a field filled to the brim without a
       terminator is not read past its end. */
    size_t n = col->type == WVGRID_TEXT ? strnlen((const char *)source, col->text_capacity)
                                         : wvgrid_field_size(col->type, 1);
    /* One byte stays free for the terminator, so at most 65535 bytes are copied. */
    if (n >= sizeof value)
        n = sizeof value - 1;
    memcpy(value, source, n);
    value[n] = 0;
    int written = 0;
    for (int r = first; r < end; r++) {
        void *target = wvgrid_cell_field(g, r, c);
        if (!target)
            continue;
        /* A nonzero result from validate skips this row and leaves its field as it was, while the
           rows after it are still tried. work_row names the row under test, and WvGridFill sets it
           back to cur_row at the end. */
        if ((col->flags & WVGRID_FILL_VALIDATES) && col->validate) {
            g->work_row = r;
            if (col->validate(g->hwnd, value))
                continue;
        }
        if (wvgrid_write_field(col, target, value, 1) != WVGRID_OK)
            continue;
        written = 1;
        if ((col->flags & WVGRID_FILL_AFTER_STORE) && col->after_store)
            col->after_store(g->hwnd, target, wvgrid_field_offset(g, c));
    }
    return written;
}

const char *WvGridFill(HWND grid)
{
    WvGridData *g = wvgrid_data(grid);
    if (!g)
        return NULL;
    int L = g->sel.left, T = g->sel.top, R = g->sel.right, B = g->sel.bottom;
    if (R > g->col_count)
        R = g->col_count;
    if (B > g->row_count)
        B = g->row_count;
    /* The origin is checked before any write, so a refused fill changes nothing. The text returned
       lives in the shared string buffer and lasts only until another string is loaded there. */
    if (!wvgrid_cell_exists(g, T, L))
        return wvgrid_string(g, WVGRID_ERR_FILL_ORIGIN);
    int written = 0;
    for (int c = L; c < R; c++) {
        if (wvgrid_column(g, c)->flags & WVGRID_NO_FILL)
            continue;
        /* In mode 1 each column copies its own cell in row T downward, so T = 2 and B = 5 write
           rows 3 and 4. The other modes spread the one cell at T, L over the whole block, itself
           included. */
        if (g->mode == 1) {
            const void *source = wvgrid_cell_field(g, T, c);
            if (source)
                written |= fill_column(g, c, source, T + 1, B);
        } else {
            written |= fill_column(g, c, wvgrid_cell_field(g, T, L), T, B);
        }
    }
    RECT band = {g->sel_kind == 4 && L == 0 && R == g->col_count ? g->row_band.left : g->cells.left,
                 wvgrid_row_top(g, T), wvgrid_data_right(g), wvgrid_row_top(g, B)};
    InvalidateRect(g->hwnd, &band, FALSE);
    wvgrid_load_editor(g);
    wvgrid_reset_selection(g);
    g->work_row = g->cur_row;
    /* A fill whose cells were all skipped or refused also returns NULL, but does not mark the grid
       as changed. */
    if (written)
        WvGridSetChanged(grid, 1);
    return NULL;
}
