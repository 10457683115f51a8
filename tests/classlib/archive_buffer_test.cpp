// The archive's buffer: values pass to the file a buffer at a time, not one
// call per value, over memory blocks, disk files and COM streams alike; a
// loading archive gives back the bytes it read ahead, so what follows the
// archive in its file is read where it starts; and every check of what is
// left counts the bytes already in the buffer.
#include <gtest/gtest.h>
#include <windows.h>
#include <ole2.h>

#include "classlib/archive.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Com {
    Com() { CoInitialize(nullptr); }
    ~Com() { CoUninitialize(); }
};

/* A memory block that counts the calls made on it. */
class CountingFile : public CMemFile {
public:
    using CMemFile::CMemFile;
    UINT Read(void* buffer, UINT n) override
    {
        ++reads;
        return CMemFile::Read(buffer, n);
    }
    void Write(const void* buffer, UINT n) override
    {
        ++writes;
        CMemFile::Write(buffer, n);
    }
    int reads = 0;
    int writes = 0;
};

/* A COM stream over a global memory block that counts its reads and writes. */
class CountingStream : public IStream {
public:
    CountingStream() { CreateStreamOnHGlobal(nullptr, TRUE, &m_inner); }
    ~CountingStream() { m_inner->Release(); }
    STDMETHODIMP QueryInterface(REFIID iid, void** out) override
    {
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, IID_IStream) || IsEqualIID(iid, IID_ISequentialStream)) {
            *out = this;
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++m_refs; }
    STDMETHODIMP_(ULONG) Release() override { return --m_refs; } /* lives on the test's stack */
    STDMETHODIMP Read(void* pv, ULONG cb, ULONG* got) override
    {
        ++reads;
        return m_inner->Read(pv, cb, got);
    }
    STDMETHODIMP Write(const void* pv, ULONG cb, ULONG* put) override
    {
        ++writes;
        return m_inner->Write(pv, cb, put);
    }
    STDMETHODIMP Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* pos) override
    {
        return m_inner->Seek(move, origin, pos);
    }
    STDMETHODIMP SetSize(ULARGE_INTEGER size) override { return m_inner->SetSize(size); }
    STDMETHODIMP CopyTo(IStream* to, ULARGE_INTEGER cb, ULARGE_INTEGER* r, ULARGE_INTEGER* w) override
    {
        return m_inner->CopyTo(to, cb, r, w);
    }
    STDMETHODIMP Commit(DWORD flags) override { return m_inner->Commit(flags); }
    STDMETHODIMP Revert() override { return m_inner->Revert(); }
    STDMETHODIMP LockRegion(ULARGE_INTEGER o, ULARGE_INTEGER cb, DWORD t) override
    {
        return m_inner->LockRegion(o, cb, t);
    }
    STDMETHODIMP UnlockRegion(ULARGE_INTEGER o, ULARGE_INTEGER cb, DWORD t) override
    {
        return m_inner->UnlockRegion(o, cb, t);
    }
    STDMETHODIMP Stat(STATSTG* st, DWORD flags) override { return m_inner->Stat(st, flags); }
    STDMETHODIMP Clone(IStream** out) override { return m_inner->Clone(out); }

    void Rewind()
    {
        LARGE_INTEGER zero = {};
        m_inner->Seek(zero, STREAM_SEEK_SET, nullptr);
    }
    ULONGLONG Position()
    {
        LARGE_INTEGER zero = {};
        ULARGE_INTEGER pos = {};
        m_inner->Seek(zero, STREAM_SEEK_CUR, &pos);
        return pos.QuadPart;
    }
    ULONGLONG Size()
    {
        STATSTG st = {};
        m_inner->Stat(&st, STATFLAG_NONAME);
        return st.cbSize.QuadPart;
    }
    int reads = 0;
    int writes = 0;

private:
    IStream* m_inner = nullptr;
    ULONG m_refs = 1;
};

const UINT kBuffer = 4096;
const int kValues = 20000;

/* A mix of every value kind, many small ones: kValues rounds. */
void WriteMix(CArchive& ar)
{
    for (int i = 0; i < kValues; ++i) {
        ar.WriteByte((BYTE)i);
        ar.WriteWord((WORD)(i * 3));
        ar.WriteLong((DWORD)i * 7u);
        ar.WriteDouble(i / 3.0);
        if (i % 100 == 0)
            ar.WriteString(i % 200 ? L"text \u00e9" : std::wstring(300, L'a' + i % 26));
    }
}

void ReadMix(CArchive& ar)
{
    for (int i = 0; i < kValues; ++i) {
        ASSERT_EQ(ar.ReadByte(), (BYTE)i);
        ASSERT_EQ(ar.ReadWord(), (WORD)(i * 3));
        ASSERT_EQ(ar.ReadLong(), (DWORD)i * 7u);
        ASSERT_EQ(ar.ReadDouble(), i / 3.0);
        if (i % 100 == 0)
            ASSERT_EQ(ar.ReadString(), i % 200 ? L"text \u00e9" : std::wstring(300, L'a' + i % 26));
    }
}

std::wstring TempPath(const wchar_t* name)
{
    wchar_t dir[MAX_PATH];
    GetTempPathW(MAX_PATH, dir);
    return std::wstring(dir) + name;
}

/* ---- calls per buffer ---- */

TEST(ArchiveBuffer, WritesAndReadsGoToTheFileABufferAtATime)
{
    CountingFile file;
    {
        CArchive ar(&file, CArchive::store, kBuffer);
        WriteMix(ar);
        ar.Close();
    }
    const size_t size = file.GetLength();
    ASSERT_GT(size, 10u * kBuffer);
    EXPECT_LE(file.writes, (int)(size / kBuffer) + 1) << size << " bytes";

    file.SeekToBegin();
    CArchive ar(&file, CArchive::load, kBuffer);
    ReadMix(ar);
    ar.Close();
    EXPECT_LE(file.reads, (int)(size / kBuffer) + 2);
    EXPECT_EQ(file.Remaining(), 0u);
}

TEST(ArchiveBuffer, AStreamSeesOneWritePerBuffer)
{
    Com com;
    CountingStream stream;
    {
        COrvStreamFile file(&stream);
        CArchive ar(&file, CArchive::store, kBuffer);
        WriteMix(ar);
        ar.Close();
    }
    const ULONGLONG size = stream.Size();
    EXPECT_LE(stream.writes, (int)(size / kBuffer) + 1) << size << " bytes";
    stream.Rewind();
    COrvStreamFile file(&stream);
    CArchive ar(&file, CArchive::load, kBuffer);
    ReadMix(ar);
    ar.Close();
    EXPECT_LE(stream.reads, (int)(size / kBuffer) + 2);
    EXPECT_EQ(stream.Position(), size);
}

TEST(ArchiveBuffer, ALongRunOfDoublesIsOneBlock)
{
    std::vector<double> values(100000);
    for (size_t i = 0; i < values.size(); ++i)
        values[i] = std::ldexp(1.0 + (double)i, -(int)(i % 1000));
    CountingFile file;
    {
        CArchive ar(&file, CArchive::store, kBuffer);
        ar.WriteLong(7);
        ar.WriteDoubles(values.data(), values.size());
        ar.WriteLong(9);
        ar.Close();
    }
    EXPECT_LE(file.writes, 4);
    ASSERT_EQ(file.GetLength(), 8 + values.size() * 8);

    /* The same bytes as one value at a time. */
    CMemFile single;
    {
        CArchive ar(&single, CArchive::store, kBuffer);
        ar.WriteLong(7);
        for (double v : values)
            ar.WriteDouble(v);
        ar.WriteLong(9);
    }
    ASSERT_EQ(single.GetLength(), file.GetLength());
    EXPECT_EQ(memcmp(single.Data(), file.Data(), file.GetLength()), 0);

    file.SeekToBegin();
    CArchive ar(&file, CArchive::load, kBuffer);
    EXPECT_EQ(ar.ReadLong(), 7u);
    std::vector<double> back(values.size());
    ar.ReadDoubles(back.data(), back.size());
    EXPECT_EQ(back, values);
    EXPECT_EQ(ar.ReadLong(), 9u);
}

/* ---- what follows the archive ---- */

struct Source {
    const char* name;
    /* Writes `body` then the marker straight to a new file; reads it back
     * with `read`, then returns the four bytes read straight from the
     * file after the archive is closed. */
    std::function<std::string(const std::function<void(CArchive&)>& body,
                               const std::function<void(CArchive&)>& read)>
        run;
};

const char kMarker[] = "MARK";

std::string AfterArchive(COrvFile& out, COrvFile& in, const std::function<void(CArchive&)>& body,
                         const std::function<void(CArchive&)>& read, const std::function<void()>& rewind)
{
    {
        CArchive ar(&out, CArchive::store, kBuffer);
        body(ar);
        ar.Close();
    }
    out.Write(kMarker, 4);
    rewind();
    {
        CArchive ar(&in, CArchive::load, kBuffer);
        read(ar);
        ar.Close();
    }
    char got[5] = {};
    UINT n = in.Read(got, 4);
    return std::string(got, n);
}

const Source kSources[] = {
    { "memory",
      [](auto& body, auto& read) {
          CMemFile file;
          return AfterArchive(file, file, body, read, [&] { file.SeekToBegin(); });
      } },
    { "disk file",
      [](auto& body, auto& read) {
          std::wstring path = TempPath(L"archive_buffer_test.bin");
          std::string got;
          {
              CFile out;
              EXPECT_TRUE(out.Open(path, CFile::modeCreate));
              CFile in;
              got = AfterArchive(out, in, body, read, [&] {
                  out.Close();
                  EXPECT_TRUE(in.Open(path, CFile::modeRead));
              });
          }
          DeleteFileW(path.c_str());
          return got;
      } },
    { "stream",
      [](auto& body, auto& read) {
          CountingStream stream;
          COrvStreamFile file(&stream);
          return AfterArchive(file, file, body, read, [&] { stream.Rewind(); });
      } },
};

TEST(ArchiveBuffer, TheBytesAfterTheArchiveAreReadWhereTheyStart)
{
    Com com;
    for (const Source& s : kSources) {
        SCOPED_TRACE(s.name);
        /* A short archive (all of it and the marker in the first buffer)
         * and a long one (the marker read ahead in a later buffer). */
        EXPECT_EQ(s.run([](CArchive& ar) { ar.WriteLong(42); }, [](CArchive& ar) { EXPECT_EQ(ar.ReadLong(), 42u); }),
                  kMarker);
        EXPECT_EQ(s.run(WriteMix, ReadMix), kMarker);
        /* An archive left without Close gives the bytes back as it goes. */
        EXPECT_EQ(s.run([](CArchive& ar) { ar.WriteString(L"abc"); },
                        [](CArchive& ar) { EXPECT_EQ(ar.ReadString(), L"abc"); }),
                  kMarker);
    }
}

/* ---- what is left ---- */

TEST(ArchiveBuffer, ALengthBeyondTheBytesLeftIsRefusedWithTheRestBuffered)
{
    /* A long, then a string that claims 100,000 characters and has 10: the
     * first read takes everything into the buffer, so the file has nothing
     * left to tell; the check must count what the buffer holds. */
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store, kBuffer);
        ar.WriteLong(5);
        ar.WriteByte(0xFF);
        ar.WriteWord(0xFFFF);
        ar.WriteLong(100000);
        ar.WriteBytes("0123456789", 10);
    }
    struct Case {
        const char* what;
        std::function<void(CArchive&)> read;
    } cases[] = {
        { "string", [](CArchive& ar) { ar.ReadString(); } },
        { "bytes", [](CArchive& ar) { ar.ReadBytes(100000); } },
        { "doubles",
          [](CArchive& ar) {
              std::vector<double> v(2);
              ar.ReadDouble();
              ar.ReadDoubles(v.data(), 100000000);
          } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        file.SeekToBegin();
        CArchive ar(&file, CArchive::load, kBuffer);
        EXPECT_EQ(ar.ReadLong(), 5u);
        if (std::string(c.what) != "string") {
            ar.ReadByte();
            ar.ReadWord();
            ar.ReadLong();
        }
        try {
            c.read(ar);
            ADD_FAILURE() << "read past the end";
        } catch (const COrvArchiveException& e) {
            EXPECT_EQ(e.m_cause, COrvArchiveException::endOfFile);
        }
    }
}

TEST(ArchiveBuffer, EveryCutOfAnArchiveIsRefused)
{
    CMemFile whole;
    {
        CArchive ar(&whole, CArchive::store, kBuffer);
        WriteMix(ar);
    }
    const size_t cuts[] = { 0, 1, 7, kBuffer - 1, kBuffer, kBuffer + 1, whole.GetLength() / 2, whole.GetLength() - 1 };
    for (size_t cut : cuts) {
        SCOPED_TRACE(cut);
        CMemFile part(whole.Data(), cut);
        CArchive ar(&part, CArchive::load, kBuffer);
        EXPECT_THROW(ReadMix(ar), COrvArchiveException);
    }
}

TEST(ArchiveBuffer, AStoreAbandonedByAnExceptionWritesNothingMore)
{
    CountingFile file;
    try {
        CArchive ar(&file, CArchive::store, kBuffer);
        ar.WriteLong(1);
        throw std::runtime_error("abandoned");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(file.writes, 0);
    EXPECT_EQ(file.GetLength(), 0u);
}

}  // namespace
