#include "control/urlfetch.h"

#include "control/diskfiles.h"

#include <shlwapi.h>
#include <wininet.h>

#include <functional>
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

/* The system's message for failure `err`, looked up in `module` first when
 * one is given. */
std::wstring ErrorText(DWORD err, HMODULE module)
{
    if (err == 0)
        return std::wstring();
    wchar_t* text = nullptr;
    const DWORD from = module ? FORMAT_MESSAGE_FROM_HMODULE : 0;
    DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | from | FORMAT_MESSAGE_FROM_SYSTEM |
                                 FORMAT_MESSAGE_IGNORE_INSERTS,
                             module, err, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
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

/* The message for a failure of the internet functions. */
std::wstring NetErrorText(DWORD err) { return ErrorText(err, GetModuleHandleW(L"wininet.dll")); }

/* The message for a failure of the file functions. */
std::wstring SystemErrorText(DWORD err) { return ErrorText(err, nullptr); }

/* Fills `block` as far as the resource goes: fewer bytes only at its end.
 * False when a read fails, or the transfer is `late` (a server that sends
 * a byte now and then never ends a read by its timeout). */
template <class Late>
bool ReadBlock(HINTERNET file, BYTE* block, DWORD size, DWORD* got, Late&& late)
{
    *got = 0;
    while (*got < size) {
        DWORD n = 0;
        if (late()) {
            SetLastError(ERROR_INTERNET_TIMEOUT);
            return false;
        }
        /* Only what has come: a read of more waits for all of it. */
        DWORD ready = 0;
        if (!InternetQueryDataAvailable(file, &ready, 0, 0))
            return false;
        if (ready == 0)
            break;
        DWORD want = size - *got < ready ? size - *got : ready;
        if (!InternetReadFile(file, block + *got, want, &n))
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

bool IsRedirect(DWORD status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

/* The address a redirect names, made whole against the one that answered
 * it; empty when there is none. */
std::wstring RedirectTarget(HINTERNET file, const std::wstring& from)
{
    std::vector<wchar_t> location(2048);
    DWORD size = (DWORD)(location.size() * sizeof(wchar_t));
    if (!HttpQueryInfoW(file, HTTP_QUERY_LOCATION, location.data(), &size, nullptr))
        return std::wstring();
    location.back() = 0;
    std::vector<wchar_t> whole(4096);
    DWORD n = (DWORD)whole.size();
    if (!InternetCombineUrlW(from.c_str(), location.data(), whole.data(), &n, ICU_NO_ENCODE))
        return std::wstring();
    return std::wstring(whole.data(), n);
}

void SetTimeout(HINTERNET h, DWORD option, DWORD ms) { InternetSetOptionW(h, option, &ms, sizeof ms); }

/* Every timeout of a handle. */
void SetTimeouts(HINTERNET h, const OrvUrlLimits& limits)
{
    SetTimeout(h, INTERNET_OPTION_CONNECT_TIMEOUT, limits.connectMs);
    SetTimeout(h, INTERNET_OPTION_SEND_TIMEOUT, limits.waitMs);
    SetTimeout(h, INTERNET_OPTION_RECEIVE_TIMEOUT, limits.waitMs);
    SetTimeout(h, INTERNET_OPTION_DATA_SEND_TIMEOUT, limits.waitMs);
    SetTimeout(h, INTERNET_OPTION_DATA_RECEIVE_TIMEOUT, limits.waitMs);
}

/* An http: or https: address opened as a request of its own, so that the
 * connection and the request carry the timeouts (the system's one-call
 * opening keeps none of them).  `connection` receives the connection's
 * handle; null and the last error set on failure. */
HINTERNET OpenWebRequest(HINTERNET session, const std::wstring& url, DWORD flags, const OrvUrlLimits& limits,
                         HINTERNET* connection)
{
    *connection = nullptr;
    std::vector<wchar_t> host(INTERNET_MAX_HOST_NAME_LENGTH + 1), path(url.size() + 1), extra(url.size() + 1);
    URL_COMPONENTSW parts;
    ZeroMemory(&parts, sizeof parts);
    parts.dwStructSize = sizeof parts;
    parts.lpszHostName = host.data();
    parts.dwHostNameLength = (DWORD)host.size();
    parts.lpszUrlPath = path.data();
    parts.dwUrlPathLength = (DWORD)path.size();
    parts.lpszExtraInfo = extra.data();
    parts.dwExtraInfoLength = (DWORD)extra.size();
    if (!InternetCrackUrlW(url.c_str(), 0, 0, &parts))
        return nullptr;
    const bool secure = parts.nScheme == INTERNET_SCHEME_HTTPS;
    HINTERNET connect = InternetConnectW(session, host.data(), parts.nPort, nullptr, nullptr,
                                         INTERNET_SERVICE_HTTP, 0, 1);
    if (!connect)
        return nullptr;
    SetTimeouts(connect, limits);
    std::wstring object = std::wstring(path.data()) + extra.data();
    if (object.empty())
        object = L"/";
    HINTERNET request = HttpOpenRequestW(connect, L"GET", object.c_str(), nullptr, nullptr, nullptr,
                                         flags | (secure ? INTERNET_FLAG_SECURE : 0), 1);
    if (!request) {
        DWORD err = GetLastError();
        InternetCloseHandle(connect);
        SetLastError(err);
        return nullptr;
    }
    SetTimeouts(request, limits);
    if (!HttpSendRequestW(request, nullptr, 0, nullptr, 0)) {
        DWORD err = GetLastError();
        InternetCloseHandle(request);
        InternetCloseHandle(connect);
        SetLastError(err);
        return nullptr;
    }
    *connection = connect;
    return request;
}

/* Copies what `read` gives, block by block, into `into`: the first block
 * must pass the header test, and a copy past `limit` bytes stops as a
 * failure.  `read` fills a block as far as the source goes (fewer bytes only
 * at its end); when it fails, `failed` says why. */
OrvFetchResult CopyBlocks(const std::function<bool(BYTE*, DWORD, DWORD*)>& read,
                          const std::function<void(OrvFetchResult&)>& failed, COrvFile& into, const OrvHeaderTest& test,
                          ULONGLONG limit)
{
    OrvFetchResult result;
    std::vector<BYTE> block(ORV_URL_BLOCK);
    ULONGLONG total = 0;
    for (bool first = true;; first = false) {
        DWORD got = 0;
        if (!read(block.data(), ORV_URL_BLOCK, &got)) {
            failed(result);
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

/* A file: address names a disk file of this machine or of a share: it is
 * read as that file (the internet functions need know no such scheme).
 * Only regular disk files are read. */
OrvFetchResult FetchFileUrl(const std::wstring& url, COrvFile& into, const OrvHeaderTest& test, ULONGLONG limit)
{
    OrvFetchResult result;
    std::vector<wchar_t> path(32768);
    DWORD size = (DWORD)path.size();
    if (FAILED(PathCreateFromUrlW(url.c_str(), path.data(), &size, 0))) {
        result.status = ORV_FETCH_NOT_OPENED;
        return result;
    }
    COrvHandleFile file;
    SetLastError(0);
    if (!file.OpenForReading(path.data())) {
        result.status = ORV_FETCH_NOT_OPENED;
        result.error = SystemErrorText(GetLastError());
        return result;
    }
    auto read = [&](BYTE* block, DWORD want, DWORD* got) {
        *got = 0;
        try {
            while (*got < want) {
                UINT n = file.Read(block + *got, want - *got);
                if (n == 0)
                    break;
                *got += n;
            }
        } catch (const COrvArchiveException&) {
            return false;
        }
        return true;
    };
    auto failed = [](OrvFetchResult& r) {
        r.status = ORV_FETCH_READ_FAILED;
        r.error = SystemErrorText(GetLastError());
    };
    return CopyBlocks(read, failed, into, test, limit);
}

}  // namespace

bool OrvIsFileUrl(const std::wstring& url) { return _wcsnicmp(url.c_str(), L"file:", 5) == 0; }

OrvUrlLimits& OrvDownloadLimits()
{
    static OrvUrlLimits limits;
    return limits;
}

bool OrvIsWebUrl(const std::wstring& url)
{
    return _wcsnicmp(url.c_str(), L"http:", 5) == 0 || _wcsnicmp(url.c_str(), L"https:", 6) == 0;
}

OrvFetchResult OrvFetchUrl(const std::wstring& url, COrvFile& into, const OrvHeaderTest& test, ULONGLONG limit)
{
    if (OrvIsFileUrl(url))
        return FetchFileUrl(url, into, test, limit);
    OrvFetchResult result;
    const OrvUrlLimits times = OrvDownloadLimits();
    const DWORD start = GetTickCount();
    auto late = [&] { return GetTickCount() - start > times.totalMs; };

    NetHandle session(InternetOpenW(nullptr, INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
    if (!session.h) {
        result.status = ORV_FETCH_NO_SESSION;
        result.error = NetErrorText(GetLastError());
        return result;
    }
    SetTimeouts(session.h, times);
    DWORD retries = 0;
    InternetSetOptionW(session.h, INTERNET_OPTION_CONNECT_RETRIES, &retries, sizeof retries);

    /* Redirects are followed here, not by the system, which would follow
     * them without end and to any kind of address. */
    const DWORD flags = INTERNET_FLAG_TRANSFER_BINARY | INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE |
                        INTERNET_FLAG_NO_UI | INTERNET_FLAG_NO_AUTO_REDIRECT;
    std::wstring address = url;
    HINTERNET opened = nullptr;
    NetHandle connection(nullptr);
    for (int redirects = 0;; ++redirects) {
        if (OrvIsWebUrl(address)) {
            HINTERNET connect = nullptr;
            opened = OpenWebRequest(session.h, address, flags, times, &connect);
            if (connection.h)
                InternetCloseHandle(connection.h);
            connection.h = connect;
        } else {
            /* Another kind of address (a caller that may read local files). */
            opened = InternetOpenUrlW(session.h, address.c_str(), nullptr, 0, flags, 1);
        }
        if (!opened) {
            DWORD err = GetLastError();
            result.status = err == ERROR_INTERNET_TIMEOUT || late() ? ORV_FETCH_TIMED_OUT : ORV_FETCH_NOT_OPENED;
            result.error = NetErrorText(err);
            return result;
        }
        const DWORD status = HttpStatus(opened);
        if (!IsRedirect(status))
            break;
        std::wstring next = RedirectTarget(opened, address);
        InternetCloseHandle(opened);
        opened = nullptr;
        if (redirects >= times.redirects || next.empty() || !OrvIsWebUrl(next)) {
            result.status = ORV_FETCH_REDIRECTS;
            return result;
        }
        if (late()) {
            result.status = ORV_FETCH_TIMED_OUT;
            return result;
        }
        address = next;
    }
    NetHandle file(opened);
    SetTimeout(file.h, INTERNET_OPTION_RECEIVE_TIMEOUT, times.waitMs);
    SetTimeout(file.h, INTERNET_OPTION_DATA_RECEIVE_TIMEOUT, times.waitMs);
    if (HttpStatus(file.h) >= 400) {
        result.status = ORV_FETCH_HTTP_ERROR;
        return result;
    }
    auto read = [&](BYTE* block, DWORD want, DWORD* got) { return ReadBlock(file.h, block, want, got, late); };
    auto failed = [&](OrvFetchResult& r) {
        DWORD err = GetLastError();
        r.status = err == ERROR_INTERNET_TIMEOUT || late() ? ORV_FETCH_TIMED_OUT : ORV_FETCH_READ_FAILED;
        r.error = NetErrorText(err);
    };
    return CopyBlocks(read, failed, into, test, limit);
}
