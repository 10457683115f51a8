// Creating a chart gives every documented default; destroying charts
// leaves no GDI object and no heap memory behind.
#include <gtest/gtest.h>

#include <windows.h>
#include <memory>
#include <vector>

#include "orv3d.h"
#include "actions.h"

namespace {

// Destroys the chart also when an ASSERT returns early from a test.
struct ChartDeleter {
    void operator()(Orv3dGraph *chart) const { Orv3dDestroy(chart); }
};
using ChartPtr = std::unique_ptr<Orv3dGraph, ChartDeleter>;

// Starts from a value that no table entry expects, so an id the call leaves untouched shows up as
// a mismatch. Use it for 32-bit resources: the call gets an untyped pointer, and a double's id
// would write eight bytes into these four.
int32_t get_word(Orv3dGraph *chart, int id)
{
    int32_t value = 0x7EEEEEEE;
    Orv3dGetValues(chart, id, &value, 0);
    return value;
}

// The counterpart for doubles, with a start value that no check below expects.
double get_double(Orv3dGraph *chart, int id)
{
    double value = -12345.0;
    Orv3dGetValues(chart, id, &value, 0);
    return value;
}

struct WordDefault {
    int id;
    int32_t value;
};

TEST(ChartDefaults, WordResourcesReadBackTheirDefaults)
{
    ChartPtr chart(Orv3dCreate());
    ASSERT_TRUE(chart);
    const WordDefault table[] = {
        {NUM_DISTN_LEVELS, 10}, {BACKGROUND_COLOR, 0xFFFFFF}, {SURFACE_TOP_COLOR, 0xD3D3D3},
        {SURFACE_BOTTOM_COLOR, 0x707070}, {FOREGROUND_COLOR, 0}, {MESH_TOP_COLOR, 0},
        {GRAPH_BACKGROUND_COLOR, -1}, {HEADER_FOREGROUND_COLOR, -1}, {LEGEND_BACKGROUND_COLOR, -1},
        {HEADER_X, 27241}, {HEADER_X_USE_DEFAULT, 1}, {FOOTER_Y, 27241}, {GRAPH_WIDTH, 27241},
        {LEGEND_X, 27241}, {GRAPH_X_USE_DEFAULT, 1}, {XMAX_USE_DEFAULT, 1},
        {DATA_STYLES_USE_DEFAULT, 1}, {XGRID_LINE_STYLE_USE_DEFAULT, 1},
        {LEGEND_STYLE, 2}, {FONT_ROTATION, 2}, {HEADER_ADJUST, 3}, {FOOTER_ADJUST, 3},
        {LEGEND_ANCHOR, 1}, {XANNO_METHOD, 1}, {IMAGE_LAYOUT, 1}, {HEADER_IMAGE_LAYOUT, 1},
        {TYPE, 0}, {BORDER, 0}, {HEADER_BORDER_WIDTH, 2}, {GRAPH_BORDER_WIDTH, 2},
        {BORDER_WIDTH, 0}, {AXIS_STROKE_SIZE, 80}, {AXIS_TITLE_STROKE_FONT, 13},
        {XMESH_FILTER, 1}, {LEGEND_LABEL_FILTER, 1}, {REPAINT, 1}, {DOUBLE_BUFFER, 1},
        {DRAW_MESH, 1}, {DEBUG, 0}, {DRAW_ZONES, 0}, {XAXIS_SHOW, 1}, {VIEW_NORMALIZED, 1},
    };
    for (const WordDefault &d : table) {
        // Names the resource in a failure, since every row fails at the same source line.
        SCOPED_TRACE(orv3d_resource_name(d.id));
        EXPECT_EQ(d.value, get_word(chart.get(), d.id));
    }
}

TEST(ChartDefaults, DoubleResourcesReadBackTheirDefaults)
{
    ChartPtr chart(Orv3dCreate());
    ASSERT_TRUE(chart);
    EXPECT_EQ(2.5, get_double(chart.get(), PERSPECTIVE_DEPTH));
    EXPECT_EQ(45.0, get_double(chart.get(), XROTATION));
    EXPECT_EQ(45.0, get_double(chart.get(), ZROTATION));
    EXPECT_EQ(0.0, get_double(chart.get(), YROTATION));
    EXPECT_EQ(1e308, get_double(chart.get(), XMAX));
    EXPECT_EQ(1e308, get_double(chart.get(), ZMIN));
    EXPECT_EQ(1.0, get_double(chart.get(), VIEW_SCALE));
    EXPECT_EQ(80.0, get_double(chart.get(), XBAR_SPACING));
    // Read from the chart record directly, not through a resource id.
    EXPECT_EQ(1.0, chart->xscale_norm);
    EXPECT_EQ(1.0, chart->zscale_norm);
    EXPECT_EQ(1e308, chart->view_box[0]);
    EXPECT_EQ(1.0, chart->min_xspacing);
}

TEST(ChartDefaults, OwnedDefaultsAreInPlace)
{
    ChartPtr chart(Orv3dCreate());
    ASSERT_TRUE(chart);
    OrvCStyle **styles = nullptr;
    Orv3dGetValues(chart.get(), CONTOUR_STYLES, &styles, 0);
    ASSERT_NE(nullptr, styles);
    EXPECT_EQ(100, chart->contour_style_count);
    int n = 0;
    // Counts up to the ending null, so the list is checked against contour_style_count and not
    // just trusted to have that length.
    while (styles[n])
        n++;
    EXPECT_EQ(100, n);
    // Windows colours hold blue in the high byte and red in the low one: 0xFF0000 is blue, and
    // 0x090BFF is red 0xFF with a little green and blue.
    EXPECT_EQ(0xFF0000, styles[0]->fill_color);   // blue
    EXPECT_EQ(0xFFFF00, styles[30]->fill_color);  // cyan
    EXPECT_EQ(0x09FF00, styles[41]->fill_color);  // green
    EXPECT_EQ(0x09FFFF, styles[71]->fill_color);  // yellow
    EXPECT_EQ(0x090BFF, styles[99]->fill_color);  // red
    EXPECT_EQ(0, styles[5]->line_color);
    EXPECT_EQ(1, styles[5]->line_width);
    EXPECT_EQ(2, styles[5]->line_pattern);
    EXPECT_NE(orv3d_default_cstyles(), styles[0]);  // the chart's own copy

    const Orv3dLineStyle *grid = nullptr;
    Orv3dGetValues(chart.get(), XGRID_LINE_STYLE, &grid, 0);
    ASSERT_NE(nullptr, grid);
    EXPECT_EQ(2, grid->pattern);
    EXPECT_EQ(-1, grid->color);
    EXPECT_EQ(1, grid->width);

    EXPECT_EQ(-3, chart->header.identity);
    EXPECT_EQ(-4, chart->footer.identity);
    // Compared with a freshly made description, because the face and height depend on the fonts
    // and the dpi of the machine.
    EXPECT_STREQ(Orv3dFontDescToLogFont("Arial,12")->lfFaceName, chart->header.font.logfont.lfFaceName);
    EXPECT_EQ(Orv3dFontDescToLogFont("Arial,12")->lfHeight, chart->header.font.logfont.lfHeight);
    EXPECT_EQ(chart->legend_font.logfont.lfHeight, chart->axis_font.logfont.lfHeight);
    EXPECT_EQ(3, chart->action_state);
    EXPECT_EQ(1, chart->draw_enabled);
    EXPECT_EQ(10, chart->level_count);
    EXPECT_EQ(nullptr, chart->dc);
    EXPECT_EQ(nullptr, chart->window);

    int actions = 0;
    for (Orv3dActionMap *a = Orv3dGetActionMaps(chart.get()); a; a = a->next)
        actions++;
    EXPECT_EQ(ORV3D_DEFAULT_ACTION_COUNT, actions);
    EXPECT_EQ(ORV3D_ACTION_ZOOM_START, orv3d_find_action(chart.get(), WM_LBUTTONDOWN, 9, 0));
    EXPECT_EQ(ORV3D_ACTION_RESET, orv3d_find_action(chart.get(), WM_KEYDOWN, 0, 'R'));
    // 0 is the answer for a key without a binding, so no action may use 0 as its number.
    EXPECT_EQ(0, orv3d_find_action(chart.get(), WM_KEYDOWN, 0, VK_F3));
}

TEST(ChartLifecycle, DestroyOfNullDoesNothing)
{
    // Passes by returning: each call has to see the null chart before it looks at its other
    // arguments.
    Orv3dDestroy(nullptr);
    Orv3dSetValues(nullptr, XROTATION, 3.0, 0);
    Orv3dGetValues(nullptr, XROTATION, nullptr, 0);
}

struct HeapUse {
    size_t bytes = 0;
    size_t blocks = 0;
};

// Bytes and blocks in use on every heap of the process.
HeapUse heap_in_use()
{
    HeapUse use;
    HANDLE heaps[64];
    DWORD count = GetProcessHeaps(64, heaps);
    // GetProcessHeaps may report more heaps than the array has room for, so the second bound keeps
    // the index inside it.
    for (DWORD i = 0; i < count && i < 64; i++) {
        PROCESS_HEAP_ENTRY entry;
        // A null lpData tells HeapWalk to start at the first entry of the heap.
        entry.lpData = nullptr;
        // The lock keeps other threads from changing the heap during the walk. A heap that cannot
        // be locked is left out of the sum.
        if (!HeapLock(heaps[i]))
            continue;
        while (HeapWalk(heaps[i], &entry))
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) {
                // Free blocks and other entries are passed over. Adding to a local allocates
                // nothing, so the walk does not disturb the heap it measures.
                use.bytes += entry.cbData;
                use.blocks++;
            }
        HeapUnlock(heaps[i]);
    }
    return use;
}

// The GDI objects a chart holds now.
std::vector<HGDIOBJ> held_gdi_objects(const Orv3dGraph *chart)
{
    // Reads the chart's own fields, so it must run before Orv3dDestroy. The handles are plain
    // values and can still be tested afterwards. Null handles are left out, since GDI objects may
    // not have been created yet.
    std::vector<HGDIOBJ> held;
    const Orv3dFont *fonts[] = {&chart->header.font, &chart->footer.font, &chart->legend_font,
                                &chart->axis_font, &chart->axis_title_font, &chart->text_font};
    for (const Orv3dFont *f : fonts)
        if (f->handle)
            held.push_back(f->handle);
    for (const Orv3dPenRecord *p = chart->pen_records; p; p = p->next)
        if (p->pen)
            held.push_back(p->pen);
    for (const Orv3dBrushRecord *b = chart->brush_records; b; b = b->next)
        if (b->brush)
            held.push_back(b->brush);
    if (chart->palette)
        held.push_back(chart->palette);
    if (chart->memory_bitmap)
        held.push_back(chart->memory_bitmap);
    return held;
}

// Creates a chart, gives it owned strings, fonts and lists, destroys it and
// returns how many of the GDI objects it held survived it.
int busy_chart_cycle()
{
    Orv3dGraph *chart = Orv3dCreate();
    // -1 for a failed creation and -2 below for a chart that held nothing keep an empty run from
    // passing as zero survivors.
    if (!chart)
        return -1;
    const char *lines[] = {"Header", "second", nullptr};
    HFONT font = CreateFontA(-20, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    Orv3dSetValues(chart, HEADER_STRINGS, lines, XAXIS_TITLE, "x", LEGEND_FONT, font,
                   AXIS_FONT, font, HEADER_FONT, font, IMAGE, "none.bmp",
                   CONTOUR_STYLES, nullptr, 0);
    // The caller's font goes while the chart still lives, so the chart must work with fonts of its
    // own; the same handle was given to three resources.
    DeleteObject(font);
    std::vector<HGDIOBJ> held = held_gdi_objects(chart);
    Orv3dDestroy(chart);
    int survivors = 0;
    for (HGDIOBJ h : held)
        if (GetObjectType(h) != 0)
            survivors++;
    return held.empty() ? -2 : survivors;
}

TEST(ChartLifecycle, TwoHundredCyclesLeaveNothingBehind)
{
    ASSERT_EQ(0, busy_chart_cycle());  // also warms up one-time state
    ASSERT_EQ(0, busy_chart_cycle());
    // This and the two measurements below come after the warm-up cycles, so that allocations made
    // once per process are not counted as leaks.
    const int live = orv3d_live_chart_count();
    const DWORD gdi_before = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    const HeapUse heap_before = heap_in_use();
    int survivors = 0;
    for (int i = 0; i < 200; i++)
        survivors += busy_chart_cycle();
    const DWORD gdi_after = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    const HeapUse heap_after = heap_in_use();
    EXPECT_EQ(live, orv3d_live_chart_count());
    // Every GDI object a chart held is gone after it (this also holds where
    // the system does not count GDI objects per process).
    EXPECT_EQ(0, survivors);
    EXPECT_EQ(gdi_before, gdi_after) << "GDI objects before " << gdi_before << " after " << gdi_after;
    // One leaked block per cycle would be 200 blocks more.
    EXPECT_LT(heap_after.blocks, heap_before.blocks + 20)
        << "heap blocks before " << heap_before.blocks << " after " << heap_after.blocks;
    // A leak of 6 bytes per cycle would add 1200 bytes over 200 cycles and fail here, while 1024
    // leaves room for small changes elsewhere in the process.
    EXPECT_LT(heap_after.bytes, heap_before.bytes + 1024)
        << "heap bytes before " << heap_before.bytes << " after " << heap_after.bytes;
}

}  // namespace
