#include "objects/chartarea.h"

ORV_BEGIN_INTERFACE_MAP(CChartArea, COrvCmdTarget)
    ORV_INTERFACE_PART(IID_IChartArea_Dual, m_xDual)
    ORV_INTERFACE_PART(IID_ISupportErrorInfo, m_xErrorInfo)
    ORV_DISPATCH_INTERFACE(DIID_IChartArea)
ORV_END_INTERFACE_MAP()
