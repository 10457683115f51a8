// Axis scaling and tick labels: nice numbers, steps and ranges, the label
// formats and texts, the label frames, and the labelled values of each
// annotation method.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "axis.h"
#include "axis_fixture.h"
#include "graph.h"
#include "matrix.h"

namespace {

struct NiceCase {
    double x;
    int mode;
    double want;
};

TEST(NiceNumber, NearestAndCeilingFactorsOfTheDecade)
{
    const NiceCase cases[] = {
        {0.0, ORV3D_NICE_NEAREST, 0.0},   {0.0, ORV3D_NICE_CEILING, 0.0},
        {5.0, ORV3D_NICE_NEAREST, 5.0},   {1.4, ORV3D_NICE_NEAREST, 1.0},
        {1.5, ORV3D_NICE_NEAREST, 2.0},   {2.9, ORV3D_NICE_NEAREST, 2.0},
        {3.0, ORV3D_NICE_NEAREST, 5.0},   {6.9, ORV3D_NICE_NEAREST, 5.0},
        {7.0, ORV3D_NICE_NEAREST, 10.0},  {0.0005, ORV3D_NICE_NEAREST, 0.0005},
        {-3.0, ORV3D_NICE_NEAREST, 5.0},  {1.0, ORV3D_NICE_CEILING, 1.0},
        {1.01, ORV3D_NICE_CEILING, 2.0},  {2.0, ORV3D_NICE_CEILING, 2.0},
        {2.1, ORV3D_NICE_CEILING, 5.0},   {5.0, ORV3D_NICE_CEILING, 5.0},
        {5.1, ORV3D_NICE_CEILING, 10.0},  {250.0, ORV3D_NICE_CEILING, 500.0},
        {-0.07, ORV3D_NICE_CEILING, 0.1}, {1000.0, ORV3D_NICE_NEAREST, 1000.0},
    };
    for (const NiceCase &c : cases)
        EXPECT_NEAR(nice_number(c.x, c.mode), c.want, c.want * 1e-12) << c.x << " mode " << c.mode;
}

// Far below 1 the power of ten is inexact, and the ratio to it decides the
// factor only as a double: a value that is itself 1, 2 or 5 (or a threshold
// 1.5, 3, 7) times its power of ten takes the factor the rules give.
TEST(NiceNumber, RatiosToAnInexactPowerOfTenAreDoubles)
{
    struct { double x; int mode; double factor; int e; } cases[] = {
        {1e-17, ORV3D_NICE_CEILING, 1.0, -17},  {2e-17, ORV3D_NICE_CEILING, 2.0, -17},
        {5e-18, ORV3D_NICE_CEILING, 5.0, -18},  {1.5e-24, ORV3D_NICE_NEAREST, 2.0, -24},
        {3e-24, ORV3D_NICE_NEAREST, 5.0, -24},  {7e-24, ORV3D_NICE_NEAREST, 10.0, -24},
    };
    for (auto &c : cases)
        EXPECT_EQ(nice_number(c.x, c.mode), c.factor * std::pow(10.0, c.e)) << c.x << " mode " << c.mode;
}

struct TicksCase {
    double w, L, f, m, M;
    int exact;
    double step, low, high;
    int decimals;
};

TEST(AxisTicks, StepRangeAndDecimals)
{
    // w = 1, L = 2, f = 1 asks for three labels.
    const TicksCase cases[] = {
        {1, 2, 1, 0, 10, 0, 5, 0, 10, 0},
        {1, 2, 1, 0.001, 0.002, 0, 0.0005, 0.001, 0.002, 4},
        {1, 2, 1, 3, 3, 0, 2, 2, 4, 0},              // zero range
        {1, 2, 1, -10, -2, 0, 5, -10, -2, 0},        // negative values
        {1, 2, 1, -7, 7, 0, 10, -7, 7, -1},           // ends more than h/2 out stay at the data
        {1, 2, 1, 0.2, 9.8, 0, 5, 0, 10, 0},         // ends widened to half steps
        {1, 2, 1, 0.3, 7.7, 1, 5, 0.3, 7.7, 0},      // exact: the data limits
        {0, 2, 1, 0, 8, 0, 5, 0, 8, 0},              // no label room: two labels, step > R halved
        {1, 2, 1, 0, 300000, 0, 200000, 0, 300000, -5},
        // label room that does not register against 1: two labels, not a
        // million
        {1e-17, 2, 1, 0, 10, 0, 10, 0, 10, -1},
        // a third of the range is 3 x 10^-24, whose nice number is 5 x 10^-24
        {1, 2, 1, 0, 6e-24, 0, 5e-24, 0, 6e-24, 24},
    };
    for (const TicksCase &c : cases) {
        double step = -1, low = -1, high = -1;
        int dec = 99;
        axis_ticks(c.w, c.L, c.f, c.m, c.M, c.exact, &step, &low, &high, &dec);
        EXPECT_NEAR(step, c.step, 1e-12 * c.step) << c.m << ".." << c.M;
        EXPECT_NEAR(low, c.low, 1e-12) << c.m << ".." << c.M;
        EXPECT_NEAR(high, c.high, 1e-12 * std::fabs(c.high) + 1e-15) << c.m << ".." << c.M;
        EXPECT_EQ(dec, c.decimals) << c.m << ".." << c.M;
    }
}

TEST(AxisTicks, ScaleRecordGetsExponentAndFormat)
{
    OrvAxisScale s;
    std::memset(&s, 0, sizeof s);
    scale_axis(&s, 1, 2, 1, 0, 10, 0);
    EXPECT_EQ(s.exponent, -1);
    EXPECT_STREQ(s.format, "%.0f");
    scale_axis(&s, 1, 2, 1, 0.001, 0.002, 0);
    EXPECT_EQ(s.exponent, 3);
    EXPECT_STREQ(s.format, "%.4f");
    scale_axis(&s, 1, 2, 1, 0, 300000, 0);
    EXPECT_STREQ(s.format, "%.0E");
    // Ends below 0.0001 switch to exponent notation.
    scale_axis(&s, 1, 2, 1, 0.00001, 0.00002, 0);
    EXPECT_EQ(s.exponent, 5);
    EXPECT_EQ(std::string(s.format).back(), 'E');
}

TEST(AxisTicks, ZeroEndsKeepTheirCodeInThe32BitExponent)
{
    EXPECT_EQ(decimal_code(0.0), ORV3D_ZERO_CODE);
    EXPECT_EQ(decimal_code(0.01), 2);
    EXPECT_EQ(decimal_code(250.0), -2);
    EXPECT_EQ(scale_exponent(0.0, 0.0), ORV3D_ZERO_CODE);
    EXPECT_EQ(scale_exponent(0.0, 250.0), -2);
    OrvAxisScale s;
    s.exponent = scale_exponent(0.0, 0.0);
    EXPECT_EQ(s.exponent, ORV3D_ZERO_CODE);   // not -1, which a 16-bit field would make of it
}

struct TextCase {
    double v;
    int a, b;
    const char *format;
    const char *want;
};

TEST(TickLabelText, FixedAndExponentTexts)
{
    const TextCase cases[] = {
        {0.0, 0, -1, "%.0f", "0"},
        {-0.0, 0, -1, "%.0f", "0"},
        {5.0, 0, -1, "%.0f", "5"},
        {-2.5, 1, -1, "%.1f", "-2.5"},
        {0.0625, 4, 1, "%.4f", "0.0625"},
        {-1e-17, 2, 0, "%.2f", "0.00"},            // a sum that missed zero reads 0
        {150000.0, -5, -6, "%.1E", "1.5E+05"},     // two-digit exponent
        {-1e-17, -5, -5, "%.0E", "0E+00"},         // below half the step's decade
        {200000.0, -5, -5, "%.0E", "2E+05"},
        {1.5e120, -120, -121, "%.1E", "1.5E+120"}, // three digits stay
        {-3e-7, 7, 6, "%.0E", "-3E-07"},
    };
    for (const TextCase &c : cases) {
        char t[ORV3D_LABEL_TEXT_SIZE];
        tick_label_text(t, sizeof t, c.v, c.a, c.b, c.format);
        EXPECT_STREQ(t, c.want) << c.v << " " << c.format;
    }
}

TEST(TickLabelText, FormatsKeepPrecisionWithinBoundsAndBuffersSized)
{
    struct { int a, b; const char *want; } cases[] = {
        {0, -1, "%.0f"}, {-3, -4, "%.0f"}, {4, 3, "%.4f"}, {-5, -5, "%.0E"}, {-5, -6, "%.1E"},
        {40, 0, "%.17f"},                   // no more than 17 decimals
        {ORV3D_ZERO_CODE, 4, "%.17f"},
        {-5, -4, "%.0E"},                   // precision -1 prints without decimals
        {6, 30, "%.0E"},
    };
    for (const auto &c : cases) {
        char f[ORV3D_LABEL_FORMAT_SIZE];
        tick_label_format(c.a, c.b, f, sizeof f);
        EXPECT_STREQ(f, c.want) << c.a << " " << c.b;
    }
    char small[8];
    tick_label_text(small, sizeof small, 123456789.0, 0, -8, "%.0f");
    EXPECT_STREQ(small, "1234567");
    char t[ORV3D_LABEL_TEXT_SIZE];
    tick_label_text(t, sizeof t, 1e300, 17, 0, "%.17f");  // far longer than the buffer
    EXPECT_EQ(std::strlen(t), sizeof t - 1);
    // A format that is not ours is never handed to the formatter.
    tick_label_text(t, sizeof t, 2.0, 0, -1, "%s");
    EXPECT_STREQ(t, "2");
}

// Where the frame puts the label's near and far edges and its start.
TEST(LabelOffset, ExtentsAndShiftsByOrientation)
{
    const double h = 0.1, w = 0.4;
    struct { int flags; double extent, ox, oy, dx, dy; } cases[] = {
        {0x0, 1.65 * h, -w / 2, 1.15 * h, 1, 0},
        {0x2, 1.65 * h, -w / 2, -1.15 * h, 1, 0},
        {0x4, 0.65 * h + w, 0, 0.65 * h, 0, 1},
        {0x6, 0.65 * h + w, 0, -w - 0.65 * h, 0, 1},
        {0x8, 1.65 * h, w / 2, 1.15 * h, -1, 0},
        {0xC, 0.65 * h + w, 0, w + 0.65 * h, 0, -1},
        {0xE, 0.65 * h + w, 0, -0.65 * h, 0, -1},
        {0x40, 1.65 * h, w / 2, 1.15 * h, -1, 0},   // mirrored: starts at the far end
    };
    for (const auto &c : cases) {
        double m[16], ext = 0, p[4] = {0, 0, 0, 1}, q[4], p1[4] = {1, 0, 0, 1}, q1[4];
        label_offset_matrix(m, h, w, c.flags, &ext);
        EXPECT_NEAR(ext, c.extent, 1e-12) << c.flags;
        transform_point(m, p, q);
        transform_point(m, p1, q1);
        EXPECT_NEAR(q[0], c.ox, 1e-12) << c.flags;
        EXPECT_NEAR(q[1], c.oy, 1e-12) << c.flags;
        EXPECT_NEAR(q1[0] - q[0], c.dx, 1e-12) << c.flags;
        EXPECT_NEAR(q1[1] - q[1], c.dy, 1e-12) << c.flags;
    }
    // Orientation 0 keeps 0.65 h between the axis and the label's near edge.
    double m[16], ext, p[4] = {0, -h / 2, 0, 1}, q[4];
    label_offset_matrix(m, h, w, 0, &ext);
    transform_point(m, p, q);
    EXPECT_NEAR(q[1], 0.65 * h, 1e-12);
}

struct Seen {
    double value;
    std::string text;
    int minor;
};

void collect(Orv3dGraph *, int, const AxisLabel *l, void *ctx)
{
    static_cast<std::vector<Seen> *>(ctx)->push_back({l->value, l->text ? l->text : "", l->minor});
}

TEST(LabelledValues, ValuesAlternateMajorAndMinorFromTheFirstTick)
{
    AxisChart c;
    OrvAxisScale &s = c.g->axis_scale[0];
    scale_axis(&s, 1, 2, 1, 0, 10, 0);
    std::vector<Seen> seen;
    EXPECT_EQ(axis_for_each_label(c.g, 0, 0, collect, &seen), 5);
    const Seen want[] = {{0, "0", 0}, {2.5, "", 1}, {5, "5", 0}, {7.5, "", 1}, {10, "10", 0}};
    ASSERT_EQ(seen.size(), 5u);
    for (int i = 0; i < 5; i++) {
        EXPECT_DOUBLE_EQ(seen[i].value, want[i].value);
        EXPECT_EQ(seen[i].text, want[i].text);
        EXPECT_EQ(seen[i].minor, want[i].minor);
    }
    EXPECT_EQ(s.first_major, 0.0);

    // Starting between two major ticks: the first tick is minor.
    s.low = 1.0;
    seen.clear();
    EXPECT_EQ(axis_for_each_label(c.g, 0, 0, collect, &seen), 4);
    EXPECT_EQ(seen[0].minor, 1);
    EXPECT_DOUBLE_EQ(seen[0].value, 2.5);
    EXPECT_DOUBLE_EQ(s.first_major, 5.0);

    // An axis without a step has no ticks.
    s.step = 0.0;
    seen.clear();
    EXPECT_EQ(axis_for_each_label(c.g, 0, 0, collect, &seen), 0);
}

TEST(LabelledValues, DataLabelsStopAtTheWindowAndTheListValueLabelsAtTheRange)
{
    AxisChart c;
    c.grid(5, 4, [](int i, int j) { return double(i + j); });
    const char *names[] = {"a", "b", "c", "d", "e", "f", nullptr};
    c.data_labels(0, names, 6);
    c.g->XANNO_METHOD = ORV3D_ANNO_DATA_LABELS;
    c.g->first_x = 1;
    c.g->last_x = 3;
    std::vector<Seen> seen;
    EXPECT_EQ(axis_for_each_label(c.g, 0, 0, collect, &seen), 3);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].text, "b");
    EXPECT_EQ(seen[2].text, "d");
    EXPECT_DOUBLE_EQ(seen[2].value, 3.0);
    // Fewer strings than columns: the list ends first.
    c.g->xdata_label_count = 2;
    seen.clear();
    EXPECT_EQ(axis_for_each_label(c.g, 0, 0, collect, &seen), 1);
    // A window past the grid reads no coordinates beyond it.
    c.g->xdata_label_count = 6;
    c.g->last_x = 9;
    seen.clear();
    EXPECT_EQ(axis_for_each_label(c.g, 0, 0, collect, &seen), 4);
    // Bar format 1: between columns, the last column skipped.
    c.g->last_x = 4;
    seen.clear();
    EXPECT_EQ(axis_for_each_label(c.g, 0, 1, collect, &seen), 3);
    EXPECT_DOUBLE_EQ(seen[0].value, 1.5);

    c.g->YANNO_METHOD = ORV3D_ANNO_VALUE_LABELS;
    c.value_labels(1, {{-1.0, "below"}, {0.0, "low"}, {1.5, "mid"}, {3.0, "high"}, {3.5, "above"}});
    c.g->axis_scale[1].low = 0.0;
    c.g->axis_scale[1].high = 3.0;
    seen.clear();
    EXPECT_EQ(axis_for_each_label(c.g, 1, 0, collect, &seen), 3);
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].text, "low");
    EXPECT_EQ(seen[2].text, "high");
    EXPECT_DOUBLE_EQ(c.g->axis_scale[1].first_major, -1.0);   // the first pair's value
}

}  // namespace
