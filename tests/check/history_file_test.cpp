// A profile's history file grows by appending: the header once, then each
// line as written, and reads back whole.
#include "check/history_file_host.h"

#include "check/check_history.h"
#include "text/text_utils.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// The history folder is set to the test's temporary folder; the file is named after the profile's
// file name alone, with its own folder dropped.
TEST(HistoryFile, WritesTheHeaderOnceAndAppendsEachLine) {
    CopyTextLimited(testing::TempDir().c_str(), HostHistoryFolder, HISTORY_PATH_SIZE - 1);
    const char profile[] = "C:\\Colour\\History Test.icm";
    char path[HISTORY_PATH_SIZE];
    ASSERT_EQ(0, HistoryFilePath(profile, path, sizeof path));
    EXPECT_NE(std::string::npos, std::string(path).find("History Test.icm history.txt"));
    // Removing any earlier file makes the first append write the header.
    std::remove(path);
    ASSERT_EQ(0, AppendHistoryLine(profile, "first\r\n"));
    ASSERT_EQ(0, AppendHistoryLine(profile, "second\r\n"));
    static char text[HISTORY_TEXT_SIZE];
    ASSERT_EQ(0, ReadHistoryText(profile, text, sizeof text));
    EXPECT_EQ(std::string(HistoryHeader) + "first\r\nsecond\r\n", text);
    std::remove(path);
    // Once the file is gone, reading returns 1 and leaves the text empty.
    EXPECT_EQ(1, ReadHistoryText(profile, text, sizeof text));
    EXPECT_STREQ("", text);
}

} // namespace
