/*
 * output_dc.c -- the chart drawn into a device context: the chart's own
 * rectangle mapped onto a target box by one of five scalings, then painted
 * as vectors or, for the bitmap format, as a stretched capture.
 */
#include "output.h"
#include "capture.h"
#include "window.h"
#include "graph.h"
#include "drawops.h"
#include "paint.h"
#include "messages.h"

/* A null chart gives an empty rectangle, which Orv3dDrawToDC then refuses. When GetClientRect
   fails, the stored WIDTH and HEIGHT serve as they do without a window. */
void orv3d_chart_rect(Orv3dGraph *chart, RECT *rect)
{
    SetRectEmpty(rect);
    if (!chart)
        return;
    if (chart->window && GetClientRect(chart->window, rect))
        return;
    rect->left = 0;
    rect->top = 0;
    rect->right = chart->WIDTH;
    rect->bottom = chart->HEIGHT;
}

void orv3d_target_box(int cw, int ch, int scaling, int w, int h, int *box_w, int *box_h)
{
    /* The divisions below need a positive aspect; Orv3dDrawToDC ensures it by refusing a chart
       without width or height before it calls. */
    double aspect = ch != 0 ? (double)cw / (double)ch : 1.0;
    int bw, bh;

    switch (scaling) {
    case ORV3D_SCALE_NONE:
        bw = cw;
        bh = ch;
        break;
    case ORV3D_SCALE_TO_WIDTH:
        bw = w;
        bh = (int)(w / aspect);
        break;
    case ORV3D_SCALE_TO_HEIGHT:
        bw = (int)(h * aspect);
        bh = h;
        break;
    case ORV3D_SCALE_TO_MAX:
        bw = w;
        bh = h;
        break;
    default:    /* to fit */
        /* The height is tried first. A 400 x 200 chart has aspect 2: in 800 x 300 it needs 600 of
           width, which fits, and gives 600 x 300; in 300 x 300 it would need 600, so the width
           rules and the box is 300 x 150. */
        if (h * aspect <= w) {
            bw = (int)(h * aspect);
            bh = h;
        } else {
            bw = w;
            bh = (int)(w / aspect);
        }
        break;
    }
    *box_w = bw;
    *box_h = bh;
}

int Orv3dDrawToDC(Orv3dGraph *chart, int kind, HDC dc, int format, int scaling,
                  int x, int y, int width, int height)
{
    RECT r;
    int cw, ch, w, h, bw, bh, sizeless;
    HDC old_window_dc, old_dc;

    if (!chart || !dc)
        return 0;
    /* 1. The chart's own rectangle. */
    orv3d_chart_rect(chart, &r);
    cw = r.right - r.left;
    ch = r.bottom - r.top;
    if (cw <= 0 || ch <= 0)
        return 0;

    /* 2. The target size. */
    sizeless = GetDeviceCaps(dc, HORZRES) == 0 || GetDeviceCaps(dc, VERTRES) == 0;
    /* A size counts when both numbers are given; with either one zero both are replaced, by the
       page on a printer and by the chart's own size elsewhere. */
    if (width != 0 && height != 0) {
        w = width;
        h = height;
    } else if (kind == ORV3D_DEVICE_PRINTER) {
        w = GetDeviceCaps(dc, HORZRES);
        h = GetDeviceCaps(dc, VERTRES);
    } else {
        w = cw;
        h = ch;
    }

    /* 3, 4. The target box and the mapping. */
    orv3d_target_box(cw, ch, scaling, w, h, &bw, &bh);
    /* Logical units become chart pixels, so the painting code needs no scaling of its own. With a
       400 x 200 chart and an 800 x 400 box, point (100, 50) lands at device (x + 200, y + 100).
       The extents take effect only in this mapping mode, so it is set first. */
    SetMapMode(dc, MM_ANISOTROPIC);
    SetWindowOrgEx(dc, r.left, r.top, NULL);
    SetWindowExtEx(dc, cw, ch, NULL);
    /* A Windows metafile context reports no resolution. Its viewport is left unset, so whoever
       plays the picture decides its size. */
    if (!(sizeless && (kind == ORV3D_DEVICE_CLIPBOARD_META || kind == ORV3D_DEVICE_FILE_META))) {
        if (bw == 0 || bh == 0) {
            report_message(chart, "Orv3dDrawToDC: the target box is %d x %d: nothing drawn",
                           bw, bh);
            return 0;
        }
        SetViewportOrgEx(dc, x, y, NULL);
        SetViewportExtEx(dc, bw, bh, NULL);
    }

    /* 5. The bitmap format: a stretched capture. */
    if (format == ORV3D_FORMAT_BITMAP && kind != ORV3D_DEVICE_PRINTER)
        return Orv3dDrawDIB(chart, dc, 0, 0, cw, ch) != 0;

    /* 6. Vectors. */
    old_window_dc = chart->window_dc;
    /* The chart's contexts are borrowed for the drawing and put back below, in step with a second
       orv3d_prepare_dc for the old window context. */
    old_dc = chart->dc;
    chart->window_dc = dc;
    orv3d_prepare_dc(chart, dc);
    draw_chart(chart, ORV3D_CHANGE_ALL);
    /* Stock objects replace the chart's palette, brush, pen and font before the tools are freed,
       because GDI does not properly delete an object that is still selected. */
    SelectPalette(dc, (HPALETTE)GetStockObject(DEFAULT_PALETTE), TRUE);
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    SelectObject(dc, GetStockObject(BLACK_PEN));
    SelectObject(dc, GetStockObject(SYSTEM_FONT));
    orv3d_free_draw_tools(chart);
    chart->window_dc = old_window_dc;
    orv3d_prepare_dc(chart, old_window_dc);
    chart->dc = old_dc;
    /* The window's own picture is painted afresh next time. */
    chart->buffer_valid = 0;
    chart->change_mask = ORV3D_CHANGE_ALL;
    return 1;
}

/* Orv3dDrawToDC leaves its mapping and stock objects in the context; the saved state gives the
   host back its own. */
int Orv3dDrawToDCSaved(Orv3dGraph *chart, HDC dc, int format, int scaling,
                       int x, int y, int width, int height)
{
    int saved, result;

    if (!chart || !dc)
        return 0;
    saved = SaveDC(dc);
    result = Orv3dDrawToDC(chart, ORV3D_DEVICE_HOST, dc, format, scaling, x, y, width, height);
    /* SaveDC returns 0 on failure, and then there is no state to go back to. */
    if (saved)
        RestoreDC(dc, saved);
    return result;
}
