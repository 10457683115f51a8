/* A load keeps the chart it replaces without copying its grids: the copy it
 * sets aside holds each grid's value block, and the values the load reads
 * go into a block of their own.  A refused load puts back the very block
 * it found, with the chart's set sharing it again; a load that goes
 * through lets go of it; a run of values that is not all finite is refused
 * and leaves the values that were there. */
#include "controls_fixture.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "classlib/archive.h"
#include "control/loadscope.h"
#include "objects/chartgroups.h"
#include "objects/data.h"
#include "state_bytes.h"
#include "state_grid.h"

namespace {

typedef std::vector<BYTE> Bytes;

/* Loads `state` as a chart file; S_OK when Load gave TRUE. */
HRESULT LoadChartFile(COrv3dCtrl* c, const Bytes& state)
{
    const char* name = "kept_values.tq3";
    FILE* f = fopen(name, "wb");
    if (!f)
        return E_FAIL;
    if (!state.empty())
        fwrite(state.data(), 1, state.size(), f);
    fclose(f);
    BOOL loaded = FALSE;
    try {
        loaded = c->Load(L"kept_values.tq3");
    } catch (...) {
        loaded = FALSE;
    }
    remove(name);
    return loaded ? S_OK : E_FAIL;
}

/* The block of the grid the chart shows (the data object's own lies in
 * the same one). */
Orv3dValueBlock* ShownBlock(COrv3dCtrl* c) { return Orv3dGridValueBlock(Elevation(c)->GetCurrentEngineData()); }

/* Whether the elevation data holds the grid Grid(rows, columns, base) made. */
::testing::AssertionResult HoldsGrid(COrv3dCtrl* c, long rows, long columns, double base)
{
    CData* d = Elevation(c);
    if (d->GetRowCount() != rows || d->GetColumnCount() != columns)
        return ::testing::AssertionFailure() << "counts " << d->GetRowCount() << " x " << d->GetColumnCount();
    for (long r = 1; r <= rows; ++r) {
        for (long k = 1; k <= columns; ++k) {
            if (d->GetDataValue(r, k) != GridValue(r, k, base))
                return ::testing::AssertionFailure() << "value (" << r << ", " << k << ") " << d->GetDataValue(r, k);
        }
    }
    return ::testing::AssertionSuccess();
}

/* The position of the 8 bytes of `v` in `state`. */
size_t FindDouble(const Bytes& state, double v)
{
    for (size_t i = 0; i + 8 <= state.size(); ++i) {
        if (memcmp(state.data() + i, &v, 8) == 0)
            return i;
    }
    return std::string::npos;
}

void PutDouble(Bytes& state, size_t at, double v) { memcpy(state.data() + at, &v, 8); }

typedef HRESULT (*Loader)(COrv3dCtrl*, const Bytes&);

struct Channel {
    const char* what;
    Loader load;
};

const Channel kChannels[] = {
    { "stream", &LoadStream },
    { "memory", &LoadMemory },
    { "chart file", &LoadChartFile },
};

class KeptValues : public ControlsTest {
protected:
    /* A control holding Grid(rows, columns, base). */
    COrv3dCtrl* WithGrid(long rows, long columns, double base)
    {
        COrv3dCtrl* c = NewControl();
        Grid(Elevation(c), rows, columns, base);
        return c;
    }
};

}  // namespace

TEST_F(KeptValues, ARefusedLoadPutsBackTheBlockItFound)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Source {
        const char* what;
        long rows, columns;
    };
    /* The state loaded has the target's counts, or others (the load then
     * sizes the grid anew). */
    const Source sources[] = { { "same counts", 6, 5 }, { "other counts", 9, 7 } };
    for (const Source& s : sources) {
        const Bytes good = StateOf(WithGrid(s.rows, s.columns, 1000.0));
        const size_t first = FindDouble(good, GridValue(1, 1, 1000.0));
        const size_t last = FindDouble(good, GridValue(s.rows, s.columns, 1000.0));
        ASSERT_NE(first, std::string::npos);
        ASSERT_NE(last, std::string::npos);
        Bytes nanFirst = good, infLast = good;
        PutDouble(nanFirst, first, nan);
        PutDouble(infLast, last, -inf);
        struct Damage {
            const char* what;
            Bytes bytes;
        };
        const Damage damages[] = {
            { "cut after the values", Bytes(good.begin(), good.end() - 3) },
            { "cut in the values", Bytes(good.begin(), good.begin() + (ptrdiff_t)(first + last) / 2) },
            { "NaN as the first value", nanFirst },
            { "an infinity as the last value", infLast },
        };
        for (const Damage& d : damages) {
            for (const Channel& ch : kChannels) {
                SCOPED_TRACE(std::string(s.what) + ", " + d.what + ", through a " + ch.what);
                COrv3dCtrl* c = WithGrid(6, 5, 0.0);
                const Bytes before = StateOf(c);
                Orv3dValueBlock* block = ShownBlock(c);
                ASSERT_NE(block, nullptr);
                ASSERT_EQ(block->holders, 2) << "the object and the chart's set";
                EXPECT_NE(ch.load(c, d.bytes), S_OK);
                EXPECT_TRUE(HoldsGrid(c, 6, 5, 0.0));
                EXPECT_EQ(StateOf(c), before);
                /* The same block, shared again by the object and the set. */
                EXPECT_EQ(ShownBlock(c), block);
                EXPECT_EQ(block->holders, 2);
                EXPECT_FALSE(c->GetIsBatched());
                EXPECT_EQ(c->GetLoadNesting(), 0);
            }
        }
    }
}

TEST_F(KeptValues, ALoadThatGoesThroughLetsTheOldBlockGo)
{
    struct Source {
        const char* what;
        long rows, columns;
    };
    const Source sources[] = { { "same counts", 6, 5 }, { "other counts", 9, 7 }, { "a bigger grid", 120, 90 } };
    for (const Source& s : sources) {
        const Bytes good = StateOf(WithGrid(s.rows, s.columns, 1000.0));
        for (const Channel& ch : kChannels) {
            SCOPED_TRACE(std::string(s.what) + " through a " + ch.what);
            COrv3dCtrl* c = WithGrid(6, 5, 0.0);
            Orv3dValueBlock* old = ShownBlock(c);
            ASSERT_NE(old, nullptr);
            orv3d_value_block_hold(old); /* the test's own look at it */
            EXPECT_EQ(ch.load(c, good), S_OK);
            EXPECT_TRUE(HoldsGrid(c, s.rows, s.columns, 1000.0));
            EXPECT_EQ(old->holders, 1) << "only the test holds the block the load replaced";
            Orv3dValueBlock* now = ShownBlock(c);
            ASSERT_NE(now, nullptr);
            EXPECT_NE(now, old);
            EXPECT_EQ(now->holders, 2) << "one copy between the object and the chart's set";
            EXPECT_EQ(StateOf(c), good);
            orv3d_value_block_release(old);
        }
    }
}

TEST_F(KeptValues, ABagLoadAroundItsChartArchivePutsBackTheBlockOrLetsItGo)
{
    /* The bag's load keeps a copy of its own around the archive's. */
    COrv3dCtrl* source = WithGrid(9, 7, 1000.0);
    MemoryBag bag;
    ASSERT_EQ(SaveBag(source, bag), S_OK);
    COrv3dCtrl* c = WithGrid(6, 5, 0.0);
    Orv3dValueBlock* old = ShownBlock(c);
    orv3d_value_block_hold(old);
    EXPECT_EQ(LoadBag(c, bag), S_OK);
    EXPECT_TRUE(HoldsGrid(c, 9, 7, 1000.0));
    EXPECT_EQ(old->holders, 1);
    EXPECT_EQ(ShownBlock(c)->holders, 2);
    orv3d_value_block_release(old);
}

TEST(KeptBlocks, HoldWhatTheyKeepUntilTakenOrCleared)
{
    Orv3dValueBlock* a = orv3d_value_block_init(calloc(1, ORV3D_VALUE_BLOCK_HEADER + 4 * sizeof(double)), 4);
    Orv3dValueBlock* b = orv3d_value_block_init(calloc(1, ORV3D_VALUE_BLOCK_HEADER + 2 * sizeof(double)), 2);
    ASSERT_TRUE(a && b);
    {
        COrvKeptBlocks kept;
        EXPECT_EQ(kept.Keep(nullptr), -1);
        EXPECT_EQ(kept.Keep(a), 0);
        EXPECT_EQ(kept.Keep(b), 1);
        EXPECT_EQ(a->holders, 2);
        EXPECT_EQ(b->holders, 2);
        struct Case {
            long number;
            Orv3dValueBlock* want;
        };
        /* A block is taken once; numbers it never gave find nothing. */
        const Case takes[] = { { 1, b }, { 1, nullptr }, { -1, nullptr }, { 2, nullptr }, { 0x7FFFFFFF, nullptr } };
        for (const Case& t : takes) {
            SCOPED_TRACE(t.number);
            EXPECT_EQ(kept.Take(t.number), t.want);
        }
        /* The hold of the block taken went to the taker. */
        EXPECT_EQ(b->holders, 2);
        orv3d_value_block_release(b);
        EXPECT_EQ(a->holders, 2);
    }
    /* What was still kept goes with the keeper. */
    EXPECT_EQ(a->holders, 1);
    EXPECT_EQ(b->holders, 1);
    orv3d_value_block_release(a);
    orv3d_value_block_release(b);
}
