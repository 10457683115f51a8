/* "Enter Data". */
#include "pages/enterdatadlg.h"

#include "objects/data.h"

// Accepts only data with at least one row and column and a layout other than 3. The counts are
// read once here and then bound the spin ranges and the typed indexes.
bool CEnterDataDlg::OnInitDialog()
{
    m_rows = m_data ? m_data->GetRowCount() : 0;
    m_columns = m_data ? m_data->GetColumnCount() : 0;
    if (!m_data || m_data->GetLayout() == 3 || m_rows < 1 || m_columns < 1) {
        EndDialog(IDCANCEL);
        return false;
    }
    m_row = m_column = 1;
    ShowDouble(ORV_IDC_ENTER_HOLE, m_data->GetHoleValue());
    ShowLong(ORV_IDC_ENTER_ROW, 1);
    ShowLong(ORV_IDC_ENTER_COLUMN, 1);
    SetUpDownRange(ORV_IDC_ENTER_ROW_SPIN, 1, m_rows);
    SetUpDownRange(ORV_IDC_ENTER_COLUMN_SPIN, 1, m_columns);
    Refresh();
    return true;
}

// The index must stay below the limit. On an irregular grid with 5 rows, rows 1 to 4 have a
// spacing to the next one, and row 5 is disabled and emptied. Otherwise the limit is 2, so the
// spacing is editable only at index 1 and merely displayed elsewhere.
void CEnterDataDlg::ShowSpacing(bool rows)
{
    const int id = rows ? ORV_IDC_ENTER_ROW_DELTA : ORV_IDC_ENTER_COLUMN_DELTA;
    const bool irregular = m_data->GetLayout() == 2;
    const long limit = irregular ? (rows ? m_rows : m_columns) : 2;
    const long index = rows ? m_row : m_column;
    const bool enabled = index < limit;
    EnableWindow(Item(id), enabled ? TRUE : FALSE);
    if (irregular && !enabled)
        SetWindowTextW(Item(id), L"");
    else
        ShowDouble(id, rows ? m_data->GetRowDelta(index) : m_data->GetColumnDelta(index));
}

void CEnterDataDlg::Refresh()
{
    Change([&] {
        ShowSpacing(true);
        ShowSpacing(false);
        ShowDouble(ORV_IDC_ENTER_VALUE, m_data->GetDataValue(m_row, m_column));
        ShowDouble(ORV_IDC_ENTER_ROW_ORIGIN, m_data->GetRowOrigin());
        ShowDouble(ORV_IDC_ENTER_COLUMN_ORIGIN, m_data->GetColumnOrigin());
    });
}

// An index outside 1 to count falls back to 1, not to the nearest end: with 5 rows, typing 7
// selects row 1. Unreadable text leaves the index alone, and Refresh then shows the current cell
// again.
void CEnterDataDlg::ApplyIndex(int id, long* index, long count)
{
    long typed = 0;
    if (ReadLong(id, &typed)) {
        if (typed < 1 || typed > count) {
            typed = 1;
            ShowLong(id, 1);
        }
        *index = typed;
    }
    Refresh();
}

void CEnterDataDlg::ApplyField(int id)
{
    double v = 0.0;
    switch (id) {
    case ORV_IDC_ENTER_HOLE:
        if (ApplyHoleValue(id)) {
            // Refresh does not cover the hole field, so it is rewritten separately.
            ShowDouble(id, m_data->GetHoleValue());
            Refresh();
        }
        return;
    case ORV_IDC_ENTER_ROW:
        ApplyIndex(id, &m_row, m_rows);
        return;
    case ORV_IDC_ENTER_COLUMN:
        ApplyIndex(id, &m_column, m_columns);
        return;
    case ORV_IDC_ENTER_ROW_ORIGIN:
    case ORV_IDC_ENTER_COLUMN_ORIGIN:
    case ORV_IDC_ENTER_ROW_DELTA:
    case ORV_IDC_ENTER_COLUMN_DELTA:
    case ORV_IDC_ENTER_VALUE:
        break;
    default:
        return;
    }
    if (!ReadDouble(id, &v))
        return;
    Change([&] {
        if (id == ORV_IDC_ENTER_ROW_ORIGIN)
            m_data->SetRowOrigin(v);
        else if (id == ORV_IDC_ENTER_COLUMN_ORIGIN)
            m_data->SetColumnOrigin(v);
        else if (id == ORV_IDC_ENTER_ROW_DELTA)
            m_data->SetRowDelta(m_row, v);
        else if (id == ORV_IDC_ENTER_COLUMN_DELTA)
            m_data->SetColumnDelta(m_column, v);
        else
            m_data->SetDataValue(m_row, m_column, v);
    });
    // Reads the values back, so the fields show what the data object now holds and not merely what
    // was typed.
    Refresh();
}

// Index fields run from 1 to the counts taken in OnInitDialog. For another control the result is
// false and the outputs stay untouched.
bool CEnterDataDlg::UpDownOf(int upDownId, int* buddyId, long* low, long* high)
{
    if (upDownId == ORV_IDC_ENTER_ROW_SPIN) {
        *buddyId = ORV_IDC_ENTER_ROW;
        *high = m_rows;
    } else if (upDownId == ORV_IDC_ENTER_COLUMN_SPIN) {
        *buddyId = ORV_IDC_ENTER_COLUMN;
        *high = m_columns;
    } else {
        return false;
    }
    *low = 1;
    return true;
}
