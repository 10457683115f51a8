// The surface, the bar and the bar's data colours, bound as the chart area
// binds them to a stand-in control with a real engine chart: values read
// back from the engine by resource id, the refused writes, the engine's
// cell colours as the collection sets them, the named form and the stream.
#include <cmath>
#include <limits>

#include "classlib/pxcontexts.h"
#include "data_fixture.h"
#include "keys.h"
#include "named_form.h"
#include "objects/bar.h"
#include "objects/surface.h"
#include "objects_fixture.h"

namespace {

// The red byte is the lowest one, so in the recorded text forms below kRed appears as 255 and
// kGreen as 65280.
const long kRed = 0x0000FF, kBlue = 0xFF0000, kGreen = 0x00FF00;

// Fixture that binds a bar and a surface to one engine chart, so that a test can write through an
// object and read the result straight from the engine. The tests use 1-based rows and columns,
// while the engine's cell query is 0-based; Cell does the shift.
class AreaParts : public ::testing::Test {
protected:
    void SetUp() override
    {
        bar.InitChildren(&control, &parent, control.chart, ORV_OWNER_GRAPH);
        surface.Init(&control, &parent, control.chart, ORV_OWNER_GRAPH, -1);
    }
    // Both objects are unbound while the control and its chart still exist, because the fixture's
    // members are destroyed only after this has run.
    void TearDown() override
    {
        bar.InitChildren(nullptr, nullptr, nullptr, -1);
        surface.Detach();
    }
    Orv3dGraph* chart() { return control.chart; }
    CDataColorCollection& colors() { return bar.Colors(); }
    /* The engine's colour of 1-based cell (row, column). */
    long Cell(long row, long column) { return Orv3dGetXYColor(chart(), (int)row - 1, (int)column - 1); }
    /* Add through the collection; the item or null. */
    CDataColor* Add(VARIANT row, VARIANT column, long color)
    {
        // Add hands back a reference that the caller owns. It is released at once, since the
        // collection keeps the item alive for the pointer returned below.
        IDispatch* added = colors().Add(&row, &column, color);
        if (!added)
            return nullptr;
        added->Release();
        // The new item is the last one even when it replaced another at the same index, because a
        // replacement goes to the end of the list. That makes the last position the right one to
        // return in both cases.
        return colors().ColorAt(colors().GetCount() - 1);
    }
    CDataColor* Add(long row, long column, long color) { return Add(Int(row), Int(column), color); }
    // Looks the item up twice, by GetItem with variants and by Find with plain numbers, so both
    // lookups have to succeed. The index must be present: GetItem raises an error for an absent
    // one, and its result is released without a null check.
    long ItemColor(long row, long column)
    {
        VARIANT r = Int(row), c = Int(column);
        IDispatch* item = colors().GetItem(&r, &c);
        item->Release();
        return colors().ColorAt(colors().Find(row, column))->GetColor();
    }

    // Members are destroyed in reverse order of declaration, so the surface and the bar go before
    // the parent and the control they were bound to. Keep the control first.
    FakeControl control;
    COrvCmdTarget parent;
    CBar bar;
    CSurface surface;
};

/* ---- surface ---- */

TEST_F(AreaParts, AFreshSurfaceIsAtItsDefaults)
{
    EXPECT_FALSE(surface.GetIsSolid());
    EXPECT_TRUE(surface.GetIsRowMeshShowing());
    EXPECT_TRUE(surface.GetIsColumnMeshShowing());
    EXPECT_EQ(surface.GetRowMeshFilter(), 1);
    EXPECT_EQ(surface.GetColumnMeshFilter(), 1);
    EXPECT_TRUE(surface.IsDefault());
    EXPECT_TRUE(NamedFormOf(L"Surface", &surface).empty());
}

// Follows a write through three views of the same value: the object's getter, the engine's word
// and the named form, which lists just the properties that differ from their defaults. The second
// half repeats some of the writes through the dual interface, where a refusal comes back as a
// status.
TEST_F(AreaParts, SurfaceWritesReachTheEngineOrAreRefused)
{
    surface.SetRowMeshFilter(3);
    EXPECT_EQ(surface.GetRowMeshFilter(), 3);
    EXPECT_EQ(EngineWord(chart(), XMESH_FILTER), 3);
    EXPECT_FALSE(surface.IsDefault());
    EXPECT_EQ(NamedFormOf(L"Surface", &surface),
              (std::vector<std::string>{ "get Surface -> Surface", "begin", "put RowMeshFilter=3", "end" }));

    struct Case {
        const char* what;
        std::function<void()> write;
        WORD id;
    } refused[] = {
        { "RowMeshFilter = -5", [&] { surface.SetRowMeshFilter(-5); }, XMESH_FILTER },
        { "ColumnMeshFilter = -1", [&] { surface.SetColumnMeshFilter(-1); }, YMESH_FILTER },
        { "ColumnMeshFilter = LONG_MIN", [&] { surface.SetColumnMeshFilter(LONG_MIN); }, YMESH_FILTER },
    };
    for (const Case& c : refused) {
        // The engine's word is read on both sides of the refused write, so a write that reports
        // the error but still changes the chart is caught. Here the row filter is still 3 and the
        // column filter 1.
        intptr_t before = EngineWord(chart(), c.id);
        EXPECT_EQ(ErrorFrom(c.write), tqErrorOutOfRange) << c.what;
        EXPECT_EQ(EngineWord(chart(), c.id), before) << c.what;
    }
    // Zero is the lowest accepted filter; the refused cases above begin at -1.
    surface.SetColumnMeshFilter(0);
    EXPECT_EQ(surface.GetColumnMeshFilter(), 0) << "0 is the engine's automatic filter";

    // Both filters go back to 1 so that the IsDefault check further down depends on the mesh flag
    // alone.
    surface.SetRowMeshFilter(1);
    surface.SetColumnMeshFilter(1);
    ISurface_Dual* dual = nullptr;
    ASSERT_EQ(surface.GetIDispatch(false)->QueryInterface(IID_ISurface_Dual, (void**)&dual), S_OK);
    // A client may pass a non-zero value other than VARIANT_TRUE. The 5 is stored as a plain true
    // and must read back as VARIANT_TRUE, which is -1, and not as 5.
    EXPECT_EQ(dual->put_IsRowMeshShowing((VARIANT_BOOL)5), S_OK);
    VARIANT_BOOL showing = 0;
    dual->get_IsRowMeshShowing(&showing);
    EXPECT_EQ(showing, VARIANT_TRUE);
    EXPECT_TRUE(surface.IsDefault()) << "any non-zero flag is the default TRUE";
    EXPECT_EQ(dual->put_RowMeshFilter(-5), (HRESULT)0x800A2712);
    EXPECT_EQ(dual->put_IsSolid(VARIANT_TRUE), S_OK);
    // True is -1 at the interface but 1 in the engine, so the flag is converted on its way
    // through.
    EXPECT_EQ(EngineWord(chart(), SOLID_SURFACE), 1);
    dual->Release();
}

/* ---- bar ---- */

TEST_F(AreaParts, AFreshBarIsAtItsDefaults)
{
    EXPECT_EQ(bar.GetRowFormat(), 0);
    EXPECT_EQ(bar.GetColumnFormat(), 0);
    EXPECT_EQ(bar.GetRowSpacing(), 80.0);
    EXPECT_EQ(bar.GetColumnSpacing(), 80.0);
    EXPECT_TRUE(bar.IsDefault());
    EXPECT_TRUE(NamedFormOf(L"Bar", &bar).empty());
    control.calls.clear();
}

// A format must be 0 or 1 and is otherwise refused with the enum error. A finite spacing is
// limited to 0 through 100 without an error, while NaN and the infinities are refused.
TEST_F(AreaParts, BarFormatsAreCheckedAndSpacingsHeldWithinAPercent)
{
    bar.SetRowFormat(1);
    EXPECT_EQ(EngineWord(chart(), XBAR_FORMAT), 1);
    EXPECT_EQ(NamedFormOf(L"Bar", &bar),
              (std::vector<std::string>{ "get Bar -> Bar", "begin", "put RowFormat=tq3dBarHistogram", "end" }));
    EXPECT_EQ(ErrorFrom([&] { bar.SetColumnFormat(2); }), tqErrorInvalidEnum);
    EXPECT_EQ(ErrorFrom([&] { bar.SetColumnFormat(-1); }), tqErrorInvalidEnum);
    EXPECT_EQ(bar.GetColumnFormat(), 0);
    // Undoes the row format, or the final IsDefault check would fail whatever the spacings are.
    bar.SetRowFormat(0);

    // NaN serves both as an input and as the mark for a refusal in the read column. An infinity is
    // refused too, and not cut to 0 or 100 as a large finite number would be.
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
    struct Case {
        double written;
        double read;  /* NaN: refused with out of range */
    } cases[] = { { 150.0, 100.0 }, { -5.0, 0.0 }, { 50.0, 50.0 }, { nan, nan }, { inf, nan }, { -inf, nan } };
    for (const Case& c : cases) {
        for (bool rows : { true, false }) {
            SCOPED_TRACE(std::to_string(c.written) + (rows ? " rows" : " columns"));
            double before = rows ? bar.GetRowSpacing() : bar.GetColumnSpacing();
            // ErrorFrom gives -1 when the call raises nothing, which is what the limited values
            // must yield: 150 reads back as 100 and -5 as 0, both without an error.
            long error = ErrorFrom([&] { rows ? bar.SetRowSpacing(c.written) : bar.SetColumnSpacing(c.written); });
            double after = rows ? bar.GetRowSpacing() : bar.GetColumnSpacing();
            // The mark has to be tested with isnan, because NaN compares unequal even to itself.
            if (std::isnan(c.read)) {
                EXPECT_EQ(error, tqErrorOutOfRange);
                // The refused cases come after the 50 case, so the value that has to survive is
                // 50, which differs from the default 80. A refusal that reset the spacing would
                // show here.
                EXPECT_EQ(after, before);
            } else {
                EXPECT_EQ(error, -1);
                EXPECT_EQ(after, c.read);
            }
        }
    }
    EXPECT_FALSE(bar.IsDefault());
    bar.SetRowSpacing(80.0);
    bar.SetColumnSpacing(80.0);
    EXPECT_TRUE(bar.IsDefault()) << "80 again is the default";
}

TEST_F(AreaParts, TheDualBarReportsTheEnumErrorWithItsStatus)
{
    IBar_Dual* dual = nullptr;
    ASSERT_EQ(bar.GetIDispatch(false)->QueryInterface(IID_IBar_Dual, (void**)&dual), S_OK);
    // The cast forces a number outside the enumeration through the typed parameter. The error has
    // to arrive as a failure status, with error information that names the bar's dual interface as
    // its source.
    DualResult r = CallDual([&] { return dual->put_ColumnFormat((BarFormatConstants)2); });
    EXPECT_EQ(r.status, (HRESULT)0x800A2713);
    EXPECT_TRUE(IsEqualGUID(r.guid, IID_IBar_Dual));
    IDataColorCollection_Dual* colours = nullptr;
    EXPECT_EQ(dual->get_Colors(&colours), S_OK);
    ASSERT_NE(colours, nullptr);
    IDispatch* parent = nullptr;
    colours->get_Parent(&parent);
    // GetIDispatch(false) adds no reference, so the one from get_Parent is the only one to release
    // here.
    EXPECT_EQ(parent, bar.GetIDispatch(false));
    parent->Release();
    colours->Release();
    dual->Release();
}

/* ---- data colours ---- */

TEST_F(AreaParts, AddSetsTheCellAndReplacesAnItemAtTheSameIndex)
{
    // Adding at an index already in use must replace on both sides: one item in the collection and
    // one record in the engine, now blue.
    Add(2, 3, kRed);
    EXPECT_EQ(ItemColor(2, 3), kRed);
    EXPECT_EQ(Cell(2, 3), kRed);
    Add(2, 3, kBlue);
    EXPECT_EQ(colors().GetCount(), 1);
    EXPECT_EQ(Cell(2, 3), kBlue);
    EXPECT_EQ(chart()->xy_color_count, 1);
}

// Row 0 stands for every row of a column. Where records overlap, the later one decides: with green
// on (0, 3) and then red on (2, 3), cell (2, 3) is red and rows 1 and 7 stay green. A cell that no
// record covers reads -1.
TEST_F(AreaParts, AWholeColumnAndALaterCellRecord)
{
    CDataColor* column = Add(0, 3, kGreen);
    Add(2, 3, kRed);
    EXPECT_EQ(Cell(2, 3), kRed);
    EXPECT_EQ(Cell(1, 3), kGreen);
    EXPECT_EQ(Cell(7, 3), kGreen);
    EXPECT_EQ(Cell(2, 2), -1);
    EXPECT_EQ(column->GetColor(), kGreen) << "the first object reads its own record";

    /* Color -1 takes the cell's record out: the column shows again. */
    colors().ColorAt(1)->SetColor(-1);
    // Setting -1 drops the engine record but keeps the item in the collection, so the count stays
    // 2.
    EXPECT_EQ(colors().GetCount(), 2);
    EXPECT_EQ(Cell(2, 3), kGreen);
    // With its own record gone, the item reports the colour that the engine now shows for its
    // cell, here the column's green. GetColor is therefore not simply the colour last set.
    EXPECT_EQ(colors().ColorAt(1)->GetColor(), kGreen);
    column->SetColor(-1);
    EXPECT_EQ(Cell(2, 3), -1);
    EXPECT_EQ(chart()->xy_color_count, 0);
}

// Two kinds of bad index are told apart. Text, negative numbers and a single omitted argument make
// Add return null without an error, while a fractional number raises the invalid value error.
// Neither may leave an item or an engine record behind.
TEST_F(AreaParts, UnusableIndicesAddNothing)
{
    Str a(L"a");
    // The variant is copied as a plain structure and shares the string held by a, so a has to
    // outlive the table.
    VARIANT text = a.v, real = Real(2.5);
    struct Case {
        const char* what;
        VARIANT row, column;
        long error;
    } cases[] = {
        { "Add(\"a\", 3)", text, Int(3), -1 },
        { "Add(-1, 3)", Int(-1), Int(3), -1 },
        { "Add(-5, 3)", Int(-5), Int(3), -1 },
        { "Add(3, -5)", Int(3), Int(-5), -1 },
        { "Add(2)", Int(2), Omitted(), -1 },
        { "Add(, 2)", Omitted(), Int(2), -1 },
        { "Add(2.5, 3)", real, Int(3), tqErrorInvalidValue },
        { "Add(3, 2.5)", Int(3), real, tqErrorInvalidValue },
    };
    for (Case& c : cases) {
        // Starts as a non-null dummy so that the null check proves Add returned null. When Add
        // raises an error the assignment does not happen and the dummy stays, hence the check is
        // limited to the cases without an error.
        IDispatch* added = reinterpret_cast<IDispatch*>(1);
        EXPECT_EQ(ErrorFrom([&] { added = colors().Add(&c.row, &c.column, kRed); }), c.error) << c.what;
        if (c.error < 0) {
            EXPECT_EQ(added, nullptr) << c.what;
        }
        EXPECT_EQ(colors().GetCount(), 0) << c.what;
        EXPECT_EQ(chart()->xy_color_count, 0) << c.what;
    }
}

// Leaving out both arguments is accepted, unlike leaving out one. The item gets index (1, 1) and a
// stored white, but no engine record until something sets its colour.
TEST_F(AreaParts, AddWithoutArgumentsMakesABlankItem)
{
    IDataColorCollection_Dual* dual = nullptr;
    ASSERT_EQ(colors().GetIDispatch(false)->QueryInterface(IID_IDataColorCollection_Dual, (void**)&dual), S_OK);
    IDispatch* disp = colors().GetIDispatch(false);
    DISPPARAMS none = { nullptr, nullptr, 0, 0 };
    VARIANT result;
    VariantInit(&result);
    // Called by dispatch id with an empty argument list, as a script would do, so the omitted
    // arguments are filled in by the Invoke path.
    ASSERT_EQ(disp->Invoke(4, IID_NULL, 0, DISPATCH_METHOD, &none, &result, nullptr, nullptr), S_OK);
    ASSERT_EQ(V_VT(&result), VT_DISPATCH);
    // Releases the reference in the result; the collection still holds the item, which is examined
    // next.
    VariantClear(&result);
    ASSERT_EQ(colors().GetCount(), 1);
    CDataColor* blank = colors().ColorAt(0);
    EXPECT_EQ(blank->GetRow(), 1);
    EXPECT_EQ(blank->GetColumn(), 1);
    EXPECT_EQ(blank->GetStoredColor(), 0xFFFFFF);
    EXPECT_EQ(chart()->xy_color_count, 0) << "nothing reaches the engine";
    dual->Release();
}

// An index that is well formed but absent raises no such item, while a fractional one raises
// invalid value even though nothing could be found at it.
TEST_F(AreaParts, ItemAndRemoveOfAnAbsentIndexRaiseNoSuchItem)
{
    VARIANT five = Int(5), real = Real(1.5);
    EXPECT_EQ(ErrorFrom([&] { colors().Remove(&five, &five); }), tqErrorNoSuchItem);
    EXPECT_EQ(ErrorFrom([&] { colors().GetItem(&five, &five); }), tqErrorNoSuchItem);
    EXPECT_EQ(ErrorFrom([&] { colors().GetItem(&real, &five); }), tqErrorInvalidValue);

    Add(5, 5, kRed);
    Add(1, 2, kBlue);
    // With two colours present, removal has to take out the matching engine record and leave the
    // other one at (1, 2).
    colors().Remove(&five, &five);
    EXPECT_EQ(colors().GetCount(), 1);
    EXPECT_EQ(Cell(5, 5), -1);
    EXPECT_EQ(Cell(1, 2), kBlue);
}

TEST_F(AreaParts, TheIndexOfADataColorIsReadOnlyToClients)
{
    CDataColor* item = Add(2, 3, kRed);
    IDataIndex_Dual* index = nullptr;
    IDataColor_Dual* dual = nullptr;
    ASSERT_EQ(item->GetIDispatch(false)->QueryInterface(IID_IDataColor_Dual, (void**)&dual), S_OK);
    ASSERT_EQ(dual->get_DataIndex(&index), S_OK);
    // Series and Point are second names for the column and the row, so all four setters must be
    // refused; otherwise an item's index could be changed behind the collection.
    for (auto put : { &IDataIndex_Dual::put_Row, &IDataIndex_Dual::put_Column, &IDataIndex_Dual::put_Series,
                      &IDataIndex_Dual::put_Point })
        EXPECT_EQ((index->*put)(4), (HRESULT)0x800A2711);
    long row = 0, series = 0;
    index->get_Row(&row);
    index->get_Series(&series);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(series, 3);
    index->Release();
    dual->Release();

    /* Any other owner stores what it is given; Series is the column. */
    CDataIndex free;
    IDataIndex_Dual* freeDual = nullptr;
    ASSERT_EQ(free.GetIDispatch(false)->QueryInterface(IID_IDataIndex_Dual, (void**)&freeDual), S_OK);
    EXPECT_EQ(freeDual->put_Series(7), S_OK);
    // A free index takes even -3, so the range checks seen with Add are not made by the index
    // object.
    EXPECT_EQ(freeDual->put_Point(-3), S_OK);
    freeDual->Release();
    EXPECT_EQ(free.GetColumn(), 7);
    EXPECT_EQ(free.GetRow(), -3);
}

// Walks from a position to an index and back: GetIndexAt gives the row and column at a position,
// Find returns the position for them, and RemoveAt takes it. GetIndexAt returns false once the
// position is past the end.
TEST_F(AreaParts, ThePageRemovesTheColourItShows)
{
    Add(2, 3, kRed);
    long row = 0, column = 0;
    ASSERT_TRUE(colors().GetIndexAt(0, &row, &column));
    EXPECT_EQ(row, 2);
    EXPECT_EQ(column, 3);
    int position = colors().Find(row, column);
    ASSERT_EQ(position, 0);
    colors().RemoveAt(position);
    EXPECT_EQ(colors().GetCount(), 0);
    EXPECT_EQ(Cell(2, 3), -1);
    EXPECT_FALSE(colors().GetIndexAt(0, &row, &column));
}

TEST_F(AreaParts, ARemovedColourIsDetached)
{
    CDataColor* item = Add(2, 3, kRed);
    // Passing true takes a reference of the test's own. Without it the Remove below could destroy
    // the item, and the later calls through the raw pointer would touch freed memory.
    IDispatch* held = item->GetIDispatch(true);
    // A second colour gives the engine a record that must survive the refused write on the
    // detached item.
    Add(4, 4, kBlue);
    VARIANT r = Int(2), c = Int(3);
    colors().Remove(&r, &c);
    EXPECT_EQ(item->GetParentTarget(), nullptr);
    EXPECT_EQ(ErrorFrom([&] { item->SetColor(kGreen); }), tqErrorNotConnected);
    EXPECT_EQ(item->GetColor(), kRed) << "it keeps its colour";
    EXPECT_EQ(chart()->xy_color_count, 1) << "the engine list is left alone";
    EXPECT_EQ(Cell(4, 4), kBlue);
    held->Release();
}

// The three records cover the kinds of index: one cell, a whole column with row 0 and a whole row
// with column 0.
TEST_F(AreaParts, RemoveAllClearsEveryRecordInOneBatch)
{
    Add(1, 1, kRed);
    Add(0, 2, kGreen);
    Add(3, 0, kBlue);
    // Drops the calls logged by the adds, so the first and last entries belong to RemoveAll. All
    // its other control calls must lie between the two batch calls.
    control.calls.clear();
    colors().RemoveAll();
    EXPECT_EQ(colors().GetCount(), 0);
    EXPECT_EQ(chart()->xy_color_count, 0);
    EXPECT_TRUE(colors().IsDefault());
    EXPECT_EQ(control.calls.front(), "SetIsBatched(1)");
    EXPECT_EQ(control.calls.back(), "SetIsBatched(0)");
}

// The control is destroyed before the bar, the reverse of the usual order. Its end alone must
// detach the colours, since nothing here unbinds the bar.
TEST_F(AreaParts, ColoursHeldAfterTheControlIsGoneAreDetached)
{
    auto doomed = std::make_unique<FakeControl>();
    CBar doomedBar;
    doomedBar.InitChildren(doomed.get(), &parent, doomed->chart, ORV_OWNER_GRAPH);
    VARIANT r = Int(2), c = Int(3);
    IDispatch* held = doomedBar.Colors().Add(&r, &c, kRed);
    CDataColor* item = doomedBar.Colors().ColorAt(0);
    doomed.reset();
    EXPECT_EQ(item->GetParentTarget(), nullptr);
    // The chart has gone with its control, so this colour can only come from the item's own stored
    // copy.
    EXPECT_EQ(item->GetColor(), kRed);
    EXPECT_EQ(ErrorFrom([&] { item->SetColor(kBlue); }), tqErrorNotConnected);
    held->Release();
}

TEST_F(AreaParts, TheNamedFormRecordsTheStoredColours)
{
    Add(0, 0, kGreen);
    Add(2, 3, kRed);
    EXPECT_EQ(NamedFormOf(L"Bar", &bar),
              (std::vector<std::string>{ "get Bar -> Bar", "begin", "get Colors -> DataColorCollection", "begin",
                                         "call Add(0,0,65280)", "call Add(2,3,255)", "end", "end" }));
    /* A colour that a later record covers is still recorded as stored. */
    Add(0, 0, kBlue);
    // The list goes from (0,0), (2,3) to (2,3), (0,0) with the blue add, then (1,1) is appended,
    // and the last add moves (0,0) behind it. The expected lines follow that order.
    Add(1, 1, kGreen);
    Add(0, 0, kRed);
    std::vector<std::string> lines = NamedFormOf(L"Colors", &colors());
    EXPECT_EQ(lines, (std::vector<std::string>{ "get Colors -> DataColorCollection", "begin", "call Add(2,3,255)",
                                                "call Add(1,1,65280)", "call Add(0,0,255)", "end" }));
}

// Order matters because later records win: green on everything, then red on (2, 3). Restored the
// other way round, cell (2, 3) would turn green.
TEST_F(AreaParts, TheStreamRestoresTheColoursInTheirOrder)
{
    Add(0, 0, kGreen);
    Add(2, 3, kRed);
    bar.SetColumnSpacing(40.0);
    CMemFile file;
    {
        // The inner scope ends the archive before the file is rewound, so that everything buffered
        // has been written to it.
        CArchive ar(&file, CArchive::store);
        CArchivePropExchange px(ar);
        bar.PropExchange(&px);
    }
    file.SeekToBegin();
    FakeControl other;
    CBar loaded;
    loaded.InitChildren(&other, &parent, other.chart, ORV_OWNER_GRAPH);
    VARIANT r = Int(5), c = Int(5);
    loaded.Colors().Add(&r, &c, kBlue)->Release();  // replaced by the load
    {
        CArchive ar(&file, CArchive::load);
        CArchivePropExchange px(ar);
        loaded.PropExchange(&px);
    }
    ASSERT_EQ(loaded.Colors().GetCount(), 2);
    EXPECT_EQ(loaded.Colors().ColorAt(0)->GetRow(), 0);
    EXPECT_EQ(loaded.Colors().ColorAt(1)->GetRow(), 2);
    EXPECT_EQ(loaded.GetColumnSpacing(), 40.0);
    // Compares both charts cell by cell. Cell (5, 5) matters most: it would be blue if the colour
    // added before the load had survived.
    for (long row : { 1, 2, 5 })
        for (long column : { 1, 3, 5 })
            EXPECT_EQ(Orv3dGetXYColor(other.chart, row - 1, column - 1), Cell(row, column)) << row << ", " << column;
    EXPECT_EQ(other.chart->xy_color_count, 2);
    loaded.InitChildren(nullptr, nullptr, nullptr, -1);
}

TEST_F(AreaParts, StoredCountsAndIndicesOutOfRangeFailTheLoad)
{
    struct Case {
        const char* what;
        long count, row;
    } cases[] = { { "count above the maximum", ORV_COLLECTION_MAX_ITEMS + 1, 1 },
                  { "a negative count", -1, 1 },
                  { "a row below 0", 1, -7 },
                  { "the smallest row", 1, LONG_MIN } };
    for (const Case& c : cases) {
        CMemFile file;
        {
            CArchive ar(&file, CArchive::store);
            // The stream is written by hand in the order the collection reads it: count, then row,
            // column and colour for each item. The bad rows come with a count of 1, so they get
            // past the count check.
            ar.WriteLong((DWORD)c.count);
            ar.WriteLong((DWORD)c.row);
            ar.WriteLong(1);
            ar.WriteLong((DWORD)kRed);
        }
        file.SeekToBegin();
        Add(1, 1, kBlue);
        CArchive ar(&file, CArchive::load);
        CArchivePropExchange px(ar);
        EXPECT_EQ(ErrorFrom([&] { colors().PropExchange(&px); }), tqErrorOutOfRange) << c.what;
        // A bad count is rejected before the old items are dropped, so the blue one is still
        // there. For a bad row, nothing is claimed about what remains.
        if (c.count != 1)
            EXPECT_EQ(colors().GetCount(), 1) << c.what << ": what was there stays";
        // Empties the collection so that the next case again starts from exactly one item.
        colors().RemoveAll();
    }
}

}  // namespace
