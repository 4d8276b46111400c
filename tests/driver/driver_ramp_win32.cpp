// Ramp commands: load a known ramp into the adapter before a program starts,
// and check or save what the program left there. Ramps are compared by their
// top 8 bits, the precision the adapter keeps (Wine stores v as (v >> 8) *
// 257), so the same check holds on hardware that keeps more.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "tests/driver/driver_commands_win32.h"
#include "tests/driver/driver_win32.h"

namespace {

const int kEntries = 768;

void MakeGammaRamp(double gamma, WORD ramp[kEntries]) {
    for (int i = 0; i < kEntries; ++i)
        ramp[i] = static_cast<WORD>(std::lround(65535.0 * std::pow((i % 256) / 255.0, gamma)));
}

int ReadRampFile(const char* path, WORD ramp[kEntries]) {
    char windowsPath[DRIVER_PATH_CAPACITY];
    ToWindowsPath(path, windowsPath, sizeof windowsPath);
    FILE* in = fopen(windowsPath, "r");
    if (!in) return Fail("cannot open %s", path);
    int count = 0;
    unsigned value;
    while (count < kEntries && fscanf(in, "%u", &value) == 1 && value <= 65535)
        ramp[count++] = static_cast<WORD>(value);
    fclose(in);
    return count == kEntries ? 0 : Fail("%s holds no ramp of 768 levels", path);
}

// linear | gamma G | file PATH, from word 1 on.
int RampFromWords(const ScriptLine* line, WORD ramp[kEntries]) {
    const char* kind = Arg(line, 1);
    if (!lstrcmpA(kind, "linear")) {
        MakeGammaRamp(1.0, ramp);
        return 0;
    }
    if (!lstrcmpA(kind, "gamma") && line->count == 3) {
        MakeGammaRamp(atof(Arg(line, 2)), ramp);
        return 0;
    }
    if (!lstrcmpA(kind, "file") && line->count == 3) return ReadRampFile(Arg(line, 2), ramp);
    return Fail("a ramp is linear, gamma G or file PATH");
}

// How a ramp-expect line compares: the shift to the compared bits, and the
// steps of an adapter that scales each entry (0 for none).
struct Comparison {
    int shift;
    unsigned scaledSteps;
};

// A ramp-expect line may end in "bits B": the adapter is then one that keeps
// B bits, and levels are compared at that precision, or at the 8 bits that
// the X server keeps when B is more. With "scaled B" it keeps B bits by
// scaling each entry to 2^B - 1 steps and back, and its copy of the expected
// ramp is compared at 8 bits. Takes the two words off the line.
Comparison TakeComparison(ScriptLine* line) {
    const Comparison exact = {8, 0};
    if (line->count < 4) return exact;
    const int scaled = !lstrcmpA(Arg(line, line->count - 2), "scaled");
    if (!scaled && lstrcmpA(Arg(line, line->count - 2), "bits")) return exact;
    const int bits = ArgInt(line, line->count - 1, 8);
    line->count -= 2;
    if (scaled) return bits >= 1 && bits < 16 ? Comparison{8, (1u << bits) - 1} : exact;
    return Comparison{bits >= 1 && bits < 8 ? 16 - bits : 8, 0};
}

void ScaleToSteps(WORD ramp[kEntries], unsigned steps) {
    for (int i = 0; i < kEntries; ++i)
        ramp[i] = static_cast<WORD>(ramp[i] * steps / 65535 * 65535 / steps);
}

// The first entry whose levels differ at the compared bits, or -1.
int FirstDifference(const WORD actual[kEntries], const WORD expected[kEntries], int shift) {
    for (int i = 0; i < kEntries; ++i)
        if ((actual[i] >> shift) != (expected[i] >> shift)) return i;
    return -1;
}

const char* ChannelName(int i) {
    return i < 256 ? "red" : i < 512 ? "green" : "blue";
}

} // namespace

int RampSet(const ScriptLine* line) {
    WORD ramp[kEntries];
    return RampFromWords(line, ramp) || WriteAdapterRamp(ramp);
}

int RampExpect(const ScriptLine* line) {
    static ScriptLine ramp;
    ramp = *line;
    const Comparison comparison = TakeComparison(&ramp);
    WORD expected[kEntries], actual[kEntries];
    if (RampFromWords(&ramp, expected) || ReadAdapterRamp(actual)) return 1;
    if (comparison.scaledSteps) ScaleToSteps(expected, comparison.scaledSteps);
    const int i = FirstDifference(actual, expected, comparison.shift);
    if (i < 0) return 0;
    return Fail("the adapter's %s[%d] is %d, expected %d (at %d bits)", ChannelName(i), i % 256,
                actual[i], expected[i], 16 - comparison.shift);
}

int RampWait(const ScriptLine* line) {
    const int kPollMs = 10;
    static ScriptLine ramp;
    ramp = *line;
    for (int i = 1; i + 1 < ramp.count; ++i)
        lstrcpyA(ramp.words[i], ramp.words[i + 1]);
    --ramp.count;
    WORD expected[kEntries], actual[kEntries];
    if (RampFromWords(&ramp, expected)) return 1;
    const int limitMs = ArgInt(line, 1, 0);
    const DWORD start = Now();
    for (;;) {
        if (ReadAdapterRamp(actual)) return 1;
        int same = 1;
        for (int i = 0; i < kEntries && same; ++i)
            same = (actual[i] >> 8) == (expected[i] >> 8);
        const int waited = static_cast<int>(Now() - start);
        if (same) {
            printf("the adapter held the ramp after %d ms\n", waited);
            return 0;
        }
        if (waited >= limitMs)
            return Fail("the adapter did not hold the ramp within %d ms", limitMs);
        Sleep(kPollMs);
    }
}

int RampDiffers(const ScriptLine* line) {
    WORD other[kEntries], actual[kEntries];
    if (RampFromWords(line, other) || ReadAdapterRamp(actual)) return 1;
    if (FirstDifference(actual, other, 8) >= 0) return 0;
    return Fail("the adapter's ramp is that ramp (at 8 bits)");
}

int RampSave(const ScriptLine* line) {
    WORD ramp[kEntries];
    if (ReadAdapterRamp(ramp)) return 1;
    char path[DRIVER_PATH_CAPACITY];
    ToWindowsPath(Arg(line, 1), path, sizeof path);
    FILE* out = fopen(path, "w");
    if (!out) return Fail("cannot write %s", path);
    for (int i = 0; i < kEntries; ++i)
        fprintf(out, "%u%c", ramp[i], i % 16 == 15 ? '\n' : ' ');
    return fclose(out) ? Fail("cannot write %s", path) : 0;
}
