// Reading data text files: layouts, the comment rule, the exact failure
// texts, and hostile files that must be refused cleanly.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <vector>
#include <functional>
#include <string>

#include "datafile.h"
#include "messages.h"
#include "orv3d_data.h"

namespace {

// A file of the given bytes in the working folder, named after the test
// (the tests run side by side in separate processes).
std::string make_file(const std::string &bytes, const std::string &suffix = "")
{
    // The running test's suite and name go into the file name, so two tests can't collide. Within
    // one test the suffix has to keep several files apart.
    const ::testing::TestInfo *info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("read_") + info->test_suite_name() + "_" + info->name() + suffix + ".dat";
    // Binary mode keeps the bytes as given. Text mode under Windows would turn each "\n" into CR
    // LF and change what the CR, blank and comment cases feed to the reader.
    FILE *fp = fopen(name.c_str(), "wb");
    EXPECT_NE(nullptr, fp);
    fwrite(bytes.data(), 1, bytes.size(), fp);
    fclose(fp);
    return name;
}

// Owns the data set of one read. The destructor also runs when a failed ASSERT leaves the function
// early. A copy would free the same data twice, which is why read() fills a caller's object by
// reference.
struct ReadResult {
    Orv3dData *data = nullptr;
    std::string message;
    ~ReadResult() { Orv3dFreeData(data, 1); }
};

void read(const std::string &name, ReadResult &r)
{
    char message[ORV3D_FILE_MESSAGE_SIZE];
    // A sentinel: a failing read that set no text would show up as "untouched" in the comparison
    // of messages.
    strcpy(message, "untouched");
    r.data = Orv3dReadData(name.c_str(), message);
    r.message = message;
}

using Check = std::function<void(const Orv3dData *)>;

// One file and its expected outcome. A non-empty text means the read must fail with it, and check
// is then not called; with an empty text the read must succeed and check, if set, looks at the
// data.
struct Case {
    const char *name;
    std::string bytes;
    std::string text;  // failure text ("%s" stands for the file name), or "" for success
    Check check;
};

// Writes, reads and removes one file per case. The EXPECT lines let the loop go on, but a failed
// ASSERT returns from here, so the later cases don't run and the current file stays on disk.
void run_cases(const std::vector<Case> &cases)
{
    int k = 0;
    for (const Case &c : cases) {
        std::string name = make_file(c.bytes, "_" + std::to_string(k++));
        ReadResult r;
        read(name, r);
        if (!c.text.empty()) {
            std::string want = c.text;
            // Only the first "%s" is replaced, and 2 is its length. The file name is known only at
            // run time, so the case tables can't spell it out.
            size_t at = want.find("%s");
            if (at != std::string::npos) want.replace(at, 2, name);
            EXPECT_EQ(nullptr, r.data) << c.name;
            EXPECT_EQ(want, r.message) << c.name;
        } else {
            ASSERT_NE(nullptr, r.data) << c.name << ": " << r.message;
            // A successful read must also pass the general validity check, whether or not the case
            // brings a check of its own.
            EXPECT_EQ(1, check_data_set(r.data, nullptr)) << c.name;
            // Cases built with {} hold an empty function, and calling that would throw.
            if (c.check) c.check(r.data);
        }
        remove(name.c_str());
    }
}

// Builds a check for a regular grid. The expected values run through y first: with nx = 2 and ny =
// 3, k = 4 is values[1][1]. The lambda captures by value because it is called after this function
// has returned.
Check grid_is(int nx, int ny, std::vector<double> values)
{
    return [=](const Orv3dData *d) {
        // Type and dimensions are fatal checks, since the loop below indexes by them. They end
        // only this lambda, not the test that called it.
        ASSERT_EQ(ORV3D_DATA_GRID, d->type);
        ASSERT_EQ(nx, d->grid.nx);
        ASSERT_EQ(ny, d->grid.ny);
        for (int k = 0; k < nx * ny; k++) EXPECT_EQ(values[k], d->grid.values[k / ny][k % ny]) << k;
    };
}

TEST(DataFileRead, Layouts)
{
    run_cases({
        {"regular grid, columns of y", "GRID 2 3\n-1\n0.5 2\n10 -1\n1 2 3 \n4 5 6 \n", "",
         [](const Orv3dData *d) {
             grid_is(2, 3, {1, 2, 3, 4, 5, 6})(d);
             EXPECT_EQ(-1.0, d->grid.hole);
             // The numbers after the hole are the two steps and then the two origins, so "0.5 2"
             // and "10 -1" land in these four fields.
             EXPECT_EQ(0.5, d->grid.xstep);
             EXPECT_EQ(2.0, d->grid.ystep);
             EXPECT_EQ(10.0, d->grid.xorig);
             EXPECT_EQ(-1.0, d->grid.yorig);
         }},
        {"irregular grid", "IRGRID 2 1\n1e+308\n\n0 2.5 \n-3 \n7 \n8 \n", "",
         [](const Orv3dData *d) {
             ASSERT_EQ(ORV3D_DATA_IRGRID, d->type);
             EXPECT_EQ(1e308, d->irgrid.hole);
             // Two x positions come first, then one y position, then the values column by column.
             // The empty line after the hole counts for nothing.
             EXPECT_EQ(2.5, d->irgrid.xgrid[1]);
             EXPECT_EQ(-3.0, d->irgrid.ygrid[0]);
             EXPECT_EQ(8.0, d->irgrid.values[1][0]);
         }},
        {"points, a series of 0 points", "POINT 3\n0\n0\n1\n1 2 3 \n2\n4 5 6 7 8 9\n", "",
         [](const Orv3dData *d) {
             ASSERT_EQ(ORV3D_POINT, d->type);
             ASSERT_EQ(3, d->point.nseries);
             // An empty series consists of its count alone, so the next number in the file, 1, is
             // already the count of series 1.
             EXPECT_EQ(0, d->point.series[0].npoints);
             ASSERT_EQ(1, d->point.series[1].npoints);
             EXPECT_EQ(3.0, d->point.series[1].points[0].z);
             ASSERT_EQ(2, d->point.series[2].npoints);
             // Six numbers on one line make two points; line ends don't separate points.
             EXPECT_EQ(7.0, d->point.series[2].points[1].x);
         }},
        {"count 2.9 reads as 2", "GRID 2.9 1.2\n0 1 1 0 0\n5 6\n", "", grid_is(2, 1, {5, 6})},
        {"exponent forms", "GRID 1 2 -1E+300 1e0 .5 -0 +2\n1.5e-3 -7.25E2\n", "",
         grid_is(1, 2, {1.5e-3, -725})},
        {"CRLF lines", "# note\r\nGRID 1 2\r\n0\r\n1 1\r\n0 0\r\n5 6\r\n", "", grid_is(1, 2, {5, 6})},
        {"lone CR is a blank", "GRID 1 2\r0\r1 1\r0 0\r5\r6\r", "", grid_is(1, 2, {5, 6})},
        {"tabs, form feeds", "GRID\t1\t1\f0\v1 1 0 0\t\t9\n", "", grid_is(1, 1, {9})},
    });
}

// Whether # or ! opens a remark depends on the blanks before it. In "GRID 1 1 # remark" single
// blanks do no harm. In "GRID  1 1\n# note" the extra blank after GRID still counts when # comes,
// because the newline that ends the last 1 clears nothing; a further newline, skipped on its own,
// does. A # that opens no remark is read as a token, hence the errors about the graph type or
// missing parameters.
TEST(DataFileRead, CommentsFollowTheBlankCounter)
{
    run_cases({
        {"first line comment", "#GRID 9 9\n!more\nGRID 1 1\n0 1 1 0 0\n5\n", "", grid_is(1, 1, {5})},
        {"two leading blanks", "  # GRID 1 1\n0 1 1 0 0\n5\n", "Unrecognized graph type #", {}},
        {"counter carried over a token's newline", "GRID  1 1\n# note\n0 1 1 0 0\n5\n",
         "Missing grid parameters", {}},
        {"one blank then a remark", "GRID 1 1 # remark\n0\n1 1\n0 0\n5\n", "", grid_is(1, 1, {5})},
        {"a skipped newline resets", "GRID  1 1 \n\n# note\n0 1 1 0 0\n5\n", "", grid_is(1, 1, {5})},
        {"a CR counts as a blank", "GRID 1 1 \r# x\n0 1 1 0 0 5\n", "Missing grid parameters", {}},
        {"only comments and blanks", "# one\n   \n! two\n\n", "File %s is empty??", {}},
        {"nothing at all", "", "File %s is empty??", {}},
        {"comment without a newline", "# the end", "File %s is empty??", {}},
    });
}

// The numbers in the texts tell how many values were still wanted: "GRID 2 3" needs 6, finds 4 and
// reports 2. A last value that runs into the end of the file isn't counted, so "5 6" without a
// newline lacks 1. Series are numbered from 0, so the second one is "series 1".
TEST(DataFileRead, FailureTexts)
{
    run_cases({
        {"keyword in lower case", "grid 1 1\n0 1 1 0 0\n5\n", "Unrecognized graph type grid", {}},
        {"last value without newline", "GRID 1 2\n0\n1 1\n0 0\n5 6", "Missing 1 grid values", {}},
        {"values short", "GRID 2 3\n0 1 1 0 0\n1 2 3\n4\n", "Missing 2 grid values", {}},
        {"three of five parameters", "GRID 2 2\n0\n1 1\n", "Missing grid parameters", {}},
        {"no dimensions", "GRID\n", "Missing grid dimensions", {}},
        {"a value is a word", "GRID 1 1 0 1 1 0 0 abc\n", "Missing 1 grid values", {}},
        {"hexadecimal is not a number", "GRID 1 1 0 1 1 0 0 0x10\n", "Missing 1 grid values", {}},
        {"number with a tail", "GRID 1 1 0 1 1 0 0 5,\n", "Missing 1 grid values", {}},
        {"irgrid hole missing", "IRGRID 1 1\n", "Missing noval parameter", {}},
        {"irgrid x positions short", "IRGRID 3 1\n0\n1\n", "Missing 2 xgrid values", {}},
        {"irgrid y positions short", "IRGRID 1 2\n0\n1\n5\n", "Missing 1 ygrid values", {}},
        {"irgrid values short", "IRGRID 1 2\n0\n1\n5 6\n1\n", "Missing 1 grid values", {}},
        {"points hole missing", "POINT 1\n", "Missing noval parameter", {}},
        {"no series count", "POINT\n", "Missing number of series", {}},
        {"no point count", "POINT 2 0\n0\n", "Missing number of points in series 1", {}},
        {"point values short", "POINT 1\n0\n2\n1 2 3\n4 5\n", "Missing point values", {}},
    });
}

// Counts and tokens no honest file has: refused with a text, quickly, and
// without writing past any block.
TEST(DataFileRead, HostileFilesAreRefused)
{
    // Far longer than any real token. The expected text keeps 255 characters of the keyword, which
    // pins where it is cut.
    std::string long_word(5000, 'A');
    std::string long_digits(5000, '1');
    // Counts that are no finite number are reported as missing, while finite but impossible ones
    // fail as an allocation. 40000 x 40000 is 1.6e9 and still fits an int, so that case needs a
    // comparison with the file itself. The number of 100 digits would fit a double, at about
    // 1.1e99, yet it is refused.
    run_cases({
        {"count 1e12", "GRID 1e12 1\n0 1 1 0 0\n1\n", "Can't allocate space for grid", {}},
        {"count nan", "GRID nan 2\n0 1 1 0 0\n1 2\n", "Missing grid dimensions", {}},
        {"count inf", "IRGRID 1 inf\n0\n", "Missing grid dimensions", {}},
        {"negative count", "GRID -1 2\n0 1 1 0 0\n", "Can't allocate space for grid", {}},
        {"count past the file", "GRID 40000 40000\n0 1 1 0 0\n1 2 3\n", "Can't allocate space for grid", {}},
        {"product overflows", "GRID 2147483647 2147483647\n0 1 1 0 0\n1\n", "Can't allocate space for grid", {}},
        {"irgrid count past the file", "IRGRID 1 100000000\n0\n1\n", "Can't allocate space for grid", {}},
        {"npoints 300000000", "POINT 1\n0\n300000000\n1 2 3\n", "Can't allocate space for point data", {}},
        {"negative npoints", "POINT 1\n0\n-2\n1 2 3\n", "Can't allocate space for point data", {}},
        {"nseries past the file", "POINT 1000000000 0\n1\n", "Can't allocate space for point data", {}},
        {"long keyword", long_word + " 1 1\n", "Unrecognized graph type " + std::string(255, 'A'), {}},
        {"long value", "GRID 1 1 0 1 1 0 0 " + long_digits + "\n", "Missing 1 grid values", {}},
        {"long count", "GRID " + long_digits + " 1\n", "Missing grid dimensions", {}},
        {"100-character number", "GRID 1 1 0 1 1 0 0 " + std::string(100, '1') + "\n",
         "Missing 1 grid values", {}},
    });
}

TEST(DataFileRead, NamesAndMessageDelivery)
{
    char message[ORV3D_FILE_MESSAGE_SIZE];
    EXPECT_EQ(nullptr, Orv3dReadData(nullptr, message));
    EXPECT_STREQ("Filename is NULL", message);
    // An empty name fails like one that can't be opened, so the text ends in a blank.
    EXPECT_EQ(nullptr, Orv3dReadData("", message));
    EXPECT_STREQ("Unable to open ", message);
    EXPECT_EQ(nullptr, Orv3dReadData("no such folder/none.dat", message));
    EXPECT_STREQ("Unable to open no such folder/none.dat", message);

    // Without a buffer the text goes to the trace, whatever DEBUG says.
    orv3d_clear_last_message();
    EXPECT_EQ(nullptr, Orv3dReadData("none.dat", nullptr));
    // The trace text ends in a newline, unlike the text put into a buffer.
    EXPECT_STREQ("Unable to open none.dat\n", orv3d_last_message());

    // A name too long for any path: the text is cut to fit the buffer.
    std::string huge(3000, 'n');
    // With no zero byte in the buffer beforehand, the length measured below depends on the
    // terminator that the reader writes.
    memset(message, 'X', sizeof message);
    EXPECT_EQ(nullptr, Orv3dReadData(huge.c_str(), message));
    EXPECT_EQ(ORV3D_FILE_MESSAGE_SIZE - 1, (int)strlen(message));
    // 18 characters cover "Unable to open ", which has 15, and the first three of the name.
    EXPECT_EQ(0, strncmp("Unable to open nnn", message, 18));
}

}  // namespace
