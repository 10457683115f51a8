/* The data entry dialogs' shared fields. */
#include "pages/dataentrydlg.h"

#include <cwchar>

#include "objects/data.h"
#include "pages/pageids.h"
#include "pages/pageutil.h"

COrvDataEntryDialog::COrvDataEntryDialog(UINT templateId) : COrvDialog(templateId)
{
    INITCOMMONCONTROLSEX icc = {sizeof icc, ICC_UPDOWN_CLASS};
    InitCommonControlsEx(&icc);
}

void COrvDataEntryDialog::ShowDouble(int id, double value)
{
    SetWindowTextW(Item(id), OrvFormatEditDouble(value).c_str());
}

void COrvDataEntryDialog::ShowLong(int id, long value)
{
    SetWindowTextW(Item(id), std::to_wstring(value).c_str());
}

bool COrvDataEntryDialog::ReadDouble(int id, double* value)
{
    HWND edit = Item(id);
    if (!edit || !SendMessageW(edit, EM_GETMODIFY, 0, 0))
        return false;
    UINT error = OrvParseEditDouble(OrvDialogItemText(GetSafeHwnd(), id), value);
    if (error) {
        MessageBoxId(error, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    SendMessageW(edit, EM_SETMODIFY, FALSE, 0);
    return true;
}

bool COrvDataEntryDialog::ReadLong(int id, long* value)
{
    HWND edit = Item(id);
    if (!edit || !SendMessageW(edit, EM_GETMODIFY, 0, 0))
        return false;
    LONG read = 0;
    UINT error = OrvParseEditLong(OrvDialogItemText(GetSafeHwnd(), id), &read);
    if (error) {
        MessageBoxId(error, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    SendMessageW(edit, EM_SETMODIFY, FALSE, 0);
    *value = read;
    return true;
}

void COrvDataEntryDialog::SetUpDownRange(int id, long low, long high)
{
    HWND updown = Item(id);
    SendMessageW(updown, UDM_SETRANGE, 0, MAKELPARAM((short)(high > 32767 ? 32767 : high), (short)low));
    SendMessageW(updown, UDM_SETRANGE32, (WPARAM)low, (LPARAM)high);
}

bool COrvDataEntryDialog::ApplyHoleValue(int id)
{
    double hole = 0.0;
    if (!ReadDouble(id, &hole))
        return false;
    const BOOL batched = m_data->GetIsBatched();
    const double old = m_data->GetHoleValue();
    bool changed = Change([&] {
        m_data->SetIsBatched(TRUE);
        wchar_t text[512];
        std::swprintf(text, 512, LoadResString(ORV_IDS_CHANGE_HOLES).c_str(), old, hole);
        if (MessageBoxText(text, MB_YESNO | MB_ICONQUESTION) == IDYES) {
            HCURSOR was = SetCursor(LoadCursorW(nullptr, (LPCWSTR)IDC_WAIT));
            long count = m_data->UpdateDataValue(old, hole);
            SetCursor(was);
            if (count > 0)
                std::swprintf(text, 512, LoadResString(ORV_IDS_ITEMS_UPDATED).c_str(), count);
            else
                std::swprintf(text, 512, LoadResString(ORV_IDS_NO_ITEMS_UPDATED).c_str(), old);
            MessageBoxText(text, MB_OK | MB_ICONINFORMATION);
        }
        m_data->SetHoleValue(hole);
    });
    /* Back as it was, also after a failure (which the setter may raise
     * again: it was shown already). */
    std::wstring ignored;
    OrvRunGuarded([&] { m_data->SetIsBatched(batched); }, &ignored);
    return changed;
}

LRESULT COrvDataEntryDialog::OnUpDown(const NMUPDOWN* step, int buddyId, long low, long high)
{
    long next = (long)step->iPos + (long)step->iDelta;
    if (next < low || next > high)
        return 1;
    ShowLong(buddyId, next);
    SendMessageW(Item(buddyId), EM_SETMODIFY, TRUE, 0);
    ApplyField(buddyId);
    return 1;
}

bool COrvDataEntryDialog::OnCommand(WORD id, WORD code, HWND control)
{
    if (code == EN_KILLFOCUS) {
        if (m_data)
            ApplyField(id);
        return true;
    }
    return COrvDialog::OnCommand(id, code, control);
}

bool COrvDataEntryDialog::OnMessage(UINT message, WPARAM, LPARAM lparam, LRESULT* result)
{
    if (message != WM_NOTIFY)
        return false;
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lparam);
    int buddy = 0;
    long low = 0, high = 0;
    if (header->code != UDN_DELTAPOS || !m_data || !UpDownOf((int)header->idFrom, &buddy, &low, &high))
        return false;
    *result = OnUpDown(reinterpret_cast<const NMUPDOWN*>(lparam), buddy, low, high);
    return true;
}
