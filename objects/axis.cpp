#include "objects/axis.h"

#include "classlib/propexchange.h"
#include "control/ctrlbase.h"
#include "control/errors.h"
#include "control/namedwriter.h"
#include "control/version.h"
#include "objects/axes.h"
#include "objects/batchguard.h"
#include "objects/proptable.h"

namespace {

enum { kIsShowing, kAnnotationMethod, kOrigin, kAnnotationPosition };

const WORD N = ORV_NO_RESOURCE;

/* ids[property * 3 + row]: X, Y, Z. */
const WORD kIds[] = {
    XAXIS_SHOW,     YAXIS_SHOW,     ZAXIS_SHOW,
    XANNO_METHOD,   YANNO_METHOD,   ZANNO_METHOD,
    N,              N,              ZORIGIN,
    XANNO_POSITION, YANNO_POSITION, ZANNO_POSITION,
};

const OrvResourceTable kTable = { kIds, 4, 3, 0 };

const BOOL kDefaultShowing = TRUE;
const short kDefaultMethod = 1;
const double kDefaultOrigin = 0.0;
const short kDefaultPosition = 0;

}  // namespace

CAxis::CAxis()
{
    COrvCmdTarget* members[] = { &m_annotationFont, &m_titleFont, &m_title, &m_min, &m_max, &m_valueLabels, &m_grid };
    for (COrvCmdTarget* m : members)
        m->SetLifetimeOwner(this);
}

void CAxis::InitChildren(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart, int ownerKind)
{
    COrvCmdTarget::InitChildren(control, parent, chart, ownerKind);
    CCmdTarget* self = control ? this : nullptr;
    auto index = [&](int i) { return control ? i : -1; };
    m_annotationFont.Init(control, self, chart, ownerKind, index(ORV_INDEX_AXIS_FONT));
    m_titleFont.Init(control, self, chart, ownerKind, index(ORV_INDEX_AXIS_TITLE_FONT));
    m_title.Init(control, self, chart, ownerKind, index(ORV_INDEX_AXIS_TITLE));
    m_min.Init(control, self, chart, ownerKind, index(ORV_INDEX_AXIS_DERIVED_1));
    m_max.Init(control, self, chart, ownerKind, index(ORV_INDEX_AXIS_DERIVED_2));
    m_valueLabels.InitChildren(control, self, chart, ownerKind);
    m_grid.InitChildren(control, self, chart, ownerKind);
}

int CAxis::MapOwnerKind(int ownerKind)
{
    static const int kKinds[] = { ORV_OWNER_X_AXIS, ORV_OWNER_Y_AXIS, ORV_OWNER_Z_AXIS };
    return OrvMapKey(kKinds, 3, ownerKind);
}

WORD CAxis::LookupResourceId(int property, int row, int column)
{
    return OrvLookupResource(kTable, property, row, column);
}

BOOL CAxis::GetIsShowing()
{
    long showing = 0;
    GetValue(Resource(kIsShowing), &showing);
    return showing ? TRUE : FALSE;
}

void CAxis::SetIsShowing(BOOL showing) { SetValueLong(Resource(kIsShowing), showing ? 1 : 0); }

short CAxis::GetEnum(int property)
{
    short value = 0;
    GetShortValue(Resource(property), &value);
    return value;
}

void CAxis::SetEnum(int property, OrvEnumKind kind, long value)
{
    WORD id = Resource(property);
    CallControl(value, kind, TRUE);
    SetValue(id, (short)value);
}

short CAxis::GetAnnotationMethod() { return GetEnum(kAnnotationMethod); }

void CAxis::SetAnnotationMethod(long method) { SetEnum(kAnnotationMethod, ORV_ENUM_ANNOTATION_METHOD, method); }

double CAxis::GetOrigin()
{
    double origin = 0.0;
    GetValue(Resource(kOrigin), &origin);
    return origin;
}

void CAxis::SetOrigin(double origin)
{
    WORD id = Resource(kOrigin);
    if (!OrvInRange(origin, ORV_PROP_NO_MIN, ORV_PROP_NO_MAX))
        ThrowError(tqErrorOutOfRange);
    /* The chart is recomputed once, when the batch ends. */
    COrvBatchGuard batch(this);
    SetValueDouble(id, origin);
}

short CAxis::GetAnnotationPosition() { return GetEnum(kAnnotationPosition); }

void CAxis::SetAnnotationPosition(long position)
{
    SetEnum(kAnnotationPosition, ORV_ENUM_ANNOTATION_POSITION, position);
}

WORD CAxis::GetAnnotationMethodResourceId() { return GetResourceId(kAnnotationMethod, m_ownerKind, -1, FALSE); }

WORD CAxis::GetAnnotationPositionResourceId()
{
    return GetResourceId(kAnnotationPosition, m_ownerKind, -1, FALSE);
}

CAxis& CAxis::FirstAxis()
{
    CAxisCollection* axes = dynamic_cast<CAxisCollection*>(m_parent);
    return axes ? axes->Axis(0) : *this;
}

CCubeFont& CAxis::AnnotationFont() { return FirstAxis().m_annotationFont; }

CCubeFont& CAxis::TitleFont() { return FirstAxis().m_titleFont; }

void CAxis::PropExchange(CPropExchange* px)
{
    AnnotationFont().PropExchange(px);
    TitleFont().PropExchange(px);
    m_title.PropExchange(px);
    m_min.PropExchange(px);
    m_max.PropExchange(px);
    m_valueLabels.PropExchange(px);
    m_grid.PropExchange(px);

    bool loading = px->IsLoading() != FALSE;
    BOOL showing = loading ? kDefaultShowing : GetIsShowing();
    PX_Bool(px, L"IsShowing", showing, kDefaultShowing);
    if (loading)
        SetIsShowing(showing);
    short method = loading ? kDefaultMethod : GetAnnotationMethod();
    PX_Short(px, L"AnnotationMethod", method, kDefaultMethod);
    if (loading)
        SetAnnotationMethod(method);
    if (IsZAxis()) {
        double origin = loading ? kDefaultOrigin : GetOrigin();
        PX_Double(px, L"Origin", origin, kDefaultOrigin);
        if (loading)
            SetOrigin(origin);
    }
    /* Older states have no position: it goes back to its default. */
    if (loading && m_control && m_control->GetLoadedVersion() < OrvVersions::V8_0_7) {
        SetAnnotationPosition(kDefaultPosition);
        return;
    }
    short position = loading ? kDefaultPosition : GetAnnotationPosition();
    PX_Short(px, L"AnnotationPosition", position, kDefaultPosition);
    if (loading)
        SetAnnotationPosition(position);
}

BOOL CAxis::IsDefault()
{
    if (IsZAxis() && GetOrigin() != kDefaultOrigin)
        return FALSE;
    if (GetIsShowing() != kDefaultShowing || GetAnnotationMethod() != kDefaultMethod)
        return FALSE;
    COrvCmdTarget* children[] = { &m_max, &m_min, &m_title, &m_grid, &m_valueLabels, &m_titleFont, &m_annotationFont };
    for (COrvCmdTarget* child : children) {
        if (!child->IsDefault())
            return FALSE;
    }
    return GetAnnotationPosition() == kDefaultPosition;
}

void CAxis::WriteNamedProperties(COrvWriterContext& tree)
{
    if (IsZAxis())
        WriteNamedDouble(tree, L"Origin", GetOrigin(), kDefaultOrigin);
    WriteNamedBool(tree, L"IsShowing", GetIsShowing(), kDefaultShowing);
    WriteEnumAnnotationMethod(tree, L"AnnotationMethod", GetAnnotationMethod(), kDefaultMethod);
    SaveChildToBag(tree, L"Max", &m_max);
    SaveChildToBag(tree, L"Min", &m_min);
    SaveChildToBag(tree, L"Title", &m_title);
    SaveChildToBag(tree, L"MajorGrid", &m_grid);
    SaveChildToBag(tree, L"ValueLabels", &m_valueLabels);
    SaveChildToBag(tree, L"TitleFont", &m_titleFont);
    SaveChildToBag(tree, L"AnnotationFont", &m_annotationFont);
    WriteEnumAnnotationPosition(tree, L"AnnotationPosition", GetAnnotationPosition(), kDefaultPosition);
}

ORV_OBJECT_INTERFACE_MAP(CAxis, IID_IAxis_Dual, DIID_IAxis)

#define AXIS_IID IID_IAxis_Dual

ORV_DUAL_PARENT_GET(CAxis::XAxis, AXIS_IID)

STDMETHODIMP CAxis::XAxis::get_Name(BSTR* value)
{
    return OrvDualGetString(m_owner, AXIS_IID, value, [&] { return This()->Name(); });
}

ORV_DUAL_BOOL_PROPERTY(CAxis::XAxis, AXIS_IID, IsShowing, GetIsShowing, SetIsShowing)
ORV_DUAL_BOOL_PROPERTY(CAxis::XAxis, AXIS_IID, _IsShowing, GetIsShowing, SetIsShowing)
ORV_DUAL_VALUE_PROPERTY(CAxis::XAxis, AXIS_IID, AnnotationMethod, AnnotationMethodConstants, long, GetAnnotationMethod,
                        SetAnnotationMethod)
ORV_DUAL_DOUBLE_PROPERTY(CAxis::XAxis, AXIS_IID, Origin, GetOrigin, SetOrigin)
ORV_DUAL_OBJECT_GET(CAxis::XAxis, AXIS_IID, AnnotationFont, ICubeFont_Dual, IID_ICubeFont_Dual, GetAnnotationFont)
ORV_DUAL_OBJECT_GET(CAxis::XAxis, AXIS_IID, TitleFont, ICubeFont_Dual, IID_ICubeFont_Dual, GetTitleFont)
ORV_DUAL_OBJECT_GET(CAxis::XAxis, AXIS_IID, Min, IDerivedDouble_Dual, IID_IDerivedDouble_Dual, GetMin)
ORV_DUAL_OBJECT_GET(CAxis::XAxis, AXIS_IID, Max, IDerivedDouble_Dual, IID_IDerivedDouble_Dual, GetMax)
ORV_DUAL_OBJECT_GET(CAxis::XAxis, AXIS_IID, MajorGrid, IGridLines_Dual, IID_IGridLines_Dual, GetMajorGrid)
ORV_DUAL_OBJECT_GET(CAxis::XAxis, AXIS_IID, ValueLabels, IValueLabelCollection_Dual, IID_IValueLabelCollection_Dual,
                    GetValueLabels)
ORV_DUAL_OBJECT_GET(CAxis::XAxis, AXIS_IID, Title, ILabel_Dual, IID_ILabel_Dual, GetTitle)
ORV_DUAL_VALUE_PROPERTY(CAxis::XAxis, AXIS_IID, AnnotationPosition, AnnotationPositionConstants, long,
                        GetAnnotationPosition, SetAnnotationPosition)
