/* grid_editor_proc.c -- the subclassed edit control that edits the current
 * cell in place. */
#include "grid_internal.h"

static WNDPROC edit_proc;

static WvGridData *owner(HWND editor) { return wvgrid_data(GetParent(editor)); }

static int spans_more_than_one(const WvGridData *g)
{
    return g->sel.right - g->sel.left > 1 || g->sel.bottom - g->sel.top > 1;
}

static LRESULT CALLBACK editor_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    WvGridData *g = owner(hwnd);
    if (!g)
        return CallWindowProcA(edit_proc, hwnd, msg, wp, lp);
    switch (msg) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
        LRESULT res = CallWindowProcA(edit_proc, hwnd, msg, wp, lp);
        if (msg == WM_SETFOCUS)
            wvgrid_state.focused = g->hwnd;
        else if (wvgrid_state.focused == g->hwnd)
            wvgrid_state.focused = NULL;
        if (spans_more_than_one(g))
            InvalidateRect(g->hwnd, NULL, FALSE);
        wvgrid_frame(g);
        if (msg == WM_SETFOCUS)
            wvgrid_place_editor(g);
        return res;
    }
    default:
        return CallWindowProcA(edit_proc, hwnd, msg, wp, lp);
    }
}

HWND wvgrid_create_editor(WvGridData *g)
{
    HWND e = CreateWindowExA(0, "edit", "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | ES_AUTOHSCROLL,
                             0, 0, 0, 0, g->hwnd, NULL, g->instance, NULL);
    if (!e)
        return NULL;
    WNDPROC old = (WNDPROC)SetWindowLongPtrA(e, GWLP_WNDPROC, (LONG_PTR)editor_proc);
    if (!edit_proc)
        edit_proc = old;
    return e;
}
