// Drawing images into boxes: the seven layouts, tiling, clipping,
// transparency and metafiles, into real DIB sections.
#include "image_box_fixture.h"

#include <gtest/gtest.h>

#include "orv3d.h"

namespace {

// Draws small generated pictures through an image record onto white canvases and checks the pixels
// that come out. A test writes a file, puts its path in the record, picks a layout and draws; the
// draw loads the picture if that has not happened yet. not_white() reduces a canvas to the
// rectangle that was painted, which is compared with positions worked out by hand. Colours are
// 0x00BBGGRR, so red is 0x0000FF, and pixels are masked to 24 bits before comparing.
const uint32_t kRed = 0x0000FF, kBlue = 0xFF0000, kWhite = 0xFFFFFF, kGreen = 0x00FF00;

// Starts inside out so that the first painted pixel sets all four sides; an untouched canvas keeps
// right at -1.
struct Bounds {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // right, bottom inclusive
};

}  // namespace

class ImageDraw : public ImageBoxTest {
protected:
    // A 100 x 100 red picture whose top row is blue.
    void picture_100()
    {
        // Only row 0 is blue, so a blue sample shows where a copy of the picture begins and which
        // way up it is.
        Bytes px = rows24(100, 100, [](int, int y) { return y == 0 ? kBlue : kRed; });
        std::string p = files.write("p100.bmp", info_bitmap(100, 100, 24, {}, px));
        image.file_name = _strdup(p.c_str());
    }

    static Bounds not_white(DibCanvas &c, int w, int h)
    {
        Bounds b;
        for (int y = 0; y < h; y++)
            for (int x = 0; x < w; x++)
                if ((c.pixel(x, y) & 0xFFFFFF) != kWhite) {
                    b.left = std::min(b.left, x);
                    b.top = std::min(b.top, y);
                    b.right = std::max(b.right, x);
                    b.bottom = std::max(b.bottom, y);
                }
        return b;
    }
};

struct LayoutCase {
    int layout;
    int left, top, right, bottom;  // inclusive, in the 300 x 200 box
    int blue_y;                    // a row that shows the picture's top (-1: none visible)
};

class ImageLayouts : public ImageDraw, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(ImageLayouts, SquareInAWideBox)
{
    LayoutCase c = GetParam();
    picture_100();
    image.layout = c.layout;
    DibCanvas canvas(300, 200);
    draw_into(canvas, 0, 0, 300, 200);
    // Only the file name was set before, so the draw must have loaded the picture.
    ASSERT_NE(nullptr, image.loaded);
    Bounds b = not_white(canvas, 300, 200);
    EXPECT_EQ(c.left, b.left);
    EXPECT_EQ(c.top, b.top);
    EXPECT_EQ(c.right, b.right);
    EXPECT_EQ(c.bottom, b.bottom);
    int mid = (c.left + c.right) / 2;
    // With -1 the top is cropped: 100 x 100 grown to 300 x 300 starts at y = -50, blue covers rows
    // -50 to -48, and canvas row 0 is red.
    if (c.blue_y >= 0)
        EXPECT_EQ(kBlue, canvas.pixel(mid, c.blue_y) & 0xFFFFFF);
    else
        EXPECT_EQ(kRed, canvas.pixel(mid, 0) & 0xFFFFFF);
    // For tiles this is row 99 + 3 = 102, just past the blue row at 100.
    EXPECT_EQ(kRed, canvas.pixel(mid, (c.top + c.bottom) / 2 + 3) & 0xFFFFFF);
}

// Centred leaves (300 - 100) / 2 = 100 and (200 - 100) / 2 = 50 as margins. Fitted doubles the
// picture to 200 x 200, so it covers columns 50 to 249. The second row of tiles starts at y = 100,
// hence its blue row there.
INSTANTIATE_TEST_SUITE_P(
    Seven, ImageLayouts,
    ::testing::Values(LayoutCase{ORV3D_LAYOUT_CENTERED, 100, 50, 199, 149, 50},
                      LayoutCase{ORV3D_LAYOUT_TILED, 0, 0, 299, 199, 100},
                      LayoutCase{ORV3D_LAYOUT_FITTED, 50, 0, 249, 199, 0},
                      LayoutCase{ORV3D_LAYOUT_STRETCHED, 0, 0, 299, 199, 0},
                      LayoutCase{ORV3D_LAYOUT_STRETCHED_WIDTH, 0, 0, 299, 199, -1},
                      LayoutCase{ORV3D_LAYOUT_STRETCHED_HEIGHT, 50, 0, 249, 199, 0},
                      LayoutCase{ORV3D_LAYOUT_CROP_FITTED, 0, 0, 299, 199, -1}));

TEST(ImagePlacement, LayoutsResolveAsFittingNeeds)
{
    RECT r;
    // The height limits the scale to 200 / 100 = 2; the 200 wide result leaves 50 on either side.
    // The RECT's right is exclusive, unlike in Bounds.
    EXPECT_EQ(ORV3D_LAYOUT_STRETCHED_HEIGHT, orv3d_image_placement(3, 100, 100, 300, 200, &r));
    EXPECT_EQ(50, r.left);
    EXPECT_EQ(250, r.right);
    // Filling the width takes scale 3, so the 300 rows overhang the 200 high box by 50 at both
    // ends.
    EXPECT_EQ(ORV3D_LAYOUT_STRETCHED_WIDTH, orv3d_image_placement(7, 100, 100, 300, 200, &r));
    EXPECT_EQ(-50, r.top);
    EXPECT_EQ(250, r.bottom);
    EXPECT_EQ(ORV3D_LAYOUT_STRETCHED_WIDTH, orv3d_image_placement(3, 100, 100, 200, 300, &r));
    // An unknown layout number resolves to centred: (30 - 10) / 2 = 10.
    EXPECT_EQ(ORV3D_LAYOUT_CENTERED, orv3d_image_placement(99, 10, 10, 30, 30, &r));
    EXPECT_EQ(10, r.left);
    // a picture without height counts as square
    EXPECT_EQ(ORV3D_LAYOUT_STRETCHED_HEIGHT, orv3d_image_placement(3, 0, 0, 300, 200, &r));
}

TEST_F(ImageDraw, TheCutBottomRowOfTilesShowsThePictureTop)
{
    picture_100();
    image.layout = ORV3D_LAYOUT_TILED;
    DibCanvas canvas(300, 150);
    draw_into(canvas, 0, 0, 300, 150);
    // Only 50 rows of the second tile fit. They must be picture rows 0 to 49, though a bottom-up
    // bitmap stores the lower rows first.
    EXPECT_EQ(kBlue, canvas.pixel(250, 100) & 0xFFFFFF);
    EXPECT_EQ(kRed, canvas.pixel(250, 149) & 0xFFFFFF);
    EXPECT_EQ(kBlue, canvas.pixel(10, 0) & 0xFFFFFF);
}

TEST_F(ImageDraw, DrawingIsClipped)
{
    picture_100();
    image.layout = ORV3D_LAYOUT_STRETCHED;
    DibCanvas canvas(300, 200);
    g->dc = g->window_dc = canvas.dc();
    // The clip is smaller than the box here, which draw_into() cannot express: x 10 to 59, y 20 to
    // 49.
    draw_image(g, &image, 0, 0, 300, 200, 10, 20, 50, 30);
    Bounds b = not_white(canvas, 300, 200);
    EXPECT_EQ(10, b.left);
    EXPECT_EQ(20, b.top);
    EXPECT_EQ(59, b.right);
    EXPECT_EQ(49, b.bottom);
    // the context's clip is given back
    HRGN rgn = CreateRectRgn(0, 0, 0, 0);
    // GetClipRgn returns 0 when the context has no clip region.
    EXPECT_EQ(0, GetClipRgn(canvas.dc(), rgn));
    DeleteObject(rgn);
}

TEST_F(ImageDraw, TransparentImageLeavesTheBackground)
{
    // white picture (bottom-left white) with a black square in the middle
    Bytes px = rows24(20, 20, [](int x, int y) {
        return (x >= 5 && x < 15 && y >= 5 && y < 15) ? 0x000000u : kWhite;
    });
    image.file_name = _strdup(files.write("t.bmp", info_bitmap(20, 20, 24, {}, px)).c_str());
    image.layout = ORV3D_LAYOUT_STRETCHED;
    image.transparent = 1;
    DibCanvas canvas(100, 100);
    // On the usual white canvas, a skipped white pixel would look the same as a drawn one.
    canvas.clear(kGreen);
    draw_into(canvas, 0, 0, 100, 100);
    // At scale 5 the black square covers 25 to 74, so both corner samples lie in the white border.
    EXPECT_EQ(kGreen, canvas.pixel(2, 2) & 0xFFFFFF);
    EXPECT_EQ(kGreen, canvas.pixel(97, 97) & 0xFFFFFF);
    EXPECT_EQ(0u, canvas.pixel(50, 50) & 0xFFFFFF);
    // not transparent: white where the picture is white
    image.transparent = 0;
    canvas.clear(kGreen);
    draw_into(canvas, 0, 0, 100, 100);
    EXPECT_EQ(kWhite, canvas.pixel(2, 2) & 0xFFFFFF);
}

TEST_F(ImageDraw, NothingForAnEmptyRecordOrAFailedLoad)
{
    DibCanvas canvas(50, 50);
    draw_into(canvas, 0, 0, 50, 50);
    image.file_name = _strdup(files.write("x.bmp", Bytes{'B', 'M'}).c_str());
    draw_into(canvas, 0, 0, 50, 50);
    EXPECT_EQ(nullptr, image.loaded);
    Bounds b = not_white(canvas, 50, 50);
    EXPECT_EQ(-1, b.right);
}

TEST_F(ImageDraw, TilingAZeroSizedImageEnds)
{
    // a record installed by hand with no size at all
    Orv3dLoadedImage *im = static_cast<Orv3dLoadedImage *>(calloc(1, sizeof(Orv3dLoadedImage)));
    // calloc left width and height at 0; a tiling loop that steps by them would never advance.
    im->kind = ORV3D_IMAGE_DIB;
    image.loaded = im;
    image.layout = ORV3D_LAYOUT_TILED;
    DibCanvas canvas(50, 50);
    draw_into(canvas, 0, 0, 50, 50);
    im->kind = ORV3D_IMAGE_EMF;  // no bits either
    draw_into(canvas, 0, 0, 50, 50);
    // Getting here is the whole check.
    SUCCEED();
}

TEST_F(ImageDraw, PlainMetafileIsStretchedToTheBox)
{
    image.file_name = _strdup(files.write("m.wmf", metafile_bytes()).c_str());
    image.layout = ORV3D_LAYOUT_CENTERED;
    DibCanvas canvas(120, 80);
    draw_into(canvas, 0, 0, 120, 80);
    ASSERT_NE(nullptr, image.loaded);
    // A plain metafile carries no size to centre, so it fills the box; the 2 pixel slack allows
    // for scaling and edges.
    Bounds b = not_white(canvas, 120, 80);
    EXPECT_LE(b.left, 2);
    EXPECT_LE(b.top, 2);
    EXPECT_GE(b.right, 117);
    EXPECT_GE(b.bottom, 77);
    EXPECT_EQ(kBlue, canvas.pixel(60, 40) & 0xFFFFFF);
}

TEST_F(ImageDraw, EnhancedMetafileIsCentredAtItsSize)
{
    image.file_name = _strdup(files.write("e.emf", emf_bytes()).c_str());
    image.layout = ORV3D_LAYOUT_CENTERED;
    DibCanvas canvas(200, 200);
    draw_into(canvas, 0, 0, 200, 200);
    ASSERT_NE(nullptr, image.loaded);
    // The size depends on the screen the metafile was made for, so it is read back, not fixed.
    int iw = image.loaded->width, ih = image.loaded->height;
    EXPECT_EQ(0x008000u, canvas.pixel(100, 100) & 0xFFFFFF);
    Bounds b = not_white(canvas, 200, 200);
    EXPECT_NEAR((200 - iw) / 2, b.left, 2);
    EXPECT_NEAR((200 - ih) / 2, b.top, 2);
}

TEST_F(ImageDraw, EnhancedMetafileIsLeftOutOfAMetafile)
{
    image.file_name = _strdup(files.write("e2.emf", emf_bytes()).c_str());
    image.layout = ORV3D_LAYOUT_STRETCHED;
    // Loaded beforehand, so that an empty recording cannot come from a failed load.
    ASSERT_EQ(1, load_image(g, &image));
    auto size = [](HMETAFILE mf) {
        UINT n = GetMetaFileBitsEx(mf, 0, nullptr);
        DeleteMetaFile(mf);
        return n;
    };
    // Even an empty metafile has a header, so its size is the baseline.
    UINT empty = size(CloseMetaFile(CreateMetaFileA(nullptr)));
    HDC rec = CreateMetaFileA(nullptr);
    g->dc = rec;
    g->window_dc = nullptr;
    draw_image(g, &image, 0, 0, 100, 100, 0, 0, 100, 100);
    EXPECT_EQ(empty, size(CloseMetaFile(rec)));  // nothing recorded
    // CloseMetaFile ended rec, so the chart must not keep it for TearDown.
    g->dc = nullptr;
}
