/*
 * window_dc.c -- the device contexts of a chart window: the window
 * context held while drawing, and the double buffer (a memory context with
 * a bitmap of WIDTH x HEIGHT compatible with the window context).
 */
#include "window.h"
#include "graph.h"

#include <limits.h>

/* Manages the context a chart draws into and the bitmap behind it. The dc field is the current
   target and may equal window_dc or memory_dc. Getting a context while dc is set takes nothing
   new, so calls are not counted and a single release ends them. Each rebuild of the buffer clears
   buffer_valid and sets the full change mask, so the next draw fills the whole bitmap. */
int Orv3dGetDC(Orv3dGraph *chart)
{
    HDC dc;

    if (!chart)
        return 0;
    if (!chart->dc) {
        if (!chart->window)
            return 0;
        dc = GetDC(chart->window);
        if (!dc)
            return 0;
        chart->window_dc = dc;
        orv3d_prepare_dc(chart, dc);
    }
    return chart->dc != NULL;
}

void Orv3dReleaseDC(Orv3dGraph *chart)
{
    if (!chart)
        return;
    if (chart->window_dc && chart->window)
        ReleaseDC(chart->window, chart->window_dc);
    chart->window_dc = NULL;
    chart->dc = NULL;
}

int orv3d_has_back_buffer(const Orv3dGraph *chart)
{
    return chart && chart->DOUBLE_BUFFER && chart->memory_dc && chart->memory_bitmap;
}

void orv3d_drop_back_buffer(Orv3dGraph *chart)
{
    if (chart->memory_dc) {
        /* Drawing is pointed back at the window context before the memory context goes; with none
           held, dc becomes NULL. */
        if (chart->dc == chart->memory_dc)
            chart->dc = chart->window_dc;
        /* The context is deleted before the bitmap, since GDI does not delete a bitmap that is
           still selected. */
        DeleteDC(chart->memory_dc);
        chart->memory_dc = NULL;
    }
    if (chart->memory_bitmap) {
        DeleteObject(chart->memory_bitmap);
        chart->memory_bitmap = NULL;
    }
    chart->buffer_valid = 0;
}

/* A bitmap of width x height at the context's depth fits in memory that a
 * 32-bit process can address. */
static int buffer_size_possible(HDC dc, int width, int height)
{
    long long bits, bytes;

    if (width <= 0 || height <= 0)
        return 0;
    bits = (long long)GetDeviceCaps(dc, BITSPIXEL) * GetDeviceCaps(dc, PLANES);
    if (bits <= 0)
        bits = 32;
    /* Rows are padded to 32 bits: 101 pixels at 24 bits give (2424 + 31) / 32 * 4 = 304 bytes. The
       64-bit arithmetic keeps large sizes from wrapping before the comparison. */
    bytes = ((long long)width * bits + 31) / 32 * 4 * (long long)height;
    return bytes <= INT_MAX / 2;
}

int orv3d_create_back_buffer(Orv3dGraph *chart)
{
    HDC window_dc;
    HBITMAP bitmap, old;
    int borrowed = 0, ok = 0;

    if (!chart)
        return 0;
    /* Set ahead of the early return, so the next draw is a full one even when no context can be
       had. */
    chart->change_mask = ORV3D_CHANGE_ALL;
    chart->buffer_valid = 0;
    window_dc = chart->window_dc;
    if (!window_dc && chart->window) {
        window_dc = GetDC(chart->window);
        borrowed = window_dc != NULL;
    }
    if (!window_dc)
        return 0;

    if (chart->DOUBLE_BUFFER) {
        /* The memory context outlives size changes; only its bitmap is replaced. */
        if (!chart->memory_dc) {
            chart->memory_dc = CreateCompatibleDC(window_dc);
            if (chart->memory_dc) {
                SetBkMode(chart->memory_dc, TRANSPARENT);
                SetTextAlign(chart->memory_dc, TA_BASELINE);
            }
        }
        if (chart->memory_dc) {
            bitmap = NULL;
            if (buffer_size_possible(window_dc, chart->WIDTH, chart->HEIGHT))
                bitmap = CreateCompatibleBitmap(window_dc, chart->WIDTH, chart->HEIGHT);
            if (bitmap) {
                /* Selecting the new bitmap releases the old one for deletion. The first time, the
                   object handed back is the context's default bitmap, which differs from
                   memory_bitmap and is left alone. */
                old = (HBITMAP)SelectObject(chart->memory_dc, bitmap);
                if (old && old == chart->memory_bitmap)
                    DeleteObject(old);
                else if (chart->memory_bitmap)
                    DeleteObject(chart->memory_bitmap);
                chart->memory_bitmap = bitmap;
                ok = 1;
            } else {
                /* No buffer of this size: draw straight into the window. */
                orv3d_drop_back_buffer(chart);
            }
        }
    }
    if (borrowed)
        ReleaseDC(chart->window, window_dc);
    chart->change_mask = ORV3D_CHANGE_ALL;
    return ok;
}

int orv3d_ensure_back_buffer(Orv3dGraph *chart)
{
    if (!chart || !chart->DOUBLE_BUFFER)
        return 0;
    if (!chart->memory_dc || !chart->memory_bitmap)
        orv3d_create_back_buffer(chart);
    return orv3d_has_back_buffer(chart);
}

void Orv3dSetWindowSize(Orv3dGraph *chart, int width, int height)
{
    if (!chart)
        return;
    chart->WIDTH = width;
    chart->HEIGHT = height;
    orv3d_create_back_buffer(chart);
}
