// A start-up decision that needs no window: where the wizard's help file
// lies.
#pragma once

enum { PROGRAM_PATH_SIZE = 260 };

// The help file beside the program: programPath's folder joined with
// "Prismoth - Monitor.chm", cut to capacity; empty for an empty programPath.
void HelpPathForProgram(const char* programPath, char* helpPath, int capacity);
