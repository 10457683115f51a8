/*
 * Implements a title as a shell around five members that are bound to the same control, chart and
 * owner kind. The alignment is read from and written to the engine through the resource that the
 * owner kind selects, while the showing state is derived from whether the text label is attached.
 * InitChildren passes the binding on to the members and has to run before their values are used.
 * Persistence visits the members as well as the two values of the title itself.
 */
#include "objects/title.h"

#include "classlib/propexchange.h"
#include "control/errors.h"
#include "control/namedwriter.h"

namespace {

enum { kAdjust = 0 };

// Same order as kIds, header then footer; a change to one array needs the same change in the
// other.
const int kOwnerKinds[] = { ORV_OWNER_HEADER, ORV_OWNER_FOOTER };
const WORD kIds[] = { HEADER_ADJUST, FOOTER_ADJUST };
const OrvResourceTable kTable = { kIds, 1, 2, 0 };

const short kDefaultAdjust = 3;

}  // namespace

CTitle::CTitle()
{
    /* The members live in the title: a client holding one holds the title. */
    m_text.SetLifetimeOwner(this);
    m_border.SetLifetimeOwner(this);
    m_interior.SetLifetimeOwner(this);
    m_location.SetLifetimeOwner(this);
    m_font.SetLifetimeOwner(this);
}

void CTitle::InitChildren(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart, int ownerKind)
{
    COrvCmdTarget::InitChildren(control, parent, chart, ownerKind);
    // Without a control the members get no parent either, which detaches them together with the
    // title.
    CCmdTarget* self = control ? this : nullptr;
    m_text.Init(control, self, chart, ownerKind, -1);
    m_border.Init(control, self, chart, ownerKind, -1);
    m_interior.InitChildren(control, self, chart, ownerKind);
    m_location.InitChildren(control, self, chart, ownerKind);
    m_font.Init(control, self, chart, ownerKind, -1);
}

int CTitle::MapOwnerKind(int ownerKind) { return OrvMapKey(kOwnerKinds, 2, ownerKind); }

WORD CTitle::LookupResourceId(int property, int row, int column)
{
    return OrvLookupResource(kTable, property, row, column);
}

short CTitle::GetAdjust()
{
    short adjust = 0;
    GetShortValue(GetResourceId(kAdjust, m_ownerKind, m_ownerIndex, TRUE), &adjust);
    return adjust;
}

void CTitle::SetAdjust(long adjust)
{
    // The check sees the full long; after the cast to short, 65537 would pass as 1.
    CallControl(adjust, ORV_ENUM_ADJUST, TRUE);
    SetValue(GetResourceId(kAdjust, m_ownerKind, m_ownerIndex, TRUE), (short)adjust);
}

// No flag is kept here: an attached label means the title shows.
BOOL CTitle::GetIsShowing() { return m_text.IsAttached(); }

void CTitle::SetIsShowing(BOOL showing)
{
    m_text.SetAttached(showing ? 1 : 0);
    // The picture is told separately, since its claim to a minimum size depends on the title
    // showing.
    m_interior.Image().SetOwnerShowing(showing ? TRUE : FALSE);
}

void CTitle::PropExchange(CPropExchange* px)
{
    /* The text before the showing state: a hidden title saves its kept
     * lines, and a load writes them into the engine before hiding them. */
    m_border.PropExchange(px);
    m_interior.PropExchange(px);
    m_location.PropExchange(px);
    m_text.PropExchange(px);
    m_font.PropExchange(px);
    BOOL showing = px->IsLoading() ? TRUE : GetIsShowing();
    PX_Bool(px, L"IsShowing", showing, TRUE);
    // SetIsShowing also reaches the picture, so the interior and the text are both loaded by now.
    if (px->IsLoading())
        SetIsShowing(showing);
    short adjust = px->IsLoading() ? kDefaultAdjust : GetAdjust();
    PX_Short(px, L"Adjust", adjust, kDefaultAdjust);
    if (px->IsLoading())
        SetAdjust(adjust);
}

BOOL CTitle::IsDefault()
{
    // A hidden title is never default, even when its other values are untouched; the title's own
    // two values are tested before the members.
    return GetAdjust() == kDefaultAdjust && GetIsShowing() && m_text.IsDefault() && m_location.IsDefault() &&
           m_border.IsDefault() && m_interior.IsDefault() && m_font.IsDefault();
}

void CTitle::WriteNamedProperties(COrvWriterContext& tree)
{
    WriteEnumAdjust(tree, L"Adjust", GetAdjust(), kDefaultAdjust);
    WriteNamedBool(tree, L"IsShowing", GetIsShowing(), TRUE);
    SaveChildToBag(tree, L"Border", &m_border);
    SaveChildToBag(tree, L"Font", &m_font);
    SaveChildToBag(tree, L"Interior", &m_interior);
    SaveChildToBag(tree, L"Text", &m_text);
    SaveChildToBag(tree, L"Location", &m_location);
}

ORV_OBJECT_INTERFACE_MAP(CTitle, IID_ITitle_Dual, DIID_ITitle)

ORV_DUAL_VALUE_PROPERTY(CTitle::XTitle, IID_ITitle_Dual, Adjust, AdjustConstants, long, GetAdjust, SetAdjust)
ORV_DUAL_BOOL_PROPERTY(CTitle::XTitle, IID_ITitle_Dual, IsShowing, GetIsShowing, SetIsShowing)
ORV_DUAL_PARENT_GET(CTitle::XTitle, IID_ITitle_Dual)
ORV_DUAL_OBJECT_GET(CTitle::XTitle, IID_ITitle_Dual, Border, IBorder_Dual, IID_IBorder_Dual, GetBorder)
ORV_DUAL_OBJECT_GET(CTitle::XTitle, IID_ITitle_Dual, Interior, IInterior_Dual, IID_IInterior_Dual, GetInterior)
ORV_DUAL_OBJECT_GET(CTitle::XTitle, IID_ITitle_Dual, Location, ILocation_Dual, IID_ILocation_Dual, GetLocation)
ORV_DUAL_FONT_PROPERTY(CTitle::XTitle, IID_ITitle_Dual, Font)
ORV_DUAL_OBJECT_GET(CTitle::XTitle, IID_ITitle_Dual, Text, ILabel_Dual, IID_ILabel_Dual, GetText)
ORV_DUAL_BOOL_PROPERTY(CTitle::XTitle, IID_ITitle_Dual, _IsShowing, GetIsShowing, SetIsShowing)
