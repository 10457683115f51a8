/*
 * Moves typed values between memory and a disk file, a memory block or a COM stream. Values being
 * stored gather in one buffer through WriteRaw, and WriteOut passes them on when it fills; values
 * being loaded are served by ReadRaw from a block read ahead, with ReadSlow refilling it. The
 * remainder of a run that is at least as long as the buffer skips it and goes directly to or from
 * the file. Strings and arrays are built on these same raw calls, so they share one position and
 * one set of failure checks.
 */
#include "classlib/archive.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <exception>
#include <new>

void OrvThrowArchiveException(int cause, HRESULT status) { throw COrvArchiveException(cause, status); }

/* --- disk file ----------------------------------------------------------- */

CFile::~CFile() { Close(); }

bool CFile::Open(const std::wstring& path, OpenMode mode)
{
    // A file object can be opened again: the handle it held is closed first, or it would leak when
    // overwritten.
    Close();
    if (mode == modeRead)
        m_file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
    else
        m_file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    return m_file != INVALID_HANDLE_VALUE;
}

void CFile::Close()
{
    if (m_file != INVALID_HANDLE_VALUE)
        CloseHandle(m_file);
    // Resetting the handle makes a second Close harmless, which the destructor relies on after an
    // explicit Close.
    m_file = INVALID_HANDLE_VALUE;
}

UINT CFile::Read(void* buffer, UINT n)
{
    DWORD got = 0;
    // Reaching the end is not a failure here: ReadFile succeeds with got at 0, and the archive
    // turns that into endOfFile if it still needs bytes.
    if (m_file == INVALID_HANDLE_VALUE || !ReadFile(m_file, buffer, n, &got, nullptr))
        OrvThrowArchiveException(COrvArchiveException::genericException, STG_E_READFAULT);
    return got;
}

void CFile::Write(const void* buffer, UINT n)
{
    DWORD put = 0;
    if (m_file == INVALID_HANDLE_VALUE || !WriteFile(m_file, buffer, n, &put, nullptr) || put != n)
        OrvThrowArchiveException(COrvArchiveException::genericException, STG_E_WRITEFAULT);
}

ULONGLONG CFile::Remaining()
{
    LARGE_INTEGER size, pos, zero;
    zero.QuadPart = 0;
    if (m_file == INVALID_HANDLE_VALUE || !GetFileSizeEx(m_file, &size) ||
        !SetFilePointerEx(m_file, zero, &pos, FILE_CURRENT))
        return kUnknown;
    return size.QuadPart > pos.QuadPart ? (ULONGLONG)(size.QuadPart - pos.QuadPart) : 0;
}

bool CFile::Unread(UINT n)
{
    LARGE_INTEGER back;
    // The cast comes before the minus sign because negating an unsigned 32-bit value would wrap to
    // a large forward step.
    back.QuadPart = -(LONGLONG)n;
    return m_file != INVALID_HANDLE_VALUE && SetFilePointerEx(m_file, back, nullptr, FILE_CURRENT);
}

/* --- memory block -------------------------------------------------------- */

bool CMemFile::Unread(UINT n)
{
    if (n > m_pos)
        return false;
    m_pos -= n;
    return true;
}

UINT CMemFile::Read(void* buffer, UINT n)
{
    // m_pos never passes m_size, so the subtraction cannot wrap; at the end it gives 0 and the
    // copy is skipped.
    size_t take = std::min<size_t>(n, m_size - m_pos);
    if (take)
        memcpy(buffer, Data() + m_pos, take);
    m_pos += take;
    return (UINT)take;
}

void CMemFile::Write(const void* buffer, UINT n)
{
    if (m_readOnly)
        OrvThrowArchiveException(COrvArchiveException::readOnly, STG_E_ACCESSDENIED);
    if (n == 0)
        return;
    // Compared by subtraction, since m_pos + n could itself overflow before the test.
    if (n > m_own.max_size() - m_pos)
        throw std::bad_alloc();
    if (m_pos + n > m_own.size()) {
        size_t want = m_pos + n;
        if (want > m_own.capacity()) {
            /* Grow by at least half again, so that a long run of small
             * writes copies the block a logarithmic number of times. */
            size_t grown = ((want + m_growBy - 1) / m_growBy) * m_growBy;
            // Example with m_growBy 1024: at capacity 8192 a write needing 8193 bytes rounds up to
            // 9216, but half again gives 12288, and the larger wins. At capacity 1024 a need of
            // 1025 rounds up to 2048, which beats 1536.
            size_t half = m_own.capacity() / 2;
            // Caps the increase so that capacity plus half stays within what the vector can hold.
            if (half > m_own.max_size() - m_own.capacity())
                half = m_own.max_size() - m_own.capacity();
            grown = std::max(grown, m_own.capacity() + half);
            m_own.reserve(grown);
        }
        m_own.resize(want);
    }
    memcpy(m_own.data() + m_pos, buffer, n);
    m_pos += n;
    // After SeekToBegin, writes replace bytes in place; the length grows only when the position
    // passes the old end.
    m_size = std::max(m_size, m_pos);
}

/* --- COM stream ---------------------------------------------------------- */

COrvStreamFile::COrvStreamFile(IStream* stream) : m_stream(stream)
{
    if (m_stream)
        m_stream->AddRef();
}

COrvStreamFile::~COrvStreamFile()
{
    if (m_stream)
        m_stream->Release();
}

UINT COrvStreamFile::Read(void* buffer, UINT n)
{
    ULONG got = 0;
    // A null stream is accepted by the constructor and fails here, at the first transfer, with
    // E_POINTER.
    HRESULT hr = m_stream ? m_stream->Read(buffer, n, &got) : E_POINTER;
    if (FAILED(hr))
        OrvThrowArchiveException(COrvArchiveException::genericException, hr);
    // The count comes from the stream's implementation; limiting it to n keeps callers from
    // advancing past the buffer they passed.
    return std::min<ULONG>(got, n);
}

void COrvStreamFile::Write(const void* buffer, UINT n)
{
    ULONG put = 0;
    HRESULT hr = m_stream ? m_stream->Write(buffer, n, &put) : E_POINTER;
    // A short write reported as success counts as a full medium, because the base class promises
    // all n bytes or an exception.
    if (FAILED(hr) || put != n)
        OrvThrowArchiveException(COrvArchiveException::genericException, FAILED(hr) ? hr : STG_E_MEDIUMFULL);
}

ULONGLONG COrvStreamFile::Remaining()
{
    STATSTG st = {};
    LARGE_INTEGER zero;
    zero.QuadPart = 0;
    ULARGE_INTEGER pos;
    // STATFLAG_NONAME keeps Stat from allocating a name that would have to be freed. The
    // zero-length Seek only reports the current position.
    if (!m_stream || FAILED(m_stream->Stat(&st, STATFLAG_NONAME)) ||
        FAILED(m_stream->Seek(zero, STREAM_SEEK_CUR, &pos)))
        return kUnknown;
    return st.cbSize.QuadPart > pos.QuadPart ? st.cbSize.QuadPart - pos.QuadPart : 0;
}

bool COrvStreamFile::Unread(UINT n)
{
    LARGE_INTEGER back;
    back.QuadPart = -(LONGLONG)n;
    return m_stream && SUCCEEDED(m_stream->Seek(back, STREAM_SEEK_CUR, nullptr));
}

/* --- archive ------------------------------------------------------------- */

CArchive::CArchive(COrvFile* file, Mode mode, UINT bufferSize)
    : m_file(file), m_mode(mode), m_buffer(std::max<UINT>(bufferSize, 512))
{
}

CArchive::~CArchive()
{
    if (m_closed)
        return;
    /* A store interrupted by an exception leaves the rest unwritten: the
     * caller is abandoning the file. */
    if (IsStoring() && std::uncaught_exceptions() > 0)
        return;
    try {
        // An exception leaving a destructor would end the process, hence the catch. A loading
        // archive reaches this even during unwinding and still gives back its read-ahead.
        Flush();
    } catch (...) {
    }
}

void CArchive::Flush()
{
    if (IsStoring()) {
        UINT held = m_cur;
        // Cleared before the write, so if the write raises, the destructor's Flush finds nothing
        // held and does not send the same bytes twice.
        m_cur = 0;
        if (held)
            m_file->Write(m_buffer.data(), held);
        return;
    }
    UINT ahead = m_end - m_cur;
    // If the file cannot step back, the buffer is kept and later reads still get the bytes in it.
    if (ahead && m_file->Unread(ahead)) {
        m_cur = m_end = 0;
    }
}

void CArchive::Close()
{
    if (m_closed)
        return;
    Flush();
    m_closed = true;
}

// Takes the data that did not fit: sends the held bytes first to keep the order, then either
// writes the data directly or starts the emptied buffer with it.
void CArchive::WriteOut(const void* data, UINT n)
{
    if (m_cur) {
        UINT held = m_cur;
        m_cur = 0;
        m_file->Write(m_buffer.data(), held);
    }
    if (n >= m_buffer.size()) {
        m_file->Write(data, n);
        return;
    }
    memcpy(m_buffer.data(), data, n);
    m_cur = n;
}

void CArchive::WriteRaw(const void* data, UINT n)
{
    if (!IsStoring() || m_closed)
        OrvThrowArchiveException(COrvArchiveException::readOnly);
    if (n <= m_buffer.size() - m_cur) {
        memcpy(m_buffer.data() + m_cur, data, n);
        m_cur += n;
        return;
    }
    /* Top the buffer up, write it out, keep the rest. */
    UINT room = (UINT)m_buffer.size() - m_cur;
    // Example with a 4096-byte buffer holding 4000: of 200 new bytes, 96 fill it, 4096 go to the
    // file and 104 stay held.
    memcpy(m_buffer.data() + m_cur, data, room);
    m_cur += room;
    WriteOut(static_cast<const BYTE*>(data) + room, n - room);
}

ULONGLONG CArchive::BytesLeft()
{
    ULONGLONG left = m_file->Remaining();
    // The file position is ahead of the reader by the unread part of the buffer. Of 10000 bytes
    // with 4096 fetched and 10 used, 5904 + 4086 = 9990 are left.
    return left == COrvFile::kUnknown ? left : left + (m_end - m_cur);
}

void CArchive::CheckLeft(ULONGLONG n)
{
    // A request the buffer already covers is answered without asking the file, which for a stream
    // would cost a Stat and a Seek.
    if (n <= m_end - m_cur)
        return;
    ULONGLONG left = BytesLeft();
    // With an unknown length the count passes unchecked, and a shortage shows up later, when a
    // read returns 0.
    if (left != COrvFile::kUnknown && n > left)
        OrvThrowArchiveException(COrvArchiveException::endOfFile, STG_E_READFAULT);
}

void CArchive::ReadSlow(BYTE* p, UINT n)
{
    UINT have = m_end - m_cur;
    memcpy(p, m_buffer.data() + m_cur, have);
    p += have;
    n -= have;
    m_cur = m_end = 0;
    // A source may return fewer bytes than asked, so the loop goes on until the request is met;
    // only a read of 0 means the end.
    while (n) {
        if (n >= m_buffer.size()) {
            /* A long run goes straight into its place. */
            UINT got = m_file->Read(p, n);
            if (got == 0)
                OrvThrowArchiveException(COrvArchiveException::endOfFile, STG_E_READFAULT);
            p += got;
            n -= got;
            continue;
        }
        UINT got = m_file->Read(m_buffer.data(), (UINT)m_buffer.size());
        if (got == 0)
            OrvThrowArchiveException(COrvArchiveException::endOfFile, STG_E_READFAULT);
        UINT take = std::min(got, n);
        memcpy(p, m_buffer.data(), take);
        p += take;
        n -= take;
        // What the request did not use stays in the buffer for the next read.
        m_cur = take;
        m_end = got;
    }
}

void CArchive::ReadRaw(void* data, UINT n)
{
    if (!IsLoading() || m_closed)
        OrvThrowArchiveException(COrvArchiveException::writeOnly);
    if (n <= m_end - m_cur) {
        memcpy(data, m_buffer.data() + m_cur, n);
        m_cur += n;
        return;
    }
    ReadSlow(static_cast<BYTE*>(data), n);
}

BYTE CArchive::ReadByte()
{
    // Left uninitialised because ReadRaw either fills it completely or raises; the other
    // fixed-size readers do the same.
    BYTE v;
    ReadRaw(&v, 1);
    return v;
}

WORD CArchive::ReadWord()
{
    WORD v;
    ReadRaw(&v, 2);
    return v;
}

DWORD CArchive::ReadLong()
{
    DWORD v;
    ReadRaw(&v, 4);
    return v;
}

double CArchive::ReadDouble()
{
    double v;
    ReadRaw(&v, 8);
    return v;
}

void CArchive::WriteBytes(const void* data, size_t n)
{
    const BYTE* p = static_cast<const BYTE*>(data);
    while (n) {
        // Pieces of at most 1 MiB let a size_t length pass through the UINT parameter without
        // being cut off.
        UINT part = (UINT)std::min<size_t>(n, 1u << 20);
        WriteRaw(p, part);
        p += part;
        n -= part;
    }
}

std::vector<BYTE> CArchive::ReadBytes(size_t n)
{
    CheckLeft(n);
    /* The block grows only by what has really been read, so a count that a
     * stream of unknown length cannot back costs no more than the stream. */
    std::vector<BYTE> out;
    const size_t chunk = 64 * 1024;
    while (out.size() < n) {
        size_t part = std::min(chunk, n - out.size());
        size_t at = out.size();
        out.resize(at + part);
        ReadRaw(out.data() + at, (UINT)part);
    }
    return out;
}

void CArchive::WriteDoubles(const double* values, size_t n)
{
    // Guards the multiplication below: a wrapped product would silently write too few bytes.
    if (n > SIZE_MAX / sizeof(double))
        OrvThrowArchiveException(COrvArchiveException::genericException, E_INVALIDARG);
    WriteBytes(values, n * sizeof(double));
}

void CArchive::ReadDoubles(double* values, size_t n)
{
    if (n > SIZE_MAX / sizeof(double))
        OrvThrowArchiveException(COrvArchiveException::endOfFile, STG_E_READFAULT);
    size_t bytes = n * sizeof(double);
    // Checked before the first byte lands in values. When the length is unknown, a failure midway
    // leaves the array partly filled.
    CheckLeft(bytes);
    BYTE* p = reinterpret_cast<BYTE*>(values);
    while (bytes) {
        UINT part = (UINT)std::min<size_t>(bytes, 1u << 20);
        ReadRaw(p, part);
        p += part;
        bytes -= part;
    }
}

void CArchive::WriteString(const std::wstring& s)
{
    bool narrow = std::all_of(s.begin(), s.end(), [](wchar_t c) { return c < 0x80; });
    if (!narrow) {
        WriteByte(0xFF);
        WriteWord(0xFFFE);
    }
    size_t n = s.size();
    // Lengths from 0xFFFE up take the long form, as the word 0xFFFE is the wide-text mark. For
    // example, 300 ASCII characters start with FF 2C 01, and a lone U+00E9 is stored as FF FE FF
    // 01 E9 00.
    if (n < 0xFF) {
        WriteByte((BYTE)n);
    } else if (n < 0xFFFE) {
        WriteByte(0xFF);
        WriteWord((WORD)n);
    } else {
        WriteByte(0xFF);
        WriteWord(0xFFFF);
        WriteLong((DWORD)n);
    }
    if (narrow) {
        std::string bytes(s.begin(), s.end());
        WriteBytes(bytes.data(), bytes.size());
    } else {
        WriteBytes(s.data(), n * sizeof(wchar_t));
    }
}

std::wstring CArchive::ReadString()
{
    bool wide = false;
    ULONGLONG n = ReadByte();
    if (n == 0xFF) {
        n = ReadWord();
        if (n == 0xFFFE) {
            wide = true;
            n = ReadByte();
            if (n == 0xFF) {
                n = ReadWord();
                if (n == 0xFFFF)
                    n = ReadLong();
            }
        } else if (n == 0xFFFF) {
            n = ReadLong();
        }
    }
    // Computed in 64 bits, so doubling the largest 32-bit length cannot wrap.
    ULONGLONG bytes = wide ? n * 2 : n;
    // The byte count is later passed to MultiByteToWideChar as an int, and a larger one is
    // rejected before any allocation.
    if (bytes > (ULONGLONG)INT_MAX)
        OrvThrowArchiveException(COrvArchiveException::endOfFile, STG_E_READFAULT);
    std::vector<BYTE> raw = ReadBytes((size_t)bytes);
    if (wide)
        return std::wstring(reinterpret_cast<const wchar_t*>(raw.data()), (size_t)n);
    if (raw.empty())
        return std::wstring();
    // Narrow text is decoded with the system's ANSI code page, so bytes of 0x80 and above depend
    // on the machine; WriteString itself stores none in narrow form. The first call only measures
    // the result.
    int len = MultiByteToWideChar(CP_ACP, 0, reinterpret_cast<const char*>(raw.data()), (int)raw.size(), nullptr, 0);
    std::wstring out(len > 0 ? len : 0, L'\0');
    if (len > 0)
        MultiByteToWideChar(CP_ACP, 0, reinterpret_cast<const char*>(raw.data()), (int)raw.size(), &out[0], len);
    return out;
}
