// The check's own pages. The profile is read whole once, as Velloran reads
// it, before the main window opens; the chart is measured through its table,
// which start-up has loaded; nothing is written before every patch has been
// read, and then the check's line goes to the history and the results show.
#include "check/check_pages.h"

#include "check/check_report.h"
#include "check/history_file.h"
#include "common/calibration_settings.h"
#include "common/ui_operations.h"
#include "engine/calibration_record.h"
#include "engine/colour_arithmetic.h"
#include "engine/measurement_errors.h"
#include "meter/colorimeter.h"
#include "profile/input_file.h"
#include "profile/output_file.h"
#include "profile/save_actions.h"
#include "profile/save_platform.h"
#include "text/path_utils.h"
#include "text/text_format.h"
#include "text/text_utils.h"

// Holds the state the pages share: the profile, the readings, the computed figures and the history
// scan.
struct CheckState Check;

namespace {

enum { MESSAGE_SIZE = 2400 };

const char kHistoryText[] = "Cannot add this check to the history of the profile: %s";

// Returns 1 at the first patch that fails to read. Readings already taken stay in Check.readings,
// indexed like CheckChart.
int ReadChart() {
    char text[MESSAGE_SIZE];
    for (int k = 0; k < CHECK_PATCH_COUNT; ++k) {
        const struct CheckPatch* patch = &CheckChart[k];
        FormatText(text, MESSAGE_SIZE, "Measuring the chart - %d of %d (%s)...", k + 1,
                   CHECK_PATCH_COUNT, patch->name);
        SetInstructions(text);
        SetTargetColor(patch->red, patch->green, patch->blue);
        // Black's colour is never used, and some instruments have none.
        const int failed = k == 0 ? ReadLuminance(&Check.readings[k]) : ReadYxy(&Check.readings[k]);
        if (failed) return 1;
    }
    return 0;
}

// A white no brighter than black, or without a colour, measures no screen.
int RefuseUnusableWhite() {
    const YxyReading* white = &Check.readings[CHECK_WHITE_PATCH];
    // The negated comparison also refuses a white equal to black, or one whose comparison is false
    // for any other reason.
    if (!(white->Y > Check.readings[0].Y)) {
        ShowErrorMessage(DarkWhiteMessage);
        return 1;
    }
    // Reached only for a white brighter than black.
    if (ChromaticityIsUsable(white)) return 0;
    ShowErrorMessage(ColourlessWhiteMessage);
    return 1;
}

// Builds the history line from the shared state, writes it to the profile's history and adds it to
// the in-memory series.
void RecordCheck() {
    struct HistoryLine line = HistoryLine();
    line.event = HISTORY_CHECKED;
    CopyTextLimited(Check.date, line.date, HISTORY_DATE_SIZE - 1);
    CopyTextLimited(Check.time, line.time, HISTORY_TIME_SIZE - 1);
    CopyTextLimited(Check.created, line.created, PROFILE_STAMP_SIZE - 1);
    line.targetX = Check.targetX;
    line.targetY = Check.targetY;
    line.targetGamma = Check.targetGamma;
    const YxyReading* white = &Check.readings[CHECK_WHITE_PATCH];
    line.whiteLuminance = white->Y;
    line.whiteX = white->x;
    line.whiteY = white->y;
    line.gamma = Check.summary.gamma;
    line.averageDeltaE = Check.summary.averageDeltaE;
    line.maximumDeltaE = Check.summary.maximumDeltaE;
    line.whiteDeltaE = Check.summary.whiteDeltaE;
    line.luminanceKnown = Check.summary.luminanceKnown;
    line.luminancePercent = Check.summary.luminancePercent;
    line.recalibrate = Check.summary.reasons != 0;
    char text[HISTORY_LINE_SIZE];
    FormatHistoryLine(&line, text, sizeof text);
    Check.historyFailed = AppendHistoryLine(Check.profilePath, text);
    if (Check.historyFailed) ShowCheckError(kHistoryText, Check.profilePath);
    // Added even when the append failed, so the results still show this check; historyFailed is
    // reported in the notes.
    AddHistoryCheck(&line, &Check.history);
}

// Each FormatText is given the remaining capacity, and its return is added to the length passed
// back to the caller.
int FormatSummary(char* text, int capacity) {
    const struct CheckSummary* s = &Check.summary;
    int length = FormatText(
        text, capacity,
        "\r\n\r\nCompared with its profile, the chart's average dE2000 is %2f and its largest "
        "%2f (%d patches counted). The white has moved by dE2000 %2f since the calibration of %s",
        s->averageDeltaE, s->maximumDeltaE, s->counted, s->whiteDeltaE, Check.calibrationDate);
    if (s->luminanceKnown)
        length += FormatText(text + length, capacity - length,
                             " and gives %1f %% of that day's light.", s->luminancePercent);
    else
        length +=
            FormatText(text + length, capacity - length, "; that day's luminance is unknown.");
    return length + FormatText(text + length, capacity - length,
                               " It lies dE2000 %2f from the target white. The greys' tint "
                               "averages dC %2f and ranges over %2f; the gamma is %2f.",
                               s->targetDeltaE, s->averageDeltaC, s->rangeDeltaC, s->gamma);
}

// Returns 0 when there are no unreadable lines and the append succeeded, adding nothing to the
// text.
int FormatHistoryNotes(char* text, int capacity) {
    int length = 0;
    if (Check.history.unreadable)
        length += FormatText(text, capacity,
                             "\r\n\r\n%d lines of the profile's history could not be read and "
                             "were passed over.",
                             Check.history.unreadable);
    if (Check.historyFailed)
        length += FormatText(text + length, capacity - length,
                             "\r\n\r\nThis check could not be added to the history.");
    return length;
}

} // namespace

// Always returns 1, so a caller can return its result as a failure.
int ShowCheckError(const char* format, const char* path) {
    char message[MESSAGE_SIZE];
    FormatText(message, MESSAGE_SIZE, format, path);
    ShowErrorMessage(message);
    return 1;
}

// The date's digits after the year are printed one by one to keep leading zeros. A moment of 93005
// gives "09:30:05".
void StampNow(char* date, char* time) {
    const int day = LocalDateStamp();
    const int moment = LocalTimeStamp();
    FormatText(date, HISTORY_DATE_SIZE, "%d-%d%d-%d%d", day / 10000, day / 1000 % 10,
               day / 100 % 10, day / 10 % 10, day % 10);
    FormatText(time, HISTORY_TIME_SIZE, "%d%d:%d%d:%d%d", moment / 100000, moment / 10000 % 10,
               moment / 1000 % 10, moment / 100 % 10, moment / 10 % 10, moment % 10);
}

int RunCheckPreparePage() {
    char text[MESSAGE_SIZE];
    FormatText(text, MESSAGE_SIZE,
               "Check Calibration measures the screen through its calibration and compares it "
               "with the profile that Velloran loads, with the day of the calibration and with "
               "its target.\r\n\r\nProfile: %s\r\nFile: %s\r\nMade: %s\r\n\r\nPlace the "
               "calibrator in its black saucer in preparation for measuring its dark "
               "current.\r\n\r\nWhen you are ready to begin, click Next to continue.",
               Check.description, Check.profilePath, Check.created);
    SetPageTitle("Check Calibration");
    SetInstructions(text);
    Beep();
    return 0;
}

// EndMeasuring runs whether or not the reading failed. RefuseUnusableWhite is skipped after a
// failed read, thanks to short-circuiting.
int RunCheckMeasurePage() {
    SetPageTitle("Measure Chart");
    ShowTargetWindow();
    BeginMeasuring();
    const int failed = ReadChart();
    EndMeasuring();
    if (failed || RefuseUnusableWhite() != 0) return 1;
    // Figures are computed only from a complete, usable set of readings.
    ComputeCheckFigures(Check.readings, &Check.model, &Check.day, Check.targetWhite, Check.patches,
                        &Check.summary);
    // The stamp is taken after the measurement, so it records when the check finished.
    StampNow(Check.date, Check.time);
    // Recorded before the page advances, so the results page can report a failed append.
    RecordCheck();
    Check.measured = 1;
    AdvancePage();
    return 0;
}

int RunCheckResultsPage() {
    char text[MESSAGE_SIZE];
    FormatVerdict(&Check.summary, text, MESSAGE_SIZE);
    int length = TextLength(text);
    // Each part is appended at the current length, with the room that is left.
    length += FormatSummary(text + length, MESSAGE_SIZE - length);
    length += FormatHistoryNotes(text + length, MESSAGE_SIZE - length);
    FormatText(text + length, MESSAGE_SIZE - length,
               "\r\n\r\nClick Save Report to save these results as a web page. Click Exit to "
               "end the check.");
    SetPageTitle("Check Results");
    ShowCheckResults();
    SetInstructions(text);
    Beep();
    return 0;
}
