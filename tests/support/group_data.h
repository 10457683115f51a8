// Gives a chart group a new data object filled by `fill`, as its elevation
// or its contour data (the group then holds the one reference).
#ifndef PLEXA_TESTS_GROUP_DATA_H
#define PLEXA_TESTS_GROUP_DATA_H

#include "objects/chartgroup.h"

inline void Give(CChartGroup& group, bool elevation, void (*fill)(CData*))
{
    auto* d = static_cast<CData*>(CData::Create());
    fill(d);
    if (elevation)
        group.SetElevationData(d->GetIDispatch(false));
    else
        group.SetContourData(d->GetIDispatch(false));
    d->ExternalRelease();
}

#endif
