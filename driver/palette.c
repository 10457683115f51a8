/*
 * palette.c -- the chart's logical palette: every colour the chart may draw,
 * sorted with the standard colours last, kept across draws while nothing
 * changed.
 */
#include "palette.h"
#include "win_driver.h"
#include "graph.h"

#include <math.h>
#include <stdlib.h>
#include <string.h>

/* Upper limit of the finished palette and of what images may fill the list to; the list of the
   chart's own colours may grow longer before it is sorted. */
#define ORV3D_PALETTE_MAX 256

/* A bounded colour list. */
typedef struct ColorList {
    PALETTEENTRY *entries;
    int count;
    /* Colours beyond this are dropped silently, so collect_capacity must keep pace with collect. */
    int capacity;
} ColorList;

/* The values -1 and -2 stand for no fixed colour and are skipped. Red is the lowest byte: 0xFF8000
   becomes red 0, green 128, blue 255. */
static void add_color(ColorList *list, long color)
{
    PALETTEENTRY *e;
    if (color == -1 || color == -2 || list->count >= list->capacity)
        return;
    e = &list->entries[list->count++];
    e->peRed = (BYTE)(color & 0xFF);
    e->peGreen = (BYTE)((color >> 8) & 0xFF);
    e->peBlue = (BYTE)((color >> 16) & 0xFF);
    e->peFlags = 0;
}

/* An unset colour adds nothing. The shades are computed first because dark and light are read
   right after. */
static void add_triple(struct Orv3dGraph *g, ColorList *list, Orv3dColorTriple *t)
{
    if (t->color == -1)
        return;
    compute_border_shades(g, t);
    add_color(list, t->dark);
    add_color(list, t->color);
    add_color(list, t->light);
}

/* Standard means that each channel is 0, 128 or 255, so (128, 0, 255) counts and (10, 0, 0) does
   not. */
static int is_standard(const PALETTEENTRY *e)
{
#define STD(c) ((c) == 0 || (c) == 128 || (c) == 255)
    return STD(e->peRed) && STD(e->peGreen) && STD(e->peBlue);
#undef STD
}

/* Blue weighs more than green and green more than red; the flags are on top but are zero in the
   entries collected here. */
static DWORD entry_value(const PALETTEENTRY *e)
{
    return (DWORD)e->peRed | ((DWORD)e->peGreen << 8) | ((DWORD)e->peBlue << 16) | ((DWORD)e->peFlags << 24);
}

/* Standard colours go behind all others, and within each group the value decides: (10, 0, 0) is 10
   and precedes (0, 1, 0), which is 256, while black follows both. The values are compared and not
   subtracted, as an unsigned difference would not fit the result. */
static int compare_entries(const void *a, const void *b)
{
    const PALETTEENTRY *x = (const PALETTEENTRY *)a, *y = (const PALETTEENTRY *)b;
    int sx = is_standard(x), sy = is_standard(y);
    DWORD vx, vy;
    if (sx != sy)
        return sx - sy;
    vx = entry_value(x);
    vy = entry_value(y);
    return vx < vy ? -1 : vx > vy;
}

/* Sorts in place, moves the distinct colours to the front and returns their number; entries past
   it are leftovers. Black, (10, 0, 0), black becomes (10, 0, 0), black, and returns 2. */
int orv3d_palette_sort_clean(PALETTEENTRY *entries, int count)
{
    int i, n;
    if (!entries || count <= 0)
        return 0;
    qsort(entries, (size_t)count, sizeof *entries, compare_entries);
    n = 1;
    for (i = 1; i < count; i++) {
        /* Equal colours are neighbours after the sort, so comparing with the last one kept is
           enough. */
        const PALETTEENTRY *p = &entries[n - 1], *e = &entries[i];
        if (e->peRed == p->peRed && e->peGreen == p->peGreen && e->peBlue == p->peBlue)
            continue;
        entries[n++] = *e;
    }
    return n;
}

/* Spreads the steps 0 to levels evenly over the styles, rounding to the nearest: the first step
   gets style 0 and the last gets styles - 1. With 10 levels and 5 styles, step 3 gives 1.2 and so
   style 1. */
int orv3d_palette_style_index(int i, int levels, int styles)
{
    if (levels <= 0 || styles <= 0)
        return 0;
    return (int)floor((double)(styles - 1) * i / levels + 0.5);
}

/* Looks only at the first entries, those present before the current image. Repeats within one
   image get through and are removed by the final sort. */
static int known_before(const ColorList *list, int before, const PALETTEENTRY *e)
{
    int i;
    for (i = 0; i < before; i++) {
        const PALETTEENTRY *p = &list->entries[i];
        if (p->peRed == e->peRed && p->peGreen == e->peGreen && p->peBlue == e->peBlue)
            return 1;
    }
    return 0;
}

/* The colours of a loaded bitmap's colour table or a metafile's palette. */
static void add_image_colors(ColorList *list, const Orv3dImage *image)
{
    const Orv3dLoadedImage *img = image ? image->loaded : NULL;
    int before, i, n = 0;
    if (!img)
        return;
    /* The colour table sits behind the header in the same block. The number of entries read is the
       smallest of the stated count, 256 and what the block has room for. */
    if (img->kind == 1 && img->header) {
        const BITMAPINFOHEADER *h = img->header;
        const RGBQUAD *table;
        long room;
        /* The table follows the header's own size; never past the block. */
        if (h->biSize < sizeof(BITMAPINFOHEADER) || (long)h->biSize > img->header_size)
            return;
        room = ((long)img->header_size - (long)h->biSize) / (long)sizeof(RGBQUAD);
        n = img->color_count;
        if (n > ORV3D_PALETTE_MAX) n = ORV3D_PALETTE_MAX;
        if (n > room) n = (int)room;
        if (n <= 0)
            return;
        /* Duplicates are removed first, because each would take one of the 256 places the image
           may fill. A list that is already full takes nothing from the image. */
        list->count = orv3d_palette_sort_clean(list->entries, list->count);
        before = list->count;
        table = (const RGBQUAD *)((const BYTE *)h + h->biSize);
        for (i = 0; i < n && list->count < ORV3D_PALETTE_MAX; i++) {
            PALETTEENTRY e;
            e.peRed = table[i].rgbRed;
            e.peGreen = table[i].rgbGreen;
            e.peBlue = table[i].rgbBlue;
            e.peFlags = 0;
            if (!known_before(list, before, &e) && list->count < list->capacity)
                list->entries[list->count++] = e;
        }
    } else if (img->kind == 3 && img->palette && img->palette_count > 0) {
        /* A metafile's palette is treated like a colour table, except that its entries may carry
           flags; these are cleared so that equal colours sort side by side. */
        n = img->palette_count > ORV3D_PALETTE_MAX ? ORV3D_PALETTE_MAX : img->palette_count;
        list->count = orv3d_palette_sort_clean(list->entries, list->count);
        before = list->count;
        for (i = 0; i < n && list->count < ORV3D_PALETTE_MAX; i++) {
            PALETTEENTRY e = img->palette[i];
            e.peFlags = 0;
            if (!known_before(list, before, &e) && list->count < list->capacity)
                list->entries[list->count++] = e;
        }
    }
}

/* The list ends with a null pointer; a missing list counts as no texts. */
static int count_texts(struct Orv3dGraph *g)
{
    int n = 0;
    if (g->text_items)
        while (g->text_items[n])
            n++;
    return n;
}

/* Contour styles matter when contours or zones are drawn, on the surface or projected to the floor
   or ceiling; otherwise collect leaves their colours out. */
static int draws_contours(struct Orv3dGraph *g)
{
    return g->DRAW_CONTOURS || (g->PROJECT_ZMIN & 1) || (g->PROJECT_ZMAX & 1) || g->DRAW_ZONES
        || (g->PROJECT_ZMIN & 2) || (g->PROJECT_ZMAX & 2);
}

/* The chart's own colours come first and the images last, since images merely fill what is left up
   to 256. Repeats are harmless here. Whatever is added must also be counted in collect_capacity. */
static void collect(struct Orv3dGraph *g, ColorList *list)
{
    int i, texts = count_texts(g);

    add_color(list, g->extra_palette_color);
    add_color(list, 0xFFFFFF);
    add_color(list, 0);
    /* The shades are computed here because these colours are added one by one and not through
       add_triple. */
    compute_border_shades(g, &g->BACKGROUND_COLOR);
    add_color(list, g->FOREGROUND_COLOR);
    add_color(list, g->BACKGROUND_COLOR.dark);
    add_color(list, g->BACKGROUND_COLOR.color);
    add_color(list, g->BACKGROUND_COLOR.light);
    add_color(list, g->GRAPH_FOREGROUND_COLOR);
    add_color(list, g->header.foreground);
    add_color(list, g->footer.foreground);
    add_color(list, g->LEGEND_FOREGROUND_COLOR);
    add_triple(g, list, &g->GRAPH_BACKGROUND_COLOR);
    add_triple(g, list, &g->header.background);
    add_triple(g, list, &g->footer.background);
    add_triple(g, list, &g->LEGEND_BACKGROUND_COLOR);
    add_color(list, g->DATA_AREA_BACKGROUND_COLOR.color);
    add_color(list, g->MESH_TOP_COLOR);
    add_color(list, g->MESH_BOTTOM_COLOR);
    add_color(list, g->SURFACE_TOP_COLOR);
    add_color(list, g->SURFACE_BOTTOM_COLOR);

    if (g->CONTOUR_STYLES && g->contour_style_count > 0 && draws_contours(g)) {
        int levels = g->level_count > 0 ? g->level_count : 0;
        /* Runs levels + 1 times, counting both ends, as collect_capacity assumes. */
        for (i = 0; i <= levels; i++) {
            int k = orv3d_palette_style_index(i, levels, g->contour_style_count);
            const OrvCStyle *s;
            if (k < 0 || k >= g->contour_style_count || !(s = g->CONTOUR_STYLES[k]))
                continue;
            add_color(list, s->fill_color);
            add_color(list, s->line_color);
        }
    }
    if (g->data_styles.list)
        for (i = 0; i < g->data_styles.count && g->data_styles.list[i]; i++) {
            add_color(list, g->data_styles.list[i]->line.color);
            add_color(list, g->data_styles.list[i]->symbol_color);
        }
    /* Entries with colour 0 can be skipped, since black was added at the start. */
    if (g->XY_COLORS)
        for (i = 0; i < g->xy_color_count && g->XY_COLORS[i]; i++)
            if (g->XY_COLORS[i]->color != 0)
                add_color(list, g->XY_COLORS[i]->color);
    for (i = 0; i < texts; i++) {
        Orv3dTextItem *t = g->text_items[i];
        add_color(list, t->background.color);
        add_color(list, t->background.light);
        add_color(list, t->background.dark);
        add_color(list, t->foreground);
    }
    add_color(list, g->xgrid_style.style.color);
    add_color(list, g->ygrid_style.style.color);
    add_color(list, g->zgrid_style.style.color);

    add_image_colors(list, &g->image);
    add_image_colors(list, &g->graph_image);
    add_image_colors(list, &g->header.image);
    add_image_colors(list, &g->footer.image);
    add_image_colors(list, &g->legend_image);
    for (i = 0; i < texts; i++)
        add_image_colors(list, &g->text_items[i]->image);
}

/* Exactly what collect() can append, images aside (they stop at 256). */
static int collect_capacity(struct Orv3dGraph *g)
{
    /* In the order of collect: the extra colour, white and black, foreground and background
       shades, four foregrounds, four triples, the data area with mesh and surface colours, and
       three grids, 31 in all. */
    int n = 1 + 2 + 4 + 4 + 4 * 3 + 5 + 3;
    int est = palette_size_estimate(g);
    /* Counted whether or not contours are drawn, which can only make the list too large: 10 levels
       reserve 2 * 11 = 22 places. */
    if (g->CONTOUR_STYLES && g->contour_style_count > 0)
        n += 2 * ((g->level_count > 0 ? g->level_count : 0) + 1);
    n += 2 * (g->data_styles.count > 0 ? g->data_styles.count : 0);
    n += g->xy_color_count > 0 ? g->xy_color_count : 0;
    n += 4 * count_texts(g);
    n += ORV3D_PALETTE_MAX;
    return n > est ? n : est;
}

/* Palettes built here are sorted and free of repeats, so the same set of colours gives the same
   bytes. A missing palette equals nothing, which makes the first one built count as new. */
static int same_palette(HPALETTE a, HPALETTE b)
{
    PALETTEENTRY ea[ORV3D_PALETTE_MAX], eb[ORV3D_PALETTE_MAX];
    UINT na, nb;
    if (!a || !b)
        return 0;
    na = GetPaletteEntries(a, 0, 0, NULL);
    nb = GetPaletteEntries(b, 0, 0, NULL);
    if (na != nb || na > ORV3D_PALETTE_MAX)
        return 0;
    GetPaletteEntries(a, 0, na, ea);
    GetPaletteEntries(b, 0, nb, eb);
    return memcmp(ea, eb, na * sizeof *ea) == 0;
}

/* Takes the pen and brush out of a context; the program's own ones go back. */
static void release_tools(struct Orv3dGraph *g, HDC dc)
{
    HGDIOBJ pen, brush;
    const Orv3dPenRecord *pr;
    const Orv3dBrushRecord *br;
    int own;
    if (!dc)
        return;
    /* The pending fill run is ended while its tools are still selected. */
    orv3d_end_fill_run(g);
    /* Selecting a stock object is what returns the object selected until now. */
    pen = SelectObject(dc, GetStockObject(BLACK_PEN));
    brush = SelectObject(dc, GetStockObject(WHITE_BRUSH));
    orv3d_forget_selection(g);
    /* A pen found in the chart's records stays out, because orv3d_free_pens_and_brushes follows;
       one that is not there belongs to the context and is selected again. The brush is handled the
       same way. */
    for (own = 0, pr = g->pen_records; pr; pr = pr->next)
        if (pr->pen == pen) own = 1;
    if (pen && !own)
        SelectObject(dc, pen);
    for (own = 0, br = g->brush_records; br; br = br->next)
        if (br->brush == brush) own = 1;
    if (brush && !own)
        SelectObject(dc, brush);
}

/* GDI cannot properly delete a palette that is still selected, so each of the chart's contexts
   that holds it gets the default one. Windows metafile contexts are passed over, as they cannot be
   asked for their current object. */
static void unselect_palette(struct Orv3dGraph *g, HPALETTE pal)
{
    HDC dcs[3];
    int i;
    dcs[0] = g->dc;
    dcs[1] = g->memory_dc;
    dcs[2] = g->window_dc;
    for (i = 0; i < 3; i++)
        if (dcs[i] && GetObjectType(dcs[i]) != OBJ_METADC && GetCurrentObject(dcs[i], OBJ_PAL) == pal)
            SelectPalette(dcs[i], (HPALETTE)GetStockObject(DEFAULT_PALETTE), TRUE);
}

/* Collects the colours, sorts them and makes a palette, then keeps either the new or the present
   one. If the colours did not change, the present handle survives, and with it the pens and
   brushes made under it. */
void Orv3dBuildPalette(struct Orv3dGraph *g)
{
    ColorList list;
    LOGPALETTE *lp;
    HPALETTE made, loser = NULL;
    int n;
    if (!g || !g->dc)
        return;
    /* Only a metafile or a palette device with enough colour bits needs a palette; elsewhere
       g->palette stays as it is. */
    if (!orv3d_win_is_metafile(g)
        && !((GetDeviceCaps(g->dc, RASTERCAPS) & RC_PALETTE) && g->color_bits >= 2))
        return;

    list.capacity = collect_capacity(g);
    list.count = 0;
    list.entries = (PALETTEENTRY *)calloc((size_t)list.capacity, sizeof *list.entries);
    if (!list.entries)
        return;
    collect(g, &list);
    if (list.count == 0) {
        free(list.entries);
        return;
    }
    list.count = orv3d_palette_sort_clean(list.entries, list.count);
    /* What is cut beyond 256 comes off the end, where the sort has put the standard colours. */
    n = list.count > ORV3D_PALETTE_MAX ? ORV3D_PALETTE_MAX : list.count;
    /* LOGPALETTE already contains one entry, so the block has room for one more than n. */
    lp = (LOGPALETTE *)malloc(sizeof(LOGPALETTE) + (size_t)n * sizeof(PALETTEENTRY));
    if (!lp) {
        free(list.entries);
        return;
    }
    lp->palVersion = 0x300;
    lp->palNumEntries = (WORD)n;
    memcpy(lp->palPalEntry, list.entries, (size_t)n * sizeof(PALETTEENTRY));
    made = CreatePalette(lp);
    ORV3D_COUNT_MADE(made);
    free(lp);
    free(list.entries);
    if (!made)
        return; /* drawing goes on with GDI's nearest colours */

    if (same_palette(made, g->palette)) {
        /* Nothing changed, so the new palette is the one to delete. */
        loser = made;
    } else {
        loser = g->palette;
        g->palette = made;
        /* The tools must leave both contexts before they are freed. Later drawing makes them again
           under the new palette. */
        release_tools(g, g->dc);
        if (g->memory_dc != g->dc)
            release_tools(g, g->memory_dc);
        orv3d_free_pens_and_brushes(g);
        if (g->extra_palette_color == -1 || g->extra_palette_color == -2)
            g->change_mask = ORV3D_CHANGE_ALL;
        /* SendMessage returns after the parent has handled the change, and by then g->palette is
           already the new one. */
        if (g->window && g->parent_window)
            SendMessageA(g->parent_window, ORV3D_MSG_PALETTE_CHANGED, (WPARAM)g->window, 0);
    }
    /* The kept palette is selected and realized even if it is the old one, since the contexts may
       be new to it. This comes before the other is deleted, which must no longer be selected
       anywhere. */
    if (g->window_dc) {
        SelectPalette(g->window_dc, g->palette, TRUE);
        RealizePalette(g->window_dc);
    }
    if (g->memory_dc) {
        SelectPalette(g->memory_dc, g->palette, TRUE);
        RealizePalette(g->memory_dc);
    }
    if (loser) {
        unselect_palette(g, loser);
        ORV3D_DELETE(loser);
    }
}

/* Lends the chart its window's context when it has none, as Orv3dBuildPalette does nothing without
   one. With neither a context nor a window that call simply returns. */
static void rebuild_borrowing(struct Orv3dGraph *g, int prepare)
{
    HDC dc;
    if (!g)
        return;
    if (g->dc || !g->window) {
        Orv3dBuildPalette(g);
        return;
    }
    dc = GetDC(g->window);
    if (!dc)
        return;
    g->window_dc = dc;
    /* The raw form sets the bare context and skips the preparation for drawing. */
    if (prepare)
        orv3d_prepare_dc(g, dc);
    else
        g->dc = dc;
    Orv3dBuildPalette(g);
    /* Both fields are cleared before the release, so the chart keeps no handle to a context it has
       given back. */
    g->dc = NULL;
    g->window_dc = NULL;
    ReleaseDC(g->window, dc);
}

void Orv3dRebuildPalette(struct Orv3dGraph *g)
{
    rebuild_borrowing(g, 1);
}

void Orv3dRebuildPaletteRaw(struct Orv3dGraph *g)
{
    rebuild_borrowing(g, 0);
}

/* Built on first demand; the result can still be null, for instance on a device without palettes.
   The handle remains the chart's, and a later rebuild may replace and delete it. */
HPALETTE Orv3dGetPalette(struct Orv3dGraph *g)
{
    if (!g)
        return NULL;
    if (!g->palette)
        Orv3dRebuildPalette(g);
    return g->palette;
}

/* Setting -1 removes the extra colour without a rebuild: the present palette stays until the next
   one is built. */
void Orv3dSetPaletteBase(struct Orv3dGraph *g, long color)
{
    if (!g)
        return;
    g->extra_palette_color = (int32_t)color;
    if (color != -1)
        Orv3dRebuildPalette(g);
}
