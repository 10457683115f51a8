/* Free-space rectangle lists: the small rectangle algebra of the chart layout.
 *
 * Rectangles are integer device-pixel boxes (x, y, width, height, y downward)
 * kept in singly linked lists.  The layout starts from one free rectangle,
 * subtracts the rectangles it places and asks for the largest rectangle the
 * remaining pieces can form. */
#ifndef ORV3D_RECTLIST_H
#define ORV3D_RECTLIST_H

#ifdef __cplusplus
extern "C" {
#endif

typedef struct OrvRect {
    int x, y, width, height;
} OrvRect;

typedef struct OrvRectNode {
    OrvRect rect;
    struct OrvRectNode *next;
} OrvRectNode;

typedef struct OrvRectList {
    OrvRectNode *head, *tail;
} OrvRectList;

/* The most pieces the largest-rectangle search considers, and the most
 * extension steps it takes; beyond them it keeps the best found so far. */
#define ORV_RECT_LARGEST_MAX_PIECES 64
#define ORV_RECT_LARGEST_MAX_STEPS  1000000L

/* The list becomes one new node holding a copy of r (0 when memory is short,
 * the list then being empty). */
int  rect_list_new(const OrvRect *r, OrvRectList *list);
/* Clears the node's next pointer and links it at the tail. */
void rect_list_append(OrvRectNode *node, OrvRectList *list);
/* Appends a new node holding a copy of r; 0 when memory is short. */
int  rect_list_append_copy(const OrvRect *r, OrvRectList *list);
/* Frees every node and empties the list header (which the caller owns). */
void rect_list_free(OrvRectList *list);
/* For each free rectangle of in, appends what rect_split leaves of it to out;
 * the nodes of in are freed and in is left empty. */
void rect_list_subtract(const OrvRect *placed, OrvRectList *in, OrvRectList *out);
/* Appends to out the pieces of the free rectangle f not covered by p. */
void rect_split(const OrvRect *p, const OrvRect *f, OrvRectList *out);
/* Sorts the nodes of in by x (by y when by_y is set), ascending, relinking
 * them into out; in is left empty. */
void rect_list_sort(OrvRectList *in, OrvRectList *out, int by_y);
/* The largest rectangle that adjacent pieces of the list form; the list is
 * reordered.  An empty list leaves *best as it was. */
void rect_list_largest(OrvRectList *list, OrvRect *best);
/* Bounding union: b when a is empty, a when b is empty, else the bounding box. */
void rect_union(OrvRect *out, const OrvRect *a, const OrvRect *b);

#ifdef __cplusplus
}
#endif

#endif
