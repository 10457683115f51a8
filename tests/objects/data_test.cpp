// The data object: a factory object's fields, grid edits read back from the
// engine set the chart shows, the refusals, batching, the memory limit and
// failed allocations, the parent's notifications and the sample surface.
#include "data_fixture.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "objects/datasample.h"

namespace {

/* A grid of rows x columns with values 1, 2, 3 ... row by row. */
void FillGrid(CData* d, long rows, long columns)
{
    d->SetRowCount(rows);
    d->SetColumnCount(columns);
    for (long r = 1; r <= rows; ++r) {
        for (long c = 1; c <= columns; ++c)
            d->SetDataValue(r, c, (double)((r - 1) * columns + c));
    }
}

/* The values of an engine grid, row by row. */
std::vector<double> EngineValues(const Orv3dData* set)
{
    std::vector<double> out;
    int nx = set->grid.nx, ny = set->grid.ny;
    double** values = set->type == ORV3D_DATA_GRID ? set->grid.values : set->irgrid.values;
    for (int r = 0; r < nx; ++r) {
        for (int c = 0; c < ny; ++c)
            out.push_back(values[r][c]);
    }
    return out;
}

std::vector<double> Spacings(CData* d, long count)
{
    std::vector<double> out;
    for (long i = 1; i < count; ++i)
        out.push_back(d->GetRowDelta(i));
    return out;
}

const double H = ORV_DATA_HOLE;

class DataObject : public DataFixture {};

TEST_F(DataObject, FactoryObjectStartsEmptyAndWritesOnlyItsFields)
{
    DataRef d;
    EXPECT_EQ(d->GetLayout(), 1);
    EXPECT_EQ(d->GetRowCount(), 0);
    EXPECT_EQ(d->GetColumnCount(), 0);
    EXPECT_EQ(d->GetHoleValue(), 1e308);
    EXPECT_TRUE(d->GetIsSaved());
    EXPECT_FALSE(d->GetIsBatched());
    EXPECT_EQ(d->GetOwnerKind(), -1);
    EXPECT_EQ(d->GetRowDelta(1), 0.0);
    Raised r = RaisedBy([&] { d->GetDataValue(1, 1); });
    EXPECT_EQ(r.code, 10000 + 7) << "detached: a dispatch exception of its own";

    d->SetRowCount(3);
    d->SetColumnCount(4);
    d->SetDataValue(2, 3, 5.5);
    d->SetHoleValue(-1.0);
    d->SetRowDelta(1, 0.25);
    EXPECT_EQ(d->GetDataValue(2, 3), 5.5);
    EXPECT_EQ(d->GetDataValue(1, 1), H) << "cells made before the hole changed keep the old hole";
    EXPECT_EQ(d->GetRowDelta(9), 0.25);
    EXPECT_EQ(d->GetBuildCount(), 0);
    EXPECT_EQ(d->GetOwnEngineData(), nullptr);
    EXPECT_EQ(d->GetElementName(), L"Data");
    CLSID id = GUID_NULL;
    EXPECT_EQ(d->GetClassId(&id), S_OK);
    EXPECT_TRUE(IsEqualGUID(id, CLSID_PlexaData));
}

TEST_F(DataObject, EveryWriteRebuildsTheShownSetAndTellsTheParent)
{
    CData* d = Bind();
    d->SetRowCount(2);
    d->SetColumnCount(3);
    d->SetRowOrigin(10.0);
    d->SetColumnOrigin(20.0);
    d->SetRowDelta(1, 0.5);
    d->SetColumnDelta(1, 2.0);
    owner.calls.clear();
    long before = d->GetBuildCount();
    d->SetDataValue(2, 3, 7.0);
    EXPECT_EQ(d->GetBuildCount(), before + 1);
    EXPECT_EQ(owner.calls, (std::vector<std::string>{ "SyncChartStyles(0)", "NotifyLevelsChanged" }));
    Orv3dData* set = Shown();
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set, d->GetOwnEngineData());
    EXPECT_EQ(set, d->GetCurrentEngineData());
    EXPECT_TRUE(d->IsAttachedDataCurrent());
    EXPECT_EQ(set->type, ORV3D_DATA_GRID);
    EXPECT_EQ(set->grid.nx, 2);
    EXPECT_EQ(set->grid.ny, 3);
    EXPECT_EQ(set->grid.hole, H);
    EXPECT_EQ(set->grid.xstep, 0.5);
    EXPECT_EQ(set->grid.ystep, 2.0);
    EXPECT_EQ(set->grid.xorig, 10.0);
    EXPECT_EQ(set->grid.yorig, 20.0);
    EXPECT_EQ(EngineValues(set), (std::vector<double>{ H, H, H, H, H, 7.0 }));
    EXPECT_NE(std::find(control->calls.begin(), control->calls.end(), "SetModifiedAndRepaint(1)"), control->calls.end());
}

TEST_F(DataObject, ContourDataGoesToTheZoneResource)
{
    CData* d = Bind(ORV_OWNER_CONTOUR_DATA);
    FillGrid(d, 2, 2);
    EXPECT_EQ(AttachedSet(chart(), ZONE_DATA), d->GetOwnEngineData());
    EXPECT_EQ(AttachedSet(chart(), SURFACE_DATA), nullptr);
}

/* ---- edits, each on a fresh bound object ---- */

struct EditCase {
    const char* name;
    std::function<void(CData*)> start;
    std::function<void(CData*)> change;
    std::function<void(CData*, const Orv3dData*)> check;
};

TEST_F(DataObject, EditsKeepWhatTheyShouldAndTheEngineSetFollows)
{
    auto grid34 = [](CData* d) { FillGrid(d, 3, 4); };
    auto irregular4 = [](CData* d) {
        d->ChangeLayout(2);
        FillGrid(d, 4, 2);
        d->SetRowDelta(1, 1.0);
        d->SetRowDelta(2, 2.0);
        d->SetRowDelta(3, 3.0);
    };
    auto regular5 = [](CData* d) {
        FillGrid(d, 5, 2);
        d->SetRowDelta(1, 0.5);
        d->SetColumnDelta(1, 0.25);
    };
    const EditCase cases[] = {
        { "3x4 grid, RowCount 5", grid34, [](CData* d) { d->SetRowCount(5); },
          [](CData* d, const Orv3dData* s) {
              EXPECT_EQ(s->grid.nx, 5);
              EXPECT_EQ(EngineValues(s), (std::vector<double>{ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, H, H, H, H, H,
                                                               H, H, H }));
              EXPECT_EQ(d->GetDataValue(5, 4), H);
          } },
        { "3x4 grid, RowCount 2", grid34, [](CData* d) { d->SetRowCount(2); },
          [](CData* d, const Orv3dData* s) {
              EXPECT_EQ(s->grid.nx, 2);
              EXPECT_EQ(EngineValues(s), (std::vector<double>{ 1, 2, 3, 4, 5, 6, 7, 8 }));
              EXPECT_EQ(ErrorFrom([&] { d->GetDataValue(3, 1); }), 7);
          } },
        { "3x4 grid, ColumnCount 2 then 3", grid34,
          [](CData* d) {
              d->SetColumnCount(2);
              d->SetColumnCount(3);
          },
          [](CData*, const Orv3dData* s) {
              EXPECT_EQ(EngineValues(s), (std::vector<double>{ 1, 2, H, 5, 6, H, 9, 10, H }));
          } },
        { "irregular 4 rows, RowCount 6", irregular4, [](CData* d) { d->SetRowCount(6); },
          [](CData* d, const Orv3dData* s) {
              EXPECT_EQ(Spacings(d, 6), (std::vector<double>{ 1, 2, 3, 3, 3 }));
              ASSERT_EQ(s->type, ORV3D_DATA_IRGRID);
              EXPECT_EQ(std::vector<double>(s->irgrid.xgrid, s->irgrid.xgrid + 6),
                        (std::vector<double>{ 0, 1, 3, 6, 9, 12 }));
          } },
        { "irregular 4 rows, RowCount 3 keeps the first spacings", irregular4, [](CData* d) { d->SetRowCount(3); },
          [](CData* d, const Orv3dData* s) {
              EXPECT_EQ(Spacings(d, 3), (std::vector<double>{ 1, 2 }));
              EXPECT_EQ(std::vector<double>(s->irgrid.xgrid, s->irgrid.xgrid + 3), (std::vector<double>{ 0, 1, 3 }));
              EXPECT_EQ(ErrorFrom([&] { d->GetRowDelta(3); }), 7);
          } },
        { "irregular 4 rows, RowCount 1 leaves no spacing", irregular4, [](CData* d) { d->SetRowCount(1); },
          [](CData* d, const Orv3dData* s) {
              EXPECT_EQ(ErrorFrom([&] { d->GetRowDelta(1); }), 7);
              EXPECT_EQ(s->irgrid.nx, 1);
              EXPECT_EQ(s->irgrid.xgrid[0], 0.0);
              d->SetRowCount(3);
              EXPECT_EQ(Spacings(d, 3), (std::vector<double>{ 1, 1 })) << "no spacing left to repeat";
          } },
        { "regular X step 0.5, Layout 2", regular5, [](CData* d) { d->ChangeLayout(2); },
          [](CData* d, const Orv3dData* s) {
              EXPECT_EQ(Spacings(d, 5), (std::vector<double>{ 0.5, 0.5, 0.5, 0.5 }));
              EXPECT_EQ(d->GetColumnDelta(1), 0.25);
              ASSERT_EQ(s->type, ORV3D_DATA_IRGRID);
              EXPECT_EQ(EngineValues(s), (std::vector<double>{ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 }));
              EXPECT_EQ(s->irgrid.xgrid[4], 2.0);
          } },
        { "one row switched to irregular has no row spacing",
          [](CData* d) {
              FillGrid(d, 1, 3);
              d->SetRowDelta(1, 0.5);
              d->SetColumnDelta(1, 2.0);
          },
          [](CData* d) { d->ChangeLayout(2); },
          [](CData* d, const Orv3dData* s) {
              EXPECT_EQ(ErrorFrom([&] { d->GetRowDelta(1); }), 7);
              EXPECT_EQ(d->GetColumnDelta(2), 2.0);
              EXPECT_EQ(std::vector<double>(s->irgrid.ygrid, s->irgrid.ygrid + 3), (std::vector<double>{ 0, 2, 4 }));
              EXPECT_EQ(EngineValues(s), (std::vector<double>{ 1, 2, 3 }));
          } },
        { "irregular back to regular keeps the first spacing", irregular4, [](CData* d) { d->ChangeLayout(1); },
          [](CData* d, const Orv3dData* s) {
              ASSERT_EQ(s->type, ORV3D_DATA_GRID);
              EXPECT_EQ(s->grid.xstep, 1.0);
              EXPECT_EQ(d->GetRowDelta(3), 1.0);
              EXPECT_EQ(EngineValues(s), (std::vector<double>{ 1, 2, 3, 4, 5, 6, 7, 8 }));
          } },
        { "regular, Layout 3", regular5, [](CData* d) { d->ChangeLayout(3); },
          [](CData* d, const Orv3dData* s) {
              EXPECT_EQ(d->GetNumSeries(), 0);
              EXPECT_EQ(d->GetRowCount(), 0);
              EXPECT_EQ(ErrorFrom([&] { d->GetDataValue(1, 1); }), 0 + 7);
              EXPECT_EQ(d->GetRowDelta(1), H) << "point data answers the hole value";
              ASSERT_EQ(s->type, ORV3D_POINT);
              EXPECT_EQ(s->point.nseries, 0);
          } },
        { "HoleValue changes the set's hole, not the values", grid34, [](CData* d) { d->SetHoleValue(-5.0); },
          [](CData* d, const Orv3dData* s) {
              EXPECT_EQ(s->grid.hole, -5.0);
              EXPECT_EQ(d->GetDataValue(1, 1), 1.0);
          } },
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        CData* d = Bind();
        c.start(d);
        long before = d->GetBuildCount();
        c.change(d);
        EXPECT_GT(d->GetBuildCount(), before);
        Orv3dData* shown = Shown();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown, d->GetOwnEngineData());
        c.check(d, shown);
    }
}

/* ---- refusals ---- */

struct RefusalCase {
    const char* name;
    int kind;
    std::function<void(CData*)> start;
    std::function<void(CData*)> call;
    long error;
};

TEST_F(DataObject, RefusalsRaiseTheirErrorAndChangeNothing)
{
    auto grid = [](CData* d) { FillGrid(d, 2, 2); };
    auto points = [](CData* d) {
        d->ChangeLayout(3);
        d->SetNumSeries(2);
    };
    auto irregular = [](CData* d) {
        d->ChangeLayout(2);
        FillGrid(d, 2, 2);
    };
    const RefusalCase cases[] = {
        { "Layout 3 on contour data", 13, grid, [](CData* d) { d->ChangeLayout(3); }, 9 },
        { "PointSeries on a grid", 12, grid, [](CData* d) { d->GetPointSeries(1)->Release(); }, 9 },
        { "NumSeries on a grid", 12, grid, [](CData* d) { d->SetNumSeries(1); }, 9 },
        { "PointSeries(0)", 12, points, [](CData* d) { d->GetPointSeries(0)->Release(); }, 2 },
        { "PointSeries(3) of 2", 12, points, [](CData* d) { d->GetPointSeries(3)->Release(); }, 2 },
        { "NumSeries -1", 12, points, [](CData* d) { d->SetNumSeries(-1); }, 2 },
        { "RowCount -1", 12, grid, [](CData* d) { d->SetRowCount(-1); }, 2 },
        { "ColumnCount -1", 12, grid, [](CData* d) { d->SetColumnCount(-1); }, 2 },
        { "Layout 4", 12, grid, [](CData* d) { d->ChangeLayout(4); }, 2 },
        { "Layout 0", 12, grid, [](CData* d) { d->ChangeLayout(0); }, 2 },
        { "loaded layout 4", 12, grid, [](CData* d) { d->SetLayoutChecked(4); }, 3 },
        { "RowDelta(0) irregular", 12, irregular, [](CData* d) { d->GetRowDelta(0); }, 0 },
        { "Value(0,1)", 12, irregular, [](CData* d) { d->GetDataValue(0, 1); }, 0 },
        { "Value(1,0) put", 12, irregular, [](CData* d) { d->SetDataValue(1, 0, 1.0); }, 0 },
        { "RowDelta(2) of 2 rows", 12, irregular, [](CData* d) { d->SetRowDelta(2, 1.0); }, 7 },
        { "Value(3,1)", 12, grid, [](CData* d) { d->SetDataValue(3, 1, 1.0); }, 7 },
        { "Value NaN", 12, grid, [](CData* d) { d->SetDataValue(1, 1, std::nan("")); }, 2 },
        { "HoleValue infinity", 12, grid, [](CData* d) { d->SetHoleValue(HUGE_VAL); }, 2 },
        { "RowOrigin NaN", 12, grid, [](CData* d) { d->SetRowOrigin(std::nan("")); }, 2 },
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        CData* d = Bind(c.kind);
        c.start(d);
        short layout = d->GetLayout();
        long rows = d->GetRowCount(), series = d->GetNumSeries();
        long builds = d->GetBuildCount();
        Orv3dData* shown = Shown();
        EXPECT_EQ(ErrorFrom([&] { c.call(d); }), c.error);
        EXPECT_EQ(d->GetLayout(), layout);
        EXPECT_EQ(d->GetRowCount(), rows);
        EXPECT_EQ(d->GetNumSeries(), series);
        EXPECT_EQ(d->GetBuildCount(), builds);
        EXPECT_EQ(Shown(), shown);
        if (layout != 3)
            EXPECT_EQ(d->GetDataValue(1, 1), 1.0);
    }
}

TEST_F(DataObject, BoundErrorsCarryTheControlStatus)
{
    CData* d = Bind();
    Raised r = RaisedBy([&] { d->GetDataValue(1, 1); });
    EXPECT_EQ(r.status, (HRESULT)0x800A2717);
    EXPECT_EQ(r.text, L"No item found.") << "the control's text for code 7";
}

/* ---- batching ---- */

TEST_F(DataObject, BatchedWritesBuildOnceWhenBatchingEnds)
{
    CData* d = Bind();
    FillGrid(d, 2, 5);
    Orv3dData* before = Shown();
    long builds = d->GetBuildCount();
    d->SetIsBatched(TRUE);
    EXPECT_TRUE(d->GetIsBatched());
    for (long i = 0; i < 10; ++i)
        d->SetDataValue(i / 5 + 1, i % 5 + 1, 100.0 + i);
    EXPECT_EQ(Shown(), before);
    EXPECT_EQ(d->GetBuildCount(), builds);
    EXPECT_EQ(EngineValues(before), (std::vector<double>{ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 }));
    d->SetIsBatched(FALSE);
    EXPECT_EQ(d->GetBuildCount(), builds + 1);
    EXPECT_EQ(EngineValues(Shown()),
              (std::vector<double>{ 100, 101, 102, 103, 104, 105, 106, 107, 108, 109 }));
}

TEST_F(DataObject, ForcedBuildsIgnoreBatchingAndResetShowsNothing)
{
    CData* d = Bind();
    d->SetIsBatched(TRUE);
    FillGrid(d, 2, 2);
    EXPECT_EQ(Shown(), nullptr);
    d->ApplyToChart();
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->grid.nx, 2);
    EXPECT_TRUE(d->GetIsBatched());
    d->Reset();
    ASSERT_NE(Shown(), nullptr);
    EXPECT_EQ(Shown()->grid.nx, 0);
    EXPECT_EQ(d->GetRowCount(), 0);
}

/* ---- memory ---- */

TEST_F(DataObject, GridsBeyondTheMemoryLimitAreRefusedBeforeAnythingChanges)
{
    CData* d = Bind();
    FillGrid(d, 2, 20);
    Orv3dData* shown = Shown();
    d->SetMemoryLimit(1000);
    Raised r = RaisedBy([&] { d->SetRowCount(20); });
    EXPECT_EQ(r.status, E_OUTOFMEMORY);
    EXPECT_EQ(d->GetRowCount(), 2);
    EXPECT_EQ(d->GetColumnCount(), 20);
    EXPECT_EQ(d->GetDataValue(2, 20), 40.0);
    EXPECT_EQ(Shown(), shown);
    d->SetRowCount(6) /* 960 bytes */;
    EXPECT_EQ(d->GetRowCount(), 6);

    DataRef fresh;
    EXPECT_GE(fresh->GetMemoryLimit(), ORV_DATA_MEMORY_FLOOR);
    EXPECT_GE(OrvSystemDataMemoryLimit(), 16000000);
    /* Products that overflow 32 (and 64) bits are refused, not wrapped. */
    EXPECT_FALSE(OrvGridFits(0x7FFFFFFF, 0x7FFFFFFF, INT64_MAX));
    EXPECT_FALSE(OrvGridFits(65536, 65536, 16000000));
    EXPECT_TRUE(OrvGridFits(1000, 2000, 16000000));
    EXPECT_FALSE(OrvGridFits(1000, 2001, 16000000));
}

/* Fails the n-th allocation of the data arrays from now on. */
struct FailingAlloc {
    explicit FailingAlloc(int n)
    {
        left = n;
        saved = orv_data_alloc;
        orv_data_alloc = [](size_t bytes) -> void* { return --left == 0 ? nullptr : calloc(1, bytes); };
    }
    ~FailingAlloc() { orv_data_alloc = saved; }
    static int left;
    void* (*saved)(size_t);
};
int FailingAlloc::left = 0;

TEST_F(DataObject, AFailedAllocationLeavesTheOldArraysWhole)
{
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        CData* d = Bind();
        d->ChangeLayout(2);
        FillGrid(d, 3, 4);
        d->SetRowDelta(2, 7.0);
        Orv3dData* shown = Shown();
        Raised r;
        {
            FailingAlloc fail(n);
            r = RaisedBy([&] { d->SetRowCount(5); });
        }
        EXPECT_EQ(r.status, E_OUTOFMEMORY);
        EXPECT_EQ(d->GetRowCount(), 3);
        EXPECT_EQ(d->GetDataValue(3, 4), 12.0);
        EXPECT_EQ(d->GetRowDelta(2), 7.0);
        EXPECT_EQ(Shown(), shown);
    }
}

/* ---- the sample surface ---- */

TEST_F(DataObject, SampleSurfaceIsOneBuildOfTheFixedTable)
{
    CData* d = Bind();
    d->ChangeLayout(3);
    long builds = d->GetBuildCount();
    d->SetDefaultData();
    EXPECT_EQ(d->GetBuildCount(), builds + 1);
    EXPECT_TRUE(d->IsDefaultData());
    const Orv3dData* s = Shown();
    ASSERT_EQ(s->type, ORV3D_DATA_GRID);
    EXPECT_EQ(s->grid.nx, 20);
    EXPECT_EQ(s->grid.ny, 20);
    EXPECT_EQ(s->grid.xorig, 1.571);
    EXPECT_EQ(s->grid.yorig, 1.571);
    EXPECT_EQ(s->grid.xstep, 0.08268421052631578);
    EXPECT_EQ(s->grid.ystep, 0.08268421052631578);
    EXPECT_NEAR(s->grid.xorig + 19 * s->grid.xstep, 3.142, 1e-12);
    const double row1[] = { 1.32608, 1.4186, 1.49956, 1.56597, 1.61531, 1.64596, 1.65744, 1.65057 };
    const double row2[] = { 1.34446, 1.43709, 1.5124, 1.56768, 1.60132, 1.61315, 1.6046, 1.57857 };
    for (int c = 0; c < 8; ++c) {
        EXPECT_EQ(s->grid.values[0][c], row1[c]);
        EXPECT_EQ(s->grid.values[1][c], row2[c]);
    }
    for (double v : kOrvSampleValues) {
        EXPECT_GE(v, 0.156859);
        EXPECT_LE(v, 1.72112);
    }
    d->SetDataValue(20, 20, 1.0);
    EXPECT_FALSE(d->IsDefaultData());
    d->SetDataValue(20, 20, kOrvSampleValues[399]);
    EXPECT_TRUE(d->IsDefaultData());
    d->SetRowCount(21);
    EXPECT_FALSE(d->IsDefaultData());
}

/* ---- reading a set back ---- */

TEST_F(DataObject, AnEngineSetReadsBackIntoTheFields)
{
    CData* d = Bind();
    Orv3dData* ir = Orv3dMakeIrGridData(3, 2, -1.0, 1);
    const double x[] = { 1, 2, 4 }, y[] = { 5, 8 };
    for (int i = 0; i < 3; ++i) {
        ir->irgrid.xgrid[i] = x[i];
        for (int j = 0; j < 2; ++j)
            ir->irgrid.values[i][j] = i * 10 + j;
    }
    ir->irgrid.ygrid[0] = y[0];
    ir->irgrid.ygrid[1] = y[1];
    CData::LoadFromEngineData(d, ir);
    EXPECT_EQ(d->GetOwnEngineData(), ir);
    EXPECT_EQ(d->GetLayout(), 2);
    EXPECT_EQ(d->GetHoleValue(), -1.0);
    EXPECT_EQ(d->GetRowOrigin(), 1.0);
    EXPECT_EQ(d->GetColumnOrigin(), 5.0);
    EXPECT_EQ(Spacings(d, 3), (std::vector<double>{ 1, 2 }));
    EXPECT_EQ(d->GetColumnDelta(1), 3.0);
    EXPECT_EQ(d->GetDataValue(3, 2), 21.0);

    Orv3dData* points = Orv3dMakePointData(2, 2, 0.0, 1);
    points->point.series[1].points[1].z = 9.0;
    CData::LoadFromEngineData(d, points);
    EXPECT_EQ(d->GetLayout(), 3);
    EXPECT_EQ(d->GetNumSeries(), 2);
    EXPECT_EQ(d->GetPointSeriesAt(1)->GetCount(), 2);
    EXPECT_EQ(d->GetPointSeriesAt(1)->GetItemAt(1)->GetZ(), 9.0);
    d->ApplyToChart();
    ASSERT_EQ(Shown()->type, ORV3D_POINT);
    EXPECT_EQ(Shown()->point.series[1].points[1].z, 9.0);
}

}  // namespace

namespace {

TEST_F(DataObject, AttachedSetQueriesFollowTheOwnersResource)
{
    DataRef detached;
    EXPECT_FALSE(detached->CanReplaceAttachedData());
    EXPECT_FALSE(detached->IsAttachedDataCurrent());
    EXPECT_EQ(detached->GetCurrentEngineData(), nullptr);

    CData* d = Bind();
    EXPECT_TRUE(d->CanReplaceAttachedData()) << "nothing shown yet";
    FillGrid(d, 2, 2);
    EXPECT_TRUE(d->IsAttachedDataCurrent());
    EXPECT_TRUE(d->CanReplaceAttachedData());

    /* Someone else's set on the resource. */
    Orv3dData* other = Orv3dMakeGridData(1, 1, 0.0, 1.0, 1.0, 0.0, 0.0, 1);
    Orv3dSetValues(chart(), SURFACE_DATA, other, 0);
    EXPECT_EQ(d->GetCurrentEngineData(), other);
    EXPECT_FALSE(d->IsAttachedDataCurrent());
    EXPECT_FALSE(d->CanReplaceAttachedData());
    d->ApplyToChart();
    EXPECT_TRUE(d->IsAttachedDataCurrent());
    Orv3dFreeData(other, 1);

    /* An engine operation changed the set in place. */
    d->GetOwnEngineData()->grid.values[1][0] = 42.0;
    d->ReadBackValues();
    EXPECT_EQ(d->GetDataValue(2, 1), 42.0);
}

TEST_F(DataObject, SeriesCountsBeyondTheMemoryLimitAreRefused)
{
    CData* d = Bind();
    d->ChangeLayout(3);
    d->SetMemoryLimit(1000);
    Raised r = RaisedBy([&] { d->SetNumSeries(1000); });
    EXPECT_EQ(r.status, E_OUTOFMEMORY);
    EXPECT_EQ(d->GetNumSeries(), 0);
    d->SetSeriesCount(2, TRUE);
    EXPECT_EQ(d->GetNumSeries(), 2);
    EXPECT_EQ(d->GetPointSeriesAt(1)->GetItemAt(0)->GetX(), H) << "filled with one point at the hole value";
    EXPECT_EQ(Shown()->point.series[1].npoints, 1);
}

}  // namespace

namespace {

TEST_F(DataObject, ASetBeyondTheLimitOrOfNoLayoutIsNotRead)
{
    CData* d = Bind();
    FillGrid(d, 2, 2);
    Orv3dData* own = d->GetOwnEngineData();
    d->SetMemoryLimit(1000);
    Orv3dData* big = Orv3dMakeGridData(20, 20, 0.0, 1.0, 1.0, 0.0, 0.0, 1);
    EXPECT_EQ(ErrorFrom([&] { CData::LoadFromEngineData(d, big); }), (long)E_OUTOFMEMORY);
    Orv3dData odd = {};
    odd.type = 7;
    EXPECT_EQ(ErrorFrom([&] { CData::LoadFromEngineData(d, &odd); }), 4);
    EXPECT_EQ(d->GetOwnEngineData(), own);
    EXPECT_EQ(d->GetRowCount(), 2);
    EXPECT_EQ(d->GetDataValue(2, 2), 4.0);
    Orv3dFreeData(big, 1);
}

}  // namespace
