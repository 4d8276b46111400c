// kernel32's functions looked up by name, as the loader would have bound them.
#include "compat/kernel_lookup.h"

#include <windows.h>

void* FindKernelFunction(const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), name));
}
