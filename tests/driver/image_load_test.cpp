// Image files: bitmaps of every header and depth, run-length rows,
// metafiles, hostile headers, and image records installed from outside.
#include "image_fixture.h"

#include <cstring>

#include <gtest/gtest.h>

#include "orv3d.h"
#include "watchdog.h"

namespace {

// Feeds byte-built image files to the reader and checks the loaded image field by field, then
// tests how a chart's image records load, keep, copy and refuse images. Bitmaps of either header
// type are expected back as a 40-byte header with a table of 4-byte colours and uncompressed,
// bottom-up rows. Bad input must give a null image and a message. In the reader tests load()
// writes the bytes and reads them back, and the test releases the result with free_loaded_image();
// the record tests work on a chart that is created and destroyed around each of them.
const uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF;

// Every call reuses the name f.bin, so a second load overwrites the first file. A caller's msg
// must hold 128 bytes; without one the text goes to a shared static buffer. The caller owns the
// returned image.
Orv3dLoadedImage *load(TempFiles &files, const Bytes &bytes, char *msg = nullptr)
{
    std::string path = files.write("f.bin", bytes);
    static char local[128];
    return orv3d_read_image_file(path.c_str(), msg ? msg : local, 128);
}

// 24-bit pixel (x, y from the top) of a loaded bitmap, as 0x00BBGGRR.
uint32_t pixel24(const Orv3dLoadedImage *im, int x, int y)
{
    // Rows are stored bottom-up: in a picture 2 high, y = 0 reads stored row 1. Each pixel is
    // three bytes in the order blue, green, red, so this suits 24-bit images only.
    const unsigned char *row = (const unsigned char *)im->data + (size_t)(im->height - 1 - y) * im->stride;
    return row[3 * x + 2] | row[3 * x + 1] << 8 | (uint32_t)row[3 * x] << 16;
}

}  // namespace

TEST(ImageLoad, OneByOneMonochromeBitmapOf66Bytes)
{
    TempFiles files;
    Bytes px = {0x80, 0, 0, 0};
    // 54 bytes of headers, two 4-byte colours and one 4-byte row make the 66. The second colour is
    // written low byte first as 0, 0, FF, 0, which is red in BGR order.
    Bytes b = info_bitmap(1, 1, 1, {kBlack, 0x00FF0000}, px);
    ASSERT_EQ(66u, b.size());
    Orv3dLoadedImage *im = load(files, b);
    ASSERT_NE(nullptr, im);
    EXPECT_EQ(ORV3D_IMAGE_DIB, im->kind);
    EXPECT_EQ(2, im->color_count);
    EXPECT_EQ(1, im->width);
    EXPECT_EQ(1, im->height);
    // One 1-bit pixel needs a single byte, yet row_bytes is expected to be 2, while stride is
    // padded to the 4 bytes that DIB rows take.
    EXPECT_EQ(2, im->row_bytes);
    EXPECT_EQ(4, im->stride);
    // 40 bytes of header plus 2 colours of 4 bytes; the table follows the header in the same
    // block, which is why it is read at offset 40.
    EXPECT_EQ(48, im->header_size);
    EXPECT_EQ(40u, im->header->biSize);
    EXPECT_EQ(4u, im->header->biSizeImage);
    const RGBQUAD *q = (const RGBQUAD *)((const unsigned char *)im->header + 40);
    EXPECT_EQ(0xFF, q[1].rgbRed);
    EXPECT_EQ(0x80, ((const unsigned char *)im->data)[0]);
    free_loaded_image(im);
}

TEST(ImageLoad, CoreBitmapOf24Bits)
{
    TempFiles files;
    Bytes px = rows24(3, 2, [](int x, int y) { return (uint32_t)(x == 0 && y == 0 ? 0x0000FF : 0x00FF00); });
    Orv3dLoadedImage *im = load(files, core_bitmap(3, 2, 24, {}, px));
    ASSERT_NE(nullptr, im);
    EXPECT_EQ(0, im->color_count);
    EXPECT_EQ(3, im->width);
    EXPECT_EQ(2, im->height);
    // The 12-byte core header must come back converted to the 40-byte form.
    EXPECT_EQ(40u, im->header->biSize);
    EXPECT_EQ(24, im->header->biBitCount);
    // Only the top left pixel is red, so rows read in the wrong order would put it at the bottom.
    EXPECT_EQ(0x0000FFu, pixel24(im, 0, 0));
    EXPECT_EQ(0x00FF00u, pixel24(im, 2, 1));
    free_loaded_image(im);
}

TEST(ImageLoad, CoreBitmapColourTableHasThreeByteEntries)
{
    TempFiles files;
    std::vector<uint32_t> table(256, 0);
    table[1] = 0x112233;  // B=0x33? stored as B,G,R bytes from the low end
    Bytes px = {1, 0, 0, 0};
    Orv3dLoadedImage *im = load(files, core_bitmap(1, 1, 8, table, px));
    ASSERT_NE(nullptr, im);
    EXPECT_EQ(256, im->color_count);
    // Entry 1 sits at table bytes 3 to 5 as 33 22 11. Read in steps of four it would come out as
    // 22 11 00, so the loader has to widen each triple to an RGBQUAD.
    const RGBQUAD *q = (const RGBQUAD *)((const unsigned char *)im->header + 40);
    EXPECT_EQ(0x33, q[1].rgbBlue);
    EXPECT_EQ(0x22, q[1].rgbGreen);
    EXPECT_EQ(0x11, q[1].rgbRed);
    free_loaded_image(im);
}

TEST(ImageLoad, RunLengthRowsAreDecoded)
{
    TempFiles files;
    // 6 x 2: row 0 = 4 x 7, literal {1, 2, 3} + pad... kept within 8 bytes of stride
    Bytes rle = {4, 7, 0, 3, 1, 2, 3, 0, 0, 0,   // row 0: 7 7 7 7 1 2 3 -> 7 bytes > 6 wide but <= stride 8
                 0, 2, 5, 5,                     // a delta, skipped without moving
                 2, 9, 0, 0,                     // row 1: 9 9
                 0, 1};
    std::vector<uint32_t> table(256, 0);
    Orv3dLoadedImage *im = load(files, info_bitmap(6, 2, 8, table, rle, BI_RLE8));
    ASSERT_NE(nullptr, im);
    const unsigned char *d = (const unsigned char *)im->data;
    // A row of 6 bytes is padded to 8, which leaves room for the 7 bytes this stream writes.
    EXPECT_EQ(8, im->stride);
    const unsigned char row0[] = {7, 7, 7, 7, 1, 2, 3};
    EXPECT_EQ(0, std::memcmp(row0, d, 7));
    // Stored row 1 starts at d[8]. The nines stand right there because the delta's four bytes were
    // consumed without moving the position; past them the row stays zero.
    EXPECT_EQ(9, d[8]);
    EXPECT_EQ(9, d[9]);
    EXPECT_EQ(0, d[10]);
    // The bits are plain after decoding, so the header must no longer say BI_RLE8.
    EXPECT_EQ(0u, im->header->biCompression);
    free_loaded_image(im);
}

TEST(ImageLoad, EndOfBitmapLeavesTheRestBlankAndRle4LoadsBlank)
{
    TempFiles files;
    std::vector<uint32_t> t256(256, 0), t16(16, 0);
    // Two fives, then end of bitmap. With a stride of 4, d[4] opens the second stored row, which
    // was never written.
    Bytes rle = {2, 5, 0, 1};
    Orv3dLoadedImage *im = load(files, info_bitmap(4, 3, 8, t256, rle, BI_RLE8));
    ASSERT_NE(nullptr, im);
    const unsigned char *d = (const unsigned char *)im->data;
    EXPECT_EQ(5, d[0]);
    EXPECT_EQ(0, d[4]);
    free_loaded_image(im);

    // A run of four pixels, 1 2 1 2, that would leave non-zero bytes if it were decoded. The file
    // is accepted, but its bits stay zero.
    Bytes rle4 = {4, 0x12, 0, 0, 0, 1};
    im = load(files, info_bitmap(4, 2, 4, t16, rle4, BI_RLE4));
    ASSERT_NE(nullptr, im);
    for (int i = 0; i < im->data_size; i++)
        ASSERT_EQ(0, ((const unsigned char *)im->data)[i]);
    free_loaded_image(im);
}

TEST(ImageLoad, BitfieldRowsAreLeftBlankAndPlainRowsCopied)
{
    TempFiles files;
    // 2 x 2 at 16 bits: the three masks (5-6-5) stand where a colour table would
    Bytes px = {0x1F, 0x00, 0xE0, 0x07, 0x00, 0xF8, 0xFF, 0xFF};
    // Passed as the table, the masks take 12 bytes and move the pixel offset from 54 to 66. They
    // must not be counted as colours.
    std::vector<uint32_t> masks = {0xF800, 0x07E0, 0x001F};
    Orv3dLoadedImage *im = load(files, info_bitmap(2, 2, 16, masks, px, BI_BITFIELDS));
    ASSERT_NE(nullptr, im);
    EXPECT_EQ(0, im->color_count);
    EXPECT_EQ(4, im->stride);
    EXPECT_EQ(0u, im->header->biCompression);
    for (int i = 0; i < im->data_size; i++)
        ASSERT_EQ(0, ((const unsigned char *)im->data)[i]) << i;
    free_loaded_image(im);

    // The same pixels without masks or the compression value are copied byte for byte, so it was
    // the bit fields that left the first image blank.
    im = load(files, info_bitmap(2, 2, 16, {}, px));
    ASSERT_NE(nullptr, im);
    EXPECT_EQ(0, std::memcmp(px.data(), im->data, px.size()));
    free_loaded_image(im);
}

TEST(ImageLoad, TopDownBitmapIsTurnedBottomUp)
{
    TempFiles files;
    // two rows, stored top row first: red above, blue below
    Bytes px = {0, 0, 0xFF, 0, 0xFF, 0, 0, 0};
    // A negative height marks a file stored top row first. The loaded header must hold +2 as well,
    // or the turned rows would be drawn upside down.
    Orv3dLoadedImage *im = load(files, info_bitmap(1, -2, 24, {}, px));
    ASSERT_NE(nullptr, im);
    EXPECT_EQ(2, im->height);
    EXPECT_EQ(2, im->header->biHeight);
    EXPECT_EQ(0x0000FFu, pixel24(im, 0, 0));  // red on top
    EXPECT_EQ(0xFF0000u, pixel24(im, 0, 1));
    free_loaded_image(im);
}

TEST(ImageLoad, ColourTableUsedCountIsHonoured)
{
    TempFiles files;
    Bytes px = {1, 0, 0, 0};
    // an 8-bit bitmap whose table holds only the 2 used colours
    Orv3dLoadedImage *im = load(files, info_bitmap(1, 1, 8, {0x0000FF, 0x00FF00}, px, 0, 2));
    ASSERT_NE(nullptr, im);
    // The loaded table has the full 256 entries for 8 bits although the file supplies two;
    // biClrUsed still says 2.
    EXPECT_EQ(256, im->color_count);
    EXPECT_EQ(2u, im->header->biClrUsed);
    const RGBQUAD *q = (const RGBQUAD *)((const unsigned char *)im->header + 40);
    EXPECT_EQ(0xFF, q[1].rgbGreen);
    EXPECT_EQ(0, q[2].rgbGreen);
    EXPECT_EQ(1, ((const unsigned char *)im->data)[0]);
    free_loaded_image(im);
}

// One file that the reader must refuse; what names it in a failure message.
struct Hostile {
    const char *what;
    Bytes bytes;
};

static std::vector<Hostile> hostile_files()
{
    std::vector<Hostile> v;
    // 16 bytes are more than the single 4-byte row of a 1 x 1 picture at 24 bits needs, so those
    // cases are not refused for missing pixels.
    Bytes px(16, 0);
    v.push_back({"32 bits per pixel", info_bitmap(1, 1, 32, {}, px)});
    v.push_back({"0 bits per pixel", info_bitmap(1, 1, 0, {}, px)});
    v.push_back({"negative width", info_bitmap(-4, 1, 24, {}, px)});
    v.push_back({"zero height", info_bitmap(4, 0, 24, {}, px)});
    // Three bytes for each of 0x7FFFFFFF pixels no longer fit in 32 bits, so a size computed that
    // narrowly would wrap round.
    v.push_back({"huge size", info_bitmap(0x7FFFFFFF, 0x7FFFFFFF, 24, {}, px)});
    // 100 rows of 300 bytes are claimed with 16 present.
    v.push_back({"rows beyond the file", info_bitmap(100, 100, 24, {}, px)});
    {
        Bytes b = info_bitmap(1, 1, 24, {}, px);
        put32(b, 10, 0x7FFFFFF0);  // bits offset beyond the file
        v.push_back({"offset beyond the file", b});
    }
    {
        Bytes b = info_bitmap(1, 1, 24, {}, px);
        put32(b, 14, 20);  // header size neither 12 nor 40+
        v.push_back({"odd header size", b});
    }
    {
        Bytes b = info_bitmap(1, 1, 24, {}, px);
        put32(b, 14, 0x7FFFFFFF);
        v.push_back({"header beyond the file", b});
    }
    {
        Bytes b = info_bitmap(2, 1, 8, {0, 0}, px);  // 256 colours, table cut short
        // Keeps 6 bytes after the 54 of the headers, not even two whole colours.
        b.resize(60);
        v.push_back({"short colour table", b});
    }
    v.push_back({"two bytes", Bytes{'B', 'M'}});
    // Ends two bytes into the info header, in the middle of its size field.
    v.push_back({"short header", Bytes{'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0}});
    {
        std::vector<uint32_t> t(256, 0);
        // Nine pixels for a row of 4, whose stride is 4 too. The run of 7 in a 6 wide row above
        // passes only because its stride is 8.
        v.push_back({"run past the row", info_bitmap(4, 1, 8, t, Bytes{9, 1, 0, 1}, BI_RLE8)});
        v.push_back({"literal past the row", info_bitmap(4, 1, 8, t, Bytes{0, 6, 1, 2, 3, 4, 5, 6, 0, 1}, BI_RLE8)});
        // The stream stops after one run, with no end-of-bitmap mark.
        v.push_back({"run-length data cut short", info_bitmap(4, 2, 8, t, Bytes{2, 1}, BI_RLE8)});
        v.push_back({"compressed top-down", info_bitmap(4, -2, 8, t, Bytes{0, 1}, BI_RLE8)});
    }
    Bytes wmf = metafile_bytes();
    // The size in inches is the extent divided by this field, so 0 would divide by zero.
    v.push_back({"placeable with inch 0", placeable(wmf, 100, 100, 0)});
    {
        Bytes b = placeable(wmf, 100, 100, 1440);
        // The placeable header takes 22 bytes; the metafile's own size field follows 6 bytes into
        // its header and counts 16-bit words.
        put32(b, 22 + 6, 0x7FFFFFFF);  // a size far beyond the file
        v.push_back({"placeable oversized", b});
    }
    {
        Bytes b = wmf;
        // 0x40000000 words are 0x80000000 bytes, which overflows a signed 32-bit size.
        put32(b, 6, 0x40000000);
        v.push_back({"plain metafile oversized", b});
    }
    {
        Bytes b = emf_bytes();
        // Offset 48 is the nBytes field of the enhanced metafile header.
        put32(b, 48, 0x7FFFFFF0);
        v.push_back({"enhanced metafile oversized", b});
    }
    v.push_back({"unknown bytes", Bytes(100, 0x42)});
    v.push_back({"empty file", Bytes{}});
    return v;
}

TEST(ImageLoad, HostileFilesAreRefusedCleanly)
{
    TempFiles files;
    for (const Hostile &h : hostile_files()) {
        SCOPED_TRACE(h.what);
        // A fresh buffer for each file, so that a message left by the previous one cannot satisfy
        // the check below.
        char msg[128] = "";
        Orv3dLoadedImage *im = load(files, h.bytes, msg);
        EXPECT_EQ(nullptr, im);
        EXPECT_NE('\0', msg[0]);
        // On a pass im is null here; the call releases an image that was accepted against
        // expectation.
        free_loaded_image(im);
    }
}

TEST(ImageLoad, DeviceNamesAndFoldersAreRefused)
{
    char dir[MAX_PATH];
    GetTempPathA(MAX_PATH, dir);
    // Reading from the console or a serial port can wait for ever, so a reader that opened one
    // would hang, not fail a check.
    Watchdog limit("reading images from devices");
    // The cast gives dir the same type as the literals; a plain char array would decay to char *
    // and the list would have no single type.
    for (const char *name : {"AUX", "COM1", "CON", "NUL", (const char *)dir}) {
        SCOPED_TRACE(name);
        char msg[128] = "";
        EXPECT_EQ(nullptr, orv3d_read_image_file(name, msg, sizeof msg));
        EXPECT_NE('\0', msg[0]);
    }
}

TEST(ImageLoad, MetafilesLoad)
{
    TempFiles files;
    Bytes wmf = metafile_bytes();
    Orv3dLoadedImage *im = load(files, wmf);
    ASSERT_NE(nullptr, im);
    EXPECT_EQ(ORV3D_IMAGE_WMF, im->kind);
    // A plain metafile states no physical size, so the width stays 0.
    EXPECT_EQ(0, im->width);
    EXPECT_EQ((int)wmf.size(), im->data_size);
    free_loaded_image(im);

    im = load(files, placeable(wmf, 1440, 720, 1440));  // 1 x 0.5 inch
    ASSERT_NE(nullptr, im);
    EXPECT_EQ(ORV3D_IMAGE_PLACEABLE_WMF, im->kind);
    HDC screen = GetDC(nullptr);
    // 1440 units at 1440 to the inch are one inch, 720 are half an inch; at 96 dots per inch that
    // gives 96 x 48.
    EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSX), im->width);
    EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSY) / 2, im->height);
    ReleaseDC(nullptr, screen);
    // The 22-byte placeable header is not part of the kept data.
    EXPECT_EQ((int)wmf.size(), im->data_size);
    free_loaded_image(im);

    im = load(files, emf_bytes());
    ASSERT_NE(nullptr, im);
    EXPECT_EQ(ORV3D_IMAGE_EMF, im->kind);
    EXPECT_GT(im->width, 0);
    EXPECT_GT(im->height, 0);
    free_loaded_image(im);
}

// The temporary files are removed by the fixture's destructor, which runs after TearDown has
// destroyed the chart.
class ImageRecords : public ::testing::Test {
protected:
    Orv3dGraph *chart = nullptr;
    TempFiles files;
    void SetUp() override { chart = Orv3dCreate(); ASSERT_NE(nullptr, chart); }
    void TearDown() override { Orv3dDestroy(chart); }
};

TEST_F(ImageRecords, SlotsFileNamesAndLoading)
{
    // Each number from 0x1500 to 0x1504 must lead to its own record in the chart; with a null
    // second argument the next two have none.
    EXPECT_EQ(&chart->image, get_image_slot(chart, nullptr, 0x1500));
    EXPECT_EQ(&chart->graph_image, get_image_slot(chart, nullptr, 0x1501));
    EXPECT_EQ(&chart->header.image, get_image_slot(chart, nullptr, 0x1502));
    EXPECT_EQ(&chart->footer.image, get_image_slot(chart, nullptr, 0x1503));
    EXPECT_EQ(&chart->legend_image, get_image_slot(chart, nullptr, 0x1504));
    EXPECT_EQ(nullptr, get_image_slot(chart, nullptr, 0x1505));
    EXPECT_EQ(nullptr, get_image_slot(chart, nullptr, 0x1506));

    std::string good = files.write("good.bmp", info_bitmap(2, 2, 24, {}, Bytes(16, 0x80)));
    std::string bad = files.write("bad.bmp", Bytes{'B', 'M', 1});
    Orv3dSetImageFile(chart, nullptr, 0x1501, good.c_str());
    // Setting the name loads nothing that the test relies on; this call has to deliver the image,
    // and the next one must return the same pointer.
    Orv3dLoadedImage *im = get_loaded_image(chart, nullptr, 0x1501);
    ASSERT_NE(nullptr, im);
    EXPECT_EQ(im, get_loaded_image(chart, nullptr, 0x1501));  // loaded once
    // the same name keeps the image, a new one drops it
    Orv3dSetImageFile(chart, nullptr, 0x1501, good.c_str());
    EXPECT_EQ(im, chart->graph_image.loaded);
    Orv3dSetImageFile(chart, nullptr, 0x1501, bad.c_str());
    EXPECT_EQ(nullptr, chart->graph_image.loaded);
    // The bad file yields no image but must not clear the name, which is compared by content
    // below.
    EXPECT_EQ(nullptr, get_loaded_image(chart, nullptr, 0x1501));
    ASSERT_NE(nullptr, chart->graph_image.file_name);  // the name stays for a later try
    EXPECT_EQ(bad, chart->graph_image.file_name);
}

TEST_F(ImageRecords, InstalledImagesAreCopiedDeeply)
{
    std::string good = files.write("copy.bmp", info_bitmap(3, 2, 24, {}, Bytes(24, 0x5A)));
    // The call passes no message buffer, so size 0 goes with the null pointer.
    Orv3dLoadedImage *src = orv3d_read_image_file(good.c_str(), nullptr, 0);
    ASSERT_NE(nullptr, src);
    ASSERT_EQ(1, set_image_property(chart, nullptr, 0x1500, src));
    Orv3dLoadedImage *copy = chart->image.loaded;
    ASSERT_NE(nullptr, copy);
    // The blocks must differ because src is freed at the end while the chart keeps its copy until
    // TearDown; shared pointers would be left dangling.
    EXPECT_NE(src->data, copy->data);
    EXPECT_NE(src->header, copy->header);
    EXPECT_EQ(0, std::memcmp(src->data, copy->data, (size_t)src->data_size));
    EXPECT_EQ(0, std::memcmp(src->header, copy->header, (size_t)src->header_size));
    EXPECT_EQ(src->stride, copy->stride);
    free_loaded_image(src);
}

TEST_F(ImageRecords, UnsoundInstalledImagesAreRefused)
{
    std::string good = files.write("base.bmp", info_bitmap(3, 2, 24, {}, Bytes(24, 1)));
    Orv3dLoadedImage *src = orv3d_read_image_file(good.c_str(), nullptr, 0);
    ASSERT_NE(nullptr, src);
    // The sound image is 3 x 2 at 24 bits: 9 bytes of pixels in a stride of 12, 24 bytes of data,
    // no colours. Each change breaks one field, such as a stride of 4 or data_size of 8. The
    // lambdas capture nothing, so they convert to plain function pointers.
    struct Change {
        const char *what;
        void (*apply)(Orv3dLoadedImage *);
    } changes[] = {
        {"width beyond the header", [](Orv3dLoadedImage *m) { m->width = 1000; }},
        {"zero height", [](Orv3dLoadedImage *m) { m->height = 0; }},
        {"stride too small", [](Orv3dLoadedImage *m) { m->stride = 4; }},
        {"data too short", [](Orv3dLoadedImage *m) { m->data_size = 8; }},
        {"colour count", [](Orv3dLoadedImage *m) { m->color_count = 256; }},
        {"no data", [](Orv3dLoadedImage *m) { m->data = nullptr; }},
        {"kind", [](Orv3dLoadedImage *m) { m->kind = 9; }},
        {"palette count", [](Orv3dLoadedImage *m) { m->palette_count = 100000; }},
    };
    for (const Change &c : changes) {
        SCOPED_TRACE(c.what);
        // A shallow copy that shares the data and header blocks of src, so only src may be freed.
        Orv3dLoadedImage bad = *src;
        c.apply(&bad);
        // A good image goes in first, so the null check below proves that a refused install also
        // drops the image held before.
        ASSERT_EQ(1, set_image_property(chart, nullptr, 0x1500, src));
        EXPECT_EQ(0, set_image_property(chart, nullptr, 0x1500, &bad));
        EXPECT_EQ(nullptr, chart->image.loaded);
    }
    // A null image is answered with 0, like an unsound one.
    EXPECT_EQ(0, set_image_property(chart, nullptr, 0x1500, nullptr));
    free_loaded_image(src);
}
