// A tiny host: creates the registered chart control and tells which
// persistence interfaces it offers.  Built twice with different names and
// version resources to see the control's host test from outside.
#include <windows.h>
#include <ocidl.h>
#include <stdio.h>

#include "plexa.h"

static const char* Has(IUnknown* object, REFIID iid)
{
    IUnknown* p = nullptr;
    if (FAILED(object->QueryInterface(iid, reinterpret_cast<void**>(&p))) || !p)
        return "no";
    p->Release();
    return "yes";
}

int main()
{
    if (FAILED(CoInitialize(nullptr)))
        return 2;
    IUnknown* control = nullptr;
    HRESULT hr = CoCreateInstance(CLSID_Plexa, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                                  reinterpret_cast<void**>(&control));
    if (FAILED(hr) || !control) {
        printf("create failed 0x%08lx\n", (unsigned long)hr);
        CoUninitialize();
        return 1;
    }
    printf("IPersistPropertyBag=%s\n", Has(control, IID_IPersistPropertyBag));
    printf("IPersistStreamInit=%s\n", Has(control, IID_IPersistStreamInit));
    printf("IPlexa_Dual=%s\n", Has(control, IID_IPlexa_Dual));
    printf("IViewObjectEx=%s\n", Has(control, IID_IViewObjectEx));
    fflush(stdout);
    control->Release();
    CoUninitialize();
    return 0;
}
