#include "objects/legend.h"

void CLegend::InitChildren(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart, int ownerKind)
{
    COrvCmdTarget::InitChildren(control, parent, chart, ownerKind);
    CCmdTarget* self = control ? this : nullptr;
    m_labels.Init(control, self, chart, ownerKind, ORV_INDEX_LEGEND_LABELS);
    m_text.Init(control, self, chart, ownerKind, ORV_INDEX_LEGEND_TITLE);
}

ORV_OBJECT_INTERFACE_MAP(CLegend, IID_ILegend_Dual, DIID_ILegend)

ORV_DUAL_OBJECT_GET(CLegend::XLegend, IID_ILegend_Dual, Labels, ILabelCollection_Dual, IID_ILabelCollection_Dual,
                    GetLabels)
ORV_DUAL_OBJECT_GET(CLegend::XLegend, IID_ILegend_Dual, Text, ILabel_Dual, IID_ILabel_Dual, GetText)
