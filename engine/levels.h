/*
 * levels.h -- contour levels: the ascending z values at which contour
 * lines are drawn and which bound the zones (n levels make n + 1 zones),
 * computed evenly over the distribution range or taken from a table, and
 * the contour-levels text file.
 */
#ifndef ORV3D_LEVELS_H
#define ORV3D_LEVELS_H

#include <stddef.h>

#include "disttable.h"

#ifdef __cplusplus
extern "C" {
#endif

struct Orv3dGraph;

/* Size of a buffer that holds any level format ("%.17lE" and the like). */
#define ORV3D_LEVEL_FORMAT_SIZE 16
/* Size of a buffer that holds any level printed with its format. */
#define ORV3D_LEVEL_TEXT_SIZE 512

/* Rebuilds the chart's `levels` and `level_count` from DISTN_METHOD,
 * DISTN_TABLE, NUM_DISTN_LEVELS and the distribution range.  When memory
 * is short the chart is left with no levels. */
void compute_levels(struct Orv3dGraph *chart);

/* The zone of z: the index of the first level >= z, level_count above
 * every level, 0 without levels (or without a chart). */
int find_level_index(const struct Orv3dGraph *chart, double z);

/* The printf format in which evenly spread levels over min .. max with the
 * given step are printed ("%.2lf", "%.1lE", ...), written into format
 * (size bytes).  The precision is clamped to what a double can show. */
void level_format(double min, double max, double step, char *format, size_t size);

/* A level value printed with a format of level_format, into text (size
 * bytes, always terminated).  Returns text. */
char *format_level_text(const char *format, double value, char *text, size_t size);

/* compute_levels, then find_level_index. */
int Orv3dCalcLevelIndex(struct Orv3dGraph *chart, double z);

/* A new table (free it with free_dist_table): with DISTN_METHOD 1 an
 * unsorted copy of DISTN_TABLE (null when none); otherwise count 0 when the
 * distribution range is empty, else the levels (computed first if absent),
 * never more than exist.  Null when memory is short. */
OrvDistTable *get_dist_table(struct Orv3dGraph *chart);
OrvDistTable *Orv3dGetDistTable(struct Orv3dGraph *chart);
void Orv3dFreeDistTable(OrvDistTable *table);

/* The levels file.  The reader returns a new sorted, duplicate-free table
 * (count 0 for a file without values) or null; the writer returns 1, or 0
 * and leaves an existing file as it was.  On failure the reason is copied
 * into message (size bytes) when one is given, else traced. */
OrvDistTable *read_dist_table(const char *file, char *message, size_t message_size);
int write_dist_table(const OrvDistTable *table, const char *file, char *message, size_t message_size);
OrvDistTable *Orv3dReadDistTable(const char *file, char *message, size_t message_size);
int Orv3dWriteDistTable(const OrvDistTable *table, const char *file, char *message, size_t message_size);

/* Message texts of the levels file. */
#define ORV3D_MSG_LEVELS_READ    "Unable to read distribution table from %s\n"
#define ORV3D_MSG_LEVELS_MEMORY  "Can't allocate space for distribution table"
#define ORV3D_MSG_LEVELS_ENTRIES "Can't allocate space for distribution table entries"
#define ORV3D_MSG_LEVELS_BADLINE "Invalid dataline encountered for distribution table"
#define ORV3D_MSG_WRITE          "Unable to write to %s"
#define ORV3D_MSG_LEVELS_BADVALUE "Invalid value in distribution table"

#ifdef __cplusplus
}
#endif

#endif /* ORV3D_LEVELS_H */
