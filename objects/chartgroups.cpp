/*
 * Binds the embedded chart group to the control and publishes the one-item collection over COM.
 * Binding hands the control and chart down to the group and then syncs its chart styles; the
 * members of the dual part run through the OrvDual helpers back into the collection. A text key
 * gets a null result and no error.
 */
#include "objects/chartgroups.h"

void CChartGroupCollection::InitChildren(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart,
                                         int ownerKind)
{
    COrvCmdTarget::InitChildren(control, parent, chart, ownerKind);
    // Detaching (null control) also clears the group's parent and gives it owner kind -1.
    m_group.InitChildren(control, control ? this : nullptr, chart, control ? ORV_OWNER_CHART_GROUP : -1);
    if (control && chart)
        SyncChartStyles(FALSE);
}

void CChartGroupCollection::SyncChartStyles(BOOL resetCounter) { m_group.SyncChartStyles(resetCounter); }

IDispatch* CChartGroupCollection::ItemNotFound(const VARIANT* key)
{
    const VARIANT* v = key;
    if (v && V_VT(v) == (VT_VARIANT | VT_BYREF) && V_VARIANTREF(v))
        v = V_VARIANTREF(v);
    // The test looks through one by-reference VARIANT level; a key that is not text reaches the
    // base in the form it arrived.
    if (v && (V_VT(v) == VT_BSTR || V_VT(v) == (VT_BSTR | VT_BYREF)))
        return nullptr;
    return COrvCollectionBase::ItemNotFound(key);
}

ORV_OBJECT_INTERFACE_MAP(CChartGroupCollection, IID_IChartGroupCollection_Dual, DIID_IChartGroupCollection)

#define GROUPS_IID IID_IChartGroupCollection_Dual

ORV_DUAL_PARENT_GET(CChartGroupCollection::XChartGroupCollection, GROUPS_IID)

STDMETHODIMP CChartGroupCollection::XChartGroupCollection::get_Count(long* value)
{
    return OrvDualGetValue(m_owner, GROUPS_IID, value, [&] { return This()->GetCount(); });
}

STDMETHODIMP CChartGroupCollection::XChartGroupCollection::get_Item(VARIANT index, IChartGroup_Dual** value)
{
    return OrvDualGetObject(m_owner, GROUPS_IID, IID_IChartGroup_Dual, value, [&] { return This()->GetItem(&index); });
}

STDMETHODIMP CChartGroupCollection::XChartGroupCollection::get__Item(VARIANT index, IChartGroup_Dual** value)
{
    return get_Item(index, value);
}

STDMETHODIMP CChartGroupCollection::XChartGroupCollection::get__NewEnum(IUnknown** value)
{
    return OrvDualGetValue(m_owner, GROUPS_IID, value, [&] { return This()->GetNewEnum(); });
}
