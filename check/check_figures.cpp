// The check's arithmetic. Measured and predicted colours are each taken to
// CIELAB against their own white (the measured white, D50), so that the
// profile is judged as colour-managed programs use it; the white's own drift
// is measured apart, in colour at the calibration day's luminance and in
// luminance as a percentage, so that each has its own threshold.
#include "check/check_figures.h"

#include "engine/colour_difference.h"
#include "engine/gamma_estimate.h"

#include <cmath>

const struct CheckThresholds DefaultCheckThresholds = {1.5, 4, 1, 2, 2, 10};
const double ProfileConnectionWhite[3] = {0.9642, 1.0, 0.8249};

namespace {

// Greys darker than this share of the white's luminance say nothing of
// drift: the profile's black point is 0.
const double kDarkestCountedShare = 0.01;
// The greys of the balance: from 10 % to 90 % of full drive.
const double kBalanceLowest = 0.1;
const double kBalanceHighest = 0.9;
const double kNeutral[3] = {100, 0, 0};

double Linear(int level, double gamma) {
    return std::pow((level & 255) / 255.0, gamma);
}

int IsGrey(const struct CheckPatch* patch) {
    return patch->red == patch->green && patch->green == patch->blue;
}

void ScaleXyz(const double xyz[3], double factor, double scaled[3]) {
    for (int i = 0; i < 3; ++i)
        scaled[i] = xyz[i] * factor;
}

// CIEDE2000 of xyz from reference, both against reference.
double DeltaEFromWhite(const double xyz[3], const double reference[3]) {
    double lab[3];
    LabFromXyz(xyz, reference, lab);
    return DeltaE2000(lab, kNeutral);
}

void ComputePatch(const struct CheckPatch* patch, const YxyReading* reading, const double white[3],
                  const struct ProfileModel* model, struct PatchFigures* figures) {
    *figures = PatchFigures();
    figures->colourKnown = XyzOfReading(reading, figures->measuredXyz);
    PredictProfileXyz(model, patch->red, patch->green, patch->blue, figures->predictedXyz);
    LabFromXyz(figures->predictedXyz, ProfileConnectionWhite, figures->predictedLab);
    if (figures->colourKnown) {
        LabFromXyz(figures->measuredXyz, white, figures->measuredLab);
        figures->deltaE = DeltaE2000(figures->measuredLab, figures->predictedLab);
    }
    const int dark = IsGrey(patch) && reading->Y < kDarkestCountedShare * white[1];
    figures->counted = figures->colourKnown && !dark;
}

void SummariseDeltaE(const struct PatchFigures patches[CHECK_PATCH_COUNT],
                     struct CheckSummary* summary) {
    double sum = 0;
    summary->counted = 0;
    summary->maximumDeltaE = 0;
    for (int k = 0; k < CHECK_PATCH_COUNT; ++k) {
        if (!patches[k].counted) continue;
        sum += patches[k].deltaE;
        ++summary->counted;
        if (patches[k].deltaE > summary->maximumDeltaE) summary->maximumDeltaE = patches[k].deltaE;
    }
    summary->averageDeltaE = summary->counted ? sum / summary->counted : 0;
}

// UDACT's grey balance: the chroma of each grey against the display's own
// white, their average and their range.
void SummariseGreyBalance(const struct PatchFigures patches[CHECK_PATCH_COUNT],
                          struct CheckSummary* summary) {
    double sum = 0, lowest = 0, highest = 0;
    int count = 0;
    for (int k = 0; k < CHECK_GREY_COUNT; ++k) {
        const double drive = CheckChart[k].red / 255.0;
        if (drive < kBalanceLowest || drive > kBalanceHighest || !patches[k].counted) continue;
        const double chroma = std::hypot(patches[k].measuredLab[1], patches[k].measuredLab[2]);
        sum += chroma;
        lowest = count == 0 || chroma < lowest ? chroma : lowest;
        highest = count == 0 || chroma > highest ? chroma : highest;
        ++count;
    }
    summary->averageDeltaC = count ? sum / count : 0;
    summary->rangeDeltaC = highest - lowest;
}

// The gamma of the greys' luminances normalised between black and white,
// estimated as the calibration run estimates it.
double GreyGamma(const YxyReading readings[CHECK_PATCH_COUNT]) {
    double luminances[CHECK_GREY_COUNT];
    const double black = readings[0].Y;
    const double span = readings[CHECK_WHITE_PATCH].Y - black;
    if (!(span > 0)) return 0;
    for (int k = 0; k < CHECK_GREY_COUNT; ++k)
        luminances[k] = (readings[k].Y - black) / span;
    return EstimateGamma(luminances, CHECK_GREY_COUNT);
}

void SummariseWhite(const double white[3], const struct CalibrationDay* day,
                    const double targetWhite[3], struct CheckSummary* summary) {
    double atDayLuminance[3], atUnit[3];
    ScaleXyz(white, day->whiteXyz[1] / white[1], atDayLuminance);
    summary->whiteDeltaE = DeltaEFromWhite(atDayLuminance, day->whiteXyz);
    summary->luminanceKnown = day->luminanceKnown;
    summary->luminancePercent = day->luminanceKnown ? 100 * white[1] / day->whiteXyz[1] : 0;
    ScaleXyz(white, targetWhite[1] / white[1], atUnit);
    summary->targetDeltaE = DeltaEFromWhite(atUnit, targetWhite);
}

} // namespace

void PredictProfileXyz(const struct ProfileModel* model, int red, int green, int blue,
                       double xyz[3]) {
    const double r = Linear(red, model->gamma[0]);
    const double g = Linear(green, model->gamma[1]);
    const double b = Linear(blue, model->gamma[2]);
    for (int i = 0; i < 3; ++i)
        xyz[i] = model->red[i] * r + model->green[i] * g + model->blue[i] * b;
}

int XyzOfReading(const YxyReading* reading, double xyz[3]) {
    const int known = std::isfinite(reading->x) && std::isfinite(reading->y) &&
                      std::isfinite(reading->z) && reading->y > 0 && std::isfinite(reading->Y);
    if (!known) return 0;
    xyz[0] = reading->x / reading->y * reading->Y;
    xyz[1] = reading->Y;
    xyz[2] = reading->z / reading->y * reading->Y;
    return 1;
}

void ComputeCheckFigures(const YxyReading readings[CHECK_PATCH_COUNT],
                         const struct ProfileModel* model, const struct CalibrationDay* day,
                         const double targetWhite[3],
                         struct PatchFigures patches[CHECK_PATCH_COUNT],
                         struct CheckSummary* summary) {
    double white[3] = {0, 0, 0};
    XyzOfReading(&readings[CHECK_WHITE_PATCH], white);
    for (int k = 0; k < CHECK_PATCH_COUNT; ++k)
        ComputePatch(&CheckChart[k], &readings[k], white, model, &patches[k]);
    SummariseDeltaE(patches, summary);
    SummariseGreyBalance(patches, summary);
    summary->gamma = GreyGamma(readings);
    SummariseWhite(white, day, targetWhite, summary);
    summary->reasons = CheckReasons(summary, &DefaultCheckThresholds);
}

int CheckReasons(const struct CheckSummary* summary, const struct CheckThresholds* thresholds) {
    int reasons = 0;
    if (summary->averageDeltaE > thresholds->averageDeltaE) reasons |= REASON_PROFILE_AVERAGE;
    if (summary->maximumDeltaE > thresholds->maximumDeltaE) reasons |= REASON_PROFILE_MAXIMUM;
    if (summary->averageDeltaC > thresholds->averageDeltaC) reasons |= REASON_GREY_AVERAGE;
    if (summary->rangeDeltaC > thresholds->rangeDeltaC) reasons |= REASON_GREY_RANGE;
    if (summary->whiteDeltaE > thresholds->whiteDeltaE) reasons |= REASON_WHITE_MOVED;
    if (summary->luminanceKnown &&
        summary->luminancePercent < 100 - thresholds->luminanceDropPercent)
        reasons |= REASON_LUMINANCE_DROPPED;
    return reasons;
}
