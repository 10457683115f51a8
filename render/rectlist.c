/* Free-space rectangle lists: subtraction, sorting, the largest rectangle that
 * adjacent free pieces form, and the bounding union. */
#include "rectlist.h"

#include <stdlib.h>
#include <string.h>

/* Keeps free space as linked lists of rectangles and finds the largest rectangle that touching
   pieces form. rect_list_subtract cuts a placed rectangle out of each entry through rect_split,
   which appends up to four leftover pieces to a second list. rect_list_largest groups the pieces
   into rows of equal y and searches chains of neighbours to the right and below. A list owns its
   malloc'd nodes, and appending reads the tail, so a list must be initialised before its first
   use. Starting a list here only resets the pointers and does not free nodes it held. */
int rect_list_new(const OrvRect *r, OrvRectList *list)
{
    list->head = list->tail = NULL;
    return rect_list_append_copy(r, list);
}

void rect_list_append(OrvRectNode *node, OrvRectList *list)
{
    /* Overwrites the link, so the node must already be out of its old list, or that list's next
       pointer saved. */
    node->next = NULL;
    if (list->tail)
        list->tail->next = node;
    else
        list->head = node;
    list->tail = node;
}

/* Returns 0 when memory is short and leaves the list as it was. */
int rect_list_append_copy(const OrvRect *r, OrvRectList *list)
{
    OrvRectNode *n = (OrvRectNode *)malloc(sizeof *n);
    if (!n)
        return 0;
    n->rect = *r;
    rect_list_append(n, list);
    return 1;
}

void rect_list_free(OrvRectList *list)
{
    OrvRectNode *n = list->head;
    while (n) {
        /* The link has to be read before the node holding it is freed. */
        OrvRectNode *next = n->next;
        free(n);
        n = next;
    }
    list->head = list->tail = NULL;
}

static void append_piece(OrvRectList *out, int x, int y, int w, int h)
{
    OrvRect r;
    r.x = x; r.y = y; r.width = w; r.height = h;
    rect_list_append_copy(&r, out);
}

/* Appends to out what is left of the free rectangle f once p is taken away. The edges here are
   exclusive, x + width and y + height. */
void rect_split(const OrvRect *p, const OrvRect *f, OrvRectList *out)
{
    /* 64-bit edges: a far-off rectangle must not wrap around. */
    long long pr = (long long)p->x + p->width, pb = (long long)p->y + p->height;
    long long fr = (long long)f->x + f->width, fb = (long long)f->y + f->height;

    if (p->x <= f->x && p->y <= f->y && pr >= fr && pb >= fb)
        return;                                     /* covered: nothing left */
    /* Strict comparisons, so rectangles that only share an edge count as apart. Taking p = (20,
       30, 40 x 10) from f = (0, 0, 100 x 100) gives top (0, 0, 100 x 30), bottom (0, 40, 100 x
       60), left (0, 30, 20 x 10) and right (60, 30, 40 x 10). */
    if (p->x < fr && p->y < fb && f->x < pr && f->y < pb) {
        long long x0 = f->x, y0 = f->y, w0 = f->width, h0 = f->height, d;
        d = p->y - y0;                              /* top band, full width */
        if (d > 0) {
            append_piece(out, (int)x0, (int)y0, (int)w0, (int)d);
            /* The remaining area shrinks after each cut, which keeps the later pieces from
               overlapping this band. */
            y0 += d; h0 -= d;
        }
        d = (y0 + h0) - pb;                         /* bottom band, full width */
        if (d > 0) {
            append_piece(out, (int)x0, (int)pb, (int)w0, (int)d);
            h0 -= d;
        }
        d = p->x - x0;                              /* left piece of the middle band */
        if (d > 0) {
            append_piece(out, (int)x0, (int)y0, (int)d, (int)h0);
            x0 += d; w0 -= d;
        }
        d = (x0 + w0) - pr;                         /* right piece */
        if (d > 0)
            append_piece(out, (int)pr, (int)y0, (int)d, (int)h0);
        return;
    }
    rect_list_append_copy(f, out);                  /* apart: kept as it is */
}

/* The input list is used up and ends empty, while out keeps what it held and grows. The two must
   be different lists, or the walk would meet its own new pieces and the final free would destroy
   the result. */
void rect_list_subtract(const OrvRect *placed, OrvRectList *in, OrvRectList *out)
{
    OrvRectNode *n;
    for (n = in->head; n; n = n->next)
        rect_split(placed, &n->rect, out);
    rect_list_free(in);
}

static int key_of(const OrvRect *r, int by_y) { return by_y ? r->y : r->x; }

void rect_list_sort(OrvRectList *in, OrvRectList *out, int by_y)
{
    /* Insertion into a new list: the lists are short. */
    OrvRectNode *sorted = NULL, *n = in->head, *tail = NULL;
    while (n) {
        OrvRectNode *next = n->next, **pp = &sorted;
        int k = key_of(&n->rect, by_y);
        /* Stepping past equal keys keeps rectangles with the same key in their input order, so a
           sort by x followed by one by y leaves each row ordered by x. */
        while (*pp && key_of(&(*pp)->rect, by_y) <= k)
            pp = &(*pp)->next;
        n->next = *pp;
        *pp = n;
        n = next;
    }
    /* The nodes are moved, not copied. The input is cleared before out is set, so both arguments
       may name the same list. */
    in->head = in->tail = NULL;
    out->head = sorted;
    for (n = sorted; n; n = n->next)
        tail = n;
    out->tail = tail;
}

void rect_union(OrvRect *out, const OrvRect *a, const OrvRect *b)
{
    long long l, t, r, btm;
    /* An empty rectangle adds nothing; otherwise its mere position would stretch the result. For
       two filled ones, (0, 0, 10 x 10) and (20, 5, 10 x 10) give (0, 0, 30 x 15). */
    if (a->width == 0 || a->height == 0) { *out = *b; return; }
    if (b->width == 0 || b->height == 0) { *out = *a; return; }
    l = a->x < b->x ? a->x : b->x;
    t = a->y < b->y ? a->y : b->y;
    r = (long long)a->x + a->width;
    if ((long long)b->x + b->width > r) r = (long long)b->x + b->width;
    btm = (long long)a->y + a->height;
    if ((long long)b->y + b->height > btm) btm = (long long)b->y + b->height;
    out->x = (int)l; out->y = (int)t;
    out->width = (int)(r - l); out->height = (int)(btm - t);
}

/* ---- the largest rectangle ------------------------------------------------ */

/* Inclusive box: right = x + width - 1, bottom = y + height - 1. */
typedef struct { long long l, t, r, b; } Box;

/* State of one rect_list_largest call. The arrays are borrowed from it, and steps is a single
   budget shared by all starting pieces. */
typedef struct {
    const Box *boxes;       /* sorted by y, then x within a row */
    const int *group_start; /* ngroups + 1 entries */
    const int *group_of;    /* group of each box */
    int ngroups, nboxes;
    Box best;
    float best_area;
    long steps;
} Search;

static double box_area(const Box *b) { return (double)(b->r - b->l) * (double)(b->b - b->t); }

static void take_if_larger(Search *s, const Box *cur)
{
    double a = box_area(cur);
    if (a > s->best_area) {
        s->best = *cur;
        s->best_area = (float)a;
    }
}

/* Narrows and lengthens cur in place when the other box adjoins it, and leaves cur unchanged when
   there is no contact. */
static void rect_extend(Search *s, Box *cur, const Box *with)
{
    long long d;
    s->steps++;
    /* Happens when a box meets itself, as at the start of a search, and lets a single piece
       compete on its own. */
    if (cur->l == with->l && cur->t == with->t && cur->r == with->r && cur->b == with->b) {
        take_if_larger(s, cur);
        return;
    }
    d = cur->b - with->t;
    if (d == 1 || d == -1) {                        /* the row right below */
        long long l = cur->l > with->l ? cur->l : with->l;
        long long r = cur->r < with->r ? cur->r : with->r;
        if (l <= r) {
            /* Only the shared columns survive. Box 0..99 by rows 0..29 joined with 20..59 by rows
               30..39 becomes 20..59 by rows 0..39. */
            cur->l = l; cur->r = r; cur->b = with->b;
            take_if_larger(s, cur);
        }
        return;
    }
    d = cur->r - with->l;
    if (d == 1 || d == -1) {                        /* the column right beside */
        long long t = cur->t > with->t ? cur->t : with->t;
        long long b = cur->b < with->b ? cur->b : with->b;
        if (t <= b) {
            /* The same with shared rows: columns 0..9, rows 0..19 beside columns 10..19, rows
               5..29 become columns 0..19, rows 5..19. */
            cur->t = t; cur->b = b; cur->r = with->r;
            take_if_larger(s, cur);
        }
    }
}

static void extend_search(Search *s, int g, int from, Box *cur)
{
    int i, h;
    /* Grows cur along its own row first, and these changes add up before the rows below are tried. */
    for (i = from; i < s->group_start[g + 1]; i++) {
        if (s->steps >= ORV_RECT_LARGEST_MAX_STEPS)
            return;
        rect_extend(s, cur, &s->boxes[i]);
    }
    for (h = g + 1; h < s->ngroups; h++) {
        for (i = s->group_start[h]; i < s->group_start[h + 1]; i++) {
            /* Each lower box gets a fresh copy, so one trial does not affect the next. */
            Box tmp = *cur;
            if (s->steps >= ORV_RECT_LARGEST_MAX_STEPS)
                return;
            rect_extend(s, &tmp, &s->boxes[i]);
            /* Goes on from the row just tried. Since h is greater than g, the recursion is no
               deeper than the number of rows. */
            extend_search(s, h, i, &tmp);
        }
    }
}

static int by_y_then_x(const void *pa, const void *pb)
{
    const OrvRectNode *a = *(OrvRectNode *const *)pa, *b = *(OrvRectNode *const *)pb;
    /* Comparing instead of subtracting avoids overflow for coordinates far apart. */
    if (a->rect.y != b->rect.y) return a->rect.y < b->rect.y ? -1 : 1;
    if (a->rect.x != b->rect.x) return a->rect.x < b->rect.x ? -1 : 1;
    return 0;
}

static int by_area_desc(const void *pa, const void *pb)
{
    const OrvRectNode *a = *(OrvRectNode *const *)pa, *b = *(OrvRectNode *const *)pb;
    /* The product is formed in double because two large int extents could overflow. */
    double aa = (double)a->rect.width * a->rect.height;
    double ab = (double)b->rect.width * b->rect.height;
    return aa > ab ? -1 : aa < ab ? 1 : 0;
}

/* Writes best only on success: an empty list or a failed allocation leaves it untouched, so the
   caller should set it beforehand. The list keeps all its nodes either way, though their order may
   change. */
void rect_list_largest(OrvRectList *list, OrvRect *best)
{
    OrvRectNode *n, **nodes;
    int count = 0, used, i, ng;
    Box *boxes;
    int *group_start, *group_of;
    Search s;

    for (n = list->head; n; n = n->next) {
        /* Normalise negative extents (full 32-bit values). */
        if (n->rect.width < 0) { n->rect.x += n->rect.width; n->rect.width = -n->rect.width; }
        /* For example, y 50 with height -20 becomes y 30 with height 20. The node itself is
           changed, so the list keeps the new form. */
        if (n->rect.height < 0) { n->rect.y += n->rect.height; n->rect.height = -n->rect.height; }
        count++;
    }
    if (count == 0)
        return;
    nodes = (OrvRectNode **)malloc(sizeof *nodes * count);
    if (!nodes)
        return;
    for (i = 0, n = list->head; n; n = n->next)
        nodes[i++] = n;

    /* The search grows with every chain of pieces: only the largest pieces
     * take part when there are more than it can handle. */
    used = count;
    if (used > ORV_RECT_LARGEST_MAX_PIECES) {
        /* Brings the largest pieces into the first slots. The rest are ordered separately, so the
           list then consists of two sorted runs rather than one. */
        qsort(nodes, count, sizeof *nodes, by_area_desc);
        used = ORV_RECT_LARGEST_MAX_PIECES;
        qsort(nodes + used, count - used, sizeof *nodes, by_y_then_x);
    }
    qsort(nodes, used, sizeof *nodes, by_y_then_x);

    /* The list takes the search order: rows by y, each row by x. */
    list->head = list->tail = NULL;
    /* Relinks all pieces, including those left out of the search, so no free space is lost. */
    for (i = 0; i < count; i++)
        rect_list_append(nodes[i], list);

    boxes = (Box *)malloc(sizeof *boxes * used);
    group_start = (int *)malloc(sizeof *group_start * (used + 1));
    group_of = (int *)malloc(sizeof *group_of * used);
    if (!boxes || !group_start || !group_of) {
        free(boxes); free(group_start); free(group_of); free(nodes);
        return;
    }
    ng = 0;
    for (i = 0; i < used; i++) {
        const OrvRect *r = &nodes[i]->rect;
        boxes[i].l = r->x;
        boxes[i].t = r->y;
        boxes[i].r = (long long)r->x + r->width - 1;
        boxes[i].b = (long long)r->y + r->height - 1;
        /* Sorting has put equal y values side by side. Rows at y 0, 0, 30, 40 give group_start 0,
           2, 3 and group_of 0, 0, 1, 2. */
        if (i == 0 || r->y != nodes[i - 1]->rect.y)
            group_start[ng++] = i;
        group_of[i] = ng - 1;
    }
    /* Closing entry, so that the last row also ends at group_start[g + 1]. */
    group_start[ng] = used;

    memset(&s, 0, sizeof s);
    s.boxes = boxes;
    s.group_start = group_start;
    s.group_of = group_of;
    s.ngroups = ng;
    s.nboxes = used;
    /* Starting from a real piece gives a valid answer even if no chain beats it or the step budget
       runs out. */
    s.best = boxes[0];
    s.best_area = (float)box_area(&boxes[0]);
    for (i = 0; i < used; i++) {
        Box cur = boxes[i];
        extend_search(&s, group_of[i], i, &cur);
    }
    best->x = (int)s.best.l;
    best->y = (int)s.best.t;
    /* Back from inclusive edges to a size: columns 20..59 are 59 - 20 + 1 = 40 wide. */
    best->width = (int)(s.best.r - s.best.l + 1);
    best->height = (int)(s.best.b - s.best.t + 1);

    free(boxes); free(group_start); free(group_of); free(nodes);
}
