// The contour object over a real engine chart: its three values, the zone
// method's constants, the change it reports, its members in the named form
// and a stream round trip that loads the members before the values.
#include "classlib/pxcontexts.h"
#include "control/namedwriter.h"
#include "objects/contour.h"
#include "objects_fixture.h"
#include "recording_sink.h"

namespace {

// An HRESULT of the control facility; its low word, 0x2713, is 10003 in decimal.
const HRESULT kInvalidEnum = (HRESULT)0x800A2713;

// Binds a contour to the chart of a fake control. The control logs the calls made on it, which is
// how the tests see a reported change.
class ContourFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        control = std::make_unique<FakeControl>();
        contour = std::make_unique<CContour>();
        contour->InitChildren(control.get(), control.get(), control->chart, ORV_OWNER_CHART_GROUP);
    }
    void TearDown() override
    {
        // Detach comes first, while the control and chart the contour was bound to still exist;
        // the control goes last.
        contour->Detach();
        contour.reset();
        control.reset();
    }
    // Writes the contour as a child, so its lines are wrapped in "get", "begin" and "end", and a
    // default contour gives no lines at all.
    std::vector<std::string> NamedForm()
    {
        RecordingSink sink;
        COrvWriterContext tree(&sink, sink.NewElement(L"ChartGroup"));
        contour->SaveChildToBag(tree, L"Contour", contour.get());
        return sink.lines;
    }
    // rfind with position 0 is a starts-with test, so an entry matches whatever follows the name.
    // The log keeps growing, so compare a difference and not the total.
    long Changes()
    {
        long n = 0;
        for (const std::string& c : control->calls)
            n += c.rfind("SetModifiedAndRepaint", 0) == 0;
        return n;
    }

    std::unique_ptr<FakeControl> control;
    std::unique_ptr<CContour> contour;
};

TEST_F(ContourFixture, AFreshChartWritesNothing)
{
    EXPECT_FALSE(contour->GetIsContoured());
    EXPECT_FALSE(contour->GetIsZoned());
    EXPECT_EQ(contour->GetZoneMethod(), 0);
    EXPECT_TRUE(contour->IsDefault());
    EXPECT_TRUE(NamedForm().empty());
    EXPECT_EQ(contour->Styles().GetCount(), 100);
    EXPECT_EQ(contour->GetNumLevels(), 10);
}

TEST_F(ContourFixture, ZoneMethodTakesItsTwoConstants)
{
    contour->SetZoneMethod(1);
    EXPECT_EQ(contour->GetZoneMethod(), 1);
    EXPECT_EQ(control->chart->ZONE_METHOD, 1);
    EXPECT_EQ(NamedForm(), (std::vector<std::string>{ "get Contour -> Contour", "begin",
                                                      "put ZoneMethod=tq3dZoneCells", "end" }));
    // A refused constant raises and leaves the stored value alone: the 1 set above is still read
    // back.
    for (long bad : { 2L, -1L, 0x7FFFL })
        EXPECT_EQ(RaisedBy([&] { contour->SetZoneMethod(bad); }).status, kInvalidEnum) << bad;
    EXPECT_EQ(contour->GetZoneMethod(), 1);
    contour->SetZoneMethod(0);
    EXPECT_EQ(contour->GetZoneMethod(), 0);
}

TEST_F(ContourFixture, IsZonedIsOneWriteAndOneChange)
{
    long before = Changes();
    contour->SetIsZoned(TRUE);
    EXPECT_EQ(Changes() - before, 1);
    EXPECT_EQ(control->chart->DRAW_ZONES, 1);
    EXPECT_TRUE(contour->GetIsZoned());
    contour->SetIsContoured(TRUE);
    EXPECT_EQ(control->chart->DRAW_CONTOURS, 1);
}

TEST_F(ContourFixture, LevelsAloneMakeTheContourNonDefault)
{
    // None of the contour's own three values is touched; the level count going from 10 to 5 must
    // be enough to have it saved.
    contour->Levels().SetNumLevels(5);
    EXPECT_FALSE(contour->IsDefault());
    EXPECT_EQ(NamedForm(), (std::vector<std::string>{ "get Contour -> Contour", "begin", "get Levels -> ContourLevels",
                                                      "begin", "put NumLevels=5", "end", "end" }));
}

TEST_F(ContourFixture, AStreamRoundTripLoadsTheMembersBeforeTheValues)
{
    contour->SetIsZoned(TRUE);
    contour->SetZoneMethod(1);
    // The list expected after the load is 3 and 7 alone, so no computed levels are frozen in
    // beside them here.
    contour->Levels().Add(3);
    contour->Levels().Add(7);
    contour->Styles().StyleAt(2)->Fill().SetColor(0x0000FF);
    CMemFile file;
    {
        // Leaving the block closes the archive, which flushes its buffer into the file; rewinding
        // before that could leave data out.
        CArchive ar(&file, CArchive::store);
        CArchivePropExchange px(ar);
        contour->PropExchange(&px);
    }
    // Moves the saved parts away from their stored values, so the checks below show what the load
    // brought back.
    contour->SetIsZoned(FALSE);
    contour->SetZoneMethod(0);
    contour->Levels().SetComputed(TRUE);
    contour->Styles().Reset();
    file.SeekToBegin();
    {
        CArchive ar(&file, CArchive::load);
        CArchivePropExchange px(ar);
        contour->PropExchange(&px);
    }
    EXPECT_TRUE(contour->GetIsZoned());
    EXPECT_FALSE(contour->GetIsContoured());
    EXPECT_EQ(contour->GetZoneMethod(), 1);
    EXPECT_EQ(contour->Levels().Levels(), (std::vector<double>{ 3, 7 }));
    EXPECT_EQ(contour->Styles().GetCount(), 100);
    EXPECT_EQ(contour->Styles().StyleAt(2)->Fill().GetColor(), 0x0000FF);
    // StyleAt counts from zero; the neighbour of the recoloured style must keep its built-in
    // colour.
    EXPECT_EQ(contour->Styles().StyleAt(3)->Fill().GetColor(), OrvDefaultContourStyle(3).fill_color);
}

TEST_F(ContourFixture, TheMembersAnswerForTheContour)
{
    // GetParent hands over a counted reference, while GetIDispatch(false) adds none, so one
    // Release balances the check.
    IDispatch* parent = contour->Levels().GetParent();
    EXPECT_EQ(parent, contour->GetIDispatch(false));
    parent->Release();
    parent = contour->Styles().GetParent();
    EXPECT_EQ(parent, contour->GetIDispatch(false));
    parent->Release();
}

}  // namespace
