/*
 * Reads and writes the symbol fields of the series style record that the parent chart style gives
 * access to. Each access finds that parent anew through Style(), and each setter copies the whole
 * record, changes one field and hands the record back, so the other fields keep their values. A
 * load runs through the same setters, while IsDefault and the named form compare the current
 * record with the default one.
 */
#include "objects/symbolstyle.h"

#include "classlib/propexchange.h"
#include "control/errors.h"
#include "control/namedwriter.h"
#include "objects/chartstyle.h"

CChartStyle* CSymbolStyle::Style()
{
    // The cast gives null for a null parent as well as for one of another class, so one test
    // covers both.
    auto* style = dynamic_cast<CChartStyle*>(m_parent);
    if (!m_control || !style)
        ThrowError(tqErrorNotConnected);
    return style;
}

short CSymbolStyle::GetShape() { return (short)Style()->GetEngineStyle().symbol; }

void CSymbolStyle::SetShape(long shape)
{
    // Checked as a long before the record is read, so a refused shape changes nothing.
    CallControl(shape, ORV_ENUM_SHAPE, TRUE);
    CChartStyle* style = Style();
    Orv3dSeriesStyle record = style->GetEngineStyle();
    record.symbol = (int32_t)shape;
    style->SetEngineStyle(record);
}

long CSymbolStyle::GetColor() { return Style()->GetEngineStyle().symbol_color; }

void CSymbolStyle::SetColor(long color)
{
    CChartStyle* style = Style();
    // Translated before the record is copied; a refused colour leaves the record as it was.
    long stored = OrvStyleColor(this, color);
    Orv3dSeriesStyle record = style->GetEngineStyle();
    record.symbol_color = (int32_t)stored;
    style->SetEngineStyle(record);
}

long CSymbolStyle::GetSize() { return Style()->GetEngineStyle().symbol_size; }

void CSymbolStyle::SetSize(long size)
{
    CChartStyle* style = Style();
    Orv3dSeriesStyle record = style->GetEngineStyle();
    // Only the top is cut: 40000 is stored as 32767, while -5 stays -5.
    record.symbol_size = (int32_t)(size > ORV_MAX_SYMBOL_SIZE ? ORV_MAX_SYMBOL_SIZE : size);
    style->SetEngineStyle(record);
}

void CSymbolStyle::PropExchange(CPropExchange* px)
{
    // Nothing is loaded or saved when GetGraphField() is nonzero.
    if (GetGraphField())
        return;
    Orv3dSeriesStyle def = Style()->GetDefaultStyle();
    bool loading = px->IsLoading() != FALSE;
    short shape = loading ? 0 : GetShape();
    PX_Short(px, L"Shape", shape, (short)def.symbol);
    // A stored shape outside the enumeration fails the load here.
    if (loading)
        SetShape(shape);
    long color = loading ? 0 : GetColor();
    PX_Long(px, L"Color", color, def.symbol_color);
    if (loading)
        SetColor(color);
    long size = loading ? 0 : GetSize();
    PX_Long(px, L"Size", size, def.symbol_size);
    if (loading)
        SetSize(size);
}

BOOL CSymbolStyle::IsDefault()
{
    CChartStyle* style = Style();
    Orv3dSeriesStyle now = style->GetEngineStyle(), def = style->GetDefaultStyle();
    return now.symbol == def.symbol && now.symbol_color == def.symbol_color && now.symbol_size == def.symbol_size;
}

void CSymbolStyle::WriteNamedProperties(COrvWriterContext& tree)
{
    CChartStyle* style = Style();
    Orv3dSeriesStyle now = style->GetEngineStyle(), def = style->GetDefaultStyle();
    WriteEnumSymbolShape(tree, L"Shape", (short)now.symbol, (short)def.symbol);
    WriteNamedLong(tree, L"Size", now.symbol_size, def.symbol_size);
    WriteNamedLong(tree, L"Color", now.symbol_color, def.symbol_color);
}

ORV_OBJECT_INTERFACE_MAP(CSymbolStyle, IID_ISymbolStyle_Dual, DIID_ISymbolStyle)

ORV_DUAL_VALUE_PROPERTY(CSymbolStyle::XSymbolStyle, IID_ISymbolStyle_Dual, Shape, ShapeConstants, long, GetShape,
                        SetShape)
ORV_DUAL_COLOR_PROPERTY(CSymbolStyle::XSymbolStyle, IID_ISymbolStyle_Dual, Color, GetColor, SetColor)
ORV_DUAL_VALUE_PROPERTY(CSymbolStyle::XSymbolStyle, IID_ISymbolStyle_Dual, Size, long, long, GetSize, SetSize)
ORV_DUAL_PARENT_GET(CSymbolStyle::XSymbolStyle, IID_ISymbolStyle_Dual)
