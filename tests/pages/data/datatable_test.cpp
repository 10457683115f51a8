// The data table editor over a real grid window and a bound data object:
// opening, typing and committing, Apply, OK and Cancel, Esc, refused values,
// Fill, the size limit and the layout, the spacing and point tables, a data
// object that refuses new data, and help.
#include "data_dialogs_fixture.h"

#include <htmlhelp.h>

#include <cstdio>

#include "grid/grid_internal.h"
#include "pages/datatabledlg.h"

namespace {

// Runs the editor dialog against a live grid and checks what reaches the bound data object. A test
// fills the fixture's data with Grid or Points, calls Open, sends characters and keys to the
// grid's edit control, and drives the dialog with command ids. An edit passes through stages:
// typed text sits in the editor, IDOK commits it to the grid, and the Apply or OK button hands the
// working copy to the data object. Grid cells count from 0 while the data object counts from 1, so
// grid cell (0, 0) is data value (1, 1).
class DataTableTest : public DataDialogTest {
protected:
    // Binds data, kind and series before Create, because the dialog may end itself while it is
    // being created. In that case null is returned but dlg stays set, so a test can still ask it
    // for IsEnded and Result. An earlier dialog held in dlg is destroyed by the assignment.
    HWND Open(int kind, int series = 0, COrvTableData* with = nullptr)
    {
        dlg = std::make_unique<CDataTableDlg>();
        dlg->SetData(with ? with : source.get());
        dlg->SetKind(kind);
        dlg->SetSeries(series);
        HWND w = dlg->Create(parent, false);
        pump(2);
        return dlg->IsEnded() ? nullptr : w;
    }
    HWND grid() const { return dlg->Grid(); }
    HWND editor() const { return FindWindowExW(grid(), nullptr, L"Edit", nullptr); }
    // Characters typed over the current cell, as the editor gets them.
    void Type(const char* text)
    {
        // The cast to unsigned char keeps a character above 127 from being sign-extended into a
        // huge WPARAM.
        for (const char* p = text; *p; ++p)
            SendMessageA(editor(), WM_CHAR, (WPARAM)(unsigned char)*p, 0);
    }
    // Reads a cell by making it the current one and taking the editor's text, so the call moves
    // the current cell. A Type that follows goes to the cell read last.
    std::string Cell(int row, int column)
    {
        WvGridSetCurrentCell(grid(), row, column);
        return Text(editor());
    }
    void Key(int vk) { SendMessageA(editor(), WM_KEYDOWN, (WPARAM)vk, 0); }
    // Taken from the grid's internal structure, so the counts are those the grid really works
    // with.
    int Columns() const { return wvgrid_data(grid())->col_count; }
    int Rows() const { return wvgrid_data(grid())->row_count; }
    HWND hwnd() const { return dlg->GetSafeHwnd(); }

    std::unique_ptr<CDataTableDlg> dlg;
};

std::string Printed(double v)
{
    char buf[64];
    // Fourteen significant digits without trailing zeros: 101.0 gives "101". Comparisons with the
    // editor's text rely on the grid printing its values the same way.
    std::snprintf(buf, sizeof buf, "%.14lg", v);
    return buf;
}

TEST_F(DataTableTest, OpensOnTheValuesWithApplyAndFillDisabled)
{
    Grid(20, 20);
    ASSERT_NE(Open(ORV_TABLE_VALUES), nullptr);
    EXPECT_EQ(Text(hwnd()), "Edit Plexa Data");
    EXPECT_EQ(Rows(), 20);
    EXPECT_EQ(Columns(), 20);
    EXPECT_STREQ(wvgrid_data(grid())->columns->row_prefix, "X");
    EXPECT_STREQ(wvgrid_data(grid())->columns->title, "Y");
    int r = -1, c = -1;
    WvGridGetCurrentCell(grid(), &r, &c);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(c, 0);
    EXPECT_FALSE(Enabled(hwnd(), ORV_IDC_TABLE_APPLY));
    EXPECT_FALSE(Enabled(hwnd(), ORV_IDC_TABLE_FILL));
    // Grid cell (2, 3) is data row 3, column 4, which the fixture fills with row * 100 + column =
    // 304.
    EXPECT_EQ(Cell(2, 3), Printed(data->GetDataValue(3, 4)));
    ShowWindow(hwnd(), SW_SHOW);
    EXPECT_TRUE(save_window_png(hwnd(), "datatable_values.png"));
}

TEST_F(DataTableTest, EnterCommitsApplyStoresCancelDiscardsTheRest)
{
    Grid(20, 20);
    ASSERT_NE(Open(ORV_TABLE_VALUES), nullptr);
    Type("7.5");
    // IDOK is the Enter key's command and differs from the OK button's ORV_IDC_TABLE_OK: it
    // commits the typed cell and leaves the dialog open.
    Command(hwnd(), IDOK);
    ASSERT_FALSE(dlg->IsEnded());
    EXPECT_TRUE(Enabled(hwnd(), ORV_IDC_TABLE_APPLY));
    EXPECT_EQ(data->GetDataValue(1, 1), 101.0);  // nothing stored before Apply

    // The count is taken just before Apply, so the check below measures the one refresh that Apply
    // causes, whatever went before.
    int refreshes = Refreshes();
    Command(hwnd(), ORV_IDC_TABLE_APPLY);
    EXPECT_EQ(data->GetDataValue(1, 1), 7.5);
    EXPECT_FALSE(Enabled(hwnd(), ORV_IDC_TABLE_APPLY));
    EXPECT_EQ(Refreshes(), refreshes + 1);

    // This second edit is committed to the grid but not applied. Cancel must drop it, leaving 102
    // in data (1, 2), without undoing the 7.5 already stored.
    WvGridSetCurrentCell(grid(), 0, 1);
    Type("9");
    Command(hwnd(), IDOK);
    Command(hwnd(), ORV_IDC_TABLE_CANCEL);
    EXPECT_TRUE(dlg->IsEnded());
    EXPECT_EQ(dlg->Result(), IDCANCEL);
    EXPECT_EQ(data->GetDataValue(1, 1), 7.5);
    EXPECT_EQ(data->GetDataValue(1, 2), 102.0);
}

TEST_F(DataTableTest, OkHandsOverTheWorkingCopy)
{
    Grid(4, 5);
    ASSERT_NE(Open(ORV_TABLE_VALUES), nullptr);
    // The last cell of the 4 by 5 grid, data value (4, 5): a mix-up of rows and columns, or of the
    // two index bases, would show here.
    WvGridSetCurrentCell(grid(), 3, 4);
    Type("-2.25");
    Command(hwnd(), ORV_IDC_TABLE_OK);  // commits the typed cell first
    EXPECT_TRUE(dlg->IsEnded());
    EXPECT_EQ(dlg->Result(), IDOK);
    EXPECT_EQ(data->GetDataValue(4, 5), -2.25);
    EXPECT_EQ(data->GetDataValue(1, 1), 101.0);
    dlg.reset();  // the data object owns the copy: no second free
    EXPECT_EQ(data->GetDataValue(4, 5), -2.25);
}

TEST_F(DataTableTest, EscRevertsTypedTextThenCloses)
{
    Grid(20, 20);
    ASSERT_NE(Open(ORV_TABLE_VALUES), nullptr);
    Type("55");
    EXPECT_EQ(Text(editor()), "55");
    // The first IDCANCEL finds uncommitted text and puts the cell's value back. The second finds
    // nothing typed and nothing changed, and closes.
    Command(hwnd(), IDCANCEL);
    ASSERT_FALSE(dlg->IsEnded());
    EXPECT_EQ(Text(editor()), Printed(101.0));
    Command(hwnd(), IDCANCEL);
    EXPECT_TRUE(dlg->IsEnded());
    EXPECT_EQ(dlg->Result(), IDCANCEL);
    EXPECT_EQ(data->GetDataValue(1, 1), 101.0);
}

TEST_F(DataTableTest, EscWithCommittedChangesDoesNotClose)
{
    Grid(3, 3);
    ASSERT_NE(Open(ORV_TABLE_VALUES), nullptr);
    Type("1");
    Command(hwnd(), IDOK);
    // The cell is already committed, so there is no typed text to revert, and Esc must not throw
    // the change away. The Cancel button below does discard it.
    Command(hwnd(), IDCANCEL);
    EXPECT_FALSE(dlg->IsEnded());
    Command(hwnd(), ORV_IDC_TABLE_CANCEL);
    EXPECT_TRUE(dlg->IsEnded());
    EXPECT_EQ(data->GetDataValue(1, 1), 101.0);
}

// Texts the grid refuses, each with its message; nothing reaches the data.
TEST_F(DataTableTest, RefusedTextsStayInTheGridWithTheirMessage)
{
    struct Case { const char* typed; const char* message; };
    // One text that is no number, one beyond the range of a double (about 1.8e308), and one that
    // the C library's strtod would accept but the grid must not.
    const Case cases[] = {
        {"abc", "Bad floating point format."},
        {"1e400", "Bad floating point format."},
        {"nan", "Bad floating point format."},
    };
    Grid(3, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_NE(Open(ORV_TABLE_VALUES), nullptr);
        // Emptied for each text, so that the size of 1 below counts the message of this commit
        // alone.
        gridBoxes.texts.clear();
        Type(c.typed);
        Command(hwnd(), IDOK);
        ASSERT_EQ(gridBoxes.texts.size(), 1u);
        EXPECT_EQ(gridBoxes.texts[0], c.message);
        EXPECT_FALSE(Enabled(hwnd(), ORV_IDC_TABLE_APPLY));
        // The refused text is left in the editor for the user to correct, not replaced by the old
        // value.
        EXPECT_EQ(Text(editor()), c.typed);
        // OK commits first: refused again, the dialog stays and stores nothing.
        Command(hwnd(), ORV_IDC_TABLE_OK);
        EXPECT_FALSE(dlg->IsEnded());
        EXPECT_EQ(data->GetDataValue(1, 1), 101.0);
        Command(hwnd(), ORV_IDC_TABLE_CANCEL);
    }
}

TEST_F(DataTableTest, FillCopiesTheTopLeftValueOverTheBlock)
{
    Grid(5, 5);
    ASSERT_NE(Open(ORV_TABLE_VALUES), nullptr);
    WvGridSetCurrentCell(grid(), 1, 1);
    // Shift is sent as a message of its own because SendMessage does not change the key state that
    // GetKeyState reports. From (1, 1), two steps right and two down extend the block to grid rows
    // and columns 1 to 3.
    Key(VK_SHIFT);
    Key(VK_RIGHT);
    Key(VK_RIGHT);
    Key(VK_DOWN);
    Key(VK_DOWN);
    SendMessageA(editor(), WM_KEYUP, VK_SHIFT, 0);
    ASSERT_TRUE(Enabled(hwnd(), ORV_IDC_TABLE_FILL));
    Command(hwnd(), ORV_IDC_TABLE_FILL);
    EXPECT_TRUE(Enabled(hwnd(), ORV_IDC_TABLE_APPLY));
    Command(hwnd(), ORV_IDC_TABLE_APPLY);
    // Walks the whole grid, not just the block, to catch a write outside it. Grid rows and columns
    // 1 to 3 are data rows and columns 2 to 4, and the value copied is that of data (2, 2), 202.
    for (long r = 1; r <= 5; ++r)
        for (long c = 1; c <= 5; ++c) {
            bool inBlock = r >= 2 && r <= 4 && c >= 2 && c <= 4;
            EXPECT_EQ(data->GetDataValue(r, c), inBlock ? 202.0 : r * 100.0 + c) << r << "," << c;
        }
}

TEST_F(DataTableTest, SizeHasAFloorAndTheLayoutFollowsTheClient)
{
    Grid(20, 20);
    ASSERT_NE(Open(ORV_TABLE_VALUES), nullptr);
    // Asks for less than the floor in both directions; the window must come out at 350 by 200,
    // frame included.
    SetWindowPos(hwnd(), nullptr, 0, 0, 200, 100, SWP_NOMOVE | SWP_NOZORDER);
    RECT w;
    GetWindowRect(hwnd(), &w);
    EXPECT_EQ(w.right - w.left, 350);
    EXPECT_EQ(w.bottom - w.top, 200);

    // The message is sent by hand and the window keeps its smaller size, so the layout has to work
    // from the client size in the message. The grid gets 500 - 10 = 490 by 300 - 50 = 250.
    SendMessageW(hwnd(), WM_SIZE, SIZE_RESTORED, MAKELPARAM(500, 300));
    RECT g;
    GetWindowRect(grid(), &g);
    // Converts the rectangle from screen to client coordinates, treating it as two points.
    MapWindowPoints(nullptr, hwnd(), reinterpret_cast<POINT*>(&g), 2);
    EXPECT_EQ(g.left, 5);
    EXPECT_EQ(g.top, 5);
    EXPECT_EQ(g.right - g.left, 490);
    EXPECT_EQ(g.bottom - g.top, 250);
    const int ids[] = {ORV_IDC_TABLE_OK, ORV_IDC_TABLE_CANCEL, ORV_IDC_TABLE_APPLY, ORV_IDC_TABLE_FILL,
                       ORV_IDC_TABLE_HELP};
    for (int i = 0; i < 5; ++i) {
        RECT b;
        GetWindowRect(GetDlgItem(hwnd(), ids[i]), &b);
        int bw = b.right - b.left;
        MapWindowPoints(nullptr, hwnd(), reinterpret_cast<POINT*>(&b), 2);
        // The client width is split into five equal columns of 500 / 5 = 100, with a button
        // centred in each. A button 75 wide in the third column would start at 200 + 25 / 2 = 212,
        // the half pixel being dropped.
        EXPECT_EQ(b.left, i * 100 + (100 - bw) / 2) << ids[i];
        EXPECT_EQ(b.top, 270) << ids[i];
    }
}

TEST_F(DataTableTest, RowSpacingsOfARegularGridShowOneColumn)
{
    Grid(20, 20);
    // A regular grid has a single row spacing, kept at index 1, however many rows there are. Hence
    // one cell for 20 rows.
    data->SetRowDelta(1, 0.25);
    ASSERT_NE(Open(ORV_TABLE_ROW_DELTA), nullptr);
    EXPECT_EQ(Text(hwnd()), "Edit Plexa Row Delta");
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(Columns(), 1);
    EXPECT_STREQ(wvgrid_data(grid())->columns->row_prefix, "Row Delta");
    EXPECT_EQ(Cell(0, 0), "0.25");
    Type("0.5");
    Command(hwnd(), ORV_IDC_TABLE_OK);
    EXPECT_EQ(dlg->Result(), IDOK);
    EXPECT_EQ(data->GetRowDelta(1), 0.5);
}

TEST_F(DataTableTest, RowSpacingsOfAnIrregularGridShowOneColumnPerGap)
{
    Grid(10, 4, 2);
    // Ten rows have nine gaps between them. Giving each gap its own number as value makes a
    // shifted or swapped column visible after OK.
    for (long i = 1; i <= 9; ++i)
        data->SetRowDelta(i, (double)i);
    ASSERT_NE(Open(ORV_TABLE_ROW_DELTA), nullptr);
    EXPECT_EQ(Columns(), 9);
    EXPECT_STREQ(wvgrid_data(grid())->columns->title, " ");
    ShowWindow(hwnd(), SW_SHOW);
    EXPECT_TRUE(save_window_png(hwnd(), "datatable_rowdelta.png"));
    // Grid column 3 is the fourth gap, so index 4 alone changes, from 4 to 2.5.
    WvGridSetCurrentCell(grid(), 0, 3);
    Type("2.5");
    Command(hwnd(), ORV_IDC_TABLE_OK);
    ASSERT_EQ(dlg->Result(), IDOK);
    for (long i = 1; i <= 9; ++i)
        EXPECT_EQ(data->GetRowDelta(i), i == 4 ? 2.5 : (double)i) << i;
    // Storing spacings must leave the data values as they were: row 10, column 4 still holds 10 *
    // 100 + 4.
    EXPECT_EQ(data->GetDataValue(10, 4), 1004.0);
}

TEST_F(DataTableTest, ColumnSpacingsOfAnIrregularGrid)
{
    Grid(3, 6, 2);
    ASSERT_NE(Open(ORV_TABLE_COLUMN_DELTA), nullptr);
    EXPECT_EQ(Text(hwnd()), "Edit Plexa Column Delta");
    EXPECT_EQ(Columns(), 5);
    EXPECT_STREQ(wvgrid_data(grid())->columns->row_prefix, "Column Delta");
    Command(hwnd(), ORV_IDC_TABLE_CANCEL);
}

// Tables with nothing to edit cancel at once.
TEST_F(DataTableTest, NothingToEditCancels)
{
    struct Case { const char* name; int rows, columns, layout, kind, series; };
    // An irregular grid has one spacing fewer than it has rows or columns, so a single row or
    // column leaves 1 - 1 = 0 cells to show. The empty grid has no values at all.
    const Case cases[] = {
        {"irregular grid of one row, row spacings", 1, 4, 2, ORV_TABLE_ROW_DELTA, 0},
        {"irregular grid of one column, column spacings", 4, 1, 2, ORV_TABLE_COLUMN_DELTA, 0},
        {"empty grid, values", 0, 0, 1, ORV_TABLE_VALUES, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Grid(c.rows, c.columns, c.layout);
        dlg.reset();
        EXPECT_EQ(Open(c.kind, c.series), nullptr);
        EXPECT_TRUE(dlg->IsEnded());
        EXPECT_EQ(dlg->Result(), IDCANCEL);
    }
}

TEST_F(DataTableTest, PointDataShowsOneSeries)
{
    Points({2, 4});
    // The series index counts from 0, so 1 picks the second series with its 4 points: one row for
    // each point and three columns.
    ASSERT_NE(Open(ORV_TABLE_VALUES, 1), nullptr);
    EXPECT_EQ(Rows(), 4);
    EXPECT_EQ(Columns(), 3);
    EXPECT_STREQ(wvgrid_data(grid())->columns->row_prefix, "");
    EXPECT_STREQ(wvgrid_data(grid())->columns->title, "");
    EXPECT_EQ(Cell(1, 0), "11");
    ShowWindow(hwnd(), SW_SHOW);
    EXPECT_TRUE(save_window_png(hwnd(), "datatable_points.png"));
    WvGridSetCurrentCell(grid(), 1, 2);
    Type("42");
    Command(hwnd(), ORV_IDC_TABLE_OK);
    ASSERT_EQ(dlg->Result(), IDOK);
    EXPECT_EQ(Z(2, 2), 42.0);
    EXPECT_EQ(Z(2, 1), 0.0);
    EXPECT_EQ(Z(1, 2), 3.0);
    // The series that was not opened keeps its two points when the working copy replaces the data.
    EXPECT_EQ(data->GetPointSeriesAt(0)->GetCount(), 2);
}

TEST_F(DataTableTest, InvalidSeriesCancels)
{
    Points({2, 4});
    // With two series the valid indexes are 0 and 1; these are the nearest values outside on
    // either side.
    for (int series : {-1, 2}) {
        dlg.reset();
        EXPECT_EQ(Open(ORV_TABLE_VALUES, series), nullptr) << series;
        EXPECT_EQ(dlg->Result(), IDCANCEL);
    }
}

// A data object whose data cannot be replaced keeps its values; the grid
// keeps the edit and Apply stays enabled.
class RefusingSource : public COrvDataSource {
public:
    using COrvDataSource::COrvDataSource;
    // Counts the attempts, so a test can tell a refused replacement from one that was never tried.
    int refused = 0;
    // Throws without storing or freeing the object it is handed, so that object stays the caller's
    // responsibility.
    void ReplaceData(Orv3dData*) override
    {
        refused++;
        OrvThrowMemoryException();
    }
};

TEST_F(DataTableTest, ARefusedReplacementKeepsTheDataAndTheEdit)
{
    Grid(3, 3);
    RefusingSource refusing(data);
    ASSERT_NE(Open(ORV_TABLE_VALUES, 0, &refusing), nullptr);
    Type("7.5");
    Command(hwnd(), IDOK);
    // Cleared so that the one box expected below is the message raised by this Apply.
    seams.boxes.clear();
    Command(hwnd(), ORV_IDC_TABLE_APPLY);
    EXPECT_EQ(refusing.refused, 1);
    EXPECT_EQ(data->GetDataValue(1, 1), 101.0);
    ASSERT_EQ(seams.boxes.size(), 1u);
    EXPECT_EQ(seams.boxes[0].text, L"Insufficient memory to perform operation.");
    EXPECT_TRUE(Enabled(hwnd(), ORV_IDC_TABLE_APPLY));
    EXPECT_EQ(Cell(0, 0), "7.5");
    // OK tries the replacement again, which brings the count to 2, and a failure must keep the
    // dialog open. Cancel is then the way out.
    Command(hwnd(), ORV_IDC_TABLE_OK);
    EXPECT_FALSE(dlg->IsEnded());
    EXPECT_EQ(refusing.refused, 2);
    EXPECT_EQ(Cell(0, 0), "7.5");
    Command(hwnd(), ORV_IDC_TABLE_CANCEL);
    EXPECT_TRUE(dlg->IsEnded());
    EXPECT_EQ(data->GetDataValue(1, 1), 101.0);
}

TEST_F(DataTableTest, HelpOpensTheTopicOfTheKind)
{
    // Irregular, so that both spacing kinds have 3 - 1 = 2 cells to show. Otherwise Open could
    // return null before help is asked for.
    Grid(3, 3, 2);
    const std::pair<int, DWORD> cases[] = {{ORV_TABLE_VALUES, 344}, {ORV_TABLE_ROW_DELTA, 345},
                                           {ORV_TABLE_COLUMN_DELTA, 346}};
    for (auto [kind, topic] : cases) {
        dlg.reset();
        ASSERT_NE(Open(kind), nullptr);
        seams.helps.clear();
        Command(hwnd(), ORV_IDC_TABLE_HELP);
        ASSERT_EQ(seams.helps.size(), 1u);
        EXPECT_TRUE(seams.helps[0].html);
        EXPECT_EQ(seams.helps[0].command, (UINT)HH_HELP_CONTEXT);
        EXPECT_EQ(seams.helps[0].data, topic);
        // Searches for the file name within the string, because the folder in front of it depends
        // on where the test runs.
        EXPECT_NE(seams.helps[0].file.find(L"wyst3d8u.chm"), std::wstring::npos);
        Command(hwnd(), ORV_IDC_TABLE_CANCEL);
    }
}

}  // namespace
