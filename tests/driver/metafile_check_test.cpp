// Metafile files and bits are walked before the system sees them: damaged
// record sizes, palettes, handle tables and bounds are refused, nothing is
// drawn over what was there, and metafiles the system writes still load.
#include "image_box_fixture.h"

#include <cstring>

#include <gtest/gtest.h>

#include "metafile_check.h"
#include "orv3d.h"
#include "watchdog.h"

namespace {

// Reads four bytes as a little-endian number. The top byte is widened to unsigned first, since
// shifting it by 24 as an int could run into the sign bit. There is no bounds check: at + 3 must
// lie inside the bytes.
uint32_t get32(const Bytes &b, size_t at)
{
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | (uint32_t)b[at + 3] << 24;
}

// Offset of the first enhanced-metafile record of a type after the header.
size_t emf_record(const Bytes &b, uint32_t type)
{
    // The header is itself a record with its size at offset 4, so the walk starts right behind it.
    // Each record holds its type, then its size in bytes. Since offset 0 is the header, 0 can
    // stand for "not found".
    for (size_t at = get32(b, 4); at + 8 <= b.size(); at += get32(b, at + 4)) {
        if (get32(b, at) == type)
            return at;
        // A size of zero would keep the walk on the same record for good.
        if (get32(b, at + 4) == 0)
            break;
    }
    return 0;
}

// Offset of the first Windows-metafile record of a function.
size_t wmf_record(const Bytes &b, unsigned function)
{
    // Records follow the 18-byte header. Their size counts 16-bit words, hence the doubling: a
    // size of 3 moves on by 6 bytes. The function number sits behind the four size bytes.
    for (size_t at = 18; at + 6 <= b.size(); at += 2 * (size_t)get32(b, at)) {
        if ((unsigned)(b[at + 4] | b[at + 5] << 8) == function)
            return at;
        if (get32(b, at) == 0)
            break;
    }
    return 0;
}

const uint32_t kEmrSelectObject = 37, kEmrDeleteObject = 40, kEmrEof = 14;
const unsigned kMetaSelectObject = 0x012D, kMetaDeleteObject = 0x01F0;

// An enhanced metafile whose end record carries a palette of two entries.
Bytes emf_with_palette()
{
    // The old end record is cut off and a 28-byte one put in its place: type, size, entry count 2,
    // entry offset 16, two entries, and the size repeated in the last four bytes. One record
    // replaces another, so the header's record count stays right, while its byte count and palette
    // count have to be updated. This relies on the source having an end record.
    Bytes b = emf_bytes();
    size_t eof = emf_record(b, kEmrEof);
    b.resize(eof);
    Bytes rec(28, 0);
    put32(rec, 0, kEmrEof);
    put32(rec, 4, 28);
    put32(rec, 8, 2);
    put32(rec, 12, 16);
    put32(rec, 16, 0x00112233);
    put32(rec, 20, 0x00445566);
    put32(rec, 24, 28);
    b.insert(b.end(), rec.begin(), rec.end());
    put32(b, 48, (uint32_t)b.size());
    put32(b, 68, 2);
    return b;
}

// An enhanced metafile the system writes with pens, brushes, a font,
// text and a palette selected, made and deleted.
Bytes rich_emf()
{
    // Gives the checker object records to walk, and the damage cases handles to spoil.
    HDC edc = CreateEnhMetaFileA(nullptr, nullptr, nullptr, "orv\0picture\0");
    HPEN pen = CreatePen(PS_DASH, 1, RGB(200, 0, 0));
    HBRUSH hatch = CreateHatchBrush(HS_CROSS, RGB(0, 0, 200));
    HFONT font = CreateFontA(16, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Arial");
    HGDIOBJ op = SelectObject(edc, pen), ob = SelectObject(edc, hatch), of = SelectObject(edc, font);
    Ellipse(edc, 0, 0, 80, 60);
    TextOutA(edc, 5, 5, "abc", 3);
    // A stock brush is recorded by a handle with its top bit set and not by a place in the file's
    // own table, so sound files contain both kinds of handle.
    SelectObject(edc, GetStockObject(WHITE_BRUSH));
    Rectangle(edc, 10, 10, 30, 30);
    // The former objects go back in first, because GDI objects should not be deleted while
    // selected. The deletions come before the metafile is closed, as nothing can be recorded after
    // that.
    SelectObject(edc, op);
    SelectObject(edc, ob);
    SelectObject(edc, of);
    DeleteObject(pen);
    DeleteObject(hatch);
    DeleteObject(font);
    return bits_of(CloseEnhMetaFile(edc));
}

// A Windows metafile the system writes with objects made, selected and deleted.
Bytes rich_wmf()
{
    // The plain counterpart of rich_emf, with the same order: select back, delete, and only then
    // close.
    HDC mdc = CreateMetaFileA(nullptr);
    HPEN pen = CreatePen(PS_SOLID, 2, RGB(0, 200, 0));
    HBRUSH brush = CreateSolidBrush(RGB(200, 200, 0));
    HGDIOBJ op = SelectObject(mdc, pen), ob = SelectObject(mdc, brush);
    Ellipse(mdc, 0, 0, 100, 50);
    TextOutA(mdc, 2, 2, "xy", 2);
    SelectObject(mdc, op);
    SelectObject(mdc, ob);
    DeleteObject(pen);
    DeleteObject(brush);
    return bits_of(CloseMetaFile(mdc));
}

Bytes empty_emf()
{
    // Nothing is drawn between creating and closing, so this is the smallest case the checker has
    // to accept.
    return bits_of(CloseEnhMetaFile(CreateEnhMetaFileA(nullptr, nullptr, nullptr, nullptr)));
}

// One spoiled file and the name that a failing test prints for it.
struct Damage {
    const char *what;
    Bytes bytes;
};

// The bytes arrive by value, so a change touches only this copy and the caller can derive further
// cases from the same sound base.
Damage changed(const char *what, Bytes b, void (*change)(Bytes &))
{
    change(b);
    return {what, b};
}

// Each entry spoils one aspect of a metafile that is otherwise sound, so a refusal can be traced
// to that aspect. The order matters: InstalledMetafileBitsAreWalkedToo picks entries 0 and 3 by
// index, so new cases belong at the end.
std::vector<Damage> damaged_emfs()
{
    std::vector<Damage> v;
    auto with = [&](const char *what, const Bytes &base, void (*change)(Bytes &)) {
        v.push_back(changed(what, base, change));
    };
    const Bytes good = emf_bytes(), pal = emf_with_palette();
    with("palette offset outside the file", pal, [](Bytes &b) {
        put32(b, emf_record(b, kEmrEof) + 12, 0x7FFFFF00u);
    });
    // Three entries from offset 16 would end at 28, over the repeated size that starts at 24.
    with("palette count past its record", pal, [](Bytes &b) { put32(b, emf_record(b, kEmrEof) + 8, 3); });
    // A reader that steps by the record size would stand still here, which is one reason the tests
    // run under a watchdog.
    with("zero-size record while the header has palette entries", pal, [](Bytes &b) {
        put32(b, get32(b, 4) + 4, 0);
    });
    with("header without handles", good, [](Bytes &b) { put16(b, 56, 0); });
    // Left is the lowest 32-bit number and right the highest, so right minus left wraps to -1 in
    // 32 bits.
    with("bounds width overflowing", good, [](Bytes &b) {
        put32(b, 8, 0x80000000u);
        put32(b, 16, 0x7FFFFFFFu);
    });
    // The same for top and bottom, at other values: the difference wraps to -3.
    with("bounds height overflowing", good, [](Bytes &b) {
        put32(b, 12, 0x80000001u);
        put32(b, 20, 0x7FFFFFFEu);
    });
    with("negative bounds", good, [](Bytes &b) { put32(b, 16, (uint32_t)-100); });
    with("record running past the byte count", good, [](Bytes &b) { put32(b, get32(b, 4) + 4, 0x1000); });
    // Enhanced records are made of four-byte units; two bytes more break that while the size still
    // looks plausible.
    with("record size not whole words", good, [](Bytes &b) {
        size_t at = get32(b, 4);
        put32(b, at + 4, get32(b, at + 4) + 2);
    });
    with("header size past the byte count", good, [](Bytes &b) { put32(b, 4, get32(b, 48) + 4); });
    // 80 is a multiple of four but less than the 88 bytes of the smallest enhanced header.
    with("header size below the header", good, [](Bytes &b) { put32(b, 4, 80); });
    with("record count too high", good, [](Bytes &b) { put32(b, 52, get32(b, 52) + 1); });
    with("record count too low", good, [](Bytes &b) { put32(b, 52, get32(b, 52) - 1); });
    // Only the type changes. Sizes and counts still add up, so the missing end record is all there
    // is to notice.
    with("no end record", good, [](Bytes &b) { put32(b, emf_record(b, kEmrEof), 10); });
    // The first record behind the header now claims to be the end although more records follow it.
    with("end record before the end", good, [](Bytes &b) { put32(b, get32(b, 4), kEmrEof); });
    with("byte count cut inside a record", good, [](Bytes &b) { put32(b, 48, get32(b, 48) - 8); });
    with("description outside the file", good, [](Bytes &b) {
        put32(b, 60, 4);
        put32(b, 64, 0x7FFFFFF0u);
    });
    with("wrong signature", good, [](Bytes &b) { b[40] = 'X'; });
    // The handle follows the type and size, at offset 8. Without the top bit, 500 means a place in
    // the file's own table.
    with("selected handle beyond the table", rich_emf(), [](Bytes &b) {
        put32(b, emf_record(b, kEmrSelectObject) + 8, 500);
    });
    // The top bit marks a stock object, which is not in the file's table and so not the file's to
    // delete.
    with("deleted stock handle", rich_emf(), [](Bytes &b) {
        put32(b, emf_record(b, kEmrDeleteObject) + 8, 0x80000005u);
    });
    return v;
}

// The plain counterpart of damaged_emfs; entry 0 is likewise picked by index further down. Nearly
// every case is added a second time behind a placeable header, and the count is taken before that
// loop so the added copies are not wrapped again.
std::vector<Damage> damaged_wmfs()
{
    std::vector<Damage> v;
    auto with = [&](const char *what, const Bytes &base, void (*change)(Bytes &)) {
        v.push_back(changed(what, base, change));
    };
    const Bytes good = metafile_bytes(), rich = rich_wmf();
    with("record size past the end", good, [](Bytes &b) { put32(b, 18, 0x10000); });
    // A record needs at least three words, two for its size and one for its function. Zero would
    // also stop a walk from advancing.
    with("record size below three words", good, [](Bytes &b) { put32(b, 18, 0); });
    with("record above the header's largest", good, [](Bytes &b) { put32(b, 12, 3); });
    // The end record is just three words long, so its function number is the last two bytes of the
    // file.
    with("no end record", good, [](Bytes &b) { put16(b, b.size() - 2, 0x0001); });
    with("end record before the end", good, [](Bytes &b) { put16(b, 18 + 4, 0); });
    // The header counts words, so two fewer drop four bytes and the limit falls inside the
    // six-byte end record.
    with("size cut inside a record", good, [](Bytes &b) { put32(b, 6, get32(b, 6) - 2); });
    with("selected object beyond the table", rich, [](Bytes &b) {
        put16(b, wmf_record(b, kMetaSelectObject) + 6, 40);
    });
    with("deleted object beyond the table", rich, [](Bytes &b) {
        put16(b, wmf_record(b, kMetaDeleteObject) + 6, 0xFFFF);
    });
    // The records still make and select objects, but the header now promises room for none.
    with("no object table", rich, [](Bytes &b) { put16(b, 10, 0); });
    // This case gets no placeable copy, because the loop below takes only files whose byte 2 still
    // reads 9.
    with("header size not nine words", good, [](Bytes &b) { put16(b, 2, 8); });
    // the same damage behind a placeable header
    for (size_t i = 0, n = v.size(); i < n; i++)
        if (v[i].bytes[2] == 9)
            v.push_back({"placeable", placeable(v[i].bytes, 1440, 1440, 1440)});
    return v;
}

std::vector<Damage> all_damaged()
{
    std::vector<Damage> all = damaged_emfs();
    for (Damage &d : damaged_wmfs())
        all.push_back(d);
    return all;
}

}  // namespace

TEST(MetafileCheck, SystemWrittenMetafilesPass)
{
    Watchdog limit("checking sound metafiles");
    struct {
        const char *what;
        Bytes bytes;
    } emfs[] = {{"simple", emf_bytes()}, {"palette", emf_with_palette()}, {"rich", rich_emf()},
                {"empty", empty_emf()}};
    for (const auto &e : emfs) {
        SCOPED_TRACE(e.what);
        Orv3dEmfFacts facts;
        // The checker returns a null pointer for a sound file and a text for a fault, so a failure
        // prints the reason.
        EXPECT_STREQ(nullptr, orv3d_check_enhanced_metafile(e.bytes.data(), (long long)e.bytes.size(), &facts));
        EXPECT_EQ((long long)e.bytes.size(), facts.bytes);
    }
    // the damaged copies below change these records
    EXPECT_NE(0u, emf_record(rich_emf(), kEmrSelectObject));
    // Had a record been absent, the search would return 0 and the damage would land in the header,
    // testing something other than its name says.
    EXPECT_NE(0u, emf_record(rich_emf(), kEmrDeleteObject));
    EXPECT_NE(0u, wmf_record(rich_wmf(), kMetaSelectObject));
    EXPECT_NE(0u, wmf_record(rich_wmf(), kMetaDeleteObject));
    for (const Bytes &w : {metafile_bytes(), rich_wmf()}) {
        long long n = 0;
        EXPECT_STREQ(nullptr, orv3d_check_windows_metafile(w.data(), (long long)w.size(), &n));
        EXPECT_EQ((long long)w.size(), n);
    }
    // bytes after the metafile (a file padded at its end) are no fault
    Bytes padded = emf_bytes();
    // The length reported by the header stays as it was, so the walk ends before these 64 bytes.
    padded.resize(padded.size() + 64, 0xEE);
    EXPECT_STREQ(nullptr, orv3d_check_enhanced_metafile(padded.data(), (long long)padded.size(), nullptr));
}

TEST(MetafileCheck, DamagedMetafilesAreRefusedUnread)
{
    Watchdog limit("loading damaged metafiles");
    // A damaged size can make a reader loop without end, so the test goes no further unless the
    // watchdog is running.
    ASSERT_TRUE(limit.armed());
    TempFiles files;
    for (const Damage &d : all_damaged()) {
        SCOPED_TRACE(d.what);
        std::string path = files.write("damaged.bin", d.bytes);
        // Cleared for each file, so the text checked below must come from this load and not from
        // an earlier one.
        char msg[128] = "";
        Orv3dLoadedImage *im = orv3d_read_image_file(path.c_str(), msg, sizeof msg);
        EXPECT_EQ(nullptr, im);
        EXPECT_NE('\0', msg[0]);
        free_loaded_image(im);
    }
}

TEST(MetafileCheck, PaletteOfASoundMetafileIsLoaded)
{
    TempFiles files;
    Bytes b = emf_with_palette();
    Orv3dLoadedImage *im = orv3d_read_image_file(files.write("pal.emf", b).c_str(), nullptr, 0);
    ASSERT_NE(nullptr, im);
    ASSERT_EQ(2, im->palette_count);
    // The entry was stored as 0x00112233, lowest byte first, and red is the first byte of a
    // palette entry. Red is therefore 0x33 and blue 0x11.
    EXPECT_EQ(0x33, im->palette[0].peRed);
    EXPECT_EQ(0x11, im->palette[0].peBlue);
    EXPECT_EQ(0x66, im->palette[1].peRed);
    EXPECT_EQ(0x55, im->palette[1].peGreen);
    EXPECT_EQ((int)b.size(), im->data_size);
    free_loaded_image(im);
}

class MetafileDraw : public ImageBoxTest {
protected:
    // Draws a file stretched over the whole canvas, loading it afresh.
    void draw_file(DibCanvas &c, const std::string &path)
    {
        // The last image goes first, so the draw at the end has to load the new file and cannot
        // reuse the old picture.
        free_image(g, &image, 1);
        image.file_name = _strdup(path.c_str());
        image.layout = ORV3D_LAYOUT_STRETCHED;
        draw_into(c, 0, 0, c.width(), c.height());
    }
    static std::vector<COLORREF> pixels(const DibCanvas &c)
    {
        // Row by row from the top, so two snapshots of one canvas can be compared directly.
        std::vector<COLORREF> v;
        for (int y = 0; y < c.height(); y++)
            for (int x = 0; x < c.width(); x++)
                v.push_back(c.pixel(x, y));
        return v;
    }
};

TEST_F(MetafileDraw, DamagedFilesDrawNothingOverThePreviousPicture)
{
    Watchdog limit("drawing damaged metafiles");
    DibCanvas canvas(80, 60);
    draw_file(canvas, files.write("before.emf", emf_bytes()));
    ASSERT_NE(nullptr, image.loaded);
    const std::vector<COLORREF> before = pixels(canvas);
    // Without a visible picture the later comparison would pass on a blank canvas and prove
    // nothing.
    ASSERT_GT(canvas.count(0x008000), 1000);  // the green picture is there
    for (const Damage &d : all_damaged()) {
        SCOPED_TRACE(d.what);
        std::string path = files.write("damaged.bin", d.bytes);
        // Drawn on the same canvas each time, so one stray pixel from a damaged file shows up in
        // the comparison.
        draw_file(canvas, path);
        EXPECT_EQ(nullptr, image.loaded);
        ASSERT_NE(nullptr, image.file_name);  // kept for a later try
        EXPECT_EQ(path, image.file_name);
        EXPECT_TRUE(before == pixels(canvas));
    }
}

TEST_F(MetafileDraw, SoundMetafilesStillDraw)
{
    Watchdog limit("drawing sound metafiles");
    struct {
        const char *what;
        Bytes bytes;
        COLORREF ink;  // at the middle; CLR_INVALID: only something drawn
    } cases[] = {
        {"enhanced", emf_bytes(), 0x008000},
        {"enhanced_palette", emf_with_palette(), 0x008000},
        {"enhanced_rich", rich_emf(), CLR_INVALID},
        {"plain", metafile_bytes(), 0xFF0000},
        {"plain_rich", rich_wmf(), CLR_INVALID},
        {"placeable", placeable(metafile_bytes(), 1440, 1440, 1440), 0xFF0000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh canvas per case, so the pixels counted below come from this picture alone.
        DibCanvas canvas(80, 60);
        // Each kind is written under the same neutral name, so it has to be recognised by its
        // content.
        draw_file(canvas, files.write("sound.bin", c.bytes));
        ASSERT_NE(nullptr, image.loaded);
        if (c.ink == CLR_INVALID)  // only something drawn
            EXPECT_GT(canvas.count_not(0xFFFFFF), 200);
        else
            EXPECT_EQ(c.ink, canvas.pixel(40, 30));
        canvas.save_bmp(std::string("metafile_") + c.what + ".bmp");  // for looking at
    }
}

// Bits handed over in memory take another way in than files do, and have to meet the same checks.
// The placeable case passes the plain metafile bits without the placeable header in front.
TEST(MetafileCheck, InstalledMetafileBitsAreWalkedToo)
{
    Orv3dGraph *chart = Orv3dCreate();
    ASSERT_NE(nullptr, chart);
    struct {
        const char *what;
        int kind;
        Bytes bits;
        int want;
    } cases[] = {
        {"sound enhanced", ORV3D_IMAGE_EMF, emf_bytes(), 1},
        {"sound plain", ORV3D_IMAGE_WMF, metafile_bytes(), 1},
        {"sound placeable", ORV3D_IMAGE_PLACEABLE_WMF, metafile_bytes(), 1},
        {"enhanced without handles", ORV3D_IMAGE_EMF, damaged_emfs()[3].bytes, 0},
        {"enhanced palette outside", ORV3D_IMAGE_EMF, damaged_emfs()[0].bytes, 0},
        {"plain record past the end", ORV3D_IMAGE_WMF, damaged_wmfs()[0].bytes, 0},
        {"enhanced bits as plain", ORV3D_IMAGE_WMF, emf_bytes(), 0},
    };
    for (auto &c : cases) {
        SCOPED_TRACE(c.what);
        Orv3dLoadedImage src;
        std::memset(&src, 0, sizeof src);
        src.kind = c.kind;
        // The source only points at the bits of the case, which outlive the call.
        src.data = c.bits.data();
        src.data_size = (int32_t)c.bits.size();
        EXPECT_EQ(c.want, set_image_property(chart, nullptr, 0x1500, &src));
        // One chart serves all cases and the sound ones come first, so this also shows that a
        // refusal leaves no image behind, not even the one installed before it.
        EXPECT_EQ(c.want != 0, chart->image.loaded != nullptr);
    }
    Orv3dDestroy(chart);
}
