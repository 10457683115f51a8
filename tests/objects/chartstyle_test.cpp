// Chart styles over a real engine chart with point data: the default rows,
// adding and removing against the engine's list, the symbol's limits,
// detached styles, RemoveAll with the test sync, persistence.
#include "classlib/pxcontexts.h"
#include "control/namedwriter.h"
#include "keys.h"
#include "memory_bag.h"
#include "objects/chartgroups.h"
#include "objects/chartstylecollection.h"
#include "objects_fixture.h"
#include "recording_sink.h"

namespace {

const HRESULT kInvalidEnum = (HRESULT)0x800A2713;
const HRESULT kNoSuchItem = (HRESULT)0x800A2717;

/* The Part's table of default rows: line colour, shape, symbol colour. */
struct Row {
    long line, shape, symbol;
};
// Written out here, apart from OrvDefaultSeriesStyle, so that a change to the shared table makes
// the tests fail. Indexed from 0, like the engine's series.
const Row kRows[8] = {
    { 0x507FFF, 2, 0xCD0000 },  { 0x228B22, 5, 0x0000FF }, { 0x00FF32, 6, 0x00A5FF }, { 0xE16941, 4, 0xFF00FF },
    { 0x8CB4D2, 3, 0x00FF00 },  { 0xFF00FF, 13, 0xCD0000 }, { 0x4F4F2F, 2, 0xFACE87 }, { 0xCD0000, 12, 0x00D7FF },
};

// Compares the six values one by one; comparing the raw memory would also compare any padding.
bool SameStyle(const Orv3dSeriesStyle& a, const Orv3dSeriesStyle& b)
{
    return a.line.pattern == b.line.pattern && a.line.color == b.line.color && a.line.width == b.line.width &&
           a.symbol == b.symbol && a.symbol_color == b.symbol_color && a.symbol_size == b.symbol_size;
}

// Three series of points give the engine's style list a length of three, and most tests start from
// a collection already brought in line with it.
class ChartStyleFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        control = std::make_unique<FakeControl>();
        points = Orv3dMakePointData(3, 2, 1e308, 1);
        // The data must be on the chart before SyncToEngine, which takes the number of styles from
        // the series it finds.
        Orv3dSetValues(chart(), SURFACE_DATA, points, 0);
        styles.InitChildren(control.get(), control.get(), chart(), ORV_OWNER_CHART_GROUP);
        styles.SyncToEngine(TRUE);
    }
    void TearDown() override
    {
        styles.Detach();
        // The points belong to the fixture. The chart has to let go of them before it is
        // destroyed, and they are freed last.
        Orv3dSetValues(chart(), SURFACE_DATA, (void*)nullptr, 0);
        control.reset();
        Orv3dFreeData(points, 1);
    }
    Orv3dGraph* chart() { return control->chart; }
    int EngineCount() { return chart()->data_styles.count; }
    // Returns a copy, so a style read before a change can be compared with the one after it.
    Orv3dSeriesStyle EngineStyle(int i) { return *Orv3dGetSeriesStyle(chart(), i); }
    // A null key appends at the end. Each Add returns a reference that is released at once, since
    // the collection keeps the style.
    void AddStyles(int n)
    {
        for (int i = 0; i < n; ++i)
            styles.Add(nullptr)->Release();
    }
    // Writes the collection below a ChartGroup element and returns the logged lines; a collection
    // that matches the defaults gives none.
    std::vector<std::string> NamedForm()
    {
        RecordingSink sink;
        COrvWriterContext tree(&sink, sink.NewElement(L"ChartGroup"));
        styles.WriteNamedProperties(tree);
        return sink.lines;
    }

    std::unique_ptr<FakeControl> control;
    Orv3dData* points = nullptr;
    CChartStyleCollection styles;
};

TEST(ChartStyleDefaults, TheSharedTableHoldsTheEightRows)
{
    // Sixteen series run through the eight rows twice: series 9 takes row 9 % 8 = 1 and so has
    // shape 5.
    for (int n = 0; n < 16; ++n) {
        Orv3dSeriesStyle s = OrvDefaultSeriesStyle(n);
        const Row& r = kRows[n % 8];
        EXPECT_EQ(s.line.pattern, 2) << n;
        EXPECT_EQ(s.line.width, 1) << n;
        EXPECT_EQ(s.symbol_size, 7) << n;
        EXPECT_EQ(s.line.color, r.line) << n;
        EXPECT_EQ(s.symbol, r.shape) << n;
        EXPECT_EQ(s.symbol_color, r.symbol) << n;
    }
    /* The engine draws series 9 with row 1. */
    FakeControl control;
    EXPECT_TRUE(SameStyle(*Orv3dGetSeriesStyle(control.chart, 9), OrvDefaultSeriesStyle(1)));
}

TEST_F(ChartStyleFixture, ThreeSeriesGiveThreeDefaultStyles)
{
    ASSERT_EQ(styles.GetCount(), 3);
    EXPECT_EQ(EngineCount(), 3);
    EXPECT_TRUE(styles.IsDefault());
    EXPECT_TRUE(NamedForm().empty());
    // Item counts from 1 and StyleAt from 0, so Item(2) and StyleAt(1) are the same style and show
    // row 1.
    VARIANT two = Int(2);
    IDispatch* item = styles.Item(&two);
    CChartStyle* second = styles.StyleAt(1);
    EXPECT_EQ(item, second->GetIDispatch(false));
    item->Release();
    EXPECT_EQ(second->Symbol().GetShape(), 5);
    EXPECT_EQ(second->Line().GetColor(), 0x228B22);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(styles.StyleAt(i)->GetSeriesIndex(), i);
}

TEST_F(ChartStyleFixture, EachSeriesReadsItsDefaultRow)
{
    AddStyles(5);
    ASSERT_EQ(styles.GetCount(), 8);
    for (int i = 0; i < 8; ++i) {
        CChartStyle* s = styles.StyleAt(i);
        EXPECT_EQ(s->Line().GetColor(), kRows[i].line) << i;
        EXPECT_EQ(s->Symbol().GetShape(), kRows[i].shape) << i;
        EXPECT_EQ(s->Symbol().GetColor(), kRows[i].symbol) << i;
        EXPECT_EQ(s->Symbol().GetSize(), 7) << i;
        EXPECT_TRUE(s->IsDefault()) << i;
    }
}

// A series must not lose its style, so with three series and three styles Remove returns false
// without raising. With a fourth style the same key is accepted.
TEST_F(ChartStyleFixture, RemovingBelowTheSeriesCountIsRefused)
{
    VARIANT one = Int(1);
    EXPECT_FALSE(styles.Remove(&one));
    EXPECT_EQ(styles.GetCount(), 3);
    EXPECT_EQ(EngineCount(), 3);
    AddStyles(1);
    EXPECT_TRUE(styles.Remove(&one));
    EXPECT_EQ(styles.GetCount(), 3);
    EXPECT_EQ(EngineCount(), 3);
}

TEST_F(ChartStyleFixture, AddAppendsTheNextRowAndAddBeforeRenumbers)
{
    styles.Add(nullptr)->Release();
    EXPECT_EQ(styles.StyleAt(3)->Symbol().GetShape(), kRows[3].shape);
    EXPECT_TRUE(SameStyle(EngineStyle(3), OrvDefaultSeriesStyle(3)));

    CChartStyle* formerFirst = styles.StyleAt(0);
    formerFirst->Symbol().SetSize(11);
    VARIANT one = Int(1);
    // Inserting before the first style moves the others up by one. The former first keeps its
    // object and its size of 11, but now serves series 1, and its stored index has to follow or
    // its writes would hit the wrong series.
    styles.Add(&one)->Release();
    ASSERT_EQ(styles.GetCount(), 5);
    EXPECT_EQ(EngineCount(), 5);
    EXPECT_EQ(styles.StyleAt(1), formerFirst);
    EXPECT_EQ(formerFirst->GetSeriesIndex(), 1);
    EXPECT_EQ(formerFirst->Symbol().GetSize(), 11);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(styles.StyleAt(i)->GetSeriesIndex(), i);
}

TEST_F(ChartStyleFixture, BadKeysRaiseNoSuchItemAndChangeNothing)
{
    VARIANT zero = Int(0), minus = Int(-1), four = Int(4);
    CChartStyleCollection other;
    other.InitChildren(control.get(), control.get(), chart(), ORV_OWNER_CHART_GROUP);
    other.SyncToEngine(TRUE);
    VARIANT foreign;
    VariantInit(&foreign);
    V_VT(&foreign) = VT_DISPATCH;
    // A style of another collection on the same chart: a valid object, but no member of the
    // collection that is asked.
    V_DISPATCH(&foreign) = other.StyleAt(0)->GetIDispatch(false);
    for (VARIANT* key : { &zero, &minus, &foreign }) {
        EXPECT_EQ(RaisedBy([&] { styles.Add(key); }).status, kNoSuchItem);
        EXPECT_EQ(RaisedBy([&] { styles.Item(key); }).status, kNoSuchItem);
        EXPECT_EQ(RaisedBy([&] { styles.Remove(key); }).status, kNoSuchItem);
    }
    // Key 4, one past the three styles, is checked for Item and Remove alone; this test makes no
    // claim about Add with it.
    EXPECT_EQ(RaisedBy([&] { styles.Item(&four); }).status, kNoSuchItem);
    EXPECT_EQ(RaisedBy([&] { styles.Remove(&four); }).status, kNoSuchItem);
    EXPECT_EQ(styles.GetCount(), 3);
    EXPECT_EQ(EngineCount(), 3);
    other.Detach();
}

TEST_F(ChartStyleFixture, EngineRefusingAnInsertUndoesTheAdd)
{
    /* The engine's list is emptied behind the collection's back (no data,
     * so it stays empty): inserting at series 3 lies beyond it. */
    Orv3dSetValues(chart(), SURFACE_DATA, (void*)nullptr, 0);
    Orv3dSetValues(chart(), DATA_STYLES, (void*)nullptr, 0);
    EXPECT_EQ(RaisedBy([&] { styles.Add(nullptr); }).status, (HRESULT)0x800A2712);
    // The new item was taken out again after the engine refused it, so the collection has its old
    // length.
    EXPECT_EQ(styles.GetCount(), 3);
    EXPECT_EQ(EngineCount(), 0);
}

TEST_F(ChartStyleFixture, SymbolLimitsAndShapeCheck)
{
    CSymbolStyle& symbol = styles.StyleAt(2)->Symbol();
    // A size above the limit is cut to 32767 without an error, while a negative one passes through
    // unchanged. A bad shape, in contrast, raises and keeps the old shape.
    symbol.SetSize(40000);
    EXPECT_EQ(symbol.GetSize(), 32767);
    symbol.SetSize(-5);
    EXPECT_EQ(symbol.GetSize(), -5);
    EXPECT_EQ(EngineStyle(2).symbol_size, -5);
    for (long shape : { 0L, 17L }) {
        EXPECT_EQ(RaisedBy([&] { symbol.SetShape(shape); }).status, kInvalidEnum);
        EXPECT_EQ(symbol.GetShape(), kRows[2].shape);
    }
    symbol.SetShape(16);
    EXPECT_EQ(EngineStyle(2).symbol, 16);
    // The high bit marks a system colour with its index in the low byte, 5 being COLOR_WINDOW. The
    // engine receives the resolved colour.
    symbol.SetColor((long)0x80000005);
    EXPECT_EQ(EngineStyle(2).symbol_color, (int32_t)GetSysColor(COLOR_WINDOW));
}

TEST_F(ChartStyleFixture, LineAndSymbolWritesTouchOnlyTheirWords)
{
    CChartStyle* style = styles.StyleAt(1);
    Orv3dSeriesStyle before = EngineStyle(1);
    style->Line().SetColor(0x112233);
    // Widths are limited to 100, so 150 arrives as 100.
    style->Line().SetWidth(150);
    style->Line().SetPattern(4);
    Orv3dSeriesStyle after = EngineStyle(1);
    EXPECT_EQ(after.line.color, 0x112233);
    EXPECT_EQ(after.line.width, 100);
    EXPECT_EQ(after.line.pattern, 4);
    EXPECT_EQ(after.symbol, before.symbol);
    EXPECT_EQ(after.symbol_color, before.symbol_color);
    EXPECT_EQ(after.symbol_size, before.symbol_size);
    // The neighbouring series keep their default rows, which shows that the writes went to series
    // 1 alone.
    EXPECT_TRUE(SameStyle(EngineStyle(0), OrvDefaultSeriesStyle(0)));
    EXPECT_TRUE(SameStyle(EngineStyle(2), OrvDefaultSeriesStyle(2)));
    style->Symbol().SetSize(9);
    EXPECT_EQ(EngineStyle(1).line.color, 0x112233);
    EXPECT_FALSE(style->IsDefault());
}

TEST_F(ChartStyleFixture, RemovedStyleIsDetached)
{
    AddStyles(1);
    // This reference keeps the style alive after Remove, so that the plain pointer taken next
    // stays valid.
    IDispatch* held = styles.StyleAt(3)->GetIDispatch(true);
    CChartStyle* removed = styles.StyleAt(3);
    VARIANT four = Int(4);
    ASSERT_TRUE(styles.Remove(&four));
    // Series 2 is the last one left. A write from the removed style that slipped through to the
    // end of the list would show up here.
    Orv3dSeriesStyle before = EngineStyle(2);
    EXPECT_EQ(RaisedBy([&] { removed->Symbol().SetSize(3); }).code, 10012);
    EXPECT_EQ(RaisedBy([&] { removed->Line().SetColor(0); }).code, 10012);
    EXPECT_EQ(RaisedBy([&] { removed->Symbol().GetShape(); }).code, 10012);
    EXPECT_TRUE(SameStyle(EngineStyle(2), before));
    EXPECT_EQ(removed->GetParent(), nullptr);
    held->Release();
}

// The symbol is part of its style, so holding the symbol alone must keep the whole style in
// memory. Its parent then reads as null without an error.
TEST_F(ChartStyleFixture, AHeldSymbolKeepsItsRemovedStyleAlive)
{
    AddStyles(1);
    IDispatch* symbol = styles.StyleAt(3)->GetSymbol();
    CSymbolStyle* held = &styles.StyleAt(3)->Symbol();
    VARIANT four = Int(4);
    ASSERT_TRUE(styles.Remove(&four));
    /* The style is gone from the list but lives while its symbol is held. */
    EXPECT_EQ(RaisedBy([&] { held->SetSize(3); }).code, 10012);
    IDispatch* parent = nullptr;
    EXPECT_EQ(RaisedBy([&] { parent = held->GetParent(); }).raised, false);
    EXPECT_EQ(parent, nullptr);
    symbol->Release();
}

TEST_F(ChartStyleFixture, RemoveAllLeavesTheDefaultRowsOfTheSeries)
{
    AddStyles(2);
    // Gives the first style a shape that is not its default, so RemoveAll must also reset the
    // styles that remain, not merely drop the two extra ones.
    styles.StyleAt(0)->Symbol().SetShape(9);
    control->calls.clear();
    styles.RemoveAll();
    ASSERT_EQ(styles.GetCount(), 3);
    EXPECT_EQ(EngineCount(), 3);
    EXPECT_TRUE(styles.IsDefault());
    EXPECT_EQ(styles.StyleAt(0)->Symbol().GetShape(), kRows[0].shape);
    // The batch of the control must enclose the whole operation, so its calls are the first and
    // the last in the log.
    EXPECT_EQ(control->calls.front(), "SetIsBatched(1)");
    EXPECT_EQ(control->calls.back(), "SetIsBatched(0)");
}

TEST_F(ChartStyleFixture, NamedFormRecordsTheCountDifferenceAndChangedItems)
{
    AddStyles(2);
    styles.StyleAt(3)->Symbol().SetSize(20);
    // Five styles against three series give two Add calls. Only the style at index 3 was changed,
    // and it is named by its position 4; the other added one has nothing to say.
    EXPECT_EQ(NamedForm(), (std::vector<std::string>{ "call Add()", "call Add()", "get Item(4) -> ChartStyle",
                                                      "begin", "get Symbol -> SymbolStyle", "begin",
                                                      "put Size=20", "end", "end" }));
}

TEST_F(ChartStyleFixture, NamedFormRemovesFromTheEndWhenShort)
{
    /* A collection not yet brought in line with the engine's list. */
    CChartStyleCollection fresh;
    fresh.InitChildren(control.get(), control.get(), chart(), ORV_OWNER_CHART_GROUP);
    RecordingSink sink;
    COrvWriterContext tree(&sink, sink.NewElement(L"ChartGroup"));
    fresh.WriteNamedProperties(tree);
    // The empty collection is three styles short. Removing from the end keeps the lower positions
    // valid while the calls are replayed.
    EXPECT_EQ(sink.lines, (std::vector<std::string>{ "call Remove(3)", "call Remove(2)", "call Remove(1)" }));
    fresh.Detach();
}

TEST_F(ChartStyleFixture, StreamRoundTripAndACountAboveTheMaximumIsRefused)
{
    AddStyles(2);
    styles.StyleAt(4)->Line().SetColor(0x0A0B0C);
    styles.StyleAt(1)->Symbol().SetShape(14);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        CArchivePropExchange px(ar);
        styles.PropExchange(&px);
    }
    // Back to three styles, so the load has to add two again in the collection and in the engine.
    styles.RemoveAll();
    file.SeekToBegin();
    {
        CArchive ar(&file, CArchive::load);
        CArchivePropExchange px(ar);
        styles.PropExchange(&px);
    }
    ASSERT_EQ(styles.GetCount(), 5);
    EXPECT_EQ(EngineCount(), 5);
    EXPECT_EQ(EngineStyle(4).line.color, 0x0A0B0C);
    EXPECT_EQ(EngineStyle(1).symbol, 14);
    EXPECT_TRUE(SameStyle(EngineStyle(3), OrvDefaultSeriesStyle(3)));

    MemoryBag hostile;
    VARIANT count = Int(ORV_COLLECTION_MAX_ITEMS + 1);
    hostile.Write(L"ChartStyleCount", &count);
    CPropbagPropExchange px(&hostile, nullptr, true);
    EXPECT_EQ(RaisedBy([&] { styles.PropExchange(&px); }).status, (HRESULT)0x800A2712);
    // The count is refused before the list is touched, so the five loaded styles are still there.
    EXPECT_EQ(styles.GetCount(), 5);
}

TEST_F(ChartStyleFixture, MissingSymbolValuesLoadTheSeriesDefaults)
{
    MemoryBag bag;
    VARIANT count = Int(3);
    // The bag holds the count and nothing else, so each symbol value is missing when the styles
    // are loaded.
    bag.Write(L"ChartStyleCount", &count);
    styles.StyleAt(2)->Symbol().SetShape(9);
    CPropbagPropExchange px(&bag, nullptr, true);
    styles.PropExchange(&px);
    ASSERT_EQ(styles.GetCount(), 3);
    for (int i = 0; i < 3; ++i) {
        Orv3dSeriesStyle now = EngineStyle(i), def = OrvDefaultSeriesStyle(i);
        // The fallback is the row of the style's own series: the shape 9 set on series 2 has to
        // give way to 6, not to the shape of row 0.
        EXPECT_EQ(now.symbol, def.symbol) << i;
        EXPECT_EQ(now.symbol_color, def.symbol_color) << i;
        EXPECT_EQ(now.symbol_size, def.symbol_size) << i;
    }
}

}  // namespace

namespace {

TEST(ChartGroupStyles, TheGroupBindsItsMembersAndKeepsTheStylesInStep)
{
    FakeControl control;
    {
        // The inner block destroys the groups before the control they are bound to.
        CChartGroupCollection groups;
        groups.InitChildren(&control, &control, control.chart, ORV_OWNER_CHART_GROUP);
        CChartGroup& group = groups.Group();
        EXPECT_EQ(group.Styles().GetCount(), 1) << "one style for the sample surface";
        auto* points = static_cast<CData*>(CData::Create());
        points->SetLayoutChecked(3);
        points->SetNumSeries(3);
        for (long s = 0; s < 3; ++s)
            points->GetPointSeriesAt(s)->Add(1.0, 2.0, 3.0)->Release();
        group.SetElevationData(points->GetIDispatch(false));
        // Gives back the test's own reference from Create; from here on the group keeps the data
        // alive.
        points->GetIDispatch(false)->Release();
        EXPECT_EQ(groups.GetCount(), 1);
        EXPECT_EQ(group.GetOwnerKind(), ORV_OWNER_CHART_GROUP);
        // The test does not call SyncToEngine: setting the data has to raise the number of styles
        // from one to three by itself.
        EXPECT_EQ(group.Styles().GetCount(), 3);
        EXPECT_EQ(group.RowLabels().GetOwnerIndex(), ORV_INDEX_ROW_LABELS);
        EXPECT_EQ(group.ColumnLabels().GetOwnerIndex(), ORV_INDEX_COLUMN_LABELS);
        EXPECT_TRUE(group.Elevation().GetIsMeshed());
        group.Styles().Add(nullptr)->Release();
        group.Styles().RemoveAll();
        EXPECT_EQ(group.Styles().GetCount(), 3);
        IDispatch* parent = group.Styles().StyleAt(0)->GetParent();
        // The parent of a style is the collection, not the group, and GetParent returns a
        // reference that has to be released.
        EXPECT_EQ(parent, group.Styles().GetIDispatch(false));
        parent->Release();
        // Binding to null pointers cuts the groups off from the control and its chart before the
        // block ends.
        groups.InitChildren(nullptr, nullptr, nullptr, -1);
    }
}

}  // namespace
