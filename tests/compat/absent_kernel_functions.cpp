// A kernel32 without any of the later functions, as on Windows 98: every
// lookup finds nothing. The names asked are kept for the test, in storage
// that needs no constructor: the runtime asks before the program's own
// constructors have run.
#include "compat/kernel_lookup.h"

const char* lookedUpNames[64];
int lookedUpCount;

void* FindKernelFunction(const char* name) {
    if (lookedUpCount < 64) lookedUpNames[lookedUpCount++] = name;
    return 0;
}
