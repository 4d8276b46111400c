// Both programs' reader of the wizard's monitor profile: the calibration ramp of
// the private mLUT tag and the text of the desc tag. Every position it reads
// is checked against the file's size first, whatever the file holds.
#pragma once

#include "engine/gamma_ramp.h"

#include <cstdint>

// The most characters of the description that the reader keeps: the caller's
// buffer holds them and a zero byte. It is written only when a desc tag is read.
enum { PROFILE_DESCRIPTION_LIMIT = 1000 };

// Reads the profile at path: its mLUT tag into ramp (768 entries in file
// order) and the text of its desc tag into description. 0 when both tags
// were read, 1 otherwise (no message; the caller reports it).
int ReadProfileLookupTables(const char* path, GammaRamp* ramp, char* description);

// The same, from a file's bytes already in memory (size bytes at block).
int ReadLookupTablesFromBlock(const unsigned char* block, uint32_t size, GammaRamp* ramp,
                              char* description);

// The whole file at path in one block of *size bytes, for readers of other
// tags; FreeProfileImage gives it back. 0 when read, 1 when the file cannot
// be opened, measured, held or read whole (nothing to free then).
int LoadProfileImage(const char* path, unsigned char** block, uint32_t* size);
void FreeProfileImage(unsigned char* block);

// Big-endian reads of 4 and 2 bytes at position; the caller checks the bounds.
uint32_t ReadU32BE(const unsigned char* bytes, uint32_t position);
unsigned int ReadU16BE(const unsigned char* bytes, uint32_t position);
