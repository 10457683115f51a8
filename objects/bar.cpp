#include "objects/bar.h"

#include "classlib/propexchange.h"
#include "control/errors.h"
#include "control/namedwriter.h"
#include "objects/datacoord.h"

namespace {

const short kDefaultFormat = 0;
const double kDefaultSpacing = 80.0;

}  // namespace

void CBar::InitChildren(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart, int ownerKind)
{
    COrvCmdTarget::InitChildren(control, parent, chart, ownerKind);
    m_colors.Init(control, control ? this : nullptr, chart, ORV_OWNER_DATA_INDEX, -1);
}

short CBar::GetFormat(WORD id)
{
    short value = 0;
    GetShortValue(id, &value);
    return value;
}

void CBar::SetFormat(WORD id, long format)
{
    CallControl(format, ORV_ENUM_BAR_FORMAT, TRUE);
    SetValue(id, (short)format);
}

double CBar::GetSpacing(WORD id)
{
    double value = 0.0;
    GetValue(id, &value);
    return value;
}

void CBar::SetSpacing(WORD id, double spacing)
{
    RequireChart();
    OrvRequireFinite(this, spacing);
    SetValueDouble(id, spacing);
}

short CBar::GetRowFormat() { return GetFormat(XBAR_FORMAT); }
void CBar::SetRowFormat(long format) { SetFormat(XBAR_FORMAT, format); }
short CBar::GetColumnFormat() { return GetFormat(YBAR_FORMAT); }
void CBar::SetColumnFormat(long format) { SetFormat(YBAR_FORMAT, format); }
double CBar::GetRowSpacing() { return GetSpacing(XBAR_SPACING); }
void CBar::SetRowSpacing(double spacing) { SetSpacing(XBAR_SPACING, spacing); }
double CBar::GetColumnSpacing() { return GetSpacing(YBAR_SPACING); }
void CBar::SetColumnSpacing(double spacing) { SetSpacing(YBAR_SPACING, spacing); }

namespace {

void PxValue(CPropExchange* px, const wchar_t* name, short& value, short def) { PX_Short(px, name, value, def); }
void PxValue(CPropExchange* px, const wchar_t* name, double& value, double def) { PX_Double(px, name, value, def); }

/* Saving: the getter's value; loading: the value read, through the setter. */
template <class T, class Get, class Set>
void ExchangeThrough(CPropExchange* px, const wchar_t* name, T def, Get get, Set set)
{
    T value = px->IsLoading() ? T() : get();
    PxValue(px, name, value, def);
    if (px->IsLoading())
        set(value);
}

}  // namespace

void CBar::PropExchange(CPropExchange* px)
{
    m_colors.PropExchange(px);
    ExchangeThrough<short>(px, L"RowFormat", kDefaultFormat, [&] { return GetRowFormat(); },
                           [&](short v) { SetRowFormat(v); });
    ExchangeThrough<short>(px, L"ColumnFormat", kDefaultFormat, [&] { return GetColumnFormat(); },
                           [&](short v) { SetColumnFormat(v); });
    ExchangeThrough<double>(px, L"RowSpacing", kDefaultSpacing, [&] { return GetRowSpacing(); },
                            [&](double v) { SetRowSpacing(v); });
    ExchangeThrough<double>(px, L"ColumnSpacing", kDefaultSpacing, [&] { return GetColumnSpacing(); },
                            [&](double v) { SetColumnSpacing(v); });
}

BOOL CBar::IsDefault()
{
    return GetRowFormat() == kDefaultFormat && GetColumnFormat() == kDefaultFormat &&
           GetRowSpacing() == kDefaultSpacing && GetColumnSpacing() == kDefaultSpacing && m_colors.IsDefault();
}

void CBar::WriteNamedProperties(COrvWriterContext& tree)
{
    WriteEnumBarFormat(tree, L"RowFormat", GetRowFormat(), kDefaultFormat);
    WriteNamedDouble(tree, L"RowSpacing", GetRowSpacing(), kDefaultSpacing);
    WriteEnumBarFormat(tree, L"ColumnFormat", GetColumnFormat(), kDefaultFormat);
    WriteNamedDouble(tree, L"ColumnSpacing", GetColumnSpacing(), kDefaultSpacing);
    SaveChildToBag(tree, L"Colors", &m_colors);
}

ORV_OBJECT_INTERFACE_MAP(CBar, IID_IBar_Dual, DIID_IBar)

#define BAR_IID IID_IBar_Dual
ORV_DUAL_PARENT_GET(CBar::XBar, BAR_IID)
ORV_DUAL_VALUE_PROPERTY(CBar::XBar, BAR_IID, RowFormat, BarFormatConstants, long, GetRowFormat, SetRowFormat)
ORV_DUAL_DOUBLE_PROPERTY(CBar::XBar, BAR_IID, RowSpacing, GetRowSpacing, SetRowSpacing)
ORV_DUAL_VALUE_PROPERTY(CBar::XBar, BAR_IID, ColumnFormat, BarFormatConstants, long, GetColumnFormat,
                        SetColumnFormat)
ORV_DUAL_DOUBLE_PROPERTY(CBar::XBar, BAR_IID, ColumnSpacing, GetColumnSpacing, SetColumnSpacing)
ORV_DUAL_OBJECT_GET(CBar::XBar, BAR_IID, Colors, IDataColorCollection_Dual, IID_IDataColorCollection_Dual, GetColors)
