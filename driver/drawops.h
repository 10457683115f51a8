/*
 * drawops.h -- the table of drawing operations and the process-wide hooks.
 *
 * The engine and the renderer never call GDI for shapes themselves: every
 * line, polygon, arc, fill, string, pen, brush and font change goes through
 * the hooks in `draw_procs`.  A driver supplies its operations as one
 * `Orv3dDriver` table; `set_draw_procs` copies the table into the hooks.
 *
 * Call the hooks as  draw_procs.draw_line(chart, x1, y1, x2, y2);
 *
 * Coordinates are device pixels (32-bit signed), angles are 1/64 degree
 * counter-clockwise from three o'clock, colours are Windows RGB values
 * (0x00BBGGRR; -1 is the default colour, resolved by the caller unless said).
 */
#ifndef ORV3D_DRAWOPS_H
#define ORV3D_DRAWOPS_H

#include <windows.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

struct Orv3dGraph;
struct Orv3dFont;   /* font record (ascent, descent, ..., handle, LOGFONTA) */
struct Orv3dImage;  /* image record of an image box */

/* One point of a point list: the same layout as a GDI POINT. */
typedef struct Orv3dDevPoint {
    int32_t x, y;
} Orv3dDevPoint;

/* A rectangle given as origin and size. */
typedef struct Orv3dBox {
    int32_t x, y, width, height;
} Orv3dBox;

/* Coordinate modes of point lists. */
#define ORV3D_COORD_ABSOLUTE 1
#define ORV3D_COORD_RELATIVE 2

/* Fill modes of set_fill_mode. */
#define ORV3D_FILL_SOLID    1
#define ORV3D_FILL_STIPPLED 3

/* Line patterns of a line style. */
#define ORV3D_LPAT_NONE       1
#define ORV3D_LPAT_SOLID      2
#define ORV3D_LPAT_LONG_DASH  3
#define ORV3D_LPAT_DOTTED     4
#define ORV3D_LPAT_SHORT_DASH 5
#define ORV3D_LPAT_LSL_DASH   6
#define ORV3D_LPAT_DASH_DOT   7

/* A line style: pattern, colour (-1 default), width. */
typedef struct Orv3dLineStyle {
    int32_t pattern;
    int32_t color;
    int32_t width;
} Orv3dLineStyle;

/* A series style: a line style followed by the marker symbol, colour, size. */
typedef struct Orv3dSeriesStyle {
    Orv3dLineStyle line;
    int32_t symbol;
    int32_t symbol_color;
    int32_t symbol_size;
} Orv3dSeriesStyle;

#define ORV3D_DEFAULT_SERIES_STYLES 8


/* The drawing operations table: 32 entries in this fixed order, then the
 * coordinate scale.  An entry may be null. */
typedef struct Orv3dDriver {
    /* first shape set */
    void (*draw_line)(struct Orv3dGraph *g, int x1, int y1, int x2, int y2);
    void (*draw_lines)(struct Orv3dGraph *g, const Orv3dDevPoint *points, int count, int mode);
    void (*draw_rectangle)(struct Orv3dGraph *g, int x, int y, int width, int height);
    void (*draw_arc)(struct Orv3dGraph *g, int x, int y, int width, int height, int angle, int extent);
    void (*fill_polygon)(struct Orv3dGraph *g, const Orv3dDevPoint *points, int count, int shape, int mode);
    void (*fill_rectangle)(struct Orv3dGraph *g, int x, int y, int width, int height);
    void (*fill_arc)(struct Orv3dGraph *g, int x, int y, int width, int height, int angle, int extent);
    /* second shape set */
    void (*draw_line2)(struct Orv3dGraph *g, int x1, int y1, int x2, int y2);
    void (*draw_lines2)(struct Orv3dGraph *g, const Orv3dDevPoint *points, int count, int mode);
    void (*draw_rectangle2)(struct Orv3dGraph *g, int x, int y, int width, int height);
    void (*draw_arc2)(struct Orv3dGraph *g, int x, int y, int width, int height, int angle, int extent);
    void (*fill_polygon2)(struct Orv3dGraph *g, const Orv3dDevPoint *points, int count, int shape, int mode);
    void (*fill_rectangle2)(struct Orv3dGraph *g, int x, int y, int width, int height);
    void (*fill_arc2)(struct Orv3dGraph *g, int x, int y, int width, int height, int angle, int extent);
    /* text */
    void (*draw_string)(struct Orv3dGraph *g, int x, int y, const char *text);
    void (*draw_string_aligned)(struct Orv3dGraph *g, int x, int y, const char *text, int alignment);
    /* state */
    void (*set_clip_rectangle)(struct Orv3dGraph *g, const Orv3dBox *rect /* null: remove */);
    void (*set_background)(struct Orv3dGraph *g, long color);
    void (*set_dashes)(struct Orv3dGraph *g, int pattern, int offset, const DWORD *dashes, int count);
    void (*set_fill_mode)(struct Orv3dGraph *g, int mode);
    void (*set_solid_fill)(struct Orv3dGraph *g, long color);
    void (*set_solid_line)(struct Orv3dGraph *g, long color);
    void (*set_font)(struct Orv3dGraph *g, struct Orv3dFont *font);
    void (*set_foreground)(struct Orv3dGraph *g, long color);
    void (*set_fill_color)(struct Orv3dGraph *g, long color);
    void (*set_line_attributes)(struct Orv3dGraph *g, int width, int line_style, int cap, int join);
    void (*set_stipple)(struct Orv3dGraph *g, const void *pattern);
    void (*set_dither)(struct Orv3dGraph *g, int unused);
    void (*text_extents)(struct Orv3dGraph *g, const char *text, int *a, int *b, int *c);
    int  (*string_width)(struct Orv3dGraph *g, const char *text);
    int  (*dither_index)(struct Orv3dGraph *g, int unused);
    void (*draw_image)(struct Orv3dGraph *g, struct Orv3dImage *image, int x, int y, int width, int height,
                       int clip_x, int clip_y, int clip_width, int clip_height);
    int coordinate_scale;
    /* After the table proper, optional: fills a polygon with the current
     * brush and outlines it, closed, with the current pen, in one call.  It
     * draws what a fill_polygon followed by draw_lines of the points and the
     * first point again draws with a solid brush and a solid one-pixel pen.
     * Installing a table always copies it (null included): a painter that
     * finds it null makes the two calls. */
    void (*fill_outlined_polygon)(struct Orv3dGraph *g, const Orv3dDevPoint *points, int count);
} Orv3dDriver;

/* The hooks, shared by every graph of the process. */
extern Orv3dDriver draw_procs;

/* Installs a table: every non-null entry replaces its hook, the coordinate
 * scale is always copied.  Returns the graph's previous table. */
const Orv3dDriver *set_draw_procs(struct Orv3dGraph *g, const Orv3dDriver *table);

/* The Windows GDI table (one shared table). */
const Orv3dDriver *orv3d_windows_driver(void);

/* Adapts the Windows table to the platform and masks floating-point
 * exceptions; run once before the first chart exists. */
void orv3d_win_init_driver(void);

/* One-time defaults: on the first call of the process choose the default
 * series style table by the graph's colour depth and the default grid line
 * style.  Later calls do nothing. */
void orv3d_win_default_styles(struct Orv3dGraph *g);
void orv3d_driver_defaults(struct Orv3dGraph *g);   /* same, used by creation */

/* The default series styles: the table in use (8 entries) and style i
 * (i modulo 8, counted upwards for negative i). */
const Orv3dSeriesStyle *orv3d_default_series_styles(void);
const Orv3dSeriesStyle *orv3d_default_series_style(int i);
/* The default grid line style: pattern 2, colour -1, width 1. */
const Orv3dLineStyle *orv3d_default_line_style(void);

/* Dash list of a line pattern 3..7: the list and its count and offset;
 * null (count 0) for any other pattern. */
const DWORD *orv3d_pattern_dashes(int pattern, int *offset, int *count);

/* Style selection over the hooks. */
void set_line_style_color(struct Orv3dGraph *g, const Orv3dLineStyle *style, long default_color);
void set_line_style(struct Orv3dGraph *g, const Orv3dLineStyle *style);
void set_fill_style(struct Orv3dGraph *g, int code, long color);

/* Device contexts and driver state. */
void orv3d_prepare_dc(struct Orv3dGraph *g, HDC dc);
void orv3d_free_driver_state(struct Orv3dGraph *g);   /* pens, brushes, palette */
void orv3d_free_pens_and_brushes(struct Orv3dGraph *g);
int  orv3d_dc_is_metafile(HDC dc);
/* Tells the driver that its pen and brush may no longer be selected in the
 * chart's context (someone selected other objects there). */
void orv3d_forget_selection(struct Orv3dGraph *g);
/* Ends an open run of polygon fills: the context gets back the pen and the
 * transparent background the fills stood in for.  Anyone about to select,
 * read or draw with the chart context's pen or background mode directly
 * (not through draw_procs) calls it first. */
void orv3d_end_fill_run(struct Orv3dGraph *g);
/* Whether the chart context's logical units are its pixels, moved by whole
 * pixels at most (a text mapping, no world transform); 1 without a context. */
int orv3d_dc_maps_one_to_one(struct Orv3dGraph *g);

/* Pens, brushes and palettes the driver has made and deleted so far (the
 * two numbers match once every chart's driver state is freed). */
void orv3d_driver_object_counts(long *created, long *deleted);

/* Fills ascent, descent, height and mean width of a font record. */
void Orv3dFontGetMetrics(struct Orv3dGraph *g, struct Orv3dFont *font);

/* The process-wide 8x8 stipple bitmap (alternate pixels), made on first use;
 * freed when the last chart window of the process goes. */
HBITMAP orv3d_stipple_bitmap(void);
void orv3d_free_stipple(void);

#ifdef __cplusplus
}
#endif

#endif /* ORV3D_DRAWOPS_H */
