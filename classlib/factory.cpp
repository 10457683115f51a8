#include "classlib/factory.h"
#include "classlib/cmdtarget.h"
#include "classlib/module.h"
#include "classlib/registry.h"

#include <new>

static COrvClassFactory* g_factories = nullptr;

COrvClassFactory::COrvClassFactory(const CLSID& clsid, Creator create, const wchar_t* progId, const wchar_t* typeName)
    : m_clsid(clsid), m_create(create), m_progId(progId), m_typeName(typeName), m_next(g_factories)
{
    g_factories = this;
}

COrvClassFactory::~COrvClassFactory()
{
    for (COrvClassFactory** p = &g_factories; *p; p = &(*p)->m_next) {
        if (*p == this) {
            *p = m_next;
            break;
        }
    }
}

HRESULT COrvClassFactory::UpdateRegistry(bool registering)
{
    if (registering)
        return OrvRegisterInprocClass(m_clsid, m_progId, m_typeName, L"Apartment");
    return OrvUnregisterInprocClass(m_clsid, m_progId);
}

COrvClassFactory* COrvClassFactory::Find(const CLSID& clsid)
{
    for (COrvClassFactory* f = g_factories; f; f = f->m_next)
        if (IsEqualCLSID(f->m_clsid, clsid))
            return f;
    return nullptr;
}

HRESULT COrvClassFactory::UpdateRegistryAll(bool registering)
{
    for (COrvClassFactory* f = g_factories; f; f = f->m_next) {
        HRESULT hr = f->UpdateRegistry(registering);
        if (FAILED(hr))
            return hr;
    }
    return S_OK;
}

STDMETHODIMP COrvClassFactory::QueryInterface(REFIID iid, void** result)
{
    if (!result)
        return E_POINTER;
    if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IClassFactory)) {
        *result = static_cast<IClassFactory*>(this);
        AddRef();
        return S_OK;
    }
    *result = nullptr;
    return E_NOINTERFACE;
}

/* A factory is static: its references only keep the module loaded. */
STDMETHODIMP_(ULONG) COrvClassFactory::AddRef() { return (ULONG)OrvLockModule() > 0 ? 2 : 1; }
STDMETHODIMP_(ULONG) COrvClassFactory::Release() { OrvUnlockModule(); return 1; }

STDMETHODIMP COrvClassFactory::CreateInstance(IUnknown* outer, REFIID iid, void** result)
{
    if (!result)
        return E_POINTER;
    *result = nullptr;
    /* An aggregate asks for the inner unknown, nothing else. */
    if (outer && !IsEqualIID(iid, IID_IUnknown))
        return CLASS_E_NOAGGREGATION;
    CCmdTarget* object = nullptr;
    try {
        object = m_create();
    } catch (const COrvException& e) {
        return FAILED(e.Status()) ? e.Status() : E_FAIL;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_UNEXPECTED;
    }
    if (!object)
        return E_OUTOFMEMORY;
    if (outer)
        object->SetOuterUnknown(outer);
    HRESULT hr = object->InternalQueryInterface(iid, result);
    object->InternalRelease();  /* the creator's reference; the caller's remains */
    return hr;
}

STDMETHODIMP COrvClassFactory::LockServer(BOOL lock)
{
    if (lock)
        OrvLockModule();
    else
        OrvUnlockModule();
    return S_OK;
}

HRESULT OrvDllGetClassObject(REFCLSID clsid, REFIID iid, void** result)
{
    if (!result)
        return E_POINTER;
    *result = nullptr;
    COrvClassFactory* f = COrvClassFactory::Find(clsid);
    if (!f)
        return CLASS_E_CLASSNOTAVAILABLE;
    return f->QueryInterface(iid, result);
}

HRESULT OrvDllCanUnloadNow() { return OrvModuleLockCount() == 0 ? S_OK : S_FALSE; }
