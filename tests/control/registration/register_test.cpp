// Self-registration of the chart control in a fresh private prefix: through
// the system's regsvr32 and through the exports called directly; run time
// and design time, the shared reference count, the type library with its
// help directory, and DllInstall's command lines.
#include <gtest/gtest.h>
#include <windows.h>
#include <ole2.h>

#include <string>

namespace {

const wchar_t kClassKey[] = L"CLSID\\{01993E52-74B9-43FA-B472-BA9118D5F244}";
const wchar_t kProgId[] = L"JqPlexa8.Control.1";
const wchar_t kTypeLibKey[] = L"TypeLib\\{9BE2389B-6C1B-4F14-A582-C08284C5C1D7}";
const wchar_t kHelpKey[] = L"Software\\Quorlane\\Chart\\8.0";

std::wstring OcxPath()
{
    wchar_t buf[MAX_PATH];
    DWORD n = GetFullPathNameW(L"..\\..\\..\\jqplexa8.ocx", MAX_PATH, buf, nullptr);
    return std::wstring(buf, n);
}

bool KeyExists(HKEY root, const std::wstring& key)
{
    HKEY h;
    if (RegOpenKeyExW(root, key.c_str(), 0, KEY_READ, &h) != ERROR_SUCCESS)
        return false;
    RegCloseKey(h);
    return true;
}

std::wstring Text(HKEY root, const std::wstring& key, const wchar_t* name)
{
    wchar_t buf[1024] = {};
    DWORD size = sizeof buf - sizeof(wchar_t);
    if (RegGetValueW(root, key.c_str(), name, RRF_RT_REG_SZ, nullptr, buf, &size) != ERROR_SUCCESS)
        return L"<none>";
    return buf;
}

long Count()
{
    DWORD v = 0, size = sizeof v;
    if (RegGetValueW(HKEY_CLASSES_ROOT, (std::wstring(kClassKey) + L"\\InprocServer32").c_str(), L"ReferenceCount",
                     RRF_RT_REG_DWORD, nullptr, &v, &size) != ERROR_SUCCESS)
        return -1;
    return (long)v;
}

std::wstring Inproc() { return Text(HKEY_CLASSES_ROOT, std::wstring(kClassKey) + L"\\InprocServer32", nullptr); }
bool ClassThere() { return KeyExists(HKEY_CLASSES_ROOT, kClassKey); }
bool ProgIdThere() { return KeyExists(HKEY_CLASSES_ROOT, kProgId); }
bool TypeLibThere() { return KeyExists(HKEY_CLASSES_ROOT, kTypeLibKey); }
bool ClassTypeLibThere() { return KeyExists(HKEY_CLASSES_ROOT, std::wstring(kClassKey) + L"\\TypeLib"); }

DWORD RunProgram(const std::wstring& commandLine)
{
    STARTUPINFOW si = {sizeof si};
    PROCESS_INFORMATION pi = {};
    std::wstring cmd = commandLine;
    if (!CreateProcessW(nullptr, &cmd[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        return (DWORD)-1;
    WaitForSingleObject(pi.hProcess, 60000);
    DWORD code = (DWORD)-1;
    GetExitCodeProcess(pi.hProcess, &code);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return code;
}

typedef HRESULT(STDAPICALLTYPE* Plain)();
typedef HRESULT(STDAPICALLTYPE* Install)(BOOL, LPCWSTR);

// Each test starts and ends with nothing registered.
class Registration : public ::testing::Test {
protected:
    void SetUp() override
    {
        CoInitialize(nullptr);
        dll = LoadLibraryW(OcxPath().c_str());
        ASSERT_NE(dll, nullptr) << "the control DLL in the build folder";
        reg = reinterpret_cast<Plain>(GetProcAddress(dll, "DllRegisterServer"));
        unreg = reinterpret_cast<Plain>(GetProcAddress(dll, "DllUnregisterServer"));
        regDesign = reinterpret_cast<Plain>(GetProcAddress(dll, "DllRegisterServerDesign"));
        unregDesign = reinterpret_cast<Plain>(GetProcAddress(dll, "DllUnregisterServerDesign"));
        install = reinterpret_cast<Install>(GetProcAddress(dll, "DllInstall"));
        ASSERT_TRUE(reg && unreg && regDesign && unregDesign && install);
        RegDeleteTreeW(HKEY_LOCAL_MACHINE, kHelpKey);
        Wipe();
    }
    void TearDown() override
    {
        Wipe();
        RegDeleteTreeW(HKEY_LOCAL_MACHINE, kHelpKey);
        if (dll)
            FreeLibrary(dll);
        CoUninitialize();
    }
    void Wipe()
    {
        for (int i = 0; i < 5 && (ClassThere() || TypeLibThere()); ++i)
            unregDesign();
        RegDeleteTreeW(HKEY_CLASSES_ROOT, kClassKey);
        RegDeleteTreeW(HKEY_CLASSES_ROOT, kProgId);
        RegDeleteTreeW(HKEY_CLASSES_ROOT, kTypeLibKey);
    }
    void ExpectNothingRegistered()
    {
        EXPECT_FALSE(ClassThere());
        EXPECT_FALSE(ProgIdThere());
        EXPECT_FALSE(TypeLibThere());
    }

    HMODULE dll = nullptr;
    Plain reg = nullptr, unreg = nullptr, regDesign = nullptr, unregDesign = nullptr;
    Install install = nullptr;
};

}  // namespace

TEST_F(Registration, RegsvrTwiceCountsTwoAndUnregisteringTwiceRemovesEveryKey)
{
    std::wstring regsvr = L"regsvr32.exe /s \"" + OcxPath() + L"\"";
    std::wstring unregsvr = L"regsvr32.exe /u /s \"" + OcxPath() + L"\"";
    ASSERT_EQ(RunProgram(regsvr), 0u);
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(Inproc(), L"jqplexa8.ocx") << "run time: the bare file name";
    EXPECT_FALSE(ClassTypeLibThere());
    ASSERT_EQ(RunProgram(regsvr), 0u);
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(Inproc(), L"jqplexa8.ocx");
    EXPECT_EQ(Text(HKEY_CLASSES_ROOT, std::wstring(kProgId) + L"\\CLSID", nullptr),
              L"{01993E52-74B9-43FA-B472-BA9118D5F244}");
    ASSERT_EQ(RunProgram(unregsvr), 0u);
    EXPECT_EQ(Count(), 1) << "still registered for the other installation";
    EXPECT_TRUE(ProgIdThere());
    ASSERT_EQ(RunProgram(unregsvr), 0u);
    ExpectNothingRegistered();
}

TEST_F(Registration, TheExportsCalledDirectlyShareTheCount)
{
    ASSERT_EQ(reg(), S_OK);
    ASSERT_EQ(reg(), S_OK);
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(Inproc(), L"jqplexa8.ocx");
    EXPECT_EQ(Text(HKEY_CLASSES_ROOT, std::wstring(kClassKey) + L"\\MiscStatus\\1", nullptr), L"131473");
    EXPECT_EQ(Text(HKEY_CLASSES_ROOT, kClassKey, nullptr), L"Quorlane Plexa 8.0 Control");
    EXPECT_TRUE(KeyExists(HKEY_CLASSES_ROOT, std::wstring(kClassKey) + L"\\Control"));
    EXPECT_TRUE(KeyExists(HKEY_CLASSES_ROOT, std::wstring(kClassKey) + L"\\Insertable"));
    EXPECT_EQ(unreg(), S_OK);
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(unreg(), S_OK);
    ExpectNothingRegistered();
}

TEST_F(Registration, DesignTimeKeepsTheFullPathAndRegistersTheTypeLibraryWithItsHelpDirectory)
{
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    std::wstring dir = std::wstring(temp) + L"orvhelpdir";
    CreateDirectoryW(dir.c_str(), nullptr);
    std::wstring chm = dir + L"\\wyst3d8p.chm";
    HANDLE f = CreateFileW(chm.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    CloseHandle(f);
    HKEY h;
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, kHelpKey, 0, nullptr, 0, KEY_WRITE, nullptr, &h, nullptr), ERROR_SUCCESS);
    RegSetValueExW(h, L"HelpDir", 0, REG_SZ, reinterpret_cast<const BYTE*>(dir.c_str()),
                   (DWORD)((dir.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(h);

    ASSERT_EQ(regDesign(), S_OK);
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(Inproc(), OcxPath()) << "design time: the full path";
    ASSERT_TRUE(TypeLibThere());
    EXPECT_EQ(Text(HKEY_CLASSES_ROOT, std::wstring(kTypeLibKey) + L"\\8.0\\HELPDIR", nullptr), dir);
    EXPECT_TRUE(ClassTypeLibThere());

    // A second design-time registration counts one more, not one.
    ASSERT_EQ(regDesign(), S_OK);
    EXPECT_EQ(Count(), 2);
    // A run-time registration over it only counts.
    ASSERT_EQ(reg(), S_OK);
    EXPECT_EQ(Count(), 3);
    EXPECT_EQ(Inproc(), OcxPath());
    EXPECT_EQ(unregDesign(), S_OK);
    EXPECT_EQ(unregDesign(), S_OK);
    EXPECT_EQ(Count(), 1);
    EXPECT_TRUE(TypeLibThere()) << "the design-time unregistration honours the count";
    EXPECT_EQ(unregDesign(), S_OK);
    ExpectNothingRegistered();
    DeleteFileW(chm.c_str());
    RemoveDirectoryW(dir.c_str());
}

namespace {

struct InstallCase {
    BOOL install;
    const wchar_t* commandLine;
    HRESULT result;
    long countAfter;     // -1: nothing registered
    bool fullPathAfter;  // when registered
};

// One sequence from nothing registered; each step starts where the last ended.
const InstallCase kInstall[] = {
    {TRUE, nullptr, E_FAIL, -1, false},
    {TRUE, L"other", E_FAIL, -1, false},
    {TRUE, L"Runtime", S_OK, 1, false},
    {TRUE, L"iis server", S_OK, 2, true},
    {TRUE, L"IIS SERVER", S_OK, 3, true},
    {FALSE, nullptr, E_FAIL, 3, true},
    {FALSE, L"Side-By-Side", S_OK, 2, true},
    {TRUE, L"side-by-side", S_OK, 3, true},  // only counts: the keys stay
    {TRUE, L"Not Side-By-Side", S_OK, 4, true},
    {FALSE, L"design", S_OK, 3, true},
    {FALSE, L"runtime", S_OK, 2, true},
    {FALSE, L"DESIGN", S_OK, 1, true},
    {FALSE, L"", E_FAIL, 1, true},
    {FALSE, L"runtime", S_OK, -1, false},
};

}  // namespace

TEST_F(Registration, DllInstallCommandLines)
{
    for (const InstallCase& c : kInstall) {
        SCOPED_TRACE(testing::Message() << (c.install ? "install " : "uninstall ")
                                        << (c.commandLine ? std::string(c.commandLine, c.commandLine + wcslen(c.commandLine))
                                                          : std::string("(null)")));
        EXPECT_EQ(install(c.install, c.commandLine), c.result);
        if (c.countAfter < 0) {
            ExpectNothingRegistered();
            continue;
        }
        EXPECT_EQ(Count(), c.countAfter);
        EXPECT_EQ(Inproc(), c.fullPathAfter ? OcxPath() : std::wstring(L"jqplexa8.ocx"));
    }
}
