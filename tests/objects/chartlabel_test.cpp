// Chart labels over a real engine chart: the record of pending values and
// its push into the label's text item, the label's own IsBatched, the
// attachment points, the collection's keys, removal and persistence.
#include <functional>
#include <string>
#include <vector>

#include "classlib/exceptions.h"
#include "classlib/pxcontexts.h"
#include "graph.h"
#include "keys.h"
#include "memory_bag.h"
#include "named_form.h"
#include "objects/chartlabels.h"
#include "objects/textlines.h"
#include "objects_fixture.h"

namespace {

// The low word is 10000 plus the number a script sees: 0x2712 is 10002, 0x2713 is 10003, 0x2717 is
// 10007 and 0x271C is 10012, which the detached parts raise as the plain code 10000 +
// tqErrorNotConnected.
const HRESULT kOutOfRange = (HRESULT)0x800A2712;
const HRESULT kInvalidEnum = (HRESULT)0x800A2713;
const HRESULT kNoSuchItem = (HRESULT)0x800A2717;
const HRESULT kNotConnected = (HRESULT)0x800A271C;

// Asks the engine's text item directly instead of the label, so a test can tell a value that was
// pushed from one that is still waiting in the label's record.
long TextWord(Orv3dTextItem* item, int id)
{
    intptr_t v = 0;
    Orv3dTextGetValues(item, id, &v, 0);
    return (long)v;
}

// Separate from TextWord because the engine writes through an untyped address: the variable must
// have the type of the value that id names, here the data coordinates.
double TextDouble(Orv3dTextItem* item, int id)
{
    double v = 0;
    Orv3dTextGetValues(item, id, &v, 0);
    return v;
}

// Copies the strings out of the engine's null-terminated list, so the result stays usable after a
// later push replaces the text. An item without a list gives an empty vector.
std::vector<std::string> TextLines(Orv3dTextItem* item)
{
    std::vector<std::string> out;
    auto** lines = reinterpret_cast<char**>((intptr_t)TextWord(item, TEXT_STRINGS));
    for (int i = 0; lines && lines[i]; ++i)
        out.push_back(lines[i]);
    return out;
}

// Walks the chart's null-terminated array of text items. A chart without an array counts as 0,
// which is also what a test expects after RemoveAll.
int TextItemCount(Orv3dGraph* chart)
{
    int n = 0;
    for (Orv3dTextItem** t = chart->text_items; t && *t; ++t)
        n++;
    return n;
}

/* A label that notes the rows its pushes write. */
class CRowsLabel : public CChartLabel {
public:
    // Rows in the order they were pushed, added up over the label's whole life; nothing clears it,
    // so a test that wants one push must cause just one.
    std::vector<int> pushed;

protected:
    void PushRow(int row) override
    {
        // Noted before the base class writes the row, so a row whose write throws would still be
        // listed.
        pushed.push_back(row);
        CChartLabel::PushRow(row);
    }
};

// Binds one collection to the chart of a fake control that logs its calls. The tests compare three
// views of a label: its own getters, the engine's text item and the control's log.
class ChartLabels : public ::testing::Test {
protected:
    void SetUp() override
    {
        control = std::make_unique<FakeControl>();
        labels.Init(control.get(), control.get(), chart(), ORV_OWNER_LABEL, -1);
    }
    void TearDown() override
    {
        // Some tests destroy the control themselves. RemoveAll needs the chart, so it runs only
        // while the collection still has a control.
        if (labels.GetControl())
            labels.RemoveAll();
        // The collection lets go of the control and its chart before the next line destroys them.
        labels.Detach();
        control.reset();
    }
    Orv3dGraph* chart() { return control->chart; }
    // Gives back the reference that labels.Add returned and looks the new label up at the end of
    // the list. The pointer is borrowed: the collection keeps the label alive, so a test that
    // removes it must first take a reference with GetIDispatch(true).
    CChartLabel* Add()
    {
        labels.Add()->Release();
        return labels.LabelAt(labels.GetCount() - 1);
    }
    // Counts the log entries that are exactly "Refresh" since the log was last cleared; the
    // SetIsBatched entries do not count.
    int Refreshes() const
    {
        int n = 0;
        for (const std::string& c : control->calls)
            n += c == "Refresh";
        return n;
    }

    // Declared before the collection, so even without TearDown the control would be destroyed
    // after it.
    std::unique_ptr<FakeControl> control;
    CChartLabelCollection labels;
};

// The text item exists as soon as Add returns, and the values read here are the reference for
// later tests that look for a changed or an unchanged label.
TEST_F(ChartLabels, ANewLabelHasTheTextItemsDefaults)
{
    CChartLabel* label = Add();
    ASSERT_NE(label->GetTextItem(), nullptr);
    EXPECT_EQ(TextItemCount(chart()), 1);
    EXPECT_TRUE(label->GetIsShowing());
    EXPECT_TRUE(label->GetIsConnected());
    EXPECT_EQ(label->GetAdjust(), 3);
    EXPECT_EQ(label->GetPlane(), 2);
    EXPECT_EQ(label->GetAttachMethod(), 0);
    EXPECT_EQ(label->GetHorizontalOffset(), 0);
    EXPECT_EQ(label->GetVerticalOffset(), 0);
    EXPECT_EQ(label->GetName(), L"");
    EXPECT_FALSE(label->GetIsBatched());
    EXPECT_FALSE(label->IsDefault()) << "connected, and not named Label";
    EXPECT_EQ(label->Border().GetType(), 0);
    EXPECT_EQ(label->Border().GetWidth(), 2);
    EXPECT_EQ(label->Interior().GetBackgroundColor(), -1);
    EXPECT_EQ(label->Text().GetTextString(), L"");
    // Creating the label leaves no row flagged, so the first push after a write carries that write
    // alone.
    for (int row = 0; row < ORV_LABEL_ROW_COUNT; ++row)
        EXPECT_FALSE(label->IsPending(row)) << row;
}

TEST_F(ChartLabels, ABatchedLabelRecordsAndPushesOnceWhenReleased)
{
    CChartLabel* label = Add();
    label->SetIsBatched(TRUE);
    // Cleared after batching starts, so whatever that call logs does not disturb the check for an
    // empty log below.
    control->calls.clear();
    label->SetAdjust(1);
    label->Border().SetType(1);
    label->Interior().SetBackgroundColor(0x00FFFF);
    label->Text().SetText(L"Peak");
    EXPECT_EQ(label->GetAdjust(), 1) << "the recorded value";
    EXPECT_EQ(label->Text().GetTextString(), L"Peak");
    EXPECT_EQ(TextWord(label->GetTextItem(), TEXT_ADJUST), 3) << "the engine still draws the old one";
    EXPECT_TRUE(TextLines(label->GetTextItem()).empty());
    EXPECT_TRUE(control->calls.empty()) << "nothing is written or drawn";

    label->SetIsBatched(FALSE);
    EXPECT_EQ(TextWord(label->GetTextItem(), TEXT_ADJUST), 1);
    EXPECT_EQ(TextWord(label->GetTextItem(), TEXT_BORDER), 1);
    EXPECT_EQ(TextWord(label->GetTextItem(), TEXT_BACKGROUND_COLOR), 0x00FFFF);
    EXPECT_EQ(TextLines(label->GetTextItem()), (std::vector<std::string>{ "Peak" }));
    EXPECT_EQ(Refreshes(), 1) << "one repaint for the whole push";
    EXPECT_FALSE(label->IsPending(ORV_LABEL_ROW_ADJUST));
}

// A refused value must leave neither the flag nor the recorded value behind. Batching is on so
// that a flag set by mistake would stay visible instead of being cleared by a push.
TEST_F(ChartLabels, IllegalEnumeratedValuesRecordNothing)
{
    CChartLabel* label = Add();
    label->SetIsBatched(TRUE);
    struct Case {
        const char* what;
        void (CChartLabel::*set)(long);
        long value;
        // The row whose flag has to stay clear after the refused call.
        int row;
    } cases[] = {
        { "Adjust 0", &CChartLabel::SetAdjust, 0, ORV_LABEL_ROW_ADJUST },
        { "Adjust 4", &CChartLabel::SetAdjust, 4, ORV_LABEL_ROW_ADJUST },
        { "Plane 3", &CChartLabel::SetPlane, 3, ORV_LABEL_ROW_PLANE },
        { "AttachMethod 3", &CChartLabel::SetAttachMethod, 3, ORV_LABEL_ROW_ATTACH_METHOD },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RaisedBy([&] { (label->*c.set)(c.value); }).status, kInvalidEnum) << c.what;
        EXPECT_FALSE(label->IsPending(c.row)) << c.what;
    }
    EXPECT_EQ(label->GetAdjust(), 3);
    EXPECT_EQ(label->GetPlane(), 2);
    EXPECT_EQ(label->GetAttachMethod(), 0);
    /* legal ones: the three planes */
    for (long plane : { 1L, 2L, 4L })
        label->SetPlane(plane);
    // The legal planes are 1, 2 and 4, so the refused 3 lies between two legal values: the check
    // must test for membership, and a test for a range from 1 to 4 would let 3 through.
    EXPECT_EQ(label->GetPlane(), 4);
}

TEST_F(ChartLabels, TextKeepsAHundredLinesWithoutTheBlankOnes)
{
    CChartLabel* label = Add();
    std::wstring text;
    for (int i = 1; i <= 150; ++i)
        text += L"line " + std::to_wstring(i) + (i % 10 == 0 ? L"\r\n\r\n" : L"\r\n");
    label->Text().SetText(text);
    std::vector<std::string> lines = TextLines(label->GetTextItem());
    ASSERT_EQ(lines.size(), 100u);
    EXPECT_EQ(lines.front(), "line 1");
    EXPECT_EQ(lines.back(), "line 100");
    for (const std::string& l : lines)
        EXPECT_FALSE(l.empty());
}

// The order in which rows reach the engine is that of the row table, whatever the order of the
// writes: the Z coordinate is written first here and pushed last.
TEST_F(ChartLabels, APushWritesTheFlaggedRowsInTableOrder)
{
    // Lives on the stack and is never added to the collection, so it is bound by hand here and
    // taken down by hand at the end of the test.
    CRowsLabel label;
    label.InitChildren(control.get(), &labels, chart(), ORV_OWNER_LABEL);
    label.SetIsBatched(TRUE);
    /* flagged out of order */
    label.AttachDataCoord().PutZ(3.5);
    label.Text().SetText(L"x");
    label.SetVerticalOffset(4);
    label.AttachCoord().SetY(9);
    // A label from Add already shows TRUE, yet the row appears among the pushed ones: a write
    // flags its row without comparing it with the current value.
    label.SetIsShowing(TRUE);
    label.Border().SetWidth(3);
    label.SetPlane(1);
    label.AttachCoord().SetX(8);
    label.SetIsBatched(FALSE);
    EXPECT_EQ(label.pushed, (std::vector<int>{ ORV_LABEL_ROW_SHOW, ORV_LABEL_ROW_PLANE, ORV_LABEL_ROW_OFFSET_Y,
                                               ORV_LABEL_ROW_BORDER_WIDTH, ORV_LABEL_ROW_TEXT, ORV_LABEL_ROW_PIXEL_X,
                                               ORV_LABEL_ROW_PIXEL_Y, ORV_LABEL_ROW_POINT_Z }));
    EXPECT_EQ(TextWord(label.GetTextItem(), TEXT_ATTACH_PIXEL_X), 8);
    EXPECT_EQ(TextDouble(label.GetTextItem(), TEXT_ATTACH_POINT_Z), 3.5);
    // TearDown's RemoveAll goes through the collection, which does not list this label. Its text
    // item therefore has to leave the chart here, while the label is still bound, and only then is
    // the label detached.
    label.DestroyTextItem();
    OrvDetachObject(&label);
}

/* A label whose push of one row fails once. */
class CFailingLabel : public CChartLabel {
public:
    // The row that is to fail; -1 matches no row, because rows count from 0.
    int failRow = -1;

protected:
    void PushRow(int row) override
    {
        if (row == failRow) {
            // Reset before the throw, so the same row goes through at the next push.
            failRow = -1;
            // Leaves the method, so the base class does not write the failing row.
            OrvThrowMemoryException();
        }
        CChartLabel::PushRow(row);
    }
};

// A push clears flags row by row, after each write. If it cleared them all up front, a failure
// halfway would lose the values not yet written.
TEST_F(ChartLabels, AFlagStaysSetUntilItsRowReachedTheTextItem)
{
    CFailingLabel label;
    label.InitChildren(control.get(), &labels, chart(), ORV_OWNER_LABEL);
    label.SetIsBatched(TRUE);
    // Adjust stands before the horizontal offset in the row table, so it is already written when
    // the offset's push throws.
    label.SetAdjust(1);
    label.SetHorizontalOffset(7);
    label.failRow = ORV_LABEL_ROW_OFFSET_X;
    // Batching has ended even though the push raised: the write of the vertical offset further
    // down pushes at once, without another SetIsBatched call.
    EXPECT_TRUE(RaisedBy([&] { label.SetIsBatched(FALSE); }).raised);
    EXPECT_FALSE(label.IsPending(ORV_LABEL_ROW_ADJUST)) << "written before the failure";
    EXPECT_TRUE(label.IsPending(ORV_LABEL_ROW_OFFSET_X)) << "still waiting";
    EXPECT_EQ(label.GetHorizontalOffset(), 7);
    EXPECT_EQ(TextWord(label.GetTextItem(), TEXT_OFFSET_X), 0);
    EXPECT_FALSE(control->hold) << "the repaint hold is given back";
    /* the next push takes it along */
    label.SetVerticalOffset(2);
    EXPECT_EQ(TextWord(label.GetTextItem(), TEXT_OFFSET_X), 7);
    EXPECT_EQ(TextWord(label.GetTextItem(), TEXT_OFFSET_Y), 2);
    EXPECT_FALSE(label.IsPending(ORV_LABEL_ROW_OFFSET_X));
    label.DestroyTextItem();
    OrvDetachObject(&label);
}

// The coordinate is a child object without a text item of its own; its writes go through the label
// and so follow the label's batching.
TEST_F(ChartLabels, ThePixelAttachmentMovesAtOnceOrWhenBatchingEnds)
{
    CChartLabel* label = Add();
    label->SetAttachMethod(1);
    EXPECT_TRUE(label->AttachCoord().IsDefault());
    EXPECT_EQ(NamedFormOf(L"AttachCoord", &label->AttachCoord()), std::vector<std::string>{}) << "(0, 0) logs nothing";
    label->AttachCoord().SetX(10);
    EXPECT_EQ(TextWord(label->GetTextItem(), TEXT_ATTACH_PIXEL_X), 10);
    EXPECT_EQ(TextWord(label->GetTextItem(), TEXT_ATTACH_METHOD), 1);
    label->SetIsBatched(TRUE);
    // Only Y is waiting now. X was pushed before batching began and stays at 10 in the engine.
    label->AttachCoord().SetY(20);
    EXPECT_EQ(TextWord(label->GetTextItem(), TEXT_ATTACH_PIXEL_Y), 0);
    label->SetIsBatched(FALSE);
    EXPECT_EQ(TextWord(label->GetTextItem(), TEXT_ATTACH_PIXEL_Y), 20);
    EXPECT_EQ(NamedFormOf(L"AttachCoord", &label->AttachCoord()),
              (std::vector<std::string>{ "get AttachCoord -> Coord", "begin", "put X=10", "put Y=20", "end" }));
}

// The name is not drawn, so writing it must not cost a repaint, but it is saved with the control
// and therefore has to mark it modified.
TEST_F(ChartLabels, WritingTheNameMarksTheControlModifiedWithoutARedraw)
{
    CChartLabel* label = Add();
    // Cleared because adding the label may have set it; after this only SetName can.
    control->SetModifiedFlag(false);
    control->calls.clear();
    label->SetName(L"Peak");
    EXPECT_EQ(label->GetName(), L"Peak");
    EXPECT_TRUE(control->IsModified());
    EXPECT_TRUE(control->calls.empty());
}

// A key may be a position counted from 1, a name or the label object itself. Anything that finds
// no label in this collection raises the same error.
TEST_F(ChartLabels, ItemFindsByPositionNameAndObject)
{
    CChartLabel* first = Add();
    CChartLabel* second = Add();
    CChartLabel* third = Add();
    first->SetName(L"LABEL");
    second->SetName(L"LABEL");
    // The labels are named in capitals and the key is in lower case, so the lookup has to ignore
    // case.
    Str lower(L"label");
    IDispatch* found = labels.GetItem(&lower.v);
    // GetItem hands out a reference that the caller must release, while GetIDispatch(false) gives
    // the pointer without adding one, which makes it fit for comparing.
    EXPECT_EQ(found, first->GetIDispatch(false)) << "the first of that name";
    found->Release();
    VARIANT one = Int(1), last = Int(3);
    found = labels.GetItem(&one);
    EXPECT_EQ(found, first->GetIDispatch(false));
    found->Release();
    found = labels.GetItem(&last);
    EXPECT_EQ(found, third->GetIDispatch(false));
    found->Release();
    VARIANT object;
    VariantInit(&object);
    V_VT(&object) = VT_DISPATCH;
    // The variant borrows the pointer. It must not be cleared, as VariantClear would release a
    // reference that was not taken.
    V_DISPATCH(&object) = second->GetIDispatch(false);
    found = labels.GetItem(&object);
    EXPECT_EQ(found, second->GetIDispatch(false));
    found->Release();

    // A second collection on the same chart and control: its label is a valid object, but it is
    // not a member of the collection that is asked.
    CChartLabelCollection other;
    other.Init(control.get(), control.get(), chart(), ORV_OWNER_LABEL, -1);
    other.Add()->Release();
    VARIANT foreign;
    VariantInit(&foreign);
    V_VT(&foreign) = VT_DISPATCH;
    V_DISPATCH(&foreign) = other.LabelAt(0)->GetIDispatch(false);
    // With three labels, 0 and 4 lie just outside the legal positions 1 to 3.
    VARIANT zero = Int(0), past = Int(4), empty;
    VariantInit(&empty);
    Str none(L"none");
    for (VARIANT* key : { &zero, &past, &empty, &foreign, &none.v })
        EXPECT_EQ(RaisedBy([&] { labels.GetItem(key); }).status, kNoSuchItem);
    EXPECT_EQ(RaisedBy([&] { labels.Remove(&past); }).status, kNoSuchItem);
    // The second collection is a local, so its label must leave the chart here; the fixture only
    // clears its own collection.
    other.RemoveAll();
    other.Detach();
}

// Removal destroys the text item and cuts the label off from its parent, but an outside reference
// may keep the object alive, so it must go on answering reads.
TEST_F(ChartLabels, ARemovedLabelLeavesTheChartAndIsDetached)
{
    Add();
    CChartLabel* label = Add();
    label->SetAdjust(1);
    // Without this reference Remove could free the label, and the pointer used below would dangle.
    IDispatch* held = label->GetIDispatch(true);
    EXPECT_EQ(TextItemCount(chart()), 2);
    VARIANT two = Int(2);
    labels.Remove(&two);
    EXPECT_EQ(labels.GetCount(), 1);
    EXPECT_EQ(TextItemCount(chart()), 1) << "its text item is destroyed";
    EXPECT_EQ(label->GetTextItem(), nullptr);
    EXPECT_EQ(label->GetParentTarget(), nullptr);
    Raised r = RaisedBy([&] { label->SetAdjust(2); });
    EXPECT_EQ(r.status, kNotConnected);
    EXPECT_EQ(r.text, L"The object has been disconnected from its parent.");
    EXPECT_EQ(label->GetAdjust(), 1) << "it reads the value it showed";
    // The border is a part with its own way of reporting: it raises the dispatch code 10012, where
    // the label itself raises the status 0x800A271C.
    EXPECT_EQ(RaisedBy([&] { label->Border().SetType(1); }).code, 10000 + tqErrorNotConnected);
    // The name can still be written after removal, which is why it is absent from the writes that
    // ExpectRefusedWrites tries.
    label->SetName(L"kept");
    EXPECT_EQ(label->GetName(), L"kept");
    held->Release();
}

/* What a label showed, set through the label and its parts. */
void ShowValues(CChartLabel* label)
{
    // The values differ from the defaults a new label has, for instance plane 4 against 2, border
    // width 4 against 2 and stroke size 120 against 80, so a read that fell back to a default
    // would be noticed.
    label->SetIsShowing(FALSE);
    label->SetIsConnected(FALSE);
    label->SetAttachMethod(2);
    label->SetAdjust(2);
    label->SetPlane(4);
    label->SetHorizontalOffset(-5);
    label->SetVerticalOffset(9);
    label->Border().SetType(1);
    label->Border().SetWidth(4);
    label->Interior().SetBackgroundColor(0x102030);
    label->Interior().SetForegroundColor(0x405060);
    label->Text().SetText(L"first\r\nsecond");
    label->StrokeFont().SetSize(120);
    label->Interior().Image().SetLayout(3);
    label->Interior().Image().SetIsTransparent(TRUE);
}

// Border, interior, font and image values are read through the label's own getters, because those
// parts refuse reads once the label is detached. The text part is the exception and still answers.
void ExpectShownValues(CChartLabel* label)
{
    EXPECT_FALSE(label->GetIsShowing());
    EXPECT_FALSE(label->GetIsConnected());
    EXPECT_EQ(label->GetAttachMethod(), 2);
    EXPECT_EQ(label->GetAdjust(), 2);
    EXPECT_EQ(label->GetPlane(), 4);
    EXPECT_EQ(label->GetHorizontalOffset(), -5);
    EXPECT_EQ(label->GetVerticalOffset(), 9);
    EXPECT_EQ(label->GetBorderType(), 1);
    EXPECT_EQ(label->GetBorderWidth(), 4);
    EXPECT_EQ(label->GetBackgroundColor(), 0x102030);
    EXPECT_EQ(label->GetForegroundColor(), 0x405060);
    EXPECT_EQ(label->Text().GetTextString(), L"first\r\nsecond");
    EXPECT_EQ(label->GetCubeStrokeSize(), 120);
    EXPECT_EQ(label->GetImageLayout(), 3);
    EXPECT_TRUE(label->GetImageIsTransparent());
}

/* Every write of a label that left the chart, through the label and its
 * parts: tqErrorNotConnected, and the part's reads the same. */
void ExpectRefusedWrites(CChartLabel* label)
{
    struct Case {
        const char* what;
        // The lambdas have different types, so the table stores them as std::function.
        std::function<void()> call;
    } cases[] = {
        { "IsShowing", [&] { label->SetIsShowing(TRUE); } },
        { "Adjust", [&] { label->SetAdjust(1); } },
        { "HorizontalOffset", [&] { label->SetHorizontalOffset(1); } },
        { "Text", [&] { label->Text().SetText(L"new"); } },
        { "Border.Type", [&] { label->Border().SetType(2); } },
        { "Border.Width read", [&] { label->Border().GetWidth(); } },
        { "Interior.BackgroundColor", [&] { label->Interior().SetBackgroundColor(0); } },
        { "Interior.ForegroundColor read", [&] { label->Interior().GetForegroundColor(); } },
        { "Image.Layout", [&] { label->Interior().Image().SetLayout(1); } },
        { "Image.FileName read", [&] { label->Interior().Image().GetFileName(); } },
        { "StrokeFont.Size", [&] { label->StrokeFont().SetSize(80); } },
        { "StrokeFont.Type read", [&] { label->StrokeFont().GetStroke(); } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A call that raises nothing ends up here with raised false; the loop goes on, so one run
        // reports all the calls that were let through.
        Raised r = RaisedBy(c.call);
        EXPECT_TRUE(r.raised);
        /* Either form a script sees as error 12: the bound form's status or
         * a detached object's dispatch code. */
        const bool notConnected = r.status == kNotConnected || r.code == 10000 + tqErrorNotConnected;
        EXPECT_TRUE(notConnected) << std::hex << r.status << " " << std::dec << r.code;
    }
}

// Runs twice because the values sit in different places at the moment of removal. Unbatched, they
// have reached the text item, which Remove destroys; batched, they exist only in the label's
// record. The label must show the same in both cases.
TEST_F(ChartLabels, ARemovedLabelKeepsWhatItShowedAndRefusesWrites)
{
    for (bool batched : { false, true }) {
        SCOPED_TRACE(batched ? "values still pending" : "values pushed");
        CChartLabel* label = Add();
        IDispatch* held = label->GetIDispatch(true);
        label->SetIsBatched(batched);
        ShowValues(label);
        // Position 1 is right in both passes, since the first pass leaves the collection empty
        // again.
        VARIANT one = Int(1);
        labels.Remove(&one);
        ASSERT_EQ(label->GetTextItem(), nullptr);
        ExpectShownValues(label);
        ExpectRefusedWrites(label);
        // Read a second time to show that a refused write leaves nothing in the record.
        ExpectShownValues(label);
        held->Release();
    }
}

// Nobody calls Remove here: the control's own end has to detach the label and keep its values.
TEST_F(ChartLabels, ALabelHeldWhenTheControlGoesKeepsWhatItShowed)
{
    CChartLabel* label = Add();
    IDispatch* held = label->GetIDispatch(true);
    ShowValues(label);
    control.reset();
    ExpectShownValues(label);
    ExpectRefusedWrites(label);
    held->Release();
    // Only fills the fixture's pointer again. The collection is not bound to this control, so
    // TearDown still decides by GetControl whether to call RemoveAll.
    control = std::make_unique<FakeControl>();
}

// RemoveAll wraps its work in one batch of the control, and the repaint comes with the end of that
// batch. An empty collection goes through the same pair of calls.
TEST_F(ChartLabels, RemoveAllRefreshesOnceAlsoWhenEmpty)
{
    labels.RemoveAll();
    EXPECT_EQ(control->calls, (std::vector<std::string>{ "SetIsBatched(1)", "SetIsBatched(0)" }));
    Add();
    Add();
    labels.RemoveAll();
    EXPECT_EQ(labels.GetCount(), 0);
    EXPECT_EQ(TextItemCount(chart()), 0);
}

// Loading has to bring the list to the saved length, here from three down to two, and the values
// must arrive in the engine, not just in the labels.
TEST_F(ChartLabels, TwoLabelsSavedLoadIntoACollectionThatHadThree)
{
    CChartLabel* a = Add();
    a->SetName(L"first");
    a->SetAdjust(1);
    a->Text().SetText(L"one");
    CChartLabel* b = Add();
    b->SetName(L"second");
    b->SetPlane(4);
    b->AttachCoord().SetX(33);
    b->Interior().SetBackgroundColor(0x00FFFF);
    CMemFile file;
    {
        // The block ends the archive before the file is rewound: CArchive buffers, and its
        // destructor writes the rest to the file.
        CArchive ar(&file, CArchive::store);
        CArchivePropExchange px(ar);
        labels.PropExchange(&px);
    }
    labels.RemoveAll();
    // Three fresh labels stand in the way of the load, so surplus ones must go together with their
    // text items.
    Add();
    Add();
    Add();
    file.SeekToBegin();
    control->calls.clear();
    {
        CArchive ar(&file, CArchive::load);
        CArchivePropExchange px(ar);
        labels.PropExchange(&px);
    }
    ASSERT_EQ(labels.GetCount(), 2);
    EXPECT_EQ(TextItemCount(chart()), 2);
    EXPECT_EQ(labels.LabelAt(0)->GetName(), L"first");
    EXPECT_EQ(labels.LabelAt(0)->GetAdjust(), 1);
    EXPECT_EQ(TextLines(labels.LabelAt(0)->GetTextItem()), (std::vector<std::string>{ "one" }));
    EXPECT_EQ(labels.LabelAt(1)->GetName(), L"second");
    EXPECT_EQ(TextWord(labels.LabelAt(1)->GetTextItem(), TEXT_PLANE), 4);
    EXPECT_EQ(TextWord(labels.LabelAt(1)->GetTextItem(), TEXT_ATTACH_PIXEL_X), 33);
    EXPECT_EQ(TextWord(labels.LabelAt(1)->GetTextItem(), TEXT_BACKGROUND_COLOR), 0x00FFFF);
    for (int i = 0; i < 2; ++i)
        EXPECT_FALSE(labels.LabelAt(i)->GetIsBatched()) << "the load gave the hold back";
}

// Loading sets seven values on one label. They must be collected and pushed together, as a push
// for each would repaint seven times.
TEST_F(ChartLabels, ALoadedLabelCostsOneTextItemAndOneRepaint)
{
    CChartLabel* a = Add();
    a->SetAdjust(2);
    a->SetPlane(1);
    a->SetHorizontalOffset(5);
    a->Border().SetType(2);
    a->Border().SetWidth(4);
    a->Text().SetText(L"a\r\nb");
    a->AttachDataCoord().PutX(1.5);
    /* The stream form: children's names repeat, the order tells them apart. */
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        CArchivePropExchange px(ar);
        labels.PropExchange(&px);
    }
    labels.RemoveAll();
    // Cleared after RemoveAll, so the count of repaints below belongs to the load alone.
    control->calls.clear();
    file.SeekToBegin();
    {
        CArchive ar(&file, CArchive::load);
        CArchivePropExchange px(ar);
        labels.PropExchange(&px);
    }
    ASSERT_EQ(labels.GetCount(), 1);
    EXPECT_EQ(TextItemCount(chart()), 1);
    EXPECT_EQ(Refreshes(), 1);
    CChartLabel* loaded = labels.LabelAt(0);
    EXPECT_EQ(TextWord(loaded->GetTextItem(), TEXT_ADJUST), 2);
    EXPECT_EQ(TextWord(loaded->GetTextItem(), TEXT_BORDER_WIDTH), 4);
    EXPECT_EQ(TextDouble(loaded->GetTextItem(), TEXT_ATTACH_POINT_X), 1.5);
    EXPECT_EQ(TextLines(loaded->GetTextItem()), (std::vector<std::string>{ "a", "b" }));
}

// Loading a label batches it for the duration, and an exception in the middle must not leave it
// batched, or later writes would be recorded and not drawn. The list's count is checked before
// anything is changed.
TEST_F(ChartLabels, AFailedLoadGivesTheHoldBackAndACountAboveTheLimitChangesNothing)
{
    CChartLabel* label = Add();
    MemoryBag bad;
    // The legal adjustments are 1 to 3, so the load raises the same error as the setter would.
    VARIANT adjust = Int(7);
    bad.Write(L"Adjust", &adjust);
    {
        CPropbagPropExchange px(&bad, nullptr, true);
        EXPECT_EQ(RaisedBy([&] { label->PropExchange(&px); }).status, kInvalidEnum);
    }
    EXPECT_FALSE(label->GetIsBatched());
    label->SetHorizontalOffset(3);
    EXPECT_EQ(TextWord(label->GetTextItem(), TEXT_OFFSET_X), 3) << "pushes again";

    MemoryBag hostile;
    // One more than the limit, the smallest count that has to be refused.
    VARIANT count = Int(ORV_COLLECTION_MAX_ITEMS + 1);
    hostile.Write(L"ChartLabelCount", &count);
    CPropbagPropExchange px(&hostile, nullptr, true);
    EXPECT_EQ(RaisedBy([&] { labels.PropExchange(&px); }).status, kOutOfRange);
    EXPECT_EQ(labels.GetCount(), 1);
    EXPECT_EQ(labels.LabelAt(0), label);
}

// The text form starts from Add() and lists what differs from a label fresh from Add. That is not
// the same as IsDefault, which wants a label that is not connected and is named Label, so exactly
// those two values have to be written out here.
TEST_F(ChartLabels, TheNamedFormComparesWithWhatAddGives)
{
    CChartLabel* label = Add();
    EXPECT_EQ(NamedFormOf(L"ChartLabels", &labels),
              (std::vector<std::string>{ "get ChartLabels -> ChartLabelCollection", "begin",
                                         "call Add() -> ChartLabel", "begin", "end", "end" }));
    label->SetIsConnected(FALSE);
    label->SetName(L"Label");
    label->SetAdjust(1);
    EXPECT_EQ(NamedFormOf(L"ChartLabels", &labels),
              (std::vector<std::string>{ "get ChartLabels -> ChartLabelCollection", "begin",
                                         "call Add() -> ChartLabel", "begin", "put IsConnected=False",
                                         "put Name=\"Label\"", "put Adjust=tq3dAdjustLeft", "end", "end" }));
}

/* Replays the "put" lines of a logged element onto an object through
 * IDispatch, as a consumer of the named form does (booleans, quoted texts
 * and numbers). */
void ReplayPuts(IDispatch* target, const std::vector<std::string>& lines)
{
    for (const std::string& line : lines) {
        // Lines such as "begin", "end" and "call Add() -> ChartLabel" are skipped. The search is
        // pinned to position 0, so a "put " further inside a line does not count.
        if (line.rfind("put ", 0) != 0)
            continue;
        // The first equals sign ends the name, so a text value may contain more of them. For put
        // Name="Label" it is at 8: characters 4 to 7 give Name, and the rest is the quoted text,
        // which loses its quotes below.
        size_t eq = line.find('=');
        std::wstring name(line.begin() + 4, line.begin() + (long)eq);
        std::string value = line.substr(eq + 1);
        VARIANT v;
        VariantInit(&v);
        if (value == "True" || value == "False") {
            V_VT(&v) = VT_BOOL;
            V_BOOL(&v) = value == "True" ? VARIANT_TRUE : VARIANT_FALSE;
        } else if (!value.empty() && value[0] == '"') {
            std::wstring text(value.begin() + 1, value.end() - 1);
            V_VT(&v) = VT_BSTR;
            V_BSTR(&v) = SysAllocString(text.c_str());
        } else {
            V_VT(&v) = VT_I4;
            // Takes decimal numbers only. An enumerated value is logged by its constant's name,
            // such as tq3dAdjustLeft, and would make stol throw, so callers must pass lines
            // without one.
            V_I4(&v) = std::stol(value);
        }
        DISPID id = 0, put = DISPID_PROPERTYPUT;
        LPOLESTR n = const_cast<LPOLESTR>(name.c_str());
        ASSERT_EQ(target->GetIDsOfNames(IID_NULL, &n, 1, 0, &id), S_OK) << line;
        // A property put through IDispatch needs its new value as a named argument with the id
        // DISPID_PROPERTYPUT, hence one argument and one name.
        DISPPARAMS params = { &v, &put, 1, 1 };
        EXPECT_EQ(target->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYPUT, &params, nullptr, nullptr, nullptr), S_OK)
            << line;
        // Frees the string allocated above; for the other types there is nothing to free.
        VariantClear(&v);
    }
}

TEST_F(ChartLabels, ANotConnectedLabelNamedLabelReplaysAsItWas)
{
    CChartLabel* label = Add();
    label->SetIsConnected(FALSE);
    label->SetName(L"Label");
    // Taken before the second label is added, so the lines describe the first label alone.
    std::vector<std::string> lines = NamedFormOf(L"ChartLabels", &labels);
    CChartLabel* replayed = Add();
    ReplayPuts(replayed->GetIDispatch(false), lines);
    EXPECT_FALSE(replayed->GetIsConnected());
    EXPECT_EQ(replayed->GetName(), L"Label");
    EXPECT_EQ(TextWord(replayed->GetTextItem(), TEXT_LINE_SHOW), 0);
}

TEST_F(ChartLabels, ALabelStillHeldWhenTheControlGoesIsDetached)
{
    CChartLabel* label = Add();
    IDispatch* held = label->GetIDispatch(true);
    control.reset();
    EXPECT_EQ(RaisedBy([&] { label->SetAdjust(1); }).status, kNotConnected);
    EXPECT_EQ(label->GetTextItem(), nullptr);
    held->Release();
    control = std::make_unique<FakeControl>();
}

}  // namespace

namespace {

// Scripts count rows and columns from 1, the engine from 0, and the conversion sits between them:
// row 5 is stored as 4 and read back as 5.
TEST_F(ChartLabels, TheDataIndexIsOneBasedAndTheEngineZeroBased)
{
    CChartLabel* label = Add();
    EXPECT_EQ(label->AttachDataIndex().GetRow(), 1);
    EXPECT_EQ(label->AttachDataIndex().GetColumn(), 1);
    EXPECT_TRUE(label->AttachDataIndex().IsDefault());
    label->AttachDataIndex().PutRow(5);
    EXPECT_EQ(TextWord(label->GetTextItem(), TEXT_ATTACH_INDEX_X), 4);
    // One row feeds two engine values, since the engine keeps the index for grid data and for
    // point data apart; the column does the same with Y and the series.
    EXPECT_EQ(TextWord(label->GetTextItem(), TEXT_ATTACH_INDEX_POINT), 4);
    /* Series is the column */
    IDataIndex_Dual* index = nullptr;
    ASSERT_EQ(label->AttachDataIndex().GetIDispatch(false)->QueryInterface(IID_IDataIndex_Dual,
                                                                            reinterpret_cast<void**>(&index)),
              S_OK);
    EXPECT_EQ(index->put_Series(4), S_OK);
    EXPECT_EQ(TextWord(label->GetTextItem(), TEXT_ATTACH_INDEX_Y), 3);
    EXPECT_EQ(TextWord(label->GetTextItem(), TEXT_ATTACH_INDEX_SERIES), 3);
    // The dual interface returns the error as its result instead of throwing, and the refused
    // values leave row and column as they were.
    EXPECT_EQ(index->put_Row(-1), kOutOfRange);
    EXPECT_EQ(index->put_Column(-2), kOutOfRange);
    index->Release();
    EXPECT_EQ(label->AttachDataIndex().GetRow(), 5);
    EXPECT_EQ(label->AttachDataIndex().GetColumn(), 4);
    EXPECT_EQ(TextWord(label->GetTextItem(), TEXT_ATTACH_INDEX_X), 4);
}

}  // namespace

namespace {

// The file name must read the same while it waits in the record and after the push, and a second
// image value written meanwhile must not disturb it.
TEST_F(ChartLabels, ABatchedImageFileNameReadsBackAsRecorded)
{
    CChartLabel* label = Add();
    label->SetIsBatched(TRUE);
    label->Interior().Image().SetFileName(L"C:\\pictures\\peak.bmp");
    EXPECT_EQ(label->Interior().Image().GetFileName(), L"C:\\pictures\\peak.bmp");
    EXPECT_TRUE(label->IsPending(ORV_LABEL_ROW_IMAGE));
    label->Interior().Image().SetLayout(2);
    EXPECT_EQ(label->Interior().Image().GetLayout(), 2);
    label->SetIsBatched(FALSE);
    EXPECT_FALSE(label->IsPending(ORV_LABEL_ROW_IMAGE));
    EXPECT_EQ(label->Interior().Image().GetFileName(), L"C:\\pictures\\peak.bmp");
    EXPECT_EQ(TextWord(label->GetTextItem(), TEXT_IMAGE_LAYOUT), 2);
}

}  // namespace

namespace {

// Two property names lead to the same font object, so a write through one has to be seen through
// the other and in the engine.
TEST_F(ChartLabels, StrokeFontAndCubeFontAreOneObject)
{
    CChartLabel* label = Add();
    IChartLabel_Dual* dual = nullptr;
    ASSERT_EQ(label->GetIDispatch(false)->QueryInterface(IID_IChartLabel_Dual, reinterpret_cast<void**>(&dual)), S_OK);
    ICubeFont_Dual* stroke = nullptr;
    ICubeFont_Dual* cube = nullptr;
    // Each getter adds a reference even though both return the same pointer, so both must be
    // released at the end.
    ASSERT_EQ(dual->get_StrokeFont(&stroke), S_OK);
    ASSERT_EQ(dual->get_CubeFont(&cube), S_OK);
    EXPECT_EQ(stroke, cube);
    long size = 0;
    EXPECT_EQ(cube->get_Size(&size), S_OK);
    EXPECT_EQ(size, 80);
    EXPECT_EQ(stroke->put_Size(120), S_OK);
    EXPECT_EQ(cube->get_Size(&size), S_OK);
    EXPECT_EQ(size, 120);
    EXPECT_EQ(TextWord(label->GetTextItem(), TEXT_STROKE_SIZE), 120);
    EXPECT_EQ(cube->put_Type((StrokeFontConstants)2), S_OK);
    EXPECT_EQ(TextWord(label->GetTextItem(), TEXT_STROKE_FONT), 2);
    EXPECT_EQ(stroke->put_Size(0), kOutOfRange) << "refused by the cube font, never reaching the label";
    EXPECT_FALSE(label->IsPending(ORV_LABEL_ROW_STROKE_SIZE));
    stroke->Release();
    cube->Release();
    dual->Release();
}

}  // namespace
