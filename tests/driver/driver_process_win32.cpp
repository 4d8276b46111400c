// Process commands: the program's threads stopped and let go again, as a
// program that hangs would stand, so that a scenario can show what another
// program does while this one answers nothing.
#include "tests/driver/driver_commands_win32.h"
#include "tests/driver/driver_win32.h"

#include <tlhelp32.h>

namespace {

// Suspends (or resumes) every thread of the program; the number of threads
// changed, or -1 when the system lists none.
int ChangeThreads(DWORD processId, int suspend) {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return -1;
    THREADENTRY32 entry = {};
    entry.dwSize = sizeof entry;
    int changed = 0;
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
        if (entry.th32OwnerProcessID != processId) continue;
        HANDLE thread = OpenThread(THREAD_SUSPEND_RESUME, FALSE, entry.th32ThreadID);
        if (!thread) continue;
        const DWORD result = suspend ? SuspendThread(thread) : ResumeThread(thread);
        if (result != static_cast<DWORD>(-1)) ++changed;
        CloseHandle(thread);
    }
    CloseHandle(snapshot);
    return changed;
}

int ChangeProgramThreads(int suspend) {
    if (!Driver.process) return Fail("no program was started");
    const int changed = ChangeThreads(GetProcessId(Driver.process), suspend);
    return changed > 0
               ? 0
               : Fail("no thread of the program could be %s", suspend ? "suspended" : "resumed");
}

} // namespace

int Suspend(const ScriptLine*) {
    return ChangeProgramThreads(1);
}

int Resume(const ScriptLine*) {
    return ChangeProgramThreads(0);
}
