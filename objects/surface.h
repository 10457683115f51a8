/* CSurface: how a surface chart draws its surface (the solid skirt, the
 * mesh lines along rows and columns and how many grid lines lie between
 * two drawn mesh lines), embedded by value in the chart area.  It keeps no
 * values of its own: each property is one engine resource with a fixed id.
 * A negative mesh filter is refused with tqErrorOutOfRange (2).
 *
 * The engine holds a mesh filter to the data it holds when the filter is
 * set, and a chart's surface is loaded before its data: a load keeps the
 * filters it read and sets them once more when the whole chart has loaded
 * (ApplyLoadedFilters), so that they meet the data they were saved with. */
#ifndef ORV_OBJECTS_SURFACE_H
#define ORV_OBJECTS_SURFACE_H

#include "objects/dualmember.h"
#include "objects/proptable.h"

class CSurface : public COrvPropTableObject {
    ORV_DECLARE_INTERFACE_MAP()
public:
    CSurface();
    const IID* GetDispatchIID() const override { return &IID_ISurface_Dual; }

    BOOL GetIsSolid() { return GetBool(0); }
    void SetIsSolid(BOOL value) { SetBool(0, value); }
    BOOL GetIsRowMeshShowing() { return GetBool(1); }
    void SetIsRowMeshShowing(BOOL value) { SetBool(1, value); }
    BOOL GetIsColumnMeshShowing() { return GetBool(2); }
    void SetIsColumnMeshShowing(BOOL value) { SetBool(2, value); }
    long GetRowMeshFilter() { return GetLong(3); }
    void SetRowMeshFilter(long value) { SetLong(3, value); }
    long GetColumnMeshFilter() { return GetLong(4); }
    void SetColumnMeshFilter(long value) { SetLong(4, value); }

    void PropExchange(CPropExchange* px) override;
    /* The filters the last load read, set again (once) now that the data
     * they go with is there. */
    void ApplyLoadedFilters();

    class XSurface : public COrvDualPart<ISurface_Dual> {
        ORV_DUAL_OWNER(XSurface, ISurface_Dual, CSurface)
        ORV_DUAL_DECLARE_PARENT()
        ORV_DUAL_DECLARE_PROPERTY(IsSolid, VARIANT_BOOL)
        ORV_DUAL_DECLARE_PROPERTY(IsRowMeshShowing, VARIANT_BOOL)
        ORV_DUAL_DECLARE_PROPERTY(IsColumnMeshShowing, VARIANT_BOOL)
        ORV_DUAL_DECLARE_PROPERTY(RowMeshFilter, long)
        ORV_DUAL_DECLARE_PROPERTY(ColumnMeshFilter, long)
    };

private:
    bool m_filtersLoaded = false;
    long m_loadedFilters[2] = { 1, 1 };

    ORV_OBJECT_PARTS(XSurface)
};

#endif
