/* grid_editor_proc.c -- the subclassed edit control that edits the current
 * cell in place: outside typing mode its keys and clicks go to the grid. */
#include "grid_internal.h"

static WNDPROC edit_proc;

static WvGridData *owner(HWND editor) { return wvgrid_data(GetParent(editor)); }

static int spans_more_than_one(const WvGridData *g)
{
    return g->sel.right - g->sel.left > 1 || g->sel.bottom - g->sel.top > 1;
}

static int choice_column(const WvGridData *g)
{
    return wvgrid_column(g, g->cur_col)->type == WVGRID_CHOICE;
}

/* A mouse message of the editor, sent to the grid at the same place. */
static LRESULT to_grid(WvGridData *g, HWND editor, UINT msg, WPARAM wp, LPARAM lp)
{
    POINT p = {(short)LOWORD(lp), (short)HIWORD(lp)};
    MapWindowPoints(editor, g->hwnd, &p, 1);
    return SendMessageA(g->hwnd, msg, wp, MAKELPARAM((WORD)(short)p.x, (WORD)(short)p.y));
}

/* The grid itself or one of its children. */
static int within_grid(const WvGridData *g, HWND window)
{
    return window && (window == g->hwnd || IsChild(g->hwnd, window));
}

static LRESULT focus_changed(WvGridData *g, HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    LRESULT res = CallWindowProcA(edit_proc, hwnd, msg, wp, lp);
    if (msg == WM_SETFOCUS) {
        wvgrid_state.focused = g->hwnd;
    } else if (wvgrid_state.focused == g->hwnd) {
        wvgrid_state.focused = NULL;
        /* Keys released in another window never reach the grid; the grid's
         * own moves of the focus (hiding its editor while it repaints or
         * scrolls) keep Shift and Ctrl as they are. */
        if (!within_grid(g, (HWND)wp))
            wvgrid_state.shift = wvgrid_state.ctrl = 0;
    }
    if (spans_more_than_one(g))
        InvalidateRect(g->hwnd, NULL, FALSE);
    wvgrid_frame(g);
    if (msg == WM_SETFOCUS)
        wvgrid_place_editor(g);
    return res;
}

static LRESULT CALLBACK editor_proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp)
{
    WvGridData *g = owner(hwnd);
    if (!g)
        return CallWindowProcA(edit_proc, hwnd, msg, wp, lp);
    switch (msg) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        return focus_changed(g, hwnd, msg, wp, lp);
    case WM_KEYDOWN:
    case WM_KEYUP:
        if (g->typing && wp != VK_RETURN && wp != VK_ESCAPE) {
            /* The grid keeps seeing Shift and Ctrl, or a key released while
             * typing would stay held for it. */
            if (msg == WM_KEYUP)
                wvgrid_key_up((int)wp);
            else if (wp == VK_SHIFT || wp == VK_CONTROL)
                *(wp == VK_SHIFT ? &wvgrid_state.shift : &wvgrid_state.ctrl) = 1;
            LRESULT res = CallWindowProcA(edit_proc, hwnd, msg, wp, lp);
            wvgrid_frame(g);
            return res;
        }
        return SendMessageA(g->hwnd, msg, wp, lp);
    case WM_CHAR:
        if (wp == '\t' || wp == '\r' || wp == 27) {
            SendMessageA(g->hwnd, msg, wp, lp);
            return 0;
        }
        if (g->typing)
            return CallWindowProcA(edit_proc, hwnd, msg, wp, lp);
        if (choice_column(g))
            return 0;
        if ((wvgrid_column(g, g->cur_col)->flags & WVGRID_READ_ONLY) && wp >= ' ') {
            /* The read-only editor takes no text: the attempt is the change
             * that the commit refuses. */
            SendMessageA(hwnd, EM_SETMODIFY, TRUE, 0);
            wvgrid_frame(g);
            return 0;
        }
        return CallWindowProcA(edit_proc, hwnd, msg, wp, lp);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
        if (g->typing)
            return CallWindowProcA(edit_proc, hwnd, msg, wp, lp);
        return to_grid(g, hwnd, msg, wp, lp);
    case WM_RBUTTONDOWN:
        if (g->typing)
            return SendMessageA(g->hwnd, WM_KEYDOWN, VK_RETURN, 0);
        if (choice_column(g))
            return to_grid(g, hwnd, msg, wp, lp);
        return CallWindowProcA(edit_proc, hwnd, msg, wp, lp);
    case WM_GETDLGCODE:
        /* Tab and Shift+Tab move between cells, also inside a dialog. */
        return CallWindowProcA(edit_proc, hwnd, msg, wp, lp) | DLGC_WANTTAB;
    case WM_SETCURSOR:
        if (!g->typing)
            return 0;
        return CallWindowProcA(edit_proc, hwnd, msg, wp, lp);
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
