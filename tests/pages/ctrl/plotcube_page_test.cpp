// The plot cube page on a real control: scales, the ceiling's and floor's
// projections, the viewport and the plot cube's background colour.
#include "object_page_fixture.h"

#include "control/proppages.h"
#include "objects/chartarea.h"
#include "pages/plotcubepage.h"

namespace {

COrvPropPageFactory g_factory(CLSID_OrvPlotCubePropPage, &OrvNewPropertyPage<CPlotCubePropPage>,
                              L"JqPlexa8.PlotCubePropPage");

// Positions in the tab control, in the order of the texts that EachTabShowsItsOwnControls expects.
// ChooseTab passes them on as indexes, so a reordered tab needs a change here too.
enum { kGeneralTab = 0, kCeilingTab = 1, kFloorTab = 2, kViewportTab = 3, kInteriorTab = 4 };

}  // namespace

template <>
const CLSID& ObjectPageTest<CPlotCubePropPage>::PageClassId() { return CLSID_OrvPlotCubePropPage; }

class PlotCubePage : public ObjectPageTest<CPlotCubePropPage> {
protected:
    CPlotCube& Cube() { return ctrl->ChartArea().PlotCube(); }
};

TEST_F(PlotCubePage, EachTabShowsItsOwnControls)
{
    OpenPage();
    EXPECT_EQ((std::vector<std::wstring>{L"General", L"Ceiling", L"Floor", L"Viewport", L"Interior"}),
              TabTexts(207));
    // The hidden ids are taken from the other tabs' controls, so a switch that shows the new
    // controls but leaves old ones standing is caught. The General row, for example, names one
    // control from each of the four other tabs.
    struct Case {
        int tab;
        const char* picture;
        std::vector<int> shown;
        std::vector<int> hidden;
    } cases[] = {
        {kGeneralTab, "plotcube_page_general.png", {250, 251, 252, 253}, {208, 210, 222, 171}},
        {kCeilingTab, "plotcube_page_ceiling.png", {208, 209}, {251, 210, 223}},
        {kFloorTab, "plotcube_page_floor.png", {210, 211}, {208, 251}},
        {kViewportTab, "plotcube_page_viewport.png", {222, 223, 224, 225, 226, 227, 228}, {251, 171}},
        {kInteriorTab, "plotcube_page_interior.png", {171, 172, 173, 174, 175, 176}, {251, 222, 208}},
    };
    for (const Case& c : cases) {
        ChooseTab(207, c.tab);
        SavePicture(c.picture);
        for (int id : c.shown)
            EXPECT_TRUE(Visible(id) && Enabled(id)) << "tab " << c.tab << " control " << id;
        for (int id : c.hidden)
            EXPECT_FALSE(Visible(id)) << "tab " << c.tab << " control " << id;
    }
    // The plot cube's interior has no foreground colour.
    EXPECT_FALSE(Item(159) && Visible(159));
    // Rgb swaps red and blue, because a COLORREF keeps red in its low byte while the DIB pixel
    // keeps blue there: RGB(255, 0, 0) is 0x0000FF as the one and 0xFF0000 as the other.
    EXPECT_EQ(Rgb(GetSysColor(COLOR_BTNFACE)), SwatchPixel(161));
}

TEST_F(PlotCubePage, ScalesAndTheirRefusals)
{
    OpenPage();
    EXPECT_EQ(OrvFormatEditDouble(Cube().GetXScale()), Text(251));
    TypeAndLeave(253, L"250", 251);
    EXPECT_EQ(250.0, Cube().GetYScale());

    double before = Cube().GetXScale();
    // 1e400 is beyond the largest double, about 1.8e308, so the text looks like a number but has
    // no finite value to hand to the cube.
    TypeAndLeave(251, L"1e400", 253);
    pump(3);
    EXPECT_EQ(before, Cube().GetXScale());
    EXPECT_EQ((std::vector<std::wstring>{L"Value is not within allowable range."}), BoxTexts());

    // Past the cube's own range: its error, the edit shows the scale again.
    seams.boxes.clear();
    // 0.5 is an ordinary double, so this refusal depends on the cube's limits and not on reading
    // the text. The boxes were cleared first so that the count below belongs to this edit alone.
    TypeAndLeave(251, L"0.5", 253);
    pump(3);
    EXPECT_EQ(before, Cube().GetXScale());
    ASSERT_EQ(1u, seams.boxes.size());
    EXPECT_NE(L"Please enter a number.", seams.boxes[0].text);
    EXPECT_EQ(OrvFormatEditDouble(before), Text(251));
}

TEST_F(PlotCubePage, ProjectionChecksToggleCeilingAndFloor)
{
    OpenPage();
    CProjection& ceiling = Cube().Ceiling().Projection();
    CProjection& floor = Cube().Floor().Projection();
    // The starting states are read rather than assumed, so the test holds whichever way the
    // projections are set at first.
    BOOL ceilingBefore = ceiling.GetIsContoured(), floorBefore = floor.GetIsContoured();
    ChooseTab(207, kCeilingTab);
    Click(208);
    // The negation yields a bool while the getter returns a BOOL; comparing with FALSE brings both
    // sides to the same two values.
    EXPECT_EQ(!ceilingBefore, ceiling.GetIsContoured() != FALSE);
    EXPECT_EQ(floorBefore, floor.GetIsContoured());
    Click(209);
    EXPECT_TRUE(ceiling.GetIsZoned() != FALSE ? Checked(209) : !Checked(209));
    ChooseTab(207, kFloorTab);
    Click(210);
    EXPECT_EQ(!floorBefore, floor.GetIsContoured() != FALSE);
    // The second click brings the floor back to its first state, while the ceiling must keep the
    // change made on its own tab.
    Click(210);
    EXPECT_EQ(floorBefore, floor.GetIsContoured());
    EXPECT_EQ(!ceilingBefore, ceiling.GetIsContoured() != FALSE);
}

TEST_F(PlotCubePage, ViewportValues)
{
    OpenPage();
    CViewport& viewport = ctrl->ChartArea().Viewport();
    ChooseTab(207, kViewportTab);
    TypeAndLeave(223, L"0.5", 226);
    EXPECT_EQ(0.5, viewport.GetScaleFactor());
    TypeAndLeave(226, L"-0.25", 228);
    EXPECT_EQ(-0.25, viewport.GetHorizontalShift());
    // Read just before the click, after the two edits, so the comparison shows the effect of the
    // check box alone.
    BOOL normalized = viewport.GetIsNormalized();
    Click(222);
    EXPECT_EQ(!normalized, viewport.GetIsNormalized() != FALSE);
}

TEST_F(PlotCubePage, BackgroundColourOfTheCube)
{
    OpenPage();
    ChooseTab(207, kInteriorTab);
    Pick(173, L"Blue");
    // The same blue in two byte orders: as a COLORREF it is 0xFF0000, and as the pixel drawn by
    // the swatch it is 0x0000FF.
    EXPECT_EQ((long)RGB(0, 0, 255), Cube().Interior().GetBackgroundColor());
    EXPECT_EQ(0x0000ffu, SwatchPixel(172));
}
