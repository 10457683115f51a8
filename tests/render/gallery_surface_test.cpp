// A gallery of surface, zone and contour charts with their legends, titles,
// borders and projections, painted whole through the chart paint into a
// 480 x 360 DIB section and written as BMP files into the build folder for
// looking at.  Each case checks that something was painted inside the plot
// rectangle; the cases that show a feature of their own (compare) are also
// compared with their reviewed baseline pictures in tests/baseline.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "gallery_fixture.h"

namespace {

// Takes surface charts through a fixed sequence: read() loads the data, zone_plane() may add a
// second grid, title() and footer() set the texts, flat() may switch to the flat view, and a last
// attribute call comes before paint() or compare(). No case sets TYPE, so the chart keeps the type
// it has from the fixture. Both endings put gal_surf_ before the name, which keeps these pictures
// apart from those of the bar gallery. Names must differ between cases, or one picture would
// overwrite another.
struct SurfaceGallery : GalleryTest {
    // Zone values over the hill's 21 x 21 grid: a tilted plane.
    void zone_plane()
    {
        // The size has to agree with hill.dat, so the tests that call this read that file and
        // neither of the others.
        extra = Orv3dMakeGridData(21, 21, 1e308, 0.3, 0.3, -3.0, -3.0, 1);
        ASSERT_NE(extra, nullptr);
        // The plane falls to 0 - 5 = -5 at [0][20] and rises to 10 - 0 = 10 at [20][0]. It does
        // not follow the hill's height, so zones wrongly taken from the surface would look
        // different.
        for (int i = 0; i < 21; i++)
            for (int j = 0; j < 21; j++)
                extra->grid.values[i][j] = i * 0.5 - j * 0.25;
        // Sets the zone values beside the surface data: the heights still come from the file that
        // was read.
        Orv3dSetValues(chart, ZONE_DATA, extra, 0);
    }
    // Clears just the two switches that make a 3-D picture. Zones or contours must be asked for as
    // well, or the flat view is not drawn; each caller does so in its next attribute call.
    void flat() { Orv3dSetValues(chart, DRAW_MESH, 0, DRAW_SHADED, 0, 0); }
    void paint(const char *name) { paint_and_check(std::string("gal_surf_") + name + ".bmp", kPlotMiddle, 2); }
    void compare(const char *name) { paint_and_compare(std::string("gal_surf_") + name, kPlotMiddle, 2); }
};

}  // namespace

// ---- surface styles in 3-D ----------------------------------------------------------

TEST_F(SurfaceGallery, HillMesh)
{
    read("hill.dat");
    title("Mesh");
    // With SOLID_SURFACE, mesh and shading all given, the picture does not hang on the defaults
    // for them.
    Orv3dSetValues(chart, DRAW_MESH, 1, DRAW_SHADED, 0, SOLID_SURFACE, 0, 0);
    compare("hill_mesh");
}

TEST_F(SurfaceGallery, HillShaded)
{
    read("hill.dat");
    title("Shaded");
    Orv3dSetValues(chart, DRAW_MESH, 0, DRAW_SHADED, 1, 0);
    paint("hill_shaded");
}

TEST_F(SurfaceGallery, HillShadedMeshSolid)
{
    read("hill.dat");
    title("Shaded, mesh, solid");
    // The solid counterpart of the mesh case above, with the shading and SOLID_SURFACE switched
    // on.
    Orv3dSetValues(chart, DRAW_MESH, 1, DRAW_SHADED, 1, SOLID_SURFACE, 1, 0);
    compare("hill_shaded_mesh_solid");
}

TEST_F(SurfaceGallery, HolesShadedMesh)
{
    read("holes.dat");
    title("Holes, shaded with mesh");
    // The angles are doubles and must be written so, since the variadic call would pass a plain 60
    // as an int.
    Orv3dSetValues(chart, DRAW_MESH, 1, DRAW_SHADED, 1, SOLID_SURFACE, 1, XROTATION, 60.0,
                   ZROTATION, 30.0, 0);
    compare("holes_shaded_mesh");
}

TEST_F(SurfaceGallery, IrgridMesh)
{
    read("irgrid.dat");
    title("Irregular grid, mesh");
    Orv3dSetValues(chart, DRAW_MESH, 1, DRAW_SHADED, 0, 0);
    paint("irgrid_mesh");
}

// ---- extra and contours in 3-D --------------------------------------------------------

TEST_F(SurfaceGallery, HillShadedZonesContours)
{
    read("hill.dat");
    title("Shaded extra, contours");
    // Turns on mesh, shading, zones and contours together, so the baseline also pins how they lie
    // over each other.
    Orv3dSetValues(chart, DRAW_MESH, 1, DRAW_SHADED, 1, DRAW_ZONES, 1, DRAW_CONTOURS, 1, 0);
    compare("hill_extra_contours");
}

TEST_F(SurfaceGallery, HillShadedZonesCells)
{
    read("hill.dat");
    title("Zones by cells");
    // ZONE_METHOD 1 colours whole cells. The mesh is off, so no mesh lines cover the cell borders.
    Orv3dSetValues(chart, DRAW_MESH, 0, DRAW_SHADED, 1, DRAW_ZONES, 1, ZONE_METHOD, 1, 0);
    compare("hill_extra_cells");
}

TEST_F(SurfaceGallery, HillMeshZones)
{
    read("hill.dat");
    title("Mesh in zone colours");
    // With shading off there are no filled faces to colour, so the zones show in the mesh lines.
    Orv3dSetValues(chart, DRAW_MESH, 1, DRAW_SHADED, 0, DRAW_ZONES, 1, 0);
    paint("hill_mesh_extra");
}

TEST_F(SurfaceGallery, HolesShadedZones)
{
    read("holes.dat");
    title("Holes, extra");
    Orv3dSetValues(chart, DRAW_MESH, 1, DRAW_SHADED, 1, DRAW_ZONES, 1, DRAW_CONTOURS, 1,
                   SOLID_SURFACE, 1, 0);
    paint("holes_extra");
}

TEST_F(SurfaceGallery, IrgridShadedZones)
{
    read("irgrid.dat");
    title("Irregular grid, extra");
    Orv3dSetValues(chart, DRAW_MESH, 1, DRAW_SHADED, 1, DRAW_ZONES, 1, DRAW_CONTOURS, 1, 0);
    paint("irgrid_extra");
}

TEST_F(SurfaceGallery, HillZoneData)
{
    read("hill.dat");
    zone_plane();
    title("Zones of other data");
    // Contours are on too, so the picture shows zones and lines while a second grid is attached.
    Orv3dSetValues(chart, DRAW_MESH, 0, DRAW_SHADED, 1, DRAW_ZONES, 1, DRAW_CONTOURS, 1, 0);
    compare("hill_zone_data");
}

// ---- flat view ---------------------------------------------------------------------------

TEST_F(SurfaceGallery, HillFlatZonesContours)
{
    read("hill.dat");
    title("Flat extra and contours");
    flat();
    // flat() has already cleared mesh and shading, and this call leaves them alone; setting either
    // again here would bring back the 3-D view.
    Orv3dSetValues(chart, DRAW_ZONES, 1, DRAW_CONTOURS, 1, 0);
    compare("hill_flat_extra");
}

TEST_F(SurfaceGallery, HillFlatZonesCells)
{
    read("hill.dat");
    title("Flat extra by cells");
    flat();
    Orv3dSetValues(chart, DRAW_ZONES, 1, ZONE_METHOD, 1, 0);
    paint("hill_flat_cells");
}

TEST_F(SurfaceGallery, HillFlatContoursOnly)
{
    read("hill.dat");
    title("Flat contours");
    flat();
    // Zones are switched off by name, so the contours alone meet the condition for a flat view.
    Orv3dSetValues(chart, DRAW_ZONES, 0, DRAW_CONTOURS, 1, 0);
    compare("hill_flat_contours");
}

TEST_F(SurfaceGallery, HolesFlatZones)
{
    read("holes.dat");
    title("Holes, flat extra");
    flat();
    Orv3dSetValues(chart, DRAW_ZONES, 1, DRAW_CONTOURS, 1, 0);
    paint("holes_flat_extra");
}

TEST_F(SurfaceGallery, IrgridFlatZones)
{
    read("irgrid.dat");
    title("Irregular grid, flat");
    flat();
    Orv3dSetValues(chart, DRAW_ZONES, 1, DRAW_CONTOURS, 1, 0);
    compare("irgrid_flat_extra");
}

TEST_F(SurfaceGallery, IrgridFlatCells)
{
    read("irgrid.dat");
    title("Irregular grid, flat cells");
    flat();
    // An irregular grid has cells of unequal size, which the cell method has to fill without gaps
    // or overlaps.
    Orv3dSetValues(chart, DRAW_ZONES, 1, ZONE_METHOD, 1, 0);
    paint("irgrid_flat_cells");
}

TEST_F(SurfaceGallery, HillFlatZoneData)
{
    read("hill.dat");
    zone_plane();
    title("Flat extra of other data");
    flat();
    Orv3dSetValues(chart, DRAW_ZONES, 1, DRAW_CONTOURS, 1, 0);
    paint("hill_flat_zone_data");
}

// ---- projections -------------------------------------------------------------------------

TEST_F(SurfaceGallery, HillProjectFloor)
{
    read("hill.dat");
    title("Floor projection");
    // DRAW_ZONES and DRAW_CONTOURS are not set here: a projection is asked for by its own
    // attribute.
    Orv3dSetValues(chart, DRAW_MESH, 1, DRAW_SHADED, 0, PROJECT_ZMIN, 3, 0);
    paint("hill_project_floor");
}

TEST_F(SurfaceGallery, HillProjectCeiling)
{
    read("hill.dat");
    title("Ceiling contours");
    Orv3dSetValues(chart, DRAW_MESH, 0, DRAW_SHADED, 1, PROJECT_ZMAX, 1, XROTATION, 60.0, 0);
    paint("hill_project_ceiling");
}

TEST_F(SurfaceGallery, HolesProjectBoth)
{
    read("holes.dat");
    title("Floor extra, ceiling lines");
    // Floor and ceiling are set apart from each other: 2 puts zones on the floor, 1 puts lines on
    // the ceiling.
    Orv3dSetValues(chart, DRAW_MESH, 1, DRAW_SHADED, 0, PROJECT_ZMIN, 2, PROJECT_ZMAX, 1, 0);
    paint("holes_project_both");
}

// ---- legends, titles, borders, colours ---------------------------------------------------

TEST_F(SurfaceGallery, LegendSteppedEast)
{
    read("hill.dat");
    title("Stepped legend, east");
    // Style 1 is the stepped legend and anchor 1 is east; the next case changes the style to 2,
    // continuous, and keeps the anchor.
    Orv3dSetValues(chart, DRAW_SHADED, 1, DRAW_ZONES, 1, LEGEND_SHOW, 1, LEGEND_STYLE, 1,
                   LEGEND_ANCHOR, 1, LEGEND_BORDER, 4, LEGEND_BORDER_WIDTH, 1, 0);
    compare("legend_stepped_east");
}

TEST_F(SurfaceGallery, LegendContinuousEast)
{
    read("hill.dat");
    title("Continuous legend, east");
    Orv3dSetValues(chart, DRAW_SHADED, 1, DRAW_ZONES, 1, LEGEND_SHOW, 1, LEGEND_STYLE, 2,
                   LEGEND_ANCHOR, 1, 0);
    compare("legend_continuous_east");
}

TEST_F(SurfaceGallery, LegendContinuousSouthHorizontal)
{
    read("hill.dat");
    title("Continuous legend, south");
    flat();
    // Anchor 32 is south, and orientation 2 lays the legend out horizontally.
    Orv3dSetValues(chart, DRAW_ZONES, 1, DRAW_CONTOURS, 1, LEGEND_SHOW, 1, LEGEND_STYLE, 2,
                   LEGEND_ANCHOR, 32, LEGEND_ORIENTATION, 2, 0);
    compare("legend_continuous_south");
}

TEST_F(SurfaceGallery, LegendSteppedNorthHorizontal)
{
    read("irgrid.dat");
    title("Stepped legend, north");
    flat();
    // Anchor 16 is north, the side where the header may also need room.
    Orv3dSetValues(chart, DRAW_ZONES, 1, LEGEND_SHOW, 1, LEGEND_STYLE, 1, LEGEND_ANCHOR, 16,
                   LEGEND_ORIENTATION, 2, LEGEND_BORDER, 3, LEGEND_BORDER_WIDTH, 3, 0);
    compare("legend_stepped_north");
}

TEST_F(SurfaceGallery, LegendContourLines)
{
    read("hill.dat");
    title("Contour-line legend");
    // Neither zones nor shading are on, so the legend has contour lines to explain and no filled
    // colours.
    Orv3dSetValues(chart, DRAW_MESH, 1, DRAW_SHADED, 0, DRAW_CONTOURS, 1, LEGEND_SHOW, 1,
                   LEGEND_ANCHOR, 1, 0);
    paint("legend_contour_lines");
}

TEST_F(SurfaceGallery, LegendMeshZones)
{
    read("hill.dat");
    title("Zone-mesh legend");
    // Same as the contour-line case but with zones in place of contours, so the legend describes
    // mesh colours.
    Orv3dSetValues(chart, DRAW_MESH, 1, DRAW_SHADED, 0, DRAW_ZONES, 1, LEGEND_SHOW, 1,
                   LEGEND_ANCHOR, 1, 0);
    compare("legend_mesh_extra");
}

TEST_F(SurfaceGallery, TitlesBordersColours)
{
    read("hill.dat");
    title("Raised header");
    footer("Sunken footer");
    // Header border 1 is raised and footer border 2 sunken, as their texts say. The four
    // backgrounds and borders set here each have their own value, so a mix-up between areas shows
    // in the baseline.
    Orv3dSetValues(chart, DRAW_MESH, 1, DRAW_SHADED, 1, HEADER_BORDER, 1, HEADER_BORDER_WIDTH, 3,
                   FOOTER_BORDER, 2, FOOTER_BORDER_WIDTH, 3, HEADER_BACKGROUND_COLOR, 0xC0FFC0L,
                   BACKGROUND_COLOR, 0xE0E0FFL, GRAPH_BACKGROUND_COLOR, 0xFFF0E0L, GRAPH_BORDER, 4,
                   BORDER, 9, BORDER_WIDTH, 4, 0);
    compare("titles_borders");
}

TEST_F(SurfaceGallery, BorderStylesEtchedFrame)
{
    read("holes.dat");
    title("Etched header");
    footer("Frame footer");
    flat();
    // Border 5 is etched and 8 a frame. The header, footer, legend, graph and chart each get a
    // different kind, so one baseline covers five of them.
    Orv3dSetValues(chart, DRAW_ZONES, 1, DRAW_CONTOURS, 1, HEADER_BORDER, 5, HEADER_BORDER_WIDTH, 2,
                   FOOTER_BORDER, 8, FOOTER_BORDER_WIDTH, 2, BACKGROUND_COLOR, 0xC0C0C0L,
                   GRAPH_BORDER, 2, LEGEND_SHOW, 1, LEGEND_BORDER, 6, LEGEND_BORDER_WIDTH, 2,
                   BORDER, 3, BORDER_WIDTH, 4, 0);
    compare("border_styles");
}

// ---- more views and legend settings --------------------------------------------------------

TEST_F(SurfaceGallery, HillTopViewShadedZones)
{
    read("hill.dat");
    title("Top view, shaded extra");
    // At 90 degrees the eye looks straight down, yet this is still the 3-D path, because mesh and
    // shading are on.
    Orv3dSetValues(chart, DRAW_MESH, 1, DRAW_SHADED, 1, DRAW_ZONES, 1, XROTATION, 90.0,
                   ZROTATION, 0.0, 0);
    paint("hill_top_view");
}

TEST_F(SurfaceGallery, IrgridSideViewMesh)
{
    read("irgrid.dat");
    title("Side view, mesh and contours");
    // At 0 degrees the surface is seen edge on, the opposite extreme to the top view.
    Orv3dSetValues(chart, DRAW_MESH, 1, DRAW_SHADED, 0, DRAW_CONTOURS, 1, XROTATION, 0.0,
                   ZROTATION, 0.0, 0);
    paint("irgrid_side_view");
}

TEST_F(SurfaceGallery, LegendFromFloorZonesTitled)
{
    read("hill.dat");
    title("Mesh, floor extra, legend title");
    // The cast only drops const from a literal, so the text may be read through t but not written.
    char *t = const_cast<char *>("Height");
    // DRAW_ZONES is not set; the zones that the legend shows are those projected onto the floor.
    Orv3dSetValues(chart, DRAW_MESH, 1, DRAW_SHADED, 0, PROJECT_ZMIN, 2, LEGEND_STYLE, 1,
                   LEGEND_TITLE, t, LEGEND_BACKGROUND_COLOR, 0xE0FFFFL, LEGEND_BORDER, 1,
                   LEGEND_BORDER_WIDTH, 2, 0);
    paint("legend_floor_titled");
}

TEST_F(SurfaceGallery, LegendContinuousEastHorizontal)
{
    read("irgrid.dat");
    title("Continuous, east, horizontal");
    flat();
    // A horizontal legend at the east side, where the other east cases leave the orientation
    // alone.
    Orv3dSetValues(chart, DRAW_ZONES, 1, LEGEND_STYLE, 2, LEGEND_ANCHOR, 1,
                   LEGEND_ORIENTATION, 2, 0);
    paint("legend_continuous_east_horizontal");
}

TEST_F(SurfaceGallery, HolesFlatCellsNorthLegend)
{
    read("holes.dat");
    title("Holes, flat cells");
    footer("Footer");
    flat();
    Orv3dSetValues(chart, DRAW_ZONES, 1, ZONE_METHOD, 1, DRAW_CONTOURS, 1, LEGEND_ANCHOR, 16,
                   LEGEND_STYLE, 1, LEGEND_ORIENTATION, 2, DATA_AREA_BACKGROUND_COLOR, 0x404040L, 0);
    paint("holes_flat_cells_north");
}

TEST_F(SurfaceGallery, WideFrameBorders)
{
    read("hill.dat");
    title("Frame in, 8");
    footer("Shadow, 3");
    flat();
    // Header border 7 with width 8 and footer border 3 with width 3 match their texts. Wide
    // borders take space from the layout, so this case strains it on all parts at once.
    Orv3dSetValues(chart, DRAW_ZONES, 1, HEADER_BORDER, 7, HEADER_BORDER_WIDTH, 8,
                   HEADER_BACKGROUND_COLOR, 0xFFE0C0L, FOOTER_BORDER, 3, FOOTER_BORDER_WIDTH, 3,
                   GRAPH_BORDER, 8, GRAPH_BORDER_WIDTH, 6, GRAPH_BACKGROUND_COLOR, 0xD0D0D0L,
                   LEGEND_BORDER, 9, LEGEND_BORDER_WIDTH, 5, LEGEND_STYLE, 1,
                   BORDER, 5, BORDER_WIDTH, 6, BACKGROUND_COLOR, 0x80C0C0L, 0);
    paint("wide_frame_borders");
}

TEST_F(SurfaceGallery, HillFromBelowProjections)
{
    read("hill.dat");
    title("From below, floor and ceiling");
    // A negative x rotation puts the eye below the cube. The ceiling then lies behind the data and
    // the floor in front of it, the reverse of the view from above, so both projections are asked
    // for.
    Orv3dSetValues(chart, DRAW_MESH, 1, DRAW_SHADED, 1, PROJECT_ZMIN, 3, PROJECT_ZMAX, 3,
                   XROTATION, -30.0, ZROTATION, 30.0, 0);
    compare("hill_below_projections");
}

TEST_F(SurfaceGallery, HillMeshZoneData)
{
    read("hill.dat");
    zone_plane();
    title("Mesh extra of other data");
    // Combines zones by cells, the second grid and a ceiling projection on a surface drawn as mesh
    // alone.
    Orv3dSetValues(chart, DRAW_MESH, 1, DRAW_SHADED, 0, DRAW_ZONES, 1, ZONE_METHOD, 1,
                   PROJECT_ZMAX, 2, XROTATION, 30.0, 0);
    paint("hill_mesh_zone_data");
}

TEST_F(SurfaceGallery, IrgridSolidCeilingZones)
{
    read("irgrid.dat");
    title("Solid, ceiling extra");
    Orv3dSetValues(chart, DRAW_MESH, 0, DRAW_SHADED, 1, SOLID_SURFACE, 1, PROJECT_ZMAX, 3,
                   XROTATION, 60.0, ZROTATION, 120.0, 0);
    paint("irgrid_solid_ceiling");
}

TEST_F(SurfaceGallery, HolesMeshColouredBackgrounds)
{
    read("holes.dat");
    title("Mesh over coloured backgrounds");
    // Chart, graph and data area get three different backgrounds, so it can be seen where each one
    // ends behind an open mesh.
    Orv3dSetValues(chart, DRAW_MESH, 1, DRAW_SHADED, 0, BACKGROUND_COLOR, 0xD0FFFFL,
                   GRAPH_BACKGROUND_COLOR, 0xFFE0E0L, DATA_AREA_BACKGROUND_COLOR, 0xC0C0C0L,
                   XROTATION, 50.0, ZROTATION, 200.0, 0);
    paint("holes_mesh_backgrounds");
}

TEST_F(SurfaceGallery, IrgridFlatColouredBackgrounds)
{
    read("irgrid.dat");
    title("Flat contours over coloured backgrounds");
    flat();
    // The flat counterpart of the case above, with a fourth background for the legend.
    Orv3dSetValues(chart, DRAW_CONTOURS, 1, BACKGROUND_COLOR, 0xD0FFFFL, GRAPH_BACKGROUND_COLOR,
                   0xFFE0E0L, DATA_AREA_BACKGROUND_COLOR, 0xFFFFFFL, LEGEND_BACKGROUND_COLOR, 0xC0FFC0L,
                   LEGEND_BORDER, 4, LEGEND_BORDER_WIDTH, 1, 0);
    paint("irgrid_flat_backgrounds");
}

TEST_F(SurfaceGallery, ManyLevelsSteppedSouthWest)
{
    read("hill.dat");
    title("40 levels, legend south-west");
    flat();
    // Anchors add up: 34 is 32 for south plus 2 for west. Forty levels make a stepped legend long,
    // which tests how its entries fit the height.
    Orv3dSetValues(chart, DRAW_ZONES, 1, NUM_DISTN_LEVELS, 40, LEGEND_STYLE, 1, LEGEND_ANCHOR, 34, 0);
    paint("many_levels_southwest");
}

TEST_F(SurfaceGallery, ManyLevelsContinuousNorthEast)
{
    read("hill.dat");
    title("40 levels, continuous north-east");
    char *t = const_cast<char *>("Value");
    // Anchor 17 is 16 for north plus 1 for east. The same 40 levels now go into a continuous
    // legend with a title, which has to share the space with them.
    Orv3dSetValues(chart, DRAW_SHADED, 1, DRAW_ZONES, 1, NUM_DISTN_LEVELS, 40, LEGEND_STYLE, 2,
                   LEGEND_ANCHOR, 17, LEGEND_TITLE, t, LEGEND_BORDER, 2, LEGEND_BORDER_WIDTH, 2, 0);
    paint("many_levels_northeast");
}

TEST_F(SurfaceGallery, HolesMeshZones)
{
    read("holes.dat");
    title("Holes, mesh in zone colours");
    // Holes must leave gaps in the coloured mesh; no contours or shading are on to hide a line
    // drawn across one.
    Orv3dSetValues(chart, DRAW_MESH, 1, DRAW_SHADED, 0, DRAW_ZONES, 1, XROTATION, 70.0,
                   ZROTATION, 20.0, 0);
    paint("holes_mesh_extra");
}

TEST_F(SurfaceGallery, HolesShadedContoursNoZones)
{
    read("holes.dat");
    title("Holes, shaded with contour lines");
    // The same view as the case before, but shaded with contour lines and no mesh, so the two
    // pictures can be held side by side.
    Orv3dSetValues(chart, DRAW_MESH, 0, DRAW_SHADED, 1, DRAW_CONTOURS, 1, XROTATION, 70.0,
                   ZROTATION, 20.0, 0);
    paint("holes_shaded_contours");
}
