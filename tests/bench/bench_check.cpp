// The check runs on the panel's virtual monitor as the wizard runs it: the
// profile written as Save Profile writes it, recorded where the registry
// would hold it, the calibration's line added to the history, then the
// check's pages from its first. For the thresholds the panel is aged step by
// step, copying its model with less light or a warmer white, until the
// verdict changes.
#include "tests/bench/bench_check.h"

#include "check/check_pages.h"
#include "check/history_file_host.h"
#include "engine/adapter_ramp.h"
#include "meter/colorimeter.h"
#include "sim/sim_toolkit.h"
#include "tests/profile/profile_fixtures.h"
#include "tests/profile/save_platform_fake.h"
#include "text/text_utils.h"
#include "wizard/page_controller.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace {

const double kDropStepPercent = 0.25;
const double kDriftStep = 0.0005; // in x and y, towards yellow
const int kMostSteps = 128;       // 32 % less light, or x and y 0.064 off

// The check's pages from the first, the connection made again.
int RunCheckPages() {
    CloseColorimeter();
    ResetSimToolkit();
    if (PrepareCheck() != 0) return 1;
    LoadAdapterRamp(&Check.table);
    UseCheckPages(1);
    RunCurrentPage();
    AdvancePage();
    AdvancePage();
    const int completed = currentPage == CHECK_PAGE_RESULTS;
    UseCheckPages(0);
    return completed ? 0 : 1;
}

double CountedGreyDeltaE() {
    double sum = 0;
    int count = 0;
    for (int k = 0; k < CHECK_GREY_COUNT; ++k) {
        if (!Check.patches[k].counted) continue;
        sum += Check.patches[k].deltaE;
        ++count;
    }
    return count ? sum / count : 0;
}

int GivesReason(const struct MonitorModel* calibrated, int reason,
                void (*age)(struct MonitorModel* model, int step), int step) {
    struct MonitorModel aged = *calibrated;
    age(&aged, step);
    SelectVirtualMonitor(&aged);
    return RunCheckPages() == 0 && (Check.summary.reasons & reason);
}

// The first step of aging, from 1 on, whose check gives reason, found by
// halving (more aging never takes a reason away); -1 when none.
int FirstStepGiving(int reason, void (*age)(struct MonitorModel* model, int step)) {
    const struct MonitorModel calibrated = VirtualMonitor;
    int low = 0, high = kMostSteps;
    if (!GivesReason(&calibrated, reason, age, high)) high = -1;
    while (high > 0 && high - low > 1) {
        const int middle = (low + high) / 2;
        if (GivesReason(&calibrated, reason, age, middle))
            high = middle;
        else
            low = middle;
    }
    SelectVirtualMonitor(&calibrated);
    return high;
}

void Dim(struct MonitorModel* model, int step) {
    model->whiteLuminance *= 1 - step * kDropStepPercent / 100;
}

void Warm(struct MonitorModel* model, int step) {
    model->whitePoint[0] += step * kDriftStep;
    model->whitePoint[1] += step * kDriftStep;
}

} // namespace

int CheckCalibratedPanel(struct BenchCheck* check) {
    *check = BenchCheck();
    CopyTextLimited("/tmp", HostHistoryFolder, HISTORY_PATH_SIZE - 1);
    const std::string path = "/tmp/prismoth-bench-check.icm";
    WriteWholeFile(path, BuildProfileBytes());
    ResetFakeSaveSystem();
    FakeSaveSystem.storedPaths.push_back(path);
    char history[HISTORY_PATH_SIZE];
    HistoryFilePath(path.c_str(), history, sizeof history);
    std::remove(history);
    if (RecordCalibrationInHistory() != 0) return 1;
    const auto start = std::chrono::steady_clock::now();
    const int failed = RunCheckPages();
    const auto end = std::chrono::steady_clock::now();
    check->softwareMs = std::chrono::duration<double, std::milli>(end - start).count();
    check->readings = SimToolkitState.readingCalls; // counted from the connection on
    check->completed = !failed;
    check->greyDeltaE = CountedGreyDeltaE();
    check->summary = Check.summary;
    return failed;
}

double SmallestLuminanceDrop() {
    const int step = FirstStepGiving(REASON_LUMINANCE_DROPPED, Dim);
    return step < 0 ? -1 : step * kDropStepPercent;
}

double SmallestWhiteDrift() {
    const int step = FirstStepGiving(REASON_WHITE_MOVED, Warm);
    if (step < 0) return -1;
    struct MonitorModel aged = VirtualMonitor;
    Warm(&aged, step);
    const struct MonitorModel calibrated = VirtualMonitor;
    SelectVirtualMonitor(&aged);
    RunCheckPages();
    SelectVirtualMonitor(&calibrated);
    return Check.summary.whiteDeltaE;
}
