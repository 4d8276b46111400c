// The keeper's hidden window. It checks the adapter every 2 seconds, and at
// once and again about 1 and 3 seconds after a display change, a resume, a
// session unlock or console connect, and the taskbar's re-creation (which also
// takes the icon back). The icon's tooltip says what the keeper is doing; its
// menu loads the calibration now, opens "Velloran manual" or ends the keeper,
// leaving the table as it is. Nothing here shows a message box: the keeper
// runs unattended. Session notifications and their functions are found at run
// time, since Windows 98 and 2000 have no such calls in their libraries.
#include "loader/keeper_window_win32.h"

#include <shellapi.h>

#include "loader/keeper.h"
#include "loader/loader_state.h"
#include "resources/resource_ids.h"
#include "text/text_format.h"

HWND keeperWindow;

namespace {

const char kKeeperClass[] = "Velloran keeper";
const UINT kIconId = 1;
enum { POLL_TIMER = 1, SOON_TIMER = 2, LATER_TIMER = 3 };
const UINT kPollMs = 2000;
const UINT kSoonMs = 1000;
const UINT kLaterMs = 3000;
// Not in the headers of every system this program supports.
const UINT kSessionChange = 0x02B1; // WM_WTSSESSION_CHANGE
const WPARAM kConsoleConnect = 0x1; // WTS_CONSOLE_CONNECT
const WPARAM kSessionUnlock = 0x8;  // WTS_SESSION_UNLOCK
const WPARAM kResumeSuspend = 7;    // PBT_APMRESUMESUSPEND
const WPARAM kResumeAutomatic = 18; // PBT_APMRESUMEAUTOMATIC
const DWORD kThisSession = 0;       // NOTIFY_FOR_THIS_SESSION

typedef BOOL(WINAPI* RegisterSessionCall)(HWND window, DWORD flags);
typedef BOOL(WINAPI* UnregisterSessionCall)(HWND window);

UINT taskbarCreated;
HMODULE sessionLibrary;

void SetIcon(HWND window, DWORD operation) {
    NOTIFYICONDATAA icon = {};
    icon.cbSize = NOTIFYICONDATAA_V1_SIZE; // the one record Windows 98 takes
    icon.hWnd = window;
    icon.uID = kIconId;
    icon.uFlags = NIF_ICON | NIF_MESSAGE | NIF_TIP;
    icon.uCallbackMessage = KEEPER_ICON_MESSAGE;
    icon.hIcon = LoadIconA(GetModuleHandleA(NULL), MAKEINTRESOURCEA(IDMAIN));
    FormatKeeperTip(&Keeper, LoaderDescription, icon.szTip, KEEPER_TIP_LIMIT + 1);
    Shell_NotifyIconA(operation, &icon);
    // The hidden window's title says the same, for tools that list windows.
    if (operation != NIM_DELETE) SetWindowTextA(window, icon.szTip);
}

void Check(HWND window) {
    if (RunKeeperCheck(GetTickCount())) SetIcon(window, NIM_MODIFY);
}

void CheckAfterEvent(HWND window) {
    Check(window);
    SetTimer(window, SOON_TIMER, kSoonMs, NULL);
    SetTimer(window, LATER_TIMER, kLaterMs, NULL);
}

void OnTimer(HWND window, WPARAM timer) {
    if (timer != POLL_TIMER) KillTimer(window, timer);
    Check(window);
}

void LoadNow(HWND window) {
    LoadCalibrationNow(GetTickCount());
    SetIcon(window, NIM_MODIFY);
}

// "Velloran manual", a program of its own: while its window is open the
// keeper stands down, as for any loader window.
void ShowVelloran() {
    char program[MAX_PATH];
    const DWORD length = GetModuleFileNameA(NULL, program, sizeof program);
    if (length == 0 || length >= sizeof program) return;
    char commandLine[MAX_PATH + 16];
    FormatText(commandLine, sizeof commandLine, "\"%s\" manual", program);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started;
    if (!CreateProcessA(NULL, commandLine, NULL, NULL, FALSE, 0, NULL, NULL, &startup, &started))
        return;
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
}

// The menu is the window's own while it is open, so that a click elsewhere
// closes it (the foreground and the null message are the system's rule).
void ShowMenu(HWND window) {
    HMENU menu = CreatePopupMenu();
    AppendMenuA(menu, MF_STRING, IDM_LOAD_NOW, "Load Calibration Now");
    AppendMenuA(menu, MF_STRING, IDM_SHOW_VELLORAN, "Show Velloran");
    AppendMenuA(menu, MF_SEPARATOR, 0, NULL);
    AppendMenuA(menu, MF_STRING, IDM_EXIT, "Exit");
    POINT at;
    GetCursorPos(&at);
    SetForegroundWindow(window);
    TrackPopupMenu(menu, TPM_RIGHTBUTTON, at.x, at.y, 0, window, NULL);
    PostMessageA(window, WM_NULL, 0, 0);
    DestroyMenu(menu);
}

void OnCommand(HWND window, WPARAM wParam) {
    switch (LOWORD(wParam)) {
    case IDM_LOAD_NOW: LoadNow(window); return;
    case IDM_SHOW_VELLORAN: ShowVelloran(); return;
    case IDM_EXIT: DestroyWindow(window); return;
    }
}

void OnIcon(HWND window, LPARAM mouse) {
    if (mouse == WM_RBUTTONUP) ShowMenu(window);
}

LRESULT OnPowerBroadcast(HWND window, WPARAM event) {
    if (event == kResumeSuspend || event == kResumeAutomatic) CheckAfterEvent(window);
    return TRUE;
}

void OnSessionChange(HWND window, WPARAM event) {
    if (event == kConsoleConnect || event == kSessionUnlock) CheckAfterEvent(window);
}

void OnTaskbarCreated(HWND window) {
    SetIcon(window, NIM_ADD);
    CheckAfterEvent(window);
}

// Through a plain pointer: the system's type of the result matches no call.
void* SessionFunction(const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(sessionLibrary, name));
}

void RegisterSessionNotification(HWND window) {
    sessionLibrary = LoadLibraryA("wtsapi32.dll");
    if (!sessionLibrary) return;
    RegisterSessionCall call =
        reinterpret_cast<RegisterSessionCall>(SessionFunction("WTSRegisterSessionNotification"));
    if (call) call(window, kThisSession);
}

void UnregisterSessionNotification(HWND window) {
    if (!sessionLibrary) return;
    UnregisterSessionCall call = reinterpret_cast<UnregisterSessionCall>(
        SessionFunction("WTSUnRegisterSessionNotification"));
    if (call) call(window);
    FreeLibrary(sessionLibrary);
    sessionLibrary = NULL;
}

void OnDestroy(HWND window) {
    KillTimer(window, POLL_TIMER);
    KillTimer(window, SOON_TIMER);
    KillTimer(window, LATER_TIMER);
    UnregisterSessionNotification(window);
    SetIcon(window, NIM_DELETE);
    PostQuitMessage(0);
}

LRESULT CALLBACK KeeperWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == taskbarCreated && taskbarCreated) {
        OnTaskbarCreated(window);
        return 0;
    }
    switch (message) {
    case WM_TIMER: OnTimer(window, wParam); return 0;
    case WM_COMMAND: OnCommand(window, wParam); return 0;
    case KEEPER_ICON_MESSAGE: OnIcon(window, lParam); return 0;
    case KEEPER_LOAD_NOW_MESSAGE: LoadNow(window); return 0;
    case WM_DISPLAYCHANGE: CheckAfterEvent(window); return 0;
    case WM_POWERBROADCAST: return OnPowerBroadcast(window, wParam);
    case kSessionChange: OnSessionChange(window, wParam); return 0;
    case WM_DESTROY: OnDestroy(window); return 0;
    default: return DefWindowProcA(window, message, wParam, lParam);
    }
}

} // namespace

int CreateKeeperWindow(HINSTANCE instance) {
    WNDCLASSA windowClass = {};
    // Its own device context: each check reads the adapter through it with
    // no context taken from the shared cache and set up again.
    windowClass.style = CS_OWNDC;
    windowClass.lpfnWndProc = KeeperWindowProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = kKeeperClass;
    RegisterClassA(&windowClass);
    // Hidden and top-level: a message-only window would get no broadcasts.
    keeperWindow = CreateWindowExA(0, kKeeperClass, "Velloran", WS_POPUP, 0, 0, 0, 0, NULL, NULL,
                                   instance, NULL);
    return keeperWindow ? 0 : 1;
}

int AskRunningKeeperToLoad() {
    HWND running = FindWindowA(kKeeperClass, NULL);
    if (!running) return 0;
    PostMessageA(running, KEEPER_LOAD_NOW_MESSAGE, 0, 0);
    return 1;
}

int RunKeeper(int firstLoadFailed) {
    StartKeeping(firstLoadFailed, GetTickCount());
    taskbarCreated = RegisterWindowMessageA("TaskbarCreated");
    SetIcon(keeperWindow, NIM_ADD);
    RegisterSessionNotification(keeperWindow);
    SetTimer(keeperWindow, POLL_TIMER, kPollMs, NULL);
    MSG message;
    while (GetMessageA(&message, NULL, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}
