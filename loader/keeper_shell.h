// The keeper's place in the shell: its notification icon and the session's
// unlock and connect notifications. At log-on the shell may refuse or time
// out while the taskbar already exists, so that no "TaskbarCreated" follows,
// and the session service may not answer yet: what failed is tried again at
// every poll until it succeeds.
#pragma once

struct KeeperShell {
    int iconShown;
    int sessionRegistered;
};

extern struct KeeperShell KeeperShellState;

// Adds the icon with tip and asks for the session notifications.
void StartKeeperShell(const char* tip);
// The icon's tip changed: the icon is changed, or added where it is not shown
// or the change fails (the shell lost it).
void ShowKeeperTip(const char* tip);
// The taskbar was created again, without the old one's icons.
void ShowKeeperTipOnNewTaskbar(const char* tip);
// At each poll: the icon and the session notifications where they failed.
void RetryKeeperShell(const char* tip);
