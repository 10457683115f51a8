/* The contour, zone and series legend: the kind of legend, the number
 * format and the labelled levels, the legend's size for the layout and its
 * drawing into the legend rectangle. */
#ifndef ORV3D_LEGEND_H
#define ORV3D_LEGEND_H

#include "levels.h"

#ifdef __cplusplus
extern "C" {
#endif

struct Orv3dGraph;

/* Legend kinds. */
#define ORV3D_LEGEND_NONE        0
#define ORV3D_LEGEND_STEPPED     1   /* a filled box per zone (and series entries) */
#define ORV3D_LEGEND_ZONE_MESH   2   /* a short line in each zone's colour */
#define ORV3D_LEGEND_CONTOURS    3   /* a short line in each level's contour style */
#define ORV3D_LEGEND_BAR_HORIZ   4   /* continuous bar, horizontal */
#define ORV3D_LEGEND_BAR_VERT    5   /* continuous bar, vertical */

/* Label pieces (alignment columns) kept per legend; a label with more
 * pieces draws the rest in the last column. */
#define ORV3D_LEGEND_MAX_PIECES 8

/* The layout shared by measuring and drawing during one paint. */
typedef struct OrvLegendLayout {
    int kind;
    int scatter;                        /* series entries */
    char format[ORV3D_LEVEL_FORMAT_SIZE];
    int piece_count;
    int piece_width[ORV3D_LEGEND_MAX_PIECES];
    int label_width;
    int entry_width, entry_height;      /* W and H */
    int columns, rows;
    int entries;                        /* E */
    int first_labelled, last_labelled;  /* entry indices, -1 for none */
    int ascent, line_height, char_width;
} OrvLegendLayout;

/* Line height, width and height of the legend; all 0 when there is none.
 * The layout measures the legend through this. */
void legend_measure(struct Orv3dGraph *chart, int *line_height, int *width, int *height);
/* The layout of the last measure. */
const OrvLegendLayout *legend_layout(void);
/* Draws the legend into the legend rectangle. */
void draw_legend(struct Orv3dGraph *chart);

/* The kind of legend the chart shows now. */
int legend_kind(struct Orv3dGraph *chart);
/* The label number format of the chart's levels, into format (size bytes). */
void legend_label_format(struct Orv3dGraph *chart, char *format, size_t size);
/* The ascending list of labelled level values (newly allocated, the caller
 * frees it) for a legend of the given kind; kinds 3 to 5 close the list
 * with one more value (1e308 while measuring; while drawing the next level
 * above, or 1e308).  Returns 1, or 0 when memory is short (*values null). */
int collect_legend_levels(struct Orv3dGraph *chart, int kind, int drawing,
                          double **values, int *count);
/* The label of entry k over the list (a new text the caller frees), or
 * null for no label. */
char *legend_range_label(struct Orv3dGraph *chart, int entry, int kind, const char *format,
                         const double *values, int count);
/* Applies LEGEND_LABEL_FUNC to a default text (which it consumes); the
 * host's text is copied.  Null for no text. */
char *legend_label_text(struct Orv3dGraph *chart, int entry, double low, double high,
                        char *default_text);
/* Level index of a value: mode -1 the last level at or below it (0 if
 * none); 0 the level equal to it or -1; 1 the first level at or above it,
 * at most level_count - 1. */
int level_index_of_value(struct Orv3dGraph *chart, int mode, double value);
/* Draws the series entries of a scatter legend from (x0, y0). */
void legend_entries(struct Orv3dGraph *chart, int entry_height, int entry_width,
                    int x0, int y0, int count);

#ifdef __cplusplus
}
#endif

#endif /* ORV3D_LEGEND_H */
