// An incremental paint after a change must leave the same picture as a
// full paint of a new chart with the same settings.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>

#include "dib_section.h"
#include "drawops.h"
#include "graph.h"
#include "orv3d.h"
#include "orv3d_data.h"
#include "datafile.h"
#include "paint.h"

namespace {

// Each case drives two charts built from the same data file, each on its own bitmap. One is
// painted in full, changed, then painted again with 0 as its bits; the other gets the same change
// before its single full paint. Both bitmaps are saved as BMP files and compared pixel by pixel.
const int W = 480, H = 360;

struct Painted {
    // Declared first, so the bitmap exists before the constructor hands out its DC and outlives
    // the destructor body. Both charts start from the same fill, so pixels that neither paint
    // touches compare equal.
    DibSection dib{W, H, 0x00FF00FF};
    Orv3dGraph *chart = nullptr;
    Orv3dData *data = nullptr;
    Painted()
    {
        char message[256] = "";
        std::string path = std::string(PLEXA_SOURCE_DIR) + "/examples/data/hill.dat";
        data = Orv3dReadData(path.c_str(), message);
        chart = Orv3dCreate();
        chart->WIDTH = W;
        chart->HEIGHT = H;
        orv3d_prepare_dc(chart, dib.dc());
        chart->memory_dc = dib.dc();
        chart->memory_bitmap = dib.bitmap();
        char *lines[2] = {const_cast<char *>("Header"), nullptr};
        Orv3dSetValues(chart, SURFACE_DATA, data, HEADER_STRINGS, lines, DRAW_MESH, 1, DRAW_SHADED, 1,
                       DRAW_ZONES, 1, 0);
    }
    ~Painted()
    {
        // These handles belong to dib, so the chart lets go of them before Orv3dDestroy. The data
        // is freed last, after the chart that refers to it.
        chart->memory_dc = nullptr;
        chart->memory_bitmap = nullptr;
        orv3d_free_driver_state(chart);
        chart->dc = nullptr;
        Orv3dDestroy(chart);
        Orv3dFreeData(data, 1);
    }
    void paint(int bits)
    {
        draw_chart(chart, bits);
        // GDI may batch drawing calls, so they are flushed before raw() reads the pixels.
        GdiFlush();
        // Clearing the mask keeps changes made before this paint from counting in the next one.
        chart->change_mask = 0;
    }
};

int differing(const DibSection &a, const DibSection &b)
{
    int n = 0;
    for (int y = 0; y < H; y++)
        for (int x = 0; x < W; x++)
            n += a.raw(x, y) != b.raw(x, y);
    return n;
}

// The name becomes part of both the test name and the BMP file names, so it must be unique and use
// only letters, digits and underscores. The function runs once per chart, so it must not depend on
// earlier calls.
struct Change {
    const char *name;
    std::function<void(Orv3dGraph *)> apply;
};

class IncrementalPaint : public ::testing::TestWithParam<Change> {};

}  // namespace

TEST_P(IncrementalPaint, MatchesFullPaint)
{
    Painted before, fresh;
    before.paint(ORV3D_CHANGE_ALL);
    GetParam().apply(before.chart);
    before.paint(0);
    GetParam().apply(fresh.chart);
    fresh.paint(ORV3D_CHANGE_ALL);
    before.dib.save_bmp(std::string("qa_inc_") + GetParam().name + "_incremental.bmp");
    fresh.dib.save_bmp(std::string("qa_inc_") + GetParam().name + "_full.bmp");
    EXPECT_EQ(differing(before.dib, fresh.dib), 0);
}

// Each setter list is variadic and ends with 0. No conversion to the expected type takes place,
// hence 60.0 rather than 60 for a rotation.
INSTANTIATE_TEST_SUITE_P(
    Changes, IncrementalPaint,
    ::testing::Values(
        Change{"legend_style", [](Orv3dGraph *g) { Orv3dSetValues(g, LEGEND_STYLE, 1, 0); }},
        Change{"legend_south", [](Orv3dGraph *g) { Orv3dSetValues(g, LEGEND_ANCHOR, 32, LEGEND_ORIENTATION, 2, 0); }},
        Change{"header_text", [](Orv3dGraph *g) {
                   char *l[2] = {const_cast<char *>("A much longer header line"), nullptr};
                   Orv3dSetValues(g, HEADER_STRINGS, l, 0);
               }},
        Change{"footer_added", [](Orv3dGraph *g) {
                   char *l[2] = {const_cast<char *>("Footer"), nullptr};
                   Orv3dSetValues(g, FOOTER_STRINGS, l, FOOTER_BORDER, 1, FOOTER_BORDER_WIDTH, 2, 0);
               }},
        Change{"rotation", [](Orv3dGraph *g) { Orv3dSetValues(g, XROTATION, 60.0, ZROTATION, 10.0, 0); }},
        Change{"flat", [](Orv3dGraph *g) { Orv3dSetValues(g, DRAW_MESH, 0, DRAW_SHADED, 0, 0); }},
        Change{"zones_off", [](Orv3dGraph *g) { Orv3dSetValues(g, DRAW_ZONES, 0, 0); }},
        Change{"zone_cells", [](Orv3dGraph *g) { Orv3dSetValues(g, ZONE_METHOD, 1, 0); }},
        Change{"project_floor", [](Orv3dGraph *g) { Orv3dSetValues(g, PROJECT_ZMIN, 3, 0); }},
        Change{"graph_background", [](Orv3dGraph *g) { Orv3dSetValues(g, GRAPH_BACKGROUND_COLOR, 0xE0E0E0L, 0); }},
        Change{"legend_border", [](Orv3dGraph *g) { Orv3dSetValues(g, LEGEND_BORDER, 2, LEGEND_BORDER_WIDTH, 3, 0); }},
        Change{"header_border", [](Orv3dGraph *g) { Orv3dSetValues(g, HEADER_BORDER, 1, HEADER_BORDER_WIDTH, 3, 0); }}),
    [](const ::testing::TestParamInfo<Change> &info) { return std::string(info.param.name); });
