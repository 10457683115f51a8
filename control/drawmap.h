/* The mapping the control sets up before its chart window paints into a
 * container's context: the control's client rectangle onto the bounds the
 * container gives, for a screen (or memory) context and for a metafile.
 *
 * The arithmetic is kept apart from the context so that it can be checked
 * case by case; OrvApplyDrawMapping puts a mapping into a context.  A
 * mapping that cannot be made (no client area, empty or inverted bounds,
 * numbers past the 32-bit range) says so with draw = false: the control
 * then draws nothing. */
#ifndef ORV_CONTROL_DRAWMAP_H
#define ORV_CONTROL_DRAWMAP_H

#include <windows.h>

struct OrvDrawMapping {
    bool draw;          /* false: draw nothing */
    bool viewport;      /* the viewport is set too (screen); a metafile keeps its own */
    POINT windowOrg;
    SIZE windowExt;
    POINT viewportOrg;
    SIZE viewportExt;
};

/* A screen context: the window is the client rectangle, the viewport the
 * bounds.  When `clipOffset` has a negative x or y (the control's window
 * lies partly outside the container's clip area) and the client rectangle
 * is not empty, both rectangles' top-left corners move by the offset and the
 * bounds move once more by it. */
OrvDrawMapping OrvScreenMapping(const RECT& client, const RECT& bounds, POINT clipOffset);

/* A metafile context.  `device` is the bounds in device units; `recorded`
 * the window bounds the container last passed to the view object (used when
 * both its width and height are above 1, else the device bounds are); the
 * client size is the control's window's.  Only the window is set. */
OrvDrawMapping OrvMetafileMapping(const RECT& device, const RECT& recorded, int clientWidth, int clientHeight);

/* Map mode MM_ANISOTROPIC, then the window origin and extent, then (when
 * the mapping has one) the viewport origin and extent.  false when the
 * mapping draws nothing or a call fails. */
bool OrvApplyDrawMapping(HDC dc, const OrvDrawMapping& mapping);

/* Whether a context records a Windows metafile, whose player supplies the
 * viewport.  An enhanced metafile records its whole mapping and takes the
 * screen mapping. */
bool OrvIsMetafileContext(HDC dc);

#endif
