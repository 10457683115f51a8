/*
 * entry_pick.c -- entry points of picking and coordinate mapping: window
 * points to data coordinates and indices, and back.
 */
#include "entry.h"

int Orv3dCoordToDataCoord(Orv3dGraph *chart, int x, int y, Orv3dDataCoordResult *result)
{
    if (!chart || !result)
        return ORV3D_REGION_NONE;
    return orv3d_coord_to_data_coord(chart, x, y, result);
}

int Orv3dCoordToDataIndex(Orv3dGraph *chart, int x, int y, Orv3dDataIndexResult *result)
{
    if (!chart || !result)
        return ORV3D_REGION_NONE;
    return orv3d_coord_to_data_index(chart, x, y, result);
}

void Orv3dDataCoordToCoord(Orv3dGraph *chart, double x, double y, double z, Orv3dDataCoordResult *result)
{
    if (chart && result)
        orv3d_data_coord_to_coord(chart, x, y, z, result);
}

void Orv3dDataIndexToCoord(Orv3dGraph *chart, int row, int column, Orv3dDataIndexResult *result)
{
    if (chart && result)
        orv3d_data_index_to_coord(chart, row, column, result);
}
