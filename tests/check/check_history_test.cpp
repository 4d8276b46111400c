// The history's lines written and read back, the series of one profile found
// among others', and damaged lines and a foreign file passed over and
// counted, never taken for figures.
#include "check/check_history.h"

#include "text/text_utils.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Two creation stamps stand for two profiles of the same name written to one history file.
const char kCreated[] = "2026-09-01 10:00:00";
const char kOtherCreated[] = "2026-06-01 09:00:00";

// Zero-initialising the line and copying at most size - 1 characters leaves each text field
// terminated; every event carries the same target and measured white.
HistoryLine Event(HistoryEvent event, const char* created, const char* date) {
    HistoryLine line = {};
    line.event = event;
    CopyTextLimited(date, line.date, HISTORY_DATE_SIZE - 1);
    CopyTextLimited("12:30:05", line.time, HISTORY_TIME_SIZE - 1);
    CopyTextLimited(created, line.created, PROFILE_STAMP_SIZE - 1);
    line.targetX = 0.3127;
    line.targetY = 0.329;
    line.targetGamma = 2.2;
    line.whiteLuminance = 148.25;
    line.whiteX = 0.3129;
    line.whiteY = 0.3288;
    line.gamma = 2.19;
    return line;
}

// luminanceKnown is set so the luminance percentage is written rather than left empty.
HistoryLine Checked(const char* created, const char* date, double whiteDeltaE) {
    HistoryLine line = Event(HISTORY_CHECKED, created, date);
    line.averageDeltaE = 0.84;
    line.maximumDeltaE = 2.5;
    line.whiteDeltaE = whiteDeltaE;
    line.luminanceKnown = 1;
    line.luminancePercent = 96.5;
    return line;
}

// The formatted text ends in CR LF, so lines can be concatenated straight into a file's text.
std::string Text(const HistoryLine& line) {
    char text[HISTORY_LINE_SIZE];
    FormatHistoryLine(&line, text, sizeof text);
    return text;
}

TEST(HistoryLine, IsWrittenTabSeparatedAndReadBack) {
    const HistoryLine calibrated = Event(HISTORY_CALIBRATED, kCreated, "2026-09-01");
    // A calibration leaves the average, maximum, white dE and luminance fields and the verdict
    // empty, giving five trailing tabs; chromaticities print with four decimals, gamma with two
    // and luminance percent with one.
    EXPECT_EQ("calibrated\t2026-09-01\t12:30:05\t2026-09-01 10:00:00\t0.3127\t0.3290\t2.20\t"
              "148.25\t0.3129\t0.3288\t2.19\t\t\t\t\t\r\n",
              Text(calibrated));
    HistoryLine checked = Checked(kCreated, "2026-10-01", 0.41);
    // With recalibrate set, the verdict field reads recalibrate instead of holds.
    checked.recalibrate = 1;
    const std::string text = Text(checked);
    EXPECT_EQ("checked\t2026-10-01\t12:30:05\t2026-09-01 10:00:00\t0.3127\t0.3290\t2.20\t148.25\t"
              "0.3129\t0.3288\t2.19\t0.84\t2.50\t0.41\t96.5\trecalibrate\r\n",
              text);
    HistoryLine read;
    // The trailing CR LF is cut off first, since the parser is given a line without its ending; 0
    // means the line was taken.
    ASSERT_EQ(0, ParseHistoryLine(text.substr(0, text.size() - 2).c_str(), &read));
    EXPECT_EQ(HISTORY_CHECKED, read.event);
    EXPECT_STREQ(kCreated, read.created);
    EXPECT_DOUBLE_EQ(148.25, read.whiteLuminance);
    EXPECT_DOUBLE_EQ(0.41, read.whiteDeltaE);
    EXPECT_DOUBLE_EQ(96.5, read.luminancePercent);
    EXPECT_EQ(1, read.recalibrate);
}

TEST(HistoryLine, RefusesWhatIsNotAnEventOfOurs) {
    const std::string good = "checked\t2026-10-01\t12:30:05\t2026-09-01 10:00:00\t0.3127\t0.3290\t"
                             "2.20\t148.25\t0.3129\t0.3288\t2.19\t0.84\t2.50\t0.41\t\tholds";
    HistoryLine line;
    // An empty luminance field is accepted and read as unknown, not refused.
    ASSERT_EQ(0, ParseHistoryLine(good.c_str(), &line));
    EXPECT_EQ(0, line.luminanceKnown); // a profile made before its history
    // Each damaged case differs from the good line in one way: empty, a lone field, an unknown
    // event, a one-digit month, a non-numeric chromaticity, a missing white dE, an unknown
    // verdict, an extra field, a calibration carrying check figures, a white y of zero and a
    // negative luminance.
    const char* const damaged[] = {
        "",
        "checked",
        "measured\t2026-10-01\t12:30:05\t2026-09-01 10:00:00\t0.3127\t0.3290\t2.20\t148.25\t"
        "0.3129\t0.3288\t2.19\t0.84\t2.50\t0.41\t\tholds",
        "checked\t2026-1-01\t12:30:05\t2026-09-01 10:00:00\t0.3127\t0.3290\t2.20\t148.25\t"
        "0.3129\t0.3288\t2.19\t0.84\t2.50\t0.41\t\tholds",
        "checked\t2026-10-01\t12:30:05\t2026-09-01 10:00:00\t0.31x7\t0.3290\t2.20\t148.25\t"
        "0.3129\t0.3288\t2.19\t0.84\t2.50\t0.41\t\tholds",
        "checked\t2026-10-01\t12:30:05\t2026-09-01 10:00:00\t0.3127\t0.3290\t2.20\t148.25\t"
        "0.3129\t0.3288\t2.19\t0.84\t2.50\t\t\tholds",
        "checked\t2026-10-01\t12:30:05\t2026-09-01 10:00:00\t0.3127\t0.3290\t2.20\t148.25\t"
        "0.3129\t0.3288\t2.19\t0.84\t2.50\t0.41\t\tmaybe",
        "checked\t2026-10-01\t12:30:05\t2026-09-01 10:00:00\t0.3127\t0.3290\t2.20\t148.25\t"
        "0.3129\t0.3288\t2.19\t0.84\t2.50\t0.41\t\tholds\textra",
        "calibrated\t2026-09-01\t12:30:05\t2026-09-01 10:00:00\t0.3127\t0.3290\t2.20\t148.25\t"
        "0.3129\t0.3288\t2.19\t0.84\t\t\t\t",
        "calibrated\t2026-09-01\t12:30:05\t2026-09-01 10:00:00\t0.3127\t0.3290\t2.20\t148.25\t"
        "0.3129\t0\t2.19\t\t\t\t\t", // a white of no chromaticity
        "calibrated\t2026-09-01\t12:30:05\t2026-09-01 10:00:00\t0.3127\t0.3290\t2.20\t-1\t"
        "0.3129\t0.3288\t2.19\t\t\t\t\t", // nor of no light
    };
    for (const char* text : damaged)
        EXPECT_EQ(1, ParseHistoryLine(text, &line)) << text;
}

// Two profiles of the same name in one file: the series is the one whose
// creation time is the profile's, from its last calibration on; damaged
// lines are kept in the file and counted here.
TEST(HistoryScan, FindsTheProfilesSeriesPastOtherAndDamagedLines) {
    // The other profile's lines are passed over without being counted; only the garbage line and
    // the line cut short count as unreadable, while the empty line counts as neither.
    std::string text = HistoryHeader;
    text += Text(Event(HISTORY_CALIBRATED, kOtherCreated, "2026-06-01"));
    text += Text(Checked(kOtherCreated, "2026-07-01", 3.0));
    text += Text(Event(HISTORY_CALIBRATED, kCreated, "2026-09-01"));
    text += "checked\t2026-09-15\tgarbage\r\n";
    text += Text(Checked(kCreated, "2026-10-01", 0.4));
    text += "\r\n";
    text += Text(Checked(kCreated, "2026-11-01", 0.9));
    text += Text(Checked(kOtherCreated, "2026-11-02", 5.0));
    text += "checked\t2026-11-05"; // cut short by a full disk
    HistoryScan scan;
    ScanHistory(text.c_str(), kCreated, &scan);
    EXPECT_EQ(1, scan.hasCalibration);
    EXPECT_STREQ("2026-09-01", scan.calibration.date);
    ASSERT_EQ(2, scan.checkCount);
    EXPECT_DOUBLE_EQ(0.4, scan.checks[0].whiteDeltaE);
    EXPECT_DOUBLE_EQ(0.9, scan.checks[1].whiteDeltaE);
    // The last event's date comes from this profile's last line, not from the other profile's
    // later check.
    EXPECT_STREQ("2026-11-01", scan.lastEventDate);
    EXPECT_EQ(2, scan.unreadable);
}

// A second calibration replaces the first and drops the checks made before it, leaving a count of
// zero.
TEST(HistoryScan, ANewCalibrationOfTheSameProfileStartsANewSeries) {
    std::string text = HistoryHeader;
    text += Text(Event(HISTORY_CALIBRATED, kCreated, "2026-09-01"));
    text += Text(Checked(kCreated, "2026-10-01", 0.4));
    text += Text(Event(HISTORY_CALIBRATED, kCreated, "2026-10-02"));
    HistoryScan scan;
    ScanHistory(text.c_str(), kCreated, &scan);
    EXPECT_STREQ("2026-10-02", scan.calibration.date);
    EXPECT_EQ(0, scan.checkCount);
}

// Each check's white dE is its index, so keeping only the latest HISTORY_MOST_CHECKS leaves 5
// first and HISTORY_MOST_CHECKS + 4 last; checks are kept even without a calibration line.
TEST(HistoryScan, KeepsTheLatestChecksForTheChart) {
    std::string text = HistoryHeader;
    for (int i = 0; i < HISTORY_MOST_CHECKS + 5; ++i)
        text += Text(Checked(kCreated, "2026-10-01", i));
    HistoryScan scan;
    ScanHistory(text.c_str(), kCreated, &scan);
    ASSERT_EQ(HISTORY_MOST_CHECKS, scan.checkCount);
    EXPECT_DOUBLE_EQ(5, scan.checks[0].whiteDeltaE);
    EXPECT_DOUBLE_EQ(HISTORY_MOST_CHECKS + 4, scan.checks[HISTORY_MOST_CHECKS - 1].whiteDeltaE);
}

// Someone's own notes under the history's name: nothing of them is taken.
TEST(HistoryScan, TakesNothingFromAForeignFile) {
    HistoryScan scan;
    // Neither line parses, so both are counted and nothing is found; the second scan of empty text
    // shows the count is reset on each call.
    ScanHistory("Notes on my monitor\r\nbought 2019\tfrom a shop\r\n", kCreated, &scan);
    EXPECT_EQ(0, scan.hasCalibration);
    EXPECT_EQ(0, scan.lastEventFound);
    EXPECT_EQ(2, scan.unreadable);
    ScanHistory("", kCreated, &scan);
    EXPECT_EQ(0, scan.unreadable);
}

// The epoch's day is 0; the last case checks that the day after a leap day is one more.
TEST(DayNumber, CountsDaysFromTheEpoch) {
    EXPECT_EQ(0, DayNumber("1970-01-01"));
    EXPECT_EQ(11017, DayNumber("2000-03-01"));
    EXPECT_EQ(19782, DayNumber("2024-02-29"));
    EXPECT_EQ(20800, DayNumber("2026-12-13"));
    EXPECT_EQ(1, DayNumber("2024-03-01") - DayNumber("2024-02-29"));
}

} // namespace
