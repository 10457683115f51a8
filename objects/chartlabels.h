/* CChartLabelCollection: the control's chart labels, embedded by value in
 * the control and bound with owner kind 7, which every label it makes
 * inherits.  Add makes a label with its engine text item; Remove and
 * RemoveAll destroy the labels' text items, so the chart stops drawing
 * them, and detach the labels (a client that still holds one has a label
 * whose members that need the chart raise tqErrorNotConnected).
 *
 * Keys: a 1-based position (1 the first label, Count the last), a name
 * compared without regard to case (the first label of that name), or one
 * of this collection's own label objects.  Anything else, 0, a position
 * past the end, an omitted key and another collection's label find nothing
 * (tqErrorNoSuchItem, 7).
 *
 * Persistence: "ChartLabelCount" (a stored count above the collection limit
 * fails the load before anything changes), then each label; the named form
 * records one "Add" per label.  Its destructor touches neither the chart
 * nor a text item (the control destroys the chart first). */
#ifndef ORV_OBJECTS_CHARTLABELS_H
#define ORV_OBJECTS_CHARTLABELS_H

#include "objects/chartlabel.h"
#include "objects/collection.h"

class CChartLabelCollection : public COrvDynamicCollection {
    ORV_DECLARE_INTERFACE_MAP()
public:
    CChartLabelCollection() = default;
    const IID* GetDispatchIID() const override { return &IID_IChartLabelCollection_Dual; }
    std::wstring GetElementName() override { return L"ChartLabelCollection"; }

    CChartLabel* LabelAt(long position) const { return static_cast<CChartLabel*>(ItemAt(position)); }

    /* A new label on the chart: its IDispatch with a reference added. */
    IDispatch* Add();
    /* Removes every label with the control batched meanwhile, so the chart
     * is refreshed once (also when there was none). */
    void RemoveAll();

    void PropExchange(CPropExchange* px) override;
    void WriteNamedProperties(COrvWriterContext& tree) override { WriteNamedItems(tree); }

    class XChartLabelCollection : public COrvDualPart<IChartLabelCollection_Dual> {
        ORV_DUAL_OWNER(XChartLabelCollection, IChartLabelCollection_Dual, CChartLabelCollection)
        ORV_DUAL_DECLARE_PARENT()
        ORV_DUAL_DECLARE_GET(Count, long)
        STDMETHODIMP Add(IChartLabel_Dual** value) override;
        STDMETHODIMP Remove(VARIANT index) override;
        STDMETHODIMP get_Item(VARIANT index, IChartLabel_Dual** value) override;
        STDMETHODIMP get__Item(VARIANT index, IChartLabel_Dual** value) override;
        STDMETHODIMP RemoveAll() override;
        STDMETHODIMP get__NewEnum(IUnknown** value) override;
    };

protected:
    COrvCmdTarget* CreateItem() override { return new CChartLabel; }
    std::vector<std::string> ItemNames() override;
    void OnRemoveItem(COrvCmdTarget* item) override { static_cast<CChartLabel*>(item)->DestroyTextItem(); }

private:
    ORV_OBJECT_PARTS(XChartLabelCollection)
};

#endif
