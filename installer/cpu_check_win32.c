/* Tells the x86 installer whether this processor has SSE2, which the 32-bit
 * programs compute with (so that they write the same numbers as the 64-bit
 * edition). Built without SSE2 itself, so that it runs on any processor to
 * answer, and as a windowed program, so that no console flashes up while the
 * installer waits for it. Exit code 0: SSE2 present; 1: absent. The answer
 * is also written to standard output, where there is one. */
#include <windows.h>

#include <cpuid.h>

static int HasSse2(void) {
    unsigned eax, ebx, ecx, edx;
    if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx)) return 0;
    return (edx & bit_SSE2) != 0;
}

static void Say(const char* text) {
    HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD written;
    if (output != NULL && output != INVALID_HANDLE_VALUE)
        WriteFile(output, text, lstrlenA(text), &written, NULL);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show) {
    (void)instance, (void)previous, (void)commandLine, (void)show;
    const int present = HasSse2();
    Say(present ? "SSE2 present\n" : "SSE2 absent\n");
    return present ? 0 : 1;
}
