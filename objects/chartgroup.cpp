#include "objects/chartgroup.h"

#include "classlib/propexchange.h"
#include "control/ctrlbase.h"
#include "control/enumcheck.h"
#include "control/errors.h"

CChartGroup* CChartGroup::FromDispatch(IDispatch* dispatch)
{
    return OrvOwnObjectOf<CChartGroup, IChartGroup_Dual>(dispatch, IID_IChartGroup_Dual, &CChartGroup::m_xDual);
}

CChartGroup::~CChartGroup()
{
    for (CData* data : { m_elevationData, m_contourData }) {
        if (!data)
            continue;
        data->Init(nullptr, nullptr, nullptr, -1, -1);
        data->GetIDispatch(false)->Release();
    }
}

void CChartGroup::InitChildren(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart, int ownerKind)
{
    COrvCmdTarget::InitChildren(control, parent, chart, ownerKind);
    CCmdTarget* self = control ? this : nullptr;
    bool fresh = false;
    if (control) {
        if (!m_elevationData) {
            m_elevationData = new CData;
            fresh = true;
        }
        if (!m_contourData)
            m_contourData = new CData;
    }
    if (m_elevationData)
        m_elevationData->Init(control, self, chart, ORV_OWNER_ELEVATION, -1);
    if (m_contourData)
        m_contourData->Init(control, self, chart, ORV_OWNER_CONTOUR_DATA, -1);
    m_elevation.Init(control, self, chart, ownerKind, -1);
    m_contour.InitChildren(control, self, chart, ownerKind);
    m_rowLabels.Init(control, self, chart, ownerKind, ORV_INDEX_ROW_LABELS);
    m_columnLabels.Init(control, self, chart, ownerKind, ORV_INDEX_COLUMN_LABELS);
    m_styles.InitChildren(control, self, chart, ownerKind);
    /* A new chart shows the sample surface, loaded or not. */
    if (fresh && chart)
        m_elevationData->SetDefaultData();
    if (control && chart)
        SyncChartStyles(FALSE);
}

void CChartGroup::SyncChartStyles(BOOL resetCounter)
{
    if (m_ownerKind == ORV_OWNER_CHART_GROUP)
        m_styles.SyncToEngine(resetCounter);
}

short CChartGroup::GetChartType()
{
    short type = 0;
    GetShortValue(TYPE, &type);
    return type;
}

void CChartGroup::SetChartType(long type)
{
    CallControl(type, ORV_ENUM_CHART_TYPE, TRUE);
    SetValue(TYPE, (short)type);
}

void CChartGroup::ReplaceData(CData*& held, int ownerKind, IDispatch* data)
{
    if (!data) {
        if (held)
            held->Reset();
        return;
    }
    CData* taken = CData::FromDispatch(data);
    if (taken == held)
        return;
    /* One object feeds one engine resource: an object bound elsewhere, and
     * point data as contour data, are refused. */
    if (!taken || taken->GetParentTarget() || taken->GetControl() ||
        (ownerKind == ORV_OWNER_CONTOUR_DATA && taken->GetLayout() == 3))
        ThrowError(tqErrorInvalidValue);
    taken->GetIDispatch(true);
    taken->Init(m_control, this, m_graph, ownerKind, -1);
    try {
        taken->ApplyToChart();
    } catch (...) {
        /* The held object is still the one attached. */
        taken->Init(nullptr, nullptr, nullptr, -1, -1);
        taken->GetIDispatch(false)->Release();
        throw;
    }
    CData* old = held;
    held = taken;
    if (old) {
        old->Init(nullptr, nullptr, nullptr, -1, -1);
        old->GetIDispatch(false)->Release();
    }
}

ORV_OBJECT_INTERFACE_MAP(CChartGroup, IID_IChartGroup_Dual, DIID_IChartGroup)

#define GROUP_IID IID_IChartGroup_Dual
ORV_DUAL_PARENT_GET(CChartGroup::XChartGroup, GROUP_IID)
ORV_DUAL_VALUE_PROPERTY(CChartGroup::XChartGroup, GROUP_IID, ChartType, ChartTypeConstants, long, GetChartType,
                        SetChartType)
ORV_DUAL_VALUE_PROPERTY(CChartGroup::XChartGroup, GROUP_IID, _ChartType, ChartTypeConstants, long, GetChartType,
                        SetChartType)
ORV_DUAL_OBJECT_GET(CChartGroup::XChartGroup, GROUP_IID, Elevation, IElevation_Dual, IID_IElevation_Dual, GetElevation)
ORV_DUAL_OBJECT_GET(CChartGroup::XChartGroup, GROUP_IID, Contour, IContour_Dual, IID_IContour_Dual, GetContour)
ORV_DUAL_OBJECT_GET(CChartGroup::XChartGroup, GROUP_IID, ElevationData, IPlexaData_Dual, IID_IPlexaData_Dual,
                    GetElevationDataDispatch)
ORV_DUAL_OBJECT_GET(CChartGroup::XChartGroup, GROUP_IID, ContourData, IPlexaData_Dual, IID_IPlexaData_Dual,
                    GetContourDataDispatch)
ORV_DUAL_OBJECT_GET(CChartGroup::XChartGroup, GROUP_IID, ColumnLabels, ILabelCollection_Dual,
                    IID_ILabelCollection_Dual, GetColumnLabels)
ORV_DUAL_OBJECT_GET(CChartGroup::XChartGroup, GROUP_IID, RowLabels, ILabelCollection_Dual, IID_ILabelCollection_Dual,
                    GetRowLabels)
ORV_DUAL_OBJECT_GET(CChartGroup::XChartGroup, GROUP_IID, Styles, IChartStyleCollection_Dual,
                    IID_IChartStyleCollection_Dual, GetStyles)

namespace {

/* A dual data set: a null pointer fails through the vtable; through
 * IDispatch it is Nothing, which empties the held object. */
template <class Setter>
HRESULT PutDataRef(CChartGroup* group, IPlexaData_Dual* value, Setter set)
{
    if (!value) {
        if (!group->IsInsideDispatch())
            return E_FAIL;
        return OrvDualGuard(group, GROUP_IID, [&] { set(nullptr); });
    }
    IDispatch* dispatch = nullptr;
    HRESULT hr = value->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch));
    if (FAILED(hr))
        return hr;
    hr = OrvDualGuard(group, GROUP_IID, [&] { set(dispatch); });
    dispatch->Release();
    return hr;
}

}  // namespace

STDMETHODIMP CChartGroup::XChartGroup::putref_ElevationData(IPlexaData_Dual* value)
{
    return PutDataRef(This(), value, [&](IDispatch* d) { This()->SetElevationData(d); });
}

STDMETHODIMP CChartGroup::XChartGroup::putref_ContourData(IPlexaData_Dual* value)
{
    return PutDataRef(This(), value, [&](IDispatch* d) { This()->SetContourData(d); });
}
