/*
 * Keeps a list of labels and one engine line list in step, so that the label at position p shows
 * entry p. FindPosition turns a VARIANT key into a position, and Add, Remove and Item act on its
 * result. InsertLabel and RemoveLabel change the engine list through the label first and m_items
 * second, then call Renumber to restore the line indexes. Loading and RemoveAll go through the
 * same helpers, and the XLabelCollection methods pass COM calls on to the collection.
 */
#include "objects/labelcollection.h"

#include "classlib/propexchange.h"
#include "control/errors.h"
#include "control/namedwriter.h"
#include "objects/batchguard.h"
#include "objects/itemkey.h"

long CLabelCollection::FindPosition(const VARIANT* key, bool* append)
{
    *append = false;
    const VARIANT* k = OrvKeyValue(key);
    // An omitted key sets append and still returns -1. Add looks at append and inserts at the end,
    // while Remove and Item look at the position alone and raise tqErrorNoSuchItem.
    if (OrvIsMissingKey(k)) {
        *append = true;
        return -1;
    }
    if (V_VT(k) == VT_BSTR || V_VT(k) == (VT_BSTR | VT_BYREF)) {
        BSTR text = V_VT(k) == VT_BSTR ? V_BSTR(k) : (V_BSTRREF(k) ? *V_BSTRREF(k) : nullptr);
        std::wstring wanted = OrvBstrText(text);
        for (long i = 0; i < GetCount(); ++i) {
            std::wstring have = LabelAt(i)->GetTextString();
            if (CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, have.data(), (int)have.size(), wanted.data(),
                               (int)wanted.size()) == CSTR_EQUAL)
                return i;
        }
        return -1;
    }
    if (OrvIsObjectKey(k)) {
        int error = 0;
        return GetItemArg(k, &error, m_items);
    }
    int error = 0;
    long n = GetIndexArg(k, &error, nullptr, FALSE);
    if (error)
        return -1;
    // Numbers become 0-based here, with 0 and 1 both naming the head. With three labels, 3 gives
    // position 2, 4 gives 3 and so means append, and -1 gives -2, which is returned as not found.
    if (n != 0)
        n -= 1;
    if (n >= GetCount()) {
        *append = true;
        return -1;
    }
    return n < 0 ? -1 : n;
}

void CLabelCollection::Renumber()
{
    for (long i = 0; i < GetCount(); ++i)
        LabelAt(i)->SetLineIndex((short)i);
}

CLabel* CLabelCollection::InsertLabel(long position, const std::wstring& text)
{
    RequireChart();
    CLabel* label = new CLabel;
    label->Init(m_control, this, m_graph, m_ownerKind, m_ownerIndex);
    label->SetLineIndex((short)position);
    // The label has to be bound before this call, since InsertLine finds its line list through the
    // owner kind and index. A refusal leaves m_items untouched, and the new label is dropped.
    if (!label->InsertLine(position, text)) {
        label->Detach();
        label->ExternalRelease();
        ThrowError(tqErrorOutOfRange);
    }
    try {
        m_items.insert(m_items.begin() + position, label);
    } catch (...) {
        // The engine already has the new line, so it is taken out again to keep both lists the
        // same length.
        label->RemoveLine(position);
        label->Detach();
        label->ExternalRelease();
        throw;
    }
    // Labels behind the new one have moved: after an insert at 1 the old label 1 sits at 2 but
    // would still read entry 1.
    Renumber();
    return label;
}

IDispatch* CLabelCollection::Add(const std::wstring& text, const VARIANT* before)
{
    bool append = false;
    long position = FindPosition(before, &append);
    if (position < 0 && !append)
        ThrowError(tqErrorNoSuchItem);
    if (append)
        position = GetCount();
    return InsertLabel(position, text)->GetIDispatch(true);
}

void CLabelCollection::RemoveLabel(long position)
{
    CLabel* label = LabelAt(position);
    std::wstring text = label->GetTextString();
    if (!label->RemoveLine(position))
        ThrowError(tqErrorOutOfRange);
    m_items.erase(m_items.begin() + position);
    label->KeepTextAndLeave();
    // RemoveLine has already closed the gap, so KeepTextAndLeave cached the entry that moved up.
    // With a, b, c and position 1 removed it read c; this puts back the b saved at the start.
    label->SetText(text);
    OrvDetachObject(label);
    label->ExternalRelease();
    Renumber();
}

void CLabelCollection::Remove(const VARIANT* key)
{
    bool append = false;
    long position = FindPosition(key, &append);
    if (position < 0)
        ThrowError(tqErrorNoSuchItem);
    RemoveLabel(position);
}

IDispatch* CLabelCollection::Item(const VARIANT* key)
{
    bool append = false;
    long position = FindPosition(key, &append);
    if (position < 0)
        ThrowError(tqErrorNoSuchItem);
    return LabelAt(position)->GetIDispatch(true);
}

void CLabelCollection::RemoveAll()
{
    if (m_items.empty())
        return;
    COrvBatchGuard batch(this);
    while (!m_items.empty())
        RemoveLabel(0);
}

void CLabelCollection::PropExchange(CPropExchange* px)
{
    if (!px->IsLoading()) {
        OrvExchangeCount(this, px, L"LabelCount", GetCount(), 0, ORV_COLLECTION_MAX_ITEMS);
        for (long i = 0; i < GetCount(); ++i)
            LabelAt(i)->PropExchange(px);
        return;
    }
    /* The count is checked before anything that is there goes. */
    long count = OrvExchangeCount(this, px, L"LabelCount", 0, 0, ORV_COLLECTION_MAX_ITEMS);
    while (!m_items.empty())
        RemoveLabel(0);
    // The label is inserted with an empty text first, because its own PropExchange writes the
    // loaded text into an engine entry that must already exist.
    for (long i = 0; i < count; ++i)
        InsertLabel(GetCount(), std::wstring())->PropExchange(px);
    IncUpdateCount();
}

void CLabelCollection::WriteNamedProperties(COrvWriterContext& tree)
{
    // The list is written as a series of Add calls in list order. No position is given with them,
    // so replaying them appends one text after the other and restores the order.
    for (long i = 0; i < GetCount(); ++i) {
        VARIANT text;
        VariantInit(&text);
        V_VT(&text) = VT_BSTR;
        V_BSTR(&text) = OrvNewBstr(LabelAt(i)->GetTextString());
        try {
            DispatchInvokeByName(tree, L"Add", 1, &text, nullptr);
        } catch (...) {
            VariantClear(&text);
            throw;
        }
        VariantClear(&text);
    }
}

ORV_OBJECT_INTERFACE_MAP(CLabelCollection, IID_ILabelCollection_Dual, DIID_ILabelCollection)

#define LABELS_IID IID_ILabelCollection_Dual

ORV_DUAL_PARENT_GET(CLabelCollection::XLabelCollection, LABELS_IID)

STDMETHODIMP CLabelCollection::XLabelCollection::get_Count(long* value)
{
    return OrvDualGetValue(m_owner, LABELS_IID, value, [&] { return This()->GetCount(); });
}

STDMETHODIMP CLabelCollection::XLabelCollection::Add(BSTR text, VARIANT before, ILabel_Dual** value)
{
    return OrvDualGetObject(m_owner, LABELS_IID, IID_ILabel_Dual, value,
                            [&] { return This()->Add(OrvBstrText(text), &before); });
}

STDMETHODIMP CLabelCollection::XLabelCollection::Remove(VARIANT index)
{
    return OrvDualGuard(m_owner, LABELS_IID, [&] { This()->Remove(&index); });
}

STDMETHODIMP CLabelCollection::XLabelCollection::get_Item(VARIANT index, ILabel_Dual** value)
{
    return OrvDualGetObject(m_owner, LABELS_IID, IID_ILabel_Dual, value, [&] { return This()->Item(&index); });
}

STDMETHODIMP CLabelCollection::XLabelCollection::get__Item(VARIANT index, ILabel_Dual** value)
{
    return get_Item(index, value);
}

STDMETHODIMP CLabelCollection::XLabelCollection::RemoveAll()
{
    return OrvDualGuard(m_owner, LABELS_IID, [&] { This()->RemoveAll(); });
}

STDMETHODIMP CLabelCollection::XLabelCollection::get__NewEnum(IUnknown** value)
{
    return OrvDualGetValue(m_owner, LABELS_IID, value, [&] { return This()->GetNewEnum(); });
}
