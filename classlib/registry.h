/* Self-registration helpers: class keys under HKEY_CLASSES_ROOT and the
 * module's own type library. */
#ifndef ORV_CLASSLIB_REGISTRY_H
#define ORV_CLASSLIB_REGISTRY_H

#include <windows.h>
#include <string>

/* "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" */
std::wstring OrvGuidText(REFGUID guid);

/* CLSID\{id} (type name), its InprocServer32 (module path and threading model)
 * and ProgID, and the ProgID key with its CLSID; a null ProgID writes none. */
HRESULT OrvRegisterInprocClass(REFCLSID clsid, const wchar_t* progId, const wchar_t* typeName,
                               const wchar_t* threadingModel);
/* Removes the class key and the ProgID key. */
HRESULT OrvUnregisterInprocClass(REFCLSID clsid, const wchar_t* progId);

/* Registers the type library embedded in the module (help directory may be
 * null) / removes its registration. */
HRESULT OrvRegisterTypeLib(const wchar_t* helpDir);
HRESULT OrvUnregisterTypeLib();

/* Sets a string value (name null: the default value) of a key under a root. */
HRESULT OrvSetRegistryString(HKEY root, const std::wstring& key, const wchar_t* name, const std::wstring& value);

#endif
