// Every enumeration kind with the boundary values of its ranges.
#include <gtest/gtest.h>

#include "control/enumcheck.h"

namespace {

struct KindCase {
    int kind;
    std::vector<long> legal;
    std::vector<long> illegal;
};

const KindCase kCases[] = {
    { 1, { 0, 12, 100, 104 }, { -1, 13, 99, 105 } },
    { 2, { 1, 3 }, { 0, 4 } },
    { 3, { 1, 2, 16, 17, 18, 32, 33, 34 }, { 0, 3, 15, 19, 31, 35, 48 } },
    { 4, { 1, 3 }, { 0, 4 } },
    { 5, { 0, 2 }, { -1, 3 } },
    { 6, { 1, 3 }, { 0, 4 } },
    { 7, { 0, 1 }, { -1, 2 } },
    { 8, { 0, 9 }, { -1, 10 } },
    { 9, { 0, 2 }, { -1, 3 } },
    { 10, { 1, 3 }, { 0, 4 } },
    { 11, { 1, 4 }, { 0, 5 } },
    { 12, { 1, 2 }, { 0, 3 } },
    { 13, { 1, 2 }, { 0, 3 } },
    { 14, { 1, 7 }, { 0, 8 } },
    { 15, { 1, 2 }, { 0, 3 } },
    { 16, { 1, 2, 4 }, { 0, 3, 5 } },
    { 17, { 0, 100 }, { -1, 1, 50, 99, 101 } },
    { 18, { -100, -96 }, { -101, -95, 0 } },
    { 19, { 1, 5 }, { 0, 6 } },
    { 20, { 0, 16 }, { -1, 17 } },
    { 21, { 0, 1 }, { -1, 2 } },
    { 22, { 1, 7 }, { 0, 8 } },
    { 23, { 1, 2 }, { 0, 3 } },
    { 24, { 1, 16 }, { 0, 17 } },
    { 25, { 0, 2 }, { -1, 3 } },
    { 26, { 0, 3 }, { -1, 4 } },
};

}  // namespace

TEST(EnumCheck, EveryKindAcceptsItsRangesAndRefusesTheirNeighbours)
{
    for (const KindCase& c : kCases) {
        SCOPED_TRACE(c.kind);
        for (long v : c.legal)
            EXPECT_EQ(ValidateEnumValue(c.kind, v), 1) << v;
        for (long v : c.illegal)
            EXPECT_EQ(ValidateEnumValue(c.kind, v), 0) << v;
        // Values that equal a legal one only once cut to 16 bits.
        for (long v : c.legal) {
            EXPECT_EQ(ValidateEnumValue(c.kind, v + 65536), 0) << v;
            EXPECT_EQ(ValidateEnumValue(c.kind, v - 65536), 0) << v;
        }
    }
    EXPECT_EQ(ValidateEnumValue(1, 65537), 0);
}

TEST(EnumCheck, KindsOutsideTheTableRefuseEverything)
{
    for (int kind : { 0, -1, 27, 1000 })
        for (long v : { -100L, 0L, 1L, 2L, 100L })
            EXPECT_EQ(ValidateEnumValue(kind, v), 0) << kind << " " << v;
}
