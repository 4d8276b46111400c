// The host seams other tests rely on: cursor counting, boxes over a hidden
// cursor, scripted answers, the target colour reaching the virtual screen,
// page control resets, and the adapter's 8-bit ramp precision.
#include "common/ui_operations.h"
#include "engine/adapter_ramp.h"
#include "sim/virtual_screen.h"
#include "tests/support/host_ui.h"

#include <gtest/gtest.h>

// ResetPageControls decides from this value whether Prev is enabled; the page-control test sets it
// for each page and puts it back to 1 so that later cases start on the first page.
int currentPage = 1; // the page controller's, which this program does not link

namespace {

struct HostPlatform : ::testing::Test {
    // Both resets run before every case, so each one starts with Next, Help and Exit enabled, the
    // cursor shown, an empty log and script, and a virtual screen whose ramp the adapter tests
    // depend on.
    void SetUp() override {
        ResetHostUi();
        ResetVirtualScreen();
    }
};

// Trace: two BeginMeasuring calls take the system counter only to -1, because the second call
// finds the cursor already hidden. EndMeasuring brings it back to 0, and an extra ShowMouseCursor
// leaves the recorded range at -1 to 0. The four buttons go from 0 enabled to all 4.
TEST_F(HostPlatform, CursorIsHiddenAndShownOnceAcrossRepeatedCalls) {
    BeginMeasuring();
    BeginMeasuring();
    EXPECT_EQ(0, cursorShown);
    EXPECT_EQ(-1, HostControls.systemCursorCounter);
    EXPECT_EQ(0, HostControls.prevEnabled + HostControls.nextEnabled + HostControls.helpEnabled +
                     HostControls.exitEnabled);
    EndMeasuring();
    EXPECT_EQ(1, cursorShown);
    EXPECT_EQ(0, HostControls.systemCursorCounter);
    ShowMouseCursor();
    EXPECT_EQ(-1, HostControls.lowestCursorCounter);
    EXPECT_EQ(0, HostControls.highestCursorCounter);
    EXPECT_EQ(4, HostControls.prevEnabled + HostControls.nextEnabled + HostControls.helpEnabled +
                     HostControls.exitEnabled);
}

// boxesWithCursorHidden stays 0, so every box shows the cursor while it is open and hides it again
// afterwards. Once the boxes close, the counter is back at -1 and cursorShown is back at 0.
TEST_F(HostPlatform, EveryBoxShowsTheCursorForItsDuration) {
    BeginMeasuring();
    ShowErrorMessage("Error setting gamma lookup tables");
    QueueBoxAnswers("C");
    EXPECT_EQ(1, AskWarning("careful"));
    EXPECT_EQ(0, HostControls.boxesWithCursorHidden);
    EXPECT_EQ(0, cursorShown);
    EXPECT_EQ(-1, HostControls.systemCursorCounter);
    EXPECT_EQ(0, AskRetry("retry?"));
    EXPECT_EQ(0, HostControls.boxesWithCursorHidden);
    EXPECT_EQ(0, cursorShown);
    EXPECT_GE(FindHostUiLog("ShowErrorMessage Error setting gamma lookup tables"), 0);
}

// "OCO" is used up in order as 0, 1, 0, and the fourth box finds the queue empty and gets OK (0).
// The prefix ends in a space, so only the three AskRetry lines are counted.
TEST_F(HostPlatform, ScriptedAnswersComeInOrderThenOk) {
    QueueBoxAnswers("OCO");
    const int answers[] = {AskRetry("a"), AskWarning("b"), AskRetry("c"), AskRetry("d")};
    EXPECT_EQ(0, answers[0]);
    EXPECT_EQ(1, answers[1]);
    EXPECT_EQ(0, answers[2]);
    EXPECT_EQ(0, answers[3]);
    EXPECT_EQ(0, PendingBoxAnswers());
    EXPECT_EQ(3, CountHostUiLog("AskRetry "));
}

// NextBoxAnswer aborts once HOST_DEFAULT_ANSWER_LIMIT default answers have been given, and the
// death test matches the start of its stderr message.
TEST_F(HostPlatform, EndlessUnscriptedBoxesStopTheProgram) {
    EXPECT_DEATH(
        {
            for (;;)
                AskRetry("again");
        },
        "unscripted message boxes");
}

// 300 & 255 = 44 and -1 & 255 = 255, so the screen holds 44, 255, 255. The log line keeps the
// arguments exactly as they were passed.
TEST_F(HostPlatform, TargetColorKeepsLowEightBits) {
    SetTargetColor(300, 255, -1);
    EXPECT_EQ(44, VirtualScreen.red);
    EXPECT_EQ(255, VirtualScreen.green);
    EXPECT_EQ(255, VirtualScreen.blue);
    EXPECT_STREQ("SetTargetColor 300 255 -1", HostUiLogLine(0));
}

TEST_F(HostPlatform, ResetPageControlsHidesAllButTitleAndText) {
    // Every optional control is shown first, so the reset has to hide each one.
    ShowSetupForm();
    ShowSaveButtons();
    ShowTargetWindow();
    ShowGaugeWindow();
    ShowResultsWindow();
    ShowBrightnessWindow();
    EnableTryAgain();
    SetInstructions("text");
    // On page 1 Prev stays disabled, and on pages 2 and 8 it is enabled. Next is enabled on every
    // page.
    for (int page : {1, 2, 8}) {
        currentPage = page;
        ResetPageControls();
        EXPECT_EQ(page > 1, HostControls.prevEnabled);
        EXPECT_EQ(1, HostControls.nextEnabled);
        EXPECT_EQ(0, HostControls.setupFormVisible + HostControls.saveButtonsVisible +
                         HostControls.targetVisible + HostControls.gaugeVisible +
                         HostControls.resultsVisible + HostControls.brightnessVisible +
                         HostControls.tryAgainEnabled);
    }
    currentPage = 1;
    // The reset leaves the title set by ShowSetupForm and the instructions as they were.
    EXPECT_STREQ("Setup", HostControls.pageTitle);
    EXPECT_STREQ("text", HostControls.instructions);
}

// Each entry comes back as its high byte times 257. Examples: red at i=1 is 511, which has high
// byte 1 and reads back as 257. Blue at i=1 is 65279, which has high byte 254 and reads back as
// 257*254.
TEST_F(HostPlatform, LoadedRampKeepsEightBitsAndSaveReadsItBack) {
    GammaRamp ramp;
    for (int i = 0; i < 256; ++i) {
        ramp.red[i] = static_cast<unsigned short>(256 * i + 255);
        ramp.green[i] = static_cast<unsigned short>(256 * i);
        ramp.blue[i] = static_cast<unsigned short>(65535 - 256 * i);
    }
    ASSERT_EQ(0, LoadAdapterRamp(&ramp));
    GammaRamp back;
    ASSERT_EQ(0, SaveAdapterRamp(&back));
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(257 * i, back.red[i]);
        EXPECT_EQ(257 * i, back.green[i]);
        EXPECT_EQ(257 * (255 - i), back.blue[i]);
    }
}

// When the ramp is unsupported, both calls return 1 and change nothing. The screen's ramp keeps
// 65535 and the caller's zeroed ramp stays zero.
TEST_F(HostPlatform, UnsupportedAdapterRefusesBothWays) {
    VirtualScreen.rampSupported = 0;
    GammaRamp ramp = {};
    EXPECT_EQ(1, LoadAdapterRamp(&ramp));
    EXPECT_EQ(1, SaveAdapterRamp(&ramp));
    EXPECT_EQ(65535, VirtualScreen.ramp.red[255]); // untouched
    EXPECT_EQ(0, ramp.red[255]);
}

} // namespace
