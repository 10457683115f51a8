// Row and column header texts by mode.
#include "grid_fixture.h"

#include <string>

namespace {

// The label is written into a local buffer of limited size and copied into a string, so the result
// outlives the buffer.
std::string row_label(const WvGridData *g, int r)
{
    char buf[WVGRID_TEXT_MAX];
    wvgrid_row_label(g, r, buf, sizeof buf);
    return buf;
}

std::string col_label(const WvGridData *g, int k)
{
    char buf[WVGRID_TEXT_MAX];
    wvgrid_col_label(g, k, buf, sizeof buf);
    return buf;
}

}  // namespace

TEST_F(GridTest, LabelsOfTheDataTableModes)
{
    DoubleRows t(3, 3);
    ASSERT_NE(nullptr, create_doubles(t, 3, 3));
    // Labels count from 1 while indices count from 0, so row 0 is "X1".
    EXPECT_EQ("X1", row_label(data(), 0));
    EXPECT_EQ("X2", row_label(data(), 1));
    EXPECT_EQ("Y1", col_label(data(), 0));
    EXPECT_EQ("Y2", col_label(data(), 1));
    DestroyWindow(grid);

    column.row_prefix = "Row Delta";
    // A title of a single blank counts as no title: the column label is the bare number, without
    // the blank in front.
    column.title = " ";
    DoubleRows one(1, 2);
    WvGridDef def = definition(4, one.rows.data(), 1, &column, 2);
    ASSERT_NE(nullptr, create(def));
    EXPECT_EQ(1, data()->header_mode);
    // A grid with one row in this mode shows the prefix alone, with no number.
    EXPECT_EQ("Row Delta", row_label(data(), 0));
    EXPECT_EQ("1", col_label(data(), 0));
    EXPECT_EQ("2", col_label(data(), 1));
}

TEST_F(GridTest, LabelsOfEveryMode)
{
    WvGridChoiceItem items[] = {{0, "zero"}};
    WvGridChoiceList list = {1, items, -1};
    // The modes number their rows differently. Mode 3 alternates the two prefixes and counts
    // pairs: row 4 is 4 / 2 + 1 = 3, hence "P3", and row 1 is "Q1". In mode 2 row 0 is "P1" and
    // row 3 is "Q3". Mode 1 pads the number, and puts the prefix before it when there are choices;
    // mode 4 with choices shows the prefix alone.
    struct Case {
        int mode;
        bool choices;
        int row;
        const char *row_label;
        const char *col0;
    } cases[] = {
        {2, false, 0, "P1", "1"}, {2, false, 3, "Q3", "1"},     {3, false, 0, "P1", "1"},
        {3, false, 1, "Q1", "1"}, {3, false, 4, "P3", "1"},     {4, true, 2, "P", "T"},
        {5, false, 9, "P10", "T1"}, {1, false, 0, "  1", "T"}, {1, true, 1, "P  2", "T"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " row " + std::to_string(c.row));
        column.row_prefix = "P";
        column.row_prefix2 = "Q";
        column.title = "T";
        column.choices = c.choices ? &list : nullptr;
        DoubleRows t(20, 1);
        WvGridDef def = definition(c.mode, t.rows.data(), 20, &column, 1);
        ASSERT_NE(nullptr, create(def));
        EXPECT_EQ(c.row_label, row_label(data(), c.row));
        EXPECT_EQ(c.col0, col_label(data(), 0));
        DestroyWindow(grid);
        grid = nullptr;
    }
}

TEST_F(GridTest, RowNumbersTakeTheWidthOfTheRowCount)
{
    WvGridColumn col = column;
    col.offset = 0;
    // Numbers are padded to the digits of the row count, but to no fewer than three and no more
    // than four places. With 10000 rows the first label is four wide, and "10000" itself simply
    // runs longer.
    struct Case {
        int rows;
        const char *first;
        const char *last;
    } cases[] = {{20, "  1", " 20"}, {10000, "   1", "10000"}, {999, "  1", "999"}, {0, "", ""}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rows);
        DoubleRows t(c.rows, 1);
        WvGridDef def = definition(1, t.rows.data(), c.rows, &col, 1);
        ASSERT_NE(nullptr, create(def));
        // With no rows the last index would be -1, so the case only checks that the grid can be
        // created.
        if (c.rows) {
            EXPECT_EQ(c.first, row_label(data(), 0));
            EXPECT_EQ(c.last, row_label(data(), c.rows - 1));
        }
        DestroyWindow(grid);
        grid = nullptr;
    }
}

TEST_F(GridTest, PrefixesAreDrawnLiterally)
{
    // Used as a printf format, these would read arguments that are not there, and %n would even
    // write through one. They must come out character for character, followed by the number.
    column.row_prefix = "%s%n%d";
    column.title = "%s%n";
    DoubleRows t(2, 2);
    ASSERT_NE(nullptr, create_doubles(t, 2, 2));
    EXPECT_EQ("%s%n%d1", row_label(data(), 0));
    EXPECT_EQ("%s%n2", col_label(data(), 1));
}
