// The chart capture: the packed DIB of a real chart window, BMP bytes and
// files with their headers and the two-call protocol, and the PNG and JPEG
// exports of the capture compared with its pixels.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "capture.h"
#include "capture_fixture.h"
#include "graph.h"
#include "window_fixture.h"

namespace {

class Capture : public ChartWindow {
protected:
    void SetUp() override
    {
        ChartWindow::SetUp();
        open();
        give_data();
    }

    // The capture's pixels as top-down RGB.
    std::vector<unsigned char> capture_rgb(int *w, int *h)
    {
        std::vector<unsigned char> out;
        HGLOBAL block = capture_chart_dib(chart, 0, 0);
        if (!block)
            return out;
        auto *hd = static_cast<const BITMAPINFOHEADER *>(GlobalLock(block));
        *w = hd->biWidth;
        *h = hd->biHeight;
        int bytes = hd->biBitCount / 8;
        long stride = orv3d_dib_row_stride(*w, hd->biBitCount);
        const unsigned char *px = reinterpret_cast<const unsigned char *>(hd) + hd->biSize +
                                  orv3d_dib_color_table_size(hd);
        for (int y = 0; y < *h; y++) {
            const unsigned char *row = px + (long)(*h - 1 - y) * stride;
            for (int x = 0; x < *w; x++) {
                out.push_back(row[x * bytes + 2]);
                out.push_back(row[x * bytes + 1]);
                out.push_back(row[x * bytes]);
            }
        }
        GlobalUnlock(block);
        GlobalFree(block);
        return out;
    }
};

TEST_F(Capture, PackedDibHasTheMemoryBitmapsSizeAndDepth)
{
    HGLOBAL block = capture_chart_dib(chart, 0, 0);
    ASSERT_NE(nullptr, block);
    auto *hd = static_cast<const BITMAPINFOHEADER *>(GlobalLock(block));
    EXPECT_EQ(40u, hd->biSize);
    EXPECT_EQ(kWidth, hd->biWidth);
    EXPECT_EQ(kHeight, hd->biHeight);       // bottom-up
    EXPECT_EQ(1, hd->biPlanes);
    HDC screen = GetDC(nullptr);
    int depth = GetDeviceCaps(screen, BITSPIXEL) * GetDeviceCaps(screen, PLANES);
    ReleaseDC(nullptr, screen);
    EXPECT_EQ(depth, hd->biBitCount);
    EXPECT_EQ(0u, hd->biCompression);
    long stride = orv3d_dib_row_stride(kWidth, hd->biBitCount);
    EXPECT_EQ((SIZE_T)(40 + orv3d_dib_color_table_size(hd) + stride * kHeight), GlobalSize(block));
    GlobalUnlock(block);
    GlobalFree(block);
    // The double-buffer switch is what it was.
    EXPECT_EQ(1, chart->DOUBLE_BUFFER);
}

TEST_F(Capture, CaptureIsAPaintedChartNotABlankBitmap)
{
    int w = 0, h = 0;
    std::vector<unsigned char> rgb = capture_rgb(&w, &h);
    ASSERT_EQ((size_t)w * h * 3, rgb.size());
    int white = 0, other = 0;
    for (size_t i = 0; i < rgb.size(); i += 3)
        (rgb[i] == 255 && rgb[i + 1] == 255 && rgb[i + 2] == 255 ? white : other)++;
    EXPECT_GT(white, 0);        // the background
    EXPECT_GT(other, 500);      // the surface, axes and text
}

TEST_F(Capture, BmpBytesFollowTheTwoCallProtocol)
{
    long n = Orv3dWriteDIBMemory(chart, nullptr, 0);
    ASSERT_GT(n, 54);
    std::vector<unsigned char> buf(n + 8, 0xEE);
    ASSERT_EQ(n, Orv3dWriteDIBMemory(chart, buf.data(), n));
    EXPECT_EQ('B', buf[0]);
    EXPECT_EQ('M', buf[1]);
    auto u32 = [&](int at) {
        return (unsigned long)buf[at] | (unsigned long)buf[at + 1] << 8 |
               (unsigned long)buf[at + 2] << 16 | (unsigned long)buf[at + 3] << 24;
    };
    EXPECT_EQ((unsigned long)n, u32(2));
    EXPECT_EQ(0u, u32(6));
    auto *hd = reinterpret_cast<const BITMAPINFOHEADER *>(buf.data() + 14);
    EXPECT_EQ(14ul + 40 + orv3d_dib_color_table_size(hd), u32(10));
    EXPECT_EQ(kWidth, hd->biWidth);
    for (long i = n; i < n + 8; i++)
        ASSERT_EQ(0xEE, buf[i]);

    // One byte short: 0 and the buffer untouched.
    std::vector<unsigned char> small(n, 0xEE);
    EXPECT_EQ(0, Orv3dWriteDIBMemory(chart, small.data(), n - 1));
    for (long i = 0; i < n; i++)
        ASSERT_EQ(0xEE, small[i]) << "byte " << i << " was written";
    // Size 0 with a buffer only measures.
    EXPECT_EQ(n, Orv3dWriteDIBMemory(chart, small.data(), 0));
    EXPECT_EQ(n, Orv3dSaveImageAsDibBytes(chart, nullptr, 0));
}

TEST_F(Capture, BmpFileHoldsTheSameBytesAsTheMemoryForm)
{
    std::string path = temp_path("orv_capture.bmp");
    ASSERT_EQ(1, Orv3dWriteDIBFile(chart, path.c_str()));
    std::vector<unsigned char> file = read_file_bytes(path);
    long n = Orv3dWriteDIBMemory(chart, nullptr, 0);
    std::vector<unsigned char> mem(n);
    ASSERT_EQ(n, Orv3dWriteDIBMemory(chart, mem.data(), n));
    EXPECT_EQ(mem, file);
    std::remove(path.c_str());
    // A file that cannot be created: 0.
    EXPECT_EQ(0, Orv3dWriteDIBFile(chart, "Z:\\no\\such\\folder\\x.bmp"));
    EXPECT_EQ(0, Orv3dWriteDIBFile(chart, ""));
}

TEST_F(Capture, PngOfTheChartDecodesToExactlyTheCapturedPixels)
{
    int w = 0, h = 0;
    std::vector<unsigned char> rgb = capture_rgb(&w, &h);
    ASSERT_FALSE(rgb.empty());
    long n = Orv3dWritePNGMemory(chart, nullptr, 0, 0);
    ASSERT_GT(n, 0);
    std::vector<unsigned char> png(n + 4, 0xEE);
    ASSERT_EQ(n, Orv3dSaveImageAsPngBytes(chart, png.data(), n, 0));
    EXPECT_EQ(0xEE, png[n]);
    EXPECT_EQ(0, Orv3dWritePNGMemory(chart, png.data(), n - 1, 0));
    Decoded d = decode_png(png.data(), (size_t)n);
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(PNG_COLOR_TYPE_RGB, d.color_type);
    ASSERT_EQ(w, d.width);
    ASSERT_EQ(h, d.height);
    EXPECT_TRUE(d.pixels == rgb);

    std::string path = temp_path("orv_capture.png");
    ASSERT_TRUE(Orv3dSaveImageAsPng(chart, path.c_str(), 1));
    std::vector<unsigned char> file = read_file_bytes(path);
    Decoded f = decode_png(file.data(), file.size());
    ASSERT_TRUE(f.ok);
    EXPECT_EQ(1, f.interlace);
    EXPECT_TRUE(f.pixels == rgb);
    std::remove(path.c_str());
    EXPECT_FALSE(Orv3dSaveImageAsPng(chart, "", 0));
}

TEST_F(Capture, JpegOfTheChartIsCloseToTheCaptureAndGrayscaleHasOneComponent)
{
    int w = 0, h = 0;
    std::vector<unsigned char> rgb = capture_rgb(&w, &h);
    ASSERT_FALSE(rgb.empty());
    long n = Orv3dWriteJPEGMemory(chart, 95, 0, 1, 0, nullptr, 0);
    ASSERT_GT(n, 0);
    std::vector<unsigned char> jpg(n);
    ASSERT_EQ(n, Orv3dSaveImageAsJpegBytes(chart, 95, 0, 1, 0, jpg.data(), n));
    EXPECT_EQ(0, Orv3dWriteJPEGMemory(chart, 95, 0, 1, 0, jpg.data(), n - 1));
    Decoded d = decode_jpeg(jpg.data(), jpg.size());
    ASSERT_TRUE(d.ok);
    ASSERT_EQ(w, d.width);
    ASSERT_EQ(h, d.height);
    ASSERT_EQ(3, d.components);
    double sum = 0;
    for (size_t i = 0; i < rgb.size(); i++)
        sum += std::abs((int)rgb[i] - (int)d.pixels[i]);
    EXPECT_LT(sum / rgb.size(), 4.0);

    std::string path = temp_path("orv_capture_gray.jpg");
    ASSERT_TRUE(Orv3dSaveImageAsJpeg(chart, path.c_str(), 80, 1, 0, 1));
    std::vector<unsigned char> file = read_file_bytes(path);
    Decoded g = decode_jpeg(file.data(), file.size());
    ASSERT_TRUE(g.ok);
    EXPECT_EQ(1, g.components);
    std::remove(path.c_str());
}

TEST(CaptureWithoutWindow, NoWindowAndNoContextGiveNoCaptureAndEveryExportFails)
{
    Orv3dGraph *chart = Orv3dCreate();
    ASSERT_NE(nullptr, chart);
    EXPECT_EQ(nullptr, capture_chart_dib(chart, 0, 0));
    EXPECT_EQ(0, Orv3dWriteDIBMemory(chart, nullptr, 0));
    EXPECT_EQ(0, Orv3dWritePNGMemory(chart, nullptr, 0, 0));
    EXPECT_EQ(0, Orv3dWriteJPEGMemory(chart, 75, 0, 0, 0, nullptr, 0));
    std::string path = temp_path("orv_never.png");
    EXPECT_EQ(0, Orv3dWritePNGFile(chart, path.c_str(), 0));
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(path.c_str()));
    EXPECT_EQ(nullptr, Orv3dGetDIB(chart, CF_PALETTE));
    EXPECT_EQ(nullptr, Orv3dGetDIB(chart, CF_TEXT));
    Orv3dDestroy(chart);
    EXPECT_EQ(nullptr, capture_chart_dib(nullptr, 0, 0));
}

TEST_F(Capture, ClipboardPaletteIsACopyWithTheSameEntries)
{
    EXPECT_EQ(nullptr, orv3d_copy_palette(nullptr));
    // A palette of the chart's (the chart owns it and frees it).
    struct {
        LOGPALETTE lp;
        PALETTEENTRY more[2];
    } pal = {};
    pal.lp.palVersion = 0x300;
    pal.lp.palNumEntries = 3;
    PALETTEENTRY want[3] = {{255, 0, 0, 0}, {0, 128, 0, 0}, {10, 20, 30, 0}};
    pal.lp.palPalEntry[0] = want[0];
    pal.more[0] = want[1];
    pal.more[1] = want[2];
    if (chart->palette)
        DeleteObject(chart->palette);
    chart->palette = CreatePalette(&pal.lp);
    ASSERT_NE(nullptr, chart->palette);
    HPALETTE copy = static_cast<HPALETTE>(Orv3dGetDIB(chart, CF_PALETTE));
    ASSERT_NE(nullptr, copy);
    EXPECT_NE(chart->palette, copy);
    ASSERT_EQ(3u, GetPaletteEntries(copy, 0, 0, nullptr));
    PALETTEENTRY got[3];
    GetPaletteEntries(copy, 0, 3, got);
    EXPECT_EQ(0, std::memcmp(want, got, sizeof got));
    DeleteObject(copy);
}

} // namespace
