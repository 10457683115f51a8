// Scroll bar messages, and pixels moved by scrolling against a full paint.
#include "edit_fixture.h"

#include "dib_section.h"
#include "png_file.h"

// Copies the window's pixels (under the display) and paints the grid whole
// into a DIB; both are saved as NAME_window.png and NAME_paint.png. Pixels
// are compared where the grid chooses the colour: header grey, empty-cell
// grey, white backgrounds and their inverses (glyphs are the font's and are
// left out), outside the editor. Returns how many were compared.
static int compare_window_with_paint(GridEditTest *test, const WvGridData *g, const std::string &name)
{
    (void)test;
    int w = g->client.right, h = g->client.bottom;
    DibSection screen(w, h, 0), painted(w, h, 0x123456);
    HDC dc = GetDC(g->hwnd);
    // Takes the pixels as they stand; a paint still pending is not run by the copy.
    BitBlt(screen.dc(), 0, 0, w, h, dc, 0, 0, SRCCOPY);
    ReleaseDC(g->hwnd, dc);
    WvGridPaintTo(g->hwnd, painted.dc(), nullptr);
    save_png(screen, name + "_window.png");
    save_png(painted, name + "_paint.png");
    // An empty rectangle contains no point, so a hidden editor excludes nothing.
    RECT editor = {0, 0, 0, 0};
    if (IsWindowVisible(g->editor)) {
        GetWindowRect(g->editor, &editor);
        // GetWindowRect gives screen coordinates; the rectangle is mapped as two points into the
        // grid's client area, where x and y below are counted.
        MapWindowPoints(nullptr, g->hwnd, (POINT *)&editor, 2);
    }
    // 0x3F3F3F is 0xC0C0C0 inverted and 0x7F7F7F is 0x808080 inverted. Black, which is white
    // inverted, is not listed, so black pixels are not compared.
    const DWORD given[] = {0xC0C0C0, 0x808080, 0xFFFFFF, 0x3F3F3F, 0x7F7F7F};
    int compared = 0, differ = 0;
    for (int y = 0; y < g->cells.bottom; y++)
        for (int x = 0; x < g->cells.right; x++) {
            POINT p = {x, y};
            DWORD want = painted.raw(x, y);
            bool chosen = false;
            for (DWORD c : given)
                chosen = chosen || want == c;
            // The full paint decides whether a pixel counts, so a wrong colour in the window
            // cannot take itself out of the comparison.
            if (!chosen || PtInRect(&editor, p))
                continue;
            compared++;
            // differ goes up for each mismatch, but only the first five are printed.
            if (screen.raw(x, y) != want && differ++ < 5)
                ADD_FAILURE() << name << " pixel " << x << ", " << y << ": " << std::hex
                              << screen.raw(x, y) << " painted " << want;
        }
    EXPECT_EQ(0, differ) << name;
    // Callers check this count, so that a run which compared almost nothing does not pass.
    return compared;
}

TEST_F(GridEditTest, ScrollBarCodesSetTheFirstRow)
{
    open_elements(400, 160);
    WvGridData *g = data();
    int page = wvgrid_visible_rows(g);
    int top = g->max_first_row;
    // The thumb cases below go to row 10, which must be reachable.
    ASSERT_GE(top, 10);
    ASSERT_GE(page, 1);
    auto at_most = [top](int v) { return v < top ? v : top; };
    // The order matters: each case starts from the row the last one left. With a page of 7 and top
    // 20 the first rows are 7, 8, 7, 10, 2, 0, 0, 20, 20.
    struct Case {
        int code, pos, first;
    } cases[] = {{SB_PAGEDOWN, 0, at_most(page)},
                 {SB_LINEDOWN, 0, at_most(page + 1)},
                 {SB_LINEUP, 0, at_most(page)},
                 {SB_THUMBTRACK, 10, 10},
                 {SB_THUMBPOSITION, 2, 2},
                 {SB_PAGEUP, 0, 0},
                 {SB_LINEUP, 0, 0},
                 {SB_THUMBTRACK, 999, top},
                 {SB_ENDSCROLL, 0, top}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " " + std::to_string(c.pos));
        SendMessageA(grid, WM_VSCROLL, MAKEWPARAM(c.code, c.pos), (LPARAM)g->vbar);
        EXPECT_EQ(c.first, g->first_row);
        EXPECT_EQ(c.first, GetScrollPos(g->vbar, SB_CTL));
    }
    SendMessageA(grid, WM_HSCROLL, MAKEWPARAM(SB_LINERIGHT, 0), (LPARAM)g->hbar);
    EXPECT_EQ(1, g->first_col);
    SendMessageA(grid, WM_HSCROLL, MAKEWPARAM(SB_LINELEFT, 0), (LPARAM)g->hbar);
    EXPECT_EQ(0, g->first_col);
}

TEST_F(GridEditTest, ScrolledPixelsEqualAFullPaint)
{
    t.rows[6] = nullptr;  // a row painted dark grey
    open_elements(400, 300);
    WvGridData *g = data();
    unfocus_editor();
    // Finishes the first paint, so that the scrolls move complete pixels.
    UpdateWindow(grid);
    for (int i = 0; i < 3; i++)
        SendMessageA(grid, WM_VSCROLL, SB_LINEDOWN, (LPARAM)g->vbar);
    SendMessageA(grid, WM_HSCROLL, SB_LINERIGHT, (LPARAM)g->hbar);
    ASSERT_EQ(3, g->first_row);
    ASSERT_EQ(1, g->first_col);
    UpdateWindow(grid);

    EXPECT_GT(compare_window_with_paint(this, data(), "grid_scrolled"), 400 * 300 / 2);
}

TEST_F(GridEditTest, MovedHighlightEqualsAFullPaint)
{
    open_elements(400, 300);
    ASSERT_EQ(WVGRID_OK, WvGridSetCurrentCell(grid, 2, 2));
    UpdateWindow(grid);
    // Shift stays down during the moves, so they extend the selection from cell (2, 2) instead of
    // dropping it.
    key(VK_SHIFT);
    const int moves[] = {VK_DOWN, VK_DOWN, VK_RIGHT, VK_UP, VK_LEFT, VK_LEFT, VK_UP, VK_UP, VK_UP};
    for (int k : moves)
        key(k);
    key_up(VK_SHIFT);
    // The moves go from row 2, column 2 to row 0, column 1. Left and top are inclusive, right and
    // bottom exclusive: columns 1 to 2, rows 0 to 2.
    RECT expected = {1, 0, 3, 3};
    ASSERT_TRUE(EqualRect(&expected, &data()->sel));
    EXPECT_GT(compare_window_with_paint(this, data(), "grid_highlight"), 400 * 300 / 2);
}


TEST_F(GridEditTest, ColumnsOfMixedWidthsScrollLikeAFullPaint)
{
    for (int k = 0; k < 20; k++)
        cols[k].width = k % 3 == 0 ? 14 : 4 + k % 5;
    open_records(330, 260);
    WvGridData *g = data();
    unfocus_editor();
    UpdateWindow(grid);
    const int codes[] = {SB_LINERIGHT, SB_LINERIGHT, SB_LINERIGHT, SB_LINELEFT, SB_PAGERIGHT, SB_LINELEFT};
    for (int code : codes) {
        SCOPED_TRACE(code);
        SendMessageA(grid, WM_HSCROLL, code, (LPARAM)g->hbar);
        // Compared after each step, so an error that a later scroll would cover is still seen. The
        // steps share one name, so the saved images are those of the last step.
        EXPECT_GT(compare_window_with_paint(this, g, "grid_mixed_widths"), 330 * 260 / 3);
    }
    EXPECT_GT(g->first_col, 0);
}
