// One-element entry points: series and data labels, axis value labels,
// series styles and the picking entry points without a chart.
#include <gtest/gtest.h>

#include <windows.h>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "orv3d.h"
#include "entry.h"

namespace {

// Lets unique_ptr release a chart through Orv3dDestroy, also when an ASSERT leaves a test early.
struct ChartDeleter {
    void operator()(Orv3dGraph *chart) const { Orv3dDestroy(chart); }
};
using ChartPtr = std::unique_ptr<Orv3dGraph, ChartDeleter>;
struct DataDeleter {
    void operator()(Orv3dData *d) const { Orv3dFreeData(d, 1); }
};
using DataPtr = std::unique_ptr<Orv3dData, DataDeleter>;

// Counts the redraws the entry points ask for and their bits.
struct RedrawLog {
    // Static because the hook is a plain function pointer with no object behind it. All logs share
    // this list, so two of them must not be alive at once.
    static std::vector<int> bits;
    static void hook(Orv3dGraph *, int b) { bits.push_back(b); }
    void (*saved)(Orv3dGraph *, int);
    // Remembers the hook in place, empties the shared list so that no bits of an earlier test
    // remain, and then installs its own hook. The destructor puts the remembered one back.
    RedrawLog() : saved(orv3d_redraw_hook) { bits.clear(); orv3d_redraw_hook = hook; }
    ~RedrawLog() { orv3d_redraw_hook = saved; }
};
std::vector<int> RedrawLog::bits;

// The log is a member, so its hook is installed before SetUp creates the chart. Members go in
// reverse order, so the old hook is back before the chart is destroyed; swapping the two members
// would change that.
class EntryTest : public ::testing::Test {
protected:
    void SetUp() override { chart.reset(Orv3dCreate()); ASSERT_NE(chart, nullptr); }
    ChartPtr chart;
    RedrawLog log;
};

TEST_F(EntryTest, SeriesLabelGrowsAnEmptyList)
{
    // Index 3 in an empty list makes four entries: 0 to 2 become empty strings, 3 gets the text,
    // and slot 4 holds the ending null.
    Orv3dSetSeriesLabel(chart.get(), 3, "Fourth");
    ASSERT_EQ(chart->legend_string_count, 4);
    for (int i = 0; i < 3; i++)
        EXPECT_STREQ(Orv3dGetSeriesLabel(chart.get(), i), "") << i;
    EXPECT_STREQ(Orv3dGetSeriesLabel(chart.get(), 3), "Fourth");
    EXPECT_EQ(chart->LEGEND_STRINGS[4], nullptr);
    // Index 4 is the slot of the ending null and -1 lies before the list. Both give null, which
    // sets them apart from the empty string of an unset entry.
    EXPECT_EQ(Orv3dGetSeriesLabel(chart.get(), 4), nullptr);
    EXPECT_EQ(Orv3dGetSeriesLabel(chart.get(), -1), nullptr);
    // Filling four entries asks for one redraw, not four. The check stands before the next set
    // call, so the log holds the growing call alone.
    EXPECT_EQ(RedrawLog::bits, std::vector<int>{ 8 });

    Orv3dSetSeriesLabel(chart.get(), 1, "Second");
    EXPECT_STREQ(Orv3dGetSeriesLabel(chart.get(), 1), "Second");
    EXPECT_EQ(chart->legend_string_count, 4);
}

TEST_F(EntryTest, StringListRefusals)
{
    // In turn: an index before the list, a null text, an index whose count (index + 1) would
    // overflow an int, and the first index past the limit.
    struct { int index; const char *text; } cases[] = {
        { -1, "x" }, { 2, nullptr }, { 0x7FFFFFFF, "x" }, { ORV3D_MAX_LIST_INDEX + 1, "x" },
    };
    for (auto &c : cases) {
        Orv3dSetSeriesLabel(chart.get(), c.index, c.text);
        Orv3dSetDataLabel(chart.get(), 0, c.index, c.text);
    }
    // Eight refused calls, four for each setter, must leave the lists unallocated and ask for no
    // redraw.
    EXPECT_EQ(chart->LEGEND_STRINGS, nullptr);
    EXPECT_EQ(chart->legend_string_count, 0);
    EXPECT_EQ(chart->XDATA_LABELS, nullptr);
    EXPECT_TRUE(RedrawLog::bits.empty());

    // List 0 is XDATA_LABELS and list 1 is YDATA_LABELS; 2 names neither and must not fall through
    // to one of them.
    Orv3dSetDataLabel(chart.get(), 2, 0, "no such list");
    EXPECT_EQ(chart->XDATA_LABELS, nullptr);
    EXPECT_EQ(chart->YDATA_LABELS, nullptr);

    // A count that does not fit the list is left alone.
    chart->legend_string_count = 3;
    // The chart now claims three strings beside a null list, so going by the count alone would
    // read through a null pointer.
    Orv3dSetSeriesLabel(chart.get(), 0, "x");
    EXPECT_EQ(chart->LEGEND_STRINGS, nullptr);
    // Put back so that the fixture destroys a chart whose count and list agree.
    chart->legend_string_count = 0;

    Orv3dSetSeriesLabel(nullptr, 0, "x");
    EXPECT_EQ(Orv3dGetSeriesLabel(nullptr, 0), nullptr);
}

TEST_F(EntryTest, DataLabelsOfBothLists)
{
    // Setting index 1 first makes two x entries, with an empty string at 0, while the y list grows
    // to one entry. Each list keeps its own count.
    Orv3dSetDataLabel(chart.get(), 0, 1, "x1");
    Orv3dSetDataLabel(chart.get(), 1, 0, "y0");
    EXPECT_EQ(chart->xdata_label_count, 2);
    EXPECT_EQ(chart->ydata_label_count, 1);
    EXPECT_STREQ(Orv3dGetDataLabel(chart.get(), 0, 0), "");
    EXPECT_STREQ(Orv3dGetDataLabel(chart.get(), 0, 1), "x1");
    EXPECT_STREQ(Orv3dGetDataLabel(chart.get(), 1, 0), "y0");
    EXPECT_EQ(Orv3dGetDataLabel(chart.get(), 1, 1), nullptr);
    EXPECT_EQ(Orv3dGetDataLabel(chart.get(), 5, 0), nullptr);
    EXPECT_EQ(RedrawLog::bits, (std::vector<int>{ 1, 1 }));
}

// Copies a null-terminated list into values that EXPECT_EQ can compare and print; a null list
// gives an empty vector. It walks to the ending null and not by the chart's count, so the tests
// check the two separately.
std::vector<std::pair<double, std::string>> labels_of(Orv3dValueLabel **list)
{
    std::vector<std::pair<double, std::string>> v;
    for (int i = 0; list && list[i]; i++)
        v.emplace_back(list[i]->value, list[i]->text);
    return v;
}

// The record is a local that ends with this call, so the chart has to store its own. The cast is
// needed because the text field is not const.
void set_label(Orv3dGraph *chart, int axis, double value, const char *text)
{
    Orv3dValueLabel label = { value, const_cast<char *>(text) };
    Orv3dSetValueLabels(chart, axis, &label);
}

TEST_F(EntryTest, ValueLabelsInsertReplaceRemove)
{
    set_label(chart.get(), 1, 3.0, "three");
    set_label(chart.get(), 1, 1.0, "one");
    set_label(chart.get(), 1, 2.5, "two and a half");
    using L = std::vector<std::pair<double, std::string>>;
    // Added as 3.0, 1.0, 2.5 but read back in rising order: the insert keeps the list sorted by
    // value.
    EXPECT_EQ(labels_of(chart->YVALUE_LABELS), (L{ { 1.0, "one" }, { 2.5, "two and a half" }, { 3.0, "three" } }));
    EXPECT_EQ(chart->yvalue_label_count, 3);

    // An equal value replaces the text in place and adds no second 3.0.
    set_label(chart.get(), 1, 3.0, "THREE");
    EXPECT_EQ(labels_of(chart->YVALUE_LABELS), (L{ { 1.0, "one" }, { 2.5, "two and a half" }, { 3.0, "THREE" } }));

    set_label(chart.get(), 1, 2.5, nullptr);
    EXPECT_EQ(labels_of(chart->YVALUE_LABELS), (L{ { 1.0, "one" }, { 3.0, "THREE" } }));
    set_label(chart.get(), 1, 3.0, "");   // an empty text removes as well
    EXPECT_EQ(labels_of(chart->YVALUE_LABELS), (L{ { 1.0, "one" } }));
    EXPECT_EQ(chart->yvalue_label_count, 1);
    set_label(chart.get(), 1, 9.0, "");   // nothing to remove, nothing added
    // Removing the last label drops the list itself: the pointer is null again, not an empty list
    // with just its end.
    set_label(chart.get(), 1, 1.0, nullptr);
    EXPECT_EQ(chart->YVALUE_LABELS, nullptr);
    EXPECT_EQ(chart->yvalue_label_count, 0);

    // Axes are 0 to 2. NaN is refused because it compares unequal to everything, itself included,
    // so it has no place in a sorted list and could not be found again.
    set_label(chart.get(), 3, 1.0, "no such axis");
    set_label(chart.get(), 0, std::nan(""), "no value");
    EXPECT_EQ(chart->XVALUE_LABELS, nullptr);
    EXPECT_EQ(chart->ZVALUE_LABELS, nullptr);
    Orv3dSetValueLabels(chart.get(), 0, nullptr);
    Orv3dSetValueLabels(nullptr, 0, nullptr);
}

TEST_F(EntryTest, NearestValueLabel)
{
    double v = 2.0;
    EXPECT_EQ(Orv3dGetNearestValueLabel(chart.get(), 2, &v), nullptr);
    set_label(chart.get(), 2, 1.0, "one");
    set_label(chart.get(), 2, 3.0, "three");
    set_label(chart.get(), 2, 10.0, "ten");
    // The labels are at 1, 3 and 10. For 2.1 the distances are 1.1 and 0.9, so "three" wins; for
    // 7.0 they are 4 and 3, so "ten" wins. 6.5 is a second tie, 3.5 on both sides, and -50 lies
    // before the first label.
    struct { double query; double value; const char *text; } cases[] = {
        { 2.0, 1.0, "one" },     // a tie: the earlier label wins
        { 2.1, 3.0, "three" }, { -50, 1.0, "one" }, { 7.0, 10.0, "ten" }, { 6.5, 3.0, "three" },
    };
    for (auto &c : cases) {
        Orv3dValueLabel *n = Orv3dGetNearestValueLabel(chart.get(), 2, &c.query);
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->value, c.value) << c.query;
        EXPECT_STREQ(n->text, c.text) << c.query;
    }
    // The result keeps its text after the chart's label goes.
    v = 10.0;
    Orv3dValueLabel *n = Orv3dGetNearestValueLabel(chart.get(), 2, &v);
    set_label(chart.get(), 2, 10.0, nullptr);
    // Holds only if the result does not point into the label just removed.
    EXPECT_STREQ(n->text, "ten");
    EXPECT_EQ(Orv3dGetNearestValueLabel(chart.get(), 3, &v), nullptr);
    EXPECT_EQ(Orv3dGetNearestValueLabel(chart.get(), 2, nullptr), nullptr);
    EXPECT_EQ(Orv3dGetNearestValueLabel(nullptr, 2, &v), nullptr);
}

Orv3dSeriesStyle style(int pattern, int color, int width, int symbol = 2)
{
    Orv3dSeriesStyle s;
    s.line.pattern = pattern;
    s.line.color = color;
    s.line.width = width;
    s.symbol = symbol;
    s.symbol_color = color;
    s.symbol_size = 5;
    return s;
}

// A null on either side counts as different, so an absent list entry fails a check and does not
// crash it.
bool same(const Orv3dSeriesStyle *a, const Orv3dSeriesStyle *b)
{
    return a && b && memcmp(a, b, sizeof *a) == 0;
}

TEST_F(EntryTest, SeriesStyleSetGrowsWithDefaults)
{
    Orv3dSeriesStyle wide = style(3, 0x123456, 250);
    Orv3dSetSeriesStyle(chart.get(), 2, &wide);
    EXPECT_EQ(wide.line.width, 100);   // clamped in the caller's record
    ASSERT_EQ(chart->data_styles.count, 3);
    // Setting index 2 in an empty list makes three styles; the gap at 0 and 1 is filled with the
    // default for each index.
    EXPECT_TRUE(same(chart->data_styles.list[0], orv3d_default_series_style(0)));
    EXPECT_TRUE(same(chart->data_styles.list[1], orv3d_default_series_style(1)));
    EXPECT_TRUE(same(chart->data_styles.list[2], &wide));
    EXPECT_EQ(chart->data_styles.list[3], nullptr);
    EXPECT_EQ(chart->data_styles.use_default, 0);
    EXPECT_EQ(RedrawLog::bits, std::vector<int>{ 31 });

    // With the 250 above this gives both ends of the width range: -4 becomes 0 and 250 becomes
    // 100. Index 0 exists already, so the count stays 3.
    Orv3dSeriesStyle thin = style(2, 0, -4);
    Orv3dSetSeriesStyle(chart.get(), 0, &thin);
    EXPECT_EQ(chart->data_styles.list[0]->line.width, 0);
    EXPECT_EQ(chart->data_styles.count, 3);

    Orv3dSetSeriesStyle(chart.get(), 0x7FFFFFFF, &thin);
    Orv3dSetSeriesStyle(chart.get(), -1, &thin);
    Orv3dSetSeriesStyle(chart.get(), 1, nullptr);
    EXPECT_EQ(chart->data_styles.count, 3);
}

TEST_F(EntryTest, SeriesStyleGetCopiesOrGivesTheDefault)
{
    Orv3dSeriesStyle *s = Orv3dGetSeriesStyle(chart.get(), 10);
    ASSERT_NE(s, nullptr);
    // Index 10 has no style of its own and gets the default of index 2, as a cycle of eight gives:
    // 10 - 8 = 2.
    EXPECT_TRUE(same(s, orv3d_default_series_style(2)));
    EXPECT_EQ(Orv3dGetSeriesStyle(chart.get(), -1), nullptr);
    Orv3dSeriesStyle mine = style(5, 0xFF, 7);
    Orv3dSetSeriesStyle(chart.get(), 0, &mine);
    s = Orv3dGetSeriesStyle(chart.get(), 0);
    EXPECT_TRUE(same(s, &mine));
    s->line.width = 99;   // a copy: the chart's style stays
    EXPECT_EQ(chart->data_styles.list[0]->line.width, 7);
}

TEST_F(EntryTest, SeriesStyleInsertAndRemoveOnGridData)
{
    DataPtr grid(Orv3dMakeGridData(3, 3, 1e308, 1, 1, 0, 0, 1));
    Orv3dSetValues(chart.get(), SURFACE_DATA, grid.get(), 0);
    ASSERT_EQ(chart->data_styles.count, 1);   // grown to one style for grid data
    EXPECT_EQ(Orv3dRemoveSeriesStyle(chart.get(), 0), 0);   // the last one the data needs

    Orv3dSeriesStyle mine = style(4, 0xFF00, 300);
    EXPECT_EQ(Orv3dInsertSeriesStyle(chart.get(), 0, &mine), 1);
    EXPECT_EQ(mine.line.width, 100);
    // An index equal to the count, here 2, appends, and a null style stands for the default of
    // that index. With three styles, 4 would leave a gap and is refused below.
    EXPECT_EQ(Orv3dInsertSeriesStyle(chart.get(), 2, nullptr), 1);
    ASSERT_EQ(chart->data_styles.count, 3);
    EXPECT_TRUE(same(chart->data_styles.list[0], &mine));
    EXPECT_TRUE(same(chart->data_styles.list[2], orv3d_default_series_style(2)));
    EXPECT_EQ(Orv3dInsertSeriesStyle(chart.get(), 4, nullptr), 0);
    EXPECT_EQ(Orv3dInsertSeriesStyle(chart.get(), -1, nullptr), 0);

    // The count goes 3, 2, 1. Index 5 is outside the list and removes nothing, and the last style
    // is refused as long as the grid needs it.
    EXPECT_EQ(Orv3dRemoveSeriesStyle(chart.get(), 0), 1);
    EXPECT_EQ(Orv3dRemoveSeriesStyle(chart.get(), 5), 0);
    EXPECT_EQ(Orv3dRemoveSeriesStyle(chart.get(), 1), 1);
    EXPECT_EQ(chart->data_styles.count, 1);
    EXPECT_EQ(chart->data_styles.list[1], nullptr);
    EXPECT_EQ(chart->data_styles.use_default, 0);
    EXPECT_EQ(Orv3dRemoveSeriesStyle(chart.get(), 0), 0);
    // Detaches the data first: grid is a local and is freed at the end of this body, before the
    // fixture destroys the chart.
    Orv3dSetValues(chart.get(), SURFACE_DATA, (void *)nullptr, 0);
}

TEST_F(EntryTest, SeriesStylesGrowToTheSeriesOfPointData)
{
    DataPtr points(Orv3dMakePointData(5, 2, 1e308, 1));
    Orv3dSetValues(chart.get(), SURFACE_DATA, points.get(), 0);
    ASSERT_EQ(chart->data_styles.count, 5);
    for (int i = 0; i < 5; i++)
        EXPECT_TRUE(same(chart->data_styles.list[i], orv3d_default_series_style(i))) << i;
    // Five series need five styles, so none can go. After the insert there are six, and one
    // removal is allowed again.
    EXPECT_EQ(Orv3dRemoveSeriesStyle(chart.get(), 4), 0);
    EXPECT_EQ(Orv3dInsertSeriesStyle(chart.get(), 5, nullptr), 1);
    EXPECT_EQ(Orv3dRemoveSeriesStyle(chart.get(), 0), 1);
    EXPECT_EQ(chart->data_styles.count, 5);
    Orv3dSetValues(chart.get(), SURFACE_DATA, (void *)nullptr, 0);
}

TEST_F(EntryTest, RemovingTheLastStyleWithoutDataUsesTheDefaults)
{
    Orv3dSeriesStyle mine = style(2, 0, 1);
    Orv3dSetSeriesStyle(chart.get(), 0, &mine);
    // Without data no style is needed, so even the last may go, and the chart returns to using the
    // defaults; compare the grid test, where the same call is refused.
    EXPECT_EQ(Orv3dRemoveSeriesStyle(chart.get(), 0), 1);
    EXPECT_EQ(chart->data_styles.list, nullptr);
    EXPECT_EQ(chart->data_styles.count, 0);
    EXPECT_EQ(chart->data_styles.use_default, 1);
}

TEST(EntryPicking, NoChartMeansRegionNone)
{
    Orv3dDataCoordResult coord;
    Orv3dDataIndexResult index;
    EXPECT_EQ(Orv3dCoordToDataCoord(nullptr, 3, 4, &coord), ORV3D_REGION_NONE);
    EXPECT_EQ(Orv3dCoordToDataIndex(nullptr, 3, 4, &index), ORV3D_REGION_NONE);
    // These two return nothing, so the check is that they come back without touching the null
    // chart.
    Orv3dDataCoordToCoord(nullptr, 1, 2, 3, &coord);
    Orv3dDataIndexToCoord(nullptr, 1, 2, &index);
    EXPECT_EQ(Orv3dGetSeriesStyle(nullptr, 0), nullptr);
    EXPECT_EQ(Orv3dInsertSeriesStyle(nullptr, 0, nullptr), 0);
    EXPECT_EQ(Orv3dRemoveSeriesStyle(nullptr, 0), 0);
}

}  // namespace
