/* Conditions and helpers shared by the text renderers (not for callers). */
#ifndef ORV3D_TEXT_INTERNAL_H
#define ORV3D_TEXT_INTERNAL_H

#include <windows.h>

#include "graph.h"
#include "text.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The chart is three-dimensional: bars, or a mesh or shaded surface. */
int text_chart_is_3d(const Orv3dGraph *g);
/* Text follows the projection: FONT_ROTATION set, or a 3-D chart. */
int text_follows_projection(const Orv3dGraph *g);
/* No drawing context, or one that records a metafile: GDI answers no
 * questions about it, so measuring happens on a screen context. */
int text_needs_screen_dc(const Orv3dGraph *g);
/* Plane point through the matrix without rounding (full perspective). */
void text_project_exact(const double *m, double x, double y, double *dx, double *dy);
/* A device coordinate from a transformed double: +0.5 and truncation,
 * held within +-2^30 so that the conversion is always defined. */
int text_device_coord(double v);

#ifdef __cplusplus
}
#endif

#endif
