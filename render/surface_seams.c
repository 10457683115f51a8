/* The bar and scatter cell kinds and the point painters now live in their
 * own modules (bars*.c, points.c); nothing stands in for them here. */
#include "surface_seams.h"
