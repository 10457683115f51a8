/* gridmodule.c -- a DLL that holds the grid and registers its classes for
 * its own module, for the test that unloads it. */
#include <windows.h>

#include "wvgrid.h"

static HINSTANCE self;

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved)
{
    (void)reserved;
    if (reason == DLL_PROCESS_ATTACH)
        self = instance;
    return TRUE;
}

__declspec(dllexport) HINSTANCE gridmodule_register(void)
{
    WvGridRegisterClasses(self);
    return self;
}
