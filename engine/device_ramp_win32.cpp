// SetDeviceGammaRamp returns TRUE for ramps that Windows' heuristics reject
// without loading them (the platform documents this), so its result alone
// would report a calibration loaded that is not: every load is read back, and
// judged against the table the adapter held before it.
#include "engine/device_ramp_win32.h"

#include "engine/ramp_readback.h"

int LoadDeviceRamp(HDC context, const GammaRamp* ramp) {
    GammaRamp held;
    return LoadDeviceRampReadingBack(context, ramp, &held);
}

int LoadDeviceRampReadingBack(HDC context, const GammaRamp* ramp, GammaRamp* readBack) {
    GammaRamp before;
    const BOOL readBefore = GetDeviceGammaRamp(context, &before);
    if (SetDeviceGammaRamp(context, const_cast<GammaRamp*>(ramp)) != TRUE) return 1;
    if (readBefore != TRUE || GetDeviceGammaRamp(context, readBack) != TRUE) return 1;
    return AdapterHoldsRamp(ramp, &before, readBack) ? 0 : 1;
}
