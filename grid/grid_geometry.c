/* grid_geometry.c -- pixels to rows and columns and back. */
#include "grid_internal.h"

/* Counts integer divisions by ten, which is exact at the powers of ten: 999 gives 2 and 1000 gives
   3. */
int wvgrid_log10(int n)
{
    int digits = 0;
    while (n >= 10) {
        n /= 10;
        digits++;
    }
    return digits;
}

/* wvgrid_cell_rect paints row_h + 4 of these pixels, and the one left over is the grid line. */
int wvgrid_row_pitch(const WvGridData *g) { return g->row_h + 5; }

/* An index outside the columns has no width, so callers can add it without a test. A column of 10
   characters at cw 8 takes 85 pixels. */
int wvgrid_col_pitch(const WvGridData *g, int k)
{
    if (k < 0 || k >= g->col_count)
        return 0;
    return g->widths[k] * g->cw + 5;
}

/* Only the upper end is limited: with no rows a y inside the cells gives -1, and a y far above
   them can give a row before first_row. With cells.top 20, a pitch of 21 and first_row 3, y = 62
   gives row 5. */
int wvgrid_row_at(const WvGridData *g, int y)
{
    int r = (y - g->cells.top) / wvgrid_row_pitch(g) + g->first_row;
    return r > g->row_count - 1 ? g->row_count - 1 : r;
}

/* Walks the left edges from first_col until one lies beyond x. An x left of the cells gives
   first_col - 1, and one past the data gives the last column. */
int wvgrid_col_at(const WvGridData *g, int x)
{
    int edge = g->cells.left;
    for (int k = g->first_col; k < g->col_count; k++) {
        if (x < edge)
            return k - 1;
        edge += wvgrid_col_pitch(g, k);
    }
    return g->col_count - 1;
}

/* k may equal col_count, which gives the right edge of the last column. A column scrolled off to
   the left gets cells.left, because the loop does not run for it. */
int wvgrid_col_left(const WvGridData *g, int k)
{
    if (k < 0)
        k = 0;
    if (k > g->col_count)
        k = g->col_count;
    int x = g->cells.left;
    for (int i = g->first_col; i < k; i++)
        x += wvgrid_col_pitch(g, i);
    return x;
}

/* Unlike wvgrid_col_left, a row scrolled off above gets a position smaller than cells.top. r =
   row_count gives the bottom edge of the last row, which suits an exclusive end. */
int wvgrid_row_top(const WvGridData *g, int r)
{
    if (r < 0)
        r = 0;
    if (r > g->row_count)
        r = g->row_count;
    return (r - g->first_row) * wvgrid_row_pitch(g) + g->cells.top;
}

/* A row that shows only in part counts as visible. */
int wvgrid_row_visible(const WvGridData *g, int r)
{
    return r >= 0 && r < g->row_count && r >= wvgrid_row_at(g, g->cells.top) &&
           r <= wvgrid_row_at(g, g->cells.bottom);
}

int wvgrid_col_visible(const WvGridData *g, int k)
{
    return k >= 0 && k < g->col_count && k >= wvgrid_col_at(g, g->cells.left) &&
           k <= wvgrid_col_at(g, g->cells.right);
}

int wvgrid_row_fully_visible(const WvGridData *g, int r)
{
    int top = wvgrid_row_top(g, r);
    return wvgrid_row_visible(g, r) && top >= g->cells.top &&
           top + wvgrid_row_pitch(g) <= g->cells.bottom;
}

/* The left edge alone cannot reject a column scrolled off to the left, since it comes back as
   cells.left; wvgrid_col_visible does that. */
int wvgrid_col_fully_visible(const WvGridData *g, int k)
{
    int left = wvgrid_col_left(g, k);
    return wvgrid_col_visible(g, k) && left >= g->cells.left &&
           left + wvgrid_col_pitch(g, k) <= g->cells.right;
}

/* A difference of indexes, so the row at the bottom edge is not counted: 100 pixels at a pitch of
   21, with rows enough, give 4. */
int wvgrid_visible_rows(const WvGridData *g)
{
    int n = wvgrid_row_at(g, g->cells.bottom) - wvgrid_row_at(g, g->cells.top);
    return n < 0 ? 0 : n;
}

int wvgrid_visible_cols(const WvGridData *g)
{
    int n = wvgrid_col_at(g, g->cells.right) - wvgrid_col_at(g, g->cells.left);
    return n < 0 ? 0 : n;
}

int wvgrid_fully_visible_rows(const WvGridData *g)
{
    int n = wvgrid_visible_rows(g);
    if (n > 0 && !wvgrid_row_fully_visible(g, wvgrid_row_at(g, g->cells.top) + n - 1))
        n--;
    return n;
}

int wvgrid_fully_visible_cols(const WvGridData *g)
{
    int n = wvgrid_visible_cols(g);
    if (n > 0 && !wvgrid_col_fully_visible(g, wvgrid_col_at(g, g->cells.left) + n - 1))
        n--;
    return n;
}

/* With no columns the pitch is 0 and the result is cells.left. */
int wvgrid_data_right(const WvGridData *g)
{
    int last = g->col_count - 1;
    int right = wvgrid_col_left(g, last) + wvgrid_col_pitch(g, last);
    return right > g->cells.right ? g->cells.right : right;
}

int wvgrid_data_bottom(const WvGridData *g)
{
    int bottom = g->row_count > 0 ? wvgrid_row_top(g, g->row_count - 1) + wvgrid_row_pitch(g)
                                  : g->cells.top;
    return bottom > g->cells.bottom ? g->cells.bottom : bottom;
}

void wvgrid_cell_rect(const WvGridData *g, int r, int c, RECT *out)
{
    out->left = wvgrid_col_left(g, c);
    out->top = wvgrid_row_top(g, r);
    out->right = out->left + (c >= 0 && c < g->col_count ? g->widths[c] : 0) * g->cw + 4;
    out->bottom = out->top + g->row_h + 4;
}

int wvgrid_block_of_rect(const WvGridData *g, const RECT *px, int *r0, int *r1, int *c0, int *c1)
{
    *r0 = wvgrid_row_at(g, px->top);
    *r1 = wvgrid_row_at(g, px->bottom);
    *c0 = wvgrid_col_at(g, px->left);
    *c1 = wvgrid_col_at(g, px->right);
    /* A rectangle that starts over the headers can map to cells before the first one shown, so the
       block is cut there. */
    if (*r0 < g->first_row)
        *r0 = g->first_row;
    if (*c0 < g->first_col)
        *c0 = g->first_col;
    return *r0 <= *r1 && *c0 <= *c1 && *r1 >= 0 && *c1 >= 0;
}
