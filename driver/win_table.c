/*
 * win_table.c -- the Windows GDI drawing operations table and its
 * adaptation to the platform.
 */
#include "win_driver.h"
#include "image.h"

#include <float.h>

static Orv3dDriver windows_table = {
    orv3d_win_draw_line,
    orv3d_win_draw_lines,
    orv3d_win_draw_rectangle,
    orv3d_win_draw_arc,
    orv3d_win_fill_polygon,
    orv3d_win_fill_rectangle,
    orv3d_win_fill_arc,
    orv3d_win_draw_line,
    orv3d_win_draw_lines,
    orv3d_win_draw_rectangle,
    orv3d_win_draw_arc,
    orv3d_win_fill_polygon,
    orv3d_win_fill_rectangle,
    orv3d_win_fill_arc,
    orv3d_win_draw_string,
    orv3d_win_draw_string_aligned,
    orv3d_win_set_clip_rectangle,
    orv3d_win_set_background,
    orv3d_win_set_dashes,
    orv3d_win_set_fill_mode,
    orv3d_win_set_solid_fill,
    orv3d_win_set_solid_line,
    orv3d_win_set_font,
    orv3d_win_set_foreground,
    orv3d_win_set_fill_color,
    orv3d_win_set_line_attributes,
    orv3d_win_set_stipple,
    orv3d_win_set_dither,
    orv3d_win_text_extents,
    orv3d_win_string_width,
    orv3d_win_dither_index,
    draw_image,
    1,
};

const Orv3dDriver *orv3d_windows_driver(void)
{
    return &windows_table;
}

static void mask_fp_exceptions(void)
{
    unsigned int cw;
    _controlfp_s(&cw, _MCW_EM, _MCW_EM);
}

void orv3d_win_init_driver(void)
{
    OSVERSIONINFOA info;
    DWORD platform = VER_PLATFORM_WIN32_NT;
    ZeroMemory(&info, sizeof info);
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
    case VER_PLATFORM_WIN32s:
        windows_table.set_dashes = orv3d_win_set_dashes_basic;
        windows_table.set_line_attributes = orv3d_win_set_line_width_only;
        windows_table.string_width = orv3d_win_string_width16;
        orv3d_win_basic_pens = 1;
        break; /* floating-point exceptions stay as they are */
    case VER_PLATFORM_WIN32_WINDOWS:
        windows_table.set_dashes = orv3d_win_set_dashes_basic;
        windows_table.draw_line = orv3d_win_draw_line_wide;
        windows_table.draw_line2 = orv3d_win_draw_line_wide;
        windows_table.draw_lines = orv3d_win_draw_lines_wide;
        windows_table.draw_lines2 = orv3d_win_draw_lines_wide;
        mask_fp_exceptions();
        break;
    default:
        mask_fp_exceptions();
        break;
    }
}
