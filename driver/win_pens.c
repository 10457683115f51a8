/*
 * win_pens.c -- pens, brushes and colours of the GDI driver.
 *
 * The driver keeps the pen and brush it last made in one record each.  A
 * change that asks for the pen or brush the record already holds, while the
 * context has it selected, makes nothing; any other change builds a new one,
 * selects it and deletes the one it replaces.  A handle is deleted only once
 * no context of the chart has it selected.
 */
#include "win_driver.h"
#include "palette.h"
#include "graph.h"

#include <stdlib.h>
#include <string.h>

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
    orv3d_end_fill_run(g);      /* the run may hold the handle */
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
        if (GetCurrentObject(dcs[i], kind) == obj) {
            SelectObject(dcs[i], GetStockObject(stock));
            orv3d_forget_selection(g);
        }
    }
}

/* What kind of context the chart draws on, asked once per context. */
#define KIND_METAFILE 1     /* GDI answers no questions: basic pens */
#define KIND_METADC 2       /* a Windows metafile records every selection */
#define KIND_RASTER_KNOWN 4 /* the raster capabilities were asked */
#define KIND_BITBLT 8       /* the device blits (RC_BITBLT) */

static int dc_kind(struct Orv3dGraph *g)
{
    if (g->dc != g->kind_dc) {
        g->kind_dc = g->dc;
        g->kind_flags = 0;
        g->text_color_known = 0;
        if (g->dc && orv3d_dc_is_metafile(g->dc))
            g->kind_flags |= KIND_METAFILE;
        if (g->dc && GetObjectType(g->dc) == OBJ_METADC)
            g->kind_flags |= KIND_METADC;
    }
    return g->kind_flags;
}

int orv3d_win_is_metadc(struct Orv3dGraph *g)
{
    return g && g->dc && (dc_kind(g) & KIND_METADC);
}

void orv3d_forget_selection(struct Orv3dGraph *g)
{
    if (g) {
        orv3d_win_drop_fill_run(g);
        g->pen_dc = g->brush_dc = NULL;
        g->text_color_known = 0;
    }
}

int orv3d_win_is_metafile(struct Orv3dGraph *g)
{
    return g && g->dc && (dc_kind(g) & KIND_METAFILE);
}

int orv3d_win_can_bitblt(struct Orv3dGraph *g)
{
    int kind;
    if (!g || !g->dc)
        return 0;
    kind = dc_kind(g);
    if (!(kind & KIND_RASTER_KNOWN)) {
        kind |= KIND_RASTER_KNOWN;
        if (!(kind & KIND_METADC) && (GetDeviceCaps(g->dc, RASTERCAPS) & RC_BITBLT))
            kind |= KIND_BITBLT;
        g->kind_flags = kind;
    }
    return (kind & KIND_BITBLT) != 0;
}

void orv3d_forget_dc_kind(struct Orv3dGraph *g)
{
    if (g) {
        orv3d_end_fill_run(g);
        g->kind_dc = NULL;
        g->kind_flags = 0;
        orv3d_forget_selection(g);
    }
}

/* Selects a kept pen or brush again unless it is the current one and the
 * driver selected it into this very context (anyone who selects other
 * objects there tells the driver with orv3d_forget_selection).  A Windows
 * metafile gets the selection recorded every time. */
static int reselect(struct Orv3dGraph *g, HGDIOBJ obj, int current, HDC *known)
{
    if (!g->dc)
        return 1;
    if (current && *known == g->dc && !(dc_kind(g) & KIND_METADC))
        return 1;
    if (!SelectObject(g->dc, obj))
        return 0;
    *known = g->dc;
    return 1;
}

/* The pens (and the brushes) a chart keeps made: the surface painter
 * switches between the top and bottom colours cell by cell. */
#define KEPT_TOOLS 4

/* ---- pens ---------------------------------------------------------------- */

static int uses_basic_pen(struct Orv3dGraph *g)
{
    return orv3d_win_basic_pens || (dc_kind(g) & KIND_METAFILE);
}

static int dash_list_used(const Orv3dPenState *s)
{
    return (s->style & PS_STYLE_MASK) == PS_USERSTYLE && s->dash_count > 0 && s->dashes;
}

/* Whether the record's pen is the pen the state asks for. */
static int pen_matches(struct Orv3dGraph *g, const Orv3dPenRecord *rec)
{
    const Orv3dPenState *s = &g->pen_state, *r = &rec->state;
    if (!rec->pen || s->style != r->style || s->width != r->width || s->color != r->color
        || rec->basic != uses_basic_pen(g))
        return 0;
    if (rec->basic || (!dash_list_used(s) && !dash_list_used(r)))
        return 1;           /* no dash list goes into the pen */
    /* the list belongs to the caller, who may have changed it in place */
    return dash_list_used(s) && dash_list_used(r) && s->dash_count == r->dash_count
           && s->dash_count <= ORV3D_PEN_DASH_COPY
           && memcmp(s->dashes, rec->dash_copy, (size_t)s->dash_count * sizeof(DWORD)) == 0;
}

static HPEN make_pen(struct Orv3dGraph *g, const Orv3dPenState *s)
{
    COLORREF color = ORV3D_PALETTE_RGB(s->color);
    if (uses_basic_pen(g))
        return CreatePen((int)(s->style & PS_STYLE_MASK), s->width, color);
    {
        LOGBRUSH lb;
        DWORD count = 0;
        const DWORD *list = NULL;
        lb.lbStyle = BS_SOLID;
        lb.lbColor = color;
        lb.lbHatch = 0;
        if (dash_list_used(s)) {
            count = (DWORD)s->dash_count;
            list = s->dashes;
        }
        return ExtCreatePen(s->style, (DWORD)(s->width > 0 ? s->width : 1), &lb, count, list);
    }
}

/* The record for a new pen: a fresh one while fewer than KEPT_TOOLS are
 * kept, else the least recently used, whose pen is deleted. */
static Orv3dPenRecord *spare_pen_record(struct Orv3dGraph *g)
{
    Orv3dPenRecord **link = &g->pen_records, *rec;
    int n = 0;
    while (*link && (*link)->next) {
        link = &(*link)->next;
        n++;
    }
    if (!*link || n + 1 < KEPT_TOOLS)
        return (Orv3dPenRecord *)calloc(1, sizeof(Orv3dPenRecord));
    rec = *link;
    *link = NULL;
    if (rec->pen) {
        orv3d_win_unselect(g, rec->pen, BLACK_PEN);
        ORV3D_DELETE(rec->pen);
        rec->pen = NULL;
    }
    return rec;
}

void orv3d_win_rebuild_pen(struct Orv3dGraph *g)
{
    Orv3dPenRecord **link, *rec;
    HPEN pen;
    if (!g)
        return;
    for (link = &g->pen_records; (rec = *link) != NULL; link = &rec->next)
        if (pen_matches(g, rec))
            break;
    if (rec) {
        if (!reselect(g, rec->pen, rec == g->pen_records, &g->pen_dc))
            return;
        *link = rec->next;
    } else {
        pen = make_pen(g, &g->pen_state);
        ORV3D_COUNT_MADE(pen);
        if (!pen)
            return; /* the context keeps the pen it has */
        if (g->dc && !SelectObject(g->dc, pen)) {
            ORV3D_DELETE(pen);
            return;
        }
        g->pen_dc = g->dc;
        rec = spare_pen_record(g);
        if (!rec) {
            orv3d_win_unselect(g, pen, BLACK_PEN);
            ORV3D_DELETE(pen);
            return;
        }
        rec->state = g->pen_state;
        rec->pen = pen;
        rec->basic = uses_basic_pen(g);
        if (dash_list_used(&g->pen_state) && g->pen_state.dash_count <= ORV3D_PEN_DASH_COPY)
            memcpy(rec->dash_copy, g->pen_state.dashes,
                   (size_t)g->pen_state.dash_count * sizeof(DWORD));
    }
    rec->next = g->pen_records;           /* the current pen leads the list */
    g->pen_records = rec;
    g->current_pen = rec->pen;
}

void orv3d_win_set_foreground(struct Orv3dGraph *g, long color)
{
    if (!g)
        return;
    if (g->dc) {
        /* the text colour this context was last given by the driver is
         * not given again (a Windows metafile records every change) */
        COLORREF text = ORV3D_PALETTE_RGB(color);
        int kind = dc_kind(g);
        if (!g->text_color_known || g->dc_text_color != text || (kind & KIND_METADC)) {
            SetTextColor(g->dc, text);
            g->dc_text_color = text;
            g->text_color_known = 1;
        }
    }
    g->pen_state.color = color;
    orv3d_win_rebuild_pen(g);
}

void orv3d_win_set_line_attributes(struct Orv3dGraph *g, int width, int line_style, int cap, int join)
{
    DWORD style;
    if (!g)
        return;
    if (orv3d_win_is_metafile(g)) {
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
    if (orv3d_win_is_metafile(g)) {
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

int orv3d_win_solid_line_kept(struct Orv3dGraph *g, long color)
{
    const Orv3dPenState *s;
    if (!g || !g->dc || (dc_kind(g) & (KIND_METAFILE | KIND_METADC)))
        return 0;
    s = &g->pen_state;
    if (s->style != 0 || s->width != 1 || s->color != color || s->dash_count != 0 || s->dashes)
        return 0;
    if (!g->text_color_known || g->dc_text_color != ORV3D_PALETTE_RGB(color))
        return 0;
    return g->pen_records && g->pen_records->pen == g->current_pen && g->pen_dc == g->dc
           && pen_matches(g, g->pen_records);
}

/* ---- brushes ------------------------------------------------------------- */

static Orv3dBrushRecord *spare_brush_record(struct Orv3dGraph *g)
{
    Orv3dBrushRecord **link = &g->brush_records, *rec;
    int n = 0;
    while (*link && (*link)->next) {
        link = &(*link)->next;
        n++;
    }
    if (!*link || n + 1 < KEPT_TOOLS)
        return (Orv3dBrushRecord *)calloc(1, sizeof(Orv3dBrushRecord));
    rec = *link;
    *link = NULL;
    if (rec->brush) {
        orv3d_win_unselect(g, rec->brush, WHITE_BRUSH);
        ORV3D_DELETE(rec->brush);
        rec->brush = NULL;
    }
    return rec;
}

void orv3d_win_rebuild_brush(struct Orv3dGraph *g)
{
    Orv3dBrushRecord **link, *rec;
    const LOGBRUSH *want;
    LOGBRUSH lb;
    HBRUSH brush;
    if (!g)
        return;
    want = &g->brush_state;
    for (link = &g->brush_records; (rec = *link) != NULL; link = &rec->next)
        if (rec->brush && rec->style == want->lbStyle && rec->color == want->lbColor
            && rec->hatch == want->lbHatch)
            break;
    if (rec) {
        if (!reselect(g, rec->brush, rec == g->brush_records, &g->brush_dc))
            return;
        *link = rec->next;
    } else {
        lb = *want;
        lb.lbColor = ORV3D_PALETTE_RGB((long)want->lbColor);
        brush = CreateBrushIndirect(&lb);
        ORV3D_COUNT_MADE(brush);
        if (!brush)
            return;
        if (g->dc && !SelectObject(g->dc, brush)) {
            ORV3D_DELETE(brush);
            return;
        }
        g->brush_dc = g->dc;
        rec = spare_brush_record(g);
        if (!rec) {
            orv3d_win_unselect(g, brush, WHITE_BRUSH);
            ORV3D_DELETE(brush);
            return;
        }
        rec->style = want->lbStyle;
        rec->color = want->lbColor;
        rec->hatch = want->lbHatch;
        rec->brush = brush;
    }
    rec->next = g->brush_records;         /* the current brush leads the list */
    g->brush_records = rec;
    g->current_brush = rec->brush;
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

/* Whether the context has the driver's solid brush of this colour selected
 * already, with the brush state asking for nothing else. */
static int solid_fill_kept(struct Orv3dGraph *g, long color)
{
    const Orv3dBrushRecord *rec = g->brush_records;
    if (!g->dc || (dc_kind(g) & KIND_METADC) || g->fill_mode != ORV3D_FILL_SOLID)
        return 0;
    if (g->brush_state.lbStyle != BS_SOLID || g->brush_state.lbColor != (COLORREF)color
        || g->brush_state.lbHatch != 0)
        return 0;
    return rec && rec->brush && rec->brush == g->current_brush && g->brush_dc == g->dc
           && rec->style == BS_SOLID && rec->color == (COLORREF)color && rec->hatch == 0;
}

void orv3d_win_set_solid_fill(struct Orv3dGraph *g, long color)
{
    /* the colour the context has already: what the two calls below would
     * find, and do nothing about (unless someone listens to them) */
    if (g && draw_procs.set_fill_color == orv3d_win_set_fill_color
        && draw_procs.set_fill_mode == orv3d_win_set_fill_mode && solid_fill_kept(g, color))
        return;
    draw_procs.set_fill_color(g, color);
    draw_procs.set_fill_mode(g, ORV3D_FILL_SOLID);
}

void orv3d_win_set_stipple(struct Orv3dGraph *g, const void *pattern)
{
    HBITMAP stipple;
    (void)pattern;
    if (!g)
        return;
    stipple = orv3d_win_is_metafile(g) ? NULL : orv3d_stipple_bitmap();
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
    orv3d_forget_dc_kind(g);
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
