#include "objects/legend.h"

ORV_BEGIN_INTERFACE_MAP(CLegend, COrvCmdTarget)
    ORV_INTERFACE_PART(IID_ILegend_Dual, m_xDual)
    ORV_INTERFACE_PART(IID_ISupportErrorInfo, m_xErrorInfo)
    ORV_DISPATCH_INTERFACE(DIID_ILegend)
ORV_END_INTERFACE_MAP()
