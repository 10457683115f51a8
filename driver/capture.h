/*
 * capture.h -- the chart as a packed device-independent bitmap: painting
 * the whole chart into the double buffer's memory bitmap, taking it out as
 * one global memory block (BITMAPINFOHEADER, colour table, bottom-up rows
 * padded to 4 bytes), drawing it onto a device, writing it as a BMP file or
 * BMP bytes, and handing it to the JPEG and PNG writers.
 *
 * Byte-block outputs use two calls: without a buffer they return the size
 * needed; with a buffer of that size they fill it and return the same size;
 * a smaller buffer gives 0.
 */
#ifndef ORV3D_CAPTURE_H
#define ORV3D_CAPTURE_H

#include <windows.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

struct Orv3dGraph;

/* Size of a BMP file header. */
#define ORV3D_BMP_FILE_HEADER_SIZE 14
/* Files are written in pieces of at most this many bytes. */
#define ORV3D_WRITE_PIECE 32768

/* Writes count bytes to an open file in pieces of ORV3D_WRITE_PIECE: 1 when
 * every byte went out. */
int orv3d_write_pieces(HANDLE file, const unsigned char *bytes, unsigned long count);

/* Paints the whole chart into the memory bitmap of the double buffer
 * (made again at WIDTH x HEIGHT).  1 when there is a painted bitmap. */
int orv3d_render_to_memory(struct Orv3dGraph *chart);

/* Paints and captures the chart: the packed DIB's movable global block, or
 * none.  compression 0 and bits 0 give an uncompressed capture at the
 * memory bitmap's own depth. */
HGLOBAL capture_chart_dib(struct Orv3dGraph *chart, int compression, int bits);

/* Stretches a fresh capture onto (x, y, width, height) of a context: the
 * StretchDIBits result, 0 when the capture fails. */
int Orv3dDrawDIB(struct Orv3dGraph *chart, HDC dc, int x, int y, int width, int height);

/* StretchDIBits from a packed DIB (pixels after header and colour table). */
int draw_dib(HDC dc, int x, int y, int width, int height, const void *dib,
             int sx, int sy, int swidth, int sheight, DWORD rop);

/* CF_DIB (8): a new capture; CF_PALETTE (9): a copy of the chart's palette
 * (none when it has none or it is empty); other formats: none. */
HANDLE Orv3dGetDIB(struct Orv3dGraph *chart, int format);

/* A copy of a logical palette with the same entries, or none. */
HPALETTE orv3d_copy_palette(HPALETTE palette);

/* Facts about a packed DIB header. */
int  orv3d_dib_color_count(const BITMAPINFOHEADER *header);     /* entries of the table */
int  orv3d_dib_color_table_size(const BITMAPINFOHEADER *header); /* bytes */
long orv3d_dib_row_stride(int width, int bits);                  /* bytes, multiple of 4 */
/* The 14-byte file header of a packed DIB of dib_size bytes. */
void orv3d_bmp_file_header(const BITMAPINFOHEADER *header, unsigned long dib_size,
                           unsigned char out[ORV3D_BMP_FILE_HEADER_SIZE]);

/* BMP export. */
int  Orv3dWriteDIBFile(struct Orv3dGraph *chart, const char *name);
long Orv3dWriteDIBMemory(struct Orv3dGraph *chart, void *buffer, long size);
long Orv3dSaveImageAsDibBytes(struct Orv3dGraph *chart, void *buffer, long size);

/* JPEG and PNG export of the capture (the writers are in jpeg_dib.h and
 * png_dib.h). */
int  Orv3dWriteJPEGFile(struct Orv3dGraph *chart, const char *name, int quality,
                        int grayscale, int optimize, int progressive);
int  Orv3dWritePNGFile(struct Orv3dGraph *chart, const char *name, int interlace);
long Orv3dWriteJPEGMemory(struct Orv3dGraph *chart, int quality, int grayscale, int optimize,
                          int progressive, void *buffer, long size);
long Orv3dWritePNGMemory(struct Orv3dGraph *chart, void *buffer, long size, int interlace);
BOOL Orv3dSaveImageAsJpeg(struct Orv3dGraph *chart, const char *name, int quality,
                          int grayscale, int optimize, int progressive);
BOOL Orv3dSaveImageAsPng(struct Orv3dGraph *chart, const char *name, int interlace);
long Orv3dSaveImageAsJpegBytes(struct Orv3dGraph *chart, int quality, int grayscale,
                               int optimize, int progressive, void *buffer, long size);
long Orv3dSaveImageAsPngBytes(struct Orv3dGraph *chart, void *buffer, long size, int interlace);

#ifdef __cplusplus
}
#endif

#endif /* ORV3D_CAPTURE_H */
