/* Picking and coordinate mapping: the region of a window point, the data
 * coordinates and the drawn data value under it, and the window point of a
 * data point or of a grid node or series point.  The four workers behind
 * the engine's entry points are declared in entry.h. */
#ifndef ORV3D_PICK_H
#define ORV3D_PICK_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

struct Orv3dGraph;

/* Rejected nodes the visible-node search tries at most before it gives up. */
#define ORV3D_PICK_MAX_REJECTIONS 4096

/* The region of a window point (ORV3D_REGION_* of entry.h); rectangles
 * hold x <= px < x + width and y <= py < y + height. */
int hit_region(struct Orv3dGraph *g, int px, int py);
/* The visible node nearest to the pixel inside the plot rectangle (ties:
 * the last in index order).  1 when found, with its row (x index or
 * series), column (y index or point) and squared pixel distance. */
int nearest_node(struct Orv3dGraph *g, int px, int py, int *row, int *column, int64_t *distance2);
/* Walks the ray eye -> target (cube coordinates) across the visible cells
 * and bars; 1 when it meets the surface or a bar, with the hit point (cube
 * coordinates), the cell's or bar's indices and t along the ray. */
int pick_surface_point(struct Orv3dGraph *g, const double eye[3], const double target[3],
                       double hit[3], int *xi, int *yi, double *t);
/* z at (x, y) inside grid cell (i, j), bilinear over its four corners. */
double orv3d_bilinear_z(struct Orv3dGraph *g, int i, int j, double x, double y);
/* The scatter series whose legend entry holds the pixel, or -1. */
int pick_legend_series(struct Orv3dGraph *g, int px, int py);
/* t of the ray eye + t (direction) through triangle (a, b, c), or 0 when it
 * misses or is not nearer than *best (which it then lowers). */
int ray_triangle(const double eye[3], const double dir[3], const double a[3], const double b[3],
                 const double c[3], double *best);
/* t along P0 -> P1 where it crosses segment A -> B in x and y (s along
 * A -> B within -0.01 .. 1.01), or 1e308. */
double segment_intersection(const double p0[2], const double p1[2], const double a[2], const double b[2]);

#ifdef __cplusplus
}
#endif

#endif /* ORV3D_PICK_H */
