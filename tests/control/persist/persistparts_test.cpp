/* The pieces of the chart's persistence that stand alone: the header test,
 * the "ControlProperties" framing, the frame of a chart exchange, the disk
 * files and the bounded download. */
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "control/chartform.h"
#include "control/diskfiles.h"
#include "control/loadscope.h"
#include "control/urlfetch.h"
#include "fake_control.h"
#include "urlserver.h"

namespace {

// Builds small archives, blobs and files in memory or on disk and checks the persistence helpers
// against them one at a time. Tables of cases feed the header test, the blob framing and the load
// scope, with a fake control standing in for the chart's host. The disk tests share one target
// path per test, cleared before and after. The download tests publish files on the local test
// server and fetch them with the same header test as the filter, so the byte builders here serve
// both groups.
const std::wstring kId = L"Wv_CHART.3D";

/* The head of an archive: version 8.0, revision 7, then the identity. */
std::vector<BYTE> NarrowHead(const std::string& id, size_t padTo)
{
    // Six bytes of version and revision, a length byte, then the text: for the 11 characters of
    // "Wv_CHART.3D" the head is 7 + 11 = 18 bytes. The length is a single byte, so an identity
    // must stay under 256 characters.
    std::vector<BYTE> v = { 0, 0, 8, 0, 7, 0, (BYTE)id.size() };
    for (char c : id)
        v.push_back((BYTE)c);
    // Padding only lengthens. A padTo below the head's own size leaves the head whole, which is
    // why the truncated cases go through Cut instead.
    if (v.size() < padTo)
        v.resize(padTo, 0);
    return v;
}

// The two-byte form of the same head: the mark FF FE FF comes before the length, and the length
// counts characters, not bytes. "Wv_CHART.3D" therefore takes 10 + 2 * 11 = 32 bytes. `high` fills
// the upper byte of each character, to show whether the header test looks at it.
std::vector<BYTE> WideHead(const std::string& id, size_t padTo, BYTE high = 0)
{
    std::vector<BYTE> v = { 0, 0, 8, 0, 7, 0, 0xFF, 0xFE, 0xFF, (BYTE)id.size() };
    for (char c : id) {
        v.push_back((BYTE)c);
        v.push_back(high);
    }
    if (v.size() < padTo)
        v.resize(padTo, 0);
    return v;
}

std::vector<BYTE> Cut(std::vector<BYTE> v, size_t n)
{
    // The vector came in by value, so the caller's bytes stay whole. An n above the size would pad
    // with zeros rather than cut.
    v.resize(n);
    return v;
}

std::vector<BYTE> ReadAll(const std::string& path)
{
    // Binary mode keeps CR LF and 0x1A as they are on disk. A file that cannot be opened reads as
    // an empty vector, so an empty result alone does not prove that the file exists.
    std::ifstream in(path, std::ios::binary);
    return std::vector<BYTE>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool WriteAll(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return (bool)out;
}

}  // namespace

/* ---- header test ------------------------------------------------------- */

TEST(ChartHeader, PassesOnlyTheFormsItCompares)
{
    struct Case {
        const char* what;
        std::vector<BYTE> bytes;
        bool passes;
    };
    std::vector<BYTE> wrongByte = NarrowHead("Wv_CHART.3D", 2048);
    // Index 12 is 7 bytes of head plus 5, the 'A' of "CHART"; flipping 0x20 makes it 'a'. The
    // identity must therefore match in case as well.
    wrongByte[12] ^= 0x20;
    std::vector<BYTE> badMark = WideHead("Wv_CHART.3D", 64);
    // Index 7 is the middle byte of the FF FE FF mark; the identity behind it is still right, so
    // only the mark can fail this case.
    badMark[7] = 0xFD;
    // The sizes sit on both sides of each threshold. A single-byte head needs 23 bytes although
    // its identity ends at 18, so 22 fails; a wide head needs all 32, so 31 fails with half of the
    // last character gone. The longer identity matches in its first 11 characters and differs in
    // the length byte, 12 for 11, and in what follows.
    const Case cases[] = {
        { "long single-byte", NarrowHead("Wv_CHART.3D", 2048), true },
        { "single-byte, 23 bytes", NarrowHead("Wv_CHART.3D", 23), true },
        { "exactly 22 bytes", Cut(NarrowHead("Wv_CHART.3D", 2048), 22), false },
        { "the identity alone", Cut(NarrowHead("Wv_CHART.3D", 2048), 18), false },
        { "nothing", {}, false },
        { "a wrong byte", wrongByte, false },
        { "a foreign identity", NarrowHead("Xy_CHART.3D", 2048), false },
        { "a longer identity", NarrowHead("Wv_CHART.3DX", 2048), false },
        { "wide", WideHead("Wv_CHART.3D", 2048), true },
        { "wide, 32 bytes", WideHead("Wv_CHART.3D", 32), true },
        { "wide, high bytes set", WideHead("Wv_CHART.3D", 64, 0x12), true },
        { "wide, 31 bytes (the last character cut)", Cut(WideHead("Wv_CHART.3D", 64), 31), false },
        { "wide, 23 bytes", Cut(WideHead("Wv_CHART.3D", 64), 23), false },
        { "wide, a foreign identity", WideHead("Wv_CHART.3E", 64), false },
        { "wide, a wrong mark", badMark, false },
        { "an HTML page", std::vector<BYTE>(64, '<'), false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(OrvLooksLikeChart(c.bytes.data(), c.bytes.size(), kId), c.passes);
    }
}

TEST(ChartHeader, IdentityComesFromTheStringTable)
{
    EXPECT_EQ(OrvChartIdentity(), kId);
}

/* ---- "ControlProperties" framing ---------------------------------------- */

TEST(ChartBlob, FramingCountsTheArchiveAhead)
{
    // Five archive bytes give a blob of 4 + 5 = 9, and the count word holds 5: it does not include
    // itself.
    const BYTE archive[] = { 1, 2, 3, 4, 5 };
    std::vector<BYTE> blob = OrvFrameChartBlob(archive, sizeof archive);
    ASSERT_EQ(blob.size(), 9u);
    DWORD count;
    memcpy(&count, blob.data(), 4);
    EXPECT_EQ(count, blob.size() - 4);
    EXPECT_EQ(0, memcmp(blob.data() + 4, archive, sizeof archive));
    // An empty archive still gets its count word, so the smallest blob is four zero bytes and not
    // an empty vector.
    EXPECT_EQ(OrvFrameChartBlob(nullptr, 0), std::vector<BYTE>(4, 0));
}

TEST(ChartBlob, SpanIsCheckedAgainstWhatFollows)
{
    auto blobOf = [](DWORD count, size_t total) {
        // The filler is not zero, so a count read from the wrong place would not pass for an empty
        // archive. With fewer than four bytes there is no room for the count and it is left out.
        std::vector<BYTE> b(total, 0xAB);
        if (total >= 4)
            memcpy(b.data(), &count, 4);
        return b;
    };
    struct Case {
        const char* what;
        std::vector<BYTE> blob;
        bool oldForm;
        bool ok;
        size_t offset, size;
    };
    // The archive starts after the 4-byte count, or in the old form after 20 more bytes, at 24. So
    // a count of 10 needs 14 or 34 bytes in all. Bytes left over behind the archive are allowed; a
    // count of 11 in the same room is not. 0xFFFFFFF0 would be -16 as a signed number and must not
    // slip under the size that way.
    const Case cases[] = {
        { "exact", blobOf(10, 14), false, true, 4, 10 },
        { "shorter than the bytes there", blobOf(6, 14), false, true, 4, 6 },
        { "empty archive", blobOf(0, 4), false, true, 4, 0 },
        { "old form", blobOf(10, 34), true, true, 24, 10 },
        { "count past the end", blobOf(11, 14), false, false, 0, 0 },
        { "oversized count", blobOf(0xFFFFFFF0u, 14), false, false, 0, 0 },
        { "three bytes", blobOf(0, 3), false, false, 0, 0 },
        { "nothing", {}, false, false, 0, 0 },
        { "old form without its 20 bytes", blobOf(10, 14), true, false, 0, 0 },
        { "old form, count past the end", blobOf(11, 34), true, false, 0, 0 },
        { "old form, the count word alone", blobOf(0, 4), true, false, 0, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.ok) {
            OrvBlobSpan span = OrvChartInBlob(c.blob, c.oldForm);
            EXPECT_EQ(span.offset, c.offset);
            EXPECT_EQ(span.size, c.size);
        } else {
            // The cause has to be looked at as well as the type, hence the handler written out. An
            // exception of another type is not caught here and fails the test.
            try {
                OrvChartInBlob(c.blob, c.oldForm);
                ADD_FAILURE() << "no exception";
            } catch (const COrvArchiveException& e) {
                EXPECT_EQ(e.m_cause, COrvArchiveException::endOfFile);
            }
        }
    }
}

/* ---- the frame of a chart exchange --------------------------------------- */

TEST(ChartLoadScope, LoadBatchesAndEndsAsItFound)
{
    struct Case {
        const char* what;
        bool batchedBefore;
        bool loading;
        std::vector<std::string> calls;
    };
    // Only a load that found the control unbatched turns batching on and off again. One that found
    // it batched leaves that state alone and asks for a Refresh instead, and a save calls nothing
    // on the control.
    const Case cases[] = {
        { "load, not batched", false, true, { "SetIsBatched(1)", "SetIsBatched(0)" } },
        { "load, batched", true, true, { "Refresh" } },
        { "save, not batched", false, false, {} },
        { "save, batched", true, false, {} },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeControl control;
        // REPAINT off is what the control reports as batched. It is set on the chart itself, not
        // through the control, so that the setup adds nothing to the recorded calls.
        Orv3dSetValues(control.chart, (int)REPAINT, c.batchedBefore ? 0 : 1, 0);
        // Starting at 2 shows that the scope adds one and takes one away; a scope that set the
        // count to 1 and back to 0 would fail.
        long nesting = 2;
        {
            COrvChartLoadScope scope(control, nesting, c.loading);
            EXPECT_EQ(nesting, 3);
            EXPECT_EQ(control.GetIsBatched() != FALSE, c.loading || c.batchedBefore);
            // Finish is the way out of an exchange that succeeded. The destructor still runs at
            // the closing brace, and the two together must lower the count once only: 3 back to 2.
            scope.Finish();
        }
        EXPECT_EQ(nesting, 2);
        EXPECT_EQ(control.GetIsBatched() != FALSE, c.batchedBefore);
        EXPECT_EQ(control.calls, c.calls);
    }
}

// Neither scope reaches Finish, so the destructors alone must restore the state while the
// exception passes through them. The inner scope finds the control already batched by the outer
// one; only the outer one knows the state from before, and it is destroyed last.
TEST(ChartLoadScope, AnyExceptionGivesBackNestingAndBatching)
{
    struct Case {
        const char* what;
        void (*raise)();
    };
    const Case cases[] = {
        { "archive", [] { OrvThrowArchiveException(COrvArchiveException::badSchema); } },
        { "COM", [] { OrvThrowComException(E_FAIL); } },
        { "memory", [] { OrvThrowMemoryException(); } },
        { "file", [] { OrvThrowArchiveException(COrvArchiveException::genericException, STG_E_READFAULT); } },
        { "standard", [] { throw std::bad_alloc(); } },
    };
    for (const Case& c : cases) {
        for (bool batchedBefore : { false, true }) {
            SCOPED_TRACE(std::string(c.what) + (batchedBefore ? ", batched" : ", not batched"));
            FakeControl control;
            Orv3dSetValues(control.chart, (int)REPAINT, batchedBefore ? 0 : 1, 0);
            long nesting = 0;
            bool rethrown = false;
            try {
                COrvChartLoadScope outer(control, nesting, true);
                COrvChartLoadScope inner(control, nesting, true);
                EXPECT_EQ(nesting, 2);
                c.raise();
            } catch (...) {
                // Shows that the exception left both scopes; a destructor cannot swallow it, but a
                // raise() that returned would leave this false.
                rethrown = true;
            }
            EXPECT_TRUE(rethrown);
            EXPECT_EQ(nesting, 0);
            EXPECT_EQ(control.GetIsBatched() != FALSE, batchedBefore);
        }
    }
}

/* ---- disk files ------------------------------------------------------- */

class DiskFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        CreateDirectoryA("files", nullptr);
        target = "files\\" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".bin";
        // DeleteFile refuses a read-only file, and an interrupted run may have left one, so the
        // attribute is cleared first. Both calls simply fail when there is no file, and the
        // results are ignored.
        SetFileAttributesA(target.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(target.c_str());
    }
    void TearDown() override
    {
        SetFileAttributesA(target.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(target.c_str());
    }
    // Widens character by character, which is right only for ASCII; the paths used here are.
    static std::wstring W(const std::string& s) { return std::wstring(s.begin(), s.end()); }
    static bool Exists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }
    std::string target;
};

TEST_F(DiskFiles, BesideFileReplacesOnlyOnCommit)
{
    ASSERT_TRUE(WriteAll(target, "old contents"));
    {
        COrvBesideFile f;
        ASSERT_TRUE(f.Open(W(target)));
        EXPECT_EQ(f.TempName(), W(target) + L".~00");
        f.Write("new", 3);
        // The write has gone to the temporary file, so until Commit a reader of the target still
        // sees the old contents.
        EXPECT_EQ(ReadAll(target), std::vector<BYTE>({ 'o', 'l', 'd', ' ', 'c', 'o', 'n', 't', 'e', 'n', 't', 's' }));
        EXPECT_TRUE(f.Commit());
    }
    EXPECT_EQ(ReadAll(target), std::vector<BYTE>({ 'n', 'e', 'w' }));
    EXPECT_FALSE(Exists(target + ".~00"));
}

TEST_F(DiskFiles, BesideFileNeverCommittedLeavesTheOldFile)
{
    ASSERT_TRUE(WriteAll(target, "keep"));
    {
        // The object dies without a Commit, as it would when an exception cuts a save short; its
        // destructor must remove the temporary file.
        COrvBesideFile f;
        ASSERT_TRUE(f.Open(W(target)));
        f.Write("\r\n\x1a", 3);
    }
    EXPECT_EQ(ReadAll(target), std::vector<BYTE>({ 'k', 'e', 'e', 'p' }));
    EXPECT_FALSE(Exists(target + ".~00"));
}

TEST_F(DiskFiles, BesideFileWritesBytesUntranslated)
{
    // Bytes that text mode would alter: a line feed would gain a carriage return, and 0x1A can end
    // the input. The zero shows that the length given counts, not a terminator.
    const BYTE bytes[] = { '\r', '\n', 0x1A, 0, '\n', 0xFF };
    COrvBesideFile f;
    ASSERT_TRUE(f.Open(W(target)));
    f.Write(bytes, sizeof bytes);
    ASSERT_TRUE(f.Commit());
    EXPECT_EQ(ReadAll(target), std::vector<BYTE>(bytes, bytes + sizeof bytes));
}

// An empty name, a folder, a path in a folder that does not exist and a read-only file are refused
// at Open, before any data is written. The last check shows that a refusal leaves no temporary
// file beside the target.
TEST_F(DiskFiles, BesideFileRefusesWhatItMustNotReplace)
{
    COrvBesideFile f;
    EXPECT_FALSE(f.Open(L""));
    EXPECT_FALSE(f.Open(L"files"));
    EXPECT_FALSE(f.Open(L"no-such-folder\\x.tq3"));
    ASSERT_TRUE(WriteAll(target, "read-only"));
    ASSERT_TRUE(SetFileAttributesA(target.c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_FALSE(f.Open(W(target)));
    EXPECT_FALSE(Exists(target + ".~00"));
}

TEST_F(DiskFiles, BesideFileTakesTheNextFreeTemporaryName)
{
    ASSERT_TRUE(WriteAll(target + ".~00", "someone else's"));
    COrvBesideFile f;
    ASSERT_TRUE(f.Open(W(target)));
    EXPECT_EQ(f.TempName(), W(target) + L".~01");
    ASSERT_TRUE(f.Commit());
    // All 14 bytes of the other file are still there: a name in use is passed over, not
    // overwritten, and Commit removes only its own temporary file.
    EXPECT_EQ(ReadAll(target + ".~00").size(), 14u);
    // TearDown deletes only the target, so this second file has to go here.
    DeleteFileA((target + ".~00").c_str());
}

TEST_F(DiskFiles, TempFileGoesWhenClosed)
{
    // Kept outside the block, because the name is needed after the object is gone.
    std::wstring name;
    {
        COrvTempFile f;
        ASSERT_TRUE(f.Create());
        name = f.Name();
        EXPECT_NE(GetFileAttributesW(name.c_str()), INVALID_FILE_ATTRIBUTES);
        f.Write("abcdef", 6);
        // Writing leaves the position at the end; without the rewind the read would find nothing.
        f.Rewind();
        char back[6];
        EXPECT_EQ(f.Read(back, 6), 6u);
        EXPECT_EQ(std::string(back, 6), "abcdef");
        EXPECT_EQ(f.Remaining(), 0u);
    }
    EXPECT_EQ(GetFileAttributesW(name.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(DiskFiles, ReadingTakesOnlyRegularDiskFiles)
{
    ASSERT_TRUE(WriteAll(target, "data"));
    struct Case {
        std::wstring path;
        bool opens;
    };
    // NUL and CON are device names that Windows can open like files, so a successful open is not
    // enough to accept a path. "files" is the folder made by SetUp.
    const Case cases[] = { { W(target), true }, { L"files", false }, { L"NUL", false }, { L"CON", false },
                           { L"files\\missing.tq3", false }, { L"", false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path.begin(), c.path.end()));
        COrvHandleFile f;
        EXPECT_EQ(f.OpenForReading(c.path), c.opens);
        EXPECT_EQ(f.IsOpen(), c.opens);
    }
}

/* ---- download ----------------------------------------------------------- */

TEST(WebUrl, OnlyHttpAndHttps)
{
    struct Case {
        const wchar_t* url;
        bool web;
    };
    // Only the scheme with its colon decides, in either case: "Http:x" counts although no slashes
    // follow, while "httpx:" shares only the first letters. A leading space is not skipped.
    const Case cases[] = {
        { L"http://127.0.0.1/a.tq3", true }, { L"HTTPS://example.invalid/a", true }, { L"Http:x", true },
        { L"file:///c:/a.tq3", false },      { L"c:\\a.tq3", false },              { L"\\\\server\\share\\a", false },
        { L"ftp://host/a", false },          { L"httpx://host/a", false },         { L"", false },
        { L" http://host/a", false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.url, c.url + wcslen(c.url)));
        EXPECT_EQ(OrvIsWebUrl(c.url), c.web);
    }
}

class Download : public ::testing::Test {
protected:
    void SetUp() override
    {
        base = ServerUrl(L"");
        ASSERT_FALSE(base.empty()) << "the test server is not listening";
    }
    // Downloads with the real header test as the filter, so a response is kept only if it starts
    // like a chart. Tests of the size limit pass their own `limit`.
    OrvFetchResult Fetch(const std::wstring& path, CMemFile& into, ULONGLONG limit = ORV_URL_LIMIT)
    {
        return OrvFetchUrl(
            base + path, into, [](const BYTE* d, size_t n) { return OrvLooksLikeChart(d, n, kId); }, limit);
    }
    std::wstring base;
};

TEST_F(Download, KeepsEveryByteOfAChart)
{
    /* Block-sized, a little more, a little less, and a short file. */
    for (size_t size : { (size_t)ORV_URL_BLOCK * 3, (size_t)ORV_URL_BLOCK * 3 + 17, (size_t)ORV_URL_BLOCK - 1,
                         (size_t)40 }) {
        SCOPED_TRACE(size);
        std::vector<BYTE> bytes = NarrowHead("Wv_CHART.3D", size);
        // The head ends at 18 and must stay intact for the filter. Behind it the values change
        // from byte to byte (126 at 18, 133 at 19), so a byte lost or doubled where two blocks
        // meet shifts the rest and shows in the comparison.
        for (size_t i = 18; i < size; ++i)
            bytes[i] = (BYTE)(i * 7);
        std::string name = "keep" + std::to_string(size) + ".tq3";
        ASSERT_TRUE(Publish(name, bytes));
        CMemFile into;
        OrvFetchResult r = Fetch(L"/" + std::wstring(name.begin(), name.end()), into);
        EXPECT_EQ(r.status, ORV_FETCH_OK);
        EXPECT_EQ(r.bytes, size);
        // Must stop the test on a mismatch, since the memcmp below reads `size` bytes from the
        // download.
        ASSERT_EQ(into.GetLength(), size);
        EXPECT_EQ(0, memcmp(into.Data(), bytes.data(), size));
    }
}

TEST_F(Download, KeepsNothingThatFailsTheHeaderTest)
{
    ASSERT_TRUE(Publish("foreign.tq3", NarrowHead("Xy_CHART.3D", 4096)));
    // One byte short of what the header test needs, although the identity is right: a response
    // that ends early must be judged too, not kept for want of data.
    ASSERT_TRUE(Publish("short.tq3", Cut(NarrowHead("Wv_CHART.3D", 64), 22)));
    for (const wchar_t* path : { L"/foreign.tq3", L"/short.tq3" }) {
        SCOPED_TRACE(std::string(path, path + wcslen(path)));
        CMemFile into;
        OrvFetchResult r = Fetch(path, into);
        EXPECT_EQ(r.status, ORV_FETCH_NOT_A_CHART);
        EXPECT_EQ(into.GetLength(), 0u);
    }
}

/* Counts what is written and keeps nothing. */
TEST_F(Download, ErrorStatusKeepsNothing)
{
    CMemFile into;
    OrvFetchResult r = Fetch(L"/missing.tq3", into);
    // The error status is reported as such, not as ORV_FETCH_NOT_A_CHART, whatever page the server
    // sends along with it.
    EXPECT_EQ(r.status, ORV_FETCH_HTTP_ERROR);
    EXPECT_EQ(into.GetLength(), 0u);
}

// Stands in for a memory file where a response runs up to the full limit: it only adds up the
// sizes, so the test needs no memory for the data.
class CountingFile : public COrvFile {
public:
    UINT Read(void*, UINT) override { return 0; }
    void Write(const void*, UINT n) override { written += n; }
    ULONGLONG written = 0;
};

TEST_F(Download, EndlessResponseStopsAtTheLimit)
{
    CountingFile into;
    OrvFetchResult r = OrvFetchUrl(base + L"/endless", into,
                                   [](const BYTE* d, size_t n) { return OrvLooksLikeChart(d, n, kId); });
    EXPECT_EQ(r.status, ORV_FETCH_TOO_LARGE);
    // The result reports no bytes for a failed download, even though blocks had already been
    // handed to the file.
    EXPECT_EQ(r.bytes, 0u);
    /* Nothing past the limit was ever written. */
    EXPECT_LE(into.written, ORV_URL_LIMIT);
    // Less than one block short of the limit: the download went on as far as it was allowed and
    // did not give up early.
    EXPECT_GT(into.written, ORV_URL_LIMIT - ORV_URL_BLOCK);
}

// The limit is inclusive: 5000 bytes pass a limit of 5000 and fail one of 4999.
TEST_F(Download, SmallerLimitHolds)
{
    ASSERT_TRUE(Publish("limit.tq3", NarrowHead("Wv_CHART.3D", 5000)));
    CMemFile exact, under;
    EXPECT_EQ(Fetch(L"/limit.tq3", exact, 5000).status, ORV_FETCH_OK);
    EXPECT_EQ(Fetch(L"/limit.tq3", under, 4999).status, ORV_FETCH_TOO_LARGE);
}

TEST(DownloadFailure, UnreachableServerGivesTheSystemsMessage)
{
    /* Port 1: nobody listens there. */
    CMemFile into;
    // The filter accepts everything, so the failure can only come from the connection.
    OrvFetchResult r = OrvFetchUrl(L"http://127.0.0.1:1/a.tq3", into, [](const BYTE*, size_t) { return true; });
    EXPECT_EQ(r.status, ORV_FETCH_NOT_OPENED);
    EXPECT_FALSE(r.error.empty());
    // The message text is bounded as well, at 2048 characters.
    EXPECT_LE(r.error.size(), 2048u);
    EXPECT_EQ(into.GetLength(), 0u);
}
