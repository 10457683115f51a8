/*
 * image_draw.c -- drawing an image record into a box in one of the seven
 * layouts, optionally transparent (the bottom-left pixel's colour shows
 * what lies beneath).
 */
#include "image.h"
#include "graph.h"

/* Places background images in a box and paints them, with bitmaps going straight from their stored
   rows and metafiles by way of a memory bitmap. draw_image is the entry: it loads the file when
   needed, sets the clip, and picks the path by the kind of the loaded image. Both paths ask
   orv3d_image_placement for the rectangle, and both send transparent pictures through
   orv3d_transparent_blt. Placement divides by the picture's aspect, so callers rule out empty
   pictures or ask for the stretched layout first. The chart's device context is shared state: its
   clip and stretch mode are put back after drawing. */
int orv3d_image_placement(int layout, int iw, int ih, int w, int h, RECT *placed)
{
    double aspect = ih != 0 ? (double)iw / (double)ih : 1.0;
    int pw, ph;

    /* Fitting picks the side that keeps the whole picture inside, crop-fitting the side that
       covers the box. A 200 x 100 picture in a 100 x 100 box has aspect 2, and 200 <= 100 fails:
       fitted takes the box width and gives (0, 25, 100, 75), crop-fitted takes the height and
       gives (-50, 0, 150, 100). */
    if (layout == ORV3D_LAYOUT_FITTED)
        layout = h * aspect <= w ? ORV3D_LAYOUT_STRETCHED_HEIGHT : ORV3D_LAYOUT_STRETCHED_WIDTH;
    else if (layout == ORV3D_LAYOUT_CROP_FITTED)
        layout = h * aspect <= w ? ORV3D_LAYOUT_STRETCHED_WIDTH : ORV3D_LAYOUT_STRETCHED_HEIGHT;
    switch (layout) {
    case ORV3D_LAYOUT_STRETCHED:
        SetRect(placed, 0, 0, w, h);
        break;
    case ORV3D_LAYOUT_STRETCHED_WIDTH:
        ph = (int)(w / aspect);
        SetRect(placed, 0, (h - ph) / 2, w, (h - ph) / 2 + ph);
        break;
    case ORV3D_LAYOUT_STRETCHED_HEIGHT:
        pw = (int)(h * aspect);
        SetRect(placed, (w - pw) / 2, 0, (w - pw) / 2 + pw, h);
        break;
    case ORV3D_LAYOUT_TILED:
        SetRect(placed, 0, 0, iw, ih);
        break;
    /* Unknown layouts, 0 included, count as centred. A picture larger than the box gets negative
       left or top values, which callers must handle. */
    default:
        layout = ORV3D_LAYOUT_CENTERED;
        SetRect(placed, (w - iw) / 2, (h - ih) / 2, (w - iw) / 2 + iw, (h - ih) / 2 + ih);
        break;
    }
    return layout;
}

/* Works with two one-bit masks: the destination is blacked out where the picture shows, the
   picture is blacked out where the key colour is, and the two are joined with OR. The result is
   built in memory and reaches the destination in a single copy. If a device context or bitmap
   cannot be made, nothing is drawn. */
void orv3d_transparent_blt(HDC dest, int x, int y, int w, int h, HDC source, int sx, int sy)
{
    HDC mask_dc, inverse_dc, back_dc, fore_dc;
    HBITMAP mask, inverse, back, fore;
    HGDIOBJ old_mask, old_inverse, old_back, old_fore;
    COLORREF key, old_bk;

    if (w <= 0 || h <= 0)
        return;
    /* Gives both contexts the same mapping mode, so that w and h mean the same in each copy; the
       source keeps this mode afterwards. */
    SetMapMode(source, GetMapMode(dest));
    /* The last row of the source area is its bottom, so this is the bottom-left pixel. */
    key = GetPixel(source, sx, sy + h - 1);
    mask_dc = CreateCompatibleDC(dest);
    inverse_dc = CreateCompatibleDC(dest);
    back_dc = CreateCompatibleDC(dest);
    fore_dc = CreateCompatibleDC(dest);
    mask = CreateBitmap(w, h, 1, 1, NULL);
    inverse = CreateBitmap(w, h, 1, 1, NULL);
    back = CreateCompatibleBitmap(dest, w, h);
    fore = CreateCompatibleBitmap(dest, w, h);
    if (mask_dc && inverse_dc && back_dc && fore_dc && mask && inverse && back && fore) {
        old_mask = SelectObject(mask_dc, mask);
        old_inverse = SelectObject(inverse_dc, inverse);
        old_back = SelectObject(back_dc, back);
        old_fore = SelectObject(fore_dc, fore);

        /* 1 where the source has the key colour */
        old_bk = SetBkColor(source, key);
        /* Copying colour to one bit turns pixels equal to the source's background colour into 1
           and the rest into 0, which is why the key was set as background just before. */
        BitBlt(mask_dc, 0, 0, w, h, source, sx, sy, SRCCOPY);
        SetBkColor(source, old_bk);
        BitBlt(inverse_dc, 0, 0, w, h, mask_dc, 0, 0, NOTSRCCOPY);

        /* the destination where the key is, the source elsewhere */
        SetBkColor(back_dc, RGB(255, 255, 255));
        /* A one-bit source is expanded with the target's text colour for 0 and background colour
           for 1. Black and white make the masks work as "clear" and "keep" under AND; other
           colours would tint the result. */
        SetTextColor(back_dc, RGB(0, 0, 0));
        SetBkColor(fore_dc, RGB(255, 255, 255));
        SetTextColor(fore_dc, RGB(0, 0, 0));
        BitBlt(back_dc, 0, 0, w, h, dest, x, y, SRCCOPY);
        BitBlt(back_dc, 0, 0, w, h, mask_dc, 0, 0, SRCAND);
        BitBlt(fore_dc, 0, 0, w, h, source, sx, sy, SRCCOPY);
        BitBlt(fore_dc, 0, 0, w, h, inverse_dc, 0, 0, SRCAND);
        BitBlt(back_dc, 0, 0, w, h, fore_dc, 0, 0, SRCPAINT);
        BitBlt(dest, x, y, w, h, back_dc, 0, 0, SRCCOPY);

        /* The bitmaps must be out of their contexts before DeleteObject can free them. */
        SelectObject(mask_dc, old_mask);
        SelectObject(inverse_dc, old_inverse);
        SelectObject(back_dc, old_back);
        SelectObject(fore_dc, old_fore);
    }
    if (mask) DeleteObject(mask);
    if (inverse) DeleteObject(inverse);
    if (back) DeleteObject(back);
    if (fore) DeleteObject(fore);
    if (mask_dc) DeleteDC(mask_dc);
    if (inverse_dc) DeleteDC(inverse_dc);
    if (back_dc) DeleteDC(back_dc);
    if (fore_dc) DeleteDC(fore_dc);
}

/* ---- bitmaps ------------------------------------------------------------------ */

/* One copy of the bitmap: the source part (sx, sy_top, sw, sh), measured
 * from the picture's top, stretched to (dx, dy, dw, dh). */
static void put_bitmap(Orv3dGraph *chart, const Orv3dLoadedImage *im, int transparent,
                       int dx, int dy, int dw, int dh, int sx, int sy_top, int sw, int sh)
{
    /* With height 100, sy_top 0 and sh 30, sy becomes 70: a tile cut at the box's lower edge shows
       the picture's top 30 rows. */
    HDC dc = chart->dc;
    /* rows are stored bottom-up: the source origin counts from the bottom */
    int sy = im->height - sy_top - sh;
    const BITMAPINFO *info = (const BITMAPINFO *)im->header;

    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0)
        return;
    if (!transparent) {
        StretchDIBits(dc, dx, dy, dw, dh, sx, sy, sw, sh, im->data, info, DIB_RGB_COLORS, SRCCOPY);
        return;
    }
    {
        HDC mem = CreateCompatibleDC(dc);
        HBITMAP bmp = mem ? CreateCompatibleBitmap(dc, dw, dh) : NULL;
        if (bmp) {
            HGDIOBJ old = SelectObject(mem, bmp);
            /* This mode drops pixels instead of blending them, so the key colour survives scaling
               unchanged and can still be matched. */
            SetStretchBltMode(mem, COLORONCOLOR);
            StretchDIBits(mem, 0, 0, dw, dh, sx, sy, sw, sh, im->data, info, DIB_RGB_COLORS, SRCCOPY);
            orv3d_transparent_blt(dc, dx, dy, dw, dh, mem, 0, 0);
            SelectObject(mem, old);
            DeleteObject(bmp);
        }
        if (mem)
            DeleteDC(mem);
    }
}

static void draw_bitmap(Orv3dGraph *chart, Orv3dImage *image, int x, int y, int w, int h)
{
    const Orv3dLoadedImage *im = image->loaded;
    RECT p;
    int layout, old_mode;

    /* Besides skipping incomplete records, this keeps zero sizes out of the aspect division and
       the tile loops, which would not advance. */
    if (!im->header || !im->data || im->width <= 0 || im->height <= 0)
        return;
    old_mode = SetStretchBltMode(chart->dc, COLORONCOLOR);
    layout = orv3d_image_placement(image->layout, im->width, im->height, w, h, &p);
    if (layout == ORV3D_LAYOUT_TILED) {
        int tx, ty;
        for (ty = 0; ty < h; ty += im->height) {
            /* The last row and column are cut to what is left of the box: with h 250 and tiles of
               100, the third is 50 high, unscaled. */
            int th = h - ty < im->height ? h - ty : im->height;
            for (tx = 0; tx < w; tx += im->width) {
                int tw = w - tx < im->width ? w - tx : im->width;
                put_bitmap(chart, im, image->transparent, x + tx, y + ty, tw, th, 0, 0, tw, th);
            }
        }
    } else if (layout == ORV3D_LAYOUT_CENTERED) {
        /* The picture goes out at full size; what overhangs the box is left to the clip set by
           draw_image. */
        put_bitmap(chart, im, image->transparent, x + p.left, y + p.top, im->width, im->height,
                   0, 0, im->width, im->height);
    } else {
        put_bitmap(chart, im, image->transparent, x + p.left, y + p.top, p.right - p.left,
                   p.bottom - p.top, 0, 0, im->width, im->height);
    }
    SetStretchBltMode(chart->dc, old_mode);
}

/* ---- metafiles ------------------------------------------------------------------- */

static HDC memory_like_window(Orv3dGraph *chart, int w, int h, HBITMAP *bitmap, HGDIOBJ *old)
{
    HDC mem = CreateCompatibleDC(chart->window_dc);

    *bitmap = NULL;
    if (!mem)
        return NULL;
    *bitmap = CreateCompatibleBitmap(chart->window_dc, w, h);
    if (!*bitmap) {
        DeleteDC(mem);
        return NULL;
    }
    *old = SelectObject(mem, *bitmap);
    SetBkMode(mem, TRANSPARENT);
    SetBkColor(mem, GetBkColor(chart->dc));
    if (chart->palette) {
        SelectPalette(mem, chart->palette, TRUE);
        RealizePalette(mem);
    }
    if (chart->current_brush)
        SelectObject(mem, chart->current_brush);
    /* filled with the current brush */
    {
        /* The fill hook draws to chart->dc, so that is pointed at the memory context for the call
           and must be put back before returning. */
        HDC saved = chart->dc;
        chart->dc = mem;
        if (draw_procs.fill_rectangle)
            draw_procs.fill_rectangle(chart, 0, 0, w, h);
        else
            PatBlt(mem, 0, 0, w, h, PATCOPY);
        chart->dc = saved;
    }
    return mem;
}

static void free_memory(HDC mem, HBITMAP bitmap, HGDIOBJ old)
{
    SelectObject(mem, old);
    /* Releases the chart's brush from this context, since the chart goes on using it. */
    SelectObject(mem, GetStockObject(WHITE_BRUSH));
    DeleteDC(mem);
    DeleteObject(bitmap);
}

static void put_result(Orv3dGraph *chart, int transparent, int dx, int dy, int w, int h, HDC mem, int sx, int sy)
{
    if (w <= 0 || h <= 0)
        return;
    if (transparent)
        orv3d_transparent_blt(chart->dc, dx, dy, w, h, mem, sx, sy);
    else
        BitBlt(chart->dc, dx, dy, w, h, mem, sx, sy, SRCCOPY);
}

static void draw_emf(Orv3dGraph *chart, Orv3dImage *image, HENHMETAFILE emf, int iw, int ih,
                     int x, int y, int w, int h)
{
    RECT p;
    int layout, bw, bh, i, j;
    HDC mem;
    HBITMAP bitmap;
    HGDIOBJ old = NULL;

    if (!chart->window_dc || orv3d_dc_is_metafile(chart->dc) || w <= 0 || h <= 0)
        return;
    /* Plain Windows metafiles are loaded without a size and so fill the box. This also keeps iw
       and ih above zero for the divisions in the tiled case. */
    layout = (iw <= 0 || ih <= 0) ? ORV3D_LAYOUT_STRETCHED : image->layout;
    layout = orv3d_image_placement(layout, iw, ih, w, h, &p);
    if (layout == ORV3D_LAYOUT_TILED) {
        /* Rounds up to whole tiles, since a metafile is played entire: w 250 with iw 100 gives
           300. put_result then copies just w by h. */
        bw = (w / iw + 1) * iw;
        bh = (h / ih + 1) * ih;
    } else {
        bw = p.right - p.left;
        bh = p.bottom - p.top;
    }
    if (bw <= 0 || bh <= 0)
        return;
    mem = memory_like_window(chart, bw, bh, &bitmap, &old);
    if (!mem)
        return;
    if (layout == ORV3D_LAYOUT_TILED) {
        for (j = 0; j * ih < bh; j++)
            for (i = 0; i * iw < bw; i++) {
                RECT r;
                SetRect(&r, i * iw, j * ih, (i + 1) * iw, (j + 1) * ih);
                DPtoLP(mem, (POINT *)&r, 2);
                PlayEnhMetaFile(mem, emf, &r);
            }
        put_result(chart, image->transparent, x, y, w, h, mem, 0, 0);
    } else {
        RECT r;
        int dx, dy, sx, sy, cw, ch;
        SetRect(&r, 0, 0, bw, bh);
        DPtoLP(mem, (POINT *)&r, 2);
        PlayEnhMetaFile(mem, emf, &r);
        /* the part inside the box */
        dx = p.left < 0 ? 0 : p.left;
        dy = p.top < 0 ? 0 : p.top;
        /* Crop-fitted example: with p.left -50, p.right 150 and w 100, dx is 0, sx is 50 and cw is
           100, the middle of the played picture. */
        sx = dx - p.left;
        sy = dy - p.top;
        cw = (p.right < w ? p.right : w) - dx;
        ch = (p.bottom < h ? p.bottom : h) - dy;
        put_result(chart, image->transparent, x + dx, y + dy, cw, ch, mem, sx, sy);
    }
    free_memory(mem, bitmap, old);
}

/* Used when the bits cannot be converted to an enhanced metafile. The layout is not consulted: the
   picture is played over the full box. */
static void draw_wmf_fallback(Orv3dGraph *chart, Orv3dImage *image, int x, int y, int w, int h)
{
    const Orv3dLoadedImage *im = image->loaded;
    HMETAFILE mf;
    HDC mem;
    HBITMAP bitmap;
    HGDIOBJ old = NULL;

    if (!chart->window_dc || orv3d_dc_is_metafile(chart->dc) || w <= 0 || h <= 0)
        return;
    mf = SetMetaFileBitsEx((UINT)im->data_size, (const BYTE *)im->data);
    if (!mf)
        return;
    mem = memory_like_window(chart, w, h, &bitmap, &old);
    if (mem) {
        SetMapMode(mem, MM_ANISOTROPIC);
        SetWindowExtEx(mem, w, h, NULL);
        SetViewportExtEx(mem, w, h, NULL);
        PlayMetaFile(mem, mf);
        /* Back to pixel units, because the copy out reads the memory context in its logical units. */
        SetMapMode(mem, MM_TEXT);
        put_result(chart, image->transparent, x, y, w, h, mem, 0, 0);
        free_memory(mem, bitmap, old);
    }
    DeleteMetaFile(mf);
}

void draw_image(Orv3dGraph *chart, Orv3dImage *image, int x, int y, int w, int h,
                int cx, int cy, int cw, int ch)
{
    Orv3dLoadedImage *im;
    int saved = 0, metafile;

    if (!chart || !image || !chart->dc)
        return;
    if (!image->loaded) {
        if (!image->file_name || !image->file_name[0])
            return;
        /* A failed load leaves the record empty, so the next draw tries the file again. */
        if (!load_image(chart, image))
            return;
    }
    im = image->loaded;
    metafile = orv3d_dc_is_metafile(chart->dc);
    if (!metafile) {
        saved = SaveDC(chart->dc);
        IntersectClipRect(chart->dc, cx, cy, cx + cw, cy + ch);
    }
    switch (im->kind) {
    case ORV3D_IMAGE_DIB:
        draw_bitmap(chart, image, x, y, w, h);
        break;
    case ORV3D_IMAGE_PLACEABLE_WMF:
    case ORV3D_IMAGE_WMF: {
        HENHMETAFILE emf = SetWinMetaFileBits((UINT)im->data_size, (const BYTE *)im->data,
                                              chart->window_dc ? chart->window_dc : chart->dc, NULL);
        if (emf) {
            draw_emf(chart, image, emf, im->width, im->height, x, y, w, h);
            DeleteEnhMetaFile(emf);
        } else {
            draw_wmf_fallback(chart, image, x, y, w, h);
        }
        break;
    }
    case ORV3D_IMAGE_EMF: {
        HENHMETAFILE emf = SetEnhMetaFileBits((UINT)im->data_size, (const BYTE *)im->data);
        if (emf) {
            draw_emf(chart, image, emf, im->width, im->height, x, y, w, h);
            DeleteEnhMetaFile(emf);
        }
        break;
    }
    default:
        break;
    }
    /* Stays 0 for a metafile target, where no state was saved. */
    if (saved)
        RestoreDC(chart->dc, saved);
}
