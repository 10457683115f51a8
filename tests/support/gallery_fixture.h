// gallery_fixture.h -- a chart painted whole through the chart paint into a
// 480 x 360 DIB section, written as a BMP file into the build folder for
// looking at. Every case checks that something was painted inside the plot
// rectangle; a case that shows a feature of its own is also compared with
// its reviewed baseline picture in tests/baseline (image_compare.h).
#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <string>

#include "datafile.h"
#include "dib_section.h"
#include "image_compare.h"
#include "drawops.h"
#include "graph.h"
#include "orv3d.h"
#include "orv3d_data.h"
#include "paint.h"

class GalleryTest : public ::testing::Test {
protected:
    static const int W = 480, H = 360;
    static const DWORD kUnpainted = 0x00FF00FF;

    DibSection dib{W, H, kUnpainted};
    Orv3dGraph *chart = nullptr;
    Orv3dData *data = nullptr;    // the surface data
    Orv3dData *extra = nullptr;   // a second data set (zones), freed with the chart

    static std::string sample(const char *name)
    {
        return std::string(PLEXA_SOURCE_DIR) + "/examples/data/" + name;
    }

    void SetUp() override
    {
        chart = Orv3dCreate();
        ASSERT_NE(chart, nullptr);
        chart->WIDTH = W;
        chart->HEIGHT = H;
        orv3d_prepare_dc(chart, dib.dc());
        chart->memory_dc = dib.dc();
        chart->memory_bitmap = dib.bitmap();
    }
    void TearDown() override
    {
        chart->memory_dc = nullptr;
        chart->memory_bitmap = nullptr;
        orv3d_free_driver_state(chart);
        chart->dc = nullptr;
        Orv3dDestroy(chart);
        Orv3dFreeData(data, 1);
        Orv3dFreeData(extra, 1);
    }
    void read(const char *name)
    {
        char message[256] = "";
        data = Orv3dReadData(sample(name).c_str(), message);
        ASSERT_NE(data, nullptr) << message;
        Orv3dSetValues(chart, SURFACE_DATA, data, 0);
    }
    // An n x n wavy surface over [-4, 4] x [-4, 4] as the surface data.
    void wavy_surface(int n)
    {
        double step = 8.0 / (n - 1);
        data = Orv3dMakeGridData(n, n, 1e308, step, step, -4.0, -4.0, 1);
        ASSERT_NE(data, nullptr);
        for (int i = 0; i < n; i++)
            for (int j = 0; j < n; j++) {
                double x = -4.0 + i * step, y = -4.0 + j * step;
                data->grid.values[i][j] = std::sin(x) * std::cos(y) * std::exp(-0.05 * (x * x + y * y))
                                          + 0.3 * std::sin(2 * x + y);
            }
        Orv3dSetValues(chart, SURFACE_DATA, data, 0);
    }
    void title(const char *text)
    {
        char *lines[2] = {const_cast<char *>(text), nullptr};
        Orv3dSetValues(chart, HEADER_STRINGS, lines, 0);
    }
    void footer(const char *text)
    {
        char *lines[2] = {const_cast<char *>(text), nullptr};
        Orv3dSetValues(chart, FOOTER_STRINGS, lines, 0);
    }
    // Paints, saves FILE and checks that more than 50 pixels inside the plot
    // rectangle differ from both the unpainted colour and the plot's own
    // background, sampled at (dx, dy) from the plot's corner (dx kPlotMiddle:
    // half the plot's width).
    static const int kPlotMiddle = -1;
    void paint_and_check(const std::string &file, int dx, int dy)
    {
        draw_chart(chart, ORV3D_CHANGE_ALL);
        GdiFlush();
        dib.save_bmp(file);
        Orv3dBox r = chart->graph_rect;
        ASSERT_GT(r.width, 0);
        ASSERT_GT(r.height, 0);
        DWORD bg = dib.raw(r.x + (dx == kPlotMiddle ? r.width / 2 : dx), r.y + dy);
        int painted = 0;
        for (int y = r.y; y < r.y + r.height && y < H; y++)
            for (int x = r.x; x < r.x + r.width && x < W; x++) {
                DWORD p = dib.raw(x, y);
                if (p != kUnpainted && p != bg)
                    painted++;
            }
        EXPECT_GT(painted, 50) << file;
    }
    // paint_and_check, then the picture against tests/baseline/NAME.png.
    void paint_and_compare(const std::string &name, int dx, int dy)
    {
        paint_and_check(name + ".bmp", dx, dy);
        Picture picture;
        picture.width = W;
        picture.height = H;
        picture.pixels.resize(W * H);
        for (int y = 0; y < H; y++)
            for (int x = 0; x < W; x++)
                picture.pixels[y * W + x] = dib.raw(x, y);
        std::string failure = check_against_baseline(picture, name);
        EXPECT_TRUE(failure.empty()) << failure;
    }
};
