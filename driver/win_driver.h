/*
 * win_driver.h -- the Windows GDI operations behind the drawing table.
 * Used inside the driver; everyone else calls through draw_procs.
 */
#ifndef ORV3D_WIN_DRIVER_H
#define ORV3D_WIN_DRIVER_H

#include "drawops.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Colours handed to GDI: palette-relative, -1 stays -1. */
#define ORV3D_PALETTE_RGB(c) ((c) == -1 ? (COLORREF)-1 : (COLORREF)(((DWORD)(c) & 0x00FFFFFF) | 0x02000000))

/* Shapes */
void orv3d_win_draw_line(struct Orv3dGraph *g, int x1, int y1, int x2, int y2);
void orv3d_win_draw_lines(struct Orv3dGraph *g, const Orv3dDevPoint *points, int count, int mode);
void orv3d_win_draw_rectangle(struct Orv3dGraph *g, int x, int y, int width, int height);
void orv3d_win_draw_arc(struct Orv3dGraph *g, int x, int y, int width, int height, int angle, int extent);
void orv3d_win_fill_polygon(struct Orv3dGraph *g, const Orv3dDevPoint *points, int count, int shape, int mode);
void orv3d_win_fill_outlined_polygon(struct Orv3dGraph *g, const Orv3dDevPoint *points, int count);
void orv3d_win_fill_rectangle(struct Orv3dGraph *g, int x, int y, int width, int height);
void orv3d_win_fill_arc(struct Orv3dGraph *g, int x, int y, int width, int height, int angle, int extent);
/* wide-line variants of the Windows 95 family */
void orv3d_win_draw_line_wide(struct Orv3dGraph *g, int x1, int y1, int x2, int y2);
void orv3d_win_draw_lines_wide(struct Orv3dGraph *g, const Orv3dDevPoint *points, int count, int mode);

/* Fill runs: polygon fills in a row share one null pen and one opaque
 * background mode.  Every other operation of the table ends the run
 * first; dropping a run leaves the pen someone else selected in place. */
void orv3d_win_drop_fill_run(struct Orv3dGraph *g);
/* Whether the chart draws on a Windows metafile (asked once per context). */
int orv3d_win_is_metadc(struct Orv3dGraph *g);
/* Whether GDI answers no questions about the chart's context (a metafile
 * by its technology; asked once per context). */
int orv3d_win_is_metafile(struct Orv3dGraph *g);
/* Whether the chart's context blits (raster capability RC_BITBLT; asked
 * once per context, never of a Windows metafile). */
int orv3d_win_can_bitblt(struct Orv3dGraph *g);

/* Text */
void orv3d_win_draw_string(struct Orv3dGraph *g, int x, int y, const char *text);
void orv3d_win_draw_string_aligned(struct Orv3dGraph *g, int x, int y, const char *text, int alignment);
void orv3d_win_set_font(struct Orv3dGraph *g, struct Orv3dFont *font);
int  orv3d_win_string_width(struct Orv3dGraph *g, const char *text);
int  orv3d_win_string_width16(struct Orv3dGraph *g, const char *text);
void orv3d_win_text_extents(struct Orv3dGraph *g, const char *text, int *a, int *b, int *c);

/* Clip */
void orv3d_win_set_clip_rectangle(struct Orv3dGraph *g, const Orv3dBox *rect);

/* Pens and brushes */
void orv3d_win_set_background(struct Orv3dGraph *g, long color);
void orv3d_win_set_dashes(struct Orv3dGraph *g, int pattern, int offset, const DWORD *dashes, int count);
void orv3d_win_set_dashes_basic(struct Orv3dGraph *g, int pattern, int offset, const DWORD *dashes, int count);
void orv3d_win_set_fill_mode(struct Orv3dGraph *g, int mode);
void orv3d_win_set_solid_fill(struct Orv3dGraph *g, long color);
void orv3d_win_set_solid_line(struct Orv3dGraph *g, long color);
/* Whether the context already has the driver's solid one-pixel pen of this
 * colour selected and the text colour set to it, so that a solid line of the
 * colour would change nothing (never on a metafile). */
int  orv3d_win_solid_line_kept(struct Orv3dGraph *g, long color);
void orv3d_win_set_foreground(struct Orv3dGraph *g, long color);
void orv3d_win_set_fill_color(struct Orv3dGraph *g, long color);
void orv3d_win_set_line_attributes(struct Orv3dGraph *g, int width, int line_style, int cap, int join);
void orv3d_win_set_line_width_only(struct Orv3dGraph *g, int width, int line_style, int cap, int join);
void orv3d_win_set_stipple(struct Orv3dGraph *g, const void *pattern);
void orv3d_win_set_dither(struct Orv3dGraph *g, int unused);
int  orv3d_win_dither_index(struct Orv3dGraph *g, int unused);

void orv3d_win_rebuild_pen(struct Orv3dGraph *g);
/* Drops what the driver learnt about the chart's context (a new one may
 * come with the same handle). */
void orv3d_forget_dc_kind(struct Orv3dGraph *g);
void orv3d_win_rebuild_brush(struct Orv3dGraph *g);
/* Counts of the pens, brushes and palettes made and deleted. */
extern long orv3d_win_created, orv3d_win_deleted;
#define ORV3D_COUNT_MADE(h) ((h) ? (void)orv3d_win_created++ : (void)0)
#define ORV3D_DELETE(h) (DeleteObject(h) ? (void)orv3d_win_deleted++ : (void)0)

/* Pens are made with the basic pen call (Win32s). */
extern int orv3d_win_basic_pens;

/* Takes a handle about to be deleted out of every context of the chart
 * that has it selected (the stock object takes its place). */
void orv3d_win_unselect(struct Orv3dGraph *g, HGDIOBJ obj, int stock);

#ifdef __cplusplus
}
#endif

#endif /* ORV3D_WIN_DRIVER_H */
