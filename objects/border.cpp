#include "objects/border.h"

ORV_BEGIN_INTERFACE_MAP(CBorder, COrvCmdTarget)
    ORV_INTERFACE_PART(IID_IBorder_Dual, m_xDual)
    ORV_INTERFACE_PART(IID_ISupportErrorInfo, m_xErrorInfo)
    ORV_DISPATCH_INTERFACE(DIID_IBorder)
ORV_END_INTERFACE_MAP()
