#include "objects/fillstyle.h"

#include "classlib/propexchange.h"
#include "control/namedwriter.h"

COrvStyleParent* CFillStyle::Parent() { return OrvStyleParentOf(this); }

long CFillStyle::GetColor()
{
    COrvStyleParent* parent = Parent();
    long color = 0xFFFFFF;
    if (parent && parent->ReadFillColor(&color))
        return color;
    return 0xFFFFFF;
}

void CFillStyle::SetColor(long color)
{
    COrvStyleParent* parent = Parent();
    long stored = OrvStyleColor(this, color);
    long now = 0;
    if (parent && parent->ReadFillColor(&now))
        parent->WriteFillColor(stored);
}

void CFillStyle::PropExchange(CPropExchange* px)
{
    long color = px->IsLoading() ? 0 : GetColor();
    PX_Long(px, L"Color", color, 0xFFFFFF);
    if (px->IsLoading())
        SetColor(color);
}

BOOL CFillStyle::IsDefault()
{
    COrvStyleParent* parent = Parent();
    long def = 0;
    if (!parent || !parent->DefaultFillColor(&def))
        return TRUE;
    return GetColor() == def;
}

void CFillStyle::WriteNamedProperties(COrvWriterContext& tree)
{
    COrvStyleParent* parent = Parent();
    long def = 0;
    if (parent && parent->DefaultFillColor(&def))
        WriteNamedLong(tree, L"Color", GetColor(), def);
}

ORV_OBJECT_INTERFACE_MAP(CFillStyle, IID_IFillStyle_Dual, DIID_IFillStyle)

ORV_DUAL_PARENT_GET(CFillStyle::XFillStyle, IID_IFillStyle_Dual)
ORV_DUAL_COLOR_PROPERTY(CFillStyle::XFillStyle, IID_IFillStyle_Dual, Color, GetColor, SetColor)
ORV_DUAL_COLOR_PROPERTY(CFillStyle::XFillStyle, IID_IFillStyle_Dual, _Color, GetColor, SetColor)
