// The chart group's mapping between the chart window and the data, on the
// sample surface painted 400 x 300 into a memory device context with a
// header; the result objects it hands out; the chart group collection's
// keys and enumeration.
#include <climits>
#include <cmath>

#include "chart_dib.h"
#include "data_fixture.h"
#include "keys.h"

#include "classlib/module.h"
#include "objects/chartgroups.h"
#include "objects/coordresult.h"
#include "objects/datacoordresult.h"
#include "objects/dataindexresult.h"

namespace {

// The mapping calls hand this out as a data coordinate where there is no data: x, y and z for a
// header pixel, and the surface value outside the grid. The tests compare it with exact equality,
// so the literal must be the very double the calls return.
const double kNone = 1e308;

// Gets the dual interface of an object by querying its IDispatch. GetIDispatch(false) lends a
// pointer without a new reference, while QueryInterface adds one, so the caller must release the
// result.
template <class Itf>
Itf* DualOf(CCmdTarget& object, REFIID iid)
{
    Itf* dual = nullptr;
    EXPECT_EQ(object.GetIDispatch(false)->QueryInterface(iid, reinterpret_cast<void**>(&dual)), S_OK);
    return dual;
}

// The box is half open: with x 10 and width 5 it holds 10 to 14 and not 15. A box of zero width or
// height holds nothing.
bool Inside(const Orv3dBox& box, long x, long y)
{
    return x >= box.x && x < box.x + box.width && y >= box.y && y < box.y + box.height;
}

// Binds a chart group collection to the control's chart, sets a header and then paints, since the
// tests read the header's box, the chart area and the surface's work data from the engine. The
// header comes before the paint so that the picture includes it.
class ChartGroupMapping : public ::testing::Test {
protected:
    void SetUp() override
    {
        groups.InitChildren(&control, &control, control.chart, ORV_OWNER_CHART_GROUP);
        const char* header[] = { "Header", nullptr };
        Orv3dSetValues(control.chart, HEADER_STRINGS, header, 0);
        dib = std::make_unique<ChartDib>(control.chart, 400, 300);
        dib->Paint();
        group = DualOf<IChartGroup_Dual>(groups.Group(), IID_IChartGroup_Dual);
    }
    void TearDown() override
    {
        // The interface reference and the painted picture go first, then the null arguments unbind
        // the collection. The control is still alive here, because the fixture's members are
        // destroyed after TearDown.
        group->Release();
        dib.reset();
        groups.InitChildren(nullptr, nullptr, nullptr, -1);
    }
    Orv3dGraph* chart() { return control.chart; }
    /* A pixel in the middle of the header. */
    void HeaderPixel(long* x, long* y)
    {
        const Orv3dBox& box = chart()->header.box;
        // A failed ASSERT returns from this helper alone. The calling test runs on, with x and y
        // as it had set them.
        ASSERT_GT(box.width, 0);
        ASSERT_GT(box.height, 0);
        *x = box.x + box.width / 2;
        *y = box.y + box.height / 2;
    }

    // Members are destroyed in reverse order, so the control, which owns the chart the others work
    // on, is declared first and goes last.
    FakeControl control;
    CChartGroupCollection groups;
    std::unique_ptr<ChartDib> dib;
    IChartGroup_Dual* group = nullptr;
};

TEST_F(ChartGroupMapping, ANodeMapsToAPixelInTheChartAreaAndBack)
{
    // The start value -7 is neither a node index nor the -1 that stands for no pixel, so an output
    // left unwritten shows up in the checks.
    long x = -7, y = -7;
    ASSERT_EQ(group->DataIndexToCoord(5, 7, &x, &y), S_OK);
    EXPECT_TRUE(Inside(chart()->graph_rect, x, y)) << x << ", " << y;

    long row = -7, column = -7, distance = -7;
    RegionConstants region = tq3dRegionNone;
    ASSERT_EQ(group->CoordToDataIndex(x, y, &row, &column, &distance, &region), S_OK);
    EXPECT_EQ(region, tq3dRegionInChartArea);
    EXPECT_EQ(row, 5);
    EXPECT_EQ(column, 7);
    // The pixel came from the node itself, so the nearest node must be that node at distance zero,
    // with no tolerance.
    EXPECT_EQ(distance, 0);

    /* The object forms give the same. */
    IPlexaCoordResult_Dual* pixel = nullptr;
    // The object form returns a new result object with a reference for the caller, hence the
    // Release once its values have been read.
    ASSERT_EQ(group->DataIndexToCoordObject(5, 7, &pixel), S_OK);
    long px = 0, py = 0;
    pixel->get_X(&px);
    pixel->get_Y(&py);
    EXPECT_EQ(px, x);
    EXPECT_EQ(py, y);
    pixel->Release();
    IPlexaDataIndexResult_Dual* index = nullptr;
    ASSERT_EQ(group->CoordToDataIndexObject(x, y, &index), S_OK);
    index->get_Region(&region);
    index->get_Row(&row);
    index->get_Column(&column);
    index->get_Distance(&distance);
    EXPECT_EQ(region, tq3dRegionInChartArea);
    EXPECT_EQ(row, 5);
    EXPECT_EQ(column, 7);
    EXPECT_EQ(distance, 0);
    index->Release();

    /* A pixel over the drawn surface maps to data coordinates inside the
     * grid. */
    double dx = 0, dy = 0, dz = 0;
    ASSERT_EQ(group->CoordToDataCoord(x, y, &dx, &dy, &dz, &region), S_OK);
    EXPECT_EQ(region, tq3dRegionInChartArea);
    // A value below kNone shows that the pixel hit the surface. Without this check the way back
    // would start from coordinates that stand for no data.
    EXPECT_LT(dx, kNone);
    EXPECT_LT(dz, kNone);
    long backX = 0, backY = 0;
    ASSERT_EQ(group->DataCoordToCoord(dx, dy, dz, &backX, &backY), S_OK);
    // The way back goes through real numbers to whole pixels, so a small shift is allowed: for x =
    // 200 the test accepts 198 to 202.
    EXPECT_NEAR(backX, x, 2);
    EXPECT_NEAR(backY, y, 2);
}

TEST_F(ChartGroupMapping, AHeaderPixelFindsNoDataAndNamesTheHeader)
{
    long x = 0, y = 0;
    HeaderPixel(&x, &y);
    long row = -7, column = -7, distance = -7;
    RegionConstants region = tq3dRegionNone;
    // Finding no data is no error. The call succeeds, the region tells where the pixel lies, and
    // row and column become 0, which is no valid index because indices start at 1.
    ASSERT_EQ(group->CoordToDataIndex(x, y, &row, &column, &distance, &region), S_OK);
    EXPECT_EQ(region, tq3dRegionInHeader);
    EXPECT_EQ(row, 0);
    EXPECT_EQ(column, 0);
    EXPECT_EQ(distance, 0);

    IPlexaDataCoordResult_Dual* result = nullptr;
    ASSERT_EQ(group->CoordToDataCoordObject(x, y, &result), S_OK);
    double dx = 0, dy = 0, dz = 0;
    result->get_Region(&region);
    result->get_X(&dx);
    result->get_Y(&dy);
    result->get_Z(&dz);
    // The values are already in local variables, so the object can be released before they are
    // checked.
    result->Release();
    EXPECT_EQ(region, tq3dRegionInHeader);
    EXPECT_EQ(dx, kNone);
    EXPECT_EQ(dy, kNone);
    EXPECT_EQ(dz, kNone);
}

TEST_F(ChartGroupMapping, IndicesBelowOneOrBeyondTheGridGiveNoPixel)
{
    // The sample grid is 20 x 20, so 21 is the first index beyond it on either axis. LONG_MIN is
    // here because turning it into a zero-based index by subtracting 1 would overflow a long; the
    // range test has to come before such a step.
    struct Case {
        long row, column;
    } cases[] = { { 0, 0 }, { LONG_MIN, 1 }, { 1, LONG_MIN }, { 1, 0 }, { -1, 5 }, { 21, 1 }, { 1, 21 } };
    for (const Case& c : cases) {
        // Both start at 7, so the expected -1 must have been written by the call.
        long x = 7, y = 7;
        EXPECT_EQ(group->DataIndexToCoord(c.row, c.column, &x, &y), S_OK);
        EXPECT_EQ(x, -1) << c.row << ", " << c.column;
        EXPECT_EQ(y, -1) << c.row << ", " << c.column;
        IPlexaCoordResult_Dual* result = nullptr;
        // An index outside the grid still yields a result object, not a null pointer; the object
        // itself carries the -1 values.
        ASSERT_EQ(group->DataIndexToCoordObject(c.row, c.column, &result), S_OK);
        result->get_X(&x);
        result->get_Y(&y);
        result->Release();
        EXPECT_EQ(x, -1);
        EXPECT_EQ(y, -1);
    }
}

TEST_F(ChartGroupMapping, SurfaceValueAtANodeIsTheDataValue)
{
    CData* data = groups.Group().ElevationData();
    const Orv3dWorkData& work = chart()->surface_work;
    // The grid arrays read below belong to the engine's work data, so the test stops here if that
    // data is not valid.
    ASSERT_TRUE(work.valid);
    struct Case {
        long row, column;
    } cases[] = { { 1, 1 }, { 5, 7 }, { 20, 20 }, { 13, 2 } };
    for (const Case& c : cases) {
        double z = 0;
        // The engine's arrays count from 0 and the data object from 1. Case { 5, 7 } passes
        // xgrid[4] and ygrid[6] and expects GetDataValue(5, 7): rows run along x, columns along y.
        ASSERT_EQ(group->SurfaceValue(work.xgrid[c.row - 1], work.ygrid[c.column - 1], &z), S_OK);
        EXPECT_DOUBLE_EQ(z, data->GetDataValue(c.row, c.column)) << c.row << ", " << c.column;
    }
    double outside = 0;
    // One unit below the first x grid value lies off the surface. The call succeeds and reports
    // this through the value, not through its status.
    ASSERT_EQ(group->SurfaceValue(work.xgrid[0] - 1.0, work.ygrid[0], &outside), S_OK);
    EXPECT_EQ(outside, kNone);
}

TEST_F(ChartGroupMapping, DragZValueChangesNoData)
{
    CData* data = groups.Group().ElevationData();
    const double before = data->GetDataValue(5, 7);
    // The build count would reveal a change to the data even if the value had been put back
    // afterwards.
    const long builds = data->GetBuildCount();
    long x = 0, y = 0;
    ASSERT_EQ(group->DataIndexToCoord(5, 7, &x, &y), S_OK);
    double z = 0;
    // Window y grows downward, so y - 20 is a point 20 pixels above the node.
    ASSERT_EQ(group->DragZValue(5, 7, x, y - 20, &z), S_OK);
    EXPECT_GT(z, before) << "a point above the node needs a higher value";
    ASSERT_EQ(group->DragZValue(5, 7, x, y, &z), S_OK);
    // A pixel stands for a small range of heights, so the tolerance is 5 percent of the value,
    // plus 1e-6 to keep it above zero when the value is 0. For a value of 2 it is about 0.1.
    EXPECT_NEAR(z, before, 1e-6 + 0.05 * std::fabs(before));
    EXPECT_EQ(data->GetDataValue(5, 7), before);
    EXPECT_EQ(data->GetBuildCount(), builds);

    /* Indices below 1 reach the engine as none, whatever their size. */
    for (long row : { 0L, LONG_MIN }) {
        // Row 0 and row LONG_MIN must give the same answer, the surface's hole value, with a
        // successful status.
        ASSERT_EQ(group->DragZValue(row, 1, x, y, &z), S_OK);
        EXPECT_EQ(z, chart()->surface_work.hole);
    }
}

TEST_F(ChartGroupMapping, NullOutPointersFail)
{
    long x = 0;
    double d = 0;
    RegionConstants region;
    // Each call gets one null among otherwise valid pointers, at varying positions, so a check of
    // the first pointer alone would not pass.
    EXPECT_EQ(group->DataIndexToCoord(1, 1, &x, nullptr), E_POINTER);
    EXPECT_EQ(group->CoordToDataCoord(1, 1, &d, nullptr, &d, &region), E_POINTER);
    EXPECT_EQ(group->CoordToDataIndex(1, 1, &x, &x, &x, nullptr), E_POINTER);
    EXPECT_EQ(group->DataCoordToCoord(1, 1, 1, nullptr, &x), E_POINTER);
}

/* ---- result objects ---- */

TEST(MappingResults, NewResultsReadNoRegionAndZeros)
{
    CDataIndexResult index;
    EXPECT_EQ(index.GetRegion(), tq3dRegionNone);
    EXPECT_EQ(index.GetRow(), 0);
    EXPECT_EQ(index.GetColumn(), 0);
    EXPECT_EQ(index.GetDistance(), 0);
    CDataCoordResult coord;
    EXPECT_EQ(coord.GetRegion(), tq3dRegionNone);
    EXPECT_EQ(coord.GetX(), 0.0);
    EXPECT_EQ(coord.GetY(), 0.0);
    EXPECT_EQ(coord.GetZ(), 0.0);
    CCoordResult pixel;
    EXPECT_EQ(pixel.GetX(), 0);
    EXPECT_EQ(pixel.GetY(), 0);
}

TEST(MappingResults, FieldsTakeAnyValueThroughTheDualInterface)
{
    // Create hands over one reference and DualOf adds a second. Once the first is released, the
    // final dual->Release() frees the object, and neither pointer may be used after that.
    auto* result = static_cast<CDataIndexResult*>(CDataIndexResult::Create());
    auto* dual = DualOf<IPlexaDataIndexResult_Dual>(*result, IID_IPlexaDataIndexResult_Dual);
    result->GetIDispatch(false)->Release();  // the dual pointer is the only reference now
    long row = 0;
    EXPECT_EQ(dual->put_Row(7), S_OK);
    EXPECT_EQ(dual->get_Row(&row), S_OK);
    EXPECT_EQ(row, 7);
    EXPECT_EQ(dual->put_Distance(-3), S_OK);
    // No constant is tested for here: the result object stores the number without a range check
    // and reads back -5.
    EXPECT_EQ(dual->put_Region((RegionConstants)-5), S_OK);
    RegionConstants region;
    dual->get_Region(&region);
    EXPECT_EQ(region, -5);
    dual->Release();
}

// Same setup under a second suite name, which groups these tests with the other result tests.
class MappingResultsOwned : public ChartGroupMapping {};

TEST_F(MappingResultsOwned, TheCallerOwnsTheOnlyReference)
{
    // Read after SetUp, so the references the fixture itself holds are already part of the
    // starting count.
    const LONG before = OrvModuleLockCount();
    IPlexaDataIndexResult_Dual* index = nullptr;
    IPlexaDataCoordResult_Dual* coord = nullptr;
    IPlexaCoordResult_Dual* pixel = nullptr;
    IPlexaCoordResult_Dual* node = nullptr;
    ASSERT_EQ(group->CoordToDataIndexObject(200, 150, &index), S_OK);
    ASSERT_EQ(group->CoordToDataCoordObject(200, 150, &coord), S_OK);
    ASSERT_EQ(group->DataCoordToCoordObject(0.5, 0.5, 0.5, &pixel), S_OK);
    ASSERT_EQ(group->DataIndexToCoordObject(3, 3, &node), S_OK);
    EXPECT_EQ(OrvModuleLockCount(), before + 4) << "each result keeps the module loaded";
    long row = 0;
    EXPECT_EQ(index->put_Row(7), S_OK);
    index->get_Row(&row);
    EXPECT_EQ(row, 7);
    // Release returns the references left. Zero shows that the group kept none for itself, so the
    // one release by the caller frees the result.
    EXPECT_EQ(index->Release(), 0u);
    EXPECT_EQ(coord->Release(), 0u);
    EXPECT_EQ(pixel->Release(), 0u);
    EXPECT_EQ(node->Release(), 0u);
    EXPECT_EQ(OrvModuleLockCount(), before) << "one release freed each";
}

TEST(MappingResultsDetached, AGroupWithoutAChartRaisesNotConnected)
{
    // InitChildren is not called, so the group has no chart. The C++ methods report this by
    // raising an error, which ErrorFrom turns into its code.
    CChartGroupCollection groups;
    long x = 0, y = 0;
    EXPECT_EQ(ErrorFrom([&] { groups.Group().DataIndexToCoord(1, 1, &x, &y); }), tqErrorNotConnected);
    EXPECT_EQ(ErrorFrom([&] { groups.Group().CoordToDataIndexObject(1, 1); }), tqErrorNotConnected);
}

/* ---- the collection ---- */

VARIANT Key(VARTYPE vt)
{
    VARIANT v;
    VariantInit(&v);
    // Sets the type alone; the caller fills in the value afterwards. Key(VT_EMPTY) is complete as
    // it stands.
    V_VT(&v) = vt;
    return v;
}

TEST_F(ChartGroupMapping, ItemKeysOfTheCollection)
{
    auto* collection = DualOf<IChartGroupCollection_Dual>(groups, IID_IChartGroupCollection_Dual);
    // A VARIANT by reference holds an address, so these variables must live as long as the keys
    // that point to them.
    static long one = 1;
    static short oneShort = 1;
    VARIANT i2 = Key(VT_I2), i4 = Key(VT_I4), i4ref = Key(VT_I4 | VT_BYREF), i2ref = Key(VT_I2 | VT_BYREF);
    V_I2(&i2) = 1;
    V_I4(&i4) = 1;
    V_I4REF(&i4ref) = &one;
    V_I2REF(&i2ref) = &oneShort;
    // The key points to a VARIANT that itself holds a plain VT_I4, so the lookup has to follow the
    // reference before it reads the number.
    VARIANT inner = i4, variantRef = Key(VT_VARIANT | VT_BYREF);
    V_VARIANTREF(&variantRef) = &inner;
    VARIANT zero = Int(0), two = Key(VT_I2), none = Key(VT_EMPTY), missing = Omitted(), real = Real(1.5);
    V_I2(&two) = 2;
    Str x(L"x");
    VARIANT& text = x.v;

    // Holds its own reference until the end of the test, which keeps the pointer valid for the
    // comparison in each pass.
    IChartGroup_Dual* self = DualOf<IChartGroup_Dual>(groups.Group(), IID_IChartGroup_Dual);
    struct Case {
        const char* what;
        VARIANT* key;
        HRESULT status;
        bool found;
    } cases[] = {
        { "1 as VT_I2", &i2, S_OK, true },
        { "1 as VT_I4", &i4, S_OK, true },
        { "1 by reference", &i4ref, S_OK, true },
        { "1 as a short by reference", &i2ref, S_OK, true },
        { "a VARIANT by reference holding 1", &variantRef, S_OK, true },
        { "0", &zero, (HRESULT)0x800A2717, false },
        { "2", &two, (HRESULT)0x800A2717, false },
        { "none", &none, (HRESULT)0x800A2717, false },
        { "omitted", &missing, (HRESULT)0x800A2717, false },
        { "\"x\"", &text, S_OK, false },
        { "1.5", &real, (HRESULT)0x800A2714, false },
    };
    for (const Case& c : cases) {
        for (bool defaultMember : { false, true }) {
            // Starts as a non-null dummy, so a lookup that finds nothing must write null itself.
            // The text key shows why status and item are checked separately: it returns S_OK with
            // a null item.
            IChartGroup_Dual* item = reinterpret_cast<IChartGroup_Dual*>(1);
            HRESULT hr = defaultMember ? collection->get__Item(*c.key, &item) : collection->get_Item(*c.key, &item);
            EXPECT_EQ(hr, c.status) << c.what;
            EXPECT_EQ(item, c.found ? self : nullptr) << c.what << ": the same identity each time";
            if (item)
                item->Release();
        }
    }
    self->Release();
    collection->Release();
}

TEST_F(ChartGroupMapping, TheEnumeratorVisitsTheOneGroup)
{
    auto* collection = DualOf<IChartGroupCollection_Dual>(groups, IID_IChartGroupCollection_Dual);
    long count = 0;
    EXPECT_EQ(collection->get_Count(&count), S_OK);
    EXPECT_EQ(count, 1);
    IUnknown* unknown = nullptr;
    ASSERT_EQ(collection->get__NewEnum(&unknown), S_OK);
    IEnumVARIANT* items = nullptr;
    ASSERT_EQ(unknown->QueryInterface(IID_IEnumVARIANT, reinterpret_cast<void**>(&items)), S_OK);
    // The enumerator pointer has its own reference from QueryInterface, so the first pointer can
    // go at once.
    unknown->Release();
    VARIANT got[3];
    for (VARIANT& v : got)
        VariantInit(&v);
    ULONG fetched = 0;
    // Three items are asked for and one exists, so Next returns S_FALSE with fetched = 1. S_OK
    // would mean that all three slots were filled.
    EXPECT_EQ(items->Next(3, got, &fetched), S_FALSE);
    ASSERT_EQ(fetched, 1u);
    ASSERT_EQ(V_VT(&got[0]), VT_DISPATCH);
    EXPECT_EQ(V_DISPATCH(&got[0]), groups.Group().GetIDispatch(false));
    // The enumerator's item carries a reference, and clearing the VARIANT releases it.
    VariantClear(&got[0]);
    EXPECT_EQ(items->Next(1, got, &fetched), S_FALSE);
    EXPECT_EQ(fetched, 0u);
    items->Release();
    collection->Release();
}

}  // namespace
