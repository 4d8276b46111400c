// What the wizard's start-up sets once for its own windows alone: the icon
// and the title font, which the exit sequence frees, and the help file's path.
#pragma once

#include <windows.h>

extern HICON appIcon;
extern HFONT TitleFont; // Arial 19 bold: the page title
extern char helpFilePath[MAX_PATH];
// The command line was the word "check": the wizard checks the calibration.
extern int checkMode;

// Deletes the bitmaps, destroys the icon and deletes both fonts.
void FreeAppResources();
