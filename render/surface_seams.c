/* STAND-INS for operations of modules not built yet (bars, scatter points
 * and markers).  Each draws nothing, so a bar or scatter chart shows its
 * plot cube, axes and grid lines only.  When the module's own operation
 * arrives under the same name, its stand-in here is deleted. */
#include "surface_seams.h"

#include "graph.h"

/* STAND-IN (bars). */
void draw_bar(struct Orv3dGraph *g, int i, int j, int code) { (void)g; (void)i; (void)j; (void)code; }

/* STAND-IN (scatter markers with drop lines). */
void draw_scatter_node(struct Orv3dGraph *g, int i, int j, int code)
{
    (void)g; (void)i; (void)j; (void)code;
}

/* STAND-IN (points of point data, flat view). */
void draw_points_2d(struct Orv3dGraph *g) { (void)g; }
/* STAND-IN (markers of a flat scatter chart). */
void draw_grid_markers_2d(struct Orv3dGraph *g) { (void)g; }
/* STAND-IN (points of point data, three-dimensional view). */
void draw_points_3d(struct Orv3dGraph *g) { (void)g; }
