// Data text files keep every double bit for bit: what is written is the
// shortest form that reads back as the same number, in each layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "datafile.h"
#include "orv3d_data.h"
#include "sample_doubles.h"

namespace {

// Used for built sets and for those Orv3dReadData returns. Both are released together with their
// arrays.
struct DataDeleter {
    void operator()(Orv3dData *d) const { Orv3dFreeData(d, 1); }
};
using DataPtr = std::unique_ptr<Orv3dData, DataDeleter>;

// Compares representations, because == takes -0.0 and 0.0 for the same number and EXPECT_DOUBLE_EQ
// accepts close neighbours. memcpy reads the bytes without breaking the aliasing rules.
uint64_t bits(double v)
{
    uint64_t b;
    memcpy(&b, &v, sizeof b);
    return b;
}

/* Awkward doubles: thirds and tenths, the extremes of the range, the
   smallest subnormal, a negative zero, neighbours of round numbers. */
const double kAwkward[] = {
    1.0 / 3.0,
    0.1,
    1e-300,
    std::numeric_limits<double>::denorm_min(),
    1.7976931348623157e308,
    -0.0,
    -2.0 / 3.0,
    0.30000000000000004,
    123456789.01234567,
    2.2250738585072014e-308,
    1.0 + std::numeric_limits<double>::epsilon(),
    -1e-7,
};
// 12 values, which exactly fill the 3 by 4 grid below. A longer list would need a larger grid
// there, as k / 4 would run past the last column.
const int kCount = (int)(sizeof kAwkward / sizeof kAwkward[0]);

std::string name_of(const char *layout)
{
    return std::string("exact_") + layout + ".dat";
}

// Uses EXPECT throughout, since ASSERT can't be used in a function that returns a value, and so
// the file is removed even after a failure. The result may be null, and callers must test it
// before use.
DataPtr written_and_read(const Orv3dData *data, const char *layout)
{
    const std::string name = name_of(layout);
    char message[ORV3D_FILE_MESSAGE_SIZE] = "";
    EXPECT_EQ(1, Orv3dWriteData(data, name.c_str(), message)) << message;
    DataPtr back(Orv3dReadData(name.c_str(), message));
    EXPECT_TRUE(back) << message;
    remove(name.c_str());
    return back;
}

}  // namespace

TEST(DataFileExact, AGridOfAwkwardDoublesReadsBackBitForBit)
{
    // The hole, steps and origins are awkward numbers too, so the header lines are tested like the
    // values. The steps are taken from positive entries, 1/3 and 0.1.
    DataPtr g(Orv3dMakeGridData(3, 4, kAwkward[4], kAwkward[0], kAwkward[1], kAwkward[2], kAwkward[3], 1));
    // Four values to a column: k = 6 goes to values[1][2].
    for (int k = 0; k < kCount; k++) g->grid.values[k / 4][k % 4] = kAwkward[k];
    DataPtr back = written_and_read(g.get(), "grid");
    ASSERT_TRUE(back);
    ASSERT_EQ(ORV3D_DATA_GRID, back->type);
    EXPECT_EQ(bits(kAwkward[4]), bits(back->grid.hole));
    EXPECT_EQ(bits(kAwkward[0]), bits(back->grid.xstep));
    EXPECT_EQ(bits(kAwkward[1]), bits(back->grid.ystep));
    EXPECT_EQ(bits(kAwkward[2]), bits(back->grid.xorig));
    EXPECT_EQ(bits(kAwkward[3]), bits(back->grid.yorig));
    for (int k = 0; k < kCount; k++)
        EXPECT_EQ(bits(kAwkward[k]), bits(back->grid.values[k / 4][k % 4])) << "value " << k << " " << kAwkward[k];
}

TEST(DataFileExact, IrregularGridsAndPointsReadBackBitForBit)
{
    /* Grid positions must increase: the awkward values in order. */
    double rising[kCount];
    std::copy(kAwkward, kAwkward + kCount, rising);
    // Sorting gives strictly increasing positions only because no two entries compare equal.
    // Adding 0.0 to the list would break this, as it equals -0.0.
    std::sort(rising, rising + kCount);
    DataPtr ir(Orv3dMakeIrGridData(kCount, 2, kAwkward[1], 1));
    for (int i = 0; i < kCount; i++) {
        ir->irgrid.xgrid[i] = rising[i];
        // The shift by 3 gives each row a value other than its mirror below: row 0 holds entry 3
        // and minus entry 0. Negation adds further forms, such as a plain zero from -0.0.
        ir->irgrid.values[i][0] = kAwkward[(i + 3) % kCount];
        ir->irgrid.values[i][1] = -kAwkward[i];
    }
    ir->irgrid.ygrid[0] = kAwkward[0];
    ir->irgrid.ygrid[1] = kAwkward[4];
    DataPtr back = written_and_read(ir.get(), "irgrid");
    ASSERT_TRUE(back);
    ASSERT_EQ(ORV3D_DATA_IRGRID, back->type);
    EXPECT_EQ(bits(kAwkward[1]), bits(back->irgrid.hole));
    for (int i = 0; i < kCount; i++) {
        EXPECT_EQ(bits(rising[i]), bits(back->irgrid.xgrid[i])) << i;
        EXPECT_EQ(bits(kAwkward[(i + 3) % kCount]), bits(back->irgrid.values[i][0])) << i;
        EXPECT_EQ(bits(-kAwkward[i]), bits(back->irgrid.values[i][1])) << i;
    }
    EXPECT_EQ(bits(kAwkward[0]), bits(back->irgrid.ygrid[0]));
    EXPECT_EQ(bits(kAwkward[4]), bits(back->irgrid.ygrid[1]));

    DataPtr p(Orv3dMakePointData(1, 0, kAwkward[2], 0));
    // The series is made without points and filled here. Each number then appears once as x, once
    // as y and once as z: point 11 holds entries 11, 0 and 1.
    Orv3dAllocSeries(&p->point.series[0], kCount);
    for (int i = 0; i < kCount; i++)
        p->point.series[0].points[i] = {kAwkward[i], kAwkward[(i + 1) % kCount], kAwkward[(i + 2) % kCount]};
    DataPtr pb = written_and_read(p.get(), "points");
    ASSERT_TRUE(pb);
    ASSERT_EQ(1, pb->point.nseries);
    // Must hold before the loop, which indexes the points by kCount.
    ASSERT_EQ(kCount, pb->point.series[0].npoints);
    EXPECT_EQ(bits(kAwkward[2]), bits(pb->point.hole));
    for (int i = 0; i < kCount; i++) {
        EXPECT_EQ(bits(kAwkward[i]), bits(pb->point.series[0].points[i].x)) << i;
        EXPECT_EQ(bits(kAwkward[(i + 1) % kCount]), bits(pb->point.series[0].points[i].y)) << i;
        EXPECT_EQ(bits(kAwkward[(i + 2) % kCount]), bits(pb->point.series[0].points[i].z)) << i;
    }
}

TEST(DataFileExact, SimpleNumbersKeepTheirShortForm)
{
    DataPtr g(Orv3dMakeGridData(1, 3, 1e308, 0.5, 2, 10, -1, 1));
    g->grid.values[0][0] = 1.5;
    g->grid.values[0][1] = 0.1;
    g->grid.values[0][2] = 1.0 / 3.0;
    const std::string name = name_of("short");
    ASSERT_EQ(1, Orv3dWriteData(g.get(), name.c_str(), nullptr));
    // Opened in binary mode so that the \r\n line ends reach the comparison unchanged on every
    // platform.
    FILE *fp = fopen(name.c_str(), "rb");
    ASSERT_NE(nullptr, fp);
    char text[256] = "";
    size_t n = fread(text, 1, sizeof text - 1, fp);
    fclose(fp);
    remove(name.c_str());
    // The order is size, hole, steps, origins, then the values of the column with a space after
    // each, the last included. 1/3 takes 16 digits, the fewest that read back as the same double.
    EXPECT_EQ(std::string("GRID 1 3\r\n1e+308\r\n0.5 2\r\n10 -1\r\n1.5 0.1 0.3333333333333333 \r\n"),
              std::string(text, n));
}

namespace {

/* The numbers of a hand-written grid file, as the runtime's own conversion
   reads each token: the forms a quick path may take and the ones it must
   leave (too many digits for an exact integer, powers of ten past 22,
   subnormals). */
const char *const kTokens[] = {
    "0.0610979", "-0", "+1.5", "1.", ".5", "0", "-0.0", "00000012.5000",
    "9007199254740992", "9007199254740993", "123456789012345678", "12345678901234567890123",
    "1e22", "1e23", "1e-22", "1e-23", "4.9e-324", "0.1", "1234567.891e-3", "1E5", "1e+05",
    "0.000000000000000000000123", "1.7976931348623157e308", "2.2250738585072014e-308",
    "-3.4028234663852886e+38", "0.30000000000000004", "3.0000000000000004e-1", "1.5e3",
    "123456789.01234567", "-99999999999999999999e-30",
};

}  // namespace

TEST(DataFileExact, EveryNumberReadsAsTheRuntimeConvertsIt)
{
    std::vector<std::string> tokens(std::begin(kTokens), std::end(kTokens));
    /* Doubles spread over many magnitudes, in the short and the full forms. */
    const std::vector<double> sample = SampleDoubles();
    for (size_t i = 0; i < sample.size(); i++) {
        char text[40];
        // Six, 15 or 17 digits in turn. Six digits may name another number than the sample, which
        // does no harm: the expected value is taken from the text, not from the sample.
        snprintf(text, sizeof text, i % 3 == 0 ? "%.6g" : i % 3 == 1 ? "%.15g" : "%.17g", sample[i]);
        tokens.push_back(text);
    }
    const std::string name = name_of("tokens");
    FILE *fp = fopen(name.c_str(), "wb");
    ASSERT_NE(nullptr, fp);
    // One column with a row for each token, so token k is read into values[0][k]. Lines end in \n
    // alone here, while the writer ends them in \r\n, so the reader has to take both.
    fprintf(fp, "GRID 1 %u\n1e308\n1 1\n0 0\n", (unsigned)tokens.size());
    for (const std::string &t : tokens)
        fprintf(fp, "%s\n", t.c_str());
    fclose(fp);
    char message[ORV3D_FILE_MESSAGE_SIZE] = "";
    DataPtr back(Orv3dReadData(name.c_str(), message));
    remove(name.c_str());
    ASSERT_TRUE(back) << message;
    ASSERT_EQ((int)tokens.size(), back->grid.ny);
    // strtod on the same text is the reference, so rounding must agree as well: 9007199254740993
    // lies halfway between two doubles and becomes 9007199254740992.
    for (size_t k = 0; k < tokens.size(); k++)
        EXPECT_EQ(bits(strtod(tokens[k].c_str(), nullptr)), bits(back->grid.values[0][k])) << tokens[k];
}
