// Typing, committing and moving with the keyboard.
#include "edit_fixture.h"

#include <cstring>
#include <vector>

namespace {

using Cell = std::pair<int, int>;

// The text a validator returns becomes the text of the message box. This one refuses every value,
// so input that converts well still fails to commit.
const char *refuse_all(HWND, void *) { return "no"; }
const char *refuse_at_length(HWND, void *)
{
    // The string is static because the caller gets a bare pointer into it, which must stay valid
    // after the return. Its 300 characters exceed the 255 that LongMessagesAreCutTo255Characters
    // expects to be shown.
    static std::string why(300, 'w');
    return why.c_str();
}
// Stands for an allocator that has run out of memory: the commit must then report the error and
// leave the row pointer null.
void *no_memory() { return nullptr; }
// One double for each of the 20 columns. The grid is handed this array as a record, and since it
// is static it keeps its contents between cases, so a test that reads it clears it first.
double spare_row[20];
void *spare() { return spare_row; }
int alloc_calls;
// Hands out the same record as spare() but counts the calls. The counter lasts for the whole run,
// so it has to be zeroed before each case.
void *counted_spare()
{
    alloc_calls++;
    return spare_row;
}

}  // namespace

TEST_F(GridEditTest, TypedNumberIsStoredOnDown)
{
    open_elements();
    type("12");
    EXPECT_TRUE(modified());
    // Typing digits marks the text as modified without entering typing mode, which is why the Down
    // below still commits and moves instead of going to the editor.
    EXPECT_EQ(0, WvGridIsEditing(grid));
    key(VK_DOWN);
    EXPECT_EQ(12.0, t.at(0, 0));
    EXPECT_EQ(Cell(1, 0), cur());
    EXPECT_EQ(1, count(WVGRID_NOTIFY_CHANGED, 1));
    // The editor now shows the cell that was moved to: row 1, column 0 holds 100.
    EXPECT_EQ("100", editor_text());
    EXPECT_TRUE(shown().empty());
}

TEST_F(GridEditTest, BadNumberKeepsTheCellAndTheText)
{
    open_elements();
    type("ab");
    key(VK_DOWN);
    ASSERT_EQ(1u, shown().size());
    EXPECT_EQ("Bad floating point format.", shown()[0].text);
    EXPECT_EQ("Error", shown()[0].caption);
    EXPECT_EQ(parent, shown()[0].owner);
    EXPECT_EQ(Cell(0, 0), cur());
    EXPECT_EQ("ab", editor_text());
    EXPECT_TRUE(modified());
    // A failed commit switches the grid into typing mode, so the user can correct the text in
    // place.
    EXPECT_EQ(1, WvGridIsEditing(grid));
    EXPECT_EQ(0, count(WVGRID_NOTIFY_CHANGED, 1));
    // Typing mode: the next keys edit the text; Esc reverts it.
    key(VK_DOWN);
    EXPECT_EQ(Cell(0, 0), cur());
    key(VK_ESCAPE);
    EXPECT_EQ("0", editor_text());
    EXPECT_EQ(0, WvGridIsEditing(grid));
    key(VK_DOWN);
    EXPECT_EQ(Cell(1, 0), cur());
    // There is still just the one message: neither the Down that stayed in the editor nor the one
    // after Esc tried to convert "ab" again.
    EXPECT_EQ(1u, shown().size());
}

TEST_F(GridEditTest, EscapePutsTheStoredValueBack)
{
    open_elements();
    type("9");
    key(VK_ESCAPE);
    EXPECT_EQ("0", editor_text());
    EXPECT_FALSE(modified());
    // The record was never touched, as typed text reaches it only through a commit.
    EXPECT_EQ(0.0, t.at(0, 0));
    EXPECT_EQ(0, count(WVGRID_NOTIFY_CHANGED, 1));
}

TEST_F(GridEditTest, TypingModeKeepsArrowsInTheEditor)
{
    open_elements();
    ASSERT_EQ(WVGRID_OK, WvGridSetCurrentCell(grid, 1, 1));
    key(VK_F3);
    EXPECT_EQ(1, WvGridIsEditing(grid));
    DWORD start = 0, end = 0;
    SendMessageA(editor(), EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
    // F3 puts the caret behind the last character of "101" with nothing selected, so start and end
    // are both 3.
    EXPECT_EQ(3u, start);
    EXPECT_EQ(3u, end);
    key(VK_LEFT);
    key_up(VK_LEFT);
    SendMessageA(editor(), EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
    EXPECT_EQ(2u, start);
    EXPECT_EQ(Cell(1, 1), cur());
    chr('7');
    // The caret stood at 2, after "10", so the 7 goes in before the last digit: "10" + "7" + "1".
    EXPECT_EQ("1071", editor_text());
    key(VK_RETURN);
    EXPECT_EQ(1071.0, t.at(1, 1));
    EXPECT_EQ(0, WvGridIsEditing(grid));
    // Return commits and leaves typing mode but does not move, unlike Down.
    EXPECT_EQ(Cell(1, 1), cur());
}

TEST_F(GridEditTest, TabStopsAtTheEdges)
{
    open_elements();
    struct Case {
        int col;
        // Columns 0 and 19 are the edges, where Tab stays put. Row 3 has rows above and below it,
        // so a Tab that wrapped to a neighbouring row would show up in the comparison.
        bool shift;
        int lands;
    } cases[] = {{19, false, 19}, {0, true, 0}, {5, false, 6}, {5, true, 4}};
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.col) + (c.shift ? " shift" : ""));
        ASSERT_EQ(WVGRID_OK, WvGridSetCurrentCell(grid, 3, c.col));
        // Shift is pressed and released within the case. Left down, it would carry over into the
        // next case, which tabs without it.
        if (c.shift)
            key(VK_SHIFT);
        key(VK_TAB);
        if (c.shift)
            key_up(VK_SHIFT);
        EXPECT_EQ(Cell(3, c.lands), cur());
    }
}

TEST_F(GridEditTest, NavigationSkipsColumnsThatCannotBeSelected)
{
    cols[1].flags = WVGRID_NOT_SELECTABLE;
    // With the last column barred, End has to settle on 18, and Right from 18 finds no column to
    // go to and stays.
    cols[19].flags = WVGRID_NOT_SELECTABLE;
    open_records();
    key(VK_RIGHT);
    EXPECT_EQ(Cell(0, 2), cur());
    key(VK_LEFT);
    EXPECT_EQ(Cell(0, 0), cur());
    key(VK_END);
    EXPECT_EQ(Cell(0, 18), cur());
    key(VK_RIGHT);
    EXPECT_EQ(Cell(0, 18), cur());
    key(VK_HOME);
    EXPECT_EQ(Cell(0, 0), cur());
}

TEST_F(GridEditTest, HomeAndEndWithControl)
{
    open_elements();
    ASSERT_EQ(WVGRID_OK, WvGridSetCurrentCell(grid, 4, 7));
    key(VK_CONTROL);
    key(VK_END);
    // Ctrl+End goes to the last row but the first column; the column 7 it started from is not
    // kept.
    EXPECT_EQ(Cell(19, 0), cur());
    EXPECT_TRUE(wvgrid_row_fully_visible(data(), 19));
    key(VK_HOME);
    EXPECT_EQ(Cell(0, 0), cur());
    EXPECT_EQ(0, data()->first_row);
    key_up(VK_CONTROL);
    // With Ctrl released the same key works along the row: it keeps row 0 and goes to column 19.
    key(VK_END);
    EXPECT_EQ(Cell(0, 19), cur());
    EXPECT_TRUE(wvgrid_col_fully_visible(data(), 19));
}

TEST_F(GridEditTest, PageDownMovesByTheVisibleRows)
{
    open_elements();
    int page = wvgrid_visible_rows(data());
    // Where not even one row is wholly visible the expected step is one row, so a page key still
    // moves.
    if (page < 1)
        page = 1;
    key(VK_NEXT);
    EXPECT_EQ(Cell(page, 0), cur());
    EXPECT_TRUE(wvgrid_row_fully_visible(data(), page));
    key(VK_PRIOR);
    EXPECT_EQ(Cell(0, 0), cur());
}

TEST_F(GridEditTest, ShiftExtendsTheSelection)
{
    struct Case {
        unsigned flags;
        int fill;
    } cases[] = {{0, 1}, {WVGRID_NO_FILL, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.flags);
        cols[0].flags = c.flags;
        open_records();
        key(VK_SHIFT);
        key(VK_DOWN);
        key(VK_DOWN);
        key_up(VK_SHIFT);
        // The selection is a RECT with columns in left and right and rows in top and bottom, where
        // right and bottom are exclusive. Two Downs from (0, 0) select rows 0 to 2 of column 0,
        // hence {0, 0, 1, 3}.
        RECT expected = {0, 0, 1, 3};
        EXPECT_TRUE(EqualRect(&expected, &data()->sel));
        // The current cell stays where the selection began; only the block grows.
        EXPECT_EQ(Cell(0, 0), cur());
        // A block of several cells reports fill as possible unless its column has WVGRID_NO_FILL.
        // Back on a single cell the report is 0.
        EXPECT_EQ(c.fill, last_fill());
        // An unshifted move drops the block.
        key(VK_RIGHT);
        EXPECT_EQ(1, data()->sel.right - data()->sel.left);
        EXPECT_EQ(1, data()->sel.bottom - data()->sel.top);
        EXPECT_EQ(0, last_fill());
        DestroyWindow(grid);
        grid = nullptr;
    }
}

TEST_F(GridEditTest, ReadOnlyColumnRefusesTyping)
{
    cols[0].flags = WVGRID_READ_ONLY;
    open_records();
    // The character and the Down together must produce exactly one message, so the refusal is not
    // repeated by the move.
    chr('5');
    key(VK_DOWN);
    ASSERT_EQ(1u, shown().size());
    EXPECT_EQ("This field cannot be modified.", shown()[0].text);
    EXPECT_EQ(0.0, t.at(0, 0));
    EXPECT_EQ(Cell(0, 0), cur());
    EXPECT_EQ(0, count(WVGRID_NOTIFY_CHANGED, 1));
}

TEST_F(GridEditTest, RefusedValueIsNotStored)
{
    cols[0].validate = refuse_all;
    open_records();
    type("5");
    key(VK_DOWN);
    ASSERT_EQ(1u, shown().size());
    EXPECT_EQ("no", shown()[0].text);
    EXPECT_EQ(0.0, t.at(0, 0));
    EXPECT_EQ(Cell(0, 0), cur());
    EXPECT_EQ(0, count(WVGRID_NOTIFY_CHANGED, 1));
    // A refusal leaves the changed flag of the grid clear as well, and the grid goes into typing
    // mode as it does after a bad number.
    EXPECT_EQ(0, WvGridGetChanged(grid));
    EXPECT_EQ(1, WvGridIsEditing(grid));
}

TEST_F(GridEditTest, RowWithoutRecordTakesOneFromTheAllocator)
{
    struct Case {
        void *(*alloc)();
        bool stored;
    } cases[] = {{no_memory, false}, {spare, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored);
        // Reset for each case, because a successful commit writes the new record into this array.
        t.rows[3] = nullptr;
        std::memset(spare_row, 0, sizeof spare_row);
        WvGridDef def = definition(5, t.rows.data(), 20, &column, 20);
        def.alloc_row = c.alloc;
        ASSERT_NE(nullptr, create(def, 400, 300));
        start();
        ASSERT_EQ(WVGRID_OK, WvGridSetCurrentCell(grid, 3, 2));
        // A row without a record has no value to show, so the editor is empty rather than "0".
        EXPECT_EQ("", editor_text());
        type("42");
        key(VK_DOWN);
        if (c.stored) {
            // The grid puts the allocated pointer into the caller's own row array and then stores
            // the value at the offset of its column, here the third double.
            EXPECT_EQ(spare_row, t.rows[3]);
            EXPECT_EQ(42.0, spare_row[2]);
            EXPECT_EQ(Cell(4, 2), cur());
            EXPECT_EQ(1, count(WVGRID_NOTIFY_CHANGED, 1));
            EXPECT_TRUE(shown().empty());
        } else {
            ASSERT_EQ(1u, shown().size());
            EXPECT_EQ("Out of memory trying to alloc array.", shown()[0].text);
            EXPECT_EQ(nullptr, t.rows[3]);
            EXPECT_EQ(Cell(3, 2), cur());
            EXPECT_EQ(0, count(WVGRID_NOTIFY_CHANGED, 1));
        }
        DestroyWindow(grid);
        grid = nullptr;
    }
}

TEST_F(GridEditTest, LongTextIsCommittedWhole)
{
    struct Row {
        char text[200];
    };
    // The row pointers point into recs, so recs must not grow or shrink while the grid is in use.
    std::vector<Row> recs(20);
    std::vector<void *> rows(20);
    for (int r = 0; r < 20; r++) {
        std::strcpy(recs[r].text, "old");
        rows[r] = &recs[r];
    }
    WvGridColumn text = column;
    text.type = WVGRID_TEXT;
    text.offset = 0;
    // The capacity counts the terminating zero: a field of 200 bytes holds at most 199 characters.
    text.text_capacity = sizeof recs[0].text;
    WvGridDef def = definition(1, rows.data(), 20, &text, 1);
    ASSERT_NE(nullptr, create(def, 400, 300));
    start();
    std::string typed(150, 'k');
    // Different first and last letters make a lost or shifted character at either end visible.
    typed[0] = 'A';
    typed[149] = 'Z';
    type(typed);
    EXPECT_EQ(typed, editor_text());
    key(VK_RETURN);
    EXPECT_EQ(typed, recs[0].text);
    EXPECT_EQ(1, count(WVGRID_NOTIFY_CHANGED, 1));
    // The editor takes no more than the field holds.
    type(std::string(300, 'q'));
    EXPECT_EQ(199u, editor_text().size());
    key(VK_RETURN);
    EXPECT_EQ(199u, std::strlen(recs[0].text));
}

TEST_F(GridEditTest, GridOfNoRowsTakesEveryInput)
{
    WvGridDef def{};
    def.mode = 5;
    def.row_count = 0;
    // One column description serves for all three columns in this mode. The row pointer array
    // stays null, which goes with a row count of 0.
    def.columns = &column;
    def.column_count = 3;
    ASSERT_NE(nullptr, create(def, 400, 300));
    UpdateWindow(grid);
    ASSERT_TRUE(focus_editor());
    const int keys[] = {VK_DOWN, VK_UP, VK_LEFT, VK_RIGHT, VK_NEXT, VK_PRIOR, VK_HOME, VK_END,
                        VK_TAB, VK_RETURN, VK_ESCAPE, VK_F3, VK_F4, 'A'};
    for (int k : keys) {
        // Each key goes in twice, once straight to the grid window and once through the key() of
        // the fixture.
        SendMessageA(grid, WM_KEYDOWN, k, 0);
        key(k);
    }
    key(VK_SHIFT);
    key(VK_DOWN);
    key(VK_END);
    key_up(VK_SHIFT);
    const WvGridData *g = data();
    // The points lie in the cell area, in the corner and in the column header. There are no cells
    // behind any of them, and the drags end 400 pixels lower, below the 300 pixel window.
    POINT pts[] = {{g->cells.left + 3, g->cells.top + 3}, {2, 2}, {g->cells.left + 3, 2}};
    for (POINT p : pts) {
        mouse(WM_LBUTTONDOWN, p.x, p.y, MK_LBUTTON);
        mouse(WM_MOUSEMOVE, p.x, p.y + 400, MK_LBUTTON);
        tick();
        mouse(WM_LBUTTONUP, p.x, p.y + 400);
        mouse(WM_RBUTTONDOWN, p.x, p.y);
        mouse(WM_LBUTTONDBLCLK, p.x, p.y);
    }
    tick();
    SendMessageA(grid, WM_VSCROLL, SB_PAGEDOWN, 0);
    UpdateWindow(grid);
    EXPECT_EQ(0, data()->first_row);
    EXPECT_EQ(nullptr, GetCapture());
    EXPECT_EQ(0, WvGridGetChanged(grid));
}

TEST_F(GridEditTest, RefusedValueAllocatesNoRow)
{
    struct Case {
        const char *typed;
        bool validates;
    } cases[] = {{"4x", false}, {"4", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        t.rows[3] = nullptr;
        alloc_calls = 0;
        column.validate = c.validates ? refuse_all : nullptr;
        WvGridDef def = definition(5, t.rows.data(), 20, &column, 20);
        def.alloc_row = counted_spare;
        ASSERT_NE(nullptr, create(def, 400, 300));
        start();
        ASSERT_EQ(WVGRID_OK, WvGridSetCurrentCell(grid, 3, 0));
        type(c.typed);
        key(VK_DOWN);
        EXPECT_EQ(0, alloc_calls);
        EXPECT_EQ(nullptr, t.rows[3]);
        EXPECT_EQ(1u, shown().size());
        EXPECT_EQ(0, WvGridGetChanged(grid));
        DestroyWindow(grid);
        grid = nullptr;
    }
}

TEST_F(GridEditTest, ModifiersReleasedWhileTypingAreReleasedForTheGrid)
{
    open_elements();
    key(VK_F3);
    // In typing mode these keys belong to the editor, yet the grid must still see both releases.
    // Otherwise the Down below would extend the selection and End would act as Ctrl+End.
    key(VK_SHIFT);
    key_up(VK_SHIFT);
    key(VK_CONTROL);
    key_up(VK_CONTROL);
    key(VK_RETURN);
    EXPECT_EQ(0, WvGridIsEditing(grid));
    key(VK_DOWN);
    EXPECT_EQ(Cell(1, 0), cur());
    EXPECT_EQ(1, data()->sel.bottom - data()->sel.top);  // moved, not extended
    key(VK_END);
    EXPECT_EQ(Cell(1, 19), cur());  // not Ctrl+End

    // Shift held when the editor loses the focus is not held any more.
    key(VK_SHIFT);
    // No release of Shift is sent here; losing the focus alone has to clear it.
    unfocus_editor();
    focus_editor();
    key(VK_UP);
    EXPECT_EQ(Cell(0, 19), cur());
    EXPECT_EQ(1, data()->sel.bottom - data()->sel.top);
}

TEST_F(GridEditTest, LongMessagesAreCutTo255Characters)
{
    cols[0].validate = refuse_at_length;
    open_records();
    type("5");
    key(VK_RETURN);
    ASSERT_EQ(1u, shown().size());
    EXPECT_EQ(std::string(255, 'w'), shown()[0].text);
}

TEST_F(GridEditTest, OwnerCommitsAndRevertsThroughKeysToTheGrid)
{
    open_elements();
    ASSERT_EQ(WVGRID_OK, WvGridSetCurrentCell(grid, 2, 3));
    SetWindowTextA(editor(), "3.5");
    // Setting the text from a program does not mark an edit control as modified, so the flag is
    // set by hand to make the grid see something to commit.
    SendMessageA(editor(), EM_SETMODIFY, TRUE, 0);
    // The key goes to the grid window itself, not to the editor as a typed key would, and has the
    // same effect.
    SendMessageA(grid, WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ(3.5, t.at(2, 3));
    EXPECT_EQ(Cell(2, 3), cur());
    EXPECT_EQ(1, count(WVGRID_NOTIFY_CHANGED, 1));
    SetWindowTextA(editor(), "8");
    SendMessageA(editor(), EM_SETMODIFY, TRUE, 0);
    SendMessageA(grid, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_EQ("3.5", editor_text());
    EXPECT_FALSE(modified());
    EXPECT_EQ(3.5, t.at(2, 3));
}
