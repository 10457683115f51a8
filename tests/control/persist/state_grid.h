/* A control's elevation data and a grid of known values to put in it. */
#ifndef ORV_TEST_STATE_GRID_H
#define ORV_TEST_STATE_GRID_H

#include "control/ctrl.h"
#include "objects/chartgroups.h"
#include "objects/data.h"

/* In each test file's own namespace, where `Elevation` names the function
 * and not the type library's coclass. */
namespace {

inline CData* Elevation(COrv3dCtrl* c) { return c->ChartGroups().Group().ElevationData(); }

/* Value (r, c) of a grid made with `base`. */
inline double GridValue(long r, long c, double base = 0.0) { return base + 10.0 * r + c; }

/* A grid of rows x columns holding GridValue(r, c, base). */
inline void Grid(CData* d, long rows, long columns, double base = 0.0)
{
    d->SetIsBatched(TRUE);
    d->SetRowCount(rows);
    d->SetColumnCount(columns);
    d->SetRowDelta(1, 1.0);
    d->SetColumnDelta(1, 1.0);
    for (long r = 1; r <= rows; ++r) {
        for (long c = 1; c <= columns; ++c)
            d->SetDataValue(r, c, GridValue(r, c, base));
    }
    d->SetIsBatched(FALSE);
}

}  // namespace

#endif
