// Labels over a real engine chart: where Text lives for each owner, the line
// lists of a label collection, removed and orphaned labels, persistence.
#include "classlib/pxcontexts.h"
#include "control/namedwriter.h"
#include "keys.h"
#include "memory_bag.h"
#include "objects/labelcollection.h"
#include "objects/textlines.h"
#include "objects_fixture.h"
#include "recording_sink.h"

#include <vector>

namespace {

// Runs labels and label collections against the chart of a FakeControl and checks both sides of a
// write: what the object reads back and what the engine's resource holds. A test binds an object
// by owner kind and index, and that pair selects the string or line list its text goes to.
// EngineLines and SetEngineLines reach the chart without passing through the label classes, so the
// two sides can be compared or made to disagree. Refused operations run through RaisedBy, which
// yields the status, and checks follow that the labels or the engine's lines stayed as they were.
const HRESULT kOutOfRange = (HRESULT)0x800A2712;
const HRESULT kNoSuchItem = (HRESULT)0x800A2717;

// Reads the resource word as an array of C strings ended by a null pointer. A null array and an
// array without lines both give an empty vector. The strings are copied, so a result stays valid
// when the chart's list changes afterwards.
std::vector<std::string> EngineLines(Orv3dGraph* chart, int id)
{
    std::vector<std::string> out;
    auto** lines = reinterpret_cast<char**>(EngineWord(chart, id));
    for (int i = 0; lines && lines[i]; ++i)
        out.push_back(lines[i]);
    return out;
}

// Replaces a line list directly in the chart, so a bound collection is not told. The split array
// is freed as soon as the call returns, which relies on the engine holding its own copy of the
// lines.
void SetEngineLines(Orv3dGraph* chart, int id, const char* text)
{
    char** lines = SplitTextLines(text);
    Orv3dSetValues(chart, id, lines, 0);
    FreeTextLines(lines);
}

class LabelFixture : public ::testing::Test {
protected:
    void SetUp() override { control = std::make_unique<FakeControl>(); }
    // The collection lets go of the chart before the control is destroyed. Detach must also cope
    // with a collection that was never bound and with a control that is already gone, since some
    // tests end in those states.
    void TearDown() override
    {
        labels.Detach();
        control.reset();
    }
    Orv3dGraph* chart() { return control->chart; }
    // TearDown detaches the shared collection only, so a label bound here has to be detached by
    // the test itself while the control still lives, unless the test destroys the control first.
    void Bind(CLabel& label, int kind, int index) { label.Init(control.get(), control.get(), chart(), kind, index); }
    void BindLabels(int kind, int index) { labels.Init(control.get(), control.get(), chart(), kind, index); }
    void AddAll(std::initializer_list<const wchar_t*> texts)
    {
        // Add hands back a reference for the caller. It is released at once, and the label lives
        // on through the collection's own hold on it.
        for (const wchar_t* t : texts)
            labels.Add(t, nullptr)->Release();
    }
    std::wstring TextAt(long i) { return labels.LabelAt(i)->GetTextString(); }

    std::unique_ptr<FakeControl> control;
    CLabelCollection labels;
};

TEST_F(LabelFixture, HeaderTextIsCutIntoLinesAndReadJoined)
{
    CLabel header;
    Bind(header, ORV_OWNER_HEADER, -1);
    // Empty lines and the final line break are dropped by the cut, so the five-part text leaves
    // two lines. Reading joins them with \r\n and gives "a\r\nb", not the text that was set.
    header.SetText(L"a\r\n\r\nb\r\n");
    EXPECT_EQ(EngineLines(chart(), HEADER_STRINGS), (std::vector<std::string>{ "a", "b" }));
    EXPECT_EQ(header.GetTextString(), L"a\r\nb");
    // The engine stores narrow strings, so a letter outside ASCII has to survive the conversion in
    // both directions.
    header.SetText(L"Z\u00FCrich");
    EXPECT_EQ(header.GetTextString(), L"Z\u00FCrich");
    header.SetText(L"");
    EXPECT_TRUE(EngineLines(chart(), HEADER_STRINGS).empty());
    EXPECT_TRUE(header.IsDefault());
    header.Detach();
}

// The same text goes to a line-list owner and to single-string owners. The cut one loses its last
// line break and reads "one\r\ntwo"; the others keep the text unchanged, including the trailing
// \n.
TEST_F(LabelFixture, EachOwnerWritesItsOwnPlace)
{
    struct Case {
        int kind, index;
        int id;      /* the string resource written, 0 for a line list */
        bool cut;    /* cut into lines */
    };
    const Case cases[] = {
        { ORV_OWNER_FOOTER, -1, FOOTER_STRINGS, true },
        { ORV_OWNER_LEGEND, ORV_INDEX_LEGEND_TITLE, LEGEND_TITLE, false },
        { ORV_OWNER_X_AXIS, ORV_INDEX_AXIS_TITLE, XAXIS_TITLE, false },
        { ORV_OWNER_Y_AXIS, ORV_INDEX_AXIS_TITLE, YAXIS_TITLE, false },
        { ORV_OWNER_Z_AXIS, ORV_INDEX_AXIS_TITLE, ZAXIS_TITLE, false },
    };
    for (const Case& c : cases) {
        CLabel label;
        Bind(label, c.kind, c.index);
        label.SetText(L"one\r\ntwo\n");
        if (c.cut) {
            EXPECT_EQ(EngineLines(chart(), c.id), (std::vector<std::string>{ "one", "two" }));
            EXPECT_EQ(label.GetTextString(), L"one\r\ntwo");
        } else {
            // For a single string the resource word is itself a pointer to the characters, not to
            // an array of lines.
            EXPECT_STREQ(reinterpret_cast<const char*>(EngineWord(chart(), c.id)), "one\r\ntwo\n") << c.kind;
            EXPECT_EQ(label.GetTextString(), L"one\r\ntwo\n") << c.kind;
        }
        label.Detach();
    }
}

// Setting text on such an owner is dropped without an error, while the line operations report
// false instead of raising.
TEST_F(LabelFixture, OwnerWithoutAPlaceReadsEmptyAndIgnoresWrites)
{
    CLabel label;
    Bind(label, ORV_OWNER_GRAPH, -1);
    label.SetText(L"lost");
    EXPECT_EQ(label.GetTextString(), L"");
    EXPECT_FALSE(label.InsertLine(0, L"x"));
    EXPECT_FALSE(label.RemoveLine(0));
    label.Detach();
}

// Hiding takes the lines out of the engine, but the label holds on to its text. Showing the title
// again writes whatever text the label holds by then.
TEST_F(LabelFixture, HiddenTitleKeepsItsTextAndShowingWritesItBack)
{
    CLabel header;
    Bind(header, ORV_OWNER_HEADER, -1);
    header.SetText(L"top\r\nline");
    header.SetAttached(0);
    EXPECT_TRUE(EngineLines(chart(), HEADER_STRINGS).empty());
    EXPECT_EQ(header.GetTextString(), L"top\r\nline");
    // A write while hidden changes the held text alone. If it reached the engine, the hidden title
    // would appear again.
    header.SetText(L"new");
    EXPECT_TRUE(EngineLines(chart(), HEADER_STRINGS).empty());
    header.SetAttached(1);
    EXPECT_EQ(EngineLines(chart(), HEADER_STRINGS), (std::vector<std::string>{ "new" }));
    header.Detach();
}

// The key given to Add names the label to insert before, counted from 1. Adding "y" before 1 turns
// the list x into y, x.
TEST_F(LabelFixture, LegendLinesFollowAddWithBefore)
{
    BindLabels(ORV_OWNER_LEGEND, ORV_INDEX_LEGEND_LABELS);
    labels.Add(L"x", nullptr)->Release();
    VARIANT one = Int(1);
    labels.Add(L"y", &one)->Release();
    EXPECT_EQ(EngineLines(chart(), LEGEND_STRINGS), (std::vector<std::string>{ "y", "x" }));
    IDispatch* first = labels.Item(&one);
    // Zero is accepted as the first position too, so keys 0 and 1 give the same object. Each Item
    // call returns its own reference, hence the two releases.
    VARIANT zero = Int(0);
    IDispatch* head = labels.Item(&zero);
    EXPECT_EQ(first, head);
    EXPECT_EQ(TextAt(0), L"y");
    first->Release();
    head->Release();
    // A text key is matched without regard to case: "X" finds the label "x" in second place.
    Str upper(L"X");
    IDispatch* x = labels.Item(&upper.v);
    EXPECT_EQ(x, labels.LabelAt(1)->GetIDispatch(false));
    x->Release();

    // One past the end is a legal position for Add and appends: 3 with two labels, then 4 with
    // three. Equal texts may stand side by side.
    VARIANT three = Int(3), four = Int(4);
    labels.Add(L"z", &three)->Release();
    labels.Add(L"z", &four)->Release();
    EXPECT_EQ(EngineLines(chart(), LEGEND_STRINGS), (std::vector<std::string>{ "y", "x", "z", "z" }));
    // A text key that matches no label is refused before either side changes, so both still hold
    // four entries.
    Str none(L"none");
    EXPECT_EQ(RaisedBy([&] { labels.Add(L"z", &none.v); }).status, kNoSuchItem);
    EXPECT_EQ(labels.GetCount(), 4);
    EXPECT_EQ(EngineLines(chart(), LEGEND_STRINGS).size(), 4u);
    // A label writes to the engine by its line index, so the indexes must match the positions
    // after an insertion in the middle.
    for (long i = 0; i < labels.GetCount(); ++i)
        EXPECT_EQ(labels.LabelAt(i)->GetLineIndex(), i);
}

// With two labels, 3 is out of reach for Item and Remove, although Add would take it as the end. A
// negative number, an unknown text and, for Item, a null key are refused alike.
TEST_F(LabelFixture, ItemAndRemoveOfUnknownKeysRaiseNoSuchItem)
{
    BindLabels(ORV_OWNER_LEGEND, ORV_INDEX_LEGEND_LABELS);
    AddAll({ L"a", L"b" });
    VARIANT three = Int(3), minus = Int(-1);
    Str missing(L"q");
    for (VARIANT* key : { &three, &minus, &missing.v }) {
        EXPECT_EQ(RaisedBy([&] { labels.Item(key); }).status, kNoSuchItem);
        EXPECT_EQ(RaisedBy([&] { labels.Remove(key); }).status, kNoSuchItem);
    }
    EXPECT_EQ(RaisedBy([&] { labels.Item(nullptr); }).status, kNoSuchItem);
    EXPECT_EQ(labels.GetCount(), 2);
}

TEST_F(LabelFixture, RemovedLabelKeepsItsTextAndNeverWritesASibling)
{
    BindLabels(ORV_OWNER_LEGEND, ORV_INDEX_LEGEND_LABELS);
    AddAll({ L"a", L"b", L"c" });
    // This counted reference keeps the label alive after Remove; the plain pointer below is valid
    // only until it is released.
    IDispatch* held = labels.LabelAt(0)->GetIDispatch(true);
    CLabel* removed = labels.LabelAt(0);
    VARIANT one = Int(1);
    labels.Remove(&one);
    EXPECT_EQ(EngineLines(chart(), LEGEND_STRINGS), (std::vector<std::string>{ "b", "c" }));
    EXPECT_EQ(labels.LabelAt(0)->GetLineIndex(), 0);
    EXPECT_EQ(labels.LabelAt(1)->GetLineIndex(), 1);
    EXPECT_EQ(removed->GetTextString(), L"a");
    removed->SetText(L"overwrite");
    EXPECT_EQ(removed->GetTextString(), L"overwrite");
    EXPECT_EQ(EngineLines(chart(), LEGEND_STRINGS), (std::vector<std::string>{ "b", "c" }));
    EXPECT_EQ(removed->GetParent(), nullptr);
    held->Release();
}

TEST_F(LabelFixture, EngineRefusalLeavesTheCollectionAsItWas)
{
    BindLabels(ORV_OWNER_LEGEND, ORV_INDEX_LEGEND_LABELS);
    AddAll({ L"a", L"b" });
    /* The engine's list is cut short behind the collection's back. */
    SetEngineLines(chart(), LEGEND_STRINGS, "only");
    EXPECT_EQ(RaisedBy([&] { labels.Add(L"z", nullptr); }).status, kOutOfRange);
    EXPECT_EQ(labels.GetCount(), 2);
    VARIANT two = Int(2);
    EXPECT_EQ(RaisedBy([&] { labels.Remove(&two); }).status, kOutOfRange);
    EXPECT_EQ(labels.GetCount(), 2);
    EXPECT_EQ(EngineLines(chart(), LEGEND_STRINGS), (std::vector<std::string>{ "only" }));
}

TEST_F(LabelFixture, RemoveAllTakesAsManyLinesFromTheHeadAndRedrawsOnce)
{
    BindLabels(ORV_OWNER_LEGEND, ORV_INDEX_LEGEND_LABELS);
    AddAll({ L"a", L"b" });
    // Three engine lines against two labels: RemoveAll takes away the first two and leaves
    // "extra", which the collection does not own.
    SetEngineLines(chart(), LEGEND_STRINGS, "a\nb\nextra");
    // Calls logged while adding are dropped, so the first and last entries checked below come from
    // RemoveAll and show it bracketed by one batch.
    control->calls.clear();
    labels.RemoveAll();
    EXPECT_EQ(labels.GetCount(), 0);
    EXPECT_TRUE(labels.IsDefault());
    EXPECT_EQ(EngineLines(chart(), LEGEND_STRINGS), (std::vector<std::string>{ "extra" }));
    ASSERT_FALSE(control->calls.empty());
    EXPECT_EQ(control->calls.front(), "SetIsBatched(1)");
    EXPECT_EQ(control->calls.back(), "SetIsBatched(0)");
}

// Both collections have the same owner kind; the index alone decides between the X and Y lists.
// Rewriting one row leaves its neighbour and the column labels untouched.
TEST_F(LabelFixture, RowAndColumnLabelsUseTheirOwnLists)
{
    CLabelCollection rows, columns;
    rows.Init(control.get(), control.get(), chart(), ORV_OWNER_CHART_GROUP, ORV_INDEX_ROW_LABELS);
    columns.Init(control.get(), control.get(), chart(), ORV_OWNER_CHART_GROUP, ORV_INDEX_COLUMN_LABELS);
    rows.Add(L"r1", nullptr)->Release();
    rows.Add(L"r2", nullptr)->Release();
    columns.Add(L"c1", nullptr)->Release();
    EXPECT_EQ(EngineLines(chart(), XDATA_LABELS), (std::vector<std::string>{ "r1", "r2" }));
    EXPECT_EQ(EngineLines(chart(), YDATA_LABELS), (std::vector<std::string>{ "c1" }));
    rows.LabelAt(1)->SetText(L"second");
    EXPECT_EQ(EngineLines(chart(), XDATA_LABELS), (std::vector<std::string>{ "r1", "second" }));
    EXPECT_EQ(columns.LabelAt(0)->GetTextString(), L"c1");
    rows.Detach();
    columns.Detach();
}

TEST_F(LabelFixture, LabelsOutlivingTheControlKeepTheirTexts)
{
    BindLabels(ORV_OWNER_LEGEND, ORV_INDEX_LEGEND_LABELS);
    AddAll({ L"kept" });
    IDispatch* held = labels.LabelAt(0)->GetIDispatch(true);
    CLabel* label = labels.LabelAt(0);
    CLabel header;
    Bind(header, ORV_OWNER_HEADER, -1);
    header.SetText(L"title");
    // The control goes away while the labels are still bound. They must have their texts in their
    // own keeping by then, and later reads and writes work on those copies.
    control.reset();
    EXPECT_EQ(label->GetTextString(), L"kept");
    EXPECT_EQ(header.GetTextString(), L"title");
    label->SetText(L"later");
    EXPECT_EQ(label->GetTextString(), L"later");
    held->Release();
}

// An empty collection writes nothing at all. Otherwise the labels come out in order as Add calls
// with their text, without a count or index.
TEST_F(LabelFixture, NamedFormIsOneAddPerLine)
{
    BindLabels(ORV_OWNER_LEGEND, ORV_INDEX_LEGEND_LABELS);
    RecordingSink empty;
    COrvWriterContext none(&empty, empty.NewElement(L"Legend"));
    labels.WriteNamedProperties(none);
    EXPECT_TRUE(empty.lines.empty());

    AddAll({ L"a", L"b c" });
    RecordingSink sink;
    COrvWriterContext tree(&sink, sink.NewElement(L"Legend"));
    labels.WriteNamedProperties(tree);
    EXPECT_EQ(sink.lines, (std::vector<std::string>{ "call Add(\"a\")", "call Add(\"b c\")" }));
}

TEST_F(LabelFixture, StreamRoundTripAndACountAboveTheMaximumIsRefused)
{
    BindLabels(ORV_OWNER_LEGEND, ORV_INDEX_LEGEND_LABELS);
    AddAll({ L"one", L"two", L"three" });
    CMemFile file;
    {
        // The inner block closes the archive, which flushes its buffer into the file before the
        // file is rewound.
        CArchive ar(&file, CArchive::store);
        CArchivePropExchange px(ar);
        labels.PropExchange(&px);
    }
    labels.RemoveAll();
    // A different label is put in first, so the load must replace the content: three labels
    // afterwards, not four.
    AddAll({ L"old" });
    file.SeekToBegin();
    {
        CArchive ar(&file, CArchive::load);
        CArchivePropExchange px(ar);
        labels.PropExchange(&px);
    }
    ASSERT_EQ(labels.GetCount(), 3);
    EXPECT_EQ(TextAt(0), L"one");
    EXPECT_EQ(TextAt(2), L"three");
    EXPECT_EQ(EngineLines(chart(), LEGEND_STRINGS), (std::vector<std::string>{ "one", "two", "three" }));

    // The bag holds a count one above the maximum and no labels. The count has to be checked
    // before the present labels are dropped, so the three loaded above remain.
    MemoryBag hostile;
    VARIANT count = Int(ORV_COLLECTION_MAX_ITEMS + 1);
    hostile.Write(L"LabelCount", &count);
    CPropbagPropExchange px(&hostile, nullptr, true);
    EXPECT_EQ(RaisedBy([&] { labels.PropExchange(&px); }).status, kOutOfRange);
    EXPECT_EQ(labels.GetCount(), 3);
}

}  // namespace

namespace {

// Through the dual interface a failure arrives as a returned HRESULT with error information, whose
// GUID names the interface, instead of being raised to the caller.
TEST_F(LabelFixture, DualMembersReturnTheControlErrorWithTheirInterface)
{
    BindLabels(ORV_OWNER_LEGEND, ORV_INDEX_LEGEND_LABELS);
    ILabelCollection_Dual* dual = nullptr;
    ASSERT_EQ(labels.GetIDispatch(false)->QueryInterface(IID_ILabelCollection_Dual, reinterpret_cast<void**>(&dual)),
              S_OK);
    BSTR text = SysAllocString(L"first");
    VARIANT missing;
    VariantInit(&missing);
    // This is how automation marks an argument left out, so Add gets no position and appends.
    V_VT(&missing) = VT_ERROR;
    V_ERROR(&missing) = DISP_E_PARAMNOTFOUND;
    ILabel_Dual* label = nullptr;
    EXPECT_EQ(dual->Add(text, missing, &label), S_OK);
    ASSERT_NE(label, nullptr);
    BSTR read = nullptr;
    EXPECT_EQ(label->get_Text(&read), S_OK);
    EXPECT_STREQ(read, L"first");
    SysFreeString(read);
    label->Release();

    Str none(L"none");
    ILabel_Dual* refused = nullptr;
    // A refused Add leaves the out pointer null and the count at 1, so there is nothing to
    // release.
    DualResult r = CallDual([&] { return dual->Add(text, none.v, &refused); });
    EXPECT_EQ(r.status, (HRESULT)0x800A2717);
    EXPECT_TRUE(IsEqualGUID(r.guid, IID_ILabelCollection_Dual));
    EXPECT_EQ(refused, nullptr);
    long count = 0;
    EXPECT_EQ(dual->get_Count(&count), S_OK);
    EXPECT_EQ(count, 1);
    SysFreeString(text);
    dual->Release();
}

}  // namespace
