/* The font sample: a child window of a page that shows "AaBbYyZz" in the
 * font of the item being edited, centred and clipped to its client area, or
 * a plain button-face area when there is no font to show. */
#ifndef ORV_PAGES_FONTSAMPLE_H
#define ORV_PAGES_FONTSAMPLE_H

#include <windows.h>

/* A font object the sample can show: the GDI font it stands for, or null
 * when it has none. */
class COrvSampleFontSource {
public:
    virtual HFONT SampleFont() = 0;

protected:
    ~COrvSampleFontSource() = default;
};

/* The sample text. */
extern const wchar_t ORV_FONT_SAMPLE_TEXT[];

/* Paints the sample of `font` into `rect` of the device context: without a
 * font, a COLOR_BTNFACE fill; with one, the text centred (integer halves),
 * drawn opaque and clipped to the rectangle in the context's colours. */
void OrvPaintFontSample(HDC dc, const RECT& rect, HFONT font, bool hasFontObject);

class CFontSampleWnd {
public:
    CFontSampleWnd() = default;
    ~CFontSampleWnd();
    CFontSampleWnd(const CFontSampleWnd&) = delete;
    CFontSampleWnd& operator=(const CFontSampleWnd&) = delete;

    /* Takes over painting of a control (the pages use a read-only edit). */
    bool Attach(HWND window);
    bool SubclassDlgItem(UINT id, HWND parent) { return Attach(GetDlgItem(parent, id)); }
    /* Gives the control back (also when the window is destroyed). */
    void Detach();
    HWND GetSafeHwnd() const { return m_hwnd; }

    /* The font object shown, or none (not owned); the caller repaints. */
    void SetFont(COrvSampleFontSource* font) { m_font = font; }
    COrvSampleFontSource* GetFont() const { return m_font; }
    void Invalidate() { if (m_hwnd) InvalidateRect(m_hwnd, nullptr, TRUE); }

private:
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
    void Paint(HDC given);

    HWND m_hwnd = nullptr;
    WNDPROC m_oldProc = nullptr;
    COrvSampleFontSource* m_font = nullptr;
};

#endif
