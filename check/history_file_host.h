// The host's history folder, which the tests choose.
#pragma once

#include "check/history_file.h"

extern char HostHistoryFolder[HISTORY_PATH_SIZE];
