// The chart area page on a real control: its tabs, the location, border
// and interior families writing through the chart area's objects, the
// deferred number message, Apply and the tabs hidden at run time.
#include "object_page_fixture.h"

#include "control/proppages.h"
#include "objects/chartarea.h"
#include "pages/chartareapage.h"

namespace {

COrvPropPageFactory g_factory(CLSID_OrvChartAreaPropPage, &OrvNewPropertyPage<CChartAreaPropPage>,
                              L"JqPlexa8.ChartAreaPropPage");

// Positions with all four tabs present. With tabs hidden at run time they shift, as the last test
// shows.
enum { kLocationTab = 0, kBorderTab = 1, kInteriorTab = 2, kImageTab = 3 };

}  // namespace

template <>
const CLSID& ObjectPageTest<CChartAreaPropPage>::PageClassId() { return CLSID_OrvChartAreaPropPage; }

class ChartAreaPage : public ObjectPageTest<CChartAreaPropPage> {
protected:
    CChartArea& Area() { return ctrl->ChartArea(); }
};

TEST_F(ChartAreaPage, OpensWithFourTabsOnTheLocation)
{
    OpenPage();
    EXPECT_EQ((std::vector<std::wstring>{L"Location", L"Border", L"Interior", L"Image"}), TabTexts(206));
    EXPECT_TRUE(Visible(185));
    EXPECT_TRUE(Enabled(185));  // the chart area's size is the user's to fix
    // 149 belongs to the Border tab and must stay hidden while Location is shown.
    EXPECT_FALSE(Visible(149));
    EXPECT_EQ(std::to_wstring(Area().Location().Width().GetValue()), Text(185));
    SavePicture("chartarea_page_location.png");
}

TEST_F(ChartAreaPage, WidthTypedIsFixedAndIsDefaultComputesItAgain)
{
    OpenPage();
    TypeAndLeave(185, L"300", 186);
    EXPECT_EQ(300, Area().Location().Width().GetValue());
    // Typing turns a computed width into a fixed one, and the Is Default check follows.
    EXPECT_FALSE(Area().Location().Width().GetIsDefault());
    EXPECT_FALSE(Checked(189));
    // IsPageDirty answers S_OK for changed and S_FALSE for clean, so the result must not be read
    // as a plain success code.
    EXPECT_EQ(S_OK, page->IsPageDirty());

    Click(189);
    EXPECT_TRUE(Area().Location().Width().GetIsDefault());
    EXPECT_TRUE(Checked(189));
    EXPECT_EQ(std::to_wstring(Area().Location().Width().GetValue()), Text(185));
}

// If leaving the edit wrote its text back regardless, a computed width would become fixed at the
// very same number and mark the page changed.
TEST_F(ChartAreaPage, LeavingAnUnchangedEditWritesNothing)
{
    OpenPage();
    Leave(185, 186);
    EXPECT_TRUE(Area().Location().Width().GetIsDefault());
    EXPECT_EQ(S_FALSE, page->IsPageDirty());
}

TEST_F(ChartAreaPage, BackgroundColourFromHexTextNamesAndAutomatic)
{
    OpenPage();
    ChooseTab(206, kInteriorTab);
    SavePicture("chartarea_page_interior.png");
    TypeAndLeave(171, L"#112233", 173);
    // The property holds a COLORREF, so #112233 is stored as 0x332211.
    EXPECT_EQ((long)RGB(0x11, 0x22, 0x33), Area().Interior().GetBackgroundColor());
    EXPECT_EQ(L"#112233", Text(171));
    EXPECT_EQ(L"(Undefined)", Text(173));
    // SwatchPixel gives red in the high byte, the order of the hex text and the reverse of a
    // COLORREF. Rgb makes that conversion for the check further down.
    EXPECT_EQ(0x112233u, SwatchPixel(172));

    Pick(173, L"(Automatic)");
    // -1 stands for automatic: the hex text is then empty and the swatch takes the button face
    // colour.
    EXPECT_EQ(-1, Area().Interior().GetBackgroundColor());
    EXPECT_EQ(L"", Text(171));
    EXPECT_EQ(L"(Automatic)", Text(173));
    EXPECT_EQ(Rgb(GetSysColor(COLOR_BTNFACE)), SwatchPixel(172));

    // A name typed into the combo, then the combo left.
    SetWindowTextW(Item(173), L"Red");
    SendMessageW(window, WM_COMMAND, MAKEWPARAM(173, CBN_KILLFOCUS), (LPARAM)Item(173));
    EXPECT_EQ((long)RGB(255, 0, 0), Area().Interior().GetBackgroundColor());
    EXPECT_EQ(L"#ff0000", Text(171));
}

TEST_F(ChartAreaPage, ColourTextThatIsNoColourCommitsNothingAndShowsTheColourAgain)
{
    OpenPage();
    ChooseTab(206, kInteriorTab);
    // Set on the object behind the page, so the "#0000ff" shown after the refused text must have
    // been read back from the object.
    Area().Interior().SetForegroundColor(RGB(0, 0, 255));
    TypeAndLeave(159, L"#12", 165);
    EXPECT_EQ((long)RGB(0, 0, 255), Area().Interior().GetForegroundColor());
    EXPECT_EQ(L"#0000ff", Text(159));
    // "(Undefined)" is only what the combo shows for a colour without a name; typed in, it must
    // not count as one.
    SetWindowTextW(Item(165), L"(Undefined)");
    SendMessageW(window, WM_COMMAND, MAKEWPARAM(165, CBN_KILLFOCUS), (LPARAM)Item(165));
    EXPECT_EQ((long)RGB(0, 0, 255), Area().Interior().GetForegroundColor());
}

TEST_F(ChartAreaPage, SwatchButtonRunsTheColourDialog)
{
    OpenPage();
    ChooseTab(206, kInteriorTab);
    seams.color = RGB(10, 20, 30);
    Click(161);
    EXPECT_EQ(1, seams.colors_asked);
    EXPECT_EQ((long)RGB(10, 20, 30), Area().Interior().GetForegroundColor());
    // 10, 20, 30 are 0a, 14 and 1e in hex.
    EXPECT_EQ(0x0a141eu, SwatchPixel(161));
    seams.color_ok = false;
    Click(161);
    EXPECT_EQ((long)RGB(10, 20, 30), Area().Interior().GetForegroundColor());
}

TEST_F(ChartAreaPage, WidthWithALetterPostsTheIntegerMessageAndSelectsTheEdit)
{
    OpenPage();
    ChooseTab(206, kBorderTab);
    long before = Area().Border().GetWidth();
    Type(153, L"12a");
    // The focus really moves here, from the width edit to the type combo, so the whole path of the
    // delayed message is run and not just the notification.
    SetFocus(Item(153));
    SetFocus(Item(149));
    EXPECT_TRUE(seams.boxes.empty());  // shown after the focus change
    pump(3);
    EXPECT_EQ(before, Area().Border().GetWidth());
    EXPECT_EQ((std::vector<std::wstring>{L"Please enter an integer."}), BoxTexts());
    // The focus comes back to the faulty edit with all three characters of "12a" selected, ready
    // to be typed over.
    EXPECT_EQ(Item(153), GetFocus());
    DWORD start = 0, end = 0;
    SendMessageW(Item(153), EM_GETSEL, (WPARAM)&start, (LPARAM)&end);
    EXPECT_EQ(0u, start);
    EXPECT_EQ(3u, end);
}

TEST_F(ChartAreaPage, BorderTypeAndWidth)
{
    OpenPage();
    ChooseTab(206, kBorderTab);
    SavePicture("chartarea_page_border.png");
    EXPECT_TRUE(Visible(149));
    EXPECT_FALSE(Visible(185));
    EXPECT_EQ(L"&Type:", Text(146));
    EXPECT_EQ(L"!Left:", Text(178));  // a hidden label gives up its mnemonic
    Pick(149, L"Bevel");
    EXPECT_EQ(9, Area().Border().GetType());
    // A trailing blank is let through, unlike the letter in "12a".
    TypeAndLeave(153, L"7 ", 149);
    EXPECT_EQ(7, Area().Border().GetWidth());
}

TEST_F(ChartAreaPage, ImageTabEditsThePictureButNotAMinimumSize)
{
    OpenPage();
    ChooseTab(206, kImageTab);
    SavePicture("chartarea_page_image.png");
    EXPECT_TRUE(Visible(490));
    EXPECT_TRUE(Visible(495));
    /* A minimum size is a title's: the chart area's box has none. */
    EXPECT_FALSE(Enabled(495));
    EXPECT_TRUE(Enabled(490));
}

TEST_F(ChartAreaPage, ApplyAfterOneCommitTellsAllChangedOnceAndWritesNothing)
{
    OpenPage();
    ChooseTab(206, kBorderTab);
    Pick(149, L"Plain");
    long type = Area().Border().GetType();
    // Drops what the choice above reported, so that only the notifications of Apply are counted.
    notify.m_changed.clear();
    ASSERT_EQ(S_OK, page->Apply());
    // DISPID_UNKNOWN tells the listener that several properties may have changed; it must come
    // once, with nothing beside it.
    EXPECT_EQ((std::vector<DISPID>{DISPID_UNKNOWN}), notify.m_changed);
    EXPECT_EQ(type, Area().Border().GetType());
}

class ChartAreaPageAtRunTime : public ChartAreaPage {
protected:
    void SetUp() override
    {
        // Comes before the base set-up, so that the control starts out in user mode.
        userMode = true;
        ChartAreaPage::SetUp();
    }
};

TEST_F(ChartAreaPageAtRunTime, HiddenElementsLeaveOnlyBorderAndInterior)
{
    ctrl->ShowChartEditorElement(162, FALSE);
    ctrl->ShowChartEditorElement(165, FALSE);
    OpenPage();
    EXPECT_EQ((std::vector<std::wstring>{L"Border", L"Interior"}), TabTexts(206));
    // With Location gone, the first tab left is the one opened, along with its controls.
    EXPECT_TRUE(Visible(149));
    EXPECT_FALSE(Visible(185));
    EXPECT_FALSE(Visible(476));
    // Position 1 is now Interior, so the constants at the top cannot be used here.
    ChooseTab(206, 1);
    EXPECT_TRUE(Visible(171));
    EXPECT_FALSE(Visible(185));
    EXPECT_FALSE(Visible(476));
}
