// The keeper's seam on Windows: the adapter's table through a device context
// of the keeper's hidden window, the windows of the programs that own the
// table for a while found by their class, and the local clock.
#include <windows.h>

#include "engine/device_ramp_win32.h"
#include "loader/keeper_platform.h"
#include "loader/keeper_window_win32.h"
#include "text/text_format.h"

int ReadKeeperAdapter(GammaRamp* ramp) {
    HDC dc = GetDC(keeperWindow);
    const BOOL read = GetDeviceGammaRamp(dc, ramp);
    ReleaseDC(keeperWindow, dc);
    return read == TRUE ? 0 : 1;
}

int LoadKeeperAdapter(const GammaRamp* ramp) {
    HDC dc = GetDC(keeperWindow);
    const int failed = LoadDeviceRamp(dc, ramp);
    ReleaseDC(keeperWindow, dc);
    return failed;
}

int IsWizardOpen() {
    return FindWindowA("prismoth monitor", NULL) != NULL;
}

int IsLoaderWindowOpen() {
    return FindWindowA("Velloran", NULL) != NULL;
}

void ReadClockTime(char* text, int capacity) {
    SYSTEMTIME now;
    GetLocalTime(&now);
    FormatText(text, capacity, "%d%d:%d%d", now.wHour / 10, now.wHour % 10, now.wMinute / 10,
               now.wMinute % 10);
}
