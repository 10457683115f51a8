/*
 * window_proc.c -- the window procedure of the chart window class:
 * painting (its own and into a container's context), size and palette
 * messages, and mouse and key input handed to the interaction dispatcher
 * and then to the parent window.
 */
#include "window.h"
#include "interact.h"
#include "actions.h"
#include "graph.h"

/* The window procedure takes the chart from window long 0 and routes painting, size, palette and
   input messages to it; a window without a chart gets default handling. Painting stores the given
   context in window_dc, prepares it, calls Orv3dRedraw and then forgets the handles. Redraws and
   input can run the parent's handler, which may destroy the window or detach the chart, so the
   attachment is looked up again before the chart is used further. */
void orv3d_window_created(void);
void orv3d_window_destroyed(void);

/* The chart is still the one attached to the window. */
static int still_attached(HWND window, Orv3dGraph *chart)
{
    /* Compares the pointer without reading through it, so it also works when the chart has been
       freed. */
    return orv3d_window_chart(window) == chart;
}

static void paint_own(HWND window, Orv3dGraph *chart)
{
    PAINTSTRUCT ps;
    HDC dc;

    chart->in_paint = 1;
    /* Read before BeginPaint, which validates the window and leaves no update rectangle to ask
       for. */
    if (!GetUpdateRect(window, &chart->update_rect, FALSE))
        SetRectEmpty(&chart->update_rect);
    dc = BeginPaint(window, &ps);
    if (dc) {
        chart->window_dc = dc;
        orv3d_prepare_dc(chart, dc);
        Orv3dRedraw(chart, 0);
    }
    /* EndPaint depends on the window and not on the chart, so it also runs when the chart was
       detached during the redraw. */
    if (IsWindow(window))
        EndPaint(window, &ps);
    if (!still_attached(window, chart))
        return;
    /* EndPaint has already given the context back, so the handles are cleared without a release. */
    chart->dc = NULL;
    chart->window_dc = NULL;
    SetRectEmpty(&chart->update_rect);
    chart->in_paint = 0;
}

/* The context maps one to one and matches the memory context, so the
 * double buffer can be copied into it. */
static int dc_suits_buffer(Orv3dGraph *chart, HDC dc)
{
    SIZE we, ve;
    POINT wo;
    static const int caps[] = { RASTERCAPS, COLORRES, BITSPIXEL, SIZEPALETTE };
    int i;

    if (!chart->memory_dc)
        return 1;   /* made from this context on demand */
    if (!GetWindowExtEx(dc, &we) || !GetViewportExtEx(dc, &ve) || !GetWindowOrgEx(dc, &wo))
        return 0;
    /* Equal extents mean one logical unit per pixel; a window extent of 1000 on a viewport extent
       of 500 would halve the copied picture. */
    if (we.cx != ve.cx || we.cy != ve.cy || wo.x < 0 || wo.y < 0)
        return 0;
    for (i = 0; i < 4; i++)
        if (GetDeviceCaps(dc, caps[i]) != GetDeviceCaps(chart->memory_dc, caps[i]))
            return 0;
    return 1;
}

/* No BeginPaint runs for a context passed in by a container, so the painted part is validated
   here; otherwise WM_PAINT would keep coming. */
static void validate_painted(HWND window, HDC dc)
{
    HWND owner;
    HRGN region;

    /* Cleared first, so that an error code left by an earlier call is not taken for the result of
       WindowFromDC. */
    SetLastError(0);
    owner = WindowFromDC(dc);
    if (owner) {
        region = CreateRectRgn(0, 0, 0, 0);
        /* GetClipRgn returns 1 only when a clip region is set; otherwise the bounding box is
           validated instead. */
        if (region && GetClipRgn(dc, region) == 1) {
            ValidateRgn(owner, region);
        } else {
            RECT box;
            if (GetClipBox(dc, &box) != ERROR)
                ValidateRect(owner, &box);
        }
        if (region)
            DeleteObject(region);
    } else if (GetLastError() == ERROR_CALL_NOT_IMPLEMENTED) {
        ValidateRect(window, NULL);
    }
}

static void paint_container(HWND window, Orv3dGraph *chart, HDC dc)
{
    int saved_buffer = chart->DOUBLE_BUFFER;
    int saved_width = chart->WIDTH, saved_height = chart->HEIGHT;
    POINT origin;

    chart->in_paint = 1;
    if (!GetUpdateRect(window, &chart->update_rect, FALSE))
        SetRectEmpty(&chart->update_rect);
    /* With a negative origin the extent is used as the picture size: origin -10, -20 and extent
       400 by 300 draw a chart of 400 by 300. */
    if (GetWindowOrgEx(dc, &origin) && (origin.x < 0 || origin.y < 0)) {
        SIZE extent;
        if (GetWindowExtEx(dc, &extent)) {
            chart->WIDTH = extent.cx;
            chart->HEIGHT = extent.cy;
        }
    }
    /* The bitmap has the window's own size, so another size or an unlike context turns double
       buffering off for this draw, and Orv3dRedraw draws straight into dc. */
    if (!dc_suits_buffer(chart, dc) || chart->WIDTH != saved_width || chart->HEIGHT != saved_height) {
        chart->DOUBLE_BUFFER = 0;
        chart->buffer_valid = 0;
    }
    /* A metafile starts empty, so all areas are recorded however little has changed. */
    if (orv3d_dc_is_metafile(dc))
        chart->change_mask = ORV3D_CHANGE_ALL;
    chart->window_dc = dc;
    orv3d_prepare_dc(chart, dc);
    Orv3dRedraw(chart, 0);
    if (!still_attached(window, chart))
        return;
    validate_painted(window, dc);

    chart->DOUBLE_BUFFER = saved_buffer;
    if (chart->WIDTH != saved_width || chart->HEIGHT != saved_height) {
        /* the buffer holds a picture of the window's own size no more */
        chart->WIDTH = saved_width;
        chart->HEIGHT = saved_height;
        chart->buffer_valid = 0;
        chart->change_mask = ORV3D_CHANGE_ALL;
    }
    /* The context belongs to whoever sent the message, so it is forgotten and not released. */
    chart->dc = NULL;
    chart->window_dc = NULL;
    SetRectEmpty(&chart->update_rect);
    chart->in_paint = 0;
}

static int is_button_press(UINT message)
{
    return message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDOWN
        || message == WM_RBUTTONDBLCLK || message == WM_MBUTTONDOWN || message == WM_MBUTTONDBLCLK;
}

static int is_button_release(UINT message)
{
    return message == WM_LBUTTONUP || message == WM_RBUTTONUP || message == WM_MBUTTONUP;
}

/* Left and right button messages are handled only with a modifier key, the
 * other button down, or an action bound to them. */
static int input_handled(Orv3dGraph *chart, UINT message, WPARAM wparam)
{
    /* A plain left click with nothing bound to it yields 0: handle_input then skips capture and
       dispatch but still passes the message on. */
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
        return orv3d_current_modifiers() != 0 || (wparam & MK_RBUTTON)
            || orv3d_find_input_action(chart, (int)message, (int)wparam, 0) != 0;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
        return orv3d_current_modifiers() != 0 || (wparam & MK_LBUTTON)
            || orv3d_find_input_action(chart, (int)message, (int)wparam, 0) != 0;
    default:
        return 1;
    }
}

static LRESULT handle_input(HWND window, Orv3dGraph *chart, UINT message, WPARAM wparam, LPARAM lparam)
{
    HWND parent;
    LRESULT result;

    if (input_handled(chart, message, wparam)) {
        /* Capture is taken before dispatching, so the button release arrives here even if the
           mouse has left the window. */
        if (is_button_press(message))
            SetCapture(window);
        orv3d_dispatch_input(chart, message, wparam, lparam);
        if (!IsWindow(window))
            return 0;
        /* Read again because the dispatcher may have detached the chart; with none left the
           message gets default handling. */
        chart = orv3d_window_chart(window);
    }
    parent = chart ? chart->parent_window : NULL;
    /* A window that is its own parent here would send the message to itself without end. */
    if (parent && parent != window && IsWindow(parent))
        result = SendMessageA(parent, message, wparam, lparam);
    else
        result = DefWindowProcA(window, message, wparam, lparam);
    /* The parent's handler may have moved the capture elsewhere, so it is released only while this
       window holds it. */
    if (is_button_release(message) && IsWindow(window) && GetCapture() == window)
        ReleaseCapture();
    return result;
}

LRESULT CALLBACK Orv3dWndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam)
{
    Orv3dGraph *chart;

    if (message == WM_CREATE) {
        orv3d_window_created();
        return DefWindowProcA(window, message, wparam, lparam);
    }
    chart = (Orv3dGraph *)GetWindowLongPtrA(window, 0);
    if (message == WM_DESTROY) {
        /* Detaching happens while the window still exists, so its context can be released. The
           chart itself is not freed. */
        if (chart)
            Orv3dDetachWindow(chart);
        orv3d_window_destroyed();
        return DefWindowProcA(window, message, wparam, lparam);
    }
    if (!chart)
        return DefWindowProcA(window, message, wparam, lparam);

    switch (message) {
    case WM_SIZE: {
        Orv3dSizeNotice notice;
        /* The low word is the width and the high word the height: 0x00C80140 means 320 by 200. */
        Orv3dSetWindowSize(chart, LOWORD(lparam), HIWORD(lparam));
        notice.width = chart->WIDTH;
        notice.height = chart->HEIGHT;
        orv3d_notify_parent(chart, ORV3D_MSG_NEW_SIZE, &notice, NULL);
        return 0;
    }
    case WM_PAINT:
        /* A nonzero wparam is a context supplied by a container; the system's own WM_PAINT carries
           0. */
        if (wparam)
            paint_container(window, chart, (HDC)wparam);
        else
            paint_own(window, chart);
        return 0;
    case WM_ERASEBKGND:
    case WM_MOUSEACTIVATE:
        /* For WM_ERASEBKGND this says the background is done, so nothing is cleared before the
           paint; for WM_MOUSEACTIVATE it is MA_ACTIVATE, which activates the window and keeps the
           click. */
        return 1;
    case WM_QUERYNEWPALETTE:
        return Orv3dOnPaletteChange(chart, 0);
    case WM_PALETTECHANGED:
        /* Realising its own palette also brings this message to the window; reacting to that would
           start an endless round. */
        if ((HWND)wparam != window && chart->palette)
            Orv3dOnPaletteChange(chart, 1);
        return DefWindowProcA(window, message, wparam, lparam);
    case WM_PRINTCLIENT:
        chart->window_dc = (HDC)wparam;
        orv3d_prepare_dc(chart, (HDC)wparam);
        Orv3dRedraw(chart, ORV3D_CHANGE_ALL);
        if (still_attached(window, chart)) {
            chart->dc = NULL;
            chart->window_dc = NULL;
        }
        return DefWindowProcA(window, message, wparam, lparam);
    case WM_KEYDOWN:
    case WM_KEYUP:
        return handle_input(window, chart, message, wparam, lparam);
    default:
        /* The range covers moves and the three buttons; wheel messages lie above it and get
           default handling. */
        if (message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK)
            return handle_input(window, chart, message, wparam, lparam);
        return DefWindowProcA(window, message, wparam, lparam);
    }
}
