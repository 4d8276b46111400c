// The chart a check measures: the 16 greys of the calibration's verification,
// the primaries and secondaries at full drive, and four mid-tones of natural
// colours, 26 patches in all, the size of common verification charts.
#pragma once

enum { CHECK_GREY_COUNT = 16, CHECK_PATCH_COUNT = 26, CHECK_WHITE_PATCH = CHECK_GREY_COUNT - 1 };

struct CheckPatch {
    int red, green, blue;
    const char* name;
};

// Greys 0, 17, ..., 255 first (the last is white), then the colours.
extern const struct CheckPatch CheckChart[CHECK_PATCH_COUNT];
