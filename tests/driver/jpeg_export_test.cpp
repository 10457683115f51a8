// JPEG compression of packed DIBs: decoded pixels close to the source for
// every depth, grayscale, density, progressive output, the two-call
// byte-block protocol, and refused DIBs returning 0 instead of ending the
// process.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "capture_fixture.h"
#include "jpeg_dib.h"

namespace {

// Gives the JPEG bytes of a DIB through both calls of the memory writer. The first call passes no
// buffer and only learns the length. The second gets a buffer of exactly that length and has to
// report the same number. A refused DIB yields an empty vector, so callers see a failed decode or
// a size of 0.
std::vector<unsigned char> jpeg_bytes(const HandDib &dib, int quality = 95, int gray = 0,
                                      int optimize = 0, int progressive = 0)
{
    long n = dib_write_jpeg_memory(dib.data(), quality, gray, optimize, progressive, nullptr, 0,
                                   dib.colors, dib.table_size);
    // A length of zero or below must not reach the vector as a size, because a negative long cast
    // to size_t would ask for a huge allocation.
    std::vector<unsigned char> out(n > 0 ? (size_t)n : 0);
    if (n > 0) {
        EXPECT_EQ(n, dib_write_jpeg_memory(dib.data(), quality, gray, optimize, progressive,
                                           out.data(), n, dib.colors, dib.table_size));
    }
    return out;
}

// Four flat quadrants (JPEG keeps flat areas close): red, green, blue, grey.
const int kQuad[4][3] = {{220, 30, 40}, {20, 200, 60}, {30, 50, 210}, {128, 128, 128}};

// Index into kQuad: the right half adds 1 and the lower half adds 2. In a 64 x 48 picture the
// pixel (40, 30) gives 1 + 2 = 3, the grey entry.
int quadrant(int x, int y, int w, int h)
{
    return (x >= w / 2 ? 1 : 0) + (y >= h / 2 ? 2 : 0);
}

// Largest difference from the quadrant colours, away from the quadrant edges.
int worst_difference(const Decoded &d)
{
    int worst = 0;
    for (int y = 0; y < d.height; y++)
        for (int x = 0; x < d.width; x++) {
            // JPEG codes square blocks, and a block lying across two colours smears both. At 64 x
            // 48 this skips columns 24 to 40 and rows 16 to 32, so what is measured is flat
            // colour.
            if (std::abs(x - d.width / 2) < 9 || std::abs(y - d.height / 2) < 9)
                continue;
            const int *want = kQuad[quadrant(x, y, d.width, d.height)];
            const unsigned char *p = d.at(x, y);
            for (int c = 0; c < 3; c++)
                worst = std::max(worst, std::abs(p[c] - want[c]));
        }
    return worst;
}

// Builds the same four-colour picture at the depth asked for, so one set of expected colours
// serves each of them. At 16 bits the channels are scaled to 0..31 and packed 5-5-5: red (220, 30,
// 40) becomes 26, 3 and 4, stored as 0x6864.
HandDib quadrants(int bits, int w = 64, int h = 48)
{
    HandDib dib(w, h, bits, bits == 8 ? 4 : 0);
    if (bits == 8)
        for (int i = 0; i < 4; i++)
            dib.set_table(i, kQuad[i][0], kQuad[i][1], kQuad[i][2]);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++) {
            // At 8 bits the pixel holds this quadrant number itself, since table entry i was
            // filled with colour i. The other depths store the colour.
            int q = quadrant(x, y, w, h);
            const int *c = kQuad[q];
            if (bits == 8)
                dib.set8(x, y, q);
            else if (bits == 16)
                dib.set16(x, y, (unsigned)((c[0] * 31 / 255) << 10 | (c[1] * 31 / 255) << 5 |
                                           (c[2] * 31 / 255)));
            else
                dib.set_rgb(x, y, c[0], c[1], c[2]);
        }
    return dib;
}

// The quadrants differ from top to bottom, so rows written in the wrong order fail as well: blue
// where red belongs is already 190 off in the red channel.
TEST(JpegExport, EveryDepthDecodesCloseToTheSourceTopRowFirst)
{
    for (int bits : {8, 16, 24, 32}) {
        SCOPED_TRACE(bits);
        HandDib dib = quadrants(bits);
        std::vector<unsigned char> jpg = jpeg_bytes(dib);
        Decoded d = decode_jpeg(jpg.data(), jpg.size());
        // The pixel checks below read the decoded picture, so a failed decode has to end the test
        // here.
        ASSERT_TRUE(d.ok);
        EXPECT_EQ(64, d.width);
        EXPECT_EQ(48, d.height);
        // Colour output has three components even when the source is an 8-bit DIB with a table.
        EXPECT_EQ(3, d.components);
        // 16 bits loses the low three bits of each channel before encoding.
        EXPECT_LE(worst_difference(d), bits == 16 ? 14 : 8);
    }
}

TEST(JpegExport, EightBitWithColourCountZeroUsesTheFullTable)
{
    HandDib dib(32, 16, 8, 0);      // table of 256, header count 0
    // Entry 200 can only be found if a count of 0 is taken as 256 entries; reading it as an empty
    // table would lose the colour.
    dib.set_table(200, 10, 220, 30);
    for (int y = 0; y < 16; y++)
        for (int x = 0; x < 32; x++)
            dib.set8(x, y, 200);
    std::vector<unsigned char> jpg = jpeg_bytes(dib);
    Decoded d = decode_jpeg(jpg.data(), jpg.size());
    ASSERT_TRUE(d.ok);
    const unsigned char *p = d.at(16, 8);
    EXPECT_NEAR(10, p[0], 6);
    EXPECT_NEAR(220, p[1], 6);
    EXPECT_NEAR(30, p[2], 6);
}

TEST(JpegExport, GrayscaleGivesOneComponent)
{
    HandDib dib = quadrants(24);
    std::vector<unsigned char> jpg = jpeg_bytes(dib, 90, 1);
    Decoded d = decode_jpeg(jpg.data(), jpg.size());
    // With one component per pixel, only the first sample is looked at below. The pixel (60, 44)
    // is well inside the lower right quadrant, where equal channels of 128 give a luminance of
    // 128.
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(1, d.components);
    // The grey quadrant stays grey.
    EXPECT_NEAR(128, d.at(60, 44)[0], 4);
}

TEST(JpegExport, OptionsAndDensityReachTheFile)
{
    HandDib dib = quadrants(24);
    dib.header()->biXPelsPerMeter = 3780;   // 96 dpi
    dib.header()->biYPelsPerMeter = 3780;
    std::vector<unsigned char> plain = jpeg_bytes(dib, 75, 0, 0, 0);
    // Same picture and quality as the plain one, now with optimized coding and progressive scans
    // both switched on.
    std::vector<unsigned char> prog = jpeg_bytes(dib, 75, 0, 1, 1);
    int unit = -1, xd = -1;
    bool progressive = false;
    Decoded a = decode_jpeg(plain.data(), plain.size(), &unit, &xd, &progressive);
    ASSERT_TRUE(a.ok);
    EXPECT_EQ(2, unit);         // dots per centimetre
    // 3780 per metre is 37.8 per centimetre; the fraction is dropped, so 37 is expected and not
    // 38.
    EXPECT_EQ(37, xd);
    EXPECT_FALSE(progressive);
    Decoded b = decode_jpeg(prog.data(), prog.size(), nullptr, nullptr, &progressive);
    ASSERT_TRUE(b.ok);
    EXPECT_TRUE(progressive);
    // The limit is wider than in the depth test because this file is written at quality 75 instead
    // of 95.
    EXPECT_LE(worst_difference(b), 12);
    // On a detailed picture a lower quality gives a smaller file.
    HandDib busy(64, 64, 24);
    for (int y = 0; y < 64; y++)
        for (int x = 0; x < 64; x++)
            busy.set_rgb(x, y, (x * 37 + y * 11) & 255, (x * x + y) & 255, (y * 13) & 255);
    // Doubling the small size demands a clear gap, so a quality setting that was ignored cannot
    // pass by a few bytes.
    EXPECT_LT(jpeg_bytes(busy, 10).size() * 2, jpeg_bytes(busy, 100).size());
}

TEST(JpegExport, ByteBlockProtocolMeasuresFillsAndRefusesASmallerBuffer)
{
    // Large enough for several 4096-byte scratch fills while measuring.
    HandDib dib(300, 200, 24);
    // Colours that jump from pixel to pixel compress badly, which pushes the length past the 12288
    // bytes asserted below.
    for (int y = 0; y < 200; y++)
        for (int x = 0; x < 300; x++)
            dib.set_rgb(x, y, (x * 37 + y * 11) & 255, (x * x + y) & 255, (y * 13) & 255);
    long n = dib_write_jpeg_memory(dib.data(), 90, 0, 0, 0, nullptr, 0, 0, 0);
    ASSERT_GT(n, 3 * 4096);
    // The 16 extra bytes are a guard zone. The writer is told only of n bytes, so each 0xEE behind
    // them must survive.
    std::vector<unsigned char> exact(n + 16, 0xEE);
    EXPECT_EQ(n, dib_write_jpeg_memory(dib.data(), 90, 0, 0, 0, exact.data(), n, 0, 0));
    for (long i = n; i < n + 16; i++)
        ASSERT_EQ(0xEE, exact[i]) << "written past the buffer at " << i;
    // FF D8 is the start-of-image marker that opens a JPEG.
    EXPECT_EQ(0xFF, exact[0]);
    EXPECT_EQ(0xD8, exact[1]);
    EXPECT_EQ(0xFF, exact[n - 2]);      // a complete JPEG ends with EOI
    EXPECT_EQ(0xD9, exact[n - 1]);
    EXPECT_TRUE(decode_jpeg(exact.data(), (size_t)n).ok);

    std::vector<unsigned char> small(n + 16, 0xEE);
    // One byte too few is refused with 0, not answered with a truncated JPEG. The check below
    // starts at n - 1, the first byte outside the stated size; what lies before it is left open.
    EXPECT_EQ(0, dib_write_jpeg_memory(dib.data(), 90, 0, 0, 0, small.data(), n - 1, 0, 0));
    for (long i = n - 1; i < n + 16; i++)
        ASSERT_EQ(0xEE, small[i]) << "written past the buffer at " << i;

    // A larger buffer gets the JPEG's length, not the buffer's size.
    std::vector<unsigned char> big(n + 5000);
    EXPECT_EQ(n, dib_write_jpeg_memory(dib.data(), 90, 0, 0, 0, big.data(), n + 5000, 0, 0));
}

TEST(JpegExport, FileFormWritesTheSameJpeg)
{
    HandDib dib = quadrants(32);
    std::string path = temp_path("orv_jpeg_export.jpg");
    FILE *f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(nullptr, f);
    // The file form answers 1 for success, not a length, and the quality of 95 matches the default
    // of jpeg_bytes so the two outputs can be compared byte for byte.
    EXPECT_EQ(1, dib_write_jpeg_file(dib.data(), f, 95, 0, 0, 0, 0, 0));
    // The writer leaves the stream open. Closing it here flushes the buffered bytes before the
    // file is read back.
    std::fclose(f);
    EXPECT_EQ(jpeg_bytes(dib), read_file_bytes(path));
    std::remove(path.c_str());
}

TEST(JpegExport, RefusedDibsGiveZeroAndTheWriterWorksAfterwards)
{
    struct Case {
        const char *what;
        int bits, colors, table_entries, planes, compression;
    } cases[] = {
        {"4 bits", 4, 16, 16, 1, BI_RGB},
        {"1 bit", 1, 2, 2, 1, BI_RGB},
        {"2 planes", 24, 0, 0, 2, BI_RGB},
        {"compressed", 8, 0, 256, 1, BI_RLE8},
        {"300 colours", 8, 300, 300, 1, BI_RGB},
        {"table shorter than its count", 8, 256, 16, 1, BI_RGB},
    };
    // Each refusal is tried twice, once while measuring and once with a real buffer, so neither
    // path may let the DIB through.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        HandDib dib(8, 8, c.bits, c.colors, c.table_entries);
        dib.header()->biPlanes = (WORD)c.planes;
        dib.header()->biCompression = (DWORD)c.compression;
        EXPECT_EQ(0, dib_write_jpeg_memory(dib.data(), 75, 0, 0, 0, nullptr, 0, c.colors,
                                           dib.table_size));
        std::vector<unsigned char> buf(4096, 0xEE);
        EXPECT_EQ(0, dib_write_jpeg_memory(dib.data(), 75, 0, 0, 0, buf.data(), 4096, c.colors,
                                           dib.table_size));
    }
    // A good DIB after the refusals shows that none of them left the writer unable to work.
    HandDib ok = quadrants(24);
    EXPECT_GT(jpeg_bytes(ok).size(), 100u);
}

TEST(JpegExport, AnErrorInsideLibjpegComesBackAsZero)
{
    // Wider than a JPEG may be: libjpeg's fatal error returns to the writer.
    HandDib wide(70000, 1, 24);
    EXPECT_EQ(0, dib_write_jpeg_memory(wide.data(), 75, 0, 0, 0, nullptr, 0, 0, 0));
    std::string path = temp_path("orv_jpeg_too_wide.jpg");
    FILE *f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(nullptr, f);
    EXPECT_EQ(0, dib_write_jpeg_file(wide.data(), f, 75, 0, 0, 0, 0, 0));
    // After a failure the stream still belongs to the caller, who closes it and removes the file.
    std::fclose(f);
    std::remove(path.c_str());
    HandDib ok = quadrants(24);
    EXPECT_GT(jpeg_bytes(ok).size(), 100u);
}

} // namespace
