/* Chart labels in the plot: their per-draw placement (anchors, depths,
 * leaders, boxes and the grid lines their boxes span), the per-node label
 * lists, drawing in the flat and the three-dimensional view, and the
 * label-aware cell painter that fits the labels into the back-to-front
 * walk of the cells. */
#ifndef ORV3D_LABELS_PLOT_H
#define ORV3D_LABELS_PLOT_H

#include <stdint.h>

#include "painter_order.h"

#ifdef __cplusplus
extern "C" {
#endif

struct Orv3dGraph;
struct Orv3dTextItem;

/* Per-draw placement of one label that the text item record has no room
 * for: its anchor's grid indices and whether the cells behind its box have
 * been painted. */
typedef struct OrvLabelPlace {
    struct Orv3dTextItem *item;
    int32_t anchor_x, anchor_y;
    int32_t span_done;
} OrvLabelPlace;

/* The labels a node's cell paints: null-terminated, decreasing depth. */
typedef struct OrvLabelNode {
    struct Orv3dTextItem **items;
    int32_t drawn;
} OrvLabelNode;

/* What the placement builds per draw (chart->label_state).  The node
 * lists cover exactly the visible window they were built for. */
typedef struct OrvLabelState {
    int32_t first_x, last_x, first_y, last_y;
    OrvLabelNode *nodes;            /* (last_x - first_x + 1) x (last_y - first_y + 1) */
    OrvLabelPlace *places;
    int32_t place_count;
} OrvLabelState;

/* ---- placement ---------------------------------------------------------- */

/* Per draw, three-dimensional view: anchors, depths, leaders, boxes, spans
 * and (grid data) the per-node label lists.  Frees the previous ones. */
void place_label_anchors(struct Orv3dGraph *g);
/* Frees the per-node lists and the placement records. */
void free_label_state(struct Orv3dGraph *g);
/* Makes the placement the per-draw preparation's label step and frees
 * the lists with the node cache.  Called by placement itself; idempotent. */
void labels_install_hooks(void);

/* The list record of node (i, j); null outside the window the lists were
 * built for or when there are none. */
OrvLabelNode *label_node_at(struct Orv3dGraph *g, int i, int j);
/* The cell whose painting draws span line k of the label (the cell next to
 * the line's node that the walk reaches last). */
void label_line_owner(struct Orv3dGraph *g, const struct Orv3dTextItem *item, int k,
                      int *ci, int *cj);
/* The placement record of a label; null when it was not placed this draw. */
OrvLabelPlace *label_place_of(struct Orv3dGraph *g, const struct Orv3dTextItem *item);

/* ---- drawing ------------------------------------------------------------- */

/* Flat view: every placed label with its box, lines and leader. */
void draw_text_labels(struct Orv3dGraph *g);
void draw_text_item_2d(struct Orv3dGraph *g, struct Orv3dTextItem *item);
/* Three-dimensional view, inside the walk.  pass 1 is the behind pass. */
void draw_node_labels(struct Orv3dGraph *g, int i, int j, int pass);
void draw_node_label_piece(struct Orv3dGraph *g, struct Orv3dTextItem *item, int i, int j,
                           int pass, int box_first);
void draw_text_item(struct Orv3dGraph *g, struct Orv3dTextItem *item, int leader, int box);
void draw_text_block_3d(struct Orv3dGraph *g, struct Orv3dTextItem *item);
void draw_text_block_2d(struct Orv3dGraph *g, struct Orv3dTextItem *item);

/* ---- the label-aware cell painter ----------------------------------------- */

/* The plain cell kind the label-aware painter paints each cell with (the
 * surface cell, bar or scatter node); the surface painter sets it together
 * with current_cell_painter = draw_labels_in_cell. */
extern OrvCellPainter label_cell_kind;

/* Before the walk: builds the placement when the per-draw preparation has
 * not, and (surface charts) draws the labels of the nodes no cell of the
 * walk owns with the behind pass. */
void draw_labels_before_walk(struct Orv3dGraph *g);

void draw_labels_in_cell(struct Orv3dGraph *g, int i, int j, int code);
void draw_label_span(struct Orv3dGraph *g, struct Orv3dTextItem *label, int code,
                     const int bounds[10], int i, int j, int after);
/* A restricted copy of the bounds for the label's span (heap; the caller
 * frees it), or null when nothing needs walking or memory is short. */
int *label_span_bounds(const struct Orv3dTextItem *label, const int bounds[10], int code);
int anchor_shows_underside(struct Orv3dGraph *g, int r, int c);
void draw_edge_node_labels(struct Orv3dGraph *g, int i, int j);

#ifdef __cplusplus
}
#endif
#endif
