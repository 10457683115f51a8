/*
 * Presents one band of the engine's contour styles as a line style and a fill style. The record
 * stays in the engine: the read and write methods fetch the band's whole record, and a write
 * replaces only its own fields before storing it. The band index selects the record and starts at
 * -1, so it has to be set before the style is used. Defaults come from the built-in table, not
 * from the chart.
 */
#include "objects/contourstyle.h"

#include "control/namedwriter.h"

OrvCStyle OrvDefaultContourStyle(long band)
{
    OrvCStyle style = { -1, 0, 1, 2 };
    // Keeps the table lookup in range; an unset band of -1 skips it and leaves the fill colour at
    // -1.
    if (band >= 0 && band < ORV3D_DEFAULT_CSTYLE_COUNT)
        style.fill_color = orv3d_default_cstyles()[band].fill_color;
    return style;
}

void CContourStyle::InitChildren(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart, int ownerKind)
{
    COrvCmdTarget::InitChildren(control, parent, chart, ownerKind);
    m_line.Init(control, control ? this : nullptr, chart, ownerKind, ORV_STYLE_CONTOUR_LINE);
    m_fill.Init(control, control ? this : nullptr, chart, ownerKind, ORV_STYLE_CONTOUR_LINE);
}

bool CContourStyle::ReadRecord(OrvCStyle* record)
{
    RequireChart();
    /* The engine hands out one shared copy: taken at once. */
    const OrvCStyle* style = Orv3dGetCStyle(m_graph, (int)m_band, 0);
    if (!style)
        return false;
    *record = *style;
    return true;
}

void CContourStyle::WriteRecord(const OrvCStyle& record) { SetContourStyle((int)m_band, &record, 0); }

bool CContourStyle::ReadLineRecord(int, OrvLineRecord* record)
{
    OrvCStyle style;
    if (!ReadRecord(&style))
        return false;
    *record = { style.line_pattern, style.line_color, style.line_width };
    return true;
}

// The record is stored whole, so it is read first; writing the line fields alone would lose the
// band's fill colour. Without a record for the band the change is dropped.
void CContourStyle::WriteLineRecord(int, const OrvLineRecord& record)
{
    OrvCStyle style;
    if (!ReadRecord(&style))
        return;
    style.line_pattern = (int32_t)record.pattern;
    style.line_color = (int32_t)record.color;
    style.line_width = (int32_t)record.width;
    WriteRecord(style);
}

// The line defaults are the same for every band, since only the fill colour is looked up by band.
bool CContourStyle::DefaultLineRecord(int, OrvLineRecord* record)
{
    OrvCStyle style = OrvDefaultContourStyle(m_band);
    *record = { style.line_pattern, style.line_color, style.line_width };
    return true;
}

bool CContourStyle::ReadFillColor(long* color)
{
    OrvCStyle style;
    if (!ReadRecord(&style))
        return false;
    *color = style.fill_color;
    return true;
}

void CContourStyle::WriteFillColor(long color)
{
    OrvCStyle style;
    if (!ReadRecord(&style))
        return;
    style.fill_color = (int32_t)color;
    WriteRecord(style);
}

// The default depends on the band, so one colour can be the default in one band and a change in
// another.
bool CContourStyle::DefaultFillColor(long* color)
{
    *color = OrvDefaultContourStyle(m_band).fill_color;
    return true;
}

// The band index is not exchanged; it must be set before loading, because it selects the record
// that is written.
void CContourStyle::PropExchange(CPropExchange* px)
{
    m_line.PropExchange(px);
    m_fill.PropExchange(px);
}

BOOL CContourStyle::IsDefault() { return m_line.IsDefault() && m_fill.IsDefault(); }

void CContourStyle::WriteNamedProperties(COrvWriterContext& tree)
{
    SaveChildToBag(tree, L"LineStyle", &m_line);
    SaveChildToBag(tree, L"FillStyle", &m_fill);
}

ORV_OBJECT_INTERFACE_MAP(CContourStyle, IID_IContourStyle_Dual, DIID_IContourStyle)

ORV_DUAL_PARENT_GET(CContourStyle::XContourStyle, IID_IContourStyle_Dual)
ORV_DUAL_OBJECT_GET(CContourStyle::XContourStyle, IID_IContourStyle_Dual, LineStyle, ILineStyle_Dual,
                    IID_ILineStyle_Dual, GetLineStyle)
ORV_DUAL_OBJECT_GET(CContourStyle::XContourStyle, IID_IContourStyle_Dual, FillStyle, IFillStyle_Dual,
                    IID_IFillStyle_Dual, GetFillStyle)
