/* The control module: start-up and shut-down of the DLL. */
#ifndef ORV_CONTROL_MODULE_H
#define ORV_CONTROL_MODULE_H

#include <windows.h>
#include <oaidl.h>
#include <string>

class COrv3dModule {
public:
    /* Registers the chart window class through the engine, starts the
     * common controls of the property pages and makes "Quorlane Plexa 8.0"
     * the application name (the caption of the module's message boxes). */
    BOOL InitInstance();
    /* Undoes InitInstance. */
    int ExitInstance();

    std::wstring m_savedAppName;
    bool m_started = false;
};

/* The type library embedded in the module's own file (a reference for the
 * caller); the locale is not used.  E_OUTOFMEMORY when the module's path
 * cannot be had. */
HRESULT LoadOwnTypeLib(LCID locale, ITypeLib** result);

/* The one module object of the DLL. */
COrv3dModule& OrvTheModule();

/* Whether the chart window class was registered at start-up: without it
 * no control can make its window. */
bool OrvChartClassReady();

/* The engine's start-up call, replaceable by tests; returns the previous. */
typedef int (*OrvChartClassInit)(HINSTANCE);
OrvChartClassInit OrvSetChartClassInit(OrvChartClassInit init);

#endif
