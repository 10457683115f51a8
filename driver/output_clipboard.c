/*
 * output_clipboard.c -- the chart on the clipboard: a packed DIB, a
 * Windows metafile picture or an enhanced metafile, with a copy of the
 * chart's palette when it has one.
 */
#include "output.h"
#include "capture.h"
#include "graph.h"
#include "messages.h"

/* Frees clipboard data of a format that the clipboard did not take. */
static void free_clip_data(UINT format, HANDLE data)
{
    METAFILEPICT *pict;

    /* A null handle is accepted, so a palette that was never made can be passed here without a
       test at the call. */
    if (!data)
        return;
    switch (format) {
    case CF_ENHMETAFILE:
        DeleteEnhMetaFile((HENHMETAFILE)data);
        break;
    case CF_METAFILEPICT:
        pict = (METAFILEPICT *)GlobalLock(data);
        if (pict) {
            /* The metafile is a GDI object of its own that the block merely names: freeing the
               block alone would leak it. */
            if (pict->hMF)
                DeleteMetaFile(pict->hMF);
            GlobalUnlock(data);
        }
        GlobalFree(data);
        break;
    case CF_PALETTE:
        DeleteObject(data);
        break;
    default:
        GlobalFree(data);
        break;
    }
}

/* Builds the data of a format: its clipboard format and handle. */
static HANDLE build_clip_data(Orv3dGraph *chart, int format, UINT *clip_format)
{
    HANDLE picture;
    HGLOBAL block;
    METAFILEPICT *pict;

    switch (format) {
    case ORV3D_FORMAT_BITMAP:
        *clip_format = CF_DIB;
        return capture_chart_dib(chart, 0, 0);
    case ORV3D_FORMAT_METAFILE:
    case ORV3D_FORMAT_STDMETAFILE:
        *clip_format = CF_METAFILEPICT;
        /* For formats 2 and 4 the clipboard takes a global METAFILEPICT block that holds the
           metafile handle. Until the block is filled the two are separate, so a failed allocation
           has to delete the metafile here. */
        picture = orv3d_make_metafile(chart, ORV3D_DEVICE_CLIPBOARD_META, NULL, format);
        if (!picture)
            return NULL;
        block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE | GMEM_ZEROINIT, sizeof(METAFILEPICT));
        pict = block ? (METAFILEPICT *)GlobalLock(block) : NULL;
        if (!pict) {
            if (block)
                GlobalFree(block);
            DeleteMetaFile((HMETAFILE)picture);
            return NULL;
        }
        /* Anisotropic mode with zero extents suggests no size, so the program that pastes picks
           both size and proportions. */
        pict->mm = MM_ANISOTROPIC;
        pict->xExt = 0;
        pict->yExt = 0;
        pict->hMF = (HMETAFILE)picture;
        GlobalUnlock(block);
        return block;
    case ORV3D_FORMAT_ENHMETAFILE:
        *clip_format = CF_ENHMETAFILE;
        return orv3d_make_metafile(chart, ORV3D_DEVICE_CLIPBOARD_META, NULL, format);
    default:
        return NULL;
    }
}

int Orv3dCopyToClipboard(Orv3dGraph *chart, int format)
{
    HANDLE data, palette;
    UINT clip_format = 0;
    int ok;

    if (!chart || !chart->window || format < ORV3D_FORMAT_BITMAP
        || format > ORV3D_FORMAT_STDMETAFILE)
        return 0;
    /* The data is built before the clipboard is opened and emptied, so a failed picture leaves the
       old contents in place. */
    data = build_clip_data(chart, format, &clip_format);
    if (!data) {
        report_message(chart, "Orv3dCopyToClipboard: the picture could not be made");
        return 0;
    }
    /* The clipboard keeps the palette it is given, hence a copy: the chart goes on using its own. */
    palette = orv3d_copy_palette(chart->palette);
    if (!OpenClipboard(chart->window)) {
        free_clip_data(clip_format, data);
        free_clip_data(CF_PALETTE, palette);
        report_message(chart, "Orv3dCopyToClipboard: the clipboard cannot be opened");
        return 0;
    }
    /* Emptying makes the chart's window the owner and has to come before the data is set. */
    EmptyClipboard();
    /* Once SetClipboardData succeeds the system owns the handle; it is freed here after a refusal
       and not otherwise. */
    ok = SetClipboardData(clip_format, data) != NULL;
    if (!ok)
        free_clip_data(clip_format, data);
    /* A refused palette is freed but does not change the result, which reports the picture alone. */
    if (palette && !SetClipboardData(CF_PALETTE, palette))
        free_clip_data(CF_PALETTE, palette);
    CloseClipboard();
    return ok;
}
