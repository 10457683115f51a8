#include "control/diskfiles.h"

#include <cwchar>

/* --- handle file --------------------------------------------------------- */

bool COrvHandleFile::OpenForReading(const std::wstring& path)
{
    CloseHandleNow();
    if (path.empty())
        return false;
    HANDLE h = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                           nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return false;
    BY_HANDLE_FILE_INFORMATION info;
    if (GetFileType(h) != FILE_TYPE_DISK || !GetFileInformationByHandle(h, &info) ||
        (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        CloseHandle(h);
        return false;
    }
    m_file = h;
    return true;
}

bool COrvHandleFile::CloseHandleNow()
{
    if (m_file == INVALID_HANDLE_VALUE)
        return true;
    bool ok = CloseHandle(m_file) != FALSE;
    m_file = INVALID_HANDLE_VALUE;
    return ok;
}

UINT COrvHandleFile::Read(void* buffer, UINT n)
{
    DWORD got = 0;
    if (m_file == INVALID_HANDLE_VALUE || !ReadFile(m_file, buffer, n, &got, nullptr))
        OrvThrowArchiveException(COrvArchiveException::genericException, STG_E_READFAULT);
    return got;
}

void COrvHandleFile::Write(const void* buffer, UINT n)
{
    DWORD put = 0;
    if (m_file == INVALID_HANDLE_VALUE || !WriteFile(m_file, buffer, n, &put, nullptr) || put != n)
        OrvThrowArchiveException(COrvArchiveException::genericException, STG_E_WRITEFAULT);
}

ULONGLONG COrvHandleFile::Remaining()
{
    LARGE_INTEGER size, pos, zero;
    zero.QuadPart = 0;
    if (m_file == INVALID_HANDLE_VALUE || !GetFileSizeEx(m_file, &size) ||
        !SetFilePointerEx(m_file, zero, &pos, FILE_CURRENT))
        return kUnknown;
    return size.QuadPart > pos.QuadPart ? (ULONGLONG)(size.QuadPart - pos.QuadPart) : 0;
}

void COrvHandleFile::Rewind()
{
    LARGE_INTEGER zero;
    zero.QuadPart = 0;
    if (m_file == INVALID_HANDLE_VALUE || !SetFilePointerEx(m_file, zero, nullptr, FILE_BEGIN))
        OrvThrowArchiveException(COrvArchiveException::genericException, STG_E_SEEKERROR);
}

/* --- writing beside the target ------------------------------------------- */

COrvBesideFile::~COrvBesideFile() { Abandon(); }

bool COrvBesideFile::Open(const std::wstring& target)
{
    Abandon();
    if (target.empty())
        return false;
    DWORD attributes = GetFileAttributesW(target.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)))
        return false;
    for (int attempt = 0; attempt < 100; ++attempt) {
        wchar_t suffix[8];
        swprintf(suffix, 8, L".~%02d", attempt);
        std::wstring temp = target + suffix;
        HANDLE h = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h != INVALID_HANDLE_VALUE) {
            m_file = h;
            m_target = target;
            m_temp = temp;
            return true;
        }
        DWORD err = GetLastError();
        if (err != ERROR_FILE_EXISTS && err != ERROR_ALREADY_EXISTS)
            return false;
    }
    return false;
}

bool COrvBesideFile::Commit()
{
    if (m_temp.empty())
        return false;
    bool ok = FlushFileBuffers(m_file) != FALSE;
    if (!CloseHandleNow())
        ok = false;
    if (ok && !MoveFileExW(m_temp.c_str(), m_target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        ok = false;
    if (!ok) {
        Abandon();
        return false;
    }
    m_temp.clear();
    m_target.clear();
    return true;
}

void COrvBesideFile::Abandon()
{
    CloseHandleNow();
    if (!m_temp.empty())
        DeleteFileW(m_temp.c_str());
    m_temp.clear();
    m_target.clear();
}

/* --- download scratch ---------------------------------------------------- */

bool COrvTempFile::Create()
{
    CloseHandleNow();
    wchar_t folder[MAX_PATH + 1];
    DWORD n = GetTempPathW(MAX_PATH + 1, folder);
    if (n == 0 || n > MAX_PATH)
        return false;
    for (int attempt = 0; attempt < 100; ++attempt) {
        wchar_t name[MAX_PATH + 64];
        swprintf(name, MAX_PATH + 64, L"%lsorv%08lx%04x.tmp", folder, (unsigned long)GetCurrentProcessId(),
                 (unsigned)((GetTickCount() + attempt * 7919u) & 0xFFFF));
        HANDLE h = CreateFileW(name, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                               FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (h != INVALID_HANDLE_VALUE) {
            m_file = h;
            m_name = name;
            return true;
        }
        DWORD err = GetLastError();
        if (err != ERROR_FILE_EXISTS && err != ERROR_ALREADY_EXISTS)
            return false;
    }
    return false;
}
