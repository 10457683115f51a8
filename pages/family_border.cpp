/* The border family: type list 149 and width edit 153. */
#include "objects/border.h"
#include "pages/family_util.h"
#include "pages/orvproppage.h"

using namespace orv_family;

namespace {

const int kBorderControls[] = {149, 146, 153, 151};
const int kBorderTypeEnum = 70;

}  // namespace

// The list is filled and the values loaded only when the controls are shown and can be edited.
// Loading passes false because merely displaying a border is no change.
void COrvOlePropertyPage::ShowBorder(bool show)
{
    bool editable = IsEditable() && m_border;
    if (show && editable) {
        InitEnumCombo(GetSafeHwnd(), OrvEnumTable(kBorderTypeEnum), 149, true);
        LoadBorder(false);
    }
    ShowEnableControls(kBorderControls, 4, show, editable);
}

// Also serves the two edit handlers, which pass true: the controls then show what the object holds
// after the write, and the page is marked changed.
void COrvOlePropertyPage::LoadBorder(bool markChanged)
{
    if (!IsEditable() || !m_border)
        return;
    SelectEnumValue(GetSafeHwnd(), 149, kBorderTypeEnum, m_border->GetType());
    SetEditLong(153, m_border->GetWidth());
    if (markChanged)
        SetChanged();
}

// Index -1 leaves the combo without a selection; its list entries stay.
void COrvOlePropertyPage::ClearBorder()
{
    SendDlgItemMessageW(GetSafeHwnd(), 149, CB_SETCURSEL, (WPARAM)-1, 0);
    SetControlText(GetSafeHwnd(), 153, L"");
}

void COrvOlePropertyPage::OnBorderTypeSelect()
{
    int type;
    if (!m_border || !SelectedEnumValue(GetSafeHwnd(), 149, kBorderTypeEnum, &type))
        return;
    m_border->SetType(type);
    LoadBorder(true);
}

// An unreadable width returns early, leaving both the border and the typed text as they are.
void COrvOlePropertyPage::OnBorderWidthKillFocus()
{
    LONG width;
    if (!m_border || !GetEditLong(153, &width))
        return;
    m_border->SetWidth(width);
    LoadBorder(true);
}
