/*
 * labels_list.c -- the chart's label list, small record lists and the
 * per-cell colour overrides.
 */
#include <stdlib.h>
#include <string.h>

#include "util.h"
#include "labels.h"
#include "graph.h"
#include "messages.h"
#include "orv3d.h"
#include "textdefaults.h"

/* ---- lists of text items ------------------------------------------------- */

static int list_length(Orv3dTextItem **list)
{
    int n = 0;
    if (list)
        while (list[n])
            n++;
    return n;
}

/* Compares pointers only and never reads through item; a null list holds nothing. */
static int list_holds(Orv3dTextItem **list, const Orv3dTextItem *item)
{
    int k;
    for (k = 0; list && list[k]; k++)
        if (list[k] == item)
            return 1;
    return 0;
}

/* Inserting by depth keeps a list that is already sorted from largest to smallest depth in that
   order. The array may move, so the caller must store the returned pointer. That pointer doesn't
   reveal a failure, which is why Orv3dTextCreate looks for the item afterwards. */
Orv3dTextItem **text_item_list_add(Orv3dTextItem **list, Orv3dTextItem *item, int by_depth)
{
    int n = list_length(list), at = n, k;
    Orv3dTextItem **grown;

    if (!item)
        return list;
    /* Room for the n old entries, the new one and the closing null. A null list makes realloc
       allocate a fresh array. */
    grown = (Orv3dTextItem **)realloc(list, (size_t)(n + 2) * sizeof *grown);
    if (!grown)
        return list;                    /* the old list stays as it was */
    if (by_depth) {
        /* The strict comparison puts a new item after those of equal depth: adding 5 to 9, 5, 2
           stops at the 2 and gives 9, 5, 5, 2. */
        for (k = 0; k < n; k++)
            if (grown[k]->depth < item->depth) {
                at = k;
                break;
            }
    }
    /* Runs from the end downward so no entry is overwritten before it is moved. The old closing
       null is overwritten and written anew below. */
    for (k = n; k > at; k--)
        grown[k] = grown[k - 1];
    grown[at] = item;
    grown[n + 1] = NULL;
    return grown;
}

Orv3dTextItem **text_item_list_remove(Orv3dTextItem **list, Orv3dTextItem *item)
{
    int n = list_length(list), k, at = -1;

    for (k = 0; k < n; k++)
        if (list[k] == item) {
            at = k;
            break;
        }
    if (at < 0)
        return list;
    /* Running up to n - 1 also copies the closing null down, so the shorter list stays terminated. */
    for (k = at; k < n; k++)
        list[k] = list[k + 1];
    if (n == 1) {
        free(list);
        return NULL;
    }
    return list;
}

void free_text_item_list(Orv3dTextItem **list, int free_items)
{
    int k;
    if (!list)
        return;
    /* The parts an item owns are released first, since they are reached through the item itself. */
    if (free_items)
        for (k = 0; list[k]; k++) {
            free_text_item(list[k]);
            free(list[k]);
        }
    free(list);
}

Orv3dTextItem *Orv3dTextCreate(Orv3dGraph *chart)
{
    Orv3dTextItem *item, **grown;
    LOGFONTA *logfont;

    if (!chart)
        return NULL;
    item = (Orv3dTextItem *)calloc(1, sizeof *item);
    if (!item)
        return NULL;
    set_text_item_defaults(item);
    item->chart = chart;
    /* If no font description comes back, the label is still created, just without a font handle or
       metrics. */
    logfont = Orv3dFontDescToLogFont("Arial,12");
    if (logfont) {
        item->font.logfont = *logfont;
        item->font.handle = CreateFontIndirectA(&item->font.logfont);
        Orv3dFontGetMetrics(chart, &item->font);
    }
    grown = text_item_list_add(chart->text_items, item, 0);
    /* On failure chart->text_items still points at the intact old array, so only the new item has
       to be released. */
    if (!list_holds(grown, item)) {
        /* the list could not grow: nothing was added */
        free_text_item(item);
        free(item);
        return NULL;
    }
    chart->text_items = grown;
    if (chart->drawn)
        orv3d_request_redraw(chart, ORV3D_CHANGE_PLOT);
    return item;
}

void Orv3dTextDestroy(Orv3dTextItem *item)
{
    Orv3dGraph *chart;
    int listed;

    if (!item)
        return;
    chart = item->chart;
    /* Remembered in locals because the redraw decision comes after the item has been freed. */
    listed = chart && list_holds(chart->text_items, item);
    /* Unlinked before it is freed, so the chart's list never holds a pointer to released memory. */
    if (listed)
        chart->text_items = text_item_list_remove(chart->text_items, item);
    free_text_item(item);
    free(item);
    if (chart && listed && chart->drawn)
        orv3d_request_redraw(chart, ORV3D_CHANGE_ALL);
}

/* ---- {x, y, colour} record lists ----------------------------------------- */

Orv3dCellColor **copy_record_list(Orv3dCellColor *const *list, int remove_duplicates)
{
    int n = 0, i, j, kept = 0;
    Orv3dCellColor **copy;

    if (!list)
        return NULL;
    while (list[n])
        n++;
    if (n == 0)
        return NULL;
    /* The zeroed array is null-terminated at every stage, so free_record_list can clean up a
       half-filled copy if a later allocation fails. */
    copy = (Orv3dCellColor **)calloc((size_t)n + 1, sizeof *copy);
    if (!copy)
        return NULL;
    for (i = 0; i < n; i++) {
        int later = 0;
        /* A record is skipped when a later one has the same x and y. (1,2,A), (3,4,B), (1,2,C)
           becomes (3,4,B), (1,2,C). An index of -1 equals only another -1 here. */
        if (remove_duplicates)
            for (j = i + 1; j < n && !later; j++)
                later = list[j]->x == list[i]->x && list[j]->y == list[i]->y;
        if (later)
            continue;
        copy[kept] = (Orv3dCellColor *)malloc(sizeof **copy);
        if (!copy[kept]) {
            free_record_list(copy);
            return NULL;
        }
        *copy[kept++] = *list[i];
    }
    copy[kept] = NULL;
    return copy;
}

void free_record_list(Orv3dCellColor **list)
{
    free_pointer_list((void **)list);
}

/* ---- per-cell colours ----------------------------------------------------- */

long cell_xy_color(const Orv3dGraph *chart, int x, int y)
{
    int k;
    int n = 0;
    if (!chart || !chart->XY_COLORS)
        return -1;
    while (chart->XY_COLORS[n])
        n++;
    /* Searched from the end, where the newest records are. With (-1,2,A) followed by (3,2,B), cell
       (3,2) gets B and cell (4,2) gets A. */
    for (k = n - 1; k >= 0; k--) {
        const Orv3dCellColor *r = chart->XY_COLORS[k];
        if (!r)
            continue;
        if ((r->x == -1 || r->x == x) && (r->y == -1 || r->y == y))
            return r->color;
    }
    return -1;
}

long Orv3dGetXYColor(Orv3dGraph *chart, int x, int y)
{
    if (!chart)
        return -1;
    /* -1 itself is accepted as an index, and it then finds only records that hold -1 in that
       place. */
    if (x < -1 || y < -1) {
        Orv3dDebugPrintf(chart, "Orv3dGetXYColor: Negative x or y index not equal to -1\n");
        return -1;
    }
    return cell_xy_color(chart, x, y);
}

void Orv3dSetXYColor(Orv3dGraph *chart, int x, int y, long color)
{
    int n, k, at = -1;
    Orv3dCellColor **list;

    if (!chart)
        return;
    if (x < -1 || y < -1) {
        Orv3dDebugPrintf(chart, "Orv3dSetXYColor: Negative x or y index not equal to -1\n");
        return;
    }
    list = chart->XY_COLORS;
    n = 0;
    while (list && list[n])
        n++;
    /* The match is literal: -1 finds only a record stored with -1, not every cell it covers. */
    for (k = 0; k < n; k++)
        if (list[k] && list[k]->x == x && list[k]->y == y) {
            at = k;
            break;
        }
    if (color != -1) {
        Orv3dCellColor *record = (Orv3dCellColor *)malloc(sizeof *record);
        Orv3dCellColor **grown;
        if (!record)
            return;
        /* room for one more entry before anything is taken out */
        grown = (Orv3dCellColor **)realloc(list, (size_t)(n + 2) * sizeof *grown);
        /* Both allocations are done before the list is changed, so a failure leaves the old
           colours in force. */
        if (!grown) {
            free(record);
            return;
        }
        list = grown;
        /* A replaced record is taken out and its successor appended, which makes it the newest.
           Setting (3,2) again therefore puts it ahead of a (-1,2) record added in between. */
        if (at >= 0) {
            free(list[at]);
            for (k = at; k < n - 1; k++)
                list[k] = list[k + 1];
            n--;
        }
        record->x = x;
        record->y = y;
        record->color = (int32_t)color;
        list[n++] = record;
        list[n] = NULL;
    } else {
        /* Nothing to remove, so neither the change mask nor the screen is touched. */
        if (at < 0)
            return;
        free(list[at]);
        for (k = at; k < n - 1; k++)
            list[k] = list[k + 1];
        n--;
        list[n] = NULL;
        /* An empty list is stored as null, not as an array holding just the closing null. */
        if (n == 0) {
            free(list);
            list = NULL;
        }
    }
    /* Must be reached after any successful realloc, because the old pointer may no longer be
       valid. */
    chart->XY_COLORS = list;
    chart->xy_color_count = n;
    /* The change is recorded even when REPAINT is off and no redraw is requested here. */
    chart->change_mask |= ORV3D_CHANGE_PLOT;
    if (chart->REPAINT)
        orv3d_request_redraw(chart, ORV3D_CHANGE_PLOT);
}
