/* Downloads handed to a file reader: the temporary "wys" file holds the
 * bytes while the reader runs and is gone afterwards, whatever happened. */
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "control/urltempfile.h"
#include "urlserver.h"

namespace {

bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

class UrlRead : public ::testing::Test {
protected:
    void SetUp() override
    {
        base = ServerUrl(L"");
        ASSERT_FALSE(base.empty()) << "the test server is not listening";
    }
    /* The scratch file that the read made is gone again. */
    void ExpectNoScratchLeft(const OrvUrlReadResult& r)
    {
        if (!r.scratch.empty()) {
            EXPECT_FALSE(Exists(r.scratch));
        }
        if (!seen.empty()) {
            EXPECT_FALSE(Exists(seen));
        }
    }
    /* A reader that keeps the file's name and its bytes. */
    OrvFileReader Keeper(bool answer)
    {
        return [this, answer](const std::wstring& path) {
            seen = path;
            std::ifstream in(std::string(path.begin(), path.end()), std::ios::binary);
            content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            return answer;
        };
    }
    std::wstring base;
    std::wstring seen;
    std::string content;
};

}  // namespace

TEST_F(UrlRead, ReaderSeesTheBytesInAWysFileThatGoesAfterwards)
{
    std::vector<BYTE> bytes(5000);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = (BYTE)(i * 13);
    ASSERT_TRUE(Publish("scratch.dat", bytes));
    for (bool answer : { true, false }) {
        SCOPED_TRACE(answer);
        OrvUrlReadResult r = OrvReadFromUrl(base + L"/scratch.dat", true, Keeper(answer));
        EXPECT_EQ(r.status, ORV_URLREAD_OK);
        EXPECT_EQ(r.result, answer);
        ASSERT_EQ(content.size(), bytes.size());
        EXPECT_EQ(0, memcmp(content.data(), bytes.data(), bytes.size()));
        size_t slash = seen.find_last_of(L"\\/");
        EXPECT_EQ(seen.substr(slash + 1, 3), L"wys");
        EXPECT_EQ(r.scratch, seen);
        ExpectNoScratchLeft(r);
    }
}

TEST_F(UrlRead, FailuresNeverReachTheReaderAndLeaveNoFile)
{
    struct Case {
        const char* what;
        std::wstring url;
        bool webOnly;
        ULONGLONG limit;
        OrvUrlReadStatus status;
    };
    ASSERT_TRUE(Publish("big.dat", std::vector<BYTE>(3000, 'x')));
    const Case cases[] = {
        { "empty", L"", false, ORV_URL_LIMIT, ORV_URLREAD_EMPTY },
        { "not found", base + L"/nothing-here.dat", true, ORV_URL_LIMIT, ORV_URLREAD_FETCH },
        { "file when safe", L"file:///c:/windows/win.ini", true, ORV_URL_LIMIT, ORV_URLREAD_REFUSED },
        { "unc when safe", L"\\\\127.0.0.1\\share\\a.dat", true, ORV_URL_LIMIT, ORV_URLREAD_REFUSED },
        { "drive when safe", L"c:\\windows\\win.ini", true, ORV_URL_LIMIT, ORV_URLREAD_REFUSED },
        { "over the limit", base + L"/big.dat", true, 2999, ORV_URLREAD_FETCH },
        { "nobody listens", L"http://127.0.0.1:1/a.dat", true, ORV_URL_LIMIT, ORV_URLREAD_FETCH },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bool called = false;
        OrvUrlReadResult r = OrvReadFromUrl(c.url, c.webOnly, [&](const std::wstring&) {
            called = true;
            return true;
        }, c.limit);
        EXPECT_EQ(r.status, c.status);
        EXPECT_FALSE(r.result);
        EXPECT_FALSE(called);
        /* Only downloads that were tried made a file. */
        EXPECT_EQ(r.scratch.empty(), c.status == ORV_URLREAD_EMPTY || c.status == ORV_URLREAD_REFUSED);
        ExpectNoScratchLeft(r);
    }
    EXPECT_EQ(OrvReadFromUrl(base + L"/nothing-here.dat", false, nullptr).fetch, ORV_FETCH_HTTP_ERROR);
}

TEST_F(UrlRead, ReaderThatThrowsStillLosesTheFile)
{
    ASSERT_TRUE(Publish("throw.dat", std::vector<BYTE>(10, 'y')));
    EXPECT_THROW(OrvReadFromUrl(base + L"/throw.dat", true,
                                [&](const std::wstring& path) -> bool {
                                    seen = path;
                                    throw std::runtime_error("reader failed");
                                }),
                 std::runtime_error);
    ASSERT_FALSE(seen.empty());
    ExpectNoScratchLeft(OrvUrlReadResult());
}
