// The host test: the main module's name and product version, read with
// bounded calls, worked out once per process.
#include <gtest/gtest.h>
#include <windows.h>

#include "control/hostcheck.h"

namespace {

TEST(HostCheck, ThisProgramIsNotTheSpecialHost)
{
    // The test program has no version resource.
    EXPECT_FALSE(OrvIsHostModuleVersion(L"test_ctrl.exe", L""));
    EXPECT_FALSE(OrvIsHostModuleVersion(L"vb32.exe", L"04.00"));
}

TEST(HostCheck, TheAnswerIsWorkedOutOnce)
{
    long before = OrvSpecialHostChecks();
    BOOL first = OrvIsSpecialHost();
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(OrvIsSpecialHost(), first);
    EXPECT_LE(OrvSpecialHostChecks(), before + 1);
    EXPECT_GE(OrvSpecialHostChecks(), 1);
}

TEST(HostCheck, NamesShorterThanTheTailOrMissingAreNoMatch)
{
    EXPECT_FALSE(OrvModuleMatches(L"b.exe", L"vb32.exe", L""));
    EXPECT_FALSE(OrvModuleMatches(nullptr, L"vb32.exe", L""));
    EXPECT_FALSE(OrvModuleMatches(L"C:\\nowhere\\vb32.exe", L"vb32.exe", L""));  // no such file, no version
}

TEST(HostCheck, AModulePathLongerThanTheLimitIsNoPath)
{
    std::wstring full;
    ASSERT_TRUE(OrvBoundedModulePath(nullptr, 260, &full));
    const std::wstring tail = L"test_ctrl.exe";
    ASSERT_GT(full.size(), tail.size());
    EXPECT_EQ(_wcsicmp(full.c_str() + full.size() - tail.size(), tail.c_str()), 0);
    struct LimitCase {
        DWORD limit;
        bool read;
    };
    const DWORD n = (DWORD)full.size();
    for (const LimitCase& c : { LimitCase{ n, true }, LimitCase{ n + 1, true }, LimitCase{ n - 1, false },
                                LimitCase{ 5, false }, LimitCase{ 1, false } }) {
        std::wstring path = L"unchanged";
        EXPECT_EQ(OrvBoundedModulePath(nullptr, c.limit, &path), c.read) << c.limit;
        EXPECT_EQ(path, c.read ? full : L"unchanged") << c.limit;
    }
}

}  // namespace
