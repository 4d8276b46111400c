// The history of one profile file: tab-separated text with a header line of
// column names and one line per event, "calibrated" when the wizard saved the
// profile and "checked" after each finished check. The file is only ever
// appended to; a line that cannot be read is kept as it is, passed over and
// counted. Drift is measured from the last "calibrated" line whose profile
// creation time is the profile's, so that a new calibration saved under the
// same name starts a new series.
#pragma once

#include "check/profile_model.h"

enum HistoryEvent { HISTORY_CALIBRATED, HISTORY_CHECKED };
enum {
    HISTORY_DATE_SIZE = 11,   // "YYYY-MM-DD"
    HISTORY_TIME_SIZE = 9,    // "HH:MM:SS"
    HISTORY_LINE_SIZE = 400,  // with room to spare for every column
    HISTORY_MOST_CHECKS = 60, // the drift chart's points, the latest kept
};

struct HistoryLine {
    enum HistoryEvent event;
    char date[HISTORY_DATE_SIZE];
    char time[HISTORY_TIME_SIZE];
    char created[PROFILE_STAMP_SIZE]; // the profile's creation time
    double targetX, targetY, targetGamma;
    double whiteLuminance, whiteX, whiteY; // cd/m2 and chromaticity of the measured white
    double gamma;
    // A check's figures; the calibration has none.
    double averageDeltaE, maximumDeltaE, whiteDeltaE, luminancePercent;
    int luminanceKnown;
    int recalibrate;
};

// The first line of every history file, with its line end.
extern const char HistoryHeader[];

// The line, tab-separated, with its line end.
void FormatHistoryLine(const struct HistoryLine* line, char* text, int capacity);
// 0 when text (one line, without its end) is an event line of ours.
int ParseHistoryLine(const char* text, struct HistoryLine* line);

struct HistoryScan {
    int hasCalibration; // a "calibrated" line of this profile was found
    struct HistoryLine calibration;
    int checkCount; // the checks since it, the latest HISTORY_MOST_CHECKS
    struct HistoryLine checks[HISTORY_MOST_CHECKS];
    int lastEventFound; // the latest event of this profile, of either kind
    int lastEventChecked;
    char lastEventDate[HISTORY_DATE_SIZE];
    int unreadable; // lines passed over, the header of another file among them
};

// Reads a whole history text for the profile made at created.
void ScanHistory(const char* text, const char* created, struct HistoryScan* scan);
// Days from 1970-01-01 of a "YYYY-MM-DD" date (the proleptic Gregorian calendar).
int DayNumber(const char* date);
// Adds a check to the series, the oldest dropped when it is full.
void AddHistoryCheck(const struct HistoryLine* line, struct HistoryScan* scan);
