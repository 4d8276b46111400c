// Version acceptance: Windows 98 or later in the 95 family, Windows 2000 or
// later in the NT family.
#include "common/system_version.h"

int IsSupportedWindowsVersion(int platform, int major, int minor) {
    if (platform == PLATFORM_WINDOWS_9X) return major > 4 || (major == 4 && minor > 0) ? 1 : 0;
    if (platform == PLATFORM_WINDOWS_NT) return major >= 5 ? 1 : 0;
    return 0;
}
