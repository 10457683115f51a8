#include "objects/actionmaps.h"

ORV_BEGIN_INTERFACE_MAP(CActionMapCollection, COrvCmdTarget)
    ORV_INTERFACE_PART(IID_IActionMapCollection_Dual, m_xDual)
    ORV_INTERFACE_PART(IID_ISupportErrorInfo, m_xErrorInfo)
    ORV_DISPATCH_INTERFACE(DIID_IActionMapCollection)
ORV_END_INTERFACE_MAP()

void CActionMapCollection::Init(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart, int ownerKind)
{
    COrvCmdTarget::Init(control, parent, chart, ownerKind, ORV_INDEX_NONE);
}
