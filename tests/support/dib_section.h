// dib_section.h -- a top-down 32-bpp DIB section selected into its own memory
// DC: what every pixel test draws into. Pixels are kept as 0x00RRGGBB words.
#pragma once

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

class DibSection {
public:
    DibSection(int w, int h, DWORD fill) : w_(w), h_(h)
    {
        dc_ = CreateCompatibleDC(nullptr);
        BITMAPINFO bi;
        std::memset(&bi, 0, sizeof bi);
        bi.bmiHeader.biSize = sizeof bi.bmiHeader;
        bi.bmiHeader.biWidth = w;
        bi.bmiHeader.biHeight = -h;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        bi.bmiHeader.biCompression = BI_RGB;
        bmp_ = CreateDIBSection(dc_, &bi, DIB_RGB_COLORS, reinterpret_cast<void **>(&bits_), nullptr, 0);
        old_ = SelectObject(dc_, bmp_);
        fill_raw(fill);
    }
    ~DibSection()
    {
        SelectObject(dc_, old_);
        DeleteObject(bmp_);
        DeleteDC(dc_);
    }
    DibSection(const DibSection &) = delete;
    DibSection &operator=(const DibSection &) = delete;

    HDC dc() const { return dc_; }
    HBITMAP bitmap() const { return bmp_; }
    int width() const { return w_; }
    int height() const { return h_; }

    // The raw word of a pixel, 0x00RRGGBB.
    DWORD raw(int x, int y) const { GdiFlush(); return bits_[y * w_ + x] & 0xFFFFFF; }
    // Every pixel's raw word, row by row from the top.
    std::vector<DWORD> pixels() const
    {
        GdiFlush();
        std::vector<DWORD> px(bits_, bits_ + static_cast<size_t>(w_) * h_);
        for (DWORD &v : px)
            v &= 0xFFFFFF;
        return px;
    }
    void fill_raw(DWORD v)
    {
        GdiFlush();
        for (int i = 0; i < w_ * h_; i++)
            bits_[i] = v;
    }

    // Writes the picture as a top-down 32-bpp BMP file (for looking at).
    bool save_bmp(const std::string &path) const
    {
        GdiFlush();
        BITMAPFILEHEADER fh;
        BITMAPINFOHEADER ih;
        std::memset(&fh, 0, sizeof fh);
        std::memset(&ih, 0, sizeof ih);
        ih.biSize = sizeof ih;
        ih.biWidth = w_;
        ih.biHeight = -h_;
        ih.biPlanes = 1;
        ih.biBitCount = 32;
        fh.bfType = 0x4D42;
        fh.bfOffBits = sizeof fh + sizeof ih;
        fh.bfSize = fh.bfOffBits + 4u * w_ * h_;
        FILE *f = std::fopen(path.c_str(), "wb");
        if (!f)
            return false;
        std::fwrite(&fh, sizeof fh, 1, f);
        std::fwrite(&ih, sizeof ih, 1, f);
        std::fwrite(bits_, 4, static_cast<size_t>(w_) * h_, f);
        return std::fclose(f) == 0;
    }

protected:
    int w_, h_;
    DWORD *bits_ = nullptr;

private:
    HDC dc_;
    HBITMAP bmp_;
    HGDIOBJ old_;
};
