/*
 * win_pens.c -- pens, brushes and colours of the GDI driver.
 *
 * The driver keeps the pen and brush it last made in one record each; every
 * change builds a new one, selects it and deletes the one it replaces.  A
 * handle is deleted only once no context of the chart has it selected.
 */
#include "win_driver.h"
#include "palette.h"
#include "graph.h"

#include <stdlib.h>

int orv3d_win_basic_pens;
long orv3d_win_created, orv3d_win_deleted;

void orv3d_driver_object_counts(long *created, long *deleted)
{
    if (created) *created = orv3d_win_created;
    if (deleted) *deleted = orv3d_win_deleted;
}

int orv3d_dc_is_metafile(HDC dc)
{
    if (!dc)
        return 0;
    /* A Windows metafile being recorded.  An enhanced-metafile context
     * answers GDI's questions through its reference device, so the driver
     * treats it as that device. */
    if (GetObjectType(dc) == OBJ_METADC)
        return 1;
    if (GetObjectType(dc) == OBJ_ENHMETADC)
        return 0;
    return GetDeviceCaps(dc, TECHNOLOGY) == DT_METAFILE;
}

void orv3d_win_unselect(struct Orv3dGraph *g, HGDIOBJ obj, int stock)
{
    HDC dcs[3];
    int i, j;
    if (!g || !obj)
        return;
    dcs[0] = g->dc;
    dcs[1] = g->memory_dc;
    dcs[2] = g->window_dc;
    for (i = 0; i < 3; i++) {
        UINT kind;
        if (!dcs[i])
            continue;
        for (j = 0; j < i; j++)
            if (dcs[j] == dcs[i])
                break;
        if (j < i)
            continue;
        kind = GetObjectType(obj) == OBJ_BRUSH ? OBJ_BRUSH : OBJ_PEN;
        if (GetObjectType(dcs[i]) == OBJ_METADC)
            continue; /* a metafile keeps its own handle table */
        if (GetCurrentObject(dcs[i], kind) == obj)
            SelectObject(dcs[i], GetStockObject(stock));
    }
}

/* ---- pens ---------------------------------------------------------------- */

static HPEN make_pen(struct Orv3dGraph *g, const Orv3dPenState *s)
{
    COLORREF color = ORV3D_PALETTE_RGB(s->color);
    if (orv3d_win_basic_pens || orv3d_dc_is_metafile(g->dc))
        return CreatePen((int)(s->style & PS_STYLE_MASK), s->width, color);
    {
        LOGBRUSH lb;
        DWORD count = 0;
        const DWORD *list = NULL;
        lb.lbStyle = BS_SOLID;
        lb.lbColor = color;
        lb.lbHatch = 0;
        if ((s->style & PS_STYLE_MASK) == PS_USERSTYLE && s->dash_count > 0 && s->dashes) {
            count = (DWORD)s->dash_count;
            list = s->dashes;
        }
        return ExtCreatePen(s->style, (DWORD)(s->width > 0 ? s->width : 1), &lb, count, list);
    }
}

void orv3d_win_rebuild_pen(struct Orv3dGraph *g)
{
    Orv3dPenRecord *rec;
    HPEN pen, previous;
    if (!g)
        return;
    rec = g->pen_records;
    if (!rec) {
        rec = (Orv3dPenRecord *)calloc(1, sizeof *rec);
        if (!rec)
            return;
        g->pen_records = rec;
    }
    pen = make_pen(g, &g->pen_state);
    ORV3D_COUNT_MADE(pen);
    if (!pen)
        return; /* the context keeps the pen it has */
    if (g->dc && !SelectObject(g->dc, pen)) {
        ORV3D_DELETE(pen);
        return;
    }
    previous = rec->pen;
    rec->state = g->pen_state;
    rec->pen = pen;
    g->current_pen = pen;
    if (previous) {
        orv3d_win_unselect(g, previous, BLACK_PEN);
        ORV3D_DELETE(previous);
    }
}

void orv3d_win_set_foreground(struct Orv3dGraph *g, long color)
{
    if (!g)
        return;
    if (g->dc)
        SetTextColor(g->dc, ORV3D_PALETTE_RGB(color));
    g->pen_state.color = color;
    orv3d_win_rebuild_pen(g);
}

void orv3d_win_set_line_attributes(struct Orv3dGraph *g, int width, int line_style, int cap, int join)
{
    DWORD style;
    if (!g)
        return;
    if (orv3d_dc_is_metafile(g->dc)) {
        orv3d_win_set_line_width_only(g, width, line_style, cap, join);
        return;
    }
    if (line_style == 1) {
        g->pen_state.style = 0;
        g->pen_state.dash_count = 0;
        g->pen_state.dashes = NULL;
        if (width < 2) {
            g->pen_state.width = 1;
            orv3d_win_rebuild_pen(g);
            return;
        }
    }
    g->pen_state.width = width == 0 ? 1 : width;
    style = (g->pen_state.style & PS_STYLE_MASK) | PS_GEOMETRIC;
    if (cap == 1 || cap == 2)
        style |= PS_ENDCAP_FLAT;
    else if (cap == 3)
        style |= PS_ENDCAP_ROUND;
    else
        style |= PS_ENDCAP_SQUARE;
    if (join == 2)
        style |= PS_JOIN_ROUND;
    else if (join == 3)
        style |= PS_JOIN_BEVEL;
    else
        style |= PS_JOIN_MITER;
    g->pen_state.style = style;
    orv3d_win_rebuild_pen(g);
}

void orv3d_win_set_line_width_only(struct Orv3dGraph *g, int width, int line_style, int cap, int join)
{
    (void)cap;
    (void)join;
    if (!g)
        return;
    g->pen_state.width = width;
    if (line_style == 1 || width >= 2)
        g->pen_state.style = PS_SOLID;
    orv3d_win_rebuild_pen(g);
}

void orv3d_win_set_dashes(struct Orv3dGraph *g, int pattern, int offset, const DWORD *dashes, int count)
{
    if (!g)
        return;
    if (orv3d_dc_is_metafile(g->dc)) {
        orv3d_win_set_dashes_basic(g, pattern, offset, dashes, count);
        return;
    }
    (void)offset;
    g->pen_state.style = (g->pen_state.style & ~(DWORD)(PS_STYLE_MASK | PS_TYPE_MASK)) | PS_GEOMETRIC | PS_USERSTYLE;
    g->pen_state.dashes = dashes;
    g->pen_state.dash_count = count > 0 ? count : 0;
    orv3d_win_rebuild_pen(g);
}

void orv3d_win_set_dashes_basic(struct Orv3dGraph *g, int pattern, int offset, const DWORD *dashes, int count)
{
    DWORD basic;
    (void)offset;
    (void)dashes;
    (void)count;
    if (!g)
        return;
    switch (pattern) {
    case 3: basic = PS_DASH; break;
    case 4: basic = PS_DOT; break;
    case 5:
    case 7: basic = PS_DASHDOT; break;
    case 6: basic = PS_DASHDOTDOT; break;
    default: basic = PS_SOLID; break;
    }
    g->pen_state.style = (g->pen_state.style & ~(DWORD)PS_STYLE_MASK) | basic;
    orv3d_win_rebuild_pen(g);
}

void orv3d_win_set_solid_line(struct Orv3dGraph *g, long color)
{
    draw_procs.set_foreground(g, color);
    draw_procs.set_line_attributes(g, 1, 1, 2, 3);
}

/* ---- brushes ------------------------------------------------------------- */

void orv3d_win_rebuild_brush(struct Orv3dGraph *g)
{
    Orv3dBrushRecord *rec;
    LOGBRUSH lb;
    HBRUSH brush, previous;
    if (!g)
        return;
    rec = g->brush_records;
    if (!rec) {
        rec = (Orv3dBrushRecord *)calloc(1, sizeof *rec);
        if (!rec)
            return;
        g->brush_records = rec;
    }
    lb = g->brush_state;
    lb.lbColor = ORV3D_PALETTE_RGB((long)g->brush_state.lbColor);
    brush = CreateBrushIndirect(&lb);
    ORV3D_COUNT_MADE(brush);
    if (!brush)
        return;
    if (g->dc && !SelectObject(g->dc, brush)) {
        ORV3D_DELETE(brush);
        return;
    }
    previous = rec->brush;
    rec->style = g->brush_state.lbStyle;
    rec->color = g->brush_state.lbColor;
    rec->hatch = g->brush_state.lbHatch;
    rec->brush = brush;
    g->current_brush = brush;
    if (previous) {
        orv3d_win_unselect(g, previous, WHITE_BRUSH);
        ORV3D_DELETE(previous);
    }
}

void orv3d_win_set_fill_color(struct Orv3dGraph *g, long color)
{
    if (!g)
        return;
    g->brush_state.lbColor = (COLORREF)color;
    orv3d_win_rebuild_brush(g);
}

void orv3d_win_set_fill_mode(struct Orv3dGraph *g, int mode)
{
    if (!g)
        return;
    g->fill_mode = mode;
    if (mode == ORV3D_FILL_SOLID) {
        g->brush_state.lbStyle = BS_SOLID;
        g->brush_state.lbHatch = 0;
        orv3d_win_rebuild_brush(g);
    }
}

void orv3d_win_set_solid_fill(struct Orv3dGraph *g, long color)
{
    draw_procs.set_fill_color(g, color);
    draw_procs.set_fill_mode(g, ORV3D_FILL_SOLID);
}

void orv3d_win_set_stipple(struct Orv3dGraph *g, const void *pattern)
{
    HBITMAP stipple;
    (void)pattern;
    if (!g)
        return;
    stipple = orv3d_dc_is_metafile(g->dc) ? NULL : orv3d_stipple_bitmap();
    if (stipple) {
        g->brush_state.lbStyle = BS_PATTERN;
        g->brush_state.lbHatch = (ULONG_PTR)stipple;
    } else {
        g->brush_state.lbStyle = BS_SOLID;
        g->brush_state.lbHatch = 0;
    }
    orv3d_win_rebuild_brush(g);
}

void orv3d_win_set_background(struct Orv3dGraph *g, long color)
{
    if (g && g->dc)
        SetBkColor(g->dc, ORV3D_PALETTE_RGB(color));
}

/* ---- the stipple pattern --------------------------------------------------- */

static HBITMAP stipple_bitmap;

HBITMAP orv3d_stipple_bitmap(void)
{
    if (!stipple_bitmap) {
        /* rows alternate 0xAA and 0x55; each row is padded to a word */
        static const WORD rows[8] = { 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55 };
        stipple_bitmap = CreateBitmap(8, 8, 1, 1, rows);
    }
    return stipple_bitmap;
}

void orv3d_free_stipple(void)
{
    if (stipple_bitmap) {
        DeleteObject(stipple_bitmap);
        stipple_bitmap = NULL;
    }
}

/* ---- releasing the state ------------------------------------------------- */

void orv3d_free_pens_and_brushes(struct Orv3dGraph *g)
{
    if (!g)
        return;
    while (g->pen_records) {
        Orv3dPenRecord *rec = g->pen_records;
        g->pen_records = rec->next;
        if (rec->pen) {
            orv3d_win_unselect(g, rec->pen, BLACK_PEN);
            ORV3D_DELETE(rec->pen);
        }
        free(rec);
    }
    while (g->brush_records) {
        Orv3dBrushRecord *rec = g->brush_records;
        g->brush_records = rec->next;
        if (rec->brush) {
            orv3d_win_unselect(g, rec->brush, WHITE_BRUSH);
            ORV3D_DELETE(rec->brush);
        }
        free(rec);
    }
    g->current_pen = NULL;
    g->current_brush = NULL;
}

void orv3d_free_driver_state(struct Orv3dGraph *g)
{
    if (!g)
        return;
    if (g->palette) {
        HPALETTE def = (HPALETTE)GetStockObject(DEFAULT_PALETTE);
        if (g->dc && GetObjectType(g->dc) != OBJ_METADC && GetCurrentObject(g->dc, OBJ_PAL) == g->palette)
            SelectPalette(g->dc, def, TRUE);
        if (g->memory_dc && GetCurrentObject(g->memory_dc, OBJ_PAL) == g->palette)
            SelectPalette(g->memory_dc, def, TRUE);
        if (g->window_dc && GetCurrentObject(g->window_dc, OBJ_PAL) == g->palette)
            SelectPalette(g->window_dc, def, TRUE);
        ORV3D_DELETE(g->palette);
        g->palette = NULL;
    }
    orv3d_free_pens_and_brushes(g);
}
