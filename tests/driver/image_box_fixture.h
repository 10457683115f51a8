// image_box_fixture.h -- a driver chart and one image record drawn into
// boxes of a canvas; the image files are written by the test.
#pragma once

#include "driver_fixture.h"
#include "image_fixture.h"

#include <gtest/gtest.h>

class ImageBoxTest : public ::testing::Test {
protected:
    Orv3dGraph *g = nullptr;
    TempFiles files;
    Orv3dImage image;

    void SetUp() override
    {
        g = make_driver_chart();
        init_image_record(&image);
        image.transparent = 0;
    }
    void TearDown() override
    {
        free_image(g, &image, 1);
        free_driver_chart(g);
    }

    // Draws the record into (x, y, w, h) of the canvas, clipped to that box.
    void draw_into(DibCanvas &c, int x, int y, int w, int h)
    {
        g->dc = c.dc();
        g->window_dc = c.dc();
        draw_image(g, &image, x, y, w, h, x, y, w, h);
    }
};
