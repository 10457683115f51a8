// The font sample painted into a DIB section.
#include <gtest/gtest.h>
#include <windows.h>

#include "dib_section.h"
#include "pages/fontsample.h"

namespace {

const DWORD kWhite = 0xFFFFFF;

DWORD Face()
{
    COLORREF c = GetSysColor(COLOR_BTNFACE);
    return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

HFONT PointFont(HDC dc, int points)
{
    LOGFONTW lf = {};
    lf.lfHeight = -MulDiv(points, GetDeviceCaps(dc, LOGPIXELSY), 72);
    wcscpy(lf.lfFaceName, L"Arial");
    return CreateFontIndirectW(&lf);
}

// Ink: pixels that are neither the paper (white, the opaque background) nor
// the colour outside the rectangle.
struct Ink { int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1; };

Ink FindInk(const DibSection& dib, const RECT& r, DWORD paper)
{
    Ink ink;
    for (int y = r.top; y < r.bottom; y++)
        for (int x = r.left; x < r.right; x++)
            if (dib.raw(x, y) != paper) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
    return ink;
}

class NullFont : public COrvSampleFontSource {
public:
    HFONT SampleFont() override { return nullptr; }
};

TEST(FontSample, WithoutAFontOnlyButtonFace)
{
    DibSection dib(200, 40, 0x123456);
    RECT r = {0, 0, 200, 40};
    OrvPaintFontSample(dib.dc(), r, nullptr, false);
    for (int y = 0; y < 40; y++)
        for (int x = 0; x < 200; x++)
            ASSERT_EQ(Face(), dib.raw(x, y)) << x << "," << y;
    // A font object that has no GDI font paints the same.
    dib.fill_raw(0x123456);
    NullFont none;
    OrvPaintFontSample(dib.dc(), r, none.SampleFont(), true);
    EXPECT_EQ(Face(), dib.raw(0, 0));
    EXPECT_EQ(Face(), dib.raw(199, 39));
    EXPECT_EQ(Face(), dib.raw(100, 20));
}

TEST(FontSample, SmallFontIsCentred)
{
    DibSection dib(200, 40, 0x123456);
    HFONT font = PointFont(dib.dc(), 10);
    RECT r = {0, 0, 200, 40};
    OrvPaintFontSample(dib.dc(), r, font, true);
    dib.save_bmp("font_sample_10pt.bmp");
    // The text cell is centred: measure it the way the paint does.
    HGDIOBJ old = SelectObject(dib.dc(), font);
    SIZE ext;
    GetTextExtentPoint32W(dib.dc(), ORV_FONT_SAMPLE_TEXT, 8, &ext);
    SelectObject(dib.dc(), old);
    Ink ink = FindInk(dib, r, kWhite);
    ASSERT_GE(ink.right, 0) << "no ink";
    int cellLeft = (200 - ext.cx) / 2;
    EXPECT_GE(ink.left, cellLeft - 1);
    EXPECT_LE(ink.right, cellLeft + ext.cx);
    // Left and right margins of the ink agree within a pixel or two of side bearing.
    int leftMargin = ink.left, rightMargin = 199 - ink.right;
    // Glyph side bearings differ ("A" against "z"): the ink's own margins
    // agree within a few pixels.
    EXPECT_LE(std::abs(leftMargin - rightMargin), 4) << leftMargin << " " << rightMargin;
    int cellTop = (40 - ext.cy) / 2;
    EXPECT_GE(ink.top, cellTop);
    EXPECT_LE(ink.bottom, cellTop + ext.cy);
    // Pixel for pixel the text drawn at the centred cell position.
    DibSection ref(200, 40, kWhite);
    old = SelectObject(ref.dc(), font);
    TextOutW(ref.dc(), cellLeft, cellTop, ORV_FONT_SAMPLE_TEXT, 8);
    SelectObject(ref.dc(), old);
    int differ = 0;
    for (int y = 0; y < 40; y++)
        for (int x = 0; x < 200; x++)
            differ += ref.raw(x, y) != dib.raw(x, y);
    EXPECT_EQ(0, differ);
    DeleteObject(font);
}

TEST(FontSample, LargeFontIsClippedOnBothSides)
{
    DibSection dib(140, 60, 0x123456);
    HFONT font = PointFont(dib.dc(), 72);
    RECT r = {20, 10, 120, 50};  // 100 x 40
    OrvPaintFontSample(dib.dc(), r, font, true);
    dib.save_bmp("font_sample_72pt.bmp");
    for (int y = 0; y < 60; y++)
        for (int x = 0; x < 140; x++) {
            bool inside = x >= r.left && x < r.right && y >= r.top && y < r.bottom;
            if (!inside) {
                ASSERT_EQ(0x123456u, dib.raw(x, y)) << x << "," << y;
            }
        }
    // The text is far wider than the rectangle and centred on it: it runs
    // past both sides, so both outer quarters hold ink.
    HGDIOBJ old = SelectObject(dib.dc(), font);
    SIZE ext;
    GetTextExtentPoint32W(dib.dc(), ORV_FONT_SAMPLE_TEXT, 8, &ext);
    SelectObject(dib.dc(), old);
    ASSERT_GT(ext.cx, 200);
    Ink left = FindInk(dib, RECT{r.left, r.top, r.left + 25, r.bottom}, kWhite);
    Ink right = FindInk(dib, RECT{r.right - 25, r.top, r.right, r.bottom}, kWhite);
    EXPECT_GE(left.right, 0);
    EXPECT_GE(right.right, 0);
    Ink all = FindInk(dib, r, kWhite);
    EXPECT_EQ(r.top, all.top);         // cut at the top ...
    EXPECT_EQ(r.bottom - 1, all.bottom);  // ... and at the bottom
    DeleteObject(font);
}

}  // namespace
