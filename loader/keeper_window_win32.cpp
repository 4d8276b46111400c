// The keeper's hidden window. It checks the adapter every 2 seconds, and at
// once and again about 1 and 3 seconds after a display change, a resume, a
// session unlock or console connect, and the taskbar's re-creation (which also
// takes the icon back). The wizard and Velloran's other windows tell it when
// they take the adapter's table and when they leave it. The icon's tooltip
// says what the keeper is doing, and when the calibration is due for a check;
// its menu loads the calibration now, opens "Velloran manual", starts Check
// Calibration or ends the keeper, leaving the table as it is, as a close
// request does at any time. Nothing here shows a message box: the
// keeper runs unattended.
#include "loader/keeper_window_win32.h"

#include "engine/table_owner_win32.h"
#include "loader/keeper.h"
#include "loader/keeper_shell.h"
#include "loader/loader_state.h"
#include "text/path_utils.h"
#include "text/text_format.h"

HWND keeperWindow;

namespace {

enum { POLL_TIMER = KEEPER_POLL_TIMER, SOON_TIMER = 2, LATER_TIMER = 3, REMINDER_TIMER = 4 };
const UINT kPollMs = 2000;
// About once an hour, so that the days counted move on by themselves.
const UINT kReminderMs = 3600000;
const UINT kSoonMs = 1000;
const UINT kLaterMs = 3000;
// How long a second start waits for the running keeper's window, which that
// keeper creates after its start-up checks.
const int kKeeperWindowWaitMs = 10000;
const int kKeeperWindowLookMs = 100;
// Not in the headers of every system this program supports.
const UINT kSessionChange = 0x02B1; // WM_WTSSESSION_CHANGE
const WPARAM kConsoleConnect = 0x1; // WTS_CONSOLE_CONNECT
const WPARAM kSessionUnlock = 0x8;  // WTS_SESSION_UNLOCK
const WPARAM kResumeSuspend = 7;    // PBT_APMRESUMESUSPEND
const WPARAM kResumeAutomatic = 18; // PBT_APMRESUMEAUTOMATIC
// No "Local\" prefix, which Windows 98 lacks; without it the name belongs to
// the session where sessions exist.
const char kKeeperMutex[] = "Velloran keeper";

UINT taskbarCreated;
UINT tableTaken;
UINT tableLeft;

void CurrentTip(char* tip) {
    FormatKeeperTip(&Keeper, LoaderDescription, tip, KEEPER_TIP_LIMIT + 1);
}

// The hidden window's title says what the tip says, for tools that list windows.
void ShowTip(HWND window) {
    char tip[KEEPER_TIP_LIMIT + 1];
    CurrentTip(tip);
    ShowKeeperTip(tip);
    SetWindowTextA(window, tip);
}

// A check, and the icon and the session notifications where they failed.
void OnPoll(HWND window) {
    if (RunKeeperCheck(GetTickCount())) ShowTip(window);
    if (KeeperShellState.iconShown && KeeperShellState.sessionRegistered) return;
    char tip[KEEPER_TIP_LIMIT + 1];
    CurrentTip(tip);
    RetryKeeperShell(tip);
}

void CheckAfterEvent(HWND window, int displayChanged) {
    if (RunKeeperCheckAfterEvent(displayChanged, GetTickCount())) ShowTip(window);
    SetTimer(window, SOON_TIMER, kSoonMs, NULL);
    SetTimer(window, LATER_TIMER, kLaterMs, NULL);
}

void OnTimer(HWND window, WPARAM timer) {
    if (timer == REMINDER_TIMER) {
        if (RefreshKeeperReminder()) ShowTip(window);
        return;
    }
    if (timer != POLL_TIMER) KillTimer(window, timer);
    OnPoll(window);
}

void LoadNow(HWND window) {
    LoadCalibrationNow(GetTickCount());
    ShowTip(window);
}

// Starts the program at path with the word as its command line.
void StartProgram(const char* path, const char* word) {
    char commandLine[MAX_PATH + 16];
    FormatText(commandLine, sizeof commandLine, "\"%s\" %s", path, word);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started;
    if (!CreateProcessA(NULL, commandLine, NULL, NULL, FALSE, 0, NULL, NULL, &startup, &started))
        return;
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
}

// "Velloran manual", this program again, or the wizard beside it with the
// word check: while their windows are open the keeper stands down.
void StartBeside(int wizard, const char* word) {
    char program[MAX_PATH];
    const DWORD length = GetModuleFileNameA(NULL, program, sizeof program);
    if (length == 0 || length >= sizeof program) return;
    if (!wizard) {
        StartProgram(program, word);
        return;
    }
    FolderOfPath(program);
    char path[MAX_PATH];
    JoinPath(path, sizeof path, program, "Prismoth - Monitor.exe");
    StartProgram(path, word);
}

// The menu is the window's own while it is open, so that a click elsewhere
// closes it (the foreground and the null message are the system's rule).
void ShowMenu(HWND window) {
    HMENU menu = CreatePopupMenu();
    AppendMenuA(menu, MF_STRING, IDM_LOAD_NOW, "Load Calibration Now");
    AppendMenuA(menu, MF_STRING, IDM_SHOW_VELLORAN, "Show Velloran");
    AppendMenuA(menu, MF_STRING, IDM_CHECK, "Check Calibration...");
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
    case IDM_SHOW_VELLORAN: StartBeside(0, "manual"); return;
    case IDM_CHECK: StartBeside(1, "check"); return;
    case IDM_EXIT: DestroyWindow(window); return;
    }
}

void OnIcon(HWND window, LPARAM mouse) {
    if (mouse == WM_RBUTTONUP) ShowMenu(window);
}

LRESULT OnPowerBroadcast(HWND window, WPARAM event) {
    if (event == kResumeSuspend || event == kResumeAutomatic) CheckAfterEvent(window, 0);
    return TRUE;
}

void OnSessionChange(HWND window, WPARAM event) {
    if (event == kConsoleConnect || event == kSessionUnlock) CheckAfterEvent(window, 0);
}

void OnTaskbarCreated(HWND window) {
    char tip[KEEPER_TIP_LIMIT + 1];
    CurrentTip(tip);
    ShowKeeperTipOnNewTaskbar(tip);
    CheckAfterEvent(window, 0);
}

void OnTableTaken(HWND window, WPARAM loaderWindow) {
    KeeperOwnerTakesTable(loaderWindow != 0);
    ShowTip(window);
}

// What the wizard left may be a new calibration, or a check just made.
void OnTableLeft(HWND window, WPARAM loaderWindow, LPARAM flatLeft) {
    const int changed = KeeperOwnerLeftTable(loaderWindow != 0, flatLeft != 0, GetTickCount());
    if (RefreshKeeperReminder() || changed) ShowTip(window);
}

void OnDestroy(HWND window) {
    KillTimer(window, POLL_TIMER);
    KillTimer(window, SOON_TIMER);
    KillTimer(window, LATER_TIMER);
    KillTimer(window, REMINDER_TIMER);
    EndKeeperPlatform();
    PostQuitMessage(0);
}

// The registered messages: the taskbar's, and what the table's owners say.
int OnRegisteredMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == 0) return 0;
    if (message == taskbarCreated)
        OnTaskbarCreated(window);
    else if (message == tableTaken)
        OnTableTaken(window, wParam);
    else if (message == tableLeft)
        OnTableLeft(window, wParam, lParam);
    else
        return 0;
    return 1;
}

LRESULT CALLBACK KeeperWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message >= 0xC000 && OnRegisteredMessage(window, message, wParam, lParam)) return 0;
    switch (message) {
    case WM_TIMER: OnTimer(window, wParam); return 0;
    case WM_COMMAND: OnCommand(window, wParam); return 0;
    case KEEPER_ICON_MESSAGE: OnIcon(window, lParam); return 0;
    case KEEPER_LOAD_NOW_MESSAGE: LoadNow(window); return 0;
    case WM_DISPLAYCHANGE: CheckAfterEvent(window, 1); return 0;
    case WM_POWERBROADCAST: return OnPowerBroadcast(window, wParam);
    case kSessionChange: OnSessionChange(window, wParam); return 0;
    case WM_DESTROY: OnDestroy(window); return 0;
    default: return DefWindowProcA(window, message, wParam, lParam);
    }
}

} // namespace

int TakeKeeperMutex() {
    CreateMutexA(NULL, FALSE, kKeeperMutex);
    return GetLastError() == ERROR_ALREADY_EXISTS ? 1 : 0;
}

int CreateKeeperWindow(HINSTANCE instance) {
    taskbarCreated = RegisterWindowMessageA("TaskbarCreated");
    tableTaken = TableTakenMessage();
    tableLeft = TableLeftMessage();
    WNDCLASSA windowClass = {};
    // Its own device context: each check reads the adapter through it with
    // no context taken from the shared cache and set up again.
    windowClass.style = CS_OWNDC;
    windowClass.lpfnWndProc = KeeperWindowProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = KeeperWindowClass;
    RegisterClassA(&windowClass);
    // Hidden and top-level: a message-only window would get no broadcasts.
    keeperWindow = CreateWindowExA(0, KeeperWindowClass, "Velloran", WS_POPUP, 0, 0, 0, 0, NULL,
                                   NULL, instance, NULL);
    return keeperWindow ? 0 : 1;
}

int AskRunningKeeperToLoad() {
    for (int waited = 0; waited <= kKeeperWindowWaitMs; waited += kKeeperWindowLookMs) {
        HWND running = FindWindowA(KeeperWindowClass, NULL);
        if (running) {
            PostMessageA(running, KEEPER_LOAD_NOW_MESSAGE, 0, 0);
            return 0;
        }
        Sleep(kKeeperWindowLookMs);
    }
    return 0;
}

int RunKeeper(int firstLoadFailed, int flatChosen, const GammaRamp* calibrationReadBack) {
    StartKeeperPlatform(keeperWindow);
    StartKeeping(firstLoadFailed, flatChosen, calibrationReadBack, GetTickCount());
    RefreshKeeperReminder();
    char tip[KEEPER_TIP_LIMIT + 1];
    CurrentTip(tip);
    StartKeeperShell(tip);
    SetWindowTextA(keeperWindow, tip);
    SetTimer(keeperWindow, POLL_TIMER, kPollMs, NULL);
    SetTimer(keeperWindow, REMINDER_TIMER, kReminderMs, NULL);
    MSG message;
    while (GetMessageA(&message, NULL, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}
