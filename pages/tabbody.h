/* How a page's controls sit on the body of its tab control.
 *
 * The tab control lies under the controls its tabs show (kitcontrols.h),
 * and its body need not have the dialog's colour (a themed tab draws it
 * lighter).  Labels, check boxes and group boxes fill their background with
 * the brush their parent answers to WM_CTLCOLORSTATIC / WM_CTLCOLORBTN; a
 * page answers, for such a control lying on the body, a brush made from a
 * picture of the body itself, aligned so that the control repeats exactly
 * the body's pixels behind it.
 *
 * A group box paints only its frame and caption: what lies inside it is
 * left to what lies under it, and the tab control clips itself to the
 * controls above it, so the inside would keep whatever the previous tab
 * drew there.  The page's group boxes therefore fill their inside with the
 * same brush (leaving out the visible controls that lie over them) before
 * they paint themselves.
 */
#ifndef ORV_PAGES_TABBODY_H
#define ORV_PAGES_TABBODY_H

#include <windows.h>

class COrvTabBody {
public:
    COrvTabBody() = default;
    ~COrvTabBody() { Reset(); }
    COrvTabBody(const COrvTabBody&) = delete;
    COrvTabBody& operator=(const COrvTabBody&) = delete;

    /* The brush for `control`, drawing into `dc`, when it is a label, a
     * check box, a radio button, a group box or a push button lying on the
     * body of the tab control `tabs` (a "WvTabControl" window); the dc's
     * brush origin and background colour are set to match the body.  Null
     * for any other control (edits and lists keep their own look) or when
     * the body cannot be pictured. */
    HBRUSH BrushFor(HWND tabs, HWND control, HDC dc);
    /* Forgets the picture (colours or theme changed). */
    void Reset();

    /* Makes the group boxes among the children of `page` fill their inside
     * with the brush their parent gives before they paint (see above). */
    static void KeepGroupBoxesFilled(HWND page);

private:
    bool Picture(HWND inner);

    HBRUSH m_brush = nullptr;
    HBITMAP m_bitmap = nullptr;
    HWND m_inner = nullptr;
    SIZE m_size = {0, 0};
    RECT m_body = {0, 0, 0, 0};      /* where the body was */
    COLORREF m_color = CLR_INVALID;  /* the body's middle */
};

#endif
