// The keeper's reminder on the host, where the history and the profile's
// clock are the tests' own: the kept profile, made on 2026-09-01 and perhaps
// checked since, is due for a check once its last check or its calibration is
// over 90 days old; the description is cut first to keep the tooltip within
// 63 characters.
#include "loader/keeper.h"

#include "check/check_history.h"
#include "check/history_file_host.h"
#include "engine/lookup_tables.h"
#include "loader/loader_startup.h"
#include "loader/loader_state.h"
#include "profile/output_file_host.h"
#include "tests/loader/fake_keeper_platform.h"
#include "tests/loader/fake_loader_platform.h"
#include "tests/profile/profile_fixtures.h"
#include "text/text_utils.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// One case: the date of the only recorded check, the clock's date and the tooltip expected then.
struct ReminderCase {
    const char* checkedOn; // null: never checked
    const char* today;
    const char* tip;
};

// Names each case in gtest's output by its dates.
void PrintTo(const ReminderCase& test, std::ostream* out) {
    *out << (test.checkedOn ? test.checkedOn : "never") << " to " << test.today;
}

class KeeperReminder : public testing::TestWithParam<ReminderCase> {
  protected:
    void SetUp() override {
        // History files go to gtest's temporary folder, so no real history is read or written.
        CopyTextLimited(testing::TempDir().c_str(), HostHistoryFolder, HISTORY_PATH_SIZE - 1);
        MakeLinearRamp(&FlatRamp);
        SetKnownCalibration();
        // Set before the profile is built so that its creation stamp reads 2026-09-01 09:00:00,
        // the date the reminder counts from when nothing was checked.
        OutputSimulation.dateStamp = 20260901;
        OutputSimulation.timeStamp = 90000;
        const std::string path = TestFilePath("reminded.icm");
        WriteWholeFile(path, BuildProfileBytes());
        // Cleared once the profile is written, so the stamps serve only that one file.
        OutputSimulation = {0, -1, 0, 0};
        CopyTextLimited(path.c_str(), LoaderProfilePath, LOADER_PATH_SIZE - 1);
        CopyTextLimited("Test panel of the design office, second floor", LoaderDescription,
                        PROFILE_DESCRIPTION_LIMIT);
        CalibratedRamp = CorrectionRamp;
        // The adapter holds the calibration, so the keeper starts with it loaded.
        ResetFakeKeeperSystem(CorrectionRamp);
        StartKeeping(0, 0, nullptr, 0);
        // The history file is removed so each case begins with no check recorded, and TearDown
        // removes whatever a case appended.
        ASSERT_EQ(0, HistoryFilePath(LoaderProfilePath, historyPath, sizeof historyPath));
        std::remove(historyPath);
    }
    void TearDown() override { std::remove(historyPath); }

    // Writes one check on the given date, for a profile whose created stamp matches the one
    // written in SetUp, with the D65 white point as both target and measurement.
    void Checked(const char* date) {
        HistoryLine line = {};
        line.event = HISTORY_CHECKED;
        CopyTextLimited(date, line.date, HISTORY_DATE_SIZE - 1);
        CopyTextLimited("10:00:00", line.time, HISTORY_TIME_SIZE - 1);
        CopyTextLimited("2026-09-01 09:00:00", line.created, PROFILE_STAMP_SIZE - 1);
        line.targetX = line.whiteX = 0.3127;
        line.targetY = line.whiteY = 0.329;
        line.whiteLuminance = 120;
        char text[HISTORY_LINE_SIZE];
        FormatHistoryLine(&line, text, sizeof text);
        ASSERT_EQ(0, AppendHistoryLine(LoaderProfilePath, text));
    }

    std::string Tip() {
        // One more than the limit for the terminator.
        char tip[KEEPER_TIP_LIMIT + 1];
        FormatKeeperTip(&Keeper, LoaderDescription, tip, sizeof tip);
        return tip;
    }

    char historyPath[HISTORY_PATH_SIZE];
};

TEST_P(KeeperReminder, SaysWhenTheCalibrationIsDueForACheck) {
    if (GetParam().checkedOn) Checked(GetParam().checkedOn);
    // The reminder reads today through ReadClockDate, so the date is set before the refresh.
    fakeKeeperSystem.clockDate = GetParam().today;
    RefreshKeeperReminder();
    EXPECT_EQ(GetParam().tip, Tip());
    EXPECT_LE(static_cast<int>(Tip().size()), KEEPER_TIP_LIMIT);
}

// From 2026-09-10, 2026-12-13 is 20 + 31 + 30 + 13 = 94 days, over 90, so the check is due;
// 2026-12-09 is exactly 90 days, so it is not yet due; never checked, the count runs from
// 2026-09-01, giving 103 days.
INSTANTIATE_TEST_SUITE_P(
    Days, KeeperReminder,
    testing::Values(
        ReminderCase{"2026-09-10", "2026-12-13",
                     "Velloran: last checked 94 days ago - Test panel of the desig..."},
        ReminderCase{"2026-09-10", "2026-12-09",
                     "Velloran: calibration loaded - Test panel of the design offi..."},
        ReminderCase{nullptr, "2026-12-13",
                     "Velloran: calibrated 103 days ago - Test panel of the design..."}));

} // namespace
