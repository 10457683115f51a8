#include "objects/axes.h"

#include "control/ctrlbase.h"
#include "control/errors.h"

namespace {

/* The axis names, which also resolve names in Item. */
const char* const kAxisNames[] = { "X", "Y", "Z", nullptr };
const int kAxisKinds[] = { ORV_OWNER_X_AXIS, ORV_OWNER_Y_AXIS, ORV_OWNER_Z_AXIS };

}  // namespace

CAxisCollection::CAxisCollection()
{
    for (CAxis& axis : m_axes)
        axis.SetLifetimeOwner(this);
    SetFixedItems({ &m_axes[0], &m_axes[1], &m_axes[2] });
}

void CAxisCollection::InitChildren(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart, int ownerKind)
{
    COrvCmdTarget::InitChildren(control, parent, chart, ownerKind);
    for (int i = 0; i < 3; ++i) {
        m_axes[i].InitChildren(control, control ? this : nullptr, chart, control ? kAxisKinds[i] : -1);
        std::string name(kAxisNames[i]);
        m_axes[i].SetName(std::wstring(name.begin(), name.end()));
    }
}

IDispatch* CAxisCollection::Item(const VARIANT* key)
{
    int error = 0;
    long index = VariantToIndex(m_control, key, &error, kAxisNames, FALSE);
    if (error)
        ThrowError(error);
    if (index == -1)
        return nullptr;
    if (index < 1 || index > 3)
        ThrowError(tqErrorNoSuchItem);
    return m_axes[index - 1].GetIDispatch(true);
}

ORV_OBJECT_INTERFACE_MAP(CAxisCollection, IID_IAxisCollection_Dual, DIID_IAxisCollection)

#define AXES_IID IID_IAxisCollection_Dual

ORV_DUAL_PARENT_GET(CAxisCollection::XAxisCollection, AXES_IID)

STDMETHODIMP CAxisCollection::XAxisCollection::get_Count(long* value)
{
    return OrvDualGetValue(m_owner, AXES_IID, value, [&] { return This()->GetCount(); });
}

STDMETHODIMP CAxisCollection::XAxisCollection::get_Item(VARIANT index, IAxis_Dual** value)
{
    return OrvDualGetObject(m_owner, AXES_IID, IID_IAxis_Dual, value, [&] { return This()->Item(&index); });
}

STDMETHODIMP CAxisCollection::XAxisCollection::get__Item(VARIANT index, IAxis_Dual** value)
{
    return get_Item(index, value);
}

STDMETHODIMP CAxisCollection::XAxisCollection::get__NewEnum(IUnknown** value)
{
    return OrvDualGetValue(m_owner, AXES_IID, value, [&] { return This()->GetNewEnum(); });
}
