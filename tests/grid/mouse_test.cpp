// Clicks, dragging a selection with the auto-scroll timer, losing the
// capture, column resizing and the first click on an unfocused grid.
#include "edit_fixture.h"

#include "dib_section.h"

namespace {

using Cell = std::pair<int, int>;

}  // namespace

TEST_F(GridEditTest, DragBelowTheCellsScrollsOneRowPerTick)
{
    open_elements();
    POINT p = in_cell(2, 1);
    mouse(WM_LBUTTONDOWN, p.x, p.y, MK_LBUTTON);
    EXPECT_EQ(Cell(2, 1), cur());
    EXPECT_EQ(grid, GetCapture());
    EXPECT_EQ(WVGRID_MOUSE_SELECTING, wvgrid_state.mouse_state);
    const WvGridData *g = data();
    mouse(WM_MOUSEMOVE, p.x, g->cells.bottom + 5, MK_LBUTTON);
    int first = g->first_row;
    // The move below the cells scrolls at once, before any timer tick.
    EXPECT_GT(first, 0);
    for (int i = 0; i < 5; i++)
        tick();
    // Each tick adds one row until max_first_row. If the move left the first row at 1 and the
    // maximum were 4, five ticks would end at 4, not 6.
    int expected = first + 5 < g->max_first_row ? first + 5 : g->max_first_row;
    EXPECT_EQ(expected, g->first_row);
    EXPECT_EQ(1, g->sel.left);
    EXPECT_EQ(2, g->sel.top);
    // The bottom is exclusive, so 3 would mean that only the row of the click is selected.
    EXPECT_GT(g->sel.bottom, 3);
    EXPECT_EQ(1, last_fill());
    mouse(WM_LBUTTONUP, p.x, g->cells.bottom + 5);
    EXPECT_EQ(nullptr, GetCapture());
    EXPECT_EQ(WVGRID_MOUSE_IDLE, wvgrid_state.mouse_state);
    int after = g->first_row;
    // A tick after the release must change nothing, as the drag is over.
    tick();
    EXPECT_EQ(after, g->first_row);
}

TEST_F(GridEditTest, ManyTicksStopAtTheLargestFirstRow)
{
    open_elements();
    POINT p = in_cell(0, 0);
    mouse(WM_LBUTTONDOWN, p.x, p.y, MK_LBUTTON);
    mouse(WM_MOUSEMOVE, p.x, data()->cells.bottom + 30, MK_LBUTTON);
    // Forty ticks are more than the grid has rows, so the limit is certainly reached.
    for (int i = 0; i < 40; i++)
        tick();
    EXPECT_EQ(data()->max_first_row, data()->first_row);
    // Exclusive bottom: 20 means the selection ends with row 19, the last one.
    EXPECT_EQ(20, data()->sel.bottom);
    mouse(WM_LBUTTONUP, p.x, p.y);
}

TEST_F(GridEditTest, LosingTheCaptureEndsTheDrag)
{
    struct Case {
        const char *how;
        UINT msg;
    } cases[] = {{"cancel mode", WM_CANCELMODE}, {"capture taken", 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.how);
        open_elements();
        POINT p = in_cell(2, 1);
        mouse(WM_LBUTTONDOWN, p.x, p.y, MK_LBUTTON);
        ASSERT_EQ(grid, GetCapture());
        if (c.msg)
            SendMessageA(grid, c.msg, 0, 0);
        else
            SetCapture(parent);
        // Compared with the grid rather than with null, because in the second case the parent now
        // holds the capture.
        EXPECT_NE(grid, GetCapture());
        EXPECT_EQ(WVGRID_MOUSE_IDLE, wvgrid_state.mouse_state);
        // With the drag ended, neither moving below the cells nor a tick may scroll.
        mouse(WM_MOUSEMOVE, p.x, data()->cells.bottom + 5, MK_LBUTTON);
        tick();
        EXPECT_EQ(0, data()->first_row);
        // Gives back the capture that the parent took in the second case, so it does not reach
        // into later tests.
        ReleaseCapture();
        DestroyWindow(grid);
        grid = nullptr;
    }
}

TEST_F(GridEditTest, DragLeftOfTheCellsUnderCaptureScrollsLeft)
{
    // At 300 pixels the columns do not all fit, which leaves room to scroll sideways.
    open_elements(300, 300);
    ASSERT_GT(data()->max_first_col, 2);
    SendMessageA(grid, WM_HSCROLL, MAKEWPARAM(SB_THUMBTRACK, 3), 0);
    ASSERT_EQ(3, data()->first_col);
    POINT p = in_cell(1, 4);
    mouse(WM_LBUTTONDOWN, p.x, p.y, MK_LBUTTON);
    ASSERT_EQ(Cell(1, 4), cur());
    // Coordinates travel as 16-bit halves of the message parameter. Read without the sign, -20
    // would be 65516, far to the right, and the grid would scroll the wrong way.
    mouse(WM_MOUSEMOVE, -20, p.y, MK_LBUTTON);  // a negative x: left of everything
    EXPECT_EQ(2, data()->first_col);
    // The selection runs one column behind the scrolling: the first column goes from 3 to 2 while
    // the selection reaches 3, and after the tick they are 1 and 2. The right edge stays at 5,
    // just past the clicked column 4.
    EXPECT_EQ(3, data()->sel.left);
    EXPECT_EQ(5, data()->sel.right);
    tick();
    EXPECT_EQ(1, data()->first_col);
    EXPECT_EQ(2, data()->sel.left);
    mouse(WM_LBUTTONUP, -20, p.y);
    EXPECT_EQ(nullptr, GetCapture());
}

TEST_F(GridEditTest, ClickOnAColumnThatCannotBeSelectedStays)
{
    cols[3].flags = WVGRID_NOT_SELECTABLE;
    open_records();
    POINT p = in_cell(2, 3);
    mouse(WM_LBUTTONDOWN, p.x, p.y, MK_LBUTTON);
    EXPECT_EQ(Cell(0, 0), cur());
    // A refused click must not start a drag either, so neither the capture nor the mouse state
    // changes.
    EXPECT_EQ(nullptr, GetCapture());
    EXPECT_EQ(WVGRID_MOUSE_IDLE, wvgrid_state.mouse_state);
    // Headers and the corner do nothing.
    mouse(WM_LBUTTONDOWN, 2, 2, MK_LBUTTON);
    mouse(WM_LBUTTONDOWN, 2, in_cell(4, 0).y, MK_LBUTTON);
    EXPECT_EQ(Cell(0, 0), cur());
    EXPECT_EQ(nullptr, GetCapture());
}

TEST_F(GridEditTest, ColumnBorderDragSetsWidths)
{
    struct Case {
        const char *what;
        int dx;      // from the border, in characters
        bool shift;
    } cases[] = {{"wider, every column", 4, true}, {"narrower, this column", -3, false},
                 {"past the left edge", -40, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        open_elements(600, 300);
        WvGridData *g = data();
        const int k = 1;
        // The border is the last pixel of the column's pitch.
        int border = wvgrid_col_left(g, k) + wvgrid_col_pitch(g, k) - 1;
        int y = g->col_band.top + 2;
        // The move has to come before the click: hovering is what records that the pointer is on a
        // border and which column it belongs to.
        mouse(WM_MOUSEMOVE, border, y);
        ASSERT_EQ(1, wvgrid_state.on_border);
        ASSERT_EQ(k, wvgrid_state.border_col);
        mouse(WM_LBUTTONDOWN, border, y, MK_LBUTTON);
        EXPECT_EQ(WVGRID_MOUSE_RESIZING, wvgrid_state.mouse_state);
        EXPECT_EQ(grid, GetCapture());
        int x = border + c.dx * g->cw;
        mouse(WM_MOUSEMOVE, x, y, MK_LBUTTON);
        int left = wvgrid_col_left(g, k);
        // The expected width follows from the pointer position, cut off at the right edge of the
        // cells and divided into whole characters with the remainder dropped.
        int right = x < g->cells.right ? x : g->cells.right;
        int w = (right - left) / g->cw;
        // Dragging 40 characters to the left passes the start of a column only 10 wide and gives a
        // negative result, so the width stops at one character.
        if (w < 1)
            w = 1;
        // Shift is passed in the flags of the button release, and it makes the new width apply to
        // every column.
        mouse(WM_LBUTTONUP, x, y, c.shift ? MK_SHIFT : 0);
        EXPECT_EQ(WVGRID_MOUSE_IDLE, wvgrid_state.mouse_state);
        EXPECT_EQ(nullptr, GetCapture());
        EXPECT_EQ(nullptr, wvgrid_state.resize_dc);
        for (int i = 0; i < 20; i++) {
            SCOPED_TRACE(i);
            // Without Shift the other columns keep their initial width of 10.
            EXPECT_EQ(i == k || c.shift ? w : 10, g->widths[i]);
        }
        DestroyWindow(grid);
        grid = nullptr;
    }
}

TEST_F(GridEditTest, CancelModeEndsAResize)
{
    open_elements(600, 300);
    WvGridData *g = data();
    int border = wvgrid_col_left(g, 0) + wvgrid_col_pitch(g, 0) - 1;
    mouse(WM_MOUSEMOVE, border, 2);
    mouse(WM_LBUTTONDOWN, border, 2, MK_LBUTTON);
    ASSERT_NE(nullptr, wvgrid_state.resize_dc);
    mouse(WM_MOUSEMOVE, border + 30, 2, MK_LBUTTON);
    SendMessageA(grid, WM_CANCELMODE, 0, 0);
    EXPECT_EQ(nullptr, wvgrid_state.resize_dc);
    EXPECT_EQ(nullptr, GetCapture());
    EXPECT_EQ(WVGRID_MOUSE_IDLE, wvgrid_state.mouse_state);
    // The late release carries Shift, which would resize all columns if the resize were still
    // going on; column 5 is checked for that reason.
    mouse(WM_LBUTTONUP, border + 30, 2, MK_SHIFT);
    EXPECT_EQ(10, g->widths[0]);
    EXPECT_EQ(10, g->widths[5]);
}

TEST_F(GridEditTest, FirstClickOnAnUnfocusedGridOnlyFocusesIt)
{
    open_elements();
    unfocus_editor();
    ASSERT_EQ(nullptr, wvgrid_state.focused);
    LRESULT r = SendMessageA(grid, WM_MOUSEACTIVATE, (WPARAM)parent, MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN));
    // This answer activates the window and discards the click, so the current cell does not move.
    // Once the grid has the focus, the second click is let through.
    EXPECT_EQ(MA_ACTIVATEANDEAT, r);
    EXPECT_EQ(grid, wvgrid_state.focused);
    EXPECT_EQ(Cell(0, 0), cur());
    r = SendMessageA(grid, WM_MOUSEACTIVATE, (WPARAM)parent, MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN));
    EXPECT_EQ(MA_ACTIVATE, r);
}

TEST_F(GridEditTest, DoubleClickEntersTypingMode)
{
    open_elements();
    POINT p = in_cell(1, 2);
    // The messages come in the order Windows sends them for a double click: the first press and
    // release, then WM_LBUTTONDBLCLK in place of the second press.
    mouse(WM_LBUTTONDOWN, p.x, p.y, MK_LBUTTON);
    mouse(WM_LBUTTONUP, p.x, p.y);
    mouse(WM_LBUTTONDBLCLK, p.x, p.y, MK_LBUTTON);
    EXPECT_EQ(1, WvGridIsEditing(grid));
    EXPECT_EQ(Cell(1, 2), cur());
    DWORD start = 0, end = 0;
    SendMessageA(editor(), EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
    // As with F3, the caret ends up behind the three characters of "102".
    EXPECT_EQ(3u, start);
    EXPECT_EQ(3u, end);
}

TEST_F(GridEditTest, ClicksOnTheEditorReachTheGrid)
{
    open_elements();
    // Outside typing mode a click on the editor is a click on its cell.
    SendMessageA(editor(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    // The grid holds the capture, not the edit control that received the message.
    EXPECT_EQ(grid, GetCapture());
    SendMessageA(editor(), WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    EXPECT_EQ(nullptr, GetCapture());
    EXPECT_EQ(Cell(0, 0), cur());
}

TEST_F(GridEditTest, DestroyingTheGridEndsADragOrAResize)
{
    // The first round destroys the grid during a selection drag, the second during a column
    // resize.
    for (int resize = 0; resize < 2; resize++) {
        SCOPED_TRACE(resize);
        open_elements(600, 300);
        WvGridData *g = data();
        if (resize) {
            int border = wvgrid_col_left(g, 0) + wvgrid_col_pitch(g, 0) - 1;
            mouse(WM_MOUSEMOVE, border, 2);
            mouse(WM_LBUTTONDOWN, border, 2, MK_LBUTTON);
            ASSERT_NE(nullptr, wvgrid_state.resize_dc);
        } else {
            POINT p = in_cell(1, 1);
            mouse(WM_LBUTTONDOWN, p.x, p.y, MK_LBUTTON);
        }
        ASSERT_EQ(grid, GetCapture());
        DestroyWindow(grid);
        grid = nullptr;
        EXPECT_EQ(nullptr, GetCapture());
        // wvgrid_state outlives the window, so its device context, mouse state and focus handle
        // have to be cleared on destruction or the next grid would start with stale ones.
        EXPECT_EQ(nullptr, wvgrid_state.resize_dc);
        EXPECT_EQ(WVGRID_MOUSE_IDLE, wvgrid_state.mouse_state);
        EXPECT_EQ(nullptr, wvgrid_state.focused);
    }
}

TEST_F(GridEditTest, CursorFollowsFocusAndColumnBorders)
{
    open_elements(600, 300);
    const WvGridData *g = data();
    // Loading the same cursor resource again returns the same shared handle, which makes the
    // comparison with GetCursor below meaningful.
    HCURSOR cross = LoadCursorA(GetModuleHandleA(nullptr), "Cross");
    HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW), size_we = LoadCursor(nullptr, IDC_SIZEWE);
    ASSERT_NE(nullptr, cross);
    int border = wvgrid_col_left(g, 2) + wvgrid_col_pitch(g, 2) - 1;
    POINT inside = in_cell(3, 3);
    struct Case {
        bool focused;
        int x, y;
        // One character to the right of the border the pointer is over the next column and the
        // cross comes back. Without the focus the arrow is shown everywhere, even on a border.
        HCURSOR cursor;
    } cases[] = {{true, inside.x, inside.y, cross},
                 {true, border, g->col_band.top + 2, size_we},
                 {true, border + g->cw, g->col_band.top + 2, cross},
                 {false, inside.x, inside.y, arrow},
                 {false, border, g->col_band.top + 2, arrow}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y) + (c.focused ? " focused" : ""));
        if (c.focused)
            focus_editor();
        else
            unfocus_editor();
        mouse(WM_MOUSEMOVE, c.x, c.y);
        EXPECT_EQ(c.cursor, GetCursor());
    }
}
