/* Which program hosts the control.  One particular host gets an interface
 * map of its own (without property-bag persistence); the test reads the
 * process's main module name and its product version once. */
#ifndef ORV_CONTROL_HOSTCHECK_H
#define ORV_CONTROL_HOSTCHECK_H

#include <windows.h>

#include <string>

/* TRUE when the process's main module path (at most 260 characters; a
 * longer one counts as no match) ends with `fileName` and its version
 * resource's "\StringFileInfo\040904E4\ProductVersion" begins with
 * `versionPrefix`, both compared without regard to case.  Any failure gives
 * FALSE. */
BOOL OrvIsHostModuleVersion(const wchar_t* fileName, const wchar_t* versionPrefix);

/* The path of `module` (null: the main module) when it has at most `limit`
 * characters; false when it is longer or cannot be read. */
bool OrvBoundedModulePath(HMODULE module, DWORD limit, std::wstring* path);

/* The same test for `modulePath` instead of the main module. */
BOOL OrvModuleMatches(const wchar_t* modulePath, const wchar_t* fileName, const wchar_t* versionPrefix);

/* Whether the host is the one that gets the explicit interface map: worked
 * out on the first call, then answered from memory. */
BOOL OrvIsSpecialHost();

/* How many times the special-host test has read the module (for tests). */
long OrvSpecialHostChecks();

#endif
