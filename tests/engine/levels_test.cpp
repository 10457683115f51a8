// Contour levels: the zone of a value, evenly spread levels with their
// printed precision, table levels and the table handed to callers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "graph.h"
#include "levels.h"

namespace {

// Checks how levels are computed from a range or a table, how a value is mapped to its zone, and
// how levels are handed out as a table. The wrapper holds a zero-filled chart, so a test sets only
// the fields it needs and then calls compute_levels, or plants levels directly to test the lookup
// alone. The chart owns its level array and DISTN_TABLE, which the destructor frees before the
// chart itself. Tables returned by get_dist_table are separate and must be freed by the test.
struct LevelChart {
    Orv3dGraph *g;
    LevelChart() { g = static_cast<Orv3dGraph *>(std::calloc(1, sizeof(Orv3dGraph))); g->NUM_DISTN_LEVELS = 10; }
    ~LevelChart() { std::free(g->levels); free_dist_table(g->DISTN_TABLE); std::free(g); }
    // Replaces the level array with a heap copy that the destructor can free. The extra byte keeps
    // an empty vector from asking malloc for zero bytes.
    void levels(std::vector<double> v) {
        std::free(g->levels);
        g->levels = static_cast<double *>(std::malloc(v.size() * sizeof(double) + 1));
        std::memcpy(g->levels, v.data(), v.size() * sizeof(double));
        g->level_count = (int)v.size();
    }
    // Sets only the inputs; the levels stay as they were until compute_levels runs.
    void range(double lo, double hi, int n) { g->distn_min = lo; g->distn_max = hi; g->NUM_DISTN_LEVELS = n; }
    std::vector<double> got() const { return std::vector<double>(g->levels, g->levels + g->level_count); }
};

TEST(FindLevelIndex, ZoneOfValue)
{
    LevelChart c;
    c.levels({1.0, 2.0, 3.0});
    // The zone is the number of levels strictly below the value, so a value equal to a level stays
    // in the lower zone: 2.0 is above only 1.0 and gives 1, while 2.0000001 gives 2.
    struct { double z; int zone; } cases[] = {
        {-5.0, 0}, {1.0, 0}, {1.5, 1}, {2.0, 1}, {2.0000001, 2}, {3.0, 2}, {3.5, 3}, {1e300, 3},
    };
    for (auto &k : cases)
        EXPECT_EQ(k.zone, find_level_index(c.g, k.z)) << k.z;
}

TEST(FindLevelIndex, NoLevelsIsZoneZero)
{
    LevelChart c;
    EXPECT_EQ(0, find_level_index(c.g, 42.0));
    EXPECT_EQ(0, find_level_index(nullptr, 42.0));
}

TEST(ComputeLevels, ElevenLevelsOverZeroToOneAreExactTenths)
{
    LevelChart c;
    // Eleven levels span ten steps, so the step is 0.1.
    c.range(0.0, 1.0, 11);
    compute_levels(c.g);
    ASSERT_EQ(11, c.g->level_count);
    const double want[] = {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0};
    for (int i = 0; i < 11; i++)
        EXPECT_EQ(want[i], c.g->levels[i]) << i;    // 0.3, not 0.30000000000000004
    char f[ORV3D_LEVEL_FORMAT_SIZE];
    level_format(0.0, 1.0, 0.1, f, sizeof f);
    EXPECT_STREQ("%.2lf", f);
}

TEST(ComputeLevels, FormatsByStepSize)
{
    // The fixed formats show one digit more than the step needs: 0.001 gives four decimals and 1
    // gives one, while steps of ten show none.
    struct { double lo, hi, step; const char *format; } cases[] = {
        {0.0, 5e6, 1e6, "%.1lE"},        // steps of a million: exponent form
        {0.0, 100.0, 10.0, "%.0lf"},     // steps of ten: whole numbers
        {0.0, 10.0, 1.0, "%.1lf"},
        {1e-6, 9e-6, 1e-6, "%.1lE"},     // every value below 1e-4
        {0.0, 0.01, 0.001, "%.4lf"},
    };
    for (auto &k : cases) {
        char f[ORV3D_LEVEL_FORMAT_SIZE];
        level_format(k.lo, k.hi, k.step, f, sizeof f);
        EXPECT_STREQ(k.format, f) << k.lo << " " << k.hi;
    }
}

// A step that does not register against 1 takes its precision from the
// range's end: [0, 1e-17] in four levels shows one digit after the point.
TEST(ComputeLevels, StepsTooSmallForOneUseTheRangeEnd)
{
    LevelChart c;
    c.range(0.0, 1e-17, 4);
    compute_levels(c.g);
    ASSERT_EQ(4, c.g->level_count);
    // The raw step is 1e-17 / 3, about 3.33e-18; with one digit after the point the inner levels
    // become 3.3e-18 and 6.7e-18.
    const double want[] = {0.0, 3.3e-18, 6.7e-18, 1e-17};
    for (int i = 0; i < 4; i++)
        EXPECT_EQ(want[i], c.g->levels[i]) << i;
    char f[ORV3D_LEVEL_FORMAT_SIZE];
    level_format(0.0, 1e-17, 1e-17 / 3, f, sizeof f);
    EXPECT_STREQ("%.1lE", f);
    level_format(0.0, 1e-17, 1e-18, f, sizeof f);
    EXPECT_STREQ("%.1lE", f);
}

TEST(ComputeLevels, MillionsInExponentForm)
{
    LevelChart c;
    c.range(0.0, 5e6, 6);
    compute_levels(c.g);
    ASSERT_EQ(6, c.g->level_count);
    for (int i = 0; i < 6; i++)
        EXPECT_EQ(i * 1e6, c.g->levels[i]);
}

TEST(ComputeLevels, OneLevelIsTheMinimum)
{
    LevelChart c;
    // A single level leaves no interval to divide by, so the maximum plays no part.
    c.range(2.0, 4.0, 1);
    compute_levels(c.g);
    ASSERT_EQ(1, c.g->level_count);
    EXPECT_EQ(2.0, c.g->levels[0]);
}

TEST(ComputeLevels, EmptyRangeGivesNoLevels)
{
    LevelChart c;
    c.range(3.0, 3.0, 10);
    compute_levels(c.g);
    EXPECT_EQ(0, c.g->level_count);
    EXPECT_EQ(0, find_level_index(c.g, 3.0));
    // Without levels the caller still gets a table, with count 0 and null values, and must free
    // it.
    OrvDistTable *t = get_dist_table(c.g);
    ASSERT_NE(nullptr, t);
    EXPECT_EQ(0, t->count);
    EXPECT_EQ(nullptr, t->values);
    free_dist_table(t);
}

TEST(ComputeLevels, PrecisionIsClampedForExtremeRanges)
{
    LevelChart c;
    c.range(-1e300, 1e300, 3);
    compute_levels(c.g);
    ASSERT_EQ(3, c.g->level_count);
    EXPECT_EQ(-1e300, c.g->levels[0]);
    EXPECT_EQ(1e300, c.g->levels[2]);
    c.range(1e-300, 2e-300, 2);
    compute_levels(c.g);
    ASSERT_EQ(2, c.g->level_count);
    // At this scale the check allows a tenth of the value instead of demanding equality.
    EXPECT_NEAR(1e-300, c.g->levels[0], 1e-301);
}

TEST(ComputeLevels, TableLevelsAreTheSortedTable)
{
    LevelChart c;
    double v[] = {3, 1, 2, 2};
    OrvDistTable t = {4, v};
    // The destructor frees DISTN_TABLE, so it must be a heap copy and not the local t.
    c.g->DISTN_TABLE = copy_dist_table(&t, 1);
    c.g->DISTN_METHOD = 1;
    compute_levels(c.g);
    EXPECT_EQ((std::vector<double>{1, 2, 3}), c.got());
    // 2.5 lies above levels 1 and 2, hence zone 2.
    EXPECT_EQ(2, Orv3dCalcLevelIndex(c.g, 2.5));
}

TEST(GetDistTable, NeverCopiesMoreThanTheLevelsHold)
{
    LevelChart c;
    // The chart asks for ten levels but its array holds three; copying by the requested number
    // would read past the end.
    c.range(0.0, 1.0, 10);
    c.levels({0.25, 0.5, 0.75});             // made from a table of another length
    OrvDistTable *t = get_dist_table(c.g);
    ASSERT_NE(nullptr, t);
    EXPECT_EQ(3, t->count);
    EXPECT_EQ(0.75, t->values[2]);
    free_dist_table(t);
}

TEST(GetDistTable, TableMethodGivesAnUnsortedCopy)
{
    LevelChart c;
    c.g->DISTN_METHOD = 1;
    // With the table method and no table set, the result is null, unlike the empty table an empty
    // range gives.
    EXPECT_EQ(nullptr, get_dist_table(c.g));
    double v[] = {5, 4};
    OrvDistTable given = {2, v};
    // Copied with 0, the values keep their given order, so 5 is still first in the result.
    c.g->DISTN_TABLE = copy_dist_table(&given, 0);
    OrvDistTable *t = Orv3dGetDistTable(c.g);
    ASSERT_NE(nullptr, t);
    ASSERT_EQ(2, t->count);
    EXPECT_EQ(5, t->values[0]);
    Orv3dFreeDistTable(t);
}

} // namespace
