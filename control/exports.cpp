/* The control module's entry point and its seven exports. */
#include "control/module.h"
#include "control/register.h"

#include "classlib/factory.h"
#include "classlib/module.h"

#include "plexa.h"

namespace {

const wchar_t kProgId[] = L"JqPlexa8.Control.1";
const wchar_t kHelpFile[] = L"wyst3d8p.chm";

}  // namespace

extern "C" {

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        DisableThreadLibraryCalls(instance);
        OrvSetModuleInstance(instance);
        return OrvTheModule().InitInstance();
    }
    if (reason == DLL_PROCESS_DETACH)
        OrvTheModule().ExitInstance();
    return TRUE;
}

HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID clsid, REFIID iid, void** result)
{
    return OrvDllGetClassObject(clsid, iid, result);
}

HRESULT STDAPICALLTYPE DllCanUnloadNow() { return OrvDllCanUnloadNow(); }

HRESULT STDAPICALLTYPE DllRegisterServer() { return OrvRegisterServer(LIBID_JqPlexa8, kProgId, kHelpFile, false); }
HRESULT STDAPICALLTYPE DllRegisterServerDesign() { return OrvRegisterServer(LIBID_JqPlexa8, kProgId, kHelpFile, true); }
HRESULT STDAPICALLTYPE DllUnregisterServer() { return OrvUnregisterServer(LIBID_JqPlexa8, kProgId, false); }
HRESULT STDAPICALLTYPE DllUnregisterServerDesign() { return OrvUnregisterServer(LIBID_JqPlexa8, kProgId, true); }

HRESULT STDAPICALLTYPE DllInstall(BOOL install, LPCWSTR commandLine)
{
    return OrvDllInstall(install, commandLine, LIBID_JqPlexa8, kProgId, kHelpFile);
}

}
