/*
 * entry_pickseam.c -- STAND-IN: the picking workers until the picking
 * module exists.  They answer with the empty results (no data under the
 * point, region none).  Delete this file when the real workers are built
 * under the same names.
 */
#include "entry.h"

int orv3d_coord_to_data_coord(Orv3dGraph *chart, int x, int y, Orv3dDataCoordResult *result)
{
    (void)chart;
    result->x_pixel = x;
    result->y_pixel = y;
    result->x = result->y = result->z = 1e308;
    return ORV3D_REGION_NONE;
}

int orv3d_coord_to_data_index(Orv3dGraph *chart, int x, int y, Orv3dDataIndexResult *result)
{
    (void)chart;
    result->x_pixel = x;
    result->y_pixel = y;
    result->row = result->column = -1;
    result->distance = 0;
    return ORV3D_REGION_NONE;
}

void orv3d_data_coord_to_coord(Orv3dGraph *chart, double x, double y, double z, Orv3dDataCoordResult *result)
{
    (void)chart;
    result->x = x;
    result->y = y;
    result->z = z;
    result->x_pixel = result->y_pixel = -1;
}

void orv3d_data_index_to_coord(Orv3dGraph *chart, int row, int column, Orv3dDataIndexResult *result)
{
    (void)chart;
    result->row = row;
    result->column = column;
    result->x_pixel = result->y_pixel = -1;
    result->distance = 0;
}
