/*
 * cstyle_defaults.c -- the 100 default contour styles (a spectrum from
 * blue through cyan, green and yellow to red) and copies of style lists.
 */
#include "util.h"
#include "cstyle.h"
#include "graph.h"

#include <stdlib.h>

/* Fill colour; black solid line of width 1. */
#define S(fill) { fill, 0, 1, 2 }

/* Holds the built-in style table and makes the heap lists that charts own. Default lists and
   copies of a caller's list both go through copy_styles, which allocates every record separately
   and ends the list with a null pointer, so free_cstyle_list can release either kind. The table is
   const and shared, and a chart receives its own copy that it may change freely. Colours are
   written 0xBBGGRR, so 0xff0000 is blue. */
static const OrvCStyle default_cstyles[ORV3D_DEFAULT_CSTYLE_COUNT] = {
    S(0xff0000), S(0xff0800), S(0xff1100), S(0xff1a00), S(0xff2200), S(0xff2b00), S(0xff3400), S(0xff3d00), S(0xff4500), S(0xff4e00),
    S(0xff5700), S(0xff5f00), S(0xff6800), S(0xff7100), S(0xff7a00), S(0xff8200), S(0xff8b00), S(0xff9400), S(0xff9c00), S(0xffa500),
    S(0xffae00), S(0xffb700), S(0xffbf00), S(0xffc800), S(0xffd100), S(0xffd900), S(0xffe200), S(0xffeb00), S(0xfff400), S(0xfffc00),
    S(0xffff00), S(0xe9ff00), S(0xd2ff00), S(0xbcff00), S(0xa6ff00), S(0x8fff00), S(0x79ff00), S(0x62ff00), S(0x4cff00), S(0x35ff00),
    S(0x1fff00), S(0x09ff00), S(0x09ff08), S(0x09ff11), S(0x09ff19), S(0x09ff22), S(0x09ff2a), S(0x09ff33), S(0x09ff3b), S(0x09ff44),
    S(0x09ff4d), S(0x09ff55), S(0x09ff5e), S(0x09ff66), S(0x09ff6f), S(0x09ff77), S(0x09ff80), S(0x09ff88), S(0x09ff91), S(0x09ff9a),
    S(0x09ffa2), S(0x09ffab), S(0x09ffb3), S(0x09ffbc), S(0x09ffc4), S(0x09ffcd), S(0x09ffd5), S(0x09ffde), S(0x09ffe6), S(0x09ffef),
    S(0x09fff8), S(0x09ffff), S(0x09f7ff), S(0x09eeff), S(0x09e5ff), S(0x09ddff), S(0x09d4ff), S(0x09cbff), S(0x09c2ff), S(0x09baff),
    S(0x09b1ff), S(0x09a8ff), S(0x099fff), S(0x0997ff), S(0x098eff), S(0x0985ff), S(0x097dff), S(0x0974ff), S(0x096bff), S(0x0962ff),
    S(0x095aff), S(0x0951ff), S(0x0948ff), S(0x0940ff), S(0x0937ff), S(0x092eff), S(0x0925ff), S(0x091dff), S(0x0914ff), S(0x090bff),
};

#undef S

const OrvCStyle *orv3d_default_cstyles(void)
{
    return default_cstyles;
}

void free_cstyle_list(OrvCStyle **list)
{
    free_pointer_list((void **)list);
}

/* Exactly one source is used: array is read only when list is null. The count stays 0 until every
   record exists, so a failed copy never reports a partial length. */
static OrvCStyle **copy_styles(const OrvCStyle *const *list, const OrvCStyle *array, int n, int *count)
{
    OrvCStyle **copy;
    int i;

    *count = 0;
    /* The extra slot holds the terminator. Zero filling keeps a half-built list terminated at the
       record that failed, which the cleanup below relies on. */
    copy = (OrvCStyle **)calloc((size_t)n + 1, sizeof *copy);
    if (!copy)
        return NULL;
    for (i = 0; i < n; i++) {
        copy[i] = (OrvCStyle *)malloc(sizeof **copy);
        if (!copy[i]) {
            free_cstyle_list(copy);
            return NULL;
        }
        *copy[i] = list ? *list[i] : array[i];
    }
    copy[n] = NULL;
    *count = n;
    return copy;
}

OrvCStyle **copy_cstyle_list(OrvCStyle *const *list, int *count)
{
    int n = 0, dummy;

    if (!count)
        count = &dummy;
    *count = 0;
    if (!list)
        return NULL;
    while (list[n])
        n++;
    return copy_styles((const OrvCStyle *const *)list, NULL, n, count);
}

OrvCStyle **make_default_cstyle_list(int *count)
{
    int dummy;
    return copy_styles(NULL, default_cstyles, ORV3D_DEFAULT_CSTYLE_COUNT, count ? count : &dummy);
}

OrvCStyle **init_default_cstyles(struct Orv3dGraph *chart)
{
    if (!chart)
        return NULL;
    /* Pointers taken from the old list are dead after this. When the new copy fails, the chart is
       left with a null list and count 0. */
    free_cstyle_list(chart->CONTOUR_STYLES);
    chart->CONTOUR_STYLES = make_default_cstyle_list(&chart->contour_style_count);
    return chart->CONTOUR_STYLES;
}
