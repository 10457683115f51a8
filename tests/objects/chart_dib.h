// An engine chart painted whole into a memory device context of a given
// size, as the chart window would paint it, for picking and for pictures
// (saved as PNG and BMP in the build folder).
#ifndef PLEXA_TESTS_OBJECTS_CHART_DIB_H
#define PLEXA_TESTS_OBJECTS_CHART_DIB_H

#include <windows.h>

#include <cstdio>
#include <string>

#include "dib_section.h"
#include "drawops.h"
#include "graph.h"
#include "image_compare.h"
#include "paint.h"

// Lends a chart an off-screen bitmap for the lifetime of this object. Call Paint before reading
// pixels or saving; the readers do not paint by themselves. The chart is not owned and must
// outlive the object.
class ChartDib {
public:
    ChartDib(Orv3dGraph* chart, int width, int height) : m_chart(chart), m_dib(width, height, 0x00FF00FF)
    {
        chart->WIDTH = width;
        chart->HEIGHT = height;
        orv3d_prepare_dc(chart, m_dib.dc());
        chart->memory_dc = m_dib.dc();
        chart->memory_bitmap = m_dib.bitmap();
    }
    // The body runs before m_dib is destroyed, so the chart lets go of the context and bitmap
    // while they still exist and is not left with dead handles.
    ~ChartDib()
    {
        m_chart->memory_dc = nullptr;
        m_chart->memory_bitmap = nullptr;
        orv3d_free_driver_state(m_chart);
        m_chart->dc = nullptr;
    }
    ChartDib(const ChartDib&) = delete;
    ChartDib& operator=(const ChartDib&) = delete;

    void Paint()
    {
        draw_chart(m_chart, ORV3D_CHANGE_ALL);
        // GDI may queue drawing calls, and the pixels are read straight from memory, so the queue
        // has to be emptied first.
        GdiFlush();
    }
    DWORD Pixel(int x, int y) const { return m_dib.raw(x, y); }
    int Width() const { return m_dib.width(); }
    int Height() const { return m_dib.height(); }

    Picture Snapshot() const
    {
        Picture picture;
        picture.width = Width();
        picture.height = Height();
        picture.pixels.resize((size_t)Width() * Height());
        for (int y = 0; y < Height(); y++)
            for (int x = 0; x < Width(); x++)
                picture.pixels[(size_t)y * Width() + x] = Pixel(x, y);
        return picture;
    }
    bool SavePng(const std::string& name) const { return write_png(name, Snapshot()); }
    /* A bottom-up 24-bit BMP file. */
    bool SaveBmp(const std::string& name) const
    {
        // Each BMP row is padded to a multiple of 4 bytes: a width of 5 needs 15 bytes and gets
        // 16, while a width of 4 stays at 12.
        const int w = Width(), h = Height(), stride = (w * 3 + 3) & ~3;
        BITMAPFILEHEADER file = {};
        BITMAPINFOHEADER info = {};
        file.bfType = 0x4D42;
        file.bfOffBits = sizeof file + sizeof info;
        file.bfSize = file.bfOffBits + (DWORD)stride * h;
        info.biSize = sizeof info;
        info.biWidth = w;
        info.biHeight = h;
        info.biPlanes = 1;
        info.biBitCount = 24;
        info.biCompression = BI_RGB;
        FILE* f = std::fopen(name.c_str(), "wb");
        if (!f)
            return false;
        bool ok = std::fwrite(&file, sizeof file, 1, f) == 1 && std::fwrite(&info, sizeof info, 1, f) == 1;
        // Starts zeroed, and the loop fills just the first w * 3 bytes, so the padding stays zero.
        std::string row((size_t)stride, '\0');
        // A positive biHeight means the bottom row comes first, hence the downward count. A failed
        // write ends the loop.
        for (int y = h - 1; ok && y >= 0; y--) {
            for (int x = 0; x < w; x++) {
                DWORD p = Pixel(x, y);
                row[(size_t)x * 3] = (char)(p & 0xFF);
                row[(size_t)x * 3 + 1] = (char)((p >> 8) & 0xFF);
                row[(size_t)x * 3 + 2] = (char)((p >> 16) & 0xFF);
            }
            ok = std::fwrite(row.data(), 1, row.size(), f) == row.size();
        }
        // fclose comes first in the expression so that the file is closed even after a failed
        // write; it can also report a late write error.
        return std::fclose(f) == 0 && ok;
    }

private:
    Orv3dGraph* m_chart;
    DibSection m_dib;
};

#endif
