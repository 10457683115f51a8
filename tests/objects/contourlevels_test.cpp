// Contour levels over a real engine chart: computed and explicit levels,
// the count kept equal to the engine's table, ranges, levels files (refused
// when marked safe), persistence and the named form.
#include <cmath>
#include <fstream>
#include <sstream>

#include "classlib/pxcontexts.h"
#include "control/namedwriter.h"
#include "engine/levels.h"
#include "engine/update.h"
#include "keys.h"
#include "memory_bag.h"
#include "objects/chartgroups.h"
#include "objects/contourlevels.h"
#include "objects_fixture.h"
#include "recording_sink.h"
#include "text_files.h"

namespace {

typedef std::vector<double> Levels;

/* A number key that lives for the statement. */
struct Key {
    explicit Key(long n) : v(Int(n)) {}
    operator const VARIANT*() const { return &v; }
    VARIANT v;
};

// The low words are 10001 and 10002 in decimal.
const HRESULT kReadOnly = (HRESULT)0x800A2711, kOutOfRange = (HRESULT)0x800A2712;

VARIANT Real(double d)
{
    VARIANT v;
    VariantInit(&v);
    V_VT(&v) = VT_R8;
    V_R8(&v) = d;
    return v;
}

// A 4 by 4 grid gives the chart data to compute levels from. The fixture owns the grid, and the
// tests compare what the object answers with what the engine holds.
class ContourLevelsFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        control = std::make_unique<FakeControl>();
        grid = Orv3dMakeGridData(4, 4, 1e308, 1.0, 1.0, 0.0, 0.0, 1);
        // The values run from 0 (i = j = 0) to 15 (3 * 4 + 3), so the 100.5 added in a later test
        // lies well outside the data.
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                grid->grid.values[i][j] = i * 4 + j;
        Orv3dSetValues(chart(), SURFACE_DATA, grid, 0);
        check_chart_data(chart());
        levels.Init(control.get(), control.get(), chart(), ORV_OWNER_CHART_GROUP, -1);
    }
    void TearDown() override
    {
        // The levels object lets go first, then the chart drops its pointer to the grid, and the
        // grid is freed last, when neither refers to it.
        levels.Detach();
        Orv3dSetValues(chart(), SURFACE_DATA, (void*)nullptr, 0);
        control.reset();
        Orv3dFreeData(grid, 1);
    }
    Orv3dGraph* chart() { return control->chart; }
    // Writes straight to the engine, past the object under test. Method, count and table go in one
    // call so that count and table agree; an empty list is count 0 with a null pointer.
    void Explicit(const Levels& values)
    {
        OrvDistTable t = { (int32_t)values.size(), values.empty() ? nullptr : const_cast<double*>(values.data()) };
        Orv3dSetValues(chart(), DISTN_METHOD, 1, NUM_DISTN_LEVELS, (int)values.size(), DISTN_TABLE, &t, 0);
    }
    /* The engine's own table, and its count resource. */
    Levels EngineTable()
    {
        const OrvDistTable* t = chart()->DISTN_TABLE;
        return t && t->count ? Levels(t->values, t->values + t->count) : Levels();
    }
    long Count() { return chart()->NUM_DISTN_LEVELS; }
    // Takes the VARIANT by value so that a temporary such as Int(1) has an address to pass on.
    double Value(VARIANT key) { return levels.GetLevel(&key); }

    std::unique_ptr<FakeControl> control;
    Orv3dData* grid = nullptr;
    CContourLevels levels;
};

TEST_F(ContourLevelsFixture, AFreshChartComputesTenLevels)
{
    EXPECT_TRUE(levels.GetComputed());
    EXPECT_TRUE(levels.IsDefault());
    EXPECT_EQ(levels.GetNumLevels(), 10);
    Levels now = levels.Levels();
    ASSERT_EQ(now.size(), 10u);
    EXPECT_TRUE(std::is_sorted(now.begin(), now.end()));
    EXPECT_EQ(Value(Int(1)), now[0]);
    EXPECT_EQ(Value(Int(10)), now[9]);
    Str text(L"abc");
    // Keys count from 1. One that names no level, whether 0, one past the end or text, is answered
    // with 1e308 instead of an error.
    EXPECT_EQ(Value(Int(0)), 1e308);
    EXPECT_EQ(Value(Int(11)), 1e308);
    EXPECT_EQ(levels.GetLevel(&text.v), 1e308);
    RecordingSink sink;
    COrvWriterContext tree(&sink, sink.NewElement(L"Contour"));
    levels.WriteNamedProperties(tree);
    EXPECT_TRUE(sink.lines.empty());
}

TEST_F(ContourLevelsFixture, CalcIndexCountsTheLevelsBelow)
{
    Explicit({ 10, 20, 30 });
    // The band is one more than the number of levels strictly below z: 10 has none below it and
    // gives 1, 15 has one and gives 2, 30 has two and gives 3. With no levels the answer is 1.
    const struct {
        double z;
        long band;
    } cases[] = { { 5, 1 }, { 10, 1 }, { 15, 2 }, { 30, 3 }, { 35, 4 } };
    for (const auto& c : cases)
        EXPECT_EQ(levels.CalcIndex(c.z), c.band) << c.z;
    Explicit({});
    EXPECT_EQ(levels.CalcIndex(5), 1);
}

TEST_F(ContourLevelsFixture, AddAndRemoveKeepTheTableSortedAndCounted)
{
    // Adding a value already there changes nothing, as does removing one that is missing. Removing
    // the last level leaves an explicit table of no levels; it does not go back to computed.
    const struct {
        const char* step;
        Levels start;
        bool add;
        double value;
        Levels expect;
    } cases[] = {
        { "Add(25)", { 10, 20, 30 }, true, 25, { 10, 20, 25, 30 } },
        { "Add(20)", { 10, 20, 30 }, true, 20, { 10, 20, 30 } },
        { "Add(5)", { 10, 20, 30 }, true, 5, { 5, 10, 20, 30 } },
        { "Add(99)", { 10, 20, 30 }, true, 99, { 10, 20, 30, 99 } },
        { "Remove(20)", { 10, 20, 30 }, false, 20, { 10, 30 } },
        { "Remove(99)", { 10, 20, 30 }, false, 99, { 10, 20, 30 } },
        { "Remove(10) of one", { 10 }, false, 10, {} },
    };
    for (const auto& c : cases) {
        Explicit(c.start);
        if (c.add)
            levels.Add(c.value);
        else
            levels.Remove(c.value);
        EXPECT_EQ(EngineTable(), c.expect) << c.step;
        EXPECT_EQ(Count(), (long)c.expect.size()) << c.step;
        EXPECT_FALSE(levels.GetComputed()) << c.step;
    }
}

TEST_F(ContourLevelsFixture, AddOnComputedLevelsFreezesThemWithTheNewOne)
{
    Levels computed = levels.Levels();
    ASSERT_EQ(computed.size(), 10u);
    levels.Add(100.5);
    EXPECT_FALSE(levels.GetComputed());
    // The new level lies above the computed ones, so appending it keeps the expected list in
    // order: 10 frozen plus 1 makes 11.
    computed.push_back(100.5);
    EXPECT_EQ(EngineTable(), computed);
    EXPECT_EQ(Count(), 11);
}

TEST_F(ContourLevelsFixture, ValueWritesKeepTheCountEqualToTheTable)
{
    Explicit({ 10, 20, 30 });
    // Key 1 is the 10. As 40 it no longer belongs first, so the table is expected in sorted order
    // again.
    levels.SetLevel(Key(1), 40);
    EXPECT_EQ(EngineTable(), (Levels{ 20, 30, 40 }));

    Explicit({ 10, 20, 30 });
    // Changing 10 to 20 makes a duplicate, and the two merge: three levels become two, and key 3
    // no longer finds one.
    levels.SetLevel(Key(1), 20);
    EXPECT_EQ(EngineTable(), (Levels{ 20, 30 }));
    EXPECT_EQ(levels.GetNumLevels(), 2);
    EXPECT_EQ(Value(Int(3)), 1e308);

    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        CArchivePropExchange px(ar);
        levels.PropExchange(&px);
    }
    // Four levels are in place before the load, so the stored two must shrink both table and
    // count.
    Explicit({ 1, 2, 3, 4 });
    file.SeekToBegin();
    {
        CArchive ar(&file, CArchive::load);
        CArchivePropExchange px(ar);
        levels.PropExchange(&px);
    }
    EXPECT_EQ(EngineTable(), (Levels{ 20, 30 }));
    EXPECT_EQ(Count(), 2);

    /* Out of range, or not a finite number: nothing. */
    levels.SetLevel(Key(5), 7);
    EXPECT_EQ(RaisedBy([&] { levels.SetLevel(Key(1), std::nan("")); }).status, kOutOfRange);
    EXPECT_EQ(RaisedBy([&] { levels.Add(HUGE_VAL); }).status, kOutOfRange);
    EXPECT_EQ(EngineTable(), (Levels{ 20, 30 }));
}

TEST_F(ContourLevelsFixture, NumLevelsIsReadOnlyForExplicitLevelsAndRanged)
{
    Explicit({ 10, 20, 30 });
    // The count of explicit levels follows from the table, so it cannot be set until the levels
    // are computed again.
    EXPECT_EQ(RaisedBy([&] { levels.SetNumLevels(5); }).status, kReadOnly);
    levels.SetComputed(TRUE);
    levels.SetNumLevels(7);
    EXPECT_EQ(levels.GetNumLevels(), 7);
    EXPECT_EQ(RaisedBy([&] { levels.SetNumLevels(150); }).status, kOutOfRange);
    EXPECT_EQ(RaisedBy([&] { levels.SetNumLevels(-1); }).status, kOutOfRange);
    EXPECT_EQ(levels.GetNumLevels(), 7);
}

TEST_F(ContourLevelsFixture, FreezingAndThawingKeepsTheCount)
{
    levels.SetNumLevels(6);
    Levels computed = levels.Levels();
    levels.SetComputed(FALSE);
    EXPECT_FALSE(levels.GetComputed());
    // Freezing copies the computed values into the table. After thawing, the data is unchanged, so
    // the same six are computed again.
    EXPECT_EQ(EngineTable(), computed);
    levels.SetComputed(TRUE);
    EXPECT_TRUE(levels.GetComputed());
    EXPECT_EQ(levels.GetNumLevels(), 6);
    EXPECT_EQ(levels.Levels(), computed);
}

TEST_F(ContourLevelsFixture, AHundredAndFirstLevelIsRefused)
{
    Levels hundred;
    for (int i = 0; i < 100; ++i)
        hundred.push_back(i);
    Explicit(hundred);
    // 1e6 is not among 0 to 99, so it would be a new level and not a duplicate; the refusal must
    // leave the table untouched.
    EXPECT_EQ(RaisedBy([&] { levels.Add(1e6); }).status, kOutOfRange);
    EXPECT_EQ(levels.GetNumLevels(), 100);
    EXPECT_EQ(EngineTable(), hundred);
}

TEST_F(ContourLevelsFixture, LevelsFilesSaveAndLoadExactly)
{
    std::wstring path = BuildPath(L"contour_levels.lev");
    // Given out of order, expected in ascending order after the load. 1.23456789 must come back
    // equal as a double, so the text has to carry enough digits.
    Explicit({ 1.5, 2.25, 0.001, 1.23456789 });
    ASSERT_TRUE(levels.Save(path));
    std::string text = ReadText(path);
    // The header line starts with "!", which marks a comment for Load; the file still reads back
    // as four levels.
    EXPECT_EQ(text.rfind("!Contour Levels for ", 0), 0u) << text;
    Explicit({ 7 });
    ASSERT_TRUE(levels.Load(path));
    EXPECT_EQ(EngineTable(), (Levels{ 0.001, 1.23456789, 1.5, 2.25 }));
    EXPECT_EQ(Count(), 4);

    EXPECT_FALSE(levels.Load(BuildPath(L"contour_missing.lev")));
    EXPECT_EQ(EngineTable(), (Levels{ 0.001, 1.23456789, 1.5, 2.25 }));

    WriteText(path, "!only comments\n!here\n");
    // A file of comments is a valid list of no levels: Load succeeds and the levels become
    // explicit with a count of 0.
    EXPECT_TRUE(levels.Load(path));
    EXPECT_FALSE(levels.GetComputed());
    EXPECT_EQ(Count(), 0);
    DeleteFileW(path.c_str());
}

TEST_F(ContourLevelsFixture, MarkedSafeNoLevelsFileIsReadOrWritten)
{
    std::wstring in = BuildPath(L"contour_safe.lev"), out = BuildPath(L"contour_safe_out.lev");
    WriteText(in, "1\n2\n");
    // Clears a leftover from an earlier run, which would make the check that nothing was written
    // fail.
    DeleteFileW(out.c_str());
    control->safe = true;
    EXPECT_FALSE(levels.Save(out));
    EXPECT_EQ(GetFileAttributesW(out.c_str()), INVALID_FILE_ATTRIBUTES);
    EXPECT_FALSE(levels.Load(in));
    EXPECT_TRUE(levels.GetComputed());
    control->safe = false;
    EXPECT_TRUE(levels.Load(in));
    EXPECT_EQ(EngineTable(), (Levels{ 1, 2 }));
    DeleteFileW(in.c_str());
}

TEST_F(ContourLevelsFixture, PersistenceAndTheNamedForm)
{
    Explicit({ 10, 20, 30 });
    RecordingSink sink;
    COrvWriterContext tree(&sink, sink.NewElement(L"Contour"));
    levels.WriteNamedProperties(tree);
    ASSERT_GE(sink.lines.size(), 4u);
    EXPECT_EQ(sink.lines[0], "put NumLevels=3");
    // The count and IsDefault=False come ahead of the values, which take one line per level with
    // keys from 1.
    EXPECT_EQ(sink.lines, (std::vector<std::string>{ "put NumLevels=3", "put IsDefault=False", "put Value(1)=10",
                                                     "put Value(2)=20", "put Value(3)=30" }));

    MemoryBag hostile;
    hostile.Put(L"NumLevels", Int(101));
    // The last argument is true to load from the bag and false to save to it.
    CPropbagPropExchange px(&hostile, nullptr, true);
    // 101 is one more than the maximum and is refused before the explicit table is touched.
    EXPECT_EQ(RaisedBy([&] { levels.PropExchange(&px); }).status, kOutOfRange);
    EXPECT_EQ(EngineTable(), (Levels{ 10, 20, 30 }));

    MemoryBag computed;
    // A bag with a count but no values means computed levels; the explicit three from above are
    // given up.
    computed.Put(L"NumLevels", Int(4));
    CPropbagPropExchange load(&computed, nullptr, true);
    levels.PropExchange(&load);
    EXPECT_TRUE(levels.GetComputed());
    EXPECT_EQ(levels.GetNumLevels(), 4);
}

TEST_F(ContourLevelsFixture, ExplicitLevelsRoundTripThroughABag)
{
    Explicit({ 1.5, 2.25, 30 });
    MemoryBag bag;
    {
        CPropbagPropExchange px(&bag, nullptr, false);
        levels.PropExchange(&px);
    }
    // A level is stored under its own name, Value(1) to Value(3), not in a single Value entry.
    EXPECT_NE(bag.Find(L"Value(3)"), nullptr);
    EXPECT_EQ(bag.Find(L"Value"), nullptr);
    Explicit({ 7 });
    CPropbagPropExchange px(&bag, nullptr, true);
    levels.PropExchange(&px);
    EXPECT_FALSE(levels.GetComputed());
    EXPECT_EQ(EngineTable(), (Levels{ 1.5, 2.25, 30 }));
    EXPECT_EQ(Count(), 3);
}

/* A level the engine already computes is no new level: Add of it changes
 * nothing and the levels stay computed; any other value freezes them. */
TEST(ContourLevelsOfTheSample, AddOfAComputedLevelChangesNothing)
{
    FakeControl control;
    CChartGroupCollection groups;
    groups.InitChildren(&control, &control, control.chart, ORV_OWNER_CHART_GROUP);
    CContourLevels& levels = groups.Group().Contour().Levels();
    const Levels computed = levels.Levels();
    ASSERT_EQ(computed.size(), 10u);
    levels.Add(computed[2]);
    EXPECT_TRUE(levels.GetComputed());
    EXPECT_EQ(levels.GetNumLevels(), 10);
    EXPECT_EQ(levels.Levels(), computed);
    // A value midway between the third and fourth levels sorts in at index 3 and makes the count
    // 11.
    const double between = (computed[2] + computed[3]) / 2;
    levels.Add(between);
    EXPECT_FALSE(levels.GetComputed());
    EXPECT_EQ(levels.GetNumLevels(), 11);
    EXPECT_EQ(levels.Levels()[3], between);
    // Unbinds the groups while the control and its chart still exist; there is no fixture here to
    // do it.
    groups.InitChildren(nullptr, nullptr, nullptr, -1);
}

TEST(ContourLevelsUnbound, MembersThatNeedTheChartRaiseNotConnected)
{
    CContourLevels unbound;
    EXPECT_EQ(RaisedBy([&] { unbound.GetNumLevels(); }).code, 10012);
    EXPECT_EQ(RaisedBy([&] { unbound.Add(1); }).code, 10012);
    // Unbound, Save raises; it does not return false as it does when the control refuses the file.
    EXPECT_EQ(RaisedBy([&] { unbound.Save(L"x.lev"); }).code, 10012);
    EXPECT_EQ(RaisedBy([&] { unbound.CalcIndex(1); }).code, 10012);
}

}  // namespace
