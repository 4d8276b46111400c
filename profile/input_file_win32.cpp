// Whole-file reading on Windows.
#include "profile/input_file.h"

#include <windows.h>

int OpenInputFile(const char* path, InputFile* file) {
    HANDLE handle = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, NULL);
    if (handle == INVALID_HANDLE_VALUE) return 1;
    *file = reinterpret_cast<InputFile>(handle);
    return 0;
}

int InputFileSize(InputFile file, uint32_t* size) {
    DWORD high = 0;
    const DWORD low = GetFileSize(reinterpret_cast<HANDLE>(file), &high);
    // GetFileSize returns INVALID_FILE_SIZE both on failure and as a genuine low word, so only a
    // last error other than NO_ERROR counts as failure.
    if (low == INVALID_FILE_SIZE && GetLastError() != NO_ERROR) return 1;
    // A nonzero high word means 4 GiB or more, which the 32-bit size cannot hold.
    if (high != 0) return 1;
    *size = low;
    return 0;
}

int ReadInputBytes(InputFile file, void* bytes, uint32_t count, uint32_t* read) {
    DWORD done = 0;
    // A single ReadFile serves the whole request; with a count of 0 it is never called and *read
    // is 0.
    if (count > 0 && !ReadFile(reinterpret_cast<HANDLE>(file), bytes, count, &done, NULL)) return 1;
    *read = done;
    return 0;
}

void CloseInputFile(InputFile file) {
    CloseHandle(reinterpret_cast<HANDLE>(file));
}
