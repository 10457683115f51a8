/* Font sample window. */
#include "pages/fontsample.h"

const wchar_t ORV_FONT_SAMPLE_TEXT[] = L"AaBbYyZz";

namespace {
const wchar_t kSelfProp[] = L"OrvFontSampleWnd";
}

void OrvPaintFontSample(HDC dc, const RECT& rect, HFONT font, bool hasFontObject)
{
    // The caller may have a font object whose GDI font is null; that case gets the plain fill too.
    if (!hasFontObject || !font) {
        HBRUSH face = CreateSolidBrush(GetSysColor(COLOR_BTNFACE));
        FillRect(dc, &rect, face);
        DeleteObject(face);
        return;
    }
    HGDIOBJ old = SelectObject(dc, font);
    const int len = (int)wcslen(ORV_FONT_SAMPLE_TEXT);
    SIZE extent = {0, 0};
    GetTextExtentPoint32W(dc, ORV_FONT_SAMPLE_TEXT, len, &extent);
    // A text wider than the rectangle gives a negative half: 40 wide with a text of 60 starts 10
    // left of the edge, and clipping cuts both ends.
    int x = rect.left + (rect.right - rect.left - extent.cx) / 2;
    int y = rect.top + (rect.bottom - rect.top - extent.cy) / 2;
    // The opaque flag fills the whole rectangle with the background colour, so no separate erase
    // is needed.
    ExtTextOutW(dc, x, y, ETO_CLIPPED | ETO_OPAQUE, &rect, ORV_FONT_SAMPLE_TEXT, len, nullptr);
    // The font belongs to the caller, so it must not stay selected in the context.
    SelectObject(dc, old);
}

CFontSampleWnd::~CFontSampleWnd()
{
    Detach();
}

bool CFontSampleWnd::Attach(HWND window)
{
    // One object follows one window at a time. When the new window is not valid, the object is
    // left detached.
    Detach();
    if (!window || !IsWindow(window))
        return false;
    m_hwnd = window;
    // The property goes in before the procedure is swapped, because Proc finds its object through
    // it.
    SetPropW(window, kSelfProp, this);
    m_oldProc = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(window, GWLP_WNDPROC, (LONG_PTR)&Proc));
    return true;
}

void CFontSampleWnd::Detach()
{
    if (!m_hwnd)
        return;
    if (IsWindow(m_hwnd)) {
        // The old procedure is put back before the property goes, the reverse of Attach.
        SetWindowLongPtrW(m_hwnd, GWLP_WNDPROC, (LONG_PTR)m_oldProc);
        RemovePropW(m_hwnd, kSelfProp);
    }
    m_hwnd = nullptr;
    m_oldProc = nullptr;
}

void CFontSampleWnd::Paint(HDC given)
{
    PAINTSTRUCT ps;
    HDC dc = given ? given : BeginPaint(m_hwnd, &ps);
    RECT client;
    GetClientRect(m_hwnd, &client);
    OrvPaintFontSample(dc, client, m_font ? m_font->SampleFont() : nullptr, m_font != nullptr);
    // EndPaint only matches a BeginPaint made here; a context that was passed in stays the
    // caller's.
    if (!given)
        EndPaint(m_hwnd, &ps);
}

LRESULT CALLBACK CFontSampleWnd::Proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam)
{
    CFontSampleWnd* self = static_cast<CFontSampleWnd*>(GetPropW(hwnd, kSelfProp));
    if (!self)
        return DefWindowProcW(hwnd, message, wparam, lparam);
    // Copied first because Detach clears m_oldProc, and WM_NCDESTROY still has to reach the old
    // procedure afterwards.
    WNDPROC old = self->m_oldProc;
    switch (message) {
    case WM_PAINT:
        /* A context in wParam: paint into it (as the system's controls do). */
        self->Paint(reinterpret_cast<HDC>(wparam));
        return 0;
    case WM_NCDESTROY:
        self->Detach();
        return CallWindowProcW(old, hwnd, message, wparam, lparam);
    default:
        return CallWindowProcW(old, hwnd, message, wparam, lparam);
    }
}
