// The read-back comparison that decides whether a ramp load took effect. Its
// tolerance is one step of the coarsest adapter, so that a 6-bit adapter's
// copy, truncated or scaled, is no false alarm; where a channel lies further
// off than that, the table held before the load decides, so that an adapter
// coarser still, or one whose table has another size, is judged by where the
// load moved that channel.
#include "engine/ramp_readback.h"

int ChannelLevelDistance(const GammaRamp* a, const GammaRamp* b, int channel) {
    int largest = 0;
    for (int k = 256 * channel; k < 256 * (channel + 1); ++k) {
        const int difference = (RampEntry(*a, k) >> 8) - (RampEntry(*b, k) >> 8);
        const int size = difference < 0 ? -difference : difference;
        if (size > largest) largest = size;
    }
    return largest;
}

int RampLevelDistance(const GammaRamp* a, const GammaRamp* b) {
    return ChannelLevelDistance(a, b, 0) + ChannelLevelDistance(a, b, 1) +
           ChannelLevelDistance(a, b, 2);
}

int IsAdapterCopy(const GammaRamp* wanted, const GammaRamp* readBack) {
    for (int channel = 0; channel < 3; ++channel)
        if (ChannelLevelDistance(wanted, readBack, channel) > ADAPTER_COPY_LEVELS) return 0;
    return 1;
}

int AdapterHoldsRamp(const GammaRamp* loaded, const GammaRamp* before, const GammaRamp* readBack) {
    for (int channel = 0; channel < 3; ++channel) {
        const int fromLoaded = ChannelLevelDistance(loaded, readBack, channel);
        if (fromLoaded > ADAPTER_COPY_LEVELS &&
            fromLoaded > ChannelLevelDistance(before, readBack, channel))
            return 0;
    }
    return 1;
}

namespace {

// From the finest to the coarsest: a table that several reproduce is taken
// as the finest one's.
// as the finest one's. Those that give back the high byte of every entry as
// it was (8 bits and more, truncated or repeated) are one, as seen at 8 bits.
const struct AdapterPrecision kPrecisions[] = {
    {16, 0, 0}, {10, 0, 1}, {9, 0, 1}, {8, 0, 1}, {7, 0, 0},
    {7, 1, 0},  {7, 0, 1},  {6, 0, 0}, {6, 1, 0}, {6, 0, 1},
};

unsigned short CopyOfEntry(unsigned value, const struct AdapterPrecision* precision) {
    const int bits = precision->bits;
    if (precision->scaled) {
        const unsigned steps = (1u << bits) - 1;
        return static_cast<unsigned short>(value * steps / 65535 * 65535 / steps);
    }
    const int dropped = 16 - bits;
    const unsigned kept = value >> dropped;
    unsigned copy = kept << dropped;
    if (precision->repeated)
        for (int shift = dropped - bits; shift > -bits; shift -= bits)
            copy |= shift >= 0 ? kept << shift : kept >> -shift;
    return static_cast<unsigned short>(copy);
}

} // namespace

int SameAtEightBits(const GammaRamp* a, const GammaRamp* b) {
    for (int k = 0; k < 768; ++k)
        if ((RampEntry(*a, k) >> 8) != (RampEntry(*b, k) >> 8)) return 0;
    return 1;
}

int FindAdapterPrecision(const GammaRamp* loaded, const GammaRamp* readBack,
                         struct AdapterPrecision* precision) {
    for (const struct AdapterPrecision& candidate : kPrecisions) {
        GammaRamp copy;
        CopyAtPrecision(&candidate, loaded, &copy);
        if (!SameAtEightBits(&copy, readBack)) continue;
        *precision = candidate;
        return 0;
    }
    return 1;
}

void CopyAtPrecision(const struct AdapterPrecision* precision, const GammaRamp* table,
                     GammaRamp* copy) {
    for (int k = 0; k < 768; ++k)
        *RampEntry(copy, k) = CopyOfEntry(RampEntry(*table, k), precision);
}
