/* CDataCoordCollection: one point series of a data object, an ordered list
 * of CDataCoord points.  The data object makes and drops its series; each
 * point the series makes is bound with the series as parent and the
 * series' owner kind.
 *
 * A point is found by a VARIANT key: the point object itself, or a 16- or
 * 32-bit integer (1 to Count, and 0 for the first point), also by
 * reference; an omitted or empty key, any other integer, a double (1.5 or
 * 2.0 alike), a text and anything else find nothing (tqErrorNoSuchItem,
 * 7).
 *
 * Adding and removing a point rebuild the data object's engine data set;
 * RemoveAll does not (the chart shows it at the data object's next
 * rebuild).  A series the data object dropped, and a point removed from
 * its series, stay working objects for a client that holds them: they keep
 * their values and tell nobody of changes.
 */
#ifndef ORV_OBJECTS_DATACOORDCOLLECTION_H
#define ORV_OBJECTS_DATACOORDCOLLECTION_H

#include "objects/collection.h"
#include "objects/datacoord.h"
#include "objects/dualmember.h"

class CData;

class CDataCoordCollection : public COrvDynamicCollection {
    ORV_DECLARE_INTERFACE_MAP()
public:
    CDataCoordCollection() = default;
    const IID* GetDispatchIID() const override { return &IID_IDataCoordCollection_Dual; }

    /* Binds the series and its points (the points keep the series as
     * parent). */
    void InitChildren(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart, int ownerKind) override;

    /* The new point's IDispatch with a reference added for the caller. */
    IDispatch* Add(double x, double y, double z);
    /* A point with the values given (by default at (0, 0, 0)), appended
     * without a reference for the caller and without a rebuild. */
    CDataCoord* AddInternal(double x = 0.0, double y = 0.0, double z = 0.0);
    IDispatch* Item(const VARIANT* key);
    void Remove(const VARIANT* key);
    /* Unlinks, detaches and releases every point; no rebuild. */
    void RemoveAll();
    /* The point at a 0-based position (no reference); tqErrorNoSuchItem
     * when out of range. */
    CDataCoord* GetItemAt(long position);

    /* The data object this series belongs to, or null when detached. */
    CData* GetData();
    /* Has the data object rebuild its engine data set (nothing when the
     * series is detached or the data object is batched). */
    void NotifyData();

    /* "DataCoordCount", then each point; loading refuses a count above
     * what the data object's memory limit allows before anything changes. */
    void PropExchange(CPropExchange* px) override;
    /* An "Add" call with X, Y and Z for each point not at (0, 0, 0). */
    void WriteNamedProperties(COrvWriterContext& tree) override;
    std::wstring GetElementName() override { return L"DataCoordCollection"; }

    /* The most points a loaded series may hold. */
    long MaxLoadedPoints();

    class XDataCoordCollection : public COrvDualPart<IDataCoordCollection_Dual> {
        ORV_DUAL_OWNER(XDataCoordCollection, IDataCoordCollection_Dual, CDataCoordCollection)
        ORV_DUAL_DECLARE_PARENT()
        ORV_DUAL_DECLARE_GET(Count, long)
        STDMETHODIMP Remove(VARIANT index) override;
        STDMETHODIMP Add(double x, double y, double z, IDataCoord_Dual** value) override;
        STDMETHODIMP get_Item(VARIANT index, IDataCoord_Dual** value) override;
        STDMETHODIMP get__Item(VARIANT index, IDataCoord_Dual** value) override;
        STDMETHODIMP RemoveAll() override;
        STDMETHODIMP get__NewEnum(IUnknown** value) override;
    };

protected:
    COrvCmdTarget* CreateItem() override { return new CDataCoord; }

private:
    /* The position a key names, or -1. */
    long FindPoint(const VARIANT* key);

    ORV_OBJECT_PARTS(XDataCoordCollection)
};

#endif
