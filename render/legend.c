/* The contour, zone and series legend: kind, number format, labelled
 * levels, range texts, measuring for the layout and drawing. */
#include "legend.h"

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "graph.h"
#include "drawops.h"
#include "border.h"
#include "cstyle.h"
#include "paint.h"
#include "util.h"
#include "markers.h"

/* Decides which legend a graph needs, chooses the labelled levels, builds their texts, sizes the
   grid of cells and paints it. legend_measure clears and refills this static layout, and
   draw_legend calls it first, so that the format, column widths and cell counts used for painting
   belong to the graph in hand. Both walk the list from collect_legend_levels and get their texts
   from legend_range_label, which keeps measured and painted labels in step. The layout is shared
   between graphs, so legend_entries and legend_layout depend on the latest legend_measure. */
static OrvLegendLayout layout_state;

const OrvLegendLayout *legend_layout(void)
{
    return &layout_state;
}

/* ---- small helpers --------------------------------------------------- */

static int user_table(const Orv3dGraph *g)
{
    return g->DISTN_METHOD == 1 && g->DISTN_TABLE != NULL;
}

static int continuous(const Orv3dGraph *g)
{
    return g->LEGEND_STYLE == 2;
}

/* Styles in which the border takes its width on both sides of the legend; legend_measure adds
   style 3 just once and gives the remaining styles no room. */
static int framed(int style) { return style == 1 || style == 2 || (style >= 4 && style <= 9); }

/* A printed number: measured first, then allocated. */
static char *print_value(const char *format, double v)
{
    int n = snprintf(NULL, 0, format, v);
    char *text;
    if (n < 0)
        n = 0;
    text = (char *)malloc((size_t)n + 1);
    if (!text)
        return NULL;
    if (n > 0)
        snprintf(text, (size_t)n + 1, format, v);
    else
        text[0] = '\0';
    return text;
}

/* The concatenation of up to five parts (null parts are skipped). */
static char *join5(const char *a, const char *b, const char *c, const char *d, const char *e)
{
    const char *parts[5];
    size_t n = 0;
    int i;
    char *out;
    parts[0] = a; parts[1] = b; parts[2] = c; parts[3] = d; parts[4] = e;
    for (i = 0; i < 5; i++)
        if (parts[i])
            n += strlen(parts[i]);
    out = (char *)malloc(n + 1);
    if (!out)
        return NULL;
    out[0] = '\0';
    for (i = 0; i < 5; i++)
        if (parts[i])
            strcat(out, parts[i]);
    return out;
}

/* ---- kind ---------------------------------------------------------------- */

int legend_kind(Orv3dGraph *g)
{
    int surface, proj_zones, proj_lines, zones, lines;
    if (!g || !g->LEGEND_SHOW || !g->SURFACE_DATA || !g->surface_work.valid || g->surface_work.empty
        || !g->contours_wanted)
        return ORV3D_LEGEND_NONE;
    if (g->TYPE == 2)
        return ORV3D_LEGEND_STEPPED;
    surface = g->TYPE == 0;
    /* The projection masks count for type 0 alone: bit 2 projects zones and bit 1 lines, so a
       PROJECT_ZMIN of 3 sets both flags. */
    proj_zones = surface && ((g->PROJECT_ZMIN & 2) || (g->PROJECT_ZMAX & 2));
    proj_lines = surface && ((g->PROJECT_ZMIN & 1) || (g->PROJECT_ZMAX & 1));
    zones = g->DRAW_ZONES || proj_zones;
    lines = g->DRAW_CONTOURS || proj_lines;
    if (!zones && !lines)
        return ORV3D_LEGEND_NONE;
    /* Line samples are enough when no zones are filled. With DRAW_ZONES and DRAW_MESH set,
       DRAW_SHADED clear and no projected zones, the result is ORV3D_LEGEND_ZONE_MESH; with
       DRAW_ZONES clear too, the contour lines decide. Projected zones skip this block and get
       filled samples. */
    if (!proj_zones && (!g->DRAW_ZONES || (g->DRAW_MESH && !g->DRAW_SHADED))) {
        if (g->DRAW_ZONES)
            return ORV3D_LEGEND_ZONE_MESH;
        if (lines)
            return ORV3D_LEGEND_CONTOURS;
        return ORV3D_LEGEND_NONE;
    }
    if (continuous(g)) {
        if (g->level_count == 1)
            return ORV3D_LEGEND_NONE;
        return g->LEGEND_ORIENTATION == 2 ? ORV3D_LEGEND_BAR_HORIZ : ORV3D_LEGEND_BAR_VERT;
    }
    return ORV3D_LEGEND_STEPPED;
}

/* ---- number format ------------------------------------------------------ */

/* Digits after the point of a printed number (before its exponent). */
static int shown_decimals(const char *text)
{
    const char *p = strchr(text, '.');
    int n = 0;
    if (!p)
        return 0;
    for (p++; *p >= '0' && *p <= '9'; p++)
        n++;
    return n;
}

/* Decimals a double can show: more are pointless and would make texts
 * longer than any buffer needs to be. */
static int cap_digits(int d, int cap)
{
    return d < 0 ? 0 : (d > cap ? cap : d);
}

void legend_label_format(Orv3dGraph *g, char *format, size_t size)
{
    if (!format || size == 0)
        return;
    if (user_table(g)) {
        double x;
        int i, decimals = 0, exp_form, d;
        char text[64];
        if (!g->levels || g->level_count <= 0) {
            snprintf(format, size, "%s", "%.12G");
            return;
        }
        x = (g->levels[g->level_count - 1] - g->levels[0]) / g->level_count;
        /* A spacing too small to change 1.0 says nothing about magnitude, as with a single level
           where it is 0, so the first level is used. */
        if (x + 1.0 == 1.0)
            x = g->levels[0];
        d = log10_exponent(x);
        exp_form = !(d > -5 && d < 5);
        /* Finds the longest fraction among the levels. Levels 0.5, 1.25 and 3 show 1, 2 and 0
           decimals under "%.12G", so the format becomes "%.2f" and the labels read 0.50, 1.25 and
           3.00. */
        for (i = 0; i < g->level_count; i++) {
            int n;
            snprintf(text, sizeof text, exp_form ? "%4G" : "%.12G", g->levels[i]);
            n = shown_decimals(text);
            if (n > decimals)
                decimals = n;
        }
        snprintf(format, size, exp_form ? "%%.%dE" : "%%.%df", cap_digits(decimals, exp_form ? 16 : 40));
        return;
    } else {
        double step;
        long long ds, dm, dmin, dmax;
        if (g->level_count > 1)
            step = (g->distn_max - g->distn_min) / (g->level_count - 1);
        else
            step = (g->distn_max - g->distn_min) / 2.0;
        if (step == 0.0 || !(step == step)) {
            snprintf(format, size, "%%.%dlf", 1);
            return;
        }
        ds = log10_exponent(step);
        dmin = log10_exponent(g->distn_min);
        dmax = log10_exponent(g->distn_max);
        dm = dmin < dmax ? dmin : dmax;
        if (ds > -6 && (ds < 1 || dm < 5))
            snprintf(format, size, "%%.%dlf", cap_digits((int)(ds + 1 > 0 ? ds + 1 : 0), 40));
        else
            snprintf(format, size, "%%.%dlE", cap_digits((int)(ds - dm + 1), 16));
    }
}

/* The precision of a format: the number after "%.". */
static int format_precision(const char *format)
{
    const char *p = strstr(format, "%.");
    return p ? atoi(p + 2) : 0;
}

/* ---- levels ---------------------------------------------------------------- */

int level_index_of_value(Orv3dGraph *g, int mode, double value)
{
    int i, n;
    if (!g || !g->levels || g->level_count <= 0)
        return mode == 0 ? -1 : 0;
    n = g->level_count;
    /* The scan runs to the end so that the last match wins. For levels 1, 2, 3 and value 2.5 this
       gives index 1, while mode 1 below gives index 2; a value of 9 gives 2 in both. */
    if (mode < 0) {
        int found = 0;
        for (i = 0; i < n; i++)
            if (g->levels[i] <= value)
                found = i;
        return found;
    }
    if (mode == 0) {
        for (i = 0; i < n; i++)
            if (g->levels[i] == value)
                return i;
        return -1;
    }
    for (i = 0; i < n; i++)
        if (g->levels[i] >= value)
            return i;
    return n - 1;
}

int collect_legend_levels(Orv3dGraph *g, int kind, int drawing, double **values, int *count)
{
    int lo = 0, hi, k, f, n = 0, user;
    double *v;
    *values = NULL;
    *count = 0;
    /* A filter of 0 is stored back as 1, since k % 0 is undefined and draw_legend and
       legend_range_label read the field later. A negative filter is replaced just in the local
       copy. */
    if (g->LEGEND_LABEL_FILTER == 0)
        g->LEGEND_LABEL_FILTER = 1;
    f = g->LEGEND_LABEL_FILTER;
    if (f < 1)
        f = 1;
    hi = g->levels ? g->level_count : 0;
    if (hi < 0)
        hi = 0;
    user = user_table(g);
    /* Narrows a user table to the levels enclosing the shown range. With levels 0, 10, 20, 30 and
       a range of 12 to 18, lo is 1 and hi is 3, leaving 10 and 20. */
    if (user && g->LEGEND_DISTN_RANGE == 1 && hi > 0) {
        lo = level_index_of_value(g, -1, g->distn_min);
        hi = level_index_of_value(g, 1, g->distn_max) + 1;
    }
    v = (double *)malloc(((size_t)(hi > lo ? hi - lo : 0) + 1) * sizeof(double));
    if (!v)
        return 0;
    for (k = lo; k < hi; k++) {
        int labelled;
        /* A user table keeps both its ends whatever the filter. With 8 levels and a filter of 3 it
           keeps indices 0, 3, 6 and 7; other graphs keep 0, 3 and 6, or just 3 and 6 in a contour
           legend. */
        if (user)
            labelled = k == lo || k == hi - 1 || k % f == 0;
        else
            labelled = k % f == 0 && !(k == 0 && kind == ORV3D_LEGEND_CONTOURS);
        if (labelled)
            v[n++] = g->levels[k];
    }
    if (kind >= ORV3D_LEGEND_CONTOURS) {
        double close = 1e308;
        /* The closing value while drawing is the level after the last labelled one. Levels 0, 10,
           20, 30, 40 with a filter of 3 label 0 and 30 on a bar, so 40 closes the list; after the
           topmost level 1e308 stays. */
        if (drawing && n > 0) {
            int i = level_index_of_value(g, 1, v[n - 1]);
            if (g->levels[i] > v[n - 1])
                close = g->levels[i];
            else if (i + 1 < g->level_count)
                close = g->levels[i + 1];
        }
        v[n++] = close;
    }
    *values = v;
    *count = n;
    return 1;
}

/* ---- texts ----------------------------------------------------------------- */

char *legend_label_text(Orv3dGraph *g, int entry, double low, double high, char *default_text)
{
    char *text = default_text;
    if (g->LEGEND_LABEL_FUNC) {
        const char *r = g->LEGEND_LABEL_FUNC(g, entry, low, high, default_text ? default_text : "");
        free(default_text);
        text = r ? str_dup(r) : NULL;     /* the host keeps its text */
    }
    /* A continuous bar gets a blank in place of a missing label, because legend_measure counts
       just the entries with text and a missing one would leave the bar a cell short. */
    if ((!text || !text[0]) && continuous(g)) {
        free(text);
        text = str_dup(" ");
    }
    return text;
}

char *legend_range_label(Orv3dGraph *g, int k, int kind, const char *format,
                         const double *v, int n)
{
    double low, high;
    char *text = NULL;
    int user = user_table(g);
    if (n <= 0) {
        low = g->distn_min;
        high = g->distn_max;
    } else if (k == 0) {
        high = v[0];
        low = v[0] < g->distn_min ? v[0] : g->distn_min;
    } else if (k < n) {
        low = v[k - 1];
        high = v[k];
    } else {
        low = v[n - 1];
        high = g->distn_max;
    }
    /* Once strings are supplied, an entry without one gets no number in its place. */
    if (g->LEGEND_STRINGS && g->legend_string_count > 0) {
        if (k >= 0 && k < g->legend_string_count && g->LEGEND_STRINGS[k])
            text = str_dup(g->LEGEND_STRINGS[k]);
        return legend_label_text(g, k, low, high, text);
    }
    if (user && (k == 0 || k >= n)) {
        /* The outer bounds may fall between printable values, so they are rounded outward at the
           format's precision; 2 decimals give a scale of 100. */
        double scale = pow(10.0, format_precision(format));
        if (k == 0)
            low = floor_tol(low * scale) / scale;
        else
            high = ceil_tol(high * scale) / scale;
    }
    if (k == 0 && high < low && !(user && k > 0 && k < n))
        return legend_label_text(g, k, low, high, NULL);
    {
        char *a = NULL, *b = NULL;
        switch (kind) {
        case ORV3D_LEGEND_STEPPED:
        case ORV3D_LEGEND_ZONE_MESH:
            a = print_value(format, low);
            b = print_value(format, high);
            /* Low 0 and high 2.5 under "%.1f" make "\r0.0\c .. \r2.5", three pieces, so the
               numbers line up on their right edges with the dots centred between them. */
            if (a && b)
                text = join5("\\r", a, "\\c .. \\r", b, NULL);
            break;
        case ORV3D_LEGEND_CONTOURS:
            /* With filter 1 and no user table the list starts at levels[1], so the low bound of an
               entry k above 0 is levels[k], the level whose line draw_swatch draws. With a larger
               filter the listed value itself, the high bound, is that level. */
            a = print_value(format, g->LEGEND_LABEL_FILTER < 2 ? low : high);
            if (a)
                text = join5("\\r", a, NULL, NULL, NULL);
            break;
        case ORV3D_LEGEND_BAR_HORIZ:
            a = print_value(format, low);
            if (a)
                text = join5("\\c", a, NULL, NULL, NULL);
            break;
        default:
            a = print_value(format, low);
            if (a)
                text = join5("\\r", a, NULL, NULL, NULL);
            break;
        }
        free(a);
        free(b);
    }
    return legend_label_text(g, k, low, high, text);
}

/* ---- label pieces ---------------------------------------------------------- */

typedef struct {
    int align;              /* 1 left, 2 right, 0 centred */
    const char *start;
    int length;
} Piece;

/* Splits a label at its alignment escapes; returns the number of pieces. */
static int split_pieces(const char *text, Piece *out, int max)
{
    int n = 0;
    const char *p = text;
    Piece cur;
    cur.align = 1;
    cur.start = p;
    cur.length = 0;
    while (*p) {
        if (p[0] == '\\' && (p[1] == 'l' || p[1] == 'r' || p[1] == 'c')) {
            /* An escape at the very start opens the first piece rather than ending an empty one,
               so "\r0.0\c .. \r2.5" gives three pieces and not four. */
            if (p != text) {
                /* With the array full, the last piece is stretched up to here instead, so it takes
                   in the further text along with its escapes. */
                if (n < max)
                    out[n++] = cur;
                else
                    out[max - 1].length = (int)(p - out[max - 1].start);
            }
            cur.align = p[1] == 'l' ? 1 : (p[1] == 'r' ? 2 : 0);
            cur.start = p + 2;
            cur.length = 0;
            p += 2;
            continue;
        }
        cur.length++;
        p++;
    }
    if (n < max)
        out[n++] = cur;
    else
        out[max - 1].length = (int)(p - out[max - 1].start);
    return n;
}

static int piece_width(Orv3dGraph *g, const Piece *pc)
{
    char buf[512];
    int len = pc->length < (int)sizeof buf - 1 ? pc->length : (int)sizeof buf - 1;
    if (len <= 0 || !draw_procs.string_width)
        return 0;
    memcpy(buf, pc->start, (size_t)len);
    buf[len] = '\0';
    return draw_procs.string_width(g, buf);
}

/* ---- measuring ------------------------------------------------------------- */

static int scatter_entry_count(Orv3dGraph *g)
{
    /* Point data has one entry per series and other data a single one, limited by the number of
       strings: 5 series with 3 strings give 3. The limit lets legend_measure index LEGEND_STRINGS
       directly. */
    int e = g->surface_work.type == ORV3D_POINT ? g->surface_work.nseries : 1;
    int strings = g->LEGEND_STRINGS ? g->legend_string_count : 0;
    if (e > strings)
        e = strings;
    return e < 0 ? 0 : e;
}

/* The label entry index shown at position k of the list. */
static int label_entry(int kind, int k)
{
    return kind == ORV3D_LEGEND_CONTOURS ? k - 1 : k;
}

void legend_measure(Orv3dGraph *g, int *line_height, int *width, int *height)
{
    OrvLegendLayout *L = &layout_state;
    int lh, cw, W, H, Bw, Bh, cols, rows, E, w, h;
    *line_height = *width = *height = 0;
    /* Values from an earlier measure must go first, because draw_legend tests kind, columns and
       rows even after an early return from here. */
    memset(L, 0, sizeof *L);
    L->first_labelled = L->last_labelled = -1;
    if (!g)
        return;
    L->kind = legend_kind(g);
    if (L->kind == ORV3D_LEGEND_NONE)
        return;
    L->scatter = g->TYPE == 2;
    /* string_width takes no font, so the legend font must be current before any text is measured. */
    if (draw_procs.set_font)
        draw_procs.set_font(g, &g->legend_font);
    L->ascent = g->legend_font.ascent;
    L->line_height = lh = g->legend_font.height;
    L->char_width = cw = g->legend_font.mean_width;

    if (L->scatter) {
        int i;
        E = scatter_entry_count(g);
        for (i = 0; i < E; i++) {
            const char *s = g->LEGEND_STRINGS[i];
            if (s && s[0] && draw_procs.string_width) {
                int sw = draw_procs.string_width(g, s);
                if (sw > L->label_width)
                    L->label_width = sw;
            }
        }
    } else {
        double *v;
        int n, k;
        legend_label_format(g, L->format, sizeof L->format);
        if (!collect_legend_levels(g, L->kind, 0, &v, &n))
            return;
        E = 0;
        for (k = 1; k < n; k++) {
            int e = label_entry(L->kind, k);
            char *text = legend_range_label(g, e, L->kind, L->format, v, n);
            if (text && text[0]) {
                Piece pc[ORV3D_LEGEND_MAX_PIECES];
                int np = split_pieces(text, pc, ORV3D_LEGEND_MAX_PIECES), i;
                E++;
                if (L->first_labelled < 0)
                    L->first_labelled = k;
                L->last_labelled = k;
                /* Widths are kept per piece position so that labels align in columns. Widths 20,
                   12, 20 and 26, 12, 18 give columns of 26, 12 and 20, and a label_width of 58. */
                for (i = 0; i < np; i++) {
                    int pw = piece_width(g, &pc[i]);
                    if (pw > L->piece_width[i])
                        L->piece_width[i] = pw;
                }
                if (np > L->piece_count)
                    L->piece_count = np;
            }
            free(text);
        }
        free(v);
        for (k = 0; k < L->piece_count; k++)
            L->label_width += L->piece_width[k];
    }
    L->entries = E;

    if (L->kind == ORV3D_LEGEND_BAR_HORIZ) {
        W = L->label_width + 2 * cw;
        H = 2 * lh;
        Bw = W / 2 + 2 * cw;
        Bh = lh;
    } else {
        /* Six character widths cover the sample and gap up to 4 * cw, where draw_legend starts the
           label, plus 2 behind it. Scatter names start at 2 * cw, hence 4. */
        W = L->label_width + (L->scatter ? 4 : 6) * cw;
        H = lh;
        Bw = 0;
        Bh = L->kind == ORV3D_LEGEND_BAR_VERT ? lh + lh / 2 : lh;
    }
    if (framed(g->LEGEND_BORDER)) {
        Bw += 2 * g->LEGEND_BORDER_WIDTH;
        Bh += 2 * g->LEGEND_BORDER_WIDTH;
    } else if (g->LEGEND_BORDER == 3) {
        Bw += g->LEGEND_BORDER_WIDTH;
        Bh += g->LEGEND_BORDER_WIDTH;
    }
    L->entry_width = W;
    L->entry_height = H;
    /* Without font metrics there is no entry to divide the room by. */
    if (W <= 0 || H <= 0 || E <= 0 || lh <= 0)
        return;

    if (g->LEGEND_ORIENTATION == 2) {
        cols = 2;
        rows = 1;
    } else {
        cols = 1;
        rows = 3;
    }
    if ((g->LEGEND_ANCHOR == 16 || g->LEGEND_ANCHOR == 32)) {
        int c = (g->WIDTH - lh - Bw) / W;
        if (c > cols) cols = c;
        if (cols < 1) cols = 1;
        /* (E - 1) / n + 1 is E / n rounded up. With 4 entries, room for 8 columns and a minimum of
           3 rows, cols drops from 8 to 2 and then rows from 3 to 2, so the grid has no empty row
           or column. */
        if ((E - 1) / cols + 1 > rows) rows = (E - 1) / cols + 1;
        cols = (E - 1) / rows + 1;
        rows = (E - 1) / cols + 1;
    } else {
        int r = (g->HEIGHT - lh - Bh) / H;
        if (r > rows) rows = r;
        if (rows < 1) rows = 1;
        if ((E - 1) / rows + 1 > cols) cols = (E - 1) / rows + 1;
        rows = (E - 1) / cols + 1;
        cols = (E - 1) / rows + 1;
    }
    /* A single column needs no half line in front, since draw_legend moves its start up by the
       same lh / 2. */
    if (L->kind == ORV3D_LEGEND_BAR_VERT && cols == 1)
        Bh -= lh / 2;
    if (L->kind == ORV3D_LEGEND_BAR_HORIZ && rows == 1)
        Bw -= W / 2;
    w = cols * W + Bw;
    h = rows * H + Bh;
    if (g->LEGEND_TITLE && g->LEGEND_TITLE[0]) {
        int tw = draw_procs.string_width ? draw_procs.string_width(g, g->LEGEND_TITLE) : 0;
        /* Has to equal T in draw_legend, which shifts the entries down by this amount. */
        h += lh + lh / 2;
        if (w < cw / 2 + Bw + tw)
            w = cw / 2 + Bw + tw;
    }
    if (cols < 1 || rows < 1)
        return;
    L->columns = cols;
    L->rows = rows;
    *line_height = lh;
    *width = w;
    *height = h;
}

/* ---- drawing --------------------------------------------------------------- */

static void entry_cell(const OrvLegendLayout *L, int vertical, int p, int *col, int *row)
{
    /* Entry 5 lands in column 1, row 1 of a vertical legend with 4 rows, but in column 1, row 2 of
       a horizontal one with 2 columns. The divisor must be at least 1, which draw_legend checks
       beforehand. */
    if (vertical) {
        *col = p / L->rows;
        *row = p % L->rows;
    } else {
        *col = p % L->columns;
        *row = p / L->columns;
    }
}

/* Splits the text anew but spaces the pieces by the widths stored in legend_measure, so this label
   lines up with the others. */
static void draw_label(Orv3dGraph *g, const OrvLegendLayout *L, const char *text, int x, int y)
{
    Piece pc[ORV3D_LEGEND_MAX_PIECES];
    int np = split_pieces(text, pc, ORV3D_LEGEND_MAX_PIECES), i, left = x;
    char buf[512];
    for (i = 0; i < np; i++) {
        int cwid = L->piece_width[i], len = pc[i].length, px;
        if (len > (int)sizeof buf - 1)
            len = (int)sizeof buf - 1;
        if (len > 0) {
            memcpy(buf, pc[i].start, (size_t)len);
            buf[len] = '\0';
            px = pc[i].align == 2 ? left + cwid : (pc[i].align == 0 ? left + cwid / 2 : left);
            if (draw_procs.draw_string_aligned)
                draw_procs.draw_string_aligned(g, px, y, buf, pc[i].align);
        }
        left += cwid;
    }
}

/* Draws a drop line, marker and name per series in the cells sized by legend_measure. A series
   without a style or a name is skipped and its cell stays empty, so later series do not move up. */
void legend_entries(Orv3dGraph *g, int H, int W, int x0, int y0, int count)
{
    const OrvLegendLayout *L = &layout_state;
    int i, vertical = g->LEGEND_ORIENTATION != 2, cw = L->char_width, asc = L->ascent;
    for (i = 0; i < count; i++) {
        const Orv3dSeriesStyle *st;
        const char *s;
        int col, row, x, y;
        if (i >= g->data_styles.count || !g->data_styles.list || !g->data_styles.list[i])
            continue;
        if (!g->LEGEND_STRINGS || i >= g->legend_string_count)
            continue;
        s = g->LEGEND_STRINGS[i];
        if (!s || !s[0])
            continue;
        st = g->data_styles.list[i];
        /* Series k keeps cell k, the cell the legend pick finds it in. */
        entry_cell(L, vertical, i, &col, &row);
        x = x0 + col * W;
        y = y0 + row * H;
        if (g->DRAW_DROP_LINES && st->line.pattern != ORV3D_LPAT_NONE) {
            set_line_style(g, &st->line);
            draw_procs.draw_line(g, x + cw / 2, y - asc / 2, x + cw / 2, y);
        }
        if (st->symbol_size > 0 && st->symbol != ORV3D_SHAPE_NONE) {
            OrvSymbol sym;
            OrvMarkerPaint paint;
            int size = st->symbol_size * (draw_procs.coordinate_scale > 0 ? draw_procs.coordinate_scale : 1);
            /* Keeps a large marker inside its row: with H of 18 the size stops at 12. sym.size
               keeps the unscaled size, which marker_painter uses for the line width. */
            if (size > 2 * H / 3)
                size = 2 * H / 3;
            sym.shape = st->symbol;
            sym.color = st->symbol_color;
            sym.size = st->symbol_size;
            draw_procs.set_solid_line(g, st->symbol_color);
            draw_procs.set_solid_fill(g, st->symbol_color);
            paint = marker_painter(g, &sym);
            paint(g, size, x + cw / 2, y - asc / 2);
        }
        set_fill_style(g, -7, -1);
        draw_procs.draw_string(g, x + 2 * cw, y, s);
    }
}

static void draw_swatch(Orv3dGraph *g, const OrvLegendLayout *L, int k, int s, int x, int y, long fg)
{
    int cw = L->char_width, asc = L->ascent, lh = L->line_height;
    switch (L->kind) {
    case ORV3D_LEGEND_STEPPED:
        select_zone_fill_color(g, s);
        draw_procs.fill_rectangle(g, x, y - asc, 3 * cw, asc);
        draw_procs.set_solid_line(g, fg);
        draw_procs.draw_rectangle(g, x, y - asc, 3 * cw, asc);
        break;
    case ORV3D_LEGEND_ZONE_MESH:
        select_zone_line_color(g, s);
        draw_procs.draw_line(g, x, y - asc / 2, x + 3 * cw, y - asc / 2);
        break;
    case ORV3D_LEGEND_CONTOURS:
        /* s is one above the level index, as set in draw_legend, so s - 1 is the level itself. */
        if (level_is_drawn(g, s > 0 ? s - 1 : 0))
            draw_procs.draw_line(g, x, y - asc / 2, x + 3 * cw, y - asc / 2);
        break;
    default:
        /* The labels mark the ends of the bar's stretches, so there is one stretch fewer than
           labels and the last labelled position gets no colour: with positions 1 to 5, cells 1 to
           4 are filled. */
        if (k >= L->first_labelled && k < L->last_labelled) {
            select_zone_fill_color(g, s);
            draw_procs.fill_rectangle(g, x, y - asc,
                                      L->kind == ORV3D_LEGEND_BAR_HORIZ ? L->entry_width : 3 * cw, lh);
        }
        break;
    }
}

void draw_legend(Orv3dGraph *g)
{
    OrvLegendLayout *L = &layout_state;
    Orv3dBox in;
    Orv3dColorTriple triple;
    long fg;
    int lh, w, h, T, x0, y0, cw, asc, vertical, lx, ly;
    double *v = NULL;
    int n = 0, k, p;

    if (!g)
        return;
    legend_measure(g, &lh, &w, &h);
    if (L->kind == ORV3D_LEGEND_NONE || lh == 0 || L->columns < 1 || L->rows < 1)
        return;
    inset_rect_for_border(&g->legend_rect, g->LEGEND_BORDER, g->LEGEND_BORDER_WIDTH, &in);
    fg = g->LEGEND_FOREGROUND_COLOR != -1 ? g->LEGEND_FOREGROUND_COLOR : g->FOREGROUND_COLOR;
    triple = g->LEGEND_BACKGROUND_COLOR.color != -1 ? g->LEGEND_BACKGROUND_COLOR : g->BACKGROUND_COLOR;
    cw = L->char_width;
    asc = L->ascent;
    vertical = g->LEGEND_ORIENTATION != 2;

    if (draw_procs.set_fill_mode)
        draw_procs.set_fill_mode(g, ORV3D_FILL_SOLID);
    if (g->LEGEND_BACKGROUND_COLOR.color != -1) {
        draw_procs.set_solid_fill(g, g->LEGEND_BACKGROUND_COLOR.color);
        draw_procs.fill_rectangle(g, in.x, in.y, in.width, in.height);
    }
    if (image_is_set(&g->legend_image) && draw_procs.draw_image)
        draw_procs.draw_image(g, &g->legend_image, in.x, in.y, in.width, in.height,
                              in.x, in.y, in.width, in.height);
    if (g->LEGEND_BORDER != 0)
        draw_border(g, g->legend_rect.x, g->legend_rect.y, g->legend_rect.width, g->legend_rect.height,
                    g->LEGEND_BORDER, g->LEGEND_BORDER_WIDTH, &triple, fg, 0);

    draw_procs.set_font(g, &g->legend_font);
    if (g->LEGEND_TITLE && g->LEGEND_TITLE[0]) {
        T = lh + lh / 2;
        set_fill_style(g, -7, fg);
        draw_procs.draw_string_aligned(g, in.x + in.width / 2, in.y - lh / 2 + T, g->LEGEND_TITLE, 0);
    } else {
        T = 0;
    }

    x0 = in.x + cw;
    y0 = in.y + lh / 2 + T + asc;
    lx = 4 * cw;
    ly = 0;
    if (L->kind == ORV3D_LEGEND_BAR_HORIZ) {
        /* The first cell of a horizontal bar holds no colour, just the label at its right edge, so
           with a single row its left half is trimmed. */
        if (L->rows == 1)
            x0 -= L->entry_width / 2;
        /* Puts the centre of a one-piece label on the cell's right edge: entry_width is
           label_width + 2 * cw, so x + entry_width / 2 + cw + label_width / 2 comes to x +
           entry_width. That edge is the cell's lower bound, as levels fall from left to right. */
        lx = L->entry_width / 2 + cw;
        ly = lh;
    } else if (L->kind == ORV3D_LEGEND_BAR_VERT) {
        if (L->columns == 1)
            y0 -= lh / 2;
        /* Half a line down puts the label beside the cell's lower edge, which is the value it
           names. */
        ly = lh / 2;
    }

    if (L->scatter) {
        legend_entries(g, L->entry_height, L->entry_width, x0, y0, L->entries);
        return;
    }

    if (!collect_legend_levels(g, L->kind, 1, &v, &n))
        return;
    p = 0;
    /* Runs downwards so that the highest level takes the first cell; position 0 is left out as in
       legend_measure. */
    for (k = n - 1; k >= 1; k--) {
        int e = label_entry(L->kind, k), col, row, x, y, s;
        char *text = legend_range_label(g, e, L->kind, L->format, v, n);
        int every = (L->kind == ORV3D_LEGEND_BAR_HORIZ || L->kind == ORV3D_LEGEND_BAR_VERT)
                    && !user_table(g);
        if (!(text && text[0]) && !every) {
            free(text);
            continue;
        }
        entry_cell(L, vertical, p, &col, &row);
        p++;
        x = x0 + col * L->entry_width;
        y = y0 + row * L->entry_height;
        s = k;
        /* With a filter above 1, list positions no longer equal level indices. Levels 0, 10, 20,
           30, 40 and filter 2 list 0, 20, 40 for a stepped legend, and k = 1 finds 20 at index 2.
           A contour list starts with 20, so k = 1 gives index 2 plus 1. */
        if (g->LEGEND_LABEL_FILTER > 1) {
            if (L->kind == ORV3D_LEGEND_CONTOURS)
                s = level_index_of_value(g, 0, v[k - 1]) + 1;
            else
                s = level_index_of_value(g, 1, v[k]);
        }
        draw_swatch(g, L, k, s, x, y, fg);
        if (text && text[0]) {
            set_fill_style(g, -7, fg);
            draw_label(g, L, text, x + lx, y + ly);
        }
        free(text);
    }
    free(v);
}
