// Small utilities: string copies and comparison, tolerant floor and ceiling,
// decimal exponents and path expansion.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "util.h"

namespace {

// Checks the helpers mostly through tables of input and wanted result, each row traced by its
// input. Ownership differs between them: a str_dup copy is freed by the test, str_lower_copy
// writes into the caller's buffer and returns it, and an expand_path result is not freed and is
// read before the next call. The path tests change real environment variables, so they hold an
// EnvGuard that puts the old value back.
TEST(UtilStrEqual, Cases) {
    const char *same = "abc";
    char copy[] = "abc";
    struct {
        const char *a, *b;
        int equal;
    } cases[] = {
        {nullptr, "", 1}, {"", nullptr, 1}, {nullptr, nullptr, 1}, {same, same, 1},
        {same, copy, 1},  {"a", "b", 0},    {nullptr, "a", 0},     {"a", nullptr, 0},
        {"abc", "ABC", 0}, {"abc", "abcd", 0}, {"", "", 1},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(std::string(c.a ? c.a : "(none)") + " / " + (c.b ? c.b : "(none)"));
        EXPECT_EQ(str_equal(c.a, c.b), c.equal);
    }
}


TEST(UtilStrEqualNocase, WholeTextsIgnoringCase) {
    struct {
        const char *a, *b;
        int equal;
    } cases[] = {
        {"HEADER_STRINGS", "header_strings", 1}, {"Bold", "bOLD", 1}, {"", "", 1},
        {"abc", "abcd", 0}, {"abcd", "abc", 0}, {"a_b", "a-b", 0}, {"", "a", 0},
        {"[x]", "{X}", 0},  // only letters fold
    };
    // '[' and '{' are 32 apart in ASCII, just like 'X' and 'x', so folding by that bit alone would
    // wrongly make the bracket row equal.
    for (auto &c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        EXPECT_EQ(str_equal_nocase(c.a, c.b), c.equal);
    }
}
TEST(UtilStrDup, CopiesOrGivesNone) {
    EXPECT_EQ(str_dup(nullptr), nullptr);
    const char *text = "Quorlane";
    char *copy = str_dup(text);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, text);
    EXPECT_STREQ(copy, text);
    free(copy);
    char *empty = str_dup("");
    // An empty text is still a text: it gives an allocated empty copy, and only null gives null.
    ASSERT_NE(empty, nullptr);
    EXPECT_STREQ(empty, "");
    free(empty);
}

TEST(UtilStrLowerCopy, LowersAsciiLettersOnly) {
    char buf[32];
    EXPECT_EQ(str_lower_copy("MiXeD Case 123 _Z@[", buf, sizeof buf), buf);
    // '@' and '[' are the neighbours of 'A' and 'Z' in ASCII and show up a letter range that is
    // one too wide.
    EXPECT_STREQ(buf, "mixed case 123 _z@[");
    EXPECT_STREQ(str_lower_copy(nullptr, buf, sizeof buf), "");
}

// The copy never passes the buffer's size, nor 999 characters.
TEST(UtilStrLowerCopy, Bounded) {
    char buf[8];
    // The filler makes any byte written past the given size visible. With size 4 there is room for
    // three letters and the terminator, so byte 4 must still be '#'.
    memset(buf, '#', sizeof buf);
    str_lower_copy("ABCDEFGHIJ", buf, 4);
    EXPECT_STREQ(buf, "abc");
    EXPECT_EQ(buf[4], '#');

    memset(buf, '#', sizeof buf);
    str_lower_copy("ABC", buf, 1);
    EXPECT_EQ(buf[0], '\0');
    EXPECT_EQ(buf[1], '#');

    memset(buf, '#', sizeof buf);
    // Size 0 leaves no room even for a terminator, so nothing is written and null comes back.
    EXPECT_EQ(str_lower_copy("ABC", buf, 0), nullptr);
    EXPECT_EQ(buf[0], '#');
    EXPECT_EQ(str_lower_copy("ABC", nullptr, 10), nullptr);

    std::string big(1500, 'Q');
    std::string out(2000, '#');
    str_lower_copy(big.c_str(), &out[0], out.size());
    // 999 letters fill bytes 0 to 998, the terminator takes byte 999, and byte 1000 is untouched
    // though the buffer has 2000.
    EXPECT_EQ(strlen(out.c_str()), 999u);
    EXPECT_EQ(out[998], 'q');
    EXPECT_EQ(out[1000], '#');
}

TEST(UtilTolerance, FloorAndCeil) {
    struct {
        double x, floor_v, ceil_v;
    } cases[] = {
        {2.5, 2, 3},
        {3.0, 3, 3},
        {2.9999999999999996, 3, 3},   // just below an integer floors up
        {3.0000000000000004, 3, 3},   // just above ceils down
        {-0.5, -1, 0},
        {-2.9999999999999996, -3, -3},
        {0.0, 0, 0},
        {2.99999, 2, 3},
    };
    // The values next to 3 are its nearest doubles and count as 3. 2.99999 is 1e-5 away and rounds
    // normally, so the tolerance must be narrower than that.
    for (auto &c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(floor_tol(c.x), c.floor_v);
        EXPECT_EQ(ceil_tol(c.x), c.ceil_v);
    }
}

TEST(UtilLog10Exponent, Cases) {
    struct {
        double x;
        int exponent;
    } cases[] = {
        {1234, -3}, {0.05, 2}, {0, 0x3FFFFFFF}, {-1234, -3}, {1, 0},  {9.99, 0},
        {10, -1},   {1000, -3}, {0.1, 1},       {0.001, 3},  {1e-5, 5}, {-0.05, 2},
        {999.999, -2}, {1e300, -300},
    };
    // The result is the negated floor of log10 of the magnitude: 1234 gives -3, 0.05 gives 2, and
    // 999.999 stays at -2 without rounding up. Zero has no logarithm and gets a fixed large value.
    for (auto &c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(log10_exponent(c.x), c.exponent);
    }
}

// Keeps an environment variable as it was around a test.
class EnvGuard {
public:
    explicit EnvGuard(const char *name) : name_(name) {
        const char *v = getenv(name);
        had_ = v != nullptr;
        // Copied, because the pointer from getenv may not survive a later change of the
        // environment.
        if (had_) old_ = v;
    }
    // Setting an empty value removes the variable in this runtime, so one that was absent before
    // is absent again.
    ~EnvGuard() { _putenv_s(name_.c_str(), had_ ? old_.c_str() : ""); }
    void set(const char *value) { _putenv_s(name_.c_str(), value); }
    void unset() { _putenv_s(name_.c_str(), ""); }

private:
    std::string name_, old_;
    bool had_;
};

TEST(UtilExpandPath, HomeSetAndUnset) {
    EnvGuard home("HOME");
    home.set("/u");
    const char *r = expand_path("$HOME/data.dat");
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r, "/u/data.dat");

    home.unset();
    ASSERT_EQ(getenv("HOME"), nullptr);
    r = expand_path("$HOME/data.dat");
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r, "$HOME/data.dat");
}

TEST(UtilExpandPath, Components) {
    EnvGuard home("HOME");
    EnvGuard dir("ORV_TEST_DIR");
    // The trailing slash checks that joining does not produce a double one.
    home.set("/u/");
    dir.set("C:\\charts");
    struct {
        const char *path, *expanded;
    } cases[] = {
        {"$HOME/data.dat", "/u/data.dat"},          // no slash after a slash
        {"$ORV_TEST_DIR/x.dat", "C:\\charts/x.dat"},
        {"$ORV_TEST_DIR", "C:\\charts"},
        {"/a//b/", "/a/b"},
        {"a/b", "a/b"},
        {"/", "/"},
        {"", ""},
        {"data.dat", "data.dat"},
        {"C:\\dir\\file.dat", "C:\\dir\\file.dat"},
        {"a/$ORV_NOT_SET_ANYWHERE/b", "a/$ORV_NOT_SET_ANYWHERE/b"},
        {"a/x$HOME/b", "a/x$HOME/b"},                // only a leading $ expands
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.path);
        const char *r = expand_path(c.path);
        ASSERT_NE(r, nullptr);
        EXPECT_STREQ(r, c.expanded);
    }
}

// A result that does not fit is refused, never cut.
TEST(UtilExpandPath, OverLongRefused) {
    EXPECT_EQ(expand_path(nullptr), nullptr);

    // ORV3D_PATH_SIZE includes the terminator, so one character less is the longest path accepted.
    std::string fits(ORV3D_PATH_SIZE - 1, 'p');
    const char *r = expand_path(fits.c_str());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(strlen(r), fits.size());

    std::string too_long(ORV3D_PATH_SIZE, 'p');
    EXPECT_EQ(expand_path(too_long.c_str()), nullptr);
    EXPECT_EQ(expand_path(std::string(5000, 'q').c_str()), nullptr);

    // Short to write, too long once the variable is expanded.
    EnvGuard home("HOME");
    // The value has 1001 characters. With a slash and 100 more it comes to 1102 and is refused;
    // with 10 more it comes to 1012 and fits.
    std::string value = "/" + std::string(1000, 'h');
    home.set(value.c_str());
    std::string path = "$HOME/" + std::string(100, 'f');
    EXPECT_EQ(expand_path(path.c_str()), nullptr);
    path = "$HOME/" + std::string(10, 'f');
    r = expand_path(path.c_str());
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(std::string(r), value + "/" + std::string(10, 'f'));
}

}  // namespace
