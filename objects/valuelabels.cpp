/*
 * Manages the ordered list of labels on one axis and keeps the engine's records consistent with
 * it. Adding, finding and removing work on list positions, while the text goes to the engine
 * through each label's own methods. Find turns a key into a position for both Item and Remove,
 * which raise an error on -1. The dual interface part at the end forwards client calls to these
 * methods through the guard helpers.
 */
#include "objects/valuelabels.h"

#include "classlib/propexchange.h"
#include "control/ctrlbase.h"
#include "control/errors.h"
#include "control/namedwriter.h"
#include "objects/itemkey.h"
#include "objects/proptable.h"

namespace {

/* A label made by loading stands here until its own value is read. */
const double kLoadValue = 1e308;

/* A key that is a number of floating point: TRUE with its value. */
bool FloatKey(const VARIANT* key, double* value)
{
    // Only the two floating types count here, direct or by reference; a null reference is no
    // match. A single is widened to double, so 0.5 compares equal in both widths, but 0.1 as a
    // single does not equal 0.1 as a double.
    switch (V_VT(key)) {
    case VT_R8: *value = V_R8(key); return true;
    case VT_R4: *value = V_R4(key); return true;
    case VT_R8 | VT_BYREF: return V_R8REF(key) && (*value = *V_R8REF(key), true);
    case VT_R4 | VT_BYREF: return V_R4REF(key) && (*value = *V_R4REF(key), true);
    default: return false;
    }
}

}  // namespace

IDispatch* CValueLabelCollection::Add(double value, const std::wstring& text)
{
    RequireChart();
    if (!OrvInRange(value, ORV_PROP_NO_MIN, ORV_PROP_NO_MAX))
        ThrowError(tqErrorOutOfRange);
    CValueLabel* label = new CValueLabel(value);
    // The label joins the list before its text is placed, because Place needs the chart and axis
    // that a newly constructed label does not have yet.
    IDispatch* added = AppendItem(label);
    try {
        label->Place(value, text);
    } catch (...) {
        // Undoes the append: the reference meant for the caller goes first, then the list entry.
        // pop_back is right only because the new label is the last item. The label is detached
        // before its remaining reference is released.
        added->Release();
        m_items.pop_back();
        OrvDetachObject(label);
        label->ExternalRelease();
        throw;
    }
    return added;
}

int CValueLabelCollection::Find(const VARIANT* key)
{
    const VARIANT* v = key ? OrvKeyValue(key) : nullptr;
    if (!v)
        return -1;
    if (OrvIsObjectKey(v))
        return FindItem(v);
    double value = 0.0;
    // A floating key is a value and never falls back to a position. With labels on 10 and 20, the
    // integer 2 finds the label on 20, while 2.0 finds nothing. When two labels share a value, the
    // one added first is found.
    if (FloatKey(v, &value)) {
        for (size_t i = 0; i < m_items.size(); ++i) {
            if (LabelAt((long)i)->GetValue() == value)
                return (int)i;
        }
        return -1;
    }
    int error = 0;
    long index = VariantToIndex(m_control, v, &error, nullptr, FALSE);
    // Positions are 1-based for clients: with three labels, 3 gives 2 here, while 0 and 4 give -1.
    if (error || index < 1 || index > GetCount())
        return -1;
    return (int)(index - 1);
}

IDispatch* CValueLabelCollection::Item(const VARIANT* key)
{
    int position = Find(key);
    if (position < 0)
        ThrowError(tqErrorNoSuchItem);
    return m_items[position]->GetIDispatch(true);
}

void CValueLabelCollection::Remove(const VARIANT* key)
{
    int position = Find(key);
    if (position < 0)
        ThrowError(tqErrorNoSuchItem);
    RemoveAt(position);
}

bool CValueLabelCollection::OtherStandsOn(const CValueLabel* label, double value) const
{
    for (CCmdTarget* item : m_items) {
        // The casts are unchecked and rely on the items being CValueLabel objects, as both Add and
        // CreateItem make them.
        const CValueLabel* other = static_cast<const CValueLabel*>(static_cast<COrvCmdTarget*>(item));
        if (other != label && other->GetValue() == value)
            return true;
    }
    return false;
}

// The real value arrives in the label's own PropExchange, which moves it off this starting value.
COrvCmdTarget* CValueLabelCollection::CreateItem() { return new CValueLabel(kLoadValue); }

void CValueLabelCollection::OnRemoveItem(COrvCmdTarget* item)
{
    CValueLabel* label = static_cast<CValueLabel*>(item);
    // With two labels on 5, removing the first leaves the record for the second; removing the
    // second then clears it. The test skips the label itself, so it need not have left the list
    // yet.
    label->Leave(OtherStandsOn(label, label->GetValue()));
}

void CValueLabelCollection::PropExchange(CPropExchange* px) { ExchangeItems(px, L"ValueLabelCount"); }

void CValueLabelCollection::WriteNamedProperties(COrvWriterContext& tree)
{
    for (long i = 0; i < GetCount(); ++i) {
        CValueLabel* label = LabelAt(i);
        std::wstring text = label->Label().GetTextString();
        VARIANT args[2];
        V_VT(&args[0]) = VT_R8;
        V_R8(&args[0]) = label->GetValue();
        V_VT(&args[1]) = VT_BSTR;
        // The string is owned here, so it is freed both after the call and when the call throws.
        // The double in the other argument needs no clearing.
        V_BSTR(&args[1]) = OrvNewBstr(text);
        try {
            DispatchInvokeByName(tree, L"Add", 2, args, nullptr);
        } catch (...) {
            VariantClear(&args[1]);
            throw;
        }
        VariantClear(&args[1]);
    }
}

ORV_OBJECT_INTERFACE_MAP(CValueLabelCollection, IID_IValueLabelCollection_Dual, DIID_IValueLabelCollection)

#define VALUE_LABELS_IID IID_IValueLabelCollection_Dual

ORV_DUAL_PARENT_GET(CValueLabelCollection::XValueLabelCollection, VALUE_LABELS_IID)

STDMETHODIMP CValueLabelCollection::XValueLabelCollection::get_Count(long* value)
{
    return OrvDualGetValue(m_owner, VALUE_LABELS_IID, value, [&] { return This()->GetCount(); });
}

STDMETHODIMP CValueLabelCollection::XValueLabelCollection::Add(double value, BSTR text, IValueLabel_Dual** result)
{
    return OrvDualGetObject(m_owner, VALUE_LABELS_IID, IID_IValueLabel_Dual, result,
                            [&] { return This()->Add(value, OrvBstrText(text)); });
}

STDMETHODIMP CValueLabelCollection::XValueLabelCollection::Remove(VARIANT index)
{
    return OrvDualGuard(m_owner, VALUE_LABELS_IID, [&] { This()->Remove(&index); });
}

STDMETHODIMP CValueLabelCollection::XValueLabelCollection::get_Item(VARIANT index, IValueLabel_Dual** value)
{
    return OrvDualGetObject(m_owner, VALUE_LABELS_IID, IID_IValueLabel_Dual, value,
                            [&] { return This()->Item(&index); });
}

STDMETHODIMP CValueLabelCollection::XValueLabelCollection::get__Item(VARIANT index, IValueLabel_Dual** value)
{
    return get_Item(index, value);
}

STDMETHODIMP CValueLabelCollection::XValueLabelCollection::RemoveAll()
{
    // The qualified name binds the call directly to the base collection's RemoveAll, without
    // virtual dispatch.
    return OrvDualGuard(m_owner, VALUE_LABELS_IID, [&] { This()->COrvDynamicCollection::RemoveAll(); });
}

STDMETHODIMP CValueLabelCollection::XValueLabelCollection::get__NewEnum(IUnknown** value)
{
    return OrvDualGetValue(m_owner, VALUE_LABELS_IID, value, [&] { return This()->GetNewEnum(); });
}
