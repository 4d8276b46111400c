// The keeper's figures, printed, not judged. The keeper of this session
// (Velloran started with "keep", the registry naming a profile) is measured
// from outside while the adapter is reset to the identity as Windows resets
// it:
//   - the time from a reset to the calibration back in the adapter, median
//     and worst of 20 resets, silent (the poll alone) and with an event;
//   - its processor time over an idle stretch, as a share of one core;
//   - its handle, GDI and USER object counts before and after 1,000 checks
//     and 100 reloads.
// Then it ends the keeper through its Exit command.
//   keeper_bench [IDLE-SECONDS]   (300 by default; 0 leaves the idle out)
// Wine reports neither another process's processor time nor its object
// counts (all 0): run_keeper_bench.sh measures the idle time from /proc, and
// the counts come from the system's handle list, the keeper's own GDI handle
// table (read from its memory, as the system keeps it) and its windows.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

const int kResets = 20;
const int kChecks = 1000;
const int kReloads = 100;
const int kGiveUpMs = 10000;
const WPARAM kPollTimer = 1;     // the keeper's 2-second timer: a check
const WPARAM kExitCommand = 203; // the icon menu's Exit
const char kKeeperClass[] = "Velloran keeper";

double NowMs() {
    static LARGE_INTEGER frequency;
    if (!frequency.QuadPart) QueryPerformanceFrequency(&frequency);
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return 1000.0 * static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

void ResetAdapter() {
    WORD identity[768];
    for (int i = 0; i < 768; ++i)
        identity[i] = static_cast<WORD>((i % 256) * 257);
    HDC screen = GetDC(NULL);
    SetDeviceGammaRamp(screen, identity);
    ReleaseDC(NULL, screen);
}

int AdapterHoldsIdentity() {
    WORD ramp[768];
    HDC screen = GetDC(NULL);
    const BOOL read = GetDeviceGammaRamp(screen, ramp);
    ReleaseDC(NULL, screen);
    if (!read) return 1;
    for (int i = 0; i < 768; ++i)
        if ((ramp[i] >> 8) != i % 256) return 0;
    return 1;
}

// Milliseconds from now until the adapter leaves the identity; -1 when it
// does not within kGiveUpMs.
double MsUntilRestored(double start) {
    for (;;) {
        const double waited = NowMs() - start;
        if (!AdapterHoldsIdentity()) return waited;
        if (waited > kGiveUpMs) return -1;
        Sleep(1);
    }
}

void PrintTimes(const char* what, std::vector<double> times) {
    std::sort(times.begin(), times.end());
    const double median = (times[times.size() / 2] + times[(times.size() - 1) / 2]) / 2;
    printf("%s: median %.0f ms, worst %.0f ms over %d resets%s\n", what, median, times.back(),
           static_cast<int>(times.size()), times.front() < 0 ? " (some never restored)" : "");
}

// Resets at moments spread over the poll's period, so that every phase of
// the 2-second timer is met.
void MeasureResets(HWND keeper, int withEvent) {
    std::vector<double> times;
    for (int i = 0; i < kResets; ++i) {
        Sleep(100 + (i * 277) % 2000);
        ResetAdapter();
        const double start = NowMs();
        if (withEvent) PostMessageA(keeper, WM_DISPLAYCHANGE, 32, 0);
        times.push_back(MsUntilRestored(start));
    }
    PrintTimes(withEvent ? "reset with WM_DISPLAYCHANGE to calibration back"
                         : "silent reset to calibration back",
               times);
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

// Waits until the keeper has handled what was posted to it.
void Settle(HWND keeper) {
    DWORD_PTR ignored;
    SendMessageTimeoutA(keeper, WM_NULL, 0, 0, SMTO_NORMAL, kGiveUpMs, &ignored);
}

void RunChecksAndReloads(HWND keeper) {
    for (int i = 0; i < kChecks; ++i) {
        PostMessageA(keeper, WM_TIMER, kPollTimer, 0);
        if (i % 50 == 49) Settle(keeper);
    }
    int restored = 0;
    for (int i = 0; i < kReloads; ++i) {
        ResetAdapter();
        PostMessageA(keeper, WM_TIMER, kPollTimer, 0);
        restored += MsUntilRestored(NowMs()) >= 0;
    }
    Settle(keeper);
    printf("%d checks, %d reloads after resets (%d restored)\n", kChecks, kReloads, restored);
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
    const int idleSeconds = argc > 1 ? atoi(argv[1]) : 300;
    HWND keeper = AwaitKeeper();
    DWORD processId = 0;
    if (keeper) GetWindowThreadProcessId(keeper, &processId);
    HANDLE process =
        OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ | SYNCHRONIZE, FALSE, processId);
    if (!keeper || !process) {
        printf("no keeper runs\n");
        return 1;
    }
    MeasureResets(keeper, 0);
    MeasureResets(keeper, 1);
    if (idleSeconds > 0) MeasureIdle(process, idleSeconds);
    PrintCounts("before", process, processId);
    RunChecksAndReloads(keeper);
    PrintCounts("after", process, processId);
    PostMessageA(keeper, WM_COMMAND, kExitCommand, 0);
    const int ended = WaitForSingleObject(process, kGiveUpMs) == WAIT_OBJECT_0;
    CloseHandle(process);
    printf("keeper %s\n", ended ? "ended by its Exit command" : "did not end");
    return ended ? 0 : 1;
}
