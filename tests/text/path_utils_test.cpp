// Path joining, folder cutting and the extension rule.
#include "text/path_utils.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// One backslash is added between the parts, but none when the folder already ends in one, as
// "C:\\" does.
TEST(JoinPath, AddsOneBackslash) {
    char out[64];
    JoinPath(out, sizeof out, "C:\\Program Files\\Prismoth", "help.chm");
    EXPECT_STREQ("C:\\Program Files\\Prismoth\\help.chm", out);
    JoinPath(out, sizeof out, "C:\\", "help.chm");
    EXPECT_STREQ("C:\\help.chm", out);
}

// With capacity 10, only the nine characters of the folder and its terminator fit. out[10] staying
// 'X' shows that nothing is written past the capacity.
TEST(JoinPath, CutsAtCapacity) {
    char out[12];
    std::memset(out, 'X', sizeof out);
    JoinPath(out, 10, "C:\\folder", "file.txt");
    EXPECT_STREQ("C:\\folder", out);
    EXPECT_EQ('X', out[10]);
}

// The folder is the text before the last backslash, but a root keeps its backslash. A drive alone
// stays "C:", a bare name gives ".", and an empty path stays empty.
TEST(FolderOfPath, Table) {
    struct Case {
        const char* path;
        const char* folder;
    } cases[] = {
        {"C:\\Logs\\May\\run.txt", "C:\\Logs\\May"},
        {"C:\\run.txt", "C:\\"},
        {"C:run.txt", "C:"},
        {"run.txt", "."},
        {"", ""},
        {"\\run.txt", "\\"},
        {"C:\\Logs\\", "C:\\Logs"},
    };
    for (const Case& c : cases) {
        char path[64];
        std::strcpy(path, c.path);
        FolderOfPath(path);
        EXPECT_STREQ(c.folder, path) << c.path;
    }
}

// The extension is compared without regard to case. A name that is only the extension, or is
// shorter than it, counts as lacking it.
TEST(LacksExtension, Table) {
    struct Case {
        const char* name;
        const char* extension;
        int lacks;
    } cases[] = {
        {"monitor.Icc", ".ICC", 0}, {".icc", ".ICC", 1}, {"monitor.icc.bak", ".ICC", 1},
        {"monitor.icm", ".ICM", 0}, {"monitoricm", ".ICM", 1}, {"m.txt", ".ICM", 1},
        {"cc", ".ICC", 1}, {"log.TXT", ".txt", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.lacks, LacksExtension(c.name, c.extension)) << c.name;
}

TEST(FileNameOfPath, AfterTheLastBackslashOrColon) {
    EXPECT_STREQ("office.icm", FileNameOfPath("C:\\Windows\\Color\\office.icm"));
    EXPECT_STREQ("office.icm", FileNameOfPath("C:office.icm"));
    EXPECT_STREQ("office.icm", FileNameOfPath("office.icm"));
    // A trailing backslash leaves an empty file name.
    EXPECT_STREQ("", FileNameOfPath("C:\\Color\\"));
}

}  // namespace
