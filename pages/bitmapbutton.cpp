#include "pages/bitmapbutton.h"

#include <string>

#include "classlib/module.h"

CBitmapButton::~CBitmapButton()
{
    Free();
}

void CBitmapButton::Free()
{
    for (HBITMAP& b : m_bitmaps) {
        if (b)
            DeleteObject(b);
        b = nullptr;
    }
}

bool CBitmapButton::AutoLoad(UINT id, HWND parent)
{
    Free();
    m_hwnd = GetDlgItem(parent, id);
    if (!m_hwnd)
        return false;
    wchar_t caption[64] = L"";
    GetWindowTextW(m_hwnd, caption, 60);
    static const wchar_t suffix[COUNT] = {L'U', L'D', L'F', L'X'};
    for (int i = 0; i < COUNT; i++) {
        std::wstring name = std::wstring(caption) + suffix[i];
        m_bitmaps[i] = (HBITMAP)LoadImageW(OrvResourceHandle(), name.c_str(), IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR);
    }
    LONG style = GetWindowLongW(m_hwnd, GWL_STYLE);
    SetWindowLongW(m_hwnd, GWL_STYLE, (style & ~BS_TYPEMASK) | BS_OWNERDRAW);
    InvalidateRect(m_hwnd, nullptr, TRUE);
    return m_bitmaps[UP] != nullptr;
}

void CBitmapButton::DrawItem(const DRAWITEMSTRUCT* item)
{
    if (!item)
        return;
    HBITMAP b = m_bitmaps[UP];
    if ((item->itemState & ODS_SELECTED) && m_bitmaps[DOWN])
        b = m_bitmaps[DOWN];
    else if ((item->itemState & ODS_FOCUS) && m_bitmaps[FOCUS])
        b = m_bitmaps[FOCUS];
    else if ((item->itemState & ODS_DISABLED) && m_bitmaps[DISABLED])
        b = m_bitmaps[DISABLED];
    const RECT& r = item->rcItem;
    if (!b) {
        FillRect(item->hDC, &r, (HBRUSH)(COLOR_BTNFACE + 1));
        return;
    }
    BITMAP info = {};
    GetObjectW(b, sizeof info, &info);
    HDC mem = CreateCompatibleDC(item->hDC);
    HGDIOBJ old = SelectObject(mem, b);
    SetStretchBltMode(item->hDC, COLORONCOLOR);
    StretchBlt(item->hDC, r.left, r.top, r.right - r.left, r.bottom - r.top, mem, 0, 0, info.bmWidth,
               info.bmHeight, SRCCOPY);
    SelectObject(mem, old);
    DeleteDC(mem);
}
