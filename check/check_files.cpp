// What a check reads and writes apart from its pages: the profile recorded
// for Velloran, read whole once, as Velloran reads it, with its history; the
// report, where the user chooses; and, after the wizard saves a profile, the
// line that starts that profile's history.
#include "check/check_pages.h"

#include "check/check_report.h"
#include "check/history_file.h"
#include "common/calibration_settings.h"
#include "common/ui_operations.h"
#include "engine/calibration_record.h"
#include "meter/colorimeter.h"
#include "profile/input_file.h"
#include "profile/output_file.h"
#include "profile/save_actions.h"
#include "profile/save_platform.h"
#include "text/path_utils.h"
#include "text/text_format.h"
#include "text/text_utils.h"

namespace {

// Shown when no stored profile path can be read. The messages below take the path through
// ShowCheckError's %s.
const char kNoProfileText[] =
    "No calibrated monitor profile is recorded. Calibrate the monitor and save its profile "
    "first, then check the calibration.";
const char kMissingProfileText[] = "Cannot find the monitor profile: %s";
const char kUnreadableProfileText[] = "Cannot read the calibration in the monitor profile: %s";
const char kReportText[] = "Cannot write the report: %s";
// Also the default extension added to a report name that has neither .html nor .htm.
const char kReportExtension[] = ".html";

// Opened and closed only to tell a missing file apart from one whose contents cannot be read, so
// each case gets its own message.
int FileOpens(const char* path) {
    InputFile file;
    if (OpenInputFile(path, &file) != 0) return 0;
    CloseInputFile(file);
    return 1;
}

// The table, the description, the colorimetry and the creation time, from
// one image of the file.
int ReadCheckedProfile() {
    // The whole file is loaded into one block. The reads short-circuit, so the first failure skips
    // the rest, and the block is freed either way.
    unsigned char* block = nullptr;
    uint32_t size = 0;
    if (LoadProfileImage(Check.profilePath, &block, &size) != 0) return 1;
    const int failed = ReadLookupTablesFromBlock(block, size, &Check.table, Check.description) ||
                       ReadProfileModel(block, size, &Check.model) ||
                       ReadProfileStamp(block, size, Check.created);
    FreeProfileImage(block);
    return failed;
}

// y must not be zero. For example, x 0.3127, y 0.329 and luminance 1 give X 0.9505 and Z (1 -
// 0.6417) / 0.329 = 1.0891.
void XyzOfChromaticity(double x, double y, double luminance, double xyz[3]) {
    xyz[0] = x / y * luminance;
    xyz[1] = luminance;
    xyz[2] = (1 - x - y) / y * luminance;
}

// The day and the targets from the history's calibration of this profile;
// for a profile made before its history, its media white with the luminance
// unknown, the white point of the wizard's settings and the profile's gamma.
void TakeCalibrationDay() {
    const struct HistoryLine* calibration = &Check.history.calibration;
    // With a calibration line, the day's white is absolute, in cd/m2 from the recorded luminance,
    // so the luminance drift can be reported.
    if (Check.history.hasCalibration) {
        XyzOfChromaticity(calibration->whiteX, calibration->whiteY, calibration->whiteLuminance,
                          Check.day.whiteXyz);
        Check.day.luminanceKnown = 1;
        Check.targetX = calibration->targetX;
        Check.targetY = calibration->targetY;
        Check.targetGamma = calibration->targetGamma;
        CopyTextLimited(calibration->date, Check.calibrationDate, HISTORY_DATE_SIZE - 1);
    } else {
        // Without one, the profile's media white is relative (Y of 1), so the luminance percentage
        // is not known.
        for (int i = 0; i < 3; ++i)
            Check.day.whiteXyz[i] = Check.model.white[i];
        Check.day.luminanceKnown = 0;
        const double* white = ReferenceWhites[CalibrationSettings.whitePointIndex];
        // ReferenceWhites holds XYZ; x and y are each component's share of X + Y + Z.
        Check.targetX = white[0] / (white[0] + white[1] + white[2]);
        Check.targetY = white[1] / (white[0] + white[1] + white[2]);
        // The red channel's gamma stands for all three.
        Check.targetGamma = Check.model.gamma[0];
        CopyTextLimited(Check.created, Check.calibrationDate, HISTORY_DATE_SIZE - 1);
    }
    // The target white at Y = 1, the unit that SummariseWhite scales the measured white to.
    XyzOfChromaticity(Check.targetX, Check.targetY, 1, Check.targetWhite);
}

void ReadHistory() {
    // Static, which keeps the large buffer off the stack. This must run after ReadCheckedProfile,
    // because ScanHistory needs Check.created and TakeCalibrationDay needs Check.model.
    static char text[HISTORY_TEXT_SIZE];
    ReadHistoryText(Check.profilePath, text, sizeof text);
    ScanHistory(text, Check.created, &Check.history);
    TakeCalibrationDay();
}

int WriteReport(const char* path) {
    static char text[CHECK_REPORT_SIZE];
    // The values must follow the order of CheckReport's fields.
    const struct CheckReport report = {
        Check.date,     Check.time,        Check.description,    FileNameOfPath(Check.profilePath),
        Check.created,  firmwareText,      toolkitRevisionText,  Check.targetX,
        Check.targetY,  Check.targetGamma, Check.readings,       Check.patches,
        &Check.summary, &Check.history,    Check.calibrationDate};
    int length = FormatCheckReport(&report, text, sizeof text);
    OutputFile file;
    // A negative length means formatting failed, and no file is created then.
    if (length < 0 || CreateOutputFile(path, &file) != 0) return 1;
    int count = length;
    // A short write counts as a failure, as does an error.
    const int failed = WriteOutputBytes(file, &count, text) != 0 || count != length;
    CloseOutputFile(file);
    return failed;
}

} // namespace

// Check is reset first so nothing from an earlier check remains. The steps run in order, and the
// first failure returns: stored path, file present, profile readable, then history.
int PrepareCheck() {
    Check = CheckState();
    if (ReadStoredProfilePath(Check.profilePath, CHECK_PATH_SIZE) != 0) {
        ShowErrorMessage(kNoProfileText);
        return 1;
    }
    if (!FileOpens(Check.profilePath))
        return ShowCheckError(kMissingProfileText, Check.profilePath);
    if (ReadCheckedProfile() != 0) return ShowCheckError(kUnreadableProfileText, Check.profilePath);
    ReadHistory();
    return 0;
}

int SaveCheckReport() {
    // A report is only offered after the patches have been measured.
    if (!Check.measured) return 1;
    char name[FILE_NAME_SIZE];
    // The 40 extra bytes hold " check " and the date.
    char description[PROFILE_DESCRIPTION_LIMIT + 40];
    FormatText(description, sizeof description, "%s check %s", Check.description, Check.date);
    DefaultFileName(description, kReportExtension, "", name);
    const struct SaveDialogRequest request = {"Save Report", "Web Pages (*.html)", "*.html", "",
                                              name};
    if (AskSaveFileName(&request) != 0) return 1;
    const int length = TextLength(name);
    // The extension is appended only when the name ends in neither .html nor .htm, writing into
    // the room left after the existing text.
    if (LacksExtension(name, kReportExtension) && LacksExtension(name, ".htm"))
        FormatText(name + length, FILE_NAME_SIZE - length, "%s", kReportExtension);
    if (WriteReport(name) == 0) return 0;
    return ShowCheckError(kReportText, name);
}

int RecordCalibrationInHistory() {
    char path[CHECK_PATH_SIZE];
    unsigned char* block = nullptr;
    uint32_t size = 0;
    // Reads the profile the wizard has just saved, whose path must already be stored.
    if (ReadStoredProfilePath(path, CHECK_PATH_SIZE) != 0 ||
        LoadProfileImage(path, &block, &size) != 0)
        return 1;
    struct HistoryLine line = HistoryLine();
    // The profile's creation stamp goes into the line, which ties the history entry to this
    // profile.
    const int unreadable = ReadProfileStamp(block, size, line.created);
    FreeProfileImage(block);
    if (unreadable) return 1;
    line.event = HISTORY_CALIBRATED;
    StampNow(line.date, line.time);
    const struct CalibrationRecord& r = CalibrationRecord;
    line.targetX = r.targetWhiteX;
    line.targetY = r.targetWhiteY;
    line.targetGamma = r.targetGamma;
    // The white and gamma recorded are the corrected ones, measured after calibration. A later
    // check compares against these.
    line.whiteLuminance = r.correctedWhiteLuminance;
    line.whiteX = r.correctedWhiteX;
    line.whiteY = r.correctedWhiteY;
    line.gamma = r.correctedGamma;
    char text[HISTORY_LINE_SIZE];
    FormatHistoryLine(&line, text, sizeof text);
    return AppendHistoryLine(path, text);
}
