/* grid_cells.c -- where a cell's field lies in the caller's rows. */
#include "grid_internal.h"

const WvGridColumn *wvgrid_column(const WvGridData *g, int c)
{
    return g->mode == 1 && c >= 0 && c < g->col_count ? &g->columns[c] : &g->columns[0];
}

int wvgrid_field_offset(const WvGridData *g, int c)
{
    return g->mode == 1 ? wvgrid_column(g, c)->offset : c * g->columns[0].offset;
}

int wvgrid_cell_exists(const WvGridData *g, int r, int c)
{
    if (r < 0 || r >= g->row_count || c < 0 || c >= g->col_count || !g->rows || !g->rows[r])
        return 0;
    return !g->row_lengths || c < g->row_lengths[r];
}

void *wvgrid_cell_field(const WvGridData *g, int r, int c)
{
    if (!wvgrid_cell_exists(g, r, c))
        return NULL;
    return (char *)g->rows[r] + wvgrid_field_offset(g, c);
}

void wvgrid_cell_text(const WvGridData *g, int r, int c, char *out, size_t size)
{
    if (size)
        out[0] = 0;
    if (c < 0 || c >= g->col_count)
        return;
    wvgrid_format(wvgrid_column(g, c), wvgrid_cell_field(g, r, c), out, size);
}

int wvgrid_ensure_row(WvGridData *g, int r)
{
    if (r < 0 || r >= g->row_count || !g->rows)
        return 0;
    if (g->rows[r])
        return 1;
    void *row = g->alloc_row ? g->alloc_row() : NULL;
    if (!row) {
        wvgrid_show_code(g, WVGRID_ERR_NO_MEMORY);
        return 0;
    }
    g->rows[r] = row;
    RECT band = {g->client.left, wvgrid_row_top(g, r), g->client.right,
                 wvgrid_row_top(g, r) + wvgrid_row_pitch(g)};
    InvalidateRect(g->hwnd, &band, FALSE);
    return 1;
}
