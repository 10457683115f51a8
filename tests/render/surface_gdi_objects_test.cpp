// The pens and brushes one frame makes, counted at the driver's own
// create/delete seam: a 200 x 200 shaded surface with mesh switches between
// its top and bottom colours cell by cell, and must still make only a
// handful of GDI objects, not some per polygon.  And the mesh edge two cells
// share, drawn once by the cell painted later, gives the same picture as
// every cell drawing its own four edges.
#include <gtest/gtest.h>

#include <cmath>

#include <vector>

#include "cells.h"
#include "gallery_fixture.h"

namespace {

struct SurfaceObjects : GalleryTest {
    static long made()
    {
        long n = 0;
        orv3d_driver_object_counts(&n, nullptr);
        return n;
    }
};

TEST_F(SurfaceObjects, ShadedMeshFrameMakesAHandfulOfPensAndBrushes)
{
    wavy_surface(200);
    Orv3dSetValues(chart, DRAW_MESH, 1, DRAW_SHADED, 1, SOLID_SURFACE, 1, 0);
    long before = made();
    paint_and_check("gdi_objects_shaded_mesh_200.bmp", kPlotMiddle, 2);
    long first = made() - before;
    draw_chart(chart, ORV3D_CHANGE_ALL);
    long second = made() - before - first;
    // top and bottom fill and mesh colours, the background, axes and text
    EXPECT_LE(first, 24);
    EXPECT_LE(second, 24);
    EXPECT_GT(first, 0);
}

TEST_F(SurfaceObjects, ColoursAlternatingFromCellToCellStayBounded)
{
    // The surface seen from below through folds: many cells turn their
    // bottom to the eye, so the colours change from cell to cell.
    wavy_surface(60);
    Orv3dSetValues(chart, DRAW_MESH, 1, DRAW_SHADED, 1, XROTATION, 80.0, ZROTATION, 10.0, ZSCALE, 4.0,
                   SURFACE_TOP_COLOR, 0x00D0D0L, SURFACE_BOTTOM_COLOR, 0xC00000L, MESH_TOP_COLOR, 0x000080L,
                   MESH_BOTTOM_COLOR, 0x008000L, 0);
    long before = made();
    paint_and_check("gdi_objects_shaded_mesh_folds.bmp", kPlotMiddle, 2);
    EXPECT_LE(made() - before, 24);
}

struct SharedEdgeCase {
    const char *name;
    int size, mesh, shaded, solid, hidden;
    double xrot, zrot;
};

class SharedEdgesOnce : public SurfaceObjects, public ::testing::WithParamInterface<SharedEdgeCase> {
protected:
    std::vector<DWORD> paint_pixels(int once)
    {
        shared_edges_once = once;
        dib.fill_raw(kUnpainted);
        draw_chart(chart, ORV3D_CHANGE_ALL);
        GdiFlush();
        shared_edges_once = 1;
        return dib.pixels();
    }
};

TEST_P(SharedEdgesOnce, SamePictureAsEveryCellDrawingItsOwnEdges)
{
    const SharedEdgeCase &k = GetParam();
    wavy_surface(k.size);
    Orv3dSetValues(chart, DRAW_MESH, k.mesh, DRAW_SHADED, k.shaded, SOLID_SURFACE, k.solid,
                   DRAW_HIDDEN_LINES, k.hidden, XROTATION, k.xrot, ZROTATION, k.zrot,
                   MESH_TOP_COLOR, 0x000080L, MESH_BOTTOM_COLOR, 0x008000L, 0);
    std::vector<DWORD> own = paint_pixels(0), once = paint_pixels(1);
    dib.save_bmp(std::string("shared_edges_") + k.name + ".bmp");
    int differ = 0;
    for (size_t n = 0; n < own.size(); n++)
        differ += own[n] != once[n];
    EXPECT_EQ(differ, 0);
}

const SharedEdgeCase kSharedEdgeCases[] = {
    {"shaded_mesh_solid_30", 30, 1, 1, 1, 0, 45.0, 30.0},
    {"shaded_mesh_200", 200, 1, 1, 0, 0, 45.0, 30.0},
    {"mesh_hidden_removed_40", 40, 1, 0, 0, 0, 60.0, 200.0},
    {"shaded_mesh_from_below_25", 25, 1, 1, 0, 0, -30.0, 120.0},
};

INSTANTIATE_TEST_SUITE_P(Charts, SharedEdgesOnce, ::testing::ValuesIn(kSharedEdgeCases),
                         [](const ::testing::TestParamInfo<SharedEdgeCase> &i) { return std::string(i.param.name); });

}  // namespace
