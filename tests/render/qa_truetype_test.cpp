// TrueType axis text: what text_width reports must be what the renderers
// draw, and the axis step follows from those widths.  Drawn for real into a
// DIB section with the chart's default axis font ("Arial,12", size 80).
#include <gtest/gtest.h>

#include <cstring>

#include "axis.h"
#include "orv3d.h"
#include "text.h"
#include "text_fixture.h"

namespace {

const double kScale = 1000.0;   // device pixels per plane unit

struct Renderer {
    const char *name;
    int truetype;
    int rotation;   // in a bar chart: 2 outlines, 0 and 1 the rotated GDI font
};

class QaTrueTypeText : public ::testing::TestWithParam<Renderer> {
protected:
    TextCanvas canvas{900, 260};
    Orv3dGraph *g = nullptr;
    Orv3dFont font;

    void SetUp() override
    {
        g = make_text_chart();
        g->dc = canvas.dc();
        g->TYPE = 1;   // a bar chart is three-dimensional: text follows the projection
        g->USE_TRUETYPE = GetParam().truetype;
        g->FONT_ROTATION = GetParam().rotation;
        SelectObject(canvas.dc(), GetStockObject(BLACK_BRUSH));
        std::memset(&font, 0, sizeof font);
        const LOGFONTA *lf = Orv3dFontDescToLogFont("Arial,12");
        ASSERT_NE(lf, nullptr);
        font.logfont = *lf;
        font.stroke_font = 13;
        font.stroke_size = 80;
        outline_text_height(g, &font);
    }
    void TearDown() override { free_text_chart(g); }

    // Draws the text at the plane origin, mapped to (40, 130) at kScale.
    RECT draw(const char *text)
    {
        double m[16];
        plane_matrix(m, kScale, 40, 130);
        canvas.clear();
        draw_text(g, m, text);
        RECT r;
        EXPECT_TRUE(canvas.ink_box(&r)) << text;
        return r;
    }
};

// The ink of a string lies within its measured advance (side bearings only)
// and fills most of it: the measure is neither too small nor too large.
TEST_P(QaTrueTypeText, MeasuredWidthIsTheDrawnWidth)
{
    for (const char *text : {"4.5", "-0.5", "X title", "0.0"}) {
        double measured = text_width(g, text) * 0.002 * kScale;
        RECT r = draw(text);
        double ink = r.right - r.left + 1;
        EXPECT_LE(ink, measured + 2.0) << text;
        EXPECT_GE(ink, measured * 0.88) << text;
        EXPECT_GE(r.left, 40 - 2) << text;
        EXPECT_LE(r.right, 40 + measured + 2.0) << text;
    }
}

// Digits are about 0.6 of the text cell (size x 0.002) in every renderer.
TEST_P(QaTrueTypeText, DigitHeightFollowsTheCell)
{
    double cell = 80 * 0.002 * kScale;
    RECT r = draw("4");
    double ink = r.bottom - r.top + 1;
    EXPECT_GT(ink, 0.5 * cell);
    EXPECT_LT(ink, 0.75 * cell);
}

INSTANTIATE_TEST_SUITE_P(Renderers, QaTrueTypeText,
                         ::testing::Values(Renderer{"outline", 1, 2}, Renderer{"gdi_rotated", 1, 1},
                                           Renderer{"gdi_plain", 1, 0}, Renderer{"stroke", 0, 2}),
                         [](const ::testing::TestParamInfo<Renderer> &i) { return std::string(i.param.name); });

// The step comes from the widest-label estimate of the data range: for the
// 5-column bar chart (range -0.6 .. 4.6 on a cube side of 2) the estimate is
// " 4 ".  The stroke font is wide enough for step 1; the narrower TrueType
// text (a space is a quarter of the cell, not 0.44) gives room for step 0.5,
// whose labels then carry a decimal the estimate did not count.
TEST(QaTrueTypeStep, StepFollowsTheMeasuredEstimate)
{
    struct Case { int truetype; int width; double step; };
    const Case cases[] = { {0, 115, 1.0}, {1, 80, 0.5} };
    for (const Case &c : cases) {
        TextCanvas canvas(64, 64);
        Orv3dGraph *g = make_text_chart();
        g->dc = canvas.dc();
        g->TYPE = 1;
        g->FONT_ROTATION = 2;
        g->USE_TRUETYPE = c.truetype;
        Orv3dFont font;
        std::memset(&font, 0, sizeof font);
        font.logfont = *Orv3dFontDescToLogFont("Arial,12");
        font.stroke_font = 13;
        font.stroke_size = 80;
        outline_text_height(g, &font);
        int w = widest_label_estimate(g, -0.6, 4.6);
        EXPECT_EQ(w, text_width(g, " 4 ")) << c.truetype;
        EXPECT_NEAR(w, c.width, 3) << c.truetype;
        double step, low, high;
        int decimals;
        axis_ticks(w * 0.002, 2.0, 1.5, -0.6, 4.6, 0, &step, &low, &high, &decimals);
        EXPECT_DOUBLE_EQ(step, c.step) << c.truetype;
        free_text_chart(g);
    }
}

}  // namespace
