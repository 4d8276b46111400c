// The check's chart layout (bars against their scale and thresholds, drift
// over the days since the calibration, the calendar) and its HTML report:
// self-contained, the user's text escaped, every figure in a table.
#include "check/check_report.h"

#include "check/check_geometry.h"
#include "text/text_utils.h"
#include "tests/check/check_fixtures.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every patch starts counted with dE 1; patch 0 is then left uncounted, and patches 3 and 4 are
// raised to fall in the fair and poor bands.
TEST(BarChart, ScalesBarsAndColoursThemAgainstTheThresholds) {
    PatchFigures patches[CHECK_PATCH_COUNT] = {};
    for (PatchFigures& patch : patches) {
        patch.colourKnown = patch.counted = 1;
        patch.deltaE = 1;
    }
    patches[0].counted = 0;
    patches[3].deltaE = 2.5;
    patches[4].deltaE = 7.2; // lifts the scale to 10
    BarChart chart;
    LayOutBarChart(patches, &DefaultCheckThresholds, BarChartArea(), &chart);
    EXPECT_DOUBLE_EQ(10, chart.top);
    EXPECT_EQ(BAR_NOT_COUNTED, chart.kinds[0]);
    EXPECT_EQ(BAR_GOOD, chart.kinds[1]);
    EXPECT_EQ(BAR_FAIR, chart.kinds[3]);
    EXPECT_EQ(BAR_POOR, chart.kinds[4]);
    const int height = chart.plot.bottom - chart.plot.top;
    // A bar of dE 1 on a scale topped at 10 rises a tenth of the plot's height, in integer pixels.
    EXPECT_EQ(chart.plot.bottom - height / 10, chart.bars[1].top);
    EXPECT_NEAR(chart.plot.bottom - 0.72 * height, chart.bars[4].top, 1);
    // The maximum threshold line sits at 0.4 of the height, which is 4 on this scale of 10.
    EXPECT_NEAR(chart.plot.bottom - 0.4 * height, chart.maximumLineY, 1);
    // Bars run left to right without touching, and the last stays inside the plot.
    for (int k = 1; k < CHECK_PATCH_COUNT; ++k)
        EXPECT_GT(chart.bars[k].left, chart.bars[k - 1].right);
    EXPECT_LE(chart.bars[CHECK_PATCH_COUNT - 1].right, chart.plot.right);
}

// The checks fall 10, 30 and 90 days after the calibration, so lastDay is 90 and the first sits a
// ninth of the way across the plot.
TEST(DriftChart, PlacesChecksByTheirDaysSinceTheCalibration) {
    HistoryLine checks[3] = {};
    const char* const dates[3] = {"2026-09-11", "2026-10-01", "2026-11-30"};
    const double whites[3] = {0.5, 1.2, 3.4};
    const double luminances[3] = {99, 94, 83};
    for (int i = 0; i < 3; ++i) {
        CopyTextLimited(dates[i], checks[i].date, HISTORY_DATE_SIZE - 1);
        checks[i].whiteDeltaE = whites[i];
        checks[i].luminancePercent = luminances[i];
        checks[i].luminanceKnown = 1;
    }
    DriftChart chart;
    LayOutDriftChart(checks, 3, "2026-09-01", &DefaultCheckThresholds, DriftChartArea(), &chart);
    EXPECT_EQ(90, chart.lastDay);
    EXPECT_EQ(3, chart.count);
    const int width = chart.plot.right - chart.plot.left;
    EXPECT_NEAR(chart.plot.left + width / 9.0, chart.whitePoints[0].x, 1);
    EXPECT_EQ(chart.plot.right, chart.whitePoints[2].x);
    EXPECT_DOUBLE_EQ(5, chart.deltaETop); // 3.4 needs steps of 1
    // The luminance axis reaches down to 80, below the lowest check at 83 %.
    EXPECT_DOUBLE_EQ(80, chart.luminanceBottom);
    EXPECT_LT(chart.luminancePoints[2].y, chart.plot.bottom);
    EXPECT_GT(chart.luminancePoints[2].y, chart.luminanceLineY); // 83 % lies below 90 %
    EXPECT_LT(chart.whitePoints[2].y, chart.whiteLineY);         // 3.4 lies above 2
}

// Each call to Format appends one line for this check to the history, so the drift chart includes
// it; a second call would add it twice.
struct ReportFixture {
    CheckResult check;
    HistoryScan history = {};
    char text[CHECK_REPORT_SIZE];
    CheckReport report = {};

    std::string Format(const char* description) {
        HistoryLine line = {};
        CopyTextLimited("2026-12-13", line.date, HISTORY_DATE_SIZE - 1);
        line.whiteDeltaE = check.summary.whiteDeltaE;
        line.luminanceKnown = 1;
        line.luminancePercent = check.summary.luminancePercent;
        history.checks[history.checkCount++] = line;
        report = {
            "2026-12-13",   "10:30:00",    description,    "Office.icm", "2026-09-01 09:00:00",
            "Sim 1.0",      "2.1",         0.3127,         0.329,        2.2,
            check.readings, check.patches, &check.summary, &history,     "2026-09-01"};
        // A negative length is never passed on to the string constructor.
        const int length = FormatCheckReport(&report, text, sizeof text);
        EXPECT_GT(length, 0);
        return std::string(text, length > 0 ? length : 0);
    }
};

TEST(CheckReport, IsSelfContainedWithTheUsersTextEscaped) {
    ReportFixture fixture;
    RunCheck(SrgbModel(), 150, NoTint, DayAt150, &fixture.check);
    const std::string html = fixture.Format("Desk <LCD> & \"lamp\"");
    // Each of these strings would make the page load something from outside itself.
    for (const char* outside : {"<script", "src=", "href=", "url(", "@import", "<link", "http",
                                "<iframe", "<object", "<img"})
        EXPECT_EQ(std::string::npos, html.find(outside)) << outside;
    EXPECT_NE(std::string::npos, html.find("Desk &lt;LCD&gt; &amp; &quot;lamp&quot;"));
    EXPECT_EQ(std::string::npos, html.find("<LCD>"));
    EXPECT_NE(std::string::npos, html.find("<svg"));
    EXPECT_NE(std::string::npos, html.find("The calibration holds"));
    EXPECT_NE(std::string::npos,
              html.find("<td class=\"name\">light skin</td><td>194 150 130</td>"));
    // Each grey row of the patch table starts with this text, so the loop counts one match per
    // grey patch.
    size_t rows = 0;
    for (size_t at = html.find("<tr><td class=\"name\">grey"); at != std::string::npos;
         at = html.find("<tr><td class=\"name\">grey", at + 1))
        ++rows;
    EXPECT_EQ(15u, rows); // greys 0 to 238, then white
    EXPECT_NE(std::string::npos, html.find("</html>\r\n"));
}

TEST(CheckReport, NamesEveryReasonToRecalibrate) {
    ReportFixture fixture;
    // Only z is reduced, which moves the white towards yellow.
    const double yellow[3] = {1.0, 1.0, 0.93};
    // The display runs at 85 % of the day's 150 cd/m2.
    RunCheck(SrgbModel(), 150 * 0.85, yellow, DayAt150, &fixture.check);
    const std::string html = fixture.Format("Office");
    EXPECT_NE(std::string::npos, html.find("<h2 class=\"recalibrate\">Recalibrate:<br>"));
    EXPECT_NE(std::string::npos, html.find("the white has moved by dE2000 "));
    // 85 % of the day's light, with the flare that did not dim.
    EXPECT_NE(std::string::npos, html.find("the white's luminance is 85.1 % of the calibration "
                                           "day's, down more than 10 %"));
}

TEST(CheckReport, RefusesABufferTooSmall) {
    ReportFixture fixture;
    RunCheck(SrgbModel(), 150, NoTint, DayAt150, &fixture.check);
    fixture.Format("Office");
    // A buffer too small for the whole report gives -1 rather than a truncated page.
    char small[2000];
    EXPECT_EQ(-1, FormatCheckReport(&fixture.report, small, sizeof small));
}

} // namespace
