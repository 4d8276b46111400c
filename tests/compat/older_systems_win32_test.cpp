// The answers to the imports that Windows 98 or 2000 lack, called as the
// thread library calls them: through their import pointers, which this
// program takes from the answers' object as the DLL does. Built twice: with
// kernel32's own lookup, where each answer must be the system's function, and
// with a lookup that finds nothing, where each must be its fallback.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#ifdef OLDER_SYSTEM_FALLBACKS
// The names the answers asked the lookup for.
extern const char* lookedUpNames[64];
extern int lookedUpCount;
#endif

namespace {

bool FallbackBuild() {
#ifdef OLDER_SYSTEM_FALLBACKS
    return true;
#else
    return false;
#endif
}

template <typename Call> Call SystemFunction(const char* name) {
    void* found = reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), name));
    return reinterpret_cast<Call>(found);
}

LONG WINAPI IgnoreException(PEXCEPTION_POINTERS) {
    return EXCEPTION_CONTINUE_SEARCH;
}

TEST(OlderSystems, TickCount64) {
    const DWORD before = GetTickCount();
    const ULONGLONG answered = GetTickCount64();
    const ULONGLONG system = SystemFunction<ULONGLONG(WINAPI*)()>("GetTickCount64")();
    if (FallbackBuild()) {
        EXPECT_LE(before, answered);
        EXPECT_GE(GetTickCount(), answered); // the 32-bit count itself
    } else {
        EXPECT_LE(answered, system);
        EXPECT_LT(system - answered, 1000u);
    }
}

TEST(OlderSystems, VectoredHandlers) {
    PVOID handler = AddVectoredExceptionHandler(0, IgnoreException);
    if (FallbackBuild()) {
        EXPECT_EQ(nullptr, handler);
        EXPECT_EQ(0u, RemoveVectoredExceptionHandler(handler));
    } else {
        ASSERT_NE(nullptr, handler);
        EXPECT_NE(0u, RemoveVectoredExceptionHandler(handler));
        EXPECT_EQ(0u, RemoveVectoredExceptionHandler(handler)); // removed once only
    }
}

TEST(OlderSystems, TryEnterCriticalSection) {
    CRITICAL_SECTION section;
    InitializeCriticalSection(&section);
    EXPECT_TRUE(TryEnterCriticalSection(&section));
    EXPECT_EQ(static_cast<LONG>(GetCurrentThreadId()),
              static_cast<LONG>(reinterpret_cast<DWORD_PTR>(section.OwningThread)));
    LeaveCriticalSection(&section);
    DeleteCriticalSection(&section);
}

TEST(OlderSystems, HandleInformation) {
    HANDLE event = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    ASSERT_NE(nullptr, event);
    ASSERT_TRUE(SetHandleInformation(event, HANDLE_FLAG_INHERIT, HANDLE_FLAG_INHERIT));
    DWORD flags = 99;
    EXPECT_TRUE(GetHandleInformation(event, &flags));
    EXPECT_EQ(FallbackBuild() ? 0u : static_cast<DWORD>(HANDLE_FLAG_INHERIT), flags);
    CloseHandle(event);
}

TEST(OlderSystems, ProcessAffinity) {
    DWORD_PTR processMask = 0, systemMask = 0;
    EXPECT_TRUE(GetProcessAffinityMask(GetCurrentProcess(), &processMask, &systemMask));
    DWORD_PTR systemProcess = 0, systemSystem = 0;
    SystemFunction<BOOL(WINAPI*)(HANDLE, PDWORD_PTR, PDWORD_PTR)>("GetProcessAffinityMask")(
        GetCurrentProcess(), &systemProcess, &systemSystem);
    EXPECT_EQ(FallbackBuild() ? 1u : systemProcess, processMask);
    EXPECT_EQ(FallbackBuild() ? 1u : systemSystem, systemMask);
    SetLastError(0);
    const BOOL set = SetProcessAffinityMask(GetCurrentProcess(), processMask);
    EXPECT_EQ(FallbackBuild() ? FALSE : TRUE, set);
    if (FallbackBuild()) {
        EXPECT_EQ(static_cast<DWORD>(ERROR_CALL_NOT_IMPLEMENTED), GetLastError());
    }
}

#ifdef OLDER_SYSTEM_FALLBACKS
// Each answer is looked up once, however often it is called.
TEST(OlderSystems, EachNameIsLookedUpOnce) {
    for (int i = 0; i < 3; ++i) {
        GetTickCount64();
        AddVectoredExceptionHandler(0, IgnoreException);
    }
    int tickCount = 0, handler = 0;
    for (int i = 0; i < lookedUpCount; ++i) {
        tickCount += std::string(lookedUpNames[i]) == "GetTickCount64";
        handler += std::string(lookedUpNames[i]) == "AddVectoredExceptionHandler";
    }
    EXPECT_EQ(1, tickCount);
    EXPECT_EQ(1, handler);
}
#endif

} // namespace
