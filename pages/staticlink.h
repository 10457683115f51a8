/* CStaticLink: a static text that is a hyperlink.  It is drawn underlined
 * in blue, purple once visited, shows the hand cursor and opens its target
 * (its own text when no target is set) through the shell's "open" verb.
 * Its page reflects WM_CTLCOLORSTATIC (OnCtlColor) and STN_CLICKED
 * (OnClicked) to it. */
#ifndef ORV_PAGES_STATICLINK_H
#define ORV_PAGES_STATICLINK_H

#include <windows.h>

#include <string>

#include "pages/subclasswnd.h"

/* The module's cursor shown when the system has no hand cursor. */
#define ORV_IDC_LINK_HAND 220

class CStaticLink : public COrvSubclassedWnd {
public:
    CStaticLink();
    ~CStaticLink() override;

    /* The reflected colour message: null when the static is no plain text static. */
    HBRUSH OnCtlColor(HDC dc);
    /* The reflected click. */
    void OnClicked();

    COLORREF m_colorUnvisited = RGB(0, 0, 255);
    COLORREF m_colorVisited = RGB(128, 0, 128);
    bool m_visited = false;
    HCURSOR m_cursor = nullptr;
    /* What a click opens; empty: the window's text. */
    std::wstring m_link;
    /* The underlined copy of the window's font (made on the first colour message). */
    HFONT m_font = nullptr;

protected:
    bool OnMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) override;
};

#endif
