// Creating a grid, its first notification, the current cell and cell
// addressing over the caller's rows.
#include "grid_fixture.h"

#include "dib_section.h"

namespace {

// Follows a grid from creation to destruction over memory the test owns: which cells exist, which
// can become current, and how editor text reaches a row. A typical test builds a WvGridDef or a
// DoubleRows table, creates the grid through the fixture, then drives it with public calls or
// messages to its editor. Results are read back from the caller's rows and from the fixture's logs
// of notifications and message boxes, which SetUp empties.
struct Record {
    double a;
    int b;
    char name[8];
};

}  // namespace

// The test runs no message loop before it reads the log, so the notification has to be sent during
// creation, not posted. Its wParam 0 agrees with the cleared changed flag, and its lParam is the
// grid's handle.
TEST_F(GridTest, CreationTellsTheParentBeforeReturning)
{
    DoubleRows t(3, 3);
    ASSERT_NE(nullptr, create_doubles(t, 3, 3));
    ASSERT_FALSE(notices().empty());
    EXPECT_EQ(WVGRID_NOTIFY_CHANGED, notices()[0].msg);
    EXPECT_EQ(0u, notices()[0].wp);
    EXPECT_EQ((LPARAM)grid, notices()[0].lp);
    EXPECT_EQ(0, WvGridGetChanged(grid));
    EXPECT_EQ(0, WvGridIsEditing(grid));
    EXPECT_EQ(GetParent(grid), parent);
    LONG style = GetWindowLongA(grid, GWL_STYLE);
    EXPECT_TRUE(style & WS_TABSTOP);
    EXPECT_TRUE(style & WS_CLIPCHILDREN);
}

TEST_F(GridTest, ColumnCountZeroGivesOneColumn)
{
    DoubleRows t(2, 1);
    ASSERT_NE(nullptr, create_doubles(t, 2, 0));
    EXPECT_EQ(1, data()->col_count);
    // A count of 0 is taken as 1, so column 0 is the only valid index and column 1 is already out
    // of range.
    EXPECT_EQ(WVGRID_FAIL_INDEX, WvGridSetCurrentCell(grid, 0, 1));
    EXPECT_EQ(WVGRID_OK, WvGridSetCurrentCell(grid, 1, 0));
}

TEST_F(GridTest, GridOfNoRowsPaintsAndTakesKeys)
{
    WvGridDef def = definition(5, nullptr, 0, &column, 3);
    ASSERT_NE(nullptr, create(def));
    DibSection dib(300, 200, 0x123456);
    WvGridPaintTo(grid, dib.dc(), nullptr);
    EXPECT_EQ(0xC0C0C0u, dib.raw(2, 2));  // the corner header
    SendMessageA(grid, WM_KEYDOWN, VK_DOWN, 0);
    SendMessageA(editor(), WM_KEYDOWN, VK_DOWN, 0);
    UpdateWindow(grid);
    EXPECT_EQ(WVGRID_FAIL_INDEX, WvGridSetCurrentCell(grid, 0, 0));
    EXPECT_STREQ("Origin row for Fill is empty.", WvGridFill(grid));
    EXPECT_EQ(0, WvGridGetChanged(grid));
}

TEST_F(GridTest, CurrentCellSkipsColumnsThatCannotBeSelected)
{
    WvGridColumn cols[4];
    for (WvGridColumn &c : cols) {
        c = column;
        c.offset = 0;
    }
    for (int k = 0; k < 4; k++)
        cols[k].offset = 8 * k;
    cols[1].flags = WVGRID_NOT_SELECTABLE;
    DoubleRows t(3, 4);
    WvGridDef def = definition(1, t.rows.data(), 3, cols, 4);
    ASSERT_NE(nullptr, create(def));
    int r = -1, c = -1;
    // Column 1 cannot be selected, so the request moves right to column 2 and still reports
    // success.
    EXPECT_EQ(WVGRID_OK, WvGridSetCurrentCell(grid, 0, 1));
    WvGridGetCurrentCell(grid, &r, &c);
    EXPECT_EQ(0, r);
    EXPECT_EQ(2, c);

    cols[2].flags = cols[3].flags = WVGRID_NOT_SELECTABLE;
    EXPECT_EQ(WVGRID_OK, WvGridSetCurrentCell(grid, 2, 0));
    // Columns 1 to 3 are now barred and the search does not turn back to column 0, so the call
    // fails. The flags changed after creation, so this holds only if the grid reads the caller's
    // array again.
    EXPECT_EQ(WVGRID_FAIL_INDEX, WvGridSetCurrentCell(grid, 1, 1));
    WvGridGetCurrentCell(grid, &r, &c);
    EXPECT_EQ(2, r);
    EXPECT_EQ(0, c);

    // Cells one step outside each edge of the 3 x 4 grid, plus one far row. A failed call must
    // leave (2, 0) current.
    struct Bad {
        int row, col;
    } bad[] = {{-1, 0}, {3, 0}, {0, -1}, {0, 4}, {100000, 0}};
    for (const Bad &b : bad) {
        SCOPED_TRACE(std::to_string(b.row) + ", " + std::to_string(b.col));
        EXPECT_EQ(WVGRID_FAIL_INDEX, WvGridSetCurrentCell(grid, b.row, b.col));
        WvGridGetCurrentCell(grid, &r, &c);
        EXPECT_EQ(2, r);
        EXPECT_EQ(0, c);
    }
}

TEST_F(GridTest, SettersOnANullOrForeignWindowDoNothing)
{
    WvGridSetChanged(nullptr, 1);
    WvGridSetChanged(parent, 1);
    EXPECT_EQ(0, WvGridGetChanged(nullptr));
    EXPECT_EQ(WVGRID_FAIL_INDEX, WvGridSetCurrentCell(parent, 0, 0));
    // Null is also what a successful fill returns, so the result alone does not tell a caller that
    // there was no grid.
    EXPECT_EQ(nullptr, WvGridFill(nullptr));
    int r = 7, c = 7;
    WvGridGetCurrentCell(nullptr, &r, &c);
    EXPECT_EQ(0, r);
    EXPECT_TRUE(notices().empty());
}

TEST_F(GridTest, ElementCellsLieAtTheirIndexTimesTheSize)
{
    DoubleRows t(4, 5);
    ASSERT_NE(nullptr, create_doubles(t, 4, 5));
    // In mode 5 the columns share one descriptor whose offset, 8, is the step between elements:
    // column 3 starts at 3 * 8 = 24 bytes.
    EXPECT_EQ(static_cast<char *>(t.rows[2]) + 24, wvgrid_cell_field(data(), 2, 3));
    char text[WVGRID_TEXT_MAX];
    wvgrid_cell_text(data(), 2, 3, text, sizeof text);
    EXPECT_STREQ("203", text);
    EXPECT_EQ(nullptr, wvgrid_cell_field(data(), 4, 0));
    EXPECT_EQ(nullptr, wvgrid_cell_field(data(), -1, 0));
    EXPECT_EQ(nullptr, wvgrid_cell_field(data(), 0, 5));
}

TEST_F(GridTest, ShortRowsHaveNoCellsPastTheirLength)
{
    Record recs[2] = {{1.5, 7, "ab"}, {2.5, 8, "cd"}};
    void *rows[2] = {&recs[0], &recs[1]};
    // Row 0 has three cells and row 1 only column 0, so (1, 2) reads as empty although
    // recs[1].name holds "cd".
    int lengths[2] = {3, 1};
    WvGridColumn cols[3] = {column, column, column};
    cols[0].offset = offsetof(Record, a);
    cols[1].offset = offsetof(Record, b);
    cols[1].type = WVGRID_INT32;
    cols[1].format = "%d";
    cols[2].offset = offsetof(Record, name);
    cols[2].type = WVGRID_TEXT;
    cols[2].text_capacity = sizeof recs[0].name;
    WvGridDef def = definition(1, rows, 2, cols, 3);
    def.row_lengths = lengths;
    ASSERT_NE(nullptr, create(def));
    char text[WVGRID_TEXT_MAX];
    wvgrid_cell_text(data(), 0, 2, text, sizeof text);
    EXPECT_STREQ("ab", text);
    wvgrid_cell_text(data(), 1, 2, text, sizeof text);
    EXPECT_STREQ("", text);
    EXPECT_EQ(nullptr, wvgrid_cell_field(data(), 1, 2));

    // A typed value for the missing cell stores nothing and changes nothing.
    ASSERT_EQ(WVGRID_OK, WvGridSetCurrentCell(grid, 1, 2));
    notices().clear();
    SetWindowTextA(editor(), "zz");
    // Text set from code does not mark the control as edited, so the flag is raised by hand to
    // make the move commit the text.
    SendMessageA(editor(), EM_SETMODIFY, TRUE, 0);
    EXPECT_EQ(WVGRID_OK, WvGridSetCurrentCell(grid, 0, 0));
    EXPECT_STREQ("cd", recs[1].name);
    EXPECT_EQ(0, count(WVGRID_NOTIFY_CHANGED, 1));
    EXPECT_EQ(0, WvGridGetChanged(grid));
    EXPECT_TRUE(shown().empty());
}

TEST_F(GridTest, CommittedTextIsConvertedAndStored)
{
    DoubleRows t(3, 3);
    ASSERT_NE(nullptr, create_doubles(t, 3, 3));
    ASSERT_EQ(WVGRID_OK, WvGridSetCurrentCell(grid, 1, 1));
    char text[64];
    GetWindowTextA(editor(), text, sizeof text);
    EXPECT_STREQ("101", text);
    notices().clear();
    SetWindowTextA(editor(), " 2.5 ");
    SendMessageA(editor(), EM_SETMODIFY, TRUE, 0);
    EXPECT_EQ(WVGRID_OK, WvGridSetCurrentCell(grid, 2, 2));
    EXPECT_EQ(2.5, t.at(1, 1));
    EXPECT_EQ(1, count(WVGRID_NOTIFY_CHANGED, 1));
    EXPECT_EQ(1, WvGridGetChanged(grid));

    // A bad number stays in the editor; the cell does not move.
    SetWindowTextA(editor(), "2.5q");
    SendMessageA(editor(), EM_SETMODIFY, TRUE, 0);
    // The pending text is committed before the move, so "2.5q" blocks a move to a valid cell: (2,
    // 2) stays current, its editor stays open and its 202 is untouched.
    EXPECT_EQ(WVGRID_FAIL_CONVERT, WvGridSetCurrentCell(grid, 0, 0));
    ASSERT_EQ(1u, shown().size());
    EXPECT_EQ("Bad floating point format.", shown()[0].text);
    EXPECT_EQ("Error", shown()[0].caption);
    EXPECT_EQ(parent, shown()[0].owner);
    int r, c;
    WvGridGetCurrentCell(grid, &r, &c);
    EXPECT_EQ(2, r);
    EXPECT_EQ(2, c);
    EXPECT_EQ(1, WvGridIsEditing(grid));
    EXPECT_EQ(202.0, t.at(2, 2));
}

TEST_F(GridTest, DestroyingTheFocusedGridForgetsIt)
{
    DoubleRows t(3, 3);
    ASSERT_NE(nullptr, create_doubles(t, 3, 3));
    ASSERT_TRUE(focus_editor());
    EXPECT_EQ(grid, wvgrid_state.focused);
    DestroyWindow(grid);
    grid = nullptr;
    EXPECT_EQ(nullptr, wvgrid_state.focused);
}

TEST_F(GridTest, UnknownTypeCodeStoresNothing)
{
    column.type = 12;
    DoubleRows t(3, 3);
    t.rows[1] = nullptr;
    WvGridDef def = definition(5, t.rows.data(), 3, &column, 3);
    // Row 1 is null and this allocator can only fail. The type code is refused first, so no row is
    // requested and the pointer stays null.
    def.alloc_row = [] { return static_cast<void *>(nullptr); };
    ASSERT_NE(nullptr, create(def));
    ASSERT_EQ(WVGRID_OK, WvGridSetCurrentCell(grid, 1, 1));
    notices().clear();
    SetWindowTextA(editor(), "5");
    SendMessageA(editor(), EM_SETMODIFY, TRUE, 0);
    EXPECT_EQ(WVGRID_FAIL_NOT_STORED, WvGridSetCurrentCell(grid, 0, 0));
    EXPECT_TRUE(shown().empty());  // the allocator was never asked
    EXPECT_EQ(0, count(WVGRID_NOTIFY_CHANGED, 1));
    EXPECT_EQ(nullptr, t.rows[1]);
}
