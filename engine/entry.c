/*
 * entry.c -- one-element entry points over the chart's label lists: the
 * series labels of the legend, the X and Y data labels and the axis value
 * labels.
 */
#include "entry.h"
#include "util.h"

#include <math.h>
#include <stdlib.h>
#include <string.h>

/* ---- string lists ------------------------------------------------------- */

/* Sets entry i of a null-terminated list with its count; 1 when changed. */
static int set_list_entry(char ***list, int32_t *count, int index, const char *text)
{
    char **grown, **fresh;
    char *copy;
    int old = *count, i;

    /* A null list with count 0 is an ordinary empty list. With a count above 0 it is refused,
       because the code below would reach through the null pointer. */
    if (old < 0 || (!*list && old > 0) || index < 0 || !text)
        return 0;
    if (index > ORV3D_MAX_LIST_INDEX)
        return 0;
    /* The copy is made before the old entry is freed, so a caller may pass back the very string a
       getter returned for this entry. */
    copy = str_dup(text);
    if (!copy)
        return 0;
    if (index < old) {
        free((*list)[index]);
        (*list)[index] = copy;
        return 1;
    }
    /* Make every new entry before touching the list, so that short memory
     * leaves it as it was. */
    fresh = (char **)calloc((size_t)(index - old) + 1, sizeof *fresh);
    if (!fresh) {
        free(copy);
        return 0;
    }
    /* With old 2 and index 5, fresh has four slots: the first three get empty strings for entries
       2 to 4, and the last stays null because entry 5 takes copy. */
    for (i = 0; i < index - old; i++) {
        fresh[i] = str_dup("");
        if (!fresh[i])
            break;
    }
    /* An early break leaves i below index - old and skips the realloc. This is the last step that
       can fail, and a failed realloc leaves the old block in place, so *list stays usable. The
       size covers entries 0 to index and the closing null. */
    grown = i == index - old ? (char **)realloc(*list, ((size_t)index + 2) * sizeof *grown) : NULL;
    if (!grown) {
        while (i-- > 0)
            free(fresh[i]);
        free(fresh);
        free(copy);
        return 0;
    }
    for (i = old; i < index; i++)
        grown[i] = fresh[i - old];
    grown[index] = copy;
    grown[index + 1] = NULL;
    free(fresh);
    *list = grown;
    *count = index + 1;
    return 1;
}

/* The result is the list's own string. It dies when set_list_entry replaces that entry; growth
   moves the pointer array but not the strings. */
static const char *get_list_entry(char **list, int32_t count, int index)
{
    if (!list || index < 0 || index >= count)
        return NULL;
    return list[index];
}

void Orv3dSetSeriesLabel(Orv3dGraph *chart, int index, const char *text)
{
    if (!chart)
        return;
    /* A refused or failed set causes no redraw, while setting the same text again counts as a
       change. */
    if (set_list_entry(&chart->LEGEND_STRINGS, &chart->legend_string_count, index, text))
        orv3d_request_redraw(chart, ORV3D_CHANGE_LEGEND);
}

const char *Orv3dGetSeriesLabel(Orv3dGraph *chart, int index)
{
    if (!chart)
        return NULL;
    return get_list_entry(chart->LEGEND_STRINGS, chart->legend_string_count, index);
}

void Orv3dSetDataLabel(Orv3dGraph *chart, int list, int index, const char *text)
{
    int changed;

    if (!chart)
        return;
    if (list == 0)
        changed = set_list_entry(&chart->XDATA_LABELS, &chart->xdata_label_count, index, text);
    else if (list == 1)
        changed = set_list_entry(&chart->YDATA_LABELS, &chart->ydata_label_count, index, text);
    else
        return;
    if (changed)
        orv3d_request_redraw(chart, ORV3D_CHANGE_PLOT);
}

const char *Orv3dGetDataLabel(Orv3dGraph *chart, int list, int index)
{
    if (!chart)
        return NULL;
    if (list == 0)
        return get_list_entry(chart->XDATA_LABELS, chart->xdata_label_count, index);
    if (list == 1)
        return get_list_entry(chart->YDATA_LABELS, chart->ydata_label_count, index);
    return NULL;
}

/* ---- value labels ------------------------------------------------------- */

static int value_label_list(Orv3dGraph *chart, int axis, Orv3dValueLabel ****list, int32_t **count)
{
    /* Gives out the addresses of the chart's fields, so that Orv3dSetValueLabels can store a moved
       list and its new count. For a bad axis the outputs stay unset, so callers test the result
       first. */
    switch (axis) {
    case 0: *list = &chart->XVALUE_LABELS; *count = &chart->xvalue_label_count; return 1;
    case 1: *list = &chart->YVALUE_LABELS; *count = &chart->yvalue_label_count; return 1;
    case 2: *list = &chart->ZVALUE_LABELS; *count = &chart->zvalue_label_count; return 1;
    default: return 0;
    }
}

void Orv3dSetValueLabels(Orv3dGraph *chart, int axis, const Orv3dValueLabel *label)
{
    Orv3dValueLabel ***field, **list, **grown, *fresh;
    int32_t *count_field;
    int n = 0, at;
    const char *text;
    char *copy;

    if (!chart || !label || !value_label_list(chart, axis, &field, &count_field))
        return;
    /* A label without a value cannot keep the list in order. */
    if (isnan(label->value))
        return;
    /* An empty text stands for no text: the label of that value goes. */
    text = (label->text && *label->text) ? label->text : NULL;
    /* The length comes from the closing null, not from the count field, which is rewritten from n
       at the end. */
    list = *field;
    if (list)
        while (list[n])
            n++;
    /* Finds the first label not below the value. With labels 1, 3, 5, value 3 gives at 1 (a
       match), 4 gives 2 (insert before 5) and 9 gives 3, which appends. */
    for (at = 0; at < n; at++)
        if (list[at]->value >= label->value)
            break;

    if (at < n && list[at]->value == label->value) {
        if (text) {
            copy = str_dup(text);
            if (!copy)
                return;
            free(list[at]->text);
            list[at]->text = copy;
        } else {
            free(list[at]->text);
            free(list[at]);
            /* Moves one pointer more than there are labels behind the gap, so the closing null
               comes along: with n 3 and at 1 it moves list[2] and list[3]. */
            memmove(&list[at], &list[at + 1], (size_t)(n - at) * sizeof *list);
            n--;
            if (n == 0) {
                free(list);
                list = NULL;
            }
        }
    } else {
        /* Removing a value that has no label changes nothing and draws nothing. */
        if (!text)
            return;
        fresh = (Orv3dValueLabel *)malloc(sizeof *fresh);
        copy = str_dup(text);
        /* The list is resized only once both the record and its text exist. On failure the old
           block is still held by the chart's field. */
        grown = (fresh && copy) ? (Orv3dValueLabel **)realloc(list, ((size_t)n + 2) * sizeof *grown) : NULL;
        if (!grown) {
            free(fresh);
            free(copy);
            return;
        }
        list = grown;
        fresh->value = label->value;
        fresh->text = copy;
        /* With n 3 and at 1, entries 1 and 2 move to 2 and 3. That overwrites the old closing
           null, so a new one is written at list[4]. */
        memmove(&list[at + 1], &list[at], (size_t)(n - at) * sizeof *list);
        list[at] = fresh;
        n++;
        list[n] = NULL;
    }
    *field = list;
    *count_field = n;
    orv3d_request_redraw(chart, ORV3D_CHANGE_PLOT);
}

Orv3dValueLabel *Orv3dGetNearestValueLabel(Orv3dGraph *chart, int axis, const double *value)
{
    /* The record owns a copy of its text, so that it stays valid when the
     * chart's label changes before the next call. */
    static Orv3dValueLabel nearest;
    Orv3dValueLabel ***field, **list;
    int32_t *count;
    int i, best = -1;
    double best_gap = 0.0;

    if (!chart || !value || !value_label_list(chart, axis, &field, &count))
        return NULL;
    list = *field;
    if (!list || !list[0])
        return NULL;
    for (i = 0; list[i]; i++) {
        double gap = fabs(list[i]->value - *value);
        /* The strict comparison keeps the earlier of two equal gaps: labels 1 and 3 with value 2
           give 1. If *value is NaN no later comparison holds, and the first label is returned. */
        if (best < 0 || gap < best_gap) {
            best = i;
            best_gap = gap;
        }
    }
    /* On the first call this text is still null, which free accepts. After a failed str_dup the
       record is returned with a null text. */
    free(nearest.text);
    nearest.value = list[best]->value;
    nearest.text = str_dup(list[best]->text);
    return &nearest;
}
