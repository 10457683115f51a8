// Bar charts of a 3 x 3 grid painted into pictures in the build folder for
// looking at: the plain bars (also as a BMP), one bar coloured red through
// the bar's colours, and fixed bars with spacing 50 beside histogram bars.
#include "chart_dib.h"
#include "data_fixture.h"

#include "objects/bar.h"
#include "objects/chartgroups.h"

namespace {

const int W = 400, H = 300;

// Pixels hold red in bits 16 to 23 and blue in the lowest byte. Red may be fairly dark, so shaded
// faces count too: 0x00961414 has red 150 and green and blue 20 and passes, while a light grey
// fails on green and blue.
bool Reddish(DWORD p)
{
    int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    return r > 120 && g < 60 && b < 60;
}

class BarPictures : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The groups and the bar are set up on the same chart, so what the tests change through
        // `bar` shows in the picture of the groups' data.
        groups.InitChildren(&control, &control, control.chart, ORV_OWNER_CHART_GROUP);
        bar.InitChildren(&control, &parent, control.chart, ORV_OWNER_GRAPH);
        grid = static_cast<CData*>(CData::Create());
        grid->SetRowCount(3);
        grid->SetColumnCount(3);
        grid->SetRowDelta(1, 1.0);
        grid->SetColumnDelta(1, 1.0);
        // The values run from 2 at node (1, 1) to 6 at node (3, 3).
        for (long r = 1; r <= 3; ++r)
            for (long c = 1; c <= 3; ++c)
                grid->SetDataValue(r, c, (double)(r + c));
        groups.Group().SetElevationData(grid->GetIDispatch(false));
        groups.Group().SetChartType(1);
        /* Single bars take their colours when the bars are shaded. */
        groups.Group().Elevation().SetIsShaded(TRUE);
        dib = std::make_unique<ChartDib>(control.chart, W, H);
    }
    void TearDown() override
    {
        // The picture goes first, while the chart it was made from is intact. The groups are
        // unhooked before the fixture gives up its reference to the grid they display.
        dib.reset();
        bar.InitChildren(nullptr, nullptr, nullptr, -1);
        groups.InitChildren(nullptr, nullptr, nullptr, -1);
        grid->GetIDispatch(false)->Release();
    }
    int CountReddish()
    {
        int n = 0;
        for (int y = 0; y < H; y++)
            for (int x = 0; x < W; x++)
                n += Reddish(dib->Pixel(x, y));
        return n;
    }
    // Both pictures must have the same size, since the index runs over the pixels of `a` alone.
    int Differing(const Picture& a, const Picture& b)
    {
        int n = 0;
        for (size_t i = 0; i < a.pixels.size(); i++)
            n += a.pixels[i] != b.pixels[i];
        return n;
    }

    // Members are destroyed in reverse order, so the control and its chart outlast everything
    // declared below.
    FakeControl control;
    COrvCmdTarget parent;
    CChartGroupCollection groups;
    CBar bar;
    CData* grid = nullptr;
    std::unique_ptr<ChartDib> dib;
};

TEST_F(BarPictures, AThreeByThreeGridAsBars)
{
    dib->Paint();
    EXPECT_TRUE(dib->SaveBmp("bars_3x3.bmp"));
    EXPECT_TRUE(dib->SavePng("bars_3x3.png"));
    // No red in the plain picture means that red found in the next test comes from the coloured
    // bar.
    EXPECT_EQ(CountReddish(), 0);
    /* The nine bars stand in the chart area. */
    long x = 0, y = 0;
    groups.Group().DataIndexToCoord(3, 3, &x, &y);
    EXPECT_GE(x, 0);
    EXPECT_GE(y, 0);
}

TEST_F(BarPictures, OneBarColouredRed)
{
    dib->Paint();
    Picture plain = dib->Snapshot();
    VARIANT r, c;
    VariantInit(&r);
    VariantInit(&c);
    V_VT(&r) = V_VT(&c) = VT_I4;
    V_I4(&r) = 2;
    V_I4(&c) = 3;
    // Here red is the lowest byte, the opposite of the order in the pixels. Add returns a counted
    // reference that is not needed and is released at once; the colour itself stays in the
    // collection for the next paint.
    bar.Colors().Add(&r, &c, 0x0000FF)->Release();
    dib->Paint();
    EXPECT_TRUE(dib->SavePng("bars_3x3_red_2_3.png"));
    Picture coloured = dib->Snapshot();
    EXPECT_GT(CountReddish(), 100) << "the bar at row 2, column 3 is red";
    /* Only that bar changed: the red pixels lie around its node. */
    long nx = 0, ny = 0;
    // A red pixel counts as away when it breaks either limit: with the node at x = 200, one at x =
    // 290 is 90 to the side and counts, whatever its height.
    groups.Group().DataIndexToCoord(2, 3, &nx, &ny);
    int away = 0;
    for (int y = 0; y < H; y++)
        for (int x = 0; x < W; x++)
            if (Reddish(coloured.pixels[(size_t)y * W + x]) && (std::abs(x - nx) > 80 || std::abs(y - ny) > 120))
                away++;
    EXPECT_EQ(away, 0) << "no other bar turned red";
    EXPECT_GT(Differing(plain, coloured), 100);
}

TEST_F(BarPictures, FixedWithSpacing50AndHistogram)
{
    bar.SetRowSpacing(50.0);
    bar.SetColumnSpacing(50.0);
    dib->Paint();
    EXPECT_TRUE(dib->SavePng("bars_fixed_spacing_50.png"));
    // The snapshot has to be taken before the formats change, because the next paint reuses the
    // same bitmap.
    Picture fixed = dib->Snapshot();
    // The spacing stays at 50, so any difference between the two pictures comes from the format
    // alone.
    bar.SetRowFormat(1);
    bar.SetColumnFormat(1);
    dib->Paint();
    EXPECT_TRUE(dib->SavePng("bars_histogram.png"));
    EXPECT_GT(Differing(fixed, dib->Snapshot()), 500) << "histogram bars fill the cells";
}

}  // namespace
