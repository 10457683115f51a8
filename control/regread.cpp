/*
 * Each read opens its key for querying only and closes it before judging the answer, so no path
 * leaks the handle. Failures are not told apart: a key that exists but refuses query access looks
 * the same as a missing one.
 */
#include "control/regread.h"

#include <vector>

bool OrvReadRegistryText(HKEY root, const std::wstring& key, const wchar_t* name, size_t limit, std::wstring& out)
{
    out.clear();
    if (limit == 0)
        return false;
    HKEY h = nullptr;
    if (RegOpenKeyExW(root, key.c_str(), 0, KEY_QUERY_VALUE, &h) != ERROR_SUCCESS)
        return false;
    /* One character more than the limit: a text that fills it is too long. */
    std::vector<wchar_t> buf(limit + 1, L'\0');
    DWORD type = 0, bytes = (DWORD)(buf.size() * sizeof(wchar_t));
    LONG rc = RegQueryValueExW(h, name, nullptr, &type, reinterpret_cast<BYTE*>(buf.data()), &bytes);
    RegCloseKey(h);
    if (rc != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ))
        return false;
    size_t chars = bytes / sizeof(wchar_t);
    if (chars > limit)
        chars = limit;
    // Registry strings may be stored without a terminator, so one is added. With a limit of 260
    // the buffer holds 261 characters and the clamp keeps this index at 260 or below.
    buf[chars] = L'\0';
    std::wstring text(buf.data());
    if (text.size() >= limit)
        return false;
    if (type == REG_EXPAND_SZ) {
        std::vector<wchar_t> expanded(limit + 1, L'\0');
        // The count includes the terminator and, when the buffer is too small, is the size needed:
        // for a limit of 260, 259 characters give 260 and pass.
        DWORD n = ExpandEnvironmentStringsW(text.c_str(), expanded.data(), (DWORD)expanded.size());
        if (n == 0 || n > limit)
            return false;
        text = expanded.data();
        if (text.size() >= limit)
            return false;
    }
    out = text;
    return true;
}

bool OrvReadRegistryDword(HKEY root, const std::wstring& key, const wchar_t* name, DWORD& out)
{
    HKEY h = nullptr;
    if (RegOpenKeyExW(root, key.c_str(), 0, KEY_QUERY_VALUE, &h) != ERROR_SUCCESS)
        return false;
    DWORD type = 0, value = 0, bytes = sizeof value;
    LONG rc = RegQueryValueExW(h, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &bytes);
    RegCloseKey(h);
    if (rc != ERROR_SUCCESS || type != REG_DWORD || bytes != sizeof value)
        return false;
    // Written only on success, so a default the caller put in `out` survives a failed read.
    out = value;
    return true;
}

bool OrvRegistryKeyExists(HKEY root, const std::wstring& key)
{
    HKEY h = nullptr;
    if (RegOpenKeyExW(root, key.c_str(), 0, KEY_QUERY_VALUE, &h) != ERROR_SUCCESS)
        return false;
    RegCloseKey(h);
    return true;
}
