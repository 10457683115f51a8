#include "objects/chartgroups.h"

ORV_BEGIN_INTERFACE_MAP(CChartGroupCollection, COrvCmdTarget)
    ORV_INTERFACE_PART(IID_IChartGroupCollection_Dual, m_xDual)
    ORV_INTERFACE_PART(IID_ISupportErrorInfo, m_xErrorInfo)
    ORV_DISPATCH_INTERFACE(DIID_IChartGroupCollection)
ORV_END_INTERFACE_MAP()
