// The title page on a real control: the tree of the two titles binding by
// the item's data, the tab kept across a change of title, the root
// disabling everything, help by tab and the tabs hidden at run time.
#include "object_page_fixture.h"

#include "control/proppages.h"
#include "control/register.h"
#include "objects/title.h"
#include "page_dialog_script.h"
#include "pages/titlepage.h"
#include "pages/titlepage_ids.h"

namespace {

// Pairs the class id with the function that makes the page. PageClassId below returns the same id,
// so the fixture asks for the page registered here.
COrvPropPageFactory g_factory(CLSID_OrvTitlePropPage, &OrvNewPropertyPage<CTitlePropPage>, L"Title  Property Page");

// These are the data values the tabs carry, not their positions. With the Font tab gone, Image
// still has data 6 but is the sixth tab, at index 5, so tests go through ChooseKind instead of
// passing these as indexes.
enum { kGeneral = 0, kLabel = 1, kLocation = 2, kBorder = 3, kInterior = 4, kFont = 5, kImage = 6 };

}  // namespace

// An explicit specialization has to stand outside the unnamed namespace, in the template's own
// scope, and before the first use that would instantiate it.
template <>
const CLSID& ObjectPageTest<CTitlePropPage>::PageClassId() { return CLSID_OrvTitlePropPage; }

namespace {

// Drives the page through its window and reads the results back from the control's Header and
// Footer, so each test compares what the page shows with what the objects hold.
class TitlePage : public ObjectPageTest<CTitlePropPage> {
protected:
    CTitlePropPage* Impl()
    {
        // The window's user slot holds a base class pointer. It is first read back as that type
        // and then downcast, so the compiler can apply any offset between base and derived class;
        // casting straight to CTitlePropPage would skip that.
        return static_cast<CTitlePropPage*>(
            reinterpret_cast<COlePropertyPage*>(GetWindowLongPtrW(window, DWLP_USER)));
    }
    void SelectItem(int item) { SelectTreeItem(Impl()->Tree(), window, ORV_IDC_TITLE_TREE, item); }
    std::wstring ItemText(int item)
    {
        std::wstring t;
        Impl()->Tree().GetItemText(item, &t);
        return t;
    }
    void ChooseKind(int kind)
    {
        int tab = Impl()->FindTabByData((DWORD)kind);
        // A fatal assertion leaves only this helper. The calling test goes on with the old tab
        // still chosen.
        ASSERT_GE(tab, 0);
        ChooseTab(ORV_IDC_TITLE_TABS, tab);
    }
};

TEST_F(TitlePage, OpensOnTheHeaderWithItsTextInLines)
{
    // Set before the page opens, so its first load has to pick them up. The lone \n is shown as
    // \r\n, which a multiline edit needs to break a line.
    ctrl->Header().Text().SetText(L"First line\nSecond line");
    ctrl->Header().SetAdjust(2);
    OpenPage();
    EXPECT_EQ((std::vector<std::wstring>{L"General", L"Label", L"Location", L"Border", L"Interior", L"Font", L"Image"}),
              TabTexts(ORV_IDC_TITLE_TABS));
    COrvTree& tree = Impl()->Tree();
    ASSERT_EQ(3, tree.GetCount());
    EXPECT_EQ(L"Titles", ItemText(0));
    EXPECT_EQ(L"Header", ItemText(1));
    EXPECT_EQ(L"Footer", ItemText(2));
    // The page opens on item 1, the Header, not on the root at item 0.
    EXPECT_EQ(1, tree.GetCurrentItem());
    EXPECT_EQ(&ctrl->Header(), Impl()->SelectedTitle());
    EXPECT_EQ(L"Right", Text(ORV_IDC_TITLE_ADJUST));
    EXPECT_EQ(121u, Impl()->HelpContext());
    SavePicture("title_page_general.png");

    ChooseKind(kLabel);
    EXPECT_EQ(L"First line\r\nSecond line", Text(170));
    SavePicture("title_page_label.png");
    // Indexed by kind. The two empty names fill places 0 and 1, whose pictures are saved above,
    // and the loop starts at kLocation, which is 2.
    static const char* names[] = {"", "", "title_page_location.png", "title_page_border.png",
                                  "title_page_interior.png", "title_page_font.png", "title_page_image.png"};
    for (int kind = kLocation; kind <= kImage; kind++) {
        ChooseKind(kind);
        SavePicture(names[kind]);
    }
}

TEST_F(TitlePage, GeneralTabWritesTheSelectedTitle)
{
    OpenPage();
    Pick(ORV_IDC_TITLE_ADJUST, L"Left");
    EXPECT_EQ(1, ctrl->Header().GetAdjust());
    SelectItem(2);
    EXPECT_EQ(&ctrl->Footer(), Impl()->SelectedTitle());
    BOOL showing = ctrl->Footer().GetIsShowing();
    Click(ORV_IDC_TITLE_SHOWING);
    // Both sides are reduced to bool, so a BOOL that is nonzero but not 1 still compares properly.
    EXPECT_EQ(!showing, ctrl->Footer().GetIsShowing() != FALSE);
    // Compares the Header with the Footer's old state, which relies on both titles starting out
    // alike.
    EXPECT_EQ(showing, ctrl->Header().GetIsShowing());
}

TEST_F(TitlePage, ChangingTheTitleKeepsTheTabAndShowsTheOtherTitlesValues)
{
    // The two types differ, so a page still showing the Header's border after the switch would
    // read Shadow instead of EtchedIn.
    ctrl->Header().Border().SetType(3);
    ctrl->Footer().Border().SetType(5);
    OpenPage();
    ChooseKind(kBorder);
    EXPECT_EQ(124u, Impl()->HelpContext());
    EXPECT_EQ(L"Shadow", Text(149));
    SelectItem(2);
    EXPECT_EQ(Impl()->FindTabByData(kBorder), Impl()->GetCurrentTab());
    EXPECT_EQ(L"EtchedIn", Text(149));
    // Help for the Border tab opens its topic.
    page->Help(L"C:\\nohelp");
    ASSERT_FALSE(seams.helps.empty());
    EXPECT_EQ(124u, (unsigned)seams.helps.back().data);
}

TEST_F(TitlePage, TheRootDisablesEveryControl)
{
    OpenPage();
    SelectItem(0);
    EXPECT_EQ(nullptr, Impl()->SelectedTitle());
    EXPECT_FALSE(Enabled(ORV_IDC_TITLE_ADJUST));
    EXPECT_FALSE(Enabled(ORV_IDC_TITLE_SHOWING));
    for (int kind = kLabel; kind <= kImage; kind++) {
        ChooseKind(kind);
        // One list of ids serves all the tabs; those not visible on the chosen tab are skipped.
        for (int id : {170, 183, 149, 153, 171, 173, 240, 476})
            if (Visible(id))
                EXPECT_FALSE(Enabled(id)) << kind << " " << id;
    }
    ChooseKind(kLabel);
    SavePicture("title_page_root.png");
    // Typing into the disabled text commits nothing.
    std::wstring before = ctrl->Header().Text().GetTextString();
    Type(170, L"typed");
    // A disabled edit cannot take the focus and so never reports losing it. The notification is
    // sent by hand to reach the commit code anyway.
    SendMessageW(window, WM_COMMAND, MAKEWPARAM(170, EN_KILLFOCUS), (LPARAM)Item(170));
    EXPECT_EQ(before, ctrl->Header().Text().GetTextString());
}

TEST_F(TitlePage, TheLabelTextCommitsToTheSelectedTitle)
{
    OpenPage();
    ChooseKind(kLabel);
    Type(170, L"One\r\nTwo");
    SendMessageW(window, WM_COMMAND, MAKEWPARAM(170, EN_KILLFOCUS), (LPARAM)Item(170));
    pump(1);
    EXPECT_EQ(L"One\r\nTwo", Text(170));
    SelectItem(2);
    // Going to the Footer and back makes the page reload the edit, so the last check reads the
    // Header's stored text and not what was left in the window.
    EXPECT_NE(L"One\r\nTwo", Text(170));
    SelectItem(1);
    EXPECT_EQ(L"One\r\nTwo", Text(170));
}

TEST_F(TitlePage, TheFontTabEditsTheSelectedTitlesFont)
{
    OpenPage();
    ChooseKind(kFont);
    for (int id = 238; id <= 241; id++)
        EXPECT_TRUE(Enabled(id)) << id;
    SelectItem(0);
    for (int id = 238; id <= 241; id++)
        EXPECT_FALSE(Enabled(id)) << id;
    // Selecting a title after the root must enable the font controls again.
    SelectItem(2);
    for (int id = 238; id <= 241; id++)
        EXPECT_TRUE(Enabled(id)) << id;
}

TEST_F(TitlePage, RunTimeWithoutTheFontElementHasNoFontTab)
{
    userMode = true;
    site.m_userMode = true;
    // The element is hidden before the page opens, since the tabs are checked as they stand right
    // after opening.
    ctrl->ShowChartEditorElement(126, FALSE);
    OpenPage();
    EXPECT_EQ((std::vector<std::wstring>{L"General", L"Label", L"Location", L"Border", L"Interior", L"Image"}),
              TabTexts(ORV_IDC_TITLE_TABS));
    for (int id = 238; id <= 242; id++)
        EXPECT_FALSE(Visible(id)) << id;
    // Changing tabs must not bring the font controls back either.
    for (int kind : {kLabel, kBorder, kImage}) {
        ChooseKind(kind);
        for (int id = 238; id <= 242; id++)
            EXPECT_FALSE(Visible(id)) << id;
    }
}

}  // namespace
