// An emulated adapter, desktop and shell for the keeper's seam: the adapter
// keeps some bits of each entry (truncated or scaled), or refuses or ignores
// loads; the wizard and a loader window are open or not; the monitor shows
// advanced colour or not; the shell refuses the icon and the session service
// its registration a number of times; the clock reads a set time.
#pragma once

#include "engine/gamma_ramp.h"

struct FakeKeeperSystem {
    GammaRamp adapter;
    int keptBits;     // of each entry loaded
    int scaled;       // kept by scaling to 2^keptBits - 1 steps and back
    int ignoresLoads; // reports loads done and keeps its table
    int refusesLoads; // reports loads failed
    int loads;        // loads asked for
    int wizardOpen;
    int loaderWindowOpen;
    int windowLookups; // of the wizard or a loader window
    int hdr;
    int iconAddFailures;    // adds refused before one succeeds
    int iconModifyFailures; // changes refused before one succeeds
    int iconShown;          // the shell shows the icon
    int iconAdds;
    int sessionFailures; // registrations refused before one succeeds
    int sessionRequests;
    const char* clockTime;
    const char* clockDate;
};

extern FakeKeeperSystem fakeKeeperSystem;

// Clears the fake: an 8-bit adapter holding ramp, no other program open.
void ResetFakeKeeperSystem(const GammaRamp& ramp);
// What an adapter keeping bits of each entry gives back of ramp: the top
// bits, or (scaled) the nearest lower of 2^bits - 1 steps.
GammaRamp AdapterCopy(const GammaRamp& ramp, int bits, int scaled = 0);
