// Finds the seven colorimetric tags in the tag table and decodes them. Every
// offset and size is checked against the file's size in 64 bits, so that
// values near 2^32 cannot wrap around and pass a bound.
#include "check/profile_model.h"

#include "profile/profile_reader.h"
#include "text/text_format.h"
#include "text/text_utils.h"

namespace {

const uint32_t kHeaderSize = 128;
const uint32_t kTagCountPosition = 128;
const uint64_t kFirstTag = 132;
const uint64_t kTagEntrySize = 12;
const uint64_t kXyzSize = 20;
const uint64_t kCurveHeaderSize = 12;
const double kS15Fixed16 = 65536.0;
const double kU8Fixed8 = 256.0;
// Enough for any table of ours and far beyond; a larger count is no profile.
const int32_t kMostTags = 100;

int HasType(const unsigned char* bytes, uint64_t offset, const char* type) {
    char found[5];
    MoveBytes(bytes + offset, found, 4);
    found[4] = 0;
    return EqualIgnoringCase(found, type);
}

// The data offset of the tag named signature, of at least needed bytes
// inside the file; 1 when there is none.
int FindTag(const unsigned char* bytes, uint32_t size, const char* signature, uint64_t needed,
            uint64_t* offset) {
    if (size < kFirstTag) return 1;
    const int32_t count = static_cast<int32_t>(ReadU32BE(bytes, kTagCountPosition));
    if (count <= 0 || count > kMostTags) return 1;
    for (uint64_t i = 0; i < static_cast<uint64_t>(count); ++i) {
        const uint64_t entry = kFirstTag + kTagEntrySize * i;
        if (entry + kTagEntrySize > size) return 1;
        if (!HasType(bytes, entry, signature)) continue;
        *offset = ReadU32BE(bytes, static_cast<uint32_t>(entry + 4));
        return *offset + needed > size ? 1 : 0;
    }
    return 1;
}

double S15Fixed16(const unsigned char* bytes, uint64_t offset) {
    return static_cast<int32_t>(ReadU32BE(bytes, static_cast<uint32_t>(offset))) / kS15Fixed16;
}

int ReadXyzTag(const unsigned char* bytes, uint32_t size, const char* signature, double xyz[3]) {
    uint64_t offset = 0;
    if (FindTag(bytes, size, signature, kXyzSize, &offset) != 0 || !HasType(bytes, offset, "XYZ "))
        return 1;
    for (int i = 0; i < 3; ++i)
        xyz[i] = S15Fixed16(bytes, offset + 8 + 4 * i);
    return 0;
}

int ReadGammaTag(const unsigned char* bytes, uint32_t size, const char* signature, double* gamma) {
    uint64_t offset = 0;
    if (FindTag(bytes, size, signature, kCurveHeaderSize, &offset) != 0 ||
        !HasType(bytes, offset, "curv"))
        return 1;
    const uint32_t entries = ReadU32BE(bytes, static_cast<uint32_t>(offset + 8));
    if (entries == 0) {
        *gamma = 1;
        return 0;
    }
    if (entries != 1 || offset + kCurveHeaderSize + 2 > size) return 1;
    *gamma = ReadU16BE(bytes, static_cast<uint32_t>(offset + kCurveHeaderSize)) / kU8Fixed8;
    return 0;
}

} // namespace

int ReadProfileModel(const unsigned char* bytes, uint32_t size, struct ProfileModel* model) {
    return ReadXyzTag(bytes, size, "rXYZ", model->red) ||
           ReadXyzTag(bytes, size, "gXYZ", model->green) ||
           ReadXyzTag(bytes, size, "bXYZ", model->blue) ||
           ReadXyzTag(bytes, size, "wtpt", model->white) ||
           ReadGammaTag(bytes, size, "rTRC", &model->gamma[0]) ||
           ReadGammaTag(bytes, size, "gTRC", &model->gamma[1]) ||
           ReadGammaTag(bytes, size, "bTRC", &model->gamma[2]);
}

int ReadProfileStamp(const unsigned char* bytes, uint32_t size, char* stamp) {
    if (size < kHeaderSize) return 1;
    unsigned int field[6];
    for (int i = 0; i < 6; ++i)
        field[i] = ReadU16BE(bytes, 24 + 2 * i);
    FormatText(stamp, PROFILE_STAMP_SIZE, "%d-%d%d-%d%d %d%d:%d%d:%d%d", field[0],
               field[1] / 10 % 10, field[1] % 10, field[2] / 10 % 10, field[2] % 10,
               field[3] / 10 % 10, field[3] % 10, field[4] / 10 % 10, field[4] % 10,
               field[5] / 10 % 10, field[5] % 10);
    return 0;
}
