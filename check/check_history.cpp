// The history's lines: written with the system's formatter, read field by
// field with every field checked, so that a damaged or foreign line is
// passed over rather than taken for figures it does not hold.
#include "check/check_history.h"

#include "text/text_format.h"
#include "text/text_utils.h"

#include <cstdlib>
#include <cstring>

const char HistoryHeader[] =
    "event\tdate\ttime\tprofile created\ttarget x\ttarget y\ttarget gamma\twhite cd/m2\twhite x\t"
    "white y\tgamma\taverage dE2000\tmaximum dE2000\twhite dE2000\tluminance %\tverdict\r\n";

namespace {

enum { FIELD_COUNT = 16, FIELD_SIZE = 32 };
enum Field {
    EVENT,
    DATE,
    TIME,
    CREATED,
    TARGET_X,
    TARGET_Y,
    TARGET_GAMMA,
    WHITE_LUMINANCE,
    WHITE_X,
    WHITE_Y,
    GAMMA,
    AVERAGE,
    MAXIMUM,
    WHITE_DELTA,
    LUMINANCE,
    VERDICT,
};

const char kCalibrated[] = "calibrated";
const char kChecked[] = "checked";
const char kHolds[] = "holds";
const char kRecalibrate[] = "recalibrate";

struct Fields {
    char text[FIELD_COUNT][FIELD_SIZE];
};

// Splits a line at its tabs; 1 unless it has exactly FIELD_COUNT fields,
// each of fewer than FIELD_SIZE characters.
int SplitFields(const char* text, struct Fields* fields) {
    int field = 0, length = 0;
    for (const char* c = text;; ++c) {
        if (*c == '\t' || *c == 0) {
            fields->text[field][length] = 0;
            if (*c == 0) return field == FIELD_COUNT - 1 ? 0 : 1;
            if (++field == FIELD_COUNT) return 1;
            length = 0;
        } else {
            if (length == FIELD_SIZE - 1) return 1;
            fields->text[field][length++] = *c;
        }
    }
}

int ParseReal(const char* text, double* value) {
    if (*text == 0) return 1;
    char* end = nullptr;
    *value = std::strtod(text, &end);
    return *end == 0 ? 0 : 1;
}

// "YYYY-MM-DD", "HH:MM:SS" and both with a blank between: digits where the
// pattern has a 9, the pattern's own character elsewhere.
int MatchesPattern(const char* text, const char* pattern) {
    for (; *pattern; ++text, ++pattern) {
        const int digit = *text >= '0' && *text <= '9';
        if (*pattern == '9' ? !digit : *text != *pattern) return 1;
    }
    return *text == 0 ? 0 : 1;
}

int ParseStamps(const struct Fields* f, struct HistoryLine* line) {
    if (MatchesPattern(f->text[DATE], "9999-99-99") || MatchesPattern(f->text[TIME], "99:99:99") ||
        MatchesPattern(f->text[CREATED], "9999-99-99 99:99:99"))
        return 1;
    CopyTextLimited(f->text[DATE], line->date, HISTORY_DATE_SIZE - 1);
    CopyTextLimited(f->text[TIME], line->time, HISTORY_TIME_SIZE - 1);
    CopyTextLimited(f->text[CREATED], line->created, PROFILE_STAMP_SIZE - 1);
    return 0;
}

// A chromaticity inside the diagram's square, away from its edges, that an
// XYZ can be made of.
int IsChromaticity(double x, double y) {
    return x > 0 && y > 0 && x + y < 1;
}

// The figures every line carries; whites and targets that measure no light
// are no figures (drift would be measured from them).
int ParseCalibrationFields(const struct Fields* f, struct HistoryLine* line) {
    const int unread = ParseReal(f->text[TARGET_X], &line->targetX) ||
                       ParseReal(f->text[TARGET_Y], &line->targetY) ||
                       ParseReal(f->text[TARGET_GAMMA], &line->targetGamma) ||
                       ParseReal(f->text[WHITE_LUMINANCE], &line->whiteLuminance) ||
                       ParseReal(f->text[WHITE_X], &line->whiteX) ||
                       ParseReal(f->text[WHITE_Y], &line->whiteY) ||
                       ParseReal(f->text[GAMMA], &line->gamma);
    return unread || !IsChromaticity(line->targetX, line->targetY) ||
           !IsChromaticity(line->whiteX, line->whiteY) || !(line->whiteLuminance > 0);
}

int ParseCheckFields(const struct Fields* f, struct HistoryLine* line) {
    if (ParseReal(f->text[AVERAGE], &line->averageDeltaE) ||
        ParseReal(f->text[MAXIMUM], &line->maximumDeltaE) ||
        ParseReal(f->text[WHITE_DELTA], &line->whiteDeltaE))
        return 1;
    line->luminanceKnown = f->text[LUMINANCE][0] != 0;
    if (line->luminanceKnown && ParseReal(f->text[LUMINANCE], &line->luminancePercent)) return 1;
    line->recalibrate = strcmp(f->text[VERDICT], kRecalibrate) == 0;
    return line->recalibrate || strcmp(f->text[VERDICT], kHolds) == 0 ? 0 : 1;
}

int CheckFieldsEmpty(const struct Fields* f) {
    for (int i = AVERAGE; i <= VERDICT; ++i)
        if (f->text[i][0] != 0) return 0;
    return 1;
}

void TakeLine(const struct HistoryLine* line, const char* created, struct HistoryScan* scan) {
    if (strcmp(line->created, created) != 0) return;
    scan->lastEventFound = 1;
    scan->lastEventChecked = line->event == HISTORY_CHECKED;
    CopyTextLimited(line->date, scan->lastEventDate, HISTORY_DATE_SIZE - 1);
    if (line->event == HISTORY_CHECKED) {
        AddHistoryCheck(line, scan);
        return;
    }
    scan->hasCalibration = 1;
    scan->calibration = *line;
    scan->checkCount = 0;
}

// The line from text up to its end (CR LF, LF, or the end of the text), cut
// to capacity; returns where the next line starts.
const char* NextLine(const char* text, char* line, int capacity) {
    int length = 0;
    for (; *text && *text != '\n'; ++text)
        if (*text != '\r' && length < capacity - 1) line[length++] = *text;
    line[length] = 0;
    return *text ? text + 1 : text;
}

} // namespace

void FormatHistoryLine(const struct HistoryLine* line, char* text, int capacity) {
    const int written =
        FormatText(text, capacity, "%s\t%s\t%s\t%s\t%4f\t%4f\t%2f\t%2f\t%4f\t%4f\t%2f\t",
                   line->event == HISTORY_CALIBRATED ? kCalibrated : kChecked, line->date,
                   line->time, line->created, line->targetX, line->targetY, line->targetGamma,
                   line->whiteLuminance, line->whiteX, line->whiteY, line->gamma);
    if (line->event == HISTORY_CALIBRATED) {
        FormatText(text + written, capacity - written, "\t\t\t\t\r\n");
        return;
    }
    char luminance[FIELD_SIZE] = "";
    if (line->luminanceKnown) FormatText(luminance, FIELD_SIZE, "%1f", line->luminancePercent);
    FormatText(text + written, capacity - written, "%2f\t%2f\t%2f\t%s\t%s\r\n", line->averageDeltaE,
               line->maximumDeltaE, line->whiteDeltaE, luminance,
               line->recalibrate ? kRecalibrate : kHolds);
}

int ParseHistoryLine(const char* text, struct HistoryLine* line) {
    struct Fields fields;
    if (SplitFields(text, &fields) != 0) return 1;
    *line = HistoryLine();
    const int calibrated = strcmp(fields.text[EVENT], kCalibrated) == 0;
    if (!calibrated && strcmp(fields.text[EVENT], kChecked) != 0) return 1;
    line->event = calibrated ? HISTORY_CALIBRATED : HISTORY_CHECKED;
    if (ParseStamps(&fields, line) || ParseCalibrationFields(&fields, line)) return 1;
    if (calibrated) return CheckFieldsEmpty(&fields) ? 0 : 1;
    return ParseCheckFields(&fields, line);
}

void ScanHistory(const char* text, const char* created, struct HistoryScan* scan) {
    memset(scan, 0, sizeof *scan);
    char header[HISTORY_LINE_SIZE];
    text = NextLine(text, header, sizeof header);
    // The header without its line end; another first line is counted.
    const int headerLength = static_cast<int>(sizeof HistoryHeader) - 3;
    const int ours =
        TextLength(header) == headerLength && strncmp(header, HistoryHeader, headerLength) == 0;
    if (!ours && header[0] != 0) ++scan->unreadable;
    while (*text) {
        char raw[HISTORY_LINE_SIZE];
        text = NextLine(text, raw, sizeof raw);
        struct HistoryLine line;
        if (raw[0] == 0) continue;
        if (ParseHistoryLine(raw, &line) != 0)
            ++scan->unreadable;
        else
            TakeLine(&line, created, scan);
    }
}

void AddHistoryCheck(const struct HistoryLine* line, struct HistoryScan* scan) {
    if (scan->checkCount == HISTORY_MOST_CHECKS) {
        memmove(scan->checks, scan->checks + 1, sizeof scan->checks[0] * (HISTORY_MOST_CHECKS - 1));
        --scan->checkCount;
    }
    scan->checks[scan->checkCount++] = *line;
}

int DayNumber(const char* date) {
    const int year =
        (date[0] - '0') * 1000 + (date[1] - '0') * 100 + (date[2] - '0') * 10 + (date[3] - '0');
    const int month = (date[5] - '0') * 10 + (date[6] - '0');
    const int day = (date[8] - '0') * 10 + (date[9] - '0');
    // Days from civil: March-based years, so that the leap day comes last.
    const int y = month <= 2 ? year - 1 : year;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yearOfEra = y - era * 400;
    const int dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}
