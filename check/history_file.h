// Where a profile's history lives and how it grows: one file per profile file
// name in the user's application-data folder ("<name> history.txt"), only
// ever appended to. The Windows build finds the folder through the shell; the
// host build keeps the files in a folder of the tests' choosing.
#pragma once

enum { HISTORY_PATH_SIZE = 520, HISTORY_TEXT_SIZE = 262144 };

// The history file of the profile at profilePath. 0 when found, 1 when no
// folder can be had.
int HistoryFilePath(const char* profilePath, char* path, int capacity);
// Appends line (with its line end) to the profile's history, writing the
// header first into a file that is new or empty. 0 when written whole.
int AppendHistoryLine(const char* profilePath, const char* line);
// The file's text, cut to capacity (the latest lines are what count, but a
// history that large holds thousands of checks). 0 when read, 1 when there
// is no file or it cannot be read (text then empty).
int ReadHistoryText(const char* profilePath, char* text, int capacity);
