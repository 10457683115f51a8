/* Downloading a chart over the internet functions of the system.
 *
 * OrvFetchUrl opens a connection with the system's access settings, opens
 * the URL (binary transfer, always from the server, nothing written to the
 * cache) and reads it in blocks of 2048 bytes into a file the caller gives
 * (a temporary file).  The first block must pass the caller's header test,
 * else nothing is kept; a download past `limit` bytes stops as a failure,
 * with nothing kept either.  No exception leaves it for the system's own
 * failures; the file's write failures pass through.
 */
#ifndef ORV_CONTROL_URLFETCH_H
#define ORV_CONTROL_URLFETCH_H

#include <windows.h>

#include <functional>
#include <string>

#include "classlib/archive.h"

/* The most a download may hold. */
const ULONGLONG ORV_URL_LIMIT = 64ull * 1024 * 1024;
/* The size of the blocks read, and so of the block the header test sees. */
const UINT ORV_URL_BLOCK = 2048;

/* True when `url` starts with "http:" or "https:" (any case). */
bool OrvIsWebUrl(const std::wstring& url);

enum OrvFetchStatus {
    ORV_FETCH_OK,          /* bytes kept in the file */
    ORV_FETCH_NO_SESSION,  /* no internet connection could be opened */
    ORV_FETCH_NOT_OPENED,  /* the URL could not be opened */
    ORV_FETCH_NOT_A_CHART, /* the first block failed the header test */
    ORV_FETCH_TOO_LARGE,   /* more than the limit */
    ORV_FETCH_READ_FAILED, /* a read failed before the end */
    ORV_FETCH_HTTP_ERROR,  /* the server answered with an error status (400 or above) */
};

struct OrvFetchResult {
    OrvFetchStatus status = ORV_FETCH_NOT_OPENED;
    ULONGLONG bytes = 0;   /* bytes kept */
    std::wstring error;    /* the system's message for its failure, or empty */
};

typedef std::function<bool(const BYTE* data, size_t n)> OrvHeaderTest;

OrvFetchResult OrvFetchUrl(const std::wstring& url, COrvFile& into, const OrvHeaderTest& test,
                           ULONGLONG limit = ORV_URL_LIMIT);

#endif
