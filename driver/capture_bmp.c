/*
 * capture_bmp.c -- the chart capture as a BMP file or as BMP bytes in a
 * caller's buffer.
 */
#include <string.h>

#include "capture.h"
#include "graph.h"
#include "util.h"
#include "messages.h"

/* A count of 70000 goes out as 32768, 32768 and 4464 bytes; a count of 0 succeeds without writing. */
int orv3d_write_pieces(HANDLE file, const unsigned char *bytes, unsigned long count)
{
    DWORD piece, written;

    while (count > 0) {
        piece = count > ORV3D_WRITE_PIECE ? ORV3D_WRITE_PIECE : (DWORD)count;
        /* A short write counts as a failure even when WriteFile itself reports success. */
        if (!WriteFile(file, bytes, piece, &written, NULL) || written != piece)
            return 0;
        bytes += piece;
        count -= piece;
    }
    return 1;
}

int Orv3dWriteDIBFile(Orv3dGraph *chart, const char *name)
{
    unsigned char file_header[ORV3D_BMP_FILE_HEADER_SIZE];
    HGLOBAL block;
    HANDLE file;
    const unsigned char *dib;
    unsigned long size;
    int ok = 0;

    if (!chart || !name || !*name)
        return 0;
    block = capture_chart_dib(chart, 0, 0);
    if (!block)
        return 0;
    dib = (const unsigned char *)GlobalLock(block);
    /* The block's actual size is used both for the header's size field and for the write, so the
       two agree. */
    size = (unsigned long)GlobalSize(block);
    if (dib) {
        /* An existing file of this name is emptied at once, and a failed write then deletes it. */
        file = CreateFileA(name, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
        if (file != INVALID_HANDLE_VALUE) {
            orv3d_bmp_file_header((const BITMAPINFOHEADER *)dib, size, file_header);
            ok = orv3d_write_pieces(file, file_header, 2) && orv3d_write_pieces(file, file_header + 2, 12)
                 && orv3d_write_pieces(file, dib, size);
            /* The file was opened without sharing, so it has to be closed before it can be
               deleted. */
            CloseHandle(file);
            if (!ok)
                DeleteFileA(name);
        }
        GlobalUnlock(block);
    }
    GlobalFree(block);
    if (!ok)
        report_message(chart, "Orv3dWriteDIBFile: cannot write %s", name);
    return ok;
}

/* Even a call that only asks for the size paints and captures the whole chart, so a chart resized
   between the two calls can need a different buffer. */
long Orv3dWriteDIBMemory(Orv3dGraph *chart, void *buffer, long size)
{
    HGLOBAL block;
    const unsigned char *dib;
    unsigned long dib_size;
    long total = 0;

    if (!chart)
        return 0;
    block = capture_chart_dib(chart, 0, 0);
    if (!block)
        return 0;
    dib = (const unsigned char *)GlobalLock(block);
    dib_size = (unsigned long)GlobalSize(block);
    /* The limit keeps the total, file header included, within a 32-bit signed long. */
    if (dib && dib_size <= 0x7FFFFFFFul - ORV3D_BMP_FILE_HEADER_SIZE) {
        total = (long)(dib_size + ORV3D_BMP_FILE_HEADER_SIZE);
        /* A null buffer or a size of 0 is a size query. */
        if (buffer && size != 0) {
            if (size >= total) {
                orv3d_bmp_file_header((const BITMAPINFOHEADER *)dib, dib_size,
                                      (unsigned char *)buffer);
                memcpy((unsigned char *)buffer + ORV3D_BMP_FILE_HEADER_SIZE, dib, dib_size);
            } else {
                total = 0;
            }
        }
    }
    if (dib)
        GlobalUnlock(block);
    GlobalFree(block);
    return total;
}

long Orv3dSaveImageAsDibBytes(Orv3dGraph *chart, void *buffer, long size)
{
    return Orv3dWriteDIBMemory(chart, buffer, size);
}
