/*
 * Opens, creates and replaces disk files through one handle, m_file, which the derived classes
 * share with their base. Both make their file with CreateFirstFree, each passing its own name
 * maker and flags. For a beside file the order is Open, the writes, then Commit; a non-empty
 * m_temp marks a temporary file still pending, which Abandon closes and deletes.
 */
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
    // The handle is tested, not the path, so the answer concerns the file really opened; m_file is
    // set only after that, so IsOpen does not report a refused one.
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
    // Forgotten even when closing failed, so that no later call closes the same handle value
    // again.
    m_file = INVALID_HANDLE_VALUE;
    return ok;
}

void COrvHandleFile::Rewind()
{
    LARGE_INTEGER zero;
    zero.QuadPart = 0;
    if (m_file == INVALID_HANDLE_VALUE || !SetFilePointerEx(m_file, zero, nullptr, FILE_BEGIN))
        OrvThrowArchiveException(COrvArchiveException::genericException, STG_E_SEEKERROR);
}

bool COrvHandleFile::CreateFirstFree(std::wstring (*nameOf)(const std::wstring& base, int attempt),
                                     const std::wstring& base, DWORD access, DWORD flags, std::wstring& name)
{
    CloseHandleNow();
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::wstring candidate = nameOf(base, attempt);
        // CREATE_NEW fails on a name already taken, so an existing file is neither opened nor
        // emptied; share mode 0 keeps others out while the new one is open.
        HANDLE h = CreateFileW(candidate.c_str(), access, 0, nullptr, CREATE_NEW, flags, nullptr);
        if (h != INVALID_HANDLE_VALUE) {
            m_file = h;
            name = candidate;
            return true;
        }
        DWORD err = GetLastError();
        // Only a taken name is worth another attempt; any other error, such as a missing folder,
        // ends the search.
        if (err != ERROR_FILE_EXISTS && err != ERROR_ALREADY_EXISTS)
            return false;
    }
    return false;
}

/* --- writing beside the target ------------------------------------------- */

COrvBesideFile::~COrvBesideFile() { Abandon(); }

bool COrvBesideFile::Open(const std::wstring& target)
{
    Abandon();
    if (target.empty())
        return false;
    DWORD attributes = GetFileAttributesW(target.c_str());
    // A missing target passes: INVALID_FILE_ATTRIBUTES has every bit set and would otherwise look
    // read-only.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)))
        return false;
    auto beside = [](const std::wstring& base, int attempt) {
        wchar_t suffix[8];
        swprintf(suffix, 8, L".~%02d", attempt);
        return base + suffix;
    };
    if (!CreateFirstFree(beside, target, GENERIC_WRITE, FILE_ATTRIBUTE_NORMAL, m_temp))
        return false;
    m_target = target;
    return true;
}

bool COrvBesideFile::Commit()
{
    if (m_temp.empty())
        return false;
    bool ok = FlushFileBuffers(m_file) != FALSE;
    // The handle was opened without sharing, so it must be closed before the move can rename the
    // file.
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
    wchar_t folder[MAX_PATH + 1];
    DWORD n = GetTempPathW(MAX_PATH + 1, folder);
    if (n == 0 || n > MAX_PATH)
        return false;
    auto scratch = [](const std::wstring& base, int attempt) {
        wchar_t name[MAX_PATH + 64];
        // 7919 is odd, so for one tick value the 100 attempts give 100 different endings: attempt
        // 9 adds 71271, which is 5735 after the mask.
        swprintf(name, MAX_PATH + 64, L"%lsorv%08lx%04x.tmp", base.c_str(), (unsigned long)GetCurrentProcessId(),
                 (unsigned)((GetTickCount() + attempt * 7919u) & 0xFFFF));
        return std::wstring(name);
    };
    return CreateFirstFree(scratch, folder, GENERIC_READ | GENERIC_WRITE,
                           FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, m_name);
}
