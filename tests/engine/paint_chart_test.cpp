// The chart paint: which areas are cleared and painted, the overlap rules,
// the bookkeeping it leaves behind, and the border inset.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "graph.h"
#include "layout.h"
#include "orv3d.h"
#include "orv3d_data.h"
#include "paint.h"
#include "dib_section.h"
#include "recording_driver.h"
#include "update.h"

namespace {

// A canvas filled with magenta (never painted); pixels read as RGB values.
class Dib : public DibSection {
public:
    // The base is built first, so its context handle already exists when it is copied into the
    // member. The qualified call is needed because the member dc hides the base function of the
    // same name.
    Dib(int w, int h) : DibSection(w, h, 0x00FF00FF), dc(DibSection::dc()) {}
    // A raw pixel holds blue in its lowest byte and a COLORREF holds red there, so the channels
    // are swapped: raw 0x0040A020 reads as 0x20A040. Tests can then compare pixels directly with
    // chart colours.
    COLORREF at(int x, int y) const
    {
        DWORD p = raw(x, y);
        return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
    void save(const std::string &path) const { save_bmp(path); }
    HDC dc;
};

// Sizes the layout measures in these tests: the header title and the legend.
Orv3dBox g_header_size = {0, 0, 100, 20};
// The measuring hooks are plain function pointers without a context argument, so sizes reach them
// through these globals. They outlive a test, and SetUp resets them through the place functions.
Orv3dBox g_legend_size = {0, 0, 60, 30};

// Any title other than the chart's own header measures zero, which is what keeps the footer empty.
void measure_title_fixed(Orv3dGraph *chart, Orv3dTextItem *title, int *lt, int *w, int *h)
{
    bool header = title == &chart->header;
    *lt = header ? 12 : 0;
    *w = header ? g_header_size.width : 0;
    *h = header ? g_header_size.height : 0;
}

void measure_legend_fixed(Orv3dGraph *, int *lt, int *w, int *h)
{
    *lt = 12;
    *w = g_legend_size.width;
    *h = g_legend_size.height;
}

// A 300 x 200 chart drawing into a DIB through a double buffer (the memory
// context is the one drawn into), with the areas placed as host values:
//   plot (10, 10, 280, 100), header (100, 150, 100, 20),
//   footer empty, legend (20, 115, 60, 30), legend line height 12.
class PaintChart : public ::testing::Test {
protected:
    PaintChart() : dib(300, 200) {}
    // Saves the global hooks before replacing them, since they are shared by all tests in the
    // program. The recorder is created here but does nothing until a test installs it; tests that
    // check real pixels discard it instead.
    void SetUp() override
    {
        chart = Orv3dCreate();
        chart->WIDTH = 300;
        chart->HEIGHT = 200;
        orv3d_prepare_dc(chart, dib.dc);
        // The same DIB context is both the target and the memory context, so what is drawn into
        // the buffer can be read back from the DIB at once.
        chart->memory_dc = dib.dc;
        chart->memory_bitmap = dib.bitmap();
        chart->legend_font.height = 12;
        saved_title = layout_measure_title;
        saved_legend = layout_measure_legend;
        layout_measure_title = measure_title_fixed;
        layout_measure_legend = measure_legend_fixed;
        place_plot(10, 10, 280, 100);
        place_header(100, 150, 100, 20);
        place_legend(20, 115, 60, 30);
        chart->header.background.color = 0x0000FF;   // a painted header shows as a fill
        rec = std::make_unique<RecordingDriver>();
        saved_palette = draw_chart_palette_hook;
    }
    // Hooks go back first, so a later test never meets these fixed sizes. The memory context and
    // bitmap belong to the DIB, so the chart must let go of them before it is destroyed. Driver
    // state is released while the chart still has its context, and the data is freed after the
    // chart that points to it.
    void TearDown() override
    {
        draw_chart_palette_hook = saved_palette;
        layout_measure_title = saved_title;
        layout_measure_legend = saved_legend;
        rec.reset();
        chart->memory_dc = nullptr;
        chart->memory_bitmap = nullptr;
        orv3d_free_driver_state(chart);
        chart->dc = nullptr;
        Orv3dDestroy(chart);
        Orv3dFreeData(data, 1);
    }
    // The plot rectangle as host values (the layout keeps them).
    void place_plot(int x, int y, int w, int h)
    {
        // With the default flags cleared the layout keeps these numbers instead of computing its
        // own.
        chart->GRAPH_X_USE_DEFAULT = chart->GRAPH_Y_USE_DEFAULT = 0;
        chart->GRAPH_WIDTH_USE_DEFAULT = chart->GRAPH_HEIGHT_USE_DEFAULT = 0;
        chart->GRAPH_X = x;
        chart->GRAPH_Y = y;
        chart->GRAPH_WIDTH = w;
        chart->GRAPH_HEIGHT = h;
        // The current rectangle is set but the previous one is not. Calling this after settle()
        // therefore looks like a move to the next paint, while calling it before settle() merely
        // sets the starting position.
        chart->graph_rect = {x, y, w, h};
    }
    void place_header(int x, int y, int w, int h)
    {
        chart->header.x_use_default = chart->header.y_use_default = 0;
        chart->header.x = x;
        chart->header.y = y;
        // The host gives the position only; the size comes from the measuring hook, so both have
        // to be changed together.
        g_header_size.width = w;
        g_header_size.height = h;
        chart->header.box = {x, y, w, h};
    }
    void place_legend(int x, int y, int w, int h)
    {
        chart->LEGEND_X_USE_DEFAULT = chart->LEGEND_Y_USE_DEFAULT = 0;
        chart->LEGEND_X = x;
        chart->LEGEND_Y = y;
        g_legend_size.width = w;
        g_legend_size.height = h;
        chart->legend_rect = {x, y, w, h};
    }
    // A full paint, then the record and the change bits emptied.
    void settle()
    {
        // The paint makes the previous rectangles equal to the current ones. It also leaves its
        // change bits set, so they are cleared by hand; otherwise the next incremental paint would
        // start with everything marked.
        draw_chart(chart, ORV3D_CHANGE_ALL);
        chart->change_mask = 0;
        if (rec)
            rec->clear();
    }
    // Returns x, y, width and height of each recorded fill, in drawing order, so a test can check
    // what is cleared first.
    std::vector<std::vector<long>> fills() const
    {
        std::vector<std::vector<long>> out;
        for (const DrawRecord &r : rec->ops("fill_rectangle"))
            out.push_back(r.args);
        return out;
    }
    // Compares exactly, because one pixel tells two fills apart: clearing the header uses {100,
    // 150, 101, 21}, while painting it uses {100, 150, 100, 20}.
    bool filled(std::vector<long> box) const
    {
        for (const auto &f : fills())
            if (f == box)
                return true;
        return false;
    }
    // Adds a chart label attached as given.
    void add_label(int attach)
    {
        // Two zeroed slots: the first takes the label and the second stays null as the end of the
        // list.
        auto **list = static_cast<Orv3dTextItem **>(std::calloc(2, sizeof(Orv3dTextItem *)));
        list[0] = static_cast<Orv3dTextItem *>(std::calloc(1, sizeof(Orv3dTextItem)));
        list[0]->chart = chart;
        list[0]->identity = ORV3D_TEXT_ID_LABEL;
        list[0]->TEXT_ATTACH_METHOD = attach;
        chart->text_items = list;
    }

    // A member is destroyed after TearDown has run, so the bitmap outlives the chart that draws
    // into it.
    Dib dib;
    Orv3dGraph *chart = nullptr;
    Orv3dData *data = nullptr;
    std::unique_ptr<RecordingDriver> rec;
    void (*saved_palette)(Orv3dGraph *) = nullptr;
    void (*saved_title)(Orv3dGraph *, Orv3dTextItem *, int *, int *, int *) = nullptr;
    void (*saved_legend)(Orv3dGraph *, int *, int *, int *) = nullptr;
};

TEST_F(PaintChart, RepaintOffDrawsNothingAndKeepsTheBits)
{
    rec->install(chart);
    chart->REPAINT = 0;
    // An arbitrary pattern that a paint would change. Each of the two switches must stop the paint
    // by itself, before the new bits are merged, so that the pending changes are still there
    // later.
    chart->change_mask = 5;
    draw_chart(chart, ORV3D_CHANGE_ALL);
    EXPECT_TRUE(rec->records.empty()) << rec->dump();
    EXPECT_EQ(5, chart->change_mask);

    chart->REPAINT = 1;
    chart->draw_enabled = 0;
    draw_chart(chart, ORV3D_CHANGE_ALL);
    EXPECT_TRUE(rec->records.empty()) << rec->dump();
    EXPECT_EQ(5, chart->change_mask);
}

TEST_F(PaintChart, FullPaintClearsTheChartAndRemembersTheRectangles)
{
    rec->install(chart);
    chart->BACKGROUND_COLOR.color = 0x336699;
    draw_chart(chart, ORV3D_CHANGE_ALL);
    ASSERT_FALSE(fills().empty());
    // The whole-chart fill has to be the first one, or it would wipe out areas already painted.
    EXPECT_EQ((std::vector<long>{0, 0, 300, 200}), fills()[0]);
    ASSERT_GE(rec->count("set_background"), 1);
    EXPECT_EQ(0x336699, rec->ops("set_fill_color")[0].args[0]);
    EXPECT_EQ(0x336699, rec->ops("set_background")[0].args[0]);
    // A clip left over from earlier drawing would keep part of the chart from being cleared.
    EXPECT_EQ("none", rec->records[0].text) << "the clip is removed first";
    EXPECT_EQ(ORV3D_CHANGE_ALL, chart->change_mask);
    EXPECT_EQ(1, chart->state_valid);
    const Orv3dBox want_plot = {10, 10, 280, 100};
    // The next incremental paint compares against these saved rectangles to find out what has
    // moved.
    EXPECT_EQ(0, std::memcmp(&want_plot, &chart->prev_graph_rect, sizeof want_plot));
    EXPECT_EQ(150, chart->header.prev_box.y);
    EXPECT_EQ(115, chart->prev_legend_rect.y);
}

TEST_F(PaintChart, HeaderBitRepaintsTheHeaderAndAnOverlappingLegendButNotThePlot)
{
    rec->install(chart);
    place_legend(150, 140, 60, 15);   // overlaps the header (100, 150, 100, 20)
    settle();
    draw_chart(chart, ORV3D_CHANGE_HEADER);
    EXPECT_TRUE(filled({100, 150, 101, 21})) << rec->dump();
    EXPECT_TRUE(filled({100, 150, 100, 20})) << "the header is painted";
    // the legend's old rectangle extended upward by 12 + 6
    EXPECT_TRUE(filled({150, 122, 61, 34})) << rec->dump();
    // The extended legend rectangle starts at y 122 and the plot ends at 110, so the overlap chain
    // stops before the plot.
    EXPECT_FALSE(filled({10, 10, 281, 101})) << rec->dump();
    EXPECT_EQ(ORV3D_CHANGE_HEADER | ORV3D_CHANGE_LEGEND, chart->change_mask);
}

TEST_F(PaintChart, HeaderBitAloneLeavesAFarLegendAlone)
{
    rec->install(chart);
    settle();
    draw_chart(chart, ORV3D_CHANGE_HEADER);
    // Comparing the whole list also fixes the order, clear then paint, and rules out any further
    // fill. The legend ends at y 145, above the header at 150.
    EXPECT_EQ((std::vector<std::vector<long>>{{100, 150, 101, 21}, {100, 150, 100, 20}}), fills())
        << rec->dump();
    EXPECT_EQ(ORV3D_CHANGE_HEADER, chart->change_mask);
}

TEST_F(PaintChart, MovedLegendClearsItsExtendedOldRectangle)
{
    rec->install(chart);
    settle();
    place_legend(20, 145, 60, 30);   // 30 pixels down
    // No bits are passed in, so everything repainted here follows from comparing the old and new
    // rectangles.
    draw_chart(chart, 0);
    // old (20, 115, 60, 30) extended by 18 upward, grown by one pixel
    EXPECT_TRUE(filled({20, 97, 61, 49})) << rec->dump();
    // the extension reaches into the plot's old rectangle, so the plot is
    // painted again, but its rectangle is not cleared
    EXPECT_FALSE(filled({10, 10, 281, 101})) << rec->dump();
    // The extended rectangle starts at 97, above the plot's bottom edge at 110, which adds the
    // plot bit. The header is not added: the new legend ends at x 80 and the header starts at 100.
    EXPECT_EQ(ORV3D_CHANGE_PLOT | ORV3D_CHANGE_LEGEND, chart->change_mask);
    EXPECT_EQ(145, chart->prev_legend_rect.y);
}

TEST_F(PaintChart, LegendExtensionStopsAtTheTop)
{
    rec->install(chart);
    place_legend(200, 5, 40, 20);
    // The plot starts at y 40, below the extended legend, which ends at 38.
    place_plot(10, 40, 100, 100);
    settle();
    draw_chart(chart, ORV3D_CHANGE_LEGEND);
    // y stops at 0, the height still grows by 18
    EXPECT_TRUE(filled({200, 0, 41, 39})) << rec->dump();
}

TEST_F(PaintChart, MovedPlotRepaintsWhatItsOldRectangleMeets)
{
    rec->install(chart);
    settle();
    place_plot(10, 10, 280, 150);   // now reaches the header and the legend
    // The plot now ends at y 160, past the tops of the legend at 115 and the header at 150. What
    // is cleared is still its old rectangle, 280 x 100 grown by one pixel.
    draw_chart(chart, 0);
    EXPECT_TRUE(filled({10, 10, 281, 101})) << rec->dump();
    // the old plot rectangle did not meet them, the new one does
    EXPECT_EQ(ORV3D_CHANGE_PLOT | ORV3D_CHANGE_HEADER | ORV3D_CHANGE_LEGEND, chart->change_mask);
    EXPECT_FALSE(filled({100, 150, 101, 21})) << "an overlapped header is painted, not cleared";
    EXPECT_EQ(150, chart->prev_graph_rect.height);
}

TEST_F(PaintChart, FirstIncrementalPaintTreatsEveryPlacedAreaAsMoved)
{
    rec->install(chart);
    // There is no settle() before this paint, so the areas are added although the footer bit alone
    // is passed.
    draw_chart(chart, ORV3D_CHANGE_FOOTER);
    // the previous rectangles are all zero on a fresh chart
    EXPECT_EQ(ORV3D_CHANGE_PLOT | ORV3D_CHANGE_HEADER | ORV3D_CHANGE_FOOTER | ORV3D_CHANGE_LEGEND,
              chart->change_mask);
}

TEST_F(PaintChart, PixelAttachedLabelForcesAFullPaint)
{
    rec->install(chart);
    settle();
    // Added after settle(), so the label is the only reason why a paint asked for the header alone
    // becomes a full one.
    add_label(1);
    draw_chart(chart, ORV3D_CHANGE_HEADER);
    ASSERT_FALSE(fills().empty());
    EXPECT_EQ((std::vector<long>{0, 0, 300, 200}), fills()[0]);
    EXPECT_EQ(ORV3D_CHANGE_ALL, chart->change_mask);
}

TEST_F(PaintChart, LabelAttachedOtherwiseKeepsThePaintIncremental)
{
    rec->install(chart);
    settle();
    // The counterpart of the previous test: a label is present, but with another attach method the
    // header bit stays alone.
    add_label(2);
    draw_chart(chart, ORV3D_CHANGE_HEADER);
    EXPECT_EQ(ORV3D_CHANGE_HEADER, chart->change_mask);
}

// The palette hook takes nothing but the chart, so calls are counted in a global that each test
// step has to reset first.
int palette_calls;
// A palette whose every build marks another change.
void palette_flips_a_bit(Orv3dGraph *g)
{
    palette_calls++;
    // Toggling makes the mask differ after each build. A paint that restarted until the mask
    // settled would never finish, so this shows that the number of restarts is bounded.
    g->change_mask ^= ORV3D_CHANGE_DATA;
}
void palette_marks_everything(Orv3dGraph *g)
{
    palette_calls++;
    // Assigning makes the second build change nothing, unlike the toggling hook.
    g->change_mask = ORV3D_CHANGE_ALL;
}

TEST_F(PaintChart, PaletteChangeRestartsThePaintAtMostOnce)
{
    rec->install(chart);
    settle();
    palette_calls = 0;
    draw_chart_palette_hook = palette_flips_a_bit;
    draw_chart(chart, ORV3D_CHANGE_HEADER);
    EXPECT_EQ(2, palette_calls) << "one restart, then the paint goes on";

    rec->clear();
    // The paint above left its bits set. They are cleared so that this hook really changes the
    // mask and causes the restart.
    chart->change_mask = 0;
    palette_calls = 0;
    draw_chart_palette_hook = palette_marks_everything;
    draw_chart(chart, ORV3D_CHANGE_HEADER);
    EXPECT_EQ(2, palette_calls);
    int full_fills = 0;
    for (const auto &f : fills())
        if (f == std::vector<long>{0, 0, 300, 200})
            full_fills++;
    // The restarted pass sees all bits and clears the whole chart, and this must happen once even
    // though the palette was built twice.
    EXPECT_EQ(1, full_fills) << rec->dump();
    EXPECT_EQ(ORV3D_CHANGE_ALL, chart->change_mask);
}

TEST_F(PaintChart, WithoutDoubleBufferTheExposedAreasAreRepainted)
{
    rec->install(chart);
    settle();
    chart->DOUBLE_BUFFER = 0;
    // the exposed part touches the header only
    HRGN clip = CreateRectRgn(120, 160, 130, 165);
    // Windows selects a copy of the region, so the handle can be deleted straight away.
    SelectClipRgn(dib.dc, clip);
    DeleteObject(clip);
    int bits = 0;
    add_visible_areas(chart, &bits);
    SelectClipRgn(dib.dc, nullptr);
    // The clip spans x 120 to 130 and y 160 to 165, inside the header. The plot ends at y 110 and
    // the legend at x 80, so neither is exposed.
    EXPECT_EQ(ORV3D_CHANGE_HEADER, bits);
    EXPECT_EQ((std::vector<std::vector<long>>{{0, 0, 300, 200}}), fills());

    // with everything changed there is nothing to add
    rec->clear();
    chart->change_mask = ORV3D_CHANGE_ALL;
    bits = 0;
    add_visible_areas(chart, &bits);
    EXPECT_EQ(0, bits);
    EXPECT_TRUE(rec->records.empty());
}

TEST_F(PaintChart, PaintLeavesStockObjectsSelected)
{
    rec.reset();   // real GDI drawing
    draw_chart(chart, ORV3D_CHANGE_ALL);
    // A different stock brush is selected between the paints. Finding the white one afterwards
    // shows that the second paint selected it, rather than that it was left from the first.
    SelectObject(dib.dc, GetStockObject(BLACK_BRUSH));
    draw_chart(chart, ORV3D_CHANGE_ALL);
    // A GDI pen or brush must not be deleted while it is selected, so leaving stock objects behind
    // lets the drawing objects be released.
    EXPECT_EQ(GetStockObject(WHITE_BRUSH), GetCurrentObject(dib.dc, OBJ_BRUSH));
    EXPECT_EQ(GetStockObject(BLACK_PEN), GetCurrentObject(dib.dc, OBJ_PEN));
}

TEST_F(PaintChart, MetafileContextForgetsTheDriverFont)
{
    rec->install(chart);
    HDC mf = CreateMetaFileA(nullptr);   // a Windows metafile being recorded
    ASSERT_NE(nullptr, mf);
    chart->dc = mf;
    // A stock font serves as a non-null marker and needs no deletion.
    chart->driver_font.handle = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    draw_chart(chart, ORV3D_CHANGE_ALL);
    EXPECT_EQ(nullptr, chart->driver_font.handle);
    // The chart goes back to the DIB before the metafile is closed, because closing makes the
    // recording context invalid.
    chart->dc = dib.dc;
    DeleteMetaFile(CloseMetaFile(mf));

    // a memory context keeps it
    chart->driver_font.handle = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    draw_chart(chart, ORV3D_CHANGE_ALL);
    EXPECT_NE(nullptr, chart->driver_font.handle);
}

TEST_F(PaintChart, DefaultChartWithGridDataShowsTheBackground)
{
    rec.reset();   // real GDI drawing
    // the default layout: the plot takes the chart
    chart->GRAPH_X_USE_DEFAULT = chart->GRAPH_Y_USE_DEFAULT = 1;
    chart->GRAPH_WIDTH_USE_DEFAULT = chart->GRAPH_HEIGHT_USE_DEFAULT = 1;
    // The real measuring functions return here, so the layout works from the chart's actual texts
    // and legend instead of the fixed test sizes.
    layout_measure_title = saved_title;
    layout_measure_legend = saved_legend;
    data = Orv3dMakeGridData(6, 6, -1.0, 1.0, 1.0, 0.0, 0.0, 1);
    for (int i = 0; i < 6; i++)
        for (int j = 0; j < 6; j++)
            data->grid.values[i][j] = i * j;
    Orv3dSetValues(chart, SURFACE_DATA, data, BACKGROUND_COLOR, 0x20A040L, 0);
    draw_chart(chart, ORV3D_CHANGE_ALL);
    // Keeps the picture on disk so that a failing pixel count can be looked at.
    dib.save("paint_default_chart.bmp");
    EXPECT_EQ(1, chart->surface_work.valid);
    EXPECT_GT(chart->graph_rect.width, 200);
    // outside the plot rectangle nothing but the background
    const Orv3dBox &g = chart->graph_rect;
    int wrong = 0, background = 0, total = 0;
    for (int y = 0; y < 200; y++)
        for (int x = 0; x < 300; x++) {
            // The right and bottom edges are exclusive, so a pixel at g.x + g.width already has to
            // show the chart background.
            bool in_plot = x >= g.x && x < g.x + g.width && y >= g.y && y < g.y + g.height;
            bool bg = dib.at(x, y) == 0x20A040;
            if (!in_plot && !bg)
                wrong++;
            background += bg;
            total++;
        }
    EXPECT_EQ(0, wrong) << "pixel (0,0) is " << std::hex << dib.at(0, 0);
    // the plot's own background is the chart's too; the surface takes a part
    EXPECT_GT(background, total / 2);
    EXPECT_EQ(0x20A040u, dib.at(299, 199));
}

TEST_F(PaintChart, OuterBorderIsDrawnOverTheBackground)
{
    rec.reset();   // real GDI drawing
    Orv3dSetValues(chart, BORDER, 4, BORDER_WIDTH, 3, 0);
    draw_chart(chart, ORV3D_CHANGE_ALL);
    // The left edge lies within the 3 pixel border and the centre does not, so the two differ only
    // if the border was drawn and stayed at the edge.
    EXPECT_NE(dib.at(150, 100), dib.at(0, 100));
    EXPECT_EQ(0xFFFFFFu, dib.at(150, 100));
}

TEST_F(PaintChart, EmptyIndexWindowPaintsWithoutAView)
{
    rec->install(chart);
    data = Orv3dMakeGridData(10, 10, -1.0, 1.0, 1.0, 0.0, 0.0, 1);
    Orv3dSetValues(chart, SURFACE_DATA, data, 0);
    chart->TYPE = 1;
    chart->XBAR_FORMAT = 0;
    chart->XMIN_USE_DEFAULT = chart->XMAX_USE_DEFAULT = 0;
    // The lower limit lies above the upper one, so no grid column falls inside the window.
    chart->XMIN = 8.0;
    chart->XMAX = 2.0;
    draw_chart(chart, ORV3D_CHANGE_ALL);
    EXPECT_EQ(0, chart->count_x);
    // Without columns no view can be set up. The paint must still run to its end and keep its
    // change bits instead of stopping halfway.
    EXPECT_EQ(0, chart->view_ok);
    EXPECT_EQ(ORV3D_CHANGE_ALL, chart->change_mask);
}

// Styles 1, 2, 4 and 9 take the full width from each side, so width 2 turns {5, 5, 10, 10} into
// {7, 7, 6, 6}. Style 3 with width 2 moves the origin by 1 and takes 3 from the size. Sizes stop
// at zero: 10 - 12 gives 0. Style 0 and the values -1 and 10 outside the range leave the box as it
// is.
TEST(BorderInset, Styles)
{
    struct Case {
        int style, w;
        Orv3dBox in, want;
    } cases[] = {
        {0, 6, {5, 5, 10, 10}, {5, 5, 10, 10}},
        {1, 6, {0, 0, 10, 10}, {6, 6, 0, 0}},
        {1, 2, {5, 5, 10, 10}, {7, 7, 6, 6}},
        {2, 2, {5, 5, 10, 10}, {7, 7, 6, 6}},
        {3, 2, {5, 5, 10, 10}, {6, 6, 7, 7}},
        {4, 1, {0, 0, 3, 3}, {1, 1, 1, 1}},
        {9, 3, {0, 0, 20, 4}, {3, 3, 14, 0}},
        {10, 3, {1, 2, 3, 4}, {1, 2, 3, 4}},
        {-1, 3, {1, 2, 3, 4}, {1, 2, 3, 4}},
        // large exports keep their size (no 16-bit sign)
        {1, 2, {0, 0, 40000, 70000}, {2, 2, 39996, 69996}},
        {3, 2, {0, 0, 33000, 33000}, {1, 1, 32997, 32997}},
        {0, 2, {0, 0, 65535, 40000}, {0, 0, 65535, 40000}},
    };
    for (const Case &c : cases) {
        // The odd start values prove that all four fields are written, even when the box is passed
        // through unchanged.
        Orv3dBox out = {-9, -9, -9, -9};
        inset_rect_for_border(&c.in, c.style, c.w, &out);
        EXPECT_EQ(c.want.x, out.x) << "style " << c.style << " width " << c.w;
        EXPECT_EQ(c.want.y, out.y) << "style " << c.style << " width " << c.w;
        EXPECT_EQ(c.want.width, out.width) << "style " << c.style << " width " << c.w;
        EXPECT_EQ(c.want.height, out.height) << "style " << c.style << " width " << c.w;
    }
}

TEST(PaintHelpers, RectanglesAndImages)
{
    Orv3dBox b = {2, 3, 10, 20};
    RECT r = rect_from_origin_size(&b);
    EXPECT_EQ(2, r.left);
    EXPECT_EQ(3, r.top);
    EXPECT_EQ(12, r.right);
    EXPECT_EQ(23, r.bottom);

    Orv3dBox a = {0, 0, 10, 10}, touching = {10, 0, 5, 5}, inside = {9, 9, 5, 5};
    // Edges are exclusive: the first box covers x 0 to 9 and the second starts at 10, so they
    // share no pixel. The inner box shares exactly the pixel (9, 9).
    EXPECT_FALSE(boxes_intersect(&a, &touching));
    EXPECT_TRUE(boxes_intersect(&a, &inside));

    Orv3dImage im;
    std::memset(&im, 0, sizeof im);
    // A null file name, an empty one and a null image all count as not set, so callers need no
    // check of their own before asking.
    EXPECT_EQ(0, image_is_set(&im));
    char empty[] = "";
    im.file_name = empty;
    EXPECT_EQ(0, image_is_set(&im));
    char name[] = "a.bmp";
    im.file_name = name;
    EXPECT_EQ(1, image_is_set(&im));
    EXPECT_EQ(0, image_is_set(nullptr));
}

}  // namespace
