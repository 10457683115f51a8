/*
 * Writes and removes the registry entries of the control, its automation classes and its property
 * pages, and lets several installs share one registration through a ReferenceCount value under
 * InprocServer32. OrvDllInstall turns the command word into design-time or run-time mode;
 * registering and unregistering then either just change the count or run the class factories. The
 * mode reaches the per-class functions through the shared g_keepFullPath, which therefore has to
 * be set before the factories run. Where registrations are counted, a run-time one leaves a bare
 * file name as the server path and registers no type library.
 */
#include "control/register.h"
#include "control/helpfile.h"
#include "control/regread.h"

#include "classlib/module.h"
#include "classlib/registry.h"

#include <olectl.h>
#include <oleauto.h>

#include <cwchar>

namespace {

bool g_keepFullPath = false;

/* Systems that share registrations by count: the 95 family and NT 5 on. */
bool CountsReferences()
{
    OSVERSIONINFOW v = {};
    v.dwOSVersionInfoSize = sizeof v;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    if (!GetVersionExW(&v))
        return true;
#pragma GCC diagnostic pop
    // The 95 family reports major version 4, so it needs the platform test; NT 4 does not count,
    // Windows 2000 (major 5) does.
    return v.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS || v.dwMajorVersion >= 5;
}

/* CLSID\{...} of the class the ProgID names, or empty. */
std::wstring ClassKeyOf(const wchar_t* progId)
{
    std::wstring clsid;
    if (!OrvReadRegistryText(HKEY_CLASSES_ROOT, std::wstring(progId) + L"\\CLSID", nullptr, 40, clsid))
        return std::wstring();
    // The id is parsed and written out again, so the key is spelled the way the other functions
    // here build it; text that does not parse yields the empty key, as for an unknown ProgID.
    CLSID id;
    if (FAILED(CLSIDFromString(clsid.c_str(), &id)))
        return std::wstring();
    return L"CLSID\\" + OrvGuidText(id);
}

HRESULT WriteReferenceCount(const wchar_t* progId, DWORD count)
{
    std::wstring key = ClassKeyOf(progId);
    if (key.empty())
        return E_FAIL;
    HKEY h = nullptr;
    // This opens the key and does not create it, so a count can be written only once the class's
    // server key exists.
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, (key + L"\\InprocServer32").c_str(), 0, KEY_SET_VALUE, &h) != ERROR_SUCCESS)
        return E_FAIL;
    LONG rc = RegSetValueExW(h, L"ReferenceCount", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&count), sizeof count);
    RegCloseKey(h);
    return rc == ERROR_SUCCESS ? S_OK : E_FAIL;
}

bool TypeLibRegistered(const GUID& libId)
{
    return OrvRegistryKeyExists(HKEY_CLASSES_ROOT, L"TypeLib\\" + OrvGuidText(libId));
}

/* A class key under CLSID with a type name and an in-process server. */
HRESULT WriteServerKeys(REFCLSID clsid, const wchar_t* typeName, const wchar_t* progId)
{
    HRESULT hr = OrvRegisterInprocClass(clsid, progId, typeName, L"Apartment");
    if (SUCCEEDED(hr) && !g_keepFullPath)
        hr = OrvReduceInprocPath(clsid);
    return SUCCEEDED(hr) ? S_OK : SELFREG_E_CLASS;
}

}  // namespace

bool OrvKeepFullPath() { return g_keepFullPath; }
void OrvSetKeepFullPath(bool keep) { g_keepFullPath = keep; }

HRESULT OrvReduceInprocPath(REFCLSID clsid)
{
    std::wstring key = L"CLSID\\" + OrvGuidText(clsid) + L"\\InprocServer32";
    std::wstring path;
    if (!OrvReadRegistryText(HKEY_CLASSES_ROOT, key, nullptr, MAX_PATH, path))
        return E_FAIL;
    // C:\Apps\chart.ocx becomes chart.ocx. A bare name has no backslash and is left alone, so
    // reducing twice does no harm.
    size_t slash = path.find_last_of(L'\\');
    if (slash == std::wstring::npos)
        return S_OK;
    return OrvSetRegistryString(HKEY_CLASSES_ROOT, key, nullptr, path.substr(slash + 1));
}

// -1 means there is no class or server key, 0 a server key without a readable count.
long OrvReadReferenceCount(const wchar_t* progId)
{
    std::wstring key = ClassKeyOf(progId);
    if (key.empty() || !OrvRegistryKeyExists(HKEY_CLASSES_ROOT, key + L"\\InprocServer32"))
        return -1;
    DWORD count = 0;
    if (!OrvReadRegistryDword(HKEY_CLASSES_ROOT, key + L"\\InprocServer32", L"ReferenceCount", count))
        return 0;
    // Capped because 0xFFFFFFFF cast to long would come out as -1, which means not registered.
    return count > 0x7FFFFFFF ? 0x7FFFFFFF : (long)count;
}

HRESULT OrvRegisterServer(const GUID&, const wchar_t* progId, const wchar_t* helpFileName, bool design)
{
    bool counting = CountsReferences();
    long count = counting ? OrvReadReferenceCount(progId) : 0;
    // A further run-time registration only raises the count, 2 to 3 for instance, and rewrites no
    // other key. At the cap the count stays as it is.
    if (counting && count > 0 && !design) {
        if (count == 0x7FFFFFFF)
            return S_OK;
        return WriteReferenceCount(progId, (DWORD)count + 1);
    }
    std::wstring found;
    bool beside = LocateHelpFile(helpFileName ? helpFileName : L"", found);
    std::wstring helpDir;
    if (!beside && !found.empty())
        helpDir = found.substr(0, found.find_last_of(L'\\'));
    /* Full paths for this registration only when it registers the type
     * library too (a later run-time registration reduces them again). */
    g_keepFullPath = !counting || design;
    if (g_keepFullPath) {
        if (FAILED(OrvRegisterTypeLib(helpDir.empty() ? nullptr : helpDir.c_str())))
            return SELFREG_E_TYPELIB;
    }
    if (FAILED(COrvClassFactory::UpdateRegistryAll(true)))
        return SELFREG_E_CLASS;
    // This run registered no type library, so the TypeLib key that the control factory writes
    // under its class is taken away again.
    if (counting && !design) {
        std::wstring key = ClassKeyOf(progId);
        if (!key.empty()) {
            CLSID id;
            // Skips the six characters of "CLSID\" and leaves the braced id.
            std::wstring text = key.substr(6);
            if (SUCCEEDED(CLSIDFromString(text.c_str(), &id)))
                OrvReduceInprocPath(id);
            RegDeleteTreeW(HKEY_CLASSES_ROOT, (key + L"\\TypeLib").c_str());
        }
    }
    if (!counting)
        return S_OK;
    /* A design-time registration over an existing one counts as one more. */
    DWORD next = count > 0 ? (DWORD)count + 1 : 1;
    // Written last because it needs the InprocServer32 key made above. A missing class (-1) and a
    // server without a count (0) both start at 1; a design-time run over 2 gives 3.
    return WriteReferenceCount(progId, next);
}

HRESULT OrvUnregisterServer(const GUID& libId, const wchar_t* progId, bool)
{
    if (CountsReferences()) {
        long count = OrvReadReferenceCount(progId);
        // 3 becomes 2 and the other keys stay; 1, 0 and -1 go on to the removal below.
        if (count > 1)
            return WriteReferenceCount(progId, (DWORD)count - 1);
    }
    /* A run-time registration never registered the type library: there is
     * nothing to remove then, which is no failure. */
    if (TypeLibRegistered(libId) && FAILED(OrvUnregisterTypeLib()))
        return SELFREG_E_TYPELIB;
    return FAILED(COrvClassFactory::UpdateRegistryAll(false)) ? SELFREG_E_CLASS : S_OK;
}

HRESULT OrvDllInstall(BOOL install, const wchar_t* commandLine, const GUID& libId, const wchar_t* progId,
                      const wchar_t* helpFileName)
{
    if (!commandLine)
        return E_FAIL;
    // The whole text has to match one of these words, in upper or lower case; other text, the
    // empty one included, fails before the registry is touched.
    bool design;
    if (_wcsicmp(commandLine, L"design") == 0 || _wcsicmp(commandLine, L"not side-by-side") == 0 ||
        _wcsicmp(commandLine, L"iis server") == 0)
        design = true;
    else if (_wcsicmp(commandLine, L"side-by-side") == 0 || _wcsicmp(commandLine, L"runtime") == 0)
        design = false;
    else
        return E_FAIL;
    return install ? OrvRegisterServer(libId, progId, helpFileName, design)
                   : OrvUnregisterServer(libId, progId, design);
}

/* --- the control class -------------------------------------------------------- */

COrvControlFactory::COrvControlFactory(const CLSID& clsid, Creator create, const wchar_t* progId,
                                       const wchar_t* typeName, const GUID& libId, WORD majorVersion,
                                       WORD minorVersion, DWORD miscStatus, UINT toolboxBitmap)
    : COrvClassFactory(clsid, create, progId, typeName), m_libId(libId), m_major(majorVersion),
      m_minor(minorVersion), m_miscStatus(miscStatus), m_bitmap(toolboxBitmap)
{
}

HRESULT COrvControlFactory::UpdateRegistry(bool registering)
{
    if (!registering)
        return OrvUnregisterInprocClass(ClassId(), ProgId());
    std::wstring key = L"CLSID\\" + OrvGuidText(ClassId());
    std::wstring path = OrvModulePath();
    wchar_t number[32];
    HRESULT hr = OrvRegisterInprocClass(ClassId(), ProgId(), TypeName(), L"Apartment");
    // After a first failure the later calls write nothing and hr keeps that error, so the steps
    // below need no checks of their own.
    auto put = [&](const std::wstring& sub, const std::wstring& value) {
        if (SUCCEEDED(hr))
            hr = OrvSetRegistryString(HKEY_CLASSES_ROOT, sub, nullptr, value);
    };
    put(key + L"\\Control", L"");
    put(key + L"\\Insertable", L"");
    swprintf(number, 32, L"%lu", (unsigned long)m_miscStatus);
    // The key's own value serves the aspects without an entry; subkey 1 is the content aspect
    // (DVASPECT_CONTENT).
    put(key + L"\\MiscStatus", L"0");
    put(key + L"\\MiscStatus\\1", number);
    swprintf(number, 32, L", %u", m_bitmap);
    // This path stays full even when the server path is reduced below, since the reduction
    // rewrites InprocServer32 alone. Bitmap 5 gives the module path followed by ", 5".
    put(key + L"\\ToolboxBitmap32", path + number);
    put(key + L"\\TypeLib", OrvGuidText(m_libId));
    swprintf(number, 32, L"%u.%u", m_major, m_minor);
    put(key + L"\\Version", number);
    if (ProgId())
        put(std::wstring(ProgId()) + L"\\Insertable", L"");
    if (SUCCEEDED(hr) && !g_keepFullPath)
        hr = OrvReduceInprocPath(ClassId());
    return SUCCEEDED(hr) ? S_OK : SELFREG_E_CLASS;
}

/* --- automation and page classes -------------------------------------------------- */

HRESULT OrvUpdateRegistryForAutomationClass(bool registering, REFCLSID clsid, const wchar_t* progId)
{
    if (!registering)
        return OrvUnregisterInprocClass(clsid, progId);
    HRESULT hr = WriteServerKeys(clsid, progId, progId);
    // AuxUserType\2 is where COM looks for a class's short name; the ProgID serves as both type
    // name and short name.
    if (SUCCEEDED(hr))
        hr = OrvSetRegistryString(HKEY_CLASSES_ROOT, L"CLSID\\" + OrvGuidText(clsid) + L"\\AuxUserType\\2", nullptr,
                                  progId);
    return SUCCEEDED(hr) ? S_OK : SELFREG_E_CLASS;
}

HRESULT OrvUpdateRegistryForPropPage(bool registering, REFCLSID clsid, const wchar_t* typeName)
{
    if (!registering)
        return OrvUnregisterInprocClass(clsid, nullptr);
    // A page registers with a type name but no ProgID, which is why the removal above passes null
    // as well.
    return WriteServerKeys(clsid, typeName, nullptr);
}
