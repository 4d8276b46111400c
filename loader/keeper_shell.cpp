// The icon and the session notifications, retried until the system takes
// them. A failed change means the shell lost the icon; a failed add may mean
// that the icon is there already, which a change that succeeds then shows.
#include "loader/keeper_shell.h"

#include "loader/keeper_platform.h"

struct KeeperShell KeeperShellState;

namespace {

int PutIcon(const char* tip, int shown) {
    if (shown && ModifyKeeperIcon(tip) == 0) return 1;
    if (AddKeeperIcon(tip) == 0) return 1;
    return !shown && ModifyKeeperIcon(tip) == 0;
}

} // namespace

void StartKeeperShell(const char* tip) {
    KeeperShellState.iconShown = PutIcon(tip, 0);
    KeeperShellState.sessionRegistered = RegisterKeeperSession() == 0;
}

void ShowKeeperTip(const char* tip) {
    KeeperShellState.iconShown = PutIcon(tip, KeeperShellState.iconShown);
}

void ShowKeeperTipOnNewTaskbar(const char* tip) {
    KeeperShellState.iconShown = AddKeeperIcon(tip) == 0;
}

void RetryKeeperShell(const char* tip) {
    if (!KeeperShellState.iconShown) KeeperShellState.iconShown = PutIcon(tip, 0);
    if (!KeeperShellState.sessionRegistered)
        KeeperShellState.sessionRegistered = RegisterKeeperSession() == 0;
}
