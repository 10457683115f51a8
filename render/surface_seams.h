/* The operations of other modules that the surface painter and the plot
 * area call: the bar and scatter cell kinds and the point painters. */
#ifndef ORV3D_SURFACE_SEAMS_H
#define ORV3D_SURFACE_SEAMS_H

#include "bars.h"
#include "points.h"

#endif
