// The version triple: comparisons, with the revision compared as a signed
// 16-bit number.
#include <gtest/gtest.h>

#include "control/version.h"

TEST(Version, ComparisonTable)
{
    struct Case {
        COrvVersion a, b;
        int order;  /* -1: a < b, 0: equal, 1: a > b */
    } cases[] = {
        { { 8, 0, 7 }, { 8, 0, 7 }, 0 },
        { { 8, 0, 6 }, { 8, 0, 7 }, -1 },
        { { 8, 0, 8 }, { 8, 0, 7 }, 1 },
        { { 7, 0, 9 }, { 8, 0, 0 }, -1 },
        { { 8, 1, 0 }, { 8, 0, 7 }, 1 },
        { { 5, 255, 0 }, { 6, 0, 1 }, -1 },
        { { 1, 1, 0xFFFF }, { 1, 1, 0 }, -1 },      /* revision -1 */
        { { 1, 1, 0x8000 }, { 1, 1, 0x7FFF }, -1 }, /* -32768 below 32767 */
        { { 1, 2, 0xFFFF }, { 1, 1, 5 }, 1 },       /* the minor decides first */
        { { 0xFFFF, 0, 0 }, { 1, 0, 0 }, 1 },       /* major and minor are unsigned */
        { { 1, 0xFFFF, 0 }, { 1, 1, 0 }, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a.Major() << "." << c.a.Minor() << "." << c.a.Revision() << " vs "
                                        << c.b.Major() << "." << c.b.Minor() << "." << c.b.Revision());
        EXPECT_EQ(c.a < c.b, c.order < 0);
        EXPECT_EQ(c.a > c.b, c.order > 0);
        EXPECT_EQ(c.b < c.a, c.order > 0);
        EXPECT_EQ(c.b > c.a, c.order < 0);
        EXPECT_EQ(c.a == c.b, c.order == 0);
    }
}

TEST(Version, WordAndConstants)
{
    EXPECT_EQ(OrvVersions::Current.Word(), 0x00080000u);
    EXPECT_EQ(OrvVersions::Current.Revision(), 7);
    COrvVersion copy(OrvVersions::V1_1_2);
    EXPECT_TRUE(copy == OrvVersions::V1_1_2);
    EXPECT_TRUE(OrvVersions::V1_1_1 < OrvVersions::V1_1_2);
    EXPECT_TRUE(OrvVersions::V1_1_3 > OrvVersions::V1_1_2);
    EXPECT_TRUE(OrvVersions::V8_0_6 < OrvVersions::Current);
    EXPECT_TRUE(OrvVersions::V2_0_0 > OrvVersions::V1_1_3);
}
