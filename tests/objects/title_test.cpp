// The header and footer titles: the alignment by owner, hiding and showing
// with the lines kept in the text label, the defaults of a fresh chart and
// a hidden title through a property bag.
#include <memory>

#include "classlib/pxcontexts.h"
#include "control/namedwriter.h"
#include "memory_bag.h"
#include "objects/title.h"
#include "objects_fixture.h"
#include "recording_sink.h"

namespace {

// The status expected when SetAdjust is given 0 or 4. The cast is needed because the literal has
// its top bit set and does not fit a signed HRESULT.
const HRESULT kInvalidEnum = (HRESULT)0x800A2713;

// Reads the resource's word as a char* array that ends with a null pointer. A null array gives an
// empty vector, just as an array without lines does, so a hidden title reads back as no lines.
std::vector<std::string> Lines(Orv3dGraph* chart, int id)
{
    std::vector<std::string> out;
    auto** lines = reinterpret_cast<char**>(EngineWord(chart, id));
    for (int i = 0; lines && lines[i]; ++i)
        out.push_back(lines[i]);
    return out;
}

// Binds a title to a fake control's chart as header or footer. The control is declared before the
// title, so it is destroyed after it; the destructor detaches and unbinds the title while both
// still exist.
struct BoundTitle {
    explicit BoundTitle(int kind) { title.InitChildren(&control, &control, control.chart, kind); }
    ~BoundTitle()
    {
        title.Detach();
        title.InitChildren(nullptr, nullptr, nullptr, -1);
    }
    // Saves the title as a child called Header whatever its kind, so a footer's output also starts
    // with "get Header -> Title". A title at its defaults gives no lines.
    std::vector<std::string> NamedForm()
    {
        RecordingSink sink;
        COrvWriterContext tree(&sink, sink.NewElement(L"Plexa"));
        COrvCmdTarget root;
        root.SaveChildToBag(tree, L"Header", &title);
        return sink.lines;
    }
    FakeControl control;
    CTitle title;
};

TEST(Title, FreshTitlesAreCentredShownAndAtTheirDefaults)
{
    for (int kind : { ORV_OWNER_HEADER, ORV_OWNER_FOOTER }) {
        SCOPED_TRACE(kind);
        BoundTitle t(kind);
        EXPECT_EQ(t.title.GetAdjust(), 3);
        EXPECT_TRUE(t.title.GetIsShowing());
        EXPECT_TRUE(t.title.IsDefault());
        EXPECT_TRUE(t.NamedForm().empty());
    }
}

TEST(Title, AdjustIsCheckedAndGoesToItsOwnersResource)
{
    BoundTitle footer(ORV_OWNER_FOOTER);
    intptr_t header = EngineWord(footer.control.chart, HEADER_ADJUST);
    footer.title.SetAdjust(1);
    EXPECT_EQ(EngineWord(footer.control.chart, FOOTER_ADJUST), 1);
    EXPECT_EQ(EngineWord(footer.control.chart, HEADER_ADJUST), header);
    // These are the values just outside the accepted range of 1 to 3. The log is cleared on each
    // pass, so an empty log shows that a refused value made no call on the control.
    for (long bad : { 0L, 4L }) {
        footer.control.calls.clear();
        EXPECT_EQ(RaisedBy([&] { footer.title.SetAdjust(bad); }).status, kInvalidEnum) << bad;
        EXPECT_EQ(footer.title.GetAdjust(), 1);
        EXPECT_TRUE(footer.control.calls.empty());
    }
    EXPECT_EQ(footer.NamedForm(), (std::vector<std::string>{ "get Header -> Title", "begin",
                                                             "put Adjust=tq3dAdjustLeft", "end" }));
}

TEST(Title, HidingKeepsTheLinesAndShowingWritesTheChangedOnes)
{
    BoundTitle t(ORV_OWNER_HEADER);
    Orv3dGraph* chart = t.control.chart;
    t.title.Text().SetText(L"A\r\nB");
    EXPECT_EQ(Lines(chart, HEADER_STRINGS), (std::vector<std::string>{ "A", "B" }));
    t.title.SetIsShowing(FALSE);
    EXPECT_TRUE(Lines(chart, HEADER_STRINGS).empty());
    EXPECT_EQ(t.title.Text().GetTextString(), L"A\r\nB");
    EXPECT_FALSE(t.title.GetIsShowing());
    EXPECT_FALSE(t.title.IsDefault());

    // Clearing the log first isolates the second hide: setting the state the title already has
    // must cause no calls.
    t.control.calls.clear();
    t.title.SetIsShowing(FALSE);
    EXPECT_TRUE(t.control.calls.empty());

    // While the title is hidden, new text stays in the label and the chart's strings remain empty;
    // showing the title then writes "C", not the older lines.
    t.title.Text().SetText(L"C");
    EXPECT_TRUE(Lines(chart, HEADER_STRINGS).empty());
    t.title.SetIsShowing(TRUE);
    EXPECT_EQ(Lines(chart, HEADER_STRINGS), (std::vector<std::string>{ "C" }));
    t.control.calls.clear();
    t.title.SetIsShowing(TRUE);
    EXPECT_TRUE(t.control.calls.empty());
}

TEST(Title, MembersWriteTheTitlesResources)
{
    BoundTitle t(ORV_OWNER_FOOTER);
    // The width is limited on its way to the chart: 25 arrives as 20.
    t.title.Border().SetWidth(25);
    EXPECT_EQ(EngineWord(t.control.chart, FOOTER_BORDER_WIDTH), 20);
    t.title.Interior().SetBackgroundColor(0x0000FF);
    EXPECT_EQ(EngineWord(t.control.chart, FOOTER_BACKGROUND_COLOR), 0x0000FF);
    // Setting a position also clears the matching use-default resource, otherwise the chart would
    // go on placing the title itself.
    t.title.Location().Top().SetValue(4);
    EXPECT_EQ(EngineWord(t.control.chart, FOOTER_Y), 4);
    EXPECT_EQ(EngineWord(t.control.chart, FOOTER_Y_USE_DEFAULT), 0);
}

TEST(Title, AHiddenTwoLineHeaderStaysHiddenWithItsTextThroughABag)
{
    BoundTitle t(ORV_OWNER_HEADER);
    t.title.Text().SetText(L"A\r\nB");
    t.title.SetIsShowing(FALSE);
    t.title.Border().SetType(4);
    // The saving exchange lives in its own block, so it is gone before a second exchange loads
    // from the same bag.
    MemoryBag bag;
    {
        CPropbagPropExchange px(&bag, nullptr, false);
        t.title.PropExchange(&px);
    }
    BoundTitle loaded(ORV_OWNER_HEADER);
    CPropbagPropExchange px(&bag, nullptr, true);
    loaded.title.PropExchange(&px);
    EXPECT_FALSE(loaded.title.GetIsShowing());
    EXPECT_EQ(loaded.title.Text().GetTextString(), L"A\r\nB");
    EXPECT_TRUE(Lines(loaded.control.chart, HEADER_STRINGS).empty());
    EXPECT_EQ(loaded.title.Border().GetType(), 4);
    // Showing the loaded title proves that both lines came through the bag separately, not just
    // the hidden flag.
    loaded.title.SetIsShowing(TRUE);
    EXPECT_EQ(Lines(loaded.control.chart, HEADER_STRINGS), (std::vector<std::string>{ "A", "B" }));
}

}  // namespace

namespace {

TEST(Title, ItsFontGoesToItsOwnersResourceAndCountsForTheDefaults)
{
    BoundTitle header(ORV_OWNER_HEADER);
    ASSERT_NE(header.title.Font().HeldFont(), nullptr);
    EXPECT_TRUE(header.title.Font().IsDefault());
    // The footer's font is noted first, to show that setting the header's font leaves it alone.
    intptr_t footer = EngineWord(header.control.chart, FOOTER_FONT);
    LOGFONTA bold = {};
    bold.lfHeight = -16;
    bold.lfWeight = FW_BOLD;
    lstrcpyA(bold.lfFaceName, "Arial");
    header.title.Font().SetFromLogFont(bold);
    EXPECT_EQ(EngineWord(header.control.chart, FOOTER_FONT), footer);
    LOGFONTA got = {};
    // GetObjectA returns the number of bytes it stored, so a full LOGFONTA shows that the handle
    // is a live font.
    ASSERT_EQ(GetObjectA(header.title.Font().GetEngineFont(), sizeof got, &got), (int)sizeof got);
    EXPECT_EQ(got.lfWeight, FW_BOLD);
    EXPECT_FALSE(header.title.IsDefault());
    std::vector<std::string> lines = header.NamedForm();
    // Stops the test before lines[2] could be read past the end; the two lines before it open the
    // title.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[2], "get Font -> OrvFont");
}

}  // namespace
