/* grid_paint.c -- grid lines, headers, cells, the selection highlight and
 * the focus frame, all in the window's default font. */
#include "grid_internal.h"

#include <string.h>

/* Paints the grid in layers whose order counts: grid lines, the grey area past the data, headers,
   cells, the inverted selection while the editor has the focus, and the focus frame last.
   WvGridPaintTo drives these steps and saves the device context around all but the frame. The
   update rectangle is in client coordinates and limits the work; a null one paints everything.
   Positions come from the same layout helpers that the mouse code uses, so what is drawn and what
   is hit agree. */
#define HEADER_GREY RGB(0xC0, 0xC0, 0xC0)
#define EMPTY_GREY RGB(0x80, 0x80, 0x80)
#define READ_ONLY_GREY RGB(0x7F, 0x7F, 0x7F)

static int meets(const RECT *a, const RECT *update)
{
    RECT tmp;
    /* Without an update rectangle everything counts as met. Rectangles that only share an edge do
       not meet, since right and bottom are exclusive. */
    return !update || IntersectRect(&tmp, a, update);
}

static void fill(HDC dc, int l, int t, int r, int b, HBRUSH brush)
{
    RECT rc = {l, t, r, b};
    FillRect(dc, &rc, brush);
}

static void grid_lines(WvGridData *g, HDC dc)
{
    HGDIOBJ old = SelectObject(dc, GetStockObject(LTGRAY_BRUSH));
    int pitch = wvgrid_row_pitch(g);
    for (int r = g->first_row; r < g->row_count; r++) {
        /* The line takes the last pixel of the row's pitch: a row at 20 with pitch 20 gets it at
           39, just above the next row at 40. */
        int next = wvgrid_row_top(g, r) + pitch;
        if (next - 1 >= g->cells.bottom)
            break;
        PatBlt(dc, g->cells.left, next - 1, g->cells.right - g->cells.left, 1, PATCOPY);
    }
    for (int k = g->first_col; k < g->col_count; k++) {
        int next = wvgrid_col_left(g, k) + wvgrid_col_pitch(g, k);
        if (next - 1 >= g->cells.right)
            break;
        PatBlt(dc, next - 1, g->cells.top, 1, g->cells.bottom - g->cells.top, PATCOPY);
    }
    SelectObject(dc, old);
}

static void beyond_data(WvGridData *g, HDC dc)
{
    HBRUSH grey = (HBRUSH)GetStockObject(LTGRAY_BRUSH);
    int right = wvgrid_data_right(g), bottom = wvgrid_data_bottom(g);
    if (bottom < g->cells.bottom) {
        MoveToEx(dc, g->client.left, bottom - 1, NULL);
        LineTo(dc, right, bottom - 1);
        /* The fill spans the whole client width, so the row header band below the last row turns
           grey too. */
        fill(dc, g->client.left, bottom, g->client.right, g->client.bottom, grey);
    }
    if (right < g->cells.right) {
        MoveToEx(dc, right - 1, g->client.top, NULL);
        LineTo(dc, right - 1, bottom);
        fill(dc, right, g->client.top, g->client.right, g->client.bottom, grey);
    }
}

/* A raised header cell with its label centred. */
static void header_cell(HDC dc, const RECT *rc, const char *label, HBRUSH brush)
{
    FillRect(dc, rc, brush);
    SIZE ext = {0, 0};
    int n = (int)strlen(label);
    /* An empty label, such as the corner's, needs no text call; FillRect has already painted the
       background. */
    if (n) {
        GetTextExtentPoint32A(dc, label, n, &ext);
        int x = rc->left + (rc->right - rc->left - ext.cx) / 2;
        int y = rc->top + (rc->bottom - rc->top - ext.cy) / 2;
        /* ETO_OPAQUE fills rc again with the background colour, which headers() sets to the same
           grey as the brush. */
        ExtTextOutA(dc, x, y, ETO_CLIPPED | ETO_OPAQUE, rc, label, (UINT)n, NULL);
    }
    /* Black along the bottom and right and white along the left and top make the cell look raised.
       The black lines lie on rc->bottom and rc->right, one pixel outside the rectangle, so callers
       pass one that is a pixel short on those sides. */
    HGDIOBJ old = SelectObject(dc, GetStockObject(BLACK_PEN));
    MoveToEx(dc, rc->left, rc->bottom, NULL);
    LineTo(dc, rc->right, rc->bottom);
    LineTo(dc, rc->right, rc->top - 1);
    SelectObject(dc, GetStockObject(WHITE_PEN));
    MoveToEx(dc, rc->left, rc->bottom - 1, NULL);
    LineTo(dc, rc->left, rc->top);
    LineTo(dc, rc->right, rc->top);
    SelectObject(dc, old);
}

static void headers(WvGridData *g, HDC dc, const RECT *update)
{
    char label[WVGRID_TEXT_MAX];
    int old_mode = SetBkMode(dc, TRANSPARENT);
    COLORREF old_bk = SetBkColor(dc, HEADER_GREY);
    HBRUSH brush = CreateSolidBrush(HEADER_GREY);

    RECT corner = g->corner;
    corner.right--;
    corner.bottom--;
    if (corner.right > corner.left && corner.bottom > corner.top && meets(&g->corner, update))
        header_cell(dc, &corner, "", brush);

    if (g->header_mode) {
        int saved = SaveDC(dc);
        /* The clip keeps a column that is cut at the band's right edge from drawing beyond it;
           RestoreDC lifts it again. */
        IntersectClipRect(dc, g->col_band.left, g->col_band.top, g->col_band.right, g->col_band.bottom);
        for (int k = g->first_col; k < g->col_count; k++) {
            int left = wvgrid_col_left(g, k);
            if (left >= g->col_band.right)
                break;
            /* Widths are counted in characters: 10 of them at cw 8 give 10 * 8 + 4 = 84 pixels.
               The pixel for the black line is added only in the pitch rectangle, which is the one
               tested against the update. */
            RECT rc = {left, g->col_band.top, left + g->widths[k] * g->cw + 4, g->col_band.bottom - 1};
            RECT pitch = {rc.left, rc.top, rc.right + 1, rc.bottom + 1};
            if (!meets(&pitch, update))
                continue;
            wvgrid_col_label(g, k, label, sizeof label);
            header_cell(dc, &rc, label, brush);
        }
        RestoreDC(dc, saved);
    }
    int saved = SaveDC(dc);
    IntersectClipRect(dc, g->row_band.left, g->row_band.top, g->row_band.right, g->row_band.bottom);
    int pitch_h = wvgrid_row_pitch(g);
    for (int r = g->first_row; r < g->row_count; r++) {
        int top = wvgrid_row_top(g, r);
        if (top >= g->row_band.bottom)
            break;
        RECT rc = {g->row_band.left, top, g->row_band.right - 1, top + g->row_h + 4};
        RECT pitch = {rc.left, rc.top, rc.right + 1, top + pitch_h};
        if (!meets(&pitch, update))
            continue;
        wvgrid_row_label(g, r, label, sizeof label);
        header_cell(dc, &rc, label, brush);
    }
    RestoreDC(dc, saved);

    /* The brush was only passed to FillRect and never selected into dc, so it can be deleted at
       this point. */
    DeleteObject(brush);
    SetBkColor(dc, old_bk);
    SetBkMode(dc, old_mode);
}

static void glyph_cell(WvGridData *g, HDC dc, const RECT *rc, int c, int code)
{
    const WvGridColumn *col = wvgrid_column(g, c);
    FillRect(dc, rc, (HBRUSH)GetStockObject(WHITE_BRUSH));
    HGDIOBJ old_brush = SelectObject(dc, GetStockObject(col->flags & WVGRID_READ_ONLY ? GRAY_BRUSH : BLACK_BRUSH));
    HPEN pen = CreatePen(PS_SOLID, 0, READ_ONLY_GREY);
    HGDIOBJ old_pen = SelectObject(dc, pen);
    int cw = g->cw, h = g->row_h;
    int L = rc->left, T = rc->top, B = rc->bottom;
    /* The glyph is 9/4 of a character wide and m centres it: with cw 8 and a column width of 4, m
       is (32 - 18) / 2 = 7. */
    int m = (g->widths[c] * cw - (9 * cw) / 4) / 2;
    int bar_l = L + m + (3 * cw) / 8, bar_r = L + m + (6 * cw) / 8;
    int mid_t = T + h / 2 - h / 8, mid_b = T + h / 2 + h / 8;
    /* Codes 4 to 7 carry a triangle that points right. Code 4 has nothing else, and a code outside
       1 to 7 leaves the cell white. */
    if (code >= 4 && code <= 7) {
        POINT tri[3] = {{L + m + (5 * cw) / 4, T + h / 4},
                        {L + m + (5 * cw) / 4, T + (3 * h) / 4},
                        {L + m + (9 * cw) / 4, T + (2 * h) / 4}};
        Polygon(dc, tri, 3);
    }
    /* The upright bar runs from the middle down for 1 and 5, over the full height for 2 and 6, and
       from the top to the middle for 3 and 7. The first and last pairs also get a branch to the
       right, ending where the triangle begins. */
    switch (code) {
    case 1: case 5:
        Rectangle(dc, bar_l, mid_t, bar_r, B);
        Rectangle(dc, bar_l, mid_t, L + m + (5 * cw) / 4, mid_b);
        break;
    case 2: case 6:
        Rectangle(dc, bar_l, T, bar_r, B);
        break;
    case 3: case 7:
        Rectangle(dc, bar_l, T, bar_r, mid_b);
        Rectangle(dc, bar_l, mid_t, L + m + (5 * cw) / 4, mid_b);
        break;
    default:
        break;
    }
    /* The pen has to leave the device context before it is deleted; the brushes are stock objects
       and are not deleted. */
    SelectObject(dc, old_brush);
    SelectObject(dc, old_pen);
    DeleteObject(pen);
}

static void cell(WvGridData *g, HDC dc, int r, int c)
{
    RECT rc;
    wvgrid_cell_rect(g, r, c, &rc);
    const WvGridColumn *col = wvgrid_column(g, c);
    void *field = wvgrid_cell_field(g, r, c);
    if (col->type == WVGRID_GLYPH) {
        /* A cell without a field is drawn as code 0, which is blank. */
        glyph_cell(g, dc, &rc, c, field ? *(unsigned char *)field : 0);
        return;
    }
    char text[WVGRID_TEXT_MAX];
    wvgrid_cell_text(g, r, c, text, sizeof text);
    /* A read-only column with its own editor callback keeps black text; wvgrid_run_cell_editor
       runs that callback without looking at the read-only flag. */
    int grey = (col->flags & WVGRID_READ_ONLY) && !col->custom_editor;
    COLORREF old_text = SetTextColor(dc, grey ? READ_ONLY_GREY : RGB(0, 0, 0));
    COLORREF old_bk = GetBkColor(dc);
    if (!text[0])
        SetBkColor(dc, EMPTY_GREY);
    /* Called for an empty text as well, because ETO_OPAQUE is what fills the cell, in grey in that
       case. */
    ExtTextOutA(dc, rc.left + 2, rc.top + 2, ETO_CLIPPED | ETO_OPAQUE, &rc, text, (UINT)strlen(text), NULL);
    SetBkColor(dc, old_bk);
    SetTextColor(dc, old_text);
}

static void cells(WvGridData *g, HDC dc, const RECT *update)
{
    RECT area = g->cells;
    if (update && !IntersectRect(&area, &g->cells, update))
        return;
    int r0, r1, c0, c1;
    if (!wvgrid_block_of_rect(g, &area, &r0, &r1, &c0, &c1))
        return;
    int saved = SaveDC(dc);
    IntersectClipRect(dc, g->cells.left, g->cells.top, g->cells.right, g->cells.bottom);
    /* The block's row and column ends are inclusive here, unlike those of the selection. */
    for (int r = r0; r <= r1; r++) {
        if (!wvgrid_row_visible(g, r))
            continue;
        for (int c = c0; c <= c1; c++)
            if (wvgrid_col_visible(g, c))
                cell(g, dc, r, c);
    }
    RestoreDC(dc, saved);
}

void wvgrid_invert_selection(WvGridData *g, HDC dc, const RECT *block)
{
    if (block->left >= block->right || block->top >= block->bottom)
        return;
    int saved = SaveDC(dc);
    IntersectClipRect(dc, g->cells.left, g->cells.top, g->cells.right, g->cells.bottom);
    /* The current cell is cut out of the clip region, so it keeps its normal colours inside an
       inverted selection. */
    if (g->cur_row >= 0 && g->cur_row < g->row_count)
        ExcludeClipRect(dc, wvgrid_col_left(g, g->cur_col), wvgrid_row_top(g, g->cur_row),
                        wvgrid_col_left(g, g->cur_col + 1), wvgrid_row_top(g, g->cur_row + 1));
    RECT px = {wvgrid_col_left(g, block->left), wvgrid_row_top(g, block->top),
               wvgrid_col_left(g, block->right), wvgrid_row_top(g, block->bottom)};
    /* Inverting twice restores the pixels, so a second call with the same block removes the
       highlight, as long as the scroll position and the current cell have not changed in between. */
    InvertRect(dc, &px);
    RestoreDC(dc, saved);
}

void wvgrid_draw_focus_frame(WvGridData *g, HDC dc)
{
    if (!wvgrid_row_visible(g, g->cur_row) || !wvgrid_col_visible(g, g->cur_col))
        return;
    /* Grey stands for an editor without the focus, green for one with it, and red for one whose
       text has been modified. */
    COLORREF colour = EMPTY_GREY;
    if (wvgrid_editor_focused(g))
        colour = wvgrid_editor_modified(g) ? RGB(255, 0, 0) : RGB(0, 255, 0);
    HBRUSH brush = CreateSolidBrush(colour);
    RECT rc;
    wvgrid_cell_rect(g, g->cur_row, g->cur_col, &rc);
    /* With cw 8 and row_h 16 the frame is 4 pixels wide at the sides and 2 high at the top and
       bottom. */
    int half = g->cw / 2, eighth = g->row_h / 8;
    fill(dc, rc.left, rc.top, rc.left + half, rc.bottom, brush);
    fill(dc, rc.left, rc.bottom - eighth, rc.right, rc.bottom, brush);
    fill(dc, rc.left, rc.top, rc.right, rc.top + eighth, brush);
    fill(dc, rc.right - half, rc.top, rc.right, rc.bottom, brush);
    DeleteObject(brush);
}

void wvgrid_frame(WvGridData *g)
{
    HDC dc = GetDC(g->hwnd);
    wvgrid_draw_focus_frame(g, dc);
    ReleaseDC(g->hwnd, dc);
}

void wvgrid_invalidate_cell(WvGridData *g, int r, int c)
{
    RECT rc;
    wvgrid_cell_rect(g, r, c, &rc);
    /* No background erase is asked for, since cell() fills the whole rectangle itself. */
    InvalidateRect(g->hwnd, &rc, FALSE);
}

void WvGridPaintTo(HWND grid, HDC dc, const RECT *update)
{
    WvGridData *g = wvgrid_data(grid);
    if (!g || !dc)
        return;
    int saved = SaveDC(dc);
    if (update)
        IntersectClipRect(dc, update->left, update->top, update->right, update->bottom);
    grid_lines(g, dc);
    beyond_data(g, dc);
    headers(g, dc, update);
    cells(g, dc, update);
    /* Inversion works on the pixels already there, so it must follow the cells; done earlier, it
       would be painted over. */
    if (wvgrid_editor_focused(g))
        wvgrid_invert_selection(g, dc, &g->sel);
    RestoreDC(dc, saved);
    /* Drawn after RestoreDC, the frame is not held to the update rectangle: it is drawn in full
       whenever the current cell is visible. */
    wvgrid_draw_focus_frame(g, dc);
}
