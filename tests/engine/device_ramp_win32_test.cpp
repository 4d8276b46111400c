// LoadDeviceRamp against an adapter whose every answer the test chooses: the
// system's two gamma ramp calls are replaced through their import pointers,
// so the product's own load and read-back run unchanged. The adapter keeps 8
// bits, as Wine does, and may refuse a load, report one done without taking
// it, or fail to give its table back.
#include "engine/device_ramp_win32.h"

#include "engine/lookup_tables.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

struct EmulatedAdapter {
    GammaRamp held;
    BOOL setResult;   // what SetDeviceGammaRamp reports
    int ignoresLoads; // reports loads done without taking them
    int readFails;    // GetDeviceGammaRamp fails
    int loads;
};
EmulatedAdapter adapter;

BOOL WINAPI EmulatedSetRamp(HDC, LPVOID ramp) {
    ++adapter.loads;
    if (adapter.setResult != TRUE || adapter.ignoresLoads) return adapter.setResult;
    const unsigned short* entries = static_cast<const unsigned short*>(ramp);
    unsigned short* held = adapter.held.red;
    for (int i = 0; i < 768; ++i)
        held[i] = static_cast<unsigned short>((entries[i] >> 8) * 257);
    return TRUE;
}

// A failed read still leaves the held table in the buffer: only the result
// tells that it cannot be trusted.
BOOL WINAPI EmulatedGetRamp(HDC, LPVOID ramp) {
    std::memcpy(ramp, &adapter.held, sizeof adapter.held);
    return adapter.readFails ? FALSE : TRUE;
}

} // namespace

#ifdef _WIN64
#define SET_RAMP_IMPORT "__imp_SetDeviceGammaRamp"
#define GET_RAMP_IMPORT "__imp_GetDeviceGammaRamp"
#else
#define SET_RAMP_IMPORT "__imp__SetDeviceGammaRamp@8"
#define GET_RAMP_IMPORT "__imp__GetDeviceGammaRamp@8"
#endif
extern "C" {
BOOL(WINAPI* importSetRamp)(HDC, LPVOID) __asm__(SET_RAMP_IMPORT) = EmulatedSetRamp;
BOOL(WINAPI* importGetRamp)(HDC, LPVOID) __asm__(GET_RAMP_IMPORT) = EmulatedGetRamp;
}

namespace {

// Gamma 0.8 in every channel, far from the linear ramp the adapter starts on.
GammaRamp BrightRamp() {
    GammaRamp ramp;
    unsigned short* entries = ramp.red;
    for (int i = 0; i < 768; ++i)
        entries[i] = static_cast<unsigned short>(65535 * std::pow((i % 256) / 255.0, 0.8) + 0.5);
    return ramp;
}

class DeviceRamp : public ::testing::Test {
  protected:
    void SetUp() override {
        adapter = EmulatedAdapter();
        adapter.setResult = TRUE;
        MakeLinearRamp(&adapter.held);
    }
    const HDC context = reinterpret_cast<HDC>(0x1234);
};

TEST_F(DeviceRamp, LoadCountsWhenTheAdapterHoldsItsOwnPrecision) {
    const GammaRamp bright = BrightRamp();
    EXPECT_EQ(0, LoadDeviceRamp(context, &bright));
    EXPECT_EQ(1, adapter.loads);
    EXPECT_EQ((bright.green[100] >> 8) * 257, adapter.held.green[100]);
}

TEST_F(DeviceRamp, LoadFailsWhenRefusedNotTakenOrNotReadable) {
    const struct {
        const char* what;
        BOOL setResult;
        int ignoresLoads, readFails;
    } cases[] = {
        {"refused", FALSE, 0, 0},
        {"reported done, not taken", TRUE, 1, 0},
        {"taken, but cannot be read back", TRUE, 0, 1},
    };
    const GammaRamp bright = BrightRamp();
    for (const auto& c : cases) {
        SetUp();
        adapter.setResult = c.setResult;
        adapter.ignoresLoads = c.ignoresLoads;
        adapter.readFails = c.readFails;
        EXPECT_EQ(1, LoadDeviceRamp(context, &bright)) << c.what;
        EXPECT_EQ(1, adapter.loads) << c.what;
    }
}

} // namespace
