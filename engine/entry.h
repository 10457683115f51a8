/*
 * entry.h -- the engine's one-element entry points: series labels, data
 * labels, axis value labels, series styles, single contour styles, the
 * and picking.
 *
 * Every entry point accepts a null chart and then does nothing (or returns
 * its empty result).  Those that change the chart redraw it with the change
 * bits noted, which draws only while REPAINT is on.  Text items and the
 * per-cell colours live in labels.h, the contour styles and levels entry
 * points in cstyle.h and levels.h.
 */
#ifndef ORV3D_ENTRY_H
#define ORV3D_ENTRY_H

#include <stdint.h>

#include "graph.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The largest list index a caller may set: a larger one would grow a
 * list beyond any sensible size and is refused without allocating. */
#define ORV3D_MAX_LIST_INDEX 1000000

/* ---- string lists (redraw 8 for series labels, 1 for data labels) ------- */

/* Entry i of LEGEND_STRINGS becomes a copy of text; the list grows to
 * i + 1 entries (new ones empty) when needed.  Nothing for a negative or
 * too large i, a null text, or a corrupt list. */
void Orv3dSetSeriesLabel(Orv3dGraph *chart, int index, const char *text);
/* Entry i of LEGEND_STRINGS (the chart's own text), or none. */
const char *Orv3dGetSeriesLabel(Orv3dGraph *chart, int index);
/* As above for XDATA_LABELS (list 0) and YDATA_LABELS (list 1). */
void Orv3dSetDataLabel(Orv3dGraph *chart, int list, int index, const char *text);
const char *Orv3dGetDataLabel(Orv3dGraph *chart, int list, int index);

/* ---- value labels (redraw 1) -------------------------------------------- */

/* Sets one label of axis 0..2 (X, Y, Z): replaces the text of the label
 * with the same value, inserts a new label in value order, or with a null
 * or empty text removes the label of that value. */
void Orv3dSetValueLabels(Orv3dGraph *chart, int axis, const Orv3dValueLabel *label);
/* The label whose value is nearest to *value (the earliest of equally
 * near ones), as a copy in one static record that the next call
 * overwrites (its text included); none for a bad axis or an empty list. */
Orv3dValueLabel *Orv3dGetNearestValueLabel(Orv3dGraph *chart, int axis, const double *value);

/* ---- series styles (redraw 31) ------------------------------------------ */

/* Sets style i (the width clamped to 0..100 in the caller's record); the
 * list grows with default styles before i. */
void Orv3dSetSeriesStyle(Orv3dGraph *chart, int index, Orv3dSeriesStyle *style);
/* A copy (one static record) of style i, or of default style i modulo 8
 * beyond the list; none for a negative index. */
Orv3dSeriesStyle *Orv3dGetSeriesStyle(Orv3dGraph *chart, int index);
/* Inserts a copy of style (none: default style i modulo 8) at 0..count;
 * 1 on success. */
int Orv3dInsertSeriesStyle(Orv3dGraph *chart, int index, Orv3dSeriesStyle *style);
/* Removes style i unless the list would hold fewer styles than the data
 * needs (point data: its series; other data: 1; no data: 0); 1 on success. */
int Orv3dRemoveSeriesStyle(Orv3dGraph *chart, int index);

/* ---- picking ------------------------------------------------------------ */

/* Regions of a window point. */
#define ORV3D_REGION_CHART_AREA (-100)
#define ORV3D_REGION_LEGEND     (-99)
#define ORV3D_REGION_HEADER     (-98)
#define ORV3D_REGION_FOOTER     (-97)
#define ORV3D_REGION_NONE       (-96)

/* A window point and the data coordinates under it (1e308: none). */
typedef struct Orv3dDataCoordResult {
    int32_t x_pixel, y_pixel;
    double x, y, z;
} Orv3dDataCoordResult;

/* A window point and the data index nearest it (-1: none). */
typedef struct Orv3dDataIndexResult {
    int32_t x_pixel, y_pixel;
    int32_t row, column;
    int32_t distance;
} Orv3dDataIndexResult;

int Orv3dCoordToDataCoord(Orv3dGraph *chart, int x, int y, Orv3dDataCoordResult *result);
int Orv3dCoordToDataIndex(Orv3dGraph *chart, int x, int y, Orv3dDataIndexResult *result);
void Orv3dDataCoordToCoord(Orv3dGraph *chart, double x, double y, double z, Orv3dDataCoordResult *result);
void Orv3dDataIndexToCoord(Orv3dGraph *chart, int row, int column, Orv3dDataIndexResult *result);

/* The picking workers the entry points forward to. */
int orv3d_coord_to_data_coord(Orv3dGraph *chart, int x, int y, Orv3dDataCoordResult *result);
int orv3d_coord_to_data_index(Orv3dGraph *chart, int x, int y, Orv3dDataIndexResult *result);
void orv3d_data_coord_to_coord(Orv3dGraph *chart, double x, double y, double z, Orv3dDataCoordResult *result);
void orv3d_data_index_to_coord(Orv3dGraph *chart, int row, int column, Orv3dDataIndexResult *result);

#ifdef __cplusplus
}
#endif

#endif /* ORV3D_ENTRY_H */
