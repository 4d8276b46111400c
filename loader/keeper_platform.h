// The keeper's seam to the system: the adapter's table through a device
// context of the keeper's window, the windows of the programs that own the
// table for a while, the monitor's colour mode, the notification icon, the
// session notifications and the clock. The Windows build asks the real
// system; the tests emulate an adapter, the other programs and a shell that
// may refuse.
#pragma once

#include "engine/gamma_ramp.h"

// Reads the adapter's table. 0 when read.
int ReadKeeperAdapter(GammaRamp* ramp);
// Loads ramp and reads it back into readBack. 0 when the adapter holds it
// afterwards.
int LoadKeeperAdapter(const GammaRamp* ramp, GammaRamp* readBack);
// 1 while the wizard's main window (class "prismoth monitor") exists.
int IsWizardOpen();
// 1 while a loader window of Velloran (class "Velloran") exists: a start-up
// window, or "Velloran manual" switching between flat and calibrated.
int IsLoaderWindowOpen();
// 1 when the monitor the keeper loads shows advanced colour (HDR), where the
// gamma ramp is not defined; 0 when not, or when the system cannot tell.
int IsKeeperMonitorHdr();
// The notification icon with tip: added, or its tip changed. 0 when the
// shell took it.
int AddKeeperIcon(const char* tip);
int ModifyKeeperIcon(const char* tip);
// Asks for the session's unlock and connect notifications. 0 when they will
// come, or when the system has no such notifications; 1 when the request
// failed and may be made again.
int RegisterKeeperSession();
// The local time as "HH:MM".
void ReadClockTime(char* text, int capacity);
// The local date as "YYYY-MM-DD" (11 bytes).
void ReadClockDate(char* date);
