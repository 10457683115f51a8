/* Marker shapes drawn through the second shape set of the drawing hooks. */
#include "markers.h"

#include "graph.h"

/* h = size . sqrt(1/2) and d = h's factor halved, truncated toward zero. */
static int half_diagonal(int s) { return (int)(0.7071067811865475 * (double)s); }
/* For s of 10 this is 3 and half_diagonal is 7. paint_star steps this far in both x and y, which
   makes its diagonal arms about s / 2 long, like the straight ones. */
static int quarter_diagonal(int s) { return (int)(0.35355339059327373 * (double)s); }

int marker_line_width(int size)
{
    int lw = size / 7;
    /* Sizes below 14 give 1, and from there the width grows by 1 for each further 7: size 21 gives
       3. */
    return lw < 2 ? 1 : lw;
}

/* The relative point lists of the filled triangles and the diamond, kept
 * between markers and rebuilt when the size (or, for the triangle, the
 * pointing direction) changes. */
static Orv3dDevPoint triangle_list[3];
/* -1 matches neither pointing direction, so the first call builds the list. */
static int triangle_size = -1, triangle_down = -1;
static Orv3dDevPoint diamond_list[4];
static int diamond_size = -1;

/* Returns the shared list, whose first point is relative to the centre and the later ones to the
   point before. For s of 10 pointing up, h is 7 and (-7, 7), (7, -14), (7, 14) trace the corners
   (-7, 7), (0, -7), (7, 7). Pointing down flips y. */
static const Orv3dDevPoint *triangle_points(int s, int down)
{
    if (s != triangle_size || down != triangle_down) {
        int h = half_diagonal(s), sign = down ? -1 : 1;
        triangle_list[0].x = -h;
        triangle_list[0].y = sign * h;
        triangle_list[1].x = h;
        triangle_list[1].y = -sign * 2 * h;
        triangle_list[2].x = h;
        triangle_list[2].y = sign * 2 * h;
        triangle_size = s;
        triangle_down = down;
    }
    return triangle_list;
}

/* Steps from corner to corner as in triangle_points. With s of 10, h is 7 and the corners come out
   at (0, -8), (-7, 0), (0, 8) and (8, 0) around the centre. */
static const Orv3dDevPoint *diamond_points(int s)
{
    if (s != diamond_size) {
        int h = half_diagonal(s);
        diamond_list[0].x = 0;
        diamond_list[0].y = -h - 1;
        diamond_list[1].x = -h;
        diamond_list[1].y = h + 1;
        diamond_list[2].x = h;
        diamond_list[2].y = h + 1;
        diamond_list[3].x = h + 1;
        diamond_list[3].y = -h - 1;
        diamond_size = s;
    }
    return diamond_list;
}

/* A cached relative list with the centre added to its first point. */
static void fill_relative(Orv3dGraph *g, const Orv3dDevPoint *list, int n, int x, int y)
{
    /* The centre goes into a copy, since adding it to the cached list would shift the next marker
       of the same size. n may be at most 4. */
    Orv3dDevPoint p[4];
    int k;
    for (k = 0; k < n; k++)
        p[k] = list[k];
    p[0].x += x;
    p[0].y += y;
    draw_procs.fill_polygon2(g, p, n, 1, ORV3D_COORD_RELATIVE);
}

/* Stands in for a missing or unknown shape, so callers can call the result of marker_painter
   without testing it. */
static void paint_nothing(Orv3dGraph *g, int s, int x, int y)
{
    (void)g; (void)s; (void)x; (void)y;
}

static void paint_dot(Orv3dGraph *g, int s, int x, int y)
{
    int r = (s + 1) / 2;
    draw_procs.fill_arc2(g, x - r, y - r, s + 1, s + 1, 0, 23040);
}

static void paint_box(Orv3dGraph *g, int s, int x, int y)
{
    draw_procs.fill_rectangle2(g, x - s / 2, y - s / 2, s, s);
}

static void paint_triangle(Orv3dGraph *g, int s, int x, int y)
{
    fill_relative(g, triangle_points(s, 0), 3, x, y);
}

static void paint_invert_triangle(Orv3dGraph *g, int s, int x, int y)
{
    fill_relative(g, triangle_points(s, 1), 3, x, y);
}

static void paint_diamond(Orv3dGraph *g, int s, int x, int y)
{
    fill_relative(g, diamond_points(s), 4, x, y);
}

static void paint_star(Orv3dGraph *g, int s, int x, int y)
{
    int d = quarter_diagonal(s);
    draw_procs.draw_line2(g, x - s / 2, y, x + (s + 1) / 2, y);
    draw_procs.draw_line2(g, x, y - s / 2, x, y + (s + 1) / 2);
    draw_procs.draw_line2(g, x - d, y - d, x + d + 1, y + d + 1);
    draw_procs.draw_line2(g, x - d, y + d, x + d + 1, y - d - 1);
}

static void paint_vertical_line(Orv3dGraph *g, int s, int x, int y)
{
    draw_procs.draw_line2(g, x, y - s / 2, x, y + (s + 1) / 2);
}

static void paint_horizontal_line(Orv3dGraph *g, int s, int x, int y)
{
    draw_procs.draw_line2(g, x - s / 2, y, x + (s + 1) / 2, y);
}

static void paint_cross(Orv3dGraph *g, int s, int x, int y)
{
    paint_vertical_line(g, s, x, y);
    paint_horizontal_line(g, s, x, y);
}

static void paint_circle(Orv3dGraph *g, int s, int x, int y)
{
    draw_procs.draw_arc2(g, x - s / 2, y - s / 2, s - 1, s - 1, 0, 23040);
}

static void paint_square(Orv3dGraph *g, int s, int x, int y)
{
    draw_procs.draw_rectangle2(g, x - s / 2, y - s / 2, s - 1, s - 1);
}

static void paint_diagonal_cross(Orv3dGraph *g, int s, int x, int y)
{
    int e = (s + 1) / 2, f = (s - 1) / 2;
    draw_procs.draw_line2(g, x - f, y - f, x + e, y + e);
    draw_procs.draw_line2(g, x - f, y + f, x + e, y - e);
}

/* Draws the same corners as the filled triangle, but in absolute coordinates, so the cached list
   is not touched. */
static void paint_open_triangle(Orv3dGraph *g, int s, int x, int y)
{
    int h = half_diagonal(s);
    draw_procs.draw_line2(g, x - h, y + h, x + h, y + h);
    draw_procs.draw_line2(g, x - h, y + h, x, y - h);
    draw_procs.draw_line2(g, x + h, y + h, x, y - h);
}

static void paint_open_diamond(Orv3dGraph *g, int s, int x, int y)
{
    int h = half_diagonal(s);
    draw_procs.draw_line2(g, x - h, y, x, y - h);
    draw_procs.draw_line2(g, x, y - h, x + h, y);
    draw_procs.draw_line2(g, x + h, y, x, y + h);
    draw_procs.draw_line2(g, x, y + h, x - h, y);
}

static void paint_open_invert_triangle(Orv3dGraph *g, int s, int x, int y)
{
    int h = half_diagonal(s);
    draw_procs.draw_line2(g, x - h, y - h, x + h, y - h);
    draw_procs.draw_line2(g, x - h, y - h, x, y + h);
    draw_procs.draw_line2(g, x + h, y - h, x, y + h);
}

/* By shape 2 .. 16: the operation and the line width it sets (0 keeps the
 * current width, -1 the width of the symbol size). */
static const struct {
    /* The entries are indexed by shape, so their order must follow the ORV3D_SHAPE_ values;
       indices 0 and 1 draw nothing. */
    OrvMarkerPaint paint;
    int width;
} shape_table[17] = {
    {paint_nothing, 0},
    {paint_nothing, 0},
    {paint_dot, 0},
    {paint_box, 0},
    {paint_triangle, 0},
    {paint_diamond, 0},
    {paint_star, 1},
    {paint_vertical_line, -1},
    {paint_horizontal_line, -1},
    {paint_cross, -1},
    {paint_circle, 1},
    {paint_square, 1},
    {paint_invert_triangle, 0},
    {paint_diagonal_cross, -1},
    {paint_open_triangle, 0},
    {paint_open_diamond, 0},
    {paint_open_invert_triangle, 0},
};

/* Sets the line width as a side effect, so the returned operation has to be called before other
   code changes the line attributes. Colours are left to the caller. */
OrvMarkerPaint marker_painter(Orv3dGraph *g, const OrvSymbol *symbol)
{
    int shape, width;
    if (!symbol)
        return paint_nothing;
    shape = symbol->shape;
    if (shape < ORV3D_SHAPE_DOT || shape > ORV3D_SHAPE_OPEN_INVERT_TRIANGLE)
        return paint_nothing;
    width = shape_table[shape].width;
    /* Taken from symbol->size, which may differ from the size later passed to the operation, as in
       legend_entries. */
    if (width < 0)
        width = marker_line_width(symbol->size);
    if (width > 0 && draw_procs.set_line_attributes)
        draw_procs.set_line_attributes(g, width, 1, 2, 3);
    return shape_table[shape].paint;
}
