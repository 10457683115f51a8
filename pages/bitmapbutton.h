/* CBitmapButton: an owner-drawn push button showing bitmaps of the module.
 * AutoLoad takes the bitmaps named after the button's caption: caption +
 * "U" (up, required), "D" (pressed), "F" (focused) and "X" (disabled); a
 * missing optional bitmap falls back to the up one.  The page passes its
 * WM_DRAWITEM for the button to DrawItem. */
#ifndef ORV_PAGES_BITMAPBUTTON_H
#define ORV_PAGES_BITMAPBUTTON_H

#include <windows.h>

class CBitmapButton {
public:
    CBitmapButton() = default;
    ~CBitmapButton();
    CBitmapButton(const CBitmapButton&) = delete;
    CBitmapButton& operator=(const CBitmapButton&) = delete;

    /* Takes the button of `parent` and its caption's bitmaps; false when
     * there is no such button or no up bitmap. */
    bool AutoLoad(UINT id, HWND parent);
    HWND GetSafeHwnd() const { return m_hwnd; }
    void DrawItem(const DRAWITEMSTRUCT* item);
    HBITMAP Bitmap(int which) const { return m_bitmaps[which]; }

    enum { UP, DOWN, FOCUS, DISABLED, COUNT };

private:
    void Free();
    HWND m_hwnd = nullptr;
    HBITMAP m_bitmaps[COUNT] = {};
};

#endif
