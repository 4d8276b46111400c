// Check Calibration on the benchmark's panel: a check right after each
// calibration, as the wizard runs it through its pages, with its readings,
// its software time and its figures; and how far a calibrated panel's white
// must drift, or its light drop, before the check says to recalibrate.
#pragma once

#include "check/check_figures.h"

struct BenchCheck {
    int completed, readings;
    double softwareMs; // the check's pages, measuring included, on this machine
    double greyDeltaE; // the mean dE2000 of the counted greys from the profile
    struct CheckSummary summary;
};

// Saves the calibration just run as a profile and its history's first line,
// then checks it. 0 when the check reached its results.
int CheckCalibratedPanel(struct BenchCheck* check);
// After CheckCalibratedPanel: the smallest drop of the white's light, in
// percent, and the smallest move of the white (its dE2000 as the check
// measures it) that turn the verdict to recalibrate for that reason. -1
// when none within the steps tried.
double SmallestLuminanceDrop();
double SmallestWhiteDrift();
