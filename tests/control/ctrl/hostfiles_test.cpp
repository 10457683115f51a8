// The host test over two real programs with version resources.
#include <gtest/gtest.h>
#include <windows.h>

#include "control/hostcheck.h"

namespace {

struct MatchCase {
    const wchar_t* path;
    const wchar_t* name;
    const wchar_t* prefix;
    BOOL match;
};

TEST(HostFiles, NameAndProductVersionAreComparedWithoutCase)
{
    const MatchCase cases[] = {
        { L"" PLEXA_HOST_SPECIAL, L"vb32.exe", L"04.00", TRUE },
        { L"" PLEXA_HOST_SPECIAL, L"VB32.EXE", L"04.00", TRUE },
        { L"" PLEXA_HOST_SPECIAL, L"vb32.exe", L"04.00.9782", TRUE },
        { L"" PLEXA_HOST_SPECIAL, L"vb32.exe", L"04.00.97820", FALSE },  // longer than the version
        { L"" PLEXA_HOST_SPECIAL, L"vb32.exe", L"05.00", FALSE },
        { L"" PLEXA_HOST_SPECIAL, L"vb16.exe", L"04.00", FALSE },
        { L"" PLEXA_HOST_OTHER, L"vb32.exe", L"04.00", FALSE },           // "4.00.9782"
        { L"" PLEXA_HOST_OTHER, L"vb32.exe", L"4.00", TRUE },
    };
    for (const MatchCase& c : cases)
        EXPECT_EQ(OrvModuleMatches(c.path, c.name, c.prefix), c.match) << c.name << " " << c.prefix;
}

}  // namespace
