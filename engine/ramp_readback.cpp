// The read-back comparison that decides whether a ramp load took effect. Its
// tolerance is that of the coarsest adapter, so that a 6-bit adapter's
// truncated copy is no false alarm; the table held before the load decides
// where the read-back lies further off than that, so that an adapter coarser
// still, or one whose table has another size, is judged by where the load
// moved it.
#include "engine/ramp_readback.h"

// The largest difference between two entries of a and b, in 8-bit levels.
static int LargestLevelDifference(const GammaRamp* a, const GammaRamp* b) {
    int largest = 0;
    for (int k = 0; k < 768; ++k) {
        const int difference = (RampEntry(*a, k) >> 8) - (RampEntry(*b, k) >> 8);
        const int size = difference < 0 ? -difference : difference;
        if (size > largest) largest = size;
    }
    return largest;
}

int IsAdapterCopy(const GammaRamp* wanted, const GammaRamp* readBack) {
    return LargestLevelDifference(wanted, readBack) <= ADAPTER_COPY_LEVELS;
}

int AdapterHoldsRamp(const GammaRamp* loaded, const GammaRamp* before, const GammaRamp* readBack) {
    const int fromLoaded = LargestLevelDifference(loaded, readBack);
    if (fromLoaded <= ADAPTER_COPY_LEVELS) return 1;
    return fromLoaded <= LargestLevelDifference(before, readBack);
}
