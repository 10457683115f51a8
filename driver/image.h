/*
 * image.h -- background images of the chart's places: Windows bitmap
 * files, plain and placeable Windows metafiles and enhanced metafiles,
 * loaded into loaded-image records and drawn into boxes in seven layouts,
 * optionally transparent.
 */
#ifndef ORV3D_IMAGE_H
#define ORV3D_IMAGE_H

#include <windows.h>
#include <stdint.h>

#include "textitem.h"

#ifdef __cplusplus
extern "C" {
#endif

struct Orv3dGraph;

/* Loaded-image kinds. */
#define ORV3D_IMAGE_DIB           1
#define ORV3D_IMAGE_PLACEABLE_WMF 2
#define ORV3D_IMAGE_EMF           3
#define ORV3D_IMAGE_WMF           4

/* Image layouts. */
#define ORV3D_LAYOUT_CENTERED          1
#define ORV3D_LAYOUT_TILED             2
#define ORV3D_LAYOUT_FITTED            3
#define ORV3D_LAYOUT_STRETCHED         4
#define ORV3D_LAYOUT_STRETCHED_WIDTH   5
#define ORV3D_LAYOUT_STRETCHED_HEIGHT  6
#define ORV3D_LAYOUT_CROP_FITTED       7

/* The image record of an image id (0x1500 .. 0x1505), or none. */
Orv3dImage *get_image_slot(struct Orv3dGraph *chart, Orv3dTextItem *item, int id);
/* Replaces the record's file name; a new name drops the loaded image. */
void Orv3dSetImageFile(struct Orv3dGraph *chart, Orv3dTextItem *item, int id, const char *name);
/* The loaded image of an id, loading its file first when needed. */
Orv3dLoadedImage *get_loaded_image(struct Orv3dGraph *chart, Orv3dTextItem *item, int id);
/* Loads the record's file: 1, or 0 (the name stays, nothing is loaded). */
int load_image(struct Orv3dGraph *chart, Orv3dImage *image);
/* Loads an image file into a new record; none when it is not a readable
 * image.  The reason goes into message (size bytes) when given. */
Orv3dLoadedImage *orv3d_read_image_file(const char *name, char *message, int size);
/* Checks a loaded-image record handed over from outside: 1 when its
 * sizes, counts and blocks agree, else 0. */
int orv3d_loaded_image_is_sound(const Orv3dLoadedImage *image);
/* Installs a deep copy of a loaded image: 1, or 0 (nothing installed, the
 * record's image dropped) when it is not sound or memory runs out. */
int set_image_property(struct Orv3dGraph *chart, Orv3dTextItem *item, int id,
                       const Orv3dLoadedImage *image);

/* Draws an image record into a box (x, y, w, h) clipped to (cx, cy, cw, ch). */
void draw_image(struct Orv3dGraph *chart, Orv3dImage *image, int x, int y, int w, int h,
                int cx, int cy, int cw, int ch);

/* Where a picture of iw x ih goes in a box of w x h by layout: the resolved
 * layout and the placed rectangle relative to the box (tiled: one tile). */
int orv3d_image_placement(int layout, int iw, int ih, int w, int h, RECT *placed);

/* Copies (sx, sy, w, h) of source to (x, y) of destination, leaving the
 * destination where the source has its bottom-left pixel's colour. */
void orv3d_transparent_blt(HDC destination, int x, int y, int w, int h, HDC source, int sx, int sy);

/* The image loader in the form text boxes call it. */
int orv3d_text_box_load_image(struct Orv3dGraph *chart, Orv3dImage *image);

#ifdef __cplusplus
}
#endif

#endif /* ORV3D_IMAGE_H */
