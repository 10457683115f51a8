/*
 * layout.c -- the chart layout.
 *
 * All divisions of integers truncate toward zero; a clamp to [0, n] turns
 * negative values into 0 and values above n into n.  Every size is made
 * non-negative before it is clamped to a range, and the plot rectangle
 * leaving here lies within 0 .. ORV3D_LAYOUT_MAX, so the view fitting never
 * sees a wrapped or negative rectangle.
 */
#include <stdint.h>

#include "layout.h"
#include "graph.h"
#include "rectlist.h"
#include "textbox.h"
#include "legend.h"

void (*layout_measure_title)(struct Orv3dGraph *chart, struct Orv3dTextItem *title,
                             int *line_height, int *width, int *height) = text_box_size;
void (*layout_measure_legend)(struct Orv3dGraph *chart,
                              int *line_height, int *width, int *height) = legend_measure;

/* v held to 0 .. n (n itself first made non-negative). */
static int clamp_to(long long v, long long n)
{
    if (n < 0)
        n = 0;
    if (v < 0)
        return 0;
    return (int)(v > n ? n : v);
}

/* A measured or host size: non-negative, at most the 16-bit limit. */
static int safe_size(long long v)
{
    return clamp_to(v, ORV3D_LAYOUT_MAX);
}

/* Truncation of a double toward zero, held to the 32-bit range. */
static long long trunc_d(double v)
{
    if (!(v == v))
        return 0;
    if (v > 2147483647.0)
        return 2147483647LL;
    if (v < -2147483647.0)
        return -2147483647LL;
    return (long long)v;
}

static void measure_title(Orv3dGraph *chart, Orv3dTextItem *title, int *lt, int *w, int *h)
{
    *lt = *w = *h = 0;
    if (layout_measure_title)
        layout_measure_title(chart, title, lt, w, h);
    *lt = safe_size(*lt);
    *w = safe_size(*w);
    *h = safe_size(*h);
}

static void measure_legend(Orv3dGraph *chart, int *lt, int *w, int *h)
{
    *lt = *w = *h = 0;
    if (layout_measure_legend)
        layout_measure_legend(chart, lt, w, h);
    *lt = safe_size(*lt);
    *w = safe_size(*w);
    *h = safe_size(*h);
}

/* Takes a placed rectangle out of the free list.  An empty rectangle
 * covers nothing and leaves the list as it is. */
static void subtract(OrvRectList *free_list, int x, int y, int w, int h)
{
    OrvRect r;
    OrvRectList out;
    if (w < 1 || h < 1 || !free_list->head)
        return;
    r.x = x; r.y = y; r.width = w; r.height = h;
    out.head = out.tail = NULL;
    rect_list_subtract(&r, free_list, &out);
    *free_list = out;
}

void layout_chart(Orv3dGraph *chart)
{
    int b, W, H, H16;
    int ht, hw, hh, ft, fw, fh, lt, lw, lh;
    int hx, hy, fx, fy, lx, ly;
    int high, low;
    long long v;
    Orv3dBox g;
    int any_default;

    if (!chart)
        return;

    /* 1. the inner area */
    b = clamp_to(chart->BORDER_WIDTH, ORV3D_LAYOUT_MAX);
    W = safe_size((long long)chart->WIDTH - 2LL * b);
    H = safe_size((long long)chart->HEIGHT - 2LL * b);
    H16 = (int16_t)H;

    /* 2. start from the resources (the plot's held to the device space) */
    hx = chart->header.x;
    hy = chart->header.y;
    fx = chart->footer.x;
    fy = chart->footer.y;
    lx = chart->LEGEND_X;
    ly = chart->LEGEND_Y;
    g.x = clamp_to(chart->GRAPH_X, ORV3D_LAYOUT_MAX);
    g.y = clamp_to(chart->GRAPH_Y, ORV3D_LAYOUT_MAX);
    g.width = safe_size(chart->GRAPH_WIDTH);
    g.height = safe_size(chart->GRAPH_HEIGHT);

    /* 3. measure */
    measure_title(chart, &chart->header, &ht, &hw, &hh);
    measure_title(chart, &chart->footer, &ft, &fw, &fh);
    measure_legend(chart, &lt, &lw, &lh);
    chart->header.box.width = hw;
    chart->header.box.height = hh;
    chart->footer.box.width = fw;
    chart->footer.box.height = fh;
    chart->legend_rect.width = lw;
    chart->legend_rect.height = lh;

    high = chart->LEGEND_ANCHOR & 0xF0;
    low = chart->LEGEND_ANCHOR & 0x0F;

    /* 4. legend y */
    if (chart->LEGEND_Y_USE_DEFAULT) {
        if (high == 16 && (low == 1 || low == 2))
            v = trunc_d(0.75 * lt + b);
        else if (high == 16)
            v = trunc_d(0.75 * lt + 1.5 * ht + b + hh);
        else if (high == 32 && (low == 1 || low == 2))
            v = trunc_d((double)(H + b) - (0.75 * lt + lh));
        else if (high == 32)
            v = trunc_d((double)(H + b) - (0.75 * lt + 1.5 * ft + fh + lh));
        else
            v = (H - lh) / 2;
        ly = clamp_to(v, H16);
    }

    /* 5. legend x */
    if (chart->LEGEND_X_USE_DEFAULT) {
        if (low == 1)
            v = trunc_d((double)(W + b) - (0.75 * lt + lw));
        else if (low == 2)
            v = trunc_d(0.75 * lt + b);
        else
            v = (W - lw) / 2;
        lx = clamp_to(v, W);
    }

    /* 6. header, provisional x */
    if (chart->header.x_use_default)
        hx = clamp_to((W - hw) / 2, W);
    if (chart->header.y_use_default)
        hy = clamp_to((int16_t)trunc_d(0.75 * ht + b), H);

    /* 7. footer, provisional x */
    if (chart->footer.x_use_default)
        fx = clamp_to((W - fw) / 2, W);
    if (chart->footer.y_use_default)
        fy = clamp_to(trunc_d((double)(H - fh + b) - 0.75 * ft), H);

    /* 8. the automatic plot rectangle: the largest free piece, less a margin
     * of one twenty-fourth of it on every side */
    any_default = chart->GRAPH_X_USE_DEFAULT || chart->GRAPH_Y_USE_DEFAULT ||
                  chart->GRAPH_WIDTH_USE_DEFAULT || chart->GRAPH_HEIGHT_USE_DEFAULT;
    if (any_default) {
        OrvRect whole, r;
        OrvRectList free_list;
        Orv3dBox autor;

        whole.x = b; whole.y = b; whole.width = W; whole.height = H;
        r.x = r.y = r.width = r.height = 0;
        free_list.head = free_list.tail = NULL;
        if (W > 0 && H > 0 && rect_list_new(&whole, &free_list)) {
            subtract(&free_list, lx, ly, lw, lh);
            if (chart->header.x_use_default)
                subtract(&free_list, 0, hy, W, hh);
            else
                subtract(&free_list, hx, hy, hw, hh);
            if (chart->footer.x_use_default)
                subtract(&free_list, 0, fy, W, fh);
            else
                subtract(&free_list, fx, fy, fw, fh);
            if (free_list.head)
                rect_list_largest(&free_list, &r);
            rect_list_free(&free_list);
        }
        if (r.width < 0) r.width = 0;
        if (r.height < 0) r.height = 0;
        autor.x = r.x + r.width / 24;
        autor.y = r.y + r.height / 24;
        autor.width = r.width - 2 * (r.width / 24);
        autor.height = r.height - 2 * (r.height / 24);

        /* 9. host values win where their flag is clear */
        if (!chart->GRAPH_X_USE_DEFAULT) {
            if (chart->GRAPH_WIDTH_USE_DEFAULT) {
                v = (long long)autor.width + autor.x - g.x;
                autor.width = (int)(v < 0 ? 0 : v);
            }
            autor.x = g.x;
        }
        if (!chart->GRAPH_Y_USE_DEFAULT) {
            if (chart->GRAPH_HEIGHT_USE_DEFAULT) {
                v = (long long)autor.height + autor.y - g.y;
                autor.height = (int)(v < 0 ? 0 : v);
            }
            autor.y = g.y;
        }
        if (!chart->GRAPH_HEIGHT_USE_DEFAULT)
            autor.height = g.height;
        if (!chart->GRAPH_WIDTH_USE_DEFAULT)
            autor.width = g.width;
        g = autor;
    }
    if (g.width > ORV3D_LAYOUT_MAX || g.width < 0)
        g.width = 0;
    if (g.height > ORV3D_LAYOUT_MAX || g.height < 0)
        g.height = 0;

    /* 10. titles centred over the plot */
    if (chart->header.x_use_default) {
        v = ((long long)g.width - hw) / 2 + g.x;
        hx = clamp_to(v, ORV3D_LAYOUT_MAX);
    }
    if (chart->footer.x_use_default) {
        v = ((long long)g.width - fw) / 2 + g.x;
        fx = clamp_to(v, ORV3D_LAYOUT_MAX);
    }

    /* 11. store what was placed */
    chart->header.box.x = hx;
    chart->header.box.y = hy;
    chart->footer.box.x = fx;
    chart->footer.box.y = fy;
    chart->header.x = hx;
    chart->header.y = hy;
    chart->footer.x = fx;
    chart->footer.y = fy;
    chart->legend_rect.x = lx;
    chart->legend_rect.y = ly;
    chart->LEGEND_X = lx;
    chart->LEGEND_Y = ly;
    chart->graph_rect = g;
    chart->GRAPH_X = g.x;
    chart->GRAPH_Y = g.y;
    chart->GRAPH_WIDTH = g.width;
    chart->GRAPH_HEIGHT = g.height;
}
