/*
 * Keeps a list of style objects parallel to the engine's list of series styles, where an item's
 * position is also its series index. Add changes the object list first and undoes that if the
 * engine refuses, while Remove asks the engine first. Clearing and loading empty both lists and
 * then synchronise, which appends objects for the rows the engine still holds. Changes of position
 * must be followed by renumbering, because a style reaches its record through its index.
 */
#include "objects/chartstylecollection.h"

#include "classlib/propexchange.h"
#include "control/errors.h"
#include "control/namedwriter.h"
#include "objects/batchguard.h"
#include "objects/itemkey.h"

long CChartStyleCollection::FindItem(const VARIANT* key, bool* notFound)
{
    *notFound = false;
    // Two kinds of failure are kept apart: -1 with notFound set lets CreateItem append, while -1
    // alone is a bad key. With 3 items, key 3 gives position 2, key 4 gives -1 with notFound, and
    // key 0 gives -1 without it.
    const VARIANT* k = OrvKeyValue(key);
    if (OrvIsMissingKey(k)) {
        *notFound = true;
        return -1;
    }
    if (OrvIsObjectKey(k)) {
        int error = 0;
        return GetItemArg(k, &error, m_items);
    }
    int error = 0;
    long n = GetIndexArg(k, &error, nullptr, FALSE);
    if (error || n <= 0)
        return -1;
    if (n > GetCount()) {
        *notFound = true;
        return -1;
    }
    return n - 1;
}

void CChartStyleCollection::Renumber()
{
    // Indexes are rewritten from 0 without gaps; a stale one would make a style read and write
    // another series' record.
    for (long i = 0; i < GetCount(); ++i)
        StyleAt(i)->SetSeriesIndex((short)i);
}

void CChartStyleCollection::DropItem(long position)
{
    // The pointer is taken before the erase, and the release comes last because it may destroy the
    // style. Indexes of later items are left alone, so a caller that keeps other items must call
    // Renumber.
    CChartStyle* style = StyleAt(position);
    m_items.erase(m_items.begin() + position);
    OrvDetachObject(style);
    style->ExternalRelease();
}

void CChartStyleCollection::RemoveAllItems(BOOL clearEngine)
{
    while (!m_items.empty())
        DropItem(0);
    // The engine may refill its list with default rows, so RemoveAll and PropExchange call Sync
    // afterwards to create objects for them.
    if (clearEngine && m_ownerKind == ORV_OWNER_CHART_GROUP)
        SetValueLong(DATA_STYLES, 0);
}

CChartStyle* CChartStyleCollection::CreateItem(const VARIANT* before)
{
    bool notFound = false;
    long position = FindItem(before, &notFound);
    // A bad key raises before any object is made; a missing key or a number past the end goes on
    // to append.
    if (position < 0 && !notFound)
        ThrowError(tqErrorNoSuchItem);
    if (position < 0)
        position = GetCount();
    RequireControl();
    auto* style = new CChartStyle;
    style->InitChildren(m_control, this, m_graph, m_ownerKind);
    try {
        // The list takes over the reference the new style was created with. If the insert throws,
        // that reference is given back here.
        m_items.insert(m_items.begin() + position, style);
    } catch (...) {
        OrvDetachObject(style);
        style->ExternalRelease();
        throw;
    }
    /* A style added at the end takes the next index; one put before others
     * moves them up (so that a chart of many series is not renumbered once
     * for each of them). */
    if (position == GetCount() - 1)
        style->SetSeriesIndex((short)position);
    else
        Renumber();
    return style;
}

long CChartStyleCollection::EngineCount()
{
    intptr_t list = 0;
    GetValue(DATA_STYLES, &list);
    long n = 0;
    auto** styles = reinterpret_cast<Orv3dSeriesStyle**>(list);
    // The engine's list is an array of pointers ended by a null entry; a null list counts as 0.
    while (styles && styles[n])
        ++n;
    return n;
}

void CChartStyleCollection::SyncToEngine(BOOL resetCounter)
{
    if (m_ownerKind != ORV_OWNER_CHART_GROUP)
        return;
    long n = EngineCount();
    // This appends but does not remove, so a collection longer than the engine's list keeps its
    // length. Key count + 1 lies past the end and so means append: from 2 items to 4 the keys are
    // 3 and 4. CreateItem is used because Add would also insert a row into the engine.
    while (GetCount() < n) {
        VARIANT key;
        VariantInit(&key);
        V_VT(&key) = VT_I4;
        V_I4(&key) = GetCount() + 1;
        CreateItem(&key);
    }
    if (resetCounter)
        GetUpdateCount(TRUE);
    else
        IncUpdateCount();
}

void CChartStyleCollection::Sync(BOOL resetCounter)
{
    // The cast also gives null for a null parent, which then falls back to SyncToEngine.
    if (auto* group = dynamic_cast<COrvChartStyleSync*>(m_parent))
        group->SyncChartStyles(resetCounter);
    else
        SyncToEngine(resetCounter);
}

long CChartStyleCollection::SeriesCount()
{
    const Orv3dData* data = m_graph ? m_graph->SURFACE_DATA : nullptr;
    if (!data)
        return 0;
    if (data->type == ORV3D_POINT)
        return data->point.nseries > 0 ? data->point.nseries : 0;
    return 1;
}

IDispatch* CChartStyleCollection::Add(const VARIANT* before)
{
    RequireChart();
    CChartStyle* style = CreateItem(before);
    long position = style->GetSeriesIndex();
    // The new style's index equals its position, so it serves both as the engine's insert position
    // and for the undo. On refusal, Renumber gives the styles that were moved up their old indexes
    // back.
    if (!InsertSeriesStyle(position, nullptr)) {
        DropItem(position);
        Renumber();
        ThrowError(tqErrorOutOfRange);
    }
    /* Pages that show the styles pick the change up. */
    IncUpdateCount();
    return style->GetIDispatch(true);
}

BOOL CChartStyleCollection::Remove(const VARIANT* key)
{
    bool notFound = false;
    long position = FindItem(key, &notFound);
    if (position < 0)
        ThrowError(tqErrorNoSuchItem);
    // The engine decides before the list changes, so a refusal leaves objects and indexes as they
    // were. An unknown key raises an error instead of returning FALSE.
    if (!RemoveSeriesStyle(StyleAt(position)->GetSeriesIndex()))
        return FALSE;
    DropItem(position);
    Renumber();
    IncUpdateCount();
    return TRUE;
}

IDispatch* CChartStyleCollection::Item(const VARIANT* key)
{
    bool notFound = false;
    long position = FindItem(key, &notFound);
    if (position < 0)
        ThrowError(tqErrorNoSuchItem);
    return StyleAt(position)->GetIDispatch(true);
}

void CChartStyleCollection::RemoveAll()
{
    RequireChart();
    // The batch spans both the clearing and the refill. The collection need not end up empty,
    // since Sync adds an object for each row the engine's list then holds.
    COrvBatchGuard batch(this);
    RemoveAllItems(TRUE);
    Sync(FALSE);
}

void CChartStyleCollection::PropExchange(CPropExchange* px)
{
    if (!px->IsLoading()) {
        OrvExchangeCount(this, px, L"ChartStyleCount", GetCount(), 0, ORV_COLLECTION_MAX_ITEMS);
        for (long i = 0; i < GetCount(); ++i)
            StyleAt(i)->PropExchange(px);
        return;
    }
    /* The count is checked before anything that is there goes. */
    long count = OrvExchangeCount(this, px, L"ChartStyleCount", 0, 0, ORV_COLLECTION_MAX_ITEMS);
    RemoveAllItems(TRUE);
    IncUpdateCount();
    Sync(FALSE);
    // Styles that Sync created are reused and Add makes the rest. With 5 stored and 3
    // synchronised, k = 0 to 2 load into existing styles, while k = 3 and 4 append with keys 4 and
    // 5. The reference Add returns is released at once, as the list holds its own.
    for (long k = 0; k < count; ++k) {
        if (k >= GetCount()) {
            VARIANT key;
            VariantInit(&key);
            V_VT(&key) = VT_I4;
            V_I4(&key) = k + 1;
            Add(&key)->Release();
        }
        StyleAt(k)->PropExchange(px);
    }
}

BOOL CChartStyleCollection::IsDefault()
{
    // A differing count is itself a change to be saved, even when the remaining styles have
    // default values.
    if (GetCount() != SeriesCount())
        return FALSE;
    for (long i = 0; i < GetCount(); ++i) {
        if (!StyleAt(i)->IsDefault())
            return FALSE;
    }
    return TRUE;
}

void CChartStyleCollection::WriteNamedProperties(COrvWriterContext& tree)
{
    // The count is corrected first because the items are then addressed by position. At most one
    // of the two loops runs: with 2 styles for 4 series, Remove is recorded for 4 and then 3; with
    // more styles than series, Add without an argument appends.
    long n = SeriesCount();
    for (long i = GetCount(); i < n; ++i) {
        /* Removals from the end: n, n - 1, ... */
        VARIANT index;
        VariantInit(&index);
        V_VT(&index) = VT_I4;
        V_I4(&index) = n - (i - GetCount());
        DispatchInvokeByName(tree, L"Remove", 1, &index, nullptr);
    }
    for (long i = n; i < GetCount(); ++i)
        DispatchInvokeByName(tree, L"Add", 0, nullptr, nullptr);
    /* Each style's series index is its position (Renumber keeps it so). */
    OrvWriteNamedItemsAt(tree, m_items);
}

ORV_OBJECT_INTERFACE_MAP(CChartStyleCollection, IID_IChartStyleCollection_Dual, DIID_IChartStyleCollection)

#define STYLES_IID IID_IChartStyleCollection_Dual

ORV_DUAL_PARENT_GET(CChartStyleCollection::XChartStyleCollection, STYLES_IID)

STDMETHODIMP CChartStyleCollection::XChartStyleCollection::get_Count(long* value)
{
    return OrvDualGetValue(m_owner, STYLES_IID, value, [&] { return This()->GetCount(); });
}

STDMETHODIMP CChartStyleCollection::XChartStyleCollection::get_Item(VARIANT index, IChartStyle_Dual** value)
{
    return OrvDualGetObject(m_owner, STYLES_IID, IID_IChartStyle_Dual, value, [&] { return This()->Item(&index); });
}

STDMETHODIMP CChartStyleCollection::XChartStyleCollection::get__Item(VARIANT index, IChartStyle_Dual** value)
{
    return get_Item(index, value);
}

STDMETHODIMP CChartStyleCollection::XChartStyleCollection::Add(VARIANT before, IChartStyle_Dual** value)
{
    return OrvDualGetObject(m_owner, STYLES_IID, IID_IChartStyle_Dual, value, [&] { return This()->Add(&before); });
}

STDMETHODIMP CChartStyleCollection::XChartStyleCollection::Remove(VARIANT index, VARIANT_BOOL* value)
{
    // A refusal by the engine reaches the client as a false result, not as an error. The helper
    // takes the BOOL because a true VARIANT_BOOL is -1, not 1.
    return OrvDualGetBool(m_owner, STYLES_IID, value, [&] { return This()->Remove(&index); });
}

STDMETHODIMP CChartStyleCollection::XChartStyleCollection::RemoveAll()
{
    return OrvDualGuard(m_owner, STYLES_IID, [&] { This()->RemoveAll(); });
}

STDMETHODIMP CChartStyleCollection::XChartStyleCollection::get__NewEnum(IUnknown** value)
{
    return OrvDualGetValue(m_owner, STYLES_IID, value, [&] { return This()->GetNewEnum(); });
}
