/*
 * Keeps the points of one series in order and has the data object rebuild after a change. Add and
 * Remove alter the list first and call NotifyData last; loading does the same once for the whole
 * series, with a COrvDataBatch around the changes. A client's key goes through FindPoint, which
 * gives a 0-based position or -1, before Item or Remove touches the list. The dual part at the end
 * passes each call on to the method of the same purpose.
 */
#include "objects/datacoordcollection.h"

#include "classlib/propexchange.h"
#include "control/errors.h"
#include "control/namedwriter.h"
#include "objects/data.h"

namespace {

/* Whether `key` is the object `item` (by COM identity). */
bool IsSameObject(IUnknown* key, CCmdTarget* item)
{
    if (!key)
        return false;
    // COM promises one IUnknown pointer per object, whichever interface was asked for it.
    // Comparing the raw key would miss a point passed by one of its other interfaces. The
    // reference gained here is given back after the comparison.
    IUnknown* identity = nullptr;
    if (FAILED(key->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&identity))) || !identity)
        return false;
    bool same = identity == item->GetControllingUnknown();
    identity->Release();
    return same;
}

}  // namespace

void CDataCoordCollection::InitChildren(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart,
                                        int ownerKind)
{
    Init(control, parent, chart, ownerKind, -1);
    // Points already in the list are bound again too, because the owner kind stored in each one
    // decides whether its later changes reach the data object.
    for (CCmdTarget* point : m_items)
        static_cast<COrvCmdTarget*>(point)->Init(control, this, chart, ownerKind, -1);
}

// The cast gives null for a missing parent as well as for a parent of another type; callers take
// null to mean a detached series.
CData* CDataCoordCollection::GetData() { return dynamic_cast<CData*>(m_parent); }

void CDataCoordCollection::NotifyData()
{
    if (CData* data = GetData())
        data->GetEngineData(FALSE);
}

/* ---- points ---- */

CDataCoord* CDataCoordCollection::AddInternal(double x, double y, double z)
{
    /* Unbound, the point tells nobody of its values. */
    auto* point = new CDataCoord;
    // Until AppendItem takes the point, this method holds its only reference and has to release it
    // when a coordinate is refused.
    try {
        point->SetXYZ(x, y, z);
    } catch (...) {
        point->InternalRelease();
        throw;
    }
    // The reference that comes with the returned pointer is not needed; the list keeps the point
    // alive, so the plain pointer handed back is good until the point is removed.
    IDispatch* added = AppendItem(point);
    added->Release();
    return point;
}

IDispatch* CDataCoordCollection::Add(double x, double y, double z)
{
    // The checks run before a point exists, and the error is raised on the collection the client
    // called rather than on a new point it has never seen.
    OrvRequireFinite(this, x);
    OrvRequireFinite(this, y);
    OrvRequireFinite(this, z);
    /* The values are in place before the point is bound, so the data
     * object rebuilds once, below. */
    IDispatch* result = AddInternal(x, y, z)->GetIDispatch(true);
    // When the rebuild throws, the caller receives no pointer, so its reference is released here.
    // The point itself stays in the series.
    try {
        NotifyData();
    } catch (...) {
        result->Release();
        throw;
    }
    return result;
}

long CDataCoordCollection::FindPoint(const VARIANT* key)
{
    if (!key)
        return -1;
    VARIANT value;
    VariantInit(&value);
    // The copy resolves a by-reference key and holds its own reference to an object key, so each
    // path after this must reach the VariantClear at the end.
    if (FAILED(VariantCopyInd(&value, const_cast<VARIANT*>(key))))
        return -1;
    long found = -1;
    VARTYPE vt = V_VT(&value);
    // IDispatch derives from IUnknown, so V_UNKNOWN reads the pointer of either type.
    if (vt == VT_DISPATCH || vt == VT_UNKNOWN) {
        for (size_t i = 0; i < m_items.size(); ++i) {
            if (IsSameObject(V_UNKNOWN(&value), m_items[i])) {
                found = (long)i;
                break;
            }
        }
    } else if (vt != VT_EMPTY && vt != VT_ERROR) {
        /* A position is a 16- or 32-bit integer, as every index reader
         * takes it: 1.5 or "2" is no position, never rounded to one. */
        int error = 0;
        long n = GetIndexArg(&value, &error, nullptr, FALSE);
        if (error == 0) {
            // With three points, keys 0 and 1 both give position 0, key 3 gives 2, and key 4
            // leaves -1. In an empty series key 0 finds nothing either.
            if (n == 0 && !m_items.empty())
                found = 0;
            else if (n >= 1 && n <= GetCount())
                found = n - 1;
        }
    }
    VariantClear(&value);
    return found;
}

IDispatch* CDataCoordCollection::Item(const VARIANT* key)
{
    // The position indexes m_items unchecked below, so -1 must leave through the throw.
    long position = FindPoint(key);
    if (position < 0)
        ThrowError(tqErrorNoSuchItem);
    return m_items[position]->GetIDispatch(true);
}

void CDataCoordCollection::Remove(const VARIANT* key)
{
    long position = FindPoint(key);
    if (position < 0)
        ThrowError(tqErrorNoSuchItem);
    RemoveAt(position);
    NotifyData();
}

void CDataCoordCollection::RemoveAll()
{
    // Working from the end keeps the positions of the remaining points unchanged at each step.
    while (!m_items.empty())
        RemoveAt(GetCount() - 1);
}

CDataCoord* CDataCoordCollection::GetItemAt(long position)
{
    if (position < 0 || position >= GetCount())
        ThrowError(tqErrorNoSuchItem);
    return static_cast<CDataCoord*>(m_items[position]);
}

/* ---- persistence ---- */

long CDataCoordCollection::MaxLoadedPoints()
{
    CData* data = GetData();
    // A detached series has no data object to ask, so the floor value serves as its limit.
    int64_t limit = data ? data->GetMemoryLimit() : ORV_DATA_MEMORY_FLOOR;
    /* Each point costs its object here and its record in the engine set. */
    int64_t each = (int64_t)(sizeof(CDataCoord) + 3 * sizeof(double));
    int64_t most = limit / each;
    // The quotient is worked out in 64 bits and capped, because long has 32 bits on Windows. If a
    // point took 100 bytes in all, a limit of 1,000,000 would allow 10,000 points.
    return most > 0x7FFFFFFF ? 0x7FFFFFFF : (long)most;
}

void CDataCoordCollection::PropExchange(CPropExchange* px)
{
    if (!px->IsLoading()) {
        OrvExchangeCount(this, px, L"DataCoordCount", GetCount(), 0, 0x7FFFFFFF);
        for (CCmdTarget* point : m_items)
            static_cast<COrvCmdTarget*>(point)->PropExchange(px);
        return;
    }
    // The count is read and checked while the old points are still in the list; RemoveAll must not
    // move ahead of it.
    long count = OrvExchangeCount(this, px, L"DataCoordCount", 0, 0, MaxLoadedPoints());
    {
        /* One rebuild at the end, not one per coordinate. */
        CData* data = GetData();
        // The batch has to end before the NotifyData below, which does nothing while the data
        // object is batched.
        COrvDataBatch batch(data);
        RemoveAll();
        // Each point is appended at the origin and then reads its values through its setters,
        // three notifications per point. Without the batch, 100 points could ask for 300 rebuilds.
        for (long i = 0; i < count; ++i)
            AddInternal()->PropExchange(px);
        IncUpdateCount();
    }
    NotifyData();
}

void CDataCoordCollection::WriteNamedProperties(COrvWriterContext& tree)
{
    for (CCmdTarget* item : m_items) {
        auto* point = static_cast<CDataCoord*>(item);
        if (point->IsDefault())
            continue;
        // The arguments are plain doubles that own no memory, so no VariantClear follows the call.
        VARIANT args[3];
        double xyz[3];
        point->GetXYZ(&xyz[0], &xyz[1], &xyz[2]);
        for (int i = 0; i < 3; ++i) {
            VariantInit(&args[i]);
            V_VT(&args[i]) = VT_R8;
            V_R8(&args[i]) = xyz[i];
        }
        DispatchInvokeByName(tree, L"Add", 3, args, nullptr);
    }
}

/* ---- dual interface ---- */

ORV_OBJECT_INTERFACE_MAP(CDataCoordCollection, IID_IDataCoordCollection_Dual, DIID_IDataCoordCollection)

ORV_DUAL_PARENT_GET(CDataCoordCollection::XDataCoordCollection, IID_IDataCoordCollection_Dual)

#define SERIES_PART CDataCoordCollection::XDataCoordCollection
#define SERIES_IID IID_IDataCoordCollection_Dual

STDMETHODIMP SERIES_PART::get_Count(long* value)
{
    return OrvDualGetValue(m_owner, SERIES_IID, value, [&] { return This()->GetCount(); });
}

STDMETHODIMP SERIES_PART::Remove(VARIANT index)
{
    // The VARIANT remains the caller's; FindPoint clears only its own copy.
    return OrvDualGuard(m_owner, SERIES_IID, [&] { This()->Remove(&index); });
}

STDMETHODIMP SERIES_PART::Add(double x, double y, double z, IDataCoord_Dual** value)
{
    return OrvDualGetObject(m_owner, SERIES_IID, IID_IDataCoord_Dual, value, [&] { return This()->Add(x, y, z); });
}

STDMETHODIMP SERIES_PART::get_Item(VARIANT index, IDataCoord_Dual** value)
{
    return OrvDualGetObject(m_owner, SERIES_IID, IID_IDataCoord_Dual, value, [&] { return This()->Item(&index); });
}

STDMETHODIMP SERIES_PART::get__Item(VARIANT index, IDataCoord_Dual** value) { return get_Item(index, value); }

STDMETHODIMP SERIES_PART::RemoveAll()
{
    return OrvDualGuard(m_owner, SERIES_IID, [&] { This()->RemoveAll(); });
}

STDMETHODIMP SERIES_PART::get__NewEnum(IUnknown** value)
{
    return OrvDualGetValue(m_owner, SERIES_IID, value, [&] { return This()->GetNewEnum(); });
}
