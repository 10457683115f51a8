/* The chart group page's Labels tab: the row and column labels as two
 * branches of one tree, the selected label's text, removal and the count. */
#include "pages/chartgrouppage.h"

#include "objects/chartgroup.h"
#include "pages/addchartlabel.h"

void CChartGroupPropPage::FillLabelTree()
{
    LockUpdates();
    m_labelTree.DeleteAllItems();
    if (m_group) {
        CLabelCollection* branches[] = {&m_group->RowLabels(), &m_group->ColumnLabels()};
        const UINT captions[] = {ORV_IDS_CAP_ROW_LABELS, ORV_IDS_CAP_COLUMN_LABELS};
        for (int b = 0; b < 2; ++b) {
            int top = m_labelTree.AddItem(CaptionOf(captions[b]).c_str());
            m_labelTree.SetItemData(top, (DWORD)b);
            for (long p = 0; p < branches[b]->GetCount(); ++p) {
                CLabel* label = branches[b]->LabelAt(p);
                int child = m_labelTree.AddItem(label->GetTextString().c_str());
                m_labelTree.SetItemLevel(child, 1);
                m_labelTree.SetItemData(child, (DWORD)(uintptr_t)label);
            }
            m_labelTree.Expand(top, true);
        }
        m_labelTree.SetCurrentItem(0);
    }
    UnlockUpdates();
}

CLabelCollection* CChartGroupPropPage::SelectedCollection(int* parent)
{
    int item = m_labelTree.GetCurrentItem();
    if (!m_group || item < 0)
        return nullptr;
    int top = m_labelTree.GetItemLevel(item) == 0 ? item : m_labelTree.GetParent(item);
    DWORD branch = 0;
    if (top < 0 || !m_labelTree.GetItemData(top, &branch))
        return nullptr;
    if (parent)
        *parent = top;
    return branch == 0 ? &m_group->RowLabels() : &m_group->ColumnLabels();
}

CLabel* CChartGroupPropPage::SelectedLabel(int* item)
{
    int current = m_labelTree.GetCurrentItem();
    DWORD data = 0;
    if (!m_group || current < 0 || m_labelTree.GetItemLevel(current) == 0 || !m_labelTree.GetItemData(current, &data))
        return nullptr;
    if (item)
        *item = current;
    return reinterpret_cast<CLabel*>((uintptr_t)data);
}

void CChartGroupPropPage::UpdateLabelCount()
{
    CLabelCollection* labels = SelectedCollection();
    wchar_t line[64];
    _snwprintf(line, 64, L"%s%d", LoadResString(ORV_IDS_COUNT_PREFIX).c_str(), labels ? (int)labels->GetCount() : 0);
    line[63] = L'\0';
    SetWindowTextW(GetDlgItem(GetSafeHwnd(), ORV_IDC_CG_LABEL_COUNT), line);
}

void CChartGroupPropPage::LoadLabels()
{
    HWND page = GetSafeHwnd();
    CLabel* label = IsEditable() ? SelectedLabel() : nullptr;
    SetWindowTextW(GetDlgItem(page, ORV_IDC_CG_LABEL_TEXT), label ? label->GetTextString().c_str() : L"");
    const int selectedOnly[] = {ORV_IDC_CG_LABEL_TEXT, ORV_IDC_CG_LABEL_TEXT_LABEL, ORV_IDC_CG_LABEL_REMOVE};
    EnableControls(selectedOnly, 3, label != nullptr);
    UpdateLabelCount();
}

void CChartGroupPropPage::OnLabelText()
{
    int item = -1;
    CLabel* label = SelectedLabel(&item);
    std::wstring text;
    if (!label || !GetEditString(ORV_IDC_CG_LABEL_TEXT, &text))
        return;
    label->SetText(text);
    m_labelTree.SetItemText(item, label->GetTextString().c_str());
    SetChanged();
    LoadLabels();
}

void CChartGroupPropPage::OnLabelRemove()
{
    int item = -1, parent = -1;
    CLabel* label = SelectedLabel(&item);
    CLabelCollection* labels = SelectedCollection(&parent);
    if (!label || !labels)
        return;
    long position = 0;
    for (int i = m_labelTree.GetFirstChild(parent); i >= 0 && i != item; i = m_labelTree.GetNextSibling(i))
        ++position;
    VARIANT key;
    V_VT(&key) = VT_I4;
    V_I4(&key) = position + 1;
    labels->Remove(&key);
    SetChanged();
    /* The next label takes the place, else the one before, else the branch. */
    LockUpdates();
    int next = m_labelTree.GetNextSibling(item);
    int previous = m_labelTree.GetPreviousSibling(item);
    m_labelTree.DeleteItem(item);
    int select = next >= 0 ? next - 1 : previous >= 0 ? previous : parent;
    m_labelTree.SetCurrentItem(select);
    m_labelTree.EnsureVisible(select);
    UnlockUpdates();
    BindObjects();
    LoadLabels();
}

void CChartGroupPropPage::OnLabelAdd()
{
    int parent = -1, item = -1;
    CLabelCollection* labels = SelectedCollection(&parent);
    if (!labels)
        return;
    CLabel* selected = SelectedLabel(&item);
    CAddChartLabelDialog dialog;
    if (DoModalDialog(&dialog) != IDOK)
        return;
    /* Just after the selected label, else at the end. */
    long position = labels->GetCount();
    if (selected) {
        position = 0;
        for (int i = m_labelTree.GetFirstChild(parent); i >= 0 && i != item; i = m_labelTree.GetNextSibling(i))
            ++position;
        ++position;
    }
    VARIANT before;
    V_VT(&before) = VT_I4;
    V_I4(&before) = position + 1;
    IDispatch* added = labels->Add(dialog.m_text, &before);
    if (added)
        added->Release();
    SetChanged();
    /* The tree shows the new label in its place, selected. */
    const bool rows = labels == &m_group->RowLabels();
    FillLabelTree();
    LockUpdates();
    int top = rows ? 0 : m_labelTree.GetNextSibling(0);
    int child = m_labelTree.GetFirstChild(top);
    for (long p = 0; p < position && child >= 0; ++p)
        child = m_labelTree.GetNextSibling(child);
    m_labelTree.SetCurrentItem(child >= 0 ? child : top);
    m_labelTree.EnsureVisible(child >= 0 ? child : top);
    UnlockUpdates();
    BindObjects();
    LoadLabels();
}
