// Velloran's state shared by its start-up, its keeper and its window.
#pragma once

#include "profile/profile_reader.h"

enum { LOADER_PATH_SIZE = 260 };

// Path of the last saved profile, as the wizard recorded it.
extern char LoaderProfilePath[LOADER_PATH_SIZE];
// The profile's description as the reader gives it, shown in the loader's
// window; empty until read.
extern char LoaderDescription[PROFILE_DESCRIPTION_LIMIT + 1];
