/* "WvTabControl": a window holding a system tab control that fills it.
 * Tab messages (TCM_*) sent to it reach the inner control; the inner
 * control's change of selection reaches the parent as WM_COMMAND code 5 and
 * as WM_NOTIFY -551 (and -552 before it), both from this window. */
#include "pages/kitcontrols.h"
#include "pages/tabs.h"

#include <commctrl.h>

// Wraps the system tab control in a window of its own class and gives the pages a small handle
// class to drive it. TabProc creates the inner control on WM_CREATE, keeps its handle in the
// window's extra bytes and from then on passes size, font, focus and enabling down to it. The
// COrvTabs methods send their messages to the outer window, which hands them on, so they need no
// knowledge of the inner one. Without an attached window they do nothing or answer false, 0, -1 or
// an empty text.
const wchar_t ORV_TAB_CONTROL_CLASS[] = L"WvTabControl";

namespace {

// Null until WM_CREATE has stored the handle, so callers check it before use. The window class
// must reserve room for a pointer at offset 0.
HWND Inner(HWND outer)
{
    return (HWND)GetWindowLongPtrW(outer, 0);
}

LRESULT ForwardTabNotify(HWND outer, const NMHDR* inner)
{
    HWND parent = GetParent(outer);
    UINT id = (UINT)GetDlgCtrlID(outer);
    // The header is built anew with the outer window and its id, because the parent knows only
    // that window, not the inner control with id 1.
    NMHDR hdr = {outer, id, inner->code};
    // The parent's answer must travel back here: a nonzero result keeps the tab control on its
    // present tab.
    if ((int)inner->code == ORV_TABN_SELCHANGING)
        return SendMessageW(parent, WM_NOTIFY, id, (LPARAM)&hdr);
    if ((int)inner->code == ORV_TABN_SELCHANGE) {
        SendMessageW(parent, WM_COMMAND, MAKEWPARAM(id, ORV_TABN_SELCHANGE_COMMAND), (LPARAM)outer);
        SendMessageW(parent, WM_NOTIFY, id, (LPARAM)&hdr);
        return 0;
    }
    /* Clicks, focus and the rest keep their codes. */
    return SendMessageW(parent, WM_NOTIFY, id, (LPARAM)&hdr);
}

LRESULT CALLBACK TabProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam)
{
    switch (message) {
    case WM_CREATE: {
        const CREATESTRUCTW* cs = reinterpret_cast<const CREATESTRUCTW*>(lparam);
        // Clipping siblings keeps this window from painting over the controls that lie above it.
        // WS_EX_CONTROLPARENT lets the dialog's Tab key handling reach the inner control, which
        // carries WS_TABSTOP.
        SetWindowLongPtrW(hwnd, GWL_STYLE, GetWindowLongPtrW(hwnd, GWL_STYLE) | WS_CLIPSIBLINGS);
        SetWindowLongPtrW(hwnd, GWL_EXSTYLE, GetWindowLongPtrW(hwnd, GWL_EXSTYLE) | WS_EX_CONTROLPARENT);
        HWND inner = CreateWindowExW(0, WC_TABCONTROLW, L"",
                                     WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP, 0, 0, cs->cx,
                                     cs->cy, hwnd, (HMENU)1, cs->hInstance, nullptr);
        // Answering -1 to WM_CREATE makes the creation of the outer window fail as well.
        if (!inner)
            return -1;
        SetWindowLongPtrW(hwnd, 0, (LONG_PTR)inner);
        HWND parent = GetParent(hwnd);
        HFONT font = parent ? (HFONT)SendMessageW(parent, WM_GETFONT, 0, 0) : nullptr;
        if (font)
            SendMessageW(inner, WM_SETFONT, (WPARAM)font, FALSE);
        return 0;
    }
    case WM_SIZE:
        if (HWND inner = Inner(hwnd))
            MoveWindow(inner, 0, 0, LOWORD(lparam), HIWORD(lparam), TRUE);
        return 0;
    // The inner control answers these, so that the font in use and the keys it wants are its own.
    case WM_SETFONT:
    case WM_GETFONT:
    case WM_GETDLGCODE:
        if (HWND inner = Inner(hwnd))
            return SendMessageW(inner, message, wparam, lparam);
        return 0;
    case WM_SETFOCUS:
        if (HWND inner = Inner(hwnd))
            SetFocus(inner);
        return 0;
    case WM_ENABLE:
        if (HWND inner = Inner(hwnd))
            EnableWindow(inner, (BOOL)wparam);
        return 0;
    case WM_ERASEBKGND:
        return 1;  /* the inner control covers the window */
    case WM_NOTIFY: {
        const NMHDR* hdr = reinterpret_cast<const NMHDR*>(lparam);
        if (hdr && hdr->hwndFrom == Inner(hwnd))
            return ForwardTabNotify(hwnd, hdr);
        return 0;
    }
    // Asks the inner control to send the wide character forms of its notifications.
    case WM_NOTIFYFORMAT:
        return NFR_UNICODE;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        return SendMessageW(GetParent(hwnd), message, wparam, lparam);
    default:
        // Covers messages TCM_FIRST to TCM_FIRST + 0xFF. Parameters pass unchanged, so pointers to
        // TCITEMW or RECT reach the inner control as the caller gave them.
        if (message >= TCM_FIRST && message < TCM_FIRST + 0x100) {
            HWND inner = Inner(hwnd);
            return inner ? SendMessageW(inner, message, wparam, lparam) : 0;
        }
        return DefWindowProcW(hwnd, message, wparam, lparam);
    }
}

}  // namespace

bool OrvRegisterTabControlClass(HINSTANCE instance)
{
    return OrvRegisterKitClass(instance, ORV_TAB_CONTROL_CLASS, TabProc);
}

/* --- the wrapper ------------------------------------------------------ */

bool COrvTabs::SubclassDlgItem(UINT id, HWND parent)
{
    return Attach(GetDlgItem(parent, id));
}

// A failed attach also drops the window held before. The handle is borrowed: nothing here destroys
// the window.
bool COrvTabs::Attach(HWND window)
{
    m_hwnd = OrvIsWindowOfClass(window, ORV_TAB_CONTROL_CLASS) ? window : nullptr;
    return m_hwnd != nullptr;
}

void COrvTabs::DeleteAllTabs()
{
    if (m_hwnd)
        SendMessageW(m_hwnd, TCM_DELETEALLITEMS, 0, 0);
}

int COrvTabs::GetTabCount() const
{
    return m_hwnd ? (int)SendMessageW(m_hwnd, TCM_GETITEMCOUNT, 0, 0) : 0;
}

int COrvTabs::InsertTab(int index, const wchar_t* caption)
{
    if (!m_hwnd)
        return -1;
    int count = GetTabCount();
    // With 3 tabs, an index of -1 or 7 becomes 3 and the tab goes to the end.
    if (index < 0 || index > count)
        index = count;
    TCITEMW item = {};
    // The data value is set to 0 explicitly, so GetTabData reads 0 until SetTabData stores
    // something.
    item.mask = TCIF_TEXT | TCIF_PARAM;
    item.pszText = const_cast<wchar_t*>(caption ? caption : L"");
    item.lParam = 0;
    return (int)SendMessageW(m_hwnd, TCM_INSERTITEMW, index, (LPARAM)&item);
}

bool COrvTabs::DeleteTab(int index)
{
    return m_hwnd && SendMessageW(m_hwnd, TCM_DELETEITEM, index, 0) != 0;
}

std::wstring COrvTabs::GetTabText(int index) const
{
    wchar_t buf[256] = L"";
    TCITEMW item = {};
    item.mask = TCIF_TEXT;
    item.pszText = buf;
    item.cchTextMax = 256;
    if (!m_hwnd || !SendMessageW(m_hwnd, TCM_GETITEMW, index, (LPARAM)&item))
        return std::wstring();
    buf[255] = L'\0';
    // The tab control may point pszText at its own text instead of filling the buffer, so the
    // result is read through the item, not from buf. A text copied into buf is cut at 255
    // characters.
    return item.pszText ? item.pszText : L"";
}

bool COrvTabs::SetTabText(int index, const wchar_t* caption)
{
    TCITEMW item = {};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<wchar_t*>(caption ? caption : L"");
    return m_hwnd && SendMessageW(m_hwnd, TCM_SETITEMW, index, (LPARAM)&item) != 0;
}

bool COrvTabs::GetTabData(int index, DWORD* data) const
{
    TCITEMW item = {};
    item.mask = TCIF_PARAM;
    // On failure the caller's value stays untouched.
    if (!m_hwnd || index < 0 || index >= GetTabCount() ||
        !SendMessageW(m_hwnd, TCM_GETITEMW, index, (LPARAM)&item))
        return false;
    *data = (DWORD)item.lParam;
    return true;
}

bool COrvTabs::SetTabData(int index, DWORD data)
{
    TCITEMW item = {};
    item.mask = TCIF_PARAM;
    item.lParam = (LPARAM)data;
    return m_hwnd && index >= 0 && index < GetTabCount() &&
           SendMessageW(m_hwnd, TCM_SETITEMW, index, (LPARAM)&item) != 0;
}

int COrvTabs::GetCurrentTab() const
{
    return m_hwnd ? (int)SendMessageW(m_hwnd, TCM_GETCURSEL, 0, 0) : -1;
}

bool COrvTabs::SetCurrentTab(int index)
{
    // -1 is accepted and clears the selection; with 3 tabs the valid range is -1 to 2.
    if (!m_hwnd || index < -1 || index >= GetTabCount())
        return false;
    SendMessageW(m_hwnd, TCM_SETCURSEL, index, 0);
    return true;
}

bool COrvTabs::GetTabRect(int index, RECT* rect) const
{
    // The inner control sits at 0, 0 of the outer window, so its coordinates hold for the outer
    // client area too.
    return m_hwnd && SendMessageW(m_hwnd, TCM_GETITEMRECT, index, (LPARAM)rect) != 0;
}
