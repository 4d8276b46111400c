// Where the answers to the older systems' missing imports find the system's
// own functions: kernel32 by name in the programs, a stand-in in the tests
// that makes a system without them.
#pragma once

// The address of kernel32's function of that name; 0 when the system has none.
void* FindKernelFunction(const char* name);
