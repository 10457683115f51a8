/*
 * cstyle.h -- contour styles: how one contour level and the zone above it
 * are drawn, and the default list of 100 styles from blue to red.
 */
#ifndef ORV3D_CSTYLE_H
#define ORV3D_CSTYLE_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

struct Orv3dGraph;

/* One contour style (heap record). */
typedef struct OrvCStyle {
    int32_t fill_color;    /* zone colour, Windows RGB */
    int32_t line_color;    /* contour line colour, Windows RGB */
    int32_t line_width;    /* device units */
    int32_t line_pattern;  /* line pattern 1..7 */
} OrvCStyle;

#define ORV3D_DEFAULT_CSTYLE_COUNT 100

/* The shared static table of the default styles (100 records). */
const OrvCStyle *orv3d_default_cstyles(void);

/* A deep copy of a null-terminated list and its count; null in gives null
 * and count 0; on allocation failure the partial copy is freed and the
 * result is null with count 0. */
OrvCStyle **copy_cstyle_list(OrvCStyle *const *list, int *count);

/* Frees a null-terminated list with its records; null is allowed. */
void free_cstyle_list(OrvCStyle **list);

/* A fresh copy of the default list (null-terminated) and its count. */
OrvCStyle **make_default_cstyle_list(int *count);

/* Installs a fresh copy of the defaults as the chart's CONTOUR_STYLES
 * (the old list is freed); returns the list (null when memory is short). */
OrvCStyle **init_default_cstyles(struct Orv3dGraph *chart);

/* The style number of level or zone index i: (styles - 1) x i / levels
 * + 0.5, truncated and kept inside the list; 0 without levels. */
int cstyle_number(const struct Orv3dGraph *chart, int index);

/* One style by style index (by_level 0: 0 .. styles - 1) or by level or
 * zone index (by_level nonzero: 0 .. level_count).  get_cstyle returns a
 * static copy valid until the next call, or null; set_cstyle copies the
 * four fields in and redraws when the change shows. */
OrvCStyle *get_cstyle(struct Orv3dGraph *chart, int index, int by_level);
void set_cstyle(struct Orv3dGraph *chart, int index, const OrvCStyle *style, int by_level);
OrvCStyle *Orv3dGetCStyle(struct Orv3dGraph *chart, int index, int by_level);
void Orv3dSetCStyle(struct Orv3dGraph *chart, int index, const OrvCStyle *style, int by_level);

/* Installs the defaults as CONTOUR_STYLES, redraws everything and returns
 * the chart's list; frees a list. */
OrvCStyle **Orv3dGetCStyles(struct Orv3dGraph *chart);
void Orv3dFreeCStyles(OrvCStyle **list);

/* Selects the line colour and attributes of a level's contour line; 0
 * (nothing selected) when the line is not drawn. */
int level_is_drawn(struct Orv3dGraph *chart, int level);
/* The zone's fill colour as a solid fill. */
void select_zone_fill_color(struct Orv3dGraph *chart, int zone);
/* The zone's fill colour as a thin solid line (the graph foreground on
 * devices of fewer than 2 bits per pixel). */
void select_zone_line_color(struct Orv3dGraph *chart, int zone);

/* Removes from a null-terminated list of cell colours every record whose
 * x and y a later record repeats; returns the new count. */
struct Orv3dCellColor;
int dedupe_cell_colors(struct Orv3dCellColor **list);

/* The contour-styles file.  read_cstyles gives a new null-terminated list
 * (null for a file without styles or on failure); write_cstyles 1, or 0
 * leaving an existing file as it was.  Reasons go into message (size
 * bytes) when given, else to the trace. */
OrvCStyle **read_cstyles(const char *file, char *message, size_t message_size);
int write_cstyles(OrvCStyle *const *list, const char *file, char *message, size_t message_size);
OrvCStyle **Orv3dReadCStyles(const char *file, char *message, size_t message_size);
int Orv3dWriteCStyles(OrvCStyle *const *list, const char *file, char *message, size_t message_size);

#define ORV3D_MSG_STYLES_READ     "Unable to read data from %s\n"
#define ORV3D_MSG_STYLES_FIELDS   "Error on line %d of file %s - not enough fields"
#define ORV3D_MSG_STYLES_MEMORY   "Unable to allocate memory for contour styles.\n"
#define ORV3D_MSG_STYLES_PATTERN  "Error on line %d of file %s - unknown pattern %s"
#define ORV3D_MSG_STYLES_LONG     "Error on line %d of file %s - line too long"
#define ORV3D_MSG_WRITE_STYLES    "Unable to write to %s"
#define ORV3D_MSG_STYLES_FORMAT   "Cannot format pattern field -> style - %d file - %s"

#ifdef __cplusplus
}
#endif

#endif /* ORV3D_CSTYLE_H */
