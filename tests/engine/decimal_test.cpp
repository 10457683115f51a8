// Doubles to and from decimal text: the quick paths give what the runtime's
// own conversions give, bit for bit, and the shortest form is the shortest.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "decimal.h"
#include "sample_doubles.h"

namespace {

uint64_t bits(double v)
{
    uint64_t b;
    memcpy(&b, &v, sizeof b);
    return b;
}

// The shortest form found the slow way: every precision from 6 up in turn.
std::string shortest_by_trying(double value)
{
    char text[32];
    for (int p = 6; p <= 17; p++) {
        snprintf(text, sizeof text, "%.*g", p, value);
        if (strtod(text, nullptr) == value)
            return text;
    }
    snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// The sample with the infinities, which %g prints as words.
std::vector<double> sample_doubles()
{
    std::vector<double> v = SampleDoubles();
    v.push_back(std::numeric_limits<double>::infinity());
    v.push_back(-std::numeric_limits<double>::infinity());
    return v;
}

}  // namespace

TEST(Decimal, ShortestFormIsTheOneEveryPrecisionInTurnFinds)
{
    for (double v : sample_doubles()) {
        char buffer[32];
        std::string expected = shortest_by_trying(v);
        ASSERT_EQ(expected, orv_format_double(v, buffer)) << bits(v);
        EXPECT_EQ(bits(v), bits(strtod(buffer, nullptr))) << buffer;
    }
    char buffer[32];
    orv_format_double(std::nan(""), buffer);
    EXPECT_TRUE(std::isnan(strtod(buffer, nullptr))) << buffer;
}

TEST(Decimal, PlainDecimalsReadAsTheRuntimeReadsThem)
{
    struct Case {
        const char *text;
        bool quick;  // whether the quick path takes it
    } cases[] = {
        {"0.0610979", true}, {"-0", true}, {"+1.5", true}, {"1.", true}, {".5", true}, {"00012.500", true},
        {"1e22", true}, {"1e-22", true}, {"1E5", true}, {"1e+05", true}, {"9007199254740992", true},
        {"9007199254740993", false}, {"12345678901234567890", false}, {"1e23", false}, {"1e-23", false},
        {"4.9e-324", false}, {"1.7976931348623157e308", false}, {"0.000000000000000000000123", false},
        {"", false}, {".", false}, {"-", false}, {"1e", false}, {"1e+", false}, {"e5", false},
        {"1.5x", false}, {"inf", false}, {"nan", false}, {"0x10", false}, {"1e00001", false}, {"--1", false},
    };
    for (const Case &c : cases) {
        double quick = 12345.0;
        int took = orv_parse_plain_decimal(c.text, &quick);
        EXPECT_EQ(c.quick, took != 0) << c.text;
        if (took)
            EXPECT_EQ(bits(strtod(c.text, nullptr)), bits(quick)) << c.text;
        else
            EXPECT_EQ(12345.0, quick) << c.text;
    }
    // Every double the sample holds, in the forms a file holds it in.
    for (double v : sample_doubles()) {
        for (const char *format : {"%.6g", "%.15g", "%.17g", "%.3e", "%f"}) {
            char text[400];
            snprintf(text, sizeof text, format, v);
            double quick;
            if (orv_parse_plain_decimal(text, &quick)) {
                ASSERT_EQ(bits(strtod(text, nullptr)), bits(quick)) << text;
            }
        }
    }
}
