// Writing data text files: the exact layout, round trips, failures that
// leave the old file alone, and the sample files.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "datafile.h"
#include "orv3d_data.h"

namespace {

// Lets unique_ptr release data sets through the library's own function. unique_ptr skips the
// deleter for a null pointer, so a failed read needs no special care.
struct DataDeleter {
    void operator()(Orv3dData *d) const { Orv3dFreeData(d, 1); }
};
using DataPtr = std::unique_ptr<Orv3dData, DataDeleter>;

// Names files after the running test; a test that has several files at once must pass different
// suffixes.
std::string file_name(const std::string &suffix = "")
{
    const ::testing::TestInfo *info = ::testing::UnitTest::GetInstance()->current_test_info();
    return std::string("write_") + info->test_suite_name() + "_" + info->name() + suffix + ".dat";
}

// Reads in binary mode, so CR LF pairs arrive as they are on disk. The marker for a file that
// can't be opened keeps it distinct from an empty one, which gives "".
std::string bytes_of(const std::string &name)
{
    std::string out;
    FILE *fp = fopen(name.c_str(), "rb");
    if (!fp) return "<missing>";
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, fp)) > 0) out.append(buf, n);
    fclose(fp);
    return out;
}

// Binary mode again, so that a later comparison with bytes_of() is byte for byte. The ASSERT ends
// only this helper, not the calling test.
void put_bytes(const std::string &name, const std::string &bytes)
{
    FILE *fp = fopen(name.c_str(), "wb");
    ASSERT_NE(nullptr, fp);
    fwrite(bytes.data(), 1, bytes.size(), fp);
    fclose(fp);
}

// Files beside name that a write left behind.
int leftovers(const std::string &name)
{
    WIN32_FIND_DATAA found;
    // Matches names such as "x.dat.~1" for the target "x.dat". The target itself doesn't match.
    HANDLE h = FindFirstFileA((name + ".~*").c_str(), &found);
    if (h == INVALID_HANDLE_VALUE) return 0;
    int n = 0;
    // FindFirstFileA has already delivered the first match, so it is counted before the next one
    // is asked for.
    do n++; while (FindNextFileA(h, &found));
    FindClose(h);
    return n;
}

// 1/3 shows how many digits the writer gives, and 1e-5 shows its exponent form, "1e-05". Values
// are indexed by x first, so each row of v becomes one line of the file.
DataPtr tiny_grid()
{
    DataPtr d(Orv3dMakeGridData(2, 3, -1.0, 0.5, 2.0, 10.0, -1.0, 1));
    double v[2][3] = {{1.5, 2, 1.0 / 3.0}, {4, 5, 1e-5}};
    for (int ix = 0; ix < 2; ix++)
        for (int iy = 0; iy < 3; iy++) d->grid.values[ix][iy] = v[ix][iy];
    return d;
}

// Uneven positions, a hole of 1e308 and a large negative value exercise the exponent form in this
// layout too.
DataPtr tiny_irgrid()
{
    DataPtr d(Orv3dMakeIrGridData(2, 2, 1e308, 1));
    d->irgrid.xgrid[0] = 0; d->irgrid.xgrid[1] = 1.25;
    d->irgrid.ygrid[0] = 3; d->irgrid.ygrid[1] = 4;
    d->irgrid.values[0][0] = 1; d->irgrid.values[0][1] = 2;
    d->irgrid.values[1][0] = 3; d->irgrid.values[1][1] = -4e20;
    return d;
}

// Only series 0 gets a point. Series 1 stays empty and must be written as a bare count of 0.
DataPtr tiny_points()
{
    DataPtr d(Orv3dMakePointData(2, 0, 0.0, 0));
    Orv3dAllocSeries(&d->point.series[0], 1);
    d->point.series[0].points[0] = {1, 2.5, -3};
    return d;
}

// Text mode under Windows: every line ends in CR LF.
TEST(DataFileWrite, ExactLayoutOfEachKind)
{
    struct Case {
        const char *name;
        DataPtr data;
        std::string bytes;
    };
    // Exactly ten values in one column: the line breaks after the tenth value and again at the end
    // of the column, which leaves an empty line in the expected text.
    DataPtr ten(Orv3dMakeGridData(1, 10, 0, 1, 1, 0, 0, 1));
    for (int iy = 0; iy < 10; iy++) ten->grid.values[0][iy] = iy + 1;
    // Eleven x positions wrap after the tenth, so 10 stands alone on its line. The y position and
    // the values aren't set here; the expected zeros, one for y and eleven for the values, rely on
    // the make function clearing them.
    DataPtr many(Orv3dMakeIrGridData(11, 1, 0, 1));
    for (int i = 0; i < 11; i++) many->irgrid.xgrid[i] = i;
    Case cases[] = {
        {"grid", tiny_grid(),
         "GRID 2 3\r\n-1\r\n0.5 2\r\n10 -1\r\n1.5 2 0.3333333333333333 \r\n4 5 1e-05 \r\n"},
        {"column of ten", std::move(ten),
         "GRID 1 10\r\n0\r\n1 1\r\n0 0\r\n1 2 3 4 5 6 7 8 9 10 \r\n\r\n"},
        {"irgrid", tiny_irgrid(),
         "IRGRID 2 2\r\n1e+308\r\n\r\n0 1.25 \r\n3 4 \r\n1 2 \r\n3 -4e+20 \r\n"},
        {"irgrid of eleven columns", std::move(many),
         "IRGRID 11 1\r\n0\r\n\r\n0 1 2 3 4 5 6 7 8 9 \r\n10 \r\n0 \r\n"
         "0 \r\n0 \r\n0 \r\n0 \r\n0 \r\n0 \r\n0 \r\n0 \r\n0 \r\n0 \r\n0 \r\n"},
        {"points", tiny_points(), "POINT 2\r\n0\r\n1\r\n1 2.5 -3 \r\n0\r\n"},
    };
    // By reference, because a Case holds a DataPtr and can't be copied.
    for (Case &c : cases) {
        std::string name = file_name(std::string("_") + c.name);
        char message[ORV3D_FILE_MESSAGE_SIZE] = "";
        ASSERT_EQ(1, Orv3dWriteData(c.data.get(), name.c_str(), message)) << c.name << ": " << message;
        EXPECT_EQ(c.bytes, bytes_of(name)) << c.name;
        EXPECT_EQ(0, leftovers(name)) << c.name;
        remove(name.c_str());
    }
}

// Compares two numbers by their text at 14 significant digits, so the tolerance scales with the
// value. The text also tells -0 from 0, so a lost sign of zero counts as a difference.
bool same14(double a, double b)
{
    char x[40], y[40];
    snprintf(x, sizeof x, "%.14g", a);
    snprintf(y, sizeof y, "%.14g", b);
    return strcmp(x, y) == 0;
}

TEST(DataFileWrite, RoundTripsToFourteenDigits)
{
    // Very large, very small, negative and non-terminating values, plus a negative zero. The last
    // one, 1e308, is also the hole of the first grid, so a missing value makes the trip as well.
    const double odd[] = {M_PI * 1e10, -1.0 / 7.0, 2.5e-300, 123456789.0123456789, -0.0, 1e308};
    std::string name = file_name();

    DataPtr g(Orv3dMakeGridData(2, 3, 1e308, 0.1, 1.0 / 3.0, -M_PI, 1e-7, 1));
    for (int k = 0; k < 6; k++) g->grid.values[k / 3][k % 3] = odd[k];
    ASSERT_EQ(1, Orv3dWriteData(g.get(), name.c_str(), nullptr));
    DataPtr g2(Orv3dReadData(name.c_str(), nullptr));
    ASSERT_TRUE(g2);
    ASSERT_EQ(ORV3D_DATA_GRID, g2->type);
    EXPECT_EQ(2, g2->grid.nx);
    EXPECT_EQ(3, g2->grid.ny);
    // Exact, not by same14(): missing values are found by comparing with the hole for equality, so
    // a hole that changed in its last digit would no longer match them.
    EXPECT_EQ(1e308, g2->grid.hole);
    EXPECT_TRUE(same14(0.1, g2->grid.xstep));
    EXPECT_TRUE(same14(1.0 / 3.0, g2->grid.ystep));
    EXPECT_TRUE(same14(-M_PI, g2->grid.xorig));
    EXPECT_TRUE(same14(1e-7, g2->grid.yorig));
    for (int k = 0; k < 6; k++) EXPECT_TRUE(same14(odd[k], g2->grid.values[k / 3][k % 3])) << k;

    // Twelve positions take more than one line, so the reader has to go on across the break. The
    // same file name is used for all three layouts, and each write replaces the file before it.
    DataPtr ir(Orv3dMakeIrGridData(12, 2, -99, 1));
    for (int i = 0; i < 12; i++) ir->irgrid.xgrid[i] = std::exp(i * 0.3);
    ir->irgrid.ygrid[0] = -1.0 / 9.0;
    ir->irgrid.ygrid[1] = 17;
    // The first value of each column cycles through odd, the second is the hole.
    for (int i = 0; i < 12; i++) ir->irgrid.values[i][0] = odd[i % 6], ir->irgrid.values[i][1] = -99;
    ASSERT_EQ(1, Orv3dWriteData(ir.get(), name.c_str(), nullptr));
    DataPtr ir2(Orv3dReadData(name.c_str(), nullptr));
    ASSERT_TRUE(ir2);
    ASSERT_EQ(ORV3D_DATA_IRGRID, ir2->type);
    ASSERT_EQ(12, ir2->irgrid.nx);
    EXPECT_EQ(-99.0, ir2->irgrid.hole);
    for (int i = 0; i < 12; i++) {
        EXPECT_TRUE(same14(ir->irgrid.xgrid[i], ir2->irgrid.xgrid[i])) << i;
        EXPECT_TRUE(same14(ir->irgrid.values[i][0], ir2->irgrid.values[i][0])) << i;
        EXPECT_EQ(-99.0, ir2->irgrid.values[i][1]);
    }
    EXPECT_TRUE(same14(-1.0 / 9.0, ir2->irgrid.ygrid[0]));

    // The empty series lies in the middle, so reading its count wrongly would shift series 2.
    DataPtr p(Orv3dMakePointData(3, 0, -1, 0));
    Orv3dAllocSeries(&p->point.series[0], 2);
    Orv3dAllocSeries(&p->point.series[2], 1);
    p->point.series[0].points[1] = {odd[0], odd[1], odd[2]};
    p->point.series[2].points[0] = {odd[3], odd[4], -1};
    ASSERT_EQ(1, Orv3dWriteData(p.get(), name.c_str(), nullptr));
    DataPtr p2(Orv3dReadData(name.c_str(), nullptr));
    ASSERT_TRUE(p2);
    ASSERT_EQ(3, p2->point.nseries);
    EXPECT_EQ(2, p2->point.series[0].npoints);
    EXPECT_EQ(0, p2->point.series[1].npoints);
    ASSERT_EQ(1, p2->point.series[2].npoints);
    EXPECT_TRUE(same14(odd[2], p2->point.series[0].points[1].z));
    EXPECT_TRUE(same14(odd[3], p2->point.series[2].points[0].x));
    EXPECT_EQ(-1.0, p2->point.series[2].points[0].z);
    remove(name.c_str());
}

// A write that cannot finish fails with the text and keeps the file that
// was there; invalid data is refused before the file is touched.
TEST(DataFileWrite, FailuresLeaveTheOldFile)
{
    std::string name = file_name();
    // Differs from the writer's output in size, layout and line ends, so even a partial rewrite
    // shows in the comparison.
    const std::string old = "GRID 1 1\n0 1 1 0 0\n5\n";
    DataPtr g = tiny_grid();
    char message[ORV3D_FILE_MESSAGE_SIZE];

    EXPECT_EQ(0, Orv3dWriteData(g.get(), "no such folder/x.dat", message));
    EXPECT_STREQ("Unable to write to no such folder/x.dat", message);

    // The target is read-only: the finished copy cannot replace it.
    put_bytes(name, old);
    ASSERT_TRUE(SetFileAttributesA(name.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_EQ(0, Orv3dWriteData(g.get(), name.c_str(), message));
    EXPECT_EQ("Unable to write to " + name, std::string(message));
    // Both halves matter: the target keeps its bytes, and the copy that was written beside it is
    // gone.
    EXPECT_EQ(old, bytes_of(name));
    EXPECT_EQ(0, leftovers(name));
    // Without this the write at the end of the test and the remove would fail on the attribute.
    SetFileAttributesA(name.c_str(), FILE_ATTRIBUTE_NORMAL);

    // The target is held open without sharing: the copy is written but
    // cannot be moved over it.
    HANDLE held = CreateFileA(name.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    // Were the file not really held, the write below would succeed and replace it.
    ASSERT_NE(INVALID_HANDLE_VALUE, held);
    EXPECT_EQ(0, Orv3dWriteData(g.get(), name.c_str(), message));
    EXPECT_EQ("Unable to write to " + name, std::string(message));
    // Looks only at folder entries, so it works while the target is still held.
    EXPECT_EQ(0, leftovers(name));
    // Must come before bytes_of(): a handle with sharing mode 0 keeps other opens out, and the
    // result would be "<missing>".
    CloseHandle(held);
    EXPECT_EQ(old, bytes_of(name));

    // The target is a folder.
    std::string folder = file_name("_folder");
    CreateDirectoryA(folder.c_str(), nullptr);
    EXPECT_EQ(0, Orv3dWriteData(g.get(), folder.c_str(), message));
    EXPECT_EQ("Unable to write to " + folder, std::string(message));
    EXPECT_EQ(0, leftovers(folder));
    RemoveDirectoryA(folder.c_str());

    // Invalid data: refused with its reason, the file as it was.
    g->grid.xstep = 0;
    EXPECT_EQ(0, Orv3dWriteData(g.get(), name.c_str(), message));
    // The text names the fault in the data, which shows that validation, not the file system,
    // stopped the write.
    EXPECT_STREQ("Must have a positive xstep", message);
    EXPECT_EQ(old, bytes_of(name));
    DataPtr bad(Orv3dMakeGridData(1, 1, 0, 1, 1, 0, 0, 1));
    bad->type = 9;
    EXPECT_EQ(0, Orv3dWriteData(bad.get(), name.c_str(), message));
    EXPECT_STREQ("Data is neither ORV3D_DATA_GRID, ORV3D_DATA_IRGRID, nor ORV3D_POINT", message);
    // Puts the real type back before the DataPtr goes out of scope, so the free function sees the
    // layout that was allocated.
    bad->type = ORV3D_DATA_GRID;
    EXPECT_EQ(0, Orv3dWriteData(nullptr, name.c_str(), message));
    EXPECT_STREQ("Data set is NULL", message);
    // Makes the grid valid again, so the next call can fail only for its null name and the last
    // one can succeed.
    g->grid.xstep = 1;
    EXPECT_EQ(0, Orv3dWriteData(g.get(), nullptr, message));
    EXPECT_STREQ("Filename is NULL", message);
    EXPECT_EQ(old, bytes_of(name));

    // A good write replaces it.
    ASSERT_EQ(1, Orv3dWriteData(g.get(), name.c_str(), message));
    // rfind with position 0 looks only at the start of the string, so 0 means that the file begins
    // with this header.
    EXPECT_EQ(0, bytes_of(name).rfind("GRID 2 3\r\n", 0));
    remove(name.c_str());
}

TEST(DataFileSamples, EverySampleReadsBack)
{
    const std::string dir = std::string(PLEXA_SOURCE_DIR) + "/examples/data/";
    // Fields that don't apply to a layout are 0: points have no nx and ny, grids no nseries.
    struct { const char *file; int type, nx, ny, nseries; bool has_holes; } samples[] = {
        {"hill.dat", ORV3D_DATA_GRID, 21, 21, 0, false},
        {"irgrid.dat", ORV3D_DATA_IRGRID, 9, 7, 0, false},
        {"points.dat", ORV3D_POINT, 0, 0, 3, false},
        {"holes.dat", ORV3D_DATA_GRID, 10, 8, 0, true},
    };
    for (const auto &s : samples) {
        char message[ORV3D_FILE_MESSAGE_SIZE] = "";
        DataPtr d(Orv3dReadData((dir + s.file).c_str(), message));
        ASSERT_TRUE(d) << s.file << ": " << message;
        EXPECT_EQ(1, check_data_set(d.get(), message)) << s.file << ": " << message;
        ASSERT_EQ(s.type, d->type) << s.file;
        // Point files are done after this block; the hole count and the round trip below are for
        // the two grid layouts.
        if (s.type == ORV3D_POINT) {
            EXPECT_EQ(s.nseries, d->point.nseries) << s.file;
            for (int k = 0; k < d->point.nseries; k++) EXPECT_GT(d->point.series[k].npoints, 0);
            continue;
        }
        const Orv3dGridData &g = d->grid;  // nx, ny, hole share their place
        EXPECT_EQ(s.nx, g.nx) << s.file;
        EXPECT_EQ(s.ny, g.ny) << s.file;
        // Unlike nx, ny and hole, the values pointer is taken from the member that fits the type.
        double **values = s.type == ORV3D_DATA_GRID ? d->grid.values : d->irgrid.values;
        // Each exact match with the hole adds 1. The table records only whether there are holes,
        // not how many.
        int holes = 0;
        for (int ix = 0; ix < g.nx; ix++)
            for (int iy = 0; iy < g.ny; iy++) holes += values[ix][iy] == g.hole;
        EXPECT_EQ(s.has_holes, holes > 0) << s.file;

        // and each survives a write and a read
        std::string copy = file_name(std::string("_") + s.file);
        // The copy goes to the working folder, so the sample isn't touched. Its name ends in
        // ".dat.dat", as file_name() adds its own ending.
        ASSERT_EQ(1, Orv3dWriteData(d.get(), copy.c_str(), message)) << message;
        DataPtr again(Orv3dReadData(copy.c_str(), message));
        ASSERT_TRUE(again) << message;
        double **values2 = s.type == ORV3D_DATA_GRID ? again->grid.values : again->irgrid.values;
        // Equality to the last bit, stricter than same14(): the numbers in the samples must come
        // through the text form unchanged.
        for (int ix = 0; ix < g.nx; ix++)
            for (int iy = 0; iy < g.ny; iy++) EXPECT_EQ(values[ix][iy], values2[ix][iy]);
        remove(copy.c_str());
    }
}

}  // namespace
