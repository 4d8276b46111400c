// What the programs that own the adapter's table for a while (the wizard and
// Velloran's windows) tell a running keeper, Velloran's hidden window: that
// they take the table, before their first load, and that they have ended and
// left it. The keeper then stands down before anything is loaded, and takes
// what they left at once, however short their run.
#pragma once

#include <windows.h>

// The keeper's window class, by which the owners find it.
extern const char KeeperWindowClass[];

// The registered messages. Taken: wParam 1 from a loader window, 0 from the
// wizard. Left: the same wParam, and lParam 1 when the user's last choice in
// a loader window was the flat table.
UINT TableTakenMessage();
UINT TableLeftMessage();

// Sent, and waited for up to about a second, so that the keeper has stood
// down before the caller loads; nothing when no keeper runs.
void TellKeeperTableTaken(int loaderWindow);
// Posted once the caller's window is gone and its last table loaded.
void TellKeeperTableLeft(int loaderWindow, int flatLeft);
