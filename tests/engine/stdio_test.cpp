// The text file formats rely on C99 formatting and reading of numbers.
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <cmath>

// Runs the C library's own snprintf and strtod on sample numbers, so a platform that writes or
// reads them differently fails here first.
TEST(Stdio, FormatsAsC99) {
    const struct { const char *fmt; double v; const char *want; } cases[] = {
        {"%.1E", 150000.0, "1.5E+05"},
        {"%lg", 0.000125, "0.000125"},
        {"%.14g", 1.0 / 3.0, "0.33333333333333"},
        {"%g", 1e-5, "1e-05"},
    };
    for (const auto &c : cases) {
        char buf[64];
        snprintf(buf, sizeof buf, c.fmt, c.v);
        EXPECT_STREQ(c.want, buf) << c.fmt;
    }
}

TEST(Stdio, ReadsAsC99) {
    char *end = nullptr;
    EXPECT_DOUBLE_EQ(1.5e5, strtod("1.5E+05", &end));
    // The end pointer at the terminator proves the whole exponent was read.
    EXPECT_EQ('\0', *end);
    EXPECT_TRUE(std::isnan(strtod("nan", &end)));
}
