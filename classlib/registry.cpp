/*
 * Writes and removes the HKEY_CLASSES_ROOT entries through which COM finds this module's classes
 * and type library. Class registration is a chain of OrvSetRegistryString calls that stops at the
 * first failure and leaves the keys already written. Unregistering accepts keys that are not
 * there, so it also works after a partial registration. The register and unregister functions
 * reduce detailed errors to SELFREG_E_CLASS or SELFREG_E_TYPELIB.
 */
#include "classlib/registry.h"
#include "classlib/module.h"

#include <oleauto.h>
#include <olectl.h>

std::wstring OrvGuidText(REFGUID guid)
{
    // The text form is 38 characters plus the terminator, so 39 of the 40 places are used.
    wchar_t buf[40] = {};
    StringFromGUID2(guid, buf, 40);
    return buf;
}

HRESULT OrvSetRegistryString(HKEY root, const std::wstring& key, const wchar_t* name, const std::wstring& value)
{
    HKEY h = nullptr;
    // Opens the key when it exists and otherwise creates it, along with any missing parents.
    LONG rc = RegCreateKeyExW(root, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &h, nullptr);
    if (rc != ERROR_SUCCESS)
        return HRESULT_FROM_WIN32(rc);
    // The size is in bytes and includes the terminator: "Apartment" has 9 characters and is stored
    // as 20 bytes.
    rc = RegSetValueExW(h, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                        (DWORD)((value.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(h);
    return rc == ERROR_SUCCESS ? S_OK : HRESULT_FROM_WIN32(rc);
}

HRESULT OrvRegisterInprocClass(REFCLSID clsid, const wchar_t* progId, const wchar_t* typeName,
                               const wchar_t* threadingModel)
{
    std::wstring key = L"CLSID\\" + OrvGuidText(clsid);
    std::wstring path = OrvModulePath();
    // Tested before the first write, so a module whose path is unknown leaves no keys behind.
    if (path.empty())
        return SELFREG_E_CLASS;
    HRESULT hr = OrvSetRegistryString(HKEY_CLASSES_ROOT, key, nullptr, typeName ? typeName : L"");
    if (SUCCEEDED(hr))
        hr = OrvSetRegistryString(HKEY_CLASSES_ROOT, key + L"\\InprocServer32", nullptr, path);
    // A null model writes nothing, and a ThreadingModel value already in the key stays.
    if (SUCCEEDED(hr) && threadingModel)
        hr = OrvSetRegistryString(HKEY_CLASSES_ROOT, key + L"\\InprocServer32", L"ThreadingModel", threadingModel);
    if (SUCCEEDED(hr) && progId) {
        // The link is stored both ways, so COM can look up the ProgID from the class id and the
        // class id from the ProgID.
        hr = OrvSetRegistryString(HKEY_CLASSES_ROOT, key + L"\\ProgID", nullptr, progId);
        if (SUCCEEDED(hr))
            hr = OrvSetRegistryString(HKEY_CLASSES_ROOT, progId, nullptr, typeName ? typeName : L"");
        if (SUCCEEDED(hr))
            hr = OrvSetRegistryString(HKEY_CLASSES_ROOT, std::wstring(progId) + L"\\CLSID", nullptr,
                                      OrvGuidText(clsid));
    }
    return SUCCEEDED(hr) ? S_OK : SELFREG_E_CLASS;
}

HRESULT OrvUnregisterInprocClass(REFCLSID clsid, const wchar_t* progId)
{
    std::wstring key = L"CLSID\\" + OrvGuidText(clsid);
    LONG rc = RegDeleteTreeW(HKEY_CLASSES_ROOT, key.c_str());
    // A missing key counts as success, which makes a repeated call harmless.
    bool ok = rc == ERROR_SUCCESS || rc == ERROR_FILE_NOT_FOUND;
    if (progId) {
        rc = RegDeleteTreeW(HKEY_CLASSES_ROOT, progId);
        // The ProgID key is removed even if the class key could not be, and ok remembers the
        // earlier failure.
        ok = ok && (rc == ERROR_SUCCESS || rc == ERROR_FILE_NOT_FOUND);
    }
    return ok ? S_OK : SELFREG_E_CLASS;
}

HRESULT OrvRegisterTypeLib(const wchar_t* helpDir)
{
    ITypeLib* lib = nullptr;
    HRESULT hr = OrvLoadTypeLib(&lib);
    if (FAILED(hr))
        return SELFREG_E_TYPELIB;
    std::wstring path = OrvModulePath();
    hr = RegisterTypeLib(lib, const_cast<LPOLESTR>(path.c_str()), const_cast<LPOLESTR>(helpDir));
    lib->Release();
    return SUCCEEDED(hr) ? S_OK : SELFREG_E_TYPELIB;
}

HRESULT OrvUnregisterTypeLib()
{
    ITypeLib* lib = nullptr;
    HRESULT hr = OrvLoadTypeLib(&lib);
    if (FAILED(hr))
        return SELFREG_E_TYPELIB;
    TLIBATTR* attr = nullptr;
    hr = lib->GetLibAttr(&attr);
    if (SUCCEEDED(hr)) {
        // The identity comes from the embedded library itself, so it follows any change of its id
        // or version. The attributes must be released after this call and before the library.
        hr = UnRegisterTypeLib(attr->guid, attr->wMajorVerNum, attr->wMinorVerNum, attr->lcid, attr->syskind);
        lib->ReleaseTLibAttr(attr);
    }
    lib->Release();
    return SUCCEEDED(hr) ? S_OK : SELFREG_E_TYPELIB;
}
