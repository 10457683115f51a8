// The automation base: resource lookup through a class's table, change
// notification against the fake control, the resource and engine wrappers,
// the argument readers, and objects that outlive their control.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "control/orvcmdtarget.h"
#include "fake_control.h"
#include "raised.h"

namespace {

using Calls = std::vector<std::string>;

/* An image-like class: owner kinds 1, 5, 2, 3, 4 are rows 0 to 4; three
 * properties.  The table sits in front of values that must never be read. */
struct ImageTable {
    // Three properties of five rows each, stored property by property, so a word is at property *
    // 5 + row. Property 1 in row 2 is word 7, HEADER_IMAGE_LAYOUT.
    WORD ids[15];
    // Lies directly behind the ids. Property 3 in row 0 would be word 15, the first of these, so a
    // missing range check would show up as 0x1234.
    WORD beyond[4];
};
const ImageTable kImage = {
    { IMAGE, GRAPH_IMAGE, HEADER_IMAGE, FOOTER_IMAGE, LEGEND_IMAGE,
      IMAGE_LAYOUT, GRAPH_IMAGE_LAYOUT, HEADER_IMAGE_LAYOUT, FOOTER_IMAGE_LAYOUT, LEGEND_IMAGE_LAYOUT,
      IMAGE_TRANSPARENT, GRAPH_IMAGE_TRANSPARENT, HEADER_IMAGE_TRANSPARENT, FOOTER_IMAGE_TRANSPARENT,
      LEGEND_IMAGE_TRANSPARENT },
    { 0x1234, 0x1234, 0x1234, 0x1234 },
};

// The tests call the inherited GetResourceId, which uses these two overrides: the first turns an
// owner kind into a row, the second finds the word for a property and that row.
class ImageLike : public COrvCmdTarget {
public:
    int MapOwnerKind(int kind) override
    {
        // The position in this array is the table row, so kind 5 is row 1 and kind 2 is row 2. The
        // order must match the columns of names in kImage.
        static const int kinds[] = { 1, 5, 2, 3, 4 };
        return OrvMapKey(kinds, 5, kind);
    }
    WORD LookupResourceId(int property, int row, int column) override
    {
        // Three properties, five rows, and 0 columns, which marks the table as two-dimensional.
        static const OrvResourceTable table = { kImage.ids, 3, 5, 0 };
        return OrvLookupResource(table, property, row, column);
    }
};

/* A three-dimensional table: two properties, two rows (kinds 9, 10), three
 * columns (indices 5, 6, 7). */
struct AxisTable {
    // Two properties of two rows of three columns, so a word is at (property * 2 + row) * 3 +
    // column. Property 0, row 1, column 1 is word 4, YMAX.
    WORD ids[12];
    WORD beyond[4];
};
// The 0xFFFF words are holes, combinations of property and column without a resource, and a lookup
// that hits one must answer ORV_NO_RESOURCE.
const AxisTable kAxis = {
    { XMIN, XMAX, XSCALE, YMIN, YMAX, YSCALE,
      XBAR_SPACING, 0xFFFF, XROTATION, YBAR_SPACING, 0xFFFF, YROTATION },
    { 0x1234, 0x1234, 0x1234, 0x1234 },
};

class AxisLike : public COrvCmdTarget {
public:
    int MapOwnerKind(int kind) override
    {
        static const int kinds[] = { 9, 10 };
        return OrvMapKey(kinds, 2, kind);
    }
    // Index 4 becomes column -1 and index 8 becomes column 3, so the range check is left to
    // OrvLookupResource, which the column tests rely on.
    int MapIndex(int index) override { return index - 5; }  /* deliberately unchecked */
    WORD LookupResourceId(int property, int row, int column) override
    {
        static const OrvResourceTable table = { kAxis.ids, 2, 2, 3 };
        return OrvLookupResource(table, property, row, column);
    }
};

// Each test gets a fresh control with its own chart and an empty call log. The control is a
// fixture member, so objects local to a test body are destroyed before it.
class Bound : public ::testing::Test {
protected:
    FakeControl control;
};

}  // namespace

/* ---- resource lookup ---- */

TEST(ResourceLookup, TwoDimensionalTable)
{
    struct Case {
        int property, kind;
        WORD id;
    } cases[] = {
        { 0, 1, IMAGE },
        { 0, 5, GRAPH_IMAGE },
        { 0, 4, LEGEND_IMAGE },
        { 1, 2, HEADER_IMAGE_LAYOUT },
        { 2, 3, FOOTER_IMAGE_TRANSPARENT },
        { 2, 4, LEGEND_IMAGE_TRANSPARENT },
        { 0, 7, ORV_NO_RESOURCE },   /* unmapped kind */
        { 0, -1, ORV_NO_RESOURCE },  /* unbound */
        { 3, 1, ORV_NO_RESOURCE },   /* past the last property: never the word beyond */
        { 5, 4, ORV_NO_RESOURCE },
        { -1, 1, ORV_NO_RESOURCE },
    };
    // The object is never bound, since the lookup works from the owner kind passed in and the
    // class's tables. The FALSE argument asks for ORV_NO_RESOURCE instead of an error.
    ImageLike image;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "property " << c.property << " kind " << c.kind);
        EXPECT_EQ(image.GetResourceId(c.property, c.kind, -1, FALSE), c.id);
    }
}

TEST(ResourceLookup, ThreeDimensionalTableChecksTheColumn)
{
    struct Case {
        int property, kind, index;
        WORD id;
    } cases[] = {
        { 0, 9, 5, XMIN },
        { 0, 9, 7, XSCALE },
        { 0, 10, 6, YMAX },
        { 1, 9, 5, XBAR_SPACING },
        { 1, 9, 6, ORV_NO_RESOURCE },  /* a hole of the table */
        { 1, 10, 7, YROTATION },
        { 0, 9, 8, ORV_NO_RESOURCE },  /* column 3 of 3 */
        { 1, 10, 9, ORV_NO_RESOURCE },
        { 0, 9, 4, ORV_NO_RESOURCE },  /* column -1 */
        { 2, 9, 5, ORV_NO_RESOURCE },  /* property 2 of 2 */
        { 0, 11, 5, ORV_NO_RESOURCE },
    };
    AxisLike axis;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "property " << c.property << " kind " << c.kind << " index " << c.index);
        // For property 0, kind 9 and index 8, a lookup without a column check would read word 3,
        // YMIN, a valid ID that belongs to the next row.
        EXPECT_EQ(axis.GetResourceId(c.property, c.kind, c.index, FALSE), c.id);
    }
}

TEST(ResourceLookup, BaseClassHasNoTable)
{
    // The base class supplies no table, so no kind can find a resource, not even the ones
    // ImageLike maps.
    COrvCmdTarget plain;
    for (int kind : { -1, 0, 1, 5, 16 })
        EXPECT_EQ(plain.GetResourceId(0, kind, -1, FALSE), ORV_NO_RESOURCE) << kind;
    Raised r = RaisedBy([&] { plain.GetResourceId(0, 1, -1, TRUE); });
    EXPECT_TRUE(r.raised);
    EXPECT_EQ(r.code, 10005);  /* no control: the 16-bit code form */
}

TEST_F(Bound, UnmappedPropertyRaisesNoSuchPropertyThroughTheControl)
{
    ImageLike image;
    image.Init(&control, &control, control.chart, 7, -1);
    EXPECT_EQ(image.GetResourceId(0, 7, -1, FALSE), ORV_NO_RESOURCE);
    Raised r = RaisedBy([&] { image.GetResourceId(0, 7, -1, TRUE); });
    ASSERT_TRUE(r.raised);
    // 0x2715 is 10005, the same code an unbound object raises, here in the low word of an HRESULT.
    EXPECT_EQ(r.status, (HRESULT)0x800A2715);
    EXPECT_EQ(r.text, L"Property does not exist.");
    // A property past the table fails just like an unmapped kind, and the pair that does exist
    // must not raise even though raising was asked for.
    EXPECT_TRUE(RaisedBy([&] { image.GetResourceId(3, 1, -1, TRUE); }).raised);
    EXPECT_FALSE(RaisedBy([&] { image.GetResourceId(0, 1, -1, TRUE); }).raised);
}

TEST(ResourceLookup, TableHelperRejectsBadShapes)
{
    // With a table of a single word, any row or column other than 0 is already outside it.
    const WORD one[] = { BORDER };
    EXPECT_EQ(OrvLookupResource({ nullptr, 1, 1, 0 }, 0, 0, 0), ORV_NO_RESOURCE);
    EXPECT_EQ(OrvLookupResource({ one, 1, 1, 0 }, 0, 0, 99), BORDER);  /* no column in two dimensions */
    // One column makes the table three-dimensional, and column 1 is then the first one past the
    // end. With 0 columns, as in the line before, even 99 is ignored.
    EXPECT_EQ(OrvLookupResource({ one, 1, 1, 1 }, 0, 0, 1), ORV_NO_RESOURCE);
    EXPECT_EQ(OrvLookupResource({ one, 1, 1, 0 }, 0, 1, 0), ORV_NO_RESOURCE);
    const int keys[] = { 4, 8 };
    EXPECT_EQ(OrvMapKey(keys, 2, 8), 1);
    EXPECT_EQ(OrvMapKey(keys, 2, 5), ORV_NO_ROW);
    // A null key list maps nothing, just as a null table above holds nothing.
    EXPECT_EQ(OrvMapKey(nullptr, 2, 4), ORV_NO_ROW);
}

/* ---- binding ---- */

TEST_F(Bound, InitStoresTheFiveValuesAndReturnsTheIndex)
{
    COrvCmdTarget object;
    EXPECT_EQ(object.GetOwnerKind(), -1);
    EXPECT_EQ(object.GetOwnerIndex(), -1);
    EXPECT_FALSE(object.IsConnected());
    // The control is passed twice, once as the control and once as the parent target. The last
    // argument is the owner index, which Init also returns.
    EXPECT_EQ(object.Init(&control, &control, control.chart, 9, 11), 11);
    EXPECT_EQ(object.GetControl(), &control);
    EXPECT_EQ(object.GetParentTarget(), &control);
    EXPECT_EQ(object.GetChart(), control.chart);
    EXPECT_EQ(object.GetOwnerKind(), 9);
    EXPECT_EQ(object.GetOwnerIndex(), 11);
    EXPECT_TRUE(object.IsConnected());
    EXPECT_TRUE(control.calls.empty());  /* binding writes and reports nothing */
    EXPECT_EQ(object.GetElementName(), L"<Unknown>");
    EXPECT_TRUE(object.IsDefault());

    object.IncUpdateCount();
    object.IncUpdateCount();
    EXPECT_EQ(object.GetUpdateCount(FALSE), 2);
    // TRUE resets the counter after reading it: this call still returns 2 and the next one 0.
    // FALSE only reads.
    EXPECT_EQ(object.GetUpdateCount(TRUE), 2);
    EXPECT_EQ(object.GetUpdateCount(FALSE), 0);
}

TEST_F(Bound, InitChildrenBindsWithIndexMinusOne)
{
    COrvCmdTarget object;
    object.InitChildren(&control, &control, control.chart, 4);
    EXPECT_EQ(object.GetOwnerKind(), 4);
    EXPECT_EQ(object.GetOwnerIndex(), -1);
}

/* ---- change notification ---- */

TEST_F(Bound, ChangedUnbatchedBatchedAndUnderARepaintHold)
{
    COrvCmdTarget object;
    object.Init(&control, &control, control.chart, 1, -1);

    // REPAINT 1 means the chart is not batched, so a change needs no pending mark and is reported
    // directly.
    control.chart->REPAINT = 1;
    object.Changed(1);
    EXPECT_EQ(control.calls, (Calls{ "SetModifiedAndRepaint(1)" }));

    control.calls.clear();
    control.chart->REPAINT = 0;
    object.Changed(1);
    // On a batched chart the pending change is registered before the modification is reported.
    EXPECT_EQ(control.calls, (Calls{ "SetPendingChange(1)", "SetModifiedAndRepaint(1)" }));

    control.calls.clear();
    object.SetRepaintHold(TRUE);
    EXPECT_TRUE(object.GetIsBatched());
    object.Changed(1);
    // The chart still counts as batched, but under a hold a change must not be registered as
    // pending, so only the report remains.
    EXPECT_EQ(control.calls, (Calls{ "SetModifiedAndRepaint(1)" }));

    control.calls.clear();
    object.SetRepaintHold(FALSE);
    // Releasing the hold leaves the chart unbatched although REPAINT was 0 before the hold was
    // taken, and the collected changes are shown by one refresh.
    EXPECT_FALSE(object.GetIsBatched());
    EXPECT_EQ(control.calls, (Calls{ "Refresh" }));
}

TEST_F(Bound, BatchingGoesThroughTheControl)
{
    COrvCmdTarget object;
    object.Init(&control, &control, control.chart, 1, -1);
    object.SetIsBatched(TRUE);
    // The flag on the chart follows the control: batching on clears REPAINT.
    EXPECT_EQ(control.chart->REPAINT, 0);
    EXPECT_TRUE(object.GetIsBatched());
    object.SetIsBatched(FALSE);
    EXPECT_FALSE(object.GetIsBatched());
    object.ReleaseGraph();
    // On a connected object ReleaseGraph adds the refresh at the end; switching batching off does
    // not refresh by itself.
    EXPECT_EQ(control.calls, (Calls{ "SetIsBatched(1)", "SetIsBatched(0)", "Refresh" }));
}

/* ---- resource wrappers ---- */

TEST_F(Bound, ShortValuesAreSignExtendedAndReadBackAsLow16Bits)
{
    COrvCmdTarget object;
    object.Init(&control, &control, control.chart, 1, -1);

    object.SetValue(TEXT_LINE_SHOW, 1);  /* a text resource: the chart wrapper refuses it */
    object.SetValue(BACKGROUND_COLOR, -2);
    long wide = 0;
    object.GetValue(BACKGROUND_COLOR, &wide);
    // Read back as a long, the value must still be -2; widening it without the sign would give
    // 65534.
    EXPECT_EQ(wide, -2);

    object.SetValueLong(BACKGROUND_COLOR, 0x12345);
    short low = 0;
    object.GetShortValue(BACKGROUND_COLOR, &low);
    // The short reader keeps only the low word, 0x2345, of 0x12345. The resource itself stays
    // whole, as the long read after it shows.
    EXPECT_EQ(low, 0x2345);
    object.GetValue(BACKGROUND_COLOR, &wide);
    EXPECT_EQ(wide, 0x12345);

    object.SetValueLong(BACKGROUND_COLOR, 0x1FFFE);
    object.GetShortValue(BACKGROUND_COLOR, &low);
    // The low word of 0x1FFFE is 0xFFFE, which is -2 as a signed short.
    EXPECT_EQ(low, -2);
    // Two SetValue and two SetValueLong calls, so the text resource that the chart refused is
    // reported too.
    EXPECT_EQ(control.calls.size(), 4u);  /* every write reports once */
}

TEST_F(Bound, DoublesGoAsDoublesWhateverTheCallerPasses)
{
    COrvCmdTarget object;
    object.Init(&control, &control, control.chart, 5, -1);
    object.SetValueDouble(PERSPECTIVE_DEPTH, 2.5);
    double d = 0;
    object.GetValue(PERSPECTIVE_DEPTH, &d);
    EXPECT_EQ(d, 2.5);
    long truncated = 0;
    object.GetValue(PERSPECTIVE_DEPTH, &truncated);
    // Reading a double resource into a long drops the fraction, 2.5 to 2, without rounding up.
    EXPECT_EQ(truncated, 2);

    /* A word given for a double resource, and pairs of mixed kinds in one list. */
    object.SetValueLong(PERSPECTIVE_DEPTH, 3);
    object.GetValue(PERSPECTIVE_DEPTH, &d);
    EXPECT_EQ(d, 3.0);
    control.calls.clear();
    // Each pair carries its own kind of number, so the integer 45 must reach YROTATION converted
    // to 45.0 and not as raw bits read as a double.
    object.SetValue4(OrvResValue(XROTATION, 30.0), OrvResValue(BACKGROUND_COLOR, 0x00FF00),
                     OrvResValue(YROTATION, 45), OrvResValue(LEGEND_SHOW, 0));
    double x = 0, y = 0;
    // The starting values differ from the expected ones, so a read that stores nothing fails the
    // comparison.
    long color = 0, show = 1;
    object.GetValue(XROTATION, &x);
    object.GetValue(YROTATION, &y);
    object.GetValue(BACKGROUND_COLOR, &color);
    object.GetValue(LEGEND_SHOW, &show);
    EXPECT_EQ(x, 30.0);
    EXPECT_EQ(y, 45.0);
    EXPECT_EQ(color, 0x00FF00);
    EXPECT_EQ(show, 0);
    EXPECT_EQ(control.calls, (Calls{ "SetModifiedAndRepaint(1)" }));  /* one list, one report */

    object.SetValue2(OrvResValue(ZROTATION, 10.0), OrvResValue(YSCALE, 2.0));
    object.SetValue3(OrvResValue(XSCALE, 3.0), OrvResValue(ZSCALE, 4.0), OrvResValue(FOREGROUND_COLOR, 0xFF));
    double z = 0, xs = 0, ys = 0, zs = 0;
    object.GetValue(ZROTATION, &z);
    object.GetValue(XSCALE, &xs);
    object.GetValue(YSCALE, &ys);
    object.GetValue(ZSCALE, &zs);
    EXPECT_EQ(z, 10.0);
    EXPECT_EQ(xs, 3.0);
    EXPECT_EQ(ys, 2.0);
    EXPECT_EQ(zs, 4.0);
}

TEST_F(Bound, LabelTextItemAndChartAreTwoFields)
{
    COrvCmdTarget label;
    label.Init(&control, &control, control.chart, 7, -1);
    /* No text item yet: the text wrappers refuse, the chart stays as it is. */
    Raised r = RaisedBy([&] { label.SetTextValueShort(TEXT_ADJUST, 1); });
    EXPECT_TRUE(r.raised);
    // 0x271C is 10012, the code also raised for an object without a control.
    EXPECT_EQ(r.status, (HRESULT)0x800A271C);

    // CreateText only returns the new item; the label uses it once SetTextItem has stored it.
    Orv3dTextItem* item = label.CreateText();
    ASSERT_NE(item, nullptr);
    label.SetTextItem(item);
    EXPECT_EQ(label.GetChart(), control.chart);
    label.SetTextValueShort(TEXT_ADJUST, 1);
    label.SetTextValue64(TEXT_ATTACH_POINT_X, 1.5);
    label.SetTextValue(TEXT_OFFSET_X, -7);
    short adjust = 0;
    double x = 0;
    long offset = 0;
    label.GetTextShortValue(TEXT_ADJUST, &adjust);
    label.GetTextValue(TEXT_ATTACH_POINT_X, &x);
    label.GetTextValue(TEXT_OFFSET_X, &offset);
    EXPECT_EQ(adjust, 1);
    EXPECT_EQ(x, 1.5);
    EXPECT_EQ(offset, -7);
    // Reading the structure directly shows that the wrapper wrote to the item itself.
    EXPECT_EQ(item->adjust, 1);

    /* The chart wrappers still write the chart. */
    label.SetValue(HEADER_ADJUST, 2);
    short header = 0;
    label.GetShortValue(HEADER_ADJUST, &header);
    EXPECT_EQ(header, 2);
    // The header got 2 while the item keeps 1, so a write sent to the wrong target would be
    // noticed on one side or the other.
    EXPECT_EQ(item->adjust, 1);

    label.DestroyText(item);
    // Destroying the item also clears the label's pointer, so a later text call raises an error
    // instead of reaching freed memory.
    EXPECT_EQ(label.GetTextItem(), nullptr);
    EXPECT_TRUE(RaisedBy([&] { label.SetTextValueShort(TEXT_ADJUST, 1); }).raised);
}

/* ---- engine operations ---- */

namespace {

// Derives from COrvStyleCacheHolder as well, the interface by which a style change finds a
// collection among its parents. It counts its resets so that a test can tell one from none or
// several.
class StyleCollection : public COrvCmdTarget, public COrvStyleCacheHolder {
public:
    void ResetCache() override { ++resets; }
    int resets = 0;
};

}  // namespace

TEST_F(Bound, EngineOperationsReachTheChartAndReport)
{
    COrvCmdTarget object;
    object.Init(&control, &control, control.chart, 6, -1);

    object.SetSeriesLabel(1, "Second");
    EXPECT_STREQ(Orv3dGetSeriesLabel(control.chart, 1), "Second");
    object.SetDataLabel(0, 0, "Row");
    // The results are read with the engine's own functions, not the object's, so these checks add
    // no entries to the call log.
    EXPECT_STREQ(Orv3dGetDataLabel(control.chart, 0, 0), "Row");
    object.SetXYColor(1, 2, 0xFF);
    EXPECT_EQ(Orv3dGetXYColor(control.chart, 1, 2), 0xFF);
    // The text field is not const, so the literal needs a cast.
    Orv3dValueLabel label = { 2.0, const_cast<char*>("two") };
    object.SetValueLabels(0, &label);
    double at = 2.0;
    Orv3dValueLabel* found = Orv3dGetNearestValueLabel(control.chart, 0, &at);
    ASSERT_NE(found, nullptr);
    EXPECT_STREQ(found->text, "two");
    EXPECT_EQ(object.InsertSeriesStyle(0, nullptr), 1);
    Orv3dSeriesStyle* style = Orv3dGetSeriesStyle(control.chart, 0);
    ASSERT_NE(style, nullptr);
    // The style is copied first, so the object is handed a separate record and not the chart's own
    // one.
    Orv3dSeriesStyle copy = *style;
    object.SetSeriesStyle(0, &copy);
    EXPECT_EQ(object.RemoveSeriesStyle(0), 1);
    EXPECT_NE(object.GetContourStyles(), nullptr);
    // Seven changing calls plus GetContourStyles, which is reported as well although its name
    // suggests a plain read.
    EXPECT_EQ(control.calls.size(), 8u);
}

TEST_F(Bound, ContourStyleChangeReachesTheNearestStyleCollection)
{
    StyleCollection styles;
    styles.Init(&control, &control, control.chart, 6, -1);
    COrvCmdTarget middle, style;
    middle.Init(&control, &styles, control.chart, 6, -1);
    // The parent chain is style, middle, styles, control. The middle object holds no cache, so the
    // search has to go past the immediate parent.
    style.Init(&control, &middle, control.chart, 6, 0);
    ASSERT_NE(style.GetContourStyles(), nullptr);

    OrvCStyle* first = Orv3dGetCStyle(control.chart, 0, 0);
    ASSERT_NE(first, nullptr);
    OrvCStyle changed = *first;
    // Only this field of the copy differs, so finding it in the chart afterwards proves that the
    // whole call went through.
    changed.fill_color = 0x123456;
    style.SetContourStyle(0, &changed, 0);
    EXPECT_EQ(styles.resets, 1);
    EXPECT_EQ(Orv3dGetCStyle(control.chart, 0, 0)->fill_color, 0x123456);

    /* Without a collection above, the walk stops at the control. */
    COrvCmdTarget lone;
    lone.Init(&control, &control, control.chart, 6, 0);
    lone.SetContourStyle(0, &changed, 0);
    EXPECT_EQ(styles.resets, 1);
}

TEST_F(Bound, EnumerationCheckGoesThroughTheControl)
{
    COrvCmdTarget object;
    object.Init(&control, &control, control.chart, 1, -1);
    EXPECT_TRUE(object.CallControl(4, ORV_ENUM_PLANE, TRUE));
    // With FALSE a value outside the enumeration gives a false result; with TRUE the same value 3
    // raises an error, as the next call shows.
    EXPECT_FALSE(object.CallControl(3, ORV_ENUM_PLANE, FALSE));
    Raised r = RaisedBy([&] { object.CallControl(3, ORV_ENUM_PLANE, TRUE); });
    EXPECT_EQ(r.status, (HRESULT)0x800A2713);
    EXPECT_EQ(r.text, L"Enumerated value not within range.");
    // The argument is an offset from 10000: 7 gives 10007, which is 0x2717.
    EXPECT_EQ(RaisedBy([&] { object.ThrowError(7); }).status, (HRESULT)0x800A2717);
    EXPECT_FALSE(object.GetGraphField());
    control.resetting = true;
    // The answer follows the control's resetting flag and is not stored in the object.
    EXPECT_TRUE(object.GetGraphField());
}

/* ---- arguments ---- */

TEST(OptionalArguments, IndexTable)
{
    COrvCmdTarget object;
    struct Case {
        const char* what;
        VARIANT v;
        long index;
        bool error;
    };
    // The by-reference variants store the addresses of these two, so they must live as long as the
    // case list.
    long four = 4;
    short nine = 9;
    std::vector<Case> cases;
    auto add = [&](const char* what, VARTYPE vt, auto set, long index, bool error) {
        Case c{ what, {}, index, error };
        VariantInit(&c.v);
        // The type is set before the callback fills in the value. None of the variants owns
        // memory, the string being null, so they can be copied into the list and never cleared.
        V_VT(&c.v) = vt;
        set(c.v);
        cases.push_back(c);
    };
    add("I4 1", VT_I4, [](VARIANT& v) { V_I4(&v) = 1; }, 0, false);
    add("I4 3", VT_I4, [](VARIANT& v) { V_I4(&v) = 3; }, 2, false);
    add("I2 5", VT_I2, [](VARIANT& v) { V_I2(&v) = 5; }, 4, false);
    add("I4 0", VT_I4, [](VARIANT& v) { V_I4(&v) = 0; }, -1, false);
    add("I4 -5 stays", VT_I4, [](VARIANT& v) { V_I4(&v) = -5; }, -5, false);
    add("I4 by reference", VT_I4 | VT_BYREF, [&](VARIANT& v) { V_I4REF(&v) = &four; }, 3, false);
    add("I2 by reference", VT_I2 | VT_BYREF, [&](VARIANT& v) { V_I2REF(&v) = &nine; }, 8, false);
    add("empty", VT_EMPTY, [](VARIANT&) {}, -2, false);
    add("omitted", VT_ERROR, [](VARIANT& v) { V_ERROR(&v) = DISP_E_PARAMNOTFOUND; }, -2, false);
    add("string", VT_BSTR, [](VARIANT& v) { V_BSTR(&v) = nullptr; }, -1, false);
    add("double", VT_R8, [](VARIANT& v) { V_R8(&v) = 2.0; }, -1, true);
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Indices count from 1 outside and from 0 inside, so 3 gives 2 and 0 gives -1, while a
        // negative number such as -5 passes unchanged. An empty or omitted argument gives -2, and
        // a type that is no index gives -1.
        EXPECT_EQ(object.GetOptionalIndex(&c.v, FALSE), c.index);
        Raised r = RaisedBy([&] { object.GetOptionalIndex(&c.v, TRUE); });
        // Only the double raises when errors are asked for; a string gives -1 either way, and so
        // do the numbers in range their own results.
        EXPECT_EQ(r.raised, c.error);
        if (c.error) {
            EXPECT_EQ(r.code, 10004);
        }
    }
}

TEST(OptionalArguments, DoubleTable)
{
    COrvCmdTarget object;
    double r8 = 2.25;
    float r4 = 1.5f;
    // These two are reached through a reference to a VARIANT, so the reader must look at the inner
    // type: the R8 is a number, while the I4 6 is an index and gives 5.
    VARIANT inner;
    VariantInit(&inner);
    V_VT(&inner) = VT_R8;
    V_R8(&inner) = -4.0;
    VARIANT innerInt;
    VariantInit(&innerInt);
    V_VT(&innerInt) = VT_I4;
    V_I4(&innerInt) = 6;

    struct Case {
        const char* what;
        VARTYPE vt;
        // A plain function pointer accepts only lambdas without captures, so the locals they refer
        // to are passed in as arguments.
        void (*set)(VARIANT&, double*, float*, VARIANT*, VARIANT*);
        BOOL isDouble;
        double number;
        long index;
    } cases[] = {
        { "R8", VT_R8, [](VARIANT& v, double*, float*, VARIANT*, VARIANT*) { V_R8(&v) = 0.5; }, TRUE, 0.5, 99 },
        { "R4", VT_R4, [](VARIANT& v, double*, float*, VARIANT*, VARIANT*) { V_R4(&v) = 0.25f; }, TRUE, 0.25, 99 },
        { "R8 by reference", VT_R8 | VT_BYREF,
          [](VARIANT& v, double* d, float*, VARIANT*, VARIANT*) { V_R8REF(&v) = d; }, TRUE, 2.25, 99 },
        { "R4 by reference", VT_R4 | VT_BYREF,
          [](VARIANT& v, double*, float* f, VARIANT*, VARIANT*) { V_R4REF(&v) = f; }, TRUE, 1.5, 99 },
        { "VARIANT by reference holding R8", VT_VARIANT | VT_BYREF,
          [](VARIANT& v, double*, float*, VARIANT* in, VARIANT*) { V_VARIANTREF(&v) = in; }, TRUE, -4.0, 99 },
        { "VARIANT by reference holding I4", VT_VARIANT | VT_BYREF,
          [](VARIANT& v, double*, float*, VARIANT*, VARIANT* in) { V_VARIANTREF(&v) = in; }, FALSE, 7.0, 5 },
        { "I4 3", VT_I4, [](VARIANT& v, double*, float*, VARIANT*, VARIANT*) { V_I4(&v) = 3; }, FALSE, 7.0, 2 },
        { "empty", VT_EMPTY, [](VARIANT&, double*, float*, VARIANT*, VARIANT*) {}, FALSE, 7.0, -2 },
        { "string", VT_BSTR, [](VARIANT& v, double*, float*, VARIANT*, VARIANT*) { V_BSTR(&v) = nullptr; }, FALSE,
          7.0, -1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VARIANT v;
        VariantInit(&v);
        V_VT(&v) = c.vt;
        c.set(v, &r8, &r4, &inner, &innerInt);
        // Both outputs start with marker values. A double must leave the index at 99 and anything
        // else must leave the number at 7.0, so only the output that applies is written.
        long index = 99;
        double number = 7.0;
        EXPECT_EQ(object.GetOptionalDouble(&v, &index, &number, FALSE), c.isDouble);
        EXPECT_EQ(number, c.number);
        EXPECT_EQ(index, c.index);
    }
}

/* ---- objects without a control ---- */

TEST(NotConnected, UnboundObjectRefusesEveryWrapper)
{
    // Init is never called, so there is neither a control nor a chart, and each wrapper must raise
    // before it would use one.
    COrvCmdTarget object;
    short s = 0;
    long l = 0;
    double d = 0;
    // Each entry keeps its call for later, so one loop can check that they all raise the same
    // error.
    std::vector<std::pair<const char*, std::function<void()>>> calls = {
        { "Changed", [&] { object.Changed(1); } },
        { "SetValue", [&] { object.SetValue(BORDER, 1); } },
        { "SetValueLong", [&] { object.SetValueLong(BORDER, 1); } },
        { "SetValueDouble", [&] { object.SetValueDouble(XROTATION, 1); } },
        { "SetValue2", [&] { object.SetValue2(OrvResValue(BORDER, 1), OrvResValue(XROTATION, 1.0)); } },
        { "GetValue", [&] { object.GetValue(BORDER, &l); } },
        { "GetValue double", [&] { object.GetValue(XROTATION, &d); } },
        { "GetShortValue", [&] { object.GetShortValue(BORDER, &s); } },
        { "SetTextValue", [&] { object.SetTextValue(TEXT_BORDER, 1); } },
        { "GetTextShortValue", [&] { object.GetTextShortValue(TEXT_BORDER, &s); } },
        { "SetSeriesLabel", [&] { object.SetSeriesLabel(0, "x"); } },
        { "InsertSeriesStyle", [&] { object.InsertSeriesStyle(0, nullptr); } },
        { "CreateText", [&] { object.CreateText(); } },
        { "GetContourStyles", [&] { object.GetContourStyles(); } },
        { "CallControl", [&] { object.CallControl(1, ORV_ENUM_PLANE, TRUE); } },
        { "GetIsBatched", [&] { object.GetIsBatched(); } },
        { "SetRepaintHold", [&] { object.SetRepaintHold(TRUE); } },
    };
    for (auto& c : calls) {
        SCOPED_TRACE(c.first);
        Raised r = RaisedBy(c.second);
        EXPECT_TRUE(r.raised);
        EXPECT_EQ(r.code, 10012);
        EXPECT_EQ(r.text, L"The object has been disconnected from its parent.");
    }
    // Unlike the wrappers above, this is allowed without a control and must return without
    // raising.
    object.ReleaseGraph();  /* nothing to refresh */
    EXPECT_EQ(object.GetParent(), nullptr);
}

TEST(NotConnected, ControlDetachesItsObjectsBeforeItGoes)
{
    // Held by pointer so that the control can be destroyed while objects bound to it still exist.
    auto control = std::make_unique<FakeControl>();
    COrvCmdTarget held, child;
    held.Init(control.get(), control.get(), control->chart, 7, -1);
    // The parent here is another object, not the control, yet the child counts among the control's
    // bound objects.
    child.Init(control.get(), &held, control->chart, 7, 3);
    EXPECT_EQ(control->BoundObjectCount(), 2);
    {
        COrvCmdTarget gone;
        gone.Init(control.get(), control.get(), control->chart, 1, -1);
        EXPECT_EQ(control->BoundObjectCount(), 3);
    }
    // An object destroyed first takes itself off the control's list; a stale entry would be
    // touched when the control goes.
    EXPECT_EQ(control->BoundObjectCount(), 2);
    control.reset();

    for (COrvCmdTarget* o : { &held, &child }) {
        EXPECT_EQ(o->GetControl(), nullptr);
        EXPECT_EQ(o->GetChart(), nullptr);
        // The child's parent, held, is still alive, but the link is cleared all the same, and each
        // object is back to its unbound state.
        EXPECT_EQ(o->GetParentTarget(), nullptr);
        EXPECT_EQ(o->GetOwnerKind(), -1);
        EXPECT_EQ(o->GetOwnerIndex(), -1);
        EXPECT_FALSE(o->IsConnected());
        // Calls on a detached object raise the same code as on one that was never bound.
        EXPECT_EQ(RaisedBy([&] { o->SetValue(BORDER, 2); }).code, 10012);
        EXPECT_EQ(RaisedBy([&] { o->Changed(1); }).code, 10012);
    }
}

TEST(NotConnected, RebindingMovesAnObjectToItsNewControl)
{
    FakeControl first, second;
    COrvCmdTarget object;
    object.Init(&first, &first, first.chart, 1, -1);
    // Binding again without a Detach in between must take the object off the first control's list;
    // otherwise both controls would count it and detach it later.
    object.Init(&second, &second, second.chart, 1, -1);
    EXPECT_EQ(first.BoundObjectCount(), 0);
    EXPECT_EQ(second.BoundObjectCount(), 1);
    // An explicit Detach has the same effect as the control's own end, but for this one object.
    object.Detach();
    EXPECT_EQ(second.BoundObjectCount(), 0);
    EXPECT_EQ(object.GetControl(), nullptr);
}
