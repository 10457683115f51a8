/* The chart group page's Data tab: the data tree, the layout, the counts
 * and the current series, the data files and the data dialogs. */
#include "pages/chartgrouppage.h"

#include "engine/enumnames.h"
#include "objects/chartgroup.h"
#include "pages/datatabledlg.h"
#include "pages/enterdatadlg.h"
#include "pages/enterseriesdlg.h"
#include "pages/family_util.h"
#include "pages/filedialog.h"
#include "pages/guarded.h"
#include "pages/pagedialog.h"
#include "pages/smoothdlg.h"
#include "pages/tabledata.h"

namespace {

const int kLayoutEnum = 6;
const wchar_t kDataFilter[] = L"Data Files (*.dat)|*.dat|All Files (*.*)|*.*||";

}  // namespace

void CChartGroupPropPage::FillDataTree()
{
    LockUpdates();
    int current = m_dataTree.GetCurrentItem();
    m_dataTree.DeleteAllItems();
    m_dataTree.AddItem(CaptionOf(ORV_IDS_CAP_ELEVATION2).c_str());
    m_dataTree.AddItem(CaptionOf(ORV_IDS_CAP_CONTOUR).c_str());
    m_dataTree.SetCurrentItem(current == 1 ? 1 : 0);
    UnlockUpdates();
}

bool CChartGroupPropPage::DataHoldsValues() const
{
    if (!m_data)
        return false;
    if (m_data->GetLayout() != 3)
        return m_data->GetRowCount() > 0 && m_data->GetColumnCount() > 0;
    for (long s = 0; s < m_data->GetNumSeries(); ++s)
        if (m_data->GetPointSeriesAt(s)->GetCount() > 0)
            return true;
    return false;
}

long CChartGroupPropPage::SpacingCount(bool rows) const
{
    if (!m_data || !DataHoldsValues() || m_data->GetLayout() == 3)
        return 0;
    if (m_data->GetLayout() == 1)
        return 1;
    return (rows ? m_data->GetRowCount() : m_data->GetColumnCount()) - 1;
}

void CChartGroupPropPage::EnableDataButtons(bool show)
{
    HWND page = GetSafeHwnd();
    const bool editable = show && IsEditable() && m_data;
    const bool values = editable && DataHoldsValues();
    const bool point = m_data && m_data->GetLayout() == 3;
    const bool entries = editable && (point ? m_data->GetNumSeries() > 0
                                            : m_data->GetRowCount() > 0 && m_data->GetColumnCount() > 0);
    struct Rule {
        int id;
        bool on;
        long element;
    };
    const Rule rules[] = {
        {ORV_IDC_CG_LOAD, editable, 341},
        {ORV_IDC_CG_SAVE, editable, 342},
        {ORV_IDC_CG_SMOOTH, values, 343},
        {ORV_IDC_CG_ENTER_DATA, entries, 344},
        {ORV_IDC_CG_EDIT_DATA, values, 344},
        {ORV_IDC_CG_EDIT_ROW, SpacingCount(true) >= 1 && editable, 344},
        {ORV_IDC_CG_EDIT_COLUMN, SpacingCount(false) >= 1 && editable, 344},
        {ORV_IDC_CG_ROWS, editable, 345},
        {ORV_IDC_CG_COLUMNS, editable, 346},
    };
    for (const Rule& r : rules) {
        HWND c = GetDlgItem(page, r.id);
        const bool visible = show && ElementVisible(r.element);
        ShowWindow(c, visible ? SW_SHOWNA : SW_HIDE);
        EnableWindow(c, visible && r.on ? TRUE : FALSE);
    }
}

void CChartGroupPropPage::LoadData()
{
    HWND page = GetSafeHwnd();
    InitEnumCombo(page, OrvEnumTable(kLayoutEnum), ORV_IDC_CG_LAYOUT, true);
    if (IsEditable() && m_data) {
        LockUpdates();
        const bool point = m_data->GetLayout() == 3;
        orv_family::SelectEnumValue(page, ORV_IDC_CG_LAYOUT, kLayoutEnum, m_data->GetLayout());
        if (point && (m_currentSeries < 1 || m_currentSeries > m_data->GetNumSeries()))
            m_currentSeries = 1;
        SetWindowTextW(GetDlgItem(page, ORV_IDC_CG_ROWS_LABEL),
                       CaptionOf(point ? ORV_IDS_CAP_NUMSERIES : ORV_IDS_CAP_ROWCOUNT).c_str());
        SetWindowTextW(GetDlgItem(page, ORV_IDC_CG_COLUMNS_LABEL),
                       CaptionOf(point ? ORV_IDS_CAP_CURRENTSERIES : ORV_IDS_CAP_COLUMNCOUNT).c_str());
        SetEditLong(ORV_IDC_CG_ROWS, point ? m_data->GetNumSeries() : m_data->GetRowCount());
        SetEditLong(ORV_IDC_CG_COLUMNS, point ? m_currentSeries : m_data->GetColumnCount());
        UnlockUpdates();
    }
    EnableDataButtons(true);
}

void CChartGroupPropPage::OnLayout()
{
    int layout = 0;
    if (!m_data || !orv_family::SelectedEnumValue(GetSafeHwnd(), ORV_IDC_CG_LAYOUT, kLayoutEnum, &layout))
        return;
    const int old = m_data->GetLayout();
    const bool contour = m_group && m_data == m_group->ContourData();
    bool change = layout != old && !(contour && layout == 3);
    if (change && (layout == 3) != (old == 3))
        change = ShowMessageId(ORV_IDS_LAYOUT_ERASES_DATA, MB_YESNO | MB_ICONQUESTION, (UINT)-1) == IDYES;
    if (change) {
        m_data->ChangeLayout(layout);
        SetChanged();
    }
    LoadData();
    ReselectTab();
}

void CChartGroupPropPage::ApplyCount(bool rows)
{
    const int id = rows ? ORV_IDC_CG_ROWS : ORV_IDC_CG_COLUMNS;
    LONG typed = 0;
    if (!m_data || !GetEditLong(id, &typed) || typed < 0) {
        LoadData();
        return;
    }
    const bool point = m_data->GetLayout() == 3;
    bool changed = true;
    if (point && !rows) {
        changed = false;
        if (typed >= 1 && typed <= m_data->GetNumSeries())
            m_currentSeries = typed;
    } else if (point) {
        m_data->SetNumSeries(typed);
    } else if (rows) {
        m_data->SetRowCount(typed);
    } else {
        m_data->SetColumnCount(typed);
    }
    if (changed) {
        /* A batched data object shows the change all the same. */
        if (m_data->GetIsBatched()) {
            m_data->SetIsBatched(FALSE);
            m_data->SetIsBatched(TRUE);
        }
        SetChanged();
    }
    LoadData();
    ReselectTab();
}

void CChartGroupPropPage::OnRows() { ApplyCount(true); }
void CChartGroupPropPage::OnColumns() { ApplyCount(false); }

void CChartGroupPropPage::OnLoad()
{
    if (!m_data)
        return;
    OrvFileChoice file;
    if (!OrvRunFileDialog(GetParent(GetSafeHwnd()), false, L"*.dat", kDataFilter, &file))
        return;
    HCURSOR was = SetCursor(LoadCursorW(nullptr, (LPCWSTR)IDC_WAIT));
    std::wstring failure;
    bool loaded = OrvRunGuarded([&] { m_data->Load(file.path); }, &failure);
    SetCursor(was);
    if (!loaded) {
        /* The data stays as it was; nothing is reported changed. */
        ShowMessage(failure.c_str(), MB_OK | MB_ICONEXCLAMATION, 0);
        return;
    }
    NotifyAllChanged();
    SetChanged();
    LoadData();
}

void CChartGroupPropPage::OnSave()
{
    if (!m_data)
        return;
    OrvFileChoice file;
    if (!OrvRunFileDialog(GetParent(GetSafeHwnd()), true, L"", kDataFilter, &file))
        return;
    if (!m_data->WriteDataFile(OrvWithDefaultExtension(file.path, L".dat")))
        ShowMessageId(ORV_IDS_FILE_ACCESS_ERROR, MB_OK | MB_ICONEXCLAMATION, (UINT)-1);
}

void CChartGroupPropPage::OnSmooth()
{
    if (!m_data)
        return;
    CSmoothDataDlg dialog;
    if (DoModalDialog(&dialog) != IDOK)
        return;
    m_data->Smooth(dialog.Weight());
    SetChanged();
    LoadData();
}

void CChartGroupPropPage::OnEnterData()
{
    if (!m_data)
        return;
    if (m_data->GetLayout() == 3) {
        CEnterSeriesDataDlg dialog;
        dialog.SetData(m_data);
        DoModalDialog(&dialog);
    } else {
        CEnterDataDlg dialog;
        dialog.SetData(m_data);
        DoModalDialog(&dialog);
    }
    SetChanged();
    LoadData();
}

void CChartGroupPropPage::RunTable(int kind)
{
    if (!m_data)
        return;
    COrvDataSource source(m_data);
    CDataTableDlg dialog;
    dialog.SetData(&source);
    dialog.SetKind(kind);
    dialog.SetSeries((int)m_currentSeries - 1);
    dialog.SetControl(GetControl());
    const bool ok = DoModalDialog(&dialog) == IDOK;
    if (ok)
        source.RefreshControl();
    /* An Apply changed the data even when the dialog was then cancelled. */
    if (ok || dialog.Applied())
        SetChanged();
    LoadData();
}

void CChartGroupPropPage::OnEditData() { RunTable(ORV_TABLE_VALUES); }
void CChartGroupPropPage::OnEditRow() { RunTable(ORV_TABLE_ROW_DELTA); }
void CChartGroupPropPage::OnEditColumn() { RunTable(ORV_TABLE_COLUMN_DELTA); }
