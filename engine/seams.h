/*
 * seams.h -- the operations the update pass and the paint call from other
 * modules (layout, chart labels, contour levels and contours, the plot
 * area), and stand-ins for those whose full form is built later (none
 * remain now).  A stand-in does the least its caller needs (see seams.c);
 * the full operation takes the same name and replaces it.
 */
#ifndef ORV3D_SEAMS_H
#define ORV3D_SEAMS_H

#include "layout.h"
#include "labels.h"
#include "levels.h"
#include "contour.h"
#include "plotarea.h"
#include "legend.h"

#ifdef __cplusplus
extern "C" {
#endif

struct Orv3dGraph;

#ifdef __cplusplus
}
#endif

#endif /* ORV3D_SEAMS_H */
