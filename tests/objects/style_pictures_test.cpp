// Charts drawn through real GDI after the objects changed them: the sample
// hill shaded in one colour, and point data whose second series has a
// negative symbol size.  Each picture is written into the build folder.
#include "objects/chartstylecollection.h"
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

}  // namespace
