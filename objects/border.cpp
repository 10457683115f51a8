#include "objects/border.h"

#include "classlib/propexchange.h"
#include "control/errors.h"
#include "control/namedwriter.h"

namespace {

enum { kWidth = 0, kType = 1 };

/* Rows in this order of owner kinds. */
const int kOwnerKinds[] = { ORV_OWNER_CHART, ORV_OWNER_GRAPH, ORV_OWNER_HEADER, ORV_OWNER_FOOTER, ORV_OWNER_LEGEND };

const WORD kIds[] = {
    BORDER_WIDTH, GRAPH_BORDER_WIDTH, HEADER_BORDER_WIDTH, FOOTER_BORDER_WIDTH, LEGEND_BORDER_WIDTH,
    BORDER,       GRAPH_BORDER,       HEADER_BORDER,       FOOTER_BORDER,       LEGEND_BORDER,
};

const OrvResourceTable kTable = { kIds, 2, 5, 0 };

}  // namespace

int CBorder::MapOwnerKind(int ownerKind) { return OrvMapKey(kOwnerKinds, 5, ownerKind); }

WORD CBorder::LookupResourceId(int property, int row, int column)
{
    return OrvLookupResource(kTable, property, row, column);
}

COrvBorderOwner* CBorder::Label()
{
    return m_ownerKind == ORV_OWNER_LABEL ? dynamic_cast<COrvBorderOwner*>(m_parent) : nullptr;
}

WORD CBorder::Resource(int property)
{
    /* A border that left its owner (a removed chart label's) reaches
     * nothing. */
    if (!m_control)
        OrvThrowControlError(tqErrorNotConnected);
    return GetResourceId(property, m_ownerKind, m_ownerIndex, TRUE);
}

long CBorder::DefaultWidth() const { return m_ownerKind == ORV_OWNER_CHART ? 0 : 2; }

short CBorder::GetType()
{
    if (COrvBorderOwner* label = Label())
        return label->GetBorderType();
    short type = 0;
    GetShortValue(Resource(kType), &type);
    return type;
}

void CBorder::SetType(long type)
{
    CallControl(type, ORV_ENUM_BORDER_TYPE, TRUE);
    if (COrvBorderOwner* label = Label())
        return label->SetBorderType((short)type);
    SetValue(Resource(kType), (short)type);
}

long CBorder::GetWidth()
{
    if (COrvBorderOwner* label = Label())
        return label->GetBorderWidth();
    long width = 0;
    GetValue(Resource(kWidth), &width);
    return width;
}

void CBorder::SetWidth(long width)
{
    if (COrvBorderOwner* label = Label())
        return label->SetBorderWidth(width);
    SetValueLong(Resource(kWidth), width);
}

void CBorder::PropExchange(CPropExchange* px)
{
    short type = px->IsLoading() ? 0 : GetType();
    long width = px->IsLoading() ? 0 : GetWidth();
    PX_Short(px, L"Type", type, 0);
    if (px->IsLoading())
        SetType(type);
    PX_Long(px, L"Width", width, DefaultWidth());
    if (px->IsLoading())
        SetWidth(width);
}

BOOL CBorder::IsDefault() { return GetType() == 0 && GetWidth() == DefaultWidth(); }

void CBorder::WriteNamedProperties(COrvWriterContext& tree)
{
    WriteEnumBorder(tree, L"Type", GetType(), 0);
    WriteNamedLong(tree, L"Width", GetWidth(), DefaultWidth());
}

ORV_OBJECT_INTERFACE_MAP(CBorder, IID_IBorder_Dual, DIID_IBorder)

ORV_DUAL_PARENT_GET(CBorder::XBorder, IID_IBorder_Dual)
ORV_DUAL_VALUE_PROPERTY(CBorder::XBorder, IID_IBorder_Dual, Type, BorderTypeConstants, long, GetType, SetType)
ORV_DUAL_VALUE_PROPERTY(CBorder::XBorder, IID_IBorder_Dual, _Type, BorderTypeConstants, long, GetType, SetType)
ORV_DUAL_VALUE_PROPERTY(CBorder::XBorder, IID_IBorder_Dual, Width, long, long, GetWidth, SetWidth)
