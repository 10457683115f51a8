/* Files and the binary archive of the class layer.
 *
 * A COrvFile is a byte source or sink: a disk file (CFile), a memory block
 * (CMemFile, read-only over given bytes or growing as it is written) or a COM
 * stream (COrvStreamFile).  A CArchive reads or writes values over one file
 * in a fixed little-endian form:
 *
 *   byte, word, long, double  their bytes as they are in memory;
 *   string                    a length, then the characters: a length below
 *                             255 is one byte, else 0xFF and a word (below
 *                             0xFFFE), else 0xFF 0xFF 0xFF and a long; text
 *                             of plain ASCII is stored one byte a character,
 *                             any other text is marked by the bytes 0xFF 0xFE
 *                             0xFF ahead of its length and stored two bytes a
 *                             character.
 *
 * Every read checks what is left: a value that is not all there, or a length
 * larger than the bytes that remain, raises COrvArchiveException and nothing
 * is allocated from an unchecked count.  Write failures raise it too.
 */
#ifndef ORV_CLASSLIB_ARCHIVE_H
#define ORV_CLASSLIB_ARCHIVE_H

#include <windows.h>
#include <objidl.h>

#include <string>
#include <vector>

#include "classlib/exceptions.h"

/* A failed archive or file operation; the causes are the archive's own. */
class COrvArchiveException : public COrvException {
public:
    enum Cause {
        none = 0,
        genericException = 1,
        readOnly = 2,
        endOfFile = 3,
        writeOnly = 4,
        badIndex = 5,
        badClass = 6,
        badSchema = 7,
    };
    explicit COrvArchiveException(int cause, HRESULT status = E_FAIL) : COrvException(status), m_cause(cause) {}
    int m_cause;
};

[[noreturn]] void OrvThrowArchiveException(int cause, HRESULT status = E_FAIL);

class COrvFile {
public:
    virtual ~COrvFile() = default;
    /* Reads up to n bytes; fewer only at the end of the data. */
    virtual UINT Read(void* buffer, UINT n) = 0;
    /* Writes all n bytes or raises. */
    virtual void Write(const void* buffer, UINT n) = 0;
    /* How many bytes are left to read; kUnknown when the source cannot tell. */
    static const ULONGLONG kUnknown = ~0ULL;
    virtual ULONGLONG Remaining() { return kUnknown; }
    /* Steps back over the last n bytes read, so that they are read again;
     * false when the source cannot. */
    virtual bool Unread(UINT) { return false; }
};

/* A disk file. */
class CFile : public COrvFile {
public:
    enum OpenMode { modeRead, modeCreate /* write, creating or truncating */ };
    CFile() = default;
    ~CFile() override;
    bool Open(const std::wstring& path, OpenMode mode);
    void Close();
    UINT Read(void* buffer, UINT n) override;
    void Write(const void* buffer, UINT n) override;
    ULONGLONG Remaining() override;
    bool Unread(UINT n) override;

protected:
    HANDLE m_file = INVALID_HANDLE_VALUE;
};

/* A memory block: over given bytes (read-only; the bytes must outlive the
 * file) or a block of its own that grows by `growBy` as it is written. */
class CMemFile : public COrvFile {
public:
    explicit CMemFile(UINT growBy = 1024) : m_growBy(growBy ? growBy : 1024) {}
    CMemFile(const BYTE* data, size_t size) : m_data(data), m_size(size), m_readOnly(true) {}
    UINT Read(void* buffer, UINT n) override;
    void Write(const void* buffer, UINT n) override;
    ULONGLONG Remaining() override { return m_size - m_pos; }
    bool Unread(UINT n) override;
    void SeekToBegin() { m_pos = 0; }
    size_t GetLength() const { return m_size; }
    const BYTE* Data() const { return m_readOnly ? m_data : m_own.data(); }

private:
    UINT m_growBy = 1024;
    std::vector<BYTE> m_own;
    const BYTE* m_data = nullptr;
    size_t m_size = 0;
    size_t m_pos = 0;
    bool m_readOnly = false;
};

/* A COM stream from its current position on (the file keeps a reference). */
class COrvStreamFile : public COrvFile {
public:
    explicit COrvStreamFile(IStream* stream);
    ~COrvStreamFile() override;
    COrvStreamFile(const COrvStreamFile&) = delete;
    COrvStreamFile& operator=(const COrvStreamFile&) = delete;
    UINT Read(void* buffer, UINT n) override;
    void Write(const void* buffer, UINT n) override;
    ULONGLONG Remaining() override;
    bool Unread(UINT n) override;

private:
    IStream* m_stream;
};

class CArchive {
public:
    enum Mode { store = 0, load = 1 };
    /* Values pass through a buffer of `bufferSize` bytes (at least 512):
     * the file sees one call per buffer, not one per value. */
    CArchive(COrvFile* file, Mode mode, UINT bufferSize = 4096);
    /* Closes the archive if Close has not: what is buffered is written (a
     * failure then is lost: callers that must know call Close), or the
     * bytes read ahead are given back.  Nothing is written while an
     * exception unwinds. */
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    bool IsLoading() const { return m_mode == load; }
    bool IsStoring() const { return m_mode == store; }
    /* The file under the archive; flush or close the archive before using
     * it directly. */
    COrvFile* GetFile() const { return m_file; }
    /* Storing: writes what is buffered (raises on failure).  Loading: steps
     * the file back over the bytes read ahead and not used, where it can. */
    void Flush();
    /* Flush, after which the archive takes no more values. */
    void Close();

    void WriteByte(BYTE v) { WriteRaw(&v, 1); }
    void WriteWord(WORD v) { WriteRaw(&v, 2); }
    void WriteLong(DWORD v) { WriteRaw(&v, 4); }
    void WriteDouble(double v) { WriteRaw(&v, 8); }
    void WriteString(const std::wstring& s);
    void WriteBytes(const void* data, size_t n);
    /* n doubles, the same bytes as n WriteDouble calls. */
    void WriteDoubles(const double* values, size_t n);

    BYTE ReadByte();
    WORD ReadWord();
    DWORD ReadLong();
    double ReadDouble();
    std::wstring ReadString();
    /* Exactly n bytes (checked against what is left before anything grows). */
    std::vector<BYTE> ReadBytes(size_t n);
    /* n doubles into `values` (checked against what is left first). */
    void ReadDoubles(double* values, size_t n);
    /* Loading: the bytes still to be read, those in the buffer included;
     * COrvFile::kUnknown when the file cannot tell. */
    ULONGLONG BytesLeft();

private:
    void WriteRaw(const void* data, UINT n);
    void ReadRaw(void* data, UINT n);
    void CheckLeft(ULONGLONG n);
    void WriteOut(const void* data, UINT n);
    void ReadSlow(BYTE* data, UINT n);

    COrvFile* m_file;
    Mode m_mode;
    std::vector<BYTE> m_buffer;
    UINT m_cur = 0; /* storing: bytes held; loading: next byte to read */
    UINT m_end = 0; /* loading: bytes in the buffer */
    bool m_closed = false;
};

#endif
