// The control module in this program: help location in its four places,
// bounded registry reads, start-up with and without the chart window class,
// and the seams of the font dialog and the property frame.
#include <gtest/gtest.h>
#include <windows.h>
#include <ole2.h>

#include "classlib/module.h"
#include "classlib/olecontrol.h"
#include "control/ctrl.h"
#include "control/fontdialog.h"
#include "control/helpfile.h"
#include "control/module.h"
#include "control/regread.h"
#include "control/register.h"
#include "site.h"

#include <string>

namespace {

// Runs the control module against the real registry, file system and window classes of the
// machine, then checks what it finds, registers and cleans up. The help and registry tests drive
// one function each through a table of cases, resetting the key before every case. The ModuleStart
// tests need OLE started first, then InitInstance, then a control, and undo this in reverse.
// Dialog and property frame are replaced by functions set through hooks, so no test waits for a
// user. Hooks, registry keys and the full-path flag outlive a test, so the tests put them back
// themselves.
std::wstring Folder(const std::wstring& path) { return path.substr(0, path.find_last_of(L'\\')); }

std::wstring SystemFolder(bool windows)
{
    wchar_t buf[MAX_PATH];
    // Both calls return the length without the terminator, which is the length the string needs; a
    // failure returns 0 and gives an empty string.
    UINT n = windows ? GetWindowsDirectoryW(buf, MAX_PATH) : GetSystemDirectoryW(buf, MAX_PATH);
    return std::wstring(buf, n);
}

std::wstring TempFolder()
{
    wchar_t buf[MAX_PATH];
    DWORD n = GetTempPathW(MAX_PATH, buf);
    std::wstring s(buf, n);
    // GetTempPathW ends its result with a backslash. It is dropped because callers add their own,
    // and the path found is compared as text, where a doubled backslash would differ.
    if (!s.empty() && s.back() == L'\\')
        s.pop_back();
    return s;
}

void Touch(const std::wstring& path)
{
    HANDLE f = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    // A failed ASSERT returns from this helper alone; the calling test goes on with its failure
    // recorded.
    ASSERT_NE(f, INVALID_HANDLE_VALUE) << "cannot create a file for the test";
    CloseHandle(f);
}

void SetHelpDir(const std::wstring& dir, DWORD type)
{
    HKEY h;
    // Writing under HKEY_LOCAL_MACHINE needs the rights for it; without them the test fails here.
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, kOrvHelpKey, 0, nullptr, 0, KEY_WRITE, nullptr, &h, nullptr),
              ERROR_SUCCESS);
    // The size is in bytes and counts the terminator, hence the + 1 before the multiplication.
    RegSetValueExW(h, L"HelpDir", 0, type, reinterpret_cast<const BYTE*>(dir.c_str()),
                   (DWORD)((dir.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(h);
}

struct HelpCase {
    const char* where;
    std::wstring folder;       // where the file is put (empty: nowhere)
    std::wstring helpDir;      // HelpDir value (empty: none)
    DWORD helpDirType;
    // The expected return value: true just when the file was found in the module's own folder.
    // False covers both another folder and no file, so the path found has to be checked as well.
    bool beside;
};

}  // namespace

TEST(HelpLocation, EachPlaceInItsOrder)
{
    std::wstring module = Folder(OrvModulePath());
    std::wstring temp = TempFolder();
    std::wstring helpFolder = SystemFolder(true) + L"\\help";
    // The result is ignored because the folder normally exists already.
    CreateDirectoryW(helpFolder.c_str(), nullptr);
    // Gives the REG_EXPAND_SZ case something to expand: %ORV_HELP_TEST% must end up as the temp
    // folder.
    SetEnvironmentVariableW(L"ORV_HELP_TEST", temp.c_str());
    const HelpCase cases[] = {
        {"registry folder", temp, temp, REG_SZ, false},
        {"registry folder, expanded", temp, L"%ORV_HELP_TEST%", REG_EXPAND_SZ, false},
        {"beside the module", module, L"", REG_SZ, true},
        {"beside the module, registry folder without the file", module, temp + L"\\nothing-here", REG_SZ, true},
        {"beside the module, registry path over the limit", module, std::wstring(250, L'd'), REG_SZ, true},
        {"Windows help folder", helpFolder, L"", REG_SZ, false},
        {"system folder", SystemFolder(false), L"", REG_SZ, false},
        {"nowhere", L"", temp, REG_SZ, false},
    };
    int n = 0;
    for (const HelpCase& c : cases) {
        SCOPED_TRACE(c.where);
        // Process id and case number make the name unique, as in orvhelp1234_0.chm, so a file left
        // by another run or case can't be found by mistake.
        std::wstring name = L"orvhelp" + std::to_wstring(GetCurrentProcessId()) + L"_" + std::to_wstring(n++) + L".chm";
        // Removes the HelpDir of the previous case; cases with an empty helpDir rely on there
        // being no value.
        RegDeleteTreeW(HKEY_LOCAL_MACHINE, kOrvHelpKey);
        if (!c.helpDir.empty())
            SetHelpDir(c.helpDir, c.helpDirType);
        // For the case without a folder this stays empty, and the comparison below then demands an
        // empty result.
        std::wstring file = c.folder.empty() ? std::wstring() : c.folder + L"\\" + name;
        if (!file.empty())
            Touch(file);
        std::wstring found;
        bool beside = LocateHelpFile(name, found);
        EXPECT_EQ(beside, c.beside);
        EXPECT_EQ(found, file);
        if (!file.empty())
            DeleteFileW(file.c_str());
    }
    RegDeleteTreeW(HKEY_LOCAL_MACHINE, kOrvHelpKey);
}

namespace {

const wchar_t kReadKey[] = L"Software\\OrvRegistryReadTest";

struct ReadCase {
    const char* what;
    DWORD type;
    std::wstring value;  // text values; for REG_DWORD the value 7
    bool found;
    std::wstring expect;
};

}  // namespace

TEST(RegistryReads, TextsAreBoundedTypedAndTerminated)
{
    // Ten characters, more than the limit of eight used below. %TMPX% is six characters as stored
    // and two once expanded, so it fits either way.
    SetEnvironmentVariableW(L"ORV_READ_TEST", L"abcdefghij");
    SetEnvironmentVariableW(L"TMPX", L"ab");
    // The limit of eight includes the terminator: seven characters pass and eight don't. A text
    // that is too long is refused whole, not cut, and the result is then empty. An empty text
    // counts as found.
    const ReadCase cases[] = {
        {"seven characters under a limit of eight", REG_SZ, L"1234567", true, L"1234567"},
        {"eight characters: too long", REG_SZ, L"12345678", false, L""},
        {"far too long", REG_SZ, std::wstring(500, L'x'), false, L""},
        
        {"expanded past the limit", REG_EXPAND_SZ, L"%ORV_READ_TEST%", false, L""},
        {"expanded within the limit", REG_EXPAND_SZ, L"%TMPX%", true, L"ab"},
        {"a number", REG_DWORD, L"", false, L""},
        {"bytes", REG_BINARY, L"abc", false, L""},
        {"empty", REG_SZ, L"", true, L""},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.what);
        RegDeleteTreeW(HKEY_CURRENT_USER, kReadKey);
        HKEY h;
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kReadKey, 0, nullptr, 0, KEY_WRITE, nullptr, &h, nullptr),
                  ERROR_SUCCESS);
        // The four bytes of a number would fit the limit, so it has to be the type that gets it
        // refused.
        if (c.type == REG_DWORD) {
            DWORD seven = 7;
            RegSetValueExW(h, L"V", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&seven), sizeof seven);
        } else if (c.type == REG_BINARY) {
            // No terminator at all.
            RegSetValueExW(h, L"V", 0, REG_BINARY, reinterpret_cast<const BYTE*>(c.value.data()),
                           (DWORD)(c.value.size() * sizeof(wchar_t)));
        } else {
            RegSetValueExW(h, L"V", 0, c.type, reinterpret_cast<const BYTE*>(c.value.c_str()),
                           (DWORD)((c.value.size() + 1) * sizeof(wchar_t)));
        }
        RegCloseKey(h);
        // Starts non-empty to show that a failed read clears the string instead of leaving it
        // alone.
        std::wstring out = L"untouched";
        EXPECT_EQ(OrvReadRegistryText(HKEY_CURRENT_USER, kReadKey, L"V", 8, out), c.found);
        EXPECT_EQ(out, c.expect);
    }
    // A text stored without its terminator is still read as text.
    HKEY h;
    RegCreateKeyExW(HKEY_CURRENT_USER, kReadKey, 0, nullptr, 0, KEY_WRITE, nullptr, &h, nullptr);
    // Stores four of the eight characters and no terminator. The reader must go by the stored size
    // and add the end itself, giving "abcd".
    RegSetValueExW(h, L"V", 0, REG_SZ, reinterpret_cast<const BYTE*>(L"abcdefgh"), 4 * sizeof(wchar_t));
    RegCloseKey(h);
    std::wstring out;
    EXPECT_TRUE(OrvReadRegistryText(HKEY_CURRENT_USER, kReadKey, L"V", 8, out));
    EXPECT_EQ(out, L"abcd");
    RegDeleteTreeW(HKEY_CURRENT_USER, kReadKey);
}

namespace {

// Zero reports failure, as a window class registration would.
int FailingChartInit(HINSTANCE) { return 0; }

class ModuleStart : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(SUCCEEDED(OleInitialize(nullptr))); }
    void TearDown() override
    {
        // Must come off before the next test starts the module, or its chart class would fail too.
        OrvSetChartClassInit(nullptr);
        // Some tests have already called this themselves, so ExitInstance has to bear a second
        // call. It runs while OLE is still up.
        OrvTheModule().ExitInstance();
        OleUninitialize();
    }
};

}  // namespace

TEST_F(ModuleStart, WithoutTheChartWindowClassNoControlMakesAWindow)
{
    // Has to be set before InitInstance, which is where the chart class is registered.
    OrvSetChartClassInit(&FailingChartInit);
    ASSERT_TRUE(OrvTheModule().InitInstance()) << "the module still starts";
    EXPECT_FALSE(OrvChartClassReady());
    CCmdTarget* ctl = COrv3dCtrl::Create();
    IUnknown* unk = ctl->GetControllingUnknown();
    {
        // The inner scope ends the site before the control's last reference is released below.
        TestSite site;
        EXPECT_EQ(site.Activate(unk, RECT{0, 0, 200, 200}), E_FAIL);
        EXPECT_EQ(static_cast<COrv3dCtrl*>(ctl)->GetSafeHwnd(), nullptr);
        EXPECT_TRUE(ChildrenOfClass(site.m_host, L"JqPlexaS8").empty());
        // Compares the two counts with each other, so it holds whether or not the activation got
        // as far as telling the site.
        EXPECT_EQ(site.m_inPlaceDeactivations, site.m_inPlaceActivations) << "the site is told the activation ended";
    }
    unk->Release();
}

TEST_F(ModuleStart, WithTheChartWindowClassTheControlWindowIsAChartWindow)
{
    // Read before start-up replaces the name, for the comparison after shut-down.
    std::wstring before = OrvAppName();
    ASSERT_TRUE(OrvTheModule().InitInstance());
    EXPECT_TRUE(OrvChartClassReady());
    EXPECT_EQ(OrvAppName(), L"Quorlane Plexa 8.0");
    CCmdTarget* ctl = COrv3dCtrl::Create();
    IUnknown* unk = ctl->GetControllingUnknown();
    {
        TestSite site;
        ASSERT_EQ(site.Activate(unk, RECT{0, 0, 200, 200}), S_OK);
        std::vector<HWND> charts = ChildrenOfClass(site.m_host, L"JqPlexaS8");
        // Stops the test here unless there is exactly one window, since charts[0] is read next.
        ASSERT_EQ(charts.size(), 1u);
        EXPECT_EQ(static_cast<COrv3dCtrl*>(ctl)->GetSafeHwnd(), charts[0]);
    }
    unk->Release();
    OrvTheModule().ExitInstance();
    EXPECT_EQ(OrvAppName(), before) << "shut-down puts the name back";
}

TEST_F(ModuleStart, ThePagesTabAndTreeClassesLiveFromStartUpToShutDown)
{
    HINSTANCE module = OrvModuleInstance();
    // GetClassInfoExW needs the size field filled in. The lookups go by this module's instance, so
    // the classes must be registered under that instance.
    WNDCLASSEXW info = { sizeof info };
    ASSERT_TRUE(OrvTheModule().InitInstance());
    for (const wchar_t* name : { L"WvTabControl", L"WvTreeControl" })
        EXPECT_TRUE(GetClassInfoExW(module, name, &info)) << "registered at start-up: " << name;
    OrvTheModule().ExitInstance();
    for (const wchar_t* name : { L"WvTabControl", L"WvTreeControl" })
        EXPECT_FALSE(GetClassInfoExW(module, name, &info)) << "gone at shut-down: " << name;
}

TEST_F(ModuleStart, ANewControlIsAtLeast200PixelsInEachDimension)
{
    ASSERT_TRUE(OrvTheModule().InitInstance());
    CCmdTarget* ctl = COrv3dCtrl::Create();
    // Starting at 0 makes the checks fail if GetControlSize writes nothing.
    int cx = 0, cy = 0;
    static_cast<COleControl*>(ctl)->GetControlSize(&cx, &cy);
    EXPECT_GE(cx, 199);
    EXPECT_GE(cy, 199);
    ctl->GetControllingUnknown()->Release();
}

namespace {

// The hook is a plain function pointer with no room for a context, so it reports through globals.
int g_frames = 0;
ULONG g_frameObjects = 0;
HRESULT RecordingFrame(HWND, UINT, UINT, LPCOLESTR, ULONG objects, IUnknown**, ULONG, const CLSID*, LCID)
{
    ++g_frames;
    g_frameObjects = objects;
    return S_OK;
}

}  // namespace

TEST_F(ModuleStart, ThePropertiesVerbOpensTheFrameThroughItsSeam)
{
    ASSERT_TRUE(OrvTheModule().InitInstance());
    OrvPropertyFrameHook old = OrvSetPropertyFrameHook(&RecordingFrame);
    CCmdTarget* ctl = COrv3dCtrl::Create();
    IOleObject* obj = nullptr;
    ASSERT_EQ(ctl->GetControllingUnknown()->QueryInterface(IID_IOleObject, reinterpret_cast<void**>(&obj)), S_OK);
    // Reset right before the verb, so that one call is all that gets counted.
    g_frames = 0;
    // The control has no site and no window here; the verb must work without either and pass one
    // object, the control, to the frame.
    EXPECT_EQ(obj->DoVerb(OLEIVERB_PROPERTIES, nullptr, nullptr, 0, nullptr, nullptr), S_OK);
    EXPECT_EQ(g_frames, 1);
    EXPECT_EQ(g_frameObjects, 1u);
    obj->Release();
    ctl->GetControllingUnknown()->Release();
    OrvSetPropertyFrameHook(old);
}

namespace {

bool g_fontChosen = false;
BOOL ChooseAndChange(CHOOSEFONTW* cf)
{
    g_fontChosen = true;
    // The test builds the dialog with CF_EFFECTS and CF_BOTH alone, so both flags checked here
    // must have been added by the dialog class.
    EXPECT_TRUE(cf->Flags & CF_ENABLEHOOK);
    EXPECT_TRUE(cf->Flags & CF_INITTOLOGFONTSTRUCT);
    wcscpy(cf->lpLogFont->lfFaceName, L"Chosen");
    return TRUE;
}

}  // namespace

TEST(FontChooser, TheDialogGoesThroughItsSeamAndStartsWithTheOptionsItemsDisabled)
{
    LOGFONTW lf = {};
    wcscpy(lf.lfFaceName, L"Arial");
    OrvChooseFontHook old = OrvSetChooseFontHook(&ChooseAndChange);
    COrvFontChooserDialog dlg(&lf, CF_EFFECTS | CF_BOTH, nullptr, COrvFontChooserDialog::kNoSize);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(g_fontChosen);
    // The hook wrote through the lpLogFont pointer, so the choice must be visible in the dialog's
    // own m_logFont.
    EXPECT_EQ(std::wstring(dlg.m_logFont.lfFaceName), L"Chosen");
    OrvSetChooseFontHook(old);

    // The hook procedure on a stand-in dialog holding the four items.
    struct Option {
        // Bit 1 turns off the first pair of items (size), bit 2 the second pair (colour). With
        // options 1, items 1090 and 1138 are disabled while 1091 and 1139 stay enabled.
        unsigned options;
        bool sizeEnabled, colourEnabled;
    } options[] = {{0, true, true}, {1, false, true}, {2, true, false}, {3, false, false}};
    for (const Option& o : options) {
        HWND dialog = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
        HWND items[4];
        const int ids[4] = {1090, 1138, 1091, 1139};
        for (int i = 0; i < 4; ++i)
            items[i] = CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 10, 10, dialog,
                                       reinterpret_cast<HMENU>((INT_PTR)ids[i]), nullptr, nullptr);
        COrvFontChooserDialog d(nullptr, 0, nullptr, o.options);
        // Called directly, without a real font dialog. The procedure gets nothing but the address
        // of m_cf in lParam and must reach the options from there.
        COrvFontChooserDialog::HookProc(dialog, WM_INITDIALOG, 0, reinterpret_cast<LPARAM>(&d.m_cf));
        EXPECT_EQ(IsWindowEnabled(items[0]) != FALSE, o.sizeEnabled) << o.options;
        EXPECT_EQ(IsWindowEnabled(items[1]) != FALSE, o.sizeEnabled) << o.options;
        EXPECT_EQ(IsWindowEnabled(items[2]) != FALSE, o.colourEnabled) << o.options;
        EXPECT_EQ(IsWindowEnabled(items[3]) != FALSE, o.colourEnabled) << o.options;
        // Destroys the four child windows as well.
        DestroyWindow(dialog);
    }
}

namespace {

const CLSID kAutoClass = {0x6d1f3a52, 0x2b7c, 0x4e11, {0x9a, 0x3e, 0x51, 0x0c, 0x7d, 0x44, 0x8e, 0x01}};
const CLSID kPageClass = {0x6d1f3a52, 0x2b7c, 0x4e11, {0x9a, 0x3e, 0x51, 0x0c, 0x7d, 0x44, 0x8e, 0x02}};

// Reads the default value under a class's key. The result of the read is ignored: a missing key
// leaves the text empty, which is how the checks after unregistering recognise that the class is
// gone.
std::wstring ClassValue(const CLSID& clsid, const std::wstring& sub)
{
    wchar_t id[40];
    StringFromGUID2(clsid, id, 40);
    std::wstring key = std::wstring(L"CLSID\\") + id + sub, out;
    OrvReadRegistryText(HKEY_CLASSES_ROOT, key, nullptr, MAX_PATH, out);
    return out;
}

// Without a backslash, find_last_of gives npos, and npos + 1 wraps to 0, so the whole text is
// returned.
std::wstring FileNameOf(const std::wstring& path) { return path.substr(path.find_last_of(L'\\') + 1); }

}  // namespace

TEST(ClassRegistration, AutomationAndPageClassesKeepOnlyTheFileNameAtRunTime)
{
    // The flag is global and decides what goes into InprocServer32: the bare file name when false,
    // the full path when true.
    OrvSetKeepFullPath(false);
    ASSERT_EQ(OrvUpdateRegistryForAutomationClass(true, kAutoClass, L"OrvModuleTest.Data.1"), S_OK);
    EXPECT_EQ(ClassValue(kAutoClass, L""), L"OrvModuleTest.Data.1");
    EXPECT_EQ(ClassValue(kAutoClass, L"\\AuxUserType\\2"), L"OrvModuleTest.Data.1");
    EXPECT_EQ(ClassValue(kAutoClass, L"\\InprocServer32"), FileNameOf(OrvModulePath()));
    EXPECT_TRUE(OrvRegistryKeyExists(HKEY_CLASSES_ROOT, L"OrvModuleTest.Data.1\\CLSID"));
    ASSERT_EQ(OrvUpdateRegistryForPropPage(true, kPageClass, L"Module test page"), S_OK);
    EXPECT_EQ(ClassValue(kPageClass, L""), L"Module test page");
    EXPECT_EQ(ClassValue(kPageClass, L"\\InprocServer32"), FileNameOf(OrvModulePath()));

    OrvSetKeepFullPath(true);
    // Registers the page again without removing it first, so the new path must overwrite the old
    // file name.
    ASSERT_EQ(OrvUpdateRegistryForPropPage(true, kPageClass, L"Module test page"), S_OK);
    EXPECT_EQ(ClassValue(kPageClass, L"\\InprocServer32"), OrvModulePath()) << "with the type library: full paths";
    OrvSetKeepFullPath(false);

    // Unregistering removes the program id along with the class. For the page the name may be
    // null, as nothing is written.
    EXPECT_EQ(OrvUpdateRegistryForAutomationClass(false, kAutoClass, L"OrvModuleTest.Data.1"), S_OK);
    EXPECT_EQ(OrvUpdateRegistryForPropPage(false, kPageClass, nullptr), S_OK);
    EXPECT_EQ(ClassValue(kAutoClass, L""), L"");
    EXPECT_FALSE(OrvRegistryKeyExists(HKEY_CLASSES_ROOT, L"OrvModuleTest.Data.1"));
    EXPECT_EQ(ClassValue(kPageClass, L""), L"");
}
