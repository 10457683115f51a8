#include "control/urlfetch.h"

#include <wininet.h>

#include <vector>

namespace {

/* Closes an internet handle when it goes. */
struct NetHandle {
    HINTERNET h;
    explicit NetHandle(HINTERNET handle) : h(handle) {}
    ~NetHandle()
    {
        if (h)
            InternetCloseHandle(h);
    }
    NetHandle(const NetHandle&) = delete;
    NetHandle& operator=(const NetHandle&) = delete;
};

const size_t kMaxErrorText = 2048;

/* The system's message for a failure of the internet functions. */
std::wstring NetErrorText(DWORD err)
{
    if (err == 0)
        return std::wstring();
    wchar_t* text = nullptr;
    DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_HMODULE | FORMAT_MESSAGE_FROM_SYSTEM |
                                 FORMAT_MESSAGE_IGNORE_INSERTS,
                             GetModuleHandleW(L"wininet.dll"), err, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring out;
    if (n && text)
        out.assign(text, n);
    if (text)
        LocalFree(text);
    while (!out.empty() && (out.back() == L'\n' || out.back() == L'\r' || out.back() == L' '))
        out.pop_back();
    if (out.size() > kMaxErrorText)
        out.resize(kMaxErrorText);
    return out;
}

/* Fills `block` as far as the resource goes: fewer bytes only at its end. */
bool ReadBlock(HINTERNET file, BYTE* block, DWORD size, DWORD* got)
{
    *got = 0;
    while (*got < size) {
        DWORD n = 0;
        if (!InternetReadFile(file, block + *got, size - *got, &n))
            return false;
        if (n == 0)
            break;
        *got += n;
    }
    return true;
}

/* The status code of an HTTP answer; 0 for other protocols. */
DWORD HttpStatus(HINTERNET file)
{
    DWORD code = 0, size = sizeof(code);
    if (!HttpQueryInfoW(file, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &code, &size, nullptr))
        return 0;
    return code;
}

}  // namespace

bool OrvIsWebUrl(const std::wstring& url)
{
    return _wcsnicmp(url.c_str(), L"http:", 5) == 0 || _wcsnicmp(url.c_str(), L"https:", 6) == 0;
}

OrvFetchResult OrvFetchUrl(const std::wstring& url, COrvFile& into, const OrvHeaderTest& test, ULONGLONG limit)
{
    OrvFetchResult result;
    NetHandle session(InternetOpenW(nullptr, INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
    if (!session.h) {
        result.status = ORV_FETCH_NO_SESSION;
        result.error = NetErrorText(GetLastError());
        return result;
    }
    const DWORD flags = INTERNET_FLAG_TRANSFER_BINARY | INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE |
                        INTERNET_FLAG_NO_UI;
    NetHandle file(InternetOpenUrlW(session.h, url.c_str(), nullptr, 0, flags, 1));
    if (!file.h) {
        result.status = ORV_FETCH_NOT_OPENED;
        result.error = NetErrorText(GetLastError());
        return result;
    }
    if (HttpStatus(file.h) >= 400) {
        result.status = ORV_FETCH_HTTP_ERROR;
        return result;
    }
    std::vector<BYTE> block(ORV_URL_BLOCK);
    ULONGLONG total = 0;
    for (bool first = true;; first = false) {
        DWORD got = 0;
        if (!ReadBlock(file.h, block.data(), ORV_URL_BLOCK, &got)) {
            result.status = ORV_FETCH_READ_FAILED;
            result.error = NetErrorText(GetLastError());
            return result;
        }
        if (first && !(test && test(block.data(), got))) {
            result.status = ORV_FETCH_NOT_A_CHART;
            return result;
        }
        if (got > limit - total) {
            result.status = ORV_FETCH_TOO_LARGE;
            return result;
        }
        if (got)
            into.Write(block.data(), got);
        total += got;
        if (got < ORV_URL_BLOCK)
            break;
    }
    result.status = ORV_FETCH_OK;
    result.bytes = total;
    return result;
}
