// The 3D view page on a real control: the angles and perspective shown and
// written, numbers refused before and by the view, and edits left alone.
#include "object_page_fixture.h"

#include "control/proppages.h"
#include "objects/chartarea.h"
#include "pages/view3dpage.h"

namespace {

// Registers the page under the id that PageClassId returns below.
COrvPropPageFactory g_factory(CLSID_OrvView3DPropPage, &OrvNewPropertyPage<CView3DPropPage>,
                              L"JqPlexa8.View3DPropPage");

}  // namespace

template <>
const CLSID& ObjectPageTest<CView3DPropPage>::PageClassId() { return CLSID_OrvView3DPropPage; }

class View3DPage : public ObjectPageTest<CView3DPropPage> {
protected:
    // Returns a reference into the control's own chart, so tests see the page's writes without
    // fetching the object again.
    CView3D& View() { return ctrl->ChartArea().View3D(); }
};

TEST_F(View3DPage, ShowsTheViewOnItsGeneralTab)
{
    ASSERT_NE(nullptr, Activate());
    View().SetXRotation(45);
    View().SetPerspective(4.5);
    View().SetZRotation(-12.25);
    OpenPage();
    SavePicture("view3d_page_general.png");
    EXPECT_EQ((std::vector<std::wstring>{L"General"}), TabTexts(229));
    EXPECT_EQ(L"45", Text(233));
    EXPECT_EQ(L"4.5", Text(231));
    EXPECT_EQ(L"-12.25", Text(237));
    EXPECT_TRUE(Enabled(235));
}

TEST_F(View3DPage, NumberTypedIsWritten)
{
    OpenPage();
    TypeAndLeave(233, L"30", 235);
    EXPECT_EQ(30.0, View().GetXRotation());
    EXPECT_EQ(L"30", Text(233));
    // S_OK means the page has changes to apply; S_FALSE, expected further down, means it has none.
    EXPECT_EQ(S_OK, page->IsPageDirty());
}

TEST_F(View3DPage, RefusedNumbersWriteNothingAndSelectTheEdit)
{
    // 1e400 is beyond the largest double, about 1.8e308. The text nan gets the range message too,
    // so it passes as a number and is refused for its value.
    struct Case {
        const wchar_t* text;
        const wchar_t* box;
    } cases[] = {
        {L"30x", L"Please enter a number."},
        {L"1e400", L"Value is not within allowable range."},
        {L"nan", L"Value is not within allowable range."},
    };
    OpenPage();
    for (const Case& c : cases) {
        seams.boxes.clear();
        double before = View().GetXRotation();
        Type(233, c.text);
        SetFocus(Item(233));
        SetFocus(Item(235));
        // The refusal must wait until the focus change is over, because a box opened inside it
        // would disturb the focus again. Pumping messages then shows the box and returns the focus
        // to the edit.
        EXPECT_TRUE(seams.boxes.empty());  // shown once the focus has moved
        pump(3);
        EXPECT_EQ(before, View().GetXRotation());
        ASSERT_EQ(1u, seams.boxes.size());
        EXPECT_EQ(std::wstring(c.box), seams.boxes[0].text);
        EXPECT_EQ(Item(233), GetFocus());
        // Starting values that would fail the checks, so EM_GETSEL has to fill them in. For 30x
        // the selection runs from 0 to 3.
        DWORD start = 1, end = 0;
        SendMessageW(Item(233), EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
        EXPECT_EQ(0u, start);
        EXPECT_EQ(wcslen(c.text), end);
    }
}

TEST_F(View3DPage, ValueTheViewRefusesShowsItsErrorAndTheEditReloads)
{
    OpenPage();
    double before = View().GetPerspective();
    TypeAndLeave(231, L"0.5", 233);  // the perspective depth starts at 1
    pump(3);
    EXPECT_EQ(before, View().GetPerspective());
    ASSERT_EQ(1u, seams.boxes.size());
    EXPECT_FALSE(seams.boxes[0].text.empty());
    EXPECT_NE(L"Please enter a number.", seams.boxes[0].text);
    // A number the view itself refuses is replaced by the stored value, whereas text refused
    // before reaching the view stays selected for correction.
    EXPECT_EQ(OrvFormatEditDouble(before), Text(231));
}

TEST_F(View3DPage, LeavingAnUnchangedEditWritesNothing)
{
    OpenPage();
    // Called after opening, so that only updates caused by leaving the edits are counted below.
    View().GetUpdateCount(TRUE);
    Leave(233, 235);
    Leave(231, 237);
    EXPECT_EQ(0, View().GetUpdateCount(FALSE));
    EXPECT_EQ(S_FALSE, page->IsPageDirty());
}

class View3DPageAtRunTime : public View3DPage {
protected:
    void SetUp() override
    {
        // Set ahead of the base SetUp, so that everything it builds already finds run mode.
        userMode = true;
        View3DPage::SetUp();
    }
};

TEST_F(View3DPageAtRunTime, HiddenElementLeavesNoTabAndTheControlsHidden)
{
    ctrl->ShowChartEditorElement(261, FALSE);
    OpenPage();
    EXPECT_TRUE(TabTexts(229).empty());
    EXPECT_FALSE(Visible(233));
    EXPECT_EQ(L"!XRotation:", Text(232));
}
