// The check's figures on displays made from a profile: one that follows its
// profile exactly (every difference near 0, the calibration holds), one that
// has dimmed and turned yellow (the white's drift and luminance, the greys'
// tint), dark greys left out of the statistics, a black without a colour, and
// the verdict's thresholds as a case table.
#include "check/check_figures.h"

#include "tests/check/check_fixtures.h"

#include "engine/calibration_record.h"
#include "engine/colour_arithmetic.h"
#include "engine/linear_solver.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(CheckFigures, ADisplayThatFollowsItsProfileHolds) {
    const ProfileModel model = SrgbModel();
    const CalibrationDay& day = DayAt150;
    CheckResult check;
    RunCheck(model, 150, NoTint, day, &check);
    EXPECT_LT(check.summary.averageDeltaE, 0.3);
    EXPECT_LT(check.summary.maximumDeltaE, 1.0);
    EXPECT_LT(check.summary.averageDeltaC, 0.2);
    EXPECT_NEAR(100, check.summary.luminancePercent, 0.2);
    EXPECT_LT(check.summary.whiteDeltaE, 0.1);
    EXPECT_NEAR(2.2, check.summary.gamma, 0.05);
    EXPECT_EQ(0, check.summary.reasons);
    // Black and grey 17 lie below 1 % of white: shown, not counted.
    EXPECT_EQ(0, check.patches[0].counted);
    EXPECT_EQ(0, check.patches[1].counted);
    EXPECT_EQ(1, check.patches[2].counted);
    EXPECT_EQ(CHECK_PATCH_COUNT - 2, check.summary.counted);
}

// Dimmed by 15 % and turned yellow: the comparison with the profile, each
// side against its own white, hardly moves, but the drift from the day's
// white names both reasons.
TEST(CheckFigures, DriftThatTheProfileComparisonHidesIsFoundAgainstTheDay) {
    const ProfileModel model = SrgbModel();
    const CalibrationDay& day = DayAt150;
    const double yellow[3] = {1.0, 1.0, 0.93};
    CheckResult check;
    RunCheck(model, 150 * 0.85, yellow, day, &check);
    EXPECT_NEAR(85, check.summary.luminancePercent, 0.3);
    EXPECT_GT(check.summary.whiteDeltaE, 2);
    EXPECT_TRUE(check.summary.reasons & REASON_LUMINANCE_DROPPED);
    EXPECT_TRUE(check.summary.reasons & REASON_WHITE_MOVED);
    EXPECT_GT(check.summary.targetDeltaE, 2);
}

// The wizard's profile keeps each primary's measured chromaticity and shares
// D50 between them. A display with exactly those primaries around a D65 white
// matches it in every colour (its greys carry the fixture's flare), once the
// measurement is brought to D50 the same way, where scaling XYZ would fault
// the saturated colours by several dE2000.
TEST(CheckFigures, BringsTheMeasurementToD50AsTheProfileBroughtItsPrimaries) {
    const double chromaticities[3][3] = {
        {0.64, 0.33, 0.03}, {0.30, 0.60, 0.10}, {0.15, 0.06, 0.79}};
    for (int i = 0; i < 3; ++i) {
        CalibrationRecord.redChromaticity[i] = chromaticities[0][i];
        CalibrationRecord.greenChromaticity[i] = chromaticities[1][i];
        CalibrationRecord.blueChromaticity[i] = chromaticities[2][i];
    }
    ASSERT_EQ(0, ComputePrimariesXYZ());
    ProfileModel model = {{}, {}, {}, {0.9642, 1.0, 0.8249}, {2.2, 2.2, 2.2}};
    for (int i = 0; i < 3; ++i) {
        model.red[i] = CalibrationRecord.redXYZ[i];
        model.green[i] = CalibrationRecord.greenXYZ[i];
        model.blue[i] = CalibrationRecord.blueXYZ[i];
    }
    // The display: the same chromaticities, shared so that they make D65.
    ProfileModel display = model;
    const double d65[3] = {0.9505, 1.0, 1.089};
    double shares[9], scales[3] = {d65[0], d65[1], d65[2]};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            shares[row * 3 + column] = chromaticities[column][row];
    ASSERT_EQ(0, SolveLinearSystem(shares, 3, scales));
    for (int i = 0; i < 3; ++i) {
        display.red[i] = chromaticities[0][i] * scales[0];
        display.green[i] = chromaticities[1][i] * scales[1];
        display.blue[i] = chromaticities[2][i] * scales[2];
    }
    CheckResult check;
    MeasureModel(display, 150, NoTint, check.readings);
    const CalibrationDay day = {{0.9505 * 150, 150, 1.089 * 150}, 1};
    ComputeCheckFigures(check.readings, &model, &day, d65, check.patches, &check.summary);
    for (int k = CHECK_GREY_COUNT; k < CHECK_PATCH_COUNT; ++k)
        EXPECT_LT(check.patches[k].deltaE, 0.5) << CheckChart[k].name;
    EXPECT_EQ(0, check.summary.reasons);
}

// A profile made before its history: the day's white is its media white,
// relative, and the luminance is unknown, so it gives no reason.
TEST(CheckFigures, WithoutTheDaysLuminanceOnlyTheColourIsCompared) {
    const ProfileModel model = SrgbModel();
    const CalibrationDay day = {{0.9642, 1.0, 0.8249}, 0};
    CheckResult check;
    RunCheck(model, 40, NoTint, day, &check);
    EXPECT_EQ(0, check.summary.luminanceKnown);
    EXPECT_LT(check.summary.whiteDeltaE, 0.1);
    EXPECT_EQ(0, check.summary.reasons);
}

TEST(CheckFigures, ABlackWithoutAColourIsShownAndNotCounted) {
    const ProfileModel model = SrgbModel();
    const CalibrationDay& day = DayAt150;
    CheckResult check;
    MeasureModel(model, 150, NoTint, check.readings);
    check.readings[0].x = check.readings[0].y = check.readings[0].z = std::nan("");
    ComputeCheckFigures(check.readings, &model, &day, ProfileConnectionWhite, check.patches,
                        &check.summary);
    EXPECT_EQ(0, check.patches[0].colourKnown);
    EXPECT_EQ(0, check.patches[0].counted);
    EXPECT_TRUE(std::isfinite(check.summary.averageDeltaE));
    EXPECT_NEAR(2.2, check.summary.gamma, 0.05);
}

struct ReasonCase {
    const char* name;
    CheckSummary summary;
    int reasons;
};

void PrintTo(const ReasonCase& test, std::ostream* out) {
    *out << test.name;
}

class Verdict : public testing::TestWithParam<ReasonCase> {};

TEST_P(Verdict, NamesEveryReasonThatApplies) {
    EXPECT_EQ(GetParam().reasons, CheckReasons(&GetParam().summary, &DefaultCheckThresholds));
}

// Fields: average and maximum dE, counted, white dE, luminance %, known,
// target dE, average and range of dC, gamma, reasons.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, Verdict,
    testing::Values(
        ReasonCase{"all within", {1.5, 4, 24, 2, 90, 1, 3, 1, 2, 2.2, 0}, 0},
        ReasonCase{"average dE", {1.51, 4, 24, 2, 90, 1, 3, 1, 2, 2.2, 0}, REASON_PROFILE_AVERAGE},
        ReasonCase{
            "maximum dE", {1.5, 4.01, 24, 2, 90, 1, 3, 1, 2, 2.2, 0}, REASON_PROFILE_MAXIMUM},
        ReasonCase{"average dC", {1.5, 4, 24, 2, 90, 1, 3, 1.01, 2, 2.2, 0}, REASON_GREY_AVERAGE},
        ReasonCase{"range of dC", {1.5, 4, 24, 2, 90, 1, 3, 1, 2.01, 2.2, 0}, REASON_GREY_RANGE},
        ReasonCase{"white moved", {1.5, 4, 24, 2.01, 90, 1, 3, 1, 2, 2.2, 0}, REASON_WHITE_MOVED},
        ReasonCase{"dimmer", {1.5, 4, 24, 2, 89.9, 1, 3, 1, 2, 2.2, 0}, REASON_LUMINANCE_DROPPED},
        ReasonCase{"dimmer, luminance unknown", {1.5, 4, 24, 2, 50, 0, 3, 1, 2, 2.2, 0}, 0},
        ReasonCase{"far from the target alone", {1.5, 4, 24, 2, 90, 1, 9, 1, 2, 2.2, 0}, 0},
        ReasonCase{"everything",
                   {2, 5, 24, 3, 80, 1, 3, 2, 3, 2.2, 0},
                   REASON_PROFILE_AVERAGE | REASON_PROFILE_MAXIMUM | REASON_GREY_AVERAGE |
                       REASON_GREY_RANGE | REASON_WHITE_MOVED | REASON_LUMINANCE_DROPPED}));

} // namespace
