// The owners' two words to the keeper, as registered messages: both programs
// register the same names, so the numbers agree in every session.
#include "engine/table_owner_win32.h"

const char KeeperWindowClass[] = "Velloran keeper";

namespace {

// Long enough for a keeper busy with a check; a hung one is not waited for.
const UINT kTakenTimeoutMs = 1000;

} // namespace

UINT TableTakenMessage() {
    return RegisterWindowMessageA("Prismoth adapter table taken");
}

UINT TableLeftMessage() {
    return RegisterWindowMessageA("Prismoth adapter table left");
}

void TellKeeperTableTaken(int loaderWindow) {
    HWND keeper = FindWindowA(KeeperWindowClass, NULL);
    if (!keeper) return;
    DWORD_PTR answer;
    SendMessageTimeoutA(keeper, TableTakenMessage(), static_cast<WPARAM>(loaderWindow), 0,
                        SMTO_ABORTIFHUNG | SMTO_BLOCK, kTakenTimeoutMs, &answer);
}

void TellKeeperTableLeft(int loaderWindow, int flatLeft) {
    HWND keeper = FindWindowA(KeeperWindowClass, NULL);
    if (keeper)
        PostMessageA(keeper, TableLeftMessage(), static_cast<WPARAM>(loaderWindow),
                     static_cast<LPARAM>(flatLeft));
}
