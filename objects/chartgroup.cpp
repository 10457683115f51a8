#include "objects/chartgroup.h"

void CChartGroup::InitChildren(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart, int ownerKind)
{
    COrvCmdTarget::InitChildren(control, parent, chart, ownerKind);
    CCmdTarget* self = control ? this : nullptr;
    m_elevation.Init(control, self, chart, ownerKind, -1);
    m_rowLabels.Init(control, self, chart, ownerKind, ORV_INDEX_ROW_LABELS);
    m_columnLabels.Init(control, self, chart, ownerKind, ORV_INDEX_COLUMN_LABELS);
    m_styles.InitChildren(control, self, chart, ownerKind);
    if (control && chart)
        SyncChartStyles(FALSE);
}

void CChartGroup::SyncChartStyles(BOOL resetCounter)
{
    if (m_ownerKind == ORV_OWNER_CHART_GROUP)
        m_styles.SyncToEngine(resetCounter);
}

ORV_OBJECT_INTERFACE_MAP(CChartGroup, IID_IChartGroup_Dual, DIID_IChartGroup)

#define GROUP_IID IID_IChartGroup_Dual
ORV_DUAL_PARENT_GET(CChartGroup::XChartGroup, GROUP_IID)
ORV_DUAL_OBJECT_GET(CChartGroup::XChartGroup, GROUP_IID, Elevation, IElevation_Dual, IID_IElevation_Dual, GetElevation)
ORV_DUAL_OBJECT_GET(CChartGroup::XChartGroup, GROUP_IID, ColumnLabels, ILabelCollection_Dual,
                    IID_ILabelCollection_Dual, GetColumnLabels)
ORV_DUAL_OBJECT_GET(CChartGroup::XChartGroup, GROUP_IID, RowLabels, ILabelCollection_Dual, IID_ILabelCollection_Dual,
                    GetRowLabels)
ORV_DUAL_OBJECT_GET(CChartGroup::XChartGroup, GROUP_IID, Styles, IChartStyleCollection_Dual,
                    IID_IChartStyleCollection_Dual, GetStyles)
