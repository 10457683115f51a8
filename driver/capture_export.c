/*
 * capture_export.c -- the chart capture handed to the JPEG and PNG
 * writers, as files or as bytes in a caller's buffer.
 */
#include <stdio.h>

#include "capture.h"
#include "graph.h"
#include "jpeg_dib.h"
#include "png_dib.h"
#include "messages.h"

/* A locked capture with the facts the writers want. */
typedef struct Capture {
    HGLOBAL block;
    /* Points into the locked block, so it is valid only until drop_capture. */
    const BITMAPINFOHEADER *dib;
    int colors;         /* the header's colour count as stored (0: by depth) */
    int table_size;     /* bytes of colour table before the pixels */
} Capture;

/* A result of 1 obliges the caller to call drop_capture. After 0 nothing is held, and drop_capture
   must not be called. */
static int take_capture(Orv3dGraph *chart, Capture *c)
{
    c->block = capture_chart_dib(chart, 0, 0);
    if (!c->block)
        return 0;
    c->dib = (const BITMAPINFOHEADER *)GlobalLock(c->block);
    if (!c->dib) {
        GlobalFree(c->block);
        return 0;
    }
    /* The stored count may be 0 while the table is not empty: an 8-bit capture with no count gives
       colors 0 but a table_size of 1024. The writers get both values. */
    c->colors = (int)c->dib->biClrUsed;
    c->table_size = orv3d_dib_color_table_size(c->dib);
    return 1;
}

static void drop_capture(Capture *c)
{
    GlobalUnlock(c->block);
    GlobalFree(c->block);
}

/* kind 1 JPEG, 2 PNG */
static int write_file(Orv3dGraph *chart, const char *name, int kind, int quality,
                      int grayscale, int optimize, int progressive, int interlace)
{
    /* The capture is taken before the name is looked at, so an empty name still costs a full
       painting and then returns 0. */
    Capture c;
    FILE *stream;
    int ok = 0;

    if (!chart || !take_capture(chart, &c))
        return 0;
    if (name && *name) {
        stream = fopen(name, "wb");
        if (stream) {
            if (kind == 1)
                ok = dib_write_jpeg_file(c.dib, stream, quality, grayscale, optimize,
                                         progressive, c.colors, c.table_size);
            else
                ok = dib_write_png_file(c.dib, stream, interlace, c.colors, c.table_size);
            /* Closing flushes buffered bytes, so an error here means the file is incomplete and
               turns a written image into a failure. */
            if (fclose(stream) != 0)
                ok = 0;
            /* An incomplete file is removed, which has to wait until the stream is closed. */
            if (!ok)
                remove(name);
        } else {
            report_message(chart, "cannot open %s for writing", name);
        }
    }
    /* Reached with or without an opened file, so the capture is released on every path that took
       one. */
    drop_capture(&c);
    return ok;
}

int Orv3dWriteJPEGFile(Orv3dGraph *chart, const char *name, int quality, int grayscale,
                       int optimize, int progressive)
{
    /* The final 0 fills the interlace argument, which the JPEG branch does not read. */
    return write_file(chart, name, 1, quality, grayscale, optimize, progressive, 0);
}

int Orv3dWritePNGFile(Orv3dGraph *chart, const char *name, int interlace)
{
    /* The four zeros stand in the places of the JPEG settings, which the PNG branch ignores. */
    return write_file(chart, name, 2, 0, 0, 0, 0, interlace);
}

long Orv3dWriteJPEGMemory(Orv3dGraph *chart, int quality, int grayscale, int optimize,
                          int progressive, void *buffer, long size)
{
    Capture c;
    long n;

    if (!chart || !take_capture(chart, &c))
        return 0;
    /* Buffer and size pass through unchanged, so size queries and buffers that are too small are
       answered by the writer, whose result is returned as it is. */
    n = dib_write_jpeg_memory(c.dib, quality, grayscale, optimize, progressive,
                              (unsigned char *)buffer, size, c.colors, c.table_size);
    drop_capture(&c);
    return n;
}

long Orv3dWritePNGMemory(Orv3dGraph *chart, void *buffer, long size, int interlace)
{
    Capture c;
    long n;

    if (!chart || !take_capture(chart, &c))
        return 0;
    /* The result is kept in a variable because the capture must outlive the writer's call and be
       released before returning. */
    n = dib_write_png_memory(c.dib, (unsigned char *)buffer, size, interlace, c.colors,
                             c.table_size);
    drop_capture(&c);
    return n;
}

BOOL Orv3dSaveImageAsJpeg(Orv3dGraph *chart, const char *name, int quality, int grayscale,
                          int optimize, int progressive)
{
    /* Reduces any non-zero result to TRUE. */
    return Orv3dWriteJPEGFile(chart, name, quality, grayscale, optimize, progressive) ? TRUE
                                                                                     : FALSE;
}

BOOL Orv3dSaveImageAsPng(Orv3dGraph *chart, const char *name, int interlace)
{
    return Orv3dWritePNGFile(chart, name, interlace) ? TRUE : FALSE;
}

long Orv3dSaveImageAsJpegBytes(Orv3dGraph *chart, int quality, int grayscale, int optimize,
                               int progressive, void *buffer, long size)
{
    return Orv3dWriteJPEGMemory(chart, quality, grayscale, optimize, progressive, buffer, size);
}

long Orv3dSaveImageAsPngBytes(Orv3dGraph *chart, void *buffer, long size, int interlace)
{
    return Orv3dWritePNGMemory(chart, buffer, size, interlace);
}
