// A whole cell whose four mesh edges show is filled and outlined in one
// polygon with the mesh pen.  The picture must be the one the separate fill
// and edges give, pixel for pixel, on every kind of chart that takes the
// path: shaded and hidden-line fills, solid sides, holes, contours, folds
// with other colours underneath, a thinned mesh; and the path must really be
// taken where it applies.
#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

#include "gallery_fixture.h"
#include "surface.h"

namespace {

int outlined_calls;
void (*real_outlined)(Orv3dGraph *, const Orv3dDevPoint *, int);

void counting_outlined(Orv3dGraph *g, const Orv3dDevPoint *p, int n)
{
    outlined_calls++;
    real_outlined(g, p, n);
}

struct OutlinedCase {
    const char *name;
    const char *file;   // a sample data file, or null for the wavy surface
    int size;
    int mesh, shaded, solid, hidden, contours;
    double xrot, zrot, zscale;
    long top, bottom, mesh_top, mesh_bottom;   // -1: the chart's own
    int mesh_filter;                           // XMESH_FILTER and YMESH_FILTER, 0 the chart's
    bool takes_path;
};

class OutlinedCells : public GalleryTest, public ::testing::WithParamInterface<OutlinedCase> {
protected:
    std::vector<DWORD> paint_pixels(int outlined, int *calls)
    {
        outlined_cells = outlined;
        real_outlined = draw_procs.fill_outlined_polygon;
        if (real_outlined)
            draw_procs.fill_outlined_polygon = counting_outlined;
        outlined_calls = 0;
        dib.fill_raw(kUnpainted);
        draw_chart(chart, ORV3D_CHANGE_ALL);
        GdiFlush();
        draw_procs.fill_outlined_polygon = real_outlined;
        outlined_cells = 1;
        *calls = outlined_calls;
        return dib.pixels();
    }
};

TEST_P(OutlinedCells, SamePictureAsTheFillAndTheEdgesApart)
{
    const OutlinedCase &k = GetParam();
    if (k.file)
        read(k.file);
    else
        wavy_surface(k.size);
    ASSERT_NE(draw_procs.fill_outlined_polygon, nullptr) << "the Windows table has the outlined fill";
    Orv3dSetValues(chart, DRAW_MESH, k.mesh, DRAW_SHADED, k.shaded, SOLID_SURFACE, k.solid,
                   DRAW_HIDDEN_LINES, k.hidden, DRAW_CONTOURS, k.contours, XROTATION, k.xrot,
                   ZROTATION, k.zrot, ZSCALE, k.zscale, 0);
    if (k.top != -1)
        Orv3dSetValues(chart, SURFACE_TOP_COLOR, k.top, SURFACE_BOTTOM_COLOR, k.bottom, MESH_TOP_COLOR,
                       k.mesh_top, MESH_BOTTOM_COLOR, k.mesh_bottom, 0);
    if (k.mesh_filter)
        Orv3dSetValues(chart, XMESH_FILTER, k.mesh_filter, YMESH_FILTER, k.mesh_filter, 0);
    int apart_calls = 0, outlined = 0;
    std::vector<DWORD> apart = paint_pixels(0, &apart_calls);
    std::vector<DWORD> one = paint_pixels(1, &outlined);
    dib.save_bmp(std::string("outlined_") + k.name + ".bmp");
    int differ = 0, first = -1;
    for (size_t n = 0; n < apart.size(); n++)
        if (apart[n] != one[n]) {
            if (first < 0)
                first = static_cast<int>(n);
            differ++;
        }
    EXPECT_EQ(differ, 0) << "first at (" << (first % W) << ", " << (first / W) << ")";
    EXPECT_EQ(apart_calls, 0);
    if (k.takes_path)
        EXPECT_GT(outlined, 0) << "no cell took the one-polygon path";
    else
        EXPECT_EQ(outlined, 0);
}

const OutlinedCase kCases[] = {
    // name, file, size, mesh, shaded, solid, hidden, contours, xrot, zrot, zscale,
    // top, bottom, mesh top, mesh bottom, mesh filter, takes the path
    {"wavy_shaded_mesh_solid_30", nullptr, 30, 1, 1, 1, 0, 0, 45.0, 30.0, 1.0, -1, -1, -1, -1, 0, true},
    {"wavy_shaded_mesh_200_thinned", nullptr, 200, 1, 1, 1, 0, 0, 45.0, 30.0, 1.0, -1, -1, -1, -1, 0, true},
    {"wavy_shaded_mesh_120_every_line", nullptr, 120, 1, 1, 0, 0, 0, 45.0, 30.0, 1.0, -1, -1, -1, -1, 1, true},
    {"wavy_mesh_hidden_removed_40", nullptr, 40, 1, 0, 0, 0, 0, 60.0, 200.0, 1.0, -1, -1, -1, -1, 0, true},
    {"wavy_from_below_25", nullptr, 25, 1, 1, 0, 0, 0, -30.0, 120.0, 1.0, -1, -1, -1, -1, 0, true},
    {"wavy_folds_two_colours_60", nullptr, 60, 1, 1, 0, 0, 0, 80.0, 10.0, 4.0, 0x00D0D0L, 0xC00000L,
     0x000080L, 0x008000L, 1, true},
    {"wavy_contours_50", nullptr, 50, 1, 1, 1, 0, 1, 45.0, 30.0, 1.0, -1, -1, -1, -1, 0, true},
    {"hill_shaded_mesh_solid", "hill.dat", 0, 1, 1, 1, 0, 0, 45.0, 30.0, 1.0, -1, -1, -1, -1, 0, true},
    {"hill_mesh", "hill.dat", 0, 1, 0, 0, 0, 0, 45.0, 30.0, 1.0, -1, -1, -1, -1, 0, true},
    {"holes_shaded_mesh_solid", "holes.dat", 0, 1, 1, 1, 0, 0, 60.0, 30.0, 1.0, -1, -1, -1, -1, 0, true},
    // mesh shown through (hidden lines drawn): no fill, so no polygon
    {"wavy_mesh_hidden_shown_30", nullptr, 30, 1, 0, 0, 1, 0, 45.0, 30.0, 1.0, -1, -1, 0x000080L,
     0x008000L, 0, false},
    // shaded without mesh: nothing to outline
    {"wavy_shaded_only_30", nullptr, 30, 0, 1, 0, 0, 0, 45.0, 30.0, 1.0, -1, -1, -1, -1, 0, false},
};

INSTANTIATE_TEST_SUITE_P(Charts, OutlinedCells, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<OutlinedCase> &i) { return std::string(i.param.name); });

}  // namespace
