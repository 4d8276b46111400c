// The history on the host: files in HostHistoryFolder, which the tests set.
#include "check/history_file_host.h"

#include "check/check_history.h"
#include "text/path_utils.h"
#include "text/text_format.h"

#include <cstdio>
#include <cstring>

char HostHistoryFolder[HISTORY_PATH_SIZE] = "/tmp";

namespace {

// The file name of a Windows path or of the host's own.
const char* HostFileName(const char* path) {
    // After the name FileNameOfPath gives, the last '/' cuts it again. For example, "/t/a/p.icm"
    // yields "p.icm".
    const char* name = FileNameOfPath(path);
    for (const char* p = name; *p; ++p)
        if (*p == '/') name = p + 1;
    return name;
}

} // namespace

int HistoryFilePath(const char* profilePath, char* path, int capacity) {
    const int written = FormatText(path, capacity, "%s/%s history.txt", HostHistoryFolder,
                                   HostFileName(profilePath));
    // Fails when the path fills the buffer, which would cut it, or when the folder is empty.
    return written < capacity - 1 && HostHistoryFolder[0] ? 0 : 1;
}

int AppendHistoryLine(const char* profilePath, const char* line) {
    char path[HISTORY_PATH_SIZE];
    if (HistoryFilePath(profilePath, path, sizeof path) != 0) return 1;
    FILE* file = std::fopen(path, "ab");
    if (!file) return 1;
    // Seeking to the end makes ftell report the file's size before anything is written, so the
    // header goes only into a new or empty file.
    std::fseek(file, 0, SEEK_END);
    int failed = 0;
    if (std::ftell(file) == 0) failed = std::fputs(HistoryHeader, file) < 0;
    failed = failed || std::fputs(line, file) < 0;
    // A failed close counts as a failed write.
    return std::fclose(file) != 0 || failed ? 1 : 0;
}

int ReadHistoryText(const char* profilePath, char* text, int capacity) {
    text[0] = 0;
    char path[HISTORY_PATH_SIZE];
    if (HistoryFilePath(profilePath, path, sizeof path) != 0) return 1;
    FILE* file = std::fopen(path, "rb");
    if (!file) return 1;
    // At most capacity - 1 bytes are read; the rest is dropped, and the terminator goes after what
    // was read.
    const size_t read = std::fread(text, 1, static_cast<size_t>(capacity - 1), file);
    text[read] = 0;
    std::fclose(file);
    return 0;
}
