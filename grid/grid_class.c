/* grid_class.c -- the two window classes, registered per module instance and
 * unregistered when the module that holds the grid unloads. */
#include "grid_internal.h"

#include <string.h>

#define MAX_INSTANCES 8

static HINSTANCE registered[MAX_INSTANCES];
static int registered_count;

static void register_one(HINSTANCE instance, const char *name, WNDPROC proc, HCURSOR cursor)
{
    WNDCLASSA wc;
    memset(&wc, 0, sizeof wc);
    wc.style = CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = proc;
    wc.cbWndExtra = sizeof(LONG_PTR);
    wc.hInstance = instance;
    wc.hCursor = cursor;
    wc.lpszClassName = name;
    RegisterClassA(&wc);  /* already registered: nothing to do */
}

void WvGridRegisterClasses(HINSTANCE instance)
{
    register_one(instance, WVGRID_CLASS, WvGridWndProc, NULL);
    register_one(instance, WVPOPUP_CLASS, WvPopupWndProc, LoadCursor(NULL, IDC_ARROW));
    for (int i = 0; i < registered_count; i++)
        if (registered[i] == instance)
            return;
    if (registered_count < MAX_INSTANCES)
        registered[registered_count++] = instance;
}

void WvGridUnregisterClasses(void)
{
    for (int i = 0; i < registered_count; i++) {
        UnregisterClassA(WVGRID_CLASS, registered[i]);
        UnregisterClassA(WVPOPUP_CLASS, registered[i]);
    }
    registered_count = 0;
}

/* Runs when the image that holds the grid unloads (a DLL's detach, or the
 * end of a program): no class may outlive the procedures it points at. */
__attribute__((destructor)) static void unregister_at_unload(void)
{
    WvGridUnregisterClasses();
}
