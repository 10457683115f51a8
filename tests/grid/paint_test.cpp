// Painting through WvGridPaintTo into a DIB section: only the colours that
// the grid itself chooses are checked, never the glyphs of a font.
#include "grid_fixture.h"

#include "dib_section.h"
#include "png_file.h"

namespace {

// The values are 0xRRGGBB as the DIB stores them, with red in the high byte; a COLORREF has red
// and blue the other way round.
const DWORD kHeader = 0xC0C0C0, kEmpty = 0x808080, kWhite = 0xFFFFFF;
const DWORD kGreen = 0x00FF00, kRed = 0xFF0000, kGrey = 0x808080;

}  // namespace

// Adds to the grid fixture a table of 20 by 20 doubles with one row lacking a record, and helpers
// that read single pixels of the painted picture. Cell positions come from the grid's own layout
// functions, so the checks hold for any font size.
class GridPaintTest : public GridTest {
protected:
    DoubleRows t{20, 20};
    void SetUp() override
    {
        GridTest::SetUp();
        t.rows[2] = nullptr;  // a row without a record
    }
    // A null rectangle asks for the whole grid to be painted.
    void paint(DibSection &dib) { WvGridPaintTo(grid, dib.dc(), nullptr); }
    RECT cell(int r, int c)
    {
        RECT rc;
        wvgrid_cell_rect(data(), r, c, &rc);
        return rc;
    }
    // A pixel of the cell's margin: background, never text.
    DWORD margin(const DibSection &dib, int r, int c)
    {
        RECT rc = cell(r, c);
        return dib.raw(rc.left + 1, rc.top + 1);
    }
    // Reads the focus frame of the current cell at its left edge, halfway down the row, so the
    // result depends on where the current cell is at the time of the call.
    DWORD frame(const DibSection &dib)
    {
        RECT rc = cell(data()->cur_row, data()->cur_col);
        return dib.raw(rc.left + 1, rc.top + data()->row_h / 2);
    }
};

TEST_F(GridPaintTest, HeadersEmptyRowsAndGridLines)
{
    ASSERT_NE(nullptr, create_doubles(t, 20, 20, 600, 400));
    ASSERT_EQ(WVGRID_OK, WvGridSetCurrentCell(grid, 1, 1));
    // The DIB starts in a colour that no check expects, so a pixel the grid failed to paint is
    // noticed.
    DibSection dib(600, 400, 0x123456);
    paint(dib);
    const WvGridData *g = data();
    EXPECT_EQ(kHeader, dib.raw(2, 2));                                   // corner
    EXPECT_EQ(kHeader, dib.raw(wvgrid_col_left(g, 3) + 2, 2));            // column header
    EXPECT_EQ(kHeader, dib.raw(2, wvgrid_row_top(g, 4) + 2));             // row header
    // Row 2 has no record and is painted in the empty colour across its columns, while row 3 below
    // it is white.
    EXPECT_EQ(kEmpty, margin(dib, 2, 0));
    EXPECT_EQ(kEmpty, margin(dib, 2, 5));
    EXPECT_EQ(kWhite, margin(dib, 3, 5));
    int rp = wvgrid_row_pitch(g);
    for (int r = 0; r < 10; r++) {
        SCOPED_TRACE(r);
        // The grid line takes the last pixel of each row's pitch, and likewise of each column's
        // pitch further down.
        int y = wvgrid_row_top(g, r) + rp - 1;
        EXPECT_EQ(kHeader, dib.raw(g->cells.left + 1, y));
    }
    for (int k = 0; k < 4; k++) {
        SCOPED_TRACE(k);
        int x = wvgrid_col_left(g, k) + wvgrid_col_pitch(g, k) - 1;
        EXPECT_EQ(kHeader, dib.raw(x, g->cells.top + 1));
    }
}

TEST_F(GridPaintTest, FocusFrameFollowsFocusAndModification)
{
    ASSERT_NE(nullptr, create_doubles(t, 20, 20, 600, 400));
    ASSERT_EQ(WVGRID_OK, WvGridSetCurrentCell(grid, 1, 1));
    DibSection dib(600, 400, 0);
    paint(dib);
    EXPECT_EQ(kGrey, frame(dib));
    ASSERT_TRUE(focus_editor());
    paint(dib);
    EXPECT_EQ(kGreen, frame(dib));
    // Setting the flag is enough to turn the frame red; the text need not differ.
    SendMessageA(editor(), EM_SETMODIFY, TRUE, 0);
    paint(dib);
    EXPECT_EQ(kRed, frame(dib));
    unfocus_editor();
    paint(dib);
    EXPECT_EQ(kGrey, frame(dib));
}

TEST_F(GridPaintTest, SelectionInvertsAllButTheCurrentCell)
{
    ASSERT_NE(nullptr, create_doubles(t, 20, 20, 600, 400));
    ASSERT_EQ(WVGRID_OK, WvGridSetCurrentCell(grid, 4, 1));
    ASSERT_TRUE(focus_editor());
    // The arguments are two corners as row and column, both included: rows 4 to 6 and columns 1 to
    // 3.
    wvgrid_set_selection(data(), 4, 1, 6, 3);
    DibSection dib(600, 400, 0);
    paint(dib);
    // Inverted white is 0x000000. The current cell (4, 1) is inside the block but keeps its normal
    // look, so its frame is checked instead.
    for (int r = 4; r <= 6; r++)
        for (int c = 1; c <= 3; c++) {
            SCOPED_TRACE(std::to_string(r) + ", " + std::to_string(c));
            if (r == 4 && c == 1)
                EXPECT_EQ(kGreen, frame(dib));
            else
                EXPECT_EQ(kWhite ^ 0xFFFFFF, margin(dib, r, c));
        }
    // These three cells lie just below, to the right of and above the block, and show that it ends
    // where it should.
    EXPECT_EQ(kWhite, margin(dib, 7, 1));
    EXPECT_EQ(kWhite, margin(dib, 4, 4));
    EXPECT_EQ(kWhite, margin(dib, 3, 2));
    // The same selection unfocused shows no highlight.
    unfocus_editor();
    paint(dib);
    EXPECT_EQ(kWhite, margin(dib, 5, 2));
}

TEST_F(GridPaintTest, PartialPaintEqualsFullPaint)
{
    ASSERT_NE(nullptr, create_doubles(t, 20, 20, 600, 400));
    DibSection full(600, 400, 0x123456), part(600, 400, 0x123456);
    paint(full);
    paint(part);
    RECT rc = cell(5, 2);
    // The area reaches past the cell on all sides, so its edges cut through neighbouring cells and
    // grid lines.
    RECT wipe = {rc.left - 3, rc.top - 3, rc.right + 20, rc.bottom + 3};
    // Blacked out first, so that pixels left from the earlier paint cannot pass for repainted
    // ones.
    FillRect(part.dc(), &wipe, (HBRUSH)GetStockObject(BLACK_BRUSH));
    WvGridPaintTo(grid, part.dc(), &wipe);
    for (int y = wipe.top; y < wipe.bottom; y++)
        for (int x = wipe.left; x < wipe.right; x++)
            ASSERT_EQ(full.raw(x, y), part.raw(x, y)) << x << ", " << y;
}

TEST_F(GridPaintTest, TwentyByTwentyPicture)
{
    ASSERT_NE(nullptr, create_doubles(t, 20, 20, 600, 400));
    ASSERT_EQ(WVGRID_OK, WvGridSetCurrentCell(grid, 1, 1));
    ASSERT_TRUE(focus_editor());
    wvgrid_set_selection(data(), 1, 1, 4, 3);
    DibSection dib(600, 400, 0x123456);
    paint(dib);
    EXPECT_TRUE(save_png(dib, "grid_20x20.png"));
    // The window itself, as the screen shows it.
    UpdateWindow(grid);
    DibSection screen(600, 400, 0);
    HDC dc = GetDC(grid);
    BitBlt(screen.dc(), 0, 0, 600, 400, dc, 0, 0, SRCCOPY);
    ReleaseDC(grid, dc);
    EXPECT_TRUE(save_png(screen, "grid_20x20_window.png"));
}

TEST_F(GridPaintTest, SizeBoxFillsTheCornerBetweenTheBars)
{
    ASSERT_NE(nullptr, create_doubles(t, 20, 20, 300, 200));
    // Small enough that the 20 by 20 table needs both scroll bars, which is when the corner
    // between them exists.
    const WvGridData *g = data();
    ASSERT_GT(g->vbar_width, 0);
    ASSERT_GT(g->hbar_height, 0);
    RECT box;
    GetWindowRect(g->sizebox, &box);
    // A RECT is passed as two points, turning screen coordinates into client coordinates of the
    // grid, the ones sizebox_rect uses.
    MapWindowPoints(nullptr, grid, (POINT *)&box, 2);
    EXPECT_TRUE(EqualRect(&box, &g->sizebox_rect));
    UpdateWindow(grid);
    UpdateWindow(g->sizebox);
    HDC dc = GetDC(g->sizebox);
    COLORREF px = GetPixel(dc, 1, 1);
    ReleaseDC(g->sizebox, dc);
    EXPECT_EQ(GetSysColor(COLOR_SCROLLBAR), px);
    // A nonzero answer tells Windows that the background is already dealt with.
    EXPECT_EQ(1, SendMessageA(g->sizebox, WM_ERASEBKGND, 0, 0));
}

TEST_F(GridTest, GlyphCellsDrawTheirShapes)
{
    struct Row {
        unsigned char glyph;
    };
    Row recs[8];
    void *rows[8];
    for (int r = 0; r < 8; r++) {
        // The rows run through the glyph codes 0 to 7, one code for each.
        recs[r].glyph = (unsigned char)r;
        rows[r] = &recs[r];
    }
    WvGridColumn cols[2] = {column, column};
    for (WvGridColumn &c : cols) {
        c.type = WVGRID_GLYPH;
        c.offset = 0;
        c.width = 6;
    }
    // The same field is shown twice; the read-only column must draw its shapes in grey instead of
    // black.
    cols[1].flags = WVGRID_READ_ONLY;
    WvGridDef def = definition(1, rows, 8, cols, 2);
    ASSERT_NE(nullptr, create(def, 400, 300));
    DibSection dib(400, 300, 0x123456);
    WvGridPaintTo(grid, dib.dc(), nullptr);
    save_png(dib, "grid_glyphs.png");
    const WvGridData *g = data();
    int c = g->cw, h = g->row_h;
    // The left margin that centres a glyph 9/4 characters wide in a column of 6. With c = 8 the
    // glyph takes 18 of 48 pixels and m is 15. The division order matters, as each step drops its
    // remainder.
    int m = (6 * c - (9 * c) / 4) / 2;
    for (int r = 0; r < 8; r++)
        for (int k = 0; k < 2; k++) {
            SCOPED_TRACE(std::to_string(r) + (k ? " read-only" : ""));
            RECT rc;
            wvgrid_cell_rect(g, r, k, &rc);
            DWORD brush = k ? 0x808080 : 0x000000;
            // Inside the vertical bar, above the middle (codes 2, 3, 6, 7 reach the top).
            int bar_x = rc.left + m + (3 * c) / 8 + ((6 * c) / 8 - (3 * c) / 8) / 2;
            bool upper = r == 2 || r == 3 || r == 6 || r == 7;
            EXPECT_EQ(upper ? brush : 0xFFFFFFu, dib.raw(bar_x, rc.top + 2));
            // Inside the triangle, near its left side at mid height (codes 4 to 7).
            int tri_x = rc.left + m + (5 * c) / 4 + 2;
            EXPECT_EQ(r >= 4 ? brush : 0xFFFFFFu, dib.raw(tri_x, rc.top + h / 2));
            // This point lies close to the right edge, outside the glyph, and stays white for
            // every code.
            EXPECT_EQ(0xFFFFFFu, dib.raw(rc.right - c / 2 - 2, rc.top + h / 2));
        }
}
