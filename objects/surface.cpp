#include "objects/surface.h"

#include <climits>

#include "classlib/propexchange.h"

namespace {

const OrvTableProp kSurfaceProps[] = {
    { L"IsSolid", L"IsSolid", SOLID_SURFACE, ORV_PROP_BOOL, 0, 0, 0 },
    { L"IsRowMeshShowing", L"IsRowMeshShowing", XMESH_SHOW, ORV_PROP_BOOL, 1, 0, 0 },
    { L"IsColumnMeshShowing", L"IsColumnMeshShowing", YMESH_SHOW, ORV_PROP_BOOL, 1, 0, 0 },
    /* The engine would take a negative filter as 0 (automatic). */
    { L"RowMeshFilter", L"RowMeshFilter", XMESH_FILTER, ORV_PROP_LONG, 1, 0, LONG_MAX },
    { L"ColumnMeshFilter", L"ColumnMeshFilter", YMESH_FILTER, ORV_PROP_LONG, 1, 0, LONG_MAX },
};

}  // namespace

CSurface::CSurface() : COrvPropTableObject(kSurfaceProps, L"Surface") {}

void CSurface::PropExchange(CPropExchange* px)
{
    if (!px->IsLoading() || px->IsResetting()) {
        m_filtersLoaded = false;
        COrvPropTableObject::PropExchange(px);
        return;
    }
    for (int i = 0; i < 3; ++i) {
        BOOL value = FALSE;
        PX_Bool(px, kSurfaceProps[i].exchangeName, value, kSurfaceProps[i].def != 0.0);
        SetBool(i, value);
    }
    /* Set now (the setter's check fails a bad value here), and kept as the
     * state holds them for the end of the load. */
    for (int i = 3; i < 5; ++i) {
        long value = 0;
        PX_Long(px, kSurfaceProps[i].exchangeName, value, (long)kSurfaceProps[i].def);
        SetLong(i, value);
        m_loadedFilters[i - 3] = value;
    }
    m_filtersLoaded = true;
}

void CSurface::ApplyLoadedFilters()
{
    if (!m_filtersLoaded)
        return;
    m_filtersLoaded = false;
    /* A filter the engine took whole when it was set stays: set again over
     * the loaded data the engine would cut it to that data's counts (to 0
     * over an empty grid), which the state did not hold. */
    for (int i = 3; i < 5; ++i)
        if (GetLong(i) != m_loadedFilters[i - 3])
            SetLong(i, m_loadedFilters[i - 3]);
}

ORV_OBJECT_INTERFACE_MAP(CSurface, IID_ISurface_Dual, DIID_ISurface)

#define SURFACE_IID IID_ISurface_Dual
ORV_DUAL_PARENT_GET(CSurface::XSurface, SURFACE_IID)
ORV_DUAL_BOOL_PROPERTY(CSurface::XSurface, SURFACE_IID, IsSolid, GetIsSolid, SetIsSolid)
ORV_DUAL_BOOL_PROPERTY(CSurface::XSurface, SURFACE_IID, IsRowMeshShowing, GetIsRowMeshShowing, SetIsRowMeshShowing)
ORV_DUAL_BOOL_PROPERTY(CSurface::XSurface, SURFACE_IID, IsColumnMeshShowing, GetIsColumnMeshShowing,
                       SetIsColumnMeshShowing)
ORV_DUAL_VALUE_PROPERTY(CSurface::XSurface, SURFACE_IID, RowMeshFilter, long, long, GetRowMeshFilter,
                        SetRowMeshFilter)
ORV_DUAL_VALUE_PROPERTY(CSurface::XSurface, SURFACE_IID, ColumnMeshFilter, long, long, GetColumnMeshFilter,
                        SetColumnMeshFilter)
