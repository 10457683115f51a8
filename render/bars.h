/* Bars: the cell kind of a bar chart.  One box per grid node (fixed
 * placement) or per grid cell (histogram placement) standing on the z
 * origin plane, drawn face by face, back to front, in the paint mode. */
#ifndef ORV3D_BARS_H
#define ORV3D_BARS_H

#include "drawops.h"

#ifdef __cplusplus
extern "C" {
#endif

struct Orv3dGraph;
struct Orv3dCellColor;

/* Corners of a bar in data coordinates (x, y, z, w): c0 (x high, y low),
 * c1 (x low, y low), c2 (x low, y high), c3 (x high, y high). */
typedef double OrvBarCorners[4][4];

/* A ring: the four corners projected at one z, then c0 again. */
typedef Orv3dDevPoint OrvBarRing[5];

/* Faces: 0 low x (c1, c2), 1 high y (c2, c3), 2 high x (c3, c0),
 * 3 low y (c0, c1), 4 top cap, 5 bottom cap; negative for none. */
#define ORV3D_BAR_TOP    4
#define ORV3D_BAR_BOTTOM 5

/* Face styles. */
#define ORV3D_BAR_OUTLINE    0
#define ORV3D_BAR_FILL       1
#define ORV3D_BAR_BACKGROUND 2
#define ORV3D_BAR_VERTICALS  3

/* The cell kind: bar (i, j) with its walk code. */
void draw_bar(struct Orv3dGraph *g, int i, int j, int code);

/* The footprint's x and y (z left 0, w 1).  Returns 0 when (i, j) has no
 * bar: outside the grid, or the last node of a histogram axis. */
int  bar_footprint(struct Orv3dGraph *g, int i, int j, OrvBarCorners corners);
/* The ring of the corners at the z they carry. */
void project_bar_ring(struct Orv3dGraph *g, OrvBarCorners corners, OrvBarRing ring);
/* The faces of bar (i, j) in the chart's paint mode; ring_v is the ring
 * at the bar's value, ring_o the one at the z origin. */
void draw_bar_faces(struct Orv3dGraph *g, int i, int j, int a, int b, OrvBarCorners corners,
                    const OrvBarRing ring_v, const OrvBarRing ring_o);
/* One face between the upper and the lower ring; a cap only when it
 * faces the viewer. */
void draw_bar_face(struct Orv3dGraph *g, const OrvBarRing upper, const OrvBarRing lower,
                   int face, int style);
/* Top cap, bottom cap, side face a, side face b in one style. */
void draw_bar_all_faces(struct Orv3dGraph *g, const OrvBarRing upper, const OrvBarRing lower,
                        int a, int b, int style);
/* The ring's edges under side faces a and b. */
void draw_ring_edges(struct Orv3dGraph *g, const OrvBarRing ring, int a, int b);
/* The plain fill: the cell colour of the record when it has one, else the
 * top or bottom surface colour. */
void fill_bar_plain(struct Orv3dGraph *g, const OrvBarRing upper, const OrvBarRing lower, int a,
                    int b, int rises, const struct Orv3dCellColor *record);

/* The cell colour record of bar (i, j): the last record of XY_COLORS whose
 * indices match (-1 matches every index); null when none does. */
const struct Orv3dCellColor *bar_cell_color(struct Orv3dGraph *g, int i, int j);
/* The side faces turned toward the eye for a walk code; 0 for a code
 * outside 1 .. 9. */
int  bar_side_faces(int code, int *a, int *b);

/* The zone-band and contour-ring modes (4 .. 15, zones or contours set). */
void draw_bar_zone_modes(struct Orv3dGraph *g, int mode, int a, int b, OrvBarCorners corners,
                         const OrvBarRing upper, const OrvBarRing lower, double zl, double zu,
                         int rises);
void draw_bar_contour_rings(struct Orv3dGraph *g, int a, int b, OrvBarCorners corners,
                            double zl, double zu, int whole_ring);
/* The mesh colour of a rising or hanging bar. */
void select_bar_mesh_color(struct Orv3dGraph *g, int rises);

#ifdef __cplusplus
}
#endif
#endif
