// "Enter Data", "Enter Series Data" and "Smooth Data", opened modeless from
// their templates over a bound data object: fields applied when they lose
// the focus, index fields and their up-down controls, the hole value and
// its question, point counts, and the smoothing weight.
#include "data_dialogs_fixture.h"

#include "pages/enterdatadlg.h"
#include "pages/enterseriesdlg.h"
#include "pages/smoothdlg.h"

#include <type_traits>

namespace {

// Each test fills the data object, opens a dialog over it and sends the messages a user's typing
// and clicking would cause. Results are read from three places: the text shown, the data object
// and the recorded message boxes. Grid cells hold row * 100 + column, so a shown value tells which
// cell it came from.
class EntryTest : public DataDialogTest {
protected:
    template <class Dialog>
    Dialog* Open()
    {
        auto* d = new Dialog;
        // The fixture owns the dialog from here on. Opening another one destroys the previous
        // dialog, so a pointer returned by an earlier Open must not be used afterwards.
        dlg.reset(d);
        // For a dialog of another base the call is not even compiled, so such a class needs no
        // SetData. The data is given before Create because the fields are filled while the dialog
        // opens.
        if constexpr (std::is_base_of_v<COrvDataEntryDialog, Dialog>)
            d->SetData(data);
        d->Create(parent, false);
        pump(1);
        return d;
    }
    HWND hwnd() const { return dlg->GetSafeHwnd(); }
    // A field typed and left.
    void Field(int id, const char* text)
    {
        HWND edit = GetDlgItem(hwnd(), id);
        TypeInto(edit, text);
        // The loss of focus is reported directly, so the result does not depend on which window
        // really has the keyboard.
        SendMessageW(hwnd(), WM_COMMAND, MAKEWPARAM(id, EN_KILLFOCUS), (LPARAM)edit);
        pump(1);
    }
    std::string Shown(int id) { return Text(GetDlgItem(hwnd(), id)); }
    // An up-down step from `pos` by `delta`; the dialog's answer.
    LRESULT Step(int upDown, int pos, int delta)
    {
        NMUPDOWN n = {};
        n.hdr.hwndFrom = GetDlgItem(hwnd(), upDown);
        n.hdr.idFrom = upDown;
        n.hdr.code = UDN_DELTAPOS;
        n.iPos = pos;
        n.iDelta = delta;
        SendMessageW(hwnd(), WM_NOTIFY, upDown, (LPARAM)&n);
        // A dialog procedure's return value only says that the message was handled; the answer
        // itself is left in this slot. It is read at once, before another message can overwrite
        // it.
        return GetWindowLongPtrW(hwnd(), DWLP_MSGRESULT);
    }
    // An empty string stands for no box, which is what the case tables compare against when their
    // box is null.
    std::wstring LastBox() const { return seams.boxes.empty() ? L"" : seams.boxes.back().text; }

    std::unique_ptr<COrvDialog> dlg;
};

TEST_F(EntryTest, EnterDataOpensAtTheFirstCell)
{
    Grid(20, 20);
    data->SetRowOrigin(1.5);
    auto* d = Open<CEnterDataDlg>();
    ASSERT_NE(hwnd(), nullptr);
    EXPECT_EQ(Shown(ORV_IDC_ENTER_HOLE), "1e+308");
    EXPECT_EQ(Shown(ORV_IDC_ENTER_ROW_ORIGIN), "1.5");
    // Row 1, column 1 holds 1 * 100 + 1.
    EXPECT_EQ(Shown(ORV_IDC_ENTER_VALUE), "101");
    EXPECT_EQ(Shown(ORV_IDC_ENTER_ROW), "1");
    EXPECT_EQ(Shown(ORV_IDC_ENTER_COLUMN), "1");
    EXPECT_EQ(d->CurrentRow(), 1);
    ShowWindow(hwnd(), SW_SHOW);
    EXPECT_TRUE(save_window_png(hwnd(), "enterdata.png"));
}

// Spacing fields are enabled only below their limit: 2 for a regular grid,
// the count for an irregular one (whose disabled field is empty).
TEST_F(EntryTest, EnterDataSpacingFieldsFollowTheCurrentIndex)
{
    Grid(20, 20);
    Open<CEnterDataDlg>();
    EXPECT_TRUE(Enabled(hwnd(), ORV_IDC_ENTER_ROW_DELTA));
    EXPECT_TRUE(Enabled(hwnd(), ORV_IDC_ENTER_COLUMN_DELTA));
    // In a regular grid row 1 is below the limit of 2 and row 2 is not. The column field must stay
    // enabled, as its own index is still 1.
    Field(ORV_IDC_ENTER_ROW, "2");
    EXPECT_FALSE(Enabled(hwnd(), ORV_IDC_ENTER_ROW_DELTA));
    EXPECT_TRUE(Enabled(hwnd(), ORV_IDC_ENTER_COLUMN_DELTA));
    Field(ORV_IDC_ENTER_COLUMN, "5");
    EXPECT_FALSE(Enabled(hwnd(), ORV_IDC_ENTER_COLUMN_DELTA));

    Grid(10, 4, 2);
    // Ten rows have nine gaps between them, so the tenth row has no spacing and its field is
    // empty.
    for (long r = 1; r <= 9; ++r)
        data->SetRowDelta(r, r * 0.5);
    Open<CEnterDataDlg>();
    for (long r = 1; r <= 10; ++r) {
        Field(ORV_IDC_ENTER_ROW, std::to_string(r).c_str());
        EXPECT_EQ(Enabled(hwnd(), ORV_IDC_ENTER_ROW_DELTA), r <= 9) << r;
        char expected[32];
        // Written with %g to match the field's format: row 1 gives 0.5 and row 2 gives 1, without
        // trailing zeros.
        std::snprintf(expected, sizeof expected, "%g", r * 0.5);
        EXPECT_EQ(Shown(ORV_IDC_ENTER_ROW_DELTA), r <= 9 ? std::string(expected) : std::string()) << r;
    }
}

TEST_F(EntryTest, EnterDataIndexFields)
{
    struct Case { const char* typed; const char* shown; long row; const char* box; };
    // Numbers outside 1 to 20 fall back to 1 and the field is rewritten. A trailing space is
    // accepted and left in place. Text that is no integer keeps the row and the typed text, and
    // brings up a box.
    const Case cases[] = {
        {"7", "7", 7, nullptr},
        {"0", "1", 1, nullptr},
        {"21", "1", 1, nullptr},
        {"-3", "1", 1, nullptr},
        {"7 ", "7 ", 7, nullptr},
        {"7x", "7x", 1, "Please enter an integer."},
    };
    Grid(20, 20);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // A new dialog for each case puts the row back to 1, which is the row expected after a
        // refusal.
        auto* d = Open<CEnterDataDlg>();
        Field(ORV_IDC_ENTER_COLUMN, "3");
        seams.boxes.clear();
        Field(ORV_IDC_ENTER_ROW, c.typed);
        EXPECT_EQ(Shown(ORV_IDC_ENTER_ROW), c.shown);
        EXPECT_EQ(d->CurrentRow(), c.row);
        // With column 3 chosen, row 7 must show 703 and row 1 must show 103.
        EXPECT_EQ(Shown(ORV_IDC_ENTER_VALUE), std::to_string(c.row * 100 + 3));
        EXPECT_EQ(LastBox(), c.box ? OrvWiden(c.box) : L"");
    }
}

TEST_F(EntryTest, EnterDataUpDownStepsWithinTheRange)
{
    Grid(20, 5);
    auto* d = Open<CEnterDataDlg>();
    // The dialog works out the new row itself, 1 + 1 = 2, and writes the field. A nonzero answer
    // stops the control from moving as well.
    EXPECT_EQ(Step(ORV_IDC_ENTER_ROW_SPIN, 1, 1), 1);  // the up-down's own change refused
    EXPECT_EQ(d->CurrentRow(), 2);
    EXPECT_EQ(Shown(ORV_IDC_ENTER_ROW), "2");
    EXPECT_EQ(Shown(ORV_IDC_ENTER_VALUE), "201");
    Field(ORV_IDC_ENTER_ROW, "20");
    // 20 + 1 is past the last row, so nothing moves; the step below column 1 is likewise ignored.
    Step(ORV_IDC_ENTER_ROW_SPIN, 20, 1);
    EXPECT_EQ(d->CurrentRow(), 20);
    EXPECT_EQ(Shown(ORV_IDC_ENTER_ROW), "20");
    Step(ORV_IDC_ENTER_COLUMN_SPIN, 1, -1);
    EXPECT_EQ(static_cast<CEnterDataDlg*>(d)->CurrentColumn(), 1);
    // The current column is 1 here, yet the result is 5: the step counts from the position in the
    // notification, 4 + 1, not from the dialog's own index.
    Step(ORV_IDC_ENTER_COLUMN_SPIN, 4, 1);
    EXPECT_EQ(static_cast<CEnterDataDlg*>(d)->CurrentColumn(), 5);
}

TEST_F(EntryTest, EnterDataValueFieldsWriteTheDataObject)
{
    struct Case { int id; const char* typed; const char* box; };
    const Case cases[] = {
        {ORV_IDC_ENTER_VALUE, "5.5", nullptr},
        {ORV_IDC_ENTER_ROW_ORIGIN, "2.5", nullptr},
        {ORV_IDC_ENTER_COLUMN_ORIGIN, "-4", nullptr},
        {ORV_IDC_ENTER_ROW_DELTA, "0.125", nullptr},
        {ORV_IDC_ENTER_COLUMN_DELTA, "3", nullptr},
        {ORV_IDC_ENTER_VALUE, "5x", "Please enter a number."},
        {ORV_IDC_ENTER_VALUE, "1e400", "Value is not within allowable range."},
        {ORV_IDC_ENTER_ROW_ORIGIN, "nan", "Value is not within allowable range."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Refilled for each case, so cell (1, 1) is back at 101 and a refused entry can be told
        // from an accepted one.
        Grid(4, 4);
        Open<CEnterDataDlg>();
        seams.boxes.clear();
        Field(c.id, c.typed);
        EXPECT_EQ(LastBox(), c.box ? OrvWiden(c.box) : L"");
        // Meaningful only for accepted input. The numbers used are exact in binary, so comparing
        // doubles for equality is sound.
        double expected = c.box ? 0.0 : std::atof(c.typed);
        double now = c.id == ORV_IDC_ENTER_VALUE        ? data->GetDataValue(1, 1)
                     : c.id == ORV_IDC_ENTER_ROW_ORIGIN ? data->GetRowOrigin()
                     : c.id == ORV_IDC_ENTER_COLUMN_ORIGIN ? data->GetColumnOrigin()
                     : c.id == ORV_IDC_ENTER_ROW_DELTA  ? data->GetRowDelta(1)
                                                        : data->GetColumnDelta(1);
        if (c.box) {
            EXPECT_EQ(Shown(c.id), c.typed);  // the typed text stays
            EXPECT_EQ(c.id == ORV_IDC_ENTER_VALUE ? data->GetDataValue(1, 1) : 101.0, 101.0);
        } else {
            EXPECT_EQ(now, expected);
        }
    }
}

// The hole value: the question, the values it changes, and IsBatched put
// back as the host had it.
TEST_F(EntryTest, HoleValueChange)
{
    // The member told is the text of the second box, which reports the outcome; it is null when
    // the answer is No and nothing is updated.
    struct Case { int answer; int holes; BOOL batched; const wchar_t* told; };
    const Case cases[] = {
        {IDNO, 3, FALSE, nullptr},
        {IDYES, 3, FALSE, L"3 items updated."},
        {IDYES, 0, FALSE, L"No items with the value <1e+308> found to update."},
        {IDYES, 3, TRUE, L"3 items updated."},
        {IDNO, 0, TRUE, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.answer << " " << c.holes << " " << c.batched);
        Grid(4, 4);
        // The holes go into column 2 from row 1 down, so cell (4, 4) stays an ordinary value and
        // must still be 404 at the end.
        for (int h = 0; h < c.holes; ++h)
            data->SetDataValue(h + 1, 2, 1e308);
        // Set after Grid, which does its own batching, so that the dialog finds the state under
        // test.
        data->SetIsBatched(c.batched);
        Open<CEnterDataDlg>();
        seams.boxes.clear();
        seams.box_answer = c.answer;
        Field(ORV_IDC_ENTER_HOLE, "0");
        ASSERT_GE(seams.boxes.size(), 1u);
        EXPECT_EQ(seams.boxes[0].text,
                  L"Do you also wish to change all existing hole values in the data from <1e+308> to <0>?");
        // The low four bits of the type hold the button set; the mask drops the icon and other
        // flags.
        EXPECT_EQ(seams.boxes[0].type & 0xF, (UINT)MB_YESNO);
        EXPECT_EQ(seams.boxes.size(), c.told ? 2u : 1u);
        if (c.told) {
            EXPECT_EQ(seams.boxes[1].text, c.told);
        }
        // The new hole value is taken whatever the answer. After No, the cells keep 1e308, which
        // from then on no longer equals the hole value.
        EXPECT_EQ(data->GetHoleValue(), 0.0);
        for (int h = 0; h < c.holes; ++h)
            EXPECT_EQ(data->GetDataValue(h + 1, 2), c.answer == IDYES ? 0.0 : 1e308);
        EXPECT_EQ(data->GetDataValue(4, 4), 404.0);
        EXPECT_EQ(data->GetIsBatched(), c.batched);
        EXPECT_EQ(Shown(ORV_IDC_ENTER_HOLE), "0");
        // The data object outlives the case. Both settings are put back so that the next Grid runs
        // unbatched and the next question again names 1e+308 as the old value.
        data->SetIsBatched(FALSE);
        data->SetHoleValue(1e308);
    }
}

TEST_F(EntryTest, EnterDataWithoutValuesCancels)
{
    Grid(0, 0);
    Open<CEnterDataDlg>();
    // With no cell to edit, the dialog ends itself while opening. Point data is turned away in the
    // same manner below.
    EXPECT_TRUE(dlg->IsEnded());
    EXPECT_EQ(dlg->Result(), IDCANCEL);
    Points({2});
    Open<CEnterDataDlg>();
    EXPECT_EQ(dlg->Result(), IDCANCEL);
}

TEST_F(EntryTest, EnterSeriesDataOpensAtTheFirstPoint)
{
    Points({2, 4});
    Open<CEnterSeriesDataDlg>();
    ASSERT_NE(hwnd(), nullptr);
    EXPECT_EQ(Shown(ORV_IDC_SERIES_INDEX), "1");
    EXPECT_EQ(Shown(ORV_IDC_SERIES_COUNT), "2");
    EXPECT_EQ(Shown(ORV_IDC_POINT_INDEX), "1");
    EXPECT_EQ(Shown(ORV_IDC_POINT_X), "0");
    EXPECT_EQ(Shown(ORV_IDC_SERIES_HOLE), "1e+308");
    Field(ORV_IDC_POINT_INDEX, "2");
    // Points gives point p, counted from 0, the values x = series * 10 + p, y = p * 2 and z = p *
    // 3. The second point of the first series is therefore x 1 and z 3.
    EXPECT_EQ(Shown(ORV_IDC_POINT_X), "1");
    EXPECT_EQ(Shown(ORV_IDC_POINT_Z), "3");
    Field(ORV_IDC_POINT_Z, "-7.5");
    EXPECT_EQ(Z(1, 2), -7.5);
    Field(ORV_IDC_SERIES_INDEX, "2");
    EXPECT_EQ(Shown(ORV_IDC_SERIES_COUNT), "4");
    // The point index stays at 2 when the series changes, so this is 1 * 10 + 1.
    EXPECT_EQ(Shown(ORV_IDC_POINT_X), "11");
    ShowWindow(hwnd(), SW_SHOW);
    EXPECT_TRUE(save_window_png(hwnd(), "enterseries.png"));
}

TEST_F(EntryTest, NumberOfPoints)
{
    struct Case { int points; const char* typed; long count; const char* box; };
    // A fraction is rounded in the direction of the change: 2.5 makes 3 points out of 2, but 2
    // points out of 4. Zero and negative counts are dropped without a box. 1e12 is a proper number
    // but does not fit a 32-bit long.
    const Case cases[] = {
        {2, "2.5", 3, nullptr},
        {4, "2.5", 2, nullptr},
        {2, "5", 5, nullptr},
        {4, "1", 1, nullptr},
        {3, "3", 3, nullptr},
        {3, "0", 3, nullptr},
        {3, "-1", 3, nullptr},
        {3, "1e12", 3, "Value is not within allowable range."},
        {3, "1e400", 3, "Value is not within allowable range."},
        {3, "two", 3, "Please enter a number."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Points({c.points});
        auto* d = static_cast<CEnterSeriesDataDlg*>(Open<CEnterSeriesDataDlg>());
        // Starts at the last point, so that shrinking the series removes the current point and the
        // dialog has to move back within the new count.
        Field(ORV_IDC_POINT_INDEX, std::to_string(c.points).c_str());
        seams.boxes.clear();
        Field(ORV_IDC_SERIES_COUNT, c.typed);
        EXPECT_EQ(data->GetPointSeriesAt(0)->GetCount(), c.count);
        EXPECT_EQ(LastBox(), c.box ? OrvWiden(c.box) : L"");
        if (!c.box) {
            EXPECT_EQ(Shown(ORV_IDC_SERIES_COUNT), std::to_string(c.count));
        }
        EXPECT_LE(d->CurrentPoint(), c.count);
        if (c.count > c.points) {
            // Added points are filled with the hole value.
            EXPECT_EQ(Z(1, c.count), 1e308);
        }
    }
}

TEST_F(EntryTest, ASeriesWithoutPointsGetsOneAtTheHoleValue)
{
    Points({0, 3});
    Open<CEnterSeriesDataDlg>();
    // Opening the dialog is enough to add the point, as the first series is the one shown.
    EXPECT_EQ(data->GetPointSeriesAt(0)->GetCount(), 1);
    EXPECT_EQ(Z(1, 1), 1e308);
    Points({3, 0});
    Open<CEnterSeriesDataDlg>();
    // Stands on point 3 before changing series. The second series ends up with a single point, so
    // the index must drop to 1.
    Field(ORV_IDC_POINT_INDEX, "3");
    Field(ORV_IDC_SERIES_INDEX, "2");
    EXPECT_EQ(data->GetPointSeriesAt(1)->GetCount(), 1);
    EXPECT_EQ(Shown(ORV_IDC_SERIES_COUNT), "1");
    EXPECT_EQ(Shown(ORV_IDC_POINT_INDEX), "1");
    EXPECT_EQ(Shown(ORV_IDC_POINT_Y), "1e+308");
    // There are only two series, so 9 falls back to the first.
    Field(ORV_IDC_SERIES_INDEX, "9");
    EXPECT_EQ(Shown(ORV_IDC_SERIES_INDEX), "1");
}

TEST_F(EntryTest, EnterSeriesDataWithoutSeriesCancels)
{
    Points({});
    Open<CEnterSeriesDataDlg>();
    EXPECT_EQ(dlg->Result(), IDCANCEL);
    // A grid has no series to edit, so it cancels just as point data with no series does.
    Grid(3, 3);
    Open<CEnterSeriesDataDlg>();
    EXPECT_EQ(dlg->Result(), IDCANCEL);
}

TEST_F(EntryTest, SmoothWeightMustLieFromZeroToOne)
{
    struct Case { const char* typed; bool ends; const char* box; };
    const Case cases[] = {
        {"1.5", false, "Please enter a number between 0 and 1."},
        {"-0.1", false, "Please enter a number between 0 and 1."},
        {"half", false, "Please enter a number."},
        {"0.5", true, nullptr},
        {"1", true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        auto* d = static_cast<CSmoothDataDlg*>(Open<CSmoothDataDlg>());
        EXPECT_EQ(Shown(ORV_IDC_SMOOTH_WEIGHT), "0");
        seams.boxes.clear();
        // The text is set without reporting a loss of focus: the weight is read and checked when
        // OK is pressed. A refused weight keeps the dialog open.
        SetWindowTextA(GetDlgItem(hwnd(), ORV_IDC_SMOOTH_WEIGHT), c.typed);
        Command(hwnd(), IDOK);
        EXPECT_EQ(d->IsEnded(), c.ends);
        EXPECT_EQ(LastBox(), c.box ? OrvWiden(c.box) : L"");
        if (c.ends) {
            EXPECT_EQ(d->Result(), IDOK);
            EXPECT_EQ(d->Weight(), std::atof(c.typed));
        } else if (c.typed == cases[0].typed) {
            // Reached for the first case only, as the typed pointers are compared, so one picture
            // is saved.
            ShowWindow(hwnd(), SW_SHOW);
            EXPECT_TRUE(save_window_png(hwnd(), "smooth.png"));
        }
    }
}

}  // namespace
