// The chart group collection brings its group's chart styles in line with
// the chart's series: once when it is bound, and whenever the chart style
// page asks, with the caller's choice of clearing or raising the styles'
// change counter.
#include "data_fixture.h"

#include "graph.h"
#include "objects/chartgroups.h"

namespace {

class ChartGroupsSync : public ::testing::Test {
protected:
    void TearDown() override { groups.InitChildren(nullptr, nullptr, nullptr, -1); }
    FakeControl control;
    CChartGroupCollection groups;
};

/* A detached data object of `series` point series with one point each. */
CData* PointData(long series)
{
    auto* d = static_cast<CData*>(CData::Create());
    d->SetLayoutChecked(3);
    d->SetNumSeries(series);
    for (long s = 0; s < series; ++s)
        d->GetPointSeriesAt(s)->Add(1.0, 2.0, 3.0)->Release();
    return d;
}

long EngineStyleCount(Orv3dGraph* chart)
{
    long n = 0;
    for (Orv3dSeriesStyle** s = chart->data_styles.list; s && *s; ++s)
        ++n;
    return n;
}

}  // namespace

TEST_F(ChartGroupsSync, BindingLeavesAsManyStylesAsTheEngineHas)
{
    groups.InitChildren(&control, &control, control.chart, ORV_OWNER_CHART_GROUP);
    EXPECT_EQ(groups.Group().Styles().GetCount(), EngineStyleCount(control.chart));
    EXPECT_GE(groups.Group().Styles().GetCount(), 1);
}

TEST_F(ChartGroupsSync, TheCollectionForwardsTheCallWithItsFlag)
{
    groups.InitChildren(&control, &control, control.chart, ORV_OWNER_CHART_GROUP);
    CData* points = PointData(4);
    groups.Group().SetElevationData(points->GetIDispatch(false));
    points->GetIDispatch(false)->Release();
    CChartStyleCollection& styles = groups.Group().Styles();
    ASSERT_EQ(styles.GetCount(), 4);

    styles.GetUpdateCount(TRUE);
    groups.SyncChartStyles(FALSE);
    EXPECT_GT(styles.GetUpdateCount(FALSE), 0) << "raised";
    groups.SyncChartStyles(TRUE);
    EXPECT_EQ(styles.GetUpdateCount(FALSE), 0) << "cleared";
    EXPECT_EQ(styles.GetCount(), 4);
    EXPECT_EQ(EngineStyleCount(control.chart), 4);
}

TEST_F(ChartGroupsSync, AnUnboundCollectionSyncsNothing)
{
    EXPECT_FALSE(RaisedBy([&] { groups.SyncChartStyles(TRUE); }).raised);
    EXPECT_EQ(groups.Group().Styles().GetCount(), 0);
}
