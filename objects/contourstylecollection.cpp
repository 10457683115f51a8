/*
 * Keeps a list of style objects in step with the engine's null-terminated array of style records
 * and offers it to COM clients. Add and Remove resolve the key, change the objects, hand the
 * engine a newly built pointer array and let MirrorEngine even out the lengths. Load and a loading
 * PropExchange discard the objects and rebuild them to the engine's length instead. The
 * default-table flag decides whether styles are saved, so its order relative to WriteEngineList
 * matters. The dual interface methods at the end forward to the class.
 */
#include "objects/contourstylecollection.h"

#include <vector>

#include "classlib/propexchange.h"
#include "control/ctrlbase.h"
#include "control/argconv.h"
#include "control/errors.h"
#include "control/namedwriter.h"
#include "objects/batchguard.h"
#include "objects/itemkey.h"
#include "objects/levelfiles.h"

void CContourStyleCollection::InitChildren(COrv3dCtrlBase* control, CCmdTarget* parent, Orv3dGraph* chart,
                                           int ownerKind)
{
    COrvCmdTarget::InitChildren(control, parent, chart, ownerKind);
    if (control && chart)
        Reset();
}

// Turns a client key into a 0-based position, or -1. With 100 items, 0 and 1 both give 0, 100
// gives 99, and 101 gives -1 with append set. A negative or unconvertible number gives -1 with
// append clear, which lets Add tell a bad key from a request to append.
long CContourStyleCollection::FindItem(const VARIANT* key, bool* append)
{
    *append = false;
    const VARIANT* k = OrvKeyValue(key);
    if (OrvIsMissingKey(k)) {
        *append = true;
        return -1;
    }
    if (OrvIsObjectKey(k)) {
        int error = 0;
        return GetItemArg(k, &error, m_items);
    }
    int error = 0;
    long n = GetIndexArg(k, &error, nullptr, FALSE);
    if (error || n < 0)
        return -1;
    long position = n == 0 ? 0 : n - 1;
    if (position >= GetCount()) {
        *append = true;
        return -1;
    }
    return position;
}

void CContourStyleCollection::Renumber()
{
    for (long i = 0; i < GetCount(); ++i)
        StyleAt(i)->SetBandIndex(i);
}

void CContourStyleCollection::DropItem(long position)
{
    CContourStyle* style = StyleAt(position);
    // The item leaves the vector before it is detached and released, so the list never holds a
    // pointer to a style that may be gone. Later items have stale band indexes until Renumber
    // runs.
    m_items.erase(m_items.begin() + position);
    OrvDetachObject(style);
    style->ExternalRelease();
}

void CContourStyleCollection::DropAll()
{
    while (!m_items.empty())
        DropItem(GetCount() - 1);
}

CContourStyle* CContourStyleCollection::InsertStyle(long position)
{
    RequireControl();
    auto* style = new CContourStyle;
    style->InitChildren(m_control, this, m_graph, m_ownerKind);
    // Until the insert succeeds the vector does not hold the style, so a failed allocation must
    // detach and release it here before the exception travels on.
    try {
        m_items.insert(m_items.begin() + position, style);
    } catch (...) {
        OrvDetachObject(style);
        style->ExternalRelease();
        throw;
    }
    Renumber();
    return style;
}

long CContourStyleCollection::EngineCount()
{
    RequireChart();
    intptr_t list = 0;
    GetValue(CONTOUR_STYLES, &list);
    long n = 0;
    auto** styles = reinterpret_cast<OrvCStyle**>(list);
    while (styles && styles[n] && n < ORV_COLLECTION_MAX_ITEMS * 10)
        ++n;
    return n;
}

void CContourStyleCollection::MirrorEngine()
{
    // Lengths are evened out at the end only, so the objects at the remaining positions keep their
    // identity. With 5 objects and 3 engine records, positions 4 and 3 go.
    long n = EngineCount();
    while (GetCount() > n)
        DropItem(GetCount() - 1);
    while (GetCount() < n)
        InsertStyle(GetCount());
    Renumber();
}

void CContourStyleCollection::WriteEngineList(OrvCStyle* const* list)
{
    SetValueLong(CONTOUR_STYLES, (intptr_t)list);
    // A null list raises the flag here, so a caller that clears the flag must do so before this
    // call.
    if (!list)
        m_defaultTable = TRUE;
}

void CContourStyleCollection::Reset()
{
    RequireChart();
    GetContourStyles();
    DropAll();
    MirrorEngine();
    IncUpdateCount();
    m_defaultTable = TRUE;
}

IDispatch* CContourStyleCollection::Add(const VARIANT* before)
{
    RequireChart();
    bool append = false;
    long position = FindItem(before, &append);
    if (position < 0 && !append)
        ThrowError(tqErrorNoSuchItem);
    if (position < 0)
        position = GetCount();
    if (GetCount() >= ORV_COLLECTION_MAX_ITEMS)
        ThrowError(tqErrorOutOfRange);

    /* The engine's records with a black one at the new band. */
    intptr_t word = 0;
    GetValue(CONTOUR_STYLES, &word);
    auto** old = reinterpret_cast<OrvCStyle**>(word);
    long n = EngineCount();
    OrvCStyle fresh = { 0, 0, 1, 2 };
    // The new array borrows the engine's own record pointers and slips in the local one. With
    // three records and position 1 it becomes old 0, fresh, old 1, old 2, null.
    std::vector<OrvCStyle*> list;
    list.reserve(n + 2);
    for (long i = 0; i < n; ++i) {
        if (i == position)
            list.push_back(&fresh);
        list.push_back(old[i]);
    }
    if (position >= n)
        list.push_back(&fresh);
    list.push_back(nullptr);

    // The object goes in at the same position as the record, so later styles move up together with
    // their bands. MirrorEngine alone would add it at the end and leave the others against the
    // wrong records.
    CContourStyle* style = InsertStyle(position);
    m_defaultTable = FALSE;
    // Both the array and the fresh record are locals, so the engine has to keep a copy.
    WriteEngineList(list.data());
    MirrorEngine();
    return style->GetIDispatch(true);
}

BOOL CContourStyleCollection::Remove(const VARIANT* key)
{
    RequireChart();
    bool append = false;
    long position = FindItem(key, &append);
    if (position < 0)
        ThrowError(tqErrorNoSuchItem);
    // Read before DropItem, which may release the object; the number picks the record to leave out
    // below.
    long band = StyleAt(position)->GetBandIndex();
    DropItem(position);
    // Cleared before the write, because removing the last style passes null and has to end with
    // the flag set again.
    m_defaultTable = FALSE;
    if (m_items.empty()) {
        WriteEngineList(nullptr);
    } else {
        Renumber();
        intptr_t word = 0;
        GetValue(CONTOUR_STYLES, &word);
        auto** old = reinterpret_cast<OrvCStyle**>(word);
        long n = EngineCount();
        std::vector<OrvCStyle*> list;
        list.reserve(n + 1);
        for (long i = 0; i < n; ++i) {
            if (i != band)
                list.push_back(old[i]);
        }
        list.push_back(nullptr);
        WriteEngineList(list.data());
    }
    // When the last style was removed the engine has its built-in table back, and this call makes
    // the objects for it.
    MirrorEngine();
    return TRUE;
}

IDispatch* CContourStyleCollection::Item(const VARIANT* key)
{
    bool append = false;
    long position = FindItem(key, &append);
    if (position < 0)
        ThrowError(tqErrorNoSuchItem);
    return StyleAt(position)->GetIDispatch(true);
}

void CContourStyleCollection::RemoveAll()
{
    RequireChart();
    COrvBatchGuard batch(this);
    DropAll();
    WriteEngineList(nullptr);
    MirrorEngine();
}

long CContourStyleCollection::CalcIndex(const VARIANT* levelIndex)
{
    long position = GetOptionalIndex(levelIndex, TRUE);
    if (position < 0)
        return 1;
    RequireChart();
    long levels = 0;
    GetValue(NUM_DISTN_LEVELS, &levels);
    if (levels <= 0)
        return 1;
    // Spreads the levels evenly over the styles; 1.5 is 1 for the 1-based result plus 0.5 for
    // rounding. With 100 styles and 10 levels, position 0 gives 1.5 and so 1, position 5 gives
    // 51.0 and so 51, position 10 gives 100.5 and so 100.
    double at = (double)(GetCount() - 1) * (double)position / (double)levels + 1.5;
    long result = (long)at;
    long top = GetCount() > 1 ? GetCount() : 1;
    if (result < 1)
        result = 1;
    if (result > top)
        result = top;
    return result;
}

BOOL CContourStyleCollection::Load(const std::wstring& file)
{
    RequireChart();
    std::string name = OrvAnsiFileName(file);
    if (OrvFilesRefused(this) || name.empty())
        return FALSE;
    char message[512] = "";
    OrvCStyle** list = Orv3dReadCStyles(name.c_str(), message, sizeof message);
    if (!list)
        return FALSE;
    try {
        // The engine is written before the objects are dropped, so the old objects are still in
        // place if that write throws.
        WriteEngineList(list);
        DropAll();
        MirrorEngine();
    } catch (...) {
        Orv3dFreeCStyles(list);
        throw;
    }
    m_defaultTable = FALSE;
    IncUpdateCount();
    Orv3dFreeCStyles(list);
    ReleaseGraph();
    return TRUE;
}

BOOL CContourStyleCollection::Save(const std::wstring& file)
{
    RequireChart();
    std::string name = OrvAnsiFileName(file);
    if (OrvFilesRefused(this) || name.empty())
        return FALSE;
    intptr_t word = 0;
    GetValue(CONTOUR_STYLES, &word);
    char message[512] = "";
    return Orv3dWriteCStyles(reinterpret_cast<OrvCStyle**>(word), name.c_str(), message, sizeof message)
               ? TRUE
               : FALSE;
}

void CContourStyleCollection::PropExchange(CPropExchange* px)
{
    if (!px->IsLoading()) {
        long count = m_defaultTable ? 0 : GetCount();
        OrvExchangeCount(this, px, L"ContourStyleCount", count, 0, ORV_COLLECTION_MAX_ITEMS);
        if (!m_defaultTable) {
            for (long i = 0; i < GetCount(); ++i)
                StyleAt(i)->PropExchange(px);
        }
        return;
    }
    /* The count is checked before anything that is there goes. */
    long count = OrvExchangeCount(this, px, L"ContourStyleCount", 0, 0, ORV_COLLECTION_MAX_ITEMS);
    if (count > 0) {
        // One blank record can stand behind every pointer because the engine copies the list; each
        // style then fills its own copy from the saved state.
        OrvCStyle blank = { -1, -1, 1, 2 };
        std::vector<OrvCStyle*> list((size_t)count, &blank);
        list.push_back(nullptr);
        DropAll();
        WriteEngineList(list.data());
        m_defaultTable = FALSE;
        MirrorEngine();
        for (long i = 0; i < GetCount(); ++i)
            StyleAt(i)->PropExchange(px);
        m_defaultTable = FALSE;
    } else if (!m_defaultTable) {
        DropAll();
        Reset();
    }
    IncUpdateCount();
}

BOOL CContourStyleCollection::IsDefault()
{
    // Judged by content and not by the flag: a table edited back to its default values counts as
    // default here, though PropExchange still saves its styles.
    if (GetCount() != ORV3D_DEFAULT_CSTYLE_COUNT)
        return FALSE;
    for (long i = 0; i < GetCount(); ++i) {
        if (!StyleAt(i)->IsDefault())
            return FALSE;
    }
    return TRUE;
}

void CContourStyleCollection::WriteNamedProperties(COrvWriterContext& tree)
{
    const long n = ORV3D_DEFAULT_CSTYLE_COUNT;
    // The output first brings a list of default length to the present one. With 100 defaults and
    // 98 styles it writes Remove 100, then Remove 99; counting down keeps each index valid when
    // its call is carried out.
    for (long k = n; k > GetCount(); --k) {
        VARIANT index;
        VariantInit(&index);
        V_VT(&index) = VT_I4;
        V_I4(&index) = k;
        DispatchInvokeByName(tree, L"Remove", 1, &index, nullptr);
    }
    for (long i = n; i < GetCount(); ++i)
        DispatchInvokeByName(tree, L"Add", 0, nullptr, nullptr);
    OrvWriteNamedItemsAt(tree, m_items);
}

ORV_OBJECT_INTERFACE_MAP(CContourStyleCollection, IID_IContourStyleCollection_Dual, DIID_IContourStyleCollection)

#define CSTYLES_IID IID_IContourStyleCollection_Dual
#define CSTYLES_PART CContourStyleCollection::XContourStyleCollection

ORV_DUAL_PARENT_GET(CSTYLES_PART, CSTYLES_IID)

STDMETHODIMP CSTYLES_PART::get_Count(long* value)
{
    return OrvDualGetValue(m_owner, CSTYLES_IID, value, [&] { return This()->GetCount(); });
}

STDMETHODIMP CSTYLES_PART::Add(VARIANT before, IContourStyle_Dual** value)
{
    return OrvDualGetObject(m_owner, CSTYLES_IID, IID_IContourStyle_Dual, value, [&] { return This()->Add(&before); });
}

STDMETHODIMP CSTYLES_PART::Remove(VARIANT index, VARIANT_BOOL* value)
{
    return OrvDualGetBool(m_owner, CSTYLES_IID, value, [&] { return This()->Remove(&index); });
}

STDMETHODIMP CSTYLES_PART::CalcIndex(VARIANT levelIndex, long* value)
{
    return OrvDualGetValue(m_owner, CSTYLES_IID, value, [&] { return This()->CalcIndex(&levelIndex); });
}

STDMETHODIMP CSTYLES_PART::Reset()
{
    return OrvDualGuard(m_owner, CSTYLES_IID, [&] { This()->Reset(); });
}

STDMETHODIMP CSTYLES_PART::Load(BSTR fileName, VARIANT_BOOL* value)
{
    // A null BSTR is a legal empty string in COM, but building a std::wstring from a null pointer
    // is undefined, hence the test.
    return OrvDualGetBool(m_owner, CSTYLES_IID, value,
                          [&] { return This()->Load(fileName ? std::wstring(fileName) : std::wstring()); });
}

STDMETHODIMP CSTYLES_PART::Save(BSTR fileName, VARIANT_BOOL* value)
{
    return OrvDualGetBool(m_owner, CSTYLES_IID, value,
                          [&] { return This()->Save(fileName ? std::wstring(fileName) : std::wstring()); });
}

STDMETHODIMP CSTYLES_PART::get_Item(VARIANT index, IContourStyle_Dual** value)
{
    return OrvDualGetObject(m_owner, CSTYLES_IID, IID_IContourStyle_Dual, value, [&] { return This()->Item(&index); });
}

STDMETHODIMP CSTYLES_PART::get__Item(VARIANT index, IContourStyle_Dual** value) { return get_Item(index, value); }

STDMETHODIMP CSTYLES_PART::RemoveAll()
{
    return OrvDualGuard(m_owner, CSTYLES_IID, [&] { This()->RemoveAll(); });
}

STDMETHODIMP CSTYLES_PART::get__NewEnum(IUnknown** value)
{
    return OrvDualGetValue(m_owner, CSTYLES_IID, value, [&] { return This()->GetNewEnum(); });
}
