// Text forms of the resource types: reading each form, writing it, and
// reading back what was written.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "orv3d.h"
#include "convert.h"
#include "enumnames.h"

namespace {

// Calls a value-to-text converter and hands back its text as a std::string. The converter's result
// must equal the length of the text, without the terminator. The text comes from the converter as
// malloc memory and is freed here. For resources that are pointers, value is the address of the
// pointer, not the pointer itself.
std::string to_text(int (*conv)(char **, const void *), const void *value)
{
    char *text = nullptr;
    int n = conv(&text, value);
    EXPECT_GE(n, 0);
    EXPECT_NE(text, nullptr);
    // A null text becomes a visible placeholder, because building a std::string from a null
    // pointer is undefined; the failed expectation above has then already been recorded.
    std::string s = text ? text : "<null>";
    EXPECT_EQ((int)s.size(), n);
    free(text);
    return s;
}

// Reads a text into a 32-bit word, with 0 as the last argument so that the converter writes into
// the caller's own word. The result goes out through result when the caller asks for it.
int32_t word_of(int (*conv)(const char *, void *, int), const char *text, int *result = nullptr)
{
    // The odd starting pattern equals none of the words the tests expect, so a converter that
    // reports success without storing a value is caught.
    int32_t w = 0x5A5A5A5A;
    int r = conv(text, &w, 0);
    if (result)
        *result = r;
    return w;
}

TEST(ConvertBoolean, FirstLetterDecides)
{
    // Leading blanks are skipped and case does not matter: a first character of n, f or 0 gives 0.
    // Whatever else comes first gives 1, even "x", and so does the empty text.
    struct { const char *text; int32_t value; } cases[] = {
        { "no", 0 }, { "False", 0 }, { "0", 0 }, { "  nope", 0 }, { "f", 0 },
        { "yes", 1 }, { "", 1 }, { "1", 1 }, { "True", 1 }, { "x", 1 },
    };
    for (auto &c : cases) {
        int r = 0;
        EXPECT_EQ(word_of(orv_text_to_boolean, c.text, &r), c.value) << c.text;
        // The result is the size in bytes of the stored value, so 4 for a word; 0 is kept for text
        // that cannot be read.
        EXPECT_EQ(r, 4) << c.text;
    }
}

TEST(ConvertBoolean, AllocatedWordGoesToNewMemory)
{
    int32_t *place = nullptr;
    // With 1 as the last argument the place is taken as the address of a pointer. The converter
    // stores a newly allocated word there, and the caller then owns it and releases it with free.
    ASSERT_EQ(orv_text_to_boolean("no", &place, 1), 4);
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(*place, 0);
    free(place);
}

TEST(ConvertColor, ReadsAndWritesBack)
{
    int r = 0;
    // The text lists red first, while the word keeps red in its lowest byte, so "#ff0000" becomes
    // 0x0000FF. The named colour below shows the same order: 0xD2FAFA is red FA, green FA, blue
    // D2.
    EXPECT_EQ(word_of(orv_text_to_color, "#ff0000", &r), 0x0000FF);
    EXPECT_EQ(r, 4);
    EXPECT_EQ(word_of(orv_text_to_color, "Light Goldenrod Yellow"), 0xD2FAFA);
    EXPECT_EQ(word_of(orv_text_to_color, ""), -1);
    // An unknown name is a failure with result 0, unlike the empty text, which succeeds and means
    // -1.
    word_of(orv_text_to_color, "no colour at all", &r);
    EXPECT_EQ(r, 0);

    // 0x123456 has three different bytes, so a swap of red and blue in just one direction would
    // show; the word stands for the text "#563412".
    int32_t colors[] = { 0x0000FF, 0x123456, 0, 0xFFFFFF };
    for (int32_t c : colors) {
        std::string s = to_text(orv_color_to_text, &c);
        EXPECT_EQ(word_of(orv_text_to_color, s.c_str()), c) << s;
    }
    int32_t red = 0x0000FF, none = -1;
    EXPECT_EQ(to_text(orv_color_to_text, &red), "#ff0000");
    // -1 is written as the empty text, which reads back as -1, so this value survives the round
    // trip as well.
    EXPECT_EQ(to_text(orv_color_to_text, &none), "");
}

TEST(ConvertInteger, NeedsADigit)
{
    int r = 0;
    EXPECT_EQ(word_of(orv_text_to_integer, " -42", &r), -42);
    EXPECT_EQ(r, 4);
    word_of(orv_text_to_integer, "abc", &r);
    EXPECT_EQ(r, 0);
    // This number has digits but exceeds the 32-bit maximum of 2147483647, so it must be refused
    // rather than wrapped or cut to the limit.
    word_of(orv_text_to_integer, "99999999999", &r);
    EXPECT_EQ(r, 0);
    int32_t v = -7;
    EXPECT_EQ(to_text(orv_integer_to_text, &v), "-7");
}

TEST(ConvertDouble, WritesNumbersThatReadBackExactly)
{
    // The values reach the hard cases: fractions with no finite binary form, the smallest
    // denormal, the largest double, and zero. A fixed six digits would lose 1234567.0 and
    // 123456789.123.
    double values[] = { 0.1, 1.0 / 3.0, 2.0 / 3.0, 1e-300, 123456789.123, -2.5, 1e21, 0.0,
                        5e-324, std::numeric_limits<double>::max(), 1234567.0 };
    for (double v : values) {
        std::string s = to_text(orv_double_to_text, &v);
        // Starting from -1.0, which is not among the values, keeps the 0.0 case from passing on a
        // variable that was never written.
        double back = -1.0;
        ASSERT_EQ(orv_text_to_double(s.c_str(), &back, 0), 8) << s;
        // Exact equality is intended here: the text must carry enough digits to restore the same
        // double, so a tolerance would hide a lost digit.
        EXPECT_EQ(back, v) << s;
    }
    double half = 0.5, big = 100000.0;
    EXPECT_EQ(to_text(orv_double_to_text, &half), "0.5");      // as short as %lg where exact
    EXPECT_EQ(to_text(orv_double_to_text, &big), "100000");
    double d;
    // Empty text is no number, although it is a valid boolean, colour or plane set. d has no value
    // at this point, so just the result is looked at.
    EXPECT_EQ(orv_text_to_double("", &d, 0), 0);
    EXPECT_EQ(orv_text_to_double("pi", &d, 0), 0);
}

TEST(ConvertFlagSets, PlanesAndProjections)
{
    // Each row pairs a reader with its writer. The names are flags that add up: xy is 1, xz is 2
    // and yz is 4, so "xy+yz" gives 5. Short names and other letter cases are accepted on input,
    // while the output uses one full spelling.
    struct { int (*from)(const char *, void *, int); int (*to)(char **, const void *);
             const char *text; int32_t value; const char *written; } cases[] = {
        { orv_text_to_plane_set, orv_plane_set_to_text, "xy+yz", 5, "xyplane+yzplane" },
        { orv_text_to_plane_set, orv_plane_set_to_text, "XZPLANE", 2, "xzplane" },
        { orv_text_to_plane_set, orv_plane_set_to_text, "", 0, "" },
        { orv_text_to_projection, orv_projection_to_text, "Contours+Zones", 3,
          "ProjectContours+ProjectZones" },
        { orv_text_to_projection, orv_projection_to_text, "projectzones", 2, "ProjectZones" },
    };
    for (auto &c : cases) {
        int r = 0;
        EXPECT_EQ(word_of(c.from, c.text, &r), c.value) << c.text;
        EXPECT_EQ(r, 4);
        std::string s = to_text(c.to, &c.value);
        EXPECT_EQ(s, c.written);
        // The full spelling produced by the writer has to be accepted by the reader too, and give
        // the same flags.
        EXPECT_EQ(word_of(c.from, s.c_str()), c.value) << s;
    }
    int r = 0;
    // One bad part spoils the whole text. The blank part after the last plus counts as bad, even
    // though an entirely empty text is a valid empty set.
    word_of(orv_text_to_plane_set, "xy+nowhere", &r);
    EXPECT_EQ(r, 0);
    word_of(orv_text_to_plane_set, "xy+", &r);
    EXPECT_EQ(r, 0);
}

TEST(ConvertEnum, NamesAnyCaseAndUnknownValuesHaveNoName)
{
    int r = 0;
    EXPECT_EQ(word_of(orv_text_to_enum_64, "adjustleft", &r), 1);
    EXPECT_EQ(r, 4);
    // The name may be given without its "Adjust" prefix, and in either form the letter case is
    // ignored.
    EXPECT_EQ(word_of(orv_text_to_enum_64, "Left"), 1);
    word_of(orv_text_to_enum_64, "Middle", &r);
    EXPECT_EQ(r, 0);
    int32_t three = 3, seven = 7;
    EXPECT_EQ(to_text(orv_enum_64_to_text, &three), "AdjustCenter");
    EXPECT_EQ(to_text(orv_enum_64_to_text, &seven), "");   // not the first row's name
    // Every enumerated resource type reads back its own names.
    for (int type = 64; type <= 84; type++) {
        const OrvResourceType *row = resource_type_row(type);
        ASSERT_NE(row, nullptr);
        // These two types have a row in the table but no text reader, so there are no names to
        // take through the round trip.
        if (type == 73 || type == 82) {
            EXPECT_EQ(row->from_text, nullptr);
            continue;
        }
        ASSERT_NE(row->from_text, nullptr) << type;
        // The table of a type ends at an entry whose name is empty, so there is no separate count
        // to keep in step when names are added.
        for (const OrvEnumEntry *e = OrvEnumTable(type); e->name[0]; e++) {
            char *text = nullptr;
            ASSERT_GT(row->to_text(&text, &e->value), 0);
            int32_t back = -12345;
            EXPECT_EQ(row->from_text(text, &back, 0), 4) << text;
            EXPECT_EQ(back, e->value) << text;
            free(text);
        }
    }
}

TEST(ConvertString, QuotedOrItself)
{
    char *s = nullptr;
    // Unquoted text is taken whole, trailing blank included. The result counts the terminator: 11
    // characters and one more make 12.
    EXPECT_EQ(orv_text_to_string("plain text ", &s, 0), 12);
    EXPECT_STREQ(s, "plain text ");
    free(s);
    // Blanks before the opening quote are skipped, and a doubled quote inside stands for one
    // quote. What remains is say "hi", 8 characters, so the result is 9.
    EXPECT_EQ(orv_text_to_string("  \"say \"\"hi\"\"\"", &s, 0), 9);
    EXPECT_STREQ(s, "say \"hi\"");
    std::string written = to_text(orv_string_to_text, &s);   // starts with no quote: as is
    EXPECT_EQ(written, "say \"hi\"");
    free(s);
    // Written as it stands, this string would be taken for the quoted form when read back, so the
    // writer has to quote it. The exact text is left open; what counts is that it reads back
    // unchanged.
    const char *quoted = "\"leading quote";
    written = to_text(orv_string_to_text, &quoted);
    ASSERT_GT(orv_text_to_string(written.c_str(), &s, 0), 0);
    EXPECT_STREQ(s, quoted);
    free(s);
    // A non-null marker shows that the converter really stores null. The result 1 separates a
    // successful null value from a failure, which gives 0.
    s = (char *)1;
    EXPECT_EQ(orv_text_to_string("", &s, 0), 1);
    EXPECT_EQ(s, nullptr);
    const char *none = nullptr;
    EXPECT_EQ(to_text(orv_string_to_text, &none), "");
}

// Copies a null-terminated list into a vector so that lists can be compared by content. A null
// list gives an empty vector.
std::vector<std::string> strings_of(char **list)
{
    std::vector<std::string> v;
    for (int i = 0; list && list[i]; i++)
        v.push_back(list[i]);
    return v;
}

TEST(ConvertStringList, CommasEscapesAndTheQuotedForm)
{
    char **list = nullptr;
    // The backslash keeps the first comma inside its item, so there are two strings. The result is
    // the size of the pointer array, where the closing null makes a third pointer.
    EXPECT_EQ(orv_text_to_string_list("a\\,b,c", &list, 0), 3 * (int)sizeof(char *));
    EXPECT_EQ(strings_of(list), (std::vector<std::string>{ "a,b", "c" }));
    EXPECT_EQ(to_text(orv_string_list_to_text, &list), "a\\,b,c");
    free_string_list(list);

    // An opening parenthesis selects the quoted form, where blanks separate the items and commas
    // do not. The last item has doubled quotes inside its outer pair and keeps one quote at each
    // end.
    EXPECT_GT(orv_text_to_string_list("( \"one two\" three \"\"\"q\"\"\" )", &list, 0), 0);
    EXPECT_EQ(strings_of(list), (std::vector<std::string>{ "one two", "three", "\"q\"" }));
    free_string_list(list);

    // A quote left open and text after the closing parenthesis both fail the whole list.
    EXPECT_EQ(orv_text_to_string_list("(\"unclosed", &list, 0), 0);
    EXPECT_EQ(orv_text_to_string_list("(a b) trailing", &list, 0), 0);
    list = (char **)1;
    EXPECT_EQ(orv_text_to_string_list("", &list, 0), 1);
    EXPECT_EQ(list, nullptr);

    // Lists the comma form cannot carry still read back as they were.
    std::vector<std::vector<std::string>> samples = {
        { "Hello world", "x, y", "" }, { "ends in \\", "b" }, { "(paren", "x" }, { "" },
        { "plain" }, { " spaced ", "\"quoted\"" },
    };
    // Each sample would be misread if simply joined by commas or is a border case: an item ending
    // in a backslash, one starting with a parenthesis, outer blanks, or a single empty string,
    // which must not come back as a null list.
    for (auto &sample : samples) {
        std::vector<char *> items;
        for (auto &s : sample)
            items.push_back(const_cast<char *>(s.c_str()));
        // The writer finds the end of the list by this null entry. The items point into sample, so
        // they are not freed.
        items.push_back(nullptr);
        char **value = items.data();
        std::string text = to_text(orv_string_list_to_text, &value);
        char **back = nullptr;
        ASSERT_GT(orv_text_to_string_list(text.c_str(), &back, 0), 0) << text;
        EXPECT_EQ(strings_of(back), sample) << text;
        free_string_list(back);
    }
}

TEST(ConvertValueLabels, QuotedTextsAndExactValues)
{
    Orv3dValueLabel **list = nullptr;
    // Two labels and the closing null make three pointers. A text may be quoted or a bare word,
    // and a blank before the last parenthesis is accepted.
    ASSERT_EQ(orv_text_to_value_labels("((1.5 \"One and a half\") (0.1 two) )", &list, 0),
              3 * (int)sizeof(void *));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list[0]->value, 1.5);
    EXPECT_STREQ(list[0]->text, "One and a half");
    EXPECT_EQ(list[1]->value, 0.1);
    EXPECT_STREQ(list[1]->text, "two");
    EXPECT_EQ(list[2], nullptr);
    orv_free_value_label_list(list);

    // These labels need care in writing: one third needs its full digits to read back equal, and
    // the texts hold a comma, quotes and two blanks in a row that must not be merged.
    Orv3dValueLabel a = { 1.0 / 3.0, const_cast<char *>("a third, \"roughly\"") };
    Orv3dValueLabel b = { -2e-9, const_cast<char *>("tiny  blanks") };
    Orv3dValueLabel *labels[] = { &a, &b, nullptr };
    Orv3dValueLabel **value = labels;
    std::string text = to_text(orv_value_labels_to_text, &value);
    ASSERT_GT(orv_text_to_value_labels(text.c_str(), &list, 0), 0) << text;
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list[0]->value, a.value);
    EXPECT_STREQ(list[0]->text, a.text);
    EXPECT_EQ(list[1]->value, b.value);
    EXPECT_STREQ(list[1]->text, b.text);
    EXPECT_EQ(list[2], nullptr);
    orv_free_value_label_list(list);

    Orv3dValueLabel **none = nullptr;
    EXPECT_EQ(to_text(orv_value_labels_to_text, &none), "()");
    // A label whose value is not a number fails the list, and so does a list whose outer
    // parenthesis is never closed.
    EXPECT_EQ(orv_text_to_value_labels("((x \"bad\"))", &list, 0), 0);
    EXPECT_EQ(orv_text_to_value_labels("((1 \"no close\")", &list, 0), 0);
}

TEST(ConvertCellColors, EntriesReadBack)
{
    Orv3dCellColor **list = nullptr;
    ASSERT_GT(orv_text_to_cell_colors("((1 2 #ff0000) (-1 3 Blue))", &list, 0), 0);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list[0]->x, 1);
    EXPECT_EQ(list[0]->y, 2);
    EXPECT_EQ(list[0]->color, 0x0000FF);
    EXPECT_EQ(list[1]->x, -1);
    EXPECT_EQ(list[1]->color, 0xFF0000);
    std::string text = to_text(orv_cell_colors_to_text, &list);
    // The name Blue is not kept: just the colour word is stored, so it is written in hexadecimal.
    // The blank before the last parenthesis is part of the expected text.
    EXPECT_EQ(text, "((1 2 #ff0000) (-1 3 #0000ff) )");
    Orv3dCellColor **back = nullptr;
    ASSERT_GT(orv_text_to_cell_colors(text.c_str(), &back, 0), 0);
    EXPECT_EQ(back[1]->color, 0xFF0000);
    orv_free_cell_color_list(back);
    orv_free_cell_color_list(list);
    // An entry with two cell numbers and no colour is incomplete and fails the list.
    EXPECT_EQ(orv_text_to_cell_colors("((1 2))", &list, 0), 0);
}

TEST(ConvertLineStyle, PatternColourWidth)
{
    Orv3dLineStyle *style = nullptr;
    // The value is a pointer to an allocated record, but the result is 12, the size of the record,
    // not of the pointer. The caller releases the record with a plain free.
    ASSERT_EQ(orv_text_to_line_style("(LpatDotted #ff0000 3)", &style, 0), 12);
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->pattern, 4);
    EXPECT_EQ(style->color, 0x0000FF);
    EXPECT_EQ(style->width, 3);
    EXPECT_EQ(to_text(orv_line_style_to_text, &style), "(LpatDotted #ff0000 3)");
    free(style);

    ASSERT_EQ(orv_text_to_line_style("( solid \"no such colour\" 1 )", &style, 0), 12);
    EXPECT_EQ(style->pattern, 2);
    EXPECT_EQ(style->color, -1);   // an unreadable colour is the default
    std::string text = to_text(orv_line_style_to_text, &style);
    free(style);
    // The -1 colour must be written in a form that still leaves a field between pattern and width;
    // otherwise the width would be read as the colour.
    ASSERT_EQ(orv_text_to_line_style(text.c_str(), &style, 0), 12) << text;
    EXPECT_EQ(style->color, -1);
    EXPECT_EQ(style->width, 1);
    free(style);

    // A negative width or an unknown pattern refuses the whole style, stricter than for the
    // colour, which falls back to -1.
    EXPECT_EQ(orv_text_to_line_style("(LpatDotted #ff0000 -3)", &style, 0), 0);
    EXPECT_EQ(orv_text_to_line_style("(Wavy #ff0000 3)", &style, 0), 0);
    Orv3dLineStyle *none = nullptr;
    EXPECT_EQ(to_text(orv_line_style_to_text, &none), "()");

    // Through the type table, by resource id.
    ASSERT_EQ(orv3d_resource_from_text(XGRID_LINE_STYLE, "(LpatDashDot Red 2)", &style, 0), 12);
    EXPECT_EQ(style->pattern, 7);
    free(style);
}

TEST(ConvertSeriesStyles, ListReadsBack)
{
    Orv3dSeriesStyle **list = nullptr;
    const char *text = "(((LpatSolid #ff0000 1) (SymbolDot #00ff00 5)) ((LpatNone \"\" 0) (Star Blue 12)))";
    // Each entry holds a line style followed by a symbol style of shape, colour and size. Two
    // entries and the closing null give three pointers.
    ASSERT_EQ(orv_text_to_series_styles(text, &list, 0), 3 * (int)sizeof(void *));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list[0]->line.pattern, 2);
    EXPECT_EQ(list[0]->symbol, 2);
    EXPECT_EQ(list[0]->symbol_color, 0x00FF00);
    EXPECT_EQ(list[0]->symbol_size, 5);
    EXPECT_EQ(list[1]->line.color, -1);
    EXPECT_EQ(list[1]->symbol, 6);
    std::string written = to_text(orv_series_styles_to_text, &list);
    EXPECT_EQ(written, "(((LpatSolid #ff0000 1) (SymbolDot #00ff00 5)) "
                       "((LpatNone \"\" 0) (SymbolStar #0000ff 12)))");
    Orv3dSeriesStyle **back = nullptr;
    ASSERT_GT(orv_text_to_series_styles(written.c_str(), &back, 0), 0);
    // Comparing the bytes covers the full record, so a field that the text form leaves out would
    // show up here.
    for (int i = 0; i < 2; i++)
        EXPECT_EQ(memcmp(back[i], list[i], sizeof(Orv3dSeriesStyle)), 0) << i;
    EXPECT_EQ(back[2], nullptr);
    orv_free_series_style_list(back);
    orv_free_series_style_list(list);
    // The entry has a line style but no symbol style, and the missing half is not filled in with
    // defaults.
    EXPECT_EQ(orv_text_to_series_styles("(((LpatSolid #ff0000 1)))", &list, 0), 0);
}

TEST(ConvertFiles, DataFileByName)
{
    std::string path = std::string(PLEXA_SOURCE_DIR) + "/examples/data/hill.dat";
    Orv3dData *data = nullptr;
    // For file types the text is a path: the file is read and a new data set is stored, which the
    // caller frees with Orv3dFreeData.
    ASSERT_EQ(orv3d_resource_from_text(SURFACE_DATA, path.c_str(), &data, 0), 64);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->type, ORV3D_DATA_GRID);
    Orv3dFreeData(data, 1);
    EXPECT_EQ(orv3d_resource_from_text(SURFACE_DATA, "no/such/file.dat", &data, 0), 0);
    // An empty name is a successful null data set with result 1, unlike the missing file above,
    // which gives 0. The marker proves that null was stored.
    data = (Orv3dData *)1;
    EXPECT_EQ(orv3d_resource_from_text(SURFACE_DATA, "", &data, 0), 1);
    EXPECT_EQ(data, nullptr);
}

TEST(ConvertTypeTable, ConvertersWhereTheTypesHaveThem)
{
    // No text form for fonts, functions, images; no value-to-text for the
    // word types that have none and the file types.
    for (int type : { 0, 8, 9, 21 }) {
        EXPECT_EQ(resource_type_row(type)->from_text, nullptr) << type;
        EXPECT_EQ(resource_type_row(type)->to_text, nullptr) << type;
    }
    for (int type : { 1, 3, 4, 5, 6, 12, 17 }) {
        EXPECT_NE(resource_type_row(type)->from_text, nullptr) << type;
        EXPECT_EQ(resource_type_row(type)->to_text, nullptr) << type;
    }
    // With the two lists above, types 0 to 21 are each covered once, so a converter added to or
    // dropped from one of these rows needs its number moved here.
    for (int type : { 2, 7, 10, 11, 13, 14, 15, 16, 18, 19, 20 }) {
        EXPECT_NE(resource_type_row(type)->from_text, nullptr) << type;
        EXPECT_NE(resource_type_row(type)->to_text, nullptr) << type;
    }
}

}  // namespace
