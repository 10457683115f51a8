/*
 * textitem.h -- font records, image records and text items (chart labels).
 *
 * The header and footer titles of a chart are text items too: they use the
 * fields up to `border_width`, so every HEADER_ and FOOTER_ resource
 * addresses the same field of its title as the TEXT_ resource with the same
 * suffix addresses in a label.
 */
#ifndef ORV3D_TEXTITEM_H
#define ORV3D_TEXTITEM_H

#include <windows.h>
#include <stdint.h>

#include "border.h"
#include "drawops.h"

#ifdef __cplusplus
extern "C" {
#endif

struct Orv3dGraph;

/* A font record: metrics, stroke font and size (text is stroke size x
 * 0.002 plane units high), the Windows font and the LOGFONT it came from. */
typedef struct Orv3dFont {
    int32_t ascent;
    int32_t descent;
    int32_t height;
    int32_t mean_width;
    int32_t stroke_font;
    int32_t stroke_size;
    HFONT handle;
    LOGFONTA logfont;
} Orv3dFont;

/* A loaded image (kinds 1 bitmap, 2 placeable metafile, 3 enhanced
 * metafile, 4 plain metafile); the blocks are locked global memory. */
typedef struct Orv3dLoadedImage {
    int32_t kind;
    int32_t color_count;
    int32_t width;
    int32_t row_bytes;
    int32_t height;
    int32_t stride;
    int32_t header_size;
    HGLOBAL header_memory;
    BITMAPINFOHEADER *header;
    int32_t palette_count;
    HGLOBAL palette_memory;
    PALETTEENTRY *palette;
    int32_t data_size;
    HGLOBAL data_memory;
    void *data;
} Orv3dLoadedImage;

/* The image of one place of the chart. */
typedef struct Orv3dImage {
    int32_t layout;             /* IMAGE_LAYOUT and its sisters */
    char *file_name;            /* IMAGE and its sisters */
    Orv3dLoadedImage *loaded;
    int32_t minimum_size;       /* HEADER_IMAGE_MINIMUM_SIZE and its sisters */
    int32_t transparent;        /* IMAGE_TRANSPARENT and its sisters */
} Orv3dImage;

/* Text identity words. */
#define ORV3D_TEXT_ID_HEADER (-3)
#define ORV3D_TEXT_ID_FOOTER (-4)
#define ORV3D_TEXT_ID_LABEL  (-6)

/* A text item (chart label); its first part is also the title record. */
typedef struct Orv3dTextItem {
    /* shared with the header and footer titles */
    Orv3dFont font;                 /* _STROKE_FONT, _STROKE_SIZE, _FONT */
    Orv3dColorTriple background;    /* _BACKGROUND_COLOR and its two cache words */
    int32_t foreground;             /* _FOREGROUND_COLOR */
    int32_t identity;               /* -3 header, -4 footer, -6 label */
    Orv3dImage image;               /* _IMAGE_LAYOUT, _IMAGE, _IMAGE_MINIMUM_SIZE, _IMAGE_TRANSPARENT */
    Orv3dBox box;                   /* placed box; x, y, _WIDTH, _HEIGHT of a title */
    Orv3dBox prev_box;              /* the box of the previous draw */
    int32_t x, y;                   /* _X, _Y (titles) */
    int32_t x_use_default;          /* _X_USE_DEFAULT */
    int32_t y_use_default;          /* _Y_USE_DEFAULT */
    char **strings;                 /* _STRINGS, null-terminated */
    int32_t line_count;
    int32_t adjust;                 /* _ADJUST */
    int32_t border;                 /* _BORDER */
    int32_t border_width;           /* _BORDER_WIDTH */

    /* labels only */
    struct Orv3dGraph *chart;       /* the chart the label belongs to */
    int32_t TEXT_ATTACH_METHOD;
    int32_t TEXT_ATTACH_INDEX_X;
    int32_t TEXT_ATTACH_INDEX_Y;
    int32_t TEXT_ATTACH_INDEX_SERIES;
    int32_t TEXT_ATTACH_INDEX_POINT;
    int32_t TEXT_ATTACH_PIXEL_X;
    int32_t TEXT_ATTACH_PIXEL_Y;
    double TEXT_ATTACH_POINT_X;
    double TEXT_ATTACH_POINT_Y;
    double TEXT_ATTACH_POINT_Z;
    int32_t TEXT_LINE_SHOW;
    int32_t TEXT_SHOW;
    int32_t TEXT_OFFSET_X;
    int32_t TEXT_OFFSET_Y;
    int32_t TEXT_PLANE;
    char *TEXT_PRINT_FONT;
    int32_t leader[4];              /* device points x1, y1, x2, y2 */
    POINT box_polygon[5];           /* closed box in device points */
    double text_height;             /* plane units */
    double widest_line;             /* plane units */
    double depth;
    int32_t leader_drawn;
    int32_t box_drawn;
    int32_t placed;
    int32_t below;
    int32_t span_first;             /* grid lines the box spans */
    int32_t span_count;
    int32_t *span_states;           /* -2 behind pass, -1 pending, 1 painted */
    void *crossing_cells;
} Orv3dTextItem;

/* Empty image record: layout 1, no name, no loaded image, no minimum size. */
void init_image_record(Orv3dImage *image);

/* Frees the loaded image of a record (and its file name when asked). */
void free_image(struct Orv3dGraph *chart, Orv3dImage *image, int free_name);

/* Frees a loaded-image record with its memory blocks; null is allowed. */
void free_loaded_image(Orv3dLoadedImage *loaded);

/* Releases what a text item owns (print font, strings, crossing cells,
 * image with its file name, span states, font handle); not the record. */
void free_text_item(Orv3dTextItem *item);

/* Frees a null-terminated string list; null is allowed. */
void free_string_list(char **list);
/* Frees a null-terminated value-label list with the labels' texts. */
struct Orv3dValueLabel;
void free_value_labels(struct Orv3dValueLabel **list);

#ifdef __cplusplus
}
#endif

#endif /* ORV3D_TEXTITEM_H */
