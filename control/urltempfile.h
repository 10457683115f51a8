/* A download handed to a reader that wants a file name.
 *
 * OrvReadFromUrl makes a new temporary file "wysNNNN.tmp" in the user's
 * temporary folder, fills it from `url` with OrvFetchUrl (the same limit,
 * 64 MiB unless told), closes it and hands its name to `read`, whose answer
 * is the result.  The file is deleted on every path out: after the read, on
 * an HTTP error, a refused address, a failed write, and when `read` or the
 * write throws (the exception passes on).  With `webOnly` (an object marked
 * safe for scripting) only "http:" and "https:" addresses are opened.  An
 * empty address gives false at once.
 */
#ifndef ORV_CONTROL_URLTEMPFILE_H
#define ORV_CONTROL_URLTEMPFILE_H

#include <windows.h>

#include <functional>
#include <string>

#include "control/urlfetch.h"

enum OrvUrlReadStatus {
    ORV_URLREAD_OK,         /* downloaded and read; the reader's answer is the result */
    ORV_URLREAD_EMPTY,      /* no address */
    ORV_URLREAD_REFUSED,    /* not a web address while only those are allowed */
    ORV_URLREAD_NO_TEMP,    /* no temporary file could be made */
    ORV_URLREAD_FETCH,      /* the download failed (see fetch) */
    ORV_URLREAD_WRITE,      /* the temporary file could not be written or closed */
};

struct OrvUrlReadResult {
    OrvUrlReadStatus status = ORV_URLREAD_EMPTY;
    OrvFetchStatus fetch = ORV_FETCH_NOT_OPENED;
    bool result = false;    /* the reader's answer; false whenever it did not run */
    std::wstring scratch;   /* the temporary file's name (already deleted), or empty */
};

typedef std::function<bool(const std::wstring& path)> OrvFileReader;

OrvUrlReadResult OrvReadFromUrl(const std::wstring& url, bool webOnly, const OrvFileReader& read,
                                ULONGLONG limit = ORV_URL_LIMIT);

/* The prefix of the temporary files' names. */
extern const wchar_t ORV_URL_TEMP_PREFIX[];

#endif
