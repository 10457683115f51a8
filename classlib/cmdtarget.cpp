#include "classlib/cmdtarget.h"
#include "classlib/dualguard.h"
#include "classlib/membertable.h"
#include "classlib/module.h"

#include <new>
#include <vector>

static const OrvInterfaceEntry g_baseEntries[] = {
    { &IID_IDispatch, &CCmdTarget::DispatchPartOf },
    { nullptr, nullptr },
};

namespace {

void FreeExcepInfoStrings(EXCEPINFO* info)
{
    SysFreeString(info->bstrSource);
    SysFreeString(info->bstrDescription);
    SysFreeString(info->bstrHelpFile);
}

/* DISP_E_BADPARAMCOUNT unless the call gives the member at least the
 * arguments it needs and at most those it takes.  Checked before the type
 * information's Invoke runs: a surplus argument must never be taken for
 * the member's result, nor handed on to whatever object the member
 * returned (which may be none). */
HRESULT CheckArgumentCount(const OrvMember* member, const DISPPARAMS* params, UINT* surplus)
{
    *surplus = 0;
    if (!member)
        return S_OK;
    UINT given = params ? params->cArgs : 0;
    const UINT takes = member->takes;
    if (member->varargs)  /* a variable argument list: any number from the fixed ones */
        return given + 1 >= takes ? S_OK : DISP_E_BADPARAMCOUNT;
    if (given + member->optional < takes)
        return DISP_E_BADPARAMCOUNT;
    if (given > takes) {
        /* Only positional arguments can go on to the object the member
         * returns (VBScript's chart.ChartGroups(1)). */
        if (params->cNamedArgs != 0)
            return DISP_E_BADPARAMCOUNT;
        *surplus = given - takes;
    }
    return S_OK;
}

/* The value a plain put gives (the named DISPID_PROPERTYPUT argument, or
 * the last one). */
const VARIANT* PutValue(const DISPPARAMS* params)
{
    if (!params || params->cArgs == 0)
        return nullptr;
    for (UINT i = 0; i < params->cNamedArgs && i < params->cArgs; ++i) {
        if (params->rgdispidNamedArgs && params->rgdispidNamedArgs[i] == DISPID_PROPERTYPUT)
            return &params->rgvarg[i];
    }
    return &params->rgvarg[0];
}

bool IsObjectOrNull(const VARIANT* v)
{
    if (!v)
        return false;
    VARTYPE vt = V_VT(v);
    return vt == VT_DISPATCH || vt == VT_UNKNOWN || vt == VT_NULL;
}

/* The arguments as the vtable member takes them: a colour given as any
 * number that fits 32 bits is passed with its bits as OLE_COLOR (so -1
 * stays the default colour, not an overflow); null for an object set by
 * reference is a null object.  `*outOfRange` tells that a 16-bit argument
 * was given a value that does not fit.  `args` receives the converted
 * copies (none of them owns anything); *params is left as it was when
 * nothing needs converting. */
void PrepareArguments(const OrvMember& m, const DISPPARAMS* given, std::vector<VARIANTARG>& args,
                      DISPPARAMS* converted, bool* outOfRange)
{
    *outOfRange = false;
    *converted = *given;
    if (given->cArgs == 0 || !given->rgvarg)
        return;
    const std::vector<OrvValueKind>& params = m.params;
    bool byRef = m.invkind == INVOKE_PROPERTYPUTREF;
    bool changed = false;
    args.assign(given->rgvarg, given->rgvarg + given->cArgs);
    for (UINT i = 0; i < given->cArgs; ++i) {
        size_t p;
        if (i < given->cNamedArgs) {
            DISPID named = given->rgdispidNamedArgs ? given->rgdispidNamedArgs[i] : DISPID_UNKNOWN;
            if (named == DISPID_PROPERTYPUT && !params.empty())
                p = params.size() - 1;
            else if (named >= 0)
                p = (size_t)named;
            else
                continue;
        } else {
            p = given->cArgs - 1 - i;
        }
        if (p >= params.size())
            continue;
        VARIANTARG& arg = args[i];
        if (byRef && V_VT(&arg) == VT_NULL) {
            V_VT(&arg) = VT_DISPATCH;
            V_DISPATCH(&arg) = nullptr;
            changed = true;
            continue;
        }
        if (V_VT(&arg) == VT_ERROR && V_ERROR(&arg) == DISP_E_PARAMNOTFOUND)
            continue;
        OrvValueKind kind = params[p];
        VARIANT number;
        VariantInit(&number);
        if (kind == OrvValueKind::Color) {
            /* What does not fit 32 bits signed (4294967295 from a script
             * that counts colours unsigned) goes on as it was given. */
            if (V_VT(&arg) != VT_UI4 && SUCCEEDED(VariantChangeType(&number, &arg, 0, VT_I4))) {
                LONG bits = V_I4(&number);
                V_VT(&arg) = VT_UI4;
                V_UI4(&arg) = (ULONG)bits;
                changed = true;
            }
        } else if (kind == OrvValueKind::Short) {
            if (VariantChangeType(&number, &arg, 0, VT_I2) == DISP_E_OVERFLOW)
                *outOfRange = true;
            VariantClear(&number);
        }
    }
    if (changed)
        converted->rgvarg = args.data();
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
    DISPPARAMS none = { nullptr, nullptr, 0, 0 };
    DISPPARAMS* given = params ? params : &none;

    /* The member the call reaches.  A property read called as a method (as
     * some clients ask for _NewEnum) is the read; a plain put of an object
     * or of null to a property that is set by reference only is that
     * put-ref (script hosts that know no put-ref send a put). */
    WORD callFlags = flags;
    const OrvMember* member = OrvFindMember(info, id, callFlags);
    if (!member && (flags & DISPATCH_METHOD) && !(flags & DISPATCH_PROPERTYGET) &&
        (member = OrvFindMember(info, id, DISPATCH_PROPERTYGET)) != nullptr)
        callFlags = (WORD)(flags | DISPATCH_PROPERTYGET);
    if (!member && (flags & DISPATCH_PROPERTYPUT) && IsObjectOrNull(PutValue(given)) &&
        (member = OrvFindMember(info, id, DISPATCH_PROPERTYPUTREF)) != nullptr)
        callFlags = DISPATCH_PROPERTYPUTREF;

    UINT surplus = 0;
    hr = CheckArgumentCount(member, given, &surplus);
    if (SUCCEEDED(hr) && surplus != 0 && !(member->returnsObject && (callFlags & DISPATCH_PROPERTYGET)))
        hr = DISP_E_BADPARAMCOUNT;
    if (FAILED(hr)) {
        info->Release();
        return hr;
    }
    if (surplus != 0) {
        info->Release();
        return InvokeOnResult(id, callFlags, given, surplus, result, excepInfo, argErr);
    }

    ExternalAddRef();
    m_hasPending = false;
    std::vector<VARIANTARG> args;
    DISPPARAMS call = *given;
    bool outOfRange = false;
    try {
        if (member)
            PrepareArguments(*member, given, args, &call, &outOfRange);
        if (outOfRange)
            RaiseArgumentOutOfRange();
    } catch (...) {
        OrvHandleCurrentException(this, *iid);
    }

    /* The member runs on the dual vtable; what its guard records is what the
     * caller is told. */
    EXCEPINFO local;
    ZeroMemory(&local, sizeof local);
    if (!m_hasPending) {
        ++m_invokeDepth;
        hr = info->Invoke(dual, id, callFlags, &call, result, &local, argErr);
        --m_invokeDepth;
    }
    if (SUCCEEDED(hr) && !m_hasPending && result && V_VT(result) == VT_UI4 && member &&
        member->result == OrvValueKind::Color) {
        /* A colour reads as long: the default colour is -1. */
        V_VT(result) = VT_I4;
    }
    if (hr == DISP_E_MEMBERNOTFOUND && (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) && !m_hasPending &&
        OrvFindMember(info, id, DISPATCH_PROPERTYGET)) {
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
        /* Told by the type information itself: passed on in the one form. */
        OrvErrorRecord rec;
        try {
            rec = OrvRecordFromExcepInfo(&local);
        } catch (const std::bad_alloc&) {
            hr = E_OUTOFMEMORY;
        }
        FreeExcepInfoStrings(&local);
        if (hr == DISP_E_EXCEPTION)
            OrvFillExcepInfo(rec, excepInfo);
    } else {
        FreeExcepInfoStrings(&local);
    }
    ExternalRelease();
    return hr;
}

HRESULT CCmdTarget::InvokeOnResult(DISPID id, WORD flags, const DISPPARAMS* given, UINT surplus, VARIANT* result,
                                   EXCEPINFO* excepInfo, UINT* argErr)
{
    /* The member gets its own arguments (the first ones, at the top of the
     * array); the object it returns gets the rest through its default
     * member.  No object: nothing can take them. */
    DISPPARAMS own = { given->rgvarg + surplus, nullptr, given->cArgs - surplus, 0 };
    DISPPARAMS rest = { given->rgvarg, nullptr, surplus, 0 };
    VARIANT object;
    VariantInit(&object);
    HRESULT hr = DispInvoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &own, &object, excepInfo, argErr);
    if (FAILED(hr))
        return hr;
    IDispatch* next = nullptr;
    if ((V_VT(&object) == VT_DISPATCH || V_VT(&object) == VT_UNKNOWN) && V_UNKNOWN(&object))
        V_UNKNOWN(&object)->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&next));
    VariantClear(&object);
    if (!next)
        return DISP_E_BADPARAMCOUNT;
    hr = next->Invoke(DISPID_VALUE, IID_NULL, LOCALE_USER_DEFAULT, flags, &rest, result, excepInfo, argErr);
    next->Release();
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
