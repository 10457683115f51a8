/*
 * border.h -- box borders in ten styles and the light and dark shades of a
 * background colour.
 */
#ifndef ORV3D_BORDER_H
#define ORV3D_BORDER_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

struct Orv3dGraph;

/* Border styles. */
#define ORV3D_BORDER_NONE       0
#define ORV3D_BORDER_3D_OUT     1
#define ORV3D_BORDER_3D_IN      2
#define ORV3D_BORDER_SHADOW     3
#define ORV3D_BORDER_PLAIN      4
#define ORV3D_BORDER_ETCHED_IN  5
#define ORV3D_BORDER_ETCHED_OUT 6
#define ORV3D_BORDER_FRAME_IN   7
#define ORV3D_BORDER_FRAME_OUT  8
#define ORV3D_BORDER_BEVEL      9

/* The colour triple of a box: background colour, light shade, dark shade.
 * A shade of -1 is derived from the background colour.  The chart's colour
 * records have this layout. */
typedef struct Orv3dColorTriple {
    int32_t color;
    int32_t light;
    int32_t dark;
} Orv3dColorTriple;

/* Draws a border inside (x, y, width, height); the border takes the outer
 * border_width pixels.  Nothing for style 0 or width 0 or below. */
void draw_border(struct Orv3dGraph *chart, int x, int y, int width, int height, int style,
                 int border_width, Orv3dColorTriple *colors, long foreground, int use_background);

/* Fills in the shades of a triple that are -1.  A background of -1 is taken
 * as the chart's real background first (white when that is unset too); the
 * triple's own colour is left as it is. */
void compute_border_shades(struct Orv3dGraph *chart, Orv3dColorTriple *colors);

/* Shades of one plain RGB colour (no default resolution). */
long border_dark_shade(long rgb);
long border_light_shade(long rgb);

/* The chart's outer border (BORDER, BORDER_WIDTH, BACKGROUND_COLOR). */
void draw_chart_border(struct Orv3dGraph *chart);

/* Upper bound of the number of colours a chart draws with. */
int palette_size_estimate(struct Orv3dGraph *chart);

/* r, g, b 0..255  <->  hue 0..359, saturation and value 0..100. */
void rgb_to_hsv(int r, int g, int b, int *h, int *s, int *v);
void hsv_to_rgb(int h, int s, int v, int *r, int *g, int *b);

#ifdef __cplusplus
}
#endif

#endif /* ORV3D_BORDER_H */
