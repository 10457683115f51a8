// Layout and geometry, computed from the grid's own font metrics.
#include "grid_fixture.h"

namespace {

// Checks header sizes, hit testing and scroll ranges against values recomputed from the metrics
// the grid holds (lh, descent, cw, row_h), so the expectations follow whatever font is in use.
// Tests that loop over cases change the shared column descriptor or the row count, create a grid,
// compare, and destroy it before the next case. Rows and columns both take 5 pixels beyond their
// text size.
int pitch(const WvGridData *g) { return g->row_h + 5; }

}  // namespace

TEST_F(GridTest, HeaderHeightFollowsTheHeaderMode)
{
    struct Case {
        const char *title;
        const char *subtitle;
        int mode;
    } cases[] = {{"", "", 0}, {"Y", "", 1}, {"", "unit", 2}, {"Y", "unit", 2}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        column.title = c.title;
        column.subtitle = c.subtitle;
        DoubleRows t(5, 2);
        ASSERT_NE(nullptr, create_doubles(t, 5, 2));
        const WvGridData *g = data();
        EXPECT_EQ(c.mode, g->header_mode);
        // A subtitle selects mode 2 with or without a title. With lh 16 and descent 3, mode 1
        // gives 16 + 5 = 21 pixels and mode 2 gives 2 * 13 + 10 = 36.
        int expected = c.mode == 0 ? 0 : c.mode == 1 ? g->lh + 5 : 2 * (g->lh - g->descent) + 10;
        EXPECT_EQ(expected, g->cells.top);
        EXPECT_EQ(expected, g->col_band.bottom - g->col_band.top);
        // The table t dies at the end of this pass, so the grid over it goes first. Clearing the
        // handle keeps TearDown from destroying it twice.
        DestroyWindow(grid);
        grid = nullptr;
    }
}

TEST_F(GridTest, RowHeaderWidthCountsPrefixAndDigits)
{
    struct Case {
        const char *p1, *p2;
        int rows;
        int chars;  // prefix + digits + 2
    } cases[] = {{"X", "", 5, 1 + 1 + 2}, {"X", "Long", 500, 4 + 2 + 2}, {"", "", 10000, 0 + 4 + 2},
                 {"Row Delta", "", 1, 9 + 1 + 2}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rows);
        column.row_prefix = c.p1;
        column.row_prefix2 = c.p2;
        DoubleRows t(c.rows, 1);
        ASSERT_NE(nullptr, create_doubles(t, c.rows, 1));
        const WvGridData *g = data();
        // The longer of the two prefixes counts: "X" and "Long" give 4, so that case expects 8 *
        // cw + 5.
        EXPECT_EQ(c.chars * g->cw + 5, g->cells.left);
        EXPECT_EQ(g->cells.left, g->row_band.right);
        DestroyWindow(grid);
        grid = nullptr;
    }
}

TEST_F(GridTest, RowsAndColumnsUnderPixels)
{
    DoubleRows t(50, 8);
    ASSERT_NE(nullptr, create_doubles(t, 50, 8));
    const WvGridData *g = data();
    int top = g->cells.top, left = g->cells.left, p = pitch(g), cp = 10 * g->cw + 5;
    // Both sides of a row boundary are tried. Far below the last row the answer stays at row 49,
    // and columns likewise stop at 7, but a point left of the cells gives column -1.
    struct RowCase {
        int y, row;
    } rows[] = {{top, 0}, {top + p - 1, 0}, {top + p, 1}, {top + 5 * p + 2, 5}, {top + 1000 * p, 49}};
    for (const RowCase &c : rows) {
        SCOPED_TRACE(c.y);
        EXPECT_EQ(c.row, wvgrid_row_at(g, c.y));
    }
    struct ColCase {
        int x, col;
    } cols[] = {{left - 1, -1}, {0, -1}, {left, 0}, {left + cp - 1, 0}, {left + cp, 1},
                {left + 3 * cp + 1, 3}, {left + 100 * cp, 7}};
    for (const ColCase &c : cols) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(c.col, wvgrid_col_at(g, c.x));
    }
    EXPECT_EQ(left + 2 * cp, wvgrid_col_left(g, 2));
    EXPECT_EQ(left, wvgrid_col_left(g, -3));
    EXPECT_EQ(top + 3 * p, wvgrid_row_top(g, 3));
    EXPECT_EQ((g->cells.bottom - top) / p, wvgrid_visible_rows(g));
}

TEST_F(GridTest, ScrollRangesForFewAndManyRows)
{
    column.width = 5;
    struct Case {
        int rows;
        bool bar;
    } cases[] = {{5, false}, {500, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rows);
        DoubleRows t(c.rows, 2);
        ASSERT_NE(nullptr, create_doubles(t, c.rows, 2, 300, 200));
        const WvGridData *g = data();
        EXPECT_EQ(300, g->client.right);
        EXPECT_EQ(200, g->client.bottom);
        EXPECT_EQ(0, g->hbar_height);
        EXPECT_EQ(c.bar ? GetSystemMetrics(SM_CXVSCROLL) : 0, g->vbar_width);
        EXPECT_EQ(c.bar ? 300 - GetSystemMetrics(SM_CXVSCROLL) : 300, g->cells.right);
        int height = g->cells.bottom - g->cells.top;
        // Rounds up. With height 170 and pitch 21 it is 190 / 21 = 9, so 500 rows give a last
        // first row of 492, and rows 492 to 499 fit whole in 168 pixels.
        int needed = (height + pitch(g) - 1) / pitch(g);  // rows that fill the area
        EXPECT_EQ(c.bar ? c.rows + 1 - needed : 0, g->max_first_row);
        EXPECT_EQ(0, g->max_first_col);
        SCROLLINFO si{sizeof si, SIF_ALL};
        GetScrollInfo(g->vbar, SB_CTL, &si);
        // Scroll positions are row indexes, so the range ends at the last row. It is checked for
        // five rows too, where the bar takes no width.
        EXPECT_EQ(c.rows - 1, si.nMax);
        EXPECT_EQ(static_cast<UINT>(wvgrid_visible_rows(g)), si.nPage);
        DestroyWindow(grid);
        grid = nullptr;
    }
}

TEST_F(GridTest, WideGridShowsTheHorizontalBar)
{
    DoubleRows t(3, 40);
    // Even at one pixel per character, 40 columns need 40 * 15 = 600 pixels, so the 300 given here
    // always overflow.
    ASSERT_NE(nullptr, create_doubles(t, 3, 40, 300, 200));
    const WvGridData *g = data();
    EXPECT_EQ(GetSystemMetrics(SM_CYHSCROLL), g->hbar_height);
    EXPECT_EQ(200 - g->hbar_height, g->cells.bottom);
    EXPECT_GT(g->max_first_col, 0);
    EXPECT_LT(g->max_first_col, 40);
    EXPECT_EQ(g->hbar_rect.right, g->sizebox_rect.left);
}
