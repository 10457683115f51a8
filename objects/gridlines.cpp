#include "objects/gridlines.h"

#include "classlib/propexchange.h"
#include "control/ctrlbase.h"
#include "control/namedwriter.h"
#include "control/version.h"

namespace {

enum { PROP_PLANE_MASK, PROP_LINE_STYLE };

/* A line record the engine has never been given. */
const OrvLineRecord kFreshGridLine = { 2, -1, 1 };

/* The engine's line record. */
struct GridLineRecord {
    int32_t pattern;
    int32_t color;
    int32_t width;
};

}  // namespace

CGridLines::CGridLines() { m_style.SetLifetimeOwner(this); }

int CGridLines::MapOwnerKind(int ownerKind)
{
    static const int kKinds[] = { ORV_OWNER_X_AXIS, ORV_OWNER_Y_AXIS, ORV_OWNER_Z_AXIS };
    return OrvMapKey(kKinds, 3, ownerKind);
}

WORD CGridLines::LookupResourceId(int property, int row, int column)
{
    static const WORD kIds[] = { XGRID_LINES,      YGRID_LINES,      ZGRID_LINES,
                                 XGRID_LINE_STYLE, YGRID_LINE_STYLE, ZGRID_LINE_STYLE };
    static const OrvResourceTable kTable = { kIds, 2, 3, 0 };
    return OrvLookupResource(kTable, property, row, column);
}

void CGridLines::InitChildren(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart, int ownerKind)
{
    COrvCmdTarget::InitChildren(control, parent, chart, ownerKind);
    m_style.Init(control, this, chart, ownerKind, ORV_STYLE_GRID_LINE);
}

short CGridLines::GetPlaneMask()
{
    short mask = 0;
    GetShortValue(GetResourceId(PROP_PLANE_MASK, m_ownerKind, m_ownerIndex, TRUE), &mask);
    return mask;
}

void CGridLines::SetPlaneMask(short mask)
{
    SetValue(GetResourceId(PROP_PLANE_MASK, m_ownerKind, m_ownerIndex, TRUE), mask);
}

BOOL CGridLines::GetOnPlane(int plane) { return (GetPlaneMask() & plane) ? TRUE : FALSE; }

void CGridLines::SetOnPlane(int plane, BOOL on)
{
    short mask = GetPlaneMask();
    if (((mask & plane) != 0) == (on != FALSE))
        return;
    SetPlaneMask((short)(on ? (mask | plane) : (mask & ~plane)));
}

int CGridLines::OwnPlanes()
{
    switch (m_ownerKind) {
    case ORV_OWNER_X_AXIS: return ORV_PLANE_XY | ORV_PLANE_XZ;
    case ORV_OWNER_Y_AXIS: return ORV_PLANE_XY | ORV_PLANE_YZ;
    case ORV_OWNER_Z_AXIS: return ORV_PLANE_XZ | ORV_PLANE_YZ;
    default: return 0;
    }
}

bool CGridLines::ReadLineRecord(int, OrvLineRecord* record)
{
    intptr_t value = 0;
    GetValue(GetResourceId(PROP_LINE_STYLE, m_ownerKind, m_ownerIndex, TRUE), &value);
    const GridLineRecord* line = reinterpret_cast<const GridLineRecord*>(value);
    if (!line) {
        *record = kFreshGridLine;
        return true;
    }
    record->pattern = line->pattern;
    record->color = line->color;
    record->width = line->width;
    return true;
}

void CGridLines::WriteLineRecord(int, const OrvLineRecord& record)
{
    WORD id = GetResourceId(PROP_LINE_STYLE, m_ownerKind, m_ownerIndex, TRUE);
    /* The engine keeps its own copy. */
    GridLineRecord line = { (int32_t)record.pattern, (int32_t)record.color, (int32_t)record.width };
    SetValueLong(id, (intptr_t)&line);
}

bool CGridLines::DefaultLineRecord(int, OrvLineRecord* record)
{
    *record = kFreshGridLine;
    return true;
}

void CGridLines::PropExchange(CPropExchange* px)
{
    bool loading = px->IsLoading() != FALSE;
    bool withStyle = !(loading && m_control && m_control->GetLoadedVersion() < OrvVersions::V5_255_0);
    if (withStyle)
        m_style.PropExchange(px);
    short mask = loading ? 0 : GetPlaneMask();
    PX_Short(px, L"PlaneMask", mask, 0);
    if (loading)
        SetPlaneMask(mask);
}

BOOL CGridLines::IsDefault()
{
    int own = OwnPlanes();
    if (own && (GetPlaneMask() & own))
        return FALSE;
    return m_style.IsDefault();
}

void CGridLines::WriteNamedProperties(COrvWriterContext& tree)
{
    struct Named {
        int plane;
        const wchar_t* name;
    } const kNamed[] = {
        { ORV_PLANE_XY, L"IsOnXYPlane" }, { ORV_PLANE_XZ, L"IsOnXZPlane" }, { ORV_PLANE_YZ, L"IsOnYZPlane" },
    };
    int own = OwnPlanes();
    for (const Named& n : kNamed) {
        if (own & n.plane)
            WriteNamedBool(tree, n.name, GetOnPlane(n.plane), FALSE);
    }
    SaveChildToBag(tree, L"Style", &m_style);
}

ORV_OBJECT_INTERFACE_MAP(CGridLines, IID_IGridLines_Dual, DIID_IGridLines)

ORV_DUAL_PARENT_GET(CGridLines::XGridLines, IID_IGridLines_Dual)
ORV_DUAL_BOOL_PROPERTY(CGridLines::XGridLines, IID_IGridLines_Dual, IsOnXYPlane, GetIsOnXYPlane, SetIsOnXYPlane)
ORV_DUAL_BOOL_PROPERTY(CGridLines::XGridLines, IID_IGridLines_Dual, IsOnXZPlane, GetIsOnXZPlane, SetIsOnXZPlane)
ORV_DUAL_BOOL_PROPERTY(CGridLines::XGridLines, IID_IGridLines_Dual, IsOnYZPlane, GetIsOnYZPlane, SetIsOnYZPlane)
ORV_DUAL_OBJECT_GET(CGridLines::XGridLines, IID_IGridLines_Dual, Style, ILineStyle_Dual, IID_ILineStyle_Dual, GetStyle)
