// Text boxes of titles and labels: sizes for the layout and what drawing
// one puts through the drawing hooks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "recording_driver.h"
#include "textbox.h"
#include "text_fixture.h"

namespace {

// Gives writable heap copies, because the item's name and string fields are freed with std::free
// and cannot take a literal.
char *dup(const char *s)
{
    char *p = static_cast<char *>(std::malloc(std::strlen(s) + 1));
    std::strcpy(p, s);
    return p;
}

// Each test starts with a zeroed item plus the few fields set below, fills in text, image or
// border, then either asks for the size or draws and reads back what the driver recorded.
class TextBox : public ::testing::Test {
protected:
    void SetUp() override
    {
        g = make_text_chart();
        rec.install(g);
        std::memset(&item, 0, sizeof item);
        // Minus one stands for no colour here: TransparentBackgroundDrawsNoFill relies on it to
        // see no fill, while a number such as 0x00FF00 gives one.
        item.background = {-1, -1, -1};
        item.foreground = -1;
        // These two numbers feed the expected values below: 16 is the height of one line, and 13
        // is the distance from the top of a line to the y at which its string is drawn.
        item.font.height = 16;
        item.font.ascent = 13;
        item.image.layout = 1;
        item.adjust = 1;
        // The record of failed loads lives outside the fixture, so it is cleared before and after
        // each test. Otherwise a failure noted in one test could suppress a load in the next.
        text_box_forget_failed_images();
        text_box_load_image = nullptr;
        loads = 0;
    }
    void TearDown() override
    {
        // line_count bounds the loop, so a test must not change it by hand after set_lines. Null
        // entries need no check, since free accepts null.
        for (int i = 0; i < item.line_count; i++)
            std::free(lines[i]);
        text_box_load_image = nullptr;
        text_box_forget_failed_images();
        free_text_chart(g);
    }
    // Takes at most seven lines, because the null terminator needs the eighth slot. A null entry
    // stays null, which lets a test pass a missing line as well as an empty one.
    void set_lines(std::initializer_list<const char *> ls)
    {
        int n = 0;
        for (const char *l : ls)
            lines[n++] = l ? dup(l) : nullptr;
        lines[n] = nullptr;
        item.strings = lines;
        item.line_count = n;
    }
    void size(int *lh, int *w, int *h) { text_box_size(g, &item, lh, w, h); }

    Orv3dGraph *g = nullptr;
    RecordingDriver rec;
    Orv3dTextItem item;
    char *lines[8] = {};
public:
    // Static and public because the loaders are plain functions with no fixture object at hand.
    // SetUp resets the count for each test.
    static int loads;
    static Orv3dLoadedImage picture;
};
int TextBox::loads = 0;
Orv3dLoadedImage TextBox::picture;

// Loaders standing in for the image module.
int load_picture(Orv3dGraph *, Orv3dImage *im)
{
    TextBox::loads++;
    std::memset(&TextBox::picture, 0, sizeof TextBox::picture);
    TextBox::picture.kind = 1;
    TextBox::picture.width = 120;
    TextBox::picture.height = 90;
    // The image keeps this pointer after the loader returns, so the picture has to be in static
    // storage.
    im->loaded = &TextBox::picture;
    return 1;
}
// Reports failure and leaves the image untouched, but still counts the call, which is how repeated
// attempts show up.
int load_missing(Orv3dGraph *, Orv3dImage *)
{
    TextBox::loads++;
    return 0;
}

TEST_F(TextBox, TwoLinesWithAPlainBorder)
{
    set_lines({"Header", "Second line"});   // widest: 11 x 8 pixels
    item.border = ORV3D_BORDER_PLAIN;
    item.border_width = 2;
    int lh, w, h;
    size(&lh, &w, &h);
    EXPECT_EQ(lh, 16);
    // A plain border adds four widths in each direction, 4 x 2 = 8. The height is two lines of 16
    // plus the same 8.
    EXPECT_EQ(w, 88 + 8);
    EXPECT_EQ(h, 32 + 8);
    // The font is selected once for the whole box, not once per line.
    EXPECT_EQ(rec.count("set_font"), 1);
}

TEST_F(TextBox, BorderStylesAddToTheSize)
{
    set_lines({"abcd"});
    struct Case { int style, bw, extra; };
    // The extra is a multiple of the border width: none for style 0 even with width 5, three
    // widths for style 3 (3 x 3 = 9), and four for the others. The unlisted style 9 also gets
    // four, 4 x 3 = 12.
    for (Case c : {Case{0, 5, 0}, Case{1, 2, 8}, Case{2, 2, 8}, Case{3, 3, 9}, Case{4, 1, 4}, Case{9, 3, 12}}) {
        item.border = c.style;
        item.border_width = c.bw;
        int lh, w, h;
        size(&lh, &w, &h);
        EXPECT_EQ(w, 32 + c.extra) << "style " << c.style;
        EXPECT_EQ(h, 16 + c.extra) << "style " << c.style;
    }
}

TEST_F(TextBox, EmptyLinesCountInHeightButNotWidth)
{
    // The empty and the null line each take a full line height, so 3 x 16 = 48, while the width
    // comes from "abc" alone, 3 x 8 = 24.
    set_lines({"", "abc", nullptr});
    int lh, w, h;
    size(&lh, &w, &h);
    EXPECT_EQ(w, 24);
    EXPECT_EQ(h, 48);
    set_lines({});
    size(&lh, &w, &h);
    // With no lines even the line height is reported as zero, not the font's 16.
    EXPECT_EQ(lh, 0);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
}

TEST_F(TextBox, ImageMinimumSize)
{
    // No lines are set, so whatever size comes back is due to the image and its border.
    item.image.file_name = dup("picture.bmp");
    item.image.minimum_size = 1;
    item.border = ORV3D_BORDER_PLAIN;
    item.border_width = 2;
    text_box_load_image = load_picture;
    int lh, w, h;
    size(&lh, &w, &h);
    EXPECT_EQ(w, 120 + 8);
    EXPECT_EQ(h, 90 + 8);
    EXPECT_EQ(loads, 1);
    // Drawing an image-only box with the flag draws the image and a border.
    item.box = {10, 20, w, h};
    rec.clear();
    draw_box_background(g, &item);
    ASSERT_EQ(rec.count("draw_image"), 1);
    const DrawRecord im = rec.ops("draw_image")[0];
    // The image is inset by one border width on each side: 10 + 2 and 20 + 2 for the corner, 128 -
    // 4 and 98 - 4 for the size.
    EXPECT_EQ(im.args[1], 12);
    EXPECT_EQ(im.args[2], 22);
    EXPECT_EQ(im.args[3], w - 4);
    EXPECT_EQ(im.args[4], h - 4);
    // Either hook may carry the border, so only their sum is checked.
    EXPECT_GT(rec.count("draw_rectangle") + rec.count("draw_lines"), 0);

    // Without the flag the box has no size and no border.
    item.image.minimum_size = 0;
    size(&lh, &w, &h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
    rec.clear();
    draw_box_background(g, &item);
    EXPECT_EQ(rec.count("draw_image"), 1);
    EXPECT_EQ(rec.count("draw_rectangle") + rec.count("draw_lines"), 0) << rec.dump();
    // Detaches the static picture before the test ends; only the file name is heap memory that the
    // test must release.
    item.image.loaded = nullptr;
    std::free(item.image.file_name);
}

TEST_F(TextBox, FailedImageLoadIsTriedOnce)
{
    set_lines({"abc"});
    item.image.file_name = dup("missing.bmp");
    item.image.minimum_size = 1;
    text_box_load_image = load_missing;
    int lh, w, h;
    // With no picture to measure, each pass falls back to the text size, 24 by 16. Five passes
    // must still cost a single load.
    for (int i = 0; i < 5; i++) {
        size(&lh, &w, &h);
        EXPECT_EQ(w, 24);
        EXPECT_EQ(h, 16);
    }
    EXPECT_EQ(loads, 1);
    // A name set again is tried again.
    char *again = dup("missing.bmp");
    // The new copy is made before the old one is freed, so the two names are sure to have
    // different addresses.
    std::free(item.image.file_name);
    item.image.file_name = again;
    char *keep = dup("x");   // keeps the freed block from being reused at once
    size(&lh, &w, &h);
    size(&lh, &w, &h);
    // One load was already counted, so the two calls above may add one more at most: a second
    // failure is remembered too.
    EXPECT_LE(loads, 2);
    std::free(keep);
    std::free(item.image.file_name);
}

TEST_F(TextBox, ShadowBorderPlacesTheText)
{
    set_lines({"abc", "de"});
    item.border = ORV3D_BORDER_SHADOW;
    item.border_width = 3;
    // Exactly the size such a box needs: 3 x 8 + 9 = 33 wide and 2 x 16 + 9 = 41 high.
    item.box = {100, 50, 33, 41};
    draw_box_background(g, &item);
    auto strings = rec.ops("draw_string_aligned");
    ASSERT_EQ(strings.size(), 2u);
    EXPECT_EQ(strings[0].args[0], 103);        // 3 from the left edge
    // Top edge, ascent and one border width give 66; the second line follows one line height
    // lower, at 82.
    EXPECT_EQ(strings[0].args[1], 50 + 13 + 3);
    EXPECT_EQ(strings[1].args[1], 50 + 13 + 3 + 16);
    EXPECT_EQ(strings[0].args[2], 1);
    EXPECT_EQ(strings[0].text, "abc");
}

TEST_F(TextBox, AlignmentOfTheLines)
{
    set_lines({"abc"});
    item.border = ORV3D_BORDER_PLAIN;
    item.border_width = 2;
    item.box = {0, 0, 100, 30};
    struct Case { int adjust, x; };
    // Left text starts two border widths in, 2 x 2 = 4, and right text ends as far from the other
    // edge, 100 - 4 = 96. Value 0 is placed like centred text.
    for (Case c : {Case{1, 4}, Case{2, 96}, Case{3, 50}, Case{0, 50}}) {
        item.adjust = c.adjust;
        rec.clear();
        draw_box_background(g, &item);
        auto s = rec.ops("draw_string_aligned");
        ASSERT_EQ(s.size(), 1u);
        EXPECT_EQ(s[0].args[0], c.x) << "adjust " << c.adjust;
        // The hook receives the adjust value unchanged, even 0.
        EXPECT_EQ(s[0].args[2], c.adjust);
    }
    // The shadow takes one border width off the right side, so the centre is that of the remaining
    // box.
    item.border = ORV3D_BORDER_SHADOW;
    item.border_width = 4;
    item.adjust = 3;
    rec.clear();
    draw_box_background(g, &item);
    EXPECT_EQ(rec.ops("draw_string_aligned")[0].args[0], 48);   // (100 - 4) / 2
}

TEST_F(TextBox, TransparentBackgroundDrawsNoFill)
{
    set_lines({"abc"});
    item.border = ORV3D_BORDER_PLAIN;
    item.border_width = 2;
    item.box = {0, 0, 40, 24};
    draw_box_background(g, &item);
    EXPECT_EQ(rec.count("fill_rectangle"), 0) << rec.dump();
    EXPECT_EQ(rec.count("draw_string_aligned"), 1);
    EXPECT_GT(rec.count("draw_rectangle") + rec.count("draw_lines"), 0);

    // With a colour the inner rectangle is filled in it.
    item.background = {0x00FF00, -1, -1};
    rec.clear();
    draw_box_background(g, &item);
    auto fills = rec.ops("fill_rectangle");
    ASSERT_GE(fills.size(), 1u);
    // The fill stays inside the border: it starts one width in and is two widths smaller each way,
    // 40 - 4 = 36 by 24 - 4 = 20.
    EXPECT_EQ(fills[0].args[0], 2);
    EXPECT_EQ(fills[0].args[1], 2);
    EXPECT_EQ(fills[0].args[2], 36);
    EXPECT_EQ(fills[0].args[3], 20);
    ASSERT_GE(rec.count("set_solid_fill"), 1);
    EXPECT_EQ(rec.ops("set_solid_fill")[0].args[0], 0x00FF00);
}

TEST_F(TextBox, EmptyBoxDrawsNothing)
{
    set_lines({"abc"});
    // One zero side is enough to suppress everything, including setup calls such as set_font,
    // since the record must be completely empty.
    item.box = {0, 0, 0, 20};
    draw_box_background(g, &item);
    EXPECT_TRUE(rec.records.empty()) << rec.dump();
}

}  // namespace
