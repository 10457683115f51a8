/*
 * window.h -- the chart window: the window class, binding a chart to a
 * window, the device contexts it draws into (window context, the double
 * buffer's memory context, or a context from outside), the redraw, and the
 * private notices sent to the parent window.
 */
#ifndef ORV3D_WINDOW_H
#define ORV3D_WINDOW_H

#include <windows.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

struct Orv3dGraph;
struct Orv3dFont;

/* The chart window class. */
#define ORV3D_WINDOW_CLASS "JqPlexaS8"
#define ORV3D_WINDOW_CLASS_STYLE (CS_GLOBALCLASS | CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW)

/* Private notices to the parent window (wParam: the chart window). */
#define ORV3D_MSG_NEW_SIZE      0x13A0  /* lParam: Orv3dSizeNotice */
#define ORV3D_MSG_DRAWN         0x13A1  /* lParam: Orv3dDrawnNotice */
/*      ORV3D_MSG_PALETTE_CHANGED 0x13A2  (palette.h), lParam 0 */
#define ORV3D_MSG_MODIFY_START  0x13A3  /* lParam: Orv3dStartNotice */
#define ORV3D_MSG_MODIFY_END    0x13A4  /* lParam 0 */
#define ORV3D_MSG_ROTATION      0x13A5  /* lParam: Orv3dRotationNotice */
#define ORV3D_MSG_VIEWPORT      0x13A6  /* lParam: Orv3dViewportNotice */
#define ORV3D_MSG_PROPERTIES    0x13A7  /* lParam: Orv3dPointNotice */

typedef struct Orv3dSizeNotice {
    int32_t width;
    int32_t height;
} Orv3dSizeNotice;

typedef struct Orv3dDrawnNotice {
    HDC dc;             /* the context drawn into */
    RECT rect;          /* the repainted rectangle */
} Orv3dDrawnNotice;

typedef struct Orv3dStartNotice {
    int32_t accept;     /* 1 on entry; the parent sets 0 to refuse */
} Orv3dStartNotice;

typedef struct Orv3dRotationNotice {
    double x, y, z;     /* degrees; the parent may change them */
    int32_t accept;
} Orv3dRotationNotice;

typedef struct Orv3dViewportNotice {
    double scale, x_translate, y_translate;
    int32_t accept;
} Orv3dViewportNotice;

typedef struct Orv3dPointNotice {
    int32_t x, y;
} Orv3dPointNotice;

/* Module start-up and end: 1 or 0 (a message box tells of a failed class
 * registration). */
int  Orv3dInitialize(HINSTANCE instance);
void Orv3dTerminate(void);
/* Fills the engine's redraw seams and the image hooks with the chart
 * window's operations; done by Orv3dInitialize and by every attach. */
void orv3d_window_install_hooks(void);

/* Binding a chart to a window and back. */
int  Orv3dAttachWindow(struct Orv3dGraph *chart, HWND window);
HWND Orv3dDetachWindow(struct Orv3dGraph *chart);
void Orv3dSetParentWindow(struct Orv3dGraph *chart, HWND window);
/* The chart kept in window long 0 of a chart window, or none. */
struct Orv3dGraph *orv3d_window_chart(HWND window);
/* Chart windows alive in the process. */
int  orv3d_window_count(void);

/* Device contexts. */
int  Orv3dGetDC(struct Orv3dGraph *chart);
void Orv3dReleaseDC(struct Orv3dGraph *chart);
void Orv3dSetWindowSize(struct Orv3dGraph *chart, int width, int height);
int  orv3d_ensure_back_buffer(struct Orv3dGraph *chart);
int  orv3d_create_back_buffer(struct Orv3dGraph *chart);
/* The back buffer is usable: DOUBLE_BUFFER on, memory context and bitmap made. */
int  orv3d_has_back_buffer(const struct Orv3dGraph *chart);
/* Deletes the memory context and bitmap; a chart drawing into the memory
 * context draws into the window's context again. */
void orv3d_drop_back_buffer(struct Orv3dGraph *chart);

/* Redraw and palette. */
void Orv3dRedraw(struct Orv3dGraph *chart, int change_bits);
void Orv3dGetChangedRect(struct Orv3dGraph *chart, RECT *rect);
int  Orv3dOnPaletteChange(struct Orv3dGraph *chart, int background);
void Orv3dRealizePalette(struct Orv3dGraph *chart);
void Orv3dSetRedrawMode(struct Orv3dGraph *chart, int mode);

/* Deletes a font record's handle and clears it. */
void orv3d_free_font_handle(struct Orv3dFont *font);
/* Deletes the fonts, pens and brushes made for one draw; the driver font
 * becomes the legend font again, without a handle. */
void orv3d_free_draw_tools(struct Orv3dGraph *chart);

/* Sends a notice to the parent window.  Returns 1 when the chart is still
 * attached to its window afterwards (or never had one), 0 when the parent's
 * handler destroyed the window or detached the chart: the caller must then
 * stop and touch the chart no more.  *answer (may be null) gets the reply. */
int orv3d_notify_parent(struct Orv3dGraph *chart, UINT message, void *record, LRESULT *answer);

/* After a notice: 1 when the chart (attached to window before it, or to
 * none) is still there to work on.  Compares handles only. */
int orv3d_chart_still_attached(HWND window, const struct Orv3dGraph *chart);

/* The window procedure of the class. */
LRESULT CALLBACK Orv3dWndProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

#ifdef __cplusplus
}
#endif

#endif /* ORV3D_WINDOW_H */
