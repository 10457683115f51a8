// The border, the interior and the location of the parts of the chart:
// each property routed by owner kind to its engine resource and read back,
// the refusals, the defaults of a fresh chart, the derived values that the
// layout computes or the client fixes, and their persistence.
#include <memory>

#include "classlib/pxcontexts.h"
#include "control/namedwriter.h"
#include "engine/layout.h"
#include "memory_bag.h"
#include "objects/border.h"
#include "objects/interior.h"
#include "objects/location.h"
#include "objects_fixture.h"
#include "recording_sink.h"

namespace {

// The cast is needed for the comparisons below: the literal has its top bit set and so is
// unsigned, while HRESULT is a signed type.
const HRESULT kNoSuchProperty = (HRESULT)0x800A2715;
// Raised for a value outside an enumeration. The tests keep it apart from kNoSuchProperty because
// the two tell which check ran first.
const HRESULT kInvalidEnum = (HRESULT)0x800A2713;

/* One object of class T bound to a fresh chart with an owner kind. */
template <class T>
struct Bound {
    // An index of -1 stands for no index and takes the InitChildren path, even when the caller
    // passes it outright, as one row of the DerivedLong test does. Any other index goes to Init,
    // which is how a CDerivedLong learns which value of its owner it holds.
    explicit Bound(int kind, int index = -1)
    {
        /* Bound as its owner binds it: with its children, when it has any. */
        if (index == -1)
            object.InitChildren(&control, &control, control.chart, kind);
        else
            object.Init(&control, &control, control.chart, kind, index);
    }
    // Detach runs in the destructor's body, while the control and its chart still exist.
    ~Bound() { object.Detach(); }
    // Declared before the object so that it is destroyed after it; the object keeps working on
    // this control's chart.
    FakeControl control;
    T object;
};

// Like Bound, but for a location, whose edges and sizes are objects of their own.
struct BoundLocation {
    explicit BoundLocation(int kind) { object.InitChildren(&control, &control, control.chart, kind); }
    ~BoundLocation()
    {
        // Detach comes first, while the chart is valid. Binding again with null pointers and kind
        // -1 then replaces the pointers to a control that is about to be destroyed.
        object.Detach();
        object.InitChildren(nullptr, nullptr, nullptr, -1);
    }
    FakeControl control;
    CLocation object;
};

// Saves the object as a child called `member` and returns the calls that the sink recorded, in
// order. An object at its defaults gives an empty list, without even the "get" line, and several
// tests rely on that.
std::vector<std::string> NamedForm(COrvCmdTarget& object, const wchar_t* member)
{
    RecordingSink sink;
    COrvWriterContext tree(&sink, sink.NewElement(L"Plexa"));
    // A bare target serves as the parent, because SaveChildToBag is called on the parent and
    // writes the child's opening "get" line as well.
    COrvCmdTarget root;
    root.SaveChildToBag(tree, member, &object);
    return sink.lines;
}

/* ---- border ---- */

struct BorderRow {
    // One of the ORV_OWNER_ constants, handed to Bound as the kind to bind with.
    int kind;
    // The tests read this resource through EngineWord, past the object, so a setter and getter
    // that agreed on a wrong resource would still be caught.
    int widthId;
    int typeId;
};

const BorderRow kBorderRows[] = {
    { ORV_OWNER_CHART, BORDER_WIDTH, BORDER },
    { ORV_OWNER_GRAPH, GRAPH_BORDER_WIDTH, GRAPH_BORDER },
    { ORV_OWNER_HEADER, HEADER_BORDER_WIDTH, HEADER_BORDER },
    { ORV_OWNER_FOOTER, FOOTER_BORDER_WIDTH, FOOTER_BORDER },
    { ORV_OWNER_LEGEND, LEGEND_BORDER_WIDTH, LEGEND_BORDER },
};

// Each pass uses a fresh chart, sets both properties through the object, then looks at the
// engine's own words. The widths of the other four owners are compared with what they were before.
TEST(Border, EachOwnerWritesItsOwnResourcesOnly)
{
    for (const BorderRow& row : kBorderRows) {
        SCOPED_TRACE(row.kind);
        Bound<CBorder> b(row.kind);
        Orv3dGraph* chart = b.control.chart;
        /* Every other owner's resources, as they were. */
        std::vector<intptr_t> others;
        // The owner under test gets a 0 as a place holder, so that others[i] always belongs to
        // kBorderRows[i].
        for (const BorderRow& o : kBorderRows)
            others.push_back(o.kind == row.kind ? 0 : EngineWord(chart, o.widthId));
        b.object.SetWidth(7);
        b.object.SetType(4);
        EXPECT_EQ(EngineWord(chart, row.widthId), 7);
        // Just the low 16 bits of the word are compared for the type, unlike the width, which is
        // compared whole.
        EXPECT_EQ((short)EngineWord(chart, row.typeId), 4);
        EXPECT_EQ(b.object.GetWidth(), 7);
        EXPECT_EQ(b.object.GetType(), 4);
        // The bound is the number of rows in kBorderRows written out, so a row added there needs
        // this number raised too.
        for (size_t i = 0; i < 5; ++i) {
            if (kBorderRows[i].kind != row.kind)
                EXPECT_EQ(EngineWord(chart, kBorderRows[i].widthId), others[i]);
        }
        EXPECT_FALSE(b.object.IsDefault());
    }
}

// The two properties treat a bad value differently: a width is pulled into range without an error,
// a type is refused and the old one stays.
TEST(Border, WidthIsLimitedByTheEngineAndTypeIsChecked)
{
    Bound<CBorder> b(ORV_OWNER_HEADER);
    // Pairs of the width set and the width read back: 25 comes back as 20, -3 as 0, and 7
    // unchanged.
    const long widths[][2] = { { 25, 20 }, { -3, 0 }, { 7, 7 } };
    for (const auto& w : widths) {
        b.object.SetWidth(w[0]);
        EXPECT_EQ(b.object.GetWidth(), w[1]) << w[0];
    }
    // A known type is set first, so that the check after each refusal can tell a kept value from
    // one that was overwritten.
    b.object.SetType(2);
    for (long type : { 10L, -1L }) {
        // Emptied before each attempt, so that a notice sent to the control by the refused call
        // would show up below.
        b.control.calls.clear();
        EXPECT_EQ(RaisedBy([&] { b.object.SetType(type); }).status, kInvalidEnum) << type;
        EXPECT_EQ(b.object.GetType(), 2);
        EXPECT_TRUE(b.control.calls.empty());
    }
}

TEST(Border, TheControlsBorderLeavesTheChartAreasAlone)
{
    Bound<CBorder> b(ORV_OWNER_CHART);
    // Read before the write, so the test does not depend on which width a fresh graph has.
    intptr_t graph = EngineWord(b.control.chart, GRAPH_BORDER_WIDTH);
    b.object.SetWidth(5);
    EXPECT_EQ(EngineWord(b.control.chart, BORDER_WIDTH), 5);
    EXPECT_EQ(EngineWord(b.control.chart, GRAPH_BORDER_WIDTH), graph);
}

// The default width depends on the owner: 0 for the control's border and 2 for the other four.
// IsDefault has to compare with the right one, or a fresh chart would save borders that nobody
// changed.
TEST(Border, FreshChartIsAtDefaultsWithTheControlsWidthZero)
{
    for (const BorderRow& row : kBorderRows) {
        SCOPED_TRACE(row.kind);
        Bound<CBorder> b(row.kind);
        EXPECT_TRUE(b.object.IsDefault());
        EXPECT_EQ(b.object.GetWidth(), row.kind == ORV_OWNER_CHART ? 0 : 2);
        EXPECT_TRUE(NamedForm(b.object, L"Border").empty());
    }
}

TEST(Border, NamedFormAndBagCarryWhatDiffers)
{
    Bound<CBorder> b(ORV_OWNER_CHART);
    // 2 is the default of the other owners but not of the control, whose default is 0, so it has
    // to be written here.
    b.object.SetWidth(2);
    EXPECT_EQ(NamedForm(b.object, L"Border"),
              (std::vector<std::string>{ "get Border -> Border", "begin", "put Width=2", "end" }));
    Bound<CBorder> header(ORV_OWNER_HEADER);
    header.object.SetWidth(3);
    EXPECT_EQ(NamedForm(header.object, L"Border"),
              (std::vector<std::string>{ "get Border -> Border", "begin", "put Width=3", "end" }));
    // The width of 3 is still set, so both lines appear, with Type ahead of Width although it was
    // set later. The type is written by its constant's name, not as a number.
    header.object.SetType(1);
    EXPECT_EQ(NamedForm(header.object, L"Border"),
              (std::vector<std::string>{ "get Border -> Border", "begin", "put Type=tq3dBorder3DOut", "put Width=3",
                                         "end" }));

    /* The replay: a bag written by the control's border loads into a fresh one. */
    MemoryBag bag;
    {
        // The third argument chooses the direction: false saves into the bag, true loads from it.
        CPropbagPropExchange px(&bag, nullptr, false);
        b.object.PropExchange(&px);
    }
    Bound<CBorder> loaded(ORV_OWNER_CHART);
    // Neither the saved 2 nor the default 0, so a final width of 2 can have come from nothing but
    // the bag.
    loaded.object.SetWidth(9);
    CPropbagPropExchange px(&bag, nullptr, true);
    loaded.object.PropExchange(&px);
    EXPECT_EQ(loaded.object.GetWidth(), 2);
}

// The plot cube has a kind but no border resources, so getters and setters alike raise instead of
// returning a made-up value.
TEST(Border, AnOwnerWithoutResourcesHasNoProperties)
{
    Bound<CBorder> b(ORV_OWNER_PLOT_CUBE);
    EXPECT_EQ(RaisedBy([&] { b.object.GetWidth(); }).status, kNoSuchProperty);
    EXPECT_EQ(RaisedBy([&] { b.object.SetWidth(1); }).status, kNoSuchProperty);
    EXPECT_EQ(RaisedBy([&] { b.object.GetType(); }).status, kNoSuchProperty);
    EXPECT_EQ(RaisedBy([&] { b.object.SetType(1); }).status, kNoSuchProperty);
    // Type 12 gives the enumeration error even here, while type 1 above gives the missing
    // property. The value is therefore checked before the owner is looked up, and swapping these
    // checks would change the reported status.
    EXPECT_EQ(RaisedBy([&] { b.object.SetType(12); }).status, kInvalidEnum);
}

/* ---- interior ---- */

struct InteriorRow {
    int kind;
    int backId;
    int foreId;
    // What the getters return on a fresh chart, which is also what IsDefault must accept for this
    // owner.
    long defBack;
    long defFore;
};

// The control alone starts with real colours, white on black's opposite order: background
// 0xFFFFFF, foreground 0. The other parts start at -1. The plot cube is left out because it has a
// background but no foreground; it has a test of its own.
const InteriorRow kInteriorRows[] = {
    { ORV_OWNER_CHART, BACKGROUND_COLOR, FOREGROUND_COLOR, 0xFFFFFF, 0 },
    { ORV_OWNER_HEADER, HEADER_BACKGROUND_COLOR, HEADER_FOREGROUND_COLOR, -1, -1 },
    { ORV_OWNER_FOOTER, FOOTER_BACKGROUND_COLOR, FOOTER_FOREGROUND_COLOR, -1, -1 },
    { ORV_OWNER_LEGEND, LEGEND_BACKGROUND_COLOR, LEGEND_FOREGROUND_COLOR, -1, -1 },
    { ORV_OWNER_GRAPH, GRAPH_BACKGROUND_COLOR, GRAPH_FOREGROUND_COLOR, -1, -1 },
};

TEST(Interior, ColoursAreRoutedByOwnerAndFreshChartsAreAtDefaults)
{
    for (const InteriorRow& row : kInteriorRows) {
        SCOPED_TRACE(row.kind);
        Bound<CInterior> i(row.kind);
        EXPECT_TRUE(i.object.IsDefault());
        EXPECT_EQ(i.object.GetBackgroundColor(), row.defBack);
        EXPECT_EQ(i.object.GetForegroundColor(), row.defFore);
        EXPECT_TRUE(NamedForm(i.object, L"Interior").empty());
        // Two different colours, so that a background stored in the foreground's resource would be
        // noticed.
        i.object.SetBackgroundColor(0x123456);
        i.object.SetForegroundColor(0x654321);
        EXPECT_EQ(EngineWord(i.control.chart, row.backId), 0x123456);
        EXPECT_EQ(EngineWord(i.control.chart, row.foreId), 0x654321);
        EXPECT_FALSE(i.object.IsDefault());
    }
}

TEST(Interior, SystemColoursAreStoredAsTheirCurrentValue)
{
    Bound<CInterior> i(ORV_OWNER_HEADER);
    // The top bit marks a system colour and the low byte, 5, is COLOR_WINDOW. The engine's word
    // must hold the colour that GetSysColor gives for it, not the index.
    i.object.SetBackgroundColor((long)0x80000005);
    EXPECT_EQ(EngineWord(i.control.chart, HEADER_BACKGROUND_COLOR), (intptr_t)GetSysColor(COLOR_WINDOW));
    // -1 also has its top bit set, yet it must reach the engine unchanged and not be looked up as
    // a system colour.
    i.object.SetBackgroundColor(-1);
    EXPECT_EQ(EngineWord(i.control.chart, HEADER_BACKGROUND_COLOR), -1);
}

TEST(Interior, PlotCubeHasNoForegroundAndItsFormHasNone)
{
    Bound<CInterior> i(ORV_OWNER_PLOT_CUBE);
    EXPECT_EQ(RaisedBy([&] { i.object.GetForegroundColor(); }).status, kNoSuchProperty);
    EXPECT_EQ(RaisedBy([&] { i.object.SetForegroundColor(0); }).status, kNoSuchProperty);
    i.object.SetBackgroundColor(0x00FF00);
    EXPECT_EQ(EngineWord(i.control.chart, DATA_AREA_BACKGROUND_COLOR), 0x00FF00);
    // 0x00FF00 is 65280 in decimal. Saving has to leave the foreground out for this owner, since
    // asking for it raises, as shown above.
    EXPECT_EQ(NamedForm(i.object, L"Interior"),
              (std::vector<std::string>{ "get Interior -> Interior", "begin", "put BackgroundColor=65280", "end" }));
}

TEST(Interior, BagRoundTripKeepsBothColours)
{
    Bound<CInterior> i(ORV_OWNER_CHART);
    // The background stays at its default, so the load must bring back one changed colour and
    // leave the other at 0xFFFFFF.
    i.object.SetForegroundColor(0x0000FF);
    MemoryBag bag;
    {
        CPropbagPropExchange px(&bag, nullptr, false);
        i.object.PropExchange(&px);
    }
    Bound<CInterior> loaded(ORV_OWNER_CHART);
    CPropbagPropExchange px(&bag, nullptr, true);
    loaded.object.PropExchange(&px);
    EXPECT_EQ(loaded.object.GetForegroundColor(), 0x0000FF);
    EXPECT_EQ(loaded.object.GetBackgroundColor(), 0xFFFFFF);
}

/* ---- derived values and locations ---- */

class Locations : public ChartAreaFixture {
protected:
    // Computed positions come from layout_chart, so a test calls this before reading one and again
    // after a change that should affect it. The size is the same each time, which makes the
    // results of two calls comparable.
    void Layout()
    {
        chart()->WIDTH = 400;
        chart()->HEIGHT = 300;
        layout_chart(chart());
    }
};

// A position is either computed by the layout or fixed by the client. Setting a value fixes it,
// and SetIsDefault(TRUE) hands it back to the layout.
TEST_F(Locations, FixingTheLeftEdgeAndComputingItAgain)
{
    CDerivedLong& left = area->Location().Left();
    Layout();
    long computed = left.GetValue();
    // Offset from the computed value, so the fixed position is sure to differ from it whatever the
    // layout gave.
    left.SetValue(computed + 20);
    EXPECT_EQ(EngineWord(chart(), GRAPH_X), computed + 20);
    // Setting the value must also clear the engine's use-default flag; otherwise the next layout
    // would overwrite the position.
    EXPECT_EQ(EngineWord(chart(), GRAPH_X_USE_DEFAULT), 0);
    EXPECT_FALSE(left.GetIsDefault());
    // One fixed edge makes the location and the chart area that holds it differ from their
    // defaults, and so be saved.
    EXPECT_FALSE(area->Location().IsDefault());
    EXPECT_FALSE(area->IsDefault());
    Layout();
    EXPECT_EQ(left.GetValue(), computed + 20);

    left.SetIsDefault(TRUE);
    // The value is compared only after a new layout, which works the position out again: it must
    // equal the first one, without the 20.
    Layout();
    EXPECT_TRUE(left.GetIsDefault());
    EXPECT_EQ(left.GetValue(), computed);
    EXPECT_TRUE(area->Location().IsDefault());
}

TEST_F(Locations, ChartAreaWidthIsStoredAsItsAbsoluteValue)
{
    // Read back without a layout between, so it is the setter's path that turns -300 into 300.
    area->Location().Width().SetValue(-300);
    EXPECT_EQ(area->Location().Width().GetValue(), 300);
}

TEST_F(Locations, TitleAndLegendSizesCanOnlyBeRead)
{
    for (int kind : { ORV_OWNER_HEADER, ORV_OWNER_FOOTER, ORV_OWNER_LEGEND }) {
        SCOPED_TRACE(kind);
        BoundLocation l(kind);
        // Indexed by owner kind, so it relies on header, footer and legend being 2, 3 and 4. The
        // two leading zeros fill the kinds that this loop does not visit.
        const int widthIds[] = { 0, 0, HEADER_WIDTH, FOOTER_WIDTH, LEGEND_WIDTH };
        l.control.chart->WIDTH = 400;
        l.control.chart->HEIGHT = 300;
        layout_chart(l.control.chart);
        for (CDerivedLong* m : { &l.object.Width(), &l.object.Height() }) {
            EXPECT_EQ(RaisedBy([&] { m->SetValue(10); }).status, kNoSuchProperty);
            // Even asking whether the size is computed is refused, since there is no choice
            // between computed and fixed here. Reading the value is the one call that works.
            EXPECT_EQ(RaisedBy([&] { m->GetIsDefault(); }).status, kNoSuchProperty);
            EXPECT_EQ(RaisedBy([&] { m->SetIsDefault(TRUE); }).status, kNoSuchProperty);
            EXPECT_FALSE(RaisedBy([&] { m->GetValue(); }).raised);
        }
        EXPECT_EQ(l.object.Width().GetValue(), EngineWord(l.control.chart, widthIds[kind]));
        /* Computed left and top: at the defaults whatever the size. */
        EXPECT_TRUE(l.object.IsDefault());
        EXPECT_TRUE(NamedForm(l.object, L"Location").empty());
        // Fixing one edge makes the location worth saving. Just that edge appears below; the sizes
        // are skipped, because they could not be set again on loading.
        l.object.Top().SetValue(5);
        EXPECT_EQ(NamedForm(l.object, L"Location"),
                  (std::vector<std::string>{ "get Location -> Location", "begin", "get Top -> DerivedLong", "begin",
                                             "put Value=5", "end", "end" }));
    }
}

TEST(DerivedLong, AnOwnerOrIndexWithoutRowHasNoProperties)
{
    // Pairs of owner kind and index that match no property. The first three have a valid owner
    // with a wrong index, the last two a real index with an owner that has no such position.
    const int bindings[][2] = { { ORV_OWNER_GRAPH, 0 }, { ORV_OWNER_GRAPH, 7 }, { ORV_OWNER_GRAPH, -1 },
                                { ORV_OWNER_CHART, ORV_INDEX_LEFT }, { ORV_OWNER_LABEL, ORV_INDEX_TOP } };
    for (const auto& b : bindings) {
        SCOPED_TRACE(std::to_string(b[0]) + "/" + std::to_string(b[1]));
        Bound<CDerivedLong> d(b[0], b[1]);
        EXPECT_EQ(RaisedBy([&] { d.object.GetValue(); }).status, kNoSuchProperty);
        EXPECT_EQ(RaisedBy([&] { d.object.SetValue(1); }).status, kNoSuchProperty);
        EXPECT_EQ(RaisedBy([&] { d.object.GetIsDefault(); }).status, kNoSuchProperty);
        // The setter must refuse FALSE as well, although it asks for nothing to be computed.
        EXPECT_EQ(RaisedBy([&] { d.object.SetIsDefault(FALSE); }).status, kNoSuchProperty);
    }
}

TEST_F(Locations, StreamRoundTripKeepsFixedAndComputedValues)
{
    // Laid out before saving, so the computed edges hold real positions that a careless save could
    // store as fixed ones.
    Layout();
    area->Location().Left().SetValue(20);
    area->Border().SetWidth(6);
    area->Interior().SetBackgroundColor(0x00FFFF);
    CMemFile file;
    {
        // The archive buffers its writes and flushes them when it is destroyed, so this block has
        // to end before the file is rewound and read.
        CArchive ar(&file, CArchive::store);
        CArchivePropExchange px(ar);
        area->PropExchange(&px);
    }
    file.SeekToBegin();
    FakeControl other;
    CChartArea loaded;
    loaded.InitChildren(&other, &other, other.chart, ORV_OWNER_GRAPH);
    {
        CArchive ar(&file, CArchive::load);
        CArchivePropExchange px(ar);
        loaded.PropExchange(&px);
    }
    // The number alone is not enough: the next checks make sure that Left is still fixed and that
    // Top and Width are still computed.
    EXPECT_EQ(loaded.Location().Left().GetValue(), 20);
    EXPECT_FALSE(loaded.Location().Left().GetIsDefault());
    EXPECT_TRUE(loaded.Location().Top().GetIsDefault());
    EXPECT_TRUE(loaded.Location().Width().GetIsDefault());
    EXPECT_EQ(loaded.Border().GetWidth(), 6);
    EXPECT_EQ(loaded.Interior().GetBackgroundColor(), 0x00FFFF);
    // The same two steps as in BoundLocation's destructor, taken while the other control is alive.
    loaded.Detach();
    loaded.InitChildren(nullptr, nullptr, nullptr, -1);
}

// The members come out as Border, Interior, Location, each holding no more than what differs.
TEST_F(Locations, ChartAreaNamedFormListsItsFrameMembersInOrder)
{
    area->Border().SetType(4);
    // Colour 0 is a real colour here: the graph's default foreground is -1, so 0 has to be
    // written.
    area->Interior().SetForegroundColor(0);
    area->Location().Left().SetValue(20);
    RecordingSink sink;
    COrvWriterContext tree(&sink, sink.NewElement(L"Plexa"));
    COrvCmdTarget root;
    root.SaveChildToBag(tree, L"ChartArea", area.get());
    EXPECT_EQ(sink.lines,
              (std::vector<std::string>{ "get ChartArea -> ChartArea", "begin", "get Border -> Border", "begin",
                                         "put Type=tq3dBorderPlain", "end", "get Interior -> Interior", "begin",
                                         "put ForegroundColor=0", "end", "get Location -> Location", "begin",
                                         "get Left -> DerivedLong", "begin", "put Value=20", "end", "end", "end" }));
}

}  // namespace
