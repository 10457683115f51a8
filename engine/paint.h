/*
 * paint.h -- the chart paint: brings the derived state up to date, clears
 * what has to be redrawn, paints the plot area, header, footer and legend
 * in that order and remembers their rectangles for the next incremental
 * paint; and the small helpers the box painters share.
 */
#ifndef ORV3D_PAINT_H
#define ORV3D_PAINT_H

#include <windows.h>

#include "drawops.h"

#ifdef __cplusplus
extern "C" {
#endif

struct Orv3dGraph;
struct Orv3dImage;

/* Paints the areas named by change_bits (together with the chart's
 * change_mask) into the chart's dc.  On return change_mask holds the bits
 * of the areas actually repainted. */
void draw_chart(struct Orv3dGraph *chart, int change_bits);

/* Without a double buffer: adds to *bits every area that the context's
 * clip region touches and clears the chart background. */
void add_visible_areas(struct Orv3dGraph *chart, int *bits);

/* Fill colour and background colour of the drawing operations. */
void set_draw_color_pair(struct Orv3dGraph *chart, long color);

/* {x, y, width, height} -> {left, top, right, bottom}. */
RECT rect_from_origin_size(const Orv3dBox *box);

/* The inside of a box's border (style 0..9, border width w).  A negative
 * resulting width or height becomes 0. */
void inset_rect_for_border(const Orv3dBox *r, int style, int w, Orv3dBox *out);

/* 1 when the image record holds a loaded image or a non-empty file name. */
int image_is_set(const struct Orv3dImage *image);

/* Strict intersection of two boxes (touching boxes do not intersect). */
int boxes_intersect(const Orv3dBox *a, const Orv3dBox *b);

/* The palette step of the paint: Orv3dBuildPalette unless a test replaces
 * it.  When it changes change_mask, the paint starts over once. */
extern void (*draw_chart_palette_hook)(struct Orv3dGraph *chart);

#ifdef __cplusplus
}
#endif

#endif /* ORV3D_PAINT_H */
