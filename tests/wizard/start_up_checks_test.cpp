// Where the wizard looks for its help file.
#include "wizard/start_up_checks.h"

#include <gtest/gtest.h>

namespace {

TEST(HelpPathForProgram, BesideTheProgram) {
    char path[PROGRAM_PATH_SIZE];
    HelpPathForProgram("C:\\Program Files\\Prismoth\\Prismoth - Monitor.exe", path, sizeof path);
    EXPECT_STREQ("C:\\Program Files\\Prismoth\\Prismoth - Monitor.chm", path);
    HelpPathForProgram("C:\\Prismoth - Monitor.exe", path, sizeof path);
    EXPECT_STREQ("C:\\Prismoth - Monitor.chm", path);
}

// FindHelpFile passes an empty path when the system had to cut the program's.
TEST(HelpPathForProgram, NoProgramPathGivesNoHelpPath) {
    char path[PROGRAM_PATH_SIZE] = "left over";
    HelpPathForProgram("", path, sizeof path);
    EXPECT_STREQ("", path);
}

TEST(HelpPathForProgram, CutToCapacity) {
    char path[16];
    HelpPathForProgram("C:\\tools\\Prismoth - Monitor.exe", path, sizeof path);
    EXPECT_STREQ("C:\\tools\\Prismo", path);
}

} // namespace
