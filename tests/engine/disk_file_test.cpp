// The data, levels and styles readers take only regular disk files: a
// device name or a folder gives each reader's "unable" message at once
// instead of a read that never returns.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <string>

#include "cstyle.h"
#include "datafile.h"
#include "disk_file.h"
#include "disttable.h"
#include "levels.h"
#include "orv3d_data.h"
#include "watchdog.h"

namespace {

// GetTempPathA ends its path with a backslash, so the folder name is appended directly. The
// process id keeps two test runs at the same time apart; a folder that already exists is used
// again.
std::string temp_folder()
{
    char dir[MAX_PATH];
    GetTempPathA(MAX_PATH, dir);
    std::string d = std::string(dir) + "orv_disk_" + std::to_string(GetCurrentProcessId());
    CreateDirectoryA(d.c_str(), nullptr);
    return d;
}

// Lets one loop drive three loaders with different result types. Each wrapper reduces its result
// to "got something or not" and frees it before returning, so the tests own nothing.
struct Reader {
    const char *what;
    const char *format;                       // the message, with the name for %s
    bool (*read)(const char *name, char *message);  // true when something was read
};

// The order is part of the contract: RegularFilesStillRead pairs entry i with its own file i, so
// both lists must change together. The 512 passed by two wrappers equals the message array in the
// tests.
const Reader kReaders[] = {
    {"data", "Unable to open %s",
     [](const char *name, char *message) {
         Orv3dData *d = Orv3dReadData(name, message);
         bool got = d != nullptr;
         if (d)
             Orv3dFreeData(d, 1);
         return got;
     }},
    {"levels", "Unable to read distribution table from %s\n",
     [](const char *name, char *message) {
         OrvDistTable *t = read_dist_table(name, message, 512);
         bool got = t != nullptr;
         // A refused name arrives here as a null table, so the free function has to accept null;
         // the styles wrapper relies on the same.
         free_dist_table(t);
         return got;
     }},
    {"styles", "Unable to read data from %s\n",
     [](const char *name, char *message) {
         OrvCStyle **list = read_cstyles(name, message, 512);
         bool got = list != nullptr;
         free_cstyle_list(list);
         return got;
     }},
};

}  // namespace

TEST(DiskFileReaders, DeviceNamesAndFoldersAreRefused)
{
    std::string folder = temp_folder();
    const char *names[] = {"AUX", "COM1", "CON", "NUL", "nul", "CON.txt", folder.c_str()};
    // Must be armed before the first name is tried, since a blocked open would hold up the whole
    // run.
    Watchdog limit("reading device names");
    ASSERT_TRUE(limit.armed());
    for (const Reader &r : kReaders) {
        for (const char *name : names) {
            SCOPED_TRACE(std::string(r.what) + " " + name);
            char message[512] = "";
            char want[512];
            std::snprintf(want, sizeof want, r.format, name);
            EXPECT_FALSE(r.read(name, message));
            EXPECT_STREQ(want, message);
        }
    }
    RemoveDirectoryA(folder.c_str());
}

TEST(DiskFileReaders, RegularFilesStillRead)
{
    std::string folder = temp_folder();
    struct {
        const char *file, *text;
    } files[] = {
        {"\\g.dat", "GRID 2 2\n-1\n1 1\n0 0\n1 2 3 4\n"},
        {"\\l.lvl", "!levels\n1\n2\n"},
        {"\\s.sty", "!styles\nRed Black 2 Dotted\n"},
    };
    Watchdog limit("reading disk files");
    for (size_t i = 0; i < 3; i++) {
        std::string path = folder + files[i].file;
        // Binary mode keeps each line end a single newline byte; text mode would write two.
        FILE *f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(nullptr, f);
        std::fputs(files[i].text, f);
        // Closing flushes the text, so the reader finds the whole file.
        std::fclose(f);
        char message[512] = "";
        EXPECT_TRUE(kReaders[i].read(path.c_str(), message)) << kReaders[i].what << ": " << message;
        DeleteFileA(path.c_str());
    }
    // Works on an empty folder, hence the DeleteFileA in each round.
    RemoveDirectoryA(folder.c_str());
}

TEST(DiskFileReaders, OpenDiskFileTellsFilesFromTheRest)
{
    char self[MAX_PATH];
    // The running test program serves as a regular file that is sure to exist.
    ASSERT_NE(0u, GetModuleFileNameA(nullptr, self, MAX_PATH));
    Watchdog limit("opening device names");
    FILE *f = open_disk_file(self, "rb");
    ASSERT_NE(nullptr, f);
    std::fclose(f);
    EXPECT_EQ(nullptr, open_disk_file("NUL", "r"));
    EXPECT_EQ(nullptr, open_disk_file("CON", "r"));
    EXPECT_EQ(nullptr, open_disk_file("", "r"));
    EXPECT_EQ(nullptr, open_disk_file(nullptr, "r"));
}
