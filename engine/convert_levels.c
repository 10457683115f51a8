/*
 * convert_levels.c -- text forms of the contour styles (type 3) and the
 * distribution table (type 5): the text names a contour styles file or a
 * contour levels file, read into a new list or table.
 */
#include "convert.h"
#include "cstyle.h"
#include "levels.h"

#include <ctype.h>
#include <stddef.h>

static int blank_text(const char *text)
{
    while (*text && isspace((unsigned char)*text))
        text++;
    return *text == '\0';
}

/* Type 3: a new null-terminated style list (free with free_cstyle_list). */
int orv_text_to_cstyles(const char *text, void *out, int allocate)
{
    OrvCStyle **list;
    char message[512];
    int n = 0;
    (void)allocate;

    if (!text || !out)
        return 0;
    if (blank_text(text)) {
        *(OrvCStyle ***)out = NULL;
        return 1;
    }
    list = read_cstyles(text, message, sizeof message);
    if (!list)
        return 0;
    while (list[n])
        n++;
    *(OrvCStyle ***)out = list;
    return (n + 1) * (int)sizeof(OrvCStyle *);
}

/* Type 5: a new sorted table (free with free_dist_table). */
int orv_text_to_dist_table(const char *text, void *out, int allocate)
{
    OrvDistTable *table;
    char message[512];
    (void)allocate;

    if (!text || !out)
        return 0;
    if (blank_text(text)) {
        *(OrvDistTable **)out = NULL;
        return 1;
    }
    table = read_dist_table(text, message, sizeof message);
    if (!table)
        return 0;
    *(OrvDistTable **)out = table;
    return 8;
}
