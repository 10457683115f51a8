// Cell values between text and the caller's fields: each field is written
// between guard bytes, and what a conversion refuses writes nothing.
#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <string>

#include "grid_internal.h"

namespace {

// Fill for bytes that a store must leave alone; a byte that still holds it counts as untouched.
const unsigned char kGuard = 0xA5;

// A 16-byte field between two guards, all filled with kGuard on construction. The field is wider
// than the largest store tested, 8 bytes, so a store that runs too far is caught in the field's
// own tail as well.
struct Guarded {
    unsigned char before[8];
    unsigned char field[16];
    unsigned char after[8];
    Guarded() { std::memset(this, kGuard, sizeof *this); }
    // True when nothing beyond the first written bytes of the field has changed. For a 2-byte
    // store, field[2] to field[15] and both guards must still hold kGuard; with 0 the whole field
    // must. It does not tell whether the first bytes were written.
    bool guards_whole(size_t written) const
    {
        for (unsigned char b : before)
            if (b != kGuard)
                return false;
        for (size_t i = written; i < sizeof field; i++)
            if (field[i] != kGuard)
                return false;
        for (unsigned char b : after)
            if (b != kGuard)
                return false;
        return true;
    }
};

WvGridColumn column_of(int type, unsigned flags = 0)
{
    WvGridColumn c{};
    c.type = type;
    c.flags = flags;
    // Only the floating types get a format here, with 14 significant digits; the other types are
    // left with null.
    c.format = type == WVGRID_DOUBLE || type == WVGRID_FLOAT ? "%.14lg" : nullptr;
    return c;
}

// Parses and, when that succeeds, stores into a guarded field.
int parse_store(const WvGridColumn &col, const char *text, Guarded &g)
{
    WvGridValue v;
    int code = wvgrid_parse(&col, text, &v);
    // After a refused parse nothing is stored, so g stays as built and the caller can check it
    // with guards_whole(0).
    if (code == WVGRID_OK) {
        EXPECT_EQ(WVGRID_OK, wvgrid_write_field(&col, g.field, wvgrid_value_pointer(&col, &v), 0));
    }
    return code;
}

std::string shown(const WvGridColumn &col, const void *field)
{
    char buf[WVGRID_TEXT_MAX];
    wvgrid_format(&col, field, buf, sizeof buf);
    return buf;
}

template <typename T> T read(const Guarded &g)
{
    T v;
    // Copied as bytes, because the field is an array of unsigned char and not an object of type T.
    std::memcpy(&v, g.field, sizeof v);
    return v;
}

// One row of the conversion table: the column's type and flags, the text typed, and the result
// expected. For a refused text both value and bytes are 0.
struct NumberCase {
    int type;
    unsigned flags;
    const char *text;
    int code;
    double value;  // read back by type when the code is WVGRID_OK
    size_t bytes;  // bytes the store writes
};

// Brings each stored type to a double so that one table column can hold all the expected values; a
// double holds every 32-bit integer exactly. A signed 16-bit field is read as its raw bits, so -2
// comes back as 65534, which is 0xFFFE.
double read_back(int type, const Guarded &g)
{
    switch (type) {
    case WVGRID_DOUBLE: return read<double>(g);
    case WVGRID_FLOAT: return read<float>(g);
    case WVGRID_INT32: return read<int>(g);
    case WVGRID_UINT32: return read<unsigned>(g);
    case WVGRID_INT16: return read<unsigned short>(g);  // raw 16 bits
    case WVGRID_UINT16: return read<unsigned short>(g);
    case WVGRID_CHAR: return g.field[0];
    default: return 0;
    }
}

}  // namespace

TEST(GridValue, TextToFieldTable)
{
    // The limits are tried from both sides: 4294967295 is stored as unsigned 32-bit and 4294967296
    // refused; 1e39 is beyond a float but not a double. An empty text stores 0, or the type's
    // missing marker where blanks are allowed: 2.2250738585072014e-308 for a double, 127 for a
    // char. A char column takes the first character of a longer text.
    const NumberCase cases[] = {
        {WVGRID_DOUBLE, 0, "  1.5  ", WVGRID_OK, 1.5, 8},
        {WVGRID_DOUBLE, 0, "1.5x", WVGRID_ERR_BAD_FLOAT, 0, 0},
        {WVGRID_DOUBLE, 0, "1e999", WVGRID_ERR_BAD_FLOAT, 0, 0},
        {WVGRID_DOUBLE, 0, "nan", WVGRID_ERR_BAD_FLOAT, 0, 0},
        {WVGRID_DOUBLE, 0, "inf", WVGRID_ERR_BAD_FLOAT, 0, 0},
        {WVGRID_DOUBLE, 0, "-infinity", WVGRID_ERR_BAD_FLOAT, 0, 0},
        {WVGRID_DOUBLE, 0, "0x1p3", WVGRID_ERR_BAD_FLOAT, 0, 0},
        {WVGRID_DOUBLE, 0, "1,5", WVGRID_ERR_BAD_FLOAT, 0, 0},
        {WVGRID_DOUBLE, 0, "-2.5e3", WVGRID_OK, -2500.0, 8},
        {WVGRID_DOUBLE, 0, ".25", WVGRID_OK, 0.25, 8},
        {WVGRID_DOUBLE, WVGRID_BLANK_ALLOWED, "", WVGRID_OK, 2.2250738585072014e-308, 8},
        {WVGRID_DOUBLE, 0, "", WVGRID_OK, 0.0, 8},
        {WVGRID_DOUBLE, 0, "   ", WVGRID_OK, 0.0, 8},
        {WVGRID_FLOAT, 0, "0.5 ", WVGRID_OK, 0.5, 4},
        {WVGRID_FLOAT, 0, "1e39", WVGRID_ERR_BAD_FLOAT, 0, 0},
        {WVGRID_FLOAT, 0, "2x", WVGRID_ERR_BAD_FLOAT, 0, 0},
        {WVGRID_INT32, 0, "12a", WVGRID_ERR_BAD_NUMBER, 0, 0},
        {WVGRID_INT32, 0, " -42 ", WVGRID_OK, -42, 4},
        {WVGRID_INT32, 0, "2147483648", WVGRID_ERR_BAD_NUMBER, 0, 0},
        {WVGRID_INT32, 0, "-2147483648", WVGRID_OK, -2147483648.0, 4},
        {WVGRID_INT32, 0, "99999999999999999999", WVGRID_ERR_BAD_NUMBER, 0, 0},
        {WVGRID_INT32, 0, "1.5", WVGRID_ERR_BAD_NUMBER, 0, 0},
        {WVGRID_INT16, 0, "-2", WVGRID_OK, 0xFFFE, 2},
        {WVGRID_INT16, 0, "70000", WVGRID_ERR_BAD_NUMBER, 0, 0},
        {WVGRID_INT16, 0, "32768", WVGRID_ERR_BAD_NUMBER, 0, 0},
        {WVGRID_INT16, 0, "-32768", WVGRID_OK, 0x8000, 2},
        {WVGRID_UINT32, 0, "-1", WVGRID_ERR_BAD_NUMBER, 0, 0},
        {WVGRID_UINT32, 0, "4294967295", WVGRID_OK, 4294967295.0, 4},
        {WVGRID_UINT32, 0, "4294967296", WVGRID_ERR_BAD_NUMBER, 0, 0},
        {WVGRID_UINT16, 0, "65535", WVGRID_OK, 0xFFFF, 2},
        {WVGRID_UINT16, 0, "65536", WVGRID_ERR_BAD_NUMBER, 0, 0},
        {WVGRID_UINT16, 0, "-1", WVGRID_ERR_BAD_NUMBER, 0, 0},
        {WVGRID_UINT16, 0, "7 x", WVGRID_ERR_BAD_NUMBER, 0, 0},
        {WVGRID_CHAR, 0, "xyz", WVGRID_OK, 'x', 1},
        {WVGRID_CHAR, WVGRID_BLANK_ALLOWED, "", WVGRID_OK, 127, 1},
        {WVGRID_CHAR, 0, "", WVGRID_OK, 0, 1},
    };
    for (const NumberCase &c : cases) {
        SCOPED_TRACE(std::string("type ") + std::to_string(c.type) + " text \"" + c.text + "\"");
        WvGridColumn col = column_of(c.type, c.flags);
        // A new one for each case, or bytes stored by an earlier case would count as damage.
        Guarded g;
        EXPECT_EQ(c.code, parse_store(col, c.text, g));
        // Checked for refused texts too: their bytes is 0, so even a partial write fails.
        EXPECT_TRUE(g.guards_whole(c.bytes));
        if (c.code == WVGRID_OK) {
            EXPECT_EQ(c.value, read_back(c.type, g));
        }
    }
}

TEST(GridValue, MissingMarkersShowAsEmptyOnlyWithBlanksAllowed)
{
    // An empty text makes the round trip to empty only with the flag. Without it a double shows
    // "0", and extreme values such as -2147483648 and 65535 print as ordinary numbers.
    struct Case {
        int type;
        unsigned flags;
        const char *typed;
        const char *shows;
    } cases[] = {
        {WVGRID_DOUBLE, WVGRID_BLANK_ALLOWED, "", ""},
        {WVGRID_DOUBLE, 0, "", "0"},
        {WVGRID_FLOAT, WVGRID_BLANK_ALLOWED, "", ""},
        {WVGRID_INT32, WVGRID_BLANK_ALLOWED, "", ""},
        {WVGRID_INT32, 0, "-2147483648", "-2147483648"},
        {WVGRID_INT16, WVGRID_BLANK_ALLOWED, "", ""},
        {WVGRID_INT16, 0, "-2", "-2"},
        {WVGRID_UINT32, WVGRID_BLANK_ALLOWED, "", ""},
        {WVGRID_UINT16, WVGRID_BLANK_ALLOWED, "", ""},
        {WVGRID_UINT16, 0, "65535", "65535"},
        {WVGRID_CHAR, WVGRID_BLANK_ALLOWED, "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string("type ") + std::to_string(c.type) + " flags " + std::to_string(c.flags));
        WvGridColumn col = column_of(c.type, c.flags);
        Guarded g;
        ASSERT_EQ(WVGRID_OK, parse_store(col, c.typed, g));
        EXPECT_EQ(c.shows, shown(col, g.field));
    }
    // The marker double itself, read without blanks allowed, prints.
    WvGridColumn plain = column_of(WVGRID_DOUBLE);
    double marker = 2.2250738585072014e-308;
    // Fourteen significant digits cut 2.2250738585072014 to 2.2250738585072.
    EXPECT_EQ("2.2250738585072e-308", shown(plain, &marker));
}

TEST(GridValue, TextFieldKeepsItsCapacityAndTerminator)
{
    WvGridColumn col = column_of(WVGRID_TEXT);
    // Room for seven characters and the terminator, so "abcdefghij" is cut after "g" and still
    // accepted.
    col.text_capacity = 8;
    Guarded g;
    ASSERT_EQ(WVGRID_OK, parse_store(col, "abcdefghij", g));
    EXPECT_STREQ("abcdefg", reinterpret_cast<const char *>(g.field));
    EXPECT_TRUE(g.guards_whole(8));
    EXPECT_EQ("abcdefg", shown(col, g.field));

    // A field without a terminator inside its capacity shows bounded.
    Guarded full;
    // Fills the whole capacity with no terminator. The bytes after it are still kGuard, so reading
    // past the eighth would add characters to the text shown.
    std::memset(full.field, 'z', 8);
    EXPECT_EQ("zzzzzzzz", shown(col, full.field));

    // The smallest capacity: only the terminator fits, so the stored text is empty.
    col.text_capacity = 1;
    Guarded one;
    ASSERT_EQ(WVGRID_OK, parse_store(col, "abc", one));
    EXPECT_EQ(0, one.field[0]);
    EXPECT_TRUE(one.guards_whole(1));
}

TEST(GridValue, ChoicesShowTheFirstMatchingText)
{
    // The value 3 appears twice and the earlier item wins; 2 is missing from the list and shows as
    // empty.
    WvGridChoiceItem items[] = {{1, "a"}, {3, "c"}, {3, "second c"}, {-1, "minus"}};
    WvGridChoiceList list = {4, items, -1};
    WvGridColumn col = column_of(WVGRID_CHOICE);
    col.choices = &list;
    struct Case {
        short value;
        const char *shows;
    } cases[] = {{3, "c"}, {2, ""}, {1, "a"}, {-1, "minus"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(c.shows, shown(col, &c.value));
    }
    // A choice column without a list also shows empty text.
    col.choices = nullptr;
    short three = 3;
    EXPECT_EQ("", shown(col, &three));
}

TEST(GridValue, NumbersPrintIntoABoundedBuffer)
{
    WvGridColumn col = column_of(WVGRID_DOUBLE);
    col.format = "%f";
    double huge = 1e308;
    char buf[WVGRID_TEXT_MAX];
    wvgrid_format(&col, &huge, buf, sizeof buf);
    EXPECT_EQ(316u, std::strlen(buf));  // 309 digits, the point and six decimals
    char small[16];
    // The buffer starts without any zero byte, so the terminator that strlen finds must come from
    // wvgrid_format: 15 characters and the terminator fill all 16 bytes.
    std::memset(small, 'q', sizeof small);
    wvgrid_format(&col, &huge, small, sizeof small);
    EXPECT_EQ(15u, std::strlen(small));

    WvGridColumn ints = column_of(WVGRID_INT16);
    short minus_two = -2;
    EXPECT_EQ("-2", shown(ints, &minus_two));
    WvGridColumn u16 = column_of(WVGRID_UINT16);
    unsigned short top = 0xFFFF;
    EXPECT_EQ("65535", shown(u16, &top));
    EXPECT_EQ("", shown(col, nullptr));  // no row record
}

TEST(GridValue, ReadingIgnoresTheHostLocale)
{
    // Locale names differ between systems; the loop stops at the first one that is accepted.
    const char *names[] = {"German", "de-DE", "de_DE", "French", "fr-FR"};
    // Copied into a string because later setlocale calls may overwrite the text that the returned
    // pointer refers to.
    std::string before = std::setlocale(LC_NUMERIC, nullptr);
    const char *set = nullptr;
    for (const char *n : names)
        if ((set = std::setlocale(LC_NUMERIC, n)) != nullptr)
            break;
    WvGridColumn col = column_of(WVGRID_DOUBLE);
    Guarded g;
    int code = parse_store(col, "1.25", g);
    Guarded comma;
    int comma_code = parse_store(col, "1,25", comma);
    // Put back before the skip and the checks, so that no way out of the test leaves the changed
    // locale to the tests that follow.
    std::setlocale(LC_NUMERIC, before.c_str());
    if (!set)
        GTEST_SKIP() << "no locale with a decimal comma here";
    // With a decimal comma in force, the point must still be read as the decimal sign and the
    // comma still refused.
    EXPECT_EQ(WVGRID_OK, code);
    EXPECT_EQ(1.25, read<double>(g));
    EXPECT_EQ(WVGRID_ERR_BAD_FLOAT, comma_code);
}
