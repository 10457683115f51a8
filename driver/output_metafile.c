/*
 * output_metafile.c -- the chart recorded as Windows and enhanced
 * metafiles, placeable metafile files, and picture files of every format.
 */
#include <string.h>

#include "output.h"
#include "capture.h"
#include "graph.h"
#include "messages.h"

/* The chart is drawn unscaled at the origin into a recording context. The caller owns the returned
   handle and deletes it with the call that matches the format; for a named file that frees the
   handle and leaves the file on disk. */
HANDLE orv3d_make_metafile(Orv3dGraph *chart, int kind, const char *name, int format)
{
    HDC dc;
    int ok;

    if (!chart)
        return NULL;
    /* An empty name means the same as none: record in memory. */
    if (name && !*name)
        name = NULL;
    if (format == ORV3D_FORMAT_ENHMETAFILE) {
        HENHMETAFILE emf;
        dc = CreateEnhMetaFileA(NULL, name, NULL, NULL);
        if (!dc)
            return NULL;
        ok = Orv3dDrawToDC(chart, kind, dc, format, ORV3D_SCALE_NONE, 0, 0, 0, 0);
        /* Closing ends the recording and releases the context, so it is done even after a failed
           drawing; the unusable picture is then deleted. A file that was named may remain, and
           Orv3dSaveImage removes it. */
        emf = CloseEnhMetaFile(dc);
        if (!ok && emf) {
            DeleteEnhMetaFile(emf);
            emf = NULL;
        }
        return emf;
    }
    if (format == ORV3D_FORMAT_METAFILE || format == ORV3D_FORMAT_STDMETAFILE) {
        HMETAFILE wmf;
        dc = CreateMetaFileA(name);
        if (!dc)
            return NULL;
        ok = Orv3dDrawToDC(chart, kind, dc, format, ORV3D_SCALE_NONE, 0, 0, 0, 0);
        wmf = CloseMetaFile(dc);
        if (!ok && wmf) {
            DeleteMetaFile(wmf);
            wmf = NULL;
        }
        return wmf;
    }
    return NULL;
}

/* Low byte first, whatever the machine's own byte order. */
static void put16(unsigned char *p, unsigned v)
{
    p[0] = (unsigned char)(v & 0xFF);
    p[1] = (unsigned char)((v >> 8) & 0xFF);
}

int orv3d_placeable_header(int cw, int ch, int ppi_x, int ppi_y,
                           unsigned char out[ORV3D_PLACEABLE_HEADER_SIZE])
{
    long long units = 1000, right, bottom, most;
    unsigned sum = 0;
    int i;

    if (cw < 0 || ch < 0 || ppi_x <= 0 || ppi_y <= 0)
        return 0;
    /* The bounds are signed 16-bit numbers: a chart too wide at 1000 units
     * per inch is described in coarser units. */
    most = 32767LL * ppi_x / ((long long)cw + 1);
    /* The axis that allows fewer units decides for both. A chart 4799 wide at 96 pixels per inch
       would reach 4800 * 1000 / 96 = 50000 at 1000 units; 32767 * 96 / 4800 gives 655 units and a
       right bound of 32750. */
    if (32767LL * ppi_y / ((long long)ch + 1) < most)
        most = 32767LL * ppi_y / ((long long)ch + 1);
    if (most < units)
        units = most;
    /* Not even one unit per inch keeps the bounds within range. */
    if (units < 1)
        return 0;
    /* The sums are made in 64 bits so that the products cannot overflow: 800 pixels at 96 per inch
       give 800 * 1000 / 96 = 8333. */
    right = ((long long)cw + 1) * units / ppi_x;
    bottom = ((long long)ch + 1) * units / ppi_y;

    /* The fields not written below, among them the left and top bounds, rely on this zeroing. */
    memset(out, 0, ORV3D_PLACEABLE_HEADER_SIZE);
    put16(out, 0xCDD7);                 /* signature 0x9AC6CDD7 */
    put16(out + 2, 0x9AC6);
    put16(out + 10, (unsigned)right);
    put16(out + 12, (unsigned)bottom);
    put16(out + 14, (unsigned)units);
    /* The checksum is the exclusive or of the ten words before it, bytes 0 to 19, so every other
       field must be in place by now. */
    for (i = 0; i < 10; i++)
        sum ^= (unsigned)out[2 * i] | ((unsigned)out[2 * i + 1] << 8);
    put16(out + 20, sum);
    return 1;
}

/* The metafile stays the caller's. Its bits are fetched before the file is created, so a failure
   up to that point leaves an existing file of that name alone. */
int orv3d_write_placeable_metafile(Orv3dGraph *chart, HMETAFILE metafile, const char *name)
{
    unsigned char header[ORV3D_PLACEABLE_HEADER_SIZE];
    RECT r;
    HDC dc;
    HGLOBAL block;
    unsigned char *bits;
    UINT size;
    HANDLE file;
    int ppi_x, ppi_y, ok = 0;

    if (!chart || !metafile || !name || !*name)
        return 0;
    orv3d_chart_rect(chart, &r);
    dc = GetDC(chart->window);     /* the screen's when there is no window */
    if (!dc)
        return 0;
    ppi_x = GetDeviceCaps(dc, LOGPIXELSX);
    ppi_y = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseDC(chart->window, dc);
    if (!orv3d_placeable_header(r.right - r.left, r.bottom - r.top, ppi_x, ppi_y, header)) {
        report_message(chart, "the chart is too large for a placeable metafile");
        return 0;
    }
    /* Asked without a buffer, the call returns the number of bytes needed. */
    size = GetMetaFileBitsEx(metafile, 0, NULL);
    if (size == 0)
        return 0;
    block = GlobalAlloc(GHND, size);
    if (!block)
        return 0;
    bits = (unsigned char *)GlobalLock(block);
    if (bits && GetMetaFileBitsEx(metafile, size, bits) == size) {
        file = CreateFileA(name, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                           NULL);
        if (file != INVALID_HANDLE_VALUE) {
            /* The header has to come directly before the metafile's bits. If either write fails,
               the incomplete file is deleted after its handle is closed. */
            ok = orv3d_write_pieces(file, header, sizeof header) && orv3d_write_pieces(file, bits, size);
            CloseHandle(file);
            if (!ok)
                DeleteFileA(name);
        }
    }
    if (bits)
        GlobalUnlock(block);
    GlobalFree(block);
    return ok;
}

/* Bitmap and placeable files are written by the program's own code, while for the other two
   formats GDI writes the named file as it records. */
int Orv3dSaveImage(Orv3dGraph *chart, const char *name, int format)
{
    HANDLE picture;
    int ok = 0;

    if (!chart || !name || !*name)
        return 0;
    switch (format) {
    case ORV3D_FORMAT_BITMAP:
        return Orv3dWriteDIBFile(chart, name);
    case ORV3D_FORMAT_METAFILE:
        /* GDI records plain metafiles, so the picture is made in memory first and written out
           behind its header. */
        picture = orv3d_make_metafile(chart, ORV3D_DEVICE_FILE_META, NULL, format);
        if (picture) {
            ok = orv3d_write_placeable_metafile(chart, (HMETAFILE)picture, name);
            DeleteMetaFile((HMETAFILE)picture);
        }
        return ok;
    case ORV3D_FORMAT_ENHMETAFILE:
        /* Deleting the returned handle keeps the finished file; when no handle came back, whatever
           was left under the name is deleted instead. */
        picture = orv3d_make_metafile(chart, ORV3D_DEVICE_FILE_META, name, format);
        if (picture)
            DeleteEnhMetaFile((HENHMETAFILE)picture);
        else
            DeleteFileA(name);
        return picture != NULL;
    case ORV3D_FORMAT_STDMETAFILE:
        picture = orv3d_make_metafile(chart, ORV3D_DEVICE_FILE_META, name, format);
        if (picture)
            DeleteMetaFile((HMETAFILE)picture);
        else
            DeleteFileA(name);
        return picture != NULL;
    default:
        return 0;
    }
}
