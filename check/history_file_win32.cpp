// The history's folder is the user's application data (SHGetFolderPathA,
// found at run time in shell32 or, on systems without it there, in
// shfolder.dll), under the vendor's and the program's names; where neither
// has the call (Windows 98 without those updates) it is the program's own
// folder. Files are appended to with the system's file calls.
#include <windows.h>

#include "check/check_history.h"
#include "check/history_file.h"
#include "check/history_folder_win32.h"
#include "text/path_utils.h"
#include "text/text_format.h"
#include "text/text_utils.h"

namespace {

// With the create flag added, SHGetFolderPathA makes the application data folder itself when it is
// missing.
const int kAppData = 0x001A;      // CSIDL_APPDATA
const int kCreateFolder = 0x8000; // CSIDL_FLAG_CREATE
const char kVendorFolder[] = "Orvane";
const char kProgramFolder[] = "Orvane\\Prismoth - Monitor";

// Our folder below the application data, made where it is missing.
int ProgramDataFolder(const char* appData, char* folder, int capacity) {
    // The vendor folder is made first because CreateDirectoryA makes only the last level of a
    // path; its failure when the folder already exists is ignored.
    char vendor[MAX_PATH];
    JoinPath(vendor, sizeof vendor, appData, kVendorFolder);
    CreateDirectoryA(vendor, NULL);
    JoinPath(folder, capacity, appData, kProgramFolder);
    CreateDirectoryA(folder, NULL);
    // Success rests only on the joined path fitting: a result of capacity - 1 characters or more
    // is taken as cut short and gives 1.
    return TextLength(folder) < capacity - 1 ? 0 : 1;
}

HANDLE OpenForAppending(const char* path) {
    // OPEN_ALWAYS creates a missing file and opens an existing one without truncating it;
    // FILE_SHARE_READ lets ReadHistoryText open it meanwhile.
    return CreateFileA(path, GENERIC_WRITE, FILE_SHARE_READ, NULL, OPEN_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL, NULL);
}

int WriteWhole(HANDLE file, const char* text) {
    const DWORD length = static_cast<DWORD>(TextLength(text));
    DWORD written = 0;
    // Writes the text without its terminator; 1 when the call fails or writes fewer bytes than the
    // text holds.
    return WriteFile(file, text, length, &written, NULL) && written == length ? 0 : 1;
}

} // namespace

int ChooseHistoryFolder(FolderPathCall folderPath, const char* programPath, char* folder,
                        int capacity) {
    char appData[MAX_PATH];
    // A null folderPath, or any result other than S_OK, falls back to the program's own folder.
    if (folderPath && folderPath(NULL, kAppData | kCreateFolder, NULL, 0, appData) == S_OK)
        return ProgramDataFolder(appData, folder, capacity);
    CopyTextLimited(programPath, folder, capacity - 1);
    FolderOfPath(folder);
    // An empty program path (GetModuleFileNameA failed) leaves an empty folder and gives 1.
    return folder[0] ? 0 : 1;
}

FolderPathCall FindFolderPathCall() {
    const char* const libraries[] = {"shell32.dll", "shfolder.dll"};
    for (const char* name : libraries) {
        HMODULE library = LoadLibraryA(name);
        FARPROC call = library ? GetProcAddress(library, "SHGetFolderPathA") : NULL;
        // The library that has the call stays loaded, because the returned pointer points into it.
        if (call) return reinterpret_cast<FolderPathCall>(reinterpret_cast<void*>(call));
        if (library) FreeLibrary(library);
    }
    return NULL;
}

int HistoryFilePath(const char* profilePath, char* path, int capacity) {
    char program[MAX_PATH];
    const DWORD length = GetModuleFileNameA(NULL, program, sizeof program);
    // A length equal to the buffer's size means the name was truncated, so it is discarded like a
    // failure.
    if (length == 0 || length >= sizeof program) program[0] = 0;
    char folder[HISTORY_PATH_SIZE];
    if (ChooseHistoryFolder(FindFolderPathCall(), program, folder, sizeof folder) != 0) return 1;
    char name[MAX_PATH];
    FormatText(name, sizeof name, "%s history.txt", FileNameOfPath(profilePath));
    JoinPath(path, capacity, folder, name);
    return TextLength(path) < capacity - 1 ? 0 : 1;
}

int AppendHistoryLine(const char* profilePath, const char* line) {
    char path[HISTORY_PATH_SIZE];
    if (HistoryFilePath(profilePath, path, sizeof path) != 0) return 1;
    HANDLE file = OpenForAppending(path);
    if (file == INVALID_HANDLE_VALUE) return 1;
    // A size of 0 means the file is new or empty, so the header is written once before the first
    // line.
    const DWORD size = GetFileSize(file, NULL);
    int failed = size == INVALID_FILE_SIZE ||
                 SetFilePointer(file, 0, NULL, FILE_END) == INVALID_SET_FILE_POINTER;
    if (!failed && size == 0) failed = WriteWhole(file, HistoryHeader);
    if (!failed) failed = WriteWhole(file, line);
    CloseHandle(file);
    return failed;
}

int ReadHistoryText(const char* profilePath, char* text, int capacity) {
    text[0] = 0;
    char path[HISTORY_PATH_SIZE];
    if (HistoryFilePath(profilePath, path, sizeof path) != 0) return 1;
    // FILE_SHARE_WRITE lets the file be read while an appender holds it open; a missing history
    // gives 1.
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL,
                              OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE) return 1;
    DWORD read = 0;
    // At most capacity - 1 bytes are read, leaving room for the terminator; a longer file is cut
    // short.
    const BOOL done = ReadFile(file, text, static_cast<DWORD>(capacity - 1), &read, NULL);
    CloseHandle(file);
    // A failed read leaves the text empty.
    text[done ? read : 0] = 0;
    return done ? 0 : 1;
}
