#include "classlib/module.h"

#include <map>
#include <vector>

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace {

HINSTANCE g_instance = reinterpret_cast<HINSTANCE>(&__ImageBase);
HINSTANCE g_resources = nullptr;
volatile LONG g_locks = 0;
std::wstring* g_appName = nullptr;
std::wstring* g_helpPath = nullptr;
HWND g_mainWindow = nullptr;
OrvMessageBoxHook g_messageBoxHook = nullptr;
ITypeLib* g_typeLib = nullptr;

struct GuidLess {
    bool operator()(const GUID& a, const GUID& b) const { return memcmp(&a, &b, sizeof a) < 0; }
};
std::map<GUID, ITypeInfo*, GuidLess>* g_typeInfos[2];

}  // namespace

HINSTANCE OrvModuleInstance() { return g_instance; }
void OrvSetModuleInstance(HINSTANCE instance) { g_instance = instance; }

std::wstring OrvModulePath()
{
    std::vector<wchar_t> buf(MAX_PATH);
    for (;;) {
        DWORD n = GetModuleFileNameW(g_instance, buf.data(), (DWORD)buf.size());
        if (n == 0)
            return std::wstring();
        if (n < buf.size())
            return std::wstring(buf.data(), n);
        buf.resize(buf.size() * 2);
    }
}

HINSTANCE OrvResourceHandle() { return g_resources ? g_resources : g_instance; }
void OrvSetResourceHandle(HINSTANCE handle) { g_resources = handle; }

LONG OrvLockModule() { return InterlockedIncrement(&g_locks); }
LONG OrvUnlockModule() { return InterlockedDecrement(&g_locks); }
LONG OrvModuleLockCount() { return g_locks; }

std::wstring OrvLoadString(UINT id)
{
    /* A length of 0 asks for a read-only pointer into the resource itself. */
    const wchar_t* text = nullptr;
    int n = LoadStringW(OrvResourceHandle(), id, reinterpret_cast<LPWSTR>(&text), 0);
    if (n <= 0 || !text)
        return std::wstring();
    return std::wstring(text, n);
}

std::wstring OrvAppName()
{
    if (g_appName)
        return *g_appName;
    std::wstring path = OrvModulePath();
    size_t slash = path.find_last_of(L"\\/");
    std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
    size_t dot = name.rfind(L'.');
    if (dot != std::wstring::npos)
        name.erase(dot);
    return name;
}

void OrvSetAppName(const std::wstring& name)
{
    if (!g_appName)
        g_appName = new std::wstring;
    *g_appName = name;
}

std::wstring OrvHelpFilePath() { return g_helpPath ? *g_helpPath : std::wstring(); }

void OrvSetHelpFilePath(const std::wstring& path)
{
    if (!g_helpPath)
        g_helpPath = new std::wstring;
    *g_helpPath = path;
}

HWND OrvMainWindow() { return g_mainWindow; }
void OrvSetMainWindow(HWND window) { g_mainWindow = window; }

OrvMessageBoxHook OrvSetMessageBoxHook(OrvMessageBoxHook hook)
{
    OrvMessageBoxHook old = g_messageBoxHook;
    g_messageBoxHook = hook;
    return old;
}

int OrvMessageBox(const wchar_t* text, UINT type)
{
    std::wstring caption = OrvAppName();
    if (g_messageBoxHook)
        return g_messageBoxHook(g_mainWindow, text, caption.c_str(), type);
    return MessageBoxW(g_mainWindow, text, caption.c_str(), type);
}

HRESULT OrvLoadTypeLib(ITypeLib** result)
{
    if (!result)
        return E_POINTER;
    *result = nullptr;
    if (!g_typeLib) {
        std::wstring path = OrvModulePath();
        if (path.empty())
            return E_OUTOFMEMORY;
        ITypeLib* lib = nullptr;
        HRESULT hr = LoadTypeLibEx(path.c_str(), REGKIND_NONE, &lib);
        if (FAILED(hr))
            return hr;
        g_typeLib = lib;
    }
    g_typeLib->AddRef();
    *result = g_typeLib;
    return S_OK;
}

HRESULT OrvGetTypeInfo(REFGUID guid, bool vtable, ITypeInfo** result)
{
    if (!result)
        return E_POINTER;
    *result = nullptr;
    auto*& cache = g_typeInfos[vtable ? 1 : 0];
    if (!cache)
        cache = new std::map<GUID, ITypeInfo*, GuidLess>;
    auto it = cache->find(guid);
    if (it != cache->end()) {
        it->second->AddRef();
        *result = it->second;
        return S_OK;
    }
    ITypeLib* lib = nullptr;
    HRESULT hr = OrvLoadTypeLib(&lib);
    if (FAILED(hr))
        return hr;
    ITypeInfo* info = nullptr;
    hr = lib->GetTypeInfoOfGuid(guid, &info);
    lib->Release();
    if (FAILED(hr))
        return hr;
    if (vtable) {
        TYPEATTR* attr = nullptr;
        hr = info->GetTypeAttr(&attr);
        if (FAILED(hr)) {
            info->Release();
            return hr;
        }
        bool dualDispatch = attr->typekind == TKIND_DISPATCH && (attr->wTypeFlags & TYPEFLAG_FDUAL);
        info->ReleaseTypeAttr(attr);
        if (dualDispatch) {
            HREFTYPE ref = 0;
            ITypeInfo* itf = nullptr;
            hr = info->GetRefTypeOfImplType((UINT)-1, &ref);
            if (SUCCEEDED(hr))
                hr = info->GetRefTypeInfo(ref, &itf);
            info->Release();
            if (FAILED(hr))
                return hr;
            info = itf;
        }
    }
    (*cache)[guid] = info;  /* the cache keeps one reference */
    info->AddRef();
    *result = info;
    return S_OK;
}
