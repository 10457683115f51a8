// The contour-levels file: what the reader accepts and refuses, with its
// messages, and write-then-read round trips.
#include <gtest/gtest.h>
#include <windows.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "disttable.h"
#include "levels.h"
#include "messages.h"

namespace {

// Drives read_dist_table and write_dist_table through small files in the current directory and
// checks the returned values, the message text and what is left on disk. The helpers write and
// read those files with plain streams, so the code under test never checks itself. A table
// returned by the reader belongs to the test, which releases it with free_dist_table. Each test
// that creates a file uses its own tag and removes the file as its last step, so a failed ASSERT
// can leave one behind.
std::string temp_name(const char *tag)
{
    return std::string("levels_") + tag + ".lvl";
}

// Binary mode keeps each "\n" a single byte on Windows, so line lengths are exactly those the test
// spells out. The stream closes on return, before the reader opens the file.
void write_text(const std::string &path, const std::string &text)
{
    std::ofstream f(path, std::ios::binary);
    f << text;
}

// Text mode turns CR LF back into "\n" on Windows, so comparisons do not depend on the line ending
// written. A missing file reads as an empty string.
std::string read_text(const std::string &path)
{
    std::ifstream f(path);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// A null table and an empty one both give an empty vector, so callers must assert that the pointer
// is not null first.
std::vector<double> values(const OrvDistTable *t)
{
    return t ? std::vector<double>(t->values, t->values + t->count) : std::vector<double>{};
}

TEST(LevelsFileRead, AcceptedLines)
{
    struct { const char *text; std::vector<double> want; } cases[] = {
        {"3\n1\n2\n2\n", {1, 2, 3}},                               // sorted, duplicates removed
        {"!Contour Levels for x\n1.5\n\n   \n  ! note\n2.5\n", {1.5, 2.5}},
        {"1\n2", {1, 2}},                                           // last line without newline
        {"  7.25\t\n", {7.25}},
        {"!only a comment\n", {}},
    };
    std::string path = temp_name("ok");
    for (auto &k : cases) {
        write_text(path, k.text);
        char msg[256] = "";
        OrvDistTable *t = read_dist_table(path.c_str(), msg, sizeof msg);
        ASSERT_NE(nullptr, t) << k.text << msg;
        EXPECT_EQ(k.want, values(t)) << k.text;
        // An accepted file without numbers gives a real table whose values pointer is null, which
        // is different from the null table of a refusal.
        if (k.want.empty())
            EXPECT_EQ(nullptr, t->values);
        free_dist_table(t);
    }
    std::remove(path.c_str());
}

TEST(LevelsFileRead, RefusedLines)
{
    // One bad line refuses the whole file, even after a good "1". The value 1e999 overflows a
    // double, and nan and -inf are number spellings that are still refused.
    const char *cases[] = {"1\nabc\n2\n", "nan\n", "1e999\n", "-inf\n"};
    std::string path = temp_name("bad");
    for (const char *text : cases) {
        write_text(path, text);
        char msg[256] = "";
        EXPECT_EQ(nullptr, read_dist_table(path.c_str(), msg, sizeof msg)) << text;
        EXPECT_STREQ("Invalid dataline encountered for distribution table", msg) << text;
    }
    std::remove(path.c_str());
}

TEST(LevelsFileRead, OverlongLineIsInvalid)
{
    std::string path = temp_name("long");
    write_text(path, "1\n" + std::string(3000, '5') + "\n2\n");
    char msg[256] = "";
    EXPECT_EQ(nullptr, read_dist_table(path.c_str(), msg, sizeof msg));
    EXPECT_STREQ("Invalid dataline encountered for distribution table", msg);
    // A line of exactly the longest length is still read.
    write_text(path, std::string(2046, ' ') + "4\n");
    // 2046 spaces and the digit make 2047 characters before the newline.
    OrvDistTable *t = read_dist_table(path.c_str(), msg, sizeof msg);
    ASSERT_NE(nullptr, t);
    // Braces build one element holding 4; parentheses would build four zeros.
    EXPECT_EQ(std::vector<double>{4}, values(t));
    free_dist_table(t);
    std::remove(path.c_str());
}

TEST(LevelsFileRead, MissingFileMessageQuotesTheName)
{
    char msg[256] = "";
    EXPECT_EQ(nullptr, read_dist_table("no_such_dir/none.lvl", msg, sizeof msg));
    EXPECT_STREQ("Unable to read distribution table from no_such_dir/none.lvl\n", msg);
    // A small buffer is filled and terminated, never overrun.
    char small[8];
    // Filling with 'x' exposes a missing terminator: eight bytes hold the seven characters of
    // "Unable " and the final zero.
    std::memset(small, 'x', sizeof small);
    EXPECT_EQ(nullptr, read_dist_table("no_such_dir/none.lvl", small, sizeof small));
    EXPECT_STREQ("Unable ", small);
    // Without a buffer the text goes to the trace.
    orv3d_clear_last_message();
    EXPECT_EQ(nullptr, read_dist_table("no_such_dir/none.lvl", nullptr, 0));
    EXPECT_STREQ("Unable to read distribution table from no_such_dir/none.lvl\n\n", orv3d_last_message());
}

TEST(LevelsFileWrite, RoundTripsEveryValue)
{
    // The values are ascending and distinct because the reader sorts and drops duplicates.
    // 2.5e-310 is subnormal, and 0.30000000000000004 needs 17 significant digits to come back
    // unchanged.
    std::vector<double> v = {-1e300, -0.1, 0.0, 2.5e-310, 0.30000000000000004, 1.0 / 3.0, 1234567.890123, 1e308};
    OrvDistTable t = {(int)v.size(), v.data()};
    std::string path = temp_name("rt");
    char msg[256] = "";
    ASSERT_EQ(1, write_dist_table(&t, path.c_str(), msg, sizeof msg)) << msg;
    std::string text = read_text(path);
    EXPECT_EQ(0u, text.find("!Contour Levels for " + path + "\n"));
    EXPECT_EQ("\n\n", text.substr(text.size() - 2));
    OrvDistTable *back = read_dist_table(path.c_str(), msg, sizeof msg);
    ASSERT_NE(nullptr, back);
    // The comparison is exact, so a writer that printed too few digits would fail here.
    EXPECT_EQ(v, values(back));
    free_dist_table(back);
    std::remove(path.c_str());
}

TEST(LevelsFileWrite, RefusalKeepsTheOldFile)
{
    std::string path = temp_name("keep");
    write_text(path, "old\n");
    // The bad value comes second, so a writer that emitted values into the old file as it went
    // would already have destroyed "old".
    double bad[] = {1.0, NAN};
    OrvDistTable t = {2, bad};
    char msg[256] = "";
    EXPECT_EQ(0, write_dist_table(&t, path.c_str(), msg, sizeof msg));
    EXPECT_STREQ("Invalid value in distribution table", msg);
    EXPECT_EQ(0, write_dist_table(nullptr, path.c_str(), msg, sizeof msg));
    // A count of 3 with no values behind it must be refused before anything is dereferenced.
    OrvDistTable corrupt = {3, nullptr};
    EXPECT_EQ(0, write_dist_table(&corrupt, path.c_str(), msg, sizeof msg));
    EXPECT_EQ("old\n", read_text(path));
    std::remove(path.c_str());
}

TEST(LevelsFileWrite, UnwritablePlaceIsReported)
{
    double v[] = {1.0};
    OrvDistTable t = {1, v};
    char msg[256] = "";
    EXPECT_EQ(0, write_dist_table(&t, "no_such_dir/x.lvl", msg, sizeof msg));
    EXPECT_STREQ("Unable to write to no_such_dir/x.lvl", msg);
}

// A read-only file and a folder are never replaced, and no temporary file
// is left beside them.
TEST(LevelsFileWrite, ReadOnlyFileAndFolderAreKept)
{
    double v[] = {1.0};
    OrvDistTable t = {1, v};
    char msg[256] = "";
    std::string path = temp_name("ro");
    write_text(path, "old\n");
    ASSERT_TRUE(SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(0, write_dist_table(&t, path.c_str(), msg, sizeof msg));
    EXPECT_EQ("Unable to write to " + path, std::string(msg));
    EXPECT_EQ("old\n", read_text(path));
    // Windows does not delete a read-only file, so the attribute has to be cleared before the
    // removal.
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    std::remove(path.c_str());

    std::string folder = temp_name("dir");
    ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
    EXPECT_EQ(0, write_dist_table(&t, folder.c_str(), msg, sizeof msg));
    // GetFileAttributesA returns this value when the path does not exist, which shows that no
    // temporary file stayed beside the folder.
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA((folder + ".~00").c_str()));
    RemoveDirectoryA(folder.c_str());
}

} // namespace
