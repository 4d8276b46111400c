// Whether the adapter holds a ramp. Windows may report a load as done and set
// nothing (its heuristics refuse ramps they dislike), and adapters keep 6 to 10
// bits of each entry, truncated or scaled, so what the adapter gives back is
// judged as a copy at the coarsest such precision, channel by channel.
#pragma once

#include "engine/gamma_ramp.h"

// One step of a 6-bit adapter, the coarsest that display adapters keep, in
// 8-bit levels (the high byte): a truncating adapter's copy lies within 4 of
// each entry, a scaling one's (s = v * 63 / 65535, held as s * 65535 / 63)
// within 5, which it reaches at levels 65, 130 and 195.
enum { ADAPTER_COPY_LEVELS = 5 };

// The largest difference between the entries of channel (0 red, 1 green,
// 2 blue) of a and b, in 8-bit levels.
int ChannelLevelDistance(const GammaRamp* a, const GammaRamp* b, int channel);
// The three channels' largest differences added: how far b lies from a, so
// that a table that differs from another in one channel only is still told
// nearer to the one it matches in that channel.
int RampLevelDistance(const GammaRamp* a, const GammaRamp* b);

// 1 when every entry of readBack lies within ADAPTER_COPY_LEVELS of the same
// entry of wanted: what any adapter holding wanted can give back. Else 0.
int IsAdapterCopy(const GammaRamp* wanted, const GammaRamp* readBack);

// 1 when the adapter holds loaded, judged channel by channel from before
// (read just before the load) and readBack (read just after): each channel of
// readBack is a copy of loaded's, or lies at least as near loaded's as it
// lies from before's (an adapter that resamples a table of another size).
// A reload of a table whose copy the adapter already holds counts as held;
// an adapter that ignored the load, in every channel or in one, gives back
// before's channel, and is caught wherever that channel strays further than
// a copy from loaded's.
int AdapterHoldsRamp(const GammaRamp* loaded, const GammaRamp* before, const GammaRamp* readBack);

// How an adapter keeps each entry: its bits, the low bits zero or filled by
// repeating the kept ones, or scaled to 2^bits - 1 steps and back.
struct AdapterPrecision {
    int bits;
    int repeated;
    int scaled;
};

// 1 when a and b agree in the high byte of every entry, the part that every
// adapter and Wine's 8-bit storage give back alike.
int SameAtEightBits(const GammaRamp* a, const GammaRamp* b);
// The finest precision at which loaded comes back as readBack (compared at
// 8 bits). 0 when one is found, 1 when no known adapter gives it back so.
int FindAdapterPrecision(const GammaRamp* loaded, const GammaRamp* readBack,
                         struct AdapterPrecision* precision);
// What an adapter of that precision gives back of table.
void CopyAtPrecision(const struct AdapterPrecision* precision, const GammaRamp* table,
                     GammaRamp* copy);
