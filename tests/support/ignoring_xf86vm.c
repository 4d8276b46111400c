/* A stand-in for the X video-mode extension library, libXxf86vm.so.1, that
 * emulates a display adapter which accepts gamma ramps without applying them:
 * Windows' SetDeviceGammaRamp returns TRUE and sets nothing when its heuristics
 * dislike a ramp. Wine's display driver opens the library by its soname, so a
 * folder holding this one first on LD_LIBRARY_PATH puts it in Wine's place.
 *
 * Every other call is the real library's: this one names it as a dependency by
 * its full path (REAL_XF86VM), and the lookups Wine makes through the handle it
 * opened search the dependencies too. Loads are ignored only in the programs
 * whose command line holds the text of IGNORE_RAMP_LOADS (Wine shows a
 * program's Windows command line as its process's), so that the test driver
 * beside them can still set the adapter's ramp.
 *
 * With RAMP_LOAD_BITS set to a number of bits (6 or 10), it emulates an
 * adapter that keeps only that many bits of every entry: each load, of every
 * program, reaches the real library truncated, as real adapters keep 6 to 10
 * bits of the 16 that Windows hands them. With RAMP_LOAD_SCALED=1 as well,
 * the adapter keeps them by scaling: s = v * (2^bits - 1) / 65535, held as
 * s * 65535 / (2^bits - 1), whose copies lie up to 5 levels (8-bit) off.
 *
 * With RAMP_LOAD_LOG set to a file (a Windows path on drive Z:, as scenarios
 * pass paths), every ignored load appends the line "ignored" to it, so that a
 * scenario can count the loads a program tried. */
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

typedef int (*SetGammaRampCall)(void* display, int screen, int size, unsigned short* red,
                                unsigned short* green, unsigned short* blue);

static SetGammaRampCall RealSetGammaRamp(void) {
    static SetGammaRampCall real;
    if (!real) {
        void* library = dlopen(REAL_XF86VM, RTLD_NOW | RTLD_NOLOAD);
        if (library) real = (SetGammaRampCall)dlsym(library, "XF86VidModeSetGammaRamp");
    }
    return real;
}

/* 1 when this process's command line holds the text named by IGNORE_RAMP_LOADS. */
static int IgnoresLoads(void) {
    const char* program = getenv("IGNORE_RAMP_LOADS");
    if (!program || !*program) return 0;
    char line[4096];
    FILE* file = fopen("/proc/self/cmdline", "rb");
    if (!file) return 0;
    const size_t length = fread(line, 1, sizeof line - 1, file);
    fclose(file);
    for (size_t i = 0; i < length; ++i)
        if (line[i] == 0) line[i] = ' ';
    line[length] = 0;
    return strstr(line, program) != 0;
}

/* The mask that keeps the high RAMP_LOAD_BITS bits of an entry; all 16 bits
 * when it is unset or out of range. */
static unsigned short KeptBitsMask(void) {
    const char* text = getenv("RAMP_LOAD_BITS");
    const int bits = text ? atoi(text) : 16;
    if (bits < 1 || bits > 16) return 0xFFFF;
    return (unsigned short)(0xFFFF << (16 - bits));
}

/* The adapter's copy of each entry: truncated by mask, or scaled to the
 * steps of as many bits as the mask keeps. */
static void KeepEntries(int size, const unsigned short* source, unsigned short mask,
                        unsigned short* kept) {
    const char* scaled = getenv("RAMP_LOAD_SCALED");
    unsigned steps = 0;
    if (scaled && atoi(scaled) == 1)
        for (unsigned bit = 0x8000; bit && (mask & bit); bit >>= 1)
            steps = steps * 2 + 1;
    for (int i = 0; i < size; ++i)
        kept[i] = steps ? (unsigned short)(source[i] * steps / 65535 * 65535 / steps)
                        : (unsigned short)(source[i] & mask);
}

/* Appends "ignored" to the file named by RAMP_LOAD_LOG, if any. */
static void LogIgnoredLoad(void) {
    const char* name = getenv("RAMP_LOAD_LOG");
    if (!name || !*name) return;
    char path[4096];
    if (name[0] == 'Z' && name[1] == ':') name += 2; /* Z:\a\b is /a/b */
    size_t length = 0;
    for (; name[length] && length < sizeof path - 1; ++length)
        path[length] = name[length] == '\\' ? '/' : name[length];
    path[length] = 0;
    FILE* file = fopen(path, "a");
    if (!file) return;
    fputs("ignored\n", file);
    fclose(file);
}

int XF86VidModeSetGammaRamp(void* display, int screen, int size, unsigned short* red,
                            unsigned short* green, unsigned short* blue) {
    if (IgnoresLoads()) {
        LogIgnoredLoad();
        return 1; /* True: "done" */
    }
    SetGammaRampCall real = RealSetGammaRamp();
    if (!real) return 0;
    const unsigned short mask = KeptBitsMask();
    if (mask == 0xFFFF || size < 1 || size > 4096)
        return real(display, screen, size, red, green, blue);
    unsigned short keptRed[4096], keptGreen[4096], keptBlue[4096];
    KeepEntries(size, red, mask, keptRed);
    KeepEntries(size, green, mask, keptGreen);
    KeepEntries(size, blue, mask, keptBlue);
    return real(display, screen, size, keptRed, keptGreen, keptBlue);
}
