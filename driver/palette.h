/*
 * palette.h -- the chart's logical palette for palette devices and
 * metafiles.
 */
#ifndef ORV3D_PALETTE_H
#define ORV3D_PALETTE_H

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

struct Orv3dGraph;

/* Private notice sent to the parent window when the palette changed. */
#define ORV3D_MSG_PALETTE_CHANGED 0x13A2

/* Builds (or keeps) the chart's palette from every colour it may draw. */
void Orv3dBuildPalette(struct Orv3dGraph *g);
/* The palette, built on first use. */
HPALETTE Orv3dGetPalette(struct Orv3dGraph *g);
/* Builds again, borrowing the prepared window context when none is held. */
void Orv3dRebuildPalette(struct Orv3dGraph *g);
/* Same, borrowing the plain window context without preparing it. */
void Orv3dRebuildPaletteRaw(struct Orv3dGraph *g);
/* extra_palette_color := color; builds again unless color is -1. */
void Orv3dSetPaletteBase(struct Orv3dGraph *g, long color);

/* Sorts a colour list (non-standard colours first, each group ascending)
 * and drops entries equal to the one before; returns the new count. */
int orv3d_palette_sort_clean(PALETTEENTRY *entries, int count);

/* Index of the contour style that level i of levels takes among styles. */
int orv3d_palette_style_index(int i, int levels, int styles);

#ifdef __cplusplus
}
#endif

#endif /* ORV3D_PALETTE_H */
