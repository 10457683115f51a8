/*
 * Makes a static control look and act as a hyperlink once SubclassDlgItem has attached it. The
 * page passes on the colour message, which prepares font and colours, and the click, which opens
 * the target; the cursor message arrives through the subclass procedure.
 */
#include "pages/staticlink.h"

#include "classlib/module.h"
#include "pages/pageseams.h"

CStaticLink::CStaticLink()
{
    m_cursor = LoadCursorW(nullptr, (LPCWSTR)IDC_HAND);
    if (!m_cursor)
        m_cursor = LoadCursorW(OrvResourceHandle(), MAKEINTRESOURCEW(ORV_IDC_LINK_HAND));
}

CStaticLink::~CStaticLink()
{
    // Detached while the object is still a whole CStaticLink, so that no message reaches OnMessage
    // once its members are gone.
    Detach();
    if (m_font)
        DeleteObject(m_font);
}

HBRUSH CStaticLink::OnCtlColor(HDC dc)
{
    if (!GetSafeHwnd())
        return nullptr;
    LONG style = GetWindowLongW(GetSafeHwnd(), GWL_STYLE);
    // A static control sends STN_CLICKED only when it has SS_NOTIFY.
    if (!(style & SS_NOTIFY))
        SetWindowLongW(GetSafeHwnd(), GWL_STYLE, style | SS_NOTIFY);
    LONG type = style & SS_TYPEMASK;
    if (type != SS_LEFT && type != SS_CENTER && type != SS_RIGHT)
        return nullptr;
    if (!m_font) {
        HFONT current = (HFONT)SendMessageW(GetSafeHwnd(), WM_GETFONT, 0, 0);
        LOGFONTW lf = {};
        if (!current || !GetObjectW(current, sizeof lf, &lf))
            GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof lf, &lf);
        lf.lfUnderline = TRUE;
        m_font = CreateFontIndirectW(&lf);
    }
    if (m_font)
        SelectObject(dc, m_font);
    SetTextColor(dc, m_visited ? m_colorVisited : m_colorUnvisited);
    SetBkMode(dc, TRANSPARENT);
    return (HBRUSH)GetStockObject(HOLLOW_BRUSH);
}

void CStaticLink::OnClicked()
{
    if (!GetSafeHwnd())
        return;
    // The text is kept as the target from the first click on, so a later change of the text does
    // not change the target.
    if (m_link.empty())
        m_link = WindowText();
    if (m_link.empty() || !OrvGetPageSeams().shellOpen(GetParent(GetSafeHwnd()), m_link.c_str())) {
        OrvGetPageSeams().messageBeep(0);
        return;
    }
    m_visited = true;
    InvalidateRect(GetSafeHwnd(), nullptr, TRUE);
}

bool CStaticLink::OnMessage(UINT message, WPARAM, LPARAM, LRESULT* result)
{
    if (message != WM_SETCURSOR || !m_cursor)
        return false;
    SetCursor(m_cursor);
    *result = TRUE;
    return true;
}
