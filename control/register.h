/* Self-registration of the control module.
 *
 * Two modes: run time (the classes' InprocServer32 values hold only the
 * module's file name, the type library is not registered, and installations
 * share one registration through the control class's "ReferenceCount") and
 * design time (full paths and the type library with its help directory).
 * A registration while the count is 1 or more adds one to it; an
 * unregistration while it is above 1 takes one off and leaves the keys.
 */
#ifndef ORV_CONTROL_REGISTER_H
#define ORV_CONTROL_REGISTER_H

#include <windows.h>
#include <string>

#include "classlib/factory.h"

/* "ReferenceCount" of the class the ProgID names: -1 when the class key
 * cannot be found, 0 when it has no count. */
long OrvReadReferenceCount(const wchar_t* progId);

HRESULT OrvRegisterServer(const GUID& libId, const wchar_t* progId, const wchar_t* helpFileName, bool design);
HRESULT OrvUnregisterServer(const GUID& libId, const wchar_t* progId, bool design);
/* DllInstall's command line ("design", "not side-by-side", "iis server";
 * "side-by-side", "runtime"; any case); E_FAIL for any other or none. */
HRESULT OrvDllInstall(BOOL install, const wchar_t* commandLine, const GUID& libId, const wchar_t* progId,
                      const wchar_t* helpFileName);

/* Whether registered classes keep the module's full path (set by a
 * registration that also registers the type library). */
bool OrvKeepFullPath();
void OrvSetKeepFullPath(bool keep);
/* Reduces the class's InprocServer32 default value to the text after its
 * last backslash. */
HRESULT OrvReduceInprocPath(REFCLSID clsid);

/* The control class: insertable, apartment-threaded, with its type name,
 * toolbox bitmap, miscellaneous status and type library. */
class COrvControlFactory : public COrvClassFactory {
public:
    COrvControlFactory(const CLSID& clsid, Creator create, const wchar_t* progId, const wchar_t* typeName,
                       const GUID& libId, WORD majorVersion, WORD minorVersion, DWORD miscStatus, UINT toolboxBitmap);
    HRESULT UpdateRegistry(bool registering) override;

private:
    GUID m_libId;
    WORD m_major, m_minor;
    DWORD m_miscStatus;
    UINT m_bitmap;
};

/* An automation class: short and long type names are its ProgID. */
HRESULT OrvUpdateRegistryForAutomationClass(bool registering, REFCLSID clsid, const wchar_t* progId);
class COrvAutomationFactory : public COrvClassFactory {
public:
    COrvAutomationFactory(const CLSID& clsid, Creator create, const wchar_t* progId)
        : COrvClassFactory(clsid, create, progId, progId) {}
    HRESULT UpdateRegistry(bool registering) override
    {
        return OrvUpdateRegistryForAutomationClass(registering, ClassId(), ProgId());
    }
};

/* A property page class with its type name. */
HRESULT OrvUpdateRegistryForPropPage(bool registering, REFCLSID clsid, const wchar_t* typeName);
class COrvPropPageFactory : public COrvClassFactory {
public:
    COrvPropPageFactory(const CLSID& clsid, Creator create, const wchar_t* typeName)
        : COrvClassFactory(clsid, create, nullptr, typeName) {}
    HRESULT UpdateRegistry(bool registering) override
    {
        return OrvUpdateRegistryForPropPage(registering, ClassId(), TypeName());
    }
};

#endif
