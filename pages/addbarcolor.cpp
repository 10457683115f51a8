/*
 * Runs the dialog that picks a row, a column and a colour for a bar. Colour edits from the swatch,
 * the hex text and the name list all end in m_color, and TakeColor then passes it to the palette
 * and refreshes the controls. The calling page does the choosing and reading, and OnDestroy takes
 * the base colour off the palette.
 */
#include "pages/addbarcolor.h"

#include "driver/palette.h"
#include "pages/adddialog_ids.h"
#include "pages/family_util.h"
#include "pages/orvproppage.h"

CAddBarColorDialog::CAddBarColorDialog() : COrvDialog(ORV_IDD_ADD_BAR_COLOR) {}

void CAddBarColorDialog::DoDataExchange(COrvDataExchange* dx)
{
    OrvExchangeText(dx, ORV_IDC_BAR_ROW, m_row);
    OrvExchangeText(dx, ORV_IDC_BAR_COLUMN, m_column);
}

bool CAddBarColorDialog::OnInitDialog()
{
    bool r = COrvDialog::OnInitDialog();
    // The name list is filled first, so that TakeColor can show the current colour in it.
    FillColorCombo(GetDlgItem(GetSafeHwnd(), ORV_IDC_BAR_NAME), true);
    TakeColor();
    return r;
}

void CAddBarColorDialog::TakeColor()
{
    if (m_chart)
        Orv3dSetPaletteBase(m_chart, (long)m_color);
    orv_family::ShowColor(GetSafeHwnd(), ORV_IDC_BAR_RGB, ORV_IDC_BAR_NAME, ORV_IDC_BAR_SWATCH, m_color);
}

bool CAddBarColorDialog::OnCommand(WORD id, WORD code, HWND control)
{
    COLORREF c = m_color;
    bool read = false;
    if (id == ORV_IDC_BAR_SWATCH && code == BN_CLICKED) {
        // The helpers work on a copy, and m_color changes only when they succeed. read is set
        // either way, so a refused entry is overwritten with the colour still in force.
        if (m_page && m_page->ChooseColor(&c, GetSafeHwnd()))
            m_color = c;
        read = true;
    } else if (id == ORV_IDC_BAR_RGB && code == EN_KILLFOCUS) {
        if (m_page && m_page->ReadHexColorEditWnd(control, &c))
            m_color = c;
        read = true;
    } else if (id == ORV_IDC_BAR_NAME && code == CBN_KILLFOCUS) {
        if (m_page && m_page->ReadColorNameComboWnd(control, &c))
            m_color = c;
        read = true;
    } else if (id == ORV_IDC_BAR_NAME && code == CBN_SELENDOK) {
        if (m_page && m_page->ReadColorComboSelectionWnd(control, &c, true))
            m_color = c;
        read = true;
    }
    if (read) {
        TakeColor();
        return true;
    }
    return COrvDialog::OnCommand(id, code, control);
}

bool CAddBarColorDialog::OnMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result)
{
    if (message != WM_DRAWITEM || wparam != ORV_IDC_BAR_SWATCH)
        return false;
    const DRAWITEMSTRUCT* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
    if (m_page) {
        m_page->DrawColorSwatch(item->hwndItem, item, m_color);
    } else {
        // Without a page the swatch is a plain fill, and no colour (-1) shows as the button face.
        COLORREF fill = m_color == (COLORREF)-1 ? GetSysColor(COLOR_BTNFACE) : m_color;
        HBRUSH brush = CreateSolidBrush(fill);
        FillRect(item->hDC, &item->rcItem, brush);
        DeleteObject(brush);
    }
    *result = TRUE;
    return true;
}

void CAddBarColorDialog::OnDestroy()
{
    // The same -1 that TakeColor passes for no colour, so the edited colour does not outlive the
    // dialog.
    if (m_chart)
        Orv3dSetPaletteBase(m_chart, -1);
}
