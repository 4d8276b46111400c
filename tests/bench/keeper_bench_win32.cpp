// The keeper's figures, printed, not judged. The keeper of this session
// (Velloran started with "keep", the registry naming a profile) is measured
// from outside while the adapter is reset to the identity as Windows resets
// it:
//   - the time from a reset until the adapter holds the calibration again
//     (8-bit levels of the profile's table), median and worst of 20 resets,
//     silent (the poll alone, each reset more than the keeper's 5-second
//     quick-undo window after the last reload) and with an event; resets
//     never restored are counted apart;
//   - its processor time over an idle stretch, as a share of one core;
//   - its handle, GDI and USER object counts before and after 1,000 checks
//     that each find the identity or another program's table, events of
//     each kind, the icon's menu and "Load Calibration Now", and 100 reloads,
//     each seen in the adapter.
// Then it ends the keeper through its Exit command.
//   keeper_bench IDLE-SECONDS CALIBRATION-RAMP   (0 leaves the idle out; the
//   ramp: the profile's 768 levels as numbers)
// Wine reports neither another process's processor time nor its object
// counts (all 0): run_keeper_bench.sh measures the idle time from /proc, and
// the counts come from the system's handle list, the keeper's own GDI handle
// table (read from its memory, as the system keeps it) and its windows.
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

const int kResets = 20;
const int kChecks = 1000;
const int kReloads = 100;
const int kGiveUpMs = 10000;
// A reset this soon after a reload is what a program undoing the keeper's
// reloads does: three in a row, with no event between, stop the keeper.
// Windows' own silent resets come minutes apart, so the silent ones here
// leave the keeper a little more than this after the calibration came back.
const int kQuickUndoMs = 5000;
const int kSilentPauseMs = kQuickUndoMs + 100;
const int kEventPauseMs = 100;
// Pauses spread over the poll's period, so that every phase of the 2-second
// timer is met.
const int kPhaseSpreadMs = 2000;
const int kMenus = 20;
const WPARAM kPollTimer = 1;        // the keeper's 2-second timer: a check
const WPARAM kLoadNowCommand = 201; // the icon menu's "Load Calibration Now"
const WPARAM kExitCommand = 203;    // the icon menu's Exit
const UINT kIconMessage = WM_APP + 2;
const char kKeeperClass[] = "Velloran keeper";
const char kMenuClass[] = "#32768";
// Not in the headers of every system the keeper supports.
const UINT kSessionChange = 0x02B1; // WM_WTSSESSION_CHANGE
const WPARAM kSessionUnlock = 0x8;  // WTS_SESSION_UNLOCK
const WPARAM kResumeSuspend = 7;    // PBT_APMRESUMESUSPEND
// The starts of what the keeper's window title says after each kind of check.
const char kReloadedTitle[] = "Velloran: calibration reloaded at ";
const char kOtherTableTitle[] = "Velloran: another program's table is in use";
const char kLoadedTitle[] = "Velloran: calibration loaded - ";

struct Ramp {
    WORD levels[768];
};

// The keeper's calibration as its profile holds it, the identity that a
// reset leaves, and a table that another program sets on purpose.
Ramp calibration, identity, otherTable;

double NowMs() {
    static LARGE_INTEGER frequency;
    if (!frequency.QuadPart) QueryPerformanceFrequency(&frequency);
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return 1000.0 * static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

Ramp GammaTable(double gamma) {
    Ramp ramp;
    for (int i = 0; i < 768; ++i)
        ramp.levels[i] =
            static_cast<WORD>(std::lround(65535.0 * std::pow((i % 256) / 255.0, gamma)));
    return ramp;
}

// 768 levels written as numbers, as the profile's table is kept beside it.
int ReadRampFile(const char* path, Ramp* ramp) {
    FILE* in = fopen(path, "r");
    if (!in) return 1;
    int count = 0;
    unsigned value;
    while (count < 768 && fscanf(in, "%u", &value) == 1 && value <= 65535)
        ramp->levels[count++] = static_cast<WORD>(value);
    fclose(in);
    return count == 768 ? 0 : 1;
}

void SetAdapter(const Ramp* ramp) {
    Ramp copy = *ramp;
    HDC screen = GetDC(NULL);
    SetDeviceGammaRamp(screen, copy.levels);
    ReleaseDC(NULL, screen);
}

// 1 when the adapter holds table at the 8 bits of each level that the
// adapter keeps at least.
int AdapterHolds(const Ramp* table) {
    Ramp held;
    HDC screen = GetDC(NULL);
    const BOOL read = GetDeviceGammaRamp(screen, held.levels);
    ReleaseDC(NULL, screen);
    if (!read) return 0;
    for (int i = 0; i < 768; ++i)
        if ((held.levels[i] >> 8) != (table->levels[i] >> 8)) return 0;
    return 1;
}

// Milliseconds from start until the adapter holds the calibration; -1 when
// it does not within kGiveUpMs.
double MsUntilRestored(double start) {
    for (;;) {
        const double waited = NowMs() - start;
        if (AdapterHolds(&calibration)) return waited;
        if (waited > kGiveUpMs) return -1;
        Sleep(1);
    }
}

// Median and worst of the resets restored; those never restored are counted
// apart, since a time stands for none of them.
void PrintTimes(const char* what, const std::vector<double>& times) {
    std::vector<double> restored;
    for (double time : times)
        if (time >= 0) restored.push_back(time);
    const int failures = static_cast<int>(times.size() - restored.size());
    if (restored.empty()) {
        printf("%s: never restored within %d s in %d resets\n", what, kGiveUpMs / 1000, failures);
        return;
    }
    std::sort(restored.begin(), restored.end());
    const double median = (restored[restored.size() / 2] + restored[(restored.size() - 1) / 2]) / 2;
    printf("%s: median %.0f ms, worst %.0f ms over %d resets, %d never restored within %d s\n",
           what, median, restored.back(), static_cast<int>(restored.size()), failures,
           kGiveUpMs / 1000);
}

// Resets pauseMs to pauseMs + kPhaseSpreadMs after the calibration came back.
void MeasureResets(HWND keeper, int withEvent) {
    const int pauseMs = withEvent ? kEventPauseMs : kSilentPauseMs;
    std::vector<double> times;
    for (int i = 0; i < kResets; ++i) {
        Sleep(pauseMs + (i * 277) % kPhaseSpreadMs);
        SetAdapter(&identity);
        const double start = NowMs();
        if (withEvent) PostMessageA(keeper, WM_DISPLAYCHANGE, 32, 0);
        times.push_back(MsUntilRestored(start));
    }
    char what[160];
    snprintf(what, sizeof what,
             "%s to calibration back (each reset %.1f to %.1f s after the calibration came back)",
             withEvent ? "reset with WM_DISPLAYCHANGE" : "silent reset", pauseMs / 1000.0,
             (pauseMs + kPhaseSpreadMs) / 1000.0);
    PrintTimes(what, times);
}

double CpuMs(HANDLE process) {
    FILETIME created, ended, kernel, user;
    GetProcessTimes(process, &created, &ended, &kernel, &user);
    ULARGE_INTEGER k, u;
    k.LowPart = kernel.dwLowDateTime;
    k.HighPart = kernel.dwHighDateTime;
    u.LowPart = user.dwLowDateTime;
    u.HighPart = user.dwHighDateTime;
    return static_cast<double>(k.QuadPart + u.QuadPart) / 10000.0;
}

void MeasureIdle(HANDLE process, int seconds) {
    const double cpuStart = CpuMs(process), start = NowMs();
    Sleep(seconds * 1000);
    const double cpu = CpuMs(process) - cpuStart, wall = NowMs() - start;
    printf("idle for %d s: %.0f ms of processor time, %.4f %% of one core\n", seconds, cpu,
           100.0 * cpu / wall);
}

const ULONG kSystemHandleInformation = 16;
const LONG kInfoLengthMismatch = static_cast<LONG>(0xC0000004);
const int kGdiTableEntries = 0x10000;
// The process's GDI handle table, in its environment block.
const size_t kGdiTableField = sizeof(void*) == 8 ? 0xF8 : 0x94;
const UCHAR kBrushType = 0x10;

// One entry of the system's handle list, and of a GDI handle table with
// 64-bit pointers (which Wine keeps in both editions).
struct SystemHandle {
    ULONG ownerProcess;
    UCHAR type;
    UCHAR flags;
    USHORT value;
    void* object;
    ACCESS_MASK access;
};
struct GdiEntry {
    UINT64 object;
    ULONG owner;
    USHORT unique;
    UCHAR type;
    UCHAR flags;
    UINT64 user;
};

typedef LONG(WINAPI* QuerySystemCall)(ULONG what, void* data, ULONG size, ULONG* needed);
typedef LONG(WINAPI* QueryProcessCall)(HANDLE process, ULONG what, void* data, ULONG size,
                                       ULONG* needed);

// Through a plain pointer: the system's type of the result matches no call.
void* NtFunction(const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ntdll.dll"), name));
}

long HandlesInSystemList(DWORD processId) {
    QuerySystemCall query =
        reinterpret_cast<QuerySystemCall>(NtFunction("NtQuerySystemInformation"));
    std::vector<char> list(1 << 16);
    LONG status;
    while ((status = query(kSystemHandleInformation, list.data(), static_cast<ULONG>(list.size()),
                           NULL)) == kInfoLengthMismatch)
        list.resize(list.size() * 2);
    if (status != 0) return -1;
    // A count, then the entries at the alignment of a pointer.
    const ULONG count = *reinterpret_cast<const ULONG*>(list.data());
    const SystemHandle* handles =
        reinterpret_cast<const SystemHandle*>(list.data() + sizeof(ULONG_PTR));
    long owned = 0;
    for (ULONG i = 0; i < count; ++i)
        owned += handles[i].ownerProcess == processId;
    return owned;
}

// The GDI handle table of process, read from its memory; empty when it
// cannot be read.
std::vector<GdiEntry> GdiTable(HANDLE process) {
    struct {
        LONG exitStatus;
        void* environment;
        ULONG_PTR rest[4];
    } basic;
    QueryProcessCall query =
        reinterpret_cast<QueryProcessCall>(NtFunction("NtQueryInformationProcess"));
    void* table = NULL;
    std::vector<GdiEntry> entries(kGdiTableEntries);
    if (query(process, 0, &basic, sizeof basic, NULL) != 0 ||
        !ReadProcessMemory(process, static_cast<char*>(basic.environment) + kGdiTableField, &table,
                           sizeof table, NULL) ||
        !table ||
        !ReadProcessMemory(process, table, entries.data(), entries.size() * sizeof(GdiEntry), NULL))
        entries.clear();
    return entries;
}

// GDI objects in the process's table; -1 when the table is not laid out as
// read here, which this program's own stock brush shows.
long GdiObjectsInTable(HANDLE process) {
    const std::vector<GdiEntry> own = GdiTable(GetCurrentProcess());
    const ULONG_PTR brush = reinterpret_cast<ULONG_PTR>(GetStockObject(WHITE_BRUSH)) & 0xFFFF;
    if (own.empty() || own[brush].type != kBrushType) return -1;
    const std::vector<GdiEntry> entries = GdiTable(process);
    if (entries.empty()) return -1;
    long used = 0;
    for (const GdiEntry& entry : entries)
        used += entry.type != 0;
    return used;
}

BOOL CALLBACK CountWindowOf(HWND window, LPARAM counting) {
    DWORD* const count = reinterpret_cast<DWORD*>(counting);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == count[0]) ++count[1];
    return TRUE;
}

// A top-level window and all its descendants, which EnumChildWindows lists
// at every depth by itself.
BOOL CALLBACK CountWindowAndDescendantsOf(HWND window, LPARAM counting) {
    CountWindowOf(window, counting);
    EnumChildWindows(window, CountWindowOf, counting);
    return TRUE;
}

long WindowsOf(DWORD processId) {
    DWORD counting[2] = {processId, 0};
    EnumWindows(CountWindowAndDescendantsOf, reinterpret_cast<LPARAM>(counting));
    return static_cast<long>(counting[1]);
}

// The system's figures where it gives them; where it answers 0, as Wine
// does, the counts read as above.
void PrintCounts(const char* when, HANDLE process, DWORD processId) {
    DWORD handles = 0;
    GetProcessHandleCount(process, &handles);
    const DWORD gdi = GetGuiResources(process, GR_GDIOBJECTS);
    const DWORD user = GetGuiResources(process, GR_USEROBJECTS);
    printf("%s: %lu handles, %lu GDI objects, %lu USER objects (as the system reports them)\n",
           when, static_cast<unsigned long>(handles), static_cast<unsigned long>(gdi),
           static_cast<unsigned long>(user));
    if (handles && gdi && user) return;
    // Wine's x86 edition keeps its GDI table out of the environment block.
    const long gdiInTable = GdiObjectsInTable(process);
    char gdiText[40] = "its GDI table not readable";
    if (gdiInTable >= 0)
        snprintf(gdiText, sizeof gdiText, "%ld GDI objects in its table", gdiInTable);
    printf("%s: %ld handles in the system's list, %s, %ld windows\n", when,
           HandlesInSystemList(processId), gdiText, WindowsOf(processId));
}

// Sends the keeper a message and waits until it has handled it; 1 when it did.
int Send(HWND keeper, UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD_PTR ignored;
    return SendMessageTimeoutA(keeper, message, wParam, lParam, SMTO_NORMAL, kGiveUpMs, &ignored) !=
           0;
}

// The events after which the keeper checks at once and lifts a stop, in turn:
// a display change, a resume, an unlock and the taskbar's re-creation.
void SendEvent(HWND keeper, int turn) {
    static const UINT taskbarCreated = RegisterWindowMessageA("TaskbarCreated");
    const struct {
        UINT message;
        WPARAM wParam;
    } events[] = {{WM_DISPLAYCHANGE, 32},
                  {WM_POWERBROADCAST, kResumeSuspend},
                  {kSessionChange, kSessionUnlock},
                  {taskbarCreated, 0}};
    const int count = static_cast<int>(sizeof events / sizeof events[0]);
    Send(keeper, events[turn % count].message, events[turn % count].wParam, 0);
}

int TitleStartsWith(HWND keeper, const char* start) {
    char title[128] = "";
    GetWindowTextA(keeper, title, sizeof title);
    return strncmp(title, start, strlen(start)) == 0;
}

// Puts table in the adapter and makes the keeper check at once, as its timer
// does. 1 when the adapter then holds expected and the keeper's title (the
// icon's text) starts with title.
int CheckFinding(HWND keeper, const Ramp* table, const Ramp* expected, const char* title) {
    SetAdapter(table);
    Send(keeper, WM_TIMER, kPollTimer, 0);
    return AdapterHolds(expected) && TitleStartsWith(keeper, title);
}

// The icon's menu popup of the keeper's thread, once shown; null when none
// shows within kGiveUpMs.
HWND AwaitMenu(DWORD keeperThread) {
    const double start = NowMs();
    while (NowMs() - start < kGiveUpMs) {
        for (HWND menu = FindWindowExA(NULL, NULL, kMenuClass, NULL); menu;
             menu = FindWindowExA(NULL, menu, kMenuClass, NULL))
            if (GetWindowThreadProcessId(menu, NULL) == keeperThread && IsWindowVisible(menu))
                return menu;
        Sleep(10);
    }
    return NULL;
}

int MenuShown(HWND menu) {
    return IsWindow(menu) && IsWindowVisible(menu);
}

// Opens the icon's menu as a right click on the icon does, then closes it as
// the system does when something else takes the input. 1 when it showed and
// went.
int OpenAndCloseIconMenu(HWND keeper, DWORD keeperThread) {
    PostMessageA(keeper, kIconMessage, 0, WM_RBUTTONUP);
    HWND menu = AwaitMenu(keeperThread);
    if (!menu) return 0;
    Send(keeper, WM_CANCELMODE, 0, 0);
    const double start = NowMs();
    while (MenuShown(menu) && NowMs() - start < kGiveUpMs)
        Sleep(10);
    return Send(keeper, WM_NULL, 0, 0) && !MenuShown(menu);
}

// Checks that each take the full path: the adapter holds the identity or
// another program's table, in turn, so that the keeper looks up the windows
// of the table's owners, reloads or leaves the table, and changes its icon's
// text every time. An event before every second reload keeps the keeper from
// taking these quick resets for a program that undoes its reloads.
void RunChecks(HWND keeper, int* events) {
    int answered = 0;
    for (int i = 0; i < kChecks; ++i) {
        if (i % 4 == 0) SendEvent(keeper, (*events)++);
        answered += i % 2 == 0 ? CheckFinding(keeper, &identity, &calibration, kReloadedTitle)
                               : CheckFinding(keeper, &otherTable, &otherTable, kOtherTableTitle);
    }
    printf("%d checks, finding the identity and another program's table in turn (%d reloaded or "
           "left it as they should)\n",
           kChecks, answered);
}

// Over another program's table: the icon's menu opened and closed, then its
// "Load Calibration Now".
void RunMenus(HWND keeper, DWORD keeperThread) {
    int shown = 0, loaded = 0;
    for (int i = 0; i < kMenus; ++i) {
        CheckFinding(keeper, &otherTable, &otherTable, kOtherTableTitle);
        shown += OpenAndCloseIconMenu(keeper, keeperThread);
        Send(keeper, WM_COMMAND, kLoadNowCommand, 0);
        loaded += AdapterHolds(&calibration) && TitleStartsWith(keeper, kLoadedTitle);
    }
    printf("%d icon menus opened and closed (%d shown and gone), %d Load Calibration Now (%d "
           "loaded)\n",
           kMenus, shown, kMenus, loaded);
}

// Reloads after resets, each seen in the adapter.
void RunReloads(HWND keeper, int* events) {
    int restored = 0;
    for (int i = 0; i < kReloads; ++i) {
        if (i % 2 == 0) SendEvent(keeper, (*events)++);
        restored += CheckFinding(keeper, &identity, &calibration, kReloadedTitle);
    }
    printf("%d reloads after resets (%d restored), an event before every second\n", kReloads,
           restored);
}

void RunChecksAndReloads(HWND keeper, DWORD keeperThread) {
    int events = 0;
    RunChecks(keeper, &events);
    RunMenus(keeper, keeperThread);
    RunReloads(keeper, &events);
    Send(keeper, WM_NULL, 0, 0);
    printf("%d events: display change, resume, unlock and taskbar created in turn\n", events);
}

// The keeper's hidden window once its start-up window has closed.
HWND AwaitKeeper() {
    const double start = NowMs();
    while (NowMs() - start < 3 * kGiveUpMs) {
        HWND keeper = FindWindowA(kKeeperClass, NULL);
        if (keeper && !FindWindowA("Velloran", NULL)) return keeper;
        Sleep(50);
    }
    return NULL;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3 || ReadRampFile(argv[2], &calibration) != 0) {
        printf("usage: keeper_bench IDLE-SECONDS CALIBRATION-RAMP (768 levels)\n");
        return 1;
    }
    const int idleSeconds = atoi(argv[1]);
    identity = GammaTable(1.0);
    otherTable = GammaTable(0.8);
    HWND keeper = AwaitKeeper();
    DWORD processId = 0, keeperThread = 0;
    if (keeper) keeperThread = GetWindowThreadProcessId(keeper, &processId);
    HANDLE process =
        OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ | SYNCHRONIZE, FALSE, processId);
    if (!keeper || !process) {
        printf("no keeper runs\n");
        return 1;
    }
    if (!AdapterHolds(&calibration)) {
        printf("the adapter does not hold the calibration after the keeper's start\n");
        return 1;
    }
    MeasureResets(keeper, 0);
    MeasureResets(keeper, 1);
    if (idleSeconds > 0) MeasureIdle(process, idleSeconds);
    // The system's menu code may make fonts and bitmaps at the first menu
    // and keep them (Wine's makes six GDI objects, and no more at later
    // menus): counted before, they are no growth of the keeper's.
    printf("the icon's menu opened and closed once before the counts (%s)\n",
           OpenAndCloseIconMenu(keeper, keeperThread) ? "shown and gone" : "not shown");
    PrintCounts("before", process, processId);
    RunChecksAndReloads(keeper, keeperThread);
    PrintCounts("after", process, processId);
    PostMessageA(keeper, WM_COMMAND, kExitCommand, 0);
    const int ended = WaitForSingleObject(process, kGiveUpMs) == WAIT_OBJECT_0;
    CloseHandle(process);
    printf("keeper %s\n", ended ? "ended by its Exit command" : "did not end");
    return ended ? 0 : 1;
}
