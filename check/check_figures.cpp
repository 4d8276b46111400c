// The check's arithmetic. Measured and predicted colours are each taken to
// CIELAB against their own white, so that the profile is judged as
// colour-managed programs use it: the prediction against D50; the
// measurement, less the screen's black (the profile's black point is 0 and
// the calibration itself measures its tone curve from black), against D50
// too, once brought there the way the profile brought its primaries, which keep their measured
// chromaticities and share D50 between them: in the display's own RGB, each channel scaled so that
// the white measured in this check becomes D50. (Scaling XYZ instead would fault every saturated
// colour by the difference between the two ways, though the display matched its profile.) The
// white's own drift is measured apart, in colour at the calibration day's luminance and in
// luminance as a percentage, so that each has its own threshold.
#include "check/check_figures.h"

#include "engine/colour_difference.h"
#include "engine/gamma_estimate.h"
#include "engine/linear_solver.h"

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

// The measurement brought to D50 as the profile brought its primaries: the
// colorants' chromaticities (as columns), the scales that make them add up to
// the white measured now and those that make them add up to the profile's D50.
struct Adaptation {
    double chromaticities[9]; // row by row
    double fromScale[3], toScale[3];
    int usable;
};

void ColumnsOfColorants(const struct ProfileModel* model, double matrix[9], double sums[3]) {
    const double* colorants[3] = {model->red, model->green, model->blue};
    for (int column = 0; column < 3; ++column) {
        sums[column] = colorants[column][0] + colorants[column][1] + colorants[column][2];
        for (int row = 0; row < 3; ++row)
            matrix[row * 3 + column] = colorants[column][row] / sums[column];
    }
}

// The display's linear RGB of xyz under the colorants' chromaticities.
int ChannelsOf(const struct Adaptation* a, const double xyz[3], double channels[3]) {
    double matrix[9];
    for (int i = 0; i < 9; ++i)
        matrix[i] = a->chromaticities[i];
    for (int i = 0; i < 3; ++i)
        channels[i] = xyz[i];
    return SolveLinearSystem(matrix, 3, channels);
}

void MakeAdaptation(const struct ProfileModel* model, const double white[3], struct Adaptation* a) {
    ColumnsOfColorants(model, a->chromaticities, a->toScale);
    a->usable = ChannelsOf(a, white, a->fromScale) == 0;
    for (int i = 0; i < 3; ++i)
        a->usable = a->usable && a->fromScale[i] > 0;
}

// xyz at D50, by the adaptation, or by scaling XYZ where the colorants give
// none (a profile whose primaries cannot make the white measured).
void AdaptToD50(const struct Adaptation* a, const double white[3], const double xyz[3],
                double adapted[3]) {
    double channels[3];
    if (!a->usable || ChannelsOf(a, xyz, channels) != 0) {
        for (int i = 0; i < 3; ++i)
            adapted[i] = xyz[i] / white[i] * ProfileConnectionWhite[i];
        return;
    }
    for (int row = 0; row < 3; ++row) {
        adapted[row] = 0;
        for (int column = 0; column < 3; ++column)
            adapted[row] += a->chromaticities[row * 3 + column] * channels[column] *
                            a->toScale[column] / a->fromScale[column];
    }
}

// The screen's own light, which every patch carries and the profile, whose
// black point is 0, does not: black's reading, at the white's chromaticity
// where black has no colour of its own.
void BlackLight(const YxyReading* black, const double white[3], double xyz[3]) {
    if (XyzOfReading(black, xyz)) return;
    for (int i = 0; i < 3; ++i)
        xyz[i] = white[1] > 0 ? white[i] * black->Y / white[1] : 0;
}

void ComputePatch(const struct CheckPatch* patch, const YxyReading* reading, const double white[3],
                  const double black[3], const struct Adaptation* adaptation,
                  const struct ProfileModel* model, struct PatchFigures* figures) {
    *figures = PatchFigures();
    figures->colourKnown = XyzOfReading(reading, figures->measuredXyz);
    PredictProfileXyz(model, patch->red, patch->green, patch->blue, figures->predictedXyz);
    LabFromXyz(figures->predictedXyz, ProfileConnectionWhite, figures->predictedLab);
    if (figures->colourKnown) {
        double lit[3], adapted[3];
        for (int i = 0; i < 3; ++i)
            lit[i] = figures->measuredXyz[i] - black[i];
        AdaptToD50(adaptation, white, lit, adapted);
        LabFromXyz(adapted, ProfileConnectionWhite, figures->measuredLab);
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
    double white[3] = {0, 0, 0}, black[3], litWhite[3];
    XyzOfReading(&readings[CHECK_WHITE_PATCH], white);
    BlackLight(&readings[0], white, black);
    for (int i = 0; i < 3; ++i)
        litWhite[i] = white[i] - black[i];
    struct Adaptation adaptation;
    MakeAdaptation(model, litWhite, &adaptation);
    for (int k = 0; k < CHECK_PATCH_COUNT; ++k)
        ComputePatch(&CheckChart[k], &readings[k], litWhite, black, &adaptation, model,
                     &patches[k]);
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
