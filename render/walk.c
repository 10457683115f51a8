/* The back-to-front walk over the cells of the visible grid. */
#include "painter_order.h"

#include "graph.h"

/* Visits the grid cells from the outer bounds inwards and hands each one to the installed painter,
   so that later cells cover earlier ones. walk_cells reads the bounds and eye flags from the
   graph, which must be set beforehand, and walks four quadrants, then the eye's column and row,
   then the cell where they cross. The code passed along, 1 to 9, tells the painter which part a
   cell belongs to. With no painter installed the walk does nothing. */
OrvCellPainter current_cell_painter = NULL;

static void paint(Orv3dGraph *g, int i, int j, int code)
{
    if (current_cell_painter)
        current_cell_painter(g, i, j, code);
}

/* Both ends are included and only the sign of step counts. A start already past the end paints
   nothing. */
void walk_row(Orv3dGraph *g, int y, int x_from, int x_to, int step, int code)
{
    int x;
    if (step > 0) {
        for (x = x_from; x <= x_to; x++)
            paint(g, x, y, code);
    } else if (step < 0) {
        for (x = x_from; x >= x_to; x--)
            paint(g, x, y, code);
    }
}

void walk_column(Orv3dGraph *g, int x, int y_from, int y_to, int step, int code)
{
    int y;
    if (step > 0) {
        for (y = y_from; y <= y_to; y++)
            paint(g, x, y, code);
    } else if (step < 0) {
        for (y = y_from; y >= y_to; y--)
            paint(g, x, y, code);
    }
}

/* True while v has not passed the end bound in the direction of step. */
static int within(int v, int to, int step)
{
    /* A zero step gives 0, so a loop built on this test cannot run forever. */
    return step > 0 ? v <= to : (step < 0 ? v >= to : 0);
}

void walk_quadrant_by_x(Orv3dGraph *g, int x_from, int x_to, int x_step,
                        int y_from, int y_to, int y_step, int code)
{
    int x;
    if (x_step == 0 || y_step == 0)
        return;
    /* Finishes a whole column before moving to the next x; walk_quadrant_by_y does the same with
       rows. */
    for (x = x_from; within(x, x_to, x_step); x += x_step > 0 ? 1 : -1)
        walk_column(g, x, y_from, y_to, y_step, code);
}

void walk_quadrant_by_y(Orv3dGraph *g, int x_from, int x_to, int x_step,
                        int y_from, int y_to, int y_step, int code)
{
    int y;
    if (x_step == 0 || y_step == 0)
        return;
    for (y = y_from; within(y, y_to, y_step); y += y_step > 0 ? 1 : -1)
        walk_row(g, y, x_from, x_to, x_step, code);
}

void walk_cells(Orv3dGraph *g)
{
    const int *b = g->painter_bounds;
    int ex = b[PB_EX], ey = b[PB_EY], fx = b[PB_FX], lx = b[PB_LX], hx = b[PB_HX], tx = b[PB_TX];
    int fy = b[PB_FY], ly = b[PB_LY], hy = b[PB_HY], ty = b[PB_TY];
    /* Only the low four flag bits are compared, and as a whole, so the walk goes by x only when
       one of the two y flags stands alone. */
    int off = g->eye_flags & 15;
    void (*quadrant)(Orv3dGraph *, int, int, int, int, int, int, int) =
        (off == ORV3D_EYE_YHIGH || off == ORV3D_EYE_YLOW) ? walk_quadrant_by_x : walk_quadrant_by_y;
    /* A difference of 2 leaves exactly one index in between, as 3 and 5 leave 4. Otherwise the
       quadrants have no gap for a separate column or row. */
    int column = hx == lx + 2, row = hy == ly + 2;

    quadrant(g, tx, hx, -1, ty, hy, -1, 6);
    quadrant(g, tx, hx, -1, fy, ly, 1, 7);
    quadrant(g, fx, lx, 1, ty, hy, -1, 8);
    quadrant(g, fx, lx, 1, fy, ly, 1, 9);
    if (column) {
        walk_column(g, ex, ty, hy, -1, 2);
        walk_column(g, ex, fy, ly, 1, 3);
    }
    if (row) {
        walk_row(g, ey, tx, hx, -1, 4);
        walk_row(g, ey, fx, lx, 1, 5);
        /* Painted last, and only when both a column and a row were left out of the quadrants. */
        if (column)
            paint(g, ex, ey, 1);
    }
}
