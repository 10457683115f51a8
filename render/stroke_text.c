/* The stroke renderer: strings drawn as polylines from the stroke font table. */
#include "text_internal.h"

#include <stdlib.h>
#include <string.h>

#include "drawops.h"
#include "stroke_fonts.h"

/* The default stroke font (Roman Simplex) stands in for an index outside
 * the table. */
#define DEFAULT_STROKE_FONT 13

static const OrvStrokeFont *current_stroke_font(const Orv3dGraph *g)
{
    int i = g->text_font.stroke_font;
    if (i < 0 || i >= ORV_STROKE_FONT_COUNT)
        i = DEFAULT_STROKE_FONT;
    return &orv_stroke_fonts[i];
}

/* The unsigned cast keeps characters above 127 positive where char is signed; 'M' (77) gives -5,
   'W' (87) gives 5. */
static int bound(char c) { return (int)(unsigned char)c - ORV_STROKE_OFFSET; }

int stroke_text_width(Orv3dGraph *g, const char *text)
{
    const OrvStrokeFont *font;
    const char *p = text;
    long sum = 0;
    int code;
    if (!g || !text || !*text)
        return 0;
    font = current_stroke_font(g);
    while ((code = text_next_char(&p)) >= 0) {
        const OrvStrokeGlyph *gl = &font->glyphs[stroke_glyph_index(code)];
        sum += bound(gl->right) - bound(gl->left);
    }
    /* Font units become text size by the ratio of stroke_size to the cell height, in double so
       nothing is truncated early: size 100, sum 50 and a cell of 32 give 156.25, returned as 156. */
    return (int)((double)g->text_font.stroke_size * sum / (font->bottom - font->top) + 0.5);
}

void draw_stroke_text(Orv3dGraph *g, const double *matrix, const char *text)
{
    const OrvStrokeFont *font;
    const char *p = text;
    double scale, pen_x = 0.0;
    Orv3dDevPoint local[128], *pts = local;
    size_t cap = sizeof local / sizeof local[0];
    int code;

    if (!g || !matrix || !text || !*text)
        return;
    font = current_stroke_font(g);
    scale = g->text_font.stroke_size * 0.002 / (font->bottom - font->top);

    while ((code = text_next_char(&p)) >= 0) {
        const OrvStrokeGlyph *gl = &font->glyphs[stroke_glyph_index(code)];
        const char *s = gl->strokes;
        /* Every point takes two characters, so this bounds any polyline of the glyph; strings of
           up to 255 characters fit the local buffer. */
        size_t need = strlen(s) / 2 + 1;
        int n = 0, skip = 0;

        /* Puts the glyph's left bound at the pen; with the right bound added after drawing, the
           advance is right minus left, as stroke_text_width sums it. */
        pen_x -= bound(gl->left) * scale;
        if (need > cap) {   /* room for the longest polyline of the glyph */
            Orv3dDevPoint *bigger = (Orv3dDevPoint *)malloc(need * sizeof *bigger);
            if (bigger) {
                if (pts != local)
                    free(pts);
                pts = bigger;
                cap = need;
            } else {
                /* The glyph is not drawn but still advances the pen, so later ones keep their
                   places. */
                skip = 1;
            }
        }
        while (!skip && *s) {
            /* Tested only where an x is due; a space in the y position is the coordinate -50. */
            if (*s == ' ') {
                draw_procs.draw_lines2(g, pts, n, ORV3D_COORD_ABSOLUTE);
                n = 0;
                s++;
                continue;
            }
            if (!s[1])
                break;   /* a lone coordinate ends the glyph */
            {
                POINT d;
                text_project(matrix, bound(s[0]) * scale + pen_x, bound(s[1]) * scale, &d);
                /* Only a polyline's first point is tested, and only this glyph's remainder is
                   dropped. */
                if (n == 0 && d.x > 32767) {
                    skip = 1;   /* off the 16-bit device range: drop the rest */
                    break;
                }
                pts[n].x = d.x;
                pts[n].y = d.y;
                n++;
            }
            s += 2;
        }
        /* The last polyline has no space after it to trigger its drawing. */
        if (!skip && n > 0)
            draw_procs.draw_lines2(g, pts, n, ORV3D_COORD_ABSOLUTE);
        pen_x += bound(gl->right) * scale;
    }
    if (pts != local)
        free(pts);
}
