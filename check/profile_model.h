// The colorimetry of a profile as the wizard writes it, read back as a
// colour-managed program reads it, and the time the profile was made.
#pragma once

#include <cstdint>

#include "check/check_figures.h"

enum { PROFILE_STAMP_SIZE = 20 }; // "YYYY-MM-DD HH:MM:SS"

// The colorants, the media white and the three curves of the profile in
// bytes: XYZ numbers as ICC's s15.16 (value / 65536), a one-entry curve as a
// u8.8 gamma, an empty one as the identity. 0 when all seven tags are there,
// inside the file and of those types; 1 otherwise.
int ReadProfileModel(const unsigned char* bytes, uint32_t size, struct ProfileModel* model);
// The creation time in the header as "YYYY-MM-DD HH:MM:SS"; 1 when the file
// is shorter than a header.
int ReadProfileStamp(const unsigned char* bytes, uint32_t size, char* stamp);
