// Grid lines along one axis: the plane mask bit by bit, the planes that
// count for each axis, the line style over the axis's record, and the
// stream with its version gate.
#include <memory>

#include "classlib/pxcontexts.h"
#include "named_form.h"
#include "objects/gridlines.h"
#include "objects_fixture.h"

namespace {

// Holds one control with one chart and the grid line objects bound to it. Objects for different
// axes share that chart, so a test can see whether a change to one axis reaches another.
class GridLinesTest : public ::testing::Test {
protected:
    void SetUp() override { control = std::make_unique<FakeControl>(); }
    void TearDown() override
    {
        // The objects are unbound and destroyed before the control, since they hold pointers to it
        // and its chart.
        for (auto& g : grids)
            g->InitChildren(nullptr, nullptr, nullptr, -1);
        grids.clear();
        control.reset();
    }
    // Makes a new object on each call, even for an axis already asked for; two such objects work
    // on the same axis of the same chart. The reference stays valid when the vector grows, because
    // the vector holds pointers.
    CGridLines& Axis(int kind)
    {
        grids.push_back(std::make_unique<CGridLines>());
        grids.back()->InitChildren(control.get(), control.get(), control->chart, kind);
        return *grids.back();
    }
    size_t Changes()
    {
        size_t n = 0;
        // rfind with position 0 tests for a prefix, so calls recorded with further text after the
        // name are counted too.
        for (const std::string& c : control->calls)
            n += c.rfind("SetModifiedAndRepaint", 0) == 0;
        return n;
    }

    std::unique_ptr<FakeControl> control;
    std::vector<std::unique_ptr<CGridLines>> grids;
};

// The bits are XY = 1, XZ = 2 and YZ = 4. XY and YZ together give 5, and clearing XY leaves 4.
TEST_F(GridLinesTest, EachPlaneIsOneBitOfTheAxisMask)
{
    CGridLines& y = Axis(ORV_OWNER_Y_AXIS);
    y.SetIsOnXYPlane(TRUE);
    y.SetIsOnYZPlane(TRUE);
    EXPECT_EQ(EngineWord(control->chart, YGRID_LINES), 5);
    y.SetIsOnXYPlane(FALSE);
    EXPECT_EQ(EngineWord(control->chart, YGRID_LINES), 4);
    EXPECT_TRUE(y.GetIsOnYZPlane());
    EXPECT_FALSE(y.GetIsOnXZPlane());
    EXPECT_EQ(EngineWord(control->chart, XGRID_LINES), 0);
    EXPECT_EQ(EngineWord(control->chart, ZGRID_LINES), 0);

    control->calls.clear();
    // YZ is already set and XZ already clear, so neither call changes the mask and neither may
    // mark the control as modified.
    y.SetIsOnYZPlane(TRUE);
    y.SetIsOnXZPlane(FALSE);
    EXPECT_EQ(Changes(), 0u);
    y.SetIsOnXZPlane(TRUE);
    EXPECT_EQ(Changes(), 1u);
}

// An axis lies in two of the three planes; lines on the third are stored in the mask but do not
// make the object differ from its defaults, nor appear in the named form.
TEST_F(GridLinesTest, OnlyThePlanesThatHoldTheAxisCount)
{
    struct Case {
        int kind;
        int plane;
        bool counts;
    } const cases[] = {
        { ORV_OWNER_X_AXIS, ORV_PLANE_XY, true },  { ORV_OWNER_X_AXIS, ORV_PLANE_XZ, true },
        { ORV_OWNER_X_AXIS, ORV_PLANE_YZ, false }, { ORV_OWNER_Y_AXIS, ORV_PLANE_XY, true },
        { ORV_OWNER_Y_AXIS, ORV_PLANE_XZ, false }, { ORV_OWNER_Y_AXIS, ORV_PLANE_YZ, true },
        { ORV_OWNER_Z_AXIS, ORV_PLANE_XY, false }, { ORV_OWNER_Z_AXIS, ORV_PLANE_XZ, true },
        { ORV_OWNER_Z_AXIS, ORV_PLANE_YZ, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " plane " + std::to_string(c.plane));
        CGridLines& g = Axis(c.kind);
        g.SetOnPlane(c.plane, TRUE);
        EXPECT_EQ(g.IsDefault() == FALSE, c.counts);
        EXPECT_EQ(NamedFormOf(L"MajorGrid", &g).empty(), !c.counts);
        // The chart is shared by the cases, so the bit is cleared again; left set, it would make
        // the next plane of the same axis look as if it counted.
        g.SetOnPlane(c.plane, FALSE);
    }
    CGridLines& z = Axis(ORV_OWNER_Z_AXIS);
    z.SetIsOnXZPlane(TRUE);
    z.SetIsOnYZPlane(TRUE);
    EXPECT_EQ(NamedFormOf(L"MajorGrid", &z),
              (std::vector<std::string>{ "get MajorGrid -> GridLines", "begin", "put IsOnXZPlane=True",
                                         "put IsOnYZPlane=True", "end" }));
}

TEST_F(GridLinesTest, TheStyleReadsAndWritesTheAxisRecord)
{
    CGridLines& x = Axis(ORV_OWNER_X_AXIS);
    CLineStyle& style = x.Style();
    EXPECT_EQ(style.GetPattern(), 2);
    EXPECT_EQ(style.GetColor(), -1);
    EXPECT_EQ(style.GetWidth(), 1);
    EXPECT_TRUE(x.IsDefault());
    EXPECT_TRUE(NamedFormOf(L"MajorGrid", &x).empty());

    // Widths are limited rather than refused: 150 becomes 100 and -4 becomes 0.
    style.SetWidth(150);
    EXPECT_EQ(style.GetWidth(), 100);
    style.SetWidth(-4);
    EXPECT_EQ(style.GetWidth(), 0);
    style.SetColor(0x0000FF);
    EXPECT_EQ(style.GetColor(), 0x0000FF);
    EXPECT_FALSE(x.IsDefault());
    /* The other axes keep theirs. */
    EXPECT_EQ(Axis(ORV_OWNER_Y_AXIS).Style().GetColor(), -1);
}

TEST_F(GridLinesTest, AnotherOwnerHasNoPlanes)
{
    // A kind that is no axis has no mask, so reading and writing both raise.
    CGridLines& g = Axis(ORV_OWNER_PLOT_CUBE);
    EXPECT_EQ(RaisedBy([&] { g.GetIsOnXYPlane(); }).status, (HRESULT)0x800A2715);
    EXPECT_EQ(RaisedBy([&] { g.SetIsOnXZPlane(TRUE); }).status, (HRESULT)0x800A2715);
}

TEST_F(GridLinesTest, TheMaskSurvivesTheStreamAndAnOldStateKeepsTheStyle)
{
    CGridLines& x = Axis(ORV_OWNER_X_AXIS);
    // The YZ plane does not count for the X axis, so this bit is dropped from the named form. The
    // stream writes the whole mask, and 4 must come back.
    x.SetIsOnYZPlane(TRUE);
    x.Style().SetWidth(3);
    EXPECT_TRUE(x.Style().GetWidth() == 3);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        CArchivePropExchange px(ar);
        x.PropExchange(&px);
    }
    /* A fresh chart loads it back, the X axis's YZ bit included. */
    FakeControl other;
    CGridLines loaded;
    loaded.InitChildren(&other, &other, other.chart, ORV_OWNER_X_AXIS);
    file.SeekToBegin();
    {
        CArchive ar(&file, CArchive::load);
        CArchivePropExchange px(ar);
        loaded.PropExchange(&px);
    }
    EXPECT_EQ(EngineWord(other.chart, XGRID_LINES), 4);
    EXPECT_EQ(loaded.Style().GetWidth(), 3);
    loaded.InitChildren(nullptr, nullptr, nullptr, -1);

    /* A state older than 5.255.0 holds only the mask. */
    CMemFile old;
    {
        CArchive ar(&old, CArchive::store);
        // Written by hand as the old layout: a single word, 3, which is XY (1) plus XZ (2), with
        // no style after it.
        ar.WriteWord(3);
    }
    old.SeekToBegin();
    CGridLines& y = Axis(ORV_OWNER_Y_AXIS);
    // Set beforehand, so that the check at the end shows the load left the style alone rather than
    // resetting it.
    y.Style().SetWidth(7);
    // The version is set before the exchange, which uses it to decide what to read. Going on to
    // the style would run past the end of this one-word stream.
    control->loadedVersion = OrvVersions::V5_0_2;
    {
        CArchive ar(&old, CArchive::load);
        CArchivePropExchange px(ar);
        y.PropExchange(&px);
    }
    EXPECT_EQ(EngineWord(control->chart, YGRID_LINES), 3);
    EXPECT_EQ(y.Style().GetWidth(), 7);
}

}  // namespace
