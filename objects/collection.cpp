/*
 * Implements the list behaviour shared by the object collections: key lookup, enumeration,
 * insertion, removal, persistence and the named form. The list owns one reference to each item,
 * and pointers handed to clients carry another. An item that leaves the list is detached before
 * the list's reference is released, so a client may keep it without it still being bound to the
 * chart. Loading checks the stored count first, then rebuilds a dynamic list or reads into the
 * existing items of a fixed one.
 */
#include "objects/collection.h"

#include "classlib/propexchange.h"
#include "control/ctrlbase.h"
#include "control/enumvariant.h"
#include "control/errors.h"
#include "control/namedwriter.h"
#include "objects/batchguard.h"

/* ---- shared helpers ---- */

long OrvExchangeCount(COrvCmdTarget* owner, CPropExchange* px, const wchar_t* name, long count, long min, long max)
{
    long value = count;
    // An absent count loads as min, which is 0 for a dynamic list and the full size for a fixed
    // one. The range is checked on loading only.
    PX_Long(px, name, value, min);
    if (px->IsLoading() && (value < min || value > max))
        owner->ThrowError(tqErrorOutOfRange);
    return value;
}

// InitChildren is virtual, so an object with embedded children can unbind them in the same call.
// No reference is released here.
void OrvDetachObject(COrvCmdTarget* object) { object->InitChildren(nullptr, nullptr, nullptr, -1); }

namespace {

/* The item's values inside `element`, which `attach` has recorded on the
 * current element. */
template <class Attach>
void WriteItemElement(COrvWriterContext& tree, COrvCmdTarget* item, Attach&& attach)
{
    std::wstring name = item->GetElementName();
    OrvComRef<IDispatch> element(tree.CreateElement((L"a" + name).c_str(), name.c_str()));
    // The element must be attached through the outer context before the inner one writes into it.
    attach(element.get());
    COrvWriterContext inner = tree.WithElement(element.get());
    BeginNamedChild(inner);
    item->WriteNamedProperties(inner);
    EndNamedChild(inner);
}

}  // namespace

/* ---- both kinds ---- */

COrvCmdTarget* COrvCollectionBase::ItemAt(long position) const
{
    // Out of range gives null instead of an error, which RemoveAt relies on for its own check.
    if (position < 0 || position >= (long)m_items.size())
        return nullptr;
    return static_cast<COrvCmdTarget*>(m_items[position]);
}

int COrvCollectionBase::FindItem(const VARIANT* key)
{
    // The list below points into these strings, so they must outlive the lookup. It ends with a
    // null pointer, and its order must match m_items for the result to be a valid position.
    std::vector<std::string> names = ItemNames();
    std::vector<const char*> list;
    for (const std::string& n : names)
        list.push_back(n.c_str());
    list.push_back(nullptr);
    int error = 0;
    return VariantToItemIndex(m_control, key, &error, list.data(), m_items, m_raiseKeyErrors ? TRUE : FALSE);
}

IDispatch* COrvCollectionBase::ItemNotFound(const VARIANT*) { ThrowError(tqErrorNoSuchItem); }

IDispatch* COrvCollectionBase::GetItem(const VARIANT* key)
{
    int position = FindItem(key);
    if (position < 0)
        return ItemNotFound(key);
    return m_items[position]->GetIDispatch(true);
}

IUnknown* COrvCollectionBase::GetNewEnum()
{
    // The enumerator gets a snapshot with its own reference to each item, so later removals from
    // the collection do not disturb a running enumeration.
    unsigned long count = (unsigned long)m_items.size();
    VARIANT* items = CEnumVariant::AllocItems(count);
    for (unsigned long i = 0; i < count; ++i) {
        V_VT(&items[i]) = VT_DISPATCH;
        V_DISPATCH(&items[i]) = m_items[i]->GetIDispatch(true);
    }
    CEnumVariant* e = nullptr;
    try {
        e = new CEnumVariant;
    } catch (...) {
        // Until SetItems takes the array, the references in it belong to this method and must be
        // released before the array is freed.
        for (unsigned long i = 0; i < count; ++i)
            VariantClear(&items[i]);
        delete[] items;
        throw;
    }
    e->SetItems(items, count, 0);
    return e->GetEnum();
}

/* ---- dynamic list ---- */

COrvDynamicCollection::~COrvDynamicCollection()
{
    /* A client may still hold an item: it stays, detached. */
    for (CCmdTarget* item : m_items) {
        OrvDetachObject(static_cast<COrvCmdTarget*>(item));
        item->ExternalRelease();
    }
    // OnRemoveItem is not called on this path, unlike in RemoveAt.
    m_items.clear();
}

IDispatch* COrvDynamicCollection::AppendItem(COrvCmdTarget* item)
{
    // The item is bound before it is listed, so no unbound item can be found by key. The caller's
    // creation reference passes to the list; the returned pointer carries a second one.
    item->InitChildren(m_control, this, m_graph, m_ownerKind);
    try {
        m_items.push_back(item);
    } catch (...) {
        OrvDetachObject(item);
        item->ExternalRelease();
        throw;
    }
    return item->GetIDispatch(true);
}

void COrvDynamicCollection::Remove(const VARIANT* key)
{
    int position = FindItem(key);
    if (position < 0)
        ThrowError(tqErrorNoSuchItem);
    RemoveAt(position);
}

void COrvDynamicCollection::RemoveAt(long position)
{
    COrvCmdTarget* item = ItemAt(position);
    if (!item)
        ThrowError(tqErrorNoSuchItem);
    // The hook runs while the item is still bound, because a label needs its chart to destroy its
    // text item. The release comes last, as it may destroy the item.
    OnRemoveItem(item);
    m_items.erase(m_items.begin() + position);
    OrvDetachObject(item);
    item->ExternalRelease();
}

void COrvDynamicCollection::RemoveAll()
{
    // An empty list returns before the batch is opened.
    if (m_items.empty())
        return;
    COrvBatchGuard batch(this);
    while (!m_items.empty())
        RemoveAt(0);
}

void COrvDynamicCollection::ExchangeItems(CPropExchange* px, const wchar_t* countName, long max)
{
    if (!px->IsLoading()) {
        OrvExchangeCount(this, px, countName, GetCount(), 0, max);
        for (CCmdTarget* item : m_items)
            static_cast<COrvCmdTarget*>(item)->PropExchange(px);
        return;
    }
    /* The count is checked before anything that is there goes. */
    long count = OrvExchangeCount(this, px, countName, 0, 0, max);
    RemoveAll();
    for (long i = 0; i < count; ++i) {
        // CreateItem lets the derived class choose the type. The reference from AppendItem is
        // dropped at once, and the item is then read in place as the last one, already bound to
        // the control.
        IDispatch* added = AppendItem(CreateItem());
        added->Release();
        ItemAt(GetCount() - 1)->PropExchange(px);
    }
    IncUpdateCount();
}

void COrvDynamicCollection::WriteNamedItems(COrvWriterContext& tree)
{
    // Default items are written too, since each recorded Add is what recreates an item and keeps
    // the later ones in position.
    for (CCmdTarget* item : m_items) {
        WriteItemElement(tree, static_cast<COrvCmdTarget*>(item),
                         [&](IDispatch* element) { DispatchInvokeByName(tree, L"Add", 0, nullptr, element); });
    }
}

/* ---- fixed set ---- */

BOOL COrvFixedCollection::IsDefault()
{
    for (CCmdTarget* item : m_items) {
        if (!static_cast<COrvCmdTarget*>(item)->IsDefault())
            return FALSE;
    }
    return TRUE;
}

void COrvFixedCollection::ExchangeItems(CPropExchange* px, const wchar_t* countName)
{
    long size = GetCount();
    // Size is passed as value, minimum and maximum, so a set of 4 accepts a stored count of 4
    // only, and an absent count loads as 4.
    OrvExchangeCount(this, px, countName, size, size, size);
    for (CCmdTarget* item : m_items)
        static_cast<COrvCmdTarget*>(item)->PropExchange(px);
}

void COrvFixedCollection::WriteNamedItems(COrvWriterContext& tree) { OrvWriteNamedItemsAt(tree, m_items); }

void OrvWriteNamedItemsAt(COrvWriterContext& tree, const COrvObjectList& items)
{
    for (size_t i = 0; i < items.size(); ++i) {
        auto* item = static_cast<COrvCmdTarget*>(items[i]);
        // Items at their defaults are skipped without shifting the others: if the first and third
        // of three differ, Item 1 and Item 3 are recorded.
        if (item->IsDefault())
            continue;
        WriteItemElement(tree, item, [&](IDispatch* element) {
            VARIANT position;
            VariantInit(&position);
            V_VT(&position) = VT_I4;
            V_I4(&position) = (LONG)(i + 1);
            DISPPARAMS params = { &position, nullptr, 1, 0 };
            tree.InvokeNamed(L"Item", DISPATCH_PROPERTYGET, &params, element);
        });
    }
}
