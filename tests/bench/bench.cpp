// The calibration benchmark: page 7 run exactly as the wizard runs it (the
// page controller, the colorimeter connection, the simulated toolkit over a
// virtual monitor) on a panel of monitors for three targets, with figures of
// how close each calibrated grey scale comes and what 8-bit drive levels
// could reach at best. Prints a table; it is not a test.
#include "engine/calibration_record.h"
#include "sim/sim_toolkit.h"
#include "tests/bench/bench_check.h"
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

// A reading's time on the simulated toolkit's own monitor: the fastest
// instrument the checks will meet, so the share printed is the largest.
static const double kInstrumentSecondsPerReading = 0.1;

static void PrintCheckHeader() {
    std::printf("\nCheck Calibration right after each calibration: its pages as the wizard runs "
                "them; software time against %.1f s a reading; grey dE = the check's counted "
                "greys from the profile, against the benchmark's verify dE of the same run.\n",
                kInstrumentSecondsPerReading);
    std::printf("%-38s %-7s %4s %8s %6s | %-11s | %-11s | %5s %6s | %s\n", "monitor", "target",
                "rdgs", "ms", "share", "grey dE", "dE mean/max", "white", "light", "verdict");
}

static void PrintCheck(const BenchRun& run, const BenchCheck& check, const BenchTarget& target) {
    const CheckSummary& s = check.summary;
    const double instrumentMs = 1000 * kInstrumentSecondsPerReading * check.readings;
    std::printf("%-38s %-7s %4d %8.1f %5.2f%% | %4.2f / %4.2f | %4.2f / %4.2f | %5.2f %5.1f%% | "
                "%s (%d)\n",
                VirtualMonitor.name, target.name, check.readings, check.softwareMs,
                100 * check.softwareMs / instrumentMs, check.greyDeltaE,
                run.figures.verifyDeltaE.mean, s.averageDeltaE, s.maximumDeltaE, s.whiteDeltaE,
                s.luminancePercent, s.reasons ? "recalibrate" : "holds", s.reasons);
}

// The check after each calibration, and for D65 the smallest drift and drop
// of the white that turn its verdict.
static void BenchChecks() {
    PrintCheckHeader();
    for (int t = 0; t < BENCH_TARGET_COUNT; ++t)
        for (int m = 0; m < BENCH_MONITOR_COUNT; ++m) {
            BenchRun run;
            BenchCheck check;
            if (CalibrateBenchPanel(BenchMonitorFiles[m], BenchTargets[t], &run) != 0 ||
                CheckCalibratedPanel(&check) != 0) {
                std::printf("%-38s %-7s check did not complete\n", BenchMonitorFiles[m],
                            BenchTargets[t].name);
                continue;
            }
            PrintCheck(run, check, BenchTargets[t]);
            if (t != 0) continue;
            const double drop = SmallestLuminanceDrop();
            const double drift = SmallestWhiteDrift();
            std::printf("%-38s   recalibrate from %.2f %% less light (threshold 10 %%) and from a "
                        "white moved dE2000 %.2f (threshold 2)\n",
                        "", drop, drift);
        }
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
    BenchChecks();
    return 0;
}
