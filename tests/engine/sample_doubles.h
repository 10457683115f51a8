// Finite doubles for the decimal conversion tests: every digit count from 1
// to 17 over a wide span of magnitudes, each with its upper neighbour, and
// the awkward ones (neighbours of powers of ten and of 2^53, the ends of the
// range, subnormals, zeros of both signs).
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

inline std::vector<double> SampleDoubles()
{
    std::vector<double> v = {0.0, -0.0, 0.1, 1.0 / 3.0, 2.0 / 3.0, 1e22, 1e23, 1e-22, 9007199254740992.0,
                             9007199254740993.0, 1.7976931348623157e308, 2.2250738585072014e-308,
                             std::numeric_limits<double>::denorm_min(), 123456.0, 0.30000000000000004};
    uint64_t seed = 99;
    for (int i = 0; i < 6000; i++) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        double mantissa = (double)(seed >> 11) / 9007199254740992.0;
        double x = std::ldexp(mantissa, (int)((seed >> 5) % 200) - 100) * ((seed & 1) ? -1 : 1);
        char text[40];
        std::snprintf(text, sizeof text, "%.*g", 1 + (int)((seed >> 17) % 17), x);
        v.push_back(std::strtod(text, nullptr));
        v.push_back(std::nextafter(v.back(), 1e300));
    }
    return v;
}
