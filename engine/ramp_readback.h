// Whether the adapter holds a ramp. Windows may report a load as done and set
// nothing (its heuristics refuse ramps they dislike), and adapters keep 6 to 10
// bits of each entry, so a ramp counts as held when what the adapter gives back
// is a copy of it at some adapter's precision, or at least lies nearer to it
// than to the table that the adapter held before the load.
#pragma once

#include "engine/gamma_ramp.h"

// One step of a 6-bit adapter, the coarsest that display adapters keep, in
// 8-bit levels: its copy of an entry lies within this many levels of it.
enum { ADAPTER_COPY_LEVELS = 4 };

// 1 when every entry of readBack lies within ADAPTER_COPY_LEVELS of the same
// entry of wanted, compared in 8-bit levels (the high byte): what any adapter
// holding wanted can give back. Else 0.
int IsAdapterCopy(const GammaRamp* wanted, const GammaRamp* readBack);

// 1 when the adapter holds loaded, judged from before (read just before the
// load) and readBack (read just after): readBack is a copy of loaded, or it
// moved at least as near to loaded as it lies from before. A load of a table
// whose copy the adapter already held changes nothing and counts as held; an
// adapter that ignored the load gives before back and is caught wherever
// before strays further than a copy from loaded.
int AdapterHoldsRamp(const GammaRamp* loaded, const GammaRamp* before, const GammaRamp* readBack);
