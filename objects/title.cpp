#include "objects/title.h"

ORV_BEGIN_INTERFACE_MAP(CTitle, COrvCmdTarget)
    ORV_INTERFACE_PART(IID_ITitle_Dual, m_xDual)
    ORV_INTERFACE_PART(IID_ISupportErrorInfo, m_xErrorInfo)
    ORV_DISPATCH_INTERFACE(DIID_ITitle)
ORV_END_INTERFACE_MAP()
