// The plot's clip is left off while the surface cells, skirts and base are
// drawn when nothing they draw reaches the clip's edge.  The picture must be
// the one the clipped walk gives, pixel for pixel, on every kind of chart:
// shaded, hidden-line and mesh-only fills, solid sides seen from above and
// below, holes, a chart zoomed past the plot's edge, labels, contours, and
// an enhanced metafile played back; and the clip must really be left off
// where it applies and kept where it does not.
#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

#include "gallery_fixture.h"
#include "output.h"
#include "surface.h"
#include "labels.h"
#include "textitem.h"

namespace {

int clips_removed;
void (*real_clip)(Orv3dGraph *, const Orv3dBox *);

void counting_clip(Orv3dGraph *g, const Orv3dBox *r)
{
    if (!r)
        clips_removed++;
    real_clip(g, r);
}

struct ClipCase {
    const char *name;
    const char *file;   // a sample data file, or null for the wavy surface
    int size;
    int mesh, shaded, solid, hidden, contours;
    double xrot, zrot;
    double scale;       // VIEW_SCALE with the view not normalised; 0 keeps the chart's
    bool label;         // a chart label on a node
    bool metafile;      // painted into an enhanced metafile, played back
    int host;           // drawn into a host's context at 1 / host of the picture's size (0: painted)
    bool unclipped;     // the walk leaves the clip off
};

class UnclippedWalk : public GalleryTest, public ::testing::WithParamInterface<ClipCase> {
protected:
    // The chart painted into an enhanced metafile on the picture's context,
    // then played back into the picture.
    void paint_through_metafile()
    {
        RECT frame = {0, 0, W, H};
        HDC edc = CreateEnhMetaFileA(dib.dc(), nullptr, nullptr, nullptr);
        ASSERT_NE(edc, nullptr);
        orv3d_prepare_dc(chart, edc);
        draw_chart(chart, ORV3D_CHANGE_ALL);
        orv3d_free_pens_and_brushes(chart);
        HENHMETAFILE emf = CloseEnhMetaFile(edc);
        orv3d_prepare_dc(chart, dib.dc());
        ASSERT_NE(emf, nullptr);
        PlayEnhMetaFile(dib.dc(), emf, &frame);
        DeleteEnhMetaFile(emf);
    }
    std::vector<DWORD> paint_pixels(int unclipped, bool metafile, int host, int *removed)
    {
        unclipped_walk = unclipped;
        real_clip = draw_procs.set_clip_rectangle;
        draw_procs.set_clip_rectangle = counting_clip;
        clips_removed = 0;
        dib.fill_raw(kUnpainted);
        if (metafile)
            paint_through_metafile();
        else if (host)
            EXPECT_EQ(1, Orv3dDrawToDCSaved(chart, dib.dc(), ORV3D_FORMAT_ENHMETAFILE, ORV3D_SCALE_TO_FIT, 0,
                                            0, W / host, H / host));
        else
            draw_chart(chart, ORV3D_CHANGE_ALL);
        GdiFlush();
        draw_procs.set_clip_rectangle = real_clip;
        unclipped_walk = 1;
        *removed = clips_removed;
        return dib.pixels();
    }
};

TEST_P(UnclippedWalk, SamePictureAsTheClippedWalk)
{
    const ClipCase &k = GetParam();
    if (k.file)
        read(k.file);
    else
        wavy_surface(k.size);
    Orv3dSetValues(chart, DRAW_MESH, k.mesh, DRAW_SHADED, k.shaded, SOLID_SURFACE, k.solid,
                   DRAW_HIDDEN_LINES, k.hidden, DRAW_CONTOURS, k.contours, XROTATION, k.xrot,
                   ZROTATION, k.zrot, 0);
    if (k.scale > 0.0) {
        chart->VIEW_NORMALIZED = 0;
        chart->VIEW_SCALE = k.scale;
    }
    if (k.label) {
        Orv3dTextItem *t = Orv3dTextCreate(chart);
        ASSERT_NE(t, nullptr);
        char *lines[] = {(char *)"Node 5, 5", nullptr};
        Orv3dTextSetValues(t, TEXT_STRINGS, lines, TEXT_ATTACH_METHOD, 0, TEXT_ATTACH_INDEX_X, 5,
                           TEXT_ATTACH_INDEX_Y, 5, TEXT_LINE_SHOW, 1, TEXT_BORDER, 4, 0);
    }
    int clipped_removals = 0, removals = 0;
    std::vector<DWORD> clipped = paint_pixels(0, k.metafile, k.host, &clipped_removals);
    std::vector<DWORD> walk = paint_pixels(1, k.metafile, k.host, &removals);
    dib.save_bmp(std::string("unclipped_") + k.name + ".bmp");
    int differ = 0, first = -1, painted = 0;
    for (size_t n = 0; n < clipped.size(); n++) {
        if (clipped[n] != walk[n]) {
            if (first < 0)
                first = static_cast<int>(n);
            differ++;
        }
        painted += walk[n] != kUnpainted;
    }
    EXPECT_GT(painted, W * H / 2 / (k.host ? k.host * k.host : 1));
    EXPECT_EQ(differ, 0) << "first at (" << (first % W) << ", " << (first / W) << ")";
    // the walk adds one removal of the clip (and sets it again) where it applies
    if (k.unclipped)
        EXPECT_EQ(removals, clipped_removals + 1);
    else
        EXPECT_EQ(removals, clipped_removals);
}

const ClipCase kCases[] = {
    // name, file, size, mesh, shaded, solid, hidden, contours, xrot, zrot, scale, label, metafile,
    // host, leaves the clip off
    {"wavy_shaded_mesh_solid_200", nullptr, 200, 1, 1, 1, 0, 0, 45.0, 30.0, 0.0, false, false, 0, true},
    {"wavy_shaded_mesh_60", nullptr, 60, 1, 1, 0, 0, 0, 45.0, 30.0, 0.0, false, false, 0, true},
    {"wavy_shaded_only_solid_40", nullptr, 40, 0, 1, 1, 0, 0, 60.0, 200.0, 0.0, false, false, 0, true},
    {"wavy_mesh_hidden_removed_40", nullptr, 40, 1, 0, 0, 0, 0, 60.0, 200.0, 0.0, false, false, 0, true},
    {"wavy_from_below_solid_25", nullptr, 25, 1, 1, 1, 0, 0, -30.0, 120.0, 0.0, false, false, 0, true},
    {"hill_shaded_mesh_solid", "hill.dat", 0, 1, 1, 1, 0, 0, 45.0, 30.0, 0.0, false, false, 0, true},
    {"holes_shaded_mesh_solid", "holes.dat", 0, 1, 1, 1, 0, 0, 60.0, 30.0, 0.0, false, false, 0, true},
    {"holes_from_below", "holes.dat", 0, 1, 1, 1, 0, 0, -40.0, 50.0, 0.0, false, false, 0, true},
    {"wavy_metafile_30", nullptr, 30, 1, 1, 1, 0, 0, 45.0, 30.0, 0.0, false, true, 0, true},
    // a host's context scaled by its mapping: the clip stays
    {"wavy_host_context_a_third", nullptr, 60, 1, 1, 1, 0, 0, 45.0, 30.0, 0.0, false, false, 3, false},
    {"wavy_host_context_whole", nullptr, 60, 1, 1, 1, 0, 0, 45.0, 30.0, 0.0, false, false, 1, false},
    // cells past the plot's edge: the clip cuts them
    {"wavy_zoomed_past_the_edge_40", nullptr, 40, 1, 1, 1, 0, 0, 45.0, 30.0, 3.0, false, false, 0, false},
    {"wavy_zoomed_inside_40", nullptr, 40, 1, 1, 1, 0, 0, 45.0, 30.0, 0.5, false, false, 0, true},
    // labels and contour lines may reach past the cells
    {"wavy_label_30", nullptr, 30, 1, 1, 1, 0, 0, 45.0, 30.0, 0.0, true, false, 0, false},
    {"wavy_contours_30", nullptr, 30, 1, 1, 1, 0, 1, 45.0, 30.0, 0.0, false, false, 0, false},
};

INSTANTIATE_TEST_SUITE_P(Charts, UnclippedWalk, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ClipCase> &i) { return std::string(i.param.name); });

}  // namespace
