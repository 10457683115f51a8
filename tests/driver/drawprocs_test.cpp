// The hook table, the default styles and the style selectors, seen through
// the recording table.
#include <gtest/gtest.h>

#include <vector>

#include "driver_fixture.h"
#include "recording_driver.h"

namespace {

// Does nothing; its address serves as a recognisable hook value for the comparisons below.
void dummy_line(Orv3dGraph *, int, int, int, int) {}

// The installed hooks live in the global draw_procs, while g->driver remembers the table last
// given. A null entry in a new table leaves the global hook as it was, so a partial table
// overrides just the hooks it fills in.
TEST(DrawProcs, NullEntryKeepsHookButScaleIsCopied)
{
    Orv3dGraph *g = make_driver_chart();
    RecordingDriver rec;
    // Installing the recorder first gives draw_procs known hooks, so the ones kept later can be
    // compared with its table.
    rec.install(g);

    Orv3dDriver partial;
    std::memset(&partial, 0, sizeof partial);
    partial.draw_line = dummy_line;
    partial.coordinate_scale = 16;
    // The return value is the table that was installed before, here the recorder's.
    const Orv3dDriver *previous = set_draw_procs(g, &partial);

    EXPECT_EQ(previous, &rec.table());
    EXPECT_EQ(g->driver, &partial);
    EXPECT_EQ(draw_procs.draw_line, &dummy_line);
    EXPECT_EQ(draw_procs.fill_polygon, rec.table().fill_polygon);  // kept
    EXPECT_EQ(draw_procs.set_dashes, rec.table().set_dashes);      // kept
    EXPECT_EQ(draw_procs.coordinate_scale, 16);                    // always copied

    // The same table is installed again with its one hook cleared: dummy_line survives from the
    // first time, but the scale drops from 16 to 0, since zero counts as a value and not as
    // "keep".
    partial.draw_line = nullptr;
    partial.coordinate_scale = 0;
    set_draw_procs(g, &partial);
    EXPECT_EQ(draw_procs.draw_line, &dummy_line);
    EXPECT_EQ(draw_procs.coordinate_scale, 0);
    free_driver_chart(g);
}

TEST(DrawProcs, WindowsTableHasEveryOperationButImageAndScaleOne)
{
    const Orv3dDriver *t = orv3d_windows_driver();
    ASSERT_NE(t, nullptr);
    // Reads the struct as an array of pointers, so the loop relies on the first 31 members being
    // hooks of pointer size. Adding or moving members there changes what is checked.
    const void *const *entries = reinterpret_cast<const void *const *>(t);
    for (int i = 0; i < 31; i++)
        EXPECT_NE(entries[i], nullptr) << "entry " << i;
    EXPECT_EQ(t->coordinate_scale, 1);
    // both shape sets draw the same
    EXPECT_EQ(t->draw_line, t->draw_line2);
    EXPECT_EQ(t->fill_polygon, t->fill_polygon2);
    EXPECT_EQ(t->fill_arc, t->fill_arc2);
}

TEST(DrawProcs, DefaultSeriesStylesCycleByEight)
{
    const Orv3dSeriesStyle *table = orv3d_default_series_styles();
    ASSERT_NE(table, nullptr);
    // Indexes wrap by eight in both directions: 10 gives 2, 8 gives 0 and -1 gives 7. A plain C++
    // remainder would leave -1 negative.
    EXPECT_EQ(orv3d_default_series_style(10), &table[2]);
    EXPECT_EQ(orv3d_default_series_style(8), &table[0]);
    EXPECT_EQ(orv3d_default_series_style(-1), &table[7]);
    const Orv3dLineStyle *grid = orv3d_default_line_style();
    // Pattern 2 is the one that the next table expects to be drawn solid, and colour -1 leaves the
    // choice to the caller's default.
    EXPECT_EQ(grid->pattern, 2);
    EXPECT_EQ(grid->color, -1);
    EXPECT_EQ(grid->width, 1);
}

// One call of set_line_style_color and the calls it should cause; style holds pattern, colour and
// width in that order.
struct LineCase {
    const char *name;
    Orv3dLineStyle style;
    long default_color;
    long want_color;
    std::vector<std::vector<long>> want_attrs;  // set_line_attributes calls after set_solid_line
    std::vector<long> want_dashes;              // set_dashes args, empty for none
};

TEST(DrawProcs, SetLineStyleColorTable)
{
    // The attribute lists start with the width, where 1 becomes 0, then 1 for solid or 2 for
    // dashed. The dash lists hold the pattern, a 0, the number of lengths and the lengths: {6, 0,
    // 4, 10, 4, 4, 4} is pattern 6 with four lengths.
    const LineCase cases[] = {
        {"solid width 1 selects width 0", {2, 0x112233, 1}, -1, 0x112233, {{0, 1, 2, 3}}, {}},
        {"solid width 3", {2, 0x112233, 3}, -1, 0x112233, {{3, 1, 2, 3}}, {}},
        {"colour -1 takes the default", {2, -1, 1}, 0x00FF00, 0x00FF00, {{0, 1, 2, 3}}, {}},
        {"colour -1 and default -1 stay -1", {2, -1, 1}, -1, -1, {{0, 1, 2, 3}}, {}},
        {"own colour wins over default", {2, 0x0000FF, 1}, 0x00FF00, 0x0000FF, {{0, 1, 2, 3}}, {}},
        {"LpatNone leaves the solid thin line", {1, 0x445566, 5}, -1, 0x445566, {}, {}},
        {"dashed width 3 gives its dash list", {3, 0x10, 3}, -1, 0x10, {{3, 2, 2, 3}}, {3, 0, 2, 10, 8}},
        {"dotted", {4, 0x10, 1}, -1, 0x10, {{0, 2, 2, 3}}, {4, 0, 2, 1, 5}},
        {"short dash", {5, 0x10, 1}, -1, 0x10, {{0, 2, 2, 3}}, {5, 0, 2, 4, 4}},
        {"long short long", {6, 0x10, 2}, -1, 0x10, {{2, 2, 2, 3}}, {6, 0, 4, 10, 4, 4, 4}},
        {"dash dot", {7, 0x10, 1}, -1, 0x10, {{0, 2, 2, 3}}, {7, 0, 4, 10, 5, 1, 5}},
    };
    Orv3dGraph *g = make_driver_chart();
    for (const LineCase &c : cases) {
        SCOPED_TRACE(c.name);
        // A new recorder for each case starts with no records, so the indexes and counts below
        // belong to this case alone.
        RecordingDriver rec;
        rec.install(g);
        set_line_style_color(g, &c.style, c.default_color);
        // Has to be fatal, because the next lines index records[0].
        ASSERT_GE(rec.records.size(), 1u) << rec.dump();
        EXPECT_EQ(rec.records[0].op, "set_solid_line");
        EXPECT_EQ(rec.records[0].args[0], c.want_color);
        auto attrs = rec.ops("set_line_attributes");
        ASSERT_EQ(attrs.size(), c.want_attrs.size()) << rec.dump();
        for (size_t i = 0; i < attrs.size(); i++)
            EXPECT_EQ(attrs[i].args, c.want_attrs[i]);
        auto dashes = rec.ops("set_dashes");
        // An empty list means that set_dashes must not be called at all; otherwise exactly one
        // call is expected.
        if (c.want_dashes.empty()) {
            EXPECT_TRUE(dashes.empty()) << rec.dump();
        } else {
            ASSERT_EQ(dashes.size(), 1u) << rec.dump();
            EXPECT_EQ(dashes[0].args, c.want_dashes);
        }
    }
    free_driver_chart(g);
}

// color is the argument of the call, while the three foreground values are loaded into the chart
// first; -1 in any of them means default.
struct FillCase {
    const char *name;
    int code;
    long color;
    long graph_fg, legend_fg, fg;
    std::string want;  // the recorded operations
};

TEST(DrawProcs, SetFillStyleTable)
{
    // The cases walk the fallback order. Code -6 takes the given colour, then the graph
    // foreground; -7 takes the given colour, then the legend foreground, then the chart
    // foreground, passing over the graph's 0x77. The recorder prints decimal, so 0x55 appears as
    // 85, 0x77 as 119, 0x99 as 153 and 0x123 as 291.
    const FillCase cases[] = {
        {"-1 ignores the colour", -1, 0x123, -1, -1, 0x55, "set_line_attributes 0 1 2 3\nset_foreground 85\n"},
        {"-3 given colour", -3, 0x123, -1, -1, 0x55, "set_line_attributes 0 1 2 3\nset_foreground 291\n"},
        {"-4 default takes foreground", -4, -1, -1, -1, 0x55, "set_line_attributes 0 1 2 3\nset_foreground 85\n"},
        {"-5 uses the graph foreground", -5, 0x123, 0x77, -1, 0x55, "set_line_attributes 0 1 2 3\nset_foreground 119\n"},
        {"-5 graph default gives foreground", -5, 0x123, -1, -1, 0x55,
         "set_line_attributes 0 1 2 3\nset_foreground 85\n"},
        {"-6 given colour", -6, 0x123, 0x77, -1, 0x55, "set_line_attributes 0 1 2 3\nset_foreground 291\n"},
        {"-6 default colour", -6, -1, 0x77, -1, 0x55, "set_line_attributes 0 1 2 3\nset_foreground 119\n"},
        {"-7 default colour legend", -7, -1, 0x77, 0x99, 0x55, "set_line_attributes 0 1 2 3\nset_foreground 153\n"},
        {"-7 legend default", -7, -1, 0x77, -1, 0x55, "set_line_attributes 0 1 2 3\nset_foreground 85\n"},
        {"-2 sets the stipple", -2, 0x123, -1, -1, 0x55, "set_fill_color 0\nset_fill_mode 3\nset_stipple\n"},
        {"0 changes nothing", 0, 0x123, -1, -1, 0x55, ""},
        {"-8 changes nothing", -8, 0x123, -1, -1, 0x55, ""},
    };
    Orv3dGraph *g = make_driver_chart();
    for (const FillCase &c : cases) {
        SCOPED_TRACE(c.name);
        g->GRAPH_FOREGROUND_COLOR = c.graph_fg;
        g->LEGEND_FOREGROUND_COLOR = c.legend_fg;
        g->FOREGROUND_COLOR = c.fg;
        RecordingDriver rec;
        rec.install(g);
        set_fill_style(g, c.code, c.color);
        // Comparing the whole dump checks the order of the calls and also that no further call was
        // made.
        EXPECT_EQ(rec.dump(), c.want);
    }
    free_driver_chart(g);
}

TEST(DrawProcs, InertOperationsAnswerZero)
{
    // GdiChart installs the Windows table, so the hooks called here are the real ones and not a
    // recorder's.
    GdiChart c;
    // Starting from 7 shows that the call really writes the zeros.
    int a = 7, b = 7, d = 7;
    draw_procs.text_extents(c.g, "abc", &a, &b, &d);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(d, 0);
    EXPECT_EQ(draw_procs.dither_index(c.g, 5), 0);
    // There is no result to check; the call only has to return.
    draw_procs.set_dither(c.g, 1);
}

}  // namespace
