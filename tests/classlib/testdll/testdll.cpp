/* The test server's entry points. */
#include "testobjects.h"

#include "classlib/factory.h"
#include "classlib/registry.h"

// No entry point names this object; they reach it through the class layer, so it has to be a
// static.
static COrvClassFactory g_testFactory(CLSID_OrvClassTestObject, &CTestObject::Create, L"OrvClassTest.Object.1",
                                      L"Class layer test object");

extern "C" {

HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID clsid, REFIID iid, void** result)
{
    return OrvDllGetClassObject(clsid, iid, result);
}

HRESULT STDAPICALLTYPE DllCanUnloadNow() { return OrvDllCanUnloadNow(); }

HRESULT STDAPICALLTYPE DllRegisterServer()
{
    // The type library goes first; if that fails, no class is registered.
    HRESULT hr = OrvRegisterTypeLib(nullptr);
    if (SUCCEEDED(hr))
        hr = COrvClassFactory::UpdateRegistryAll(true);
    return hr;
}

HRESULT STDAPICALLTYPE DllUnregisterServer()
{
    HRESULT hr = COrvClassFactory::UpdateRegistryAll(false);
    // Runs even after a failed first step, so as much as possible is removed; the first failure is
    // the one reported.
    HRESULT tl = OrvUnregisterTypeLib();
    return FAILED(hr) ? hr : tl;
}

}
