/* grid_api.c -- creating a grid and the functions its owner calls. */
#include "grid_internal.h"

#include <stdlib.h>
#include <string.h>

WvGridData *wvgrid_data(HWND grid)
{
    char name[16];
    if (!grid || !GetClassNameA(grid, name, sizeof name) || strcmp(name, WVGRID_CLASS) != 0)
        return NULL;
    return (WvGridData *)GetWindowLongPtrA(grid, 0);
}

static int nonempty(const char *s) { return s && s[0]; }

static int header_mode(const WvGridData *g)
{
    int mode = 0;
    int n = g->mode == 1 ? g->col_count : 1;
    for (int k = 0; k < n; k++) {
        if (nonempty(g->columns[k].subtitle))
            return 2;
        if (nonempty(g->columns[k].title))
            mode = 1;
    }
    return mode;
}

HWND WvGridCreate(HINSTANCE instance, HWND parent, int x, int y, int cx, int cy,
                  const WvGridDef *def)
{
    if (!def || !def->columns)
        return NULL;
    WvGridData *g = (WvGridData *)calloc(1, sizeof *g);
    if (!g)
        return NULL;
    g->mode = def->mode;
    g->rows = def->rows;
    g->row_count = def->row_count > 0 && def->rows ? def->row_count : 0;
    g->row_lengths = def->row_lengths;
    g->columns = def->columns;
    g->col_count = def->column_count < 1 ? 1 : def->column_count;
    g->alloc_row = def->alloc_row;
    g->row_changed = def->row_changed;
    g->instance = instance;
    g->widths = (int *)calloc((size_t)g->col_count, sizeof *g->widths);
    if (!g->widths) {
        free(g);
        return NULL;
    }
    for (int k = 0; k < g->col_count; k++) {
        int w = wvgrid_column(g, k)->width;
        g->widths[k] = w > 0 ? w : 1;
    }
    g->header_mode = header_mode(g);
    HWND hwnd = CreateWindowExA(0, WVGRID_CLASS, "",
                                WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_BORDER | WS_TABSTOP,
                                x, y, cx, cy, parent, NULL, instance, g);
    if (!hwnd) {
        free(g->widths);
        free(g);
        return NULL;
    }
    g->typing = 0;
    g->sel_kind = 0;
    WvGridSetChanged(hwnd, 0);
    return hwnd;
}

int WvGridSetCurrentCell(HWND grid, int row, int column)
{
    WvGridData *g = wvgrid_data(grid);
    if (!g)
        return WVGRID_FAIL_INDEX;
    if (row < 0 || row >= g->row_count || column < 0 || column >= g->col_count)
        return WVGRID_FAIL_INDEX;
    while (column < g->col_count && (wvgrid_column(g, column)->flags & WVGRID_NOT_SELECTABLE))
        column++;
    if (column >= g->col_count)
        return WVGRID_FAIL_INDEX;
    wvgrid_toggle_highlight(g);
    int code = wvgrid_goto(g, row, column);
    if (code == WVGRID_OK)
        wvgrid_bring_into_view(g);
    wvgrid_reset_selection(g);
    wvgrid_toggle_highlight(g);
    return code;
}

void WvGridGetCurrentCell(HWND grid, int *row, int *column)
{
    WvGridData *g = wvgrid_data(grid);
    if (row)
        *row = g ? g->cur_row : 0;
    if (column)
        *column = g ? g->cur_col : 0;
}

int WvGridGetChanged(HWND grid)
{
    WvGridData *g = wvgrid_data(grid);
    return g ? g->changed : 0;
}

void WvGridSetChanged(HWND grid, int flag)
{
    WvGridData *g = wvgrid_data(grid);
    if (!g)
        return;
    g->changed = flag;
    HWND parent = GetParent(grid);
    if (parent)
        SendMessageA(parent, WVGRID_NOTIFY_CHANGED, (WPARAM)flag, (LPARAM)grid);
}

int WvGridIsEditing(HWND grid)
{
    WvGridData *g = wvgrid_data(grid);
    return g ? g->typing : 0;
}
