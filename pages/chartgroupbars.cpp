/* The chart group page's chart-type tabs: the chart area's surface
 * (Surface), bar (Bar) and the bar's colours (Bar Colors). */
#include "pages/chartgrouppage.h"

#include <cwchar>

#include "objects/bar.h"
#include "objects/chartarea.h"
#include "objects/chartgroup.h"
#include "objects/surface.h"
#include "pages/addbarcolor.h"
#include "pages/family_util.h"

namespace {

const int kBarFormatEnum = 69;

VARIANT LongVariant(long v)
{
    VARIANT out;
    V_VT(&out) = VT_I4;
    V_I4(&out) = v;
    return out;
}

}  // namespace

/* --- Surface ----------------------------------------------------------- */

void CChartGroupPropPage::LoadSurface()
{
    if (!IsEditable() || !m_surface)
        return;
    SetCheck(ORV_IDC_CG_ISSOLID, m_surface->GetIsSolid() != FALSE);
    SetCheck(ORV_IDC_CG_ROWMESH, m_surface->GetIsRowMeshShowing() != FALSE);
    SetCheck(ORV_IDC_CG_COLUMNMESH, m_surface->GetIsColumnMeshShowing() != FALSE);
    SetEditLong(ORV_IDC_CG_ROWMESHFILTER, m_surface->GetRowMeshFilter());
    SetEditLong(ORV_IDC_CG_COLUMNMESHFILTER, m_surface->GetColumnMeshFilter());
}

void CChartGroupPropPage::OnSurfaceCheck()
{
    if (!m_surface)
        return;
    m_surface->SetIsSolid(Check(ORV_IDC_CG_ISSOLID));
    m_surface->SetIsRowMeshShowing(Check(ORV_IDC_CG_ROWMESH));
    m_surface->SetIsColumnMeshShowing(Check(ORV_IDC_CG_COLUMNMESH));
    SetChanged();
    LoadSurface();
}

void CChartGroupPropPage::OnMeshFilter(bool rows)
{
    LONG filter = 0;
    if (m_surface && GetEditLong(rows ? ORV_IDC_CG_ROWMESHFILTER : ORV_IDC_CG_COLUMNMESHFILTER, &filter)) {
        if (rows)
            m_surface->SetRowMeshFilter(filter);
        else
            m_surface->SetColumnMeshFilter(filter);
        SetChanged();
    }
    LoadSurface();
}

void CChartGroupPropPage::OnRowMeshFilter() { OnMeshFilter(true); }
void CChartGroupPropPage::OnColumnMeshFilter() { OnMeshFilter(false); }

/* --- Bar --------------------------------------------------------------- */

void CChartGroupPropPage::LoadBar()
{
    HWND page = GetSafeHwnd();
    InitEnumCombo(page, OrvEnumTable(kBarFormatEnum), ORV_IDC_CG_ROWFORMAT, true);
    InitEnumCombo(page, OrvEnumTable(kBarFormatEnum), ORV_IDC_CG_COLUMNFORMAT, true);
    if (!IsEditable() || !m_bar)
        return;
    orv_family::SelectEnumValue(page, ORV_IDC_CG_ROWFORMAT, kBarFormatEnum, m_bar->GetRowFormat());
    orv_family::SelectEnumValue(page, ORV_IDC_CG_COLUMNFORMAT, kBarFormatEnum, m_bar->GetColumnFormat());
    SetEditDouble(ORV_IDC_CG_ROWSPACING, m_bar->GetRowSpacing());
    SetEditDouble(ORV_IDC_CG_COLUMNSPACING, m_bar->GetColumnSpacing());
}

void CChartGroupPropPage::OnBarFormat(bool rows)
{
    int format = 0;
    if (m_bar && orv_family::SelectedEnumValue(GetSafeHwnd(), rows ? ORV_IDC_CG_ROWFORMAT : ORV_IDC_CG_COLUMNFORMAT,
                                               kBarFormatEnum, &format)) {
        if (rows)
            m_bar->SetRowFormat((short)format);
        else
            m_bar->SetColumnFormat((short)format);
        SetChanged();
    }
    LoadBar();
}

void CChartGroupPropPage::OnBarSpacing(bool rows)
{
    double spacing = 0.0;
    if (m_bar && GetEditDouble(rows ? ORV_IDC_CG_ROWSPACING : ORV_IDC_CG_COLUMNSPACING, &spacing)) {
        if (rows)
            m_bar->SetRowSpacing(spacing);
        else
            m_bar->SetColumnSpacing(spacing);
        SetChanged();
    }
    LoadBar();
}

void CChartGroupPropPage::OnRowFormat() { OnBarFormat(true); }
void CChartGroupPropPage::OnColumnFormat() { OnBarFormat(false); }
void CChartGroupPropPage::OnRowSpacing() { OnBarSpacing(true); }
void CChartGroupPropPage::OnColumnSpacing() { OnBarSpacing(false); }

/* --- Bar Colors -------------------------------------------------------- */

void CChartGroupPropPage::FillBarColorTree()
{
    LockUpdates();
    m_barTree.DeleteAllItems();
    CDataColorCollection* colors = m_bar ? &m_bar->Colors() : nullptr;
    for (long p = 0; colors && p < colors->GetCount(); ++p) {
        long row = 0, column = 0;
        if (!colors->GetIndexAt(p, &row, &column))
            continue;
        wchar_t text[48];
        std::swprintf(text, 48, L"%ld,%ld", row, column);
        int item = m_barTree.AddItem(text);
        m_barTree.SetItemData(item, (DWORD)(uintptr_t)colors->ColorAt(p));
    }
    if (m_barTree.GetCount() > 0)
        m_barTree.SetCurrentItem(0);
    UnlockUpdates();
}

CDataColor* CChartGroupPropPage::SelectedBarColor(int* item)
{
    int current = m_barTree.GetCurrentItem();
    DWORD data = 0;
    if (!m_bar || current < 0 || !m_barTree.GetItemData(current, &data))
        return nullptr;
    if (item)
        *item = current;
    return reinterpret_cast<CDataColor*>((uintptr_t)data);
}

void CChartGroupPropPage::LoadBarColors()
{
    HWND page = GetSafeHwnd();
    FillColorCombo(GetDlgItem(page, ORV_IDC_CG_BAR_NAME), true);
    CDataColor* color = IsEditable() ? SelectedBarColor() : nullptr;
    const int selectedOnly[] = {ORV_IDC_CG_BAR_REMOVE, 275, 276, ORV_IDC_CG_BAR_RGB, ORV_IDC_CG_BAR_SWATCH, 279,
                                ORV_IDC_CG_BAR_NAME};
    EnableControls(selectedOnly, 7, color != nullptr);
    EnableWindow(GetDlgItem(page, ORV_IDC_CG_BAR_ADD), IsEditable() && m_bar ? TRUE : FALSE);
    wchar_t line[64];
    std::swprintf(line, 64, L"%ls%d", LoadResString(ORV_IDS_COUNT_PREFIX).c_str(),
                  m_bar ? (int)m_bar->Colors().GetCount() : 0);
    SetWindowTextW(GetDlgItem(page, ORV_IDC_CG_BAR_COUNT), line);
    if (!color)
        return;
    COLORREF shown = orv_family::ShownColor(color->GetColor());
    m_swatchColor = shown;
    orv_family::ShowColor(page, ORV_IDC_CG_BAR_RGB, ORV_IDC_CG_BAR_NAME, ORV_IDC_CG_BAR_SWATCH, shown);
}

void CChartGroupPropPage::OnBarColorAdd()
{
    if (!m_bar || !m_group)
        return;
    CAddBarColorDialog dialog;
    dialog.m_chart = GetControl() ? GetControl()->Chart() : nullptr;
    dialog.m_page = this;
    if (DoModalDialog(&dialog) != IDOK)
        return;
    CData* data = m_group->ElevationData();
    const long rows = data ? data->GetRowCount() : 0, columns = data ? data->GetColumnCount() : 0;
    if (dialog.m_row < 0 || dialog.m_row > rows || dialog.m_column < 0 || dialog.m_column > columns) {
        ShowMessageId(ORV_IDS_PAGE_INVALID_INDEX, MB_OK | MB_ICONEXCLAMATION, (UINT)-1);
        return;
    }
    CDataColorCollection& colors = m_bar->Colors();
    if (colors.Find(dialog.m_row, dialog.m_column) >= 0)
        return;
    VARIANT row = LongVariant(dialog.m_row), column = LongVariant(dialog.m_column);
    if (IDispatch* added = colors.Add(&row, &column, (long)dialog.m_color))
        added->Release();
    SetChanged();
    FillBarColorTree();
    int position = colors.Find(dialog.m_row, dialog.m_column);
    LockUpdates();
    m_barTree.SetCurrentItem(position);
    m_barTree.EnsureVisible(position);
    UnlockUpdates();
    ReselectTab();
}

void CChartGroupPropPage::OnBarColorRemove()
{
    int item = -1;
    CDataColor* color = SelectedBarColor(&item);
    if (!color)
        return;
    /* The collection and the page agree on the 1-based row and column. */
    VARIANT row = LongVariant(color->GetRow()), column = LongVariant(color->GetColumn());
    m_bar->Colors().Remove(&row, &column);
    SetChanged();
    LockUpdates();
    int next = m_barTree.GetNextSibling(item);
    int previous = m_barTree.GetPreviousSibling(item);
    m_barTree.DeleteItem(item);
    int select = next >= 0 ? next - 1 : previous;
    m_barTree.SetCurrentItem(select);
    if (select >= 0)
        m_barTree.EnsureVisible(select);
    UnlockUpdates();
    ReselectTab();
}

void CChartGroupPropPage::SetBarColor(COLORREF color)
{
    if (CDataColor* selected = SelectedBarColor()) {
        selected->SetColor((long)color);
        RebuildPalette();
    }
}

void CChartGroupPropPage::CommitBarColor(OrvColorCommit how)
{
    if (CDataColor* selected = SelectedBarColor())
        CommitColor(how, ORV_IDC_CG_BAR_RGB, ORV_IDC_CG_BAR_NAME, orv_family::ShownColor(selected->GetColor()),
                    &CChartGroupPropPage::SetBarColor, &CChartGroupPropPage::LoadBarColors);
}

void CChartGroupPropPage::OnBarColorButton() { CommitBarColor(ORV_COLOR_BUTTON); }
void CChartGroupPropPage::OnBarColorSelect() { CommitBarColor(ORV_COLOR_SELECT); }
void CChartGroupPropPage::OnBarColorNameKillFocus() { CommitBarColor(ORV_COLOR_NAME); }
void CChartGroupPropPage::OnBarColorEditKillFocus() { CommitBarColor(ORV_COLOR_EDIT); }
