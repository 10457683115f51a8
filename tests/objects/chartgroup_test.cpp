// The chart group's data objects: the sample surface of a new group, the
// replacement of either data object (by IDispatch and through the dual
// interface), the styles kept in step with new data, and the chart type.
#include "data_fixture.h"

#include "objects/chartarea.h"
#include "objects/chartgroups.h"

namespace {

// The dispatch ids of the two data properties, as PutRef passes them to Invoke.
enum { kElevationData = 5, kContourData = 6 };

/* A put by reference through the group's IDispatch; Nothing when `value`
 * is null. */
HRESULT PutRef(CChartGroup& group, DISPID id, IDispatch* value)
{
    VARIANT arg;
    VariantInit(&arg);
    V_VT(&arg) = VT_DISPATCH;
    V_DISPATCH(&arg) = value;
    // IDispatch requires the new value of a property put to be a named argument with this id, so
    // there is one argument and one name.
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS params = { &arg, &named, 1, 1 };
    EXCEPINFO info;
    ZeroMemory(&info, sizeof info);
    HRESULT hr = group.GetIDispatch(false)->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYPUTREF, &params, nullptr,
                                                   &info, nullptr);
    // An error raised by the setter arrives as DISP_E_EXCEPTION with the details in info. They
    // hold either a full scode or a short wCode: code 10004, which is 0x2714, becomes 0x800A2714.
    // Other failures, such as E_NOINTERFACE, are returned as they are.
    if (hr == DISP_E_EXCEPTION) {
        hr = info.scode ? info.scode : (HRESULT)(0x800A0000 | info.wCode);
        // The strings of the exception record belong to the caller of Invoke. SysFreeString
        // accepts null, so strings that were not filled in need no test.
        SysFreeString(info.bstrSource);
        SysFreeString(info.bstrDescription);
        SysFreeString(info.bstrHelpFile);
    }
    return hr;
}

// What PutRef returns when the setter turns down a data object that does not fit the role or is
// already in use.
const HRESULT kInvalidValue = (HRESULT)0x800A2714;

/* A data object of `layout` with a small grid (or `series` point series). */
CData* MakeData(long layout, long rows, long series = 0)
{
    // The reference from Create belongs to the caller, who gives it up with
    // GetIDispatch(false)->Release() once a group holds the object.
    auto* d = static_cast<CData*>(CData::Create());
    d->SetLayoutChecked(layout);
    // Layout 3 is point data: it takes its size from `series`, with one point in each, and ignores
    // `rows`, which is why callers pass 0 for it.
    if (layout == 3) {
        d->SetNumSeries(series);
        for (long s = 0; s < series; ++s)
            d->GetPointSeriesAt(s)->Add(1.0, 2.0, 3.0)->Release();
    } else {
        d->SetRowCount(rows);
        d->SetColumnCount(rows);
        d->SetRowDelta(1, 1.0);
        d->SetColumnDelta(1, 1.0);
        for (long r = 1; r <= rows; ++r)
            for (long c = 1; c <= rows; ++c)
                d->SetDataValue(r, c, (double)(r * c));
    }
    return d;
}

// The group is bound before each test and unbound after it while the control still exists. A test
// therefore starts with the sample surface as elevation data.
class ChartGroupData : public ::testing::Test {
protected:
    void SetUp() override { groups.InitChildren(&control, &control, control.chart, ORV_OWNER_CHART_GROUP); }
    void TearDown() override { groups.InitChildren(nullptr, nullptr, nullptr, -1); }
    CChartGroup& group() { return groups.Group(); }

    FakeControl control;
    CChartGroupCollection groups;
};

TEST_F(ChartGroupData, ANewGroupDrawsTheSampleSurfaceAndHasEmptyContourData)
{
    CData* elevation = group().ElevationData();
    CData* contour = group().ContourData();
    ASSERT_NE(elevation, nullptr);
    ASSERT_NE(contour, nullptr);
    EXPECT_TRUE(elevation->IsDefaultData());
    EXPECT_EQ(elevation->GetOwnerKind(), ORV_OWNER_ELEVATION);
    EXPECT_EQ(elevation->GetParentTarget(), &group());
    EXPECT_EQ(AttachedSet(control.chart), elevation->GetOwnEngineData());
    // The contour data object exists from the start but has no rows, so it can be used without a
    // null check.
    EXPECT_EQ(contour->GetRowCount(), 0);
    EXPECT_EQ(contour->GetOwnerKind(), ORV_OWNER_CONTOUR_DATA);
    EXPECT_EQ(group().Styles().GetCount(), 1);
}

TEST_F(ChartGroupData, NothingThroughIDispatchEmptiesTheHeldObject)
{
    CData* before = group().ElevationData();
    EXPECT_EQ(PutRef(group(), kElevationData, nullptr), S_OK);
    // Nothing does not remove the object: the group keeps the same one, still its child, and
    // clears its data. Pointers a client holds to it stay valid.
    EXPECT_EQ(group().ElevationData(), before);
    EXPECT_EQ(before->GetRowCount(), 0);
    EXPECT_EQ(before->GetParentTarget(), &group());
}

TEST_F(ChartGroupData, ANullPointerThroughTheDualInterfaceFailsAndChangesNothing)
{
    IChartGroup_Dual* dual = nullptr;
    ASSERT_EQ(group().GetIDispatch(false)->QueryInterface(IID_IChartGroup_Dual, reinterpret_cast<void**>(&dual)),
              S_OK);
    // Here null is an error, unlike Nothing through Invoke in the test above, and the sample data
    // must survive it.
    EXPECT_EQ(dual->putref_ElevationData(nullptr), E_FAIL);
    EXPECT_EQ(dual->putref_ContourData(nullptr), E_FAIL);
    dual->Release();
    EXPECT_TRUE(group().ElevationData()->IsDefaultData());
}

TEST_F(ChartGroupData, ReplacementTakesFreeDataObjectsAndRefusesTheRest)
{
    CData* points = MakeData(3, 0, 2);
    CData* old = group().ElevationData();
    // The added reference keeps the sample object alive after the group lets go of it, so its
    // state can be checked below and released at the end.
    old->GetIDispatch(true);  // the client keeps the sample object
    CChartArea area;

    EXPECT_EQ(PutRef(group(), kContourData, points->GetIDispatch(false)), kInvalidValue) << "point data as contour";
    // The refused object still has no parent, so it remains free and the next put can use it as
    // elevation data.
    EXPECT_EQ(points->GetParentTarget(), nullptr);

    EXPECT_EQ(PutRef(group(), kElevationData, points->GetIDispatch(false)), S_OK);
    EXPECT_EQ(group().ElevationData(), points);
    EXPECT_EQ(points->GetParentTarget(), &group());
    EXPECT_EQ(AttachedSet(control.chart), points->GetOwnEngineData());
    EXPECT_EQ(old->GetParentTarget(), nullptr) << "the replaced object is cut off";
    EXPECT_TRUE(old->IsDefaultData()) << "and keeps its values";

    // Both objects are already held by this very group, one in each role. Accepting either would
    // leave one object serving two roles with a single parent.
    struct Case {
        const char* what;
        DISPID role;
        IDispatch* value;
    } cases[] = {
        { "the contour data as elevation data", kElevationData, group().ContourData()->GetIDispatch(false) },
        { "the elevation data as contour data", kContourData, points->GetIDispatch(false) },
    };
    for (const Case& c : cases) {
        // Read anew in each pass, just before the put, to show that a refusal leaves the chart's
        // attached set alone.
        Orv3dData* attached = AttachedSet(control.chart);
        EXPECT_EQ(PutRef(group(), c.role, c.value), kInvalidValue) << c.what;
        EXPECT_EQ(group().ElevationData(), points) << c.what;
        EXPECT_EQ(AttachedSet(control.chart), attached) << c.what;
    }

    /* Another of our objects: the dispatch layer finds no data interface
     * on it; the setter itself raises invalid value. */
    Orv3dData* attached = AttachedSet(control.chart);
    EXPECT_EQ(PutRef(group(), kElevationData, area.GetIDispatch(false)), E_NOINTERFACE);
    // ErrorFrom sees the number the setter raises, 4, before the dispatch layer turns such errors
    // into a status code.
    EXPECT_EQ(ErrorFrom([&] { group().SetElevationData(area.GetIDispatch(false)); }), 4);
    EXPECT_EQ(group().ElevationData(), points);
    EXPECT_EQ(AttachedSet(control.chart), attached);

    const long builds = points->GetBuildCount();
    // Putting back the object already held succeeds, although it has a parent. The check for the
    // same object must therefore come before the refusal of objects in use.
    EXPECT_EQ(PutRef(group(), kElevationData, points->GetIDispatch(false)), S_OK);
    EXPECT_EQ(points->GetBuildCount(), builds) << "the object already held changes nothing";

    /* A data object of another group is refused. */
    FakeControl other;
    CChartGroupCollection otherGroups;
    // The second group is bound to its own control, so its sample data already has a parent, and
    // that makes it unfit for this group.
    otherGroups.InitChildren(&other, &other, other.chart, ORV_OWNER_CHART_GROUP);
    EXPECT_EQ(PutRef(group(), kElevationData, otherGroups.Group().ElevationData()->GetIDispatch(false)),
              kInvalidValue);
    otherGroups.InitChildren(nullptr, nullptr, nullptr, -1);

    /* The replaced object may go; the chart draws the held one. */
    points->GetIDispatch(false)->Release();  // the creator's reference
    // Each object loses the reference this test held. The new data lives on through the group's
    // own reference, which the last check relies on.
    old->GetIDispatch(false)->Release();
    EXPECT_EQ(AttachedSet(control.chart), group().ElevationData()->GetOwnEngineData());
}

TEST_F(ChartGroupData, ADataObjectHeldByAClientOutlivesTheControl)
{
    IDispatch* held = group().ElevationData()->GetIDispatch(true);
    CData* data = group().ElevationData();
    {
        // Held by a pointer so that the control can be destroyed in mid-test, before the
        // collection bound to it.
        auto doomed = std::make_unique<FakeControl>();
        CChartGroupCollection doomedGroups;
        doomedGroups.InitChildren(doomed.get(), doomed.get(), doomed->chart, ORV_OWNER_CHART_GROUP);
        IDispatch* orphan = doomedGroups.Group().ElevationData()->GetIDispatch(true);
        CData* orphaned = doomedGroups.Group().ElevationData();
        // The control goes while the client still holds a reference to the data. The data object
        // must lose its parent pointer, which would otherwise dangle, and keep its 20 rows.
        doomed.reset();
        EXPECT_EQ(orphaned->GetParentTarget(), nullptr);
        EXPECT_EQ(orphaned->GetRowCount(), 20);
        orphan->Release();
        doomedGroups.InitChildren(nullptr, nullptr, nullptr, -1);
    }
    // The fixture's own group belongs to another control and must not notice the end of the first.
    EXPECT_EQ(data->GetRowCount(), 20);
    held->Release();
}

TEST_F(ChartGroupData, NewDataBringsTheStylesUpToTheSeriesCount)
{
    struct Case {
        // The cases build on each other. Five series bring the styles to 5; the two series that
        // follow leave them at 5, because replacing the data adds missing styles but takes none
        // away.
        long series;
        long styles;
    } cases[] = { { 5, 5 }, { 2, 5 } };
    for (const Case& c : cases) {
        CData* points = MakeData(3, 0, c.series);
        ASSERT_EQ(PutRef(group(), kElevationData, points->GetIDispatch(false)), S_OK);
        // The group holds its own reference after the put, so the creator's can be dropped at
        // once.
        points->GetIDispatch(false)->Release();
        EXPECT_EQ(group().Styles().GetCount(), c.styles) << c.series << " series";
    }
    CData* three = MakeData(3, 0, 3);
    ASSERT_EQ(PutRef(group(), kElevationData, three->GetIDispatch(false)), S_OK);
    three->GetIDispatch(false)->Release();
    // Removing all styles does not leave an empty collection: it is filled again to the number of
    // series. Five styles were left over from the first case, and 3 remain for the three series.
    group().Styles().RemoveAll();
    EXPECT_EQ(group().Styles().GetCount(), 3);
}

TEST_F(ChartGroupData, TheChartTypeIsTheEnginesType)
{
    for (short type : { 0, 1, 2 }) {
        group().SetChartType(type);
        EXPECT_EQ(group().GetChartType(), type);
        intptr_t engine = 0;
        // Reads the type from the engine itself, not from the group's getter. The argument list is
        // pairs of a name and an address, ended by 0.
        Orv3dGetValues(control.chart, TYPE, &engine, 0);
        EXPECT_EQ((short)engine, type);
    }
    EXPECT_EQ(ErrorFrom([&] { group().SetChartType(3); }), 3);
    // The refused 3 leaves the type at 2, the last value the loop set.
    EXPECT_EQ(group().GetChartType(), 2);
}

}  // namespace
