/* CChartGroupCollection: the fixed collection of the chart's one chart
 * group, embedded by value in the control.  It binds the group with owner
 * kind 6 whatever kind it was given.  Its destructor touches neither the
 * chart nor a text item (the control destroys the chart first). */
#ifndef ORV_OBJECTS_CHARTGROUPS_H
#define ORV_OBJECTS_CHARTGROUPS_H

#include "objects/chartgroup.h"
#include "objects/collection.h"

class CChartGroupCollection : public COrvFixedCollection {
    ORV_DECLARE_INTERFACE_MAP()
public:
    CChartGroupCollection()
    {
        m_group.SetLifetimeOwner(this);
        SetFixedItems({ &m_group });
        m_raiseKeyErrors = true;
    }
    const IID* GetDispatchIID() const override { return &IID_IChartGroupCollection_Dual; }
    std::wstring GetElementName() override { return L"ChartGroupCollection"; }
    void InitChildren(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart, int ownerKind) override;
    /* "ChartGroupCount" (it must be 1), then the group. */
    void PropExchange(CPropExchange* px) override;
    /* The group under "Item"(1) when it is not at its defaults. */
    void WriteNamedProperties(COrvWriterContext& tree) override;

    CChartGroup& Group() { return m_group; }
    /* Brings each group's chart styles in line with the chart's series
     * (the chart style page asks before it shows them); `resetCounter`
     * clears the styles' change counter instead of raising it. */
    void SyncChartStyles(BOOL resetCounter);

    class XChartGroupCollection : public COrvDualPart<IChartGroupCollection_Dual> {
        ORV_DUAL_OWNER(XChartGroupCollection, IChartGroupCollection_Dual, CChartGroupCollection)
        ORV_DUAL_DECLARE_PARENT()
        ORV_DUAL_DECLARE_GET(Count, long)
        STDMETHODIMP get_Item(VARIANT index, IChartGroup_Dual** value) override;
        STDMETHODIMP get__Item(VARIANT index, IChartGroup_Dual** value) override;
        STDMETHODIMP get__NewEnum(IUnknown** value) override;
    };

protected:
    /* The groups have no names: a text key finds Nothing, without an
     * error. */
    IDispatch* ItemNotFound(const VARIANT* key) override;

private:
    CChartGroup m_group;

    ORV_OBJECT_PARTS(XChartGroupCollection)
};

#endif
