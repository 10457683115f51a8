/*
 * labels.h -- chart labels (text items): the chart's list of them, their
 * anchors, the room they need on the z axis, the labels attached by pixel
 * coordinates, leader ends, and the per-cell colour overrides.
 *
 * The three-dimensional placement and drawing of labels inside the cell
 * walk lives in render/labels.h.
 */
#ifndef ORV3D_LABELS_H
#define ORV3D_LABELS_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

struct Orv3dGraph;
struct Orv3dTextItem;
struct Orv3dCellColor;

/* Attach methods and planes. */
#define ORV3D_ATTACH_DATA_INDEX 0
#define ORV3D_ATTACH_COORD      1
#define ORV3D_ATTACH_DATA_COORD 2
#define ORV3D_PLANE_XY 1
#define ORV3D_PLANE_XZ 2
#define ORV3D_PLANE_YZ 4

/* ---- the chart's list -------------------------------------------------- */

/* A new label bound to the chart, with the label defaults and the font
 * "Arial,12", appended to text_items; null when memory is short. */
struct Orv3dTextItem *Orv3dTextCreate(struct Orv3dGraph *chart);
/* Takes the label out of its chart's list and frees it.  A label that is
 * not in its chart's list is freed once and the list is left alone. */
void Orv3dTextDestroy(struct Orv3dTextItem *item);

/* Appends the item (growing the array), or with by_depth inserts it before
 * the first item of smaller depth.  Returns the new list; when the array
 * cannot grow the old list is returned unchanged. */
struct Orv3dTextItem **text_item_list_add(struct Orv3dTextItem **list,
                                          struct Orv3dTextItem *item, int by_depth);
/* Removes the item; the array is freed when it becomes empty.  A list that
 * does not hold the item is returned as it is. */
struct Orv3dTextItem **text_item_list_remove(struct Orv3dTextItem **list,
                                             struct Orv3dTextItem *item);
/* Frees each item's owned parts and the item when free_items is set, then
 * the array. */
void free_text_item_list(struct Orv3dTextItem **list, int free_items);

/* Deep copy of a null-terminated list of {x, y, colour} records; with
 * remove_duplicates only the last record of each (x, y) is kept.  Null for
 * an empty list or when memory is short. */
struct Orv3dCellColor **copy_record_list(struct Orv3dCellColor *const *list, int remove_duplicates);
void free_record_list(struct Orv3dCellColor **list);

/* ---- per-cell colours --------------------------------------------------- */

/* The colour set for cell (x, y), -1 for none; the newest matching record
 * wins and an index of -1 in a record matches every index. */
long Orv3dGetXYColor(struct Orv3dGraph *chart, int x, int y);
/* Sets (colour -1: removes) the record of exactly (x, y) and redraws. */
void Orv3dSetXYColor(struct Orv3dGraph *chart, int x, int y, long color);
/* The lookup of the cell painters: as Orv3dGetXYColor without messages. */
long cell_xy_color(const struct Orv3dGraph *chart, int x, int y);

/* ---- placement ---------------------------------------------------------- */

/* The label's anchor in data units and its grid indices; 1 when the label
 * is placed (shown, not attached by pixels, in range).  With set_side the
 * below flag is worked out anew. */
int label_anchor(struct Orv3dGraph *chart, struct Orv3dTextItem *item,
                 double *x, double *y, double *z, int *xi, int *yi, int set_side);

/* Update pass: measures the labels and widens ZMIN and ZMAX (where their
 * use-default flags allow) so that the three-dimensional labels fit. */
void fit_label_z_range(struct Orv3dGraph *chart);

/* Where a leader from the anchor (ax, ay) meets a box whose centre lies at
 * (ax + dx, ay + dy) with half sizes hw, hh.  *ex, *ey come in as the box
 * centre and leave as the leader's end; 1 when the leader is drawn. */
int leader_end(int dx, int dy, int hw, int hh, int ax, int ay, int *ex, int *ey);

/* The line colour of a label: its foreground, else GRAPH_FOREGROUND_COLOR,
 * else FOREGROUND_COLOR. */
long label_line_color(const struct Orv3dGraph *chart, const struct Orv3dTextItem *item);

/* Chart paint: every shown label attached by pixel coordinates. */
void draw_pixel_labels(struct Orv3dGraph *chart);

#ifdef __cplusplus
}
#endif

#endif /* ORV3D_LABELS_H */
