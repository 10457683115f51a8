// The contour styles page on a real control: the tree of the styles with
// the used ones marked, the fill and line commits, Add, Remove and
// ResetStyles keeping the tree, the collection and the engine's list of the
// same length, and a styles file saved and loaded back.
#include "object_page_fixture.h"

#include "control/proppages.h"
#include "control/register.h"
#include "objects/contour.h"
#include "objects/contourstyle.h"
#include "objects/contourstylecollection.h"
#include "page_dialog_script.h"
#include "pages/stylespage.h"
#include "pages/stylespage_ids.h"

namespace {

COrvPropPageFactory g_factory(CLSID_OrvContourStylePropPage, &OrvNewPropertyPage<CContourStylePropPage>,
                              L"Contour Styles Property Page");

// Values stored as the tabs' data, not tab positions. ChooseKind looks up the tab that carries the
// value, so the tests do not depend on the order of the tabs.
enum { kGeneral = 0, kFill = 1, kLine = 2 };

}  // namespace

template <>
const CLSID& ObjectPageTest<CContourStylePropPage>::PageClassId() { return CLSID_OrvContourStylePropPage; }

namespace {

class StylesPage : public ObjectPageTest<CContourStylePropPage> {
protected:
    // Reached anew from the control at each call, so a test that adds, removes or loads styles
    // compares the page with the control's present state.
    CContour& Contour() { return ctrl->ChartGroups().Group().Contour(); }
    CContourStyleCollection& Styles() { return Contour().Styles(); }
    CContourStylePropPage* Impl()
    {
        return static_cast<CContourStylePropPage*>(
            reinterpret_cast<COlePropertyPage*>(GetWindowLongPtrW(window, DWLP_USER)));
    }
    COrvTree& Tree() { return Impl()->Tree(); }
    void SelectItem(int item) { SelectTreeItem(Tree(), window, ORV_IDC_STYLES_TREE, item); }
    void ChooseKind(int kind) { ChooseTab(ORV_IDC_STYLES_TABS, Impl()->FindTabByData((DWORD)kind)); }
    // The tree's styles, the collection and the engine's list agree.
    void ExpectSameCounts()
    {
        // The tree has one item more than the collection, its root: 100 styles make 101 items. The
        // count text covers the styles without the root and begins with a space.
        EXPECT_EQ(Styles().GetCount() + 1, Tree().GetCount());
        EXPECT_EQ(Styles().GetCount(), Styles().EngineCount());
        EXPECT_EQ(L" Count: " + std::to_wstring(Styles().GetCount()), Text(ORV_IDC_STYLES_COUNT));
    }
    std::wstring ItemText(int i)
    {
        std::wstring t;
        Tree().GetItemText(i, &t);
        return t;
    }
    FileDialogScript files;
};

TEST_F(StylesPage, TheRootShowsWhiteAndDisablesTheStyleControls)
{
    OpenPage();
    EXPECT_EQ(L"ContourStyles", ItemText(0));
    // With the root current no style is selected. That is the state behind the disabled controls
    // and the white colour checked below.
    EXPECT_EQ(0, Tree().GetCurrentItem());
    ExpectSameCounts();
    EXPECT_FALSE(Enabled(ORV_IDC_STYLES_REMOVE));
    EXPECT_FALSE(Enabled(ORV_IDC_STYLES_SAVE));
    EXPECT_TRUE(Enabled(ORV_IDC_STYLES_LOAD));
    EXPECT_TRUE(Enabled(ORV_IDC_STYLES_RESET));
    SavePicture("styles_page_general.png");
    ChooseKind(kFill);
    EXPECT_EQ(L"#ffffff", Text(ORV_IDC_STYLES_FILL_RGB));
    EXPECT_EQ(L"White", Text(ORV_IDC_STYLES_FILL_NAME));
    EXPECT_FALSE(Enabled(ORV_IDC_STYLES_FILL_RGB));
    EXPECT_FALSE(Enabled(ORV_IDC_STYLES_FILL_NAME));
    ChooseKind(kLine);
    EXPECT_FALSE(Enabled(ORV_IDC_STYLES_PATTERN));
    EXPECT_EQ(L"1", Text(ORV_IDC_STYLES_WIDTH));
}

TEST_F(StylesPage, FillAndLineCommitsWriteTheSelectedStyle)
{
    OpenPage();
    // Tree item 2 is used from here on, and without a second style the StyleAt(1) calls would have
    // nothing to refer to.
    ASSERT_GE(Styles().GetCount(), 2);
    SelectItem(2);
    EXPECT_EQ(L"Style2", ItemText(2));
    // Tree items count from the root at 0 and StyleAt counts styles from 0, so item 2 is the style
    // at index 1.
    EXPECT_EQ(Styles().StyleAt(1), Impl()->SelectedStyle());
    ChooseKind(kFill);
    EXPECT_TRUE(Enabled(ORV_IDC_STYLES_FILL_RGB));
    TypeAndLeave(ORV_IDC_STYLES_FILL_RGB, L"#00ff00", ORV_IDC_STYLES_FILL_NAME);
    // Green reads the same in both byte orders. The Red picked below is the one that shows the
    // order: GetColor gives 0x0000FF, with red in the low byte.
    EXPECT_EQ(0x00FF00, Styles().StyleAt(1)->Fill().GetColor());
    EXPECT_EQ(L"Green", Text(ORV_IDC_STYLES_FILL_NAME));
    SavePicture("styles_page_fill.png");
    Pick(ORV_IDC_STYLES_FILL_NAME, L"Red");
    EXPECT_EQ(0x0000FF, Styles().StyleAt(1)->Fill().GetColor());

    ChooseKind(kLine);
    Pick(ORV_IDC_STYLES_PATTERN, L"Dotted");
    EXPECT_EQ(4, Styles().StyleAt(1)->Line().GetPattern());
    // A negative width is taken as 0 and not refused. The check for no boxes at the end of the
    // test covers this commit as well.
    TypeAndLeave(ORV_IDC_STYLES_WIDTH, L"-3", ORV_IDC_STYLES_PATTERN);
    EXPECT_EQ(0, Styles().StyleAt(1)->Line().GetWidth());
    TypeAndLeave(ORV_IDC_STYLES_WIDTH, L"2", ORV_IDC_STYLES_PATTERN);
    EXPECT_EQ(2, Styles().StyleAt(1)->Line().GetWidth());
    SavePicture("styles_page_line.png");
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(StylesPage, AddRemoveAndResetKeepTreeCollectionAndEngineTogether)
{
    OpenPage();
    // The later counts are relative to this one: the two Adds make it two more, and the Remove
    // brings it back to one more.
    long before = Styles().GetCount();
    SelectItem(1);
    Click(ORV_IDC_STYLES_ADD);
    EXPECT_EQ(before + 1, Styles().GetCount());
    EXPECT_EQ(2, Tree().GetCurrentItem());  // after Style1, as Style2
    EXPECT_EQ(L"Style2", ItemText(2));
    ExpectSameCounts();
    SelectItem(0);
    Click(ORV_IDC_STYLES_ADD);
    EXPECT_EQ(1, Tree().GetCurrentItem());  // nothing selected: first
    ExpectSameCounts();
    // The style just added is still current at item 1, so Remove has a style to act on without
    // another SelectItem.
    Click(ORV_IDC_STYLES_REMOVE);
    EXPECT_EQ(before + 1, Styles().GetCount());
    ExpectSameCounts();
    Click(ORV_IDC_STYLES_RESET);
    // Reset gives a fixed number of styles, independent of how many there were before.
    EXPECT_EQ(100, Styles().GetCount());
    EXPECT_EQ(L" Count: 100", Text(ORV_IDC_STYLES_COUNT));
    ExpectSameCounts();
}

TEST_F(StylesPage, TheStylesTheLevelsUseAreMarked)
{
    // The number of levels and the styles are settled before the page opens, so the tree is built
    // and marked for exactly this state.
    Contour().Levels().SetNumLevels(10);
    Styles().Reset();
    OpenPage();
    ASSERT_EQ(100, Styles().GetCount());
    std::vector<bool> expected(100, false);
    for (long level = 1; level <= 10; level++) {
        VARIANT v;
        V_VT(&v) = VT_I4;
        V_I4(&v) = level;
        // CalcIndex counts styles from 1 and the vector from 0, hence the subtraction. If it gives
        // 100 for a level, the last element, 99, is marked.
        expected[Styles().CalcIndex(&v) - 1] = true;
    }
    int marked = 0;
    for (int i = 1; i <= 100; i++) {
        EXPECT_EQ(expected[i - 1], Tree().IsBold(i)) << i;
        marked += Tree().IsBold(i);
    }
    // Several levels may share one style, so the number of marks can be below 10, but ten levels
    // can never mark more than ten styles.
    EXPECT_GE(marked, 2);
    EXPECT_LE(marked, 10);
    SavePicture("styles_page_marked.png");

    // No more styles than levels: every style is used.
    std::vector<bool> all = OrvStylesInUse(5, 10, [](long) { return 1L; });
    // The callback names style 1 for whatever level it is asked about. Five marks instead of one
    // show that its answers do not decide the result when there are fewer styles than levels.
    EXPECT_EQ(std::vector<bool>(5, true), all);
    // The level never passes the number of levels.
    long asked = 0;
    // With 100 styles and 7 levels the callback does decide. Its answers run from 10 to 70 and so
    // stay within the styles, and seven calls are expected, one for each level.
    OrvStylesInUse(100, 7, [&](long level) {
        EXPECT_GE(level, 1);
        EXPECT_LE(level, 7);
        asked++;
        return level * 10;
    });
    EXPECT_EQ(7, asked);
}

TEST_F(StylesPage, AStylesFileSavedAndLoadedBackGivesTheSavedStyles)
{
    wchar_t tmp[MAX_PATH];
    GetTempPathW(MAX_PATH, tmp);
    std::wstring base = std::wstring(tmp) + L"styles_" + std::to_wstring(GetCurrentProcessId());
    DeleteFileW((base + L".sty").c_str());
    OpenPage();
    SelectItem(1);
    Click(ORV_IDC_STYLES_ADD);
    // A colour set directly on the collection, as a mark to recognise the saved styles by after
    // the reset and the load.
    Styles().StyleAt(0)->Fill().SetColor(0x123456);
    long saved = Styles().GetCount();
    files.save = base;
    Click(ORV_IDC_STYLES_SAVE);
    EXPECT_EQ(L"*.sty", files.initial);
    EXPECT_EQ(L"Contour Styles Files (*.sty)|*.sty|All Files (*.*)|*.*", files.filter);
    ASSERT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesW((base + L".sty").c_str()));
    Click(ORV_IDC_STYLES_RESET);
    // Shows that the reset really removed the mark; without this the check after the load could
    // pass although the load did nothing.
    EXPECT_NE(0x123456, Styles().StyleAt(0)->Fill().GetColor());
    files.open = base + L".sty";
    Click(ORV_IDC_STYLES_LOAD);
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_EQ(saved, Styles().GetCount());
    EXPECT_EQ(0x123456, Styles().StyleAt(0)->Fill().GetColor());
    ExpectSameCounts();

    // The test creates no file of this name, so the load fails on opening it. The styles loaded
    // before must stay, and the tree and the engine's list must still match them.
    files.open = base + L"_missing.sty";
    Click(ORV_IDC_STYLES_LOAD);
    EXPECT_EQ(std::vector<std::wstring>{L"Error in file access."}, BoxTexts());
    EXPECT_EQ(saved, Styles().GetCount());
    ExpectSameCounts();
}

}  // namespace
