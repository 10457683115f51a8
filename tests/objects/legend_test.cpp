// The legend: its enumerated values checked, the label filter kept at 1 or
// more, its members on the legend's resources, the defaults of a fresh
// chart, the named form and the states of an older version.
#include <memory>

#include "classlib/pxcontexts.h"
#include "control/namedwriter.h"
#include "memory_bag.h"
#include "objects/legend.h"
#include "objects_fixture.h"
#include "recording_sink.h"

namespace {

// Drives a legend bound to a FakeControl's chart through its setters and through the saved forms:
// property bag, archive and named text. Values are read back from the legend and, where it
// matters, from the engine's resource, so a setter has to update both. Illegal enumerated values
// must raise kInvalidEnum and leave the earlier value in place, whether they come from a caller or
// a saved state. Saving from one BoundLegend and loading into a second shows what a state really
// carries.
const HRESULT kInvalidEnum = (HRESULT)0x800A2713;

struct BoundLegend {
    BoundLegend() { legend.InitChildren(&control, &control, control.chart, ORV_OWNER_LEGEND); }
    // Writes the legend as a child of a bare root object, so the result includes the get, begin
    // and end lines around its properties. A legend at its defaults gives no lines, not even an
    // empty block.
    std::vector<std::string> NamedForm()
    {
        RecordingSink sink;
        COrvWriterContext tree(&sink, sink.NewElement(L"Plexa"));
        COrvCmdTarget root;
        root.SaveChildToBag(tree, L"Legend", &legend);
        return sink.lines;
    }
    void SaveTo(MemoryBag& bag)
    {
        // The last argument chooses the direction: false saves into the bag, true loads from it.
        CPropbagPropExchange px(&bag, nullptr, false);
        legend.PropExchange(&px);
    }
    void LoadFrom(MemoryBag& bag)
    {
        CPropbagPropExchange px(&bag, nullptr, true);
        legend.PropExchange(&px);
    }
    // Declared ahead of the legend, so the control is built first and destroyed last, and the
    // legend's chart exists as long as the legend does.
    FakeControl control;
    CLegend legend;
};

TEST(Legend, FreshLegendIsAtItsDefaultsAndWritesNothing)
{
    BoundLegend b;
    EXPECT_EQ(b.legend.GetAnchor(), 1);
    EXPECT_EQ(b.legend.GetOrientation(), 1);
    EXPECT_TRUE(b.legend.GetIsShowing());
    EXPECT_EQ(b.legend.GetType(), 2);
    EXPECT_EQ(b.legend.GetLabelFilter(), 1);
    EXPECT_EQ(b.legend.GetDistributionRange(), 1);
    EXPECT_EQ(b.legend.Interior().GetBackgroundColor(), -1);
    EXPECT_EQ(b.legend.Interior().GetForegroundColor(), -1);
    EXPECT_TRUE(b.legend.IsDefault());
    EXPECT_TRUE(b.NamedForm().empty());
}

// The legal values are 1 or 2, 16 or 32, or one of each pair added, such as 33 = 32 + 1. So 3 = 1
// + 2 is refused, as is 35 = 32 + 3.
TEST(Legend, AnchorTakesTheEightDirectionsOnly)
{
    BoundLegend b;
    for (long anchor : { 1L, 2L, 16L, 17L, 18L, 32L, 33L, 34L }) {
        b.legend.SetAnchor(anchor);
        EXPECT_EQ(b.legend.GetAnchor(), anchor);
        EXPECT_EQ(EngineWord(b.control.chart, LEGEND_ANCHOR), anchor);
    }
    for (long bad : { 0L, 3L, 35L, -1L }) {
        b.control.calls.clear();
        EXPECT_EQ(RaisedBy([&] { b.legend.SetAnchor(bad); }).status, kInvalidEnum) << bad;
        // 34 is the last legal value set by the loop above. The empty call log shows that a bad
        // value is turned down before the control is told anything.
        EXPECT_EQ(b.legend.GetAnchor(), 34);
        EXPECT_TRUE(b.control.calls.empty());
    }
}

// Three properties share the legal range 1 to 2, so one table of setter, getter and resource
// covers them. The value is moved to 2 first, so a refused 0 or 3 can be seen to leave it there.
TEST(Legend, OrientationTypeAndRangeAreChecked)
{
    BoundLegend b;
    struct Row {
        const char* name;
        void (CLegend::*set)(long);
        short (CLegend::*get)();
        WORD id;
    };
    const Row rows[] = {
        { "Orientation", &CLegend::SetOrientation, &CLegend::GetOrientation, LEGEND_ORIENTATION },
        { "Type", &CLegend::SetType, &CLegend::GetType, LEGEND_STYLE },
        { "DistributionRange", &CLegend::SetDistributionRange, &CLegend::GetDistributionRange, LEGEND_DISTN_RANGE },
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        (b.legend.*r.set)(2);
        EXPECT_EQ(EngineWord(b.control.chart, r.id), 2);
        for (long bad : { 0L, 3L }) {
            EXPECT_EQ(RaisedBy([&] { (b.legend.*r.set)(bad); }).status, kInvalidEnum) << bad;
            EXPECT_EQ((b.legend.*r.get)(), 2);
        }
        (b.legend.*r.set)(1);
        EXPECT_EQ((b.legend.*r.get)(), 1);
    }
}

// Unlike the enumerated properties, a filter that is too small raises nothing: 0 and -5 become 1,
// and 5 is kept.
TEST(Legend, LabelFilterBelowOneIsStoredAsOne)
{
    BoundLegend b;
    const long cases[][2] = { { 0, 1 }, { -5, 1 }, { 5, 5 } };
    for (const auto& c : cases) {
        b.legend.SetLabelFilter(c[0]);
        EXPECT_EQ(b.legend.GetLabelFilter(), c[1]) << c[0];
    }
}

// A single changed value must be enough to make the legend count as changed; if IsDefault missed
// the filter, the legend would be left out of the named form.
TEST(Legend, AFilterAloneIsNotAtTheDefaultsAndIsWrittenByName)
{
    BoundLegend b;
    b.legend.SetLabelFilter(3);
    EXPECT_FALSE(b.legend.IsDefault());
    EXPECT_EQ(b.NamedForm(),
              (std::vector<std::string>{ "get Legend -> Legend", "begin", "put LabelFilter=3", "end" }));
    MemoryBag bag;
    b.SaveTo(bag);
    BoundLegend loaded;
    loaded.LoadFrom(bag);
    EXPECT_EQ(loaded.legend.GetLabelFilter(), 3);
}

TEST(Legend, NamedFormWritesEnumerationsByNameAndMembersInOrder)
{
    BoundLegend b;
    // Type is set before Anchor, yet Anchor is written first: the order is fixed by the legend,
    // not by the calls. Enumerations appear by name, colours as decimal numbers (0xFF as 255), and
    // untouched properties are absent.
    b.legend.SetType(1);
    b.legend.SetAnchor(33);
    b.legend.Border().SetWidth(4);
    b.legend.Interior().SetBackgroundColor(0xFF);
    EXPECT_EQ(b.NamedForm(),
              (std::vector<std::string>{ "get Legend -> Legend", "begin", "put Anchor=tq3dAnchorSouthEast",
                                         "put Type=tq3dLegendTypeStepped", "get Border -> Border", "begin",
                                         "put Width=4", "end", "get Interior -> Interior", "begin",
                                         "put BackgroundColor=255", "end", "end" }));
}

TEST(Legend, MembersWriteTheLegendsResources)
{
    BoundLegend b;
    // Border widths stop at 20, so 25 reaches the engine as 20.
    b.legend.Border().SetWidth(25);
    EXPECT_EQ(EngineWord(b.control.chart, LEGEND_BORDER_WIDTH), 20);
    b.legend.Interior().SetForegroundColor(0x00FF00);
    EXPECT_EQ(EngineWord(b.control.chart, LEGEND_FOREGROUND_COLOR), 0x00FF00);
    // Setting a position also clears the engine's use-default flag for it, so that the given 12
    // counts.
    b.legend.Location().Left().SetValue(12);
    EXPECT_EQ(EngineWord(b.control.chart, LEGEND_X), 12);
    EXPECT_EQ(EngineWord(b.control.chart, LEGEND_X_USE_DEFAULT), 0);
    b.legend.Text().SetText(L"Heights");
    EXPECT_STREQ(reinterpret_cast<const char*>(EngineWord(b.control.chart, LEGEND_TITLE)), "Heights");
}

// The legend's own six values are all set away from those of a fresh one, so a value lost on the
// way would show as its default.
TEST(Legend, StreamRoundTripKeepsEveryValue)
{
    BoundLegend b;
    b.legend.SetAnchor(18);
    b.legend.SetOrientation(2);
    b.legend.SetIsShowing(FALSE);
    b.legend.SetType(1);
    b.legend.SetLabelFilter(4);
    b.legend.SetDistributionRange(2);
    b.legend.Text().SetText(L"Levels");
    b.legend.Border().SetType(4);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        CArchivePropExchange px(ar);
        b.legend.PropExchange(&px);
    }
    file.SeekToBegin();
    BoundLegend loaded;
    {
        CArchive ar(&file, CArchive::load);
        CArchivePropExchange px(ar);
        loaded.legend.PropExchange(&px);
    }
    EXPECT_EQ(loaded.legend.GetAnchor(), 18);
    EXPECT_EQ(loaded.legend.GetOrientation(), 2);
    EXPECT_FALSE(loaded.legend.GetIsShowing());
    EXPECT_EQ(loaded.legend.GetType(), 1);
    EXPECT_EQ(loaded.legend.GetLabelFilter(), 4);
    EXPECT_EQ(loaded.legend.GetDistributionRange(), 2);
    EXPECT_EQ(loaded.legend.Text().GetTextString(), L"Levels");
    EXPECT_EQ(loaded.legend.Border().GetType(), 4);
}

// With the control reporting this loaded version, the anchor is taken from the bag, but title,
// filter and range are not, even though the bag holds them.
TEST(Legend, AnOlderStateKeepsTheCurrentTitleFilterAndRange)
{
    BoundLegend b;
    b.legend.SetAnchor(33);
    b.legend.SetLabelFilter(4);
    b.legend.SetDistributionRange(2);
    b.legend.Text().SetText(L"Saved");
    MemoryBag bag;
    b.SaveTo(bag);

    BoundLegend loaded;
    loaded.control.loadedVersion = OrvVersions::V5_0_2;
    // Filter and title get values unlike both the defaults and the saved ones, which tells "kept"
    // from "reset" and from "loaded". The range is left at its fresh 1 against the saved 2.
    loaded.legend.SetLabelFilter(3);
    loaded.legend.Text().SetText(L"Mine");
    loaded.LoadFrom(bag);
    EXPECT_EQ(loaded.legend.GetAnchor(), 33);
    EXPECT_EQ(loaded.legend.GetLabelFilter(), 3);
    EXPECT_EQ(loaded.legend.GetDistributionRange(), 1);
    EXPECT_EQ(loaded.legend.Text().GetTextString(), L"Mine");
}

// Loading applies the same check as the setter: 3 is refused and the anchor stays at its default
// of 1.
TEST(Legend, ALoadedIllegalAnchorIsRefused)
{
    MemoryBag bag;
    VARIANT v;
    V_VT(&v) = VT_I2;
    V_I2(&v) = 3;
    bag.Put(L"Anchor", v);
    BoundLegend loaded;
    EXPECT_EQ(RaisedBy([&] { loaded.LoadFrom(bag); }).status, kInvalidEnum);
    EXPECT_EQ(loaded.legend.GetAnchor(), 1);
}

}  // namespace
