/*
 * data_block.c -- value blocks that grid data sets share with whoever
 * filled them, so that a chart's grid and the object that keeps its
 * values hold one copy between them.
 */
#include "orv3d_data.h"

#include <stdlib.h>

/* A value block is one allocation, a header followed by doubles, that lives until its last holder
   releases it. Init gives the caller the first hold. Sharing the block with a grid adds a second
   and points the grid's rows into it, so each side releases its own. The typedef stops the build
   if the struct outgrows the space reserved ahead of the values. */
typedef char header_fits[sizeof(Orv3dValueBlock) <= ORV3D_VALUE_BLOCK_HEADER ? 1 : -1];

Orv3dValueBlock *orv3d_value_block_init(void *memory, size_t count)
{
    Orv3dValueBlock *block = (Orv3dValueBlock *)memory;
    if (!block)
        return NULL;
    block->holders = 1;
    block->count = count;
    /* The memory must come from malloc or its kin, since the last release passes it to free. */
    block->values = (double *)((char *)memory + ORV3D_VALUE_BLOCK_HEADER);
    return block;
}

void orv3d_value_block_hold(Orv3dValueBlock *block)
{
    if (block)
        block->holders++;
}

void orv3d_value_block_release(Orv3dValueBlock *block)
{
    if (block && --block->holders <= 0)
        free(block);
}

Orv3dValueBlock *Orv3dGridValueBlock(const Orv3dData *data)
{
    if (!data)
        return NULL;
    if (data->type == ORV3D_DATA_GRID)
        return data->grid.block;
    if (data->type == ORV3D_DATA_IRGRID)
        return data->irgrid.block;
    return NULL;
}

int Orv3dShareGridValues(Orv3dData *data, Orv3dValueBlock *block)
{
    double **rows;
    Orv3dValueBlock **held;
    int nx, ny, ix;

    if (!data || !block || !block->values)
        return 0;
    if (data->type == ORV3D_DATA_GRID) {
        rows = data->grid.values;
        nx = data->grid.nx;
        ny = data->grid.ny;
        held = &data->grid.block;
    } else if (data->type == ORV3D_DATA_IRGRID) {
        rows = data->irgrid.values;
        nx = data->irgrid.nx;
        ny = data->irgrid.ny;
        held = &data->irgrid.block;
    } else {
        return 0;
    }
    if (!rows || nx < 1 || ny < 1 || (unsigned long long)nx * (unsigned long long)ny != block->count)
        return 0;
    if (*held == block)
        return 1;
    orv3d_value_block_hold(block);
    for (ix = 0; ix < nx; ix++) {
        /* Without a block each row is its own allocation; with one, rows point inside it and can't
           be freed singly. */
        if (!*held)
            free(rows[ix]);
        /* With ny = 4, column 2 starts at value 8. */
        rows[ix] = block->values + (size_t)ix * (size_t)ny;
    }
    orv3d_value_block_release(*held);
    *held = block;
    return 1;
}
