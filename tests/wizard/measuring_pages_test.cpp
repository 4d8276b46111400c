// The brightness and colour controls pages on virtual monitors: the patches
// they measure, what they store and show, their skips and give-ups.
#include "tests/wizard/wizard_run_fixture.h"

#include "engine/brightness_page.h"
#include "engine/white_point_page.h"

#include <cmath>
#include <vector>

namespace {

// Drives the brightness and colour-controls pages through a simulated monitor and instrument, then
// checks the patches they put on screen, the readings stored in CalibrationRecord and which
// controls are left visible or enabled. SetUp moves the wizard to the attach page and then empties
// the host UI log, so each test sees only the log lines of the page it runs. Tests that loop over
// cases call SetUp again for each case. PatchesShown turns the logged "SetTargetColor " lines into
// patch strings. ExactMonitor gives a model whose readings carry no leak, crosstalk, drift or
// noise.
struct MeasuringPages : WizardRun {
    void SetUp() override {
        WizardRun::SetUp();
        // The log is cleared only after the attach page is reached, so lines written on the way
        // there never count against a test.
        GoToAttachPage();
        ClearHostUiLog();
    }

    // The patches shown, in order, from the log.
    static std::vector<std::string> PatchesShown() {
        std::vector<std::string> patches;
        // 15 is the length of the "SetTargetColor " prefix, so each pushed entry is the text after
        // it, for example "8 8 8".
        for (int i = 0; i < HostUiLogCount(); ++i)
            if (std::strncmp(HostUiLogLine(i), "SetTargetColor ", 15) == 0)
                patches.push_back(HostUiLogLine(i) + 15);
        return patches;
    }

    // A monitor that shows exactly the reference primaries and white: no
    // black leak, no crosstalk, no instrument noise.
    static MonitorModel ExactMonitor() {
        MonitorModel model;
        // The defaults supply every other field, such as white luminance; only the leak,
        // crosstalk, drift and noise fields are zeroed after them.
        DefaultMonitorModel(&model);
        model.blackLuminance = 0;
        model.crosstalk = 0;
        model.darkDrift[0] = model.darkDrift[1] = 0;
        model.noise = model.noiseFloor = model.chromaNoise = 0;
        return model;
    }
};

TEST_F(MeasuringPages, BrightnessMeasuresShadowsThenWhite) {
    currentPage = PAGE_BRIGHTNESS;
    // Setting currentPage and calling RunCurrentPage runs the page directly. A return of 0 means
    // it finished, while the give-up tests expect 1.
    ASSERT_EQ(0, RunCurrentPage());
    // Nine shadow patches step by 8 from 0 to 64, then full white: ten patches, one per
    // brightnessY entry.
    std::vector<std::string> expected = {"0 0 0",    "8 8 8",      "16 16 16", "24 24 24",
                                         "32 32 32", "40 40 40",   "48 48 48", "56 56 56",
                                         "64 64 64", "255 255 255"};
    EXPECT_EQ(expected, PatchesShown());
    const double* y = CalibrationRecord.brightnessY;
    // Starting at k = 1 and comparing with k - 1 requires every step to read strictly brighter
    // than the one before.
    for (int k = 1; k < BRIGHTNESS_PATCH_COUNT; ++k)
        EXPECT_GT(y[k], y[k - 1]) << k;
    // y[9] is the white reading, which the default monitor puts within 3 of 120 nits.
    EXPECT_NEAR(120, y[9], 3);
    EXPECT_EQ(1, HostControls.brightnessVisible);
    EXPECT_EQ(1, HostControls.tryAgainEnabled);
    EXPECT_EQ(1, cursorShown);
    EXPECT_TRUE(AdapterHolds(LinearRamp));
}

TEST_F(MeasuringPages, BrightnessReportsWhiteWithTwoDecimals) {
    MonitorModel model = ExactMonitor();
    // 85.456 must appear rounded to two decimals, as 85.46.
    model.whiteLuminance = 85.456;
    UseMonitor(model);
    // The attach page is reached again after UseMonitor, as in the other per-monitor tests, before
    // the page runs.
    GoToAttachPage();
    currentPage = PAGE_BRIGHTNESS;
    ASSERT_EQ(0, RunCurrentPage());
    EXPECT_NE(nullptr,
              std::strstr(HostControls.instructions, "Measured white luminance: 85.46 nits"))
        << HostControls.instructions;
}

TEST_F(MeasuringPages, SkippedPagesMeasureNothing) {
    // With these settings, the advance from the attach page is expected to pass both measuring
    // pages without showing their titles.
    SetSettings(0, 0);
    // These sentinel values would be overwritten by any stored measurement, so finding them
    // unchanged shows nothing was recorded.
    CalibrationRecord.brightnessY[3] = 7.5;
    CalibrationRecord.readings[2].x = 0.25;
    int readings = SimToolkitState.readingCalls;
    currentPage = PAGE_ATTACH_CALIBRATOR;
    CancelReadingsFrom(readings + 1); // page 7 gives up at once
    EXPECT_EQ(0, AdvancePage());
    // Exactly one reading is taken: the cancelled one that ends the next page.
    EXPECT_EQ(readings + 1, SimToolkitState.readingCalls);
    EXPECT_EQ(7.5, CalibrationRecord.brightnessY[3]);
    EXPECT_EQ(0.25, CalibrationRecord.readings[2].x);
    EXPECT_EQ(0, CountHostUiLog("SetPageTitle Set Brightness Control"));
    EXPECT_EQ(0, CountHostUiLog("SetPageTitle Set Color Controls"));
}

TEST_F(MeasuringPages, GivingUpEndsPageWithoutItsWindow) {
    struct {
        int page, failingReading;
    } cases[] = {{PAGE_BRIGHTNESS, 4}, {PAGE_BRIGHTNESS, 10}, {PAGE_COLOR_CONTROLS, 3}};
    for (auto& c : cases) {
        SetUp();
        // The counter is read after SetUp, so failingReading counts only this page's readings.
        CancelReadingsFrom(SimToolkitState.readingCalls + c.failingReading);
        currentPage = c.page;
        EXPECT_EQ(1, RunCurrentPage());
        // A sum of 0 means neither the brightness window nor the gauge was left showing.
        EXPECT_EQ(0, HostControls.brightnessVisible + HostControls.gaugeVisible);
        EXPECT_EQ(0, HostControls.tryAgainEnabled);
        EXPECT_EQ(1, cursorShown);
        EXPECT_EQ(1, HostControls.nextEnabled);
    }
}

TEST_F(MeasuringPages, ColorControlsGaugesForReferencePrimaries) {
    struct {
        int whitePoint, gamma;
        int gauges[3];
        const char* target;
    } cases[] = {
        {WHITE_POINT_D50, 0, {0, 22, 51}, "Target D50 white point: x = 0.346, y = 0.359"},
        {WHITE_POINT_D65, 0, {0, 0, 0}, "Target D65 white point: x = 0.313, y = 0.329"},
        {WHITE_POINT_D75, 0, {23, 15, 0}, "Target D75 white point: x = 0.299, y = 0.315"},
    };
    for (auto& c : cases) {
        SetUp();
        UseMonitor(ExactMonitor());
        GoToAttachPage();
        CalibrationSettings.whitePointIndex = c.whitePoint;
        // Both the stored index and the derived targets are set, so the page and the target text
        // agree.
        SetTargetsFromIndexes(c.whitePoint, c.gamma);
        currentPage = PAGE_COLOR_CONTROLS;
        // The log is cleared after the setup calls, so PatchesShown lists only this page's
        // patches.
        ClearHostUiLog();
        ASSERT_EQ(0, RunCurrentPage());
        // Five patches: white, red, green, blue, then white again.
        std::vector<std::string> expected = {"255 255 255", "255 0 0", "0 255 0", "0 0 255",
                                             "255 255 255"};
        EXPECT_EQ(expected, PatchesShown());
        EXPECT_EQ(1, HostControls.gaugePointersShown);
        EXPECT_EQ(c.gauges[0], HostControls.gaugeRed) << c.whitePoint;
        EXPECT_EQ(c.gauges[1], HostControls.gaugeGreen) << c.whitePoint;
        EXPECT_EQ(c.gauges[2], HostControls.gaugeBlue) << c.whitePoint;
        EXPECT_NE(nullptr, std::strstr(HostControls.instructions, c.target));
        EXPECT_NE(nullptr, std::strstr(HostControls.instructions,
                                       "Measured white point: x = 0.313, y = 0.329"));
        EXPECT_EQ(1, HostControls.gaugeVisible);
        EXPECT_EQ(1, HostControls.tryAgainEnabled);
    }
}

// Colours that cannot be a monitor's are refused with a message that asks
// the user to try again: reached by Try Again the page keeps that button
// enabled, reached by Next the wizard falls back to the attach page.
TEST_F(MeasuringPages, ColorControlsRefuseUnusableColours) {
    const struct {
        const char* text;
        double x, y;
    } cases[] = {
        {"Measuring color 1 of 4...", 0, 0},       // white without chromaticity
        {"Measuring color 3 of 4...", 0.64, 0.33}, // green read as red
        {"Measuring color 4 of 4...", 0.15, 0},    // blue with y = 0
    };
    for (const auto& c : cases) {
        SetUp();
        currentPage = PAGE_COLOR_CONTROLS;
        // A clean first run leaves the page in place; the scripted colour then applies only to the
        // second run.
        ASSERT_EQ(0, RunCurrentPage());
        ScriptChromaticity(c.text, c.x, c.y);
        // The -1 sentinel shows that a refused run never writes the gauges.
        HostControls.gaugeRed = -1;
        ClearHostUiLog();
        EXPECT_EQ(1, RunCurrentPage()) << c.text; // Try Again
        EXPECT_EQ(1, CountHostUiLog("ShowErrorMessage The measured colors cannot be those"));
        EXPECT_EQ(PAGE_COLOR_CONTROLS, currentPage);
        EXPECT_EQ(1, HostControls.tryAgainEnabled) << c.text;
        EXPECT_EQ(1, HostControls.nextEnabled);
        EXPECT_EQ(0, HostControls.gaugeVisible);
        EXPECT_EQ(-1, HostControls.gaugeRed);
        EXPECT_EQ(1, cursorShown);
        // Next from the brightness page enters colour controls again, and this time the refusal
        // sends the wizard back to the attach page.
        currentPage = PAGE_BRIGHTNESS;
        EXPECT_EQ(0, AdvancePage()) << c.text;
        EXPECT_EQ(PAGE_ATTACH_CALIBRATOR, currentPage);
        EXPECT_EQ(0, HostControls.tryAgainEnabled);
    }
}

// A NaN colour is read again after the retry box where the page uses the
// colour, and taken as it is where the page uses the luminance alone, black
// included. On a monitor without noise the page then ends as without it.
TEST_F(MeasuringPages, NanColourIsReadAgainOnlyWhereThePageUsesIt) {
    const struct {
        int page;
        const char* text;
        int retried;
    } cases[] = {
        {PAGE_BRIGHTNESS, "Measuring shadow detail: 1 of 9 ...", 0}, // black
        {PAGE_BRIGHTNESS, "Measuring shadow detail: 5 of 9 ...", 0},
        {PAGE_BRIGHTNESS, "Measuring white ...", 0},
        {PAGE_COLOR_CONTROLS, "Measuring color 1 of 4...", 1}, // white
        {PAGE_COLOR_CONTROLS, "Measuring color 3 of 4...", 1}, // green
    };
    for (const auto& c : cases) {
        SetUp();
        UseMonitor(ExactMonitor());
        GoToAttachPage();
        currentPage = c.page;
        ASSERT_EQ(0, RunCurrentPage()) << c.text;
        // The clean run's advice and reading count are the yardstick for the spoiled run.
        const std::string cleanAdvice = HostControls.instructions;
        const int cleanReadings = SimToolkitState.readingCalls;
        ClearHostUiLog();
        SpoilColourOnce(c.text, 0);
        // A single OK answer is queued for the retry box. Where the page never asks, the answer
        // stays pending.
        QueueBoxAnswers("O");
        ASSERT_EQ(0, RunCurrentPage()) << c.text << HostUiLogText(); // Try Again
        EXPECT_EQ(c.retried, CountHostUiLog("AskRetry Error reading monitor data. Click OK to "
                                            "retry or Cancel to exit"))
            << c.text;
        EXPECT_EQ(c.retried, CountHostUiLog("AskRetry")) << c.text;
        EXPECT_EQ(1 - c.retried, PendingBoxAnswers()) << c.text;
        EXPECT_EQ(0, CountHostUiLog("ShowErrorMessage")) << c.text;
        // The reading counter is cumulative, so two equal runs double it and each retry adds one
        // more reading.
        EXPECT_EQ(2 * cleanReadings + c.retried, SimToolkitState.readingCalls) << c.text;
        EXPECT_EQ(cleanAdvice, HostControls.instructions) << c.text;
        EXPECT_EQ(1, HostControls.brightnessVisible + HostControls.gaugeVisible) << c.text;
    }
}

} // namespace
