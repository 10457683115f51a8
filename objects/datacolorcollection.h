/* CDataColorCollection: the bar's colours of single bars, whole rows or
 * whole columns (owner kind 16), one CDataColor per colour set, in the
 * order they were added.  Items are found by their 1-based row and column
 * (0: every row or column), the same numbers Add takes; adding at an index
 * that already has a colour replaces that item.  Removing an item clears
 * its record in the engine; destroying the collection leaves the engine
 * alone.  The named form records one call of "Add" per item with its row,
 * column and the colour it stores. */
#ifndef ORV_OBJECTS_DATACOLORCOLLECTION_H
#define ORV_OBJECTS_DATACOLORCOLLECTION_H

#include "objects/collection.h"
#include "objects/datacolor.h"

class CDataColorCollection : public COrvDynamicCollection {
    ORV_DECLARE_INTERFACE_MAP()
public:
    CDataColorCollection() = default;
    const IID* GetDispatchIID() const override { return &IID_IDataColorCollection_Dual; }
    std::wstring GetElementName() override { return L"DataColorCollection"; }

    /* Nothing (null) when either index is unusable or only one is
     * omitted; both omitted give a blank item (row 1, column 1, colour
     * 0xFFFFFF, no engine write).  A key of another type than an integer
     * or a string raises tqErrorInvalidValue (4). */
    IDispatch* Add(const VARIANT* row, const VARIANT* column, long color);
    /* tqErrorNoSuchItem (7) when no item has this index. */
    IDispatch* GetItem(const VARIANT* row, const VARIANT* column);
    void Remove(const VARIANT* row, const VARIANT* column);

    /* The position of the first item with this 1-based row and column, or
     * -1. */
    int Find(long row, long column) const;
    /* The 1-based row and column of the item at 0-based `position`; false
     * when there is none. */
    bool GetIndexAt(long position, long* row, long* column) const;
    CDataColor* ColorAt(long position) const { return static_cast<CDataColor*>(ItemAt(position)); }

    void PropExchange(CPropExchange* px) override { ExchangeItems(px, L"DataColorCount"); }
    void WriteNamedProperties(COrvWriterContext& tree) override;

    class XDataColorCollection : public COrvDualPart<IDataColorCollection_Dual> {
        ORV_DUAL_OWNER(XDataColorCollection, IDataColorCollection_Dual, CDataColorCollection)
        ORV_DUAL_DECLARE_PARENT()
        ORV_DUAL_DECLARE_GET(Count, long)
        STDMETHODIMP Remove(VARIANT row, VARIANT column) override;
        STDMETHODIMP Add(VARIANT row, VARIANT column, LONG color, IDataColor_Dual** value) override;
        STDMETHODIMP get_Item(VARIANT row, VARIANT column, IDataColor_Dual** value) override;
        STDMETHODIMP get__Item(VARIANT row, VARIANT column, IDataColor_Dual** value) override;
        STDMETHODIMP RemoveAll() override;
        STDMETHODIMP get__NewEnum(IUnknown** value) override;
    };

protected:
    COrvCmdTarget* CreateItem() override { return new CDataColor; }
    void OnRemoveItem(COrvCmdTarget* item) override { static_cast<CDataColor*>(item)->ClearEngineRecord(); }

private:
    /* The position the two keys name, or -1. */
    int FindKeys(const VARIANT* row, const VARIANT* column);

    ORV_OBJECT_PARTS(XDataColorCollection)
};

#endif
