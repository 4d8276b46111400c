// The calibration benchmark: page 7 run exactly as the wizard runs it (the
// page controller, the colorimeter connection, the simulated toolkit over a
// virtual monitor) on a panel of monitors for three targets, with figures of
// how close each calibrated grey scale comes and what 8-bit drive levels
// could reach at best. Prints a table; it is not a test.
#include "engine/calibration_record.h"
#include "sim/sim_toolkit.h"
#include "tests/bench/bench_harness.h"

#include <cmath>
#include <cstdio>

static void PrintHeader() {
    std::printf("%-38s %-7s %4s %2s | %-15s %-15s | %-11s %-11s | %-11s %-11s | %-11s | %7s\n",
                "monitor", "target", "rdgs", "wn", "verify |dx|", "verify |dy|", "verify dE",
                "floor dE", "between dE", "floor dE", "gamma", "ms");
    std::printf("%-38s %-7s %4s %2s | %-15s %-15s | %-11s %-11s | %-11s %-11s | %-11s | %7s\n", "",
                "", "", "", "mean / max", "mean / max", "mean / max", "mean / max", "mean / max",
                "mean / max", "unc -> cor", "");
}

static void PrintRun(const BenchRun& run, const BenchTarget& target) {
    const GreyScaleFigures& f = run.figures;
    const struct CalibrationRecord& r = CalibrationRecord;
    std::printf("%-38s %-7s %4d %2d | %.4f/%.4f   %.4f/%.4f   | %5.2f/%5.2f %5.2f/%5.2f | "
                "%5.2f/%5.2f %5.2f/%5.2f | %4.2f->%4.2f | %7.2f\n",
                VirtualMonitor.name, target.name, run.readings, run.warnings, f.verifyDx.mean,
                f.verifyDx.largest, f.verifyDy.mean, f.verifyDy.largest, f.verifyDeltaE.mean,
                f.verifyDeltaE.largest, f.verifyFloor.mean, f.verifyFloor.largest,
                f.betweenDeltaE.mean, f.betweenDeltaE.largest, f.betweenFloor.mean,
                f.betweenFloor.largest, r.uncorrectedGamma, r.correctedGamma, run.milliseconds);
}

struct Summary {
    int runs, failed, readings;
    double deltaE, worstDeltaE, between, worstBetween, floor, gammaError, milliseconds;
};

static void AddToSummary(const BenchRun& run, Summary* s) {
    if (!run.completed) {
        ++s->failed;
        return;
    }
    const GreyScaleFigures& f = run.figures;
    ++s->runs;
    s->readings += run.readings;
    s->deltaE += f.verifyDeltaE.mean;
    s->worstDeltaE = std::fmax(s->worstDeltaE, f.verifyDeltaE.largest);
    s->between += f.betweenDeltaE.mean;
    s->worstBetween = std::fmax(s->worstBetween, f.betweenDeltaE.largest);
    s->floor += f.verifyFloor.mean;
    s->gammaError += std::fabs(CalibrationRecord.correctedGamma - CalibrationRecord.targetGamma);
    s->milliseconds += run.milliseconds;
}

static void PrintSummary(const BenchTarget& target, const Summary& s) {
    int n = s.runs > 0 ? s.runs : 1;
    std::printf("summary %s: %d runs, %d failed; readings %.0f; verify dE mean %.2f (worst %.2f); "
                "between dE mean %.2f (worst %.2f); floor dE mean %.2f; |gamma error| %.3f; "
                "%.1f ms/run\n",
                target.name, s.runs, s.failed, double(s.readings) / n, s.deltaE / n, s.worstDeltaE,
                s.between / n, s.worstBetween, s.floor / n, s.gammaError / n, s.milliseconds / n);
}

int main() {
    Summary summaries[BENCH_TARGET_COUNT] = {};
    std::printf("Calibration benchmark: page 7 through the page controller and the simulated "
                "toolkit; figures from the monitor's noiseless light through the loaded ramp.\n"
                "verify = greys 17k (dx, dy over k = 1..15); between = greys 5j off the "
                "verification levels; floor = best 8-bit drive levels per grey.\n");
    PrintHeader();
    for (int t = 0; t < BENCH_TARGET_COUNT; ++t) {
        for (int m = 0; m < BENCH_MONITOR_COUNT; ++m) {
            BenchRun run;
            if (CalibrateBenchPanel(BenchMonitorFiles[m], BenchTargets[t], &run) != 0)
                std::printf("%-38s %-7s calibration did not complete\n", BenchMonitorFiles[m],
                            BenchTargets[t].name);
            else
                PrintRun(run, BenchTargets[t]);
            AddToSummary(run, &summaries[t]);
        }
    }
    for (int t = 0; t < BENCH_TARGET_COUNT; ++t)
        PrintSummary(BenchTargets[t], summaries[t]);
    return 0;
}
