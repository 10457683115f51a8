/* grid_keys.c -- keyboard navigation: moving the current cell, extending the
 * selection with Shift, typing mode, Enter and Esc. */
#include "grid_internal.h"

/* The lower limit is applied last, so an empty count gives 0 and not -1; the caller must still
   check that index 0 exists. */
static int clamp_index(int v, int count)
{
    if (v > count - 1)
        v = count - 1;
    return v < 0 ? 0 : v;
}

/* At least 1, so that the page keys still move in a very low window. */
static int page_rows(const WvGridData *g)
{
    int n = wvgrid_visible_rows(g);
    return n > 0 ? n : 1;
}

static int selectable(const WvGridData *g, int c)
{
    return !(wvgrid_column(g, c)->flags & WVGRID_NOT_SELECTABLE);
}

/* The first selectable column from c in steps of dir, or -1. */
static int selectable_from(const WvGridData *g, int c, int dir)
{
    for (; c >= 0 && c < g->col_count; c += dir)
        if (selectable(g, c))
            return c;
    return -1;
}

/* Choice columns never enter typing mode. The equal start and end passed to EM_SETSEL put the
   caret after the text with nothing selected. */
void wvgrid_enter_typing(WvGridData *g)
{
    if (wvgrid_column(g, g->cur_col)->type == WVGRID_CHOICE || !g->editor)
        return;
    g->typing = 1;
    int n = GetWindowTextLengthA(g->editor);
    SendMessageA(g->editor, EM_SETSEL, (WPARAM)n, (LPARAM)n);
}

/* Scrolls so that a cell becomes fully visible. */
static void scroll_to_show(WvGridData *g, int r, int c)
{
    if (r >= 0 && r < g->row_count && !wvgrid_row_fully_visible(g, r)) {
        /* Puts r on the last row that fits: with 4 full rows, r = 10 scrolls to first row 7. When
           not even one row fits, r itself becomes the first. */
        int full = (g->cells.bottom - g->cells.top) / wvgrid_row_pitch(g);
        if (r < g->first_row)
            wvgrid_scroll_rows(g, r);
        else
            wvgrid_scroll_rows(g, r - (full > 0 ? full - 1 : 0));
    }
    if (c >= 0 && c < g->col_count && !wvgrid_col_fully_visible(g, c)) {
        if (c < g->first_col) {
            wvgrid_scroll_cols(g, c);
        } else {
            /* The first column from which c is the last that fits. */
            int first = c, width = wvgrid_col_pitch(g, c);
            /* With pitches of 85 and 200 pixels of room, c = 5 takes in column 4 (170) and stops
               before column 3 (255). */
            while (first > 0 && width + wvgrid_col_pitch(g, first - 1) <= g->cells.right - g->cells.left)
                width += wvgrid_col_pitch(g, --first);
            wvgrid_scroll_cols(g, first);
        }
    }
}

/* Shift held: moves the selection's end instead of the current cell. */
static void extend(WvGridData *g, int key)
{
    /* Counts from prev_row and prev_col, not from the current cell, which this method leaves where
       it is. */
    int r = g->prev_row, c = g->prev_col;
    switch (key) {
    case VK_PRIOR: r -= page_rows(g); break;
    case VK_NEXT: r += page_rows(g); break;
    case VK_END:
        c = g->col_count - 1;
        if (wvgrid_state.ctrl)
            r = g->row_count - 1;
        break;
    case VK_HOME:
        c = 0;
        if (wvgrid_state.ctrl)
            r = 0;
        break;
    case VK_LEFT: c--; break;
    case VK_RIGHT: c++; break;
    case VK_UP: r--; break;
    case VK_DOWN: r++; break;
    default: return;
    }
    r = clamp_index(r, g->row_count);
    c = clamp_index(c, g->col_count);
    /* Scrolls by as much as the end moves, so the end keeps its place on the screen: from row 6 to
       row 10 adds 4 to first_row. */
    if (!wvgrid_row_fully_visible(g, r))
        wvgrid_scroll_rows(g, g->first_row + (r - g->prev_row));
    if (!wvgrid_col_fully_visible(g, c))
        wvgrid_scroll_cols(g, g->first_col + (c - g->prev_col));
    /* The new end must be stored before wvgrid_update_highlight, which builds the block from it. */
    g->end_row = r;
    g->end_col = c;
    wvgrid_update_highlight(g);
}

/* Works out the target first, then finds a selectable column, and commits the edited cell last
   before moving. Any return up to the commit leaves the current cell and the highlight alone. */
static void move(WvGridData *g, int key)
{
    int dr = 0, dc = 0, edge_col = -1;
    switch (key) {
    case VK_TAB: dc = wvgrid_state.shift ? -1 : 1; break;
    case VK_PRIOR: dr = -page_rows(g); break;
    case VK_NEXT: dr = page_rows(g); break;
    case VK_END:
        /* Ctrl+End goes to the last row but to the first selectable column; End alone stays in the
           row and takes the last selectable one. */
        if (wvgrid_state.ctrl) {
            dr = g->row_count - 1 - g->cur_row;
            dc = -g->cur_col;
            edge_col = selectable_from(g, 0, 1);
        } else {
            dc = g->col_count - 1 - g->cur_col;
            edge_col = selectable_from(g, g->col_count - 1, -1);
        }
        break;
    case VK_HOME:
        if (wvgrid_state.ctrl)
            dr = -g->cur_row;
        dc = -g->cur_col;
        edge_col = selectable_from(g, 0, 1);
        break;
    case VK_LEFT: dc = -1; break;
    case VK_UP: dr = -1; break;
    case VK_RIGHT: dc = 1; break;
    case VK_DOWN: dr = 1; break;
    default: return;
    }
    int r = clamp_index(g->cur_row + dr, g->row_count);
    int c = clamp_index(g->cur_col + dc, g->col_count);
    int single = g->sel.right - g->sel.left == 1 && g->sel.bottom - g->sel.top == 1;
    /* A key that leads nowhere is dropped only when one cell is selected. With a larger block, Up
       in row 0 goes on, so that the selection shrinks back to the cell. */
    if (r == g->cur_row && c == g->cur_col && single)
        return;
    int step = dc > 0 ? 1 : dc < 0 ? -1 : 0;
    /* Skips unselectable columns in the direction of travel. If only columns 0 and 1 are
       unselectable, Left from column 2 runs into the edge and gives up, while Home falls back on
       edge_col, here 2. Up and Down have no step and no edge_col, so they give up at once. */
    while (!selectable(g, c)) {
        int next = clamp_index(c + step, g->col_count);
        if (step == 0 || next == c) {  /* an edge */
            if (edge_col < 0)
                return;
            c = edge_col;
            break;
        }
        c = next;
    }
    /* In a grid without rows clamp_index gives row 0, which is turned down here. */
    if (r < 0 || r >= g->row_count)
        return;
    /* A refused value keeps the user on the cell, so nothing on the screen may change before this. */
    if (wvgrid_commit(g) != WVGRID_OK)
        return;
    /* The highlight is an inversion, so it has to be undone while the old block is still in its
       old place, before scrolling or moving. */
    wvgrid_toggle_highlight(g);
    scroll_to_show(g, r, c);
    wvgrid_goto(g, r, c);
    wvgrid_reset_selection(g);
    wvgrid_bring_into_view(g);
    wvgrid_reset_selection(g);
}

/* The first switch also serves a grid without rows, so Shift and Ctrl are tracked there too. Its
   keys then reach the default of the second switch, which brings the current cell into view. */
void wvgrid_key_down(WvGridData *g, int key)
{
    switch (key) {
    case VK_SHIFT:
        wvgrid_state.shift = 1;
        break;
    case VK_CONTROL:
        wvgrid_state.ctrl = 1;
        break;
    case VK_F3:
        if (!wvgrid_state.shift && !wvgrid_state.ctrl)
            wvgrid_enter_typing(g);
        break;
    case VK_F4:
        if (!wvgrid_state.shift && !wvgrid_state.ctrl && g->row_count > 0)
            wvgrid_run_cell_editor(g);
        break;
    default:
        break;
    }
    if (g->row_count <= 0)
        return;
    switch (key) {
    case VK_RETURN:
        wvgrid_goto(g, g->cur_row, g->cur_col);
        return;
    case VK_ESCAPE:
        /* Esc loads the editor anew before the goto, where Enter goes there with the editor as it
           stands. */
        wvgrid_load_editor(g);
        wvgrid_goto(g, g->cur_row, g->cur_col);
        wvgrid_bring_into_view(g);
        return;
    case VK_PRIOR: case VK_NEXT: case VK_END: case VK_HOME:
    case VK_LEFT: case VK_RIGHT: case VK_UP: case VK_DOWN:
        if (wvgrid_state.shift)
            extend(g, key);
        else
            move(g, key);
        return;
    /* Tab never extends the selection: move reads Shift as the direction. */
    case VK_TAB:
        move(g, key);
        return;
    default:
        wvgrid_bring_into_view(g);
        return;
    }
}

/* The key state is shared by all grids, so no record is needed; the editor calls this directly
   while typing. */
void wvgrid_key_up(int key)
{
    if (key == VK_SHIFT)
        wvgrid_state.shift = 0;
    else if (key == VK_CONTROL)
        wvgrid_state.ctrl = 0;
}
