#include "objects/interior.h"

#include "classlib/propexchange.h"
#include "control/argconv.h"
#include "control/errors.h"
#include "control/namedwriter.h"
#include "objects/colorcheck.h"

namespace {

enum { kBackground = 0, kForeground = 1 };

/* Rows in this order of owner kinds. */
const int kOwnerKinds[] = { ORV_OWNER_CHART,  ORV_OWNER_GRAPH,  ORV_OWNER_PLOT_CUBE,
                            ORV_OWNER_HEADER, ORV_OWNER_FOOTER, ORV_OWNER_LEGEND };

const WORD kIds[] = {
    BACKGROUND_COLOR, GRAPH_BACKGROUND_COLOR, DATA_AREA_BACKGROUND_COLOR,
    HEADER_BACKGROUND_COLOR, FOOTER_BACKGROUND_COLOR, LEGEND_BACKGROUND_COLOR,
    FOREGROUND_COLOR, GRAPH_FOREGROUND_COLOR, ORV_NO_RESOURCE,
    HEADER_FOREGROUND_COLOR, FOOTER_FOREGROUND_COLOR, LEGEND_FOREGROUND_COLOR,
};

const OrvResourceTable kTable = { kIds, 2, 6, 0 };

}  // namespace

void CInterior::InitChildren(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart, int ownerKind)
{
    COrvCmdTarget::InitChildren(control, parent, chart, ownerKind);
    m_image.Init(control, control ? this : nullptr, chart, ownerKind, -1);
}

int CInterior::MapOwnerKind(int ownerKind) { return OrvMapKey(kOwnerKinds, 6, ownerKind); }

WORD CInterior::LookupResourceId(int property, int row, int column)
{
    return OrvLookupResource(kTable, property, row, column);
}

long CInterior::DefaultBackground() const { return m_ownerKind == ORV_OWNER_CHART ? 0xFFFFFF : -1; }

long CInterior::DefaultForeground() const { return m_ownerKind == ORV_OWNER_CHART ? 0 : -1; }

COrvInteriorOwner* CInterior::Label()
{
    return m_ownerKind == ORV_OWNER_LABEL ? dynamic_cast<COrvInteriorOwner*>(m_parent) : nullptr;
}

long CInterior::GetColor(int property)
{
    if (COrvInteriorOwner* label = Label())
        return property == kBackground ? label->GetBackgroundColor() : label->GetForegroundColor();
    /* An interior that left its owner (a removed chart label's) reaches
     * nothing. */
    if (!m_control)
        OrvThrowControlError(tqErrorNotConnected);
    long color = 0;
    GetValue(GetResourceId(property, m_ownerKind, m_ownerIndex, TRUE), &color);
    return color;
}

void CInterior::SetColor(int property, long color)
{
    if (!m_control)
        OrvThrowControlError(tqErrorNotConnected);
    COrvInteriorOwner* label = Label();
    WORD id = label ? ORV_NO_RESOURCE : GetResourceId(property, m_ownerKind, m_ownerIndex, TRUE);
    color = OrvCheckedColor(this, color);
    if (!label)
        return SetValueLong(id, color);
    if (property == kBackground)
        label->SetBackgroundColor(color);
    else
        label->SetForegroundColor(color);
}

long CInterior::GetBackgroundColor() { return GetColor(kBackground); }
void CInterior::SetBackgroundColor(long color) { SetColor(kBackground, color); }
long CInterior::GetForegroundColor() { return GetColor(kForeground); }
void CInterior::SetForegroundColor(long color) { SetColor(kForeground, color); }

void CInterior::PropExchange(CPropExchange* px)
{
    long back = px->IsLoading() ? 0 : GetBackgroundColor();
    PX_Long(px, L"BackgroundColor", back, -1);
    if (px->IsLoading())
        SetBackgroundColor(back);
    if (HasForeground()) {
        long fore = px->IsLoading() ? 0 : GetForegroundColor();
        PX_Long(px, L"ForegroundColor", fore, -1);
        if (px->IsLoading())
            SetForegroundColor(fore);
    }
    m_image.PropExchange(px);
}

BOOL CInterior::IsDefault()
{
    if (HasImage() && !m_image.IsDefault())
        return FALSE;
    if (HasForeground() && GetForegroundColor() != DefaultForeground())
        return FALSE;
    return GetBackgroundColor() == DefaultBackground();
}

void CInterior::WriteNamedProperties(COrvWriterContext& tree)
{
    if (HasForeground())
        WriteNamedLong(tree, L"ForegroundColor", GetForegroundColor(), DefaultForeground());
    WriteNamedLong(tree, L"BackgroundColor", GetBackgroundColor(), DefaultBackground());
    if (HasImage())
        SaveChildToBag(tree, L"Image", &m_image);
}

ORV_OBJECT_INTERFACE_MAP(CInterior, IID_IInterior_Dual, DIID_IInterior)

ORV_DUAL_PARENT_GET(CInterior::XInterior, IID_IInterior_Dual)
ORV_DUAL_COLOR_PROPERTY(CInterior::XInterior, IID_IInterior_Dual, BackgroundColor, GetBackgroundColor,
                        SetBackgroundColor)
ORV_DUAL_COLOR_PROPERTY(CInterior::XInterior, IID_IInterior_Dual, ForegroundColor, GetForegroundColor,
                        SetForegroundColor)
ORV_DUAL_OBJECT_GET(CInterior::XInterior, IID_IInterior_Dual, Image, IImage_Dual, IID_IImage_Dual, GetImage)
