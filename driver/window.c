/*
 * window.c -- the chart window class, attaching a chart to a window and
 * detaching it, and the notices to the parent window.
 */
#include "window.h"
#include "interact.h"
#include "image.h"
#include "orv3d.h"
#include "messages.h"
#include "enumnames.h"
#include "resmodule.h"
#include "textbox.h"
#include "util.h"

#include <stdio.h>
#include <stdlib.h>

/* Registers the chart window class and ties a chart to a window by two links: window long 0 holds
   the chart, and the chart's window field holds the handle. Attaching sets both links, makes the
   back buffer and names the chart; detaching undoes the links and gives back the contexts. Notices
   are sent to the parent synchronously, and its handler may destroy the window, so the sender
   learns whether the chart may still be touched. */
static HINSTANCE module_instance;
/* Shared by the whole process: it decides when the stipple is freed and supplies the number in
   default chart names. */
static int window_count;

int orv3d_window_count(void)
{
    return window_count;
}

/* Called by the window procedure as chart windows come and go. */
void orv3d_window_created(void);
void orv3d_window_destroyed(void);

void orv3d_window_created(void)
{
    window_count++;
}

void orv3d_window_destroyed(void)
{
    /* The test keeps the count from falling below zero. */
    if (window_count > 0)
        window_count--;
    if (window_count == 0)
        orv3d_free_stipple();
}

/* Drops the success flag, so a caller going through the hook does not learn whether a buffer was
   made. */
static void back_buffer_seam(Orv3dGraph *chart)
{
    orv3d_create_back_buffer(chart);
}

void orv3d_window_install_hooks(void)
{
    orv3d_redraw_hook = Orv3dRedraw;
    orv3d_back_buffer_hook = back_buffer_seam;
    text_box_load_image = orv3d_text_box_load_image;
}

int Orv3dInitialize(HINSTANCE instance)
{
    WNDCLASSA wc;

    module_instance = instance;
    orv3d_win_init_driver();
    if (!orv3d_build_resource_index())
        return 0;
    orv3d_window_install_hooks();

    ZeroMemory(&wc, sizeof wc);
    wc.style = ORV3D_WINDOW_CLASS_STYLE;
    wc.lpfnWndProc = Orv3dWndProc;
    wc.cbClsExtra = 0;
    /* Room for one pointer per window, at offset 0; has_chart_slot tests for this room. */
    wc.cbWndExtra = sizeof(LONG_PTR);
    wc.hInstance = instance;
    wc.hIcon = NULL;
    wc.hCursor = LoadCursorA(NULL, (LPCSTR)IDC_ARROW);
    wc.hbrBackground = NULL;
    wc.lpszMenuName = NULL;
    wc.lpszClassName = ORV3D_WINDOW_CLASS;
    /* A class that is already registered counts as success, so initialising twice does not fail
       here. */
    if (!RegisterClassA(&wc) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
        MessageBoxA(NULL, "Cannot Initialize Quorlane Plexa", "Error", MB_ICONEXCLAMATION);
        return 0;
    }
    return 1;
}

void Orv3dTerminate(void)
{
    UnregisterClassA(ORV3D_WINDOW_CLASS, module_instance);
}

/* The window keeps a chart in window long 0 (windows of other classes
 * may have no room for it). */
static int has_chart_slot(HWND window)
{
    return GetClassLongPtrA(window, GCL_CBWNDEXTRA) >= (LONG_PTR)sizeof(LONG_PTR);
}

Orv3dGraph *orv3d_window_chart(HWND window)
{
    if (!window || !IsWindow(window) || !has_chart_slot(window))
        return NULL;
    return (Orv3dGraph *)GetWindowLongPtrA(window, 0);
}

int Orv3dAttachWindow(Orv3dGraph *chart, HWND window)
{
    RECT client;
    char text[256];

    if (!chart || !window)
        return 0;
    orv3d_window_install_hooks();
    Orv3dDebugPrintf(chart, "Attaching window %ld.\n", (long)(intptr_t)window);
    SetWindowLongPtrA(window, 0, (LONG_PTR)chart);
    chart->window = window;
    chart->parent_window = GetParent(window);

    orv3d_graph_resource_module(chart);
    enum_name_table(chart);

    if (Orv3dGetDC(chart)) {
        orv3d_create_back_buffer(chart);
        Orv3dReleaseDC(chart);
    }

    /* The client size replaces WIDTH and HEIGHT, so the buffer is made again to match it. */
    if (GetClientRect(window, &client)) {
        chart->WIDTH = client.right - client.left;
        chart->HEIGHT = client.bottom - client.top;
        orv3d_create_back_buffer(chart);
    }

    text[0] = '\0';
    GetWindowTextA(window, text, (int)sizeof text);
    /* An untitled window is named from the count: with two windows alive the chart becomes Orv3d3. */
    if (!text[0])
        snprintf(text, sizeof text, "Orv3d%d", window_count + 1);
    {
        /* The copy is made before the old name is freed, so when it fails the chart keeps its old
           name. */
        char *name = str_dup(text);
        if (name) {
            free(chart->NAME);
            chart->NAME = name;
        }
    }
    return 1;
}

HWND Orv3dDetachWindow(Orv3dGraph *chart)
{
    HWND window;

    if (!chart)
        return NULL;
    window = chart->window;
    Orv3dDebugPrintf(chart, "Detaching window %ld.\n", (long)(intptr_t)window);
    /* Window long 0 is cleared only while it still holds this chart; a window since given another
       chart keeps that one. */
    if (window && IsWindow(window) && (Orv3dGraph *)GetWindowLongPtrA(window, 0) == chart)
        SetWindowLongPtrA(window, 0, 0);
    orv3d_free_graph_resource_module(chart);
    if (chart->window_dc) {
        if (window)
            ReleaseDC(window, chart->window_dc);
        /* Both fields may hold the same handle, and neither may keep it once it is released. */
        if (chart->dc == chart->window_dc)
            chart->dc = NULL;
        chart->window_dc = NULL;
    }
    /* The window context is gone, so a chart drawing into the memory
     * context is left with no context at all. */
    orv3d_drop_back_buffer(chart);
    chart->window = NULL;
    chart->parent_window = NULL;
    return window;
}

void Orv3dSetParentWindow(Orv3dGraph *chart, HWND window)
{
    if (chart)
        chart->parent_window = window;
}

void Orv3dSetRedrawMode(Orv3dGraph *chart, int mode)
{
    if (chart)
        chart->redraw_mode = mode;
}

void orv3d_free_font_handle(Orv3dFont *font)
{
    if (font && font->handle) {
        DeleteObject(font->handle);
        font->handle = NULL;
    }
}

int orv3d_notify_parent(Orv3dGraph *chart, UINT message, void *record, LRESULT *answer)
{
    HWND window, parent;
    LRESULT result = 0;

    if (answer)
        *answer = 0;
    if (!chart)
        return 0;
    /* Both handles are read before sending, because the chart may be gone when SendMessageA
       returns. */
    window = chart->window;
    parent = chart->parent_window;
    if (parent && IsWindow(parent))
        result = SendMessageA(parent, message, (WPARAM)window, (LPARAM)record);
    if (answer)
        *answer = result;
    /* The parent's handler may have destroyed the window or its chart. */
    return orv3d_chart_still_attached(window, chart);
}

int orv3d_chart_still_attached(HWND window, const Orv3dGraph *chart)
{
    /* A chart that had no window cannot have lost it, so it counts as attached. */
    if (!window)
        return 1;
    if (!IsWindow(window))
        return 0;
    /* A window without room for the pointer cannot be asked, so being alive is enough. */
    return !has_chart_slot(window) || orv3d_window_chart(window) == chart;
}
