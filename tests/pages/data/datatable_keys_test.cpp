// The keys of the data table editor with the keyboard focus really in its
// grid: Shift and Ctrl held across the grid's repaints and scrolls, and Tab
// and Shift+Tab moving between cells through the dialog manager.
#include "data_dialogs_fixture.h"

#include "grid/grid_internal.h"
#include "pages/datatabledlg.h"

namespace {

using Cell = std::pair<int, int>;

class DataTableKeysTest : public DataDialogTest {
protected:
    // The editor over a rows x 5 grid, shown, its grid's editor focused.
    bool Open(long rows)
    {
        Grid(rows, 5);
        dlg = std::make_unique<CDataTableDlg>();
        dlg->SetData(source.get());
        dlg->SetKind(ORV_TABLE_VALUES);
        if (!dlg->Create(parent, true))
            return false;
        pump(3);
        SetForegroundWindow(hwnd());
        SetFocus(grid());
        pump(2);
        return GetFocus() == editor();
    }
    void TearDown() override
    {
        SendMessageA(editor(), WM_KEYUP, VK_SHIFT, 0);
        SendMessageA(editor(), WM_KEYUP, VK_CONTROL, 0);
        if (dlg && !dlg->IsEnded())
            Command(hwnd(), ORV_IDC_TABLE_CANCEL);
        dlg.reset();
        DataDialogTest::TearDown();
    }
    HWND grid() const { return dlg->Grid(); }
    HWND editor() const { return grid() ? FindWindowExW(grid(), nullptr, L"Edit", nullptr) : nullptr; }
    HWND hwnd() const { return dlg->GetSafeHwnd(); }
    WvGridData* state() const { return wvgrid_data(grid()); }
    // A key as the keyboard gives it to the focused editor.
    void Key(int vk) { SendMessageA(editor(), WM_KEYDOWN, (WPARAM)vk, 0); }
    // The grid repaints: its editor is hidden meanwhile, which moves the
    // focus to the grid and back.
    void Repaint()
    {
        InvalidateRect(grid(), nullptr, FALSE);
        UpdateWindow(grid());
        pump(1);
    }
    Cell Current() const
    {
        int r = -1, c = -1;
        WvGridGetCurrentCell(grid(), &r, &c);
        return {r, c};
    }
    // Keys posted to the focused window and run through the dialog manager
    // as a modal dialog's loop runs them.
    void DialogKeys(const std::vector<std::pair<UINT, int>>& keys)
    {
        for (const auto& k : keys)
            PostMessageW(GetFocus(), k.first, (WPARAM)k.second, 1);
        for (int round = 0; round < 3; ++round) {
            MSG msg;
            while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
                if (!IsDialogMessageW(hwnd(), &msg)) {
                    TranslateMessage(&msg);
                    DispatchMessageW(&msg);
                }
            }
            Sleep(5);
        }
    }

    std::unique_ptr<CDataTableDlg> dlg;
};

TEST_F(DataTableKeysTest, ShiftDownExtendsTheSelectionAcrossAScroll)
{
    ASSERT_TRUE(Open(60)) << "the grid's editor has the keyboard focus";
    const int visible = wvgrid_visible_rows(state());
    ASSERT_LT(visible, 20) << "the grid shows fewer rows than the walk goes";
    Key(VK_SHIFT);
    for (int i = 0; i < 20; ++i) {
        Key(VK_DOWN);
        pump(1);
    }
    EXPECT_GT(state()->first_row, 0) << "the view scrolled";
    EXPECT_EQ(Current(), Cell(0, 0)) << "Shift held: the current cell stays";
    EXPECT_EQ(state()->sel.top, 0);
    EXPECT_EQ(state()->sel.bottom, 21);
    EXPECT_EQ(GetFocus(), editor());
}

// Ctrl pressed, then the grid repaints (and scrolls) before End arrives.
TEST_F(DataTableKeysTest, CtrlHeldAcrossRepaintsMakesEndAndHomeGoToTheCorners)
{
    struct Case {
        int key;
        Cell reached;
    };
    ASSERT_TRUE(Open(60));
    WvGridSetCurrentCell(grid(), 5, 2);
    Key(VK_CONTROL);
    for (const Case& c : {Case{VK_END, Cell(59, 0)}, Case{VK_HOME, Cell(0, 0)}, Case{VK_END, Cell(59, 0)}}) {
        SCOPED_TRACE(c.key);
        Repaint();
        Key(c.key);
        pump(1);
        EXPECT_EQ(Current(), c.reached);
    }
    SendMessageA(editor(), WM_KEYUP, VK_CONTROL, 0);
    Key(VK_HOME);
    EXPECT_EQ(Current(), Cell(59, 0)) << "Ctrl released: Home keeps the row";
}

TEST_F(DataTableKeysTest, TabAndShiftTabMoveBetweenCells)
{
    ASSERT_TRUE(Open(10));
    DialogKeys({{WM_KEYDOWN, VK_TAB}, {WM_KEYUP, VK_TAB}});
    EXPECT_EQ(Current(), Cell(0, 1));
    DialogKeys({{WM_KEYDOWN, VK_TAB}, {WM_KEYUP, VK_TAB}});
    EXPECT_EQ(Current(), Cell(0, 2));
    EXPECT_EQ(GetFocus(), editor()) << "the focus stays in the grid";
    DialogKeys({{WM_KEYDOWN, VK_SHIFT}, {WM_KEYDOWN, VK_TAB}, {WM_KEYUP, VK_TAB}, {WM_KEYUP, VK_SHIFT}});
    EXPECT_EQ(Current(), Cell(0, 1));
    EXPECT_EQ(GetFocus(), editor());
    // A typed value goes in with the Tab that leaves its cell.
    DialogKeys({{WM_CHAR, '4'}, {WM_CHAR, '2'}, {WM_KEYDOWN, VK_TAB}, {WM_KEYUP, VK_TAB}});
    EXPECT_EQ(Current(), Cell(0, 2));
    EXPECT_TRUE(Enabled(hwnd(), ORV_IDC_TABLE_APPLY));
    Command(hwnd(), ORV_IDC_TABLE_APPLY);
    EXPECT_EQ(data->GetDataValue(1, 2), 42.0);
}

}  // namespace
