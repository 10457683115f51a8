// Fill over a selection block of three rows and two columns.
#include "grid_fixture.h"

#include <set>

namespace {

// Checks which cells a fill writes, which it skips and what it reports. The record-mode tests set
// flags, callbacks or null rows first, then create the grid, select rows 1 to 3 of columns 0 and
// 1, and fill; row 1 is the source, rows 2 and 3 the targets. Outcomes are read from the records
// themselves and from the logged notifications. One test uses element mode, where a single value
// serves the whole block.
struct Rec {
    double a;
    double b;
    double c;
};

// The callbacks are plain functions that cannot reach the fixture, so they share state with the
// tests through these globals. SetUp resets them because they outlive a test.
std::set<int> refused_rows;
int after_store_calls;

// Returned text refuses the cell and null accepts it. The row is taken from work_row, so the grid
// must set that before it calls.
const char *refuse_listed_rows(HWND grid, void *)
{
    return refused_rows.count(wvgrid_data(grid)->work_row) ? "no" : nullptr;
}

void count_after_store(HWND, void *, int) { after_store_calls++; }

}  // namespace

class GridFillTest : public GridTest {
protected:
    Rec recs[5];
    void *rows[5];
    WvGridColumn cols[3];

    void SetUp() override
    {
        // The base runs first because it fills column, which the loop below copies.
        GridTest::SetUp();
        for (int r = 0; r < 5; r++) {
            recs[r] = {r * 10.0 + 1, r * 10.0 + 2, r * 10.0 + 3};
            rows[r] = &recs[r];
        }
        for (int k = 0; k < 3; k++) {
            cols[k] = column;
            cols[k].offset = 8 * k;
        }
        refused_rows.clear();
        after_store_calls = 0;
    }
    HWND create_records()
    {
        WvGridDef def = definition(1, rows, 5, cols, 3);
        return create(def);
    }
    // Selects rows 1 to 3 of columns 0 and 1 around current cell (1, 0).
    void select_block()
    {
        // A failed ASSERT leaves only this helper; the calling test would run on.
        ASSERT_EQ(WVGRID_OK, WvGridSetCurrentCell(grid, 1, 0));
        wvgrid_set_selection(data(), 1, 0, 3, 1);
        notices().clear();
    }
};

TEST_F(GridFillTest, RecordModeCopiesEachTopValueDownItsColumn)
{
    ASSERT_NE(nullptr, create_records());
    select_block();
    EXPECT_EQ(1, wvgrid_fill_possible(data()));
    EXPECT_EQ(nullptr, WvGridFill(grid));
    for (int r = 1; r <= 3; r++) {
        SCOPED_TRACE(r);
        EXPECT_EQ(11.0, recs[r].a);
        EXPECT_EQ(12.0, recs[r].b);
        EXPECT_EQ(r * 10.0 + 3, recs[r].c);  // not selected
    }
    EXPECT_EQ(1.0, recs[0].a);
    EXPECT_EQ(41.0, recs[4].a);
    // Four target cells are written, but the parent hears of the change once.
    EXPECT_EQ(1, count(WVGRID_NOTIFY_CHANGED, 1));
    EXPECT_EQ(1, count(WVGRID_NOTIFY_FILL, 0));
    EXPECT_EQ(1, data()->sel.right - data()->sel.left);  // back to the current cell
    EXPECT_TRUE(shown().empty());
}

TEST_F(GridTest, ElementModePutsTheTopLeftValueEverywhere)
{
    DoubleRows t(5, 4);
    ASSERT_NE(nullptr, create_doubles(t, 5, 4));
    ASSERT_EQ(WVGRID_OK, WvGridSetCurrentCell(grid, 1, 1));
    wvgrid_set_selection(data(), 1, 1, 3, 2);
    EXPECT_EQ(nullptr, WvGridFill(grid));
    for (int r = 0; r < 5; r++)
        for (int c = 0; c < 4; c++) {
            SCOPED_TRACE(std::to_string(r) + ", " + std::to_string(c));
            bool inside = r >= 1 && r <= 3 && c >= 1 && c <= 2;
            // One source, 101 at (1, 1), covers all six cells: (3, 2) goes from 302 to 101, while
            // (4, 2) outside the block keeps 402.
            EXPECT_EQ(inside ? 101.0 : r * 100.0 + c, t.at(r, c));
        }
    char text[64];
    GetWindowTextA(editor(), text, sizeof text);
    EXPECT_STREQ("101", text);
}

TEST_F(GridFillTest, NullTopRowChangesNothingAndShowsNothing)
{
    rows[1] = nullptr;
    ASSERT_NE(nullptr, create_records());
    select_block();
    EXPECT_STREQ("Origin row for Fill is empty.", WvGridFill(grid));
    EXPECT_EQ(22.0, recs[2].b);
    EXPECT_EQ(31.0, recs[3].a);
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(0, count(WVGRID_NOTIFY_CHANGED, 1));
    EXPECT_EQ(0, WvGridGetChanged(grid));
}

TEST_F(GridFillTest, ExcludedColumnKeepsItsValues)
{
    cols[1].flags = WVGRID_NO_FILL;
    ASSERT_NE(nullptr, create_records());
    select_block();
    // One excluded column makes the query answer 0, yet the fill itself still runs and writes
    // column 0.
    EXPECT_EQ(0, wvgrid_fill_possible(data()));
    EXPECT_EQ(nullptr, WvGridFill(grid));
    for (int r = 1; r <= 3; r++) {
        SCOPED_TRACE(r);
        EXPECT_EQ(11.0, recs[r].a);
        EXPECT_EQ(r * 10.0 + 2, recs[r].b);
    }
}

TEST_F(GridFillTest, RefusedCellsKeepTheirValues)
{
    cols[0].flags = WVGRID_FILL_VALIDATES | WVGRID_FILL_AFTER_STORE;
    cols[0].validate = refuse_listed_rows;
    cols[0].after_store = count_after_store;
    refused_rows = {2};
    ASSERT_NE(nullptr, create_records());
    select_block();
    EXPECT_EQ(nullptr, WvGridFill(grid));
    EXPECT_EQ(11.0, recs[1].a);
    EXPECT_EQ(21.0, recs[2].a);  // refused
    EXPECT_EQ(11.0, recs[3].a);
    // Row 1 is the source and is not stored again, and row 2 is refused, so one store remains.
    EXPECT_EQ(1, after_store_calls);  // row 3 only
    EXPECT_TRUE(shown().empty());
}

TEST_F(GridFillTest, NothingWrittenLeavesTheChangedFlag)
{
    cols[0].flags = WVGRID_FILL_VALIDATES;
    cols[0].validate = refuse_listed_rows;
    cols[1].flags = WVGRID_NO_FILL;
    // Rows 2 and 3 are the only targets of column 0, and column 1 is excluded, so no cell is
    // written.
    refused_rows = {2, 3};
    ASSERT_NE(nullptr, create_records());
    select_block();
    EXPECT_EQ(nullptr, WvGridFill(grid));
    EXPECT_EQ(0, count(WVGRID_NOTIFY_CHANGED, 1));
    EXPECT_EQ(0, WvGridGetChanged(grid));
}

TEST_F(GridFillTest, MissingSourceCellsAreSkipped)
{
    int lengths[5] = {3, 1, 3, 3, 3};  // row 1 has only column 0
    WvGridDef def = definition(1, rows, 5, cols, 3);
    def.row_lengths = lengths;
    ASSERT_NE(nullptr, create(def));
    select_block();
    // A missing source skips its own column only: column 0 is still filled from 11.
    EXPECT_EQ(nullptr, WvGridFill(grid));
    EXPECT_EQ(11.0, recs[2].a);
    EXPECT_EQ(22.0, recs[2].b);  // source (1, 1) does not exist
    EXPECT_EQ(32.0, recs[3].b);
}
