// An emulated adapter and desktop for the keeper's seam: the adapter keeps
// some bits of each entry, or refuses or ignores loads; the wizard and a
// loader window are open or not; the clock reads a set time.
#pragma once

#include "engine/gamma_ramp.h"

struct FakeKeeperSystem {
    GammaRamp adapter;
    int keptBits;     // of each entry loaded
    int ignoresLoads; // reports loads done and keeps its table
    int refusesLoads; // reports loads failed
    int loads;        // loads asked for
    int wizardOpen;
    int loaderWindowOpen;
    int windowLookups; // of the wizard or a loader window
    const char* clockTime;
};

extern FakeKeeperSystem fakeKeeperSystem;

// Clears the fake: an 8-bit adapter holding ramp, no other program open.
void ResetFakeKeeperSystem(const GammaRamp& ramp);
// What an adapter keeping bits of each entry gives back of ramp.
GammaRamp AdapterCopy(const GammaRamp& ramp, int bits);
