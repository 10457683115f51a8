/* The label text family: the multi-line edit 170. */
#include "objects/label.h"
#include "pages/family_util.h"
#include "pages/orvproppage.h"

using namespace orv_family;

namespace {

const int kLabelControls[] = {170, 169};

}  // namespace

void COrvOlePropertyPage::ShowLabelText(bool show)
{
    bool editable = IsEditable() && m_label;
    if (show && editable)
        LoadLabelText(false);
    ShowEnableControls(kLabelControls, 2, show, editable);
}

// ShowLabelText passes false, as showing is no edit; the commit below passes true to mark the page
// changed.
void COrvOlePropertyPage::LoadLabelText(bool markChanged)
{
    if (!IsEditable() || !m_label)
        return;
    SetControlText(GetSafeHwnd(), 170, m_label->GetTextString());
    if (markChanged)
        SetChanged();
}

void COrvOlePropertyPage::ClearLabelText()
{
    SetControlText(GetSafeHwnd(), 170, L"");
}

void COrvOlePropertyPage::OnLabelTextKillFocus()
{
    std::wstring text;
    // When GetEditString returns false nothing is written and the label keeps its text.
    if (!m_label || !GetEditString(170, &text))
        return;
    // The edit is then refilled from the label, so it shows the text as the label holds it.
    m_label->SetText(text);
    LoadLabelText(true);
}
