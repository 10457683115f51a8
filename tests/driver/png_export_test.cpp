// PNG writing of packed DIBs: the header and palette by depth, exact
// pixels after decoding (the 5-5-5 table included), interlacing, the
// two-call byte-block protocol, and failures that return 0.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include <zlib.h>

#include "capture_fixture.h"
#include "png_dib.h"

namespace {

// Writes in two passes: a call with no buffer measures the PNG, and a second fills a vector of
// exactly that size and must return the same length. A DIB that cannot be written gives an empty
// vector.
std::vector<unsigned char> png_bytes(const HandDib &dib, int interlace = 0)
{
    long n = dib_write_png_memory(dib.data(), nullptr, 0, interlace, dib.colors, dib.table_size);
    std::vector<unsigned char> out(n > 0 ? (size_t)n : 0);
    if (n > 0) {
        EXPECT_EQ(n, dib_write_png_memory(dib.data(), out.data(), n, interlace, dib.colors,
                                          dib.table_size));
    }
    return out;
}

// A 24 or 32-bit picture whose every pixel differs.
HandDib gradient(int bits, int w = 37, int h = 23)
{
    // At the default size red reaches 36 * 7 = 252 and green 22 * 11 = 242, so neither wraps, and
    // the two together identify the column and row. Blue does wrap, and is masked to a byte.
    HandDib dib(w, h, bits);
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            dib.set_rgb(x, y, (x * 7) & 255, (y * 11) & 255, (x * y) & 255);
    return dib;
}

TEST(PngExport, TrueColourDibsDecodeToTheSamePixelsTopRowFirst)
{
    for (int bits : {24, 32}) {
        SCOPED_TRACE(bits);
        HandDib dib = gradient(bits);
        std::vector<unsigned char> png = png_bytes(dib);
        Decoded d = decode_png(png.data(), png.size());
        ASSERT_TRUE(d.ok);
        EXPECT_EQ(PNG_COLOR_TYPE_RGB, d.color_type);   // no alpha for 32 bits
        EXPECT_EQ(8, d.bit_depth);
        EXPECT_EQ(3, d.components);
        EXPECT_EQ(0, d.palette_entries);
        ASSERT_EQ(37, d.width);
        ASSERT_EQ(23, d.height);
        // Wrong pixels are counted and checked once, so a broken picture reports one failure
        // instead of up to 851.
        int bad = 0;
        for (int y = 0; y < 23; y++)
            for (int x = 0; x < 37; x++) {
                const unsigned char *p = d.at(x, y);
                // The whole chain of comparisons is added as one bool, so a pixel counts once
                // however many channels differ. Green depends on y alone, so a picture written
                // upside down fails here.
                bad += p[0] != ((x * 7) & 255) || p[1] != ((y * 11) & 255) || p[2] != ((x * y) & 255);
            }
        EXPECT_EQ(0, bad);
    }
}

// The concatenated IDAT data, inflated: each row starts with its filter byte.
std::vector<unsigned char> inflated_rows(const std::vector<unsigned char> &png)
{
    std::vector<unsigned char> idat, out;
    // Starts after the 8-byte signature. A chunk is a 4-byte big-endian length, a 4-byte type, the
    // data and a 4-byte CRC, or 12 + len bytes; the loop condition keeps the length and type reads
    // in range.
    for (size_t at = 8; at + 12 <= png.size();) {
        size_t len = ((size_t)png[at] << 24) | ((size_t)png[at + 1] << 16) | ((size_t)png[at + 2] << 8) | png[at + 3];
        // A chunk that claims more data than is left ends the walk before anything is copied.
        if (at + 12 + len > png.size())
            break;
        // The IDAT chunks are pieces of one zlib stream, so they are joined before inflating, not
        // inflated one by one.
        if (std::memcmp(&png[at + 4], "IDAT", 4) == 0)
            idat.insert(idat.end(), png.begin() + (long)at + 8, png.begin() + (long)(at + 8 + len));
        at += 12 + len;
    }
    z_stream z;
    // Zeroed allocator fields tell zlib to use its own allocation functions.
    std::memset(&z, 0, sizeof z);
    if (inflateInit(&z) != Z_OK)
        return out;
    unsigned char buf[4096];
    z.next_in = idat.data();
    z.avail_in = (uInt)idat.size();
    int rc;
    // Each pass offers an empty buffer and keeps what was filled before looking at the result, so
    // the last, partly filled block is not lost. Input that stops early gives an error code
    // instead of Z_OK, which ends the loop.
    do {
        z.next_out = buf;
        z.avail_out = sizeof buf;
        rc = inflate(&z, Z_NO_FLUSH);
        out.insert(out.end(), buf, buf + (sizeof buf - z.avail_out));
    } while (rc == Z_OK);
    inflateEnd(&z);
    // A stream that did not reach its end yields nothing, so the caller's size check fails rather
    // than passing on partial rows.
    return rc == Z_STREAM_END ? out : std::vector<unsigned char>();
}

// A chart-like page: white, with black lines every 20 pixels and a grey
// band.
int page_shade(int x, int y)
{
    // The lines are tested first, so they stay black where they cross the band, which covers rows
    // 101 to 139.
    if (x % 20 == 0 || y % 20 == 0)
        return 0;
    return y > 100 && y < 140 ? 160 : 255;
}

// Chart pictures are flat colour: rows go out unfiltered and the
// run-length deflate keeps a flat page small; decoders read it back.
TEST(PngExport, RowsAreUnfilteredAndFlatPicturesStaySmall)
{
    const int w = 400, h = 300;
    for (int bits : {8, 24, 32}) {
        SCOPED_TRACE(bits);
        HandDib dib(w, h, bits);
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++) {
                int v = page_shade(x, y);
                // At 8 bits the shade is a palette index, and this test sets no colour table. That
                // is why the pixel comparison further down leaves 8 bits out.
                if (bits == 8)
                    dib.set8(x, y, v);
                else
                    dib.set_rgb(x, y, v, v, v);
            }
        std::vector<unsigned char> png = png_bytes(dib);
        ASSERT_FALSE(png.empty());
        // One filter byte plus the pixels: 401 bytes at 8 bits, otherwise 1201, since 32-bit
        // pixels also go out as three bytes. The size limit is a tenth of the raw data, 12030 or
        // 36030 bytes.
        const size_t row = 1 + (size_t)w * (bits == 8 ? 1 : 3);
        EXPECT_LT(png.size(), row * h / 10);
        std::vector<unsigned char> raw = inflated_rows(png);
        ASSERT_EQ(raw.size(), row * h);
        int filtered = 0;
        // The byte at row * y is the row's filter type, and 0 means unfiltered.
        for (int y = 0; y < h; y++)
            filtered += raw[row * y] != 0;
        EXPECT_EQ(filtered, 0);
        Decoded d = decode_png(png.data(), png.size());
        ASSERT_TRUE(d.ok);
        int bad = 0;
        for (int y = 0; y < h && bits != 8; y++)
            for (int x = 0; x < w; x++) {
                const unsigned char *p = d.at(x, y);
                int v = page_shade(x, y);
                bad += p[0] != v || p[1] != v || p[2] != v;
            }
        EXPECT_EQ(bad, 0);
    }
}

TEST(PngExport, SixteenBitPixelsExpandByTheFiveFiveFiveTable)
{
    // The expected values match v * 255 / 31, truncated, for each 5-bit channel: 1 gives 8, 16
    // gives 131 and 31 gives 255. In 0x8000 just the unused top bit is set, so it comes out black.
    struct Case {
        unsigned pixel;
        int r, g, b;
    } cases[] = {
        {0x7FFF, 255, 255, 255}, {0x0001, 0, 0, 8},    {0x0000, 0, 0, 0},
        {0x7C00, 255, 0, 0},     {0x03E0, 0, 255, 0},  {0x001F, 0, 0, 255},
        {0x8000, 0, 0, 0},       {0x4210, 131, 131, 131}, {0x0421, 8, 8, 8},
    };
    const int n = sizeof cases / sizeof cases[0];
    // Odd width: each row is padded to 4 bytes.
    HandDib dib(n, 2, 16);
    // Nine 2-byte pixels take 18 bytes, padded to 20. The second row holds the same pixels
    // mirrored, so a reader that forgot the padding would be one pixel off there and fail the
    // comparison with the first row.
    for (int i = 0; i < n; i++) {
        dib.set16(i, 0, cases[i].pixel);
        dib.set16(n - 1 - i, 1, cases[i].pixel);
    }
    std::vector<unsigned char> png = png_bytes(dib);
    Decoded d = decode_png(png.data(), png.size());
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(PNG_COLOR_TYPE_RGB, d.color_type);
    for (int i = 0; i < n; i++) {
        SCOPED_TRACE(cases[i].pixel);
        const unsigned char *top = d.at(i, 0), *bottom = d.at(n - 1 - i, 1);
        EXPECT_EQ(cases[i].r, top[0]);
        EXPECT_EQ(cases[i].g, top[1]);
        EXPECT_EQ(cases[i].b, top[2]);
        EXPECT_EQ(0, std::memcmp(top, bottom, 3));
    }
}

TEST(PngExport, EightBitDibsArePaletteImagesWithTheirTable)
{
    struct Case {
        int colors;     // as the header stores it
        int expected_entries;
    } cases[] = {{0, 256}, {256, 256}, {16, 16}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.colors);
        HandDib dib(10, 4, 8, c.colors);
        // A stored count of 0 means the full table for the depth, 256 entries at 8 bits.
        int entries = c.colors ? c.colors : 256;
        // The three channels follow different formulas, so swapped channels or a shifted table
        // show up in the comparison.
        for (int i = 0; i < entries; i++)
            dib.set_table(i, i, 255 - i, (i * 3) & 255);
        // Indexes run up to 9 + 3 * 3 = 18; with 16 entries they wrap, so 18 becomes 2 and stays
        // inside the table.
        for (int y = 0; y < 4; y++)
            for (int x = 0; x < 10; x++)
                dib.set8(x, y, (x + 3 * y) % entries);
        std::vector<unsigned char> png = png_bytes(dib);
        Decoded d = decode_png(png.data(), png.size());
        ASSERT_TRUE(d.ok);
        EXPECT_EQ(PNG_COLOR_TYPE_PALETTE, d.color_type);
        EXPECT_EQ(c.expected_entries, d.palette_entries);
        for (int y = 0; y < 4; y++)
            for (int x = 0; x < 10; x++) {
                int i = (x + 3 * y) % entries;
                const unsigned char *p = d.at(x, y);
                ASSERT_EQ(i, p[0]);
                ASSERT_EQ(255 - i, p[1]);
                ASSERT_EQ((i * 3) & 255, p[2]);
            }
    }
}

TEST(PngExport, InterlacedOutputDecodesToTheSamePicture)
{
    // Adam7 works in 8 x 8 tiles, and neither 19 nor 17 is a multiple of 8, so the tiles at the
    // right and bottom edges are incomplete.
    HandDib dib = gradient(24, 19, 17);
    std::vector<unsigned char> plain = png_bytes(dib, 0), adam7 = png_bytes(dib, 1);
    Decoded a = decode_png(plain.data(), plain.size());
    Decoded b = decode_png(adam7.data(), adam7.size());
    ASSERT_TRUE(a.ok);
    ASSERT_TRUE(b.ok);
    // Without these two checks, a writer that ignored the interlace request would still pass the
    // pixel comparison.
    EXPECT_EQ(0, a.interlace);
    EXPECT_EQ(1, b.interlace);
    EXPECT_EQ(a.pixels, b.pixels);
}

TEST(PngExport, ByteBlockProtocolMeasuresFillsAndRefusesASmallerBuffer)
{
    HandDib dib = gradient(32);
    long n = dib_write_png_memory(dib.data(), nullptr, 0, 0, 0, 0);
    ASSERT_GT(n, 0);
    // Exactly N: filled, N returned, and the same bytes as a stream write.
    std::vector<unsigned char> exact(n + 16, 0xEE);
    EXPECT_EQ(n, dib_write_png_memory(dib.data(), exact.data(), n, 0, 0, 0));
    // The 16 bytes past the stated size keep their 0xEE filling unless the writer runs over its
    // limit.
    for (long i = n; i < n + 16; i++)
        ASSERT_EQ(0xEE, exact[i]) << "written past the buffer at " << i;
    EXPECT_EQ(0, std::memcmp(exact.data(), "\x89PNG\r\n\x1a\n", 8));
    Decoded d = decode_png(exact.data(), (size_t)n);
    EXPECT_TRUE(d.ok);
    // N - 1: 0, and nothing beyond the N - 1 bytes given.
    std::vector<unsigned char> small(n + 16, 0xEE);
    // A buffer one byte short gives the same 0 as any other failure, and its contents are not to
    // be used, as part of the PNG may already be in it.
    EXPECT_EQ(0, dib_write_png_memory(dib.data(), small.data(), n - 1, 0, 0, 0));
    for (long i = n - 1; i < n + 16; i++)
        ASSERT_EQ(0xEE, small[i]) << "written past the buffer at " << i;
    // A larger buffer gets the PNG's own size.
    std::vector<unsigned char> big(n + 100);
    // The return value is the PNG's length, not the buffer's, so a caller with a roomy buffer
    // knows where the data ends.
    EXPECT_EQ(n, dib_write_png_memory(dib.data(), big.data(), n + 100, 0, 0, 0));
}

TEST(PngExport, MemoryRecordCountsEveryWriteAndCopiesOnlyWhatFits)
{
    HandDib dib = gradient(24);
    // With no buffer and no capacity the record just adds up the length of the writes, which is
    // how a size is measured.
    OrvPngMemory m = {0, nullptr, 0};
    ASSERT_EQ(1, dib_write_png_stream(dib.data(), &m, 0, 0, 0));
    ASSERT_GT(m.used, 8u);
    std::vector<unsigned char> part(64, 0xEE);
    // The record is told of 40 bytes out of 64, so the last 24 show any overrun. The stream call
    // still returns 1 when the picture does not fit; a caller has to compare used with the
    // capacity to find out.
    OrvPngMemory p = {0, part.data(), 40};
    ASSERT_EQ(1, dib_write_png_stream(dib.data(), &p, 0, 0, 0));
    EXPECT_EQ(m.used, p.used);
    EXPECT_EQ(0, std::memcmp(part.data(), "\x89PNG\r\n\x1a\n", 8));  // the writes that fitted
    for (int i = 40; i < 64; i++)
        ASSERT_EQ(0xEE, part[i]);
}

TEST(PngExport, FileFormMatchesMemoryForm)
{
    HandDib dib = gradient(24);
    std::string path = temp_path("orv_png_export.png");
    FILE *f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(nullptr, f);
    EXPECT_EQ(1, dib_write_png_file(dib.data(), f, 0, 0, 0));
    // The writer leaves the file open, so the test closes it, which also flushes the last bytes
    // before the file is read back.
    std::fclose(f);
    EXPECT_EQ(png_bytes(dib), read_file_bytes(path));
    std::remove(path.c_str());
}

TEST(PngExport, UnwritableDibsGiveZero)
{
    // Each row breaks one rule: an unsupported depth, more than 256 colours, a table of 100
    // entries for a count of 200, a plane count other than 1, or compressed pixels.
    struct Case {
        const char *what;
        int bits, colors, table_entries;
        int planes, compression;
    } cases[] = {
        {"1 bit", 1, 2, 2, 1, BI_RGB},
        {"4 bits", 4, 16, 16, 1, BI_RGB},
        {"8 bits, 300 colours", 8, 300, 300, 1, BI_RGB},
        {"8 bits, table shorter than its count", 8, 200, 100, 1, BI_RGB},
        {"2 planes", 24, 0, 0, 2, BI_RGB},
        {"compressed", 8, 0, 256, 1, BI_RLE8},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        HandDib dib(8, 8, c.bits, c.colors, c.table_entries);
        // These fields are changed after the DIB is built, so its memory is laid out normally and
        // just the header is out of line.
        dib.header()->biPlanes = (WORD)c.planes;
        dib.header()->biCompression = (DWORD)c.compression;
        // The measuring call is enough, since a refusal does not depend on having a buffer.
        EXPECT_EQ(0, dib_write_png_memory(dib.data(), nullptr, 0, 0, c.colors, dib.table_size));
    }
}

TEST(PngExport, AnErrorInsideLibpngReturnsZeroInsteadOfEndingTheProcess)
{
    // libpng refuses widths over its limit while writing the header; the
    // writer comes back through its setjmp.
    HandDib dib(4, 1, 24);
    // The memory still holds one row of four pixels, so the error has to come before any pixel is
    // read at the claimed width.
    dib.header()->biWidth = 0x7FFFFFF0;
    EXPECT_EQ(0, dib_write_png_memory(dib.data(), nullptr, 0, 0, 0, 0));
    // And the next write works as ever.
    HandDib ok = gradient(24);
    EXPECT_GT(dib_write_png_memory(ok.data(), nullptr, 0, 0, 0, 0), 0);
}

} // namespace
