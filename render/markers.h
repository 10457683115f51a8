/* Marker shapes: the small filled or stroked symbols of scatter points and
 * of the series legend, centred on a device point. */
#ifndef ORV3D_MARKERS_H
#define ORV3D_MARKERS_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

struct Orv3dGraph;

/* The symbol shapes (0 and anything above 16 draw nothing too). */
#define ORV3D_SHAPE_NONE                 1
#define ORV3D_SHAPE_DOT                  2
#define ORV3D_SHAPE_BOX                  3
#define ORV3D_SHAPE_TRIANGLE             4
#define ORV3D_SHAPE_DIAMOND              5
#define ORV3D_SHAPE_STAR                 6
#define ORV3D_SHAPE_VERTICAL_LINE        7
#define ORV3D_SHAPE_HORIZONTAL_LINE      8
#define ORV3D_SHAPE_CROSS                9
#define ORV3D_SHAPE_CIRCLE              10
#define ORV3D_SHAPE_SQUARE              11
#define ORV3D_SHAPE_INVERT_TRIANGLE     12
#define ORV3D_SHAPE_DIAGONAL_CROSS      13
#define ORV3D_SHAPE_OPEN_TRIANGLE       14
#define ORV3D_SHAPE_OPEN_DIAMOND        15
#define ORV3D_SHAPE_OPEN_INVERT_TRIANGLE 16

/* The symbol part of a series style. */
typedef struct OrvSymbol {
    int32_t shape;
    int32_t color;
    int32_t size;       /* pixels before the coordinate scale */
} OrvSymbol;

/* A painting operation: (graph, size in device pixels, centre x, y). */
typedef void (*OrvMarkerPaint)(struct Orv3dGraph *g, int size, int x, int y);

/* The painting operation of a symbol's shape; sets the line width first
 * for the stroked shapes that choose one.  Never null: an unknown shape
 * gives an operation that draws nothing. */
OrvMarkerPaint marker_painter(struct Orv3dGraph *g, const OrvSymbol *symbol);

/* The stroke width of the line shapes: size / 7, at least 1 below 2. */
int marker_line_width(int size);

#ifdef __cplusplus
}
#endif
#endif
