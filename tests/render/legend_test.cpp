// The contour and zone legend on a real chart: the example hill drawn into
// a DIB section, then the legend measured and drawn with chosen levels.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "graph.h"
#include "orv3d.h"
#include "paint.h"
#include "legend.h"
#include "datafile.h"
#include "driver/driver_fixture.h"
#include "recording_driver.h"

namespace {

struct LegendChart {
    DibCanvas canvas{480, 360};
    Orv3dGraph *chart = nullptr;
    Orv3dData *data = nullptr;

    LegendChart() {
        std::string path = std::string(PLEXA_SOURCE_DIR) + "/examples/data/hill.dat";
        char message[256] = "";
        data = Orv3dReadData(path.c_str(), message);
        chart = Orv3dCreate();
        chart->WIDTH = 480;
        chart->HEIGHT = 360;
        orv3d_prepare_dc(chart, canvas.dc());
        Orv3dSetValues(chart, SURFACE_DATA, data, DRAW_ZONES, 1, DRAW_SHADED, 1, DRAW_MESH, 0,
                       LEGEND_STYLE, 1, 0);
        draw_chart(chart, ORV3D_CHANGE_ALL);
        GdiFlush();
    }
    ~LegendChart() {
        Orv3dSetValues(chart, SURFACE_DATA, (void *)nullptr, 0);
        orv3d_free_driver_state(chart);
        chart->dc = nullptr;
        Orv3dDestroy(chart);
        Orv3dFreeData(data, 1);
    }
    // Linear levels lo, lo + 1, ..., lo + n - 1 over the same range.
    void levels(int n, double lo = 0.0) {
        std::free(chart->levels);
        chart->levels = static_cast<double *>(std::malloc(sizeof(double) * n));
        for (int i = 0; i < n; i++) chart->levels[i] = lo + i;
        chart->level_count = n;
        chart->distn_min = lo;
        chart->distn_max = lo + n - 1;
    }
    int measure(int *w = nullptr, int *h = nullptr) {
        int lh, ww, hh;
        legend_measure(chart, &lh, &ww, &hh);
        if (w) *w = ww;
        if (h) *h = hh;
        return legend_layout()->entries;
    }
};

// The label texts in drawing order (the recorded aligned strings, one piece
// each, joined back per entry: three pieces per stepped entry).
std::vector<std::string> drawn_pieces(const RecordingDriver &rec) {
    std::vector<std::string> out;
    for (const DrawRecord &r : rec.ops("draw_string_aligned")) out.push_back(r.text);
    return out;
}

}  // namespace

TEST(LegendStepped, TenLevelsGiveNineEntriesHighestFirst)
{
    LegendChart c;
    c.levels(10);
    int w = 0, h = 0;
    EXPECT_EQ(c.measure(&w, &h), 9);
    EXPECT_GT(w, 0);
    EXPECT_GT(h, 0);
    EXPECT_EQ(legend_layout()->kind, ORV3D_LEGEND_STEPPED);
    EXPECT_STREQ(legend_layout()->format, "%.1lf");
    EXPECT_EQ(legend_layout()->piece_count, 3);

    RecordingDriver rec;
    rec.install(c.chart);
    draw_legend(c.chart);
    std::vector<std::string> p = drawn_pieces(rec);
    ASSERT_EQ(p.size(), 27u);
    EXPECT_EQ(p[0], "8.0");
    EXPECT_EQ(p[1], " .. ");
    EXPECT_EQ(p[2], "9.0");
    EXPECT_EQ(p[24], "0.0");
    EXPECT_EQ(p[26], "1.0");
    // the .. column is centred: every middle piece at the same x
    std::vector<DrawRecord> s = rec.ops("draw_string_aligned");
    for (size_t k = 1; k < s.size(); k += 3) {
        EXPECT_EQ(s[k].args[0], s[1].args[0]);
        EXPECT_EQ(s[k].args[2], 0);   // centred
        EXPECT_EQ(s[k + 1].args[2], 2);   // right-aligned values
    }
    // one filled swatch per entry
    EXPECT_EQ(rec.count("fill_rectangle"), 9);
}

TEST(LegendStepped, FilterTwoLabelsEverySecondLevel)
{
    LegendChart c;
    c.levels(10);
    c.chart->LEGEND_LABEL_FILTER = 2;
    EXPECT_EQ(c.measure(), 4);   // levels 0, 2, 4, 6, 8 bound four entries
    char *t = nullptr;
    double *v = nullptr;
    int n = 0;
    ASSERT_TRUE(collect_legend_levels(c.chart, ORV3D_LEGEND_STEPPED, 0, &v, &n));
    ASSERT_EQ(n, 5);
    EXPECT_EQ(v[4], 8.0);
    t = legend_range_label(c.chart, 4, ORV3D_LEGEND_STEPPED, "%.1lf", v, n);
    EXPECT_STREQ(t, "\\r6.0\\c .. \\r8.0");
    std::free(t);
    std::free(v);
    c.chart->LEGEND_LABEL_FILTER = 0;   // 0 is stored back as 1
    EXPECT_EQ(c.measure(), 9);
    EXPECT_EQ(c.chart->LEGEND_LABEL_FILTER, 1);
}

TEST(LegendKinds, ContinuousOverOneLevelIsNoLegend)
{
    LegendChart c;
    c.chart->LEGEND_STYLE = 2;
    c.levels(1, 3.0);
    int w = 1, h = 1;
    EXPECT_EQ(legend_kind(c.chart), ORV3D_LEGEND_NONE);
    c.measure(&w, &h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
    c.levels(5);
    EXPECT_EQ(legend_kind(c.chart), ORV3D_LEGEND_BAR_VERT);
    c.chart->LEGEND_ORIENTATION = 2;
    EXPECT_EQ(legend_kind(c.chart), ORV3D_LEGEND_BAR_HORIZ);
    // a meshed, unshaded zone chart shows zone-coloured lines
    c.chart->DRAW_MESH = 1;
    c.chart->DRAW_SHADED = 0;
    EXPECT_EQ(legend_kind(c.chart), ORV3D_LEGEND_ZONE_MESH);
    c.chart->DRAW_ZONES = 0;
    c.chart->DRAW_CONTOURS = 1;
    EXPECT_EQ(legend_kind(c.chart), ORV3D_LEGEND_CONTOURS);
    c.chart->DRAW_CONTOURS = 0;
    EXPECT_EQ(legend_kind(c.chart), ORV3D_LEGEND_NONE);
}

static int calls;
static char *hide_entry_three(Orv3dGraph *, int entry, double, double, const char *def) {
    static char buf[64];
    calls++;
    if (entry == 3) return const_cast<char *>("");
    if (entry == 5) return nullptr;
    std::snprintf(buf, sizeof buf, "<%s>", def);
    return buf;   // the host's own buffer: copied, never freed by the legend
}

TEST(LegendLabels, CallbackTextIsCopiedAndEmptyHidesStepped)
{
    LegendChart c;
    c.levels(10);
    c.chart->LEGEND_LABEL_FUNC = hide_entry_three;
    calls = 0;
    EXPECT_EQ(c.measure(), 7);   // entries 3 ("") and 5 (null) hidden
    EXPECT_EQ(calls, 9);
    RecordingDriver rec;
    rec.install(c.chart);
    draw_legend(c.chart);
    EXPECT_EQ(rec.count("fill_rectangle"), 7);
    // continuous: the hidden entries keep their place with a blank
    c.chart->LEGEND_STYLE = 2;
    EXPECT_EQ(c.measure(), 10);
    c.chart->LEGEND_LABEL_FUNC = nullptr;
}

TEST(LegendSize, TitleAddsItsLineGapAndNoMetricsGivesNothing)
{
    LegendChart c;
    c.levels(10);
    int w0, h0, w1, h1;
    c.measure(&w0, &h0);
    int lh = c.chart->legend_font.height;
    ASSERT_GT(lh, 0);
    Orv3dSetValues(c.chart, LEGEND_TITLE, "Height", 0);
    c.measure(&w1, &h1);
    EXPECT_EQ(h1, h0 + lh + lh / 2);
    EXPECT_GE(w1, w0);
    // a font without metrics: W and H are 0, the legend is empty, no crash
    Orv3dFont saved = c.chart->legend_font;
    c.chart->legend_font.height = 0;
    c.chart->legend_font.mean_width = 0;
    c.chart->legend_font.ascent = 0;
    RecordingDriver rec;
    rec.install(c.chart);
    rec.char_width = 0;
    int lt = 9;
    legend_measure(c.chart, &lt, &w1, &h1);
    EXPECT_EQ(lt, 0);
    EXPECT_EQ(w1, 0);
    EXPECT_EQ(h1, 0);
    draw_legend(c.chart);
    EXPECT_EQ(rec.count("fill_rectangle"), 0);
    c.chart->legend_font = saved;
}

TEST(LegendSeries, ScatterEntriesAreTheSmallerOfSeriesAndStrings)
{
    std::string path = std::string(PLEXA_SOURCE_DIR) + "/examples/data/points.dat";
    char message[256] = "";
    Orv3dData *d = Orv3dReadData(path.c_str(), message);
    ASSERT_NE(d, nullptr) << message;
    ASSERT_GE(d->point.nseries, 2);
    DibCanvas canvas(480, 360);
    Orv3dGraph *chart = Orv3dCreate();
    chart->WIDTH = 480;
    chart->HEIGHT = 360;
    orv3d_prepare_dc(chart, canvas.dc());
    Orv3dSetValues(chart, SURFACE_DATA, d, TYPE, 2, 0);
    const char *one[] = {"first", nullptr};
    Orv3dSetValues(chart, LEGEND_STRINGS, one, 0);
    draw_chart(chart, ORV3D_CHANGE_ALL);
    int lh, w, h;
    legend_measure(chart, &lh, &w, &h);
    EXPECT_EQ(legend_layout()->entries, 1);
    const char *many[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", nullptr};
    Orv3dSetValues(chart, LEGEND_STRINGS, many, 0);
    legend_measure(chart, &lh, &w, &h);
    EXPECT_EQ(legend_layout()->entries, d->point.nseries);
    canvas.clear(0xFFFFFF);
    draw_chart(chart, ORV3D_CHANGE_ALL);
    GdiFlush();
    canvas.save_bmp("legend_scatter.bmp");
    Orv3dSetValues(chart, SURFACE_DATA, (void *)nullptr, 0);
    orv3d_free_driver_state(chart);
    chart->dc = nullptr;
    Orv3dDestroy(chart);
    Orv3dFreeData(d, 1);
}

TEST(LegendPicture, SteppedAndContinuousLegendsOfTheHill)
{
    LegendChart c;
    c.canvas.save_bmp("legend_stepped.bmp");
    // some zone colour swatches inside the legend rectangle
    Orv3dBox r = c.chart->legend_rect;
    EXPECT_GT(r.width, 0);
    int coloured = 0;
    for (int y = r.y; y < r.y + r.height; y++)
        for (int x = r.x; x < r.x + r.width; x++) {
            COLORREF p = c.canvas.pixel(x, y);
            if (p != RGB(255, 255, 255) && p != RGB(0, 0, 0)) coloured++;
        }
    EXPECT_GT(coloured, 100);
    Orv3dSetValues(c.chart, LEGEND_STYLE, 2, 0);
    c.canvas.clear(0xFFFFFF);
    draw_chart(c.chart, ORV3D_CHANGE_ALL);
    GdiFlush();
    c.canvas.save_bmp("legend_continuous.bmp");
    // one unbroken bar through the middle of the swatch column, in as many
    // colours as it has boxes
    const OrvLegendLayout *L = legend_layout();
    ASSERT_EQ(L->kind, ORV3D_LEGEND_BAR_VERT);
    ASSERT_EQ(L->columns, 1);
    r = c.chart->legend_rect;
    int boxes = L->last_labelled - L->first_labelled, x = r.x + L->char_width + 3 * L->char_width / 2;
    ASSERT_GE(boxes, 5);
    int run = 0, longest = 0;
    std::vector<COLORREF> colours, in_run;
    for (int y = r.y; y < r.y + r.height; y++) {
        COLORREF p = c.canvas.pixel(x, y);
        if (p == RGB(255, 255, 255)) {
            run = 0;
            in_run.clear();
            continue;
        }
        run++;
        if (in_run.empty() || in_run.back() != p)
            in_run.push_back(p);
        if (run > longest) {
            longest = run;
            colours = in_run;
        }
    }
    EXPECT_EQ(longest, boxes * L->line_height);
    EXPECT_EQ((int)colours.size(), boxes);
}

// Measured numbers with fixed metrics (ascent 10, line height 13, character
// width 7; every character 8 wide): ten linear levels 0 .. 9 make 9 stepped
// entries "0.0 .. 1.0" (24 + 32 + 24 wide) or 10 continuous entries "0.0"
// (24 wide). A North or South anchor fills the chart's width (480) first,
// any other the height (360).
struct LayoutCase {
    const char *name;
    int style, orientation, anchor;
    int kind, columns, rows, entry_w, entry_h, width, height;
};

const LayoutCase kLayoutCases[] = {
    {"stepped, vertical, east", 1, 1, 1, ORV3D_LEGEND_STEPPED, 1, 9, 122, 13, 122, 130},
    {"stepped, vertical, north-east", 1, 1, 17, ORV3D_LEGEND_STEPPED, 1, 9, 122, 13, 122, 130},
    {"stepped, vertical, north", 1, 1, 16, ORV3D_LEGEND_STEPPED, 3, 3, 122, 13, 366, 52},
    {"stepped, horizontal, east", 1, 2, 1, ORV3D_LEGEND_STEPPED, 2, 5, 122, 13, 244, 78},
    {"stepped, horizontal, south", 1, 2, 32, ORV3D_LEGEND_STEPPED, 3, 3, 122, 13, 366, 52},
    {"continuous, vertical, east", 2, 1, 1, ORV3D_LEGEND_BAR_VERT, 1, 10, 66, 13, 66, 143},
    {"continuous, vertical, north", 2, 1, 16, ORV3D_LEGEND_BAR_VERT, 4, 3, 66, 13, 264, 58},
    {"continuous, horizontal, east", 2, 2, 1, ORV3D_LEGEND_BAR_HORIZ, 2, 5, 38, 26, 109, 143},
    {"continuous, horizontal, south", 2, 2, 32, ORV3D_LEGEND_BAR_HORIZ, 10, 1, 38, 26, 394, 39},
};

struct FixedMetricsLegend {
    LegendChart c;
    RecordingDriver rec;
    FixedMetricsLegend(const LayoutCase &k)
    {
        c.levels(10);
        rec.install(c.chart);
        c.chart->legend_font.ascent = 10;
        c.chart->legend_font.height = 13;
        c.chart->legend_font.mean_width = 7;
        Orv3dSetValues(c.chart, LEGEND_STYLE, k.style, LEGEND_ORIENTATION, k.orientation,
                       LEGEND_ANCHOR, k.anchor, LEGEND_BORDER, 0, 0);
    }
};

TEST(LegendLayout, ColumnsRowsAndEntrySizesByKindAndAnchor)
{
    for (const LayoutCase &k : kLayoutCases) {
        SCOPED_TRACE(k.name);
        FixedMetricsLegend f(k);
        int lh = 0, w = 0, h = 0;
        legend_measure(f.c.chart, &lh, &w, &h);
        const OrvLegendLayout *L = legend_layout();
        EXPECT_EQ(k.kind, L->kind);
        EXPECT_EQ(13, lh);
        EXPECT_EQ(k.columns, L->columns);
        EXPECT_EQ(k.rows, L->rows);
        EXPECT_EQ(k.entry_w, L->entry_width);
        EXPECT_EQ(k.entry_h, L->entry_height);
        EXPECT_EQ(k.width, w);
        EXPECT_EQ(k.height, h);
    }
}

// The swatch boxes drawn into a legend rectangle at (20, 30): the first
// entry at x 27 (one character in), its baseline at 46 (half a line and
// the ascent down). Stepped boxes are 3 characters wide and one ascent
// high; the continuous boxes touch, forming one bar.
TEST(LegendLayout, SwatchRectangles)
{
    struct { int layout_case; std::vector<std::vector<long>> boxes; } cases[] = {
        {0, {{27, 36, 21, 10}, {27, 49, 21, 10}, {27, 62, 21, 10}, {27, 75, 21, 10}, {27, 88, 21, 10},
             {27, 101, 21, 10}, {27, 114, 21, 10}, {27, 127, 21, 10}, {27, 140, 21, 10}}},
        {2, {{27, 36, 21, 10}, {27, 49, 21, 10}, {27, 62, 21, 10}, {149, 36, 21, 10}, {149, 49, 21, 10},
             {149, 62, 21, 10}, {271, 36, 21, 10}, {271, 49, 21, 10}, {271, 62, 21, 10}}},
        // one column: half a line higher; the highest entry has no box
        {5, {{27, 43, 21, 13}, {27, 56, 21, 13}, {27, 69, 21, 13}, {27, 82, 21, 13}, {27, 95, 21, 13},
             {27, 108, 21, 13}, {27, 121, 21, 13}, {27, 134, 21, 13}, {27, 147, 21, 13}}},
        // one row: half an entry further left
        {8, {{46, 36, 38, 13}, {84, 36, 38, 13}, {122, 36, 38, 13}, {160, 36, 38, 13}, {198, 36, 38, 13},
             {236, 36, 38, 13}, {274, 36, 38, 13}, {312, 36, 38, 13}, {350, 36, 38, 13}}},
    };
    for (auto &c : cases) {
        const LayoutCase &k = kLayoutCases[c.layout_case];
        SCOPED_TRACE(k.name);
        FixedMetricsLegend f(k);
        int lh, w, h;
        legend_measure(f.c.chart, &lh, &w, &h);
        f.c.chart->legend_rect = {20, 30, w, h};
        f.rec.clear();
        draw_legend(f.c.chart);
        std::vector<DrawRecord> fills = f.rec.ops("fill_rectangle");
        ASSERT_EQ(c.boxes.size(), fills.size());
        for (size_t i = 0; i < fills.size(); i++)
            EXPECT_EQ(c.boxes[i], fills[i].args) << "box " << i;
    }
}

// The label number format from the level spacing (linear levels) or from
// the digits the table's levels show (user table).
TEST(LegendFormat, LinearLevelsAndUserTables)
{
    Orv3dGraph *g = static_cast<Orv3dGraph *>(std::calloc(1, sizeof(Orv3dGraph)));
    char format[32];
    struct { int n; double lo, hi; const char *want; } linear[] = {
        {10, 0.0, 9.0, "%.1lf"},        // step 1
        {10, 0.0, 0.009, "%.4lf"},      // step 0.001
        {5, 3.0, 3.0, "%.1lf"},         // step 0
        {1, 0.0, 4.0, "%.1lf"},         // one level: half the range, step 2
        {10, 0.0, 9e5, "%.0lf"},        // step 1e5 keeps fixed notation
        {10, 1e6, 1e7, "%.2lE"},        // step 1e6: exponent form
        {10, 1e-6, 1.9e-5, "%.2lE"},    // tiny values, step 2e-6
    };
    for (auto &c : linear) {
        g->level_count = c.n;
        g->distn_min = c.lo;
        g->distn_max = c.hi;
        legend_label_format(g, format, sizeof format);
        EXPECT_STREQ(format, c.want) << c.n << " levels " << c.lo << ".." << c.hi;
    }
    struct { std::vector<double> levels; const char *want; } table[] = {
        {{}, "%.12G"},
        {{0.0, 0.5, 1.25}, "%.2f"},
        {{2.5, 2.5}, "%.1f"},           // no spread: the first level decides
        {{1e6, 2e6, 3e6}, "%.0E"},
        {{1.5e-7, 2.5e-7}, "%.1E"},
        // a spread of half a unit in the last place of 1 does not register
        // against 1 in doubles: the first level decides, in fixed form
        {{1.0, std::nextafter(1.0, 2.0)}, "%.0f"},
    };
    int dummy = 0;
    g->DISTN_METHOD = 1;
    g->DISTN_TABLE = reinterpret_cast<OrvDistTable *>(&dummy);   // only its presence is read
    for (auto &c : table) {
        g->levels = c.levels.empty() ? nullptr : c.levels.data();
        g->level_count = (int)c.levels.size();
        legend_label_format(g, format, sizeof format);
        EXPECT_STREQ(format, c.want) << c.levels.size() << " table levels";
    }
    // a short buffer is never overrun
    char tiny[4] = "xyz";
    g->levels = nullptr;
    g->level_count = 0;
    legend_label_format(g, tiny, 3);
    EXPECT_STREQ(tiny, "%.");
    g->DISTN_TABLE = nullptr;
    std::free(g);
}
