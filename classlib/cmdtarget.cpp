#include "classlib/cmdtarget.h"
#include "classlib/module.h"

#include <new>

static const OrvInterfaceEntry g_baseEntries[] = {
    { &IID_IDispatch, &CCmdTarget::DispatchPartOf },
    { nullptr, nullptr },
};

namespace {

/* True when the interface described by `info` can read a property `id`. */
bool HasPropertyGet(ITypeInfo* info, DISPID id)
{
    TYPEATTR* attr = nullptr;
    if (FAILED(info->GetTypeAttr(&attr)) || !attr)
        return false;
    bool found = false;
    for (UINT i = 0; i < attr->cFuncs && !found; ++i) {
        FUNCDESC* f = nullptr;
        if (SUCCEEDED(info->GetFuncDesc(i, &f)) && f) {
            found = f->memid == id && f->invkind == INVOKE_PROPERTYGET;
            info->ReleaseFuncDesc(f);
        }
    }
    info->ReleaseTypeAttr(attr);
    return found;
}

void FreeExcepInfoStrings(EXCEPINFO* info)
{
    SysFreeString(info->bstrSource);
    SysFreeString(info->bstrDescription);
    SysFreeString(info->bstrHelpFile);
}

}  // namespace

const OrvInterfaceMap* CCmdTarget::ThisInterfaceMap()
{
    static const OrvInterfaceMap map = { nullptr, g_baseEntries };
    return &map;
}

const OrvInterfaceMap* CCmdTarget::GetInterfaceMap() const { return ThisInterfaceMap(); }

CCmdTarget::CCmdTarget()
    : m_refs(1), m_outer(nullptr), m_lifetimeOwner(nullptr), m_xInner(this), m_xDispatch(this), m_hasPending(false)
{
}

CCmdTarget::~CCmdTarget() = default;

void* CCmdTarget::DispatchPartOf(CCmdTarget* self)
{
    return self->GetDispatchIID() ? static_cast<IDispatch*>(&self->m_xDispatch) : nullptr;
}

void* CCmdTarget::GetInterface(REFIID iid)
{
    if (IsEqualIID(iid, IID_IUnknown))
        return static_cast<IUnknown*>(&m_xInner);
    for (const OrvInterfaceMap* map = GetInterfaceMap(); map; map = map->base) {
        for (const OrvInterfaceEntry* e = map->entries; e->iid; ++e) {
            if (IsEqualIID(iid, *e->iid)) {
                if (void* p = e->part(this))
                    return p;
            }
        }
    }
    return nullptr;
}

ULONG CCmdTarget::InternalAddRef() { return (ULONG)InterlockedIncrement(&m_refs); }

ULONG CCmdTarget::InternalRelease()
{
    LONG n = InterlockedDecrement(&m_refs);
    if (n == 0) {
        /* Keep the count above zero while the object goes away, so that a
         * destructor that passes itself around does not delete it twice. */
        m_refs = 1;
        OnFinalRelease();
    }
    return (ULONG)n;
}

HRESULT CCmdTarget::InternalQueryInterface(REFIID iid, void** result)
{
    if (!result)
        return E_POINTER;
    void* p = GetInterface(iid);
    *result = p;
    if (!p)
        return E_NOINTERFACE;
    /* Every part counts on the object's external reference; the inner
     * unknown counts on the object itself. */
    if (p == static_cast<IUnknown*>(&m_xInner))
        InternalAddRef();
    else
        ExternalAddRef();
    return S_OK;
}

ULONG CCmdTarget::ExternalAddRef()
{
    if (m_outer)
        return m_outer->AddRef();
    if (m_lifetimeOwner) {
        InterlockedIncrement(&m_refs);
        return m_lifetimeOwner->ExternalAddRef();
    }
    return InternalAddRef();
}

ULONG CCmdTarget::ExternalRelease()
{
    if (m_outer)
        return m_outer->Release();
    if (m_lifetimeOwner) {
        /* The owner's release may destroy the owner and this object with
         * it: nothing of this object is touched after it. */
        CCmdTarget* owner = m_lifetimeOwner;
        InterlockedDecrement(&m_refs);
        return owner->ExternalRelease();
    }
    return InternalRelease();
}

HRESULT CCmdTarget::ExternalQueryInterface(REFIID iid, void** result)
{
    return m_outer ? m_outer->QueryInterface(iid, result) : InternalQueryInterface(iid, result);
}

IUnknown* CCmdTarget::GetControllingUnknown()
{
    return m_outer ? m_outer : static_cast<IUnknown*>(&m_xInner);
}

IDispatch* CCmdTarget::GetIDispatch(bool addRef)
{
    if (!GetDispatchIID())
        return nullptr;
    if (addRef)
        ExternalAddRef();
    return &m_xDispatch;
}

void CCmdTarget::OnFinalRelease() { delete this; }

void CCmdTarget::NoteException(const OrvErrorRecord& rec)
{
    m_pending = rec;
    m_hasPending = true;
}

HRESULT CCmdTarget::DispGetTypeInfoCount(UINT* count)
{
    if (!count)
        return E_POINTER;
    *count = GetDispatchIID() ? 1 : 0;
    return S_OK;
}

HRESULT CCmdTarget::DispGetTypeInfo(UINT index, LCID, ITypeInfo** result)
{
    if (!result)
        return E_POINTER;
    *result = nullptr;
    const IID* iid = GetDispatchIID();
    if (!iid || index != 0)
        return DISP_E_BADINDEX;
    return OrvGetTypeInfo(*iid, false, result);
}

HRESULT CCmdTarget::DispGetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID, DISPID* ids)
{
    if (!IsEqualIID(riid, IID_NULL))
        return DISP_E_UNKNOWNINTERFACE;
    const IID* iid = GetDispatchIID();
    if (!iid)
        return E_NOTIMPL;
    ITypeInfo* info = nullptr;
    HRESULT hr = OrvGetTypeInfo(*iid, true, &info);
    if (FAILED(hr))
        return hr;
    hr = ::DispGetIDsOfNames(info, names, count, ids);
    info->Release();
    return hr;
}

HRESULT CCmdTarget::DispInvoke(DISPID id, REFIID riid, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                               EXCEPINFO* excepInfo, UINT* argErr)
{
    if (!IsEqualIID(riid, IID_NULL))
        return DISP_E_UNKNOWNINTERFACE;
    const IID* iid = GetDispatchIID();
    void* dual = iid ? GetInterface(*iid) : nullptr;
    if (!dual)
        return E_NOTIMPL;
    ITypeInfo* info = nullptr;
    HRESULT hr = OrvGetTypeInfo(*iid, true, &info);
    if (FAILED(hr))
        return hr;

    /* The member runs on the dual vtable; what its guard records is what the
     * caller is told. */
    ExternalAddRef();
    m_hasPending = false;
    EXCEPINFO local;
    ZeroMemory(&local, sizeof local);
    DISPPARAMS none = { nullptr, nullptr, 0, 0 };
    ++m_invokeDepth;
    hr = info->Invoke(dual, id, flags, params ? params : &none, result, &local, argErr);
    --m_invokeDepth;
    if (hr == DISP_E_MEMBERNOTFOUND && (flags & DISPATCH_METHOD) && !(flags & DISPATCH_PROPERTYGET) && !m_hasPending) {
        /* A property read called as a method (as some clients ask for
         * _NewEnum) is answered as the read. */
        hr = info->Invoke(dual, id, (WORD)(flags | DISPATCH_PROPERTYGET), params ? params : &none, result, &local,
                          argErr);
    }
    if (hr == DISP_E_MEMBERNOTFOUND && (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) && !m_hasPending &&
        HasPropertyGet(info, id)) {
        /* The member exists but has no setter: a read-only property. */
        try {
            COrvDispatchException e(ORV_IDS_SET_NOT_SUPPORTED, E_FAIL, OrvLoadString(ORV_IDS_SET_NOT_SUPPORTED),
                                    ORV_IDS_SET_NOT_SUPPORTED);
            NoteException(OrvDescribeException(e, *iid));
        } catch (const std::bad_alloc&) {
            hr = E_OUTOFMEMORY;
        }
    }
    info->Release();
    if (m_hasPending) {
        m_hasPending = false;
        FreeExcepInfoStrings(&local);
        OrvFillExcepInfo(m_pending, excepInfo);
        hr = DISP_E_EXCEPTION;
    } else if (hr == DISP_E_EXCEPTION && excepInfo) {
        *excepInfo = local;
    } else {
        FreeExcepInfoStrings(&local);
    }
    ExternalRelease();
    return hr;
}

STDMETHODIMP CCmdTarget::XInnerUnknown::QueryInterface(REFIID iid, void** result)
{
    return m_owner->InternalQueryInterface(iid, result);
}
STDMETHODIMP_(ULONG) CCmdTarget::XInnerUnknown::AddRef() { return m_owner->InternalAddRef(); }
STDMETHODIMP_(ULONG) CCmdTarget::XInnerUnknown::Release() { return m_owner->InternalRelease(); }

STDMETHODIMP CCmdTarget::XDispatch::QueryInterface(REFIID iid, void** result)
{
    return m_owner->ExternalQueryInterface(iid, result);
}
STDMETHODIMP_(ULONG) CCmdTarget::XDispatch::AddRef() { return m_owner->ExternalAddRef(); }
STDMETHODIMP_(ULONG) CCmdTarget::XDispatch::Release() { return m_owner->ExternalRelease(); }
STDMETHODIMP CCmdTarget::XDispatch::GetTypeInfoCount(UINT* count) { return m_owner->DispGetTypeInfoCount(count); }
STDMETHODIMP CCmdTarget::XDispatch::GetTypeInfo(UINT index, LCID lcid, ITypeInfo** result)
{
    return m_owner->DispGetTypeInfo(index, lcid, result);
}
STDMETHODIMP CCmdTarget::XDispatch::GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID lcid, DISPID* ids)
{
    return m_owner->DispGetIDsOfNames(riid, names, count, lcid, ids);
}
STDMETHODIMP CCmdTarget::XDispatch::Invoke(DISPID id, REFIID riid, LCID lcid, WORD flags, DISPPARAMS* params,
                                           VARIANT* result, EXCEPINFO* excepInfo, UINT* argErr)
{
    return m_owner->DispInvoke(id, riid, lcid, flags, params, result, excepInfo, argErr);
}
