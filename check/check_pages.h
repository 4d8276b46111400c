// Check Calibration's pages and what they share: the calibration recorded for
// Velloran, read as Velloran reads it, measured over the check's chart
// through the profile's own table, compared with the profile, the
// calibration day and the target, and kept in the profile's history. The
// connection and the "Attach" page are the calibration's own.
#pragma once

#include "check/check_history.h"
#include "engine/gamma_ramp.h"
#include "profile/profile_reader.h"

enum { CHECK_PATH_SIZE = 260 };

struct CheckState {
    char profilePath[CHECK_PATH_SIZE];
    char description[PROFILE_DESCRIPTION_LIMIT + 1];
    char created[PROFILE_STAMP_SIZE];
    GammaRamp table; // the profile's calibration, loaded while the check runs
    struct ProfileModel model;
    // Where drift is measured from: the history's calibration of this
    // profile, else its media white with the luminance unknown.
    struct CalibrationDay day;
    char calibrationDate[HISTORY_DATE_SIZE];
    double targetX, targetY, targetGamma;
    double targetWhite[3];
    struct HistoryScan history; // this check is added to it once measured
    char date[HISTORY_DATE_SIZE];
    char time[HISTORY_TIME_SIZE];
    YxyReading readings[CHECK_PATCH_COUNT];
    struct PatchFigures patches[CHECK_PATCH_COUNT];
    struct CheckSummary summary;
    int measured;
    int historyFailed; // this check's line could not be written
};

extern struct CheckState Check;

// Reads the recorded profile, its table, colorimetry and history. 0, or 1
// after an "Error" box that says whether no profile is recorded, its file is
// missing or it cannot be read.
int PrepareCheck();

int RunCheckPreparePage();
// Measures the chart, computes the figures, adds the check to the history
// and moves on to the results.
int RunCheckMeasurePage();
int RunCheckResultsPage();

// An "Error" box of format with path for its %s; returns 1.
int ShowCheckError(const char* format, const char* path);
// "YYYY-MM-DD" and "HH:MM:SS" of the local clock now.
void StampNow(char* date, char* time);

// "Save Report...": asks where and writes the report. 0 when written.
int SaveCheckReport();
// After "Save Profile...": the calibration line that starts the saved
// profile's history, from the calibration record. Silent: a failure leaves
// the history to say so at the next check. 0 when written.
int RecordCalibrationInHistory();
