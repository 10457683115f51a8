/* Text in the chart: the current text font, measuring and drawing strings
 * into the text plane.
 *
 * The text plane: a string starts at x = 0 and runs along +x; its cell is
 * centred on y = 0 with +y towards the bottom of the glyphs; z is 0.  The
 * cell is stroke size x 0.002 plane units high in every renderer, and a
 * width from text_width is in the same units (plane width = width x 0.002).
 * A matrix (sixteen doubles, row-major) maps plane points (x, y, 0, 1) to device pixels after the
 * perspective divide.
 *
 * Three renderers stand behind draw_text: the stroke fonts (USE_TRUETYPE
 * off), TrueType glyph outlines filled as polygons (three-dimensional charts
 * with FONT_ROTATION 2) and a rotated, scaled GDI font (every other case). */
#ifndef ORV3D_TEXT_H
#define ORV3D_TEXT_H

#include <windows.h>

#include "matrix.h"

#ifdef __cplusplus
extern "C" {
#endif

struct Orv3dGraph;
struct Orv3dFont;

/* Makes the font record the graph's current text font and selects it. */
void outline_text_height(struct Orv3dGraph *g, struct Orv3dFont *font);
/* Width of the string in stroke-size units (0 for an empty string). */
int  text_width(struct Orv3dGraph *g, const char *text);
/* Draws the string into the text plane mapped by the matrix. */
void draw_text(struct Orv3dGraph *g, const double *matrix, const char *text);
/* draw_text with FONT_ROTATION set to the given value for the call. */
void draw_text_aligned(struct Orv3dGraph *g, const double *matrix, const char *text, int font_rotation);
/* 1 when the doubled signed area of the closed polygon is negative, else 0
 * (0 for fewer than one point). */
int  polygon_area2(const POINT *points, int n);

/* ---- pieces shared by the renderers, open for tests -------------------- */

/* The character at *p: its code (one byte: 0..255; two bytes: lead x 256 +
 * trail; longer: 32); *p moves past it.  Returns -1 at the end. */
int  text_next_char(const char **p);
/* Stroke glyph index of a character code: c - 32 for 32..127, else 0. */
int  stroke_glyph_index(int code);
/* Device angle of the baseline (radians, atan2 in device coordinates) to
 * the GDI escapement in tenths of a degree; *flip becomes -1 when the text
 * is turned by half a turn so that it never reads upside down, else 1. */
int  text_gdi_rotation(double angle, int *flip);
/* Half the number of segments a quadratic spline piece with these device
 * control points is flattened into: 1..32. */
int  text_spline_pieces(const POINT *p0, const POINT *p1, const POINT *p2);
/* Plane point (x, y) through the matrix to device pixels (+0.5, truncated;
 * coordinates beyond the device range are held at its edge). */
void text_project(const double *m, double x, double y, POINT *out);

/* The three renderers and their measures. */
void draw_stroke_text(struct Orv3dGraph *g, const double *matrix, const char *text);
void draw_outline_text(struct Orv3dGraph *g, const double *matrix, const char *text);
void draw_gdi_text(struct Orv3dGraph *g, const double *matrix, const char *text);
int  stroke_text_width(struct Orv3dGraph *g, const char *text);
int  truetype_text_width(struct Orv3dGraph *g, const char *text);

/* Glyph outline and outline metrics of the current text font, asked of the
 * drawing context, else the window context, or of a screen context when
 * there is no drawing context or it records a metafile. */
DWORD get_glyph_outline(struct Orv3dGraph *g, UINT code, UINT format, GLYPHMETRICS *gm,
                        DWORD size, void *buffer);
int   get_outline_metrics(struct Orv3dGraph *g, UINT size, OUTLINETEXTMETRICA *otm);

/* Fills one glyph's native outline (size bytes) into PolyPolygon input and
 * draws it: glyph point (gx, gy) maps to plane (gx * scale + x_offset,
 * -gy * scale + y_offset).  Returns 1 when drawn, 0 when abandoned. */
int  draw_glyph_outline(struct Orv3dGraph *g, const void *outline, DWORD size, const double *matrix,
                        double scale, double x_offset, double y_offset);

#ifdef __cplusplus
}
#endif

#endif
