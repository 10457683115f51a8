/* grid_editor.c -- the in-place editor: placing it, loading the current cell
 * into it, committing its text and going to another cell. */
#include "grid_internal.h"

#include <stdlib.h>
#include <string.h>

/* The editor's own focus messages keep the focused grid (one at a time). */
int wvgrid_editor_focused(const WvGridData *g)
{
    return g->editor && wvgrid_state.focused == g->hwnd;
}

int wvgrid_editor_modified(const WvGridData *g)
{
    return g->editor && SendMessageA(g->editor, EM_GETMODIFY, 0, 0) != 0;
}

static int current_in_view(const WvGridData *g)
{
    return wvgrid_row_visible(g, g->cur_row) && wvgrid_col_visible(g, g->cur_col);
}

static void move_editor(WvGridData *g)
{
    int c = g->cur_col >= 0 && g->cur_col < g->col_count ? g->cur_col : 0;
    SetWindowPos(g->editor, NULL, wvgrid_col_left(g, c) + 2, wvgrid_row_top(g, g->cur_row) + 2,
                 g->widths[c] * g->cw, g->row_h,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
}

void wvgrid_place_editor(WvGridData *g)
{
    if (!g->editor)
        return;
    move_editor(g);
    if (current_in_view(g)) {
        InvalidateRect(g->editor, NULL, TRUE);
        ShowWindow(g->editor, SW_SHOWNA);
    } else {
        ShowWindow(g->editor, SW_HIDE);
    }
}

/* Puts the current cell's text into the editor, all of it selected, with the
 * length limit and read-only state of its column. */
void wvgrid_load_editor(WvGridData *g)
{
    if (!g->editor)
        return;
    char text[WVGRID_TEXT_MAX] = "";
    const WvGridColumn *col = wvgrid_column(g, g->cur_col);
    if (col->type != WVGRID_GLYPH)
        wvgrid_cell_text(g, g->cur_row, g->cur_col, text, sizeof text);
    int limit = 32;
    if (col->type == WVGRID_CHAR)
        limit = 1;
    else if (col->type == WVGRID_TEXT)
        limit = col->text_capacity > 2 ? col->text_capacity - 1 : 1;
    SendMessageA(g->editor, EM_LIMITTEXT, (WPARAM)limit, 0);
    SetWindowTextA(g->editor, text);
    SendMessageA(g->editor, EM_SETMODIFY, FALSE, 0);
    SendMessageA(g->editor, EM_SETSEL, 0, -1);
    SendMessageA(g->editor, EM_SETREADONLY, (col->flags & WVGRID_READ_ONLY) != 0, 0);
}

/* A refused commit: back to typing, the editor focused and still modified. */
static int refuse(WvGridData *g, int code)
{
    g->typing = 1;
    SetFocus(g->editor);
    return code;
}

/* The editor's whole text, leading blanks included (the caller frees it). */
static char *editor_text(const WvGridData *g)
{
    int n = GetWindowTextLengthA(g->editor);
    char *text = (char *)malloc((size_t)(n > 0 ? n : 0) + 1);
    if (!text)
        return NULL;
    text[0] = 0;
    GetWindowTextA(g->editor, text, n + 1);
    return text;
}

int wvgrid_commit(WvGridData *g)
{
    g->typing = 0;
    if (!g->editor || !wvgrid_editor_modified(g))
        return WVGRID_OK;
    int r = g->cur_row, c = g->cur_col;
    const WvGridColumn *col = wvgrid_column(g, c);
    if (col->flags & WVGRID_READ_ONLY) {
        wvgrid_show_code(g, WVGRID_ERR_READ_ONLY_FIELD);
        SendMessageA(g->editor, EM_SETMODIFY, FALSE, 0);
        return refuse(g, WVGRID_FAIL_READ_ONLY);
    }
    char *text = editor_text(g);
    if (!text) {
        wvgrid_show_code(g, WVGRID_ERR_NO_MEMORY);
        return refuse(g, WVGRID_FAIL_CONVERT);
    }
    WvGridValue value;
    int code = wvgrid_parse(col, text, &value);
    if (code != WVGRID_OK) {
        free(text);
        wvgrid_show_code(g, code);
        return refuse(g, WVGRID_FAIL_CONVERT);
    }
    void *ptr = wvgrid_value_pointer(col, &value);
    if (col->validate) {
        g->work_row = r;
        const char *why = col->validate(g->hwnd, ptr);
        if (why) {
            free(text);
            wvgrid_show_text(g, why);
            return refuse(g, WVGRID_FAIL_REFUSED);
        }
    }
    if (col->type < 0 || col->type > WVGRID_CHOICE) {
        free(text);
        return WVGRID_FAIL_NOT_STORED;
    }
    if (r < 0 || r >= g->row_count || c < 0 || c >= g->col_count ||
        (g->row_lengths && c >= g->row_lengths[r]) || col->type == WVGRID_GLYPH ||
        col->type == WVGRID_CHOICE) {
        /* No such cell, or text gives this type no value: nothing stored,
         * nothing changed. */
        free(text);
        SendMessageA(g->editor, EM_SETMODIFY, FALSE, 0);
        return WVGRID_OK;
    }
    if (!wvgrid_ensure_row(g, r)) {
        free(text);
        return refuse(g, WVGRID_ERR_NO_MEMORY);
    }
    void *field = wvgrid_cell_field(g, r, c);
    code = wvgrid_write_field(col, field, ptr, 0);
    free(text);
    if (code != WVGRID_OK)
        return code;
    SendMessageA(g->editor, EM_SETMODIFY, FALSE, 0);
    if (col->after_store)
        col->after_store(g->hwnd, field, wvgrid_field_offset(g, c));
    WvGridSetChanged(g->hwnd, 1);
    wvgrid_invalidate_cell(g, r, c);
    return WVGRID_OK;
}

int wvgrid_goto(WvGridData *g, int row, int col)
{
    int code = wvgrid_commit(g);
    if (code != WVGRID_OK)
        return code;
    if (row < 0 || row >= g->row_count || col < 0 || col >= g->col_count)
        return WVGRID_FAIL_INDEX;
    int old_row = g->cur_row, old_col = g->cur_col;
    g->cur_row = row;
    g->cur_col = col;
    move_editor(g);
    if (old_row != row || old_col != col)
        wvgrid_invalidate_cell(g, old_row, old_col);
    wvgrid_load_editor(g);
    if (wvgrid_editor_focused(g))
        wvgrid_frame(g);
    wvgrid_place_editor(g);
    if (old_row != row && g->row_changed)
        g->row_changed(g->hwnd);
    g->work_row = g->cur_row;
    return WVGRID_OK;
}
