/* The outline renderer: TrueType glyph outlines turned into polygons in the
 * text plane, projected through the matrix and filled with the current
 * brush; and the TrueType width measure. */
#include "text_internal.h"

#include <math.h>
#include <stdlib.h>
#include <string.h>

#include "drawops.h"

/* Draws text by fetching the native TrueType outline of each character, flattening its curves into
   closed polygons and filling them on the graph's device context. draw_outline_text walks the
   string and keeps the pen position in text-plane units; draw_glyph_outline handles one glyph,
   with build_outline reading the records and map_point projecting each point. Underline and
   strikeout bars follow once the full width is known, through the same mapping.
   truetype_text_width adds up the same character advances without drawing. The null pen selected
   for the glyphs stays in force until the end of the drawing, when the former pen returns. */
#define POINTS_FIRST 500
#define POINTS_STEP  100
#define COUNTS_FIRST 50
#define COUNTS_STEP  10

/* One glyph's work arrays. */
typedef struct {
    /* The points of all contours lie one after another in pts. */
    POINT *pts;
    int npts, cap_pts;
    /* counts[k] is the number of points in contour k, the layout that PolyPolygon takes. */
    INT *counts;
    int ncounts, cap_counts;
} GlyphWork;

static int grow_point_array(GlyphWork *w)
{
    /* realloc leaves the old block valid when it fails, so w keeps it and draw_glyph_outline still
       frees it. */
    POINT *p = (POINT *)realloc(w->pts, sizeof *p * (size_t)(w->cap_pts + POINTS_STEP));
    if (!p)
        return 0;
    w->pts = p;
    w->cap_pts += POINTS_STEP;
    return 1;
}

static int grow_count_array(GlyphWork *w)
{
    INT *c = (INT *)realloc(w->counts, sizeof *c * (size_t)(w->cap_counts + COUNTS_STEP));
    if (!c)
        return 0;
    w->counts = c;
    w->cap_counts += COUNTS_STEP;
    return 1;
}

/* The whole part is signed and the fraction always adds: value -2 with fract 32768 is -1.5. */
static double fixed_value(FIXED f) { return f.value + f.fract / 65536.0; }

/* Projection of a glyph point (glyph units, y up) to the device. */
typedef struct {
    const double *m;
    /* The offsets are added after scaling, so they are in text-plane units, not glyph units. */
    double scale, x_offset, y_offset;
    int wmf;         /* metafile: points must fit 16 bits, else the glyph goes */
    int off_range;   /* a point left the 16-bit range on a metafile */
} GlyphMap;

static void map_point(GlyphMap *map, double gx, double gy, POINT *out)
{
    double dx, dy;
    /* Glyph y grows upward and text-plane y downward, hence the sign. */
    text_project_exact(map->m, gx * map->scale + map->x_offset, -gy * map->scale + map->y_offset, &dx, &dy);
    out->x = text_device_coord(dx);
    out->y = text_device_coord(dy);
    /* The clamp applies on every device, but only a metafile records it, and there the glyph or
       bar is dropped rather than drawn bent. */
    if (out->x < -32768 || out->x > 32767 || out->y < -32768 || out->y > 32767) {
        if (map->wmf)
            map->off_range = 1;
        if (out->x < -32768) out->x = -32768;
        if (out->x > 32767) out->x = 32767;
        if (out->y < -32768) out->y = -32768;
        if (out->y > 32767) out->y = 32767;
    }
}

/* Appends a device point unless it repeats the last one appended since
 * the polygon's start (always when forced). */
static int append_point(GlyphWork *w, const POINT *p, int polygon_start, int force)
{
    /* Comparing only back to polygon_start keeps a contour from losing its first point to the end
       of the previous one. */
    if (!force && w->npts > polygon_start) {
        const POINT *last = &w->pts[w->npts - 1];
        if (last->x == p->x && last->y == p->y)
            return 1;
    }
    if (w->npts >= w->cap_pts && !grow_point_array(w))
        return 0;
    w->pts[w->npts++] = *p;
    return 1;
}

int text_spline_pieces(const POINT *p0, const POINT *p1, const POINT *p2)
{
    /* Squared distances in doubles: device points may be far apart. */
    double ax = (double)p1->x - p0->x, ay = (double)p1->y - p0->y;
    double bx = (double)p2->x - p1->x, by = (double)p2->y - p1->y;
    /* Length of the two control legs in device units, rounded. Legs of 5 and 6 give 11.5 and so 11
       pieces; three equal points give 0, raised to 1. */
    double len = sqrt(ax * ax + ay * ay) + sqrt(bx * bx + by * by) + 0.5;
    /* Limits the value before the conversion to int; the lasting cap is the 32 below. */
    int n = len >= 64.0 ? 64 : (int)len;
    if (n < 1) n = 1;
    if (n > 32) n = 32;
    return n;
}

/* One quadratic piece from the current point (p0x, p0y) in glyph units. */
static int flatten_piece(GlyphMap *map, GlyphWork *w, int start,
                         double p0x, double p0y, double p1x, double p1y, double p2x, double p2y)
{
    POINT d1, d2;
    /* The piece begins at the last point appended. It is read only before the loop, as appending
       may move the array. */
    const POINT *d0 = &w->pts[w->npts - 1];
    int n, i;
    map_point(map, p1x, p1y, &d1);
    map_point(map, p2x, p2y, &d2);
    /* Twice the estimate, so between 2 and 64 segments. */
    n = 2 * text_spline_pieces(d0, &d1, &d2);
    /* t = 0 is left out because that point is already there; at t = 1 the formulas reduce to the
       end point p2. */
    for (i = 1; i <= n; i++) {
        double t = (double)i / n;
        /* The curve is evaluated in glyph units and each sample is projected by itself, since a
           perspective divide does not in general turn a quadratic curve into the one through its
           projected control points. */
        double x = p0x + t * 2.0 * (p1x - p0x) + t * t * (p0x - 2.0 * p1x + p2x);
        double y = p0y + t * 2.0 * (p1y - p0y) + t * t * (p0y - 2.0 * p1y + p2y);
        POINT d;
        map_point(map, x, y, &d);
        /* Samples that land on the same device point are dropped, so a tiny curve adds few points. */
        if (!append_point(w, &d, start, 0))
            return 0;
    }
    return 1;
}

/* Walks the native outline; every record is bounded by the bytes given.
 * Returns 1 with the polygons in w, 0 when the glyph is to be abandoned. */
static int build_outline(GlyphMap *map, GlyphWork *w, const unsigned char *buf, DWORD size)
{
    DWORD off = 0;
    /* off never passes size, because each record is checked against the bytes left, so the
       unsigned difference cannot wrap. A tail shorter than a header is ignored. */
    while (size - off >= sizeof(TTPOLYGONHEADER)) {
        TTPOLYGONHEADER hdr;
        DWORD end, cur;
        double cx, cy;
        int start;
        POINT d;

        memcpy(&hdr, buf + off, sizeof hdr);
        /* cb covers the header and its curves. Requiring at least the header size also guarantees
           that each round moves forward. */
        if (hdr.cb < sizeof hdr || hdr.cb > size - off || hdr.dwType != TT_POLYGON_TYPE)
            return 0;
        end = off + hdr.cb;
        cur = off + sizeof hdr;

        /* Makes room for this contour's count up front; it is stored only when the contour is
           done. */
        if (w->ncounts >= w->cap_counts && !grow_count_array(w))
            return 0;
        start = w->npts;
        cx = fixed_value(hdr.pfxStart.x);
        cy = fixed_value(hdr.pfxStart.y);
        map_point(map, cx, cy, &d);
        if (!append_point(w, &d, start, 1))
            return 0;

        while (cur < end) {
            WORD type, n;
            const POINTFX *pfx;
            DWORD bytes;
            int i;
            if (end - cur < 2 * sizeof(WORD))
                return 0;
            memcpy(&type, buf + cur, sizeof type);
            memcpy(&n, buf + cur + sizeof(WORD), sizeof n);
            /* The record's size follows from its point count: 3 points take 4 + 3 * 8 = 28 bytes.
               It must fit in this contour before any of its points are read. */
            bytes = 2 * sizeof(WORD) + (DWORD)n * sizeof(POINTFX);
            if (bytes > end - cur)
                return 0;
            pfx = (const POINTFX *)(buf + cur + 2 * sizeof(WORD));
            if (type == TT_PRIM_LINE) {
                for (i = 0; i < n; i++) {
                    cx = fixed_value(pfx[i].x);
                    cy = fixed_value(pfx[i].y);
                    map_point(map, cx, cy, &d);
                    if (!append_point(w, &d, start, 0))
                        return 0;
                }
            } else if (type == TT_PRIM_QSPLINE) {
                /* A curve needs at least one control point and an end point. */
                if (n < 2)
                    return 0;
                /* Points A, B, C give two pieces: control A ending halfway between A and B, then
                   control B ending at C. */
                for (i = 0; i < n - 1; i++) {
                    double p1x = fixed_value(pfx[i].x), p1y = fixed_value(pfx[i].y);
                    double p2x, p2y;
                    if (i < n - 2) {   /* the piece ends halfway to the next control point */
                        p2x = (p1x + fixed_value(pfx[i + 1].x)) / 2.0;
                        p2y = (p1y + fixed_value(pfx[i + 1].y)) / 2.0;
                    } else {           /* the last piece ends at the record's last point */
                        p2x = fixed_value(pfx[i + 1].x);
                        p2y = fixed_value(pfx[i + 1].y);
                    }
                    if (!flatten_piece(map, w, start, cx, cy, p1x, p1y, p2x, p2y))
                        return 0;
                    /* The end of this piece is the start of the next, and the last one carries
                       over into the following record. */
                    cx = p2x;
                    cy = p2y;
                }
            } else {
                /* An unknown record type gives up the whole glyph, not just this contour. */
                return 0;
            }
            cur += bytes;
        }
        if (!append_point(w, &w->pts[start], start, 1))   /* close the contour */
            return 0;
        w->counts[w->ncounts++] = w->npts - start;
        off = end;
    }
    return 1;
}

int draw_glyph_outline(Orv3dGraph *g, const void *outline, DWORD size, const double *matrix,
                       double scale, double x_offset, double y_offset)
{
    GlyphWork w;
    GlyphMap map;
    int ok;

    if (!g || !outline || !matrix)
        return 0;
    memset(&w, 0, sizeof w);
    w.pts = (POINT *)malloc(sizeof *w.pts * POINTS_FIRST);
    w.counts = (INT *)malloc(sizeof *w.counts * COUNTS_FIRST);
    if (!w.pts || !w.counts) {
        free(w.pts);
        free(w.counts);
        return 0;
    }
    w.cap_pts = POINTS_FIRST;
    w.cap_counts = COUNTS_FIRST;

    map.m = matrix;
    map.scale = scale;
    map.x_offset = x_offset;
    map.y_offset = y_offset;
    /* Without a device context the outline is still walked and judged, but nothing is painted. */
    map.wmf = g->dc && GetDeviceCaps(g->dc, TECHNOLOGY) == DT_METAFILE;
    map.off_range = 0;

    ok = build_outline(&map, &w, (const unsigned char *)outline, size) && !map.off_range;
    /* All contours go into one call so that inner ones can cut holes under the context's fill
       mode; filled one by one, the inside of an "o" would be painted over. An outline without
       contours counts as success. */
    if (ok && w.ncounts > 0 && g->dc)
        PolyPolygon(g->dc, w.pts, w.counts, w.ncounts);
    free(w.pts);
    free(w.counts);
    return ok;
}

/* A filled bar (underline or strikeout) in font units, mapped like glyph
 * points; its top edge is stroked with the driver's pen. */
static void draw_text_bar(Orv3dGraph *g, const RECT *r, const double *matrix,
                          double scale, double x_offset, double y_offset)
{
    GlyphMap map;
    POINT p[5];
    map.m = matrix;
    map.scale = scale;
    map.x_offset = x_offset;
    map.y_offset = y_offset;
    map.wmf = GetDeviceCaps(g->dc, TECHNOLOGY) == DT_METAFILE;
    map.off_range = 0;
    map_point(&map, r->left, r->top, &p[0]);
    map_point(&map, r->right, r->top, &p[1]);
    map_point(&map, r->right, r->bottom, &p[2]);
    map_point(&map, r->left, r->bottom, &p[3]);
    p[4] = p[0];
    if (map.off_range)
        return;
    /* draw_outline_text has the null pen selected at this point, so the bar is filled without a
       border. */
    Polygon(g->dc, p, 5);
    /* Only the edge from p[0] to p[1] is stroked, and the null pen is then put back for whatever
       follows. */
    if (g->pen_records && g->pen_records->pen) {
        HGDIOBJ old = SelectObject(g->dc, g->pen_records->pen);
        MoveToEx(g->dc, p[0].x, p[0].y, NULL);
        LineTo(g->dc, p[1].x, p[1].y);
        if (old)
            SelectObject(g->dc, old);
    }
}

void draw_outline_text(Orv3dGraph *g, const double *matrix, const char *text)
{
    const Orv3dFont *font;
    double scale, y_offset, pen_x = 0.0;
    unsigned char *buf = NULL;
    DWORD buf_size = 0;
    HGDIOBJ old_pen;
    const char *p = text;
    int code;

    if (!g || !matrix || !text || !*text || !g->dc)
        return;
    font = &g->text_font;
    if (font->height <= 0)
        return;   /* no metrics: nothing can be scaled */
    /* A stroke_size of 950 and a height of 19 give 0.1, so 36 font units span 3.6 in the text
       plane. */
    scale = font->stroke_size * 0.002 / font->height;
    /* Centres the character cell on y = 0. In the same example an ascent of 15 gives (15 - 10) *
       0.1 = 0.5: the cell top lies at -1.5 + 0.5 = -1.0, and a descent of 4 ends at 0.9. */
    y_offset = (font->ascent - (font->height + 1) / 2) * scale;

    /* The glyphs below are painted straight on the device context, so the fill run is ended first. */
    orv3d_end_fill_run(g);
    old_pen = SelectObject(g->dc, GetStockObject(NULL_PEN));
    while ((code = text_next_char(&p)) >= 0) {
        GLYPHMETRICS gm;
        DWORD need, got;
        memset(&gm, 0, sizeof gm);
        /* Without a buffer the call returns the number of bytes needed. A character that fails
           here is skipped and does not move the pen. */
        need = get_glyph_outline(g, (UINT)code, GGO_NATIVE, &gm, 0, NULL);
        if (need == GDI_ERROR)
            continue;
        /* The buffer is kept from one character to the next and replaced only by a larger one. Its
           old contents are not needed, so it is freed before the new allocation. */
        if (need > buf_size || !buf) {
            DWORD n = need ? need : 1;
            free(buf);
            buf = (unsigned char *)malloc(n);
            /* After a failed allocation the size is 0 again, so the next character tries anew. */
            buf_size = buf ? n : 0;
            if (!buf)
                continue;
        }
        /* A blank such as a space needs 0 bytes: nothing is drawn, but its advance still counts. */
        got = need ? get_glyph_outline(g, (UINT)code, GGO_NATIVE, &gm, need, buf) : 0;
        if (got != need)
            continue;
        if (need)
            draw_glyph_outline(g, buf, need, matrix, scale, pen_x, y_offset);
        /* The pen moves on even when draw_glyph_outline gave the glyph up, so the rest of the text
           keeps its place. */
        pen_x += gm.gmCellIncX * scale;
    }
    free(buf);

    if (pen_x > 0.0 && (font->logfont.lfUnderline || font->logfont.lfStrikeOut)) {
        OUTLINETEXTMETRICA otm;
        memset(&otm, 0, sizeof otm);
        otm.otmSize = sizeof otm;
        if (get_outline_metrics(g, sizeof otm, &otm)) {
            RECT r;
            r.left = 0;
            /* Back to font units, because draw_text_bar scales again: 3.6 at a scale of 0.1 gives
               36. */
            r.right = (LONG)(pen_x / scale + 0.5);
            if (font->logfont.lfUnderline) {
                /* Positions are measured upward from the baseline, so the bottom is the smaller
                   number: position -2 and size 1 give a bar from -2 to -3. */
                r.top = otm.otmsUnderscorePosition;
                r.bottom = otm.otmsUnderscorePosition - (LONG)otm.otmsUnderscoreSize;
                draw_text_bar(g, &r, matrix, scale, 0.0, y_offset);
            }
            if (font->logfont.lfStrikeOut) {
                r.top = otm.otmsStrikeoutPosition;
                /* The strikeout size is unsigned in the Windows structure; the cast keeps the
                   subtraction signed. */
                r.bottom = otm.otmsStrikeoutPosition - (LONG)otm.otmsStrikeoutSize;
                draw_text_bar(g, &r, matrix, scale, 0.0, y_offset);
            }
        }
    }
    if (old_pen)
        SelectObject(g->dc, old_pen);
}

int truetype_text_width(Orv3dGraph *g, const char *text)
{
    const char *p = text;
    long long sum = 0;
    int code;
    if (!g || !text || !*text || g->text_font.height <= 0)
        return 0;
    while ((code = text_next_char(&p)) >= 0) {
        GLYPHMETRICS gm;
        memset(&gm, 0, sizeof gm);
        /* Asks for the metrics alone, without the outline. A character that fails adds nothing, as
           it also does not move the pen in drawing. */
        if (get_glyph_outline(g, (UINT)code, GGO_METRICS, &gm, 0, NULL) != GDI_ERROR)
            sum += gm.gmCellIncX;
    }
    /* The sum is multiplied before dividing, in doubles. Advances totalling 36 with stroke_size
       950 and height 19 give 1800, which times the 0.002 of draw_outline_text is the 3.6 its pen
       reaches, so the two must change together. */
    return (int)((double)g->text_font.stroke_size * sum / g->text_font.height + 0.5);
}
