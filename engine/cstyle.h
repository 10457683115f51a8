/*
 * cstyle.h -- contour styles: how one contour level and the zone above it
 * are drawn, and the default list of 100 styles from blue to red.
 */
#ifndef ORV3D_CSTYLE_H
#define ORV3D_CSTYLE_H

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

#ifdef __cplusplus
}
#endif

#endif /* ORV3D_CSTYLE_H */
