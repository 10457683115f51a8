/*
 * Carries one cell's colour between clients, persistence and the engine's cell records. The index
 * is kept 1-based and converted on each engine call, while a colour write goes to both m_color and
 * the engine. The index therefore has to be in place before a colour is set, or the write
 * addresses another cell.
 */
#include "objects/datacolor.h"

#include "classlib/propexchange.h"
#include "control/errors.h"
#include "objects/colorcheck.h"
#include "objects/styleparent.h"

int OrvCellIndex(long index) { return index >= 0 ? (int)(index - 1) : -2; }

void CDataColor::InitChildren(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart, int ownerKind)
{
    COrvCmdTarget::InitChildren(control, parent, chart, ownerKind);
    m_index.Init(control, control ? this : nullptr, chart, ownerKind, -1);
}

void CDataColor::SetIndex(long row, long column)
{
    m_index.StoreRow(row);
    m_index.StoreColumn(column);
}

long CDataColor::GetColor()
{
    if (!m_graph)
        return m_color;
    return Orv3dGetXYColor(m_graph, OrvCellIndex(GetRow()), OrvCellIndex(GetColumn()));
}

void CDataColor::SetColor(long color)
{
    // Both checks come before the store, so a detached object or a refused colour leaves m_color
    // and the engine as they were.
    RequireChart();
    long stored = OrvCheckedColor(this, color);
    m_color = stored;
    SetXYColor(OrvCellIndex(GetRow()), OrvCellIndex(GetColumn()), stored);
}

void CDataColor::ClearEngineRecord()
{
    if (m_graph)
        SetXYColor(OrvCellIndex(GetRow()), OrvCellIndex(GetColumn()), -1);
}

void CDataColor::PropExchange(CPropExchange* px)
{
    m_index.PropExchange(px);
    if (px->IsLoading() && (GetRow() < 0 || GetColumn() < 0))
        ThrowError(tqErrorOutOfRange);
    long color = m_color;
    // Saving writes the colour last stored, not GetColor's answer, which may come from a later
    // record covering the cell.
    PX_Long(px, L"Color", color, 0xFFFFFF);
    if (px->IsLoading())
        SetColor(color);
}

ORV_OBJECT_INTERFACE_MAP(CDataColor, IID_IDataColor_Dual, DIID_IDataColor)

#define COLOR_IID IID_IDataColor_Dual
ORV_DUAL_PARENT_GET(CDataColor::XDataColor, COLOR_IID)
ORV_DUAL_COLOR_PROPERTY(CDataColor::XDataColor, COLOR_IID, Color, GetColor, SetColor)
ORV_DUAL_COLOR_PROPERTY(CDataColor::XDataColor, COLOR_IID, _Color, GetColor, SetColor)
ORV_DUAL_OBJECT_GET(CDataColor::XDataColor, COLOR_IID, DataIndex, IDataIndex_Dual, IID_IDataIndex_Dual, GetDataIndex)
