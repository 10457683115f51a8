#include "objects/interior.h"

ORV_BEGIN_INTERFACE_MAP(CInterior, COrvCmdTarget)
    ORV_INTERFACE_PART(IID_IInterior_Dual, m_xDual)
    ORV_INTERFACE_PART(IID_ISupportErrorInfo, m_xErrorInfo)
    ORV_DISPATCH_INTERFACE(DIID_IInterior)
ORV_END_INTERFACE_MAP()
