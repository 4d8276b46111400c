// The rule both programs apply to the system's version before anything else,
// kept portable so that it can be tested without Windows.
#pragma once

// The two families the system reports (the platform id of its version query).
enum { PLATFORM_WINDOWS_9X = 1, PLATFORM_WINDOWS_NT = 2 };

// 1 for Windows 98 or later in the 95 family (4.10, 4.90, ...) and Windows
// 2000 or later in the NT family, else 0.
int IsSupportedWindowsVersion(int platform, int major, int minor);
