/* CValueLabelCollection: the value labels of one axis, embedded by value in
 * the axis.  It keeps its labels in the order they were added (the engine
 * keeps its records in order of value).  A key finds a label by the object
 * itself, by its value (a double or a single, which must equal the value
 * exactly) or by its 1-based position; anything else finds nothing and
 * raises tqErrorNoSuchItem (7).
 *
 * Two labels may stand on one value (they show the one record); the record
 * goes only when the last label on it is removed or moved away. */
#ifndef ORV_OBJECTS_VALUELABELS_H
#define ORV_OBJECTS_VALUELABELS_H

#include "objects/collection.h"
#include "objects/valuelabel.h"

class CValueLabelCollection : public COrvDynamicCollection {
    ORV_DECLARE_INTERFACE_MAP()
public:
    CValueLabelCollection() = default;
    const IID* GetDispatchIID() const override { return &IID_IValueLabelCollection_Dual; }
    std::wstring GetElementName() override { return L"ValueLabelCollection"; }

    /* A new label on `value` with `text` (the record's text is replaced
     * when the value has one); a value that is not a finite number raises
     * tqErrorOutOfRange (2). */
    IDispatch* Add(double value, const std::wstring& text);
    /* The position of the label a key names, or -1. */
    int Find(const VARIANT* key);
    IDispatch* Item(const VARIANT* key);
    void Remove(const VARIANT* key);
    CValueLabel* LabelAt(long position) const { return static_cast<CValueLabel*>(ItemAt(position)); }

    /* Whether a label other than `label` stands on `value`. */
    bool OtherStandsOn(const CValueLabel* label, double value) const;

    /* "ValueLabelCount", then each label. */
    void PropExchange(CPropExchange* px) override;
    /* One "Add" of (value, text) per label, in list order. */
    void WriteNamedProperties(COrvWriterContext& tree) override;

    class XValueLabelCollection : public COrvDualPart<IValueLabelCollection_Dual> {
        ORV_DUAL_OWNER(XValueLabelCollection, IValueLabelCollection_Dual, CValueLabelCollection)
        ORV_DUAL_DECLARE_PARENT()
        ORV_DUAL_DECLARE_GET(Count, long)
        STDMETHODIMP Add(double value, BSTR text, IValueLabel_Dual** result) override;
        STDMETHODIMP Remove(VARIANT index) override;
        STDMETHODIMP get_Item(VARIANT index, IValueLabel_Dual** value) override;
        STDMETHODIMP get__Item(VARIANT index, IValueLabel_Dual** value) override;
        STDMETHODIMP RemoveAll() override;
        STDMETHODIMP get__NewEnum(IUnknown** value) override;
    };

protected:
    COrvCmdTarget* CreateItem() override;
    void OnRemoveItem(COrvCmdTarget* item) override;

private:
    ORV_OBJECT_PARTS(XValueLabelCollection)
};

#endif
