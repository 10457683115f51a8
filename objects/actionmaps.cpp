/*
 * Keeps a list of entry objects in step with the chart engine's action table. Adding and removing
 * bring the key into the engine's normalized form, then change both the list and the table. Reset
 * and RestoreDefaults change the table first and rebuild the list from it. The COM methods at the
 * end only forward to these through the helpers that guard the calls.
 */
#include "objects/actionmaps.h"

#include "actions.h"
#include "control/errors.h"
#include "objects/batchguard.h"

namespace {

// The cast holds because both calls of AppendItem here pass a CActionMap.
CActionMap* MapAt(const COrvObjectList& items, size_t position) { return static_cast<CActionMap*>(items[position]); }

}  // namespace

void CActionMapCollection::Init(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart, int ownerKind)
{
    // The base must be set up first, as LoadFromEngine reads the chart from m_graph.
    COrvCmdTarget::Init(control, parent, chart, ownerKind, ORV_INDEX_NONE);
    LoadFromEngine();
}

void CActionMapCollection::ReleaseAll()
{
    while (!m_items.empty())
        RemoveAt(0);
}

// Existing entries are let go even when their key is still in the table. A caller holding one
// keeps a detached object and must fetch the entry again.
void CActionMapCollection::LoadFromEngine()
{
    ReleaseAll();
    for (const Orv3dActionMap* entry = Orv3dGetActionMaps(m_graph); entry; entry = entry->next) {
        auto* item = new CActionMap((short)entry->message, (short)entry->modifier, (short)entry->key, entry->action);
        IDispatch* added = AppendItem(item);
        // AppendItem hands back a reference meant for a caller; nobody takes it here, so it is
        // released and the list keeps the item.
        added->Release();
    }
}

long CActionMapCollection::Find(short message, short modifier, short keycode) const
{
    for (size_t i = 0; i < m_items.size(); ++i) {
        if (MapAt(m_items, i)->HasKey(message, modifier, keycode))
            return (long)i;
    }
    return -1;
}

IDispatch* CActionMapCollection::Add(short message, short modifier, short keycode, long action)
{
    CallControl(action, ORV_ENUM_ACTION, TRUE);
    RequireChart();
    int m = message, mod = modifier, key = keycode;
    // The key is normalized before the search and stored in that form, so two spellings of one key
    // count as duplicates.
    orv3d_normalize_action(&m, &mod, &key);
    // The duplicate test comes first: an existing key with action 0 raises tqErrorDuplicateValue,
    // not tqErrorInvalidValue.
    if (Find((short)m, (short)mod, (short)key) >= 0)
        ThrowError(tqErrorDuplicateValue);
    if (action == 0)
        ThrowError(tqErrorInvalidValue);
    // Appended with action 0, because SetAction needs a control and a chart and the constructor
    // sets neither. SetAction then enters the real action in the table.
    IDispatch* added = AppendItem(new CActionMap((short)m, (short)mod, (short)key, 0));
    try {
        static_cast<CActionMap*>(ItemAt(GetCount() - 1))->SetAction(action);
    } catch (...) {
        // Undoes the append: the caller's reference is released and the last item removed, so a
        // failed Add leaves the count as it was.
        added->Release();
        RemoveAt(GetCount() - 1);
        throw;
    }
    return added;
}

void CActionMapCollection::Remove(short message, short modifier, short keycode)
{
    int m = message, mod = modifier, key = keycode;
    orv3d_normalize_action(&m, &mod, &key);
    long position = Find((short)m, (short)mod, (short)key);
    if (position < 0)
        ThrowError(tqErrorNoSuchItem);
    RequireChart();
    // Action 0 stands for no action in the table. CActionMap::SetAction refuses 0, so the engine
    // is called directly.
    Orv3dSetAction(m_graph, m, mod, key, 0);
    RemoveAt(position);
}

IDispatch* CActionMapCollection::Item(short message, short modifier, short keycode)
{
    long position = Find(message, modifier, keycode);
    if (position < 0)
        ThrowError(tqErrorNoSuchItem);
    return m_items[position]->GetIDispatch(true);
}

// Leaves both the list and the table empty; the defaults are not put back.
void CActionMapCollection::RemoveAll()
{
    RequireChart();
    COrvBatchGuard batch(this);
    ReleaseAll();
    Orv3dRemoveAllActionMaps(m_graph);
}

void CActionMapCollection::Reset()
{
    RequireChart();
    // The engine goes first, since LoadFromEngine copies what the table holds at that moment.
    Orv3dResetActionMaps(m_graph);
    LoadFromEngine();
}

void CActionMapCollection::RestoreDefaults()
{
    // Without a chart this returns quietly and leaves the list alone.
    if (!m_graph)
        return;
    // Emptied first, so the defaults are entered into a table with no earlier entries.
    Orv3dRemoveAllActionMaps(m_graph);
    Orv3dSetDefaultActionMaps(m_graph);
    LoadFromEngine();
}

ORV_OBJECT_INTERFACE_MAP(CActionMapCollection, IID_IActionMapCollection_Dual, DIID_IActionMapCollection)

#define MAPS_IID IID_IActionMapCollection_Dual

STDMETHODIMP CActionMapCollection::XActionMapCollection::get_Count(long* value)
{
    return OrvDualGetValue(m_owner, MAPS_IID, value, [&] { return This()->GetCount(); });
}

ORV_DUAL_PARENT_GET(CActionMapCollection::XActionMapCollection, MAPS_IID)

STDMETHODIMP CActionMapCollection::XActionMapCollection::Add(short message, short modifier, short keycode,
                                                             ActionConstants action, IActionMap_Dual** value)
{
    return OrvDualGetObject(m_owner, MAPS_IID, IID_IActionMap_Dual, value,
                            [&] { return This()->Add(message, modifier, keycode, (long)action); });
}

STDMETHODIMP CActionMapCollection::XActionMapCollection::Remove(short message, short modifier, short keycode)
{
    return OrvDualGuard(m_owner, MAPS_IID, [&] { This()->Remove(message, modifier, keycode); });
}

STDMETHODIMP CActionMapCollection::XActionMapCollection::get_Item(short message, short modifier, short keycode,
                                                                  IActionMap_Dual** value)
{
    return OrvDualGetObject(m_owner, MAPS_IID, IID_IActionMap_Dual, value,
                            [&] { return This()->Item(message, modifier, keycode); });
}

STDMETHODIMP CActionMapCollection::XActionMapCollection::get__Item(short message, short modifier, short keycode,
                                                                   IActionMap_Dual** value)
{
    // Forwards to get_Item, so both properties give the same entry or the same error.
    return get_Item(message, modifier, keycode, value);
}

STDMETHODIMP CActionMapCollection::XActionMapCollection::RemoveAll()
{
    return OrvDualGuard(m_owner, MAPS_IID, [&] { This()->RemoveAll(); });
}

STDMETHODIMP CActionMapCollection::XActionMapCollection::Reset()
{
    return OrvDualGuard(m_owner, MAPS_IID, [&] { This()->Reset(); });
}

STDMETHODIMP CActionMapCollection::XActionMapCollection::get__NewEnum(IUnknown** value)
{
    return OrvDualGetValue(m_owner, MAPS_IID, value, [&] { return This()->GetNewEnum(); });
}
