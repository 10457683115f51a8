/*
 * win_clip.c -- the clip rectangle of the GDI driver.
 *
 * A clip is set inside a SaveDC level whose saved state refers to stock
 * objects only; removing it restores that level without losing any drawing
 * attribute the program set in between.
 */
#include "win_driver.h"
#include "graph.h"

static void remove_clip(struct Orv3dGraph *g)
{
    HDC dc = g->dc;
    int map_mode, rop2, fill_mode, stretch, char_extra, bk_mode;
    SIZE vp_ext, win_ext;
    POINT vp_org, win_org, pos, brush_org;
    COLORREF bk, text;
    HGDIOBJ pen, brush, font;
    HPALETTE palette;

    map_mode = GetMapMode(dc);
    GetViewportExtEx(dc, &vp_ext);
    GetWindowExtEx(dc, &win_ext);
    GetViewportOrgEx(dc, &vp_org);
    GetWindowOrgEx(dc, &win_org);
    rop2 = GetROP2(dc);
    fill_mode = GetPolyFillMode(dc);
    stretch = GetStretchBltMode(dc);
    char_extra = GetTextCharacterExtra(dc);
    GetCurrentPositionEx(dc, &pos);
    bk = GetBkColor(dc);
    bk_mode = GetBkMode(dc);
    text = GetTextColor(dc);
    GetBrushOrgEx(dc, &brush_org);

    brush = SelectObject(dc, GetStockObject(WHITE_BRUSH));
    pen = SelectObject(dc, GetStockObject(BLACK_PEN));
    font = SelectObject(dc, GetStockObject(SYSTEM_FONT));
    palette = SelectPalette(dc, (HPALETTE)GetStockObject(DEFAULT_PALETTE), TRUE);

    RestoreDC(dc, g->clip_level);
    g->clip_level = 0;

    SetMapMode(dc, map_mode);
    /* extents only mean something in the scalable mapping modes */
    if (map_mode == MM_ISOTROPIC || map_mode == MM_ANISOTROPIC) {
        SetWindowExtEx(dc, win_ext.cx, win_ext.cy, NULL);
        SetViewportExtEx(dc, vp_ext.cx, vp_ext.cy, NULL);
    }
    SetViewportOrgEx(dc, vp_org.x, vp_org.y, NULL);
    SetWindowOrgEx(dc, win_org.x, win_org.y, NULL);
    SetROP2(dc, rop2);
    SetPolyFillMode(dc, fill_mode);
    SetStretchBltMode(dc, stretch);
    SetTextCharacterExtra(dc, char_extra);
    MoveToEx(dc, pos.x, pos.y, NULL);
    SetBkColor(dc, bk);
    SetBkMode(dc, bk_mode);
    SetTextColor(dc, text);
    SetBrushOrgEx(dc, brush_org.x, brush_org.y, NULL);

    if (palette) {
        SelectPalette(dc, palette, TRUE);
        RealizePalette(dc);
    }
    if (pen)
        SelectObject(dc, pen);
    if (brush)
        SelectObject(dc, brush);
    if (font) {
        SelectObject(dc, font);
        g->driver_font.handle = (HFONT)font;
    }
}

void orv3d_win_set_clip_rectangle(struct Orv3dGraph *g, const Orv3dBox *rect)
{
    HDC dc;
    HGDIOBJ pen, brush, font;
    int level;
    if (!g || !(dc = g->dc) || orv3d_win_is_metafile(g))
        return;
    if (g->clip_level)
        remove_clip(g);
    if (!rect)
        return;
    brush = SelectObject(dc, GetStockObject(WHITE_BRUSH));
    pen = SelectObject(dc, GetStockObject(BLACK_PEN));
    font = SelectObject(dc, GetStockObject(SYSTEM_FONT));
    level = SaveDC(dc);
    if (level) {
        g->clip_level = level;
        IntersectClipRect(dc, rect->x, rect->y, rect->x + rect->width, rect->y + rect->height);
    }
    if (pen)
        SelectObject(dc, pen);
    if (brush)
        SelectObject(dc, brush);
    if (font)
        SelectObject(dc, font);
}

int orv3d_dc_maps_one_to_one(struct Orv3dGraph *g)
{
    if (!g || !g->dc)
        return 1;
    /* a text mapping moves by whole units only, and the compatible graphics
     * mode has no world transform */
    return GetMapMode(g->dc) == MM_TEXT && GetGraphicsMode(g->dc) == GM_COMPATIBLE;
}
