// Setting resources: the clamp and refuse rules, the change bits, REPAINT
// batching, the list abort on a bad type byte, copies and fonts.
#include <gtest/gtest.h>

#include <windows.h>
#include <cmath>
#include <cstring>
#include <limits>

#include "orv3d.h"
#include "messages.h"

namespace {

// Lets ChartPtr release a chart through Orv3dDestroy, as plain delete would not undo Orv3dCreate.
struct ChartDeleter {
    void operator()(Orv3dGraph *chart) const { Orv3dDestroy(chart); }
};
using ChartPtr = std::unique_ptr<Orv3dGraph, ChartDeleter>;

// The second byte of a resource id is its type, and 7 marks a double. The id 0x4900 used further
// down has type 73 in the same way.
bool is_double(int id) { return ((id >> 8) & 0xFF) == 7; }

void set_number(Orv3dGraph *chart, int id, double value)
{
    // The list is variadic and the callee reads an argument according to the id's type byte. A
    // double passed for an integer id, or the reverse, would misread the argument and whatever
    // follows it. The final 0 ends the list.
    if (is_double(id))
        Orv3dSetValues(chart, id, value, 0);
    else
        Orv3dSetValues(chart, id, (int)value, 0);
}

double get_number(Orv3dGraph *chart, int id)
{
    if (is_double(id)) {
        // A value the tests do not expect, so a getter that writes nothing is noticed; the integer
        // branch starts from a marker for the same reason.
        double d = -999.0;
        Orv3dGetValues(chart, id, &d, 0);
        return d;
    }
    int32_t w = 0x7EEEEEEE;
    Orv3dGetValues(chart, id, &w, 0);
    return w;
}

// Counts the draws the chart window would make: only while REPAINT is on.
int draws;
// The change bits of the latest draw, since change_mask itself is cleared by drawing.
int drawn_bits;
void counting_redraw(Orv3dGraph *chart, int bits)
{
    // Bits are collected even while REPAINT is off, so a later draw covers them: a rotation (1)
    // followed by a header colour (2) leaves 3 waiting.
    chart->change_mask |= bits;
    if (!chart->REPAINT)
        return;
    draws++;
    drawn_bits = chart->change_mask;
    chart->change_mask = 0;
}

// Creates a chart for the test and installs counting_redraw as the process-wide redraw hook, so
// tests can tell both how often a draw happened and what it covered.
class Resources : public ::testing::Test {
protected:
    void SetUp() override
    {
        chart.reset(Orv3dCreate());
        ASSERT_TRUE(chart);
        orv3d_redraw_hook = counting_redraw;
        draws = 0;
        drawn_bits = 0;
        // Drops whatever bits creating the chart left behind, so the test sees just its own
        // changes.
        chart->change_mask = 0;
        orv3d_clear_last_message();
    }
    void TearDown() override
    {
        // The hook goes first, so destroying the chart cannot reach the counters, and the global
        // is not left set for other tests.
        orv3d_redraw_hook = nullptr;
        chart.reset();
    }
    ChartPtr chart;
};

const double nan_value = std::numeric_limits<double>::quiet_NaN();
const double inf_value = std::numeric_limits<double>::infinity();

struct RuleCase {
    const char *what;
    int id;
    // A row with NAN here depends on the chart's default. PERSPECTIVE_DEPTH, for instance, is
    // expected to stay at 2.5 without having been set.
    double before;   // set first (NAN: keep the default)
    double value;
    double expected;
};

class ResourceRules : public Resources, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(ResourceRules, ClampOrRefuse)
{
    const RuleCase c = GetParam();
    SCOPED_TRACE(c.what);
    // NaN never compares equal to itself, so the marker has to be tested with isnan.
    if (!std::isnan(c.before))
        set_number(chart.get(), c.id, c.before);
    set_number(chart.get(), c.id, c.value);
    // Compared exactly, without a tolerance, because the rules store either a value as given or a
    // fixed limit.
    EXPECT_EQ(c.expected, get_number(chart.get(), c.id));
}

// Bad input is treated in different ways depending on the resource. Some keep the old value, some
// move to the nearest limit, and AXIS_STROKE_SIZE returns to 80 from either side. XSCALE does two
// of these: 0 and below is refused, but 0.5 is raised to 1. Flag sets are masked: 7 & 3 = 3, 4 & 3
// = 0 and 15 & 7 = 7. A colour of -1 selects the resource's own standard colour.
INSTANTIATE_TEST_SUITE_P(
    Table, ResourceRules,
    ::testing::Values(
        RuleCase{"XSCALE -3 keeps the old value", XSCALE, 5.0, -3.0, 5.0},
        RuleCase{"XSCALE 0 keeps the old value", XSCALE, 5.0, 0.0, 5.0},
        RuleCase{"XSCALE 0.5 becomes 1", XSCALE, 5.0, 0.5, 1.0},
        RuleCase{"YSCALE 20000 becomes 10000", YSCALE, NAN, 20000.0, 10000.0},
        RuleCase{"ZSCALE -1 keeps", ZSCALE, 3.0, -1.0, 3.0},
        RuleCase{"ZSCALE 0.25 stored", ZSCALE, NAN, 0.25, 0.25},
        RuleCase{"VIEW_SCALE below 1/30 keeps", VIEW_SCALE, 2.0, 0.01, 2.0},
        RuleCase{"VIEW_SCALE above 30 keeps", VIEW_SCALE, 2.0, 31.0, 2.0},
        RuleCase{"VIEW_SCALE 30 stored", VIEW_SCALE, NAN, 30.0, 30.0},
        RuleCase{"PERSPECTIVE_DEPTH below 1 keeps", PERSPECTIVE_DEPTH, NAN, 0.5, 2.5},
        RuleCase{"PERSPECTIVE_DEPTH 1 stored", PERSPECTIVE_DEPTH, NAN, 1.0, 1.0},
        RuleCase{"BORDER_WIDTH 50 becomes 20", BORDER_WIDTH, NAN, 50, 20},
        RuleCase{"BORDER_WIDTH -4 becomes 0", BORDER_WIDTH, 5, -4, 0},
        RuleCase{"HEADER_BORDER_WIDTH 25 becomes 20", HEADER_BORDER_WIDTH, NAN, 25, 20},
        RuleCase{"LEGEND_BORDER_WIDTH -1 becomes 0", LEGEND_BORDER_WIDTH, NAN, -1, 0},
        RuleCase{"XBAR_SPACING 150 becomes 100", XBAR_SPACING, NAN, 150.0, 100.0},
        RuleCase{"YBAR_SPACING -1 becomes 0", YBAR_SPACING, NAN, -1.0, 0.0},
        RuleCase{"PROJECT_ZMIN keeps the low two bits", PROJECT_ZMIN, NAN, 7, 3},
        RuleCase{"PROJECT_ZMAX 4 becomes 0", PROJECT_ZMAX, NAN, 4, 0},
        RuleCase{"XGRID_LINES keeps the low three bits", XGRID_LINES, NAN, 15, 7},
        RuleCase{"GRAPH_WIDTH negative becomes positive", GRAPH_WIDTH, NAN, -300, 300},
        RuleCase{"GRAPH_HEIGHT positive stored", GRAPH_HEIGHT, NAN, 120, 120},
        RuleCase{"NUM_DISTN_LEVELS 150 becomes 100", NUM_DISTN_LEVELS, NAN, 150, 100},
        RuleCase{"NUM_DISTN_LEVELS -5 becomes 0", NUM_DISTN_LEVELS, NAN, -5, 0},
        RuleCase{"AXIS_STROKE_SIZE 5000 becomes 80", AXIS_STROKE_SIZE, 100, 5000, 80},
        RuleCase{"AXIS_STROKE_SIZE 0 becomes 80", AXIS_STROKE_SIZE, 100, 0, 80},
        RuleCase{"XMESH_FILTER negative becomes 0", XMESH_FILTER, NAN, -2, 0},
        RuleCase{"ZANNO_METHOD 2 reads back 1", ZANNO_METHOD, NAN, 2, 1},
        RuleCase{"LEGEND_STYLE 5 is no value", LEGEND_STYLE, NAN, 5, 2},
        RuleCase{"TYPE 7 is no value", TYPE, 1, 7, 1},
        RuleCase{"BACKGROUND_COLOR -1 becomes white", BACKGROUND_COLOR, 0x123456, -1, 0xFFFFFF},
        RuleCase{"SURFACE_TOP_COLOR -1 becomes light grey", SURFACE_TOP_COLOR, 0, -1, 0xD3D3D3},
        RuleCase{"FOREGROUND_COLOR -1 becomes black", FOREGROUND_COLOR, 0xFF, -1, 0},
        RuleCase{"HEADER_WIDTH is computed, never set", HEADER_WIDTH, NAN, 300, 0},
        RuleCase{"XROTATION NaN refused", XROTATION, 30.0, nan_value, 30.0},
        RuleCase{"ZMAX +Inf refused", ZMAX, 5.0, inf_value, 5.0},
        RuleCase{"PERSPECTIVE_DEPTH +Inf refused", PERSPECTIVE_DEPTH, NAN, inf_value, 2.5},
        RuleCase{"VIEW_XTRANSLATE -Inf refused", VIEW_XTRANSLATE, 0.25, -inf_value, 0.25},
        RuleCase{"XSCALE NaN refused", XSCALE, 4.0, nan_value, 4.0},
        RuleCase{"XMAX 1e308 stays legal", XMAX, 5.0, 1e308, 1e308}));

TEST_F(Resources, NonFiniteDoublesAreRefusedQuietlyWithResultZero)
{
    // With DEBUG on a complaint would be recorded, so the empty message checked below really means
    // that the refusal was silent.
    chart->DEBUG = 1;
    orv3d_clear_last_message();
    EXPECT_EQ(0, set_resource(chart.get(), XROTATION, 0, nan_value));
    EXPECT_EQ(0, set_resource(chart.get(), ZMIN, 0, -inf_value));
    EXPECT_EQ(0, chart->change_mask);
    EXPECT_STREQ("", orv3d_last_message());
    // A refused bound must not count as set by the user: the flag stays on and the axis keeps its
    // computed minimum.
    EXPECT_EQ(1, chart->ZMIN_USE_DEFAULT);
}

TEST_F(Resources, AxisBoundsClearTheirUseDefaultUnlessNotSet)
{
    // 1e308 is the bound's "not set" value. It is stored like other numbers but leaves the flag
    // on, whereas 4.0 turns it off.
    set_number(chart.get(), XMAX, 1e308);
    EXPECT_EQ(1, get_number(chart.get(), XMAX_USE_DEFAULT));
    set_number(chart.get(), XMAX, 4.0);
    EXPECT_EQ(0, get_number(chart.get(), XMAX_USE_DEFAULT));
    // The width is stored as 300, and a size given this way also ends the use of the default.
    set_number(chart.get(), GRAPH_WIDTH, -300);
    EXPECT_EQ(0, get_number(chart.get(), GRAPH_WIDTH_USE_DEFAULT));
}

TEST_F(Resources, PositionEqualToCurrentClearsUseDefaultButMarksNothing)
{
    // The number equals the position already stored, so the call reports no change. It still
    // clears the flag, because naming a position pins it even where the default would be the same.
    EXPECT_EQ(0, set_resource(chart.get(), HEADER_X, 27241, 0));
    EXPECT_EQ(0, chart->header.x_use_default);
    EXPECT_EQ(0, chart->change_mask);
}

TEST_F(Resources, MeshFilterIsCappedAtTheSurfaceDataCounts)
{
    Orv3dData *data = Orv3dMakeGridData(5, 4, -999.0, 1.0, 1.0, 0.0, 0.0, 1);
    ASSERT_NE(nullptr, data);
    // The data comes first in the list because pairs are applied in order and the filter limits
    // depend on the data's counts. On a 5 by 4 grid the two filters of 9 become 5 and 4.
    Orv3dSetValues(chart.get(), SURFACE_DATA, data, XMESH_FILTER, 9, YMESH_FILTER, 9, 0);
    EXPECT_EQ(5, get_number(chart.get(), XMESH_FILTER));
    EXPECT_EQ(4, get_number(chart.get(), YMESH_FILTER));
    EXPECT_EQ(1, chart->data_styles.count);  // grown to the one series of grid data
    // Takes the data off the chart before it is freed. The cast makes the argument pointer-sized,
    // which a plain 0 in a variadic call would not be, and a null in value position does not end
    // the list.
    Orv3dSetValues(chart.get(), SURFACE_DATA, (Orv3dData *)nullptr, 0);
    Orv3dFreeData(data, 1);
}

struct BitsCase {
    int id;
    double value;
    // Bits of change_mask: header resources mark 2, footer 4, legend 8, and settings of the plot
    // itself 1. Several can combine, up to 31 for everything.
    int bits;
};

class ChangeBits : public Resources, public ::testing::WithParamInterface<BitsCase> {};

TEST_P(ChangeBits, MarkedWhenTheValueChanges)
{
    const BitsCase c = GetParam();
    SCOPED_TRACE(orv3d_resource_name(c.id));
    // Without the hook nothing clears the mask after the set, so it can be read here directly.
    orv3d_redraw_hook = nullptr;
    chart->change_mask = 0;
    set_number(chart.get(), c.id, c.value);
    EXPECT_EQ(c.bits, chart->change_mask);
    chart->change_mask = 0;
    // The second set must leave the mask at 0. For the first one to mark anything, a row's value
    // has to differ from the default.
    set_number(chart.get(), c.id, c.value);  // the same value again
    EXPECT_EQ(0, chart->change_mask);
}

// Axis bounds and drop lines give 25 = 16 + 8 + 1, so the legend is redone along with the plot,
// and PROJECT_ZMIN gives 9 = 8 + 1. PREVIEW_METHOD is the row that expects 0: it can change
// without a redraw.
INSTANTIATE_TEST_SUITE_P(
    Table, ChangeBits,
    ::testing::Values(BitsCase{DEBUG, 1, 31}, BitsCase{DRAW_ZONES, 1, 31}, BitsCase{SOLID_SURFACE, 1, 1},
                      BitsCase{LEGEND_SHOW, 0, 8}, BitsCase{HEADER_IMAGE_TRANSPARENT, 1, 2},
                      BitsCase{FOOTER_IMAGE_TRANSPARENT, 1, 4}, BitsCase{DRAW_DROP_LINES, 1, 25},
                      BitsCase{BACKGROUND_COLOR, 0xFF, 31}, BitsCase{GRAPH_BACKGROUND_COLOR, 0xFF, 1},
                      BitsCase{HEADER_FOREGROUND_COLOR, 0xFF, 2}, BitsCase{FOOTER_BACKGROUND_COLOR, 0xFF, 4},
                      BitsCase{LEGEND_FOREGROUND_COLOR, 0xFF, 8}, BitsCase{BORDER_WIDTH, 5, 31},
                      BitsCase{HEADER_BORDER_WIDTH, 5, 2}, BitsCase{NUM_DISTN_LEVELS, 20, 31},
                      BitsCase{PROJECT_ZMIN, 1, 9}, BitsCase{XGRID_LINES, 1, 1},
                      BitsCase{LEGEND_LABEL_FILTER, 3, 8}, BitsCase{FOOTER_X, 10, 4},
                      BitsCase{LEGEND_Y, 10, 8}, BitsCase{XMAX, 10.0, 25}, BitsCase{ZMIN, -1.0, 25},
                      BitsCase{XROTATION, 10.0, 1}, BitsCase{XBAR_SPACING, 50.0, 1},
                      BitsCase{TYPE, 1, 31}, BitsCase{FONT_ROTATION, 1, 31}, BitsCase{ZONE_METHOD, 1, 1},
                      BitsCase{HEADER_ADJUST, 1, 2}, BitsCase{FOOTER_BORDER, 1, 4},
                      BitsCase{LEGEND_ANCHOR, 16, 8}, BitsCase{PREVIEW_METHOD, 100, 0},
                      BitsCase{GRAPH_Y_USE_DEFAULT, 0, 1}, BitsCase{LEGEND_X_USE_DEFAULT, 0, 8}));

TEST_F(Resources, AxisUseDefaultMarksOnlyWhenTurnedOn)
{
    orv3d_redraw_hook = nullptr;
    // The result and the mask are separate answers. Turning the flag off is a change (1) but
    // leaves the bound as it is, so nothing is marked; turning it on may move the bound and marks
    // 25.
    EXPECT_EQ(1, set_resource(chart.get(), XMIN_USE_DEFAULT, 0, 0));
    EXPECT_EQ(0, chart->change_mask);
    EXPECT_EQ(1, set_resource(chart.get(), XMIN_USE_DEFAULT, 1, 0));
    EXPECT_EQ(25, chart->change_mask);
}

TEST_F(Resources, RepaintOffBatchesListsIntoOneDraw)
{
    // Switched off in a list of its own, REPAINT stays off when that list ends, so the following
    // lists only collect bits.
    Orv3dSetValues(chart.get(), REPAINT, 0, 0);
    Orv3dSetValues(chart.get(), XROTATION, 10.0, 0);
    Orv3dSetValues(chart.get(), HEADER_FOREGROUND_COLOR, 0xFF, LEGEND_SHOW, 0, 0);
    Orv3dSetValues(chart.get(), FOOTER_BORDER, 2, 0);
    EXPECT_EQ(0, draws);
    EXPECT_EQ(0, chart->REPAINT);
    Orv3dSetValues(chart.get(), REPAINT, 1, 0);
    EXPECT_EQ(1, draws);
    // The collected bits come to 1 + 2 + 8 + 4 = 15. The draw covers 31 because switching REPAINT
    // on marks everything.
    EXPECT_EQ(31, drawn_bits);
    EXPECT_EQ(1, chart->REPAINT);
}

TEST_F(Resources, RepaintAsLastPairOfABatchDrawsOnceWithAllBits)
{
    // The 0 given inside the list must outlast it: at its end the list may not put REPAINT back to
    // the 1 it found.
    Orv3dSetValues(chart.get(), REPAINT, 0, XROTATION, 10.0, 0);
    Orv3dSetValues(chart.get(), HEADER_FOREGROUND_COLOR, 0xFF, 0);
    EXPECT_EQ(0, draws);
    EXPECT_EQ(1 | 2, chart->change_mask);
    Orv3dSetValues(chart.get(), LEGEND_SHOW, 0, REPAINT, 1, 0);
    // Switching on and reaching the end of the list together cause one draw, not one each.
    EXPECT_EQ(1, draws);
}

TEST_F(Resources, EachListDrawsOnceWhileRepaintIsOn)
{
    // Both rotations mark bit 1 and the header colour marks 2, so three changes end in one draw
    // with 3.
    Orv3dSetValues(chart.get(), XROTATION, 10.0, YROTATION, 5.0, HEADER_FOREGROUND_COLOR, 0xFF, 0);
    EXPECT_EQ(1, draws);
    EXPECT_EQ(1 | 2, drawn_bits);
    EXPECT_EQ(1, chart->REPAINT);  // REPAINT was off only during the list
}

TEST_F(Resources, UnknownTypeByteEndsTheListAndRestoresRepaint)
{
    chart->DEBUG = 1;
    orv3d_clear_last_message();
    // The size of an argument of unknown type cannot be known, so the list cannot skip it and has
    // to stop. XROTATION, before the bad id, is applied; the pairs behind it are not.
    Orv3dSetValues(chart.get(), XROTATION, 10.0, 0x4900 /* type 73 */, 1, YROTATION, 20.0,
                   HEADER_FOREGROUND_COLOR, 0xFF, 0);
    EXPECT_STREQ("Orv3dSetValues: Unknown resource type", orv3d_last_message());
    EXPECT_EQ(10.0, chart->XROTATION);
    EXPECT_EQ(0.0, chart->YROTATION);
    EXPECT_EQ(-1, chart->header.foreground);
    EXPECT_EQ(1, chart->REPAINT);
    // The stopped list does not draw, although XROTATION has already changed.
    EXPECT_EQ(0, draws);
}

TEST_F(Resources, TextResourcesAreRefusedInChartLists)
{
    // A valid font, so that the refusal is due to the kind of resource and not to a bad handle.
    HFONT font = CreateFontA(-20, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    EXPECT_EQ(0, set_resource(chart.get(), TEXT_FONT, (intptr_t)font, 0));
    EXPECT_EQ(0, set_resource(chart.get(), TEXT_SHOW, 0, 0));
    EXPECT_EQ(0, chart->change_mask);
    DeleteObject(font);

    chart->DEBUG = 1;
    int32_t w = 5;
    Orv3dGetValues(chart.get(), TEXT_SHOW, &w, 0);
    // The refused read overwrites the 5 with 0, so a caller does not go on with a stale value.
    EXPECT_EQ(0, w);
    EXPECT_STREQ("get_resource: Not expecting a text resource", orv3d_last_message());
    // An id the function does not handle gives -1, unlike the 0 for a text resource that is known
    // but refused here.
    EXPECT_EQ(-1, set_resource(chart.get(), IMAGE_OBSOLETE, (intptr_t) "a.bmp", 0));
}

TEST_F(Resources, StringsAndListsAreCopied)
{
    // Writable arrays, because the test overwrites them after the set to show that the chart kept
    // its own text. The replacements have the same lengths and so fit.
    char title[] = "Title";
    char line1[] = "one";
    char line2[] = "two";
    char *lines[] = {line1, line2, nullptr};
    Orv3dSetValues(chart.get(), XAXIS_TITLE, title, HEADER_STRINGS, lines, 0);
    strcpy(title, "Other");
    strcpy(line1, "ONE");
    const char *got = nullptr;
    char **got_lines = nullptr;
    Orv3dGetValues(chart.get(), XAXIS_TITLE, &got, HEADER_STRINGS, &got_lines, 0);
    EXPECT_STREQ("Title", got);
    EXPECT_NE(title, got);
    ASSERT_NE(nullptr, got_lines);
    EXPECT_NE(lines, got_lines);
    EXPECT_STREQ("one", got_lines[0]);
    EXPECT_STREQ("two", got_lines[1]);
    EXPECT_EQ(nullptr, got_lines[2]);
    EXPECT_EQ(2, chart->header.line_count);

    // equal text changes nothing
    chart->change_mask = 0;
    // The pointer is a new one but the text is equal, and text is what is compared, so the result
    // is 0. Null removes the title and counts as a change.
    EXPECT_EQ(0, set_resource(chart.get(), XAXIS_TITLE, (intptr_t) "Title", 0));
    EXPECT_EQ(1, set_resource(chart.get(), XAXIS_TITLE, 0, 0));
    EXPECT_EQ(nullptr, chart->XAXIS_TITLE);
}

TEST_F(Resources, ContourStylesAreCopiedAndEmptyReinstallsDefaults)
{
    OrvCStyle a = {0x0000FF, 0, 2, 4}, b = {0x00FF00, 0, 1, 2};
    OrvCStyle *list[] = {&a, &b, nullptr};
    Orv3dSetValues(chart.get(), CONTOUR_STYLES, list, 0);
    // Changing the caller's style after the call must not reach the chart, which still has
    // 0x0000FF.
    a.fill_color = 0x123456;
    ASSERT_EQ(2, chart->contour_style_count);
    EXPECT_NE(&a, chart->CONTOUR_STYLES[0]);
    EXPECT_EQ(0x0000FF, chart->CONTOUR_STYLES[0]->fill_color);
    EXPECT_EQ(4, chart->CONTOUR_STYLES[0]->line_pattern);

    // A list with nothing before its null end and a null list are treated alike: both bring back
    // the 100 default styles rather than leaving the chart with none.
    OrvCStyle *empty[] = {nullptr};
    Orv3dSetValues(chart.get(), CONTOUR_STYLES, empty, 0);
    EXPECT_EQ(100, chart->contour_style_count);
    Orv3dSetValues(chart.get(), CONTOUR_STYLES, (OrvCStyle **)nullptr, 0);
    EXPECT_EQ(100, chart->contour_style_count);
    EXPECT_EQ(0xFF0000, chart->CONTOUR_STYLES[0]->fill_color);
}

TEST_F(Resources, DistributionTableIsCheckedCopiedAndSorted)
{
    chart->DEBUG = 1;
    // A count of 3 without values is refused with a message, and the chart keeps the table it had,
    // here none.
    OrvDistTable corrupt = {3, nullptr};
    orv3d_clear_last_message();
    EXPECT_EQ(0, set_resource(chart.get(), DISTN_TABLE, (intptr_t)&corrupt, 0));
    EXPECT_STREQ("Corrupted distn table: Not changed", orv3d_last_message());
    EXPECT_EQ(nullptr, chart->DISTN_TABLE);

    // Sorting and dropping the repeated 2.0 turns the four values into 1, 2, 3. The 99.0 written
    // afterwards stays in the caller's array.
    double values[] = {3.0, 1.0, 2.0, 2.0};
    OrvDistTable table = {4, values};
    Orv3dSetValues(chart.get(), DISTN_TABLE, &table, DISTN_METHOD, 1, 0);
    values[0] = 99.0;
    ASSERT_NE(nullptr, chart->DISTN_TABLE);
    ASSERT_EQ(3, chart->DISTN_TABLE->count);
    EXPECT_EQ(1.0, chart->DISTN_TABLE->values[0]);
    EXPECT_EQ(3.0, chart->DISTN_TABLE->values[2]);
    EXPECT_EQ(3, chart->level_count);  // from the table once the method is 1
}

TEST_F(Resources, ValueLabelsAreSortedWithOneLabelPerValue)
{
    char a[] = "three", b[] = "one", c[] = "again";
    // Four labels become two: the one at 2.0 has no text and is dropped, and 3.0 occurs twice but
    // is kept once. The rest is ordered by value, with a null entry after the last.
    Orv3dValueLabel l1 = {3.0, a}, l2 = {1.0, b}, l3 = {3.0, c}, l4 = {2.0, nullptr};
    Orv3dValueLabel *list[] = {&l1, &l2, &l3, &l4, nullptr};
    Orv3dSetValues(chart.get(), XVALUE_LABELS, list, 0);
    ASSERT_EQ(2, chart->xvalue_label_count);
    EXPECT_EQ(1.0, chart->XVALUE_LABELS[0]->value);
    EXPECT_STREQ("one", chart->XVALUE_LABELS[0]->text);
    EXPECT_EQ(3.0, chart->XVALUE_LABELS[1]->value);
    EXPECT_EQ(nullptr, chart->XVALUE_LABELS[2]);
}

TEST_F(Resources, GridLineStyleIsCopiedAndUseDefaultRestoresIt)
{
    Orv3dLineStyle dotted = {4, 0xFF, 3};
    Orv3dSetValues(chart.get(), YGRID_LINE_STYLE, &dotted, GRAPH_FOREGROUND_COLOR, 0x00FF00, 0);
    const Orv3dLineStyle *got = nullptr;
    Orv3dGetValues(chart.get(), YGRID_LINE_STYLE, &got, 0);
    ASSERT_NE(nullptr, got);
    EXPECT_NE(&dotted, got);
    EXPECT_EQ(4, got->pattern);
    EXPECT_EQ(0, chart->ygrid_style.use_default);
    Orv3dSetValues(chart.get(), YGRID_LINE_STYLE_USE_DEFAULT, 1, 0);
    // Read through the pointer fetched before the flag was set: the chart rewrites its own style
    // in place. The default is pattern 2, width 1 and the graph's foreground colour, set above to
    // 0x00FF00.
    EXPECT_EQ(2, got->pattern);
    EXPECT_EQ(0x00FF00, got->color);
    EXPECT_EQ(1, got->width);
}

TEST_F(Resources, SeriesStylesCopyAndUseDefaultFlag)
{
    Orv3dSeriesStyle s = {{2, 0xFF, 1}, 3, 0, 7};
    Orv3dSeriesStyle *list[] = {&s, nullptr};
    // Supplying a list turns the use-default flag off by itself. Turning the flag on again
    // discards the list, leaving a count of 0 and a null pointer.
    Orv3dSetValues(chart.get(), DATA_STYLES, list, 0);
    EXPECT_EQ(1, chart->data_styles.count);
    EXPECT_EQ(0, chart->data_styles.use_default);
    Orv3dSetValues(chart.get(), DATA_STYLES_USE_DEFAULT, 1, 0);
    EXPECT_EQ(0, chart->data_styles.count);
    EXPECT_EQ(nullptr, chart->data_styles.list);
    Orv3dSetValues(chart.get(), DATA_STYLES_USE_DEFAULT, 0, 0);  // no list: stays 1
    EXPECT_EQ(1, chart->data_styles.use_default);
}

TEST_F(Resources, FontHandleIsReplacedByTheChartsOwnFont)
{
    HFONT font = CreateFontA(-30, 0, 0, 0, FW_BOLD, 1, 0, 0, 0, 0, 0, 0, 0, "Arial");
    ASSERT_NE(nullptr, font);
    Orv3dSetValues(chart.get(), HEADER_FONT, font, AXIS_FONT, font, 0);
    // The caller may delete its font straight after the call, because the chart makes a font of
    // its own from the description. The handle read back must therefore differ and still answer
    // GetObjectA.
    DeleteObject(font);
    HFONT got = nullptr;
    Orv3dGetValues(chart.get(), HEADER_FONT, &got, 0);
    ASSERT_NE(nullptr, got);
    EXPECT_NE(font, got);
    LOGFONTA lf;
    ASSERT_EQ((int)sizeof lf, GetObjectA(got, sizeof lf, &lf));
    EXPECT_EQ(-30, lf.lfHeight);
    EXPECT_EQ(700, lf.lfWeight);
    // The precision is held in the low three bits. The axis font is restricted to TrueType,
    // whatever precision the caller's font asked for.
    EXPECT_EQ(OUT_TT_ONLY_PRECIS, chart->axis_font.logfont.lfOutPrecision & 7);
}

TEST_F(Resources, FontHandleWithoutLogfontChangesNothing)
{
    HFONT before = chart->legend_font.handle;
    LOGFONTA lf_before = chart->legend_font.logfont;
    HFONT dead = CreateFontA(-30, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    DeleteObject(dead);
    HBRUSH brush = CreateSolidBrush(0xFF);
    // Three handles that yield no font description: a deleted font, a made-up number and a live
    // object of another kind.
    const HGDIOBJ bad[] = {dead, (HGDIOBJ)(intptr_t)0x12345678, brush};
    for (HGDIOBJ h : bad) {
        // With a null buffer GetObjectA returns the size it would need, and for a font that is the
        // size of LOGFONTA. Such a handle would be accepted, so it is left out of the check.
        if (GetObjectA(h, sizeof(LOGFONTA), nullptr) == (int)sizeof(LOGFONTA))
            continue;  // the system still knows it as a font
        EXPECT_EQ(0, set_resource(chart.get(), LEGEND_FONT, (intptr_t)h, 0));
    }
    DeleteObject(brush);
    EXPECT_EQ(before, chart->legend_font.handle);
    // Handle and description are both compared, since a half-finished change could alter one
    // without the other.
    EXPECT_EQ(0, memcmp(&lf_before, &chart->legend_font.logfont, sizeof lf_before));
    EXPECT_EQ(0, chart->change_mask);
    EXPECT_EQ(0, set_resource(chart.get(), LEGEND_FONT, 0, 0));
}

TEST_F(Resources, ImageNameChangeDropsTheLoadedImage)
{
    Orv3dSetValues(chart.get(), GRAPH_IMAGE, "a.bmp", 0);
    // Puts an empty image record in place of a loaded one, so no bitmap file is needed. The same
    // name must keep the record; a different name drops it and clears the pointer.
    chart->graph_image.loaded = (Orv3dLoadedImage *)calloc(1, sizeof(Orv3dLoadedImage));
    chart->change_mask = 0;
    EXPECT_EQ(0, set_resource(chart.get(), GRAPH_IMAGE, (intptr_t) "a.bmp", 0));
    EXPECT_NE(nullptr, chart->graph_image.loaded);
    EXPECT_EQ(1, set_resource(chart.get(), GRAPH_IMAGE, (intptr_t) "b.bmp", 0));
    EXPECT_EQ(nullptr, chart->graph_image.loaded);
    const char *name = nullptr;
    // Reading through the obsolete id gives the same, current name as GRAPH_IMAGE.
    Orv3dGetValues(chart.get(), GRAPH_IMAGE_OBSOLETE, &name, 0);
    EXPECT_STREQ("b.bmp", name);
}

// Adds a text item, filled in by hand and tied to the chart, with a few non-zero starting values
// so that a refused or skipped change can be told from an applied one.
class TextItemResources : public Resources {
protected:
    void SetUp() override
    {
        // The base fixture must run first, because the item needs the chart it creates.
        Resources::SetUp();
        memset(&item, 0, sizeof item);
        item.chart = chart.get();
        item.TEXT_PLANE = 2;
        item.font.stroke_size = 80;
        item.border_width = 2;
        item.TEXT_LINE_SHOW = 1;
    }
    void TearDown() override
    {
        // The item refers to the chart, so it is released before the base fixture destroys it.
        free_text_item(&item);
        Resources::TearDown();
    }
    Orv3dTextItem item;
};

TEST_F(TextItemResources, RulesOfTextItems)
{
    // Plane 1 is refused and the starting value 2 stays, while 4 is accepted. A border width of 99
    // is cut to the limit of 20, as for the chart's own borders.
    Orv3dTextSetValues(&item, TEXT_PLANE, 1, 0);
    EXPECT_EQ(2, item.TEXT_PLANE);
    Orv3dTextSetValues(&item, TEXT_PLANE, 4, TEXT_BORDER_WIDTH, 99, TEXT_STROKE_SIZE, 5000, 0);
    EXPECT_EQ(4, item.TEXT_PLANE);
    EXPECT_EQ(20, item.border_width);
    EXPECT_EQ(80, item.font.stroke_size);
    // The NaN is refused for Y alone: X from the same list is stored, and Y keeps the 0.0 of the
    // zeroed item.
    Orv3dTextSetValues(&item, TEXT_ATTACH_POINT_X, 2.5, TEXT_ATTACH_POINT_Y, nan_value, 0);
    EXPECT_EQ(2.5, item.TEXT_ATTACH_POINT_X);
    EXPECT_EQ(0.0, item.TEXT_ATTACH_POINT_Y);
    double x = 0;
    Orv3dTextGetValues(&item, TEXT_ATTACH_POINT_X, &x, 0);
    EXPECT_EQ(2.5, x);

    chart->change_mask = 0;
    // A list draws at its end, so the bits are found in drawn_bits. The direct call further down
    // does not draw and leaves them in change_mask.
    Orv3dTextSetValues(&item, TEXT_ATTACH_METHOD, 1, 0);
    EXPECT_EQ(31, drawn_bits);
    chart->change_mask = 0;
    EXPECT_EQ(1, text_set_resource(&item, TEXT_ATTACH_METHOD, 2, 0));
    EXPECT_EQ(31, chart->change_mask);  // leaving the pixel method repaints everything
}

TEST_F(TextItemResources, ChartResourcesAreRefusedInTextLists)
{
    chart->DEBUG = 1;
    HFONT font = CreateFontA(-20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    EXPECT_EQ(0, text_set_resource(&item, HEADER_FONT, (intptr_t)font, 0));
    DeleteObject(font);
    // The same split as for charts: 0 for a resource of the other kind, -1 for an id that is
    // unknown here.
    EXPECT_EQ(-1, text_set_resource(&item, TEXT_IMAGE_OBSOLETE, (intptr_t) "x", 0));
    EXPECT_STREQ("Error in text_set_resource: Unknown resource", orv3d_last_message());
    EXPECT_EQ(-1, text_set_resource(&item, 0x0A00, 1, 0));
    int32_t w = 3;
    Orv3dTextGetValues(&item, HEADER_X, &w, 0);
    EXPECT_EQ(0, w);
    EXPECT_STREQ("get_resource: Expecting a text resource", orv3d_last_message());
    // The bad type byte stops the list before TEXT_LINE_SHOW is reached, so that flag keeps the 1
    // from SetUp.
    Orv3dTextSetValues(&item, TEXT_SHOW, 0, 0x0300 /* type 3 */, nullptr, TEXT_LINE_SHOW, 0, 0);
    EXPECT_STREQ("Orv3dTextSetValues: Unknown resource type", orv3d_last_message());
    EXPECT_EQ(0, item.TEXT_SHOW);
    EXPECT_EQ(1, item.TEXT_LINE_SHOW);  // after the bad type byte nothing more was applied
}

}  // namespace
