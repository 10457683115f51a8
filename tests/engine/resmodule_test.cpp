// The resource module: companion module names, the lookup of a real companion
// module beside an instance (loaded as a data file), string loading, the
// localised enumeration short names, and module version information.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "enumnames.h"
#include "graph.h"
#include "resmodule.h"

namespace {

// ---- companion module names ---------------------------------------------

TEST(ResModuleName, ReplacesTheExtension) {
    // The extension is cut at the last dot only if that dot comes after the last backslash, slash
    // or drive colon. "D:\\dir.v2\\name" therefore loses nothing and just gains "DEU.dll", while
    // "name.x.ocx" loses ".ocx" and keeps ".x".
    struct {
        const char *file, *abbrev, *name;
    } cases[] = {
        {"D:\\dir\\name.ocx", "DEU", "D:\\dir\\nameDEU.dll"},
        {"D:\\dir\\name.ocx", "DE", "D:\\dir\\nameDE.dll"},
        {"D:\\dir.v2\\name", "DEU", "D:\\dir.v2\\nameDEU.dll"},      // dot only in the directory
        {"D:\\dir.v2\\name.x.ocx", "ENU", "D:\\dir.v2\\name.xENU.dll"},
        {"C:/a.b/c.d/plexa.ocx", "FRA", "C:/a.b/c.d/plexaFRA.dll"},
        {"C:/a.b\\c.d/plexa", "FRA", "C:/a.b\\c.d/plexaFRA.dll"},
        {"name.ocx", "ITA", "nameITA.dll"},
        {"C:name.ocx", "ITA", "C:nameITA.dll"},
        {"C:.d\\name", "ESP", "C:.d\\nameESP.dll"},
        {"\\\\server\\share.x\\plexa.ocx", "NLD", "\\\\server\\share.x\\plexaNLD.dll"},
    };
    for (auto &c : cases) {
        // Adds the input path to a failure message, since the rows share the same two checks.
        SCOPED_TRACE(c.file);
        char out[MAX_PATH];
        // ASSERT rather than EXPECT, because out is uninitialised and must not be compared when
        // the call reports 0.
        ASSERT_EQ(orv3d_companion_module_name(c.file, c.abbrev, out, sizeof out), 1);
        EXPECT_STREQ(out, c.name);
    }
}

// The size argument counts the terminator. A name that does not fit is refused whole with result
// 0, never cut short, because a shortened path would name some other file.
TEST(ResModuleName, RefusesWhatDoesNotFit) {
    char out[16];
    // The filler shows which bytes the refused call wrote: the first becomes the terminator, the
    // last stays '#'.
    memset(out, '#', sizeof out);
    // "C:\\ab\\nameDEU.dll" is 17 characters, 18 with its terminator.
    EXPECT_EQ(orv3d_companion_module_name("C:\\ab\\name.ocx", "DEU", out, 16), 0);
    EXPECT_EQ(out[0], '\0');
    EXPECT_EQ(out[15], '#');
    // One byte short: 17 bytes would take the characters but not the terminator, so this is the
    // largest size still refused.
    char tight[17];
    EXPECT_EQ(orv3d_companion_module_name("C:\\ab\\name.ocx", "DEU", tight, sizeof tight), 0);
    char fits[18];
    EXPECT_EQ(orv3d_companion_module_name("C:\\ab\\name.ocx", "DEU", fits, sizeof fits), 1);
    EXPECT_STREQ(fits, "C:\\ab\\nameDEU.dll");
    // A null file name gives 0 even though the buffer is large enough.
    EXPECT_EQ(orv3d_companion_module_name(nullptr, "DEU", fits, sizeof fits), 0);
}

// ---- real modules on disk --------------------------------------------------

std::string own_file() {
    // A null module handle stands for the running program, and the returned length sets the size
    // of the string.
    char file[MAX_PATH];
    DWORD n = GetModuleFileNameA(nullptr, file, MAX_PATH);
    return std::string(file, n);
}

// A fresh directory whose name holds a dot, removed with what it holds.
class TempDir {
public:
    TempDir() {
        static int counter;
        char tmp[MAX_PATH];
        GetTempPathA(MAX_PATH, tmp);
        // The process id keeps parallel runs apart and the static counter keeps directories within
        // one run apart, giving for example "orvres.1234.1.d\\". The trailing backslash lets
        // file() append a bare name.
        path_ = std::string(tmp) + "orvres." + std::to_string(GetCurrentProcessId()) + "." +
                std::to_string(++counter) + ".d\\";
        CreateDirectoryA(path_.c_str(), nullptr);
    }
    // Files go first because RemoveDirectoryA removes only an empty directory. A module still
    // loaded from here would keep its file from being deleted, so tests must free their modules
    // before this runs.
    ~TempDir() {
        for (auto &f : files_) DeleteFileA(f.c_str());
        RemoveDirectoryA(path_.c_str());
    }
    // Only registers the name for deletion and returns the full path; nothing is created. Deleting
    // a name that was never written simply fails, without effect.
    std::string file(const std::string &name) {
        files_.push_back(path_ + name);
        return path_ + name;
    }
    const std::string &path() const { return path_; }

private:
    std::string path_;
    std::vector<std::string> files_;
};

// Widens one char to one wchar_t, which is right for ASCII only; the strings passed in these tests
// are ASCII.
std::wstring widen(const std::string &s) { return std::wstring(s.begin(), s.end()); }

// Writes a copy of the test program with string table entries added.
bool write_string_module(const std::string &file, const std::map<unsigned, std::string> &strings) {
    if (!CopyFileA(own_file().c_str(), file.c_str(), FALSE)) return false;
    std::map<unsigned, std::vector<std::wstring>> blocks;
    for (auto &s : strings) {
        // String resources are stored in blocks of 16: block number (id >> 4) + 1, slot id & 15.
        // Id 6000 gives 375 + 1 = block 376, slot 0; id 6003 is slot 3 of the same block; id 17 is
        // block 2, slot 1.
        auto &b = blocks[(s.first >> 4) + 1];
        // A block must have 16 entries, so slots without text stay as empty strings. When a later
        // id falls into the same block the resize changes nothing.
        b.resize(16);
        b[s.first & 15] = widen(s.second);
    }
    // FALSE keeps the resources the copied program already has; the new blocks are added to them.
    HANDLE h = BeginUpdateResourceA(file.c_str(), FALSE);
    if (!h) return false;
    for (auto &b : blocks) {
        std::vector<WORD> data;
        for (auto &w : b.second) {
            // An entry is a length word followed by that many characters with no terminator, and
            // an empty slot is a single zero word. A block holding just "Two" takes 1 + 3 + 15 =
            // 19 words, or 38 bytes.
            data.push_back((WORD)w.size());
            for (wchar_t c : w) data.push_back((WORD)c);
        }
        if (!UpdateResourceA(h, (LPCSTR)RT_STRING, MAKEINTRESOURCEA(b.first),
                             MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL), data.data(),
                             (DWORD)(data.size() * sizeof(WORD)))) {
            // TRUE discards the pending changes; the update handle has to be closed on this path
            // too.
            EndUpdateResourceA(h, TRUE);
            return false;
        }
    }
    // The blocks are written to the file only here, so success depends on this call and not just
    // on the updates before it.
    return EndUpdateResourceA(h, FALSE) != 0;
}

// Gives the Windows abbreviation of the user's default language, such as DEU. Tests build
// companion names from it, so they match the lookup on machines with different languages. If the
// query fails the result stays empty, which SetUp rejects.
std::string user_abbrev() {
    char abbrev[16] = "";
    GetLocaleInfoA(MAKELCID(GetUserDefaultLangID(), SORT_DEFAULT), LOCALE_SABBREVLANGNAME, abbrev,
                   sizeof abbrev);
    return abbrev;
}

// An instance at a path of our choosing: a copy of the test program mapped as
// an image (its references not resolved, its code not run).
HINSTANCE load_instance(const std::string &file) {
    if (!CopyFileA(own_file().c_str(), file.c_str(), FALSE)) return nullptr;
    // The caller owns the returned handle. The fixture keeps it in instance_ and frees it in
    // TearDown, before the directory is deleted.
    return LoadLibraryExA(file.c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES);
}

// Gives a test a zeroed chart, a private directory and, on request, an instance loaded from that
// directory. The enumeration names are shared by the whole process, so they are put back both
// before and after a test.
class ResModule : public ::testing::Test {
protected:
    void SetUp() override {
        // Zeroed memory instead of a fully created chart: it has no window and no instance until
        // the test supplies one.
        chart_ = static_cast<Orv3dGraph *>(calloc(1, sizeof(Orv3dGraph)));
        ASSERT_NE(chart_, nullptr);
        abbrev_ = user_abbrev();
        // Three letters are required because the two-letter test takes the first two of them, and
        // that shorter name must differ from the full one.
        ASSERT_EQ(abbrev_.size(), 3u) << abbrev_;
        orv3d_enum_names_restore();
    }
    void TearDown() override {
        // The chart's module is released while the chart memory still exists, and the instance is
        // unloaded after it. TearDown finishes before dir_ is destroyed, so the files are no
        // longer mapped when they are deleted.
        orv3d_free_graph_resource_module(chart_);
        orv3d_enum_names_restore();
        if (instance_) FreeLibrary(instance_);
        free(chart_);
    }
    // Makes dir\probe.ocx the chart's instance.
    void use_instance() {
        instance_ = load_instance(dir_.file("probe.ocx"));
        ASSERT_NE(instance_, nullptr);
        orv3d_set_graph_instance(chart_, instance_);
    }
    Orv3dGraph *chart_ = nullptr;
    std::string abbrev_;
    TempDir dir_;
    // Owned by the fixture. The chart merely refers to it, and releasing the chart's resource
    // module leaves it loaded.
    HINSTANCE instance_ = nullptr;
};

// With neither an instance nor a window, the lookup falls back to the running program. A missing
// string then gives an empty text in the caller's buffer, never a null result.
TEST_F(ResModule, WithoutCompanionTheModuleIsOurOwn) {
    HINSTANCE module = Orv3dGetResourceModule(chart_);
    EXPECT_EQ(module, (HINSTANCE)GetModuleHandleA(nullptr));
    char buf[32];
    memset(buf, '#', sizeof buf);
    EXPECT_EQ(Orv3dLoadString(chart_, 6000, buf, sizeof buf), buf);
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(Orv3dGetResourceModule(nullptr), nullptr);
    // A null chart has no module, yet loading a string still returns a readable empty string, even
    // without a buffer.
    char *none = Orv3dLoadString(nullptr, 6000, nullptr, 0);
    ASSERT_NE(none, nullptr);
    EXPECT_STREQ(none, "");
}

TEST_F(ResModule, InstanceWithoutCompanionIsItsOwnModule) {
    use_instance();
    EXPECT_EQ(Orv3dGetResourceModule(chart_), instance_);
    orv3d_free_graph_resource_module(chart_);   // never frees the instance itself
    MEMORY_BASIC_INFORMATION mbi;
    // Asks Windows about the memory at the instance's base address. Committed memory there means
    // the image is still mapped; after an unload this check would fail.
    ASSERT_NE(VirtualQuery(instance_, &mbi, sizeof mbi), 0u);
    EXPECT_EQ(mbi.State, (DWORD)MEM_COMMIT);
}

// The companion beside the instance (in a directory with a dot in its name)
// is found, loaded as a data file, gives its strings and is freed on release.
TEST_F(ResModule, CompanionFoundAndLoadedAsDataFile) {
    std::string companion = dir_.file("probe" + abbrev_ + ".dll");
    // Id 17 lies in another string block than the two ids from 6000 on, so the lookup has to work
    // across blocks.
    ASSERT_TRUE(write_string_module(companion, {{6000, "Probe"}, {6003, "Mittig"}, {17, "Seventeen"}}));
    use_instance();

    HINSTANCE module = Orv3dGetResourceModule(chart_);
    ASSERT_NE(module, nullptr);
    EXPECT_NE(module, instance_);
    EXPECT_EQ(orv3d_graph_resource_module(chart_), module);      // cached
    // Windows marks handles of modules loaded as data by setting a low bit, whereas a normally
    // loaded module's handle is an aligned base address with both low bits clear.
    EXPECT_NE(((uintptr_t)module) & 3, 0u);                        // a data-file mapping
    EXPECT_EQ(GetModuleHandleA(companion.c_str()), nullptr);      // not mapped as code

    char buf[64];
    EXPECT_STREQ(Orv3dLoadString(chart_, 6003, buf, sizeof buf), "Mittig");
    EXPECT_STREQ(Orv3dLoadString(chart_, 17, buf, sizeof buf), "Seventeen");
    // Id 6004 shares its block with 6003 but has an empty slot, so the result is an empty string
    // and "Seventeen" from the call before must be gone.
    EXPECT_STREQ(Orv3dLoadString(chart_, 6004, buf, sizeof buf), "");

    // The caller's length is honoured.
    memset(buf, '#', sizeof buf);
    // The length includes the terminator: 5 leaves four characters, "Seve", plus the zero in
    // buf[4], and buf[5] keeps its filler.
    Orv3dLoadString(chart_, 17, buf, 5);
    EXPECT_STREQ(buf, "Seve");
    EXPECT_EQ(buf[5], '#');

    // Without a buffer, the chart's own one.
    char *own = Orv3dLoadString(chart_, 6000, nullptr, 0);
    ASSERT_NE(own, nullptr);
    EXPECT_STREQ(own, "Probe");
    EXPECT_NE(own, buf);

    orv3d_free_graph_resource_module(chart_);
    // Once freed, the companion file is no longer held open.
    EXPECT_TRUE(DeleteFileA(companion.c_str()));
}

// Without an instance handed over, an attached chart window's instance is
// the one whose companion is looked for.
TEST_F(ResModule, ChartWindowInstanceUsed) {
    std::string companion = dir_.file("probe" + abbrev_ + ".dll");
    ASSERT_TRUE(write_string_module(companion, {{6000, "Fenster"}}));
    // Loaded directly rather than through use_instance(), which would hand the instance to the
    // chart and bypass the window.
    instance_ = load_instance(dir_.file("probe.ocx"));
    ASSERT_NE(instance_, nullptr);
    // A message-only window is never shown. It is created with instance_ as its module, which is
    // where the lookup gets the path to search beside.
    HWND window = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 10, 10, HWND_MESSAGE, nullptr,
                                  instance_, nullptr);
    ASSERT_NE(window, nullptr);
    chart_->window = window;
    HINSTANCE module = Orv3dGetResourceModule(chart_);
    EXPECT_NE(module, instance_);
    EXPECT_NE(module, (HINSTANCE)GetModuleHandleA(nullptr));
    char buf[16];
    EXPECT_STREQ(Orv3dLoadString(chart_, 6000, buf, sizeof buf), "Fenster");
    // The module is released and the window taken off the chart before it is destroyed, so
    // TearDown does not work with a chart that points to a dead window.
    orv3d_free_graph_resource_module(chart_);
    chart_->window = nullptr;
    DestroyWindow(window);
}

TEST_F(ResModule, TwoLetterCompanionWhenThreeLetterMissing) {
    // For the abbreviation DEU this writes only probeDE.dll, so the three-letter name finds no
    // file and the search has to go on to the shorter one.
    std::string companion = dir_.file("probe" + abbrev_.substr(0, 2) + ".dll");
    ASSERT_TRUE(write_string_module(companion, {{6000, "Two"}}));
    use_instance();
    HINSTANCE module = Orv3dGetResourceModule(chart_);
    EXPECT_NE(module, instance_);
    char buf[16];
    EXPECT_STREQ(Orv3dLoadString(chart_, 6000, buf, sizeof buf), "Two");
}

TEST_F(ResModule, SearchByLanguageUsesItsAbbreviation) {
    std::string companion = dir_.file("probeDEU.dll");
    ASSERT_TRUE(write_string_module(companion, {{6000, "Deutsch"}}));
    use_instance();
    // Passing the language explicitly makes the result independent of the user's settings. The
    // module found belongs to the caller, who must free it, unless it is the instance itself.
    HINSTANCE german = orv3d_find_resource_module(instance_, MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN));
    ASSERT_NE(german, instance_);
    char buf[16];
    EXPECT_GT(LoadStringA(german, 6000, buf, sizeof buf), 0);
    EXPECT_STREQ(buf, "Deutsch");
    FreeLibrary(german);
    // Swiss German (DES) falls back to the primary language's default (DEU).
    HINSTANCE swiss = orv3d_find_resource_module(instance_, MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN_SWISS));
    EXPECT_NE(swiss, instance_);
    // When nothing is found the instance comes back, and freeing that here would take away the
    // reference TearDown releases.
    if (swiss != instance_) FreeLibrary(swiss);
    // The directory has no French companion, so the search returns the instance it was given and
    // not null.
    EXPECT_EQ(orv3d_find_resource_module(instance_, MAKELANGID(LANG_FRENCH, SUBLANG_FRENCH)), instance_);
}

// ---- localised short names ------------------------------------------------

TEST_F(ResModule, LocalisedShortNamesReplaceBuiltIn) {
    ASSERT_TRUE(write_string_module(dir_.file("probe" + abbrev_ + ".dll"),
                                    {{6000, "Deutsch"}, {6003, "Mitte"}, {6030, "UnregGitter"},
                                     {6035, "xz-Ebene"}, {6073, "Beschnitten"}}));
    use_instance();
    // Loads the names from the chart's resource module into the shared tables and counts one use.
    enum_name_table(chart_);
    EXPECT_EQ(orv3d_enum_names_uses(), 1);

    EXPECT_STREQ(OrvEnumTable(64)[5].name, "Mitte");
    EXPECT_STREQ(OrvEnumTable(64)[2].name, "AdjustCenter");      // long names stay
    EXPECT_STREQ(OrvEnumTable(64)[3].name, "Left");              // not in the module
    EXPECT_STREQ(OrvEnumTable(6)[4].name, "UnregGitter");
    EXPECT_STREQ(OrvEnumTable(74)[4].name, "xz-Ebene");           // one id, two tables
    EXPECT_STREQ(OrvEnumTable(79)[2].name, "xz-Ebene");
    EXPECT_STREQ(OrvEnumTable(80)[13].name, "Beschnitten");
    EXPECT_STREQ(OrvEnumTable(68)[4].name, "Pixel");             // not localisable

    int value = 0;
    // The lookup ignores case and returns the row, 5, while the value of that row, 3, goes through
    // the pointer. The replaced name "Center" no longer matches anything.
    EXPECT_EQ(OrvEnumLookupByName("mitte", 64, &value), 5);
    EXPECT_EQ(value, 3);
    EXPECT_EQ(OrvEnumLookupByName("Center", 64, &value), -1);
    // Rows 2 and 5 share the value 3. The lookup by value stops at the long name in row 2, so
    // localising row 5 does not affect it.
    EXPECT_STREQ(OrvEnumLookupByValue(3, 64)->name, "AdjustCenter");

    // Loaded once: another chart only counts a use.
    enum_name_table(nullptr);
    EXPECT_EQ(orv3d_enum_names_uses(), 2);
    EXPECT_STREQ(OrvEnumTable(64)[5].name, "Mitte");
    // Two releases balance the two uses, but reaching zero does not unload the names. The
    // fixture's restore call is what brings the built-in ones back for the next test.
    release_enum_names();
    release_enum_names();
    EXPECT_STREQ(OrvEnumTable(64)[5].name, "Mitte");              // stays loaded
}

// Names that would overflow the pool leave every table as it was.
TEST_F(ResModule, LocalisedNamesOverflowingPoolChangeNothing) {
    std::map<unsigned, std::string> strings;
    // 79 characters is the longest name that is kept, so cutting cannot make these fit: ids 6000
    // to 6073 are 74 strings with 5846 characters together.
    for (unsigned id = 6000; id <= 6073; id++) strings[id] = std::string(79, 'A' + id % 26);
    ASSERT_TRUE(write_string_module(dir_.file("probe" + abbrev_ + ".dll"), strings));
    use_instance();
    enum_name_table(chart_);
    // Rows from three tables still hold the built-in names, so the strings that would have fitted
    // before the overflow were not applied either.
    EXPECT_STREQ(OrvEnumTable(64)[5].name, "Center");
    EXPECT_STREQ(OrvEnumTable(82)[31].name, "OpenInvertTri");
    EXPECT_STREQ(OrvEnumTable(80)[13].name, "CropFitted");
}

// Over-long strings are cut at 79 characters.
TEST_F(ResModule, LocalisedNamesCutAt79) {
    // Id 6001 supplies row 3 of table 64, otherwise "Left". Of its 120 characters the first 79
    // remain.
    ASSERT_TRUE(write_string_module(dir_.file("probe" + abbrev_ + ".dll"),
                                    {{6000, "x"}, {6001, std::string(120, 'L')}}));
    use_instance();
    enum_name_table(chart_);
    EXPECT_EQ(std::string(OrvEnumTable(64)[3].name), std::string(79, 'L'));
}

// ---- version information ---------------------------------------------------

// Builds one node of a version resource: length, value length, type, key,
// value and children, each aligned to 32 bits.
struct VerNode {
    std::wstring key;
    std::vector<uint8_t> value;
    // Kept apart from value.size() because the unit depends on the type: bytes for binary values
    // (type 0), characters with the terminator for text (type 1).
    WORD value_length;
    WORD type;
    std::vector<VerNode> children;
};

// Pads relative to the start of the node being built. That equals the alignment in the finished
// resource, because build() places a child at a multiple of 4.
void align4(std::vector<uint8_t> &b) {
    while (b.size() % 4) b.push_back(0);
}

std::vector<uint8_t> build(const VerNode &n) {
    // Reserves the three header words. They are filled in last, since the length is known only
    // after the children have been appended.
    std::vector<uint8_t> b(6, 0);
    for (wchar_t c : n.key) {
        b.push_back((uint8_t)c);
        b.push_back((uint8_t)(c >> 8));
    }
    b.push_back(0);
    b.push_back(0);
    align4(b);
    b.insert(b.end(), n.value.begin(), n.value.end());
    for (auto &c : n.children) {
        // Padding comes before a child, so it counts towards the parent's length and not towards
        // the preceding child's. The Translation node has 6 + 22 + 2 = 30 bytes, padded to 32,
        // plus a 4-byte value: length 36.
        align4(b);
        auto cb = build(c);
        b.insert(b.end(), cb.begin(), cb.end());
    }
    WORD len = (WORD)b.size();
    memcpy(&b[0], &len, 2);
    memcpy(&b[2], &n.value_length, 2);
    memcpy(&b[4], &n.type, 2);
    return b;
}

VerNode ver_string(const wchar_t *key, const wchar_t *text) {
    VerNode n{key, {}, (WORD)(wcslen(text) + 1), 1, {}};
    for (const wchar_t *p = text;; p++) {
        n.value.push_back((uint8_t)*p);
        n.value.push_back((uint8_t)(*p >> 8));
        // The test comes after the two pushes, so the terminator is stored as well. "0.0" has a
        // value length of 4 characters and occupies 8 bytes.
        if (!*p) break;
    }
    return n;
}

std::vector<uint8_t> version_resource() {
    VS_FIXEDFILEINFO ffi = {};
    ffi.dwSignature = 0xFEEF04BD;
    ffi.dwStrucVersion = 0x00010000;
    ffi.dwFileVersionMS = (8u << 16) | 1u;
    ffi.dwFileVersionLS = (7u << 16) | 42u;
    ffi.dwProductVersionMS = ffi.dwFileVersionMS;
    ffi.dwProductVersionLS = ffi.dwFileVersionLS;
    ffi.dwFileOS = VOS_NT_WINDOWS32;
    ffi.dwFileType = VFT_DLL;
    VerNode root{L"VS_VERSION_INFO", {}, (WORD)sizeof ffi, 0, {}};
    root.value.resize(sizeof ffi);
    memcpy(root.value.data(), &ffi, sizeof ffi);

    // A Unicode block first, with other texts, that must not be read.
    VerNode unicode{L"040904B0", {}, 0, 1,
                    {ver_string(L"ProductName", L"Wrong block"),
                     ver_string(L"ProductVersion", L"0.0"),
                     ver_string(L"LegalCopyright", L"Wrong notice")}};
    // The key is the language followed by the code page in hex: 0409 is US English and 04E4 is
    // 1252. The block before it has the same language but code page 04B0, Unicode.
    VerNode ansi{L"040904E4", {}, 0, 1,
                 {ver_string(L"ProductName", L"Quorlane Plexa"),
                  ver_string(L"ProductVersion", L"8.0.7.42"),
                  ver_string(L"LegalCopyright", L"Copyright line one"),
                  ver_string(L"LegalCopyright2", L"Copyright line two")}};
    VerNode sfi{L"StringFileInfo", {}, 0, 1, {unicode, ansi}};
    // Two little-endian words, 0x0409 and 0x04E4, naming the language and code page of the ANSI
    // block.
    VerNode var{L"Translation", {0x09, 0x04, 0xE4, 0x04}, 4, 0, {}};
    VerNode vfi{L"VarFileInfo", {}, 0, 1, {var}};
    root.children = {sfi, vfi};
    return build(root);
}

bool write_version_module(const std::string &file) {
    if (!CopyFileA(own_file().c_str(), file.c_str(), FALSE)) return false;
    auto data = version_resource();
    HANDLE h = BeginUpdateResourceA(file.c_str(), FALSE);
    if (!h) return false;
    if (!UpdateResourceA(h, (LPCSTR)RT_VERSION, MAKEINTRESOURCEA(VS_VERSION_INFO),
                         MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), data.data(), (DWORD)data.size())) {
        EndUpdateResourceA(h, TRUE);
        return false;
    }
    return EndUpdateResourceA(h, FALSE) != 0;
}

TEST(ResModuleVersion, ReadsNumbersAndTheAnsiBlock) {
    TempDir dir;
    std::string file = dir.file("versioned.ocx");
    ASSERT_TRUE(write_version_module(file));
    HMODULE module = LoadLibraryExA(file.c_str(), nullptr, DONT_RESOLVE_DLL_REFERENCES);
    ASSERT_NE(module, nullptr);

    Orv3dVersionInfo info;
    // Fills the structure with junk, so a field the call leaves unwritten cannot pass for a zero
    // or a null.
    memset(&info, 0x5A, sizeof info);
    ASSERT_EQ(Orv3dGetVersionInfo(module, &info), 1);
    EXPECT_EQ(info.major, 8);
    EXPECT_EQ(info.minor, 1);
    EXPECT_EQ(info.release, 7);
    EXPECT_EQ(info.build, 42);
    EXPECT_STREQ(info.product_name, "Quorlane Plexa");
    EXPECT_STREQ(info.product_version, "8.0.7.42");
    EXPECT_STREQ(info.legal_copyright, "Copyright line one");
    EXPECT_STREQ(info.legal_copyright2, "Copyright line two");

    Orv3dFreeVersionInfo(&info);
    EXPECT_EQ(info.product_name, nullptr);
    EXPECT_EQ(info.legal_copyright2, nullptr);
    EXPECT_EQ(info.major, 8);          // the numbers stay
    Orv3dFreeVersionInfo(&info);       // a second free is harmless
    Orv3dFreeVersionInfo(nullptr);
    // Must come before dir goes out of scope, or the loaded file could not be deleted.
    FreeLibrary(module);
}

TEST(ResModuleVersion, ModuleWithoutVersionResource) {
    Orv3dVersionInfo info;
    memset(&info, 0x5A, sizeof info);
    EXPECT_EQ(Orv3dGetVersionInfo(GetModuleHandleA(nullptr), &info), 0);
    // A failed call still sets the text pointers to null, overwriting the junk, so freeing the
    // structure afterwards is legal.
    EXPECT_EQ(info.product_name, nullptr);
    EXPECT_EQ(info.legal_copyright, nullptr);
    Orv3dFreeVersionInfo(&info);
    EXPECT_EQ(Orv3dGetVersionInfo(GetModuleHandleA(nullptr), nullptr), 0);
    EXPECT_EQ(Orv3dGetVersionInfo((HMODULE)(uintptr_t)0x10, &info), 0);   // no module file name
}

}  // namespace
