// The plot cube, its floor and ceiling and their projections: the scales a
// binding gives without a change, the scales' range, the projection flags
// of each plane, the planes' order in the stream, and the named form.
#include <limits>

#include "classlib/pxcontexts.h"
#include "named_form.h"
#include "objects_fixture.h"

namespace {

// Changes a plot cube and its floor and ceiling projections through their setters, then reads the
// engine by resource id to see what was stored. Each plane has one engine word, PROJECT_ZMIN for
// the floor and PROJECT_ZMAX for the ceiling, in which contours are bit 1 and zones are bit 2. The
// fake control logs the calls it gets, so Changes can tell how many modifications a test caused.
// Later tests save the cube to a stream, load it into a second chart area and write the named
// form.
class PlotCubeTest : public ChartAreaFixture {
protected:
    CPlotCube& cube() { return area->PlotCube(); }
    CProjection& floorProjection() { return cube().Floor().Projection(); }
    CProjection& ceilingProjection() { return cube().Ceiling().Projection(); }
    size_t Changes()
    {
        size_t n = 0;
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix; the comparison adds 0 or 1.
        for (const std::string& c : control->calls)
            n += c.rfind("SetModifiedAndRepaint", 0) == 0;
        return n;
    }
    std::vector<std::string> NamedForm() { return NamedFormOf(L"ChartArea", area.get()); }
};

TEST_F(PlotCubeTest, BindingSetsTheThreeScalesWithoutAChange)
{
    // X and Z are moved off 100 first, so the 100.0 read below must come from the second
    // InitChildren. The log is cleared after that, which leaves only what the binding itself
    // calls.
    Orv3dSetValues(chart(), (int)XSCALE, 3.0, 0);
    Orv3dSetValues(chart(), (int)ZSCALE, 7.0, 0);
    control->calls.clear();
    area->InitChildren(control.get(), control.get(), chart(), 5);
    EXPECT_EQ(EngineDouble(chart(), XSCALE), 100.0);
    EXPECT_EQ(EngineDouble(chart(), YSCALE), 100.0);
    EXPECT_EQ(EngineDouble(chart(), ZSCALE), 100.0);
    EXPECT_EQ(cube().GetXScale(), 100.0);
    EXPECT_EQ(cube().GetYScale(), 100.0);
    EXPECT_TRUE(control->calls.empty());
    EXPECT_TRUE(cube().IsDefault());
    EXPECT_TRUE(area->IsDefault());
    EXPECT_TRUE(NamedForm().empty());
}

TEST_F(PlotCubeTest, ScalesOutsideOneToTenThousandAreRefused)
{
    // NaN compares false with both limits, so a check written as "below 1 or above 10000" would
    // let it through.
    const double kNaN = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double value;
        bool accepted;
    } const cases[] = {
        { 1.0, true }, { 10000.0, true }, { 250.5, true }, { 0.0, false },
        { -3.0, false }, { 10001.0, false }, { 0.999, false }, { kNaN, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        for (int y = 0; y < 2; ++y) {
            WORD id = y ? YSCALE : XSCALE;
            // A refused value must leave the engine as it was: the case 0.0 comes after 250.5, so
            // 250.5 must still be there.
            double before = EngineDouble(chart(), id);
            Raised r = RaisedBy([&] { y ? cube().SetYScale(c.value) : cube().SetXScale(c.value); });
            EXPECT_EQ(r.raised, !c.accepted);
            if (c.accepted) {
                EXPECT_EQ(EngineDouble(chart(), id), c.value);
            } else {
                EXPECT_EQ(r.status, (HRESULT)0x800A2712);
                EXPECT_EQ(EngineDouble(chart(), id), before);
            }
        }
    }
}

TEST_F(PlotCubeTest, EachPlaneSetsOnlyItsOwnBit)
{
    floorProjection().SetIsZoned(TRUE);
    EXPECT_EQ(EngineWord(chart(), PROJECT_ZMIN), 2);
    EXPECT_EQ(EngineWord(chart(), PROJECT_ZMAX), 0);
    EXPECT_FALSE(ceilingProjection().GetIsZoned());
    // Zones already hold 2, so contours make it 2 + 1 = 3; clearing the zones then leaves 1.
    floorProjection().SetIsContoured(TRUE);
    EXPECT_EQ(EngineWord(chart(), PROJECT_ZMIN), 3);
    floorProjection().SetIsZoned(FALSE);
    EXPECT_EQ(EngineWord(chart(), PROJECT_ZMIN), 1);
    ceilingProjection().SetIsZoned(TRUE);
    EXPECT_EQ(EngineWord(chart(), PROJECT_ZMAX), 2);
    EXPECT_EQ(EngineWord(chart(), PROJECT_ZMIN), 1);
    EXPECT_TRUE(floorProjection().GetIsContoured());
    EXPECT_FALSE(cube().IsDefault());
}

TEST_F(PlotCubeTest, ABitWrittenWithItsValueWritesNothing)
{
    // Starts the count at zero. The second TRUE and the ceiling's FALSE equal what is already
    // stored, so the count stays at 1.
    control->calls.clear();
    floorProjection().SetIsContoured(TRUE);
    EXPECT_EQ(Changes(), 1u);
    floorProjection().SetIsContoured(TRUE);
    EXPECT_EQ(Changes(), 1u);
    ceilingProjection().SetIsZoned(FALSE);
    EXPECT_EQ(Changes(), 1u);
    /* Clearing a bit keeps the other one. */
    floorProjection().SetIsZoned(TRUE);
    floorProjection().SetIsContoured(FALSE);
    EXPECT_EQ(EngineWord(chart(), PROJECT_ZMIN), 2);
    // Contours set, zones set and contours cleared make three changes.
    EXPECT_EQ(Changes(), 3u);
}

TEST_F(PlotCubeTest, AProjectionOfAnotherOwnerHasNoProperties)
{
    // Bound with the plot cube itself as owner, this projection belongs to neither plane. Reading
    // and writing both raise, and neither plane's word changes.
    CProjection stray;
    stray.Init(control.get(), control.get(), chart(), ORV_OWNER_PLOT_CUBE, -1);
    EXPECT_EQ(RaisedBy([&] { stray.GetIsZoned(); }).status, (HRESULT)0x800A2715);
    EXPECT_EQ(RaisedBy([&] { stray.SetIsContoured(TRUE); }).status, (HRESULT)0x800A2715);
    EXPECT_EQ(EngineWord(chart(), PROJECT_ZMIN), 0);
    EXPECT_EQ(EngineWord(chart(), PROJECT_ZMAX), 0);
    stray.Detach();
}

TEST_F(PlotCubeTest, StreamKeepsTheCeilingBeforeTheFloor)
{
    ceilingProjection().SetIsZoned(TRUE);
    floorProjection().SetIsContoured(TRUE);
    cube().SetXScale(150.0);
    CMemFile file;
    {
        // The block ends the storing archive before the file is measured and read back.
        CArchive ar(&file, CArchive::store);
        CArchivePropExchange px(ar);
        cube().PropExchange(&px);
    }
    /* The four flags, the interior's background, the two scales. */
    ASSERT_EQ(file.GetLength(), 4u + 4u + 16u);
    file.SeekToBegin();
    {
        CArchive ar(&file, CArchive::load);
        /* Ceiling contours, zones; floor contours, zones. */
        EXPECT_EQ(ar.ReadByte(), 0);
        EXPECT_EQ(ar.ReadByte(), 1);
        EXPECT_EQ(ar.ReadByte(), 1);
        EXPECT_EQ(ar.ReadByte(), 0);
        EXPECT_EQ(ar.ReadLong(), 0xFFFFFFFFu);
        EXPECT_EQ(ar.ReadDouble(), 150.0);
        EXPECT_EQ(ar.ReadDouble(), 100.0);
    }
    file.SeekToBegin();
    // A second control with its own chart, so the values checked after loading cannot be left over
    // from the first one.
    FakeControl other;
    CChartArea loaded;
    loaded.InitChildren(&other, &other, other.chart, 5);
    CArchive ar(&file, CArchive::load);
    CArchivePropExchange px(ar);
    loaded.PlotCube().PropExchange(&px);
    EXPECT_EQ(EngineWord(other.chart, PROJECT_ZMAX), 2);
    EXPECT_EQ(EngineWord(other.chart, PROJECT_ZMIN), 1);
    EXPECT_EQ(EngineDouble(other.chart, XSCALE), 150.0);
    loaded.InitChildren(nullptr, nullptr, nullptr, -1);
}

TEST_F(PlotCubeTest, NamedFormWritesScalesThenPlanes)
{
    floorProjection().SetIsZoned(TRUE);
    cube().SetYScale(50.0);
    // The order is the writer's, not that of the calls: YScale was set last but comes first. The X
    // scale and the ceiling are at their defaults and leave no line.
    EXPECT_EQ(NamedForm(),
              (std::vector<std::string>{ "get ChartArea -> ChartArea", "begin", "get PlotCube -> PlotCube", "begin",
                                         "put YScale=50", "get Floor -> Floor", "begin",
                                         "get Projection -> Projection", "begin", "put IsZoned=True", "end", "end",
                                         "end", "end" }));
}

}  // namespace
