// The chart style page on a real control: the tree of the chart group and
// its styles, Add after the selected style with the items renumbered, a
// refused Remove, the symbol and line families, a style added by the host
// shown after the next paint, and the tabs at run time.
#include "object_page_fixture.h"

#include "control/proppages.h"
#include "control/register.h"
#include "objects/chartgroup.h"
#include "objects/chartstyle.h"
#include "objects/chartstylecollection.h"
#include "page_dialog_script.h"
#include "pages/chartstylepage.h"
#include "pages/chartstylepage_ids.h"

namespace {

// Defined at namespace scope, so it is constructed during static initialisation, before a test
// body can open the page by its CLSID.
COrvPropPageFactory g_factory(CLSID_OrvChartStylePropPage, &OrvNewPropertyPage<CChartStylePropPage>,
                              L"ChartStyles Property Page");

}  // namespace

// An explicit specialisation has to stand in a namespace that encloses the template, so the
// unnamed namespace is closed before it and reopened after it. It must also come before the
// fixture class below, which instantiates the template.
template <>
const CLSID& ObjectPageTest<CChartStylePropPage>::PageClassId() { return CLSID_OrvChartStylePropPage; }

namespace {

class ChartStylePage : public ObjectPageTest<CChartStylePropPage> {
protected:
    CChartStyleCollection& Styles() { return ctrl->ChartGroups().Group().Styles(); }
    // The window's user slot holds a bare integer, so it is first read back as COlePropertyPage*
    // and only then cast down. The static_cast lets the compiler adjust the address if that base
    // does not sit at offset zero; one reinterpret_cast to the derived type would skip this.
    CChartStylePropPage* Impl()
    {
        return static_cast<CChartStylePropPage*>(
            reinterpret_cast<COlePropertyPage*>(GetWindowLongPtrW(window, DWLP_USER)));
    }
    COrvTree& Tree() { return Impl()->Tree(); }
    // Item 0 is the group, so item n stands for StyleAt(n - 1).
    void SelectItem(int item) { SelectTreeItem(Tree(), window, ORV_IDC_CHARTSTYLE_TREE, item); }
    std::vector<std::wstring> Items()
    {
        std::vector<std::wstring> out;
        for (int i = 0; i < Tree().GetCount(); i++) {
            std::wstring t;
            Tree().GetItemText(i, &t);
            out.push_back(t);
        }
        return out;
    }
    void AppendStyle()
    {
        // VT_ERROR with DISP_E_PARAMNOTFOUND is how Automation passes an optional argument that
        // was left out.
        VARIANT none;
        V_VT(&none) = VT_ERROR;
        V_ERROR(&none) = DISP_E_PARAMNOTFOUND;
        IDispatch* d = Styles().Add(&none);
        if (d)
            d->Release();
    }
    // Only adds, so a collection that already holds more than n fails the assertion. That ASSERT
    // returns from this helper alone; the calling test runs on.
    void HaveStyles(long n)
    {
        while (Styles().GetCount() < n)
            AppendStyle();
        ASSERT_EQ(n, Styles().GetCount());
    }
};

TEST_F(ChartStylePage, TheGroupItemDisablesTheFamiliesAndRemove)
{
    HaveStyles(2);
    OpenPage();
    EXPECT_EQ((std::vector<std::wstring>{L"LineStyle", L"SymbolStyle"}), TabTexts(ORV_IDC_CHARTSTYLE_TABS));
    EXPECT_EQ((std::vector<std::wstring>{L"ChartGroup1", L"Style1", L"Style2"}), Items());
    EXPECT_EQ(0, Tree().GetCurrentItem());
    EXPECT_EQ(nullptr, Impl()->SelectedStyle());
    EXPECT_FALSE(Enabled(ORV_IDC_CHARTSTYLE_REMOVE));
    EXPECT_TRUE(Enabled(ORV_IDC_CHARTSTYLE_ADD));
    EXPECT_FALSE(Enabled(510));
    EXPECT_EQ(L" Count: 2", Text(ORV_IDC_CHARTSTYLE_COUNT));
    SavePicture("chartstyle_page_group.png");
    SelectItem(1);
    EXPECT_TRUE(Enabled(510));
    EXPECT_TRUE(Enabled(ORV_IDC_CHARTSTYLE_REMOVE));
    SavePicture("chartstyle_page_line.png");
}

TEST_F(ChartStylePage, AddGoesAfterTheSelectedStyleAndRenumbers)
{
    HaveStyles(3);
    // Names are useless for tracking a style here, since "Style3" labels a different object after
    // the Add. The pointers show which one moved.
    CChartStyle* second = Styles().StyleAt(1);
    CChartStyle* third = Styles().StyleAt(2);
    OpenPage();
    SelectItem(2);
    Click(ORV_IDC_CHARTSTYLE_ADD);
    EXPECT_EQ((std::vector<std::wstring>{L"ChartGroup1", L"Style1", L"Style2", L"Style3", L"Style4"}), Items());
    ASSERT_EQ(4, Styles().GetCount());
    EXPECT_EQ(second, Styles().StyleAt(1));
    EXPECT_EQ(third, Styles().StyleAt(3));  // the old third is now the fourth
    // Item 2 was StyleAt(1), so the new style lands at index 2, which is item 3, and the selection
    // moves to it.
    EXPECT_EQ(3, Tree().GetCurrentItem());
    EXPECT_EQ(Styles().StyleAt(2), Impl()->SelectedStyle());
    EXPECT_EQ(L" Count: 4", Text(ORV_IDC_CHARTSTYLE_COUNT));
    DWORD data = 0;
    Tree().GetItemData(3, &data);
    // Item data is a DWORD, so the pointer is narrowed the same way before comparing.
    EXPECT_EQ((DWORD)(uintptr_t)Styles().StyleAt(2), data);
}

TEST_F(ChartStylePage, ARefusedRemoveIsShownAndChangesNothing)
{
    OpenPage();
    long count = Styles().GetCount();
    ASSERT_GE(count, 1);
    // The chart's one series keeps its style.
    while (Styles().GetCount() > 1) {
        // The count is also the last style's item: with three styles, items 3 and 2 go and the
        // loop stops at one.
        SelectItem(Styles().GetCount());
        Click(ORV_IDC_CHARTSTYLE_REMOVE);
    }
    // Drops boxes recorded so far, so the exact comparison below sees only the last click.
    seams.boxes.clear();
    SelectItem(1);
    Click(ORV_IDC_CHARTSTYLE_REMOVE);
    EXPECT_EQ(std::vector<std::wstring>{L"ChartStyle in use."}, BoxTexts());
    EXPECT_EQ(1, Styles().GetCount());
    EXPECT_EQ((std::vector<std::wstring>{L"ChartGroup1", L"Style1"}), Items());
    EXPECT_EQ(L" Count: 1", Text(ORV_IDC_CHARTSTYLE_COUNT));
}

TEST_F(ChartStylePage, SymbolAndLineFamiliesWriteTheSelectedStyle)
{
    HaveStyles(2);
    OpenPage();
    SelectItem(2);
    ChooseTab(ORV_IDC_CHARTSTYLE_TABS, 1);
    Pick(500, L"Diamond");
    EXPECT_EQ(5, Styles().StyleAt(1)->Symbol().GetShape());
    // A negative entry is stored as 0, neither kept as -3 nor ignored.
    TypeAndLeave(501, L"-3", 500);
    EXPECT_EQ(0, Styles().StyleAt(1)->Symbol().GetSize());
    SavePicture("chartstyle_page_symbol.png");
    ChooseTab(ORV_IDC_CHARTSTYLE_TABS, 0);
    Pick(510, L"Dotted");
    EXPECT_EQ(4, Styles().StyleAt(1)->Line().GetPattern());
    // The first style must stay untouched, which shows that the edit reached the selected style
    // alone.
    EXPECT_NE(4, Styles().StyleAt(0)->Line().GetPattern());
}

TEST_F(ChartStylePage, AStyleTheHostAddsAppearsAfterThePaint)
{
    HaveStyles(2);
    OpenPage();
    AppendStyle();
    // UpdateWindow sends a paint only when some area is invalid, so the invalidation has to come
    // first.
    InvalidateRect(window, nullptr, TRUE);
    UpdateWindow(window);
    pump(3);
    EXPECT_EQ((std::vector<std::wstring>{L"ChartGroup1", L"Style1", L"Style2", L"Style3"}), Items());
    EXPECT_EQ(L" Count: 3", Text(ORV_IDC_CHARTSTYLE_COUNT));
}

TEST_F(ChartStylePage, RunTimeWithoutTheLineElementShowsTheSymbolTabAlone)
{
    // Mode and hidden element are set before OpenPage, so they already hold when the page is
    // created.
    userMode = true;
    site.m_userMode = true;
    ctrl->ShowChartEditorElement(431, FALSE);
    HaveStyles(1);
    OpenPage();
    EXPECT_EQ(std::vector<std::wstring>{L"SymbolStyle"}, TabTexts(ORV_IDC_CHARTSTYLE_TABS));
    // The group item disables the families, so a style is selected before the controls are
    // checked.
    SelectItem(1);
    EXPECT_TRUE(Visible(500));
    EXPECT_FALSE(Visible(510));
}

}  // namespace
