// Colour names and colour texts: parsing, formatting and the 228-row table.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "enumnames.h"

namespace {

// Feeds colour texts to the parsers and colour values to the formatter and the name lookup, then
// checks that the built-in table agrees with all of them. A COLORREF keeps red in its lowest byte,
// so the text "#ff0000" stands for 0x0000FF. The automatic colour has all bits set, which no RGB()
// value can have. Result variables start with a value the call should not produce, so a missing
// store shows up as a failure.
const COLORREF kAuto = (COLORREF)-1;

struct ParseCase {
    const char *text;
    COLORREF color;
};

// The digit count picks the form. Three digits fill the high half of each channel, so "#f00" gives
// red 0xf0 and not 0xff. Twelve digits make groups of four, of which the first two count: 1234
// 5678 abcd gives 0x12, 0x56, 0xab. Blank text is accepted and means automatic. Names ignore case
// and blanks, so "light goldenrod yellow" must not stop at the shorter row "lightgoldenrod".
const ParseCase kParsed[] = {
    {"#ff0000", 0x0000FF},
    {"#FF0000", 0x0000FF},
    {"#00ff00", 0x00FF00},
    {"#123456", RGB(0x12, 0x34, 0x56)},
    {"   #0000ff", 0xFF0000},
    {"#f00", 0x0000F0},
    {"#abc", RGB(0xa0, 0xb0, 0xc0)},
    {"#ff0000 trailing", 0x0000FF},       // digits end at the first other character
    {"#ffff00000000", 0x0000FF},          // 13 characters: two digits per channel
    {"#12345678abcd", RGB(0x12, 0x56, 0xab)},
    {"0x0000ff", 0x0000FF},
    {"0XFF", 0xFF},
    {"0x1A2B3C", 0x1A2B3C},
    {"00ff00", 0x00FF00},                 // a leading 0 without the prefix
    {"0", 0},
    {"", kAuto},
    {"   ", kAuto},
    {"(Automatic)", kAuto},
    {"black", 0},
    {"Red", 0x0000FF},
    {"light goldenrod yellow", RGB(0xfa, 0xfa, 0xd2)},
    {"LIGHT GOLDENROD YELLOW", RGB(0xfa, 0xfa, 0xd2)},
    {"  Light\tGoldenRod  Yellow ", RGB(0xfa, 0xfa, 0xd2)},
    {"lightgoldenrod", RGB(0xee, 0xdd, 0x82)},
    {"gray 50", RGB(0x7f, 0x7f, 0x7f)},
    {"GRAY", RGB(0xbe, 0xbe, 0xbe)},
    {"navy blue", RGB(0, 0, 0x80)},
};

class ColorParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ColorParse, GivesTheColour) {
    COLORREF c = 0xDEADBEEF;
    ASSERT_EQ(OrvParseColor(GetParam().text, &c), 1) << GetParam().text;
    EXPECT_EQ(c, GetParam().color) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Texts, ColorParse, ::testing::ValuesIn(kParsed));

// Digit counts of 0, 2, 4 and 7 after the sign fail, and so does "1234", which has neither a sign
// nor a leading 0. A name must match as a whole: "re" is too short, "redd" too long, and
// "Automatic" lacks its parentheses.
const char *const kRefused[] = {
    "#ffff", "#ff", "#", "#ff00000", "#gg0000", "# ff0000", "0x", "0xg",
    "1234", "redd", "re", "light goldenrod yellow x", "Automatic", "x#ff0000",
};

class ColorRefused : public ::testing::TestWithParam<const char *> {};

TEST_P(ColorRefused, FailsAndLeavesResult) {
    // A recognisable start value proves that a refused text stores nothing, so callers keep their
    // old colour.
    COLORREF c = 0x123456;
    EXPECT_EQ(OrvParseColor(GetParam(), &c), 0) << GetParam();
    EXPECT_EQ(c, 0x123456u);
}

INSTANTIATE_TEST_SUITE_P(Texts, ColorRefused, ::testing::ValuesIn(kRefused));

// The caller's text is read, never lower-cased in place; read-only texts work.
TEST(ColorParseText, CallersTextUnchanged) {
    char text[] = "  LightGoldenrodYellow";
    COLORREF c = 0;
    ASSERT_EQ(OrvParseColor(text, &c), 1);
    EXPECT_STREQ(text, "  LightGoldenrodYellow");
    char hex[] = "#FFAA00";
    ASSERT_EQ(OrvParseColor(hex, &c), 1);
    EXPECT_STREQ(hex, "#FFAA00");
    EXPECT_EQ(c, RGB(0xff, 0xaa, 0x00));
    const char *literal = "MediumSeaGreen";   // lives in read-only memory
    ASSERT_EQ(OrvParseColor(literal, &c), 1);
    EXPECT_EQ(c, RGB(0x3c, 0xb3, 0x71));
    EXPECT_EQ(OrvParseColor(nullptr, &c), 0);
}

// The narrower parser takes blank text and the sign with three or six digits. Twelve digits, names
// and the 0x form, which OrvParseColor accepts, are refused here with the result untouched.
TEST(ColorParseHex, OnlySignForms) {
    struct {
        const char *text;
        int ok;
        COLORREF color;
    } cases[] = {
        {"#ff0000", 1, 0x0000FF}, {"  #f00", 1, 0x0000F0}, {"", 1, kAuto},
        {" ", 1, kAuto},          {"red", 0, 0},           {"0xff", 0, 0},
        {"#ffff", 0, 0},          {"#ffff00000000", 0, 0}, {"ff0000", 0, 0},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.text);
        COLORREF got = 0x55;
        EXPECT_EQ(OrvParseHexColor(c.text, &got), c.ok);
        EXPECT_EQ(got, c.ok ? c.color : 0x55u);
    }
}

TEST(ColorName, FirstRowWithTheColour) {
    EXPECT_STREQ(OrvColorName(0), "Black");           // before Gray0
    EXPECT_STREQ(OrvColorName(kAuto), "(Automatic)");
    // A colour without a row gives an empty string, not a null pointer.
    EXPECT_STREQ(OrvColorName(RGB(1, 2, 3)), "");
    EXPECT_STREQ(OrvColorName(RGB(0x7f, 0x7f, 0x7f)), "Gray50");
    EXPECT_STREQ(OrvColorName(RGB(0xbe, 0xbe, 0xbe)), "Gray");
    EXPECT_STREQ(OrvColorName(0x0000FF), "Red");
    EXPECT_STREQ(OrvColorName(RGB(0x9a, 0xcd, 0x32)), "YellowGreen");
}

TEST(ColorHexString, FormatsRedGreenBlue) {
    char buf[16];
    EXPECT_STREQ(OrvColorToHexString(0x0000FF, buf), "#ff0000");
    // Bytes are written from the lowest up: 0x123456 has red 0x56, green 0x34 and blue 0x12.
    EXPECT_STREQ(OrvColorToHexString(0x123456, buf), "#563412");
    EXPECT_STREQ(OrvColorToHexString(0, buf), "#000000");
    EXPECT_STREQ(OrvColorToHexString(0xFFFFFF, buf), "#ffffff");
    // With the buffer full of 'x', the empty result proves that a terminator was written.
    memset(buf, 'x', sizeof buf);
    EXPECT_STREQ(OrvColorToHexString(kAuto, buf), "");
    // Only the low 24 bits are written, never past eight characters.
    memset(buf, 'x', sizeof buf);
    OrvColorToHexString(0x02ABCDEF, buf);
    EXPECT_STREQ(buf, "#efcdab");
    EXPECT_EQ(buf[8], 'x');
}

TEST(ColorTable, Shape) {
    const OrvColorEntry *t = OrvColorTable();
    EXPECT_STREQ(t[0].name, "(Automatic)");
    EXPECT_EQ(t[0].color, kAuto);
    EXPECT_STREQ(t[1].name, "AliceBlue");
    EXPECT_EQ(t[1].color, RGB(0xf0, 0xf8, 0xff));
    EXPECT_STREQ(t[ORV_COLOR_NAME_COUNT - 1].name, "YellowGreen");
    int black = -1, gray0 = -1, grays = 0;
    for (int i = 0; i < ORV_COLOR_NAME_COUNT; i++) {
        if (!strcmp(t[i].name, "Black")) black = i;
        if (!strcmp(t[i].name, "Gray0")) gray0 = i;
        // The digit test leaves out plain "Gray". Reading name[4] is in bounds because the four
        // matching characters are followed at least by the terminator.
        if (!strncmp(t[i].name, "Gray", 4) && t[i].name[4] >= '0' && t[i].name[4] <= '9') grays++;
    }
    EXPECT_EQ(black, 7);
    // Lookup by colour takes the first match, so this order is what makes colour 0 come back as
    // "Black".
    EXPECT_GT(gray0, black);
    EXPECT_EQ(grays, 100);
    COLORREF c = 0;
    ASSERT_EQ(OrvParseColor("Gray1", &c), 1);
    EXPECT_EQ(c, RGB(3, 3, 3));
    ASSERT_EQ(OrvParseColor("Gray99", &c), 1);
    EXPECT_EQ(c, RGB(0xfc, 0xfc, 0xfc));
    ASSERT_EQ(OrvParseColor("Maroon", &c), 1);
    EXPECT_EQ(c, RGB(0xb0, 0x30, 0x60));
    ASSERT_EQ(OrvParseColor("Purple", &c), 1);
    EXPECT_EQ(c, RGB(0xa0, 0x20, 0xf0));
}

// Every X11 row parses back to its own colour from its name, and its hex form
// parses back too.
TEST(ColorTable, EveryNameAndHexRoundTrips) {
    const OrvColorEntry *t = OrvColorTable();
    // Row 0 is skipped because the automatic colour has its top byte set and would fail the 24-bit
    // check below.
    for (int i = 1; i < ORV_COLOR_NAME_COUNT; i++) {
        SCOPED_TRACE(t[i].name);
        COLORREF c = kAuto;
        ASSERT_EQ(OrvParseColor(t[i].name, &c), 1);
        EXPECT_EQ(c, t[i].color);
        EXPECT_EQ(t[i].color & 0xFF000000u, 0u);
        // Exactly enough for the sign, six digits and the terminator.
        char hex[8];
        OrvColorToHexString(t[i].color, hex);
        c = kAuto;
        ASSERT_EQ(OrvParseHexColor(hex, &c), 1);
        EXPECT_EQ(c, t[i].color);
        // The name found for the colour has the colour (Gray0 gives Black).
        COLORREF back = kAuto;
        ASSERT_EQ(OrvParseColor(OrvColorName(t[i].color), &back), 1);
        EXPECT_EQ(back, t[i].color);
    }
}

}  // namespace
