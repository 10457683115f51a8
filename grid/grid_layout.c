/* grid_layout.c -- bands, scroll bars and scroll ranges for a client size. */
#include "grid_internal.h"

#include <string.h>

/* The row header's share comes first: 250 rows at cw 8 take (2 + 2) * 8 + 5 = 37 pixels, and the
   pitch of each column is added to that. */
static int content_width(const WvGridData *g)
{
    int digits = wvgrid_log10(g->row_count);
    int w = ((digits > 1 ? digits : 1) + 2) * g->cw + 5;
    for (int k = 0; k < g->col_count; k++)
        w += wvgrid_col_pitch(g, k);
    return w;
}

/* Two header lines leave out the descent of both and add 10 pixels; one line is as high as a row
   pitch. */
static int header_height(const WvGridData *g)
{
    switch (g->header_mode) {
    case 1: return g->row_h + 5;
    case 2: return 2 * (g->lh - g->descent) + 10;
    default: return 0;
    }
}

/* Room is made for the longer of the two prefixes, since a label may use either; a missing one
   counts as empty. */
static int row_header_width(const WvGridData *g)
{
    const WvGridColumn *first = &g->columns[0];
    size_t p1 = first->row_prefix ? strlen(first->row_prefix) : 0;
    size_t p2 = first->row_prefix2 ? strlen(first->row_prefix2) : 0;
    int digits = wvgrid_log10(g->row_count);
    int longer = (int)(p1 > p2 ? p1 : p2);
    return (longer + (digits > 1 ? digits : 1) + 2) * g->cw + 5;
}

static void move_child(HWND child, const RECT *r)
{
    if (child)
        MoveWindow(child, r->left, r->top, r->right - r->left, r->bottom - r->top, TRUE);
}

/* The order matters: the bars' sizes fix their rectangles, these bound the cells, and
   wvgrid_scroll_ranges measures the cells. It has to run again when the size or the content
   changes. */
void wvgrid_layout(WvGridData *g, int width, int height)
{
    SetRect(&g->client, 0, 0, width, height);
    int content_w = content_width(g);
    /* header_mode doubles as the number of header lines. */
    int content_h = g->header_mode * wvgrid_row_pitch(g) + g->row_count * wvgrid_row_pitch(g);
    int avail_w = width, avail_h = height;

    g->vbar_width = 0;
    if (content_h > avail_h) {
        g->vbar_width = GetSystemMetrics(SM_CXVSCROLL);
        avail_w -= g->vbar_width;
    } else {
        /* When all rows fit there is no bar to scroll back with, so the view returns to the top. */
        g->first_row = 0;
    }
    g->hbar_height = 0;
    if (content_w > avail_w) {
        g->hbar_height = GetSystemMetrics(SM_CYHSCROLL);
        /* The horizontal bar takes height and can itself make the vertical one necessary: content
           of 190 fits in 200, but not in the 183 left by a bar of 17. */
        if (!g->vbar_width && content_h > height - g->hbar_height)
            g->vbar_width = GetSystemMetrics(SM_CXVSCROLL);
    } else {
        g->first_col = 0;
    }

    RECT *c = &g->client;
    /* A hidden bar has size 0, so its rectangle collapses onto the client's edge and the cells
       reach that far without a case of their own. */
    SetRect(&g->vbar_rect, c->right - g->vbar_width, 0, c->right, c->bottom - g->hbar_height + 1);
    SetRect(&g->hbar_rect, 0, c->bottom - g->hbar_height, c->right - g->vbar_width + 1, c->bottom);
    SetRect(&g->sizebox_rect, g->hbar_rect.right, g->vbar_rect.bottom, c->right, c->bottom);

    int H = header_height(g);
    int R = row_header_width(g);
    SetRect(&g->corner, 0, 0, R, H);
    SetRect(&g->row_band, 0, H, R, g->hbar_rect.top);
    SetRect(&g->col_band, R, 0, g->vbar_rect.left, H);
    SetRect(&g->cells, R, H, g->vbar_rect.left, g->hbar_rect.top);

    move_child(g->vbar, &g->vbar_rect);
    move_child(g->hbar, &g->hbar_rect);
    move_child(g->sizebox, &g->sizebox_rect);
    wvgrid_scroll_ranges(g);
}

/* The largest first index that still fills the extent: walking from the
 * last item upward, the first that no longer fits ends the range. */
static int largest_first(const WvGridData *g, int count, int extent, int rows)
{
    int left = extent;
    for (int i = count - 1; i >= 0; i--) {
        left -= rows ? wvgrid_row_pitch(g) : wvgrid_col_pitch(g, i);
        /* Ten rows at a pitch of 21 in 100 pixels run out at row 5, so the result is 6. An item
           that ends exactly on the edge counts as not fitting, and if even the last one is too
           large, its own index is returned. */
        if (left < 1)
            return i + 1 < count ? i + 1 : (count > 0 ? count - 1 : 0);
    }
    return 0;
}

static void set_bar(HWND bar, int count, int page, int pos)
{
    if (!bar)
        return;
    SCROLLINFO si;
    memset(&si, 0, sizeof si);
    si.cbSize = sizeof si;
    /* SIF_DISABLENOSCROLL greys a bar that has nothing to scroll instead of removing it; showing
       and hiding is left to the layout. */
    si.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    si.nMin = 0;
    si.nMax = count > 0 ? count - 1 : 0;
    si.nPage = (UINT)page;
    si.nPos = pos;
    SetScrollInfo(bar, SB_CTL, &si, FALSE);
}

void wvgrid_scroll_ranges(WvGridData *g)
{
    g->max_first_row = largest_first(g, g->row_count, g->cells.bottom - g->cells.top, 1);
    g->max_first_col = largest_first(g, g->col_count, g->cells.right - g->cells.left, 0);
    if (g->first_row > g->max_first_row)
        g->first_row = g->max_first_row;
    if (g->first_row < 0)
        g->first_row = 0;
    if (g->first_col > g->max_first_col)
        g->first_col = g->max_first_col;
    if (g->first_col < 0)
        g->first_col = 0;
    /* The bars are set after first_row and first_col are limited, because both the position and
       the count of visible items depend on them. */
    set_bar(g->vbar, g->row_count, wvgrid_visible_rows(g), g->first_row);
    set_bar(g->hbar, g->col_count, wvgrid_visible_cols(g), g->first_col);
}
