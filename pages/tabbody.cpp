/* The tab body's brush for the controls lying on it, and group boxes that
 * fill their inside. */
#include "pages/tabbody.h"

#include <commctrl.h>

#include "pages/kitcontrols.h"

namespace {

const UINT_PTR kGroupBoxSubclass = 0x4F52;  /* the subclass's id */

bool ClassIs(HWND w, const wchar_t* name)
{
    wchar_t cls[32];
    // The comparison ignores case; the buffer cuts a class name after 31 characters.
    return GetClassNameW(w, cls, 32) > 0 && _wcsicmp(cls, name) == 0;
}

/* Text statics and buttons that are not drawn by their owner: they fill
 * their background with the parent's brush. */
bool TakesParentBrush(HWND control)
{
    LONG style = GetWindowLongW(control, GWL_STYLE);
    if (ClassIs(control, L"Static")) {
        LONG type = style & SS_TYPEMASK;
        return type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT || type == SS_SIMPLE ||
               type == SS_LEFTNOWORDWRAP;
    }
    if (ClassIs(control, L"Button"))
        return (style & BS_TYPEMASK) != BS_OWNERDRAW;
    return false;
}

bool IsGroupBox(HWND w)
{
    return ClassIs(w, L"Button") && (GetWindowLongW(w, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
}

/* Fills the box's part of its update region with its parent's brush,
 * leaving out the visible controls that lie over it (a window that holds
 * the whole box lies under it: the tab control). */
void FillInside(HWND box)
{
    HWND parent = GetParent(box);
    if (!parent)
        return;
    HRGN update = CreateRectRgn(0, 0, 0, 0);
    if (!update)
        return;
    // Must be read before the button's own WM_PAINT handling, which validates the region. An empty
    // region leaves nothing to fill.
    if (GetUpdateRgn(box, update, FALSE) == NULLREGION) {
        DeleteObject(update);
        return;
    }
    HDC dc = GetDC(box);
    if (!dc) {
        DeleteObject(update);
        return;
    }
    // SelectClipRgn works on a copy, so the region can be deleted at once.
    SelectClipRgn(dc, update);
    DeleteObject(update);
    RECT boxRect;
    GetWindowRect(box, &boxRect);
    for (HWND s = GetWindow(parent, GW_CHILD); s; s = GetWindow(s, GW_HWNDNEXT)) {
        if (s == box || !IsWindowVisible(s))
            continue;
        RECT r, overlap;
        GetWindowRect(s, &r);
        if (!IntersectRect(&overlap, &r, &boxRect))
            continue;
        // A sibling that holds the whole box is its background and is not cut out. For a box from
        // 20,40 to 120,90, a tab control from 0,0 to 300,200 is passed over, while an edit inside
        // the box is excluded.
        if (r.left <= boxRect.left && r.top <= boxRect.top && r.right >= boxRect.right && r.bottom >= boxRect.bottom)
            continue;
        MapWindowPoints(nullptr, box, reinterpret_cast<POINT*>(&overlap), 2);
        ExcludeClipRect(dc, overlap.left, overlap.top, overlap.right, overlap.bottom);
    }
    // The parent is asked in the same way as by the control itself, so the inside matches the
    // background of the caption.
    HBRUSH brush = (HBRUSH)SendMessageW(parent, WM_CTLCOLORSTATIC, (WPARAM)dc, (LPARAM)box);
    if (!brush)
        brush = GetSysColorBrush(COLOR_BTNFACE);
    RECT client;
    GetClientRect(box, &client);
    FillRect(dc, &client, brush);
    ReleaseDC(box, dc);
}

LRESULT CALLBACK GroupBoxProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id, DWORD_PTR)
{
    // The fill comes before the default painting, which then draws the frame and the caption over
    // it.
    if (message == WM_PAINT && IsWindowVisible(hwnd))
        FillInside(hwnd);
    else if (message == WM_NCDESTROY)
        RemoveWindowSubclass(hwnd, GroupBoxProc, id);
    return DefSubclassProc(hwnd, message, wparam, lparam);
}

}  // namespace

// Frees brush and bitmap and clears the values Picture compares, so that the next request paints a
// new picture.
void COrvTabBody::Reset()
{
    if (m_brush)
        DeleteObject(m_brush);
    if (m_bitmap)
        DeleteObject(m_bitmap);
    m_brush = nullptr;
    m_bitmap = nullptr;
    m_inner = nullptr;
    m_size = SIZE{0, 0};
    m_body = RECT{0, 0, 0, 0};
}

/* A picture of the inner tab control's client area as it paints itself. */
bool COrvTabBody::Picture(HWND inner)
{
    RECT client;
    GetClientRect(inner, &client);
    SIZE size = {client.right - client.left, client.bottom - client.top};
    RECT body = client;
    SendMessageW(inner, TCM_ADJUSTRECT, FALSE, (LPARAM)&body);
    // The picture is kept as long as window, client size and body rectangle are the same.
    if (m_brush && m_inner == inner && m_size.cx == size.cx && m_size.cy == size.cy && EqualRect(&m_body, &body))
        return true;
    Reset();
    if (size.cx <= 0 || size.cy <= 0)
        return false;
    HDC screen = GetDC(inner);
    if (!screen)
        return false;
    HDC mem = CreateCompatibleDC(screen);
    HBITMAP bitmap = mem ? CreateCompatibleBitmap(screen, size.cx, size.cy) : nullptr;
    ReleaseDC(inner, screen);
    // A failed memory DC also leaves the bitmap null, so one test covers both.
    if (!bitmap) {
        if (mem)
            DeleteDC(mem);
        return false;
    }
    HGDIOBJ old = SelectObject(mem, bitmap);
    // Gives a defined colour to pixels the tab control does not paint.
    FillRect(mem, &client, GetSysColorBrush(COLOR_BTNFACE));
    SendMessageW(inner, WM_PRINTCLIENT, (WPARAM)mem, PRF_CLIENT | PRF_ERASEBKGND);
    // The pixel in the middle of the body gives the text background colour: a body from 4,24 to
    // 204,124 is sampled at 104,74.
    POINT middle = {(body.left + body.right) / 2, (body.top + body.bottom) / 2};
    m_color = GetPixel(mem, middle.x, middle.y);
    // The bitmap must be out of the DC before it can be deleted.
    SelectObject(mem, old);
    DeleteDC(mem);
    m_brush = CreatePatternBrush(bitmap);
    if (!m_brush || m_color == CLR_INVALID) {
        // Not yet held in m_bitmap, so Reset would not free it.
        DeleteObject(bitmap);
        Reset();
        return false;
    }
    m_bitmap = bitmap;
    m_inner = inner;
    m_size = size;
    m_body = body;
    return true;
}

// Gives a control the part of the tab's picture that lies under it. The brush stays owned by this
// object and is replaced when the picture is, so the caller must not delete it.
HBRUSH COrvTabBody::BrushFor(HWND tabs, HWND control, HDC dc)
{
    if (!tabs || !control || !dc || !OrvIsWindowOfClass(tabs, ORV_TAB_CONTROL_CLASS) || !TakesParentBrush(control))
        return nullptr;
    HWND inner = GetWindow(tabs, GW_CHILD);
    if (!inner || !IsWindowVisible(tabs))
        return nullptr;
    RECT body;
    GetClientRect(inner, &body);
    SendMessageW(inner, TCM_ADJUSTRECT, FALSE, (LPARAM)&body);
    RECT r;
    GetWindowRect(control, &r);
    MapWindowPoints(nullptr, inner, reinterpret_cast<POINT*>(&r), 2);
    POINT middle = {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    // Only the control's middle has to lie in the body, so a control that overhangs the edge still
    // gets the brush.
    if (!PtInRect(&body, middle) || !Picture(inner))
        return nullptr;
    POINT origin = {0, 0};
    MapWindowPoints(control, inner, &origin, 1);
    // Shifts the pattern so that it lines up with the tab: for a control at 20,40 the origin
    // becomes -20,-40, and its first pixel shows the picture's pixel at 20,40.
    SetBrushOrgEx(dc, -origin.x, -origin.y, nullptr);
    SetBkColor(dc, m_color);
    return m_brush;
}

// May be called repeatedly, as setting a subclass again with the same procedure and id adds no
// second one. A null page is skipped.
void COrvTabBody::KeepGroupBoxesFilled(HWND page)
{
    for (HWND c = page ? GetWindow(page, GW_CHILD) : nullptr; c; c = GetWindow(c, GW_HWNDNEXT))
        if (IsGroupBox(c))
            SetWindowSubclass(c, GroupBoxProc, kGroupBoxSubclass, 0);
}
