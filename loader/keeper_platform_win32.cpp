// The keeper's seam on Windows: the adapter's table through a device context
// of the keeper's hidden window, the windows of the programs that own the
// table for a while found by their class, the monitor's advanced-colour state,
// the notification icon, the session notifications and the local clock. The
// display configuration and session calls are found at run time: Windows 98
// and 2000 have neither in their libraries.
#include <windows.h>

#include <shellapi.h>

#include "engine/device_ramp_win32.h"
#include "loader/keeper_platform.h"
#include "loader/keeper_window_win32.h"
#include "resources/resource_ids.h"
#include "text/text_format.h"

namespace {

// Together with iconWindow, this id names the one notification icon, so add, modify and delete
// must all pass the same value.
const UINT kIconId = 1;
const DWORD kThisSession = 0; // NOTIFY_FOR_THIS_SESSION
// The request that reads the advanced-colour state; its neighbour, 10, would
// set it. Checked against the system's headers, where both are named.
const UINT32 kGetAdvancedColorInfo = 9;
static_assert(kGetAdvancedColorInfo == DISPLAYCONFIG_DEVICE_INFO_GET_ADVANCED_COLOR_INFO,
              "the request that reads the advanced-colour state");
const UINT32 kGetSourceName = 1;
static_assert(kGetSourceName == DISPLAYCONFIG_DEVICE_INFO_GET_SOURCE_NAME,
              "the request that names a path's source");
// Passed to both the size query and the configuration query, so the counts from the first fit the
// buffers given to the second.
const UINT32 kOnlyActivePaths = 2; // QDC_ONLY_ACTIVE_PATHS
// The buffers are fixed on the stack. A configuration with more active paths or modes than these
// is answered as not HDR.
enum { MAX_PATHS = 16, MAX_MODES = 32 };

// These types must match the system's signatures and WINAPI convention, since the calls are only
// found at run time.
typedef BOOL(WINAPI* RegisterSessionCall)(HWND window, DWORD flags);
typedef BOOL(WINAPI* UnregisterSessionCall)(HWND window);
typedef LONG(WINAPI* BufferSizesCall)(UINT32 flags, UINT32* paths, UINT32* modes);
typedef LONG(WINAPI* QueryConfigCall)(UINT32 flags, UINT32* pathCount,
                                      DISPLAYCONFIG_PATH_INFO* paths, UINT32* modeCount,
                                      DISPLAYCONFIG_MODE_INFO* modes,
                                      DISPLAYCONFIG_TOPOLOGY_ID* topology);
typedef LONG(WINAPI* DeviceInfoCall)(DISPLAYCONFIG_DEVICE_INFO_HEADER* request);

// StartKeeperPlatform sets this state and the icon and session calls read it, so it must run
// before them.
HWND iconWindow;
HICON smallIcon;
HMODULE sessionLibrary;
// Set to 1 only after a successful registration, so EndKeeperPlatform unregisters only what was
// registered.
int sessionRegistered;

// Through a plain pointer: the system's type of the result matches no call.
void* FindFunction(HMODULE module, const char* name) {
    // A null module, such as wtsapi32.dll failing to load, gives null, and callers treat that call
    // as absent.
    return module ? reinterpret_cast<void*>(GetProcAddress(module, name)) : nullptr;
}

// Every field is filled on each call, so the same record serves add, modify and delete. Returns 0
// when the shell accepted it.
int SetIcon(DWORD operation, const char* tip) {
    NOTIFYICONDATAA icon = {};
    icon.cbSize = NOTIFYICONDATAA_V1_SIZE; // the one record Windows 98 takes
    icon.hWnd = iconWindow;
    icon.uID = kIconId;
    icon.uFlags = NIF_ICON | NIF_MESSAGE | NIF_TIP;
    icon.uCallbackMessage = KEEPER_ICON_MESSAGE;
    icon.hIcon = smallIcon;
    // Cut to the version-1 tip field of 64 characters, which is KEEPER_TIP_LIMIT + 1.
    FormatText(icon.szTip, sizeof icon.szTip, "%s", tip);
    return Shell_NotifyIconA(operation, &icon) ? 0 : 1;
}

// The GDI name of the primary display, the one the keeper's window loads.
int PrimaryDisplayName(char* name, int capacity) {
    DISPLAY_DEVICEA device;
    // Walks the devices by index until one is flagged primary. When enumeration fails first, the
    // list ended with none, and the result is 1.
    for (DWORD i = 0;; ++i) {
        // Cleared and sized again on each pass, since the call requires cb to be set.
        device = DISPLAY_DEVICEA();
        device.cb = sizeof device;
        if (!EnumDisplayDevicesA(NULL, i, &device, 0)) return 1;
        if (device.StateFlags & DISPLAY_DEVICE_PRIMARY_DEVICE) break;
    }
    FormatText(name, capacity, "%s", device.DeviceName);
    return 0;
}

int IsPathOfDisplay(DeviceInfoCall deviceInfo, const DISPLAYCONFIG_PATH_INFO* path,
                    const char* display) {
    DISPLAYCONFIG_SOURCE_DEVICE_NAME source = {};
    source.header.type = static_cast<DISPLAYCONFIG_DEVICE_INFO_TYPE>(kGetSourceName);
    source.header.size = sizeof source;
    source.header.adapterId = path->sourceInfo.adapterId;
    source.header.id = path->sourceInfo.id;
    // When the source cannot be named, the path counts as not this display.
    if (deviceInfo(&source.header) != ERROR_SUCCESS) return 0;
    char name[CCHDEVICENAME + 1];
    // Converts the wide GDI name to ANSI so it can be compared, ignoring case, with the name from
    // EnumDisplayDevicesA.
    const int length =
        WideCharToMultiByte(CP_ACP, 0, source.viewGdiDeviceName, -1, name, sizeof name, NULL, NULL);
    return length > 0 && lstrcmpiA(name, display) == 0;
}

// Asks about the target (the monitor) end of the path, while IsPathOfDisplay matched its source
// end.
int IsTargetAdvancedColor(DeviceInfoCall deviceInfo, const DISPLAYCONFIG_PATH_INFO* path) {
    DISPLAYCONFIG_GET_ADVANCED_COLOR_INFO colour = {};
    colour.header.type = static_cast<DISPLAYCONFIG_DEVICE_INFO_TYPE>(kGetAdvancedColorInfo);
    colour.header.size = sizeof colour;
    colour.header.adapterId = path->targetInfo.adapterId;
    colour.header.id = path->targetInfo.id;
    // A failed request counts as off, so an unknown state never blocks loading.
    return deviceInfo(&colour.header) == ERROR_SUCCESS && colour.advancedColorEnabled;
}

} // namespace

void StartKeeperPlatform(HWND window) {
    iconWindow = window;
    smallIcon = static_cast<HICON>(LoadImageA(GetModuleHandleA(NULL), MAKEINTRESOURCEA(IDMAIN),
                                              IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                              GetSystemMetrics(SM_CYSMICON), 0));
    // This may be null where the library is absent; registration then reports 0.
    sessionLibrary = LoadLibraryA("wtsapi32.dll");
}

void EndKeeperPlatform() {
    // Looked up and called before FreeLibrary, after which the pointer would be invalid.
    UnregisterSessionCall unregister = reinterpret_cast<UnregisterSessionCall>(
        FindFunction(sessionLibrary, "WTSUnRegisterSessionNotification"));
    if (sessionRegistered && unregister) unregister(iconWindow);
    if (sessionLibrary) FreeLibrary(sessionLibrary);
    sessionLibrary = NULL;
    // The icon is removed before its image is destroyed.
    SetIcon(NIM_DELETE, "");
    if (smallIcon) DestroyIcon(smallIcon);
    smallIcon = NULL;
}

int ReadKeeperAdapter(GammaRamp* ramp) {
    // A device context is taken for each read and released at once, so none is held between
    // checks.
    HDC dc = GetDC(keeperWindow);
    const BOOL read = GetDeviceGammaRamp(dc, ramp);
    ReleaseDC(keeperWindow, dc);
    // Only an exact TRUE counts as read.
    return read == TRUE ? 0 : 1;
}

int LoadKeeperAdapter(const GammaRamp* ramp, GammaRamp* readBack) {
    HDC dc = GetDC(keeperWindow);
    const int failed = LoadDeviceRampReadingBack(dc, ramp, readBack);
    ReleaseDC(keeperWindow, dc);
    return failed;
}

// Any window of this class counts, whether it is visible or not.
int IsWizardOpen() {
    return FindWindowA("prismoth monitor", NULL) != NULL;
}

int IsLoaderWindowOpen() {
    return FindWindowA("Velloran", NULL) != NULL;
}

// Each of the three calls may be missing on older systems, and then the answer is 0.
int IsKeeperMonitorHdr() {
    HMODULE user = GetModuleHandleA("user32.dll");
    BufferSizesCall bufferSizes =
        reinterpret_cast<BufferSizesCall>(FindFunction(user, "GetDisplayConfigBufferSizes"));
    QueryConfigCall queryConfig =
        reinterpret_cast<QueryConfigCall>(FindFunction(user, "QueryDisplayConfig"));
    DeviceInfoCall deviceInfo =
        reinterpret_cast<DeviceInfoCall>(FindFunction(user, "DisplayConfigGetDeviceInfo"));
    char display[CCHDEVICENAME + 1];
    if (!bufferSizes || !queryConfig || !deviceInfo ||
        PrimaryDisplayName(display, sizeof display) != 0)
        return 0;
    UINT32 pathCount = 0, modeCount = 0;
    if (bufferSizes(kOnlyActivePaths, &pathCount, &modeCount) != ERROR_SUCCESS ||
        pathCount > MAX_PATHS || modeCount > MAX_MODES)
        return 0;
    DISPLAYCONFIG_PATH_INFO paths[MAX_PATHS];
    DISPLAYCONFIG_MODE_INFO modes[MAX_MODES];
    // The query may lower pathCount to the number of paths it filled, and the loop below uses that
    // count.
    if (queryConfig(kOnlyActivePaths, &pathCount, paths, &modeCount, modes, NULL) != ERROR_SUCCESS)
        return 0;
    // The first path whose source is the primary display decides. If no path matches, the answer
    // is 0.
    for (UINT32 i = 0; i < pathCount; ++i)
        if (IsPathOfDisplay(deviceInfo, &paths[i], display))
            return IsTargetAdvancedColor(deviceInfo, &paths[i]);
    return 0;
}

int AddKeeperIcon(const char* tip) {
    return SetIcon(NIM_ADD, tip);
}

int ModifyKeeperIcon(const char* tip) {
    return SetIcon(NIM_MODIFY, tip);
}

int RegisterKeeperSession() {
    RegisterSessionCall registerSession = reinterpret_cast<RegisterSessionCall>(
        FindFunction(sessionLibrary, "WTSRegisterSessionNotification"));
    // With no function to call, there are no notifications to ask for, so the result is 0.
    if (!registerSession) return 0;
    sessionRegistered = registerSession(iconWindow, kThisSession) != FALSE;
    return sessionRegistered ? 0 : 1;
}

void ReadClockTime(char* text, int capacity) {
    SYSTEMTIME now;
    GetLocalTime(&now);
    // The digits are printed one by one to get two-digit fields: 9 hours 5 minutes gives "09:05".
    FormatText(text, capacity, "%d%d:%d%d", now.wHour / 10, now.wHour % 10, now.wMinute / 10,
               now.wMinute % 10);
}

void ReadClockDate(char* date) {
    SYSTEMTIME now;
    GetLocalTime(&now);
    // Month and day get two digits each, so month 3, day 7 gives "-03-07". The 11 bytes fit a
    // four-digit year and the terminator.
    FormatText(date, 11, "%d-%d%d-%d%d", now.wYear, now.wMonth / 10, now.wMonth % 10, now.wDay / 10,
               now.wDay % 10);
}
