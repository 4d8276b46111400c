// The help file's path, kept portable so the rule can be tested without
// Windows.
#include "wizard/start_up_checks.h"

#include "text/path_utils.h"
#include "text/text_utils.h"

// No program path (the system had to cut it) gives no help path: an empty
// folder joined with the name would point at the drive's root.
void HelpPathForProgram(const char* programPath, char* helpPath, int capacity) {
    if (programPath[0] == 0) {
        helpPath[0] = 0;
        return;
    }
    char folder[PROGRAM_PATH_SIZE + 1];
    CopyTextLimited(programPath, folder, PROGRAM_PATH_SIZE);
    FolderOfPath(folder);
    JoinPath(helpPath, capacity, folder, "Prismoth - Monitor.chm");
}
