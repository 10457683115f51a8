/* The pages' modal dialogs and their field exchange. */
#include "pages/pagedialog.h"

#include "classlib/module.h"
#include "pages/family_util.h"
#include "pages/pageids.h"
#include "pages/pageutil.h"

namespace {

// Loading formats the value into the edit. Saving parses into a temporary first, so a text that
// does not convert leaves the field as it was. With three number fields holding 12, x and 7, the
// first is stored, the second calls Fail, and the third returns at the Failed check, so one save
// shows one box and keeps the old second and third values.
template <class T>
void ExchangeNumber(COrvDataExchange* dx, int id, T& value, UINT (*parse)(const std::wstring&, T*),
                    std::wstring (*format)(T))
{
    if (!dx || dx->Failed())
        return;
    if (!dx->IsSaving()) {
        SetDlgItemTextW(dx->Dialog(), id, format(value).c_str());
        return;
    }
    T parsed = 0;
    // The parser returns 0 on success, otherwise the string id of the message that Fail shows.
    UINT error = parse(OrvDialogItemText(dx->Dialog(), id), &parsed);
    if (error) {
        dx->Fail(id, error);
        return;
    }
    value = parsed;
}

UINT ParseLong(const std::wstring& text, long* value)
{
    LONG v = 0;
    UINT error = OrvParseEditLong(text, &v);
    if (!error)
        *value = v;
    return error;
}

std::wstring FormatLong(long value) { return std::to_wstring(value); }

}  // namespace

/* --- exchange ------------------------------------------------------------ */

namespace {

int ShowDialogBox(HWND owner, const std::wstring& text, UINT type)
{
    std::wstring caption = OrvAppName();
    return OrvGetPageSeams().messageBox(owner, text.c_str(), caption.c_str(), type);
}

}  // namespace

void COrvDataExchange::Fail(int controlId, UINT stringId)
{
    m_failed = true;
    ShowDialogBox(m_dialog, LoadResString(stringId), MB_OK | MB_ICONEXCLAMATION);
    if (HWND c = GetDlgItem(m_dialog, controlId)) {
        // WM_NEXTDLGCTL lets the dialog manager move the focus and keep its default button in
        // step, which a plain SetFocus would not do. TRUE says that wparam is a window handle.
        SendMessageW(m_dialog, WM_NEXTDLGCTL, (WPARAM)c, TRUE);
        SendMessageW(c, EM_SETSEL, 0, -1);
    }
}

void OrvExchangeText(COrvDataExchange* dx, int id, long& value)
{
    ExchangeNumber<long>(dx, id, value, ParseLong, FormatLong);
}

void OrvExchangeText(COrvDataExchange* dx, int id, double& value)
{
    ExchangeNumber<double>(dx, id, value, OrvParseEditDouble, OrvFormatEditDouble);
}

void OrvExchangeText(COrvDataExchange* dx, int id, std::wstring& value)
{
    if (!dx || dx->Failed())
        return;
    if (dx->IsSaving())
        value = OrvDialogItemText(dx->Dialog(), id);
    else
        SetDlgItemTextW(dx->Dialog(), id, value.c_str());
}

/* --- the dialog ------------------------------------------------------------ */

COrvDialog::~COrvDialog()
{
    // By now the derived part is gone, so the WM_DESTROY sent from here reaches this class's empty
    // OnDestroy and not an override.
    if (m_hwnd && !m_modal)
        DestroyWindow(m_hwnd);
}

// Must run before the window is made: WM_INITDIALOG arrives inside the create call, and a handler
// may already call EndDialog, which reads m_modal. Clearing the old result also lets one object be
// run again.
void COrvDialog::Start(bool modal)
{
    m_modal = modal;
    m_ended = false;
    m_result = 0;
}

INT_PTR COrvDialog::DoModal(HWND owner)
{
    Start(true);
    // When the dialog cannot be run, the -1 of DialogBoxParamW goes to the caller while Result()
    // stays 0.
    INT_PTR r = DialogBoxParamW(OrvResourceHandle(), MAKEINTRESOURCEW(m_templateId), owner, DialogProc,
                                (LPARAM)this);
    m_modal = false;
    return r;
}

HWND COrvDialog::Create(HWND owner, bool show)
{
    Start(false);
    HWND hwnd = CreateDialogParamW(OrvResourceHandle(), MAKEINTRESOURCEW(m_templateId), owner, DialogProc,
                                   (LPARAM)this);
    // A dialog that ended itself during WM_INITDIALOG has already destroyed its window, so there
    // is nothing to show.
    if (hwnd && show && !m_ended)
        ShowWindow(hwnd, SW_SHOW);
    return hwnd;
}

int COrvDialog::MessageBoxId(UINT stringId, UINT type)
{
    return ShowDialogBox(m_hwnd, LoadResString(stringId), type);
}

int COrvDialog::MessageBoxText(const std::wstring& text, UINT type)
{
    return ShowDialogBox(m_hwnd, text, type);
}

bool COrvDialog::UpdateData(bool saving)
{
    if (!m_hwnd)
        return false;
    COrvDataExchange dx(m_hwnd, saving);
    DoDataExchange(&dx);
    return !dx.Failed();
}

bool COrvDialog::OnInitDialog()
{
    UpdateData(false);
    return true;
}

void COrvDialog::OnOK()
{
    // On failure the dialog stays open, but fields exchanged before the failing one already hold
    // their new values.
    if (UpdateData(true))
        EndDialog(IDOK);
}

void COrvDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void COrvDialog::EndDialog(INT_PTR result)
{
    // Stored before the window goes, because DestroyWindow runs OnDestroy and clears m_hwnd before
    // it returns. Without a window only the result is recorded.
    m_result = result;
    m_ended = true;
    if (!m_hwnd)
        return;
    if (m_modal)
        ::EndDialog(m_hwnd, result);
    else
        DestroyWindow(m_hwnd);
}

bool COrvDialog::OnCommand(WORD id, WORD code, HWND)
{
    // Enter and Esc also pass this test: the dialog manager sends them as IDOK and IDCANCEL with
    // the code BN_CLICKED.
    if (code != BN_CLICKED)
        return false;
    if (id == IDOK) {
        OnOK();
        return true;
    }
    if (id == IDCANCEL) {
        OnCancel();
        return true;
    }
    return false;
}

bool COrvDialog::OnMessage(UINT, WPARAM, LPARAM, LRESULT*)
{
    return false;
}

INT_PTR CALLBACK COrvDialog::DialogProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam)
{
    COrvDialog* self = nullptr;
    if (message == WM_INITDIALOG) {
        self = reinterpret_cast<COrvDialog*>(lparam);
        SetWindowLongPtrW(hwnd, DWLP_USER, (LONG_PTR)self);
        if (self)
            self->m_hwnd = hwnd;
    } else {
        self = reinterpret_cast<COrvDialog*>(GetWindowLongPtrW(hwnd, DWLP_USER));
    }
    // Messages such as WM_SETFONT come before WM_INITDIALOG, when no object is attached yet; they
    // get the default handling.
    if (!self)
        return FALSE;
    INT_PTR r = FALSE;
    /* Nothing thrown leaves the dialog procedure. */
    try {
        r = self->Route(message, wparam, lparam);
    } catch (...) {
        r = FALSE;
    }
    // WM_NCDESTROY is the window's last message. Clearing m_hwnd here keeps the destructor and
    // EndDialog from using a dead handle. The object must outlive its window, since it is still
    // written to after Route.
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(hwnd, DWLP_USER, 0);
        self->m_hwnd = nullptr;
    }
    return r;
}

INT_PTR COrvDialog::Route(UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_INITDIALOG:
        return OnInitDialog() ? TRUE : FALSE;
    case WM_COMMAND:
        return OnCommand(LOWORD(wparam), HIWORD(wparam), (HWND)lparam) ? TRUE : FALSE;
    case WM_DESTROY:
        OnDestroy();
        return FALSE;
    default: {
        LRESULT result = 0;
        if (!OnMessage(message, wparam, lparam, &result))
            return FALSE;
        // A dialog procedure returns only whether it handled the message; the message's own result
        // travels through DWLP_MSGRESULT.
        SetWindowLongPtrW(m_hwnd, DWLP_MSGRESULT, result);
        return TRUE;
    }
    }
}
