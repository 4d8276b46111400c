// The keeper's hidden top-level window (class "Velloran keeper"): it receives
// the system's broadcasts and what the table's owners tell, owns the
// notification icon and its menu, and runs the checks on its timers.
#pragma once

#include <windows.h>

#include "engine/gamma_ramp.h"

enum {
    KEEPER_LOAD_NOW_MESSAGE = WM_APP + 1, // a second "keep" start asks for a load
    KEEPER_ICON_MESSAGE = WM_APP + 2,     // the notification icon's mouse messages
};
enum { IDM_LOAD_NOW = 201, IDM_SHOW_VELLORAN = 202, IDM_EXIT = 203, IDM_CHECK = 204 };
// The 2-second check's timer; a WM_TIMER with it makes the keeper check now.
enum { KEEPER_POLL_TIMER = 1 };

// The keeper's window, 0 until created.
extern HWND keeperWindow;

// Takes the session's keeper mutex, before anything else of a "keep" start.
// 1 when another keeper holds it already.
int TakeKeeperMutex();
// Registers the class and creates the hidden window; 1 when it cannot.
int CreateKeeperWindow(HINSTANCE instance);
// For a second start: waits up to 10 s for the running keeper's window and
// asks it to load the calibration now. The exit code, 0.
int AskRunningKeeperToLoad();
// From the loader window's end on: the icon, the timers and the broadcasts,
// given the first load's result, the user's last choice in the loader window
// and what the adapter gave back of the calibration. Returns the exit code
// when the keeper ends.
int RunKeeper(int firstLoadFailed, int flatChosen, const GammaRamp* calibrationReadBack);

// The Windows side of the keeper's seam: the small icon, the window that owns
// the notification icon, and the session library, taken at the start and
// given back (the icon removed) at the end.
void StartKeeperPlatform(HWND window);
void EndKeeperPlatform();
