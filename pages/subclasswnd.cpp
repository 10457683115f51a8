/*
 * Puts a class's OnMessage in front of a dialog control's window procedure. SubclassDlgItem stores
 * the object as a window property and replaces the procedure; Proc finds the object by that
 * property and passes on what OnMessage does not handle; Detach undoes both.
 */
#include "pages/subclasswnd.h"

namespace {

const wchar_t kSubclassProp[] = L"OrvSubclassedWnd";

}  // namespace

COrvSubclassedWnd::~COrvSubclassedWnd()
{
    Detach();
}

bool COrvSubclassedWnd::SubclassDlgItem(UINT id, HWND parent)
{
    Detach();
    HWND w = GetDlgItem(parent, id);
    if (!w)
        return false;
    m_hwnd = w;
    // Set before the procedure is replaced, since Proc needs it from its first message on.
    SetPropW(w, kSubclassProp, this);
    m_oldProc = (WNDPROC)SetWindowLongPtrW(w, GWLP_WNDPROC, (LONG_PTR)Proc);
    InvalidateRect(w, nullptr, TRUE);
    return true;
}

void COrvSubclassedWnd::Detach()
{
    if (!m_hwnd)
        return;
    if (IsWindow(m_hwnd)) {
        SetWindowLongPtrW(m_hwnd, GWLP_WNDPROC, (LONG_PTR)m_oldProc);
        RemovePropW(m_hwnd, kSubclassProp);
    }
    m_hwnd = nullptr;
    m_oldProc = nullptr;
}

std::wstring COrvSubclassedWnd::WindowText() const
{
    if (!m_hwnd)
        return std::wstring();
    int n = GetWindowTextLengthW(m_hwnd);
    // One character more than the text makes room for the terminating null, which the resize below
    // drops.
    std::wstring text(n > 0 ? n + 1 : 1, L'\0');
    n = GetWindowTextW(m_hwnd, &text[0], (int)text.size());
    text.resize(n > 0 ? n : 0);
    return text;
}

LRESULT CALLBACK COrvSubclassedWnd::Proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam)
{
    COrvSubclassedWnd* self = static_cast<COrvSubclassedWnd*>(GetPropW(hwnd, kSubclassProp));
    if (!self)
        return DefWindowProcW(hwnd, message, wparam, lparam);
    // Kept in a local, because Detach clears m_oldProc before the last message is passed on.
    WNDPROC old = self->m_oldProc;
    if (message == WM_NCDESTROY) {
        self->Detach();
        return CallWindowProcW(old, hwnd, message, wparam, lparam);
    }
    LRESULT result = 0;
    if (self->OnMessage(message, wparam, lparam, &result))
        return result;
    return CallWindowProcW(old, hwnd, message, wparam, lparam);
}
