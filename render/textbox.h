/* Text boxes: the header, the footer and the chart labels measured for the
 * layout and drawn with background, image, aligned lines and border. */
#ifndef ORV3D_TEXTBOX_H
#define ORV3D_TEXTBOX_H

#ifdef __cplusplus
extern "C" {
#endif

struct Orv3dGraph;
struct Orv3dTextItem;
struct Orv3dImage;

/* Size of a text box in pixels: the line height (the font's height) and the
 * box's width and height, text and border included; raised to the image's
 * size when the item asks for it.  All three are 0 for an empty box. */
void text_box_size(struct Orv3dGraph *g, struct Orv3dTextItem *item,
                   int *line_height, int *width, int *height);
/* Width of the widest non-empty line and count x line height. */
void measure_text_lines(struct Orv3dGraph *g, char **lines, int count, int line_height,
                        int *width, int *height);
/* Draws the whole box placed at the item's box. */
void draw_box_background(struct Orv3dGraph *g, struct Orv3dTextItem *item);

/* Loads an image record's file (1 loaded, 0 failed); the image module
 * installs it.  While it is null, only images already loaded count. */
extern int (*text_box_load_image)(struct Orv3dGraph *g, struct Orv3dImage *image);
/* Forgets the failed loads remembered so far (each failed file name is
 * tried once until its record's name is set again). */
void text_box_forget_failed_images(void);

#ifdef __cplusplus
}
#endif

#endif
