// Shift and Ctrl across the grid's own focus moves, the thumb positions of
// grids longer and wider than 32767, and the keys the grid claims from a
// dialog's manager.
#include "edit_fixture.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using Cell = std::pair<int, int>;

// Where the editor's focus goes decides whether Shift and Ctrl stay held:
// the grid's own moves (hiding its editor to repaint or scroll send the
// focus to the grid and back) keep them, a loss to another window clears
// them.
TEST_F(GridEditTest, ShiftAndCtrlOutliveTheGridsOwnFocusMoves)
{
    struct Case {
        const char *to;
        bool kept;
    };
    for (const Case &c : {Case{"grid", true}, Case{"parent", false}, Case{"none", false}}) {
        SCOPED_TRACE(c.to);
        if (grid)
            DestroyWindow(grid);
        grid = nullptr;
        open_elements();
        key(VK_SHIFT);
        key(VK_CONTROL);
        ASSERT_EQ(1, wvgrid_state.shift);
        ASSERT_EQ(1, wvgrid_state.ctrl);
        HWND to = std::string(c.to) == "grid" ? grid : std::string(c.to) == "parent" ? parent : nullptr;
        SendMessageA(editor(), WM_KILLFOCUS, (WPARAM)to, 0);
        EXPECT_EQ(nullptr, wvgrid_state.focused);
        SendMessageA(editor(), WM_SETFOCUS, (WPARAM)to, 0);
        EXPECT_EQ(c.kept ? 1 : 0, wvgrid_state.shift);
        EXPECT_EQ(c.kept ? 1 : 0, wvgrid_state.ctrl);
        // The next Down extends the selection only while Shift stays held.
        key(VK_DOWN);
        EXPECT_EQ(c.kept ? 0 : 1, cur().first);
        EXPECT_EQ(c.kept ? 2 : 1, data()->sel.bottom - data()->sel.top);
        key_up(VK_SHIFT);
        key_up(VK_CONTROL);
    }
}

class LongGridTest : public GridEditTest {
protected:
    void open_long(int rows, int cols)
    {
        big = std::make_unique<DoubleRows>(rows, cols);
        ASSERT_NE(nullptr, create_doubles(*big, rows, cols, 400, 300));
        start();
    }
    // A scroll bar message as the bar sends it, the 16 bits of the position
    // in the high word.
    void thumb(bool rows, int code, int pos)
    {
        HWND bar = rows ? data()->vbar : data()->hbar;
        SendMessageA(grid, rows ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, (WORD)pos), (LPARAM)bar);
    }
    std::unique_ptr<DoubleRows> big;
};

// Positions past 32767 of both bars; the grid goes where the thumb says.
TEST_F(LongGridTest, ThumbPositionsAbove32767ReachTheirRowOrColumn)
{
    struct Case {
        bool rows;
        int code, pos, first;
    };
    open_long(40000, 3);
    const int last_first = data()->max_first_row;
    ASSERT_GT(last_first, 39900);
    for (const Case &c : {Case{true, SB_THUMBTRACK, 33000, 33000}, Case{true, SB_THUMBPOSITION, 32768, 32768},
                          Case{true, SB_THUMBTRACK, 65535, last_first}, Case{true, SB_THUMBTRACK, 100, 100},
                          Case{true, SB_THUMBPOSITION, 0, 0}}) {
        SCOPED_TRACE(c.pos);
        thumb(c.rows, c.code, c.pos);
        EXPECT_EQ(c.first, data()->first_row);
        EXPECT_EQ(c.first, GetScrollPos(data()->vbar, SB_CTL));
    }
    DestroyWindow(grid);
    grid = nullptr;

    open_long(2, 40000);
    ASSERT_NE(0, data()->hbar_height);
    for (const Case &c : {Case{false, SB_THUMBTRACK, 33000, 33000}, Case{false, SB_THUMBPOSITION, 39000, 39000},
                          Case{false, SB_THUMBTRACK, 7, 7}}) {
        SCOPED_TRACE(c.pos);
        thumb(c.rows, c.code, c.pos);
        EXPECT_EQ(c.first, data()->first_col);
        EXPECT_EQ(c.first, GetScrollPos(data()->hbar, SB_CTL));
    }
}

// The thumb of a 40,000-row grid dragged with the mouse: the bar's own
// tracking position (32 bits) takes the grid past row 32767.
TEST_F(LongGridTest, ADraggedThumbTakesTheGridPastRow32767)
{
    open_long(40000, 3);
    HWND bar = data()->vbar;
    SCROLLBARINFO info = {sizeof info};
    ASSERT_TRUE(GetScrollBarInfo(bar, OBJID_CLIENT, &info));
    RECT track;
    GetClientRect(bar, &track);
    const int x = (track.right - track.left) / 2;
    const int grab = (info.xyThumbTop + info.xyThumbBottom) / 2;
    // Where the bar itself puts the thumb's top for 33,000.
    SetScrollPos(bar, SB_CTL, 33000, FALSE);
    SCROLLBARINFO at = {sizeof at};
    ASSERT_TRUE(GetScrollBarInfo(bar, OBJID_CLIENT, &at));
    SetScrollPos(bar, SB_CTL, 0, FALSE);
    const int to = at.xyThumbTop + (grab - info.xyThumbTop);
    // Rows per pixel of the thumb's way.
    const int travel = (track.bottom - 2 * info.dxyLineButton) - (info.xyThumbBottom - info.xyThumbTop);
    const int per_pixel = travel > 0 ? 40000 / travel + 1 : 40000;
    PostMessageA(bar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, grab));
    for (int y = grab; y <= to; y += 8)
        PostMessageA(bar, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y));
    PostMessageA(bar, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, to));
    PostMessageA(bar, WM_LBUTTONUP, 0, MAKELPARAM(x, to));
    for (int i = 0; i < 5; i++) {
        pump();
        Sleep(10);
    }
    EXPECT_GT(data()->first_row, 32767);
    EXPECT_NEAR(33000, data()->first_row, 2 * per_pixel) << "as near as a pixel of the bar gets";
    EXPECT_EQ(data()->first_row, GetScrollPos(bar, SB_CTL));
}

// Inside a dialog the manager asks before it takes Tab for itself.
TEST_F(GridEditTest, TheGridAndItsEditorClaimTabFromTheDialogManager)
{
    open_elements();
    MSG tab = {editor(), WM_KEYDOWN, VK_TAB, 0};
    LRESULT editor_code = SendMessageA(editor(), WM_GETDLGCODE, VK_TAB, (LPARAM)&tab);
    EXPECT_TRUE(editor_code & DLGC_WANTTAB);
    EXPECT_TRUE(editor_code & DLGC_WANTARROWS) << "the edit control's own answer kept";
    LRESULT grid_code = SendMessageA(grid, WM_GETDLGCODE, VK_TAB, 0);
    EXPECT_TRUE(grid_code & DLGC_WANTTAB);
    EXPECT_TRUE(grid_code & DLGC_WANTARROWS);
}

}  // namespace
