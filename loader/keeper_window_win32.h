// The keeper's hidden top-level window (class "Velloran keeper"): it receives
// the system's broadcasts, owns the notification icon and its menu, and runs
// the checks on its timers.
#pragma once

#include <windows.h>

enum {
    KEEPER_LOAD_NOW_MESSAGE = WM_APP + 1, // a second "keep" start asks for a load
    KEEPER_ICON_MESSAGE = WM_APP + 2,     // the notification icon's mouse messages
};
enum { IDM_LOAD_NOW = 201, IDM_SHOW_VELLORAN = 202, IDM_EXIT = 203 };

// The keeper's window, 0 until created.
extern HWND keeperWindow;

// Registers the class and creates the hidden window; 1 when it cannot.
int CreateKeeperWindow(HINSTANCE instance);
// The running keeper of this session asked to load the calibration now.
// 1 when there was one.
int AskRunningKeeperToLoad();
// From the loader window's end on: the icon, the timers and the broadcasts.
// Returns the exit code when the keeper ends.
int RunKeeper(int firstLoadFailed);
