// The contour levels page on a real control: the tree of the levels, Add
// through the scripted "Add Contour Level" dialog, duplicates refused,
// Remove back to computed levels, the number of computed levels, and the
// levels file saved with its default extension and loaded back.
#include "object_page_fixture.h"

#include <algorithm>

#include "control/proppages.h"
#include "control/register.h"
#include "objects/contourlevels.h"
#include "pages/addcontourlevel.h"
#include "pages/levelspage.h"
#include "pages/levelspage_ids.h"
#include "page_dialog_script.h"

namespace {

// An object at namespace scope, so it is constructed before any test body runs. It carries the
// same class id that PageClassId returns, which OpenPage hands to OrvDllGetClassObject.
COrvPropPageFactory g_factory(CLSID_OrvContourLevelsPropPage, &OrvNewPropertyPage<CContourLevelsPropPage>,
                              L"Contour Levels Property Page");

}  // namespace

// The fixture declares PageClassId without a body, so the page type needs this specialization to
// link. It stands between the two unnamed namespaces because a specialization must be written in a
// namespace that encloses the template.
template <>
const CLSID& ObjectPageTest<CContourLevelsPropPage>::PageClassId() { return CLSID_OrvContourLevelsPropPage; }

namespace {

class LevelsPage : public ObjectPageTest<CContourLevelsPropPage> {
protected:
    CContourLevels& Levels() { return ctrl->ChartGroups().Group().Contour().Levels(); }
    // The dialog window's DWLP_USER slot is read as a COlePropertyPage pointer first and then cast
    // down to the page class. Valid after OpenPage has set `window`.
    CContourLevelsPropPage* Impl()
    {
        return static_cast<CContourLevelsPropPage*>(
            reinterpret_cast<COlePropertyPage*>(GetWindowLongPtrW(window, DWLP_USER)));
    }
    std::vector<std::wstring> Items()
    {
        std::vector<std::wstring> out;
        COrvTree& tree = Impl()->Tree();
        for (int i = 0; i < tree.GetCount(); i++) {
            std::wstring t;
            tree.GetItemText(i, &t);
            out.push_back(t);
        }
        return out;
    }
    // Starts at 1 to skip the root, so the result has one entry fewer than Items(): four levels
    // give five texts and four data values.
    std::vector<DWORD> Data()
    {
        std::vector<DWORD> out;
        COrvTree& tree = Impl()->Tree();
        for (int i = 1; i < tree.GetCount(); i++) {
            DWORD d = 0;
            tree.GetItemData(i, &d);
            out.push_back(d);
        }
        return out;
    }
    std::wstring Current()
    {
        std::wstring t;
        Impl()->Tree().GetItemText(Impl()->Tree().GetCurrentItem(), &t);
        return t;
    }
    void SelectItem(int item) { SelectTreeItem(Impl()->Tree(), window, ORV_IDC_LEVELS_TREE, item); }
    // Explicit levels, exactly these (the computed ones go).
    void Explicit(std::initializer_list<double> values)
    {
        // Compared in order with the collection further down, so callers list the values ascending
        // and without repeats.
        std::vector<double> wanted(values);
        // Adding comes before removing so that the collection is not emptied on the way: taking
        // out the last explicit level would turn the levels back to computed.
        for (double v : wanted)
            Levels().Add(v);
        for (double v : Levels().Levels())
            if (std::find(wanted.begin(), wanted.end(), v) == wanted.end())
                Levels().Remove(v);
        ASSERT_FALSE(Levels().GetComputed());
        ASSERT_EQ(wanted, Levels().Levels());
        Levels().GetUpdateCount(TRUE);
    }
    // Each script copies the current page seams, replaces its own entries and puts the earlier set
    // back when destroyed. Members are destroyed in reverse order, so `files` restores the set
    // that still holds the dialog script, and `dialogs` then restores the one before it.
    DialogScript dialogs;
    FileDialogScript files;
};

TEST_F(LevelsPage, AddPutsTheNewLevelInOrderAndSelectsIt)
{
    Explicit({1, 2, 4});
    OpenPage();
    EXPECT_EQ((std::vector<std::wstring>{L"ContourLevels", L"1", L"2", L"4"}), Items());
    EXPECT_EQ(L"ContourLevels", Current());
    SavePicture("levels_page_general.png");
    // The scripted dialog reads this value while the click is being handled, so it has to be set
    // before Click.
    dialogs.levelValue = 3;
    Click(ORV_IDC_LEVELS_ADD);
    EXPECT_EQ((std::vector<std::wstring>{L"ContourLevels", L"1", L"2", L"3", L"4"}), Items());
    EXPECT_EQ((std::vector<DWORD>{1, 2, 3, 4}), Data());
    EXPECT_EQ(L"3", Current());
    EXPECT_EQ(3, Impl()->SelectedLevel());
    EXPECT_EQ((std::vector<double>{1, 2, 3, 4}), Levels().Levels());
    // Boxes accumulate over the whole test. Finding none here means that the single box expected
    // below comes from the duplicate.
    EXPECT_TRUE(BoxTexts().empty());
    SavePicture("levels_page_added.png");

    // A value that already is a level.
    dialogs.levelValue = 2;
    Click(ORV_IDC_LEVELS_ADD);
    EXPECT_EQ(std::vector<std::wstring>{L"Duplicate entry found."}, BoxTexts());
    EXPECT_EQ((std::vector<double>{1, 2, 3, 4}), Levels().Levels());
    // The root and the four levels: the refused 2 left no extra item in the tree.
    EXPECT_EQ(5, Impl()->Tree().GetCount());

    // Cancel adds nothing.
    dialogs.answer = IDCANCEL;
    // 7 is not yet a level, so an unchanged list is due to the cancelled dialog and not to the
    // duplicate check.
    dialogs.levelValue = 7;
    Click(ORV_IDC_LEVELS_ADD);
    EXPECT_EQ((std::vector<double>{1, 2, 3, 4}), Levels().Levels());
}

TEST_F(LevelsPage, RemovingEveryLevelMakesThemComputedAgain)
{
    Explicit({1, 2});
    OpenPage();
    EXPECT_FALSE(Checked(ORV_IDC_LEVELS_DEFAULT));
    EXPECT_FALSE(Enabled(ORV_IDC_LEVELS_COUNT));
    EXPECT_FALSE(Enabled(ORV_IDC_LEVELS_COUNT_TEXT));
    // The root is current when the page opens, and it is not a level that could be removed.
    EXPECT_FALSE(Enabled(ORV_IDC_LEVELS_REMOVE));
    SelectItem(1);
    EXPECT_TRUE(Enabled(ORV_IDC_LEVELS_REMOVE));
    Click(ORV_IDC_LEVELS_REMOVE);
    EXPECT_EQ((std::vector<double>{2}), Levels().Levels());
    // The selection moves on to the remaining level, which lets the second Remove click work
    // without another SelectItem.
    EXPECT_EQ(L"2", Current());
    Click(ORV_IDC_LEVELS_REMOVE);
    EXPECT_TRUE(Levels().GetComputed());
    EXPECT_TRUE(Checked(ORV_IDC_LEVELS_DEFAULT));
    EXPECT_TRUE(Enabled(ORV_IDC_LEVELS_COUNT));
    EXPECT_EQ(L"ContourLevels", Current());
}

TEST_F(LevelsPage, TheNumberOfComputedLevelsIsWrittenAndRefusedWhenOutOfRange)
{
    OpenPage();
    ASSERT_TRUE(Levels().GetComputed());
    // Leaving the edit is what commits the number. The check box merely receives the focus; it is
    // not clicked, so the levels stay computed.
    TypeAndLeave(ORV_IDC_LEVELS_COUNT, L"15", ORV_IDC_LEVELS_DEFAULT);
    EXPECT_EQ(15, Levels().GetNumLevels());
    EXPECT_EQ(15u, Levels().Levels().size());
    EXPECT_EQ(16, Impl()->Tree().GetCount());  // the root and 15 levels
    EXPECT_EQ(L"15", Text(ORV_IDC_LEVELS_COUNT));
    TypeAndLeave(ORV_IDC_LEVELS_COUNT, L"500", ORV_IDC_LEVELS_DEFAULT);
    pump(3);
    EXPECT_EQ(15, Levels().GetNumLevels());
    // The count covers both edits: one box for 500 also means that 15 raised none.
    ASSERT_EQ(1u, BoxTexts().size());
    EXPECT_EQ(L"15", Text(ORV_IDC_LEVELS_COUNT));
}

TEST_F(LevelsPage, SaveAddsTheExtensionAndTheFileLoadsBack)
{
    wchar_t tmp[MAX_PATH];
    GetTempPathW(MAX_PATH, tmp);
    std::wstring base = std::wstring(tmp) + L"levels_" + std::to_wstring(GetCurrentProcessId());
    // A file left under this name would let the existence check below pass without a save. The
    // process id in the name keeps test programs running at the same time apart.
    DeleteFileW((base + L".lvl").c_str());
    Explicit({0.5, 1.5, 7});
    OpenPage();
    // The name is given without an extension, so the .lvl file found afterwards shows that the
    // page appended it.
    files.save = base;
    files.filterIndex = 1;
    Click(ORV_IDC_LEVELS_SAVE);
    EXPECT_EQ(L"*.lvl", files.initial);
    // The script turns each null between the filter's parts into a bar and stops at the double
    // null, so the text has no bar at its end.
    EXPECT_EQ(L"Contour Levels Files (*.lvl)|*.lvl|All Files (*.*)|*.*", files.filter);
    ASSERT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesW((base + L".lvl").c_str()));
    EXPECT_TRUE(BoxTexts().empty());

    // The levels are now 1.5, 7 and 9. The load has to bring 0.5 back and also drop 9, so merging
    // the file into the present levels would fail.
    Levels().Remove(0.5);
    Levels().Add(9);
    files.open = base + L".lvl";
    Click(ORV_IDC_LEVELS_LOAD);
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_EQ((std::vector<double>{0.5, 1.5, 7}), Levels().Levels());
    EXPECT_EQ((std::vector<std::wstring>{L"ContourLevels", L"0.5", L"1.5", L"7"}), Items());

    // A file that holds no levels: the message, and the levels as they were.
    std::wstring junk = base + L"_junk.lvl";
    HANDLE h = CreateFileW(junk.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD put = 0;
    // 20 is the length of the text without its terminator: 7 letters, 2 control characters and the
    // 11 characters of the rest.
    WriteFile(h, "garbage\x01\x02 not levels", 20, &put, nullptr);
    CloseHandle(h);
    files.open = junk;
    Click(ORV_IDC_LEVELS_LOAD);
    EXPECT_EQ(std::vector<std::wstring>{L"Error in file access."}, BoxTexts());
    EXPECT_EQ((std::vector<double>{0.5, 1.5, 7}), Levels().Levels());
}

TEST_F(LevelsPage, LevelsChangedOutsideAppearAfterThePaint)
{
    Explicit({1, 2});
    OpenPage();
    // This change goes to the collection directly and not through the page's buttons. The update
    // count is raised and a paint forced before the tree is read, since the page brings its tree
    // up to date when it paints.
    Levels().Add(5);
    Levels().IncUpdateCount();
    InvalidateRect(window, nullptr, TRUE);
    UpdateWindow(window);
    pump(3);
    EXPECT_EQ((std::vector<std::wstring>{L"ContourLevels", L"1", L"2", L"5"}), Items());
}

}  // namespace
