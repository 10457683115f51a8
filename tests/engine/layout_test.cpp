// The chart layout: header, footer, legend and the plot rectangle.
#include <gtest/gtest.h>

#include "graph.h"
#include "layout.h"
#include "orv3d.h"

namespace {

struct BoxSize { int line, width, height; };
BoxSize g_header, g_footer, g_legend;

void fixed_title(Orv3dGraph *chart, Orv3dTextItem *title, int *lh, int *w, int *h)
{
    const BoxSize &s = title == &chart->header ? g_header : g_footer;
    *lh = s.line; *w = s.width; *h = s.height;
}

void fixed_legend(Orv3dGraph *, int *lh, int *w, int *h)
{
    *lh = g_legend.line; *w = g_legend.width; *h = g_legend.height;
}

// A 400 x 300 chart whose boxes have fixed sizes: a one-line header of
// 100 x 20 pixels, no footer, no legend, every use-default flag set.
class Layout : public ::testing::Test {
protected:
    Orv3dGraph *c = nullptr;
    void (*saved_title)(Orv3dGraph *, Orv3dTextItem *, int *, int *, int *) = nullptr;
    void (*saved_legend)(Orv3dGraph *, int *, int *, int *) = nullptr;

    void SetUp() override {
        c = Orv3dCreate();
        ASSERT_NE(c, nullptr);
        saved_title = layout_measure_title;
        saved_legend = layout_measure_legend;
        layout_measure_title = fixed_title;
        layout_measure_legend = fixed_legend;
        g_header = {20, 100, 20};
        g_footer = {0, 0, 0};
        g_legend = {0, 0, 0};
        c->WIDTH = 400;
        c->HEIGHT = 300;
        c->BORDER_WIDTH = 0;
        c->header.x_use_default = c->header.y_use_default = 1;
        c->footer.x_use_default = c->footer.y_use_default = 1;
        c->LEGEND_X_USE_DEFAULT = c->LEGEND_Y_USE_DEFAULT = 1;
        c->GRAPH_X_USE_DEFAULT = c->GRAPH_Y_USE_DEFAULT = 1;
        c->GRAPH_WIDTH_USE_DEFAULT = c->GRAPH_HEIGHT_USE_DEFAULT = 1;
        c->LEGEND_ANCHOR = 1;
    }
    void TearDown() override {
        layout_measure_title = saved_title;
        layout_measure_legend = saved_legend;
        Orv3dDestroy(c);
    }
    void expect_plot(int x, int y, int w, int h) {
        EXPECT_EQ(x, c->graph_rect.x);
        EXPECT_EQ(y, c->graph_rect.y);
        EXPECT_EQ(w, c->graph_rect.width);
        EXPECT_EQ(h, c->graph_rect.height);
    }
};

TEST_F(Layout, HeaderBandAndMarginGiveThePlotRectangle)
{
    layout_chart(c);
    // header y = 0.75 * 20 = 15; free below the band: (0, 35, 400, 265);
    // margins 400 / 24 = 16 and 265 / 24 = 11
    expect_plot(16, 46, 368, 243);
    EXPECT_EQ(150, c->header.box.x);        // centred over the plot
    EXPECT_EQ(15, c->header.box.y);
    EXPECT_EQ(100, c->header.box.width);
    EXPECT_EQ(20, c->header.box.height);

    // the placed values are what the resources read back
    int gx = 0, gy = 0, gw = 0, gh = 0, hx = 0, flag = 0;
    Orv3dGetValues(c, GRAPH_X, &gx, GRAPH_Y, &gy, GRAPH_WIDTH, &gw, GRAPH_HEIGHT, &gh,
                   HEADER_X, &hx, GRAPH_WIDTH_USE_DEFAULT, &flag, 0);
    EXPECT_EQ(16, gx);
    EXPECT_EQ(46, gy);
    EXPECT_EQ(368, gw);
    EXPECT_EQ(243, gh);
    EXPECT_EQ(150, hx);
    EXPECT_EQ(1, flag);                     // the flag stays set
}

TEST_F(Layout, EastLegendSitsRightAndVerticallyCentred)
{
    g_header = {0, 0, 0};
    g_legend = {10, 60, 100};
    layout_chart(c);
    EXPECT_EQ(332, c->legend_rect.x);       // 400 - (7.5 + 60), truncated
    EXPECT_EQ(100, c->legend_rect.y);       // (300 - 100) / 2
    EXPECT_EQ(60, c->legend_rect.width);
    EXPECT_EQ(100, c->legend_rect.height);
    EXPECT_EQ(332, c->LEGEND_X);
    // the larger free piece is left of the legend: (0, 0, 332, 300)
    expect_plot(13, 12, 306, 276);
}

TEST_F(Layout, LegendAnchorsPlaceTheLegendByTable)
{
    g_header = {20, 100, 20};
    g_legend = {10, 60, 100};
    struct Case { int anchor, x, y; } cases[] = {
        {16, 170, 52},      // north: below the header, 7.5 + 30 + 20 = 57.5? see below
        {17, 332, 7},       // north-east: 0.75 * 10
        {18, 7, 7},         // north-west
        {32, 170, 192},     // south (no footer): 300 - (7.5 + 100)
        {33, 332, 192},
        {2, 7, 100},        // west
    };
    cases[0].y = 7 + 30 + 20;   // trunc(7.5 + 1.5 * 20 + 0 + 20) = 57
    cases[0].y = 57;
    for (const Case &k : cases) {
        c->LEGEND_X_USE_DEFAULT = c->LEGEND_Y_USE_DEFAULT = 1;
        c->LEGEND_ANCHOR = k.anchor;
        layout_chart(c);
        EXPECT_EQ(k.x, c->legend_rect.x) << "anchor " << k.anchor;
        EXPECT_EQ(k.y, c->legend_rect.y) << "anchor " << k.anchor;
    }
}

TEST_F(Layout, HostGraphXKeepsTheAutomaticRightEdge)
{
    c->GRAPH_X = 5;
    c->GRAPH_X_USE_DEFAULT = 0;
    layout_chart(c);
    expect_plot(5, 46, 379, 243);           // right edge 16 + 368 = 384 kept
    EXPECT_EQ(5 + (379 - 100) / 2, c->header.box.x);
}

TEST_F(Layout, HostSizesWinWhereTheirFlagIsClear)
{
    c->GRAPH_WIDTH = 200;
    c->GRAPH_WIDTH_USE_DEFAULT = 0;
    c->GRAPH_HEIGHT = 100;
    c->GRAPH_HEIGHT_USE_DEFAULT = 0;
    layout_chart(c);
    expect_plot(16, 46, 200, 100);
    // all four given: nothing automatic
    c->GRAPH_X_USE_DEFAULT = c->GRAPH_Y_USE_DEFAULT = 0;
    c->GRAPH_X = 7; c->GRAPH_Y = 9;
    layout_chart(c);
    expect_plot(7, 9, 200, 100);
}

TEST_F(Layout, BorderShiftsEverything)
{
    c->BORDER_WIDTH = 10;
    layout_chart(c);
    // inner 380 x 280; header y = trunc(15 + 10) = 25; free below the band
    // (10, 45, 380, 245); margins 15 and 10
    expect_plot(25, 55, 350, 225);
    EXPECT_EQ(25, c->header.box.y);
    EXPECT_EQ(25 + (350 - 100) / 2, c->header.box.x);
}

TEST_F(Layout, FooterBandComesOffTheBottom)
{
    g_header = {0, 0, 0};
    g_footer = {16, 80, 16};
    layout_chart(c);
    // footer y = trunc((300 - 16 + 0) - 12) = 272; free above: (0, 0, 400, 272)
    EXPECT_EQ(272, c->footer.box.y);
    expect_plot(16, 11, 368, 250);
    EXPECT_EQ(16 + (368 - 80) / 2, c->footer.box.x);
}

// Host positions and sizes out of the 16-bit device range, and a border
// wider than the chart, never give the view a negative or wrapped plot.
TEST_F(Layout, OutOfRangeHostValuesAreMadeSafe)
{
    struct Case { int x, y, w, h; } cases[] = {
        {-50, -7, 100, 100}, {40000, 5, 100, 100}, {0, 0, 40000, 70000}, {0, 0, -3, -9},
    };
    for (const Case &k : cases) {
        c->GRAPH_X_USE_DEFAULT = c->GRAPH_Y_USE_DEFAULT = 0;
        c->GRAPH_WIDTH_USE_DEFAULT = c->GRAPH_HEIGHT_USE_DEFAULT = 0;
        c->GRAPH_X = k.x; c->GRAPH_Y = k.y; c->GRAPH_WIDTH = k.w; c->GRAPH_HEIGHT = k.h;
        layout_chart(c);
        EXPECT_GE(c->graph_rect.x, 0);
        EXPECT_LE(c->graph_rect.x, ORV3D_LAYOUT_MAX);
        EXPECT_GE(c->graph_rect.y, 0);
        EXPECT_LE(c->graph_rect.y, ORV3D_LAYOUT_MAX);
        EXPECT_GE(c->graph_rect.width, 0);
        EXPECT_LE(c->graph_rect.width, ORV3D_LAYOUT_MAX);
        EXPECT_GE(c->graph_rect.height, 0);
        EXPECT_LE(c->graph_rect.height, ORV3D_LAYOUT_MAX);
    }
    // a border wider than the chart leaves no room rather than a negative one
    c->GRAPH_X_USE_DEFAULT = c->GRAPH_Y_USE_DEFAULT = 1;
    c->GRAPH_WIDTH_USE_DEFAULT = c->GRAPH_HEIGHT_USE_DEFAULT = 1;
    c->WIDTH = 30;
    c->HEIGHT = 20;
    c->BORDER_WIDTH = 20;
    layout_chart(c);
    EXPECT_EQ(0, c->graph_rect.width);
    EXPECT_EQ(0, c->graph_rect.height);
    EXPECT_GE(c->header.box.y, 0);
    EXPECT_GE(c->LEGEND_Y, 0);
}

// Without the fixed sizes the real text boxes measure the titles.
TEST(LayoutMeasured, RealHeaderTakesItsBand)
{
    Orv3dGraph *c = Orv3dCreate();
    ASSERT_NE(c, nullptr);
    const char *lines[] = {"Header", nullptr};
    Orv3dSetValues(c, WIDTH, 400, HEIGHT, 300, HEADER_STRINGS, lines, 0);
    layout_chart(c);
    EXPECT_GT(c->header.box.height, 0);
    EXPECT_GT(c->header.box.width, 0);
    EXPECT_GE(c->graph_rect.y, c->header.box.y + c->header.box.height);
    Orv3dDestroy(c);
}

}  // namespace
