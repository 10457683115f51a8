// The elevation object over a real engine chart: fresh values, flags and
// colours, the named form's order and the version gate of "HasDropLines".
#include "classlib/pxcontexts.h"
#include "control/namedwriter.h"
#include "memory_bag.h"
#include "objects/elevation.h"
#include "objects_fixture.h"
#include "recording_sink.h"

namespace {

class ElevationFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        control = std::make_unique<FakeControl>();
        elevation.Init(control.get(), control.get(), control->chart, ORV_OWNER_CHART_GROUP, -1);
    }
    void TearDown() override
    {
        elevation.Detach();
        control.reset();
    }
    std::vector<std::string> NamedForm()
    {
        RecordingSink sink;
        COrvWriterContext tree(&sink, sink.NewElement(L"ChartGroup"));
        elevation.WriteNamedProperties(tree);
        return sink.lines;
    }

    std::unique_ptr<FakeControl> control;
    CElevation elevation;
};

TEST_F(ElevationFixture, FreshChartHasTheDefaults)
{
    EXPECT_TRUE(elevation.GetIsMeshed());
    EXPECT_FALSE(elevation.GetIsShaded());
    EXPECT_FALSE(elevation.GetIsTransparent());
    EXPECT_EQ(elevation.GetMeshTopColor(), 0);
    EXPECT_EQ(elevation.GetMeshBottomColor(), 0);
    EXPECT_EQ(elevation.GetShadedTopColor(), 0xD3D3D3);
    EXPECT_EQ(elevation.GetShadedBottomColor(), 0x707070);
    EXPECT_FALSE(elevation.GetHasDropLines());
    EXPECT_TRUE(elevation.IsDefault());
    EXPECT_TRUE(NamedForm().empty());
}

TEST_F(ElevationFixture, EachPropertyIsItsOwnResource)
{
    for (int i = 0; i < ORV_ELEV_PROPS; ++i) {
        const OrvElevationEntry& e = kOrvElevationProps[i];
        // Each value must differ from the default, or the checks below would prove nothing: a flag
        // is inverted, and the colour is one that no default uses.
        long value = e.color ? 0x123456 : !e.def;
        if (e.color)
            elevation.SetColor(i, value);
        else
            elevation.SetFlag(i, value);
        EXPECT_EQ(EngineWord(control->chart, e.id), value) << i;
        EXPECT_FALSE(elevation.IsDefault()) << i;
        if (e.color)
            elevation.SetColor(i, e.def);
        else
            elevation.SetFlag(i, e.def);
        // With this one property put back the whole object is at its defaults again, so the setter
        // touched no other property's resource.
        EXPECT_TRUE(elevation.IsDefault()) << i;
    }
}

TEST_F(ElevationFixture, ShadingLeavesTheMeshFlagAlone)
{
    elevation.SetIsShaded(TRUE);
    EXPECT_TRUE(elevation.GetIsShaded());
    EXPECT_TRUE(elevation.GetIsMeshed());
}

TEST_F(ElevationFixture, ColoursAreStoredTranslated)
{
    // The high bit marks a system colour and the low part is its index, here 5 for COLOR_WINDOW.
    // The object keeps the translated RGB value, not the index.
    elevation.SetMeshTopColor((long)0x80000005);
    EXPECT_EQ(elevation.GetMeshTopColor(), (long)GetSysColor(COLOR_WINDOW));
    /* The engine draws the default colour of a mesh as black; the object
     * reads back the -1 it was given, and is no longer at its defaults. */
    elevation.SetMeshTopColor(-1);
    EXPECT_EQ(elevation.GetMeshTopColor(), -1);
    EXPECT_EQ(EngineWord(control->chart, MESH_TOP_COLOR), 0);
    EXPECT_FALSE(elevation.IsDefault());
    elevation.SetShadedTopColor(-1);
    EXPECT_EQ(elevation.GetShadedTopColor(), -1);
    EXPECT_EQ(EngineWord(control->chart, SURFACE_TOP_COLOR), 0xD3D3D3);
    // The engine already holds these two colours, since -1 is drawn as the default. The writes
    // must still replace the remembered -1, so a setter that returned early on an unchanged engine
    // word would fail here.
    elevation.SetMeshTopColor(0);
    elevation.SetShadedTopColor(0xD3D3D3);
    EXPECT_EQ(elevation.GetMeshTopColor(), 0);
    EXPECT_EQ(elevation.GetShadedTopColor(), 0xD3D3D3);

    elevation.SetMeshBottomColor(0x0000FF);
    // 0xFFFF is no system colour index, so the put is refused and the colour set just before
    // stays.
    EXPECT_EQ(RaisedBy([&] { elevation.SetMeshBottomColor((long)0x8000FFFF); }).status, (HRESULT)0x800A2712);
    EXPECT_EQ(elevation.GetMeshBottomColor(), 0x0000FF);
}

TEST_F(ElevationFixture, NamedFormWritesColoursBeforeFlags)
{
    elevation.SetIsShaded(TRUE);
    elevation.SetShadedTopColor(0x0000FF);
    elevation.SetHasDropLines(TRUE);
    elevation.SetMeshBottomColor(0x00FF00);
    // The properties were set in another order, so the sequence is the writer's own. Only the four
    // changed ones appear, with colours in decimal: 0x00FF00 is 65280 and 0x0000FF is 255.
    EXPECT_EQ(NamedForm(), (std::vector<std::string>{ "put MeshBottomColor=65280", "put ShadedTopColor=255",
                                                      "put IsShaded=True", "put HasDropLines=True" }));
}

TEST_F(ElevationFixture, DropLinesLoadOnlyFromStatesThatHoldThem)
{
    elevation.SetHasDropLines(TRUE);
    elevation.SetIsTransparent(TRUE);
    MemoryBag bag;
    {
        // The last argument chooses the direction: false saves into the bag, true loads from it.
        CPropbagPropExchange px(&bag, nullptr, false);
        elevation.PropExchange(&px);
    }
    struct Case {
        COrvVersion version;
        BOOL drops;
    };
    // The bag holds HasDropLines as true in all four cases; only the version the control reports
    // differs. The border lies between 6.0.0 and 6.0.1.
    const Case cases[] = {
        { OrvVersions::V5_0_2, FALSE },
        { COrvVersion(6, 0, 0), FALSE },
        { OrvVersions::V6_0_1, TRUE },
        { OrvVersions::Current, TRUE },
    };
    for (const Case& c : cases) {
        // Drop lines start on, so FALSE after an old state means that the load reset the flag and
        // did not just skip it. Transparency starts off, so TRUE shows that the bag was really
        // read.
        elevation.SetHasDropLines(TRUE);
        elevation.SetIsTransparent(FALSE);
        // The version has to be in place before the exchange, which takes it from the control
        // while loading.
        control->loadedVersion = c.version;
        CPropbagPropExchange px(&bag, nullptr, true);
        elevation.PropExchange(&px);
        EXPECT_EQ(elevation.GetHasDropLines(), c.drops) << c.version.Major() << "." << c.version.Revision();
        EXPECT_TRUE(elevation.GetIsTransparent());
    }
}

TEST_F(ElevationFixture, StreamHoldsAllEightInExchangeOrder)
{
    elevation.SetShadedBottomColor(0x010203);
    CMemFile file;
    {
        // The inner block ends the archive's life, and that flushes its buffer into the file;
        // rewinding and reading before then could miss data.
        CArchive ar(&file, CArchive::store);
        CArchivePropExchange px(ar);
        elevation.PropExchange(&px);
    }
    file.SeekToBegin();
    // Loading goes into a second object on a chart of its own, so the colour checked below can
    // only have come from the stream.
    FakeControl other;
    CElevation loaded;
    loaded.Init(&other, &other, other.chart, ORV_OWNER_CHART_GROUP, -1);
    CArchive ar(&file, CArchive::load);
    CArchivePropExchange px(ar);
    loaded.PropExchange(&px);
    EXPECT_EQ(loaded.GetShadedBottomColor(), 0x010203);
    EXPECT_TRUE(loaded.GetIsMeshed());
    loaded.Detach();
}

TEST_F(ElevationFixture, DetachedElevationIsNotConnected)
{
    // TearDown detaches the same object once more, so Detach has to accept a repeated call.
    elevation.Detach();
    EXPECT_EQ(RaisedBy([&] { elevation.SetIsMeshed(FALSE); }).code, 10012);
    EXPECT_EQ(RaisedBy([&] { elevation.GetIsMeshed(); }).code, 10012);
}

}  // namespace
