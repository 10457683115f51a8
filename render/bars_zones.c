/* Bars cut into zone bands at the contour levels, and the contour rings
 * around a bar. */
#include "bars.h"

#include "graph.h"
#include "levels.h"
#include "cstyle.h"

/* Writes z into all four corners of the caller's array, so c serves as scratch space: x and y
   survive, but the z left behind is that of the last level asked for. A caller may go from level
   to level with the same c and has nothing to restore in between. */
static void ring_at_level(Orv3dGraph *g, OrvBarCorners c, double z, OrvBarRing ring)
{
    int k;
    for (k = 0; k < 4; k++)
        c[k][2] = z;
    project_bar_ring(g, c, ring);
}

static void copy_ring(OrvBarRing to, const OrvBarRing from)
{
    int k;
    for (k = 0; k < 5; k++)
        to[k] = from[k];
}

/* The contour ring of level k: its edges under the side faces, or the
 * whole ring. */
static void contour_ring(Orv3dGraph *g, int k, int a, int b, OrvBarCorners c, int whole_ring)
{
    OrvBarRing ring;
    /* The projection comes before the test, so c is left at this level's z whether or not the
       level is drawn. */
    ring_at_level(g, c, g->levels[k], ring);
    if (!level_is_drawn(g, k))
        return;
    if (whole_ring)
        draw_procs.draw_lines2(g, ring, 5, ORV3D_COORD_ABSOLUTE);
    else
        draw_ring_edges(g, ring, a, b);
}

/* Both comparisons are strict: a level equal to the bar's foot or head gets no ring. With levels
   1, 2, 3 and a bar from 1 to 3, only level 2 is drawn. The z of corners is overwritten on the
   way. */
void draw_bar_contour_rings(Orv3dGraph *g, int a, int b, OrvBarCorners corners, double zl, double zu,
                            int whole_ring)
{
    int k;
    if (!g->levels)
        return;
    for (k = 0; k < g->level_count; k++)
        if (zl < g->levels[k] && g->levels[k] < zu)
            contour_ring(g, k, a, b, corners, whole_ring);
}

/* Band fills (modes 4, 6, 7, 12, 14, 15): the bottom cap in the lowest
 * zone, the band faces in their zones, the top cap in the top band's zone;
 * with rings, the contour ring at the base of every band but the lowest. */
static void fill_bands(Orv3dGraph *g, int a, int b, OrvBarCorners c, const OrvBarRing upper,
                       const OrvBarRing lower, double zl, double zu, int rings)
{
    OrvBarRing base, top;
    /* k is at once the zone of the current band and the index of the level that ends it. With
       levels 10, 20, 30, a bar from 12 to 25 and k0 = 1, the loop fills one band up to 20 in zone
       1, and the rest up to 25 is filled after the loop in zone 2. */
    int k0 = find_level_index(g, zl), k = k0;

    copy_ring(base, lower);
    select_zone_fill_color(g, k0);
    draw_bar_face(g, upper, base, ORV3D_BAR_BOTTOM, ORV3D_BAR_FILL);
    /* The null test must come first. Without levels the loop is skipped and the whole bar takes
       the colour of zone k0. */
    while (g->levels && k < g->level_count && g->levels[k] < zu) {
        ring_at_level(g, c, g->levels[k], top);
        select_zone_fill_color(g, k);
        draw_bar_face(g, top, base, a, ORV3D_BAR_FILL);
        draw_bar_face(g, top, base, b, ORV3D_BAR_FILL);
        /* Level k - 1 is the foot of band k. Its ring waits until the faces on both sides of it
           are filled, otherwise the upper band would paint over it. */
        if (rings && k > k0)
            contour_ring(g, k - 1, a, b, c, 0);
        copy_ring(base, top);
        k++;
    }
    /* The piece above the last level crossed; if none was crossed, base is still lower and this is
       the whole bar. */
    select_zone_fill_color(g, k);
    draw_bar_face(g, upper, base, a, ORV3D_BAR_FILL);
    draw_bar_face(g, upper, base, b, ORV3D_BAR_FILL);
    draw_bar_face(g, upper, base, ORV3D_BAR_TOP, ORV3D_BAR_FILL);
    if (rings && k > k0)
        contour_ring(g, k - 1, a, b, c, 0);
}

/* Mode 5: the bands outlined in their zone line colours. */
static void outline_bands(Orv3dGraph *g, int a, int b, OrvBarCorners c, const OrvBarRing upper,
                          const OrvBarRing lower, double zl, double zu)
{
    OrvBarRing base, top;
    int hidden = g->DRAW_HIDDEN_LINES != 0, k0 = find_level_index(g, zl), k = k0;

    /* The background faces must be painted before any line, since they would cover the outlines. */
    if (!hidden) {
        draw_bar_all_faces(g, upper, lower, a, b, ORV3D_BAR_BACKGROUND);
    } else {
        /* the verticals of faces 0 and 2 cover all four corners */
        a = 0;
        b = 2;
    }
    select_zone_line_color(g, k0);
    if (hidden) {
        draw_procs.draw_lines2(g, lower, 5, ORV3D_COORD_ABSOLUTE);
    } else {
        draw_ring_edges(g, lower, a, b);
        draw_bar_face(g, upper, lower, ORV3D_BAR_BOTTOM, ORV3D_BAR_OUTLINE);
    }
    copy_ring(base, lower);
    while (g->levels && k < g->level_count && g->levels[k] < zu) {
        ring_at_level(g, c, g->levels[k], top);
        select_zone_line_color(g, k);
        draw_bar_face(g, top, base, a, ORV3D_BAR_VERTICALS);
        draw_bar_face(g, top, base, b, ORV3D_BAR_VERTICALS);
        copy_ring(base, top);
        k++;
    }
    /* This colour also serves the upper ring and the top cap below. */
    select_zone_line_color(g, k);
    draw_bar_face(g, upper, base, a, ORV3D_BAR_VERTICALS);
    draw_bar_face(g, upper, base, b, ORV3D_BAR_VERTICALS);
    if (hidden) {
        draw_procs.draw_lines2(g, upper, 5, ORV3D_COORD_ABSOLUTE);
    } else {
        draw_ring_edges(g, upper, a, b);
        draw_bar_face(g, upper, lower, ORV3D_BAR_TOP, ORV3D_BAR_OUTLINE);
    }
}

/* Mode 13: zone-coloured band outlines with a contour ring at every band
 * boundary. */
static void outline_bands_with_rings(Orv3dGraph *g, int a, int b, OrvBarCorners c,
                                     const OrvBarRing upper, const OrvBarRing lower, double zl,
                                     double zu)
{
    OrvBarRing base, top;
    int k0 = find_level_index(g, zl), k = k0;

    draw_bar_all_faces(g, upper, lower, a, b, ORV3D_BAR_BACKGROUND);
    select_zone_line_color(g, k0);
    draw_ring_edges(g, lower, a, b);
    draw_bar_face(g, upper, lower, ORV3D_BAR_BOTTOM, ORV3D_BAR_OUTLINE);
    copy_ring(base, lower);
    while (g->levels && k < g->level_count && g->levels[k] < zu) {
        ring_at_level(g, c, g->levels[k], top);
        select_zone_line_color(g, k);
        draw_bar_face(g, top, base, a, ORV3D_BAR_VERTICALS);
        draw_bar_face(g, top, base, b, ORV3D_BAR_VERTICALS);
        /* The ring may change the line colour, so the zone colour is selected anew before the next
           verticals are drawn. */
        contour_ring(g, k, a, b, c, 0);
        copy_ring(base, top);
        k++;
    }
    select_zone_line_color(g, k);
    draw_bar_face(g, upper, base, a, ORV3D_BAR_VERTICALS);
    draw_bar_face(g, upper, base, b, ORV3D_BAR_VERTICALS);
    draw_ring_edges(g, upper, a, b);
    draw_bar_face(g, upper, lower, ORV3D_BAR_TOP, ORV3D_BAR_OUTLINE);
}

/* A mode without a case draws nothing. Modes 7 and 15 add the bar outline last, over the fills
   and, in mode 15, over the rings; rises matters only for the colour of that outline. */
void draw_bar_zone_modes(Orv3dGraph *g, int mode, int a, int b, OrvBarCorners corners,
                         const OrvBarRing upper, const OrvBarRing lower, double zl, double zu,
                         int rises)
{
    switch (mode) {
    case 4:
    case 6:
    case 7:
        fill_bands(g, a, b, corners, upper, lower, zl, zu, 0);
        if (mode == 7) {
            select_bar_mesh_color(g, rises);
            draw_bar_all_faces(g, upper, lower, a, b, ORV3D_BAR_OUTLINE);
        }
        break;
    case 5:
        outline_bands(g, a, b, corners, upper, lower, zl, zu);
        break;
    case 12:
    case 14:
    case 15:
        fill_bands(g, a, b, corners, upper, lower, zl, zu, 1);
        if (mode == 15) {
            set_fill_style(g, -1, -1);
            select_bar_mesh_color(g, rises);
            draw_bar_all_faces(g, upper, lower, a, b, ORV3D_BAR_OUTLINE);
        }
        break;
    case 13:
        outline_bands_with_rings(g, a, b, corners, upper, lower, zl, zu);
        break;
    default:
        break;
    }
}
