#include "control/helpfile.h"
#include "control/regread.h"

#include "classlib/module.h"

#include <windows.h>

#include <vector>

const wchar_t kOrvHelpKey[] = L"Software\\Quorlane\\Chart\\8.0";

namespace {

bool IsFile(const std::wstring& path)
{
    DWORD attrs = GetFileAttributesW(path.c_str());
    return attrs != INVALID_FILE_ATTRIBUTES && !(attrs & FILE_ATTRIBUTE_DIRECTORY);
}

/* dir + separator + name when the whole fits in MAX_PATH (with its
 * terminator), else empty. */
std::wstring Join(const std::wstring& dir, const wchar_t* separator, const std::wstring& name)
{
    std::wstring sep = separator;
    if (dir.empty() || dir.size() + sep.size() + name.size() >= MAX_PATH)
        return std::wstring();
    return dir + sep + name;
}

std::wstring SystemFolder(bool windows)
{
    std::vector<wchar_t> buf(MAX_PATH + 1, L'\0');
    UINT n = windows ? GetWindowsDirectoryW(buf.data(), MAX_PATH) : GetSystemDirectoryW(buf.data(), MAX_PATH);
    if (n == 0 || n >= MAX_PATH)
        return std::wstring();
    return buf.data();
}

}  // namespace

bool LocateHelpFile(const std::wstring& fileName, std::wstring& path)
{
    path.clear();
    std::wstring dir;
    if (OrvReadRegistryText(HKEY_LOCAL_MACHINE, kOrvHelpKey, L"HelpDir", MAX_PATH, dir)) {
        std::wstring candidate = Join(dir, L"\\", fileName);
        if (!candidate.empty() && IsFile(candidate)) {
            path = candidate;
            return false;
        }
    }
    std::wstring module = OrvModulePath();
    size_t slash = module.find_last_of(L'\\');
    if (slash != std::wstring::npos) {
        std::wstring candidate = Join(module.substr(0, slash), L"\\", fileName);
        if (!candidate.empty() && IsFile(candidate)) {
            path = candidate;
            return true;
        }
    }
    std::wstring candidate = Join(SystemFolder(true), L"\\help\\", fileName);
    if (!candidate.empty() && IsFile(candidate)) {
        path = candidate;
        return false;
    }
    candidate = Join(SystemFolder(false), L"\\", fileName);
    if (!candidate.empty() && IsFile(candidate)) {
        path = candidate;
        return false;
    }
    return false;
}
