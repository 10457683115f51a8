// The stroke renderer and the generated stroke font table.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "recording_driver.h"
#include "stroke_fonts.h"
#include "text.h"
#include "text_fixture.h"

namespace {

int glyph_bound(char c) { return static_cast<unsigned char>(c) - ORV_STROKE_OFFSET; }

int polylines_in(const char *strokes)
{
    if (!*strokes)
        return 0;
    int n = 1;
    for (const char *p = strokes; *p; p++)
        if (*p == ' ')
            n++;
    return n;
}

TEST(StrokeFontTable, CellsAndSpacesAreTheFixedOnes)
{
    struct Cell { int top, bottom; const char *name; };
    const Cell cells[ORV_STROKE_FONT_COUNT] = {
        {-18, 18, "Cyrillic Complex"}, {-18, 18, "Gothic English"}, {-18, 18, "Gothic German"},
        {-18, 18, "Gothic Italian"}, {-18, 18, "Greek Complex"}, {-14, 14, "Greek Complex Small"},
        {-18, 18, "Greek Simplex"}, {-18, 18, "Italic Complex"}, {-14, 14, "Italic Complex Small"},
        {-18, 18, "Italic Triplex"}, {-18, 18, "Roman Complex"}, {-14, 14, "Roman Complex Small"},
        {-18, 18, "Roman Duplex"}, {-18, 18, "Roman Simplex"}, {-18, 18, "Roman Triplex"},
        {-18, 23, "Script Complex"}, {-18, 23, "Script Simplex"},
    };
    for (int i = 0; i < ORV_STROKE_FONT_COUNT; i++) {
        const OrvStrokeFont &f = orv_stroke_fonts[i];
        EXPECT_STREQ(f.name, cells[i].name);
        EXPECT_EQ(f.top, cells[i].top) << f.name;
        EXPECT_EQ(f.bottom, cells[i].bottom) << f.name;
        int half = f.bottom - f.top == 28 ? 6 : 8;
        EXPECT_EQ(glyph_bound(f.glyphs[0].left), -half) << f.name;
        EXPECT_EQ(glyph_bound(f.glyphs[0].right), half) << f.name;
        EXPECT_STREQ(f.glyphs[0].strokes, "") << f.name;
        EXPECT_STRNE(f.glyphs[95].strokes, "") << f.name << ": code 127";
        for (int c = 1; c < 95; c++) {
            const OrvStrokeGlyph &gl = f.glyphs[c];
            EXPECT_LT(glyph_bound(gl.left), glyph_bound(gl.right)) << f.name << " code " << c + 32;
            // Every stroke string is pairs separated by single spaces.
            const char *s = gl.strokes;
            size_t run = 0;
            for (; *s; s++) {
                if (*s == ' ') {
                    EXPECT_TRUE(run > 0 && run % 2 == 0) << f.name << " code " << c + 32;
                    run = 0;
                } else {
                    run++;
                }
            }
            EXPECT_EQ(run % 2, 0u) << f.name << " code " << c + 32;
        }
    }
}

class StrokeText : public ::testing::Test {
protected:
    void SetUp() override
    {
        g = make_text_chart(13, 36);
        rec.install(g);
        plane_matrix(m, 1000.0, 100.0, 200.0);   // 1 plane unit = 1000 pixels
    }
    void TearDown() override { free_text_chart(g); }

    Orv3dGraph *g = nullptr;
    RecordingDriver rec;
    double m[16];
};

TEST_F(StrokeText, WidthOfAFromTheTable)
{
    // Roman Simplex "A" spans -9 .. 9 in a 36-unit cell: 36 x 18 / 36.
    EXPECT_EQ(text_width(g, "A"), 18);
    g->text_font.stroke_size = 80;
    EXPECT_EQ(text_width(g, "A"), 40);
    EXPECT_EQ(text_width(g, "AA"), 80);
    // Round to the nearest unit: "1" spans -10 .. 10 -> 20 x 50 / 36 = 27.8.
    g->text_font.stroke_size = 50;
    EXPECT_EQ(text_width(g, "1"), 28);
}

TEST_F(StrokeText, EmptyStringMeasuresZeroAndDrawsNothing)
{
    EXPECT_EQ(text_width(g, ""), 0);
    EXPECT_EQ(stroke_text_width(g, ""), 0);
    draw_text(g, m, "");
    draw_stroke_text(g, m, "");
    EXPECT_TRUE(rec.records.empty()) << rec.dump();
}

TEST_F(StrokeText, CharactersOutsideTheTableAreSpaces)
{
    const int space = text_width(g, " ");
    ASSERT_EQ(space, 16);
    const char one[] = {1, 0};
    const char high[] = {static_cast<char>(128), 0};
    const char pair[] = {static_cast<char>(0x82), static_cast<char>(0xA0), 0};
    EXPECT_EQ(text_width(g, one), space);
    EXPECT_EQ(text_width(g, high), space);
    EXPECT_EQ(text_width(g, "\xff"), space);
    // A pair is one space when the code page takes it as one character,
    // two otherwise; a double-byte code maps to the space glyph.
    const int w = text_width(g, pair);
    EXPECT_TRUE(w == space || w == 2 * space) << w;
    EXPECT_EQ(stroke_glyph_index(0x82A0), 0);
    EXPECT_EQ(stroke_glyph_index(31), 0);
    EXPECT_EQ(stroke_glyph_index(127), 95);
    EXPECT_EQ(stroke_glyph_index(128), 0);

    draw_text(g, m, one);
    draw_text(g, m, high);
    draw_text(g, m, pair);
    EXPECT_EQ(rec.count("draw_lines2"), 0) << rec.dump();

    // The space advances the pen like any glyph: "1A" and "\x01A" differ
    // only by the advance of the first glyph.
    rec.clear();
    const char s[] = {1, 'A', 0};
    draw_text(g, m, s);
    auto spaced = rec.ops("draw_lines2");
    rec.clear();
    draw_text(g, m, "A");
    auto plain = rec.ops("draw_lines2");
    ASSERT_EQ(spaced.size(), plain.size());
    ASSERT_FALSE(plain.empty());
    // 16 units of a 36-unit cell 0.072 plane units high, 1000 pixels a unit.
    EXPECT_EQ(spaced[0].points[0].x - plain[0].points[0].x, 32);
}

TEST_F(StrokeText, OnePolylinePerStrokeOfEachGlyph)
{
    for (const char *s : {"A", "B", "i", "%", "8", "W"}) {
        rec.clear();
        draw_text(g, m, s);
        const OrvStrokeGlyph &gl = orv_stroke_fonts[13].glyphs[s[0] - 32];
        EXPECT_EQ(rec.count("draw_lines2"), polylines_in(gl.strokes)) << s;
        for (const DrawRecord &r : rec.ops("draw_lines2")) {
            EXPECT_EQ(r.args.back(), ORV3D_COORD_ABSOLUTE);
            EXPECT_FALSE(r.points.empty());
        }
    }
    // The Roman Simplex "A": apex (0, -12), feet at (-8, 9) and (8, 9),
    // drawn from x = 9 after the left bound; scale 0.072 / 36 x 1000 = 2.
    rec.clear();
    draw_text(g, m, "A");
    auto lines = rec.ops("draw_lines2");
    ASSERT_EQ(lines.size(), 3u);
    ASSERT_EQ(lines[0].points.size(), 2u);
    EXPECT_EQ(lines[0].points[0].x, 100 + (0 + 9) * 2);
    EXPECT_EQ(lines[0].points[0].y, 200 - 12 * 2);
    EXPECT_EQ(lines[0].points[1].x, 100 + (-8 + 9) * 2);
    EXPECT_EQ(lines[0].points[1].y, 200 + 9 * 2);
    // No colour of its own: the renderer uses the current pen.
    EXPECT_EQ(rec.count("set_foreground"), 0);
    EXPECT_EQ(rec.count("set_solid_line"), 0);
}

TEST_F(StrokeText, GlyphsBeyondTheDeviceRangeAreSkipped)
{
    // Each "1" advances 20 units = 40 pixels; the origin is placed so that
    // the second glyph starts beyond x = 32767.
    plane_matrix(m, 1000.0, 32767.0 - 45.0, 0.0);
    draw_text(g, m, "111");
    const int per_glyph = polylines_in(orv_stroke_fonts[13].glyphs['1' - 32].strokes);
    EXPECT_EQ(rec.count("draw_lines2"), per_glyph) << rec.dump();
    for (const DrawRecord &r : rec.ops("draw_lines2"))
        for (const Orv3dDevPoint &p : r.points)
            EXPECT_LE(p.x, 32767);
}

TEST_F(StrokeText, OutOfRangeFontIndexUsesTheDefaultFont)
{
    g->text_font.stroke_font = 99;
    EXPECT_EQ(text_width(g, "A"), 18);
    g->text_font.stroke_font = -1;
    draw_text(g, m, "A");
    EXPECT_EQ(rec.count("draw_lines2"), 3);
}

TEST_F(StrokeText, DrawTextAlignedRestoresFontRotation)
{
    g->FONT_ROTATION = 1;
    draw_text_aligned(g, m, "A", 2);
    EXPECT_EQ(g->FONT_ROTATION, 1);
    EXPECT_EQ(rec.count("draw_lines2"), 3);
    draw_text_aligned(g, m, "", 0);
    EXPECT_EQ(g->FONT_ROTATION, 1);
}

TEST_F(StrokeText, SmallFontsAreScaledIntoTheirCell)
{
    // "A" of Roman Complex Small is Roman Complex's scaled by 28/36.
    g->text_font.stroke_font = 11;
    const OrvStrokeGlyph &a = orv_stroke_fonts[11].glyphs['A' - 32];
    const OrvStrokeGlyph &big = orv_stroke_fonts[10].glyphs['A' - 32];
    EXPECT_EQ(glyph_bound(a.left), static_cast<int>(std::floor(glyph_bound(big.left) * 28.0 / 36.0 + 0.5)));
    EXPECT_EQ(glyph_bound(a.right), static_cast<int>(std::floor(glyph_bound(big.right) * 28.0 / 36.0 + 0.5)));
    // A text cell of stroke size 28 measures the glyph's own bounds.
    g->text_font.stroke_size = 28;
    EXPECT_EQ(text_width(g, "A"), glyph_bound(a.right) - glyph_bound(a.left));
}

TEST(PolygonArea2, SignOfTheDoubledArea)
{
    const POINT ccw_on_screen[] = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};   // negative sum
    const POINT cw_on_screen[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const POINT flat[] = {{0, 0}, {5, 5}, {10, 10}};
    const POINT one[] = {{3, 4}};
    EXPECT_EQ(polygon_area2(ccw_on_screen, 4), 1);
    EXPECT_EQ(polygon_area2(cw_on_screen, 4), 0);
    EXPECT_EQ(polygon_area2(flat, 3), 0);
    EXPECT_EQ(polygon_area2(one, 1), 0);
    EXPECT_EQ(polygon_area2(ccw_on_screen, 0), 0);
    EXPECT_EQ(polygon_area2(nullptr, 3), 0);
    // Products beyond 32 bits keep their sign.
    const POINT big[] = {{0, 0}, {0, 100000}, {100000, 100000}, {100000, 0}};
    EXPECT_EQ(polygon_area2(big, 4), 1);
}

TEST(TextChars, CodesOfTheString)
{
    const char *p = "A\xe9";
    EXPECT_EQ(text_next_char(&p), 'A');
    EXPECT_EQ(text_next_char(&p), 0xE9);
    EXPECT_EQ(text_next_char(&p), -1);
}

}  // namespace
