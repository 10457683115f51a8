/*
 * win_table.c -- the Windows GDI drawing operations table and its
 * adaptation to the platform.
 */
#include "win_driver.h"
#include "image.h"

#include <float.h>


/* Every operation but the polygon fills and the brush changes ends an open
 * fill run before it reaches the context. */
#define E(g) orv3d_end_fill_run(g)
/* The wrappers in this table take an open fill run off the context, so the real pen is selected
   again, and then pass their arguments on unchanged to the drawing, state or measuring function.
   Polygon fills and brush changes are entered in the table without a wrapper, which lets a series
   of them share one run. At start-up orv3d_win_init_driver replaces some entries to suit the
   platform, and orv3d_windows_driver hands out the result. */
static void w_draw_line(struct Orv3dGraph *g, int a, int b, int c, int d) { E(g); orv3d_win_draw_line(g, a, b, c, d); }
static void w_draw_line_wide(struct Orv3dGraph *g, int a, int b, int c, int d) { E(g); orv3d_win_draw_line_wide(g, a, b, c, d); }
static void w_draw_lines(struct Orv3dGraph *g, const Orv3dDevPoint *p, int n, int m) { E(g); orv3d_win_draw_lines(g, p, n, m); }
static void w_draw_lines_wide(struct Orv3dGraph *g, const Orv3dDevPoint *p, int n, int m) { E(g); orv3d_win_draw_lines_wide(g, p, n, m); }
static void w_draw_rectangle(struct Orv3dGraph *g, int a, int b, int c, int d) { E(g); orv3d_win_draw_rectangle(g, a, b, c, d); }
static void w_draw_arc(struct Orv3dGraph *g, int a, int b, int c, int d, int e, int f) { E(g); orv3d_win_draw_arc(g, a, b, c, d, e, f); }
static void w_fill_rectangle(struct Orv3dGraph *g, int a, int b, int c, int d) { E(g); orv3d_win_fill_rectangle(g, a, b, c, d); }
static void w_fill_arc(struct Orv3dGraph *g, int a, int b, int c, int d, int e, int f) { E(g); orv3d_win_fill_arc(g, a, b, c, d, e, f); }
static void w_draw_string(struct Orv3dGraph *g, int x, int y, const char *t) { E(g); orv3d_win_draw_string(g, x, y, t); }
static void w_draw_string_aligned(struct Orv3dGraph *g, int x, int y, const char *t, int a) { E(g); orv3d_win_draw_string_aligned(g, x, y, t, a); }
static void w_set_clip_rectangle(struct Orv3dGraph *g, const Orv3dBox *r) { E(g); orv3d_win_set_clip_rectangle(g, r); }
static void w_set_background(struct Orv3dGraph *g, long c) { E(g); orv3d_win_set_background(g, c); }
static void w_set_dashes(struct Orv3dGraph *g, int p, int o, const DWORD *d, int n) { E(g); orv3d_win_set_dashes(g, p, o, d, n); }
static void w_set_dashes_basic(struct Orv3dGraph *g, int p, int o, const DWORD *d, int n) { E(g); orv3d_win_set_dashes_basic(g, p, o, d, n); }
/* Declared ahead because w_set_solid_line compares the installed entries with these addresses. */
static void w_set_foreground(struct Orv3dGraph *g, long c);
static void w_set_line_attributes(struct Orv3dGraph *g, int a, int b, int c, int d);
static void w_set_line_width_only(struct Orv3dGraph *g, int a, int b, int c, int d);
/* The pen and text colour a context has already are not asked for again
 * (unless someone listens to the two calls that would ask). */
static void w_set_solid_line(struct Orv3dGraph *g, long c)
{
    /* Ending the run comes before the test below: the null pen has to be gone, or skipping the
       call would leave the context without its line pen. */
    E(g);
    /* The shortcut is taken only while draw_procs still holds this driver's own functions. If
       either entry has been replaced, the full call is made so that the replacement is not
       bypassed. */
    if (draw_procs.set_foreground == w_set_foreground
        && (draw_procs.set_line_attributes == w_set_line_attributes
            || draw_procs.set_line_attributes == w_set_line_width_only)
        && orv3d_win_solid_line_kept(g, c))
        return;
    orv3d_win_set_solid_line(g, c);
}
static void w_set_font(struct Orv3dGraph *g, struct Orv3dFont *f) { E(g); orv3d_win_set_font(g, f); }
static void w_set_foreground(struct Orv3dGraph *g, long c) { E(g); orv3d_win_set_foreground(g, c); }
static void w_set_line_attributes(struct Orv3dGraph *g, int a, int b, int c, int d) { E(g); orv3d_win_set_line_attributes(g, a, b, c, d); }
static void w_set_line_width_only(struct Orv3dGraph *g, int a, int b, int c, int d) { E(g); orv3d_win_set_line_width_only(g, a, b, c, d); }
static void w_set_dither(struct Orv3dGraph *g, int u) { E(g); orv3d_win_set_dither(g, u); }
static void w_text_extents(struct Orv3dGraph *g, const char *t, int *a, int *b, int *c) { E(g); orv3d_win_text_extents(g, t, a, b, c); }
static int w_string_width(struct Orv3dGraph *g, const char *t) { E(g); return orv3d_win_string_width(g, t); }
/* Not in the initial table; orv3d_win_init_driver installs it for Win32s, where measuring goes
   through the older GetTextExtentPointA. */
static int w_string_width16(struct Orv3dGraph *g, const char *t) { E(g); return orv3d_win_string_width16(g, t); }
static int w_dither_index(struct Orv3dGraph *g, int u) { E(g); return orv3d_win_dither_index(g, u); }
static void w_draw_image(struct Orv3dGraph *g, struct Orv3dImage *im, int a, int b, int c, int d, int e, int f, int h, int i) { E(g); draw_image(g, im, a, b, c, d, e, f, h, i); }

#undef E

/* The entries are positional, so their order must follow the members of Orv3dDriver exactly. The
   block from line to arc fill appears twice because the driver has a second set of those
   operations, and a platform change to one set usually has to be made in both. The table is not
   const because start-up patches it. */
static Orv3dDriver windows_table = {
    w_draw_line,
    w_draw_lines,
    w_draw_rectangle,
    w_draw_arc,
    orv3d_win_fill_polygon,
    w_fill_rectangle,
    w_fill_arc,
    w_draw_line,
    w_draw_lines,
    w_draw_rectangle,
    w_draw_arc,
    orv3d_win_fill_polygon,
    w_fill_rectangle,
    w_fill_arc,
    w_draw_string,
    w_draw_string_aligned,
    w_set_clip_rectangle,
    w_set_background,
    w_set_dashes,
    orv3d_win_set_fill_mode,
    orv3d_win_set_solid_fill,
    w_set_solid_line,
    w_set_font,
    w_set_foreground,
    orv3d_win_set_fill_color,
    w_set_line_attributes,
    orv3d_win_set_stipple,
    w_set_dither,
    w_text_extents,
    w_string_width,
    w_dither_index,
    w_draw_image,
    1,
    orv3d_win_fill_outlined_polygon,
};

/* Returns the shared table itself, not a copy. Code that copies it before orv3d_win_init_driver
   has run keeps the unpatched entries. */
const Orv3dDriver *orv3d_windows_driver(void)
{
    return &windows_table;
}

/* Sets all the exception mask bits, so an invalid operation or a division by zero yields a NaN or
   an infinity instead of raising an exception. This changes the floating-point state of the
   calling thread, not just of the driver. */
static void mask_fp_exceptions(void)
{
    unsigned int cw;
    _controlfp_s(&cw, _MCW_EM, _MCW_EM);
}

void orv3d_win_init_driver(void)
{
    OSVERSIONINFOA info;
    /* If the version query fails, this value leads to the default case, which keeps the table as
       it was initialised. */
    DWORD platform = VER_PLATFORM_WIN32_NT;
    ZeroMemory(&info, sizeof info);
    /* GetVersionExA checks this size and fails if it is not set beforehand. */
    info.dwOSVersionInfoSize = sizeof info;
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
#endif
    if (GetVersionExA(&info))
        platform = info.dwPlatformId;
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif
    switch (platform) {
    /* Win32s gets the basic dashes, line attributes that go through the width-only function, and
       the older text measuring call, while its line drawing entries stay the plain ones. */
    case VER_PLATFORM_WIN32s:
        windows_table.set_dashes = w_set_dashes_basic;
        windows_table.set_line_attributes = w_set_line_width_only;
        windows_table.string_width = w_string_width16;
        orv3d_win_basic_pens = 1;
        break; /* floating-point exceptions stay as they are */
    /* The Windows 95 family gets the path-based wide lines in both sets of operations, so
       draw_line and draw_line2 stay alike, as do draw_lines and draw_lines2. Text measuring is not
       changed here. */
    case VER_PLATFORM_WIN32_WINDOWS:
        windows_table.set_dashes = w_set_dashes_basic;
        windows_table.draw_line = w_draw_line_wide;
        windows_table.draw_line2 = w_draw_line_wide;
        windows_table.draw_lines = w_draw_lines_wide;
        windows_table.draw_lines2 = w_draw_lines_wide;
        mask_fp_exceptions();
        break;
    default:
        mask_fp_exceptions();
        break;
    }
}
