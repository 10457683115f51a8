/* grid_labels.c -- the texts of the row and column headers. */
#include "grid_internal.h"

#include <stdio.h>

static const char *text_or_empty(const char *s) { return s ? s : ""; }

void wvgrid_row_label(const WvGridData *g, int r, char *out, size_t size)
{
    const WvGridColumn *first = &g->columns[0];
    const char *p1 = text_or_empty(first->row_prefix);
    const char *p2 = text_or_empty(first->row_prefix2);
    /* The width is only a minimum for the number: 12000 rows give 4, and row 12000 still prints
       all five digits. */
    int w = wvgrid_log10(g->row_count + 1);
    if (w < 3)
        w = 3;
    switch (g->mode) {
    case 1:
        if (first->choices)
            snprintf(out, size, "%s%*d", p1, w, r + 1);
        else
            snprintf(out, size, "%*d", w, r + 1);
        break;
    case 2:
        /* Row 0 stands alone under the first prefix, and the second prefix counts from 1 again:
           row 3 gets p2 and 3. */
        if (r == 0)
            snprintf(out, size, "%s1", p1);
        else
            snprintf(out, size, "%s%d", p2, r);
        break;
    case 3:
        /* Rows go in pairs that share a number: rows 4 and 5 are p1 with 3 and p2 with 3. */
        snprintf(out, size, "%s%d", r % 2 == 0 ? p1 : p2, r / 2 + 1);
        break;
    case 4:
        snprintf(out, size, "%s", p1);
        break;
    default:
        snprintf(out, size, "%s%d", p1, r + 1);
        break;
    }
}

/* Mode 1 takes the title of column k itself; the other modes build every label from the first
   column's record, with a plain number when it has no choices. */
void wvgrid_col_label(const WvGridData *g, int k, char *out, size_t size)
{
    const WvGridColumn *first = &g->columns[0];
    switch (g->mode) {
    case 1:
        snprintf(out, size, "%s", text_or_empty(wvgrid_column(g, k)->title));
        break;
    case 5:
        snprintf(out, size, "%s%d", text_or_empty(first->title), k + 1);
        break;
    default:
        if (first->choices)
            snprintf(out, size, "%s", text_or_empty(first->title));
        else
            snprintf(out, size, "%d", k + 1);
        break;
    }
}
