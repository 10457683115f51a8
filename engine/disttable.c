/*
 * disttable.c -- copying, sorting and freeing tables of contour levels.
 */
#include "disttable.h"

#include <stdlib.h>
#include <string.h>

/* Count and pointer must agree: a positive count needs an array, and an empty table must have
   none. */
int dist_table_is_valid(const OrvDistTable *table)
{
    if (!table || table->count < 0)
        return 0;
    if (table->count > 0)
        return table->values != NULL;
    return table->values == NULL;
}

static int compare_values(const void *a, const void *b)
{
    double x = *(const double *)a, y = *(const double *)b;
    if (!(x >= y))
        return -1;
    return x > y ? 1 : 0;
}

/* Sorts upward and drops repeated levels in place, so count may shrink. */
void sort_dist_table(OrvDistTable *table)
{
    int i, n;
    double *shrunk;

    if (!table || !table->values || table->count < 2)
        return;
    qsort(table->values, (size_t)table->count, sizeof *table->values, compare_values);
    n = 0;
    /* The last of each run of equal values is kept: 1, 1, 2, 3, 3 becomes 1, 2, 3. n never passes
       i, so no unread value is overwritten. */
    for (i = 0; i < table->count; i++)
        if (i + 1 >= table->count || table->values[i] != table->values[i + 1])
            table->values[n++] = table->values[i];
    table->count = n;
    /* At least one value remains, so the size is not zero. If shrinking fails, the old block is
       still valid and stays in use. */
    shrunk = (double *)realloc(table->values, (size_t)n * sizeof *shrunk);
    if (shrunk)
        table->values = shrunk;
}

OrvDistTable *copy_dist_table(const OrvDistTable *table, int sort)
{
    OrvDistTable *copy;

    if (!table)
        return NULL;
    copy = (OrvDistTable *)calloc(1, sizeof *copy);
    if (!copy)
        return NULL;
    copy->count = table->count;
    if (table->values && table->count > 0) {
        copy->values = (double *)malloc((size_t)table->count * sizeof *copy->values);
        if (!copy->values) {
            free(copy);
            return NULL;
        }
        memcpy(copy->values, table->values, (size_t)table->count * sizeof *copy->values);
    } else {
        copy->values = NULL;
    }
    /* Sorting works on the copy's own array, so the source keeps its order and repeats. */
    if (sort)
        sort_dist_table(copy);
    return copy;
}

void free_dist_table(OrvDistTable *table)
{
    if (!table)
        return;
    free(table->values);
    free(table);
}
