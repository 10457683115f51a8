/*
 * Connects a series' line and symbol objects to one style record, addressed by m_seriesIndex.
 * Reads fetch a fresh copy of the record, and line writes change that copy and store it whole, so
 * no style values are cached in this class. The owner kind decides whether the engine's record or
 * the default row is used.
 */
#include "objects/chartstyle.h"

#include "control/namedwriter.h"

Orv3dSeriesStyle OrvDefaultSeriesStyle(int series) { return *orv3d_default_series_style(series); }

void CChartStyle::InitChildren(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart, int ownerKind)
{
    COrvCmdTarget::InitChildren(control, parent, chart, ownerKind);
    // Detaching also comes through here with a null control, so the line and symbol lose their
    // parent together with the style.
    m_line.Init(control, control ? this : nullptr, chart, ownerKind, ORV_STYLE_SERIES_LINE);
    m_symbol.Init(control, control ? this : nullptr, chart, ownerKind, ORV_STYLE_SERIES_LINE);
}

Orv3dSeriesStyle CChartStyle::GetEngineStyle()
{
    RequireControl();
    // The control is required before this test, so a detached style raises an error instead of
    // passing default values off as its own.
    if (m_ownerKind != ORV_OWNER_CHART_GROUP)
        return GetDefaultStyle();
    RequireChart();
    /* The engine hands out one shared record: copied at once. */
    const Orv3dSeriesStyle* style = Orv3dGetSeriesStyle(m_graph, m_seriesIndex);
    return style ? *style : GetDefaultStyle();
}

void CChartStyle::SetEngineStyle(const Orv3dSeriesStyle& style)
{
    RequireControl();
    // The index is -1 until the collection numbers the style, and there is no record to store into
    // before that.
    if (m_ownerKind != ORV_OWNER_CHART_GROUP || m_seriesIndex < 0)
        return;
    Orv3dSeriesStyle copy = style;
    SetSeriesStyle(m_seriesIndex, &copy);
}

bool CChartStyle::ReadLineRecord(int, OrvLineRecord* record)
{
    Orv3dSeriesStyle style = GetEngineStyle();
    *record = { style.line.pattern, style.line.color, style.line.width };
    return true;
}

void CChartStyle::WriteLineRecord(int, const OrvLineRecord& record)
{
    // The whole record is read first so that the symbol words survive a write that changes the
    // line words.
    Orv3dSeriesStyle style = GetEngineStyle();
    style.line.pattern = (int32_t)record.pattern;
    style.line.color = (int32_t)record.color;
    style.line.width = (int32_t)record.width;
    SetEngineStyle(style);
}

bool CChartStyle::DefaultLineRecord(int, OrvLineRecord* record)
{
    // Unlike ReadLineRecord this needs no control or chart, since the default row depends on the
    // series index alone.
    Orv3dSeriesStyle style = GetDefaultStyle();
    *record = { style.line.pattern, style.line.color, style.line.width };
    return true;
}

void CChartStyle::PropExchange(CPropExchange* px)
{
    // Loading and saving share this order, line before symbol; changing it changes the order in
    // which stored values are exchanged.
    m_line.PropExchange(px);
    m_symbol.PropExchange(px);
}

BOOL CChartStyle::IsDefault() { return m_line.IsDefault() && m_symbol.IsDefault(); }

void CChartStyle::WriteNamedProperties(COrvWriterContext& tree)
{
    SaveChildToBag(tree, L"Line", &m_line);
    SaveChildToBag(tree, L"Symbol", &m_symbol);
}

ORV_OBJECT_INTERFACE_MAP(CChartStyle, IID_IChartStyle_Dual, DIID_IChartStyle)

ORV_DUAL_OBJECT_GET(CChartStyle::XChartStyle, IID_IChartStyle_Dual, Line, ILineStyle_Dual, IID_ILineStyle_Dual, GetLine)
ORV_DUAL_OBJECT_GET(CChartStyle::XChartStyle, IID_IChartStyle_Dual, Symbol, ISymbolStyle_Dual, IID_ISymbolStyle_Dual,
                    GetSymbol)
ORV_DUAL_PARENT_GET(CChartStyle::XChartStyle, IID_IChartStyle_Dual)
