/* grid_select.c -- the selection block and its highlight. */
#include "grid_internal.h"

/* The corners may come in any order, and right and bottom are exclusive. Columns 4 and 2 on row 1
   give left 2, right 5, top 1, bottom 2: three cells. A single cell is thus a 1 by 1 block, never
   an empty one. */
static void block_of(int c0, int r0, int c1, int r1, RECT *out)
{
    out->left = c0 < c1 ? c0 : c1;
    out->right = (c0 > c1 ? c0 : c1) + 1;
    out->top = r0 < r1 ? r0 : r1;
    out->bottom = (r0 > r1 ? r0 : r1) + 1;
}

int wvgrid_fill_possible(const WvGridData *g)
{
    if (wvgrid_editor_modified(g) || g->sel_kind != 4)
        return 0;
    /* With exclusive edges the product is the number of cells; a lone cell has nothing to fill. */
    if ((g->sel.right - g->sel.left) * (g->sel.bottom - g->sel.top) <= 1)
        return 0;
    /* One column that refuses filling refuses the whole block. */
    for (int c = g->sel.left; c < g->sel.right; c++)
        if (wvgrid_column(g, c)->flags & WVGRID_NO_FILL)
            return 0;
    return 1;
}

void wvgrid_notify_fill(WvGridData *g)
{
    HWND parent = GetParent(g->hwnd);
    if (parent)
        SendMessageA(parent, WVGRID_NOTIFY_FILL, (WPARAM)wvgrid_fill_possible(g), (LPARAM)g->hwnd);
}

void wvgrid_reset_selection(WvGridData *g)
{
    g->anchor_col = g->prev_col = g->end_col = g->cur_col;
    g->anchor_row = g->prev_row = g->end_row = g->cur_row;
    block_of(g->cur_col, g->cur_row, g->cur_col, g->cur_row, &g->sel);
    g->sel_kind = 4;
    HWND parent = GetParent(g->hwnd);
    if (parent)
        SendMessageA(parent, WVGRID_NOTIFY_FILL, 0, (LPARAM)g->hwnd);
}

/* Inverting is its own undo, so a second call with the same g->sel takes the highlight off again. */
void wvgrid_toggle_highlight(WvGridData *g)
{
    if (!wvgrid_editor_focused(g))
        return;
    HDC dc = GetDC(g->hwnd);
    wvgrid_invert_selection(g, dc, &g->sel);
    ReleaseDC(g->hwnd, dc);
}

/* Only records the block: it does not clamp, draw or notify. Setting prev to end makes the next
   wvgrid_update_highlight start from this block. */
void wvgrid_set_selection(WvGridData *g, int anchor_row, int anchor_col, int end_row, int end_col)
{
    g->anchor_row = anchor_row;
    g->anchor_col = anchor_col;
    g->prev_row = g->end_row = end_row;
    g->prev_col = g->end_col = end_col;
    block_of(anchor_col, anchor_row, end_col, end_row, &g->sel);
    g->sel_kind = 4;
}

void wvgrid_update_highlight(WvGridData *g)
{
    g->end_row = g->end_row < 0 ? 0 : (g->end_row >= g->row_count ? g->row_count - 1 : g->end_row);
    g->end_col = g->end_col < 0 ? 0 : (g->end_col >= g->col_count ? g->col_count - 1 : g->end_col);
    /* With no rows the clamp above gives -1, which is raised to 0 here. */
    if (g->end_row < 0)
        g->end_row = 0;
    RECT old_block, new_block;
    block_of(g->anchor_col, g->anchor_row, g->prev_col, g->prev_row, &old_block);
    block_of(g->anchor_col, g->anchor_row, g->end_col, g->end_row, &new_block);
    g->sel = new_block;
    g->sel_kind = 4;
    if (!EqualRect(&old_block, &new_block) && wvgrid_editor_focused(g)) {
        /* Inverting both blocks leaves their common part as it was. */
        HDC dc = GetDC(g->hwnd);
        wvgrid_invert_selection(g, dc, &old_block);
        wvgrid_invert_selection(g, dc, &new_block);
        ReleaseDC(g->hwnd, dc);
    }
    /* prev may move only after the old block has been rebuilt from it. */
    g->prev_row = g->end_row;
    g->prev_col = g->end_col;
    wvgrid_notify_fill(g);
}
