// Writes the report of a sample check: a display dimmed by 15 % and turned
// yellow since its calibration, checked three times. The rendering test opens
// it in a browser; ./test leaves it among the samples.
//   write_report_sample PATH (its folder is made where missing)
#include "check/check_report.h"

#include "text/text_utils.h"
#include "tests/check/check_fixtures.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace {

CheckResult check;
HistoryScan history;
char text[CHECK_REPORT_SIZE];

// Appends one checked line at history.checkCount, so calls land in the order made. The line is
// reset first, so fields not set here keep their defaults. Each text is copied to at most its size
// minus one characters.
void AddCheck(const char* date, double whiteDeltaE, double luminance, int recalibrate) {
    HistoryLine& line = history.checks[history.checkCount++];
    line = HistoryLine();
    line.event = HISTORY_CHECKED;
    CopyTextLimited(date, line.date, HISTORY_DATE_SIZE - 1);
    CopyTextLimited("10:30:00", line.time, HISTORY_TIME_SIZE - 1);
    line.whiteDeltaE = whiteDeltaE;
    line.luminanceKnown = 1;
    line.luminancePercent = luminance;
    line.recalibrate = recalibrate;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const double yellow[3] = {1.0, 1.0, 0.93};
    // The display's luminance is 150 × 0.85 = 127.5, which is 15 % below 150. Its white keeps red
    // and green and drops blue to 0.93.
    RunCheck(SrgbModel(), 150 * 0.85, yellow, DayAt150, &check);
    AddCheck("2026-09-20", 0.6, 98.5, 0);
    AddCheck("2026-10-25", 1.9, 93.0, 0);
    // This third line reuses the summary RunCheck just filled, so the run must come first. It is
    // the only line with the recalibrate flag set.
    AddCheck("2026-12-13", check.summary.whiteDeltaE, check.summary.luminancePercent, 1);
    const CheckReport report = {"2026-12-13",
                                "10:30:00",
                                "Office LCD, D65, gamma 2.2",
                                "Office LCD.icm",
                                "2026-09-01 09:00:00",
                                "Simulated colorimeter",
                                "2.1",
                                0.3127,
                                0.329,
                                2.2,
                                check.readings,
                                check.patches,
                                &check.summary,
                                &history,
                                "2026-09-01"};
    // A negative length means formatting failed. It is tested together with the open file, so a
    // failed report still leaves an opened file behind.
    const int length = FormatCheckReport(&report, text, sizeof text);
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(argv[1]).parent_path(), ignored);
    FILE* file = std::fopen(argv[1], "wb");
    if (length < 0 || !file) return 1;
    const int written = static_cast<int>(std::fwrite(text, 1, length, file));
    // Exits 0 only when every byte was written and the close succeeded; otherwise 1. A wrong
    // argument count gives 2.
    return std::fclose(file) == 0 && written == length ? 0 : 1;
}
