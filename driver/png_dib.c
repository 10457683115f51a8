/*
 * png_dib.c -- PNG writing of a packed DIB through libpng.
 *
 * 8-bit DIBs become palette images, 16, 24 and 32-bit DIBs 8-bit RGB
 * (no alpha).  Rows go out top row first, once per interlace pass,
 * unfiltered and deflated with the run-length strategy: chart pictures are
 * long runs of flat colour, where row filters only cost time.  libpng's
 * errors jump back to the setjmp of the writer, which frees what it made
 * and fails; nothing in that frame needs more than a free.
 */
#include <windows.h>
#include <stdio.h>
#include <string.h>

#include <png.h>
#include <zlib.h>

#include "png_dib.h"
#include "messages.h"

/* Appends to the caller's buffer while the bytes fit; counts them always. */
static void dib_png_mem_write(png_structp png, png_bytep data, png_size_t length)
{
    OrvPngMemory *m = (OrvPngMemory *)png_get_io_ptr(png);

    if (!m)
        return;
    if (m->buffer && m->used <= m->capacity && length <= m->capacity - m->used)
        memcpy(m->buffer + m->used, data, length);
    m->used += length;
}

static void dib_png_mem_flush(png_structp png)
{
    (void)png;
}

/* The writer over an output set up by setup (file or memory). */
static int write_dib(const void *dib, FILE *stream, OrvPngMemory *memory, int interlace,
                     int colors, int table_size)
{
    const BITMAPINFOHEADER *h = (const BITMAPINFOHEADER *)dib;
    const unsigned char *pixels, *table;
    png_structp png;
    png_infop info = NULL;
    png_bytep volatile rowbuf = NULL;
    png_colorp volatile palette = NULL;
    int bits, count = 0, passes, pass, color_type, i;
    long stride, y, x;
    png_uint_32 width, height;

    if (!dib || (!stream && !memory))
        return 0;
    bits = h->biBitCount;
    if (bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return 0;
    if (h->biWidth <= 0 || h->biHeight <= 0 || h->biPlanes != 1 || h->biCompression != BI_RGB
        || table_size < 0)
        return 0;
    if (bits == 8) {
        /* A colour count of 0 means the full table of 256. */
        count = colors <= 0 ? 256 : colors;
        if (count > 256 || count * 4 > table_size)
            return 0;
    } else if (colors >= 1 && colors <= 256 && colors * 4 <= table_size) {
        count = colors;
    }
    width = (png_uint_32)h->biWidth;
    height = (png_uint_32)h->biHeight;
    stride = (long)((((long long)h->biWidth * (bits / 8)) + 3) / 4 * 4);
    table = (const unsigned char *)dib + sizeof(BITMAPINFOHEADER);
    pixels = table + table_size;

    png = png_create_write_struct(PNG_LIBPNG_VER_STRING, NULL, NULL, NULL);
    if (!png)
        return 0;
    info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, NULL);
        return 0;
    }
    if (setjmp(png_jmpbuf(png))) {
        if (rowbuf)
            png_free(png, rowbuf);
        if (palette)
            png_free(png, palette);
        png_destroy_write_struct(&png, &info);
        report_message(NULL, "PNG export: the image could not be written");
        return 0;
    }
    if (stream)
        png_init_io(png, stream);
    else
        png_set_write_fn(png, memory, dib_png_mem_write, dib_png_mem_flush);

    color_type = bits == 8 ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB;
    png_set_IHDR(png, info, width, height, 8, color_type,
                 interlace ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_strategy(png, Z_RLE);
    if (count > 0) {
        palette = (png_colorp)png_malloc(png, (png_alloc_size_t)count * sizeof(png_color));
        for (i = 0; i < count; i++) {
            palette[i].red = table[4 * i + 2];
            palette[i].green = table[4 * i + 1];
            palette[i].blue = table[4 * i];
        }
        png_set_PLTE(png, info, palette, count);
    }
    png_write_info(png, info);

    if (bits == 24 || bits == 32)
        png_set_bgr(png);
    if (bits == 32)
        png_set_filler(png, 0, PNG_FILLER_AFTER);
    if (bits == 16)
        rowbuf = (png_bytep)png_malloc(png, ((png_alloc_size_t)width * 3 + 3) / 4 * 4);

    passes = png_set_interlace_handling(png);
    for (pass = 0; pass < passes; pass++) {
        for (y = (long)height - 1; y >= 0; y--) {
            const unsigned char *row = pixels + y * stride;
            if (bits == 16) {
                png_bytep out = rowbuf;
                for (x = 0; x < (long)width; x++) {
                    unsigned p = (unsigned)row[2 * x] | ((unsigned)row[2 * x + 1] << 8);
                    *out++ = (png_byte)(((p >> 10) & 31) * 255 / 31);
                    *out++ = (png_byte)(((p >> 5) & 31) * 255 / 31);
                    *out++ = (png_byte)((p & 31) * 255 / 31);
                }
                png_write_row(png, rowbuf);
            } else {
                png_write_row(png, (png_const_bytep)row);
            }
        }
    }
    png_write_end(png, info);
    if (rowbuf)
        png_free(png, rowbuf);
    if (palette)
        png_free(png, palette);
    png_destroy_write_struct(&png, &info);
    return 1;
}

int dib_write_png_file(const void *dib, FILE *stream, int interlace, int colors, int table_size)
{
    if (!stream)
        return 0;
    return write_dib(dib, stream, NULL, interlace, colors, table_size);
}

int dib_write_png_stream(const void *dib, OrvPngMemory *memory, int interlace, int colors,
                         int table_size)
{
    if (!memory)
        return 0;
    return write_dib(dib, NULL, memory, interlace, colors, table_size);
}

long dib_write_png_memory(const void *dib, unsigned char *buffer, long size, int interlace,
                          int colors, int table_size)
{
    OrvPngMemory m;

    if (buffer && size <= 0)
        return 0;
    m.used = 0;
    m.buffer = buffer;
    m.capacity = buffer ? (size_t)size : 0;
    if (!write_dib(dib, NULL, &m, interlace, colors, table_size))
        return 0;
    if (m.used > 0x7FFFFFFF)
        return 0;
    if (buffer && m.used > m.capacity)
        return 0;
    return (long)m.used;
}
