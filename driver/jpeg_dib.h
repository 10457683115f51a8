/*
 * jpeg_dib.h -- JPEG compression of a packed DIB (8, 16, 24 or 32 bits
 * per pixel, bottom-up rows padded to 4 bytes) into an open byte stream or
 * a caller's buffer.
 */
#ifndef ORV3D_JPEG_DIB_H
#define ORV3D_JPEG_DIB_H

#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

/* colors: the header's colour count (0 for an 8-bit DIB means 256);
 * table_size: the colour table's size in bytes, which locates the pixels
 * after the 40-byte header.  1 on success, 0 on failure. */
int dib_write_jpeg_file(const void *dib, FILE *stream, int quality, int grayscale,
                        int optimize, int progressive, int colors, int table_size);

/* Without a buffer: the size of the JPEG these parameters give.  With a
 * buffer: the JPEG's length when it fitted into size bytes, else 0 (and
 * nothing is written past the buffer). */
long dib_write_jpeg_memory(const void *dib, int quality, int grayscale, int optimize,
                           int progressive, unsigned char *buffer, long size,
                           int colors, int table_size);

#ifdef __cplusplus
}
#endif

#endif /* ORV3D_JPEG_DIB_H */
