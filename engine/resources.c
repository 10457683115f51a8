/*
 * resources.c -- setting and reading chart and text-item resources, one at
 * a time and through the (id, value, ..., 0) lists.
 */
#include "orv3d.h"
#include "messages.h"
#include "enumnames.h"
#include "util.h"

#include <math.h>
#include <limits.h>
#include <stdlib.h>
#include <string.h>

/* ---- which types a list accepts ------------------------------------------ */

static int chart_list_accepts(int type)
{
    /* Guards the chart's value lists only; set_resource called directly does not consult it. Types
       68, 74 and 79 are missing here but present in text_list_accepts, so they can be used in text
       lists only. */
    if (type >= 1 && type <= 21)
        return 1;
    switch (type) {
    case 64: case 65: case 66: case 67: case 69: case 70: case 71: case 72:
    case 75: case 76: case 77: case 78: case 80: case 81: case 83: case 84:
        return 1;
    default:
        return 0;
    }
}

/* The text-item counterpart of chart_list_accepts. A type missing here ends a text list at that
   pair, so a new text resource of a new type needs an entry here as well as a case in
   text_set_resource. */
static int text_list_accepts(int type)
{
    switch (type) {
    case 1: case 2: case 4: case 7: case 8: case 11: case 12: case 14: case 15: case 21:
    case 64: case 68: case 70: case 74: case 76: case 79: case 80: case 83:
        return 1;
    default:
        return 0;
    }
}

/* Types whose field holds a pointer or handle rather than a 32-bit word. */
static int type_is_pointer(int type)
{
    /* get_resource and get_one both rely on this answer to choose between a pointer-sized and a
       32-bit access. A pointer type left out would be read as its low 32 bits and truncated in a
       64-bit program. Doubles are tested separately, before this. */
    switch (type) {
    case 3: case 5: case 6: case 8: case 9: case 14: case 15: case 16:
    case 18: case 19: case 20: case 21:
        return 1;
    default:
        return 0;
    }
}

/* The type sits in bits 8 to 15 of the id; an id of 0x4005 gives 0x40, type 64. Enumerated types
   start at 64. */
static int resource_type(int id)
{
    return (id >> 8) & 0xFF;
}

/* An enumerated value that its type's table does not hold. */
static int enum_value_refused(int id, intptr_t value)
{
    int type = resource_type(id);
    const OrvEnumEntry *row;

    /* Types below 64, and types without a table, have no fixed set of values, so nothing is
       refused here. */
    if (type < 64 || !OrvEnumTable(type))
        return 0;
    /* The row found must carry exactly the value asked for; a row for some other value counts as a
       refusal. */
    row = OrvEnumLookupByValue((int)value, type);
    return !row || row->value != (int)value;
}

/* ---- stores --------------------------------------------------------------- */

static int store_int(int32_t *field, int32_t value)
{
    /* The store functions return 1 when the field changed and 0 when it did not. The setters use
       that result to decide whether change bits are marked, so an equal value causes no repaint. */
    if (*field == value)
        return 0;
    *field = value;
    return 1;
}

/* Exact comparison is intended: any difference counts as a change. A NaN would never equal itself
   and would count as a change each time, but the setters refuse non-finite values before they get
   here. */
static int store_double(double *field, double value)
{
    if (*field == value)
        return 0;
    *field = value;
    return 1;
}

/* Stores a background colour together with its two shades. Both shades belong to the old colour,
   so they are set back to -1 whenever the colour changes, and kept when it does not. */
static int store_background(Orv3dColorTriple *record, int32_t value)
{
    if (record->color == value)
        return 0;
    record->color = value;
    record->light = -1;
    record->dark = -1;
    return 1;
}

/* Replaces an owned text by a copy; equal texts change nothing.  A copy
 * that cannot be made leaves the old text. */
static int store_text(char **field, const char *value)
{
    char *copy = NULL;

    if (str_equal(*field, value))
        return 0;
    /* The copy is made before the old text is freed, so a failed allocation loses nothing and
       value may even point into the old text. A null value skips the copy and clears the field. */
    if (value) {
        copy = str_dup(value);
        if (!copy)
            return 0;
    }
    free(*field);
    *field = copy;
    return 1;
}

/* Copies a null-terminated list and its strings. Null is a valid result for a null list, so
   failure is reported through failed rather than the return value. A list with no strings gives a
   one-slot copy holding just the terminator, with count 0. */
static char **copy_string_list(char *const *list, int32_t *count, int *failed)
{
    int n = 0, i;
    char **copy;

    *failed = 0;
    *count = 0;
    if (!list)
        return NULL;
    while (list[n])
        n++;
    /* The extra zeroed slot is the terminator. Zeroing the rest matters as well: if a string copy
       fails halfway, the part filled so far is already a terminated list that free_string_list can
       take. */
    copy = (char **)calloc((size_t)n + 1, sizeof *copy);
    if (!copy) {
        *failed = 1;
        return NULL;
    }
    for (i = 0; i < n; i++) {
        copy[i] = str_dup(list[i]);
        if (!copy[i]) {
            free_string_list(copy);
            *failed = 1;
            return NULL;
        }
    }
    *count = n;
    return copy;
}

/* Replaces an owned string list and its count. The copy comes first, so passing the chart's own
   current list, as a get returns it, works. Contents are not compared: an equal list still counts
   as a change. On failure both list and count stay. */
static int store_string_list(char ***field, int32_t *count, char *const *value)
{
    int failed;
    int32_t n;
    char **copy = copy_string_list(value, &n, &failed);

    if (failed)
        return 0;
    free_string_list(*field);
    *field = copy;
    *count = n;
    return 1;
}

/* Ordering for qsort, whose arguments point at array slots, hence the extra dereference. Comparing
   instead of subtracting avoids rounding a small difference to 0 when it is converted to int. */
static int compare_labels(const void *a, const void *b)
{
    const Orv3dValueLabel *x = *(const Orv3dValueLabel *const *)a;
    const Orv3dValueLabel *y = *(const Orv3dValueLabel *const *)b;
    if (x->value < y->value)
        return -1;
    return x->value > y->value ? 1 : 0;
}

/* A copy without labels lacking text, sorted by value, one label per
 * value; an empty result is no list. */
static int store_value_labels(Orv3dValueLabel ***field, int32_t *count, Orv3dValueLabel *const *value)
{
    /* Works in three passes on one array: copy the labels that have text, sort them, then squeeze
       out repeated values in place. The chart's old list is touched only after the new one is
       complete, so any failure leaves it as it was. */
    Orv3dValueLabel **copy = NULL;
    int n = 0, kept = 0, i;

    if (value) {
        while (value[n])
            n++;
        copy = (Orv3dValueLabel **)calloc((size_t)n + 1, sizeof *copy);
        if (!copy)
            return 0;
        for (i = 0; i < n; i++) {
            Orv3dValueLabel *label;
            if (!value[i]->text)
                continue;
            label = (Orv3dValueLabel *)malloc(sizeof *label);
            /* If the text copy fails, the label is not in the array yet and is freed by itself;
               the array then holds the finished labels followed by zeroed slots, so it can be
               freed as a list. */
            if (!label || !(label->text = str_dup(value[i]->text))) {
                free(label);
                free_value_labels(copy);
                return 0;
            }
            label->value = value[i]->value;
            copy[kept++] = label;
        }
        qsort(copy, (size_t)kept, sizeof *copy, compare_labels);
        /* From here n counts the labels that stay. Sorting has put equal values side by side, so
           comparing with the last label kept is enough: values 3, 1, 3 sort to 1, 3, 3 and leave
           1, 3 with n = 2. */
        n = 0;
        for (i = 0; i < kept; i++) {
            if (n > 0 && copy[n - 1]->value == copy[i]->value) {
                free(copy[i]->text);
                free(copy[i]);
                continue;
            }
            copy[n++] = copy[i];
        }
        /* Needed after squeezing: slots past n still hold pointers that were moved down or freed,
           and the list must end before them. */
        copy[n] = NULL;
        if (n == 0) {
            free(copy);
            copy = NULL;
        }
    }
    free_value_labels(*field);
    *field = copy;
    *count = n;
    return 1;
}

/* A copy of a per-cell colour list in which a later record with the same
 * x and y replaces an earlier one. */
static int store_cell_colors(Orv3dGraph *chart, Orv3dCellColor *const *value)
{
    /* Builds the new list completely before freeing the old one. A null value removes the list and
       leaves a count of 0; a list without records leaves an allocated list with only its
       terminator. */
    Orv3dCellColor **copy = NULL;
    int n = 0, kept = 0, i, j;

    if (value) {
        while (value[n])
            n++;
        copy = (Orv3dCellColor **)calloc((size_t)n + 1, sizeof *copy);
        if (!copy)
            return 0;
        for (i = 0; i < n; i++) {
            int later = 0;
            /* A record is dropped when a later one names the same cell, so the last one wins and
               keeps its own place: cells (1,2), (3,4), (1,2) become (3,4), (1,2) with the second
               colour of (1,2). The scan is quadratic in the number of records. */
            for (j = i + 1; j < n; j++)
                if (value[j]->x == value[i]->x && value[j]->y == value[i]->y)
                    later = 1;
            if (later)
                continue;
            copy[kept] = (Orv3dCellColor *)malloc(sizeof **copy);
            if (!copy[kept]) {
                for (j = 0; j < kept; j++)
                    free(copy[j]);
                free(copy);
                return 0;
            }
            *copy[kept++] = *value[i];
        }
        copy[kept] = NULL;
    }
    if (chart->XY_COLORS) {
        for (i = 0; chart->XY_COLORS[i]; i++)
            free(chart->XY_COLORS[i]);
        free(chart->XY_COLORS);
    }
    chart->XY_COLORS = copy;
    chart->xy_color_count = kept;
    return 1;
}

/* Frees the styles and the list, then clears pointer and count so that a second call does nothing.
   use_default is left alone; the callers set it. */
static void free_series_styles(Orv3dDataStyles *styles)
{
    int i;
    if (styles->list) {
        for (i = 0; styles->list[i]; i++)
            free(styles->list[i]);
        free(styles->list);
    }
    styles->list = NULL;
    styles->count = 0;
}

static int store_series_styles(Orv3dDataStyles *styles, Orv3dSeriesStyle *const *value)
{
    /* Copies the style records by value into a new list, then swaps it in. A null value and an
       empty list both give count 0, but only the empty one leaves an allocated list. */
    Orv3dSeriesStyle **copy = NULL;
    int n = 0, i;

    if (value) {
        while (value[n])
            n++;
        copy = (Orv3dSeriesStyle **)calloc((size_t)n + 1, sizeof *copy);
        if (!copy)
            return 0;
        for (i = 0; i < n; i++) {
            copy[i] = (Orv3dSeriesStyle *)malloc(sizeof **copy);
            if (!copy[i]) {
                /* Frees just the records made before the failing one: a failure at i = 2 frees
                   records 1 and 0. */
                while (i-- > 0)
                    free(copy[i]);
                free(copy);
                return 0;
            }
            *copy[i] = *value[i];
        }
    }
    free_series_styles(styles);
    styles->list = copy;
    styles->count = n;
    /* Reads the old flag to compute the new one. Only a flag of 2 combined with an empty list
       becomes 1; any other combination, including 1 with an empty list, becomes 0. */
    styles->use_default = (styles->use_default == 2 && n == 0) ? 1 : 0;
    return 1;
}

static int store_contour_styles(Orv3dGraph *chart, OrvCStyle *const *value)
{
    /* A null or empty list means the default styles, so a successful call never leaves the chart
       without a list. The old styles are freed only once the replacement exists. */
    OrvCStyle **copy;
    int count = 0;

    if (value && value[0]) {
        copy = copy_cstyle_list(value, &count);
    } else {
        copy = make_default_cstyle_list(&count);
    }
    if (!copy)
        return 0;
    free_cstyle_list(chart->CONTOUR_STYLES);
    chart->CONTOUR_STYLES = copy;
    chart->contour_style_count = count;
    return 1;
}

static int store_image_name(Orv3dGraph *chart, Orv3dImage *image, const char *value)
{
    /* An equal name, or one that could not be copied, ends here, so free_image runs only after the
       name has really been replaced. */
    if (!store_text(&image->file_name, value))
        return 0;
    free_image(chart, image, 0);
    return 1;
}

/* A font given as a Windows font: its LOGFONT becomes a new font of the
 * chart's own.  A handle that yields no LOGFONT changes nothing. */
static int store_font(Orv3dGraph *chart, Orv3dFont *font, HFONT value, int truetype_only)
{
    LOGFONTA logfont;

    if (!value)
        return 0;
    /* GetObject returns the number of bytes it wrote. A handle to another kind of object normally
       gives another size, which is how it is turned away before the old font is touched. */
    if (GetObjectA(value, sizeof logfont, &logfont) != (int)sizeof logfont)
        return 0;
    if (truetype_only)
        logfont.lfOutPrecision |= OUT_TT_ONLY_PRECIS;
    /* The old handle was created by this chart, so it is deleted here. The caller's handle is only
       read: it is neither kept nor deleted, and the caller may delete it after the call. */
    if (font->handle) {
        DeleteObject(font->handle);
        font->handle = NULL;
    }
    font->logfont = logfont;
    font->handle = CreateFontIndirectA(&font->logfont);
    /* The metrics describe the font just created, so they are read after CreateFontIndirect. A
       text item without a chart skips this step. */
    if (chart)
        Orv3dFontGetMetrics(chart, font);
    return 1;
}

static int clamp_int(int value, int low, int high)
{
    return value < low ? low : value > high ? high : value;
}

/* A NaN fails both comparisons and would come back unchanged; set_resource has refused non-finite
   values before it calls this. */
static double clamp_double(double value, double low, double high)
{
    return value < low ? low : value > high ? high : value;
}

/* Adds to the bits already waiting, so changes collect until the next paint. A text item may have
   no chart, hence the null check. */
static void mark(Orv3dGraph *chart, int bits)
{
    if (chart)
        chart->change_mask |= bits;
}

/* The number of grid positions along x (y = 0) or y (y = 1). The result is -1 without a data set
   and for point data, which the mesh filters take to mean no upper limit. */
static int data_count(const Orv3dData *data, int y)
{
    if (!data)
        return -1;
    if (data->type == ORV3D_DATA_GRID)
        return y ? data->grid.ny : data->grid.nx;
    if (data->type == ORV3D_DATA_IRGRID)
        return y ? data->irgrid.ny : data->irgrid.nx;
    return -1;
}

static int store_data(Orv3dGraph *chart, Orv3dData **field, Orv3dWorkData *work, Orv3dData *value)
{
    *field = value;
    /* The working copy shares arrays with the data set, so the old copy is released before a new
       one is built over it. The data set itself stays the caller's: the chart keeps only the
       pointer, and the previous set is not freed. Levels derived from the old data are dropped
       last. */
    free_work_data(work);
    build_work_data(value, work);  /* a null set leaves the copy cleared */
    orv3d_drop_levels(chart);
    /* Reported as a change even for the same pointer, so a caller that edited the values in place
       can set the set again to have the working copy rebuilt. */
    return 1;
}

/* ---- chart resources ------------------------------------------------------- */

int set_resource(Orv3dGraph *chart, int id, intptr_t value, double dvalue)
{
    /* Returns 1 when something changed, 0 when the value is equal, refused or could not be stored,
       and -1 for an id it cannot set. Doubles arrive in dvalue and everything else in value. The
       switch picks field and change bits; the common tail marks them, unless a case returns early. */
    const OrvResourceRow *row;
    int32_t v = (int32_t)value;
    int changed = 0, bits = 0;

    if (!chart)
        return 0;
    /* Tested before the row lookup, so a bad enumerated value is refused quietly with 0 even when
       the id itself is unknown. */
    if (enum_value_refused(id, value))
        return 0;
    row = resource_row(id);
    if (!row) {
        report_message(chart, "Error in set_resource: Unknown resource");
        return -1;
    }
    /* Text resources live in a text item, not in the chart; text_set_resource makes the opposite
       check. */
    if (row->flag == ORV3D_TEXT_RESOURCE)
        return 0;
    /* Keeps NaN and infinity out of the range tests below, where a NaN would pass comparisons such
       as dvalue < 1.0 as if it were in range. */
    if (resource_type(id) == ORV3D_T_DOUBLE && !isfinite(dvalue))
        return 0;

    switch (id) {
    /* booleans */
    case DEBUG: changed = store_int(&chart->DEBUG, v); bits = 31; break;
    /* The bits name what must be repainted: 1 the plot area, 2 the header, 4 the footer, 8 the
       legend, and 31 the full chart. Combinations are sums, so 9 is plot area and legend, and 25
       adds bit 16 to those two. */
    case DRAW_CONTOURS: changed = store_int(&chart->DRAW_CONTOURS, v); bits = 31; break;
    case DRAW_MESH: changed = store_int(&chart->DRAW_MESH, v); bits = 31; break;
    case DRAW_SHADED: changed = store_int(&chart->DRAW_SHADED, v); bits = 31; break;
    case DRAW_ZONES: changed = store_int(&chart->DRAW_ZONES, v); bits = 31; break;
    case REPAINT: changed = store_int(&chart->REPAINT, v); bits = 31; break;
    case IMAGE_TRANSPARENT: changed = store_int(&chart->image.transparent, v); bits = 31; break;
    case DOUBLE_BUFFER:
    case WIDTH:
    case HEIGHT:
        changed = store_int(id == DOUBLE_BUFFER ? &chart->DOUBLE_BUFFER
                            : id == WIDTH ? &chart->WIDTH : &chart->HEIGHT, v);
        /* These three settings affect the back buffer, so the hook is told of the change. Without
           a hook a full paint is requested directly. bits stays 0 here, so the common tail adds
           nothing further. */
        if (changed) {
            if (orv3d_back_buffer_hook)
                orv3d_back_buffer_hook(chart);
            else
                chart->change_mask = 31;
        }
        break;
    case DRAW_HIDDEN_LINES: changed = store_int(&chart->DRAW_HIDDEN_LINES, v); bits = 1; break;
    case SOLID_SURFACE: changed = store_int(&chart->SOLID_SURFACE, v); bits = 1; break;
    case VIEW_NORMALIZED: changed = store_int(&chart->VIEW_NORMALIZED, v); bits = 1; break;
    case XAXIS_SHOW: changed = store_int(&chart->XAXIS_SHOW, v); bits = 1; break;
    case XMESH_SHOW: changed = store_int(&chart->XMESH_SHOW, v); bits = 1; break;
    case YAXIS_SHOW: changed = store_int(&chart->YAXIS_SHOW, v); bits = 1; break;
    case YMESH_SHOW: changed = store_int(&chart->YMESH_SHOW, v); bits = 1; break;
    case ZAXIS_SHOW: changed = store_int(&chart->ZAXIS_SHOW, v); bits = 1; break;
    case HEADER_IMAGE_MINIMUM_SIZE: changed = store_int(&chart->header.image.minimum_size, v); bits = 1; break;
    case FOOTER_IMAGE_MINIMUM_SIZE: changed = store_int(&chart->footer.image.minimum_size, v); bits = 1; break;
    case USE_TRUETYPE: changed = store_int(&chart->USE_TRUETYPE, v); bits = 1; break;
    case GRAPH_IMAGE_TRANSPARENT: changed = store_int(&chart->graph_image.transparent, v); bits = 1; break;
    case LEGEND_SHOW: changed = store_int(&chart->LEGEND_SHOW, v); bits = 8; break;
    case LEGEND_IMAGE_TRANSPARENT: changed = store_int(&chart->legend_image.transparent, v); bits = 8; break;
    case HEADER_IMAGE_TRANSPARENT: changed = store_int(&chart->header.image.transparent, v); bits = 2; break;
    case FOOTER_IMAGE_TRANSPARENT: changed = store_int(&chart->footer.image.transparent, v); bits = 4; break;
    case DRAW_DROP_LINES: changed = store_int(&chart->DRAW_DROP_LINES, v); bits = 25; break;

    /* colours */
    case BACKGROUND_COLOR:
        /* For the chart's own two colours -1 is replaced by a real colour, white behind and black
           in front, so there is a value to fall back on. */
        changed = store_background(&chart->BACKGROUND_COLOR, v == -1 ? 0xFFFFFF : v); bits = 31; break;
    case FOREGROUND_COLOR:
        changed = store_int(&chart->FOREGROUND_COLOR, v == -1 ? 0 : v); bits = 31; break;
    case GRAPH_BACKGROUND_COLOR: changed = store_background(&chart->GRAPH_BACKGROUND_COLOR, v); bits = 1; break;
    case DATA_AREA_BACKGROUND_COLOR: changed = store_background(&chart->DATA_AREA_BACKGROUND_COLOR, v); bits = 1; break;
    /* Here -1 is stored as it is. The grid line defaults further down show its meaning: with -1
       the chart's FOREGROUND_COLOR is used instead. */
    case GRAPH_FOREGROUND_COLOR: changed = store_int(&chart->GRAPH_FOREGROUND_COLOR, v); bits = 1; break;
    case HEADER_BACKGROUND_COLOR: changed = store_background(&chart->header.background, v); bits = 2; break;
    case HEADER_FOREGROUND_COLOR: changed = store_int(&chart->header.foreground, v); bits = 2; break;
    case FOOTER_BACKGROUND_COLOR: changed = store_background(&chart->footer.background, v); bits = 4; break;
    case FOOTER_FOREGROUND_COLOR: changed = store_int(&chart->footer.foreground, v); bits = 4; break;
    case LEGEND_BACKGROUND_COLOR: changed = store_background(&chart->LEGEND_BACKGROUND_COLOR, v); bits = 8; break;
    case LEGEND_FOREGROUND_COLOR: changed = store_int(&chart->LEGEND_FOREGROUND_COLOR, v); bits = 8; break;
    case MESH_TOP_COLOR: changed = store_int(&chart->MESH_TOP_COLOR, v == -1 ? 0 : v); bits = 1; break;
    case MESH_BOTTOM_COLOR: changed = store_int(&chart->MESH_BOTTOM_COLOR, v == -1 ? 0 : v); bits = 1; break;
    case SURFACE_TOP_COLOR: changed = store_int(&chart->SURFACE_TOP_COLOR, v == -1 ? 0xD3D3D3 : v); bits = 1; break;
    case SURFACE_BOTTOM_COLOR: changed = store_int(&chart->SURFACE_BOTTOM_COLOR, v == -1 ? 0x707070 : v); bits = 1; break;

    /* contour styles */
    case CONTOUR_STYLES:
        changed = store_contour_styles(chart, (OrvCStyle *const *)value); bits = 31; break;

    /* dimensions */
    case AXIS_STROKE_SIZE:
    case AXIS_TITLE_STROKE_SIZE:
        /* Sizes below 1 are turned into the default of 80 first, so they never reach the range
           check and its message. */
        if (v < 1)
            v = 80;
        v = check_range(chart, v, 1, 1000, 1, 80, "Illegal stroke font size");
        changed = store_int(id == AXIS_STROKE_SIZE ? &chart->axis_font.stroke_size
                            : &chart->axis_title_font.stroke_size, v);
        bits = 1;
        break;
    case BORDER_WIDTH: changed = store_int(&chart->BORDER_WIDTH, clamp_int(v, 0, 20)); bits = 31; break;
    case GRAPH_BORDER_WIDTH: changed = store_int(&chart->GRAPH_BORDER_WIDTH, clamp_int(v, 0, 20)); bits = 1; break;
    case HEADER_BORDER_WIDTH: changed = store_int(&chart->header.border_width, clamp_int(v, 0, 20)); bits = 2; break;
    case FOOTER_BORDER_WIDTH: changed = store_int(&chart->footer.border_width, clamp_int(v, 0, 20)); bits = 4; break;
    case LEGEND_BORDER_WIDTH: changed = store_int(&chart->LEGEND_BORDER_WIDTH, clamp_int(v, 0, 20)); bits = 8; break;
    case GRAPH_WIDTH:
    case GRAPH_HEIGHT:
        /* The sign is dropped: -300 is stored as 300. INT32_MIN has no positive counterpart in 32
           bits, so it becomes INT32_MAX instead of overflowing. */
        if (v < 0)
            v = v == INT32_MIN ? INT32_MAX : -v;
        if (id == GRAPH_WIDTH) {
            changed = store_int(&chart->GRAPH_WIDTH, v);
            /* Giving a size also takes the chart off its default size, even when the number equals
               the stored one. */
            chart->GRAPH_WIDTH_USE_DEFAULT = 0;
        } else {
            changed = store_int(&chart->GRAPH_HEIGHT, v);
            chart->GRAPH_HEIGHT_USE_DEFAULT = 0;
        }
        bits = 1;
        break;
    case HEADER_WIDTH: case HEADER_HEIGHT: case FOOTER_WIDTH: case FOOTER_HEIGHT:
    case LEGEND_WIDTH: case LEGEND_HEIGHT:
        /* These sizes cannot be set; the request is ignored without a message, as 0 rather than
           -1. */
        return 0;

    /* contour levels */
    case DISTN_TABLE: {
        const OrvDistTable *table = (const OrvDistTable *)value;
        OrvDistTable *copy = NULL;
        if (table) {
            /* The table is checked before anything is copied, and the old one is freed only after
               the copy succeeded. A null table simply removes the chart's table. */
            if (!dist_table_is_valid(table)) {
                report_message(chart, "Corrupted distn table: Not changed");
                return 0;
            }
            copy = copy_dist_table(table, 1);
            if (!copy)
                return 0;
        }
        free_dist_table(chart->DISTN_TABLE);
        chart->DISTN_TABLE = copy;
        /* The levels in use were derived from the previous table and must be worked out again. */
        orv3d_drop_levels(chart);
        changed = 1;
        bits = 31;
        break;
    }

    /* data sets */
    case SURFACE_DATA:
        changed = store_data(chart, &chart->SURFACE_DATA, &chart->surface_work, (Orv3dData *)value);
        bits = 31;
        break;
    case ZONE_DATA:
        changed = store_data(chart, &chart->ZONE_DATA, &chart->zone_work, (Orv3dData *)value);
        bits = 31;
        break;

    /* doubles */
    case XBAR_SPACING: changed = store_double(&chart->XBAR_SPACING, clamp_double(dvalue, 0.0, 100.0)); bits = 1; break;
    case YBAR_SPACING: changed = store_double(&chart->YBAR_SPACING, clamp_double(dvalue, 0.0, 100.0)); bits = 1; break;
    case PERSPECTIVE_DEPTH:
        if (dvalue < 1.0)
            return 0;
        changed = store_double(&chart->PERSPECTIVE_DEPTH, dvalue); bits = 1; break;
    case VIEW_SCALE:
        /* The allowed zoom runs from one thirtieth to thirty times, the same factor in both
           directions. */
        if (dvalue < 1.0 / 30.0 || dvalue > 30.0)
            return 0;
        changed = store_double(&chart->VIEW_SCALE, dvalue); bits = 1; break;
    case XSCALE:
    case YSCALE:
        /* Zero and negative scales are refused, while positive ones are brought into range: 0.5 is
           stored as 1 and 20000 as 10000. ZSCALE, below, has no upper limit. */
        if (dvalue <= 0.0)
            return 0;
        changed = store_double(id == XSCALE ? &chart->XSCALE : &chart->YSCALE,
                               clamp_double(dvalue, 1.0, 10000.0));
        bits = 1;
        break;
    case ZSCALE:
        if (dvalue <= 0.0)
            return 0;
        changed = store_double(&chart->ZSCALE, dvalue); bits = 1; break;
    case VIEW_XTRANSLATE: changed = store_double(&chart->VIEW_XTRANSLATE, dvalue); bits = 1; break;
    case VIEW_YTRANSLATE: changed = store_double(&chart->VIEW_YTRANSLATE, dvalue); bits = 1; break;
    case XROTATION: changed = store_double(&chart->XROTATION, dvalue); bits = 1; break;
    case YROTATION: changed = store_double(&chart->YROTATION, dvalue); bits = 1; break;
    case ZROTATION: changed = store_double(&chart->ZROTATION, dvalue); bits = 1; break;
    case ZORIGIN: changed = store_double(&chart->ZORIGIN, dvalue); bits = 1; break;
    case XMAX: case XMIN: case YMAX: case YMIN: case ZMAX: case ZMIN: {
        double *field;
        int32_t *flag;
        switch (id) {
        case XMAX: field = &chart->XMAX; flag = &chart->XMAX_USE_DEFAULT; break;
        case XMIN: field = &chart->XMIN; flag = &chart->XMIN_USE_DEFAULT; break;
        case YMAX: field = &chart->YMAX; flag = &chart->YMAX_USE_DEFAULT; break;
        case YMIN: field = &chart->YMIN; flag = &chart->YMIN_USE_DEFAULT; break;
        case ZMAX: field = &chart->ZMAX; flag = &chart->ZMAX_USE_DEFAULT; break;
        default: field = &chart->ZMIN; flag = &chart->ZMIN_USE_DEFAULT; break;
        }
        changed = store_double(field, dvalue);
        /* Giving a limit also switches off its default. The two results are combined because
           either one counts: setting XMAX to the number already stored while the default was in
           force still changes the chart. ORV3D_NOT_SET is stored without touching the flag. */
        if (dvalue != ORV3D_NOT_SET)
            changed |= store_int(flag, 0);
        /* Levels depend on the axis limits, so they are dropped only when a limit or its flag
           really changed. */
        if (changed)
            orv3d_drop_levels(chart);
        bits = 25;
        break;
    }

    /* fonts */
    case HEADER_FONT: changed = store_font(chart, &chart->header.font, (HFONT)value, 0); bits = 2; break;
    case FOOTER_FONT: changed = store_font(chart, &chart->footer.font, (HFONT)value, 0); bits = 4; break;
    case LEGEND_FONT: changed = store_font(chart, &chart->legend_font, (HFONT)value, 0); bits = 8; break;
    case AXIS_FONT: changed = store_font(chart, &chart->axis_font, (HFONT)value, 1); bits = 1; break;
    case AXIS_TITLE_FONT: changed = store_font(chart, &chart->axis_title_font, (HFONT)value, 1); bits = 1; break;

    case LEGEND_LABEL_FUNC:
        /* Function pointers are compared directly; a null function is accepted and removes the
           callback. */
        changed = chart->LEGEND_LABEL_FUNC != (Orv3dLegendLabelFunc)value;
        chart->LEGEND_LABEL_FUNC = (Orv3dLegendLabelFunc)value;
        bits = 8;
        break;

    /* integers */
    case NUM_DISTN_LEVELS:
        v = check_range(chart, v, 0, 100, 1, 100, "Illegal number of distn levels");
        changed = store_int(&chart->NUM_DISTN_LEVELS, v);
        if (changed)
            orv3d_drop_levels(chart);
        bits = 31;
        break;
    /* Only the two lowest bits have a place in this field, so 5 is stored as 1. The grid line
       settings below keep three bits. */
    case PROJECT_ZMIN: changed = store_int(&chart->PROJECT_ZMIN, v & 3); bits = 9; break;
    case PROJECT_ZMAX: changed = store_int(&chart->PROJECT_ZMAX, v & 3); bits = 9; break;
    case XGRID_LINES: changed = store_int(&chart->XGRID_LINES, v & 7); bits = 1; break;
    case YGRID_LINES: changed = store_int(&chart->YGRID_LINES, v & 7); bits = 1; break;
    case ZGRID_LINES: changed = store_int(&chart->ZGRID_LINES, v & 7); bits = 1; break;
    case XMESH_FILTER:
    case YMESH_FILTER: {
        /* The filter may not exceed the number of grid positions in the surface data at this
           moment: with nx = 20, an x filter of 50 is stored as 20. Without grid data only negative
           values are corrected. Setting other data later does not clamp the stored filter again. */
        int limit = data_count(chart->SURFACE_DATA, id == YMESH_FILTER);
        if (v < 0)
            v = 0;
        if (limit >= 0 && v > limit)
            v = limit;
        changed = store_int(id == XMESH_FILTER ? &chart->XMESH_FILTER : &chart->YMESH_FILTER, v);
        bits = 1;
        break;
    }
    case LEGEND_LABEL_FILTER: changed = store_int(&chart->LEGEND_LABEL_FILTER, v); bits = 8; break;

    /* positions: the use-default flag is cleared even for an equal value */
    case GRAPH_X: changed = store_int(&chart->GRAPH_X, v); chart->GRAPH_X_USE_DEFAULT = 0; bits = 1; break;
    case GRAPH_Y: changed = store_int(&chart->GRAPH_Y, v); chart->GRAPH_Y_USE_DEFAULT = 0; bits = 1; break;
    case HEADER_X: changed = store_int(&chart->header.x, v); chart->header.x_use_default = 0; bits = 2; break;
    case HEADER_Y: changed = store_int(&chart->header.y, v); chart->header.y_use_default = 0; bits = 2; break;
    case FOOTER_X: changed = store_int(&chart->footer.x, v); chart->footer.x_use_default = 0; bits = 4; break;
    case FOOTER_Y: changed = store_int(&chart->footer.y, v); chart->footer.y_use_default = 0; bits = 4; break;
    case LEGEND_X: changed = store_int(&chart->LEGEND_X, v); chart->LEGEND_X_USE_DEFAULT = 0; bits = 8; break;
    case LEGEND_Y: changed = store_int(&chart->LEGEND_Y, v); chart->LEGEND_Y_USE_DEFAULT = 0; bits = 8; break;

    /* strings */
    case XAXIS_TITLE: changed = store_text(&chart->XAXIS_TITLE, (const char *)value); bits = 1; break;
    case YAXIS_TITLE: changed = store_text(&chart->YAXIS_TITLE, (const char *)value); bits = 1; break;
    case ZAXIS_TITLE: changed = store_text(&chart->ZAXIS_TITLE, (const char *)value); bits = 1; break;
    case NAME: changed = store_text(&chart->NAME, (const char *)value); bits = 1; break;
    case LEGEND_TITLE: changed = store_text(&chart->LEGEND_TITLE, (const char *)value); bits = 8; break;
    /* These ids have a row in the resource table, yet setting them is answered like an unknown id. */
    case IMAGE_OBSOLETE: case GRAPH_IMAGE_OBSOLETE: case HEADER_IMAGE_OBSOLETE:
    case FOOTER_IMAGE_OBSOLETE: case LEGEND_IMAGE_OBSOLETE:
        report_message(chart, "Error in set_resource: Unknown resource");
        return -1;

    /* string lists */
    case XDATA_LABELS:
        changed = store_string_list(&chart->XDATA_LABELS, &chart->xdata_label_count, (char *const *)value); bits = 1; break;
    case YDATA_LABELS:
        changed = store_string_list(&chart->YDATA_LABELS, &chart->ydata_label_count, (char *const *)value); bits = 1; break;
    case HEADER_STRINGS:
        changed = store_string_list(&chart->header.strings, &chart->header.line_count, (char *const *)value); bits = 2; break;
    case FOOTER_STRINGS:
        changed = store_string_list(&chart->footer.strings, &chart->footer.line_count, (char *const *)value); bits = 4; break;
    case LEGEND_STRINGS:
        changed = store_string_list(&chart->LEGEND_STRINGS, &chart->legend_string_count, (char *const *)value); bits = 8; break;

    /* value labels */
    case XVALUE_LABELS:
        changed = store_value_labels(&chart->XVALUE_LABELS, &chart->xvalue_label_count, (Orv3dValueLabel *const *)value); bits = 1; break;
    case YVALUE_LABELS:
        changed = store_value_labels(&chart->YVALUE_LABELS, &chart->yvalue_label_count, (Orv3dValueLabel *const *)value); bits = 1; break;
    case ZVALUE_LABELS:
        changed = store_value_labels(&chart->ZVALUE_LABELS, &chart->zvalue_label_count, (Orv3dValueLabel *const *)value); bits = 1; break;

    /* use-default flags */
    case GRAPH_X_USE_DEFAULT: changed = store_int(&chart->GRAPH_X_USE_DEFAULT, v); bits = 1; break;
    case GRAPH_Y_USE_DEFAULT: changed = store_int(&chart->GRAPH_Y_USE_DEFAULT, v); bits = 1; break;
    case GRAPH_WIDTH_USE_DEFAULT: changed = store_int(&chart->GRAPH_WIDTH_USE_DEFAULT, v); bits = 1; break;
    case GRAPH_HEIGHT_USE_DEFAULT: changed = store_int(&chart->GRAPH_HEIGHT_USE_DEFAULT, v); bits = 1; break;
    case HEADER_X_USE_DEFAULT: changed = store_int(&chart->header.x_use_default, v); bits = 2; break;
    case HEADER_Y_USE_DEFAULT: changed = store_int(&chart->header.y_use_default, v); bits = 2; break;
    case FOOTER_X_USE_DEFAULT: changed = store_int(&chart->footer.x_use_default, v); bits = 4; break;
    case FOOTER_Y_USE_DEFAULT: changed = store_int(&chart->footer.y_use_default, v); bits = 4; break;
    case LEGEND_X_USE_DEFAULT: changed = store_int(&chart->LEGEND_X_USE_DEFAULT, v); bits = 8; break;
    case LEGEND_Y_USE_DEFAULT: changed = store_int(&chart->LEGEND_Y_USE_DEFAULT, v); bits = 8; break;
    case XMAX_USE_DEFAULT: case XMIN_USE_DEFAULT: case YMAX_USE_DEFAULT:
    case YMIN_USE_DEFAULT: case ZMAX_USE_DEFAULT: case ZMIN_USE_DEFAULT: {
        int32_t *flag = id == XMAX_USE_DEFAULT ? &chart->XMAX_USE_DEFAULT
                      : id == XMIN_USE_DEFAULT ? &chart->XMIN_USE_DEFAULT
                      : id == YMAX_USE_DEFAULT ? &chart->YMAX_USE_DEFAULT
                      : id == YMIN_USE_DEFAULT ? &chart->YMIN_USE_DEFAULT
                      : id == ZMAX_USE_DEFAULT ? &chart->ZMAX_USE_DEFAULT
                      : &chart->ZMIN_USE_DEFAULT;
        /* Three outcomes: an equal flag changes nothing; switching the default off returns 1 at
           once, keeping levels and change bits as they are because the stored limit stays in
           force; switching it on drops the levels and asks for a repaint. */
        if (!store_int(flag, v))
            return 0;
        if (!v)
            return 1;
        orv3d_drop_levels(chart);
        changed = 1;
        bits = 25;
        break;
    }
    case DATA_STYLES_USE_DEFAULT:
        /* Turning the default on discards the chart's own styles. Turning it off works only when
           there are styles to use: without a list the flag becomes 1, so a flag of 2 set to 0 ends
           up as 1. */
        if (chart->data_styles.use_default == v)
            return 0;
        if (v) {
            free_series_styles(&chart->data_styles);
            chart->data_styles.use_default = v;
        } else if (chart->data_styles.list) {
            chart->data_styles.use_default = 0;
        } else {
            chart->data_styles.use_default = 1;
        }
        changed = 1;
        bits = 25;
        break;
    case XGRID_LINE_STYLE_USE_DEFAULT:
    case YGRID_LINE_STYLE_USE_DEFAULT:
    case ZGRID_LINE_STYLE_USE_DEFAULT: {
        Orv3dGridLineStyle *record = id == XGRID_LINE_STYLE_USE_DEFAULT ? &chart->xgrid_style
                                   : id == YGRID_LINE_STYLE_USE_DEFAULT ? &chart->ygrid_style
                                   : &chart->zgrid_style;
        changed = store_int(&record->use_default, v);
        /* Going back to the default restores the saved style but takes the colour from the current
           settings, the graph foreground or, when that is -1, the chart foreground. Switching the
           default off keeps the style as it stands. */
        if (changed && v) {
            record->style = record->saved_default;
            record->style.color = chart->GRAPH_FOREGROUND_COLOR != -1 ? chart->GRAPH_FOREGROUND_COLOR
                                                                     : chart->FOREGROUND_COLOR;
        }
        /* Points the record at its own style, never at memory of the caller's. */
        record->self = &record->style;
        bits = 1;
        break;
    }

    case XY_COLORS: changed = store_cell_colors(chart, (Orv3dCellColor *const *)value); bits = 1; break;

    case XGRID_LINE_STYLE:
    case YGRID_LINE_STYLE:
    case ZGRID_LINE_STYLE: {
        const Orv3dLineStyle *style = (const Orv3dLineStyle *)value;
        Orv3dGridLineStyle *record = id == XGRID_LINE_STYLE ? &chart->xgrid_style
                                   : id == YGRID_LINE_STYLE ? &chart->ygrid_style
                                   : &chart->zgrid_style;
        /* A null style is no request to reset; going back to the default is done through the
           use-default resource. */
        if (!style)
            return 0;
        /* The style is copied by value, so the caller's struct need not outlive the call. Nothing
           is compared, so an equal style also causes a repaint. */
        record->style = *style;
        record->use_default = 0;
        record->self = &record->style;
        changed = 1;
        bits = 1;
        break;
    }

    case DATA_STYLES:
        changed = store_series_styles(&chart->data_styles, (Orv3dSeriesStyle *const *)value); bits = 25; break;

    /* images */
    case IMAGE: changed = store_image_name(chart, &chart->image, (const char *)value); bits = 31; break;
    case GRAPH_IMAGE: changed = store_image_name(chart, &chart->graph_image, (const char *)value); bits = 1; break;
    case HEADER_IMAGE: changed = store_image_name(chart, &chart->header.image, (const char *)value); bits = 2; break;
    case FOOTER_IMAGE: changed = store_image_name(chart, &chart->footer.image, (const char *)value); bits = 4; break;
    case LEGEND_IMAGE: changed = store_image_name(chart, &chart->legend_image, (const char *)value); bits = 8; break;

    /* enumerated settings */
    case BORDER: changed = store_int(&chart->BORDER, v); bits = 31; break;
    case DISTN_METHOD: changed = store_int(&chart->DISTN_METHOD, v); bits = 31; break;
    case TYPE: changed = store_int(&chart->TYPE, v); bits = 31; break;
    case IMAGE_LAYOUT: changed = store_int(&chart->image.layout, v); bits = 31; break;
    case FONT_ROTATION: changed = store_int(&chart->FONT_ROTATION, v); bits = 31; break;
    case XANNO_METHOD: changed = store_int(&chart->XANNO_METHOD, v); bits = 1; break;
    case YANNO_METHOD: changed = store_int(&chart->YANNO_METHOD, v); bits = 1; break;
    /* Method 2 is not kept for the z axis: it is accepted but stored as 1, which is also what a
       later get returns. */
    case ZANNO_METHOD: changed = store_int(&chart->ZANNO_METHOD, v == 2 ? 1 : v); bits = 1; break;
    case XBAR_FORMAT: changed = store_int(&chart->XBAR_FORMAT, v); bits = 1; break;
    case YBAR_FORMAT: changed = store_int(&chart->YBAR_FORMAT, v); bits = 1; break;
    case GRAPH_BORDER: changed = store_int(&chart->GRAPH_BORDER, v); bits = 1; break;
    case ZONE_METHOD: changed = store_int(&chart->ZONE_METHOD, v); bits = 1; break;
    case AXIS_STROKE_FONT: changed = store_int(&chart->axis_font.stroke_font, v); bits = 1; break;
    case AXIS_TITLE_STROKE_FONT: changed = store_int(&chart->axis_title_font.stroke_font, v); bits = 1; break;
    case GRAPH_IMAGE_LAYOUT: changed = store_int(&chart->graph_image.layout, v); bits = 1; break;
    case XANNO_POSITION: changed = store_int(&chart->XANNO_POSITION, v); bits = 1; break;
    case YANNO_POSITION: changed = store_int(&chart->YANNO_POSITION, v); bits = 1; break;
    case ZANNO_POSITION: changed = store_int(&chart->ZANNO_POSITION, v); bits = 1; break;
    case HEADER_ADJUST: changed = store_int(&chart->header.adjust, v); bits = 2; break;
    case HEADER_BORDER: changed = store_int(&chart->header.border, v); bits = 2; break;
    case HEADER_IMAGE_LAYOUT: changed = store_int(&chart->header.image.layout, v); bits = 2; break;
    case FOOTER_ADJUST: changed = store_int(&chart->footer.adjust, v); bits = 4; break;
    case FOOTER_BORDER: changed = store_int(&chart->footer.border, v); bits = 4; break;
    case FOOTER_IMAGE_LAYOUT: changed = store_int(&chart->footer.image.layout, v); bits = 4; break;
    case LEGEND_ORIENTATION: changed = store_int(&chart->LEGEND_ORIENTATION, v); bits = 8; break;
    case LEGEND_ANCHOR: changed = store_int(&chart->LEGEND_ANCHOR, v); bits = 8; break;
    case LEGEND_STYLE: changed = store_int(&chart->LEGEND_STYLE, v); bits = 8; break;
    case LEGEND_DISTN_RANGE: changed = store_int(&chart->LEGEND_DISTN_RANGE, v); bits = 8; break;
    case LEGEND_BORDER: changed = store_int(&chart->LEGEND_BORDER, v); bits = 8; break;
    case LEGEND_IMAGE_LAYOUT: changed = store_int(&chart->legend_image.layout, v); bits = 8; break;
    /* The change is reported to the caller, but no bits are marked, so it causes no repaint by
       itself. */
    case PREVIEW_METHOD: changed = store_int(&chart->PREVIEW_METHOD, v); bits = 0; break;

    default:
        /* Reached by an id that has a row in the table but no case here, so a new chart resource
           needs both. */
        report_message(chart, "Error in set_resource: Unknown resource");
        return -1;
    }
    /* Change bits are marked only after a real change, which keeps repeated settings from causing
       repaints. Nothing is drawn here; the bits wait in change_mask for the next paint. */
    if (!changed)
        return 0;
    mark(chart, bits);
    return 1;
}

/* ---- text-item resources ---------------------------------------------------- */

int text_set_resource(Orv3dTextItem *item, int id, intptr_t value, double dvalue)
{
    /* Works like set_resource, with the same return values and the same order of checks, but
       writes to the item. Change bits go to the chart the item belongs to, if it has one. */
    const OrvResourceRow *row;
    Orv3dGraph *chart;
    int32_t v = (int32_t)value;
    int changed = 0, bits = 0;

    if (!item)
        return 0;
    chart = item->chart;
    if (enum_value_refused(id, value))
        return 0;
    row = resource_row(id);
    if (!row) {
        report_message(chart, "Error in text_set_resource: Unknown resource");
        return -1;
    }
    /* A chart resource is refused quietly here, the mirror of the check in set_resource. */
    if (row->flag != ORV3D_TEXT_RESOURCE)
        return 0;
    if (resource_type(id) == ORV3D_T_DOUBLE && !isfinite(dvalue))
        return 0;

    switch (id) {
    case TEXT_LINE_SHOW: changed = store_int(&item->TEXT_LINE_SHOW, v); bits = 1; break;
    case TEXT_SHOW: changed = store_int(&item->TEXT_SHOW, v); bits = 1; break;
    case TEXT_IMAGE_MINIMUM_SIZE: changed = store_int(&item->image.minimum_size, v); bits = 1; break;
    case TEXT_IMAGE_TRANSPARENT: changed = store_int(&item->image.transparent, v); bits = 1; break;
    case TEXT_ADJUST: changed = store_int(&item->adjust, v); bits = 1; break;
    case TEXT_STROKE_FONT: changed = store_int(&item->font.stroke_font, v); bits = 1; break;
    case TEXT_ATTACH_INDEX_X: changed = store_int(&item->TEXT_ATTACH_INDEX_X, v); bits = 1; break;
    case TEXT_ATTACH_INDEX_Y: changed = store_int(&item->TEXT_ATTACH_INDEX_Y, v); bits = 1; break;
    case TEXT_ATTACH_INDEX_POINT: changed = store_int(&item->TEXT_ATTACH_INDEX_POINT, v); bits = 1; break;
    case TEXT_ATTACH_INDEX_SERIES: changed = store_int(&item->TEXT_ATTACH_INDEX_SERIES, v); bits = 1; break;
    case TEXT_BACKGROUND_COLOR: changed = store_background(&item->background, v); bits = 1; break;
    case TEXT_FOREGROUND_COLOR: changed = store_int(&item->foreground, v); bits = 1; break;
    /* Widths are clamped to 0 to 20 as for the chart's boxes, so 25 is stored as 20. */
    case TEXT_BORDER_WIDTH: changed = store_int(&item->border_width, clamp_int(v, 0, 20)); bits = 31; break;
    case TEXT_STROKE_SIZE:
        v = check_range(chart, v, 1, 1000, 1, 80, "Illegal stroke font size");
        changed = store_int(&item->font.stroke_size, v);
        bits = 1;
        break;
    case TEXT_ATTACH_POINT_X: changed = store_double(&item->TEXT_ATTACH_POINT_X, dvalue); bits = 1; break;
    case TEXT_ATTACH_POINT_Y: changed = store_double(&item->TEXT_ATTACH_POINT_Y, dvalue); bits = 1; break;
    case TEXT_ATTACH_POINT_Z: changed = store_double(&item->TEXT_ATTACH_POINT_Z, dvalue); bits = 1; break;
    case TEXT_FONT: changed = store_font(chart, &item->font, (HFONT)value, 0); bits = 1; break;
    case TEXT_ATTACH_PIXEL_X: changed = store_int(&item->TEXT_ATTACH_PIXEL_X, v); bits = 31; break;
    case TEXT_ATTACH_PIXEL_Y: changed = store_int(&item->TEXT_ATTACH_PIXEL_Y, v); bits = 31; break;
    case TEXT_OFFSET_X: changed = store_int(&item->TEXT_OFFSET_X, v); bits = 31; break;
    case TEXT_OFFSET_Y: changed = store_int(&item->TEXT_OFFSET_Y, v); bits = 31; break;
    case TEXT_BORDER: changed = store_int(&item->border, v); bits = 31; break;
    case TEXT_IMAGE_LAYOUT: changed = store_int(&item->image.layout, v); bits = 31; break;
    case TEXT_PRINT_FONT: changed = store_text(&item->TEXT_PRINT_FONT, (const char *)value); bits = 1; break;
    case TEXT_STRINGS:
        changed = store_string_list(&item->strings, &item->line_count, (char *const *)value); bits = 31; break;
    case TEXT_IMAGE: changed = store_image_name(chart, &item->image, (const char *)value); bits = 1; break;
    case TEXT_ATTACH_METHOD: {
        /* The old method is needed after the store. A label placed by pixels (method 1) may lie
           over any area, so moving to or from it repaints the whole chart; a switch between other
           methods repaints only the plot area. */
        int32_t old = item->TEXT_ATTACH_METHOD;
        changed = store_int(&item->TEXT_ATTACH_METHOD, v);
        bits = (v == 1 || old == 1) ? 31 : 1;
        break;
    }
    case TEXT_PLANE:
        /* Only planes 2 and 4 can be stored; any other value becomes 2. */
        changed = store_int(&item->TEXT_PLANE, (v == 2 || v == 4) ? v : 2); bits = 1; break;
    default:
        report_message(chart, "Error in text_set_resource: Unknown resource");
        return -1;
    }
    if (!changed)
        return 0;
    mark(chart, bits);
    return 1;
}

/* ---- reading -------------------------------------------------------------------- */

intptr_t get_resource(Orv3dGraph *chart, Orv3dTextItem *item, int id, int text)
{
    /* Reads a field without a case for each resource: the table row gives its offset inside the
       chart or the text item, and the type byte tells how wide it is. The offsets must therefore
       match the struct layouts. A result of 0 may be a real value or an error. */
    const OrvResourceRow *row = resource_row(id);
    char *base;
    int type = resource_type(id);

    if (!row) {
        report_message(chart, "get_resource: Unknown resource type");
        return 0;
    }
    if (text) {
        /* The flag decides which struct the offset belongs to; applying it to the other struct
           would read an unrelated field. */
        if (row->flag != ORV3D_TEXT_RESOURCE) {
            report_message(chart, "get_resource: Expecting a text resource");
            return 0;
        }
        base = (char *)item;
    } else {
        if (row->flag == ORV3D_TEXT_RESOURCE) {
            report_message(chart, "get_resource: Not expecting a text resource");
            return 0;
        }
        base = (char *)chart;
    }
    if (!base)
        return 0;
    /* For a double the result is the address of the field, not its value, since an intptr_t cannot
       carry a double on every platform. Callers must dereference it, and it follows later changes
       of the field. */
    if (type == ORV3D_T_DOUBLE)
        return (intptr_t)(base + row->offset);
    /* Hands out the stored pointer itself, not a copy. Texts and lists stay owned by the chart or
       item and become invalid once that resource is set to something else. */
    if (type_is_pointer(type))
        return (intptr_t)*(void **)(base + row->offset);
    return (intptr_t)*(int32_t *)(base + row->offset);
}

/* ---- the lists ------------------------------------------------------------------- */

static void finish_set_list(Orv3dGraph *chart)
{
    /* Level count and scales are brought up to date once for the whole list instead of after each
       pair, and only when changes are waiting. The redraw request follows either way. */
    if (chart->change_mask) {
        chart->level_count = orv3d_wanted_level_count(chart);
        orv3d_compute_normalized_scales(chart);
    }
    orv3d_request_redraw(chart, 0);
}

void Orv3dSetValuesV(Orv3dGraph *chart, va_list args)
{
    int32_t repaint;
    int id;

    if (!chart)
        return;
    /* REPAINT is held at 0 while the list is worked through, since a paint returns at once when it
       is 0. The saved value must be put back on every way out of this function. */
    repaint = chart->REPAINT;
    chart->REPAINT = 0;
    while ((id = va_arg(args, int)) != 0) {
        int type = resource_type(id);
        intptr_t value = 0;
        double dvalue = 0.0;

        /* The type decides how the value is fetched, so after an unaccepted type the rest of the
           list cannot be read. Pairs already handled stay in force, but the closing steps and the
           redraw request are skipped. */
        if (!chart_list_accepts(type)) {
            report_message(chart, "Orv3dSetValues: Unknown resource type");
            chart->REPAINT = repaint;
            return;
        }
        /* Must match what the caller passed: fetching an argument with the wrong type is undefined
           and would upset the pairs that follow. */
        if (type == ORV3D_T_DOUBLE)
            dvalue = va_arg(args, double);
        else
            value = va_arg(args, intptr_t);
        /* The result is ignored on purpose of the loop's progress: a refused value or an unknown
           id does not stop the pairs after it. */
        set_resource(chart, id, value, dvalue);
        /* When the list sets REPAINT itself, the new value becomes the one to restore at the end,
           and the field goes back to 0 for the remaining pairs. */
        if (id == REPAINT) {
            repaint = chart->REPAINT;
            chart->REPAINT = 0;
        }
    }
    /* Runs after the last pair, so data and styles given in the same list are both in place,
       whichever came first. */
    grow_series_styles(chart);
    /* Has to come before the redraw request, because a paint does nothing while REPAINT is 0. */
    chart->REPAINT = repaint;
    finish_set_list(chart);
}

void Orv3dSetValues(Orv3dGraph *chart, ...)
{
    /* The list consists of ids, each followed by its value, and must end with an id of 0; without
       it the loop would read past the arguments. */
    va_list args;
    va_start(args, chart);
    Orv3dSetValuesV(chart, args);
    va_end(args);
}

void Orv3dTextSetValuesV(Orv3dTextItem *item, va_list args)
{
    /* Simpler than the chart version: REPAINT is not held back, since setting a text resource only
       marks bits. One redraw is requested after the last pair; an unaccepted type returns before
       that, with the earlier pairs already stored. */
    int id;

    if (!item)
        return;
    while ((id = va_arg(args, int)) != 0) {
        int type = resource_type(id);
        intptr_t value = 0;
        double dvalue = 0.0;

        if (!text_list_accepts(type)) {
            report_message(item->chart, "Orv3dTextSetValues: Unknown resource type");
            return;
        }
        if (type == ORV3D_T_DOUBLE)
            dvalue = va_arg(args, double);
        else
            value = va_arg(args, intptr_t);
        text_set_resource(item, id, value, dvalue);
    }
    orv3d_request_redraw(item->chart, 0);
}

void Orv3dTextSetValues(Orv3dTextItem *item, ...)
{
    va_list args;
    va_start(args, item);
    Orv3dTextSetValuesV(item, args);
    va_end(args);
}

/* Reads one pair of a get list into the caller's variable. */
static void get_one(Orv3dGraph *chart, Orv3dTextItem *item, int id, void *variable, int text)
{
    /* The caller's variable must have the width of the resource: a double, a pointer-sized word or
       a 32-bit integer. A larger or smaller variable would be partly filled or overrun. */
    const OrvResourceRow *row = resource_row(id);
    int type = resource_type(id);
    intptr_t result;

    /* Checked here as well as in get_resource so that the variable can be cleared when the id
       belongs to the other kind of object. A double is left as it was in that case. */
    if (row && (row->flag == ORV3D_TEXT_RESOURCE) != (text != 0)) {
        report_message(chart, text ? "get_resource: Expecting a text resource"
                                   : "get_resource: Not expecting a text resource");
        if (variable && type != ORV3D_T_DOUBLE) {
            if (type_is_pointer(type))
                *(intptr_t *)variable = 0;
            else
                *(int32_t *)variable = 0;
        }
        return;
    }
    /* Called even for an unknown id, so that get_resource reports it; the variable is then left
       untouched. */
    result = get_resource(chart, item, id, text);
    if (!row || !variable)
        return;
    if (type == ORV3D_T_DOUBLE) {
        /* The result is the address of the field, or 0 when there was no object to read from, and
           then the variable keeps its value. */
        if (result)
            *(double *)variable = *(const double *)result;
    } else if (type_is_pointer(type)) {
        *(intptr_t *)variable = result;
    } else {
        *(int32_t *)variable = (int32_t)result;
    }
}

void Orv3dGetValuesV(Orv3dGraph *chart, va_list args)
{
    int id;

    if (!chart)
        return;
    /* Brings derived values up to date first, so that the list reads the current state and not the
       one from before the latest changes. This happens once, before the first pair. */
    if (!chart->state_valid && orv3d_update_hook)
        orv3d_update_hook(chart, chart->change_mask);
    while ((id = va_arg(args, int)) != 0) {
        void *variable;
        /* An unaccepted type ends the list here; variables of earlier pairs are already filled and
           later ones stay as they were. */
        if (!chart_list_accepts(resource_type(id))) {
            report_message(chart, "Orv3dGetValues: Unknown resource type");
            return;
        }
        /* Each id is followed by the address of a variable. A null address is allowed and just
           skips that pair. */
        variable = va_arg(args, void *);
        get_one(chart, NULL, id, variable, 0);
    }
}

void Orv3dGetValues(Orv3dGraph *chart, ...)
{
    va_list args;
    va_start(args, chart);
    Orv3dGetValuesV(chart, args);
    va_end(args);
}

void Orv3dTextGetValuesV(Orv3dTextItem *item, va_list args)
{
    int id;

    if (!item)
        return;
    /* The derived state belongs to the chart, so it is refreshed through the item's chart; an item
       without one is read as it stands. */
    if (item->chart && !item->chart->state_valid && orv3d_update_hook)
        orv3d_update_hook(item->chart, item->chart->change_mask);
    while ((id = va_arg(args, int)) != 0) {
        void *variable;
        if (!text_list_accepts(resource_type(id))) {
            report_message(item->chart, "Orv3dTextGetValues: Unknown resource type");
            return;
        }
        variable = va_arg(args, void *);
        get_one(item->chart, item, id, variable, 1);
    }
}

void Orv3dTextGetValues(Orv3dTextItem *item, ...)
{
    va_list args;
    va_start(args, item);
    Orv3dTextGetValuesV(item, args);
    va_end(args);
}
