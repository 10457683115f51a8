/*
 * Paints the title and the black area in place of the static control's own drawing. The message
 * handler supplies a device context and the client rectangle, and the derived class's Paint fills
 * it. For the title, Paint first asks FittingHeight for a font size, then draws with it.
 */
#include "pages/aboutstatics.h"

bool COrvPaintedStatic::OnMessage(UINT message, WPARAM wparam, LPARAM, LRESULT* result)
{
    RECT client;
    if (message == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(GetSafeHwnd(), &ps);
        GetClientRect(GetSafeHwnd(), &client);
        Paint(dc, client);
        EndPaint(GetSafeHwnd(), &ps);
    } else if (message == WM_PRINTCLIENT) {
        // The caller supplies the device context in wparam here, so there is no BeginPaint and
        // EndPaint pair.
        GetClientRect(GetSafeHwnd(), &client);
        Paint((HDC)wparam, client);
    } else {
        return false;
    }
    *result = 0;
    return true;
}

CTitleStatic::CTitleStatic()
{
    ZeroMemory(&m_logFont, sizeof m_logFont);
    m_logFont.lfWeight = 800;
    m_logFont.lfQuality = PROOF_QUALITY;
    m_logFont.lfPitchAndFamily = VARIABLE_PITCH;
}

int CTitleStatic::FittingHeight(HDC dc, const std::wstring& text, const RECT& client) const
{
    int width = client.right - client.left;
    int height = client.bottom - client.top;
    LOGFONTW lf = m_logFont;
    lstrcpynW(lf.lfFaceName, m_faceName.c_str(), LF_FACESIZE);
    /* From the window's height down until the text's width fits. */
    for (int h = height; h > 4; h -= h > 24 ? 2 : 1) {
        // A negative height asks for character height without internal leading, so the full cell
        // height is checked separately below. A window 28 pixels high tries 28, 26, 24, 23 and so
        // on down to 5; 4 is returned unmeasured.
        lf.lfHeight = -h;
        HFONT f = CreateFontIndirectW(&lf);
        HGDIOBJ old = SelectObject(dc, f);
        SIZE extent = {0, 0};
        TEXTMETRICW tm = {};
        GetTextExtentPoint32W(dc, text.c_str(), (int)text.size(), &extent);
        GetTextMetricsW(dc, &tm);
        // The font must be out of the device context before it is deleted.
        SelectObject(dc, old);
        DeleteObject(f);
        if (extent.cx <= width && tm.tmHeight <= height)
            return h;
    }
    return 4;
}

void CTitleStatic::Paint(HDC dc, const RECT& client)
{
    std::wstring text = WindowText();
    /* Transparent: the parent's background for a static shows through. */
    HWND parent = GetParent(GetSafeHwnd());
    HBRUSH back = parent ? (HBRUSH)SendMessageW(parent, WM_CTLCOLORSTATIC, (WPARAM)dc, (LPARAM)GetSafeHwnd()) : nullptr;
    // Filled before the empty text check, so that clearing the title also erases it. The parent's
    // brush is not deleted here.
    FillRect(dc, &client, back ? back : (HBRUSH)(COLOR_BTNFACE + 1));
    if (text.empty())
        return;
    LOGFONTW lf = m_logFont;
    lstrcpynW(lf.lfFaceName, m_faceName.c_str(), LF_FACESIZE);
    lf.lfHeight = -FittingHeight(dc, text, client);
    HFONT f = CreateFontIndirectW(&lf);
    HGDIOBJ old = SelectObject(dc, f);
    int oldMode = SetBkMode(dc, TRANSPARENT);
    RECT r = client;
    DrawTextW(dc, text.c_str(), (int)text.size(), &r, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
    SetBkMode(dc, oldMode);
    SelectObject(dc, old);
    DeleteObject(f);
}

void CBlackStatic::Paint(HDC dc, const RECT& client)
{
    FillRect(dc, &client, (HBRUSH)GetStockObject(BLACK_BRUSH));
}
