// Start-up decisions that need no window: where the wizard's help file lies,
// and whether it calibrates or checks the calibration.
#pragma once

enum { PROGRAM_PATH_SIZE = 260 };

// The help file beside the program: programPath's folder joined with
// "Prismoth - Monitor.chm", cut to capacity; empty for an empty programPath.
void HelpPathForProgram(const char* programPath, char* helpPath, int capacity);

// 1 when the command line is exactly the word check, in any letter case: the
// wizard then checks the recorded calibration instead of calibrating.
int IsCheckCommandLine(const char* commandLine);
