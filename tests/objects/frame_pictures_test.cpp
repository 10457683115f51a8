// Charts drawn through real GDI after the legend and the titles changed
// them: the legend anchored south-east, a hidden header with a frame and a
// red interior, and a header showing an embedded picture whose file is
// gone.  Each picture is written into the build folder.
#include <gtest/gtest.h>

#include <cstdio>

#include "bmp_fixture.h"
#include "classlib/pxcontexts.h"
#include "datafile.h"
#include "dib_section.h"
#include "drawops.h"
#include "fake_control.h"
#include "graph.h"
#include "image_compare.h"
#include "memory_bag.h"
#include "objects/legend.h"
#include "objects/title.h"
#include "orv3d_data.h"
#include "paint.h"

namespace {

const int W = 480, H = 360;
const uint32_t kFixtureColour = 0x3366CC;

/* A fake control whose chart draws into a DIB section, with the sample
 * hill shaded in zones. */
class FramePicture {
public:
    FramePicture()
    {
        chart = control.chart;
        chart->WIDTH = W;
        chart->HEIGHT = H;
        orv3d_prepare_dc(chart, dib.dc());
        chart->memory_dc = dib.dc();
        chart->memory_bitmap = dib.bitmap();
        std::string path = std::string(PLEXA_SOURCE_DIR) + "/examples/data/hill.dat";
        char message[256] = "";
        data = Orv3dReadData(path.c_str(), message);
        EXPECT_NE(data, nullptr) << message;
        Orv3dSetValues(chart, SURFACE_DATA, data, DRAW_ZONES, 1, DRAW_SHADED, 1, DRAW_MESH, 0, 0);
    }
    ~FramePicture()
    {
        Orv3dSetValues(chart, SURFACE_DATA, (void*)nullptr, 0);
        Orv3dFreeData(data, 1);
        chart->memory_dc = nullptr;
        chart->memory_bitmap = nullptr;
        orv3d_free_driver_state(chart);
        chart->dc = nullptr;
    }
    /* Paints the whole chart and writes it as NAME.bmp and NAME.png. */
    Picture Paint(const std::string& name)
    {
        dib.fill_raw(0xFF00FF);
        draw_chart(chart, ORV3D_CHANGE_ALL);
        GdiFlush();
        dib.save_bmp(name + ".bmp");
        Picture p;
        p.width = W;
        p.height = H;
        p.pixels.resize(W * H);
        for (int y = 0; y < H; y++)
            for (int x = 0; x < W; x++)
                p.pixels[y * W + x] = dib.raw(x, y);
        write_png(name + ".png", p);
        return p;
    }

    FakeControl control;
    DibSection dib{ W, H, 0xFF00FF };
    Orv3dGraph* chart = nullptr;
    Orv3dData* data = nullptr;
};

int CountIn(const Picture& p, const Orv3dBox& box, uint32_t colour)
{
    int n = 0;
    for (int y = box.y; y < box.y + box.height && y < H; y++)
        for (int x = box.x; x < box.x + box.width && x < W; x++)
            n += p.pixels[y * W + x] == colour ? 1 : 0;
    return n;
}

TEST(FramePictures, LegendAnchoredSouthEastSitsRightOfAndBelowThePlot)
{
    FramePicture f;
    CLegend legend;
    legend.InitChildren(&f.control, &f.control, f.chart, ORV_OWNER_LEGEND);
    legend.SetAnchor(33);
    legend.Interior().SetBackgroundColor(0xC0FFFF);
    f.Paint("objects_legend_south_east");
    const Orv3dBox plot = f.chart->graph_rect;
    const Orv3dBox box = f.chart->legend_rect;
    ASSERT_GT(box.width, 0);
    ASSERT_GT(box.height, 0);
    /* The legend's centre lies right of and below the plot's, and the
     * legend reaches the plot's bottom edge. */
    EXPECT_GT(box.x + box.width / 2, plot.x + plot.width / 2);
    EXPECT_GT(box.y + box.height / 2, plot.y + plot.height / 2);
    EXPECT_GE(box.x, plot.x + plot.width / 2);
    EXPECT_GE(box.y + box.height, plot.y + plot.height - 4);

    legend.SetAnchor(1);
    f.Paint("objects_legend_east");
    EXPECT_LT(f.chart->legend_rect.y, box.y);
}

TEST(FramePictures, AHiddenHeaderLeavesItsBandInTheBackground)
{
    const char* file = "objects_header_hidden_fixture.bmp";
    ASSERT_TRUE(bmp_fixture::write(file, kFixtureColour));
    FramePicture f;
    CTitle header;
    header.InitChildren(&f.control, &f.control, f.chart, ORV_OWNER_HEADER);
    header.Text().SetText(L"Heights of the hill");
    header.Border().SetType(4);
    header.Interior().SetBackgroundColor(0x0000FF);
    header.Interior().Image().SetFileName(L"objects_header_hidden_fixture.bmp");
    header.Interior().Image().SetLayout(2);
    header.Interior().Image().SetIsTransparent(TRUE);
    Picture shown = f.Paint("objects_header_red_shown");
    const Orv3dBox band = f.chart->header.box;
    ASSERT_GT(band.width, 0);
    ASSERT_GT(band.height, 0);
    EXPECT_GT(CountIn(shown, band, 0xFF0000) + CountIn(shown, band, kFixtureColour), band.width * band.height / 2);

    header.SetIsShowing(FALSE);
    Picture hidden = f.Paint("objects_header_red_hidden");
    std::remove(file);
    const uint32_t background = hidden.pixels[2 * W + 2];
    EXPECT_EQ(CountIn(hidden, band, 0xFF0000), 0);
    EXPECT_EQ(CountIn(hidden, band, kFixtureColour), 0);
    /* No frame either: the band's top row and its two sides are the
     * background (the plot, laid out again, may reach into the band). */
    const Orv3dBox top = { band.x, band.y, band.width, 1 };
    const Orv3dBox left = { band.x, band.y, 1, band.height };
    const Orv3dBox right = { band.x + band.width - 1, band.y, 1, band.height };
    EXPECT_EQ(CountIn(hidden, top, background), band.width);
    EXPECT_EQ(CountIn(hidden, left, background), band.height);
    EXPECT_EQ(CountIn(hidden, right, background), band.height);
    header.Detach();
}

TEST(FramePictures, AnEmbeddedHeaderPictureDrawsWhereItsFileIsGone)
{
    const char* file = "objects_header_picture_fixture.bmp";
    ASSERT_TRUE(bmp_fixture::write(file, kFixtureColour));
    MemoryBag bag;
    {
        FakeControl control;
        CTitle header;
        header.InitChildren(&control, &control, control.chart, ORV_OWNER_HEADER);
        header.Text().SetText(L" ");
        CImage& image = header.Interior().Image();
        image.SetFileName(L"objects_header_picture_fixture.bmp");
        image.SetLayout(4);
        image.SetIsEmbedded(TRUE);
        CPropbagPropExchange px(&bag, nullptr, false);
        header.PropExchange(&px);
    }
    std::remove(file);

    FramePicture f;
    CTitle header;
    header.InitChildren(&f.control, &f.control, f.chart, ORV_OWNER_HEADER);
    {
        CPropbagPropExchange px(&bag, nullptr, true);
        header.PropExchange(&px);
    }
    EXPECT_EQ(header.Interior().Image().GetFileName(), L"objects_header_picture_fixture.bmp");
    Picture p = f.Paint("objects_header_embedded_picture");
    const Orv3dBox& box = f.chart->header.box;
    ASSERT_GT(box.width, 0);
    ASSERT_GT(box.height, 0);
    EXPECT_EQ(p.pixels[(box.y + box.height / 2) * W + box.x + box.width / 2], kFixtureColour);
    header.Detach();
}

}  // namespace
