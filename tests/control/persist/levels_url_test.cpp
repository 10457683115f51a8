/* Contour levels downloaded from the test server: the levels read as from
 * the file, no "wys" file left behind, and only web addresses while the
 * control is marked safe. */
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fake_control.h"
#include "objects/contourlevels.h"
#include "urlserver.h"

namespace {

/* The names of the "wys" files in the temporary folder. */
std::vector<std::wstring> ScratchFiles()
{
    wchar_t dir[MAX_PATH];
    GetTempPathW(MAX_PATH, dir);
    std::vector<std::wstring> names;
    WIN32_FIND_DATAW found;
    HANDLE h = FindFirstFileW((std::wstring(dir) + L"wys*").c_str(), &found);
    if (h == INVALID_HANDLE_VALUE)
        return names;
    do
        names.push_back(found.cFileName);
    while (FindNextFileW(h, &found));
    FindClose(h);
    return names;
}

/* True when no "wys" file is there that was not there before; other tests
 * may download at the same time, so their files are given a moment to go. */
bool NoNewScratch(const std::vector<std::wstring>& before)
{
    for (int tries = 0; tries < 40; ++tries) {
        bool clean = true;
        for (const std::wstring& name : ScratchFiles())
            clean = clean && std::find(before.begin(), before.end(), name) != before.end();
        if (clean)
            return true;
        Sleep(50);
    }
    return false;
}

class LevelsUrl : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(ServerUrl(L"").empty()) << "the test server is not listening";
        levels.Init(&control, &control, control.chart, 6, -1);
    }
    void TearDown() override { levels.Detach(); }
    std::vector<double> Table()
    {
        const OrvDistTable* t = control.chart->DISTN_TABLE;
        return t && t->count ? std::vector<double>(t->values, t->values + t->count) : std::vector<double>();
    }

    FakeControl control;
    CContourLevels levels;
};

TEST_F(LevelsUrl, ALevelsFileDownloadsAsItReads)
{
    std::string text = "!Contour Levels for test\n1.5\n2.25\n0.001\n1.23456789\n";
    ASSERT_TRUE(Publish("levels.lev", std::vector<BYTE>(text.begin(), text.end())));
    std::vector<std::wstring> before = ScratchFiles();
    EXPECT_TRUE(levels.LoadURL(ServerUrl(L"/levels.lev")));
    EXPECT_EQ(Table(), (std::vector<double>{ 0.001, 1.23456789, 1.5, 2.25 }));
    EXPECT_EQ(control.chart->NUM_DISTN_LEVELS, 4);
    EXPECT_TRUE(NoNewScratch(before));

    /* A missing file, no address: FALSE and the levels stay. */
    EXPECT_FALSE(levels.LoadURL(ServerUrl(L"/missing.lev")));
    EXPECT_FALSE(levels.LoadURL(L""));
    EXPECT_EQ(Table().size(), 4u);
    EXPECT_TRUE(NoNewScratch(before));
}

TEST_F(LevelsUrl, MarkedSafeOnlyWebAddressesOpen)
{
    std::string text = "3\n4\n";
    ASSERT_TRUE(Publish("safe.lev", std::vector<BYTE>(text.begin(), text.end())));
    control.safe = true;
    EXPECT_FALSE(levels.LoadURL(L"file:///C:/windows/win.ini"));
    EXPECT_FALSE(levels.LoadURL(L"C:\\windows\\win.ini"));
    EXPECT_TRUE(levels.GetComputed());
    EXPECT_TRUE(levels.LoadURL(ServerUrl(L"/safe.lev")));
    EXPECT_EQ(Table(), (std::vector<double>{ 3, 4 }));
}

}  // namespace
