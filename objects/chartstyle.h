/* CChartStyle: the style of one series of a chart group, an item of the
 * chart group's style collection: a Line (CLineStyle bound with owner index
 * 18: words 0 to 2 of the series style record) and a Symbol (CSymbolStyle:
 * words 3 to 5).  The record is the engine's for the style's series; a
 * style bound to any owner but a chart group reads the default row of its
 * series and ignores writes.
 *
 * The eight default rows are the engine's own table (series n uses row
 * n mod 8), so the engine and the objects always agree on them.
 *
 * A style removed from its collection is detached: its members raise
 * tqErrorNotConnected (12) and no series record changes. */
#ifndef ORV_OBJECTS_CHARTSTYLE_H
#define ORV_OBJECTS_CHARTSTYLE_H

#include "objects/dualmember.h"
#include "objects/linestyle.h"
#include "objects/styleparent.h"
#include "objects/symbolstyle.h"

/* The default row of series `series` (n mod 8). */
Orv3dSeriesStyle OrvDefaultSeriesStyle(int series);

class CChartStyle : public COrvCmdTarget, public COrvStyleParent {
    ORV_DECLARE_INTERFACE_MAP()
public:
    /* Line and symbol live in the style: a client holding one holds the
     * style, also after the style left its collection. */
    CChartStyle()
    {
        m_line.SetLifetimeOwner(this);
        m_symbol.SetLifetimeOwner(this);
    }
    const IID* GetDispatchIID() const override { return &IID_IChartStyle_Dual; }

    void InitChildren(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart, int ownerKind) override;

    CLineStyle& Line() { return m_line; }
    CSymbolStyle& Symbol() { return m_symbol; }
    IDispatch* GetLine() { return m_line.GetIDispatch(true); }
    IDispatch* GetSymbol() { return m_symbol.GetIDispatch(true); }

    short GetSeriesIndex() const { return m_seriesIndex; }
    void SetSeriesIndex(short index) { m_seriesIndex = index; }

    /* A copy of the series' record: the engine's for a chart group's style,
     * else the default row.  tqErrorNotConnected (12) once detached. */
    Orv3dSeriesStyle GetEngineStyle();
    /* Stores the record for the series (the engine clamps the line width to
     * 0..100) and reports the change; nothing for another owner. */
    void SetEngineStyle(const Orv3dSeriesStyle& style);
    Orv3dSeriesStyle GetDefaultStyle() const { return OrvDefaultSeriesStyle(m_seriesIndex); }

    void PropExchange(CPropExchange* px) override;
    BOOL IsDefault() override;
    void WriteNamedProperties(COrvWriterContext& tree) override;
    std::wstring GetElementName() override { return L"ChartStyle"; }

    /* COrvStyleParent over the line words of the record. */
    bool ReadLineRecord(int index, OrvLineRecord* record) override;
    void WriteLineRecord(int index, const OrvLineRecord& record) override;
    bool DefaultLineRecord(int index, OrvLineRecord* record) override;

    class XChartStyle : public COrvDualPart<IChartStyle_Dual> {
        ORV_DUAL_OWNER(XChartStyle, IChartStyle_Dual, CChartStyle)
        ORV_DUAL_DECLARE_GET(Line, ILineStyle_Dual*)
        ORV_DUAL_DECLARE_GET(Symbol, ISymbolStyle_Dual*)
        ORV_DUAL_DECLARE_PARENT()
    };

private:
    CLineStyle m_line;
    CSymbolStyle m_symbol;
    short m_seriesIndex = -1;

    ORV_OBJECT_PARTS(XChartStyle)
};

#endif
