/* The line style family (pattern 510, width 511, colour 512 to 514) and the
 * symbol style family (shape 500, size 501, colour 502 to 504).  Their
 * colour also becomes the chart's base palette colour, so that the swatch
 * shows it exactly. */
#include "driver/palette.h"
#include "objects/linestyle.h"
#include "objects/symbolstyle.h"
#include "pages/family_color.h"
#include "pages/family_util.h"
#include "pages/orvproppage.h"

using namespace orv_family;

namespace {

// Ten ids, matching the count passed in ShowLineStyle; kSymbolControls likewise matches
// ShowSymbolStyle.
const int kLineControls[] = {510, 515, 511, 516, 512, 517, 514, 518, 513, 519};
const int kSymbolControls[] = {500, 505, 501, 506, 502, 507, 504, 508, 503, 509};
const int kLinePatternEnum = 73;
const int kSymbolShapeEnum = 82;

// Ids go in as edit, swatch, combo. Without a style get and set stay empty; otherwise they hold
// the bare pointer, so the result is built anew for each event and must not be kept past the
// style's life.
OrvFamilyColor LineColor(CLineStyle* style)
{
    OrvFamilyColor c = {512, 513, 514, ORV_FAMILY_LINESTYLE, nullptr, nullptr};
    if (style) {
        c.get = [style] { return style->GetColor(); };
        c.set = [style](long v) { style->SetColor(v); };
    }
    return c;
}

OrvFamilyColor SymbolColor(CSymbolStyle* style)
{
    OrvFamilyColor c = {502, 503, 504, ORV_FAMILY_SYMBOLSTYLE, nullptr, nullptr};
    if (style) {
        c.get = [style] { return style->GetColor(); };
        c.set = [style](long v) { style->SetColor(v); };
    }
    return c;
}

}  // namespace

/* --- line style ------------------------------------------------------ */

void COrvOlePropertyPage::ShowLineStyle(bool show)
{
    bool editable = IsEditable() && m_lineStyle;
    if (show && editable) {
        // Both combos are filled before LoadLineStyle, which selects a pattern and writes a colour
        // name into them.
        InitEnumCombo(GetSafeHwnd(), OrvEnumTable(kLinePatternEnum), 510, true);
        FillColorCombo(GetDlgItem(GetSafeHwnd(), 514), true);
        LoadLineStyle(false);
    }
    ShowEnableControls(kLineControls, 10, show, editable);
}

// Runs when the family is shown and again after each commit, so the controls reflect what the
// style holds after its setters have run.
void COrvOlePropertyPage::LoadLineStyle(bool markChanged)
{
    if (!IsEditable() || !m_lineStyle)
        return;
    HWND dialog = GetSafeHwnd();
    SelectEnumValue(dialog, 510, kLinePatternEnum, m_lineStyle->GetPattern());
    COLORREF color = ShownColor(m_lineStyle->GetColor());
    // The base is set before ShowColor invalidates the swatch, so the repaint finds it in place.
    // LoadSymbolStyle sets the base of the same chart, so of these two families the one loaded
    // last decides it. Without a control or chart the step is skipped and the rest still loads.
    if (GetControl() && GetControl()->Chart())
        Orv3dSetPaletteBase(GetControl()->Chart(), (long)color);
    ShowColor(dialog, 512, 514, 513, color);
    SetEditLong(511, m_lineStyle->GetWidth());
    if (markChanged)
        SetChanged();
}

void COrvOlePropertyPage::ClearLineStyle()
{
    HWND dialog = GetSafeHwnd();
    SendDlgItemMessageW(dialog, 510, CB_SETCURSEL, (WPARAM)-1, 0);
    // Combo 514 loses its selection and, below, its text too, because ShowColor writes its text
    // directly and that need not match a list entry.
    SendDlgItemMessageW(dialog, 514, CB_SETCURSEL, (WPARAM)-1, 0);
    for (int id : {511, 512, 514})
        SetControlText(dialog, id, L"");
}

void COrvOlePropertyPage::OnLineColorButton() { OrvCommitColorButton(this, LineColor(m_lineStyle)); }
void COrvOlePropertyPage::OnLineColorSelect() { OrvCommitColorSelect(this, LineColor(m_lineStyle)); }
void COrvOlePropertyPage::OnLineColorNameKillFocus() { OrvCommitColorName(this, LineColor(m_lineStyle)); }
void COrvOlePropertyPage::OnLineColorEditKillFocus() { OrvCommitColorEdit(this, LineColor(m_lineStyle)); }

void COrvOlePropertyPage::OnLinePatternSelect()
{
    int pattern;
    // With nothing selected, pattern has no value and the style is left alone.
    if (!m_lineStyle || !SelectedEnumValue(GetSafeHwnd(), 510, kLinePatternEnum, &pattern))
        return;
    m_lineStyle->SetPattern(pattern);
    LoadLineStyle(true);
}

void COrvOlePropertyPage::OnLineWidthKillFocus()
{
    LONG width;
    if (!m_lineStyle || !GetEditLong(511, &width))
        return;
    // Negative input is raised to 0 rather than refused: -3 reaches SetWidth as 0, and the reload
    // replaces the typed text with the stored width.
    m_lineStyle->SetWidth(width < 0 ? 0 : width);
    LoadLineStyle(true);
}

/* --- symbol style ---------------------------------------------------- */

void COrvOlePropertyPage::ShowSymbolStyle(bool show)
{
    bool editable = IsEditable() && m_symbolStyle;
    if (show && editable) {
        // As with the line style, the lists must exist before LoadSymbolStyle selects from them.
        InitEnumCombo(GetSafeHwnd(), OrvEnumTable(kSymbolShapeEnum), 500, true);
        FillColorCombo(GetDlgItem(GetSafeHwnd(), 504), true);
        LoadSymbolStyle(false);
    }
    ShowEnableControls(kSymbolControls, 10, show, editable);
}

// Follows the same steps as LoadLineStyle and relies on the same order: palette base first, then
// the swatch.
void COrvOlePropertyPage::LoadSymbolStyle(bool markChanged)
{
    if (!IsEditable() || !m_symbolStyle)
        return;
    HWND dialog = GetSafeHwnd();
    SelectEnumValue(dialog, 500, kSymbolShapeEnum, m_symbolStyle->GetShape());
    COLORREF color = ShownColor(m_symbolStyle->GetColor());
    if (GetControl() && GetControl()->Chart())
        Orv3dSetPaletteBase(GetControl()->Chart(), (long)color);
    ShowColor(dialog, 502, 504, 503, color);
    SetEditLong(501, m_symbolStyle->GetSize());
    if (markChanged)
        SetChanged();
}

void COrvOlePropertyPage::ClearSymbolStyle()
{
    HWND dialog = GetSafeHwnd();
    // The shape combo needs only its selection removed, while 504 is also emptied as text in the
    // loop below.
    SendDlgItemMessageW(dialog, 500, CB_SETCURSEL, (WPARAM)-1, 0);
    SendDlgItemMessageW(dialog, 504, CB_SETCURSEL, (WPARAM)-1, 0);
    for (int id : {501, 502, 504})
        SetControlText(dialog, id, L"");
}

void COrvOlePropertyPage::OnSymbolColorButton() { OrvCommitColorButton(this, SymbolColor(m_symbolStyle)); }
void COrvOlePropertyPage::OnSymbolColorSelect() { OrvCommitColorSelect(this, SymbolColor(m_symbolStyle)); }
void COrvOlePropertyPage::OnSymbolColorNameKillFocus() { OrvCommitColorName(this, SymbolColor(m_symbolStyle)); }
void COrvOlePropertyPage::OnSymbolColorEditKillFocus() { OrvCommitColorEdit(this, SymbolColor(m_symbolStyle)); }

void COrvOlePropertyPage::OnSymbolShapeSelect()
{
    int shape;
    if (!m_symbolStyle || !SelectedEnumValue(GetSafeHwnd(), 500, kSymbolShapeEnum, &shape))
        return;
    // The value from the enum table is stored, not the list index, so the two need not be equal.
    m_symbolStyle->SetShape(shape);
    LoadSymbolStyle(true);
}

void COrvOlePropertyPage::OnSymbolSizeKillFocus()
{
    LONG size;
    if (!m_symbolStyle || !GetEditLong(501, &size))
        return;
    // Clamped like the line width: -1 is stored as 0, while 0 and above pass through unchanged.
    m_symbolStyle->SetSize(size < 0 ? 0 : size);
    LoadSymbolStyle(true);
}
