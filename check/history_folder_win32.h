// How the history's folder is chosen on Windows, apart so that a test can
// take away the shell's call, as on a Windows 98 without it.
#pragma once

#include <windows.h>

typedef HRESULT(WINAPI* FolderPathCall)(HWND owner, int folder, HANDLE token, DWORD flags,
                                        char* path);

// SHGetFolderPathA from shell32, else from shfolder.dll; null when neither has it.
FolderPathCall FindFolderPathCall();
// The application data's "Orvane\Prismoth - Monitor" (made where missing)
// through folderPath; without that call, the folder of programPath. 0 when
// a folder was found.
int ChooseHistoryFolder(FolderPathCall folderPath, const char* programPath, char* folder,
                        int capacity);
