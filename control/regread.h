/* Bounded registry reads. */
#ifndef ORV_CONTROL_REGREAD_H
#define ORV_CONTROL_REGREAD_H

#include <windows.h>
#include <string>

/* Reads a REG_SZ or REG_EXPAND_SZ value (expanded) of `key` under `root`.
 * `limit` counts characters including the terminator: a text of `limit`
 * characters or more, a value of any other type, a missing value or a
 * failing read all give false. */
bool OrvReadRegistryText(HKEY root, const std::wstring& key, const wchar_t* name, size_t limit, std::wstring& out);
/* Reads a REG_DWORD; false when absent or of another type or size. */
bool OrvReadRegistryDword(HKEY root, const std::wstring& key, const wchar_t* name, DWORD& out);
/* True when the key exists. */
bool OrvRegistryKeyExists(HKEY root, const std::wstring& key);

#endif
