// The keeper's seam to the system: the adapter's table through a device
// context of the keeper's window, the windows of the programs that own the
// table for a while, and the clock. The Windows build asks the real system;
// the tests emulate an adapter and the other programs.
#pragma once

#include "engine/gamma_ramp.h"

// Reads the adapter's table. 0 when read.
int ReadKeeperAdapter(GammaRamp* ramp);
// Loads ramp and reads it back. 0 when the adapter holds it afterwards.
int LoadKeeperAdapter(const GammaRamp* ramp);
// 1 while the wizard's main window (class "prismoth monitor") exists.
int IsWizardOpen();
// 1 while a loader window of Velloran (class "Velloran") exists: a start-up
// window, or "Velloran manual" switching between flat and calibrated.
int IsLoaderWindowOpen();
// The local time as "HH:MM".
void ReadClockTime(char* text, int capacity);
