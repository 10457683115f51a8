/* COleControl: persistence through streams, storages, memory and property
 * bags, class information, connection points and property pages. */
#include "classlib/ctlparts.h"
#include "classlib/module.h"
#include "classlib/pxcontexts.h"

namespace {

// Load and Save must use the same stream name; changing it would make storages saved earlier fail
// to load.
const wchar_t kContents[] = L"Contents";

// Common body for GetClassID in the persistence parts, including the null check.
HRESULT ClassIdOf(COleControl* c, CLSID* clsid)
{
    if (!clsid)
        return E_POINTER;
    *clsid = c->GetClassID();
    return S_OK;
}

HRESULT ResetOf(COleControl* c)
{
    return c->ResetGuarded();
}

}  // namespace

/* --- IPersistStreamInit ---------------------------------------------------------- */

STDMETHODIMP COleControl::XPersistStreamInit::GetClassID(CLSID* clsid) { return ClassIdOf(This(), clsid); }
// Both answers are success codes, so a caller has to compare with S_OK; SUCCEEDED would report a
// clean control as dirty.
STDMETHODIMP COleControl::XPersistStreamInit::IsDirty() { return This()->m_modified ? S_OK : S_FALSE; }
STDMETHODIMP COleControl::XPersistStreamInit::InitNew() { return ResetOf(This()); }

STDMETHODIMP COleControl::XPersistStreamInit::Load(LPSTREAM stream)
{
    if (!stream)
        return E_POINTER;
    COrvStreamFile file(stream);
    return This()->LoadFromFile(file);
}

STDMETHODIMP COleControl::XPersistStreamInit::Save(LPSTREAM stream, BOOL clearDirty)
{
    if (!stream)
        return E_POINTER;
    COrvStreamFile file(stream);
    HRESULT hr = This()->SaveToFile(file);
    // The control stays dirty after a failed save, or when the caller saves a copy and does not
    // ask for the flag to be cleared.
    if (SUCCEEDED(hr) && clearDirty)
        This()->SetModifiedFlag(false);
    return hr;
}

STDMETHODIMP COleControl::XPersistStreamInit::GetSizeMax(ULARGE_INTEGER* size)
{
    if (!size)
        return E_POINTER;
    // The size is measured by a complete save into memory. It fits the present state, so a
    // property changed afterwards can make it too small, and each call costs as much as a save.
    CMemFile mem;
    HRESULT hr = This()->SaveToFile(mem);
    size->QuadPart = SUCCEEDED(hr) ? mem.GetLength() : 0;
    return hr;
}

/* --- IPersistStorage --------------------------------------------------------------- */

STDMETHODIMP COleControl::XPersistStorage::GetClassID(CLSID* clsid) { return ClassIdOf(This(), clsid); }
STDMETHODIMP COleControl::XPersistStorage::IsDirty() { return This()->m_modified ? S_OK : S_FALSE; }

STDMETHODIMP COleControl::XPersistStorage::InitNew(IStorage* stg)
{
    if (!stg)
        return E_POINTER;
    // The storage is checked but not kept. Since Load and Save do not hold on to theirs either,
    // SaveCompleted and HandsOffStorage have nothing to do.
    return ResetOf(This());
}

STDMETHODIMP COleControl::XPersistStorage::Load(IStorage* stg)
{
    if (!stg)
        return E_POINTER;
    IStream* s = nullptr;
    // OLE storages require exclusive sharing for their streams, even when opened just for reading.
    // A storage without this stream fails here, before any property is touched.
    HRESULT hr = stg->OpenStream(kContents, nullptr, STGM_READ | STGM_SHARE_EXCLUSIVE, 0, &s);
    if (FAILED(hr))
        return hr;
    COrvStreamFile file(s);
    // The file object must hold its own reference to the stream, because this one is dropped
    // before the loading starts. Releasing here spares every later return from having to do it.
    s->Release();
    return This()->LoadFromFile(file);
}

STDMETHODIMP COleControl::XPersistStorage::Save(IStorage* stg, BOOL)
{
    if (!stg)
        return E_POINTER;
    // The class id marks the storage as belonging to this control, so that a container can find
    // the class to create when it loads it.
    WriteClassStg(stg, This()->GetClassID());
    IStream* s = nullptr;
    // STGM_CREATE replaces a stream left by an earlier save, so no old bytes remain behind shorter
    // new contents.
    HRESULT hr = stg->CreateStream(kContents, STGM_CREATE | STGM_READWRITE | STGM_SHARE_EXCLUSIVE, 0, 0, &s);
    if (FAILED(hr))
        return hr;
    COrvStreamFile file(s);
    s->Release();
    hr = This()->SaveToFile(file);
    if (SUCCEEDED(hr))
        This()->SetModifiedFlag(false);
    return hr;
}

/* --- IPersistPropertyBag ------------------------------------------------------------- */

STDMETHODIMP COleControl::XPersistPropertyBag::GetClassID(CLSID* clsid) { return ClassIdOf(This(), clsid); }
STDMETHODIMP COleControl::XPersistPropertyBag::InitNew() { return ResetOf(This()); }

STDMETHODIMP COleControl::XPersistPropertyBag::Load(IPropertyBag* bag, IErrorLog* log)
{
    if (!bag)
        return E_POINTER;
    COleControl* c = This();
    return c->Guarded([&] {
        CPropbagPropExchange px(bag, log, true);
        // DoPropExchange serves both directions; the exchange object decides whether values are
        // read or written. The modified flag is cleared afterwards, so a change marked during the
        // exchange does not leave a freshly loaded control dirty.
        c->DoPropExchange(&px);
        c->SetModifiedFlag(false);
        c->InvalidateControl();
        return S_OK;
    });
}

STDMETHODIMP COleControl::XPersistPropertyBag::Save(IPropertyBag* bag, BOOL clearDirty, BOOL)
{
    if (!bag)
        return E_POINTER;
    COleControl* c = This();
    return c->Guarded([&] {
        // The same exchange as in Load, but set to write, and without an error log because the
        // interface passes none for saving.
        CPropbagPropExchange px(bag, nullptr, false);
        c->DoPropExchange(&px);
        if (clearDirty)
            c->SetModifiedFlag(false);
        return S_OK;
    });
}

/* --- IPersistMemory -------------------------------------------------------------------- */

STDMETHODIMP COleControl::XPersistMemory::GetClassID(CLSID* clsid) { return ClassIdOf(This(), clsid); }
STDMETHODIMP COleControl::XPersistMemory::IsDirty() { return This()->m_modified ? S_OK : S_FALSE; }
STDMETHODIMP COleControl::XPersistMemory::InitNew() { return ResetOf(This()); }

STDMETHODIMP COleControl::XPersistMemory::Load(LPVOID data, ULONG size)
{
    // A null pointer is accepted together with size 0 and is then treated as empty contents.
    if (!data && size)
        return E_POINTER;
    CMemFile file(static_cast<const BYTE*>(data), size);
    return This()->LoadFromFile(file);
}

STDMETHODIMP COleControl::XPersistMemory::Save(LPVOID data, BOOL clearDirty, ULONG size)
{
    if (!data && size)
        return E_POINTER;
    // Saving goes to memory first, so the caller's buffer is untouched if the save fails or does
    // not fit. With 120 bytes to write and room for 100, the result is STG_E_MEDIUMFULL and the
    // control stays dirty.
    CMemFile mem;
    HRESULT hr = This()->SaveToFile(mem);
    if (FAILED(hr))
        return hr;
    if (mem.GetLength() > size)
        return STG_E_MEDIUMFULL;
    // With nothing to write, data may be null, and memcpy must not be given a null pointer even
    // for zero bytes.
    if (mem.GetLength())
        memcpy(data, mem.Data(), mem.GetLength());
    if (clearDirty)
        This()->SetModifiedFlag(false);
    return S_OK;
}

STDMETHODIMP COleControl::XPersistMemory::GetSizeMax(ULONG* size)
{
    if (!size)
        return E_POINTER;
    CMemFile mem;
    // Measured by a trial save, as for streams; a failed save reports size 0 along with its error.
    HRESULT hr = This()->SaveToFile(mem);
    *size = SUCCEEDED(hr) ? (ULONG)mem.GetLength() : 0;
    return hr;
}

/* --- IProvideClassInfo2 ------------------------------------------------------------------ */

STDMETHODIMP COleControl::XProvideClassInfo::GetClassInfo(ITypeInfo** info)
{
    if (!info)
        return E_POINTER;
    return OrvGetTypeInfo(This()->GetClassID(), false, info);
}

STDMETHODIMP COleControl::XProvideClassInfo::GetGUID(DWORD kind, GUID* guid)
{
    if (!guid)
        return E_POINTER;
    // Just the default event interface can be asked for. Any other kind clears the output, so the
    // caller does not read an old value.
    if (kind != GUIDKIND_DEFAULT_SOURCE_DISP_IID) {
        *guid = GUID_NULL;
        return E_INVALIDARG;
    }
    *guid = This()->GetEventIID();
    return S_OK;
}

/* --- IConnectionPointContainer ------------------------------------------------------------ */

STDMETHODIMP COleControl::XConnPtContainer::EnumConnectionPoints(IEnumConnectionPoints** e)
{
    COleControl* c = This();
    // The id is refreshed before the points are handed out, since the event point reports and
    // queries sinks for the id stored in it.
    c->m_eventPoint.SetIID(c->GetEventIID());
    // The points are members of the control and count references on it, so a live enumerator also
    // keeps the control alive.
    return OrvCreateConnectionPointEnum({&c->m_eventPoint, &c->m_notifyPoint}, e);
}

STDMETHODIMP COleControl::XConnPtContainer::FindConnectionPoint(REFIID iid, IConnectionPoint** point)
{
    if (!point)
        return E_POINTER;
    *point = nullptr;
    COleControl* c = This();
    c->m_eventPoint.SetIID(c->GetEventIID());
    COrvConnectionPoint* found = nullptr;
    // IID_NULL stands for a control without events. Without the first test, a request for IID_NULL
    // would match such a control and return a point for no interface.
    if (!IsEqualIID(c->GetEventIID(), IID_NULL) && IsEqualIID(iid, c->GetEventIID()))
        found = &c->m_eventPoint;
    else if (IsEqualIID(iid, IID_IPropertyNotifySink))
        found = &c->m_notifyPoint;
    if (!found)
        return CONNECT_E_NOCONNECTION;
    // The reference is counted on the control, which must outlive the point embedded in it.
    found->AddRef();
    *point = found;
    return S_OK;
}

/* --- ISpecifyPropertyPages ----------------------------------------------------------------- */

STDMETHODIMP COleControl::XSpecifyPropertyPages::GetPages(CAUUID* pages)
{
    if (!pages)
        return E_POINTER;
    // The result is made empty first, so a failure below leaves a count of 0 and no pointer to
    // free.
    pages->cElems = 0;
    pages->pElems = nullptr;
    COleControl* c = This();
    return c->Guarded([&] {
        std::vector<CLSID> ids;
        c->GetPropPageIDs(ids);
        // Having no property pages is a success with an empty list, and nothing is allocated.
        if (ids.empty())
            return S_OK;
        // The caller frees this array with CoTaskMemFree. Three pages take 3 * 16 = 48 bytes.
        auto* out = static_cast<GUID*>(CoTaskMemAlloc(ids.size() * sizeof(GUID)));
        if (!out)
            return E_OUTOFMEMORY;
        for (size_t i = 0; i < ids.size(); ++i)
            out[i] = ids[i];
        pages->cElems = (ULONG)ids.size();
        pages->pElems = out;
        return S_OK;
    });
}
