/* CChartStyleCollection: a chart group's series styles, item k styling
 * series k, kept in step with the engine's list of series styles
 * (DATA_STYLES), which the engine itself extends with default rows until it
 * holds one style per series of its data.
 *
 * Keys are 1-based numbers (0 and below find nothing, beyond the end is
 * "not found", which Add takes as "append") or an item object.  Add inserts
 * the default row for the new series into the engine; Remove returns FALSE
 * and changes nothing when the engine refuses (it keeps at least one style
 * per series).  Removed items are detached.
 *
 * After RemoveAll (and while loading) the collection is brought in line
 * with the engine's list again through its parent's COrvChartStyleSync,
 * or, when the parent has none, through SyncToEngine. */
#ifndef ORV_OBJECTS_CHARTSTYLECOLLECTION_H
#define ORV_OBJECTS_CHARTSTYLECOLLECTION_H

#include "objects/chartstyle.h"
#include "objects/collection.h"

/* What the style collection asks of the chart group that holds it. */
class COrvChartStyleSync {
public:
    /* Appends styles until the collection is as long as the engine's list;
     * clears the collection's change counter when `resetCounter` is set,
     * else raises it. */
    virtual void SyncChartStyles(BOOL resetCounter) = 0;

protected:
    ~COrvChartStyleSync() = default;
};

class CChartStyleCollection : public COrvDynamicCollection {
    ORV_DECLARE_INTERFACE_MAP()
public:
    CChartStyleCollection() = default;
    const IID* GetDispatchIID() const override { return &IID_IChartStyleCollection_Dual; }

    CChartStyle* StyleAt(long position) const { return static_cast<CChartStyle*>(ItemAt(position)); }

    /* The position a key names, or -1; `notFound` is set for a missing key
     * and for a number beyond the end. */
    long FindItem(const VARIANT* key, bool* notFound);
    void Renumber();
    /* Every item unlinked and released; with `clearEngine` (and owner kind
     * 6) the engine's list is emptied, so it holds the default rows. */
    void RemoveAllItems(BOOL clearEngine);
    /* A bound item inserted before the one `before` names, or appended; the
     * engine list is not touched.  tqErrorNoSuchItem (7) for a key that is
     * neither. */
    CChartStyle* CreateItem(const VARIANT* before);
    /* The chart group's synchronisation: items appended until the count
     * equals the engine list's length; the change counter cleared with
     * `resetCounter`, else raised. */
    void SyncToEngine(BOOL resetCounter);
    /* The number of styles the chart's data keeps in the engine: its series
     * for point data, 1 for other data, 0 without data (so a fresh chart's
     * collection is at its defaults whatever its data). */
    long SeriesCount();

    IDispatch* Add(const VARIANT* before);
    BOOL Remove(const VARIANT* key);
    IDispatch* Item(const VARIANT* key);
    void RemoveAll();

    void PropExchange(CPropExchange* px) override;
    BOOL IsDefault() override;
    void WriteNamedProperties(COrvWriterContext& tree) override;
    std::wstring GetElementName() override { return L"ChartStyleCollection"; }

    class XChartStyleCollection : public COrvDualPart<IChartStyleCollection_Dual> {
        ORV_DUAL_OWNER(XChartStyleCollection, IChartStyleCollection_Dual, CChartStyleCollection)
        ORV_DUAL_DECLARE_GET(Count, long)
        ORV_DUAL_DECLARE_PARENT()
        STDMETHODIMP get_Item(VARIANT index, IChartStyle_Dual** value) override;
        STDMETHODIMP get__Item(VARIANT index, IChartStyle_Dual** value) override;
        STDMETHODIMP Add(VARIANT before, IChartStyle_Dual** value) override;
        STDMETHODIMP Remove(VARIANT index, VARIANT_BOOL* value) override;
        STDMETHODIMP RemoveAll() override;
        STDMETHODIMP get__NewEnum(IUnknown** value) override;
    };

protected:
    COrvCmdTarget* CreateItem() override { return new CChartStyle; }

private:
    /* The parent's synchronisation, or SyncToEngine. */
    void Sync(BOOL resetCounter);
    /* Unlinks, detaches and releases the item at `position`. */
    void DropItem(long position);
    /* The engine's list length. */
    long EngineCount();

    ORV_OBJECT_PARTS(XChartStyleCollection)
};

#endif
