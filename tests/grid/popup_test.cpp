// The cell editor: a column's own editor callback and the choice popup.
#include "edit_fixture.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

// Record behind each grid row; the columns reach its members through offsetof, so the two fields
// can be reordered freely.
struct ChoiceRow {
    short choice;
    double value;
};

// Index that answer_menu returns as the picked item; -1 means nothing was picked.
int menu_answer;
// Gains one list of texts for each menu asked for, so its size also counts the menus.
std::vector<std::vector<std::string>> menus_shown;

int answer_menu(HWND, const char *const *texts, int count, int, int)
{
    menus_shown.emplace_back(texts, texts + count);
    return menu_answer;
}

int custom_calls;
double custom_seen;
const char *custom_answer;

// Notes the double it is handed and returns custom_answer: null ends the call quietly, a text is
// shown as a message.
const char *custom_editor(HWND, void *value)
{
    custom_calls++;
    custom_seen = *static_cast<double *>(value);
    return custom_answer;
}

size_t text_seen;
const char *note_text_length(HWND, void *value)
{
    text_seen = std::strlen(static_cast<const char *>(value));
    return nullptr;
}

// Timer callback, run by the menu's own message loop. It kills its timer first so that it fires
// once, then ends the menu that is blocking the test.
VOID CALLBACK close_menu(HWND, UINT, UINT_PTR id, DWORD)
{
    KillTimer(nullptr, id);
    EndMenu();
}

}  // namespace

class GridPopupTest : public GridEditTest {
protected:
    WvGridChoiceItem items[4] = {{10, "ten"}, {20, "twenty"}, {-1, "minus one"}, {70000, "too big"}};
    WvGridChoiceList list = {4, items, 0};
    ChoiceRow recs[20];
    void *rows[20];
    WvGridColumn pcols[2];
    WvGridMenuHook old_menu = nullptr;

    void SetUp() override
    {
        GridEditTest::SetUp();
        for (int r = 0; r < 20; r++) {
            // Row r starts with choice 10 ("ten") and value r + 0.5, so row 2 shows "2.5".
            recs[r] = {10, r + 0.5};
            rows[r] = &recs[r];
        }
        pcols[0] = column;
        pcols[0].type = WVGRID_CHOICE;
        pcols[0].offset = offsetof(ChoiceRow, choice);
        pcols[0].choices = &list;
        pcols[1] = column;
        pcols[1].offset = offsetof(ChoiceRow, value);
        menus_shown.clear();
        custom_calls = 0;
        custom_answer = nullptr;
        // From here F4 gets its answer from answer_menu instead of a real menu that would wait for
        // a user. The former hook is kept for TearDown.
        old_menu = WvGridSetMenuHook(answer_menu);
    }
    void TearDown() override
    {
        WvGridSetMenuHook(old_menu);
        GridEditTest::TearDown();
    }
    void open()
    {
        WvGridDef def = definition(1, rows, 20, pcols, 2);
        ASSERT_NE(nullptr, create(def, 400, 300));
        start();
    }
};

TEST_F(GridPopupTest, ChosenItemIsStored)
{
    // Answers are item indexes. -1 picks nothing; 3 picks 70000, which a short cannot hold, so the
    // field keeps 10 and no change is notified.
    struct Case {
        int answer;
        short stored;
        const char *shows;
        int changes;
    } cases[] = {{1, 20, "twenty", 1}, {-1, 10, "ten", 0}, {2, -1, "minus one", 1}, {3, 10, "ten", 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.answer);
        recs[0].choice = 10;
        open();
        EXPECT_EQ("ten", editor_text());
        menu_answer = c.answer;
        key(VK_F4);
        ASSERT_EQ(1u, menus_shown.size());
        std::vector<std::string> texts = {"ten", "twenty", "minus one", "too big"};
        EXPECT_EQ(texts, menus_shown[0]);
        EXPECT_EQ(c.stored, recs[0].choice);
        EXPECT_EQ(c.shows, editor_text());
        EXPECT_EQ(c.changes, count(WVGRID_NOTIFY_CHANGED, 1));
        EXPECT_EQ(WVGRID_MOUSE_IDLE, wvgrid_state.mouse_state);
        EXPECT_EQ(grid, wvgrid_state.focused);
        menus_shown.clear();
        // Each case opens a new grid; clearing the handle leaves no destroyed window in grid after
        // the last case.
        DestroyWindow(grid);
        grid = nullptr;
    }
}

TEST_F(GridPopupTest, ChoiceColumnSwallowsCharactersAndTypingMode)
{
    open();
    // In a choice column typed characters change neither the text nor the modify flag, and F3 does
    // not start editing.
    type("77");
    EXPECT_EQ("ten", editor_text());
    EXPECT_FALSE(modified());
    key(VK_F3);
    EXPECT_EQ(0, WvGridIsEditing(grid));
    EXPECT_TRUE(menus_shown.empty());
}

TEST_F(GridPopupTest, RightButtonOnAChoiceCellOpensThePopup)
{
    open();
    menu_answer = 1;
    POINT p = in_cell(4, 0);
    // The press first makes the cell current, then opens the popup; answer 1 stores 20 in row 4.
    mouse(WM_RBUTTONDOWN, p.x, p.y, MK_RBUTTON);
    EXPECT_EQ(std::make_pair(4, 0), cur());
    ASSERT_EQ(1u, menus_shown.size());
    EXPECT_EQ(20, recs[4].choice);
    EXPECT_EQ(nullptr, GetCapture());
    // The same through the editor, which passes it on in a choice column.
    menu_answer = 2;
    SendMessageA(editor(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(2, 2));
    EXPECT_EQ(2u, menus_shown.size());
    EXPECT_EQ(-1, recs[4].choice);
}

TEST_F(GridPopupTest, CustomEditorGetsTheConvertedText)
{
    pcols[1].custom_editor = custom_editor;
    open();
    // Row 2, column 1: the double column that has the callback.
    ASSERT_EQ(WVGRID_OK, WvGridSetCurrentCell(grid, 2, 1));
    // The callback must receive the typed text as a double, 7.25, not the 2.5 stored in the
    // record.
    type("7.25");
    key(VK_F4);
    EXPECT_EQ(1, custom_calls);
    EXPECT_EQ(7.25, custom_seen);
    EXPECT_TRUE(menus_shown.empty());
    EXPECT_EQ("2.5", editor_text());  // the cell's text back
    EXPECT_TRUE(shown().empty());

    custom_answer = "not now";
    // A returned text is shown once as a message and the editor counts as modified, unlike after
    // the null answer above.
    key(VK_F4);
    EXPECT_EQ(2, custom_calls);
    ASSERT_EQ(1u, shown().size());
    EXPECT_EQ("not now", shown()[0].text);
    EXPECT_TRUE(modified());
}

TEST_F(GridPopupTest, RealMenuClosesWithoutAChoice)
{
    WvGridSetMenuHook(nullptr);
    open();
    // Must be set before F4, because that key does not return until the menu closes. With no
    // window given, Windows picks the timer id and passes it to close_menu.
    UINT_PTR timer = SetTimer(nullptr, 0, 200, close_menu);
    ASSERT_NE(0u, timer);
    key(VK_F4);
    EXPECT_EQ(10, recs[0].choice);
    EXPECT_EQ(-1, list.chosen);
    EXPECT_EQ(0, count(WVGRID_NOTIFY_CHANGED, 1));
    EXPECT_EQ(WVGRID_MOUSE_IDLE, wvgrid_state.mouse_state);
    HWND popup = FindWindowExA(grid, nullptr, WVPOPUP_CLASS, nullptr);
    EXPECT_EQ(nullptr, popup);
}

TEST_F(GridPopupTest, TextNeverReachesAChoiceField)
{
    open();
    SetWindowTextA(editor(), "20");
    // Setting the text of an edit control clears its modify flag. It is raised by hand so that
    // Return meets text that looks typed.
    SendMessageA(editor(), EM_SETMODIFY, TRUE, 0);
    key(VK_RETURN);
    EXPECT_EQ(10, recs[0].choice);
    EXPECT_EQ(0, count(WVGRID_NOTIFY_CHANGED, 1));
    EXPECT_EQ("ten", editor_text());
}

TEST_F(GridPopupTest, CustomEditorReadsTheWholeText)
{
    struct Row {
        char text[1000];
    };
    std::vector<Row> recs(20);
    std::vector<void *> rows(20);
    for (int r = 0; r < 20; r++)
        rows[r] = &recs[r];
    WvGridColumn text = column;
    text.type = WVGRID_TEXT;
    text.offset = 0;
    text.text_capacity = sizeof recs[0].text;
    text.custom_editor = note_text_length;
    WvGridDef def = definition(1, rows.data(), 20, &text, 1);
    ASSERT_NE(nullptr, create(def, 400, 300));
    start();
    // 700 characters fit the 1000-byte field, so the callback must see them all.
    std::string long_text(700, 'w');
    SetWindowTextA(editor(), long_text.c_str());
    // Cleared so that a length left by an earlier call cannot pass for this one.
    text_seen = 0;
    key(VK_F4);
    EXPECT_EQ(700u, text_seen);
}
