// "check results": the check's chart window, in the results window's place:
// a bar per patch with its dE2000 against the thresholds, and the white's
// drift since the calibration, drawn from the check's state when it paints.
#pragma once

#include <windows.h>

LRESULT CALLBACK CheckResultsWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
