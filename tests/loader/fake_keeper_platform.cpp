// The keeper's seam over FakeKeeperSystem. A load is judged as the programs
// judge it on Windows: the table read before, the load, the table read back.
#include "tests/loader/fake_keeper_platform.h"

#include "engine/ramp_readback.h"
#include "loader/keeper_platform.h"
#include "text/text_utils.h"

FakeKeeperSystem fakeKeeperSystem;

void ResetFakeKeeperSystem(const GammaRamp& ramp) {
    fakeKeeperSystem = FakeKeeperSystem();
    fakeKeeperSystem.adapter = ramp;
    fakeKeeperSystem.keptBits = 8;
    fakeKeeperSystem.clockTime = "12:00";
}

GammaRamp AdapterCopy(const GammaRamp& ramp, int bits) {
    GammaRamp copy;
    const unsigned mask = 0xFFFFu << (16 - bits) & 0xFFFFu;
    for (int k = 0; k < 768; ++k)
        *RampEntry(&copy, k) = static_cast<unsigned short>(RampEntry(ramp, k) & mask);
    return copy;
}

int ReadKeeperAdapter(GammaRamp* ramp) {
    *ramp = fakeKeeperSystem.adapter;
    return 0;
}

int LoadKeeperAdapter(const GammaRamp* ramp) {
    ++fakeKeeperSystem.loads;
    if (fakeKeeperSystem.refusesLoads) return 1;
    const GammaRamp before = fakeKeeperSystem.adapter;
    if (!fakeKeeperSystem.ignoresLoads)
        fakeKeeperSystem.adapter = AdapterCopy(*ramp, fakeKeeperSystem.keptBits);
    return AdapterHoldsRamp(ramp, &before, &fakeKeeperSystem.adapter) ? 0 : 1;
}

int IsWizardOpen() {
    ++fakeKeeperSystem.windowLookups;
    return fakeKeeperSystem.wizardOpen;
}

int IsLoaderWindowOpen() {
    ++fakeKeeperSystem.windowLookups;
    return fakeKeeperSystem.loaderWindowOpen;
}

void ReadClockTime(char* text, int capacity) {
    CopyTextLimited(fakeKeeperSystem.clockTime, text, capacity - 1);
}
