/* The stroke font table: 17 vector fonts of 96 glyphs (codes 32 to 127).
 *
 * Bounds and coordinates are characters holding their value plus 82 (the
 * letter R is 0), y growing downward.  A stroke string is a zero-terminated
 * sequence of x, y character pairs; a single space lifts the pen. */
#ifndef ORV3D_STROKE_FONTS_H
#define ORV3D_STROKE_FONTS_H

#ifdef __cplusplus
extern "C" {
#endif

#define ORV_STROKE_FONT_COUNT  17
#define ORV_STROKE_GLYPH_COUNT 96
#define ORV_STROKE_OFFSET      82

typedef struct OrvStrokeGlyph {
    char left, right;        /* advance bounds, offset by 82 */
    const char *strokes;     /* vertex pairs, a space between polylines */
} OrvStrokeGlyph;

typedef struct OrvStrokeFont {
    const char *name;
    int top, bottom;         /* cell, font units, y downward */
    OrvStrokeGlyph glyphs[ORV_STROKE_GLYPH_COUNT];
} OrvStrokeFont;

/* Indexed by the font record's stroke font (the stroke font constants). */
extern const OrvStrokeFont orv_stroke_fonts[ORV_STROKE_FONT_COUNT];

#ifdef __cplusplus
}
#endif

#endif
