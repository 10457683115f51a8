/* Downloading a chart over the internet functions of the system.
 *
 * OrvFetchUrl opens a connection with the system's access settings, opens
 * the URL (binary transfer, always from the server, nothing written to the
 * cache) and reads it in blocks of 2048 bytes into a file the caller gives
 * (a temporary file).  The first block must pass the caller's header test,
 * else nothing is kept; a download past `limit` bytes stops as a failure,
 * with nothing kept either.  No exception leaves it for the system's own
 * failures; the file's write failures pass through.
 *
 * A download runs on the caller's thread, so it has limits in time as well
 * as in bytes (OrvUrlLimits): the connection, the sending of the request
 * and each wait for the server's bytes have a timeout, the whole transfer
 * has a deadline, and redirects are followed by hand, at most a few and
 * only to http: and https: addresses.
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

/* The time limits of a download, in milliseconds, and the most redirects
 * followed. */
struct OrvUrlLimits {
    DWORD connectMs = 10000;  /* to reach the server */
    DWORD waitMs = 10000;     /* sending, and each wait for bytes (the first one too) */
    DWORD totalMs = 60000;    /* the whole transfer */
    int redirects = 5;
};
/* The limits every download takes (tests shorten them). */
OrvUrlLimits& OrvDownloadLimits();

/* True when `url` starts with "http:" or "https:" (any case). */
bool OrvIsWebUrl(const std::wstring& url);
/* True when `url` starts with "file:" (any case): such an address is read as
 * the disk file it names, never downloaded. */
bool OrvIsFileUrl(const std::wstring& url);

enum OrvFetchStatus {
    ORV_FETCH_OK,          /* bytes kept in the file */
    ORV_FETCH_NO_SESSION,  /* no internet connection could be opened */
    ORV_FETCH_NOT_OPENED,  /* the URL could not be opened */
    ORV_FETCH_NOT_A_CHART, /* the first block failed the header test */
    ORV_FETCH_TOO_LARGE,   /* more than the limit */
    ORV_FETCH_READ_FAILED, /* a read failed before the end */
    ORV_FETCH_HTTP_ERROR,  /* the server answered with an error status (400 or above) */
    ORV_FETCH_REDIRECTS,   /* more redirects than allowed, or one to another kind of address */
    ORV_FETCH_TIMED_OUT,   /* the transfer went on past its deadline */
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
