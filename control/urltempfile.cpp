#include "control/urltempfile.h"

#include <vector>

const wchar_t ORV_URL_TEMP_PREFIX[] = L"wys";

namespace {

/* A named temporary file that is removed when it goes. */
class NamedScratch : public CFile {
public:
    NamedScratch(const NamedScratch&) = delete;
    NamedScratch& operator=(const NamedScratch&) = delete;
    NamedScratch() = default;
    ~NamedScratch() override
    {
        CloseNow();
        if (!m_name.empty())
            DeleteFileW(m_name.c_str());
    }
    /* Creates the file (the system picks a free name); false when the folder
     * or the name cannot be had. */
    bool Create()
    {
        wchar_t folder[MAX_PATH + 1] = {};
        DWORD n = GetTempPathW(MAX_PATH + 1, folder);
        if (n == 0 || n > MAX_PATH)
            return false;
        /* The name takes the folder, the prefix, four digits and ".tmp". */
        if (n + 3 + 4 + 4 >= MAX_PATH)
            return false;
        wchar_t name[MAX_PATH + 1] = {};
        if (GetTempFileNameW(folder, ORV_URL_TEMP_PREFIX, 0, name) == 0)
            return false;
        m_name = name;
        m_file = CreateFileW(name, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        return m_file != INVALID_HANDLE_VALUE;
    }
    /* Closes the handle; false when the system reports a failure. */
    bool CloseNow()
    {
        if (m_file == INVALID_HANDLE_VALUE)
            return true;
        BOOL ok = FlushFileBuffers(m_file);
        ok = CloseHandle(m_file) && ok;
        m_file = INVALID_HANDLE_VALUE;
        return ok != FALSE;
    }
    const std::wstring& Name() const { return m_name; }

private:
    std::wstring m_name;
};

}  // namespace

OrvUrlReadResult OrvReadFromUrl(const std::wstring& url, bool webOnly, const OrvFileReader& read, ULONGLONG limit)
{
    OrvUrlReadResult out;
    if (url.empty()) {
        out.status = ORV_URLREAD_EMPTY;
        return out;
    }
    if (webOnly && !OrvIsWebUrl(url)) {
        out.status = ORV_URLREAD_REFUSED;
        return out;
    }
    NamedScratch scratch;
    bool made = scratch.Create();
    out.scratch = scratch.Name();
    if (!made) {
        out.status = ORV_URLREAD_NO_TEMP;
        return out;
    }
    OrvFetchResult got;
    try {
        got = OrvFetchUrl(url, scratch, [](const BYTE*, size_t) { return true; }, limit);
    } catch (const COrvArchiveException&) {
        out.status = ORV_URLREAD_WRITE;
        return out;
    }
    out.fetch = got.status;
    if (got.status != ORV_FETCH_OK) {
        out.status = ORV_URLREAD_FETCH;
        return out;
    }
    if (!scratch.CloseNow()) {
        out.status = ORV_URLREAD_WRITE;
        return out;
    }
    out.status = ORV_URLREAD_OK;
    out.result = read && read(scratch.Name());
    return out;
}
