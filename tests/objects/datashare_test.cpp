// One copy of a chart's grid values: the set the chart shows lies in its
// data object's value block.  Each order of calls below ends with the data
// object reading its own values, the chart showing what the Parts say it
// shows (a batch keeps the last built values), and, where the object is
// attached and not batched, the shown set and the object holding one
// block between them.  Run under Wine's heap checking as well
// (tests/objects/data.cmake), so a read of freed values fails there.
#include "data_fixture.h"

#include <math.h>
#include <stdio.h>

#include <functional>

#include "objects/chartgroups.h"

namespace {

const long kRows = 3, kColumns = 4;

/* Value (r, c) of the grid every case starts from. */
double Start(long r, long c) { return (double)(r * 10 + c); }

/* The value of node (r, c), 1-based, of an engine grid; NaN when there is
 * none. */
double SetValue(const Orv3dData* set, long r, long c)
{
    if (!set || (set->type != 1 && set->type != 2))
        return NAN;
    int nx = set->grid.nx, ny = set->grid.ny;
    double** values = set->type == 1 ? set->grid.values : set->irgrid.values;
    if (!values || r < 1 || c < 1 || r > nx || c > ny || !values[r - 1])
        return NAN;
    return values[r - 1][c - 1];
}

/* Fails the n-th allocation of the data arrays from now on. */
struct FailNthAlloc {
    explicit FailNthAlloc(int n)
    {
        left = n;
        saved = orv_data_alloc;
        orv_data_alloc = [](size_t bytes) -> void* { return --left == 0 ? nullptr : calloc(1, bytes); };
    }
    ~FailNthAlloc() { orv_data_alloc = saved; }
    static int left;
    void* (*saved)(size_t);
};
int FailNthAlloc::left = 0;

/* A 2 x 2 GRID data file. */
std::wstring WriteGridFile()
{
    const char* name = "datashare_grid.dat";
    FILE* f = fopen(name, "w");
    fputs("GRID 2 2\n1e308\n1 1\n0 0\n5 6\n7 8\n", f);
    fclose(f);
    return L"datashare_grid.dat";
}

/* A chart group on a stand-in control, its elevation data filled with the
 * start grid and held by a client. */
class DataShare : public ::testing::Test {
public:
    void SetUp() override
    {
        control = std::make_unique<FakeControl>();
        groups = std::make_unique<CChartGroupCollection>();
        groups->InitChildren(control.get(), control.get(), control->chart, ORV_OWNER_CHART_GROUP);
        data = group().ElevationData();
        held = data->GetIDispatch(true);  /* the client's reference */
        data->SetIsBatched(TRUE);
        data->SetRowCount(kRows);
        data->SetColumnCount(kColumns);
        data->SetRowDelta(1, 1.0);
        data->SetColumnDelta(1, 1.0);
        for (long r = 1; r <= kRows; ++r)
            for (long c = 1; c <= kColumns; ++c)
                data->SetDataValue(r, c, Start(r, c));
        data->SetIsBatched(FALSE);
    }
    void TearDown() override
    {
        if (groups)
            groups->InitChildren(nullptr, nullptr, nullptr, -1);
        groups.reset();
        control.reset();
        held->Release();
    }
    CChartGroup& group() { return groups->Group(); }
    Orv3dData* Shown() { return control ? AttachedSet(control->chart) : nullptr; }

    std::unique_ptr<FakeControl> control;
    std::unique_ptr<CChartGroupCollection> groups;
    CData* data = nullptr;
    IDispatch* held = nullptr;
};

/* What a case expects at its end: the object's value (2, 3), the chart's
 * (NaN: the chart shows none of this object's), and whether the shown set
 * and the object's own set lie in one shared block. */
struct Expect {
    double value;
    double shown;
    bool oneCopy;
};

struct Case {
    const char* name;
    std::function<void(DataShare&)> steps;
    Expect expect;
};

TEST_F(DataShare, EveryOrderOfCallsReadsLiveValues)
{
    const double start = Start(2, 3);
    const Case cases[] = {
        { "the grid as filled", [](DataShare&) {}, { start, start, true } },
        { "an unbatched write shows at once", [](DataShare& t) { t.data->SetDataValue(2, 3, 99.0); },
          { 99.0, 99.0, true } },
        { "batched writes wait for the batch",
          [](DataShare& t) {
              t.data->SetIsBatched(TRUE);
              t.data->SetDataValue(2, 3, 99.0);
              t.data->SetDataValue(1, 1, -1.0);
          },
          { 99.0, start, false } },
        { "the end of a batch shows its writes",
          [](DataShare& t) {
              t.data->SetIsBatched(TRUE);
              t.data->SetDataValue(2, 3, 99.0);
              t.data->SetIsBatched(FALSE);
          },
          { 99.0, 99.0, true } },
        { "a resize keeps the values", [](DataShare& t) { t.data->SetRowCount(5); }, { start, start, true } },
        { "a batched resize and write wait for the batch",
          [](DataShare& t) {
              t.data->SetIsBatched(TRUE);
              t.data->SetRowCount(5);
              t.data->SetDataValue(2, 3, 99.0);
          },
          { 99.0, start, false } },
        { "a shrink below the written row",
          [](DataShare& t) {
              t.data->SetDataValue(2, 3, 99.0);
              t.data->SetRowCount(1);
              t.data->SetRowCount(3);
          },
          { 1e308, 1e308, true } },
        { "a copy refused for memory changes nothing",
          [](DataShare& t) {
              t.data->SetIsBatched(TRUE);
              FailNthAlloc fail(1);
              EXPECT_EQ(RaisedBy([&] { t.data->SetDataValue(2, 3, 99.0); }).status, E_OUTOFMEMORY);
          },
          { start, start, true } },
        { "an unbatched write needs no copy of the grid",
          [](DataShare& t) {
              FailNthAlloc fail(1);
              EXPECT_FALSE(RaisedBy([&] { t.data->SetDataValue(2, 3, 99.0); }).raised);
          },
          { 99.0, 99.0, true } },
        { "a write while a set built earlier is held elsewhere copies first",
          [](DataShare& t) {
              /* A second holder, as a set kept by a failed build would be. */
              Orv3dValueBlock* block = Orv3dGridValueBlock(t.data->GetOwnEngineData());
              orv3d_value_block_hold(block);
              t.data->SetDataValue(2, 3, 99.0);
              EXPECT_EQ(block->values[1 * kColumns + 2], Start(2, 3));
              orv3d_value_block_release(block);
          },
          { 99.0, 99.0, true } },
        { "a write refused for memory changes nothing",
          [](DataShare& t) {
              Orv3dValueBlock* block = Orv3dGridValueBlock(t.data->GetOwnEngineData());
              orv3d_value_block_hold(block);
              {
                  FailNthAlloc fail(1);
                  EXPECT_EQ(RaisedBy([&] { t.data->SetDataValue(2, 3, 99.0); }).status, E_OUTOFMEMORY);
              }
              orv3d_value_block_release(block);
          },
          { start, start, true } },
        { "values replaced", [start](DataShare& t) { EXPECT_EQ(t.data->UpdateDataValue(start, 5.0), 1); },
          { 5.0, 5.0, true } },
        { "values replaced in a batch wait for the batch",
          [start](DataShare& t) {
              t.data->SetIsBatched(TRUE);
              EXPECT_EQ(t.data->UpdateDataValue(start, 5.0), 1);
          },
          { 5.0, start, false } },
        { "a smoothed grid", [](DataShare& t) { t.data->Smooth(0.5); }, { NAN, NAN, true } },
        { "a whole grid copied in",
          [](DataShare& t) {
              SAFEARRAYBOUND b[2] = { { (ULONG)kRows, 0 }, { (ULONG)kColumns, 0 } };
              SAFEARRAY* a = SafeArrayCreate(VT_R8, 2, b);
              double* cells = nullptr;
              SafeArrayAccessData(a, (void**)&cells);
              for (long i = 0; i < kRows * kColumns; ++i)
                  cells[i] = 7.0;
              SafeArrayUnaccessData(a);
              VARIANT v;
              VariantInit(&v);
              V_VT(&v) = VT_ARRAY | VT_R8;
              V_ARRAY(&v) = a;
              EXPECT_TRUE(t.data->CopyZArrayIn(&v));
              VariantClear(&v);
          },
          { 7.0, 7.0, true } },
        { "a data file loaded",
          [](DataShare& t) { EXPECT_TRUE(t.data->Load(WriteGridFile())); },
          { NAN, NAN, true } },
        { "a data file that cannot be read changes nothing",
          [](DataShare& t) {
              EXPECT_EQ(ErrorFrom([&] { t.data->Load(L"datashare_missing.dat"); }), tqErrorCannotCreateObject);
          },
          { start, start, true } },
        { "the group emptied by Nothing", [](DataShare& t) { t.group().SetElevationData(nullptr); },
          { NAN, NAN, false } },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TearDown();
        SetUp();
        k.steps(*this);
        Orv3dData* shown = Shown();
        Orv3dData* own = data->GetOwnEngineData();
        if (!std::isnan(k.expect.value))
            EXPECT_EQ(data->GetDataValue(2, 3), k.expect.value);
        if (!std::isnan(k.expect.shown))
            EXPECT_EQ(SetValue(shown, 2, 3), k.expect.shown);
        /* Whatever the chart shows it can read, and an unbatched object
         * shows its own values. */
        if (shown && !data->GetIsBatched() && data->GetRowCount() > 0)
            for (long r = 1; r <= data->GetRowCount(); ++r)
                for (long c = 1; c <= data->GetColumnCount(); ++c)
                    EXPECT_EQ(SetValue(shown, r, c), data->GetDataValue(r, c)) << r << "," << c;
        Orv3dValueBlock* block = Orv3dGridValueBlock(shown);
        if (k.expect.oneCopy) {
            EXPECT_EQ(shown, own);
            ASSERT_NE(block, nullptr);
            EXPECT_EQ(block->holders, 2);
        } else if (block && shown == own) {
            /* A batch that changed the values holds its own block. */
            EXPECT_EQ(block->holders, 1);
        }
    }
}

/* A client keeps a data object past its chart group or its control: the
 * object keeps working on its values, the chart on its own. */
TEST_F(DataShare, AHeldObjectOutlivesItsPlaceInTheChart)
{
    const Case cases[] = {
        { "replaced, then written",
          [](DataShare& t) {
              auto* other = static_cast<CData*>(CData::Create());
              other->SetRowCount(kRows);
              other->SetColumnCount(kColumns);
              other->SetRowDelta(1, 1.0);
              other->SetColumnDelta(1, 1.0);
              t.group().SetElevationData(other->GetIDispatch(false));
              other->ExternalRelease();
              t.data->SetDataValue(2, 3, 99.0);
          },
          { 99.0, 1e308, false } },
        { "written, then replaced",
          [](DataShare& t) {
              t.data->SetDataValue(2, 3, 99.0);
              auto* other = static_cast<CData*>(CData::Create());
              other->SetRowCount(1);
              other->SetColumnCount(1);
              other->SetRowDelta(1, 1.0);
              other->SetColumnDelta(1, 1.0);
              t.group().SetElevationData(other->GetIDispatch(false));
              other->ExternalRelease();
          },
          { 99.0, NAN, false } },
        { "the control gone, then written",
          [](DataShare& t) {
              t.groups->InitChildren(nullptr, nullptr, nullptr, -1);
              t.groups.reset();
              t.control.reset();
              t.data->SetDataValue(2, 3, 99.0);
          },
          { 99.0, NAN, false } },
        { "the control gone in a batch",
          [](DataShare& t) {
              t.data->SetIsBatched(TRUE);
              t.data->SetDataValue(2, 3, 99.0);
              t.groups->InitChildren(nullptr, nullptr, nullptr, -1);
              t.groups.reset();
              t.control.reset();
              t.data->SetIsBatched(FALSE);
          },
          { 99.0, NAN, false } },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TearDown();
        SetUp();
        Orv3dData* before = data->GetOwnEngineData();
        (void)before;
        k.steps(*this);
        EXPECT_EQ(data->GetDataValue(2, 3), k.expect.value);
        EXPECT_EQ(data->GetDataValue(1, 1), Start(1, 1));
        EXPECT_EQ(data->GetParentTarget(), nullptr);
        if (!std::isnan(k.expect.shown))
            EXPECT_EQ(SetValue(Shown(), 2, 3), k.expect.shown);
        /* The set the object kept reads as it was built, and a copy of the
         * object has its values. */
        Orv3dData* own = data->GetOwnEngineData();
        if (own)
            EXPECT_FALSE(std::isnan(SetValue(own, 1, 1)));
        IDispatch* copy = nullptr;
        Raised r = RaisedBy([&] { copy = data->Copy(); });
        if (copy) {
            CData* c = CData::FromDispatch(copy);
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->GetDataValue(1, 1), Start(1, 1));
            copy->Release();
        }
        /* Written again after all this: still its own. */
        data->SetDataValue(1, 1, -4.0);
        EXPECT_EQ(data->GetDataValue(1, 1), -4.0);
        if (own && data->GetOwnEngineData() == own)
            EXPECT_EQ(SetValue(own, 1, 1), Start(1, 1));
    }
}

}  // namespace
