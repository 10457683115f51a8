// The data object's downloads from the tests' HTTP server on 127.0.0.1
// (run from the server's folder; skipped where no server listens).
#include "data_fixture.h"

#include <objsafe.h>

#include "datafile.h"
#include "urlserver.h"

namespace {

// Saves a small grid under www, where the test server finds it, and has a data object fetch it by
// address with LoadURL. Refused and failed downloads return false and must leave the object's
// values as they were. SetUp writes the file before each test and skips the test when no server
// answers.
class DataUrl : public DataFixture {
protected:
    void SetUp() override
    {
        DataFixture::SetUp();
        base = ServerUrl(L"");
        if (base.empty())
            GTEST_SKIP() << "no test server listens here";
        CreateDirectoryA("www", nullptr);
        Orv3dData* set = Orv3dMakeGridData(2, 3, ORV_DATA_HOLE, 0.5, 1.0, 0.0, 0.0, 1);
        // The nodes run 1 2 3 in the first row and 4 5 6 in the second, so the 1-based value (2,
        // 1) is 1 * 3 + 0 + 1 = 4.
        for (int r = 0; r < 2; ++r) {
            for (int c = 0; c < 3; ++c)
                set->grid.values[r][c] = r * 3 + c + 1;
        }
        char message[ORV3D_FILE_MESSAGE_SIZE] = {};
        ASSERT_TRUE(Orv3dWriteData(set, "www\\data-url.dat", message)) << message;
        Orv3dFreeData(set, 1);
    }
    std::wstring base;
};

}  // namespace

TEST_F(DataUrl, TheGridFileLoadsAndFailuresKeepTheData)
{
    CData* d = Bind();
    EXPECT_TRUE(d->LoadURL(base + L"/data-url.dat"));
    EXPECT_EQ(d->GetRowCount(), 2);
    EXPECT_EQ(d->GetColumnCount(), 3);
    EXPECT_EQ(d->GetDataValue(2, 1), 4.0);
    EXPECT_EQ(Shown(), d->GetOwnEngineData());
    // The file holds 1 at this node, so reading 9 after each failure shows that the object was
    // neither reloaded nor emptied.
    d->SetDataValue(1, 1, 9.0);
    for (const std::wstring& url : { base + L"/no-such-data.dat", std::wstring(), std::wstring(L"http://127.0.0.1:1/a") }) {
        EXPECT_FALSE(d->LoadURL(url));
        EXPECT_EQ(d->GetDataValue(1, 1), 9.0);
    }
}

TEST_F(DataUrl, MarkedSafeTakesOnlyWebAddresses)
{
    CData* d = Bind();
    IObjectSafety* safety = nullptr;
    ASSERT_EQ(d->ExternalQueryInterface(IID_IObjectSafety, reinterpret_cast<void**>(&safety)), S_OK);
    safety->SetInterfaceSafetyOptions(IID_IDispatch, INTERFACESAFE_FOR_UNTRUSTED_CALLER,
                                      INTERFACESAFE_FOR_UNTRUSTED_CALLER);
    safety->Release();
    wchar_t here[MAX_PATH] = {};
    // This is the file SetUp wrote, so the refusal comes from the kind of address and not from a
    // missing file.
    GetFullPathNameW(L"www\\data-url.dat", MAX_PATH, here, nullptr);
    EXPECT_FALSE(d->LoadURL(std::wstring(L"file:///") + here));
    EXPECT_FALSE(d->LoadURL(L"\\\\127.0.0.1\\share\\data-url.dat"));
    EXPECT_EQ(d->GetRowCount(), 0);
    EXPECT_TRUE(d->LoadURL(base + L"/data-url.dat"));
    EXPECT_EQ(d->GetRowCount(), 2);
}
