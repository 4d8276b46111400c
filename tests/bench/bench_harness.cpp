// Page 7 through the page controller on a virtual monitor: the wizard is
// brought to "Attach calibrator" as its window opens, then Next runs the
// calibration, pages 5 and 6 skipping themselves.
#include "tests/bench/bench_harness.h"

#include "engine/adapter_ramp.h"
#include "engine/calibration_record.h"
#include "engine/lookup_tables.h"
#include "meter/colorimeter.h"
#include "sim/sim_toolkit.h"
#include "sim/virtual_screen.h"
#include "tests/support/host_ui.h"
#include "common/calibration_settings.h"
#include "wizard/page_controller.h"

#include <chrono>
#include <cstdio>
#include <cstring>

#ifndef PRISMOTH_BENCH_MONITORS
// The folder CalibrateBenchPanel joins with each file name; a build may define it elsewhere before
// this default applies.
#define PRISMOTH_BENCH_MONITORS "tests/bench/monitors"
#endif

// Sized by BENCH_MONITOR_COUNT: more than 8 initializers fail to compile, fewer leave the last
// names null.
const char* const BenchMonitorFiles[BENCH_MONITOR_COUNT] = {
    "srgb_lcd.txt",       "warm_crt.txt",         "cool_lcd.txt",          "wide_gamut_lcd.txt",
    "blue_darks_lcd.txt", "noisy_instrument.txt", "crushed_darks_lcd.txt", "dim_lcd.txt",
};

// Each target's indexes go both into CalibrationSettings and into SetTargetsFromIndexes; the name
// only labels output.
const struct BenchTarget BenchTargets[BENCH_TARGET_COUNT] = {{"D65/2.2", WHITE_POINT_D65, 0},
                                                             {"D50/1.8", WHITE_POINT_D50, 1},
                                                             {"D75/2.2", WHITE_POINT_D75, 0}};

namespace {

enum { PATH_SIZE = 512 };

// The wizard as its window opens, connected and on "Attach calibrator".
int PrepareWizard(const char* path, const BenchTarget& target) {
    CloseColorimeter();
    if (LoadVirtualMonitorFile(path) != 0) {
        std::printf("%s: %s", path, virtualMonitorProblems);
        return 1;
    }
    ResetSimToolkit();
    ResetVirtualScreen();
    ResetHostUi();
    CalibrationSettings.monitorType = VirtualMonitor.lcd ? MONITOR_LCD : MONITOR_CRT;
    CalibrationSettings.adjustableBrightness = CalibrationSettings.adjustableColor = 0;
    CalibrationSettings.whitePointIndex = target.whitePointIndex;
    CalibrationSettings.gammaIndex = target.gammaIndex;
    std::strcpy(CalibrationSettings.profileDescription, "Benchmark");
    SetTargetsFromIndexes(target.whitePointIndex, target.gammaIndex);
    MakeLinearRamp(&LinearRamp);
    // The adapter's ramp is saved as ExitRamp before the linear ramp replaces it; the reverse
    // order would save the linear ramp.
    SaveAdapterRamp(&ExitRamp);
    LoadAdapterRamp(&LinearRamp);
    currentPage = PAGE_SETUP;
    RunCurrentPage();
    // Two Next presses from setup; anything but the attach page counts as a failed preparation.
    AdvancePage();
    AdvancePage();
    return currentPage == PAGE_ATTACH_CALIBRATOR ? 0 : 1;
}

// Next on "Attach calibrator": pages 5 and 6 skip themselves, page 7 runs.
void RunCalibration(BenchRun* run) {
    // Readings as a difference, so only page 7's Next press counts; the warnings below are no
    // difference and include any logged during preparation.
    int readingsBefore = SimToolkitState.readingCalls;
    auto start = std::chrono::steady_clock::now();
    AdvancePage();
    auto end = std::chrono::steady_clock::now();
    run->milliseconds = std::chrono::duration<double, std::milli>(end - start).count();
    run->completed = currentPage == PAGE_CALIBRATION;
    run->readings = SimToolkitState.readingCalls - readingsBefore;
    run->warnings = CountHostUiLog("AskWarning");
}

} // namespace

// 1 when the file fails to load, preparation misses the attach page or the calibration does not
// complete; run is zeroed first, so completed is then 0 and the figures are zero.
int CalibrateBenchPanel(const char* file, const BenchTarget& target, BenchRun* run) {
    char path[PATH_SIZE];
    std::snprintf(path, PATH_SIZE, "%s/%s", PRISMOTH_BENCH_MONITORS, file);
    *run = {};
    if (PrepareWizard(path, target) != 0) return 1;
    RunCalibration(run);
    if (!run->completed) return 1;
    // Scored against the white and gamma the record holds after the calibration, through the ramp
    // VirtualScreen holds.
    const struct CalibrationRecord& r = CalibrationRecord;
    MeasureGreyScale(&VirtualMonitor, &VirtualScreen.ramp, r.targetWhiteX, r.targetWhiteY,
                     r.targetGamma, &run->figures);
    return 0;
}
