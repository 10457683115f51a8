// Metafiles and picture files: the placeable header (bounds, units and
// checksum), and EMF, placeable WMF and plain WMF files that load and play
// back into a real bitmap.
#include <gtest/gtest.h>

#include <cstdio>

#include "capture_fixture.h"
#include "driver_fixture.h"
#include "output.h"
#include "window_fixture.h"

namespace {

// Reads a little-endian 16-bit value byte by byte, so alignment does not matter: bytes D7 CD give
// 0xCDD7. There is no bounds check; the caller must know that at + 1 lies inside the buffer.
unsigned word(const unsigned char *p, int at)
{
    return (unsigned)p[at] | ((unsigned)p[at + 1] << 8);
}

// XORs the ten words in bytes 0 to 19. The eleventh word, at byte 20, holds the stored checksum
// and so stays out of the sum.
unsigned checksum(const unsigned char *h)
{
    unsigned sum = 0;
    for (int i = 0; i < 10; i++)
        sum ^= word(h, 2 * i);
    return sum;
}

TEST(PlaceableHeader, BoundsUnitsAndChecksum)
{
    unsigned char h[ORV3D_PLACEABLE_HEADER_SIZE];
    // The function takes the last pixel's index rather than a count, so 299 stands for 300 rows:
    // 300 * 1000 / 96 is exactly 3125, while the width's 4166.67 is cut to 4166.
    ASSERT_EQ(1, orv3d_placeable_header(399, 299, 96, 96, h));
    EXPECT_EQ(0xCDD7u, word(h, 0));
    EXPECT_EQ(0x9AC6u, word(h, 2));
    EXPECT_EQ(0u, word(h, 4));
    EXPECT_EQ(0u, word(h, 6));
    EXPECT_EQ(0u, word(h, 8));
    EXPECT_EQ(4166u, word(h, 10));      // (399 + 1) * 1000 / 96
    EXPECT_EQ(3125u, word(h, 12));
    EXPECT_EQ(1000u, word(h, 14));
    // The OR is zero only if both reserved words are zero.
    EXPECT_EQ(0u, word(h, 16) | word(h, 18));
    EXPECT_EQ(checksum(h), word(h, 20));
}

TEST(PlaceableHeader, AWideChartGetsCoarserUnitsInsteadOfWrappingBounds)
{
    // Bounds are signed 16-bit values. At 1000 units per inch, 4001 pixels at 96 per inch would
    // need 41677, over 32767, so the units must drop to 786 or less. The second row is tall rather
    // than wide, because one units value serves both sides and the larger side has to decide it.
    struct Case {
        int cw, ch, ppi;
    } cases[] = {{4000, 300, 96}, {300, 40000, 96}, {32766, 32766, 72}, {100000, 10, 96}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.cw);
        unsigned char h[ORV3D_PLACEABLE_HEADER_SIZE];
        ASSERT_EQ(1, orv3d_placeable_header(c.cw, c.ch, c.ppi, c.ppi, h));
        // Width over units gives the size in inches. The bound is truncated to a whole unit, so
        // the result may be off by up to 1 / units inch; the extra 1e-9 absorbs floating-point
        // error.
        unsigned units = word(h, 14);
        EXPECT_LT(units, 1000u);
        EXPECT_GE(units, 1u);
        EXPECT_LE(word(h, 10), 32767u);
        EXPECT_LE(word(h, 12), 32767u);
        // The picture's size in inches stays what it is, within a unit.
        EXPECT_NEAR((c.cw + 1.0) / c.ppi, (double)word(h, 10) / units, 1.0 / units + 1e-9);
        EXPECT_EQ(checksum(h), word(h, 20));
    }
    // At one unit per inch, 40000001 / 96 is still about 416666, far beyond a 16-bit bound.
    unsigned char h[ORV3D_PLACEABLE_HEADER_SIZE];
    // Too large for even one unit per inch.
    EXPECT_EQ(0, orv3d_placeable_header(40000000, 10, 96, 96, h));
    // A resolution of 0 cannot be divided by, so it is reported as a failure as well.
    EXPECT_EQ(0, orv3d_placeable_header(100, 100, 0, 96, h));
}

class PictureFiles : public ChartWindow {
protected:
    void SetUp() override
    {
        ChartWindow::SetUp();
        open();
        give_data();
        // The sides are 399 and 300, and the file header counts one more on each, so the header
        // checks below expect 400 and 301.
        SetWindowPos(window, nullptr, 0, 0, 399, 300, SWP_NOZORDER | SWP_NOMOVE);
    }
    // Pixels that are neither white nor the canvas colour after playing.
    static int drawn_pixels(const DibCanvas &c)
    {
        // White and the canvas colour are different, so taking the white pixels out of those that
        // changed leaves the pixels drawn in other colours.
        return c.count_not(RGB(255, 0, 255)) - c.count(RGB(255, 255, 255));
    }
};

TEST_F(PictureFiles, PlaceableMetafileHasItsHeaderAndPlaysBack)
{
    std::string path = temp_path("orv_chart_placeable.wmf");
    ASSERT_EQ(1, Orv3dSaveImage(chart, path.c_str(), ORV3D_FORMAT_METAFILE));
    std::vector<unsigned char> file = read_file_bytes(path);
    // 22 bytes of placeable header plus 18 of standard header: past this check, the fixed offsets
    // read below, up to byte 27, lie inside the file.
    ASSERT_GT(file.size(), 22u + 18u);
    // The expected bounds depend on the screen's resolution, which is read separately for each
    // axis because the two may differ.
    HDC screen = GetDC(nullptr);
    int ppi = GetDeviceCaps(screen, LOGPIXELSX);
    int ppi_y = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    EXPECT_EQ(0xCDD7u, word(file.data(), 0));
    EXPECT_EQ(0x9AC6u, word(file.data(), 2));
    // The product comes first and the division truncates: at 96 per inch the width is 400000 / 96
    // = 4166 and the height 301000 / 96 = 3135.
    EXPECT_EQ((unsigned)(400 * 1000 / ppi), word(file.data(), 10));
    EXPECT_EQ((unsigned)(301 * 1000 / ppi_y), word(file.data(), 12));
    if (ppi == 96)
        EXPECT_EQ(4166u, word(file.data(), 10));
    EXPECT_EQ(checksum(file.data()), word(file.data(), 20));
    // The metafile proper follows: header type 1, size 9 words, version 0x300.
    EXPECT_EQ(1u, word(file.data(), 22));
    EXPECT_EQ(9u, word(file.data(), 24));
    EXPECT_EQ(0x300u, word(file.data(), 26));

    // SetMetaFileBitsEx wants the bare metafile, so both the size and the pointer skip the 22-byte
    // placeable header.
    HMETAFILE mf = SetMetaFileBitsEx((UINT)(file.size() - 22), file.data() + 22);
    ASSERT_NE(nullptr, mf);
    DibCanvas canvas(399, 300);
    canvas.clear(RGB(255, 0, 255));
    // The mode must be set before the extents, because Windows ignores extent calls while the
    // context is in MM_TEXT.
    SetMapMode(canvas.dc(), MM_ANISOTROPIC);
    SetViewportExtEx(canvas.dc(), 399, 300, nullptr);
    SetWindowExtEx(canvas.dc(), 399, 300, nullptr);
    EXPECT_TRUE(PlayMetaFile(canvas.dc(), mf));
    SetMapMode(canvas.dc(), MM_TEXT);
    EXPECT_GT(drawn_pixels(canvas), 200);
    canvas.save_bmp(temp_path("orv_chart_placeable_played.bmp"));
    DeleteMetaFile(mf);
    std::remove(path.c_str());
}

TEST_F(PictureFiles, EnhancedMetafileFileLoadsAndPlaysBack)
{
    std::string path = temp_path("orv_chart.emf");
    ASSERT_EQ(1, Orv3dSaveImage(chart, path.c_str(), ORV3D_FORMAT_ENHMETAFILE));
    HENHMETAFILE emf = GetEnhMetaFileA(path.c_str());
    ASSERT_NE(nullptr, emf);
    ENHMETAHEADER h;
    ASSERT_NE(0u, GetEnhMetaFileHeader(emf, sizeof h, &h));
    EXPECT_GT(h.nRecords, 10u);
    DibCanvas canvas(399, 300);
    canvas.clear(RGB(255, 0, 255));
    RECT all = {0, 0, 399, 300};
    // An enhanced metafile is scaled into the rectangle passed here, so the canvas needs no
    // mapping mode as it does for the older format.
    EXPECT_TRUE(PlayEnhMetaFile(canvas.dc(), emf, &all));
    EXPECT_GT(drawn_pixels(canvas), 200);
    canvas.save_bmp(temp_path("orv_chart_emf_played.bmp"));
    // For a metafile opened from disk this frees the handle but leaves the file, so the file is
    // removed separately, after the handle is gone.
    DeleteEnhMetaFile(emf);
    std::remove(path.c_str());
}

TEST_F(PictureFiles, PlainMetafileFileLoadsWithoutAPlaceableHeader)
{
    std::string path = temp_path("orv_chart_plain.wmf");
    ASSERT_EQ(1, Orv3dSaveImage(chart, path.c_str(), ORV3D_FORMAT_STDMETAFILE));
    std::vector<unsigned char> file = read_file_bytes(path);
    ASSERT_GT(file.size(), 18u);
    // The standard header's type and size stand at the very start, where a placeable file would
    // have its key.
    EXPECT_EQ(1u, word(file.data(), 0));
    EXPECT_EQ(9u, word(file.data(), 2));
    HMETAFILE mf = GetMetaFileA(path.c_str());
    ASSERT_NE(nullptr, mf);
    // The player gives the picture its place, as a host does.
    DibCanvas canvas(399, 300);
    canvas.clear(RGB(255, 0, 255));
    SetMapMode(canvas.dc(), MM_ANISOTROPIC);
    SetViewportExtEx(canvas.dc(), 399, 300, nullptr);
    SetWindowExtEx(canvas.dc(), 399, 300, nullptr);
    EXPECT_TRUE(PlayMetaFile(canvas.dc(), mf));
    SetMapMode(canvas.dc(), MM_TEXT);
    EXPECT_GT(drawn_pixels(canvas), 200);
    DeleteMetaFile(mf);
    std::remove(path.c_str());
}

TEST_F(PictureFiles, BitmapFormatWritesABmpAndOtherFormatsFail)
{
    std::string path = temp_path("orv_chart_save.bmp");
    ASSERT_EQ(1, Orv3dSaveImage(chart, path.c_str(), ORV3D_FORMAT_BITMAP));
    std::vector<unsigned char> file = read_file_bytes(path);
    // A BMP has a 14-byte file header and a 40-byte info header, so anything beyond 54 bytes is
    // colour table or pixels.
    ASSERT_GT(file.size(), 54u);
    EXPECT_EQ('B', file[0]);
    EXPECT_EQ('M', file[1]);
    std::remove(path.c_str());
    for (int format : {0, 5, -1}) {
        std::string other = temp_path("orv_chart_other.pic");
        EXPECT_EQ(0, Orv3dSaveImage(chart, other.c_str(), format));
        // The lookup fails when the file does not exist, so a refused format must not leave an
        // empty or partial file behind.
        EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(other.c_str()));
    }
    // A supported format still fails when its file cannot be created.
    EXPECT_EQ(0, Orv3dSaveImage(chart, "Z:\\no\\such\\folder\\x.emf", ORV3D_FORMAT_ENHMETAFILE));
}

TEST_F(PictureFiles, MetafilesInMemoryHoldTheChart)
{
    // The result is a plain HANDLE whose real kind follows the format passed, so each one needs
    // its own size query and its own delete call. The caller owns it.
    HANDLE emf = orv3d_make_metafile(chart, ORV3D_DEVICE_CLIPBOARD_META, nullptr,
                                     ORV3D_FORMAT_ENHMETAFILE);
    ASSERT_NE(nullptr, emf);
    // With a null buffer the call copies nothing and returns the size in bytes.
    EXPECT_GT(GetEnhMetaFileBits((HENHMETAFILE)emf, 0, nullptr), 200u);
    DeleteEnhMetaFile((HENHMETAFILE)emf);
    HANDLE wmf = orv3d_make_metafile(chart, ORV3D_DEVICE_CLIPBOARD_META, nullptr,
                                     ORV3D_FORMAT_STDMETAFILE);
    ASSERT_NE(nullptr, wmf);
    EXPECT_GT(GetMetaFileBitsEx((HMETAFILE)wmf, 0, nullptr), 200u);
    DeleteMetaFile((HMETAFILE)wmf);
    EXPECT_EQ(nullptr, orv3d_make_metafile(chart, ORV3D_DEVICE_FILE_META, nullptr, 1));
}

} // namespace
