// The calibration benchmark's harness: the panel of virtual monitors, the
// three targets, and one calibration run exactly as the wizard runs it (the
// page controller, the colorimeter connection, the simulated toolkit), with
// the figures of how close the calibrated grey scale comes. Tests that need
// the panel's calibrated profiles take it too.
#pragma once

#include "tests/bench/grey_scale_figures.h"

enum { BENCH_MONITOR_COUNT = 8, BENCH_TARGET_COUNT = 3 };

struct BenchTarget {
    const char* name;
    int whitePointIndex, gammaIndex;
};

struct BenchRun {
    int completed, readings, warnings;
    double milliseconds;
    GreyScaleFigures figures;
};

extern const char* const BenchMonitorFiles[BENCH_MONITOR_COUNT];
extern const struct BenchTarget BenchTargets[BENCH_TARGET_COUNT];

// Calibrates the monitor of the panel's file for target: 0 when the run
// completed, with the calibration in the wizard's record and ramps.
int CalibrateBenchPanel(const char* file, const struct BenchTarget& target, struct BenchRun* run);
