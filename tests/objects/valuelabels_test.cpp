// Value labels on one axis: the list order against the engine's order of
// value, the keys, moving a label, two labels on one value, removal, the
// batch of RemoveAll, the stream and the named form.
#include <limits>
#include <utility>

#include "classlib/pxcontexts.h"
#include "named_form.h"
#include "objects_fixture.h"

namespace {

// Checks the value labels of a chart axis from two sides: the collection, which keeps the order of
// insertion, and the engine's own list, which is ordered by value. Tests add labels through the
// fixture's helpers, then compare the collection's positions, values and texts with the records
// read straight from the engine. Both views come from the fixture's single chart, so an edit
// through a label has to show in the engine list at once. Labels that have left their collection
// are tested while an extra reference keeps them alive.
const HRESULT kOutOfRange = (HRESULT)0x800A2712;
const HRESULT kNoSuchItem = (HRESULT)0x800A2717;

// Value and text of each record. Comparing two of these checks count, order, exact double and text
// in one step.
typedef std::vector<std::pair<double, std::string>> Records;

/* The engine's list of an axis, in its order. */
Records EngineLabels(Orv3dGraph* chart, WORD id)
{
    // Stays zero if the engine supplies no list, and the loop below then yields an empty result.
    intptr_t word = 0;
    Orv3dGetValues(chart, id, &word, 0);
    Records records;
    // The array has no count; a null entry ends it.
    for (Orv3dValueLabel** p = reinterpret_cast<Orv3dValueLabel**>(word); p && *p; ++p)
        records.emplace_back((*p)->value, (*p)->text ? (*p)->text : "");
    return records;
}

// Builds the number as a double and converts it in place, so one helper yields keys of different
// types. The type matters: a key of 2 as VT_I4 and a key of 2 as VT_R8 can find different labels.
VARIANT Number(VARTYPE vt, double n)
{
    VARIANT v;
    VariantInit(&v);
    V_VT(&v) = VT_R8;
    V_R8(&v) = n;
    if (vt != VT_R8)
        VariantChangeType(&v, &v, 0, vt);
    return v;
}

class ValueLabelsTest : public ChartAreaFixture {
protected:
    CValueLabelCollection& labels() { return area->Axes().Axis(0).ValueLabels(); }
    CValueLabelCollection& zLabels() { return area->Axes().Axis(2).ValueLabels(); }
    // Returns a borrowed pointer: the reference from Add is released at once and the collection
    // keeps the label alive. Taking the last position relies on a new label being appended,
    // whatever its value.
    CValueLabel* Add(CValueLabelCollection& c, double value, const wchar_t* text)
    {
        IDispatch* d = c.Add(value, text);
        d->Release();
        return c.LabelAt(c.GetCount() - 1);
    }
    // Turns the IDispatch that Item returns back into the C++ label by comparing interface
    // pointers, so a test can check identity and not just equal values. The result is null if no
    // label in the x axis list matches.
    CValueLabel* Found(const VARIANT& key)
    {
        IDispatch* d = labels().Item(&key);
        CValueLabel* found = nullptr;
        for (long i = 0; i < labels().GetCount(); ++i) {
            // Passing false takes no reference, so only the pointer from Item is released below.
            if (labels().LabelAt(i)->GetIDispatch(false) == d)
                found = labels().LabelAt(i);
        }
        d->Release();
        return found;
    }
    std::string Text(CValueLabel* label)
    {
        // Each wide character is cut to a char, which is enough for the plain ASCII texts used
        // here.
        std::wstring t = label->Label().GetTextString();
        return std::string(t.begin(), t.end());
    }
    Records x() { return EngineLabels(chart(), XVALUE_LABELS); }
};

TEST_F(ValueLabelsTest, ListOrderIsInsertionOrderAndTheEngineOrderIsByValue)
{
    // Inserted as 3, 1, 2 so that position and value disagree: position 2 holds value 1, while
    // value 2 sits at position 3.
    Add(labels(), 3, L"c");
    Add(labels(), 1, L"a");
    Add(labels(), 2, L"b");
    EXPECT_EQ(labels().GetCount(), 3);
    EXPECT_EQ(labels().LabelAt(0)->GetValue(), 3.0);
    EXPECT_EQ(x(), (Records{ { 1, "a" }, { 2, "b" }, { 3, "c" } }));
    EXPECT_TRUE(EngineLabels(chart(), YVALUE_LABELS).empty());

    /* An integer is a position, a double a value. */
    EXPECT_EQ(Found(Number(VT_I4, 2)), labels().LabelAt(1));
    // Positions count from 1, so integer 2 is LabelAt(1), whose value is 1. The double 2 on the
    // next line finds the label valued 2 instead.
    EXPECT_EQ(Found(Number(VT_I2, 2))->GetValue(), 1.0);
    EXPECT_EQ(Found(Number(VT_R8, 2))->GetValue(), 2.0);
    EXPECT_EQ(Found(Number(VT_R4, 3))->GetValue(), 3.0);
    double two = 2.0;
    VARIANT byRef;
    VariantInit(&byRef);
    V_VT(&byRef) = VT_R8 | VT_BYREF;
    // The key only points at the local, which must outlive the lookup.
    V_R8REF(&byRef) = &two;
    EXPECT_EQ(Found(byRef)->GetValue(), 2.0);
    VARIANT self;
    VariantInit(&self);
    V_VT(&self) = VT_DISPATCH;
    // A borrowed pointer, which is why this VARIANT is never cleared.
    V_DISPATCH(&self) = labels().LabelAt(2)->GetIDispatch(false);
    EXPECT_EQ(Found(self), labels().LabelAt(2));
    EXPECT_EQ(Text(labels().LabelAt(0)), "c");
}

TEST_F(ValueLabelsTest, KeysThatNameNoLabel)
{
    Add(labels(), 3, L"c");
    Add(labels(), 1, L"a");
    Add(labels(), 2, L"b");
    // Has the value 3, as does a label on the x axis, so a lookup that compared values instead of
    // identity would wrongly accept it.
    CValueLabel* other = Add(zLabels(), 3, L"z");
    VARIANT name;
    VariantInit(&name);
    V_VT(&name) = VT_BSTR;
    V_BSTR(&name) = SysAllocString(L"x");
    VARIANT empty;
    VariantInit(&empty);
    VARIANT foreign;
    VariantInit(&foreign);
    V_VT(&foreign) = VT_DISPATCH;
    V_DISPATCH(&foreign) = other->GetIDispatch(false);
    // With three labels, 0 and 4 lie just outside the valid positions 1 to 3. The double 2.5 falls
    // between two values and must not pick the nearest.
    const VARIANT keys[] = { Number(VT_I4, 0), Number(VT_I4, 4), name, empty, foreign, Number(VT_R8, 2.5) };
    for (const VARIANT& key : keys) {
        SCOPED_TRACE(V_VT(&key));
        EXPECT_EQ(RaisedBy([&] { labels().Item(&key); }).status, kNoSuchItem);
        EXPECT_EQ(RaisedBy([&] { labels().Remove(&key); }).status, kNoSuchItem);
    }
    EXPECT_EQ(labels().GetCount(), 3);
    EXPECT_EQ(x().size(), 3u);
    // The array above holds a plain copy of this VARIANT with the same BSTR, so the string is
    // freed once, here.
    VariantClear(&name);
}

TEST_F(ValueLabelsTest, WritingValueMovesTheRecord)
{
    Add(labels(), 1, L"a");
    CValueLabel* b = Add(labels(), 2, L"b");
    // The record must move rather than be duplicated: (2, b) disappears and (7, b) takes its
    // place.
    b->SetValue(7);
    EXPECT_EQ(x(), (Records{ { 1, "a" }, { 7, "b" } }));
    EXPECT_EQ(Text(b), "b");
    /* A label with no record of its own reads nothing, not a neighbour's text. */
    CValueLabel* bare = Add(labels(), 5, L"");
    EXPECT_EQ(Text(bare), "");
    bare->SetValue(6);
    // The empty label creates no engine record at 5, nor at 6 after the move, though it still
    // counts in the collection.
    EXPECT_EQ(x(), (Records{ { 1, "a" }, { 7, "b" } }));
    EXPECT_EQ(RaisedBy([&] { b->SetValue(std::numeric_limits<double>::quiet_NaN()); }).status, kOutOfRange);
    EXPECT_EQ(b->GetValue(), 7.0);
    EXPECT_EQ(RaisedBy([&] { labels().Add(std::numeric_limits<double>::infinity(), L"i"); }).status, kOutOfRange);
    // Counts a, b and the empty label; the refused infinity left nothing behind.
    EXPECT_EQ(labels().GetCount(), 3);
}

TEST_F(ValueLabelsTest, TwoLabelsOnOneValueShareTheRecordUntilTheLastGoes)
{
    Add(labels(), 5, L"d");
    // The second label writes its text into the record at 5, so the first label reads "e" from
    // then on and its "d" is gone.
    CValueLabel* second = Add(labels(), 5, L"e");
    EXPECT_EQ(labels().GetCount(), 2);
    EXPECT_EQ(Text(labels().LabelAt(0)), "e");
    EXPECT_EQ(x(), (Records{ { 5, "e" } }));
    // Keeps the label alive after RemoveAt drops it from the collection; the matching release
    // follows the last check on it.
    second->ExternalAddRef();
    labels().RemoveAt(1);
    EXPECT_EQ(Text(labels().LabelAt(0)), "e");
    EXPECT_EQ(x(), (Records{ { 5, "e" } }));
    /* The removed label keeps its text and value, and no longer writes the engine. */
    EXPECT_EQ(Text(second), "e");
    second->Label().SetText(L"gone");
    second->SetValue(9);
    EXPECT_EQ(x(), (Records{ { 5, "e" } }));
    EXPECT_EQ(second->GetParent(), nullptr);
    second->ExternalRelease();
    labels().RemoveAt(0);
    EXPECT_TRUE(x().empty());
    EXPECT_TRUE(labels().IsDefault());
}

TEST_F(ValueLabelsTest, ALabelHeldPastItsChartKeepsValueAndText)
{
    CValueLabel* held = Add(labels(), 2, L"kept");
    // This reference lets the label outlive both the chart area and the control, which are
    // destroyed next.
    IDispatch* d = held->GetIDispatch(true);
    area.reset();
    control.reset();
    EXPECT_EQ(held->GetValue(), 2.0);
    EXPECT_EQ(Text(held), "kept");
    held->SetValue(3);
    held->Label().SetText(L"still");
    EXPECT_EQ(Text(held), "still");
    EXPECT_EQ(held->GetParent(), nullptr);
    d->Release();
}

TEST_F(ValueLabelsTest, RemovingALabelLeavesNoOtherWithItsText)
{
    Add(labels(), 3, L"c");
    Add(labels(), 1, L"a");
    Add(labels(), 2, L"b");
    // As a double this removes the label valued 1, "a". The integer 1 would be a position and
    // would remove "c".
    VARIANT one = Number(VT_R8, 1);
    labels().Remove(&one);
    EXPECT_EQ(x(), (Records{ { 2, "b" }, { 3, "c" } }));
    for (long i = 0; i < labels().GetCount(); ++i)
        EXPECT_NE(Text(labels().LabelAt(i)), "a");
    /* A new label near the removed value reads only its own record. */
    CValueLabel* close = Add(labels(), 1.5, L"");
    EXPECT_EQ(Text(close), "");
}

TEST_F(ValueLabelsTest, RemoveAllRedrawsOnceAndRestoresTheBatch)
{
    // RemoveAll empties the list, so the second pass starts clean and sees only its own two
    // labels.
    for (bool batched : { false, true }) {
        SCOPED_TRACE(batched);
        Add(labels(), 1, L"a");
        Add(labels(), 2, L"b");
        control->SetIsBatched(batched);
        // Cleared after the batch flag is set, so the count below covers only what RemoveAll does.
        control->calls.clear();
        labels().RemoveAll();
        EXPECT_EQ(labels().GetCount(), 0);
        EXPECT_TRUE(x().empty());
        EXPECT_EQ(control->GetIsBatched() != FALSE, batched);
        size_t unbatch = 0;
        for (const std::string& c : control->calls)
            unbatch += c == "SetIsBatched(0)";
        // Without an outer batch RemoveAll ends its own exactly once. Inside the caller's batch it
        // must not end it, so the count is 0.
        EXPECT_EQ(unbatch, batched ? 0u : 1u);
    }
    control->SetIsBatched(FALSE);
}

TEST_F(ValueLabelsTest, StreamKeepsOrderAndTextsAndReplacesEarlierLabels)
{
    Add(labels(), 3, L"c");
    Add(labels(), 1, L"a");
    CMemFile file;
    {
        // The archive is destroyed at the end of this block, which flushes its buffer to the file
        // before the file is rewound.
        CArchive ar(&file, CArchive::store);
        CArchivePropExchange px(ar);
        labels().PropExchange(&px);
    }
    FakeControl other;
    CChartArea loaded;
    loaded.InitChildren(&other, &other, other.chart, 5);
    CValueLabelCollection& target = loaded.Axes().Axis(0).ValueLabels();
    // Neither 2 nor 9 occurs in the stream, so any survivor of the load would show up in the count
    // and in the engine list.
    target.Add(2, L"old")->Release();
    target.Add(9, L"older")->Release();
    file.SeekToBegin();
    {
        CArchive ar(&file, CArchive::load);
        CArchivePropExchange px(ar);
        target.PropExchange(&px);
    }
    ASSERT_EQ(target.GetCount(), 2);
    EXPECT_EQ(target.LabelAt(0)->GetValue(), 3.0);
    EXPECT_EQ(target.LabelAt(1)->GetValue(), 1.0);
    EXPECT_EQ(target.LabelAt(0)->Label().GetTextString(), L"c");
    EXPECT_EQ(target.LabelAt(1)->Label().GetTextString(), L"a");
    EXPECT_EQ(EngineLabels(other.chart, XVALUE_LABELS), (Records{ { 1, "a" }, { 3, "c" } }));
    loaded.InitChildren(nullptr, nullptr, nullptr, -1);
}

TEST_F(ValueLabelsTest, AStoredCountAboveTheMaximumFailsAndKeepsTheLabels)
{
    Add(labels(), 1, L"a");
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        CArchivePropExchange px(ar);
        // Only a count is stored, with no labels after it. The load must reject it before the
        // existing label is dropped.
        long count = ORV_COLLECTION_MAX_ITEMS + 1;
        PX_Long(&px, L"ValueLabelCount", count, 0);
    }
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    CArchivePropExchange px(ar);
    EXPECT_EQ(RaisedBy([&] { labels().PropExchange(&px); }).status, kOutOfRange);
    EXPECT_EQ(labels().GetCount(), 1);
    EXPECT_EQ(x(), (Records{ { 1, "a" } }));
}

TEST_F(ValueLabelsTest, NamedFormAddsEachLabelWithValueAndText)
{
    // Added as 3 then 1.5, so the expected calls show that the named form follows insertion order,
    // not value order.
    Add(labels(), 3, L"c");
    Add(labels(), 1.5, L"a");
    EXPECT_EQ(NamedFormOf(L"ValueLabels", &labels()),
              (std::vector<std::string>{ "get ValueLabels -> ValueLabelCollection", "begin", "call Add(3,\"c\")",
                                         "call Add(1.5,\"a\")", "end" }));
    EXPECT_FALSE(area->Axes().Axis(0).IsDefault());
}

}  // namespace
