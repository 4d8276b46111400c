// Storage of the wizard's globals that the rooms below it read.
#include "common/app_globals_win32.h"

HINSTANCE appInstance;
HWND mainWindow = 0;
HFONT BodyFont;
HBITMAP wizardBitmaps[WIZARD_BITMAP_COUNT];
struct WizardMeasures wizardMeasures;
