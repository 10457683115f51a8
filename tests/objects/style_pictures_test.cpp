// Charts drawn through real GDI after the objects changed them: the sample
// hill shaded in one colour, and point data whose second series has a
// negative symbol size.  Each picture is written into the build folder.
#include "objects/chartstylecollection.h"
#include "objects/contour.h"
#include "objects/elevation.h"
#include "fake_control.h"
#include "keys.h"
#include "gallery_fixture.h"

namespace {

class StylePictures : public GalleryTest {
protected:
    void TearDown() override
    {
        elevation.Detach();
        styles.Detach();
        contour.Detach();
        GalleryTest::TearDown();
    }
    /* The painted plot rectangle as 0x00RRGGBB pixels, saved as FILE. */
    Picture Paint(const std::string& file)
    {
        paint_and_check(file + ".bmp", kPlotMiddle, 2);
        Picture p;
        p.width = W;
        p.height = H;
        p.pixels.resize(W * H);
        for (int y = 0; y < H; y++)
            for (int x = 0; x < W; x++)
                p.pixels[y * W + x] = dib.raw(x, y);
        write_png(file + ".png", p);
        return p;
    }
    int CountInPlot(const Picture& p, bool (*match)(uint32_t))
    {
        Orv3dBox r = chart->graph_rect;
        int n = 0;
        for (int y = r.y; y < r.y + r.height && y < H; y++)
            for (int x = r.x; x < r.x + r.width && x < W; x++)
                n += match(p.pixels[y * W + x]) ? 1 : 0;
        return n;
    }

    FakeControl control;
    CElevation elevation;
    CChartStyleCollection styles;
    CContour contour;
};

int Red(uint32_t p) { return (int)((p >> 16) & 0xFF); }
int Green(uint32_t p) { return (int)((p >> 8) & 0xFF); }
int Blue(uint32_t p) { return (int)(p & 0xFF); }

TEST_F(StylePictures, HillShadedInRedHasNoGreen)
{
    read("hill.dat");
    elevation.Init(&control, &control, chart, ORV_OWNER_CHART_GROUP, -1);
    elevation.SetIsShaded(TRUE);
    elevation.SetIsMeshed(FALSE);
    elevation.SetShadedTopColor(0x0000FF);
    elevation.SetShadedBottomColor(0x0000FF);
    Picture p = Paint("objects_hill_shaded_red");
    /* Red-toned surface pixels, and nothing on the plot leans to green. */
    EXPECT_GT(CountInPlot(p, [](uint32_t c) { return Red(c) > 150 && Green(c) < 90 && Blue(c) < 90; }), 1000);
    EXPECT_EQ(CountInPlot(p, [](uint32_t c) { return Green(c) > Red(c) + 24 && Green(c) > Blue(c) + 24; }), 0);
}

/* The symbol colour of series 2 (row 1): pure red. */
bool SecondSeriesMarker(uint32_t c) { return c == 0xFF0000; }

TEST_F(StylePictures, NegativeSymbolSizeDrawsNoMarkers)
{
    read("points.dat");
    chart->TYPE = 2;
    styles.InitChildren(&control, &control, chart, ORV_OWNER_CHART_GROUP);
    styles.SyncToEngine(TRUE);
    ASSERT_EQ(styles.GetCount(), 3);
    Picture before = Paint("objects_points_default_symbols");
    EXPECT_GT(CountInPlot(before, SecondSeriesMarker), 0);

    VARIANT two = Int(2);
    IDispatch* item = styles.Item(&two);
    item->Release();
    styles.StyleAt(1)->Symbol().SetSize(-5);
    Picture after = Paint("objects_points_second_series_size_minus_5");
    EXPECT_EQ(CountInPlot(after, SecondSeriesMarker), 0);
}

/* A colour of the spectrum as the picture holds it (0x00RRGGBB). */
uint32_t Pixel(long windowsColor)
{
    return (uint32_t)(((windowsColor & 0xFF) << 16) | (windowsColor & 0xFF00) | ((windowsColor >> 16) & 0xFF));
}

TEST_F(StylePictures, HillZonesWithTheLowestStyleRed)
{
    read("hill.dat");
    elevation.Init(&control, &control, chart, ORV_OWNER_CHART_GROUP, -1);
    elevation.SetIsShaded(TRUE);
    elevation.SetIsMeshed(FALSE);
    contour.InitChildren(&control, &control, chart, ORV_OWNER_CHART_GROUP);
    contour.SetIsZoned(TRUE);
    contour.SetIsContoured(TRUE);
    ASSERT_EQ(contour.GetNumLevels(), 10);
    /* The computed levels start at the data's minimum, so the lowest zone
     * that shows is level band 2; the style that draws it turns red. */
    VARIANT lowest = Int(2), next = Int(3), top = Int(10);
    long style = contour.Styles().CalcIndex(&lowest);
    ASSERT_EQ(style, 11);
    contour.Styles().StyleAt(style - 1)->Fill().SetColor(0x0000FF);
    Picture p = Paint("objects_hill_zones_lowest_red");
    /* No spectrum band is pure red; the lowest zone is. */
    EXPECT_GT(CountInPlot(p, [](uint32_t c) { return c == 0xFF0000; }), 200);
    /* That style's own blue is gone, the other bands keep theirs. */
    static uint32_t own, above, high;
    own = Pixel(OrvDefaultContourStyle(style - 1).fill_color);
    above = Pixel(OrvDefaultContourStyle(contour.Styles().CalcIndex(&next) - 1).fill_color);
    high = Pixel(OrvDefaultContourStyle(contour.Styles().CalcIndex(&top) - 1).fill_color);
    EXPECT_EQ(CountInPlot(p, [](uint32_t c) { return c == own; }), 0);
    EXPECT_GT(CountInPlot(p, [](uint32_t c) { return c == above; }), 50);
    EXPECT_GT(CountInPlot(p, [](uint32_t c) { return c == high; }), 50);
}

}  // namespace
