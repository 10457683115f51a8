// The sample surface a new chart shows, built by a data object bound as
// elevation data and painted whole into a picture for looking at
// (data_sample_surface.png in the build folder).
#include <gtest/gtest.h>

#include <windows.h>

#include "dib_section.h"
#include "drawops.h"
#include "fake_control.h"
#include "graph.h"
#include "image_compare.h"
#include "objects/data.h"
#include "paint.h"

namespace {

const int W = 480, H = 360;
const DWORD kUnpainted = 0x00FF00FF;

class Owner : public COrvCmdTarget {};

TEST(DataPicture, SampleSurfacePaintsAcrossThePlot)
{
    FakeControl control;
    Orv3dGraph* chart = control.chart;
    DibSection dib(W, H, kUnpainted);
    chart->WIDTH = W;
    chart->HEIGHT = H;
    orv3d_prepare_dc(chart, dib.dc());
    chart->memory_dc = dib.dc();
    chart->memory_bitmap = dib.bitmap();

    Owner owner;
    auto* data = static_cast<CData*>(CData::Create());
    data->Init(&control, &owner, chart, ORV_OWNER_ELEVATION, -1);
    data->SetDefaultData();
    ASSERT_EQ(chart->SURFACE_DATA, data->GetOwnEngineData());

    draw_chart(chart, ORV3D_CHANGE_ALL);
    GdiFlush();
    Picture picture;
    picture.width = W;
    picture.height = H;
    picture.pixels.resize(W * H);
    for (int y = 0; y < H; y++)
        for (int x = 0; x < W; x++)
            picture.pixels[y * W + x] = dib.raw(x, y);
    EXPECT_TRUE(write_png("data_sample_surface.png", picture));

    /* The 20 x 20 mesh is drawn across the plot. */
    Orv3dBox r = chart->graph_rect;
    ASSERT_GT(r.width, 0);
    DWORD bg = dib.raw(r.x + 2, r.y + 2);
    int painted = 0;
    for (int y = r.y; y < r.y + r.height && y < H; y++)
        for (int x = r.x; x < r.x + r.width && x < W; x++)
            if (dib.raw(x, y) != bg && dib.raw(x, y) != kUnpainted)
                painted++;
    EXPECT_GT(painted, 2000);

    data->Init(nullptr, nullptr, nullptr, -1, -1);
    data->ExternalRelease();
    chart->memory_dc = nullptr;
    chart->memory_bitmap = nullptr;
    orv3d_free_driver_state(chart);
    chart->dc = nullptr;
}

}  // namespace
