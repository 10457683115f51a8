// The page utilities: pure rules as tables, combos on real windows, help
// lookup over real files, and the string table.
#include <gtest/gtest.h>
#include <windows.h>
#include <htmlhelp.h>

#include <string>
#include <vector>

#include "control/errorids.h"
#include "pages/orvproppage.h"
#include "pages/pageids.h"
#include "pages/pageutil.h"

namespace {

// Checks the page helpers directly, without creating a page. Pure rules run as tables of input and
// expected result, with the input or a label printed in most failure messages. Combo filling needs
// a real window, which the ComboTest fixture makes anew for each test; help lookup needs real
// files, which it creates step by step in a temporary folder and deletes at the end. The string
// tests read the program's own resources, so these must be linked in.
TEST(FramePlacement, ClampsToTheDesktop)
{
    // The largest allowed corner is the desktop size less the frame size: 1024 - 300 = 724 and 768
    // - 200 = 568. The result is true even when the point was already inside, as for 100,100; it
    // is false only when a coordinate is unset, and then neither one changes. 0x7FFFFFF0 would
    // overflow a LONG if the width were added to it, so that row guards the way the comparison is
    // written.
    struct Case { LONG x, y; LONG cx, cy; bool moved; LONG ex, ey; } cases[] = {
        {-50, 10, 300, 200, true, 0, 10},
        {10, -3, 300, 200, true, 10, 0},
        {900, 700, 300, 200, true, 724, 568},
        {100, 100, 300, 200, true, 100, 100},
        {724, 568, 300, 200, true, 724, 568},
        {0x7FFFFFF0, 5, 300, 200, true, 724, 5},
        {(LONG)0x80000000, 10, 300, 200, false, (LONG)0x80000000, 10},
        {10, (LONG)0x80000000, 300, 200, false, 10, (LONG)0x80000000},
    };
    RECT desktop = {0, 0, 1024, 768};
    for (const Case& c : cases) {
        POINT p = {c.x, c.y};
        EXPECT_EQ(c.moved, OrvClampFramePosition(&p, SIZE{c.cx, c.cy}, desktop)) << c.x << "," << c.y;
        EXPECT_EQ(c.ex, p.x) << c.x << "," << c.y;
        EXPECT_EQ(c.ey, p.y) << c.x << "," << c.y;
    }
}

TEST(Mnemonics, HiddenControlsLoseTheirAmpersand)
{
    // Hiding turns a leading & into !, and showing turns it back, so each pair of rows is a round
    // trip. In "&A&B" only the first mark changes. The result tells whether the text was altered,
    // so a caller can skip a needless window update.
    struct Case { const wchar_t* text; bool shown; bool changed; const wchar_t* out; } cases[] = {
        {L"&A&B", false, true, L"!A&B"},
        {L"!A&B", true, true, L"&A&B"},
        {L"&Width:", false, true, L"!Width:"},
        {L"!Width:", true, true, L"&Width:"},
        {L"&Width:", true, false, L"&Width:"},
        {L"Plain", false, false, L"Plain"},
        {L"", true, false, L""},
    };
    for (const Case& c : cases) {
        std::wstring t = c.text;
        EXPECT_EQ(c.changed, OrvApplyMnemonicRule(&t, c.shown)) << c.text;
        EXPECT_EQ(std::wstring(c.out), t) << c.text;
    }
}

TEST(TabState, RestoreChoosesTheSameLogicalTab)
{
    // After the first flag the state holds the number of tabs, the current index, that tab's data
    // and whether it had data. The tab is found again by its data, not its index: data 3 was at
    // index 3 and is now at index 2 of {1, 2, 3}. Data that is gone falls back to tab 0; -1 means
    // there is nothing to select.
    struct Case { const char* what; OrvTabState state; std::vector<DWORD> now; int expected; } cases[] = {
        {"no tabs now", {true, 3, 1, 7, true}, {}, -1},
        {"none was current", {true, 3, -1, 0, false}, {5, 6}, -1},
        {"no tabs were saved", {true, 0, 0, 0, false}, {5, 6}, 0},
        {"current tab had no data", {true, 2, 1, 0, false}, {5, 6}, 0},
        {"found at its new place", {true, 4, 3, 3, true}, {1, 2, 3}, 2},
        {"gone", {true, 4, 3, 9, true}, {1, 2, 3}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, OrvChooseRestoredTab(c.state, c.now)) << c.what;
}

TEST(EditNumbers, IntegersIgnoreTheLocale)
{
    // Blanks around the number and one sign are accepted; a blank inside, a hex prefix, a comma or
    // digits outside ASCII are not. Well-formed text that does not fit a LONG gets the range
    // message instead: 2147483647 passes, 2147483648 does not.
    struct Case { const wchar_t* text; UINT error; LONG value; } cases[] = {
        {L"12 ", 0, 12},
        {L"12\t", 0, 12},
        {L"  -7", 0, -7},
        {L"+5", 0, 5},
        {L"2147483647", 0, 2147483647},
        {L"-2147483648", 0, (LONG)0x80000000},
        {L"12a", ORV_IDS_PARSE_INT, 0},
        {L"", ORV_IDS_PARSE_INT, 0},
        {L"   ", ORV_IDS_PARSE_INT, 0},
        {L"1 2", ORV_IDS_PARSE_INT, 0},
        {L"0x10", ORV_IDS_PARSE_INT, 0},
        {L"1,5", ORV_IDS_PARSE_INT, 0},
        {L"+-1", ORV_IDS_PARSE_INT, 0},
        {L"99999999999", ORV_IDS_ERR_OUT_OF_RANGE, 0},
        {L"2147483648", ORV_IDS_ERR_OUT_OF_RANGE, 0},
        {L"\x0661\x0662", ORV_IDS_PARSE_INT, 0},
    };
    for (const Case& c : cases) {
        LONG v = 0;
        EXPECT_EQ(c.error, OrvParseEditLong(c.text, &v));
        // On failure only the error id is checked; what the output then holds is left open.
        if (c.error == 0) {
            EXPECT_EQ(c.value, v);
        }
    }
}

TEST(EditNumbers, DoublesAreFiniteAndUseAPoint)
{
    // Too small and too large differ: 1e-400 becomes 0 and is accepted, while 1e400 is out of
    // range. "nan" and "inf" get the range message too, not the syntax one. The C library would
    // read "0x1p3" as a hex float, so it has to be refused separately.
    struct Case { const wchar_t* text; UINT error; double value; } cases[] = {
        {L"12 ", 0, 12.0},
        {L"1.5", 0, 1.5},
        {L"-2.5e3", 0, -2500.0},
        {L"1e-400", 0, 0.0},
        {L"1,5", ORV_IDS_PARSE_REAL, 0},
        {L"12a", ORV_IDS_PARSE_REAL, 0},
        {L"", ORV_IDS_PARSE_REAL, 0},
        {L"0x1p3", ORV_IDS_PARSE_REAL, 0},
        {L"1e400", ORV_IDS_ERR_OUT_OF_RANGE, 0},
        {L"-1e400", ORV_IDS_ERR_OUT_OF_RANGE, 0},
        {L"nan", ORV_IDS_ERR_OUT_OF_RANGE, 0},
        {L"inf", ORV_IDS_ERR_OUT_OF_RANGE, 0},
    };
    for (const Case& c : cases) {
        // Starts at -1 so that the row expecting 0.0 proves a value was really stored.
        double v = -1;
        EXPECT_EQ(c.error, OrvParseEditDouble(c.text, &v));
        if (c.error == 0) {
            EXPECT_EQ(c.value, v);
        }
    }
}

TEST(EnumTables, IndexOfSearchesTheFirstGroup)
{
    EXPECT_EQ(7, EnumTableIndexOf(OrvEnumTable(70), 7));
    // A value that is not in the table gives 0, the same as a match on the first entry, so callers
    // cannot tell the two apart.
    EXPECT_EQ(0, EnumTableIndexOf(OrvEnumTable(73), 99));
    EXPECT_EQ(0, EnumTableIndexOf(OrvEnumTable(73), 1));
    EXPECT_EQ(6, EnumIndexOfForProperty(73, 7));
    // An unknown property id is tolerated and gives 0 as well.
    EXPECT_EQ(0, EnumIndexOfForProperty(9999, 3));
    EXPECT_EQ(10, EnumTableGroupSize(OrvEnumTable(70)));
    EXPECT_EQ(7, EnumTableGroupSize(OrvEnumTable(80)));
    EXPECT_EQ(16, EnumTableGroupSize(OrvEnumTable(82)));
    EXPECT_EQ(9, EnumTableValueAt(OrvEnumTable(70), 9));
    // An index past the end gives a usable value instead of failing.
    EXPECT_EQ(1, EnumTableValueAt(OrvEnumTable(73), 99));
}

class ComboTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // WS_POPUP lets the combo exist without a parent, and it is never shown. CBS_SORT is left
        // out on purpose for these tests: items must keep the order in which they were added, or
        // Item(0) would mean nothing.
        combo_ = CreateWindowExW(0, L"ComboBox", L"", CBS_DROPDOWN | WS_VSCROLL | WS_POPUP, 0, 0, 200, 200,
                                 nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(nullptr, combo_);
    }
    void TearDown() override { DestroyWindow(combo_); }
    std::wstring Item(int i)
    {
        // CB_GETLBTEXT takes no buffer size, so item texts must stay below 128 characters.
        wchar_t buf[128] = L"";
        SendMessageW(combo_, CB_GETLBTEXT, i, (LPARAM)buf);
        return buf;
    }
    HWND combo_ = nullptr;
};

TEST_F(ComboTest, ColorComboHoldsTheNameTable)
{
    // 227 colour names plus "(Automatic)" in front make 228.
    FillColorCombo(combo_, true);
    EXPECT_EQ(228, SendMessageW(combo_, CB_GETCOUNT, 0, 0));
    EXPECT_EQ(L"(Automatic)", Item(0));
    FillColorCombo(combo_, false);  /* not empty: left alone */
    EXPECT_EQ(228, SendMessageW(combo_, CB_GETCOUNT, 0, 0));
    // A filled combo is not refilled, so it must be emptied before the other variant can be
    // loaded.
    SendMessageW(combo_, CB_RESETCONTENT, 0, 0);
    FillColorCombo(combo_, false);
    EXPECT_EQ(227, SendMessageW(combo_, CB_GETCOUNT, 0, 0));
    EXPECT_NE(L"(Automatic)", Item(0));
    wchar_t name[64];
    ASSERT_TRUE(GetColorName(0, name, 64, false));
    EXPECT_EQ(Item(0), name);
}

TEST_F(ComboTest, EnumComboShowsTheDisplayNames)
{
    FillEnumCombo(combo_, OrvEnumTable(70), true);
    ASSERT_EQ(10, SendMessageW(combo_, CB_GETCOUNT, 0, 0));
    EXPECT_EQ(L"None", Item(0));
    EXPECT_EQ(L"Bevel", Item(9));
    // Unlike the colour combo, this one is replaced on a second fill: still 10 items, not 20, now
    // with the other names.
    FillEnumCombo(combo_, OrvEnumTable(70), false);
    ASSERT_EQ(10, SendMessageW(combo_, CB_GETCOUNT, 0, 0));
    EXPECT_EQ(L"BorderBevel", Item(9));
}

TEST(ColorNames, IndexAndSizeAreChecked)
{
    wchar_t buf[64];
    EXPECT_TRUE(GetColorName(0, buf, 64, true));
    EXPECT_STREQ(L"(Automatic)", buf);
    EXPECT_TRUE(GetColorName(227, buf, 64, true));
    // Valid indexes end at 227 with the automatic entry and at 226 without it. A failed call also
    // empties the buffer, so no old name remains in it.
    EXPECT_FALSE(GetColorName(228, buf, 64, true));
    EXPECT_STREQ(L"", buf);
    EXPECT_TRUE(GetColorName(226, buf, 64, false));
    EXPECT_FALSE(GetColorName(227, buf, 64, false));
    EXPECT_FALSE(GetColorName(-1, buf, 64, true));
    // Filled beforehand to show that a name which does not fit is cleared, not cut off:
    // "(Automatic)" needs 12 characters with its terminator.
    wchar_t small[4] = L"xyz";
    EXPECT_FALSE(GetColorName(0, small, 4, true));  /* "(Automatic)" does not fit */
    EXPECT_STREQ(L"", small);
    EXPECT_FALSE(GetColorName(0, nullptr, 64, true));
    EXPECT_FALSE(GetColorName(0, buf, 0, true));
}

std::wstring TempDir()
{
    wchar_t base[MAX_PATH];
    GetTempPathW(MAX_PATH, base);
    // The process id keeps parallel runs apart. GetTempPathW already ends its path with a
    // backslash.
    std::wstring dir = std::wstring(base) + L"orvhelp" + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(dir.c_str(), nullptr);
    return dir;
}

void Touch(const std::wstring& path)
{
    HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    // A failed assertion leaves only this function; the calling test goes on.
    ASSERT_NE(INVALID_HANDLE_VALUE, h);
    DWORD n;
    WriteFile(h, "x", 1, &n, nullptr);
    // The file was opened without sharing, so it must be closed before the lookup can open it for
    // reading.
    CloseHandle(h);
}

TEST(HelpLookup, GivenThenHelpDirectoryThenWindows)
{
    // Files appear from the lowest priority to the highest, so each step shows the new one winning
    // over what was found before.
    std::wstring dir = TempDir();
    std::wstring given = dir + L"\\Own.CHM";
    std::wstring inDir = dir + L"\\wyst3d8u.chm";
    std::wstring win = L"C:\\windows";
    /* Nothing readable: the Windows directory's file. */
    EXPECT_EQ(win + L"\\Help\\wyst3d8u.chm", OrvResolveHelpFile(given, dir, win));
    EXPECT_EQ(win + L"\\Help\\wyst3d8u.chm", OrvResolveHelpFile(L"", dir, win));
    Touch(inDir);
    EXPECT_EQ(inDir, OrvResolveHelpFile(given, dir, win));
    EXPECT_EQ(inDir, OrvResolveHelpFile(L"", dir, win));
    Touch(given);
    EXPECT_EQ(given, OrvResolveHelpFile(given, dir, win));
    /* A directory is no help file. */
    EXPECT_EQ(inDir, OrvResolveHelpFile(dir, dir, win));
    // RemoveDirectoryW only removes an empty folder, so the files go first.
    DeleteFileW(given.c_str());
    DeleteFileW(inDir.c_str());
    RemoveDirectoryW(dir.c_str());
}

TEST(HelpLookup, ExtensionChoosesTheHelpSystem)
{
    // The extension is compared without regard to case, and needs its dot: plain "chm" goes to
    // WinHelp. Context 0 opens the default topic of a .chm file. Context 1 means the contents page
    // for a .hlp file but is an ordinary context for .chm. The context itself is passed through
    // unchanged in each row.
    struct Case { const wchar_t* file; DWORD context; bool html; UINT command; } cases[] = {
        {L"a\\b.CHM", 7, true, HH_HELP_CONTEXT},
        {L"a\\b.chm", 0, true, HH_DISPLAY_TOPIC},
        {L"a\\b.cHm", 1, true, HH_HELP_CONTEXT},
        {L"a\\b.hlp", 1, false, HELP_CONTENTS},
        {L"a\\b.hlp", 162, false, HELP_CONTEXT},
        {L"chm", 5, false, HELP_CONTEXT},
    };
    for (const Case& c : cases) {
        OrvHelpCall call = OrvChooseHelpCall(c.file, c.context);
        EXPECT_EQ(c.html, call.html) << c.file;
        EXPECT_EQ(c.command, call.command) << c.file;
        EXPECT_EQ(c.context, call.context) << c.file;
    }
}

TEST(StringTable, HoldsEveryPageText)
{
    // A missing string loads as empty, so this finds captions without a resource.
    for (UINT id : ORV_PAGE_CAPTION_IDS)
        EXPECT_FALSE(LoadResString(id).empty()) << id;
    // The ids are written as numbers to pin the resource values themselves; renumbering a constant
    // would otherwise go unnoticed.
    struct Case { UINT id; const wchar_t* text; } cases[] = {
        {101, L"Invalid index is used."},
        {103, L"Value is not within allowable range."},
        {106, L"Duplicate entry found."},
        {115, L"(Undefined)"},
        {116, L"Title  Property Page"},
        {130, L"ChartArea"},
        {241, L"&ColumnCount"},
        {244, L"Data conversion not provided. Changing layouts will erase all data.\r\nDo you wish to continue?"},
        {1000, L"Quorlane Plexa"},
        {61712, L"Please enter an integer."},
        {61713, L"Please enter a number."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(std::wstring(c.text), LoadResString(c.id)) << c.id;
}

TEST(StringTable, EveryCallGivesItsOwnString)
{
    // Both results are held at once: if the loader returned a shared buffer, the second call would
    // overwrite the first text.
    std::wstring a = LoadResString(ORV_IDS_PARSE_INT);
    std::wstring b = LoadResString(ORV_IDS_PARSE_REAL);
    EXPECT_EQ(L"Please enter an integer.", a);
    EXPECT_EQ(L"Please enter a number.", b);
    EXPECT_TRUE(LoadResString(4242).empty());
}

}  // namespace
