// What the wizard's windows share, set once at start-up and freed by the exit
// sequence, that the rooms below the wizard read as well (the charts, the
// save dialog, the adapter code): the instance, the main window, the body
// font, the layout measures taken from the fonts and the system, the bitmaps.
#pragma once

#include <windows.h>

#include "common/wizard_measures.h"

// The eight bitmaps, in the order they are loaded.
enum WizardBitmap {
    BLACK_POINTER_BITMAP,
    RED_POINTER_BITMAP,
    GREEN_POINTER_BITMAP,
    BLUE_POINTER_BITMAP,
    CHROMATICITY_D75_BITMAP,
    CHROMATICITY_D65_BITMAP,
    CHROMATICITY_D50_BITMAP,
    CURVES_BITMAP,
    WIZARD_BITMAP_COUNT
};

extern HINSTANCE appInstance;
extern HFONT BodyFont; // Times New Roman 15: every control but the page title
extern HBITMAP wizardBitmaps[WIZARD_BITMAP_COUNT];

// Layout measures in pixels, taken from BodyFont, TitleFont and the system.
extern struct WizardMeasures wizardMeasures;

// 0 until the window's creation returns (so still 0 while it creates its
// children), then the main window until the wizard ends.
extern HWND mainWindow;
