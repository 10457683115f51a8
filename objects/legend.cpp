/*
 * Reads and writes the legend's settings as engine resources and binds the child objects for its
 * border, interior, location, labels, font and title. InitChildren gives the children the same
 * control and chart as the legend. Numeric getters read the engine through ShortOf on every call,
 * and the enum setters go through SetChecked. PropExchange, IsDefault and WriteNamedProperties
 * cover the same settings and share one set of default constants, so a new setting has to be added
 * to all three.
 */
#include "objects/legend.h"

#include "classlib/propexchange.h"
#include "control/ctrlbase.h"
#include "control/errors.h"
#include "control/namedwriter.h"

namespace {

// These values serve as load defaults in PropExchange, as the test in IsDefault and as the
// defaults of the named writer, so changing one also changes how a state without that value loads.
const short kDefaultAnchor = 1;       /* east */
const short kDefaultOrientation = 1;  /* vertical */
const short kDefaultType = 2;         /* continuous */
const short kDefaultFilter = 1;
const short kDefaultRange = 1;        /* the data's range */

/* The first state that carries the title, the filter and the range. */
const COrvVersion kTitleVersion = OrvVersions::V5_255_0;

}  // namespace

CLegend::CLegend()
{
    /* The members live in the legend: a client holding one holds the
     * legend. */
    m_border.SetLifetimeOwner(this);
    m_interior.SetLifetimeOwner(this);
    m_location.SetLifetimeOwner(this);
    m_labels.SetLifetimeOwner(this);
    m_font.SetLifetimeOwner(this);
    m_text.SetLifetimeOwner(this);
}

void CLegend::InitChildren(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart, int ownerKind)
{
    COrvCmdTarget::InitChildren(control, parent, chart, ownerKind);
    // With a null control the children get a null parent as well, so the legend is not left as
    // their parent while there is no control.
    CCmdTarget* self = control ? this : nullptr;
    m_border.Init(control, self, chart, ownerKind, -1);
    m_interior.InitChildren(control, self, chart, ownerKind);
    m_location.InitChildren(control, self, chart, ownerKind);
    // The index decides where a label finds its text. ORV_INDEX_LEGEND_LABELS, which the
    // collection passes on to the labels it makes, leads OrvLabelPlaceOf to one entry of
    // LEGEND_STRINGS; ORV_INDEX_LEGEND_TITLE below leads it to the LEGEND_TITLE string.
    m_labels.Init(control, self, chart, ownerKind, ORV_INDEX_LEGEND_LABELS);
    m_font.Init(control, self, chart, ownerKind, -1);
    m_text.Init(control, self, chart, ownerKind, ORV_INDEX_LEGEND_TITLE);
}

short CLegend::ShortOf(WORD id)
{
    short value = 0;
    GetShortValue(id, &value);
    return value;
}

void CLegend::SetChecked(WORD id, long value, OrvEnumKind kind)
{
    // CallControl sees the value while it is still a long; after the cast, 65537 would look like
    // 1. If the call throws, nothing is written.
    CallControl(value, kind, TRUE);
    SetValue(id, (short)value);
}

short CLegend::GetAnchor() { return ShortOf(LEGEND_ANCHOR); }
void CLegend::SetAnchor(long anchor) { SetChecked(LEGEND_ANCHOR, anchor, ORV_ENUM_ANCHOR); }
short CLegend::GetOrientation() { return ShortOf(LEGEND_ORIENTATION); }
void CLegend::SetOrientation(long orientation) { SetChecked(LEGEND_ORIENTATION, orientation, ORV_ENUM_ORIENTATION); }
short CLegend::GetType() { return ShortOf(LEGEND_STYLE); }
void CLegend::SetType(long type) { SetChecked(LEGEND_STYLE, type, ORV_ENUM_LEGEND_TYPE); }
short CLegend::GetDistributionRange() { return ShortOf(LEGEND_DISTN_RANGE); }
void CLegend::SetDistributionRange(long range)
{
    SetChecked(LEGEND_DISTN_RANGE, range, ORV_ENUM_DISTRIBUTION_RANGE);
}

BOOL CLegend::GetIsShowing()
{
    long showing = 0;
    GetValue(LEGEND_SHOW, &showing);
    return showing;
}

void CLegend::SetIsShowing(BOOL showing) { SetValueLong(LEGEND_SHOW, showing); }

short CLegend::GetLabelFilter() { return ShortOf(LEGEND_LABEL_FILTER); }

void CLegend::SetLabelFilter(long filter)
{
    short n = (short)filter;
    // The filter has a floor instead of an enum check: 0 and -3 are stored as 1, while 5 stays 5.
    SetValue(LEGEND_LABEL_FILTER, n < 1 ? (short)1 : n);
}

void CLegend::PropExchange(CPropExchange* px)
{
    const bool loading = px->IsLoading();
    // Saving counts as newer, so the full set is written. On loading, a state below kTitleVersion
    // skips the title, the filter and the range, and these keep the values they have instead of
    // going back to their defaults.
    bool newer = true;
    if (loading) {
        RequireControl();
        newer = !(m_control->GetLoadedVersion() < kTitleVersion);
    }
    m_border.PropExchange(px);
    m_interior.PropExchange(px);
    m_location.PropExchange(px);
    m_labels.PropExchange(px);
    m_font.PropExchange(px);
    if (newer)
        m_text.PropExchange(px);

    // A state without this entry loads as showing, because the variable starts at TRUE and the
    // default is TRUE too.
    BOOL showing = loading ? TRUE : GetIsShowing();
    PX_Bool(px, L"IsShowing", showing, TRUE);
    if (loading)
        SetIsShowing(showing ? TRUE : FALSE);
    struct Value {
        const wchar_t* name;
        short (CLegend::*get)();
        void (CLegend::*set)(long);
        short def;
        bool always;  /* in every state, else only in newer ones */
    };
    // Rows are exchanged in this order, for saving and loading alike. A row whose last field is
    // false is passed over when an older state is loaded.
    static const Value kValues[] = {
        { L"Anchor", &CLegend::GetAnchor, &CLegend::SetAnchor, kDefaultAnchor, true },
        { L"Orientation", &CLegend::GetOrientation, &CLegend::SetOrientation, kDefaultOrientation, true },
        { L"Type", &CLegend::GetType, &CLegend::SetType, kDefaultType, true },
        { L"LabelFilter", &CLegend::GetLabelFilter, &CLegend::SetLabelFilter, kDefaultFilter, false },
        { L"DistributionRange", &CLegend::GetDistributionRange, &CLegend::SetDistributionRange, kDefaultRange,
          false },
    };
    for (const Value& v : kValues) {
        if (!v.always && !newer)
            continue;
        short value = loading ? v.def : (this->*v.get)();
        PX_Short(px, v.name, value, v.def);
        // Loaded values take the same setters as a client's values: a stored filter of 0 becomes
        // 1, and the enum values go to CallControl before they are written.
        if (loading)
            (this->*v.set)(value);
    }
}

// One changed setting or child is enough for FALSE, and the && chain stops there. GetIsShowing is
// tested without a constant because showing is the default.
BOOL CLegend::IsDefault()
{
    /* The filter counts too: a legend whose only change is its filter
     * still saves it by name. */
    return GetAnchor() == kDefaultAnchor && GetOrientation() == kDefaultOrientation && GetIsShowing() &&
           GetType() == kDefaultType && GetDistributionRange() == kDefaultRange &&
           GetLabelFilter() == kDefaultFilter && m_border.IsDefault() && m_font.IsDefault() &&
           m_interior.IsDefault() && m_labels.IsDefault() && m_location.IsDefault() && m_text.IsDefault();
}

void CLegend::WriteNamedProperties(COrvWriterContext& tree)
{
    WriteEnumAnchor(tree, L"Anchor", GetAnchor(), kDefaultAnchor);
    WriteEnumOrientation(tree, L"Orientation", GetOrientation(), kDefaultOrientation);
    // The engine's value is reduced to TRUE or FALSE first, since a non-zero value such as 2 would
    // not equal the default TRUE.
    WriteNamedBool(tree, L"IsShowing", GetIsShowing() ? TRUE : FALSE, TRUE);
    WriteEnumLegendType(tree, L"Type", GetType(), kDefaultType);
    WriteNamedLong(tree, L"LabelFilter", GetLabelFilter(), kDefaultFilter);
    WriteEnumDistributionRange(tree, L"DistributionRange", GetDistributionRange(), kDefaultRange);
    SaveChildToBag(tree, L"Border", &m_border);
    SaveChildToBag(tree, L"Font", &m_font);
    SaveChildToBag(tree, L"Interior", &m_interior);
    SaveChildToBag(tree, L"Labels", &m_labels);
    SaveChildToBag(tree, L"Location", &m_location);
    SaveChildToBag(tree, L"Text", &m_text);
}

// IsShowing and _IsShowing are two names for the same getter and setter.
ORV_OBJECT_INTERFACE_MAP(CLegend, IID_ILegend_Dual, DIID_ILegend)

ORV_DUAL_PARENT_GET(CLegend::XLegend, IID_ILegend_Dual)
ORV_DUAL_VALUE_PROPERTY(CLegend::XLegend, IID_ILegend_Dual, Anchor, AnchorConstants, long, GetAnchor, SetAnchor)
ORV_DUAL_VALUE_PROPERTY(CLegend::XLegend, IID_ILegend_Dual, Orientation, OrientationConstants, long, GetOrientation,
                        SetOrientation)
ORV_DUAL_BOOL_PROPERTY(CLegend::XLegend, IID_ILegend_Dual, IsShowing, GetIsShowing, SetIsShowing)
ORV_DUAL_OBJECT_GET(CLegend::XLegend, IID_ILegend_Dual, Border, IBorder_Dual, IID_IBorder_Dual, GetBorder)
ORV_DUAL_OBJECT_GET(CLegend::XLegend, IID_ILegend_Dual, Location, ILocation_Dual, IID_ILocation_Dual, GetLocation)
ORV_DUAL_OBJECT_GET(CLegend::XLegend, IID_ILegend_Dual, Interior, IInterior_Dual, IID_IInterior_Dual, GetInterior)
ORV_DUAL_VALUE_PROPERTY(CLegend::XLegend, IID_ILegend_Dual, Type, LegendTypeConstants, long, GetType, SetType)
ORV_DUAL_FONT_PROPERTY(CLegend::XLegend, IID_ILegend_Dual, Font)
ORV_DUAL_OBJECT_GET(CLegend::XLegend, IID_ILegend_Dual, Labels, ILabelCollection_Dual, IID_ILabelCollection_Dual,
                    GetLabels)
ORV_DUAL_VALUE_PROPERTY(CLegend::XLegend, IID_ILegend_Dual, LabelFilter, short, long, GetLabelFilter, SetLabelFilter)
ORV_DUAL_VALUE_PROPERTY(CLegend::XLegend, IID_ILegend_Dual, DistributionRange, DistributionRangeConstants, long,
                        GetDistributionRange, SetDistributionRange)
ORV_DUAL_OBJECT_GET(CLegend::XLegend, IID_ILegend_Dual, Text, ILabel_Dual, IID_ILabel_Dual, GetText)
ORV_DUAL_BOOL_PROPERTY(CLegend::XLegend, IID_ILegend_Dual, _IsShowing, GetIsShowing, SetIsShowing)
