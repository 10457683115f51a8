/*
 * layout.h -- the chart layout: places the header, the footer, the legend
 * and the plot rectangle (graph_rect) inside the control's area.
 *
 * Each block's position and size is a resource with a use-default flag: a
 * block whose flag is set is placed automatically, one whose flag is clear
 * keeps the host's value.  Afterwards the position and size resources hold
 * the values used, so GRAPH_X reads back the computed position.
 */
#ifndef ORV3D_LAYOUT_H
#define ORV3D_LAYOUT_H

#ifdef __cplusplus
extern "C" {
#endif

struct Orv3dGraph;
struct Orv3dTextItem;

/* The largest position or size the layout hands on (16-bit device space). */
#define ORV3D_LAYOUT_MAX 32767

/* The whole layout. */
void layout_chart(struct Orv3dGraph *chart);

/* How the layout measures a title's box: line height, width and height in
 * pixels.  text_box_size unless a test replaces it. */
extern void (*layout_measure_title)(struct Orv3dGraph *chart, struct Orv3dTextItem *title,
                                    int *line_height, int *width, int *height);

/* How the layout measures the legend: line height, width and height, all
 * 0 when there is no legend.  legend_measure unless a test replaces it;
 * while it is null the chart has no legend to place. */
extern void (*layout_measure_legend)(struct Orv3dGraph *chart,
                                     int *line_height, int *width, int *height);

#ifdef __cplusplus
}
#endif

#endif /* ORV3D_LAYOUT_H */
