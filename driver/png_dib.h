/*
 * png_dib.h -- PNG writing of a packed DIB (8 bits with palette, 16, 24
 * or 32 bits as RGB), into an open byte stream or a caller's buffer.
 */
#ifndef ORV3D_PNG_DIB_H
#define ORV3D_PNG_DIB_H

#include <stdio.h>
#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Where memory output goes: bytes used so far (counted even when they did
 * not fit), the buffer or none, its capacity. */
typedef struct OrvPngMemory {
    size_t used;
    unsigned char *buffer;
    size_t capacity;
} OrvPngMemory;

/* colors: the header's colour count (0 for an 8-bit DIB means 256);
 * table_size: the colour table's size in bytes.  1 on success, 0 on failure. */
int dib_write_png_file(const void *dib, FILE *stream, int interlace, int colors, int table_size);
int dib_write_png_stream(const void *dib, OrvPngMemory *memory, int interlace, int colors,
                         int table_size);
/* The PNG's size in bytes; 0 when a buffer was given and the PNG did not
 * fit (only the writes that still fitted were copied) or writing failed. */
long dib_write_png_memory(const void *dib, unsigned char *buffer, long size, int interlace,
                          int colors, int table_size);

#ifdef __cplusplus
}
#endif

#endif /* ORV3D_PNG_DIB_H */
