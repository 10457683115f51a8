/* Two disk files of the chart's persistence.
 *
 * COrvBesideFile writes a file safely: the bytes go into a new temporary
 * file beside the target ("name.~NN"), which replaces the target only when
 * Commit finds every write and the close successful.  Until then, and on any
 * failure, the old file stays whole; a file that is never committed is
 * removed when the object goes.  A read-only target or a folder is not
 * replaced.
 *
 * COrvTempFile is scratch space for a download: a new file in the user's
 * temporary folder that the system deletes when it is closed, whatever path
 * the program takes (even when the process ends without cleaning up).
 *
 * COrvHandleFile::OpenForReading opens a file only when it is a regular
 * file on disk: a device such as "CON" or a pipe can make the first read
 * wait for ever.
 */
#ifndef ORV_CONTROL_DISKFILES_H
#define ORV_CONTROL_DISKFILES_H

#include <windows.h>

#include <string>

#include "classlib/archive.h"

/* A disk file that can also be opened as a regular file only, rewound,
 * and closed with the system's verdict. */
class COrvHandleFile : public CFile {
public:
    COrvHandleFile() = default;
    COrvHandleFile(const COrvHandleFile&) = delete;
    COrvHandleFile& operator=(const COrvHandleFile&) = delete;

    /* Opens `path` for reading when it names a regular disk file. */
    bool OpenForReading(const std::wstring& path);
    bool IsOpen() const { return m_file != INVALID_HANDLE_VALUE; }
    /* Back to the first byte. */
    void Rewind();

protected:
    /* Closes the handle; false when the system reports a failure. */
    bool CloseHandleNow();
    /* Creates a new file under the first of the names `nameOf` (0 to 99)
     * that is free; false when none is or the place refuses. */
    bool CreateFirstFree(std::wstring (*nameOf)(const std::wstring& base, int attempt), const std::wstring& base,
                         DWORD access, DWORD flags, std::wstring& name);
};

class COrvBesideFile : public COrvHandleFile {
public:
    ~COrvBesideFile() override;
    /* Creates the temporary file beside `target`; false when the target is
     * read-only or a folder, or no temporary file can be made there. */
    bool Open(const std::wstring& target);
    /* Flushes, closes and moves the temporary file over the target: true on
     * success; on failure the temporary file is removed and the target is
     * left as it was. */
    bool Commit();
    const std::wstring& TempName() const { return m_temp; }

private:
    void Abandon();
    std::wstring m_target;
    std::wstring m_temp;
};

class COrvTempFile : public COrvHandleFile {
public:
    /* Creates the file (for reading and writing); false when it cannot. */
    bool Create();
    const std::wstring& Name() const { return m_name; }

private:
    std::wstring m_name;
};

#endif
