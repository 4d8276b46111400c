// Check Calibration through its pages on the host: a calibration of the
// scenarios' virtual LCD saved as the wizard saves it, then checked on the
// same monitor (it holds, and the history has both lines) and on the monitor
// aged by 15 % and turned yellow (recalibrate, for the white and its light);
// a check given up at the connection writes nothing and ends; a profile that
// is not recorded, missing or unreadable is named in an "Error" box.
#include "check/check_pages.h"

#include "check/history_file_host.h"
#include "tests/profile/profile_fixtures.h"
#include "tests/profile/save_platform_fake.h"
#include "tests/wizard/wizard_run_fixture.h"
#include "text/text_utils.h"

#include <cstdio>

namespace {

const char kMonitors[] = PRISMOTH_SOURCE_DIR "/tests/e2e/";

struct CheckRun : WizardRun {
    void SetUp() override {
        UseCheckPages(0);
        WizardRun::SetUp();
        SetSettings(0, 0);
        ResetFakeSaveSystem();
        CopyTextLimited(testing::TempDir().c_str(), HostHistoryFolder, HISTORY_PATH_SIZE - 1);
        profilePath = TestFilePath("checked.icm");
        ASSERT_EQ(0, UseMonitorFile("fast_lcd.txt"));
    }

    static int UseMonitorFile(const char* name) {
        CloseColorimeter();
        ResetSimToolkit();
        return LoadVirtualMonitorFile((std::string(kMonitors) + name).c_str());
    }

    std::string HistoryPath() {
        char path[HISTORY_PATH_SIZE];
        HistoryFilePath(profilePath.c_str(), path, sizeof path);
        return path;
    }

    // The calibration run, and Save Profile as the wizard does it: the file,
    // the registry's record, the history's first line.
    void CalibrateAndSave() {
        std::remove(HistoryPath().c_str());
        GoToAttachPage();
        AdvancePage();
        ASSERT_EQ(PAGE_CALIBRATION, currentPage) << HostUiLogText();
        WriteWholeFile(profilePath, BuildProfileBytes());
        FakeSaveSystem.storedPaths.push_back(profilePath);
        ASSERT_EQ(0, RecordCalibrationInHistory());
    }

    // The check as its window opens: the profile read, its table loaded.
    void StartCheck() {
        ClearHostUiLog();
        ASSERT_EQ(0, PrepareCheck()) << HostUiLogText();
        LoadAdapterRamp(&Check.table);
        UseCheckPages(1);
        RunCurrentPage();
    }

    // Next on the first page and on "Attach": the connection, then the chart.
    void RunCheck() {
        StartCheck();
        AdvancePage();
        ASSERT_EQ(CHECK_PAGE_ATTACH, currentPage) << HostUiLogText();
        AdvancePage();
    }

    std::string profilePath;
};

TEST_F(CheckRun, ACheckRightAfterTheCalibrationHolds) {
    CalibrateAndSave();
    const int readingsBefore = SimToolkitState.readingCalls;
    RunCheck();
    ASSERT_EQ(CHECK_PAGE_RESULTS, currentPage) << HostUiLogText();
    EXPECT_EQ(CHECK_PATCH_COUNT, SimToolkitState.readingCalls - readingsBefore);
    EXPECT_EQ(0, Check.summary.reasons);
    EXPECT_LT(Check.summary.averageDeltaE, 1.5);
    EXPECT_NEAR(100, Check.summary.luminancePercent, 0.5);
    EXPECT_LT(Check.summary.whiteDeltaE, 0.5);
    EXPECT_EQ(1, HostControls.checkResultsVisible);
    EXPECT_STREQ("Check Results", HostControls.pageTitle);
    EXPECT_NE(nullptr, std::strstr(HostControls.instructions, "The calibration holds"));
    const std::string history = ReadWholeFile(HistoryPath());
    EXPECT_EQ(0u, history.find(HistoryHeader));
    EXPECT_NE(std::string::npos, history.find("\r\ncalibrated\t"));
    EXPECT_NE(std::string::npos, history.find("\r\nchecked\t"));
    EXPECT_NE(std::string::npos, history.find("\tholds\r\n"));
    EXPECT_TRUE(AdapterHolds(Check.table));
}

TEST_F(CheckRun, TheAgedMonitorIsToldToRecalibrateForItsWhite) {
    CalibrateAndSave();
    ASSERT_EQ(0, UseMonitorFile("fast_lcd_aged.txt"));
    RunCheck();
    ASSERT_EQ(CHECK_PAGE_RESULTS, currentPage) << HostUiLogText();
    EXPECT_TRUE(Check.summary.reasons & REASON_WHITE_MOVED);
    EXPECT_TRUE(Check.summary.reasons & REASON_LUMINANCE_DROPPED);
    EXPECT_NEAR(85, Check.summary.luminancePercent, 0.5);
    EXPECT_NE(nullptr, std::strstr(HostControls.instructions, "Recalibrate:"));
    EXPECT_NE(nullptr, std::strstr(HostControls.instructions, "the white has moved by dE2000"));
    EXPECT_EQ(1, Check.history.checkCount); // this check, since the calibration
    EXPECT_NE(std::string::npos, ReadWholeFile(HistoryPath()).find("\trecalibrate\r\n"));
}

TEST_F(CheckRun, GivingUpAtTheConnectionEndsTheCheckWithNothingWritten) {
    CalibrateAndSave();
    const std::string history = ReadWholeFile(HistoryPath());
    SimFailures.failingOpens = 1000000;
    QueueBoxAnswers("C");
    CloseColorimeter();
    StartCheck();
    AdvancePage();
    EXPECT_EQ(1, HostControls.ended) << HostUiLogText();
    EXPECT_EQ(0, Check.measured);
    EXPECT_EQ(history, ReadWholeFile(HistoryPath()));
}

TEST_F(CheckRun, NamesWhatIsWrongWithTheRecordedProfile) {
    EXPECT_EQ(1, PrepareCheck());
    EXPECT_NE(std::string::npos,
              HostUiLogText().find("ShowErrorMessage No calibrated monitor profile is recorded."));
    FakeSaveSystem.storedPaths.push_back(profilePath + ".gone");
    ClearHostUiLog();
    EXPECT_EQ(1, PrepareCheck());
    EXPECT_NE(std::string::npos,
              HostUiLogText().find("Cannot find the monitor profile: " + profilePath + ".gone"));
    WriteWholeFile(profilePath, std::vector<unsigned char>(100, 7));
    FakeSaveSystem.storedPaths.push_back(profilePath);
    ClearHostUiLog();
    EXPECT_EQ(1, PrepareCheck());
    EXPECT_NE(std::string::npos,
              HostUiLogText().find("Cannot read the calibration in the monitor profile: "));
}

// A profile made before its history: drift is measured from its media white,
// and the day's luminance is unknown, so the dimmer monitor gives no reason
// of light.
TEST_F(CheckRun, AProfileWithoutHistoryIsComparedWithItsMediaWhite) {
    CalibrateAndSave();
    std::remove(HistoryPath().c_str());
    ASSERT_EQ(0, UseMonitorFile("fast_lcd_aged.txt"));
    RunCheck();
    EXPECT_EQ(0, Check.summary.luminanceKnown);
    EXPECT_EQ(0, Check.summary.reasons & REASON_LUMINANCE_DROPPED);
    EXPECT_TRUE(Check.summary.reasons & REASON_WHITE_MOVED);
    EXPECT_NE(nullptr, std::strstr(HostControls.instructions, "that day's luminance is unknown"));
}

} // namespace
