#include "objects/title.h"

void CTitle::InitChildren(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart, int ownerKind)
{
    COrvCmdTarget::InitChildren(control, parent, chart, ownerKind);
    m_text.Init(control, control ? this : nullptr, chart, ownerKind, -1);
}

ORV_OBJECT_INTERFACE_MAP(CTitle, IID_ITitle_Dual, DIID_ITitle)

ORV_DUAL_OBJECT_GET(CTitle::XTitle, IID_ITitle_Dual, Text, ILabel_Dual, IID_ILabel_Dual, GetText)
