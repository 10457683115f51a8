// image_fixture.h -- image files built from bytes in the test, written to
// a temporary folder.
#pragma once

#include <windows.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "image.h"

using Bytes = std::vector<unsigned char>;

inline void put16(Bytes &b, size_t at, unsigned v)
{
    if (b.size() < at + 2)
        b.resize(at + 2);
    b[at] = (unsigned char)(v & 0xFF);
    b[at + 1] = (unsigned char)((v >> 8) & 0xFF);
}

inline void put32(Bytes &b, size_t at, uint32_t v)
{
    put16(b, at, v & 0xFFFF);
    put16(b, at + 2, v >> 16);
}

// A bitmap file with an info header (40 bytes): the colour table given as
// BGRA quads, then the bits.  used: biClrUsed.
inline Bytes info_bitmap(int32_t width, int32_t height, int bits, const std::vector<uint32_t> &table,
                         const Bytes &pixels, uint32_t compression = 0, uint32_t used = 0)
{
    Bytes b(54, 0);
    b[0] = 'B';
    b[1] = 'M';
    uint32_t offset = 54 + 4 * (uint32_t)table.size();
    put32(b, 2, offset + (uint32_t)pixels.size());
    put32(b, 10, offset);
    put32(b, 14, 40);
    put32(b, 18, (uint32_t)width);
    put32(b, 22, (uint32_t)height);
    put16(b, 26, 1);
    put16(b, 28, bits);
    put32(b, 30, compression);
    put32(b, 34, (uint32_t)pixels.size());
    put32(b, 46, used);
    for (uint32_t q : table)
        for (int k = 0; k < 4; k++)
            b.push_back((unsigned char)(q >> (8 * k)));
    b.insert(b.end(), pixels.begin(), pixels.end());
    return b;
}

// A core (12-byte header) bitmap; the table as 3-byte BGR triples.
inline Bytes core_bitmap(unsigned width, unsigned height, int bits, const std::vector<uint32_t> &table,
                         const Bytes &pixels)
{
    Bytes b(26, 0);
    b[0] = 'B';
    b[1] = 'M';
    uint32_t offset = 26 + 3 * (uint32_t)table.size();
    put32(b, 2, offset + (uint32_t)pixels.size());
    put32(b, 10, offset);
    put32(b, 14, 12);
    put16(b, 18, width);
    put16(b, 20, height);
    put16(b, 22, 1);
    put16(b, 24, bits);
    for (uint32_t q : table)
        for (int k = 0; k < 3; k++)
            b.push_back((unsigned char)(q >> (8 * k)));
    b.insert(b.end(), pixels.begin(), pixels.end());
    return b;
}

// 24-bit pixels of a w x h picture, rows bottom-up and padded, from a
// function colour(x, y) with y counted from the top (0x00BBGGRR).
template <class F>
inline Bytes rows24(int w, int h, F colour)
{
    int stride = (w * 3 + 3) / 4 * 4;
    Bytes p((size_t)stride * h, 0);
    for (int r = 0; r < h; r++) {
        int y = h - 1 - r;
        for (int x = 0; x < w; x++) {
            uint32_t c = colour(x, y);
            p[(size_t)r * stride + 3 * x] = (unsigned char)((c >> 16) & 0xFF);
            p[(size_t)r * stride + 3 * x + 1] = (unsigned char)((c >> 8) & 0xFF);
            p[(size_t)r * stride + 3 * x + 2] = (unsigned char)(c & 0xFF);
        }
    }
    return p;
}

class TempFiles {
public:
    TempFiles()
    {
        char dir[MAX_PATH];
        GetTempPathA(MAX_PATH, dir);
        dir_ = dir;
    }
    ~TempFiles()
    {
        for (const std::string &f : files_)
            DeleteFileA(f.c_str());
    }
    std::string write(const std::string &name, const Bytes &bytes)
    {
        std::string path = dir_ + "orv_image_" + std::to_string(GetCurrentProcessId()) + "_" + name;
        FILE *f = std::fopen(path.c_str(), "wb");
        if (f) {
            if (!bytes.empty())
                std::fwrite(bytes.data(), 1, bytes.size(), f);
            std::fclose(f);
        }
        files_.push_back(path);
        return path;
    }

private:
    std::string dir_;
    std::vector<std::string> files_;
};

// The bytes of a closed metafile; the metafile is deleted.
inline Bytes bits_of(HMETAFILE mf)
{
    UINT size = GetMetaFileBitsEx(mf, 0, nullptr);
    Bytes b(size);
    GetMetaFileBitsEx(mf, size, b.data());
    DeleteMetaFile(mf);
    return b;
}

inline Bytes bits_of(HENHMETAFILE emf)
{
    UINT size = GetEnhMetaFileBits(emf, 0, nullptr);
    Bytes b(size);
    GetEnhMetaFileBits(emf, size, b.data());
    DeleteEnhMetaFile(emf);
    return b;
}

// The bytes of a small Windows metafile that fills a rectangle.
inline Bytes metafile_bytes()
{
    HDC mdc = CreateMetaFileA(nullptr);
    SetWindowOrgEx(mdc, 0, 0, nullptr);
    SetWindowExtEx(mdc, 100, 100, nullptr);
    HBRUSH brush = CreateSolidBrush(RGB(0, 0, 255));
    HGDIOBJ old = SelectObject(mdc, brush);
    Rectangle(mdc, 0, 0, 100, 100);
    SelectObject(mdc, old);
    DeleteObject(brush);
    return bits_of(CloseMetaFile(mdc));
}

// A placeable header (22 bytes) before the metafile bytes.
inline Bytes placeable(const Bytes &wmf, int right, int bottom, unsigned inch)
{
    Bytes b(22, 0);
    put32(b, 0, 0x9AC6CDD7u);
    put16(b, 6, 0);
    put16(b, 8, 0);
    put16(b, 10, (unsigned)right);
    put16(b, 12, (unsigned)bottom);
    put16(b, 14, inch);
    b.insert(b.end(), wmf.begin(), wmf.end());
    return b;
}

// The bytes of a small enhanced metafile that fills a 50 x 40 rectangle.
inline Bytes emf_bytes()
{
    HDC edc = CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr);
    HBRUSH brush = CreateSolidBrush(RGB(0, 128, 0));
    HGDIOBJ old = SelectObject(edc, brush);
    SelectObject(edc, GetStockObject(NULL_PEN));
    Rectangle(edc, 0, 0, 51, 41);
    SelectObject(edc, old);
    DeleteObject(brush);
    return bits_of(CloseEnhMetaFile(edc));
}
