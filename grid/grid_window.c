/* grid_window.c -- the grid's window procedure: creation of its children,
 * painting, sizing, focus and destruction. */
#include "grid_internal.h"

#include <stdlib.h>
#include <string.h>
#include <windowsx.h>

/* The static class's own procedure, saved when the first size box is subclassed and shared by all
   grids, as each size box has the same one. */
static WNDPROC static_proc;

/* The size box between the two bars: plain scroll-bar colour. */
static LRESULT CALLBACK sizebox_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    /* Erasing is skipped because WM_PAINT fills the whole client area. */
    if (msg == WM_ERASEBKGND)
        return 1;
    if (msg == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        RECT rc;
        GetClientRect(hwnd, &rc);
        FillRect(dc, &rc, GetSysColorBrush(COLOR_SCROLLBAR));
        EndPaint(hwnd, &ps);
        return 0;
    }
    return CallWindowProcA(static_proc, hwnd, msg, wp, lp);
}

static HWND child(WvGridData *g, const char *cls, DWORD style)
{
    return CreateWindowExA(0, cls, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style,
                           0, 0, 0, 0, g->hwnd, NULL, g->instance, NULL);
}

/* The creation parameter becomes the window's property and is freed at WM_NCDESTROY. Without one,
   -1 makes the window's creation fail. */
static int on_create(HWND hwnd, const CREATESTRUCTA *cs)
{
    WvGridData *g = (WvGridData *)cs->lpCreateParams;
    if (!g)
        return -1;
    /* The handle must be set before the children are made, since child() uses it as their parent. */
    g->hwnd = hwnd;
    SetWindowLongPtrA(hwnd, 0, (LONG_PTR)g);
    HDC dc = GetDC(hwnd);
    TEXTMETRICA tm;
    GetTextMetricsA(dc, &tm);
    ReleaseDC(hwnd, dc);
    /* Kept at 1 or more, so a font that reports 0 cannot give columns no width. */
    g->cw = tm.tmAveCharWidth > 0 ? tm.tmAveCharWidth : 1;
    g->lh = tm.tmHeight + tm.tmExternalLeading;
    g->descent = tm.tmDescent;
    g->row_h = g->lh;
    g->vbar = child(g, "scrollbar", SBS_VERT);
    g->hbar = child(g, "scrollbar", SBS_HORZ);
    g->sizebox = child(g, "static", SS_GRAYRECT);
    if (g->sizebox) {
        WNDPROC old = (WNDPROC)SetWindowLongPtrA(g->sizebox, GWLP_WNDPROC, (LONG_PTR)sizebox_proc);
        if (!static_proc)
            static_proc = old;
    }
    g->editor = wvgrid_create_editor(g);
    RECT rc;
    GetClientRect(hwnd, &rc);
    wvgrid_layout(g, rc.right, rc.bottom);
    return 0;
}

static void on_paint(WvGridData *g)
{
    PAINTSTRUCT ps;
    /* With nothing to update, the editor is not hidden and placed again. */
    if (!GetUpdateRect(g->hwnd, NULL, FALSE)) {
        BeginPaint(g->hwnd, &ps);
        EndPaint(g->hwnd, &ps);
        return;
    }
    /* Hidden before BeginPaint, so that the area it covered joins the update region and is painted
       too. It is placed again after EndPaint. */
    if (g->editor)
        ShowWindow(g->editor, SW_HIDE);
    HDC dc = BeginPaint(g->hwnd, &ps);
    WvGridPaintTo(g->hwnd, dc, &ps.rcPaint);
    HWND children[3] = {g->sizebox, g->vbar, g->hbar};
    for (int i = 0; i < 3; i++)
        if (children[i])
            InvalidateRect(children[i], NULL, TRUE);
    EndPaint(g->hwnd, &ps);
    wvgrid_place_editor(g);
}

static void on_destroy(WvGridData *g)
{
    /* A column resize may still hold its DC when the capture is already gone, so either sign ends
       the mouse action. */
    if (GetCapture() == g->hwnd || wvgrid_state.resize_dc)
        wvgrid_end_mouse(g);
    KillTimer(g->hwnd, WVGRID_TIMER_ID);
    /* wvgrid_state is shared between grids; the focus is cleared only when it names this one. */
    if (wvgrid_state.focused == g->hwnd)
        wvgrid_state.focused = NULL;
}

/* The thumb's position: the bar's 32-bit tracking position when it agrees
 * with the message's 16 bits, else those bits unsigned (a bar that is not
 * being dragged). */
static int thumb_position(HWND bar, int pos16)
{
    SCROLLINFO si;
    memset(&si, 0, sizeof si);
    si.cbSize = sizeof si;
    si.fMask = SIF_TRACKPOS;
    /* The message carries only 16 bits. At position 70000 it says 4464 (70000 - 65536); the bar's
       70000 has the same low bits, so 70000 is returned. */
    if (bar && GetScrollInfo(bar, SB_CTL, &si) && (si.nTrackPos & 0xFFFF) == pos16)
        return si.nTrackPos;
    return pos16;
}

/* Scroll bar codes: by one, by a page, or to the thumb's position. */
static void on_scroll(WvGridData *g, int code, int pos, int rows)
{
    int first = rows ? g->first_row : g->first_col;
    int page = rows ? wvgrid_visible_rows(g) : wvgrid_visible_cols(g);
    /* A window too small for a whole row or column still moves by one. */
    if (page < 1)
        page = 1;
    switch (code) {
    case SB_LINEUP: first--; break;
    case SB_LINEDOWN: first++; break;
    case SB_PAGEUP: first -= page; break;
    case SB_PAGEDOWN: first += page; break;
    case SB_THUMBPOSITION: case SB_THUMBTRACK: first = thumb_position(rows ? g->vbar : g->hbar, pos); break;
    /* Other codes, such as SB_ENDSCROLL, move nothing. */
    default: return;
    }
    if (rows)
        wvgrid_scroll_rows(g, first);
    else
        wvgrid_scroll_cols(g, first);
    /* Paints at once, so the cells follow the thumb while it is dragged. */
    UpdateWindow(g->hwnd);
}

LRESULT CALLBACK WvGridWndProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    /* Handled before the lookup, because this message is what fills the window's slot. Messages
       that come before it, or after WM_NCDESTROY, find the slot empty and get the default
       treatment. */
    if (msg == WM_CREATE)
        return on_create(hwnd, (const CREATESTRUCTA *)lp);
    WvGridData *g = (WvGridData *)GetWindowLongPtrA(hwnd, 0);
    if (!g)
        return DefWindowProcA(hwnd, msg, wp, lp);
    switch (msg) {
    case WM_PAINT:
        on_paint(g);
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_SIZE:
        wvgrid_layout(g, (short)LOWORD(lp), (short)HIWORD(lp));
        return 0;
    case WM_SETFOCUS:
        if (g->editor)
            SetFocus(g->editor);
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTTAB | DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_COMMAND:
        /* A menu or accelerator command has a null lp, which would equal a null editor; hence the
           second test. */
        if ((HWND)lp == g->editor && g->editor && HIWORD(wp) == EN_CHANGE)
            wvgrid_frame(g);
        return 0;
    case WM_KEYDOWN:
        wvgrid_key_down(g, (int)wp);
        return 0;
    case WM_KEYUP:
        wvgrid_key_up((int)wp);
        return 0;
    case WM_LBUTTONDOWN:
        wvgrid_lbutton_down(g, GET_X_LPARAM(lp), GET_Y_LPARAM(lp));
        return 0;
    case WM_LBUTTONUP:
        wvgrid_lbutton_up(g, GET_X_LPARAM(lp), (wp & MK_SHIFT) != 0);
        return 0;
    case WM_LBUTTONDBLCLK:
        wvgrid_enter_typing(g);
        return 0;
    case WM_RBUTTONDOWN:
        wvgrid_rbutton_down(g, GET_X_LPARAM(lp), GET_Y_LPARAM(lp));
        return 0;
    case WM_MOUSEMOVE:
        wvgrid_mouse_move(g, GET_X_LPARAM(lp), GET_Y_LPARAM(lp));
        return 0;
    case WM_TIMER:
        if (wp == WVGRID_TIMER_ID)
            wvgrid_timer(g);
        return 0;
    case WM_CAPTURECHANGED:
        /* lp is the window that gains the capture, so taking it again for this grid does not end
           the action. */
        if ((HWND)lp != hwnd && wvgrid_state.mouse_state != WVGRID_MOUSE_EDITOR)
            wvgrid_end_mouse(g);
        return 0;
    case WM_CANCELMODE:
        if (GetCapture() == hwnd && wvgrid_state.mouse_state != WVGRID_MOUSE_EDITOR)
            wvgrid_end_mouse(g);
        return DefWindowProcA(hwnd, msg, wp, lp);
    case WM_MOUSEACTIVATE:
        return wvgrid_mouse_activate(g);
    case WM_VSCROLL:
    case WM_HSCROLL:
        on_scroll(g, LOWORD(wp), HIWORD(wp), msg == WM_VSCROLL);
        return 0;
    case WM_DESTROY:
        on_destroy(g);
        return 0;
    /* The children are destroyed between WM_DESTROY and this message, so g must live until now for
       what they still send. The slot is cleared before the memory is freed, so no later message
       can reach it. */
    case WM_NCDESTROY:
        SetWindowLongPtrA(hwnd, 0, 0);
        free(g->widths);
        free(g);
        return DefWindowProcA(hwnd, msg, wp, lp);
    default:
        return DefWindowProcA(hwnd, msg, wp, lp);
    }
}
