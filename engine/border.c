/*
 * border.c -- box borders in ten styles, their light and dark shades, and
 * the colour count estimate of a chart.
 */
#include "border.h"
#include "graph.h"

/* ---- colour model -------------------------------------------------------- */

void rgb_to_hsv(int r, int g, int b, int *h, int *s, int *v)
{
    /* Channels are scaled to 0..1, and max starts as a copy of one of them, so the exact
       comparisons with max further down are sound. Any of the three output pointers may be null.
       Example: (255, 128, 0) gives hue 30, saturation 100, value 100. */
    double rf = r / 255.0, gf = g / 255.0, bf = b / 255.0;
    double max = rf, min = rf;
    int hh = 0, ss = 0;
    if (gf > max) max = gf;
    if (bf > max) max = bf;
    if (gf < min) min = gf;
    if (bf < min) min = bf;
    if (max != 0.0) {
        ss = (int)((max - min) / max * 100.0 + 0.5);
        /* Hue is computed only when the rounded saturation is nonzero, which also guarantees that
           d is not zero. Near-grays such as (255, 254, 254) round to saturation 0 and keep hue 0. */
        if (ss != 0) {
            double d = max - min;
            double rc = (max - rf) / d, gc = (max - gf) / d, bc = (max - bf) / d;
            double hf;
            if (rf == max)
                hf = bc - gc;
            else if (gf == max)
                hf = 2.0 + rc - bc;
            else
                hf = 4.0 + gc - rc;
            hh = (int)(hf * 60.0 + 0.5);
            /* The red branch goes negative when blue exceeds green, so the hue is brought back
               into 0..359. */
            while (hh < 0)
                hh += 360;
            hh %= 360;
        }
    }
    if (h) *h = hh;
    if (s) *s = ss;
    if (v) *v = (int)(max * 100.0 + 0.5);
}

void hsv_to_rgb(int h, int s, int v, int *r, int *g, int *b)
{
    double rf, gf, bf;
    /* Without saturation the hue has no effect and all channels are equal; value 95 gives 242. */
    if (s == 0) {
        int c = (int)(v * 255 * 0.01 + 0.5);
        if (r) *r = c;
        if (g) *g = c;
        if (b) *b = c;
        return;
    }
    {
        /* Hue 360 is the same as 0. The integer part of hf picks one of six 60-degree sectors and
           f is the position inside it. Hue 30 at full saturation and value has i = 0, f = 0.5, t =
           0.5 and p = 0, giving (255, 128, 0). Sector 5 is handled by the default case. */
        double hf = (h == 360 ? 0 : h) / 60.0;
        int i = (int)hf;
        double f = hf - i, sf = s * 0.01, vf = v * 0.01;
        double p = vf * (1 - sf), q = vf * (1 - sf * f), t = vf * (1 - sf * (1 - f));
        switch (i) {
        case 0: rf = vf; gf = t; bf = p; break;
        case 1: rf = q; gf = vf; bf = p; break;
        case 2: rf = p; gf = vf; bf = t; break;
        case 3: rf = p; gf = q; bf = vf; break;
        case 4: rf = t; gf = p; bf = vf; break;
        default: rf = vf; gf = p; bf = q; break;
        }
    }
    if (r) *r = (int)(rf * 255 + 0.5);
    if (g) *g = (int)(gf * 255 + 0.5);
    if (b) *b = (int)(bf * 255 + 0.5);
}

static long rgb_of(int r, int g, int b)
{
    /* Red sits in the lowest byte, the same layout the shade functions unpack. */
    return (long)((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}

long border_dark_shade(long rgb)
{
    int h, s, v, r, g, b;
    rgb_to_hsv((int)(rgb & 0xFF), (int)((rgb >> 8) & 0xFF), (int)((rgb >> 16) & 0xFF), &h, &s, &v);
    /* Only the value drops, to 65 percent; hue and saturation stay. White (value 100) becomes
       value 65, a gray of 166 per channel. */
    hsv_to_rgb(h, s, (int)(v * 0.65), &r, &g, &b);
    return rgb_of(r, g, b);
}

long border_light_shade(long rgb)
{
    int h, s, v, lv, r, g, b;
    rgb_to_hsv((int)(rgb & 0xFF), (int)((rgb >> 8) & 0xFF), (int)((rgb >> 16) & 0xFF), &h, &s, &v);
    /* Brightens by a fifth in integer arithmetic, so value 80 becomes 96. Past 100 there is no
       headroom left, and halving the saturation lightens the colour instead: pure red becomes
       (255, 128, 128). */
    lv = v * 120 / 100;
    if (lv > 100) {
        /* White cannot get lighter, so its light shade is a slightly darker gray, which still
           shows against the background. */
        if (v == 100 && s < 2) {
            lv = 95;
        } else {
            s /= 2;
            lv = 100;
        }
    }
    /* A plain percentage would leave black at 0; the floor of 50 keeps the light edge visible on
       very dark backgrounds. */
    if (lv < 50)
        lv = 50;
    hsv_to_rgb(h, s, lv, &r, &g, &b);
    return rgb_of(r, g, b);
}

/* The real colour behind a background of -1: the chart's background, and
 * white when that is the default too. */
static long real_background(struct Orv3dGraph *chart, long color)
{
    if (color != -1)
        return color;
    if (chart && chart->BACKGROUND_COLOR.color != -1)
        return chart->BACKGROUND_COLOR.color;
    return 0xFFFFFF;
}

void compute_border_shades(struct Orv3dGraph *chart, Orv3dColorTriple *colors)
{
    long base;
    if (!colors)
        return;
    /* Only shades equal to -1 are replaced, and the results are stored in the caller's triple. A
       later change of its colour therefore does not refresh them unless they are set back to -1. A
       null chart is accepted and leads to white for an unset colour. */
    base = real_background(chart, colors->color);
    if (colors->dark == -1)
        colors->dark = (int32_t)border_dark_shade(base);
    if (colors->light == -1)
        colors->light = (int32_t)border_light_shade(base);
}

/* ---- borders ------------------------------------------------------------- */

static void fill_with(struct Orv3dGraph *chart, const Orv3dDevPoint *points, long color)
{
    draw_procs.set_fill_mode(chart, ORV3D_FILL_SOLID);
    draw_procs.set_fill_color(chart, color);
    draw_procs.fill_polygon(chart, points, 6, 2, ORV3D_COORD_ABSOLUTE);
}

static void bevel_parts(struct Orv3dGraph *chart, int x, int y, int width, int height, int w, int raised,
                        Orv3dColorTriple *colors)
{
    /* The inner edge of the bevel. A 10 by 10 box at 0 with w = 2 gets left = top = 2 and right =
       bottom = 7; the polygons use right + 1 and bottom + 1 as outer limits of that area. */
    int left = x + w, top = y + w;
    int right = x + width - w - 1, bottom = y + height - w - 1;
    Orv3dDevPoint ul[6], lr[6];
    /* When w exceeds half the box, the inner edges would cross and turn the polygons inside out. */
    if (right < left) right = left;
    if (bottom < top) bottom = top;

    /* An L covering the top and left sides. It shares its slanted ends with lr, so the two meet in
       mitred corners at the upper right and lower left. */
    ul[0].x = left;      ul[0].y = bottom + 1;
    ul[1].x = x;         ul[1].y = y + height;
    ul[2].x = x;         ul[2].y = y;
    ul[3].x = x + width; ul[3].y = y;
    ul[4].x = right + 1; ul[4].y = top;
    ul[5].x = left;      ul[5].y = top;

    lr[0].x = left;      lr[0].y = bottom + 1;
    lr[1].x = x;         lr[1].y = y + height;
    lr[2].x = x + width; lr[2].y = y + height;
    lr[3].x = x + width; lr[3].y = y;
    lr[4].x = right + 1; lr[4].y = top;
    lr[5].x = right + 1; lr[5].y = bottom + 1;

    if (chart->color_bits >= 2) {
        /* Shades are derived on first use and kept in the triple, so nested borders drawn with the
           same triple reuse them. */
        if (colors->light == -1 || colors->dark == -1)
            compute_border_shades(chart, colors);
        fill_with(chart, ul, raised ? colors->light : colors->dark);
        fill_with(chart, lr, raised ? colors->dark : colors->light);
    } else {
        /* one bit per pixel: the light part stippled, the dark part black */
        const Orv3dDevPoint *light = raised ? ul : lr, *dark = raised ? lr : ul;
        set_fill_style(chart, -2, -1);
        draw_procs.set_fill_mode(chart, 4);
        draw_procs.fill_polygon(chart, light, 6, 2, ORV3D_COORD_ABSOLUTE);
        draw_procs.set_fill_mode(chart, ORV3D_FILL_SOLID);
        draw_procs.set_fill_color(chart, 0);
        draw_procs.fill_polygon(chart, dark, 6, 2, ORV3D_COORD_ABSOLUTE);
    }
    set_fill_style(chart, -1, -1);
}

static int at_least_0(int v)
{
    return v < 0 ? 0 : v;
}

void draw_border(struct Orv3dGraph *chart, int x, int y, int width, int height, int style,
                 int border_width, Orv3dColorTriple *colors, long foreground, int use_background)
{
    /* The compound styles call this function again with simpler styles and smaller boxes. The test
       below also guards those calls: a part whose thickness or box shrinks to zero is simply not
       drawn. */
    int w = border_width;
    Orv3dColorTriple fallback = { -1, -1, -1 };
    if (!chart || style == ORV3D_BORDER_NONE || w <= 0 || width <= 0 || height <= 0)
        return;
    if (!colors)
        colors = &fallback;
    if (foreground == -1)
        foreground = chart->FOREGROUND_COLOR != -1 ? chart->FOREGROUND_COLOR : 0;

    /* Nested calls set this too, so the wide line of a plain border does not carry over into the
       next part. */
    draw_procs.set_line_attributes(chart, 0, 1, 2, 3);
    switch (style) {
    case ORV3D_BORDER_3D_OUT:
    case ORV3D_BORDER_3D_IN:
        bevel_parts(chart, x, y, width, height, w, style == ORV3D_BORDER_3D_OUT, colors);
        break;

    case ORV3D_BORDER_SHADOW: {
        int left = x + w, top = y + w;
        int right = x + width - w - 1, bottom = y + height - w - 1;
        if (right < left) right = left;
        if (bottom < top) bottom = top;
        if (chart->color_bits >= 2)
            draw_border(chart, x, y, width - w, height - w, ORV3D_BORDER_3D_OUT, 1, colors, foreground, 0);
        set_fill_style(chart, -2, -1);
        /* The strips start w in from the left and top, which makes the shadow look offset. For a
           100 by 50 box with w = 4 they are 96 by 4 at (4, 46) and 4 by 46 at (96, 4). */
        draw_procs.fill_rectangle(chart, left, bottom + 1, at_least_0(width - w), w);
        draw_procs.fill_rectangle(chart, right + 1, top, w, at_least_0(height - w));
        if (chart->color_bits < 2) {
            set_fill_style(chart, -1, -1);
            draw_procs.draw_rectangle(chart, x, y, at_least_0(width - w), at_least_0(height - w));
        }
        break;
    }

    case ORV3D_BORDER_PLAIN: {
        long c = use_background ? real_background(chart, colors->color) : foreground;
        draw_procs.set_foreground(chart, c);
        draw_procs.set_fill_color(chart, c);
        draw_procs.set_line_attributes(chart, w, 1, 2, 1);
        /* The path is inset by w / 2 so that a centred line of width w stays within the box: width
           20 and w = 4 run from x + 2 to x + 18. */
        draw_procs.draw_rectangle(chart, x + w / 2, y + w / 2, at_least_0(width - w), at_least_0(height - w));
        break;
    }

    case ORV3D_BORDER_ETCHED_IN:
    case ORV3D_BORDER_ETCHED_OUT: {
        /* An odd width gives its extra pixel to the outer bevel: w = 3 splits into 2 and 1. */
        int h = (w + 1) / 2;
        int first = style == ORV3D_BORDER_ETCHED_IN ? ORV3D_BORDER_3D_IN : ORV3D_BORDER_3D_OUT;
        int second = style == ORV3D_BORDER_ETCHED_IN ? ORV3D_BORDER_3D_OUT : ORV3D_BORDER_3D_IN;
        draw_border(chart, x, y, width, height, first, h, colors, foreground, 0);
        draw_border(chart, x + h, y + h, width - 2 * h, height - 2 * h, second, w - h, colors, foreground, 0);
        break;
    }

    case ORV3D_BORDER_FRAME_IN:
    case ORV3D_BORDER_FRAME_OUT: {
        int h = w / 2, r = w - h;
        int in = style == ORV3D_BORDER_FRAME_IN;
        draw_border(chart, x, y, width, height, in ? ORV3D_BORDER_3D_IN : ORV3D_BORDER_3D_OUT, h, colors,
                    foreground, 0);
        draw_border(chart, x + h, y + h, width - 2 * h, height - 2 * h, ORV3D_BORDER_PLAIN, r, colors,
                    foreground, 1);
        /* With w = 6 the flat band is 3 pixels and takes a single opposite bevel at inset 3. With
           w = 10 it is 5 pixels, and one-pixel bevels go at insets 6 and 9. The band must be
           painted first, as it would cover them. */
        if (r < 4) {
            draw_border(chart, x + h, y + h, width - 2 * h, height - 2 * h,
                        in ? ORV3D_BORDER_3D_OUT : ORV3D_BORDER_3D_IN, 1, colors, foreground, 0);
        } else {
            int k = h + 1, m = w - 1;
            draw_border(chart, x + k, y + k, width - 2 * k, height - 2 * k, ORV3D_BORDER_3D_OUT, 1, colors,
                        foreground, 0);
            draw_border(chart, x + m, y + m, width - 2 * m, height - 2 * m, ORV3D_BORDER_3D_IN, 1, colors,
                        foreground, 0);
        }
        break;
    }

    case ORV3D_BORDER_BEVEL: {
        int m = w - 1;
        draw_border(chart, x, y, width, height, ORV3D_BORDER_PLAIN, w, colors, foreground, 1);
        draw_border(chart, x + 1, y + 1, width - 2, height - 2, ORV3D_BORDER_3D_OUT, 1, colors, foreground, 0);
        draw_border(chart, x + m, y + m, width - 2 * m, height - 2 * m, ORV3D_BORDER_3D_IN, 1, colors,
                    foreground, 0);
        break;
    }

    default:
        break;
    }
}

void draw_chart_border(struct Orv3dGraph *chart)
{
    if (!chart || chart->BORDER_WIDTH <= 0)
        return;
    /* The chart's own triple is passed, so derived shades are stored in the chart. */
    draw_border(chart, 0, 0, chart->WIDTH, chart->HEIGHT, chart->BORDER, chart->BORDER_WIDTH,
                &chart->BACKGROUND_COLOR, chart->FOREGROUND_COLOR, 0);
}

int palette_size_estimate(struct Orv3dGraph *chart)
{
    int labels = 0;
    if (!chart)
        return 33;
    /* text_items is an array ended by a null pointer. With no xy colours, 2 styles, 3 labels and 4
       levels the result is 2 * 10 + 33 = 53. */
    if (chart->text_items)
        while (chart->text_items[labels])
            labels++;
    return chart->xy_color_count
         + 2 * (chart->data_styles.count + labels + chart->level_count + 1) + 33;
}
