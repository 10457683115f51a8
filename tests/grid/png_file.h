// png_file.h -- writes a DIB section as a PNG file (for looking at).
#pragma once

#include <png.h>

#include <cstdio>
#include <string>
#include <vector>

#include "dib_section.h"

// Writes the section as 8-bit RGB, one row at a time from y = 0 down; true means that libpng
// raised no error and that the file also closed without one.
inline bool save_png(const DibSection &dib, const std::string &path)
{
    FILE *f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports an error by jumping back here, so a failure in a later png call runs this
    // cleanup too. A null info skips setjmp.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, dib.width(), dib.height(), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<unsigned char> row(3 * dib.width());
    for (int y = 0; y < dib.height(); y++) {
        for (int x = 0; x < dib.width(); x++) {
            // The pixel is 0x00RRGGBB: 0x123456 goes out as 0x12, 0x34, 0x56.
            DWORD p = dib.raw(x, y);
            row[3 * x] = (p >> 16) & 0xFF;
            row[3 * x + 1] = (p >> 8) & 0xFF;
            row[3 * x + 2] = p & 0xFF;
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    // Closing flushes buffered bytes, so a write error may first show here.
    return std::fclose(f) == 0;
}
