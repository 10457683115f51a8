// Borders and their shade colours: the shades, the recorded shapes of each
// style, and the one-bit branch on a monochrome memory context.
#include <gtest/gtest.h>

#include "border.h"
#include "driver_fixture.h"
#include "recording_driver.h"

namespace {

struct ShadeCase {
    const char *name;
    long color;
    long light, dark;
};

TEST(BorderShades, Table)
{
    const ShadeCase cases[] = {
        {"white", 0xFFFFFF, RGB(242, 242, 242), RGB(166, 166, 166)},
        {"pure red", RGB(255, 0, 0), RGB(255, 128, 128), RGB(166, 0, 0)},
        {"black", 0x000000, RGB(128, 128, 128), RGB(0, 0, 0)},
    };
    for (const ShadeCase &c : cases) {
        SCOPED_TRACE(c.name);
        Orv3dColorTriple t = {(int32_t)c.color, -1, -1};
        compute_border_shades(nullptr, &t);
        EXPECT_EQ(t.light, c.light);
        EXPECT_EQ(t.dark, c.dark);
        EXPECT_EQ(t.color, c.color);
    }
}

TEST(BorderShades, GivenShadesStayAndDefaultBackgroundIsResolved)
{
    Orv3dGraph *g = make_driver_chart();
    Orv3dColorTriple t = {0xFFFFFF, 0x123456, -1};
    compute_border_shades(g, &t);
    EXPECT_EQ(t.light, 0x123456);
    EXPECT_EQ(t.dark, RGB(166, 166, 166));

    // a default (-1) background takes the chart's real background first
    g->BACKGROUND_COLOR = {RGB(255, 0, 0), -1, -1};
    Orv3dColorTriple d = {-1, -1, -1};
    compute_border_shades(g, &d);
    EXPECT_EQ(d.dark, RGB(166, 0, 0));
    EXPECT_EQ(d.light, RGB(255, 128, 128));
    free_driver_chart(g);
}

TEST(BorderShades, HsvRoundTrip)
{
    int h, s, v, r, gg, b;
    rgb_to_hsv(0, 0, 255, &h, &s, &v);
    EXPECT_EQ(h, 240);
    EXPECT_EQ(s, 100);
    EXPECT_EQ(v, 100);
    hsv_to_rgb(120, 100, 100, &r, &gg, &b);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(gg, 255);
    EXPECT_EQ(b, 0);
}

struct Recorded {
    Orv3dGraph *g = make_driver_chart();
    RecordingDriver rec;
    Orv3dColorTriple colors = {0xFFFFFF, -1, -1};
    Recorded() { rec.install(g); }
    ~Recorded() { free_driver_chart(g); }
};

TEST(Border, WidthZeroOrStyleZeroDrawsNothing)
{
    for (int style = 0; style <= 9; style++) {
        Recorded r;
        draw_border(r.g, 0, 0, 50, 40, style, 0, &r.colors, 0, 0);
        draw_border(r.g, 0, 0, 50, 40, 0, 4, &r.colors, 0, 0);
        EXPECT_TRUE(r.rec.records.empty()) << style << "\n" << r.rec.dump();
    }
}

TEST(Border, RaisedAndSunkenPolygonsAtWidthTwo)
{
    for (int style : {1, 2}) {
        SCOPED_TRACE(style);
        Recorded r;
        draw_border(r.g, 10, 20, 30, 16, style, 2, &r.colors, 0, 0);
        auto polys = r.rec.ops("fill_polygon");
        ASSERT_EQ(polys.size(), 2u) << r.rec.dump();
        // left 12, top 22, right 10+30-2-1 = 37, bottom 20+16-2-1 = 33
        EXPECT_EQ(polys[0].str(), "fill_polygon 6 2 1 [(12,34) (10,36) (10,20) (40,20) (38,22) (12,22)]");
        EXPECT_EQ(polys[1].str(), "fill_polygon 6 2 1 [(12,34) (10,36) (40,36) (40,20) (38,22) (38,34)]");
        auto fills = r.rec.ops("set_fill_color");
        ASSERT_EQ(fills.size(), 2u);
        long light = RGB(242, 242, 242), dark = RGB(166, 166, 166);
        EXPECT_EQ(fills[0].args[0], style == 1 ? light : dark);
        EXPECT_EQ(fills[1].args[0], style == 1 ? dark : light);
        EXPECT_EQ(r.rec.records[0].str(), "set_line_attributes 0 1 2 3");
    }
}

// The bands of a frame border as the sequence of its parts: for each
// recursive border, its kind and the rectangle it was drawn on.
std::string frame_parts(int style, int width)
{
    Recorded r;
    draw_border(r.g, 0, 0, 100, 80, style, width, &r.colors, 0, 0);
    std::string out;
    auto recs = r.rec.records;
    for (size_t i = 0; i < recs.size(); i++) {
        if (recs[i].op == "fill_polygon" && recs[i].points.size() == 6) {
            const auto &p = recs[i].points;
            // the outer box of a bevel part: (x, y+h) and (x+w, y)
            out += "poly " + std::to_string(p[2].x) + "," + std::to_string(p[2].y) + " band " +
                   std::to_string(p[5].x - p[2].x) + "\n";
            i++;  // its partner polygon
            while (i < recs.size() && recs[i].op != "fill_polygon")
                i++;
        } else if (recs[i].op == "draw_rectangle") {
            out += "plain " + recs[i].str() + "\n";
        } else if (recs[i].op == "set_line_attributes" && recs[i].args[0] > 1) {
            out += "pen " + std::to_string(recs[i].args[0]) + "\n";
        }
    }
    return out;
}

TEST(Border, FrameBandsAtWidthsEightAndFive)
{
    // width 8: a band of 4, a plain band of 4, then two one-pixel lines
    EXPECT_EQ(frame_parts(7, 8),
              "poly 0,0 band 4\n"
              "pen 4\nplain draw_rectangle 6 6 88 68\n"
              "poly 5,5 band 1\n"
              "poly 7,7 band 1\n");
    // width 5: bands of 2 and 3 and one one-pixel line
    EXPECT_EQ(frame_parts(8, 5),
              "poly 0,0 band 2\n"
              "pen 3\nplain draw_rectangle 3 3 93 73\n"
              "poly 2,2 band 1\n");
}

TEST(Border, PlainBorderWiderThanItsBoxDrawsNoNegativeBox)
{
    Recorded r;
    draw_border(r.g, 5, 5, 6, 4, 4, 10, &r.colors, 0x123456, 0);
    for (const DrawRecord &d : r.rec.ops("draw_rectangle")) {
        EXPECT_GE(d.args[2], 0) << r.rec.dump();
        EXPECT_GE(d.args[3], 0) << r.rec.dump();
    }
    EXPECT_EQ(r.rec.ops("set_foreground")[0].args[0], 0x123456);
    // and on real pixels nothing at all
    GdiChart c(32, 32);
    Orv3dColorTriple t = {0xFFFFFF, -1, -1};
    draw_border(c.g, 5, 5, 6, 4, 4, 10, &t, 0, 0);
    EXPECT_EQ(c.canvas.count_not(RGB(255, 255, 255)), 0);
}

TEST(Border, RaisedBorderOnPixels)
{
    GdiChart c(40, 40);
    Orv3dColorTriple t = {RGB(255, 0, 0), -1, -1};
    draw_border(c.g, 0, 0, 40, 40, 1, 3, &t, 0, 0);
    c.canvas.save_bmp("border_raised.bmp");
    EXPECT_EQ(c.canvas.pixel(1, 20), RGB(255, 128, 128));  // left: light
    EXPECT_EQ(c.canvas.pixel(20, 1), RGB(255, 128, 128));  // top: light
    EXPECT_EQ(c.canvas.pixel(38, 20), RGB(166, 0, 0));     // right: dark
    EXPECT_EQ(c.canvas.pixel(20, 38), RGB(166, 0, 0));     // bottom: dark
    EXPECT_EQ(c.canvas.pixel(20, 20), RGB(255, 255, 255)); // inside untouched
}

TEST(Border, OneBitBranchOnMonochromeContext)
{
    HDC dc = CreateCompatibleDC(nullptr);  // holds a 1x1 monochrome bitmap
    HBITMAP mono = CreateBitmap(40, 40, 1, 1, nullptr);
    HGDIOBJ old = SelectObject(dc, mono);
    PatBlt(dc, 0, 0, 40, 40, WHITENESS);
    Orv3dGraph *g = make_driver_chart();
    orv3d_prepare_dc(g, dc);
    // A memory context reports its device's depth, not its bitmap's: the
    // chart is told the depth of what it draws into.
    g->color_bits = 1;
    SetBkColor(dc, RGB(255, 255, 255));
    Orv3dColorTriple t = {0xFFFFFF, -1, -1};
    draw_border(g, 0, 0, 40, 40, 1, 4, &t, 0, 0);
    // the light (upper-left) part is stippled: both colours along the top band
    int black = 0, white = 0;
    for (int x = 8; x < 30; x++) {
        COLORREF p = GetPixel(dc, x, 1);
        (p == 0 ? black : white)++;
    }
    EXPECT_GT(black, 5);
    EXPECT_GT(white, 5);
    // the dark part is solid black
    for (int x = 8; x < 30; x++)
        EXPECT_EQ(GetPixel(dc, x, 38), (COLORREF)0) << x;
    EXPECT_EQ(GetPixel(dc, 20, 20), RGB(255, 255, 255));
    orv3d_free_driver_state(g);
    SelectObject(dc, old);
    DeleteObject(mono);
    DeleteDC(dc);
    g->dc = nullptr;
    free_driver_chart(g);
}

}  // namespace
