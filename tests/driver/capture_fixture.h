// capture_fixture.h -- hand-made packed DIBs, and PNG and JPEG decoding
// of what the writers produce, for the export tests.
#pragma once

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <csetjmp>
#include <string>
#include <vector>

#include <png.h>
#include <jpeglib.h>

// A packed DIB: header, colour table, bottom-up rows padded to 4 bytes.
struct HandDib {
    std::vector<unsigned char> bytes;
    int width = 0, height = 0, bits = 0, colors = 0, table_size = 0;

    // color_count goes into biClrUsed as given, while table_entries decides how many four-byte
    // entries are really reserved. By default an 8-bit picture with color_count 0 gets 256
    // entries, one with color_count 16 gets 16, and other depths get none.
    HandDib(int w, int h, int bpp, int color_count = 0, int table_entries = -1)
        : width(w), height(h), bits(bpp), colors(color_count)
    {
        if (table_entries < 0)
            table_entries = bpp == 8 ? (color_count ? color_count : 256) : 0;
        table_size = table_entries * 4;
        // The buffer gets its full size here, before header() is used, because the accessors point
        // straight into it. A 3 by 2 picture at 24 bits takes 40 header bytes, no table and 2 rows
        // of 12 bytes, 64 in all; the zeros make it black.
        bytes.assign(sizeof(BITMAPINFOHEADER) + table_size + stride() * h, 0);
        BITMAPINFOHEADER *hd = header();
        hd->biSize = sizeof(BITMAPINFOHEADER);
        hd->biWidth = w;
        hd->biHeight = h;
        hd->biPlanes = 1;
        hd->biBitCount = (WORD)bpp;
        hd->biCompression = BI_RGB;
        hd->biClrUsed = (DWORD)color_count;
        hd->biSizeImage = (DWORD)(stride() * h);
    }
    // The pointer refers into bytes, so resizing or reassigning bytes invalidates it.
    BITMAPINFOHEADER *header() { return reinterpret_cast<BITMAPINFOHEADER *>(bytes.data()); }
    const void *data() const { return bytes.data(); }
    // Rounds the row's bits up to whole 32-bit units. Width 3 at 24 bits is 72 bits, (72 + 31) /
    // 32 = 3 units, so 12 bytes; width 5 at 8 bits gives 8 bytes.
    long stride() const { return ((long)width * bits + 31) / 32 * 4; }
    // With table_size 0 this is already the first byte of the pixel rows, the bottom row.
    unsigned char *table() { return bytes.data() + sizeof(BITMAPINFOHEADER); }
    // Row y counted from the top of the picture.
    unsigned char *row(int y) { return table() + table_size + (height - 1 - y) * stride(); }
    void set_table(int i, int r, int g, int b)
    {
        // Entries are RGBQUADs, stored blue first with a reserved fourth byte; i must be below the
        // number of reserved entries.
        unsigned char *q = table() + 4 * i;
        q[0] = (unsigned char)b;
        q[1] = (unsigned char)g;
        q[2] = (unsigned char)r;
        q[3] = 0;
    }
    // Sets pixel (x, y from the top) from red, green, blue (24 and 32 bits).
    void set_rgb(int x, int y, int r, int g, int b)
    {
        int n = bits / 8;
        unsigned char *p = row(y) + x * n;
        p[0] = (unsigned char)b;
        p[1] = (unsigned char)g;
        p[2] = (unsigned char)r;
        if (n == 4)
            p[3] = 0x5A;    // whatever the fourth byte holds is dropped
    }
    // Stores v as a raw little-endian word, so the caller decides how its bits are split into
    // colours.
    void set16(int x, int y, unsigned v)
    {
        unsigned char *p = row(y) + 2 * x;
        p[0] = (unsigned char)(v & 0xFF);
        p[1] = (unsigned char)(v >> 8);
    }
    void set8(int x, int y, int index) { row(y)[x] = (unsigned char)index; }
};

// A decoded image: rows top first, components per pixel.
struct Decoded {
    // Becomes true only after the last decoding step, so test it before relying on the other
    // fields.
    bool ok = false;
    int width = 0, height = 0, components = 0;
    int color_type = -1, bit_depth = 0, interlace = 0, palette_entries = 0;
    std::vector<unsigned char> pixels;
    // No range check is made. With width 10 and 3 components, pixel (2, 1) starts at byte (1 * 10
    // + 2) * 3 = 36.
    const unsigned char *at(int x, int y) const
    {
        return pixels.data() + ((size_t)y * width + x) * components;
    }
};

// pos is the read position that the callback advances between calls; the data is borrowed and must
// outlive the decoding.
struct PngReadSource {
    const unsigned char *data;
    size_t size, pos;
};

inline void png_read_from_memory(png_structp png, png_bytep out, png_size_t n)
{
    PngReadSource *s = static_cast<PngReadSource *>(png_get_io_ptr(png));
    // png_error does not return: it jumps to the setjmp in decode_png, so a truncated file never
    // reaches the memcpy.
    if (s->pos + n > s->size)
        png_error(png, "read past the end");
    std::memcpy(out, s->data + s->pos, n);
    s->pos += n;
}

// Decodes a PNG to 8-bit RGB (palette images expanded); header facts kept.
inline Decoded decode_png(const unsigned char *data, size_t size)
{
    Decoded d;
    // With no error handlers given, libpng uses its own, which print the message and jump through
    // png_jmpbuf.
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    PngReadSource src{data, size, 0};
    std::vector<png_bytep> rows;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        d.ok = false;
        return d;
    }
    png_set_read_fn(png, &src, png_read_from_memory);
    png_read_info(png, info);
    d.width = (int)png_get_image_width(png, info);
    d.height = (int)png_get_image_height(png, info);
    d.color_type = png_get_color_type(png, info);
    d.bit_depth = png_get_bit_depth(png, info);
    d.interlace = png_get_interlace_type(png, info);
    png_colorp pal = nullptr;
    int n = 0;
    if (png_get_PLTE(png, info, &pal, &n))
        d.palette_entries = n;
    // The conversion changes the rows but not d.color_type, which was read earlier, so a test can
    // still see that the file held a palette.
    if (d.color_type == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(png);
    png_set_interlace_handling(png);
    // Transformations have to be requested before this call. Afterwards png_get_channels reports
    // the decoded layout, for instance 3 for an opaque palette image that stores one index per
    // pixel.
    png_read_update_info(png, info);
    d.components = png_get_channels(png, info);
    d.pixels.resize((size_t)d.width * d.height * d.components);
    rows.resize(d.height);
    // The row pointers lead into d.pixels, which therefore must keep its size until png_read_image
    // is done. The step allows one byte per component.
    for (int y = 0; y < d.height; y++)
        rows[y] = d.pixels.data() + (size_t)y * d.width * d.components;
    png_read_image(png, rows.data());
    // Reads on to the end chunk, so damage behind the pixel data also takes the error path and ok
    // stays false.
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    d.ok = true;
    return d;
}

// pub has to stay the first member: libjpeg only knows its address, and the error exit casts that
// back to the whole struct to find the jump buffer.
struct JpegDecodeError {
    jpeg_error_mgr pub;
    jmp_buf back;
};

// libjpeg's standard error_exit ends the process; this one returns control to decode_jpeg, so a
// bad file fails one test only.
inline void jpeg_decode_error_exit(j_common_ptr c)
{
    longjmp(reinterpret_cast<JpegDecodeError *>(c->err)->back, 1);
}

// Decodes a JPEG; components as stored (1 grayscale, 3 colour).
inline Decoded decode_jpeg(const unsigned char *data, size_t size, int *density_unit = nullptr,
                           int *x_density = nullptr, bool *progressive = nullptr)
{
    Decoded d;
    jpeg_decompress_struct c;
    JpegDecodeError err;
    // The error manager is set before jpeg_create_decompress because that call can already report
    // an error.
    c.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = jpeg_decode_error_exit;
    if (setjmp(err.back)) {
        jpeg_destroy_decompress(&c);
        return d;
    }
    jpeg_create_decompress(&c);
    jpeg_mem_src(&c, data, (unsigned long)size);
    jpeg_read_header(&c, TRUE);
    if (density_unit)
        *density_unit = c.density_unit;
    if (x_density)
        *x_density = c.X_density;
    if (progressive)
        *progressive = c.progressive_mode != 0;
    jpeg_start_decompress(&c);
    // The output sizes are settled by jpeg_start_decompress, so they are read only after it.
    d.width = (int)c.output_width;
    d.height = (int)c.output_height;
    d.components = c.output_components;
    d.pixels.resize((size_t)d.width * d.height * d.components);
    // jpeg_read_scanlines advances output_scanline itself, which both picks the next row's place
    // and ends the loop.
    while (c.output_scanline < c.output_height) {
        JSAMPROW r = d.pixels.data() + (size_t)c.output_scanline * d.width * d.components;
        jpeg_read_scanlines(&c, &r, 1);
    }
    jpeg_finish_decompress(&c);
    jpeg_destroy_decompress(&c);
    d.ok = true;
    return d;
}

// A file that cannot be opened gives an empty vector, the same as an empty file.
inline std::vector<unsigned char> read_file_bytes(const std::string &path)
{
    std::vector<unsigned char> out;
    FILE *f = std::fopen(path.c_str(), "rb");
    if (!f)
        return out;
    unsigned char buf[4096];
    size_t n;
    // fread may return fewer bytes than asked for, so only n bytes are appended.
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        out.insert(out.end(), buf, buf + n);
    std::fclose(f);
    return out;
}

inline std::string temp_path(const char *name)
{
    char dir[MAX_PATH];
    // The path that Windows returns ends in a backslash, so the name can be appended directly.
    GetTempPathA(sizeof dir, dir);
    return std::string(dir) + name;
}
