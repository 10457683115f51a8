// Persistence of the 3D view and the viewport through the chart area: the
// names in a property bag, a binary stream that reloads, a stored value out
// of range that fails the load and releases the hold, and the named form.
#include "classlib/pxcontexts.h"
#include "memory_bag.h"
#include "objects/batchguard.h"
#include "named_form.h"
#include "objects_fixture.h"

namespace {

class ViewPersistence : public ChartAreaFixture {
protected:
    std::vector<std::string> NamedForm() { return NamedFormOf(L"ChartArea", area.get()); }
};

TEST_F(ViewPersistence, ScaleFactorIsScaleInTheBagAndScaleFactorInTheNamedForm)
{
    area->Viewport().SetScaleFactor(2.0);
    MemoryBag bag;
    {
        CPropbagPropExchange px(&bag, nullptr, false);
        area->Viewport().PropExchange(&px);
        area->View3D().PropExchange(&px);
    }
    VARIANT v;
    VariantInit(&v);
    ASSERT_EQ(bag.Read(L"Scale", &v, nullptr), S_OK);
    EXPECT_EQ(V_VT(&v), VT_R8);
    EXPECT_EQ(V_R8(&v), 2.0);
    VariantInit(&v);
    EXPECT_NE(bag.Read(L"ScaleFactor", &v, nullptr), S_OK);

    EXPECT_EQ(NamedForm(), (std::vector<std::string>{ "get ChartArea -> ChartArea", "begin",
                                                      "get ViewPort -> Viewport", "begin", "put ScaleFactor=2",
                                                      "end", "end" }));

    /* A fresh chart loads the bag back. */
    FakeControl other;
    CChartArea loaded;
    loaded.InitChildren(&other, &other, other.chart, 5);
    CPropbagPropExchange px(&bag, nullptr, true);
    loaded.Viewport().PropExchange(&px);
    loaded.View3D().PropExchange(&px);
    EXPECT_EQ(loaded.Viewport().GetScaleFactor(), 2.0);
    EXPECT_TRUE(loaded.View3D().IsDefault());
    loaded.Detach();
    loaded.InitChildren(nullptr, nullptr, nullptr, -1);
}

TEST_F(ViewPersistence, FreshChartWritesNothingAndOneRotationOnlyItsView)
{
    EXPECT_TRUE(NamedForm().empty());
    area->View3D().SetXRotation(30.0);
    EXPECT_EQ(NamedForm(), (std::vector<std::string>{ "get ChartArea -> ChartArea", "begin",
                                                      "get View3D -> View3D", "begin", "put XRotation=30", "end",
                                                      "end" }));
    area->Viewport().SetIsNormalized(FALSE);
    area->View3D().SetXRotation(45.0);
    EXPECT_EQ(NamedForm(), (std::vector<std::string>{ "get ChartArea -> ChartArea", "begin",
                                                      "get ViewPort -> Viewport", "begin", "put IsNormalized=False",
                                                      "end", "end" }));
}

TEST_F(ViewPersistence, StreamRoundTrip)
{
    area->View3D().SetPerspective(3.5);
    area->View3D().SetYRotation(-20.0);
    area->Viewport().SetHorizontalShift(0.125);
    area->Viewport().SetIsNormalized(FALSE);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        CArchivePropExchange px(ar);
        area->PropExchange(&px);
    }
    /* The plot cube first (four projection flags, two scales, its
     * interior's background), the frame members (border: type and width;
     * interior: two colours and its picture's embedded flag, layout, empty
     * name, minimum size and transparency; location: four value and flag
     * pairs), the axes, the bar (no colours, two formats, two spacings), the
     * surface (three flags, two filters), then the viewport (flag, scale,
     * shifts), then the view's four doubles. */
    CMemFile axes;
    {
        CArchive ar(&axes, CArchive::store);
        CArchivePropExchange px(ar);
        area->Axes().PropExchange(&px);
    }
    EXPECT_EQ(file.GetLength(), 4u + 2 * 8 + 4 + (2 + 4) + 2 * 4 + (1 + 2 + 1 + 1 + 1) + 4 * (4 + 1) +
                                    axes.GetLength() + (4 + 2 * 2 + 2 * 8) + (3 + 2 * 4) + 1 + 3 * 8 + 4 * 8);
    file.SeekToBegin();
    FakeControl other;
    CChartArea loaded;
    loaded.InitChildren(&other, &other, other.chart, 5);
    CArchive ar(&file, CArchive::load);
    CArchivePropExchange px(ar);
    loaded.PropExchange(&px);
    EXPECT_EQ(EngineDouble(other.chart, PERSPECTIVE_DEPTH), 3.5);
    EXPECT_EQ(EngineDouble(other.chart, YROTATION), -20.0);
    EXPECT_EQ(EngineDouble(other.chart, VIEW_XTRANSLATE), 0.125);
    EXPECT_EQ(EngineWord(other.chart, VIEW_NORMALIZED), 0);
    loaded.InitChildren(nullptr, nullptr, nullptr, -1);
}

TEST_F(ViewPersistence, StoredPerspectiveBelowOneFailsTheLoadAndReleasesTheHold)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        for (int i = 0; i < 4; ++i)
            ar.WriteByte(0);
        ar.WriteDouble(100.0);
        ar.WriteDouble(100.0);
        ar.WriteByte(1);
        ar.WriteDouble(1.0);
        ar.WriteDouble(0.0);
        ar.WriteDouble(0.0);
        ar.WriteDouble(0.5);  /* Perspective */
        ar.WriteDouble(45.0);
        ar.WriteDouble(0.0);
        ar.WriteDouble(45.0);
    }
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    CArchivePropExchange px(ar);
    Raised r = RaisedBy([&] {
        COrvRepaintHoldGuard hold(area.get());
        area->PropExchange(&px);
    });
    EXPECT_EQ(r.status, (HRESULT)0x800A2712);
    EXPECT_EQ(EngineDouble(chart(), PERSPECTIVE_DEPTH), 2.5);
    EXPECT_FALSE(control->GetRepaintHold());
    EXPECT_FALSE(control->GetIsBatched());
}

}  // namespace
