// The history's folder on Windows: the user's application data through the
// shell's call where the system has it, and the program's own folder where it
// has not, as on a Windows 98 without the shell's update.
#include "check/history_folder_win32.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(HistoryFolder, IsTheProgramsFolderWithoutTheShellsCall) {
    char folder[MAX_PATH];
    ASSERT_EQ(0, ChooseHistoryFolder(NULL, "C:\\Program Files\\Prismoth\\Prismoth - Monitor.exe",
                                     folder, sizeof folder));
    EXPECT_STREQ("C:\\Program Files\\Prismoth", folder);
    EXPECT_EQ(1, ChooseHistoryFolder(NULL, "", folder, sizeof folder));
}

TEST(HistoryFolder, IsInTheApplicationDataWhereTheShellHasTheCall) {
    FolderPathCall call = FindFolderPathCall();
    ASSERT_NE(nullptr, call);
    char folder[MAX_PATH];
    ASSERT_EQ(0, ChooseHistoryFolder(call, "C:\\Program Files\\Prismoth\\Prismoth - Monitor.exe",
                                     folder, sizeof folder));
    const std::string path = folder;
    const std::string tail = "\\Orvane\\Prismoth - Monitor";
    ASSERT_GT(path.size(), tail.size());
    EXPECT_EQ(tail, path.substr(path.size() - tail.size()));
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(folder)); // made where missing
}

} // namespace
