/* The time limits of a download: a server that redirects to itself, one
 * that takes the request and never answers, one that sends a byte now and
 * then, and redirects to what is no web address, each fail within their
 * bound, straight through the download and through the control's LoadURL
 * and DataPath. */
#include "controls_fixture.h"

#include "classlib/archive.h"
#include "control/urlfetch.h"
#include "urlserver.h"

namespace {

/* The limits of every download, shortened for a test and put back after. */
class ShortLimits {
public:
    explicit ShortLimits(DWORD totalMs) : m_saved(OrvDownloadLimits()) { OrvDownloadLimits().totalMs = totalMs; }
    ~ShortLimits() { OrvDownloadLimits() = m_saved; }

private:
    OrvUrlLimits m_saved;
};

struct Slow {
    const char* what;
    const wchar_t* path;
    OrvFetchStatus status;
    DWORD boundMs; /* the time the failure must come within */
};

/* The limits as they stand: 10 s to connect and for each wait, 5 redirects;
 * the whole transfer cut to 3 s for the trickle. */
const Slow kSlow[] = {
    { "redirects to itself", L"/loop", ORV_FETCH_REDIRECTS, 5000 },
    { "redirects to a file", L"/to-file", ORV_FETCH_REDIRECTS, 5000 },
    { "never answers", L"/silent", ORV_FETCH_TIMED_OUT, 16000 },
    { "sends a byte every half second", L"/trickle", ORV_FETCH_TIMED_OUT, 3000 + 5000 },
};

const DWORD kTrickleTotalMs = 3000;

class UrlLimits : public ControlsTest {
protected:
    void SetUp() override
    {
        ControlsTest::SetUp();
        base = ServerUrl(L"");
        ASSERT_FALSE(base.empty()) << "the test server is not listening";
    }
    std::wstring base;
};

TEST_F(UrlLimits, DefaultsBoundEveryWait)
{
    const OrvUrlLimits& l = OrvDownloadLimits();
    EXPECT_EQ(l.connectMs, 10000u);
    EXPECT_EQ(l.waitMs, 10000u);
    EXPECT_EQ(l.redirects, 5);
    EXPECT_GT(l.totalMs, 0u);
    EXPECT_LE(l.totalMs, 120000u);
}

TEST_F(UrlLimits, EachSlowServerFailsWithinItsBound)
{
    ShortLimits limits(kTrickleTotalMs);
    for (const Slow& s : kSlow) {
        SCOPED_TRACE(s.what);
        CMemFile into;
        const DWORD start = GetTickCount();
        OrvFetchResult r = OrvFetchUrl(base + s.path, into, [](const BYTE*, size_t) { return true; });
        const DWORD took = GetTickCount() - start;
        EXPECT_EQ(r.status, s.status);
        EXPECT_EQ(r.bytes, 0u);
        EXPECT_LT(took, s.boundMs);
    }
    /* https to the plain port: the handshake gets no answer it can use. */
    std::wstring secure = L"https" + base.substr(4) + L"/target.tq3";
    CMemFile into;
    const DWORD start = GetTickCount();
    OrvFetchResult r = OrvFetchUrl(secure, into, [](const BYTE*, size_t) { return true; });
    EXPECT_NE(r.status, ORV_FETCH_OK);
    EXPECT_EQ(into.GetLength(), 0u);
    EXPECT_LT(GetTickCount() - start, 16000u);
}

TEST_F(UrlLimits, AFewRedirectsAreFollowed)
{
    std::vector<BYTE> chart = { 0, 0, 8, 0, 7, 0, 11 };
    for (char c : std::string("Wv_CHART.3D"))
        chart.push_back((BYTE)c);
    chart.resize(100, 0);
    ASSERT_TRUE(Publish("target.tq3", chart));
    /* The server's file handler answers a folder without its slash with a
     * redirect to the folder: one redirect, then a listing. */
    CreateDirectoryA("www\\folder", nullptr);
    CMemFile into;
    OrvFetchResult r = OrvFetchUrl(base + L"/folder", into, [](const BYTE*, size_t) { return true; });
    EXPECT_EQ(r.status, ORV_FETCH_OK);
    EXPECT_GT(r.bytes, 0u);
    CMemFile direct;
    EXPECT_EQ(OrvFetchUrl(base + L"/target.tq3", direct, [](const BYTE*, size_t) { return true; }).status,
              ORV_FETCH_OK);
}

TEST_F(UrlLimits, LoadUrlAndDataPathFailCleanlyPastTheLimits)
{
    ShortLimits limits(kTrickleTotalMs);
    for (const Slow& s : kSlow) {
        SCOPED_TRACE(s.what);
        COrv3dCtrl* c = NewControl();
        c->SetPropertyPageHelpfile(L"kept.hlp");
        DWORD start = GetTickCount();
        EXPECT_FALSE(c->LoadURL(base + s.path));
        EXPECT_LT(GetTickCount() - start, s.boundMs);
        EXPECT_EQ(c->GetPropertyPageHelpfile(), L"kept.hlp");
        EXPECT_FALSE(c->IsUrlLoadBusy());
        EXPECT_FALSE(c->GetIsBatched());
        start = GetTickCount();
        c->SetDataPath(base + s.path);
        EXPECT_LT(GetTickCount() - start, s.boundMs);
        EXPECT_EQ(c->GetDataPath(), L"");
    }
    /* At run time outside a page the failures are silent. */
    EXPECT_TRUE(RecordedBoxes().empty());
}

}  // namespace
