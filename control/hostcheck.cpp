#include "control/hostcheck.h"

#include <string.h>
#include <string>
#include <vector>

namespace {

const DWORD kMaxPath = 260;

long g_checks = 0;
int g_special = -1;  /* -1: not worked out yet */

bool EndsWithNoCase(const wchar_t* text, size_t length, const wchar_t* tail)
{
    size_t n = wcslen(tail);
    return length >= n && _wcsnicmp(text + length - n, tail, n) == 0;
}

/* The product version text of a module's version resource, by the length
 * the resource reports; false when there is none. */
bool ProductVersion(const wchar_t* path, std::wstring* result)
{
    DWORD ignored = 0;
    DWORD size = GetFileVersionInfoSizeW(path, &ignored);
    if (size == 0)
        return false;
    std::vector<BYTE> block(size);
    if (!GetFileVersionInfoW(path, 0, size, block.data()))
        return false;
    void* value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(block.data(), L"\\StringFileInfo\\040904E4\\ProductVersion", &value, &length) || !value)
        return false;
    const wchar_t* text = static_cast<const wchar_t*>(value);
    /* Never read past the block, whatever the resource claims. */
    const BYTE* end = block.data() + block.size();
    size_t room = (size_t)(end - static_cast<const BYTE*>(value)) / sizeof(wchar_t);
    size_t n = length < room ? length : room;
    while (n > 0 && text[n - 1] == L'\0')
        --n;
    result->assign(text, n);
    return true;
}

}  // namespace

BOOL OrvModuleMatches(const wchar_t* modulePath, const wchar_t* fileName, const wchar_t* versionPrefix)
{
    if (!modulePath || !fileName || !versionPrefix)
        return FALSE;
    if (!EndsWithNoCase(modulePath, wcslen(modulePath), fileName))
        return FALSE;
    std::wstring version;
    if (!ProductVersion(modulePath, &version))
        return FALSE;
    size_t n = wcslen(versionPrefix);
    return version.size() >= n && _wcsnicmp(version.c_str(), versionPrefix, n) == 0;
}

bool OrvBoundedModulePath(HMODULE module, DWORD limit, std::wstring* path)
{
    /* One character more than the limit tells a path that fits from one
     * that was cut. */
    std::vector<wchar_t> buffer((size_t)limit + 1);
    SetLastError(ERROR_SUCCESS);
    DWORD n = GetModuleFileNameW(module, buffer.data(), limit + 1);
    if (n == 0 || n > limit || GetLastError() == ERROR_INSUFFICIENT_BUFFER)
        return false;
    path->assign(buffer.data(), n);
    return true;
}

BOOL OrvIsHostModuleVersion(const wchar_t* fileName, const wchar_t* versionPrefix)
{
    std::wstring path;
    if (!OrvBoundedModulePath(nullptr, kMaxPath, &path))
        return FALSE;
    return OrvModuleMatches(path.c_str(), fileName, versionPrefix);
}

BOOL OrvIsSpecialHost()
{
    if (g_special < 0) {
        ++g_checks;
        g_special = OrvIsHostModuleVersion(L"vb32.exe", L"04.00") ? 1 : 0;
    }
    return g_special != 0;
}

long OrvSpecialHostChecks() { return g_checks; }
