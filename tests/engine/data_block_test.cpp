// Shared value blocks: grid sets whose rows lie in one block of values,
// freed in any order, a block that does not fit refused, and a chart that
// shows a set reading the block's values through its working copy.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "graph.h"
#include "orv3d.h"
#include "orv3d_data.h"

namespace {

// Makes a block with its header and values in one allocation, filled with first, first + 1 and so
// on, so that a value tells its position. The maker starts as the one holder and lets go with
// orv3d_value_block_release.
Orv3dValueBlock* NewBlock(size_t count, double first = 1.0)
{
    Orv3dValueBlock* b =
        orv3d_value_block_init(calloc(1, ORV3D_VALUE_BLOCK_HEADER + count * sizeof(double)), count);
    for (size_t i = 0; i < count; ++i)
        b->values[i] = first + (double)i;
    return b;
}

// Layout 1 gives a regular grid with steps of 1 from the origin; other layouts give an irregular
// grid of the same size.
Orv3dData* Grid(int layout, int nx, int ny, int allocate)
{
    return layout == 1 ? Orv3dMakeGridData(nx, ny, -1.0, 1.0, 1.0, 0.0, 0.0, allocate)
                       : Orv3dMakeIrGridData(nx, ny, -1.0, allocate);
}

TEST(DataBlock, SetsLyingInOneBlockAreFreedInAnyOrder)
{
    /* Three holders: two sets and the block's maker; each order of letting
     * go leaves the rest reading the values. */
    const int orders[][3] = { { 0, 1, 2 }, { 0, 2, 1 }, { 1, 0, 2 }, { 1, 2, 0 }, { 2, 0, 1 }, { 2, 1, 0 } };
    for (int layout : { 1, 2 }) {
        for (const auto& order : orders) {
            SCOPED_TRACE(std::to_string(layout) + ": " + std::to_string(order[0]) + std::to_string(order[1]) +
                         std::to_string(order[2]));
            Orv3dValueBlock* block = NewBlock(6);
            // One set is made with allocate 0 and the other with 1, since sharing has to work from
            // both starting states.
            Orv3dData* sets[2] = { Grid(layout, 2, 3, 0), Grid(layout, 2, 3, 1) };
            for (Orv3dData* s : sets) {
                ASSERT_EQ(Orv3dShareGridValues(s, block), 1);
                EXPECT_EQ(Orv3dGridValueBlock(s), block);
            }
            // The maker and the two sets each hold the block once.
            EXPECT_EQ(block->holders, 3);
            bool gone[3] = {};
            for (int step : order) {
                if (step == 2)
                    orv3d_value_block_release(block);
                else
                    Orv3dFreeData(sets[step], 1);
                gone[step] = true;
                // After each step the sets still alive must read the same values, wherever the
                // released holder stood in the order. Once all have gone there is nothing left to
                // read.
                for (int s = 0; s < 2; ++s) {
                    if (gone[s])
                        continue;
                    double** rows = layout == 1 ? sets[s]->grid.values : sets[s]->irgrid.values;
                    EXPECT_EQ(rows[0][0], 1.0);
                    EXPECT_EQ(rows[1][2], 6.0);  /* node (1, 2) at 1 * 3 + 2 */
                }
            }
        }
    }
}

TEST(DataBlock, ABlockThatDoesNotFitIsRefused)
{
    // The block must have exactly nx * ny values, 6 for a 2 by 3 grid, so 5 and 7 both fail. A
    // grid without nodes is refused, and point data is refused although its block has 6 values.
    struct Case {
        const char* name;
        std::function<Orv3dData*()> make;
        size_t count;
    } cases[] = {
        { "fewer values than nodes", [] { return Grid(1, 2, 3, 1); }, 5 },
        { "more values than nodes", [] { return Grid(1, 2, 3, 1); }, 7 },
        { "no nodes", [] { return Grid(1, 0, 3, 1); }, 1 },
        { "point data", [] { return Orv3dMakePointData(1, 2, -1.0, 1); }, 6 },
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Orv3dData* set = k.make();
        ASSERT_NE(set, nullptr);
        Orv3dValueBlock* block = NewBlock(k.count);
        EXPECT_EQ(Orv3dShareGridValues(set, block), 0);
        EXPECT_EQ(Orv3dGridValueBlock(set), nullptr);
        // A refusal takes no hold, so the set and the block are freed independently below.
        EXPECT_EQ(block->holders, 1);
        Orv3dFreeData(set, 1);
        orv3d_value_block_release(block);
    }
    EXPECT_EQ(Orv3dShareGridValues(nullptr, nullptr), 0);
}

TEST(DataBlock, ASetMovesFromOneBlockToAnother)
{
    Orv3dValueBlock* first = NewBlock(4, 1.0);
    Orv3dValueBlock* second = NewBlock(4, 10.0);
    Orv3dData* set = Grid(1, 2, 2, 1);
    ASSERT_EQ(Orv3dShareGridValues(set, first), 1);
    ASSERT_EQ(Orv3dShareGridValues(set, first), 1);  /* again: no second hold */
    EXPECT_EQ(first->holders, 2);
    ASSERT_EQ(Orv3dShareGridValues(set, second), 1);
    EXPECT_EQ(first->holders, 1);
    EXPECT_EQ(second->holders, 2);
    // Node (1, 1) is at 1 * 2 + 1 = 3 in the second block, which gives 10 + 3 = 13.
    EXPECT_EQ(set->grid.values[1][1], 13.0);
    orv3d_value_block_release(first);
    orv3d_value_block_release(second);
    // The maker has let go, but the set's own hold keeps the second block alive.
    EXPECT_EQ(set->grid.values[0][1], 11.0);
    Orv3dFreeData(set, 1);
}

TEST(DataBlock, AChartShowsTheBlocksValuesAndForgetsTheSet)
{
    Orv3dGraph* chart = Orv3dCreate();
    ASSERT_NE(chart, nullptr);
    Orv3dValueBlock* block = NewBlock(6);
    Orv3dData* set = Grid(1, 2, 3, 0);
    ASSERT_EQ(Orv3dShareGridValues(set, block), 1);
    Orv3dSetValues(chart, SURFACE_DATA, (intptr_t)set, 0);
    EXPECT_EQ(chart->surface_work.values[1][0], 4.0);
    // The point lies in the middle of the first cell, so the result is the mean of its four
    // corners, 12 / 4 = 3.
    EXPECT_EQ(Orv3dZInterpolate(chart, 0.5, 0.5), (1.0 + 2.0 + 4.0 + 5.0) / 4.0);
    block->values[3] = 40.0;  /* the block's maker changes a value it alone would write */
    // The new value shows without another Orv3dSetValues, so the working copy's rows point into
    // the block and do not duplicate its numbers.
    EXPECT_EQ(chart->surface_work.values[1][0], 40.0);
    Orv3dFreeData(set, 1);
    // The start value -1 differs from the 0 expected below, so a call that stores nothing would be
    // noticed. Freeing the set has to clear the chart's resource as well.
    intptr_t shown = -1;
    Orv3dGetValues(chart, SURFACE_DATA, &shown, 0);
    EXPECT_EQ(shown, 0);
    // Just the maker's hold is left. The block is then released before the chart, so Orv3dDestroy
    // must not need the values any more.
    EXPECT_EQ(block->holders, 1);
    orv3d_value_block_release(block);
    Orv3dDestroy(chart);
}

}  // namespace
