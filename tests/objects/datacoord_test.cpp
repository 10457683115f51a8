// Point series of a data object and their points: finding, adding and
// removing points, which writes rebuild the shown set, the named form and
// the stored count, series and points that outlive their data object, and
// the data object's safety options.
#include "data_fixture.h"

#include <objsafe.h>

#include <cmath>

#include "classlib/pxcontexts.h"
#include "control/namedwriter.h"
#include "memory_bag.h"
#include "recording_sink.h"

namespace {

VARIANT I4(long n)
{
    VARIANT v;
    VariantInit(&v);
    V_VT(&v) = VT_I4;
    V_I4(&v) = n;
    return v;
}

VARIANT Dispatch(IDispatch* p)
{
    VARIANT v;
    VariantInit(&v);
    V_VT(&v) = VT_DISPATCH;
    V_DISPATCH(&v) = p;
    return v;
}

VARIANT Omitted()
{
    VARIANT v;
    VariantInit(&v);
    V_VT(&v) = VT_ERROR;
    V_ERROR(&v) = DISP_E_PARAMNOTFOUND;
    return v;
}

/* The series as a point data object of `count` series hands it out. */
class PointSeries : public DataFixture {
protected:
    CDataCoordCollection* Series(CData* d, long n)
    {
        IDispatch* p = d->GetPointSeries(n);
        p->Release();
        return d->GetPointSeriesAt(n - 1);
    }
    CData* PointData(long count, int kind = ORV_OWNER_ELEVATION)
    {
        CData* d = Bind(kind);
        d->ChangeLayout(3);
        d->SetNumSeries(count);
        return d;
    }
};

TEST_F(PointSeries, ItemFindsByPositionOrObjectAndRefusesTheRest)
{
    CData* d = PointData(2);
    CDataCoordCollection* s = Series(d, 1);
    IDispatch* a = s->Add(1, 2, 3);
    IDispatch* b = s->Add(4, 5, 6);
    VARIANT k0 = I4(0), k1 = I4(1), k2 = I4(2), k3 = I4(3), none = Omitted(), obj = Dispatch(b);
    IDispatch* p0 = s->Item(&k0);
    IDispatch* p1 = s->Item(&k1);
    EXPECT_EQ(p0, p1) << "0 also selects the first point";
    EXPECT_EQ(p0, a);
    IDispatch* p2 = s->Item(&obj);
    EXPECT_EQ(p2, b);
    IDispatch* pk2 = s->Item(&k2);
    EXPECT_EQ(pk2, b);
    for (IDispatch* p : { p0, p1, p2, pk2 })
        p->Release();
    EXPECT_EQ(ErrorFrom([&] { s->Item(&k3)->Release(); }), 7) << "Count + 1";
    EXPECT_EQ(ErrorFrom([&] { s->Item(&none)->Release(); }), 7) << "Item()";
    VARIANT empty;
    VariantInit(&empty);
    EXPECT_EQ(ErrorFrom([&] { s->Item(&empty)->Release(); }), 7);
    VARIANT text;
    VariantInit(&text);
    V_VT(&text) = VT_BSTR;
    V_BSTR(&text) = SysAllocString(L"1");
    EXPECT_EQ(ErrorFrom([&] { s->Item(&text)->Release(); }), 7) << "a text is not a number";
    VariantClear(&text);
    VARIANT real;
    VariantInit(&real);
    /* Positions are integers, as every index reader takes them: a double
     * is no position, fractional or not. */
    V_VT(&real) = VT_R8;
    for (double key : { 1.5, 2.0 }) {
        V_R8(&real) = key;
        EXPECT_EQ(ErrorFrom([&] { s->Item(&real)->Release(); }), 7) << key;
        EXPECT_EQ(ErrorFrom([&] { s->Remove(&real); }), 7) << key;
    }
    EXPECT_EQ(s->GetCount(), 2);
    VARIANT shortKey;
    VariantInit(&shortKey);
    V_VT(&shortKey) = VT_I2;
    V_I2(&shortKey) = 2;
    IDispatch* pr = s->Item(&shortKey);
    EXPECT_EQ(pr, b);
    pr->Release();

    /* A point of another series is not one of this series. */
    CDataCoordCollection* other = Series(d, 2);
    IDispatch* c = other->Add(7, 8, 9);
    VARIANT foreign = Dispatch(c);
    EXPECT_EQ(ErrorFrom([&] { s->Remove(&foreign); }), 7);
    EXPECT_EQ(s->GetCount(), 2);
    s->Remove(&obj);
    EXPECT_EQ(s->GetCount(), 1);
    for (IDispatch* p : { a, b, c })
        p->Release();
}

TEST_F(PointSeries, AddAndRemoveRebuildRemoveAllWaits)
{
    CData* d = PointData(1);
    CDataCoordCollection* s = Series(d, 1);
    long builds = d->GetBuildCount();
    IDispatch* a = s->Add(1, 2, 3);
    EXPECT_EQ(d->GetBuildCount(), builds + 1) << "one rebuild per Add";
    IDispatch* b = s->Add(4, 5, 6);
    const Orv3dData* shown = Shown();
    ASSERT_EQ(shown->type, ORV3D_POINT);
    ASSERT_EQ(shown->point.nseries, 1);
    ASSERT_EQ(shown->point.series[0].npoints, 2);
    EXPECT_EQ(shown->point.series[0].points[1].x, 4.0);
    EXPECT_EQ(shown->point.series[0].points[1].z, 6.0);

    VARIANT first = I4(1);
    builds = d->GetBuildCount();
    s->Remove(&first);
    EXPECT_EQ(d->GetBuildCount(), builds + 1);
    EXPECT_EQ(Shown()->point.series[0].npoints, 1);

    builds = d->GetBuildCount();
    Orv3dData* before = Shown();
    s->RemoveAll();
    EXPECT_EQ(s->GetCount(), 0);
    EXPECT_EQ(d->GetBuildCount(), builds);
    EXPECT_EQ(Shown(), before);
    EXPECT_EQ(Shown()->point.series[0].npoints, 1) << "shown at the next rebuild";
    a->Release();
    b->Release();
}

TEST_F(PointSeries, PointWritesRebuildOnceUnlessBatchedOrRemoved)
{
    CData* d = PointData(1);
    CDataCoordCollection* s = Series(d, 1);
    IDispatch* a = s->Add(1, 2, 3);
    IDispatch* b = s->Add(4, 5, 6);
    CDataCoord* pa = s->GetItemAt(0);
    CDataCoord* pb = s->GetItemAt(1);
    EXPECT_EQ(pa->GetOwnerKind(), ORV_OWNER_ELEVATION);

    long builds = d->GetBuildCount();
    pa->PutX(10.0);
    EXPECT_EQ(d->GetBuildCount(), builds + 1);
    EXPECT_EQ(Shown()->point.series[0].points[0].x, 10.0);
    pa->SetXYZ(7, 8, 9);
    EXPECT_EQ(d->GetBuildCount(), builds + 2) << "three values, one rebuild";

    d->SetIsBatched(TRUE);
    builds = d->GetBuildCount();
    pb->PutY(50.0);
    pb->PutZ(60.0);
    EXPECT_EQ(d->GetBuildCount(), builds);
    EXPECT_EQ(Shown()->point.series[0].points[1].y, 5.0);
    d->SetIsBatched(FALSE);
    EXPECT_EQ(d->GetBuildCount(), builds + 1);
    EXPECT_EQ(Shown()->point.series[0].points[1].y, 50.0);

    VARIANT key = Dispatch(a);
    s->Remove(&key);
    builds = d->GetBuildCount();
    pa->PutX(99.0);
    EXPECT_EQ(pa->GetX(), 99.0);
    EXPECT_EQ(d->GetBuildCount(), builds) << "a removed point tells nobody";
    IDispatch* parent = pa->GetParent();
    EXPECT_EQ(parent, nullptr);
    EXPECT_EQ(pa->GetOwnerKind(), -1);
    a->Release();
    b->Release();
}

TEST_F(PointSeries, NamedFormRecordsOneAddPerPointNotAtTheOrigin)
{
    CData* d = PointData(1);
    CDataCoordCollection* s = Series(d, 1);
    s->Add(0, 0, 1)->Release();
    s->Add(0, 0, 0)->Release();
    s->Add(1.5, -2, 3)->Release();
    RecordingSink sink;
    COrvWriterContext tree(&sink, sink.NewElement(L"Series"));
    s->WriteNamedProperties(tree);
    EXPECT_EQ(sink.lines, (std::vector<std::string>{ "call Add(0,0,1)", "call Add(1.5,-2,3)" }));

    RecordingSink one;
    COrvWriterContext point(&one, one.NewElement(L"Point"));
    s->GetItemAt(0)->WriteNamedProperties(point);
    EXPECT_EQ(one.lines, (std::vector<std::string>{ "put Z=1" }));
    EXPECT_FALSE(s->IsDefault());
    EXPECT_EQ(s->GetElementName(), L"DataCoordCollection");
    EXPECT_EQ(s->GetItemAt(0)->GetElementName(), L"DataCoord");
}

TEST_F(PointSeries, StoredSeriesReloadsAndATooLargeCountIsRefused)
{
    CData* d = PointData(2);
    CDataCoordCollection* s = Series(d, 1);
    s->Add(1, 2, 3)->Release();
    s->Add(4, 5, 6)->Release();
    MemoryBag bag;
    {
        CPropbagPropExchange px(&bag, nullptr, false);
        s->PropExchange(&px);
    }
    CDataCoordCollection* t = Series(d, 2);
    long builds = d->GetBuildCount();
    {
        CPropbagPropExchange px(&bag, nullptr, true);
        t->PropExchange(&px);
    }
    EXPECT_EQ(d->GetBuildCount(), builds + 1) << "one rebuild for the whole load";
    ASSERT_EQ(t->GetCount(), 2);
    EXPECT_EQ(t->GetItemAt(1)->GetY(), 5.0);
    EXPECT_EQ(Shown()->point.series[1].points[1].z, 6.0);

    /* A count beyond the limit is refused before anything goes. */
    d->SetMemoryLimit(1000);
    VARIANT huge = I4(1000000);
    bag.Write(L"DataCoordCount", &huge);
    {
        CPropbagPropExchange px(&bag, nullptr, true);
        EXPECT_EQ(ErrorFrom([&] { t->PropExchange(&px); }), 2);
    }
    EXPECT_EQ(t->GetCount(), 2);
    EXPECT_LT(t->MaxLoadedPoints(), 1000000);
}

TEST_F(PointSeries, SeriesOutliveTheirDataObjectDetached)
{
    DataRef* held = new DataRef;
    CData* d = held->p;
    d->Init(control.get(), &owner, chart(), ORV_OWNER_ELEVATION, -1);
    d->ChangeLayout(3);
    d->SetNumSeries(2);
    IDispatch* series = d->GetPointSeries(2);
    CDataCoordCollection* s = d->GetPointSeriesAt(1);
    IDispatch* point = s->Add(1, 2, 3);
    CDataCoord* p = s->GetItemAt(0);

    /* Shrinking drops the series: detached, its point kept. */
    d->SetNumSeries(1);
    IDispatch* parent = s->GetParent();
    EXPECT_EQ(parent, nullptr);
    EXPECT_EQ(s->GetCount(), 1);
    EXPECT_EQ(p->GetX(), 1.0);
    long builds = d->GetBuildCount();
    p->PutX(5.0);
    s->Add(7, 8, 9)->Release();
    EXPECT_EQ(d->GetBuildCount(), builds) << "writes reach nobody";
    EXPECT_EQ(AttachedSet(chart())->point.nseries, 1);

    /* The data object goes while a client holds its other series. */
    IDispatch* first = d->GetPointSeries(1);
    CDataCoordCollection* f = d->GetPointSeriesAt(0);
    f->Add(1, 1, 1)->Release();
    delete held;
    EXPECT_EQ(AttachedSet(chart()), nullptr) << "the freed set is no longer shown";
    IDispatch* fparent = f->GetParent();
    EXPECT_EQ(fparent, nullptr);
    f->Add(2, 2, 2)->Release();
    f->GetItemAt(0)->PutX(3.0);
    EXPECT_EQ(f->GetCount(), 2);
    EXPECT_EQ(f->GetItemAt(0)->GetX(), 3.0);
    first->Release();

    /* A point outlives its series too. */
    series->Release();
    IDispatch* pparent = p->GetParent();
    EXPECT_EQ(pparent, nullptr);
    p->PutZ(4.0);
    EXPECT_EQ(p->GetZ(), 4.0);
    point->Release();
}

TEST_F(PointSeries, DetachedSeriesAreReboundWithTheirDataObject)
{
    DataRef d;
    d->ChangeLayout(3);
    d->SetNumSeries(1);
    d->GetPointSeriesAt(0)->Add(1, 2, 3)->Release();
    EXPECT_EQ(d->GetPointSeriesAt(0)->GetItemAt(0)->GetOwnerKind(), -1);
    d->Init(control.get(), &owner, chart(), ORV_OWNER_ELEVATION, -1);
    d->ApplyToChart();
    CDataCoord* p = d->GetPointSeriesAt(0)->GetItemAt(0);
    EXPECT_EQ(p->GetOwnerKind(), ORV_OWNER_ELEVATION);
    long builds = d->GetBuildCount();
    p->PutX(2.0);
    EXPECT_EQ(d->GetBuildCount(), builds + 1);
    EXPECT_EQ(AttachedSet(chart())->point.series[0].points[0].x, 2.0);
}

TEST_F(PointSeries, AFailedSeriesAllocationKeepsTheShownSet)
{
    CData* d = PointData(3);
    Series(d, 1)->Add(1, 1, 1)->Release();
    Orv3dData* shown = Shown();
    auto saved = orv_data_alloc_series;
    orv_data_alloc_series = [](Orv3dSeries* s, int n) { return n > 0 ? 0 : Orv3dAllocSeries(s, n); };
    Raised r = RaisedBy([&] { Series(d, 2)->Add(2, 2, 2)->Release(); });
    orv_data_alloc_series = saved;
    EXPECT_EQ(r.status, E_OUTOFMEMORY);
    EXPECT_EQ(Shown(), shown);
    EXPECT_EQ(Shown()->point.series[1].npoints, 0);
    d->GetEngineData(FALSE);
    EXPECT_EQ(Shown()->point.series[1].npoints, 1);
}

/* ---- object safety ---- */

TEST(DataSafety, EachOptionAndBothTogether)
{
    struct Case {
        DWORD mask, enabled;
        HRESULT set;
        DWORD after;
    };
    const Case cases[] = {
        { 1, 1, S_OK, 1 },
        { 2, 2, S_OK, 2 },
        { 3, 3, S_OK, 3 },
        { 3, 0, E_FAIL, 0 },
        { 1, 2, E_FAIL, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mask << "/" << c.enabled);
        DataRef d;
        IObjectSafety* safety = nullptr;
        ASSERT_EQ(d->GetIDispatch(false)->QueryInterface(IID_IObjectSafety, reinterpret_cast<void**>(&safety)), S_OK);
        EXPECT_EQ(safety->SetInterfaceSafetyOptions(IID_IDispatch, c.mask, c.enabled), c.set);
        DWORD supported = 0, enabled = 0;
        EXPECT_EQ(safety->GetInterfaceSafetyOptions(IID_IDispatch, &supported, &enabled), S_OK);
        EXPECT_EQ(supported, 3u);
        EXPECT_EQ(enabled, c.after);
        EXPECT_EQ(d->IsSafe(), c.after != 0);
        safety->Release();
    }
}

}  // namespace

namespace {

/* What a chart label hears of its attachment point. */
class RecordingLabel : public COrvCmdTarget, public COrvDataCoordListener {
public:
    std::string heard;
    void OnAttachDataCoordXChanged() override { heard += "X"; }
    void OnAttachDataCoordYChanged() override { heard += "Y"; }
    void OnAttachDataCoordZChanged() override { heard += "Z"; }
};

TEST(DataCoord, ALabelsPointTellsTheLabelOfEachCoordinate)
{
    FakeControl control;
    RecordingLabel label;
    CDataCoord point;
    point.Init(&control, &label, control.chart, ORV_OWNER_LABEL, -1);
    point.PutY(1.0);
    point.SetXYZ(1, 2, 3);
    EXPECT_EQ(label.heard, "YXYZ");
    EXPECT_EQ(ErrorFrom([&] { point.PutZ(HUGE_VAL); }), 2);
    EXPECT_EQ(point.GetZ(), 3.0);
    EXPECT_EQ(label.heard, "YXYZ");

    /* Any other kind is a plain value holder. */
    point.Init(&control, &label, control.chart, ORV_OWNER_NONE, -1);
    point.PutX(5.0);
    EXPECT_EQ(label.heard, "YXYZ");
    EXPECT_EQ(point.GetX(), 5.0);
    point.Detach();
}

}  // namespace
