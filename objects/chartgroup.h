/* CChartGroup: the one chart group of the chart, embedded by value in the
 * chart group collection and always bound with owner kind 6.  So far it
 * publishes its elevation, its row and column labels and its series
 * styles; it exchanges and writes nothing of its own yet.  It keeps its
 * styles in step with the engine's list of series styles. */
#ifndef ORV_OBJECTS_CHARTGROUP_H
#define ORV_OBJECTS_CHARTGROUP_H

#include "objects/chartstylecollection.h"
#include "objects/elevation.h"
#include "objects/labelcollection.h"

class CChartGroup : public COrvCmdTarget, public COrvChartStyleSync {
    ORV_DECLARE_INTERFACE_MAP()
public:
    /* The members live in the group: a client holding one holds the group. */
    CChartGroup()
    {
        for (CCmdTarget* member : { (CCmdTarget*)&m_elevation, (CCmdTarget*)&m_rowLabels,
                                    (CCmdTarget*)&m_columnLabels, (CCmdTarget*)&m_styles })
            member->SetLifetimeOwner(this);
    }
    const IID* GetDispatchIID() const override { return &IID_IChartGroup_Dual; }
    std::wstring GetElementName() override { return L"ChartGroup"; }

    /* Binds the members with this group as parent, then brings the styles
     * in line with the engine. */
    void InitChildren(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart, int ownerKind) override;
    /* Owner kind 6 only: appends styles until there is one per engine
     * style. */
    void SyncChartStyles(BOOL resetCounter) override;

    CElevation& Elevation() { return m_elevation; }
    CLabelCollection& RowLabels() { return m_rowLabels; }
    CLabelCollection& ColumnLabels() { return m_columnLabels; }
    CChartStyleCollection& Styles() { return m_styles; }

    class XChartGroup : public COrvDualPart<IChartGroup_Dual> {
        ORV_DUAL_OWNER(XChartGroup, IChartGroup_Dual, CChartGroup)
        ORV_DUAL_DECLARE_PARENT()
        ORV_DUAL_DECLARE_GET(Elevation, IElevation_Dual*)
        ORV_DUAL_DECLARE_GET(ColumnLabels, ILabelCollection_Dual*)
        ORV_DUAL_DECLARE_GET(RowLabels, ILabelCollection_Dual*)
        ORV_DUAL_DECLARE_GET(Styles, IChartStyleCollection_Dual*)
    };

private:
    IDispatch* GetElevation() { return m_elevation.GetIDispatch(true); }
    IDispatch* GetColumnLabels() { return m_columnLabels.GetIDispatch(true); }
    IDispatch* GetRowLabels() { return m_rowLabels.GetIDispatch(true); }
    IDispatch* GetStyles() { return m_styles.GetIDispatch(true); }

    CElevation m_elevation;
    CLabelCollection m_rowLabels;
    CLabelCollection m_columnLabels;
    CChartStyleCollection m_styles;

    ORV_OBJECT_PARTS(XChartGroup)
};

#endif
