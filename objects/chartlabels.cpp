#include "objects/chartlabels.h"

ORV_BEGIN_INTERFACE_MAP(CChartLabelCollection, COrvCmdTarget)
    ORV_INTERFACE_PART(IID_IChartLabelCollection_Dual, m_xDual)
    ORV_INTERFACE_PART(IID_ISupportErrorInfo, m_xErrorInfo)
    ORV_DISPATCH_INTERFACE(DIID_IChartLabelCollection)
ORV_END_INTERFACE_MAP()
