// A display made from a profile, for the check's tests: sRGB's colorants
// adapted to D50 at gamma 2.2, shown at a luminance with its white tinted,
// measured over the check's chart with a little flare.
#pragma once

#include "check/check_figures.h"

ProfileModel SrgbModel();
// What the display measures of every patch of the chart.
void MeasureModel(const ProfileModel& model, double luminance, const double tint[3],
                  YxyReading readings[CHECK_PATCH_COUNT]);

extern const double NoTint[3];
// D50 at 150 cd/m2: the calibration day's white of the tests.
extern const CalibrationDay DayAt150;

struct CheckResult {
    YxyReading readings[CHECK_PATCH_COUNT];
    PatchFigures patches[CHECK_PATCH_COUNT];
    CheckSummary summary;
};

void RunCheck(const ProfileModel& model, double luminance, const double tint[3],
              const CalibrationDay& day, CheckResult* check);
