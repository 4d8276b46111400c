// What a check computes from its readings. Each patch is compared with what
// the profile predicts for its RGB, as a colour-managed program reads the
// profile: in CIELAB against D50, since Little CMS takes a version 2 display
// profile's media white as D50, the measurement brought there from the white
// measured in the same check the way the profile brought its primaries. The drift that this
// relative comparison hides is measured against the calibration day's white and the target; the
// greys' balance as UDACT measures it; the gamma as the calibration run estimates it; and a verdict
// with every reason that applies.
#pragma once

#include "check/check_chart.h"
#include "meter/yxy_reading.h"

// The colorimetric part of a matrix-and-curves display profile, as Little
// CMS reads it: the colorants and the media white in XYZ (Y of white 1), a
// pure gamma per channel.
struct ProfileModel {
    double red[3], green[3], blue[3];
    double white[3];
    double gamma[3];
};

// The white that drift is measured from: absolute (cd/m2) when the day's
// luminance is known, else relative, from the profile's media white.
struct CalibrationDay {
    double whiteXyz[3];
    int luminanceKnown;
};

struct PatchFigures {
    double measuredXyz[3];  // absolute, cd/m2
    double measuredLab[3];  // its white, measured in the check, brought to D50
    double predictedXyz[3]; // relative to D50, Y of white 1
    double predictedLab[3]; // against D50
    double deltaE;          // CIEDE2000
    int colourKnown;        // the reading has a chromaticity
    int counted;            // in the statistics: greys darker than 1 % of white are not
};

enum CheckReason {
    REASON_PROFILE_AVERAGE = 1,
    REASON_PROFILE_MAXIMUM = 2,
    REASON_GREY_AVERAGE = 4,
    REASON_GREY_RANGE = 8,
    REASON_WHITE_MOVED = 16,
    REASON_LUMINANCE_DROPPED = 32,
};

struct CheckSummary {
    double averageDeltaE, maximumDeltaE; // over the counted patches
    int counted;
    double whiteDeltaE;      // the white's colour from the day's, at the day's luminance
    double luminancePercent; // the white's luminance as a percentage of the day's
    int luminanceKnown;
    double targetDeltaE;               // the white from the target white, both at Y = 1
    double averageDeltaC, rangeDeltaC; // greys from 10 % to 90 %
    double gamma;
    int reasons; // CheckReason bits; none: the calibration holds
};

// The defaults of the verdict, in one place with their sources.
struct CheckThresholds {
    double averageDeltaE;        // 1.5: display verification practice
    double maximumDeltaE;        // 4
    double averageDeltaC;        // 1: UDACT
    double rangeDeltaC;          // 2: UDACT
    double whiteDeltaE;          // 2: about two just-noticeable differences
    double luminanceDropPercent; // 10: ISO 12646 allows 10 % across a screen
};

extern const struct CheckThresholds DefaultCheckThresholds;
// D50 as Little CMS takes it: the media white of version 2 display profiles.
extern const double ProfileConnectionWhite[3];

// XYZ relative to D50 that the profile gives RGB.
void PredictProfileXyz(const struct ProfileModel* model, int red, int green, int blue,
                       double xyz[3]);
// Absolute XYZ of a reading; 0 when its chromaticity cannot give one.
int XyzOfReading(const YxyReading* reading, double xyz[3]);
// Every patch's figures and the summary of readings taken of CheckChart.
void ComputeCheckFigures(const YxyReading readings[CHECK_PATCH_COUNT],
                         const struct ProfileModel* model, const struct CalibrationDay* day,
                         const double targetWhite[3],
                         struct PatchFigures patches[CHECK_PATCH_COUNT],
                         struct CheckSummary* summary);
// The CheckReason bits that summary's figures give under thresholds.
int CheckReasons(const struct CheckSummary* summary, const struct CheckThresholds* thresholds);
