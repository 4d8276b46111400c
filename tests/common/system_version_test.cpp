// Which systems both programs start on.
#include "common/system_version.h"

#include <gtest/gtest.h>

namespace {

// The table covers the boundaries. On 9x, 4.10 and later pass while 4.0 and 3.95 fail. On NT,
// major 5 and later pass while 4.0 fails. Platform 0 never passes.
TEST(IsSupportedWindowsVersion, NinetyEightAndTwoThousandOnwards) {
    struct Case {
        int platform, major, minor, supported;
    } cases[] = {
        {PLATFORM_WINDOWS_9X, 4, 0, 0},  // Windows 95
        {PLATFORM_WINDOWS_9X, 4, 10, 1}, // Windows 98
        {PLATFORM_WINDOWS_9X, 4, 90, 1}, // Windows Me
        {PLATFORM_WINDOWS_9X, 3, 95, 0}, {PLATFORM_WINDOWS_9X, 5, 0, 1},
        {PLATFORM_WINDOWS_NT, 4, 0, 0},                // Windows NT 4.0
        {PLATFORM_WINDOWS_NT, 5, 0, 1},                // Windows 2000
        {PLATFORM_WINDOWS_NT, 10, 0, 1}, {0, 6, 0, 0}, // Win32s
    };
    // On failure, the message names the platform and version of the case.
    for (const Case& c : cases)
        EXPECT_EQ(c.supported, IsSupportedWindowsVersion(c.platform, c.major, c.minor))
            << c.platform << " " << c.major << "." << c.minor;
}

} // namespace
