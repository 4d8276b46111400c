// Calls that the thread library of the 32-bit runtime imports from kernel32
// but that Windows 98 or Windows 2000 lack; the loader would refuse to load a
// file there for one missing name. Each import is answered here instead: the
// system's own function when it has one, else a fallback that suits a module
// whose own code runs on one thread. Linked as an object, so that these
// definitions come before the import library's.
//
// The thread library calls these from its thread notifications, which
// Windows 10 and later run on the loader's worker threads, so two threads may
// ask at once. Each answer is therefore one pointer, written once with an
// interlocked exchange: a thread sees either no answer yet, and finds the
// same one itself, or the whole answer.
#include "compat/kernel_lookup.h"

#include <windows.h>

namespace {

typedef ULONGLONG(WINAPI* TickCount64Call)();
typedef PVOID(WINAPI* AddHandlerCall)(ULONG, PVECTORED_EXCEPTION_HANDLER);
typedef ULONG(WINAPI* RemoveHandlerCall)(PVOID);
typedef BOOL(WINAPI* TryEnterCall)(LPCRITICAL_SECTION);
typedef BOOL(WINAPI* HandleInformationCall)(HANDLE, LPDWORD);
typedef BOOL(WINAPI* GetAffinityCall)(HANDLE, PDWORD_PTR, PDWORD_PTR);
typedef BOOL(WINAPI* SetAffinityCall)(HANDLE, DWORD_PTR);

// The answer held in *answer, found on first use: the system's function of
// that name, else fallback.
template <typename Call> Call Answer(Call volatile* answer, const char* name, Call fallback) {
    Call found = *answer;
    if (found) return found;
    found = reinterpret_cast<Call>(FindKernelFunction(name));
    if (!found) found = fallback;
    InterlockedExchangePointer(reinterpret_cast<PVOID volatile*>(answer),
                               reinterpret_cast<PVOID>(found));
    return found;
}

// Before Vista: the 32-bit count, which wraps after 49 days.
ULONGLONG WINAPI TickCount64Fallback() {
    return GetTickCount();
}

// Before XP: no vectored handlers; the thread library then names no threads.
PVOID WINAPI AddHandlerFallback(ULONG, PVECTORED_EXCEPTION_HANDLER) {
    return 0;
}

ULONG WINAPI RemoveHandlerFallback(PVOID) {
    return 0;
}

// Windows 98: with one thread no other holds the section, so entering it is
// what trying would do.
BOOL WINAPI TryEnterFallback(LPCRITICAL_SECTION section) {
    EnterCriticalSection(section);
    return TRUE;
}

// Windows 98: a handle the thread library holds is taken as valid, no flags.
BOOL WINAPI HandleInformationFallback(HANDLE, LPDWORD flags) {
    *flags = 0;
    return TRUE;
}

// Windows 98: one processor, whose affinity cannot be changed.
BOOL WINAPI GetAffinityFallback(HANDLE, PDWORD_PTR processMask, PDWORD_PTR systemMask) {
    *processMask = *systemMask = 1;
    return TRUE;
}

BOOL WINAPI SetAffinityFallback(HANDLE, DWORD_PTR) {
    SetLastError(ERROR_CALL_NOT_IMPLEMENTED);
    return FALSE;
}

ULONGLONG WINAPI TickCount64() {
    static TickCount64Call volatile answer;
    return Answer(&answer, "GetTickCount64", TickCount64Fallback)();
}

PVOID WINAPI AddHandler(ULONG first, PVECTORED_EXCEPTION_HANDLER handler) {
    static AddHandlerCall volatile answer;
    return Answer(&answer, "AddVectoredExceptionHandler", AddHandlerFallback)(first, handler);
}

ULONG WINAPI RemoveHandler(PVOID handler) {
    static RemoveHandlerCall volatile answer;
    return Answer(&answer, "RemoveVectoredExceptionHandler", RemoveHandlerFallback)(handler);
}

BOOL WINAPI TryEnter(LPCRITICAL_SECTION section) {
    static TryEnterCall volatile answer;
    return Answer(&answer, "TryEnterCriticalSection", TryEnterFallback)(section);
}

BOOL WINAPI HandleInformation(HANDLE handle, LPDWORD flags) {
    static HandleInformationCall volatile answer;
    return Answer(&answer, "GetHandleInformation", HandleInformationFallback)(handle, flags);
}

BOOL WINAPI GetAffinity(HANDLE process, PDWORD_PTR processMask, PDWORD_PTR systemMask) {
    static GetAffinityCall volatile answer;
    return Answer(&answer, "GetProcessAffinityMask", GetAffinityFallback)(process, processMask,
                                                                          systemMask);
}

BOOL WINAPI SetAffinity(HANDLE process, DWORD_PTR mask) {
    static SetAffinityCall volatile answer;
    return Answer(&answer, "SetProcessAffinityMask", SetAffinityFallback)(process, mask);
}

} // namespace

// The import pointers the thread library calls through, under the names that
// the import library would otherwise supply.
extern "C" {
TickCount64Call importTickCount64 __asm__("__imp__GetTickCount64@0") = TickCount64;
AddHandlerCall importAddHandler __asm__("__imp__AddVectoredExceptionHandler@8") = AddHandler;
RemoveHandlerCall
    importRemoveHandler __asm__("__imp__RemoveVectoredExceptionHandler@4") = RemoveHandler;
TryEnterCall importTryEnter __asm__("__imp__TryEnterCriticalSection@4") = TryEnter;
HandleInformationCall
    importHandleInformation __asm__("__imp__GetHandleInformation@8") = HandleInformation;
GetAffinityCall importGetAffinity __asm__("__imp__GetProcessAffinityMask@12") = GetAffinity;
SetAffinityCall importSetAffinity __asm__("__imp__SetProcessAffinityMask@8") = SetAffinity;
}
