// The keeper's seam over FakeKeeperSystem. A load is judged as the programs
// judge it on Windows: the table read before, the load, the table read back.
#include "tests/loader/fake_keeper_platform.h"

#include "engine/ramp_readback.h"
#include "loader/keeper_platform.h"
#include "text/text_utils.h"

// The one fake every seam function below reads and updates; tests set its fields before a call and
// read its counters after.
FakeKeeperSystem fakeKeeperSystem;

void ResetFakeKeeperSystem(const GammaRamp& ramp) {
    // Assigning a value-initialized aggregate zeroes every counter and flag and nulls the clock
    // strings before the defaults below are set.
    fakeKeeperSystem = FakeKeeperSystem();
    fakeKeeperSystem.adapter = ramp;
    fakeKeeperSystem.keptBits = 8;
    fakeKeeperSystem.clockTime = "12:00";
    fakeKeeperSystem.clockDate = "2026-12-13";
}

GammaRamp AdapterCopy(const GammaRamp& ramp, int bits, int scaled) {
    GammaRamp copy;
    // Keeps the top bits of an entry: for 6 bits, 0xFFFF << 10 masked to 16 bits is 0xFC00; for 8
    // bits, 0xFF00.
    const unsigned mask = 0xFFFFu << (16 - bits) & 0xFFFFu;
    const unsigned steps = (1u << bits) - 1;
    // 768 entries are three channels of 256.
    for (int k = 0; k < 768; ++k) {
        // Scaled example with 6 bits (63 steps): 32768 * 63 / 65535 = 31, then 31 * 65535 / 63 =
        // 32247, the step at or below 32768, while 65535 stays 65535.
        const unsigned value = RampEntry(ramp, k);
        *RampEntry(&copy, k) = static_cast<unsigned short>(
            scaled ? value * steps / 65535 * 65535 / steps : value & mask);
    }
    return copy;
}

int ReadKeeperAdapter(GammaRamp* ramp) {
    *ramp = fakeKeeperSystem.adapter;
    return 0;
}

int LoadKeeperAdapter(const GammaRamp* ramp, GammaRamp* readBack) {
    // Counted before the refusal, so refused loads show in loads too.
    ++fakeKeeperSystem.loads;
    if (fakeKeeperSystem.refusesLoads) return 1;
    // Kept so the verdict can weigh the read-back against the table held before; an ignored load
    // reads back this same table.
    const GammaRamp before = fakeKeeperSystem.adapter;
    if (!fakeKeeperSystem.ignoresLoads)
        fakeKeeperSystem.adapter =
            AdapterCopy(*ramp, fakeKeeperSystem.keptBits, fakeKeeperSystem.scaled);
    *readBack = fakeKeeperSystem.adapter;
    return AdapterHoldsRamp(ramp, &before, readBack) ? 0 : 1;
}

int IsWizardOpen() {
    // Tests count these lookups to see whether a check looked for owners at all.
    ++fakeKeeperSystem.windowLookups;
    return fakeKeeperSystem.wizardOpen;
}

int IsLoaderWindowOpen() {
    ++fakeKeeperSystem.windowLookups;
    return fakeKeeperSystem.loaderWindowOpen;
}

int IsKeeperMonitorHdr() {
    return fakeKeeperSystem.hdr;
}

// The shell refuses to add an icon it shows already, as Windows does.
int AddKeeperIcon(const char*) {
    // Counted even when the add is refused.
    ++fakeKeeperSystem.iconAdds;
    // A shown icon refuses the add without using up iconAddFailures.
    if (fakeKeeperSystem.iconShown) return 1;
    if (fakeKeeperSystem.iconAddFailures > 0) {
        --fakeKeeperSystem.iconAddFailures;
        return 1;
    }
    fakeKeeperSystem.iconShown = 1;
    return 0;
}

int ModifyKeeperIcon(const char*) {
    // Refusing a change to a lost icon is what lets the caller add it again.
    if (!fakeKeeperSystem.iconShown) return 1;
    if (fakeKeeperSystem.iconModifyFailures > 0) {
        --fakeKeeperSystem.iconModifyFailures;
        return 1;
    }
    return 0;
}

int RegisterKeeperSession() {
    ++fakeKeeperSystem.sessionRequests;
    if (fakeKeeperSystem.sessionFailures > 0) {
        --fakeKeeperSystem.sessionFailures;
        return 1;
    }
    return 0;
}

void ReadClockTime(char* text, int capacity) {
    // One less than capacity, as the other callers pass their size less one.
    CopyTextLimited(fakeKeeperSystem.clockTime, text, capacity - 1);
}

void ReadClockDate(char* date) {
    // Ten characters fit a date written like 2026-12-13.
    CopyTextLimited(fakeKeeperSystem.clockDate, date, 10);
}
