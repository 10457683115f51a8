/* The statics of the general page's About tab: the product title painted
 * in a bold serif font that fits its window, and a plain black area. */
#ifndef ORV_PAGES_ABOUTSTATICS_H
#define ORV_PAGES_ABOUTSTATICS_H

#include <windows.h>

#include <string>

#include "pages/subclasswnd.h"

/* A static whose painting the class takes over (the window stays the dialog's). */
class COrvPaintedStatic : public COrvSubclassedWnd {
protected:
    virtual void Paint(HDC dc, const RECT& client) = 0;
    bool OnMessage(UINT message, WPARAM wparam, LPARAM lparam, LRESULT* result) override;
};

/* The title: its window text on one line, vertically centred, on a
 * transparent background, in "Times New Roman" of weight 800 as tall as
 * fits the window. */
class CTitleStatic : public COrvPaintedStatic {
public:
    CTitleStatic();
    std::wstring m_faceName = L"Times New Roman";
    LOGFONTW m_logFont;

    /* The font height (pixels) at which `text` fits a rectangle. */
    int FittingHeight(HDC dc, const std::wstring& text, const RECT& client) const;

protected:
    void Paint(HDC dc, const RECT& client) override;
};

/* Paints its client rectangle black and nothing else. */
class CBlackStatic : public COrvPaintedStatic {
protected:
    void Paint(HDC dc, const RECT& client) override;
};

#endif
