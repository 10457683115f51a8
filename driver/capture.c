/*
 * capture.c -- painting the chart into the memory bitmap of the double
 * buffer and taking it out as a packed DIB; drawing a capture onto a
 * device; the palette copy of the clipboard.
 */
#include <string.h>

#include "capture.h"
#include "graph.h"
#include "drawops.h"
#include "palette.h"
#include "paint.h"
#include "window.h"
#include "messages.h"

/* ---- packed DIB facts --------------------------------------------------------- */

int orv3d_dib_color_count(const BITMAPINFOHEADER *header)
{
    if (!header)
        return 0;
    /* A stored count overrides the depth: an 8-bit header with 16 colours used has a 64-byte
       table, while one with 0 has the full 256 entries, or 1024 bytes. */
    if (header->biClrUsed)
        return (int)header->biClrUsed;
    switch (header->biBitCount) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
    }
}

int orv3d_dib_color_table_size(const BITMAPINFOHEADER *header)
{
    return orv3d_dib_color_count(header) * (int)sizeof(RGBQUAD);
}

long orv3d_dib_row_stride(int width, int bits)
{
    /* Rounds the row up to whole 32-bit units: 5 pixels at 24 bits are 120 bits, which take 4
       units or 16 bytes. The long long product keeps a wide row from overflowing an int. */
    return (long)((((long long)width * bits + 31) / 32) * 4);
}

/* Stores byte by byte, low byte first, so the target needs no alignment; the file header has
   32-bit fields at offsets 2 and 10. */
static void put16(unsigned char *p, unsigned v)
{
    p[0] = (unsigned char)(v & 0xFF);
    p[1] = (unsigned char)((v >> 8) & 0xFF);
}

static void put32(unsigned char *p, unsigned long v)
{
    put16(p, (unsigned)(v & 0xFFFF));
    put16(p + 2, (unsigned)((v >> 16) & 0xFFFF));
}

void orv3d_bmp_file_header(const BITMAPINFOHEADER *header, unsigned long dib_size,
                           unsigned char out[ORV3D_BMP_FILE_HEADER_SIZE])
{
    put16(out, 0x4D42);                                /* "BM" */
    put32(out + 2, dib_size + ORV3D_BMP_FILE_HEADER_SIZE);
    put16(out + 6, 0);
    put16(out + 8, 0);
    /* Offset of the pixels from the start of the file: with a 40-byte header and a full 8-bit
       table it is 14 + 40 + 1024 = 1078. */
    put32(out + 10, ORV3D_BMP_FILE_HEADER_SIZE + header->biSize
                        + (unsigned long)orv3d_dib_color_table_size(header));
}

/* ---- painting into memory ------------------------------------------------------ */

int orv3d_render_to_memory(Orv3dGraph *chart)
{
    /* The two flags record which contexts were put in place just for this painting, so that the
       end undoes exactly those. */
    int borrowed = 0, lent = 0, saved_double, ok = 0;

    if (!chart)
        return 0;
    if (!chart->dc) {
        if (!Orv3dGetDC(chart))
            return 0;
        borrowed = 1;
    }
    if (!chart->window_dc) {
        /* a context from outside stands in for the window's */
        chart->window_dc = chart->dc;
        lent = 1;
    }
    /* Double buffering is forced on for this painting only; the chart's own setting comes back
       below, whether or not the painting succeeded. */
    saved_double = chart->DOUBLE_BUFFER;
    chart->DOUBLE_BUFFER = 1;
    if (orv3d_create_back_buffer(chart) && chart->memory_dc) {
        orv3d_prepare_dc(chart, chart->memory_dc);
        draw_chart(chart, ORV3D_CHANGE_ALL);
        /* Stock objects replace the chart's brush, pen and font in the context before the tools
           are freed, since a GDI object must not be deleted while it is selected. */
        SelectObject(chart->memory_dc, GetStockObject(WHITE_BRUSH));
        SelectObject(chart->memory_dc, GetStockObject(BLACK_PEN));
        SelectObject(chart->memory_dc, GetStockObject(SYSTEM_FONT));
        orv3d_free_draw_tools(chart);
        ok = chart->memory_bitmap != NULL;
    }
    chart->DOUBLE_BUFFER = saved_double;
    /* The window's picture is painted again on its next redraw. */
    chart->buffer_valid = 0;
    chart->change_mask = ORV3D_CHANGE_ALL;
    /* Has to run before a lent context is taken back, while window_dc is still set. */
    orv3d_prepare_dc(chart, chart->window_dc);
    if (lent)
        chart->window_dc = NULL;
    if (borrowed)
        Orv3dReleaseDC(chart);
    return ok;
}

/* ---- capture -------------------------------------------------------------------- */

HGLOBAL capture_chart_dib(Orv3dGraph *chart, int compression, int bits)
{
    /* Asks GetDIBits twice: once without a pixel buffer to complete the header, then again for the
       rows once the block has been enlarged to fit. On success the block is returned unlocked and
       belongs to the caller. */
    HPALETTE palette, old_palette;
    BITMAP bm;
    BITMAPINFOHEADER header;
    HGLOBAL block = NULL, grown;
    BITMAPINFOHEADER *locked;
    unsigned long table, image;
    int rows;

    if (!chart || !orv3d_render_to_memory(chart))
        return NULL;
    palette = chart->palette ? chart->palette : (HPALETTE)GetStockObject(DEFAULT_PALETTE);
    if (!GetObjectA(chart->memory_bitmap, sizeof bm, &bm) || bm.bmWidth <= 0 || bm.bmHeight <= 0)
        return NULL;

    memset(&header, 0, sizeof header);
    header.biSize = sizeof(BITMAPINFOHEADER);
    header.biWidth = bm.bmWidth;
    header.biHeight = bm.bmHeight;
    header.biPlanes = 1;
    /* When the low 16 bits of the request are zero, the bitmap's own depth is used, for example 1
       plane times 32 bits. */
    header.biBitCount = (WORD)((bits & 0xFFFF) ? bits : bm.bmPlanes * bm.bmBitsPixel);
    header.biCompression = (DWORD)compression;
    table = (unsigned long)orv3d_dib_color_table_size(&header);

    old_palette = SelectPalette(chart->memory_dc, palette, FALSE);
    RealizePalette(chart->memory_dc);

    block = GlobalAlloc(GHND, sizeof header + table);
    if (!block)
        goto failed;
    locked = (BITMAPINFOHEADER *)GlobalLock(block);
    if (!locked)
        goto failed;
    *locked = header;
    /* With a null pixel pointer this call only fills in the header, including the image size where
       the driver supplies it. */
    rows = GetDIBits(chart->memory_dc, chart->memory_bitmap, 0, (UINT)bm.bmHeight, NULL,
                     (BITMAPINFO *)locked, DIB_RGB_COLORS);
    /* The completed header is copied out because the block is unlocked here and may move when it
       is enlarged. */
    header = *locked;
    GlobalUnlock(block);
    if (!rows)
        goto failed;
    image = header.biSizeImage;
    /* Without a reported size the rows are computed: 101 by 10 pixels at 24 bits give 304 bytes a
       row and 3040 in all. A compressed format gets half as much again, here 4560. */
    if (image == 0) {
        image = (unsigned long)orv3d_dib_row_stride(bm.bmWidth, header.biBitCount)
                * (unsigned long)bm.bmHeight;
        if (compression != BI_RGB)
            image = image * 3 / 2;
    }
    /* GetDIBits may have set the colour count of the table it will fill. */
    table = (unsigned long)orv3d_dib_color_table_size(&header);
    /* A failed reallocation leaves the old block valid, so the result goes into its own variable
       and the failure path can still free the block. */
    grown = GlobalReAlloc(block, sizeof header + table + image, GMEM_MOVEABLE | GMEM_ZEROINIT);
    if (!grown)
        goto failed;
    block = grown;
    locked = (BITMAPINFOHEADER *)GlobalLock(block);
    if (!locked)
        goto failed;
    *locked = header;
    rows = GetDIBits(chart->memory_dc, chart->memory_bitmap, 0, (UINT)bm.bmHeight,
                     (unsigned char *)locked + sizeof header + table, (BITMAPINFO *)locked,
                     DIB_RGB_COLORS);
    GlobalUnlock(block);
    /* A partial copy counts as a failure; every row of the bitmap must have arrived. */
    if (rows != bm.bmHeight)
        goto failed;
    SelectPalette(chart->memory_dc, old_palette, TRUE);
    return block;

/* Each jump here comes with the block either not allocated or not locked, so it can be freed
   directly. The palette is put back only if one was replaced. */
failed:
    report_message(chart, "capture_chart_dib: the chart bitmap could not be captured");
    if (block)
        GlobalFree(block);
    if (old_palette)
        SelectPalette(chart->memory_dc, old_palette, TRUE);
    return NULL;
}

/* ---- drawing a capture ------------------------------------------------------------ */

int draw_dib(HDC dc, int x, int y, int width, int height, const void *dib,
             int sx, int sy, int swidth, int sheight, DWORD rop)
{
    const BITMAPINFOHEADER *header = (const BITMAPINFOHEADER *)dib;

    if (!dc || !dib)
        return 0;
    /* The rows are located from the header's own size plus its colour table, so the three parts
       must follow each other without a gap. */
    return StretchDIBits(dc, x, y, width, height, sx, sy, swidth, sheight,
                         (const unsigned char *)dib + header->biSize
                             + orv3d_dib_color_table_size(header),
                         (const BITMAPINFO *)dib, DIB_RGB_COLORS, rop);
}

int Orv3dDrawDIB(Orv3dGraph *chart, HDC dc, int x, int y, int width, int height)
{
    HGLOBAL block;
    HPALETTE palette, old;
    void *dib;
    int result = 0;

    if (!chart || !dc)
        return 0;
    /* Each call paints and captures the chart anew; nothing is kept between calls. */
    block = capture_chart_dib(chart, 0, 0);
    if (!block)
        return 0;
    dib = GlobalLock(block);
    if (dib) {
        const BITMAPINFOHEADER *h = (const BITMAPINFOHEADER *)dib;
        palette = chart->palette ? chart->palette : (HPALETTE)GetStockObject(DEFAULT_PALETTE);
        /* The palette is realized in the target context before drawing, and the previous one is
           selected again afterwards. */
        old = SelectPalette(dc, palette, FALSE);
        RealizePalette(dc);
        result = draw_dib(dc, x, y, width, height, dib, 0, 0, (int)h->biWidth,
                          (int)h->biHeight, SRCCOPY);
        if (old)
            SelectPalette(dc, old, TRUE);
        GlobalUnlock(block);
    }
    GlobalFree(block);
    return result;
}

/* ---- clipboard data ------------------------------------------------------------------ */

HPALETTE orv3d_copy_palette(HPALETTE palette)
{
    LOGPALETTE *lp;
    HPALETTE copy;
    UINT count;

    if (!palette)
        return NULL;
    /* Asking for zero entries with no buffer returns the number of entries. */
    count = GetPaletteEntries(palette, 0, 0, NULL);
    if (count == 0)
        return NULL;
    /* LOGPALETTE already contains one entry, so this allocates room for one more than is filled. */
    lp = (LOGPALETTE *)HeapAlloc(GetProcessHeap(), HEAP_ZERO_MEMORY,
                                 sizeof(LOGPALETTE) + count * sizeof(PALETTEENTRY));
    if (!lp)
        return NULL;
    lp->palVersion = 0x300;
    lp->palNumEntries = (WORD)count;
    GetPaletteEntries(palette, 0, count, lp->palPalEntry);
    copy = CreatePalette(lp);
    /* The new palette holds its own copy of the entries, so the temporary record can go even if
       creation failed. */
    HeapFree(GetProcessHeap(), 0, lp);
    return copy;
}

/* The caller owns the result, and its kind depends on the format: a global memory block for
   CF_DIB, a GDI palette for CF_PALETTE. */
HANDLE Orv3dGetDIB(Orv3dGraph *chart, int format)
{
    if (!chart)
        return NULL;
    switch (format) {
    case CF_DIB:
        return capture_chart_dib(chart, 0, 0);
    case CF_PALETTE:
        return orv3d_copy_palette(chart->palette);
    default:
        return NULL;
    }
}
