/* "Smooth Data". */
#include "pages/smoothdlg.h"

#include "pages/pageids.h"
#include "pages/pageutil.h"

namespace {

/* The range message with its two bounds. */
std::wstring RangeMessage(double low, double high)
{
    std::wstring text = LoadResString(ORV_IDS_PARSE_REAL_RANGE);
    size_t at = text.find(L"%1");
    // A text without the placeholder stays as it is, so the message still appears, only without
    // that bound.
    if (at != std::wstring::npos)
        text.replace(at, 2, OrvFormatEditDouble(low));
    at = text.find(L"%2");
    if (at != std::wstring::npos)
        text.replace(at, 2, OrvFormatEditDouble(high));
    return text;
}

}  // namespace

bool CSmoothDataDlg::OnInitDialog()
{
    SetWindowTextW(Item(ORV_IDC_SMOOTH_WEIGHT), OrvFormatEditDouble(m_weight).c_str());
    return true;
}

bool CSmoothDataDlg::OnCommand(WORD id, WORD code, HWND control)
{
    if (id != IDOK)
        return COrvDialog::OnCommand(id, code, control);
    double weight = 0.0;
    UINT error = OrvParseEditDouble(OrvDialogItemText(GetSafeHwnd(), ORV_IDC_SMOOTH_WEIGHT), &weight);
    if (error) {
        MessageBoxId(error, MB_OK | MB_ICONEXCLAMATION);
    } else if (weight < 0.0 || weight > 1.0) {
        MessageBoxText(RangeMessage(0.0, 1.0), MB_OK | MB_ICONEXCLAMATION);
    } else {
        // Stored only for a valid weight, so Weight() keeps its earlier value after a refused
        // entry. The bounds 0 and 1 pass, 1.5 does not.
        m_weight = weight;
        EndDialog(IDOK);
        return true;
    }
    // Both refusals end here: the range 0 to -1 selects the whole text for retyping, and returning
    // true without the base class leaves the dialog open.
    HWND edit = Item(ORV_IDC_SMOOTH_WEIGHT);
    SetFocus(edit);
    SendMessageW(edit, EM_SETSEL, 0, -1);
    return true;
}
