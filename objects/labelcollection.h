/* CLabelCollection: labels that mirror one engine line list entry by entry
 * (the legend's lines, a chart group's row or column labels).  The label at
 * list position p has line index p.  It is bound with the owner kind and
 * index its labels serve (legend 4/17, row labels 6/9, column labels 6/10)
 * and binds each label it makes with the same two.
 *
 * Keys: an omitted key appends (Add) or finds nothing; a text finds the
 * first label whose text equals it without regard to case; a label object
 * finds itself; a number n is 1-based, with 0 taken as the head as well, and
 * past the end appends.  Add and Remove change the engine list first: when
 * the engine refuses, tqErrorOutOfRange (2) is raised and the collection is
 * as it was.  A removed label keeps its text and never writes the engine. */
#ifndef ORV_OBJECTS_LABELCOLLECTION_H
#define ORV_OBJECTS_LABELCOLLECTION_H

#include "objects/collection.h"
#include "objects/dualmember.h"
#include "objects/label.h"

class CLabelCollection : public COrvDynamicCollection {
    ORV_DECLARE_INTERFACE_MAP()
public:
    CLabelCollection() = default;
    const IID* GetDispatchIID() const override { return &IID_ILabelCollection_Dual; }

    CLabel* LabelAt(long position) const { return static_cast<CLabel*>(ItemAt(position)); }

    /* The position a key names (-1 for none) and whether the key means "at
     * the end". */
    long FindPosition(const VARIANT* key, bool* append);

    IDispatch* Add(const std::wstring& text, const VARIANT* before);
    void Remove(const VARIANT* key);
    IDispatch* Item(const VARIANT* key);
    void RemoveAll();

    void PropExchange(CPropExchange* px) override;
    void WriteNamedProperties(COrvWriterContext& tree) override;
    std::wstring GetElementName() override { return L"LabelCollection"; }

    class XLabelCollection : public COrvDualPart<ILabelCollection_Dual> {
        ORV_DUAL_OWNER(XLabelCollection, ILabelCollection_Dual, CLabelCollection)
        ORV_DUAL_DECLARE_PARENT()
        ORV_DUAL_DECLARE_GET(Count, long)
        STDMETHODIMP Add(BSTR text, VARIANT before, ILabel_Dual** value) override;
        STDMETHODIMP Remove(VARIANT index) override;
        STDMETHODIMP get_Item(VARIANT index, ILabel_Dual** value) override;
        STDMETHODIMP get__Item(VARIANT index, ILabel_Dual** value) override;
        STDMETHODIMP RemoveAll() override;
        STDMETHODIMP get__NewEnum(IUnknown** value) override;
    };

protected:
    COrvCmdTarget* CreateItem() override { return new CLabel; }

private:
    /* A bound label inserted at `position`, its text in the engine list. */
    CLabel* InsertLabel(long position, const std::wstring& text);
    /* Takes the label at `position` out of the engine list and the
     * collection (tqErrorOutOfRange when the engine refuses). */
    void RemoveLabel(long position);
    void Renumber();

    ORV_OBJECT_PARTS(XLabelCollection)
};

#endif
