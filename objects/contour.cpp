/*
 * Switches contour lines and zone fills in the engine and passes binding, persistence and default
 * checks on to the embedded levels and styles. None of the three settings is cached: each getter
 * asks the engine and each setter writes to it. The exchange visits the levels and styles first
 * and the contour's own properties after them.
 */
#include "objects/contour.h"

#include "classlib/propexchange.h"
#include "control/enumcheck.h"
#include "control/namedwriter.h"

void CContour::InitChildren(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart, int ownerKind)
{
    COrvCmdTarget::InitChildren(control, parent, chart, ownerKind);
    // With a null control the members get a null parent too, so they do not keep pointing at a
    // contour that is no longer bound.
    CCmdTarget* self = control ? this : nullptr;
    m_levels.Init(control, self, chart, ownerKind, -1);
    m_styles.InitChildren(control, self, chart, ownerKind);
}

BOOL CContour::GetIsContoured()
{
    long value = 0;
    GetValue(DRAW_CONTOURS, &value);
    return value != 0;
}

void CContour::SetIsContoured(BOOL on) { SetValueLong(DRAW_CONTOURS, on ? 1 : 0); }

BOOL CContour::GetIsZoned()
{
    long value = 0;
    GetValue(DRAW_ZONES, &value);
    return value != 0;
}

void CContour::SetIsZoned(BOOL on) { SetValueLong(DRAW_ZONES, on ? 1 : 0); }

short CContour::GetZoneMethod()
{
    short value = 0;
    GetShortValue(ZONE_METHOD, &value);
    return value;
}

void CContour::SetZoneMethod(long method)
{
    // Raises for a value outside the enum before the cast below can hide it: 65536 cut to a short
    // would be 0 and pass as tq3dZoneContours.
    CallControl(method, ORV_ENUM_ZONE_METHOD, TRUE);
    SetValue(ZONE_METHOD, (short)method);
}

void CContour::PropExchange(CPropExchange* px)
{
    m_levels.PropExchange(px);
    m_styles.PropExchange(px);
    bool loading = px->IsLoading() != FALSE;
    // While loading, the engine is not asked; the locals only give the exchange something to fill.
    BOOL contoured = loading ? FALSE : GetIsContoured();
    BOOL zoned = loading ? FALSE : GetIsZoned();
    short method = loading ? 0 : GetZoneMethod();
    PX_Bool(px, L"IsContoured", contoured, FALSE);
    PX_Bool(px, L"IsZoned", zoned, FALSE);
    PX_Short(px, L"ZoneMethod", method, 0);
    // Applied once all three are read, so an exception during these reads leaves the three
    // settings as they were.
    if (loading) {
        SetIsContoured(contoured);
        SetIsZoned(zoned);
        SetZoneMethod(method);
    }
}

BOOL CContour::IsDefault()
{
    return !GetIsContoured() && !GetIsZoned() && GetZoneMethod() == 0 && m_levels.IsDefault() &&
           m_styles.IsDefault();
}

void CContour::WriteNamedProperties(COrvWriterContext& tree)
{
    WriteNamedBool(tree, L"IsContoured", GetIsContoured(), FALSE);
    WriteNamedBool(tree, L"IsZoned", GetIsZoned(), FALSE);
    WriteEnumZoneMethod(tree, L"ZoneMethod", GetZoneMethod(), 0);
    SaveChildToBag(tree, L"Levels", &m_levels);
    SaveChildToBag(tree, L"Styles", &m_styles);
}

ORV_OBJECT_INTERFACE_MAP(CContour, IID_IContour_Dual, DIID_IContour)

#define CONTOUR_IID IID_IContour_Dual
#define CONTOUR_PART CContour::XContour

ORV_DUAL_PARENT_GET(CONTOUR_PART, CONTOUR_IID)
ORV_DUAL_BOOL_PROPERTY(CONTOUR_PART, CONTOUR_IID, IsContoured, GetIsContoured, SetIsContoured)
ORV_DUAL_BOOL_PROPERTY(CONTOUR_PART, CONTOUR_IID, IsZoned, GetIsZoned, SetIsZoned)
ORV_DUAL_VALUE_PROPERTY(CONTOUR_PART, CONTOUR_IID, ZoneMethod, ZoneMethodConstants, long, GetZoneMethod,
                        SetZoneMethod)
ORV_DUAL_OBJECT_GET(CONTOUR_PART, CONTOUR_IID, Levels, IContourLevels_Dual, IID_IContourLevels_Dual, GetLevels)
ORV_DUAL_OBJECT_GET(CONTOUR_PART, CONTOUR_IID, Styles, IContourStyleCollection_Dual,
                    IID_IContourStyleCollection_Dual, GetStyles)
