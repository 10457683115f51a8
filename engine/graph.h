/*
 * graph.h -- the chart state record: one per chart, holding every
 * attribute a host can set (fields named by their resource), the data and
 * the state derived from it, and the window and device state.
 *
 * Field groups follow in a fixed order.  Helpers of other modules may add
 * fields inside the group marked for them.
 */
#ifndef ORV3D_GRAPH_H
#define ORV3D_GRAPH_H

#include <windows.h>
#include <stdint.h>

#include "orv3d_data.h"
#include "drawops.h"
#include "drvstate.h"
#include "border.h"
#include "textitem.h"
#include "cstyle.h"
#include "disttable.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The "not set" marker of doubles and of position and size fields. */
#define ORV3D_NOT_SET       1e308
#define ORV3D_UNSET_PIXELS  27241

/* Change bits. */
#define ORV3D_CHANGE_PLOT    1
#define ORV3D_CHANGE_HEADER  2
#define ORV3D_CHANGE_FOOTER  4
#define ORV3D_CHANGE_LEGEND  8
#define ORV3D_CHANGE_DATA    16
#define ORV3D_CHANGE_ALL     31

struct Orv3dActionMap;

/* One axis value label: a value and its owned text. */
typedef struct Orv3dValueLabel {
    double value;
    char *text;
} Orv3dValueLabel;

/* One per-cell colour: x index, y index (-1 matches every index), colour. */
typedef struct Orv3dCellColor {
    int32_t x;
    int32_t y;
    int32_t color;
} Orv3dCellColor;

/* A grid line style record: the style in use, the saved default, a pointer
 * to the record itself (what XGRID_LINE_STYLE gives out) and the
 * use-default flag. */
typedef struct Orv3dGridLineStyle {
    Orv3dLineStyle style;
    Orv3dLineStyle saved_default;
    Orv3dLineStyle *self;
    int32_t use_default;
} Orv3dGridLineStyle;

/* The series styles of point and bar charts. */
typedef struct Orv3dDataStyles {
    Orv3dSeriesStyle **list;            /* DATA_STYLES, null-terminated */
    const Orv3dSeriesStyle *defaults;   /* the default table in use (8) */
    int32_t count;
    int32_t use_default;                /* DATA_STYLES_USE_DEFAULT */
} Orv3dDataStyles;

/* The host's legend label callback. */
typedef char *(*Orv3dLegendLabelFunc)(struct Orv3dGraph *chart, int entry,
                                      double low, double high, const char *default_text);

/* The scale of one axis: step between labelled ticks (0 when the axis is
 * not annotated), first labelled tick, annotated range, the decimal
 * exponent codes of the step and of the larger end, and the printf format
 * of the tick labels.  The codes are 32-bit: the code of 0 (2^30 - 1) must
 * survive. */
typedef struct OrvAxisScale {
    double step;
    double first_major;
    double low, high;
    int32_t decimals;
    int32_t exponent;
    char format[10];
} OrvAxisScale;

typedef struct Orv3dGraph {
    /* ---- text items ---- */
    Orv3dTextItem **text_items;         /* null-terminated, or none */

    /* ---- header and footer titles ---- */
    Orv3dTextItem header;
    Orv3dTextItem footer;

    /* ---- chart colours ---- */
    Orv3dColorTriple BACKGROUND_COLOR;
    Orv3dColorTriple GRAPH_BACKGROUND_COLOR;
    Orv3dColorTriple LEGEND_BACKGROUND_COLOR;
    Orv3dColorTriple DATA_AREA_BACKGROUND_COLOR;
    int32_t FOREGROUND_COLOR;
    int32_t GRAPH_FOREGROUND_COLOR;
    int32_t LEGEND_FOREGROUND_COLOR;
    int32_t SURFACE_TOP_COLOR;
    int32_t SURFACE_BOTTOM_COLOR;
    int32_t MESH_TOP_COLOR;
    int32_t MESH_BOTTOM_COLOR;

    /* ---- chart images ---- */
    Orv3dImage image;                   /* IMAGE, IMAGE_LAYOUT, IMAGE_TRANSPARENT */
    Orv3dImage graph_image;             /* GRAPH_IMAGE... */
    Orv3dImage legend_image;            /* LEGEND_IMAGE... */

    /* ---- per-cell colours ---- */
    Orv3dCellColor **XY_COLORS;         /* null-terminated */
    int32_t xy_color_count;
    int32_t LEGEND_LABEL_FILTER;
    int32_t extra_palette_color;        /* -1 for none */

    /* ---- switches ---- */
    int32_t DOUBLE_BUFFER;
    int32_t DEBUG;
    int32_t DRAW_MESH;
    int32_t DRAW_SHADED;
    int32_t DRAW_CONTOURS;
    int32_t DRAW_ZONES;
    int32_t DRAW_DROP_LINES;
    int32_t DRAW_HIDDEN_LINES;
    int32_t GRAPH_HEIGHT_USE_DEFAULT;
    int32_t GRAPH_WIDTH_USE_DEFAULT;
    int32_t GRAPH_X_USE_DEFAULT;
    int32_t GRAPH_Y_USE_DEFAULT;
    int32_t LEGEND_SHOW;
    int32_t LEGEND_X_USE_DEFAULT;
    int32_t LEGEND_Y_USE_DEFAULT;
    int32_t REPAINT;
    int32_t SOLID_SURFACE;
    int32_t XAXIS_SHOW;
    int32_t XMAX_USE_DEFAULT;
    int32_t XMESH_SHOW;
    int32_t XMIN_USE_DEFAULT;
    int32_t YAXIS_SHOW;
    int32_t YMAX_USE_DEFAULT;
    int32_t YMESH_SHOW;
    int32_t YMIN_USE_DEFAULT;
    int32_t ZAXIS_SHOW;
    int32_t ZMAX_USE_DEFAULT;
    int32_t ZMIN_USE_DEFAULT;
    int32_t VIEW_NORMALIZED;
    int32_t state_valid;                /* set by the update pass */
    int32_t USE_TRUETYPE;

    /* ---- plot area and legend placement ---- */
    int32_t GRAPH_BORDER_WIDTH;
    int32_t LEGEND_BORDER_WIDTH;
    int32_t BORDER_WIDTH;
    int32_t GRAPH_WIDTH;
    int32_t GRAPH_HEIGHT;
    int32_t LEGEND_X;
    int32_t LEGEND_Y;
    int32_t GRAPH_X;
    int32_t GRAPH_Y;

    /* ---- view and axes ---- */
    double PERSPECTIVE_DEPTH;
    double XMAX, XMIN, XROTATION, XSCALE, xscale_norm;
    double YMAX, YMIN, YROTATION, YSCALE, yscale_norm;
    double ZMAX, ZMIN;
    double distn_min, distn_max;        /* contour level range */
    double ZROTATION, ZSCALE, ZORIGIN, zscale_norm;
    double XBAR_SPACING, YBAR_SPACING;
    double min_xspacing, min_yspacing;
    double VIEW_SCALE, VIEW_XTRANSLATE, VIEW_YTRANSLATE;

    /* ---- names and labels ---- */
    char *NAME;
    char *XAXIS_TITLE;
    char *YAXIS_TITLE;
    char *ZAXIS_TITLE;
    char *LEGEND_TITLE;
    char **LEGEND_STRINGS;
    char **XDATA_LABELS;
    char **YDATA_LABELS;
    int32_t legend_string_count;
    int32_t xdata_label_count;
    int32_t ydata_label_count;
    Orv3dValueLabel **XVALUE_LABELS;
    Orv3dValueLabel **YVALUE_LABELS;
    Orv3dValueLabel **ZVALUE_LABELS;
    int32_t xvalue_label_count;
    int32_t yvalue_label_count;
    int32_t zvalue_label_count;

    /* ---- grid lines ---- */
    int32_t XGRID_LINES;
    int32_t YGRID_LINES;
    int32_t ZGRID_LINES;
    Orv3dGridLineStyle xgrid_style;     /* XGRID_LINE_STYLE(_USE_DEFAULT) */
    Orv3dGridLineStyle ygrid_style;
    Orv3dGridLineStyle zgrid_style;

    /* ---- mesh filters ---- */
    int32_t XMESH_FILTER;
    int32_t YMESH_FILTER;
    unsigned char *xmesh_lines;         /* per-row mesh-line flags */
    unsigned char *ymesh_lines;         /* per-column mesh-line flags */
    int32_t PROJECT_ZMIN;
    int32_t PROJECT_ZMAX;

    /* ---- fonts ---- */
    Orv3dFont legend_font;              /* LEGEND_FONT */
    Orv3dFont axis_font;                /* AXIS_STROKE_FONT, AXIS_STROKE_SIZE, AXIS_FONT */
    Orv3dFont axis_title_font;          /* AXIS_TITLE_STROKE_FONT, ..._SIZE, AXIS_TITLE_FONT */
    Orv3dFont text_font;                /* the current text font */
    Orv3dFont driver_font;              /* the driver's current font */

    /* ---- data ---- */
    Orv3dData *SURFACE_DATA;
    Orv3dData *ZONE_DATA;
    Orv3dWorkData surface_work;
    Orv3dWorkData zone_work;
    double data_zmin, data_zmax;
    int32_t first_x, last_x, first_y, last_y;
    int32_t count_x, count_y;
    double first_x_pos, first_y_pos;

    /* ---- contours ---- */
    int32_t DISTN_METHOD;
    OrvDistTable *DISTN_TABLE;
    int32_t NUM_DISTN_LEVELS;
    OrvCStyle **CONTOUR_STYLES;         /* null-terminated */
    int32_t contour_style_count;
    void *zone_buffers;
    int32_t zone_buffer_count;
    void (*zone_fill_callback)(struct Orv3dGraph *chart, int zone, void *data);

    /* ---- series styles ---- */
    Orv3dDataStyles data_styles;        /* DATA_STYLES, DATA_STYLES_USE_DEFAULT */

    /* ---- enumerated settings ---- */
    int32_t LEGEND_ORIENTATION;
    int32_t LEGEND_ANCHOR;
    int32_t XANNO_METHOD;
    int32_t YANNO_METHOD;
    int32_t ZANNO_METHOD;
    int32_t BORDER;
    int32_t GRAPH_BORDER;
    int32_t LEGEND_BORDER;
    int32_t LEGEND_STYLE;
    int32_t LEGEND_DISTN_RANGE;
    int32_t TYPE;
    int32_t XBAR_FORMAT;
    int32_t YBAR_FORMAT;
    int32_t PREVIEW_METHOD;
    int32_t ZONE_METHOD;
    Orv3dLegendLabelFunc LEGEND_LABEL_FUNC;

    /* ---- window and device (the driver's state; the driver may add here) ---- */
    HWND window;
    HDC dc;
    HDC memory_dc;
    HDC window_dc;
    HBITMAP memory_bitmap;
    HPALETTE palette;
    HWND parent_window;
    RECT update_rect;
    Orv3dPenState pen_state;
    HPEN current_pen;
    HBRUSH current_brush;
    int32_t clip_level;                 /* SaveDC level of the clip, 0 for none */
    Orv3dPenRecord *pen_records;
    LOGBRUSH brush_state;
    Orv3dBrushRecord *brush_records;
    int32_t fill_mode;
    HDC kind_dc;                        /* the context kind_flags describe */
    int32_t kind_flags;                 /* what the driver learnt of kind_dc: metafile kinds, raster caps */
    int32_t text_color_known;           /* the driver set dc_text_color on kind_dc */
    COLORREF dc_text_color;
    HDC pen_dc, brush_dc;               /* where the driver last selected its current pen / brush */
    HDC fill_run_dc;                    /* the context of an open fill run, if any */
    HGDIOBJ fill_run_pen;               /* the pen the null pen of the run stands in for */
    int32_t redraw_mode;
    struct Orv3dActionMap *action_list;
    int32_t in_paint;
    int32_t force_draw;
    int32_t buffer_valid;
    const Orv3dDriver *driver;
    /* ---- end of the driver's group ---- */

    /* ---- contour work ---- */
    double *levels;
    int32_t level_count;
    void *contour_lines;
    int32_t contour_line_count;
    void *cells;
    int32_t cell_count;

    /* ---- layout ---- */
    Orv3dBox graph_rect;
    Orv3dBox legend_rect;               /* x, y, LEGEND_WIDTH, LEGEND_HEIGHT */
    Orv3dBox prev_graph_rect;
    Orv3dBox prev_legend_rect;
    int32_t WIDTH;
    int32_t HEIGHT;
    int32_t color_bits;

    /* ---- update state ---- */
    int32_t draw_enabled;
    int32_t drawn;
    int32_t interaction_state;
    int32_t drag_start_x, drag_start_y;
    int32_t drag_last_x, drag_last_y;
    int32_t contours_wanted;
    double view_box[4];                 /* x, y, width, height; 1e308 = not fitted */
    int32_t change_mask;
    int32_t action_state;

    /* ---- geometry (the geometry module may add and adjust fields here) ---- */
    double data_to_cube[16];
    double cube_to_data[16];
    double rotation[16];
    double inverse_rotation[16];
    double perspective[16];
    double viewport[16];
    double inverse_viewport[16];
    double cube_to_device[16];
    double data_to_device[16];
    double eye_point[4];                /* x, y, z, 1: the eye in cube coordinates */
    int32_t view_ok;                    /* 1 when setup_view built a usable view */
    struct OrvNode **node_cache;        /* null-terminated rows of projected nodes */
    int32_t node_cache_rows;            /* rows in node_cache */
    int32_t *node_cache_lengths;        /* nodes in each row */
    int32_t eye_flags;
    int32_t painter_bounds[10];         /* ex, ey, fx, lx, hx, tx, fy, ly, hy, ty */
    OrvAxisScale axis_scale[3];         /* one per axis: X, Y, Z */
    uint8_t edge_drawn[12];
    uint8_t edge_annotated[12];
    uint8_t face_flags[6];              /* 1 front, 2 back */
    double cube_corners[8][4];          /* projected for annotation: x, y, depth, w */
    int32_t paint_mode;
    int32_t saved_view_normalized;
    double saved_view_scale;
    double saved_view_xtranslate;
    double saved_view_ytranslate;
    double saved_xrotation, saved_yrotation, saved_zrotation;
    /* ---- end of the geometry group ---- */

    /* ---- late settings ---- */
    int32_t FONT_ROTATION;
    int32_t XANNO_POSITION;
    int32_t YANNO_POSITION;
    int32_t ZANNO_POSITION;

    /* ---- fields added by other modules (one small marked group each) ---- */
    /* ---- axis annotation ---- */
    double axis_title_offset[3];        /* X, Y, Z: title distance from the axis, plane units */
    int32_t axis_longest_label[3];      /* X, Y, Z: longest label in characters (layout pass) */
    /* ---- end of the axis annotation group ---- */
    /* ---- chart labels ---- */
    struct OrvLabelState *label_state;  /* per-draw label placement and per-node lists */
    /* ---- end of the chart labels group ---- */
    /* ---- contour grid window (contours): set by prepare_contours ---- */
    struct OrvContourGrid {
        int32_t x0, y0;                 /* first node of the window in the data */
        int32_t nx, ny;                 /* nodes of the window */
        const Orv3dWorkData *data;      /* the contoured data (zone or surface) */
        const Orv3dWorkData *surface;   /* the surface data */
        double hole;                    /* hole value of the contoured data */
        double surface_hole;
        int32_t zone_driven;            /* 1 when the zone data drives the levels */
        int32_t traced;                 /* 1 once lines were traced (none is a result) */
    } contour_grid;

    /* -- surface painter and plot cube (render/surface.c, render/cube*.c) -- */
    void (*cell_kind)(struct Orv3dGraph *g, int i, int j, int code);  /* of this draw */
    int32_t cell_fill_steps;            /* ORV3D_FILL_* of this draw, 0 for none */
    int32_t cube_flags_set;             /* edge and face flags hold a view's choice */
    int32_t preview_lines[15][7];       /* used, x1, y1, x2, y2, style, width */
    Orv3dDevPoint plot_square[5];       /* the flat plot square, closed */
    /* -- end of the surface painter's group -- */
    /* ---- scatter points (render/points*.c) ---- */
    struct OrvPointOrder **point_order; /* per-draw depth order, null-terminated */
    /* ---- end of the scatter points group ---- */
} Orv3dGraph;

/* The chart's DEBUG switch; 0 for a null chart. */
int orv3d_debug_on(const struct Orv3dGraph *chart);

/* Creation and destruction. */
Orv3dGraph *Orv3dCreate(void);
void Orv3dDestroy(Orv3dGraph *chart);
void set_engine_defaults(Orv3dGraph *chart);
void free_chart_state(Orv3dGraph *chart);

/* The level count (NUM_DISTN_LEVELS, or the DISTN_TABLE count when
 * DISTN_METHOD is 1 and a table is set) and the normalised scales. */
int orv3d_wanted_level_count(const Orv3dGraph *chart);
void orv3d_compute_normalized_scales(Orv3dGraph *chart);

/* Frees the computed contour levels (and, through the seam below, the
 * contour lines and cells) so that the next update rebuilds them. */
void orv3d_drop_levels(Orv3dGraph *chart);
extern void (*orv3d_free_contour_hook)(Orv3dGraph *chart);
/* Frees the projected node cache and the mesh-line arrays (geometry). */
extern void (*orv3d_free_node_cache_hook)(Orv3dGraph *chart);

/* Grows the series style list to the number of series of the surface data
 * (point data: its series count; other data: 1; no data: nothing). */
void grow_series_styles(Orv3dGraph *chart);

/* Seams filled in by modules built later: the chart window's redraw and
 * the update pass.  Null hooks do nothing.  Tests may replace them. */
extern void (*orv3d_redraw_hook)(Orv3dGraph *chart, int change_bits);
extern void (*orv3d_update_hook)(Orv3dGraph *chart, int change_bits);
/* Re-creates the double buffer at WIDTH x HEIGHT (chart window); without
 * a hook the change only marks everything for repaint. */
extern void (*orv3d_back_buffer_hook)(Orv3dGraph *chart);
void orv3d_request_redraw(Orv3dGraph *chart, int change_bits);

/* Count of live charts (created and not yet destroyed) of the process. */
int orv3d_live_chart_count(void);

#ifdef __cplusplus
}
#endif

#endif /* ORV3D_GRAPH_H */
