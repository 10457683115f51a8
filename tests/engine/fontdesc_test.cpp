// Font descriptions made into LOGFONTs with real GDI fonts.
#include <gtest/gtest.h>

#include <windows.h>
#include <string>

#include "orv3d.h"

namespace {

// The face the system really gives for a requested one (Arial may be
// substituted by a metric-compatible face).
std::string real_face(const char *requested)
{
    // Asking the device context for the face of the selected font gives the one GDI mapped to,
    // which may differ from the name requested.
    HDC screen = GetDC(nullptr);
    HFONT font = CreateFontA(-16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, requested);
    HGDIOBJ old = SelectObject(screen, font);
    char face[LF_FACESIZE] = "";
    GetTextFaceA(screen, LF_FACESIZE, face);
    // The old font goes back first, because a font should not be deleted while it is selected into
    // a device context.
    SelectObject(screen, old);
    DeleteObject(font);
    ReleaseDC(nullptr, screen);
    return face;
}

// Read at run time because the value depends on the display settings of the machine.
int screen_dpi()
{
    HDC screen = GetDC(nullptr);
    int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

TEST(FontDescription, FaceAndSizeGiveNegativePixelHeight)
{
    const LOGFONTA *lf = Orv3dFontDescToLogFont("Arial,12");
    ASSERT_NE(nullptr, lf);
    EXPECT_EQ(real_face("Arial"), lf->lfFaceName);
    // 12 points at 96 dpi: 12 * 96 / 72 + 0.5 = 16.5, cut to 16 and negated to -16. A negative
    // lfHeight asks GDI for the character height and not the cell height.
    EXPECT_EQ(-(LONG)(12.0 * screen_dpi() / 72.0 + 0.5), lf->lfHeight);
    if (screen_dpi() == 96)
        EXPECT_EQ(-16, lf->lfHeight);
    EXPECT_EQ(400, lf->lfWeight);
    EXPECT_EQ(0, lf->lfItalic);
    EXPECT_EQ(OUT_STROKE_PRECIS, lf->lfOutPrecision);
    EXPECT_EQ(CLIP_EMBEDDED, lf->lfClipPrecision);
}

struct StyleCase {
    const char *text;
    LONG weight;
    BYTE italic, underline, strikeout;
};

class FontDescriptionStyles : public ::testing::TestWithParam<StyleCase> {};

TEST_P(FontDescriptionStyles, WordsSetWeightAndFlags)
{
    const StyleCase c = GetParam();
    SCOPED_TRACE(c.text);
    const LOGFONTA *lf = Orv3dFontDescToLogFont(c.text);
    ASSERT_NE(nullptr, lf);
    EXPECT_EQ(c.weight, lf->lfWeight);
    EXPECT_EQ(c.italic, lf->lfItalic);
    EXPECT_EQ(c.underline, lf->lfUnderline);
    EXPECT_EQ(c.strikeout, lf->lfStrikeOut);
}

// The cases cover words in either letter case, blanks after the commas, two flags together, and an
// unknown word, which leaves the normal weight 400 and no flags.
INSTANTIATE_TEST_SUITE_P(Words, FontDescriptionStyles,
                         ::testing::Values(StyleCase{"Arial,12,Bold,Italic", 700, 1, 0, 0},
                                           StyleCase{"Arial, 10, bold", 700, 0, 0, 0},
                                           StyleCase{"Arial,12,Underline,Strikeout", 400, 0, 1, 1},
                                           StyleCase{"Arial,12,Zzz", 400, 0, 0, 0}));

TEST(FontDescription, WithoutSizeTheFontsOwnHeightIsTaken)
{
    // The leading blanks must not end up in the face name.
    const LOGFONTA *lf = Orv3dFontDescToLogFont("  Arial");
    ASSERT_NE(nullptr, lf);
    EXPECT_EQ(real_face("Arial"), lf->lfFaceName);
    // The size depends on the font found, so the sign alone is checked.
    EXPECT_LT(lf->lfHeight, 0);
}

TEST(FontDescription, LongFaceNameIsCutAndNullGivesNone)
{
    const LOGFONTA *lf = Orv3dFontDescToLogFont("An extraordinarily long face name beyond the limit,12");
    ASSERT_NE(nullptr, lf);
    // LF_FACESIZE counts the ending null, so at most 31 characters remain.
    EXPECT_LT(strlen(lf->lfFaceName), (size_t)LF_FACESIZE);
    EXPECT_EQ(nullptr, Orv3dFontDescToLogFont(nullptr));
}

}  // namespace
