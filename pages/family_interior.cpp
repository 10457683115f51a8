/* The interior family: the background colour (171 edit, 172 swatch, 173
 * names) and the foreground colour (159, 161, 165).  The plot cube's
 * interior has no foreground: its group stays hidden. */
#include "objects/interior.h"
#include "pages/family_color.h"
#include "pages/family_util.h"
#include "pages/orvproppage.h"

using namespace orv_family;

namespace {

const int kBackControls[] = {171, 175, 173, 176, 172, 174};
const int kForeControls[] = {159, 157, 165, 163, 161, 155};

// Also false for a null interior, so a caller that treats "no interior" differently must test for
// it separately, as ShowInterior does.
bool HasForeground(CInterior* interior) { return interior && interior->GetOwnerKind() != ORV_OWNER_PLOT_CUBE; }

}  // namespace

void COrvOlePropertyPage::ShowInterior(bool show)
{
    bool editable = IsEditable() && m_interior;
    if (show && editable) {
        FillColorCombo(GetDlgItem(GetSafeHwnd(), 173), true);
        // The foreground is skipped here and in LoadInterior for a plot cube's interior, so
        // GetForegroundColor is not called on it.
        if (HasForeground(m_interior))
            FillColorCombo(GetDlgItem(GetSafeHwnd(), 165), true);
        LoadInterior(false);
    }
    ShowEnableControls(kBackControls, 6, show, editable);
    // Without an interior the foreground group is still shown, but disabled: show is true,
    // !m_interior is true and editable is false. Only an interior owned by a plot cube hides the
    // group while show is true.
    ShowEnableControls(kForeControls, 6, show && (!m_interior || HasForeground(m_interior)), editable);
}

void COrvOlePropertyPage::LoadInterior(bool markChanged)
{
    if (!IsEditable() || !m_interior)
        return;
    HWND dialog = GetSafeHwnd();
    // ShowColor takes edit, combo, swatch, whereas OrvFamilyColor below is filled as edit, swatch,
    // combo: 171, 173, 172 here against 171, 172, 173 there.
    ShowColor(dialog, 171, 173, 172, ShownColor(m_interior->GetBackgroundColor()));
    if (HasForeground(m_interior))
        ShowColor(dialog, 159, 165, 161, ShownColor(m_interior->GetForegroundColor()));
    if (markChanged)
        SetChanged();
}

void COrvOlePropertyPage::ClearInterior()
{
    HWND dialog = GetSafeHwnd();
    for (int id : {171, 173, 159, 165})
        SetControlText(dialog, id, L"");
    // Drops the list selection as well as the text, so no old colour stays selected in either
    // combo.
    SendDlgItemMessageW(dialog, 173, CB_SETCURSEL, (WPARAM)-1, 0);
    SendDlgItemMessageW(dialog, 165, CB_SETCURSEL, (WPARAM)-1, 0);
}

namespace {

// Binds the three background controls to the interior's getter and setter for the shared
// OrvCommitColor functions. The lambdas hold the bare pointer, so the result must not outlive the
// interior; the handlers build a new one for each event.
OrvFamilyColor Background(CInterior* interior)
{
    OrvFamilyColor c = {171, 172, 173, ORV_FAMILY_INTERIOR, nullptr, nullptr};
    if (interior) {
        c.get = [interior] { return interior->GetBackgroundColor(); };
        c.set = [interior](long v) { interior->SetBackgroundColor(v); };
    }
    return c;
}

OrvFamilyColor Foreground(CInterior* interior)
{
    OrvFamilyColor c = {159, 161, 165, ORV_FAMILY_INTERIOR, nullptr, nullptr};
    // get and set stay empty for a plot cube's interior as well as for none, so a foreground event
    // cannot reach such an interior through them.
    if (HasForeground(interior)) {
        c.get = [interior] { return interior->GetForegroundColor(); };
        c.set = [interior](long v) { interior->SetForegroundColor(v); };
    }
    return c;
}

}  // namespace

void COrvOlePropertyPage::OnBackColorButton() { OrvCommitColorButton(this, Background(m_interior)); }
void COrvOlePropertyPage::OnBackColorSelect() { OrvCommitColorSelect(this, Background(m_interior)); }
void COrvOlePropertyPage::OnBackColorNameKillFocus() { OrvCommitColorName(this, Background(m_interior)); }
void COrvOlePropertyPage::OnBackColorEditKillFocus() { OrvCommitColorEdit(this, Background(m_interior)); }
void COrvOlePropertyPage::OnForeColorButton() { OrvCommitColorButton(this, Foreground(m_interior)); }
void COrvOlePropertyPage::OnForeColorSelect() { OrvCommitColorSelect(this, Foreground(m_interior)); }
void COrvOlePropertyPage::OnForeColorNameKillFocus() { OrvCommitColorName(this, Foreground(m_interior)); }
void COrvOlePropertyPage::OnForeColorEditKillFocus() { OrvCommitColorEdit(this, Foreground(m_interior)); }
