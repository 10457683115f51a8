#include "objects/surface.h"

#include <climits>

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
