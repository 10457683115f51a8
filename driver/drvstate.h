/*
 * drvstate.h -- the GDI driver's per-chart state records (pen and brush),
 * kept in the chart record's window and device group.
 */
#ifndef ORV3D_DRVSTATE_H
#define ORV3D_DRVSTATE_H

#include <windows.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The pen to make: GDI pen style bits, width, colour and dash list (the
 * list belongs to the caller and must outlive the pen). */
typedef struct Orv3dPenState {
    DWORD style;
    int width;
    long color;
    int dash_count;
    const DWORD *dashes;
} Orv3dPenState;

/* Dash entries a pen record keeps a copy of, to tell a changed list from
 * the one its pen was made with. */
#define ORV3D_PEN_DASH_COPY 16

/* The pen last made, with its handle: how it was made (basic pen call or
 * not) and a copy of its dash list. */
typedef struct Orv3dPenRecord {
    Orv3dPenState state;
    HPEN pen;
    struct Orv3dPenRecord *next;
    int basic;
    DWORD dash_copy[ORV3D_PEN_DASH_COPY];
} Orv3dPenRecord;

/* The brush last made, with its handle. */
typedef struct Orv3dBrushRecord {
    UINT style;
    COLORREF color;
    ULONG_PTR hatch;
    HBRUSH brush;
    struct Orv3dBrushRecord *next;
} Orv3dBrushRecord;

#ifdef __cplusplus
}
#endif

#endif /* ORV3D_DRVSTATE_H */
