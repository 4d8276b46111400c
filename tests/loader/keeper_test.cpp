// The keeper's decisions on an emulated adapter: nothing while it holds the
// calibration, a reload after a reset to the identity, another program's table
// left alone, standing down while the wizard or a loader window is open, the
// table the wizard leaves taken when it ends, the back-off after failed loads,
// the user's load, and what the icon says.
#include "loader/keeper.h"

#include "engine/lookup_tables.h"
#include "loader/loader_startup.h"
#include "loader/loader_state.h"
#include "profile/icc_profile.h"
#include "tests/loader/fake_keeper_platform.h"
#include "tests/loader/fake_loader_platform.h"
#include "tests/profile/profile_fixtures.h"
#include "text/text_utils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

const char kDescription[] = "Office LCD";
const char kOldPath[] = "C:\\old.icm";

GammaRamp GammaTable(double gamma) {
    GammaRamp ramp;
    for (int k = 0; k < 768; ++k)
        *RampEntry(&ramp, k) =
            static_cast<unsigned short>(std::lround(65535 * std::pow((k % 256) / 255.0, gamma)));
    return ramp;
}

GammaRamp Calibration() {
    GammaRamp ramp = GammaTable(1 / 1.1);
    for (int i = 0; i < 256; ++i)
        ramp.blue[i] = static_cast<unsigned short>(ramp.blue[i] * 9 / 10);
    return ramp;
}

// The identity with blue cut to 70 %, as a night-light tool sets it.
GammaRamp WarmTable() {
    GammaRamp ramp = GammaTable(1);
    for (int i = 0; i < 256; ++i)
        ramp.blue[i] = static_cast<unsigned short>(ramp.blue[i] * 7 / 10);
    return ramp;
}

int SameTable(const GammaRamp& a, const GammaRamp& b) {
    return memcmp(&a, &b, sizeof a) == 0;
}

class KeeperTest : public testing::Test {
  protected:
    void SetUp() override {
        MakeLinearRamp(&FlatRamp);
        calibration = Calibration();
        CalibratedRamp = calibration;
        CopyTextLimited(kDescription, LoaderDescription, LOADER_DESCRIPTION_LIMIT);
        CopyTextLimited(kOldPath, LoaderProfilePath, LOADER_PATH_SIZE - 1);
        fakeLoaderSystem = FakeLoaderSystem();
        ResetFakeKeeperSystem(AdapterCopy(calibration, 8));
        StartKeeping(0, 0);
    }

    std::string Tip() {
        char tip[KEEPER_TIP_LIMIT + 1];
        FormatKeeperTip(&Keeper, LoaderDescription, tip, sizeof tip);
        return tip;
    }

    // The wizard opens and loads the identity, as it does at its start (a
    // check sees it), and ends leaving left in the adapter.
    void EndWizardLeaving(const GammaRamp& left) {
        fakeKeeperSystem.wizardOpen = 1;
        fakeKeeperSystem.adapter = GammaTable(1);
        RunKeeperCheck(2000);
        fakeKeeperSystem.adapter = left;
        fakeKeeperSystem.wizardOpen = 0;
        RunKeeperCheck(4000);
    }

    // A profile of the known calibration, saved where the registry points.
    GammaRamp SaveProfileOfKnownCalibration() {
        SetKnownCalibration();
        const std::string path = TestFilePath("keeper.icm");
        WriteWholeFile(path, BuildProfileBytes());
        fakeLoaderSystem.storedPath = path;
        return CorrectionRamp;
    }

    GammaRamp calibration;
};

struct DecisionCase {
    const char* name;
    GammaRamp readBack;
    int ownerOpen;
    KeeperAction action;
};

void PrintTo(const DecisionCase& test, std::ostream* out) {
    *out << test.name;
}

class KeeperDecision : public testing::TestWithParam<DecisionCase> {};

TEST_P(KeeperDecision, FollowsTheTableReadBack) {
    MakeLinearRamp(&FlatRamp);
    const GammaRamp calibration = Calibration();
    EXPECT_EQ(GetParam().action,
              DecideKeeperAction(&GetParam().readBack, &calibration, GetParam().ownerOpen));
}

INSTANTIATE_TEST_SUITE_P(
    Tables, KeeperDecision,
    testing::Values(
        DecisionCase{"the calibration", AdapterCopy(Calibration(), 8), 0, KEEPER_NOTHING},
        DecisionCase{"a 6-bit copy of it", AdapterCopy(Calibration(), 6), 0, KEEPER_NOTHING},
        DecisionCase{"the identity", GammaTable(1), 0, KEEPER_RELOAD},
        DecisionCase{"a 6-bit identity", AdapterCopy(GammaTable(1), 6), 0, KEEPER_RELOAD},
        DecisionCase{"a game's gamma 0.8", GammaTable(0.8), 0, KEEPER_LEAVE},
        DecisionCase{"a night light's warm table", WarmTable(), 0, KEEPER_LEAVE},
        DecisionCase{"the identity with the wizard open", GammaTable(1), 1, KEEPER_STAND_DOWN},
        DecisionCase{"the calibration with a loader window open", AdapterCopy(Calibration(), 8), 1,
                     KEEPER_STAND_DOWN}));

TEST_F(KeeperTest, DoesNothingWhileTheAdapterHoldsTheCalibration) {
    EXPECT_EQ(0, RunKeeperCheck(2000));
    EXPECT_EQ(0, fakeKeeperSystem.loads);
    EXPECT_EQ("Velloran: calibration loaded - Office LCD", Tip());
}

// Looking up windows is most of an idle check's cost: none while the
// calibration is held, unless a wizard seen open has not yet been seen to end.
TEST_F(KeeperTest, LooksForOwnersOnlyWhenTheTableIsNotTheCalibration) {
    RunKeeperCheck(2000);
    EXPECT_EQ(0, fakeKeeperSystem.windowLookups);
    fakeKeeperSystem.adapter = GammaTable(0.8);
    RunKeeperCheck(4000);
    EXPECT_EQ(2, fakeKeeperSystem.windowLookups);
    fakeKeeperSystem.adapter = GammaTable(1);
    fakeKeeperSystem.wizardOpen = 1;
    RunKeeperCheck(6000);
    // The wizard ends leaving the calibration it found: seen, and forgotten.
    fakeKeeperSystem.adapter = AdapterCopy(calibration, 8);
    fakeKeeperSystem.wizardOpen = 0;
    const int before = fakeKeeperSystem.windowLookups;
    RunKeeperCheck(8000);
    EXPECT_EQ(before + 2, fakeKeeperSystem.windowLookups);
    EXPECT_EQ(0, Keeper.wizardOpen);
    RunKeeperCheck(10000);
    EXPECT_EQ(before + 2, fakeKeeperSystem.windowLookups);
    EXPECT_EQ(0, fakeKeeperSystem.loads);
}

TEST_F(KeeperTest, ReloadsAfterAResetAndSaysWhen) {
    fakeKeeperSystem.adapter = GammaTable(1);
    fakeKeeperSystem.clockTime = "09:41";
    EXPECT_EQ(1, RunKeeperCheck(2000));
    EXPECT_EQ(1, fakeKeeperSystem.loads);
    EXPECT_TRUE(SameTable(AdapterCopy(calibration, 8), fakeKeeperSystem.adapter));
    EXPECT_EQ("Velloran: calibration reloaded at 09:41 after a reset", Tip());
    EXPECT_EQ(0, RunKeeperCheck(4000));
    EXPECT_EQ(1, fakeKeeperSystem.loads);
}

TEST_F(KeeperTest, ReloadsOnASixBitAdapterOnceOnly) {
    fakeKeeperSystem.keptBits = 6;
    fakeKeeperSystem.adapter = AdapterCopy(GammaTable(1), 6);
    RunKeeperCheck(2000);
    RunKeeperCheck(4000);
    EXPECT_EQ(1, fakeKeeperSystem.loads);
    EXPECT_EQ(KEEPER_RELOADED, Keeper.status);
}

TEST_F(KeeperTest, LeavesAnotherProgramsTableUntilItReturnsToTheIdentity) {
    fakeKeeperSystem.adapter = GammaTable(0.8);
    EXPECT_EQ(1, RunKeeperCheck(2000));
    RunKeeperCheck(4000);
    EXPECT_EQ(0, fakeKeeperSystem.loads);
    EXPECT_EQ("Velloran: another program's table is in use", Tip());
    fakeKeeperSystem.adapter = GammaTable(1);
    RunKeeperCheck(6000);
    EXPECT_EQ(1, fakeKeeperSystem.loads);
    EXPECT_EQ(KEEPER_RELOADED, Keeper.status);
}

TEST_F(KeeperTest, StandsDownWhileTheWizardOrALoaderWindowIsOpen) {
    fakeKeeperSystem.adapter = GammaTable(1);
    fakeKeeperSystem.loaderWindowOpen = 1;
    RunKeeperCheck(2000);
    EXPECT_EQ("Velloran: paused while the calibration is changed", Tip());
    fakeKeeperSystem.loaderWindowOpen = 0;
    fakeKeeperSystem.wizardOpen = 1;
    RunKeeperCheck(4000);
    EXPECT_EQ(1, LoadCalibrationNow(5000));
    EXPECT_EQ(0, fakeKeeperSystem.loads);
    EXPECT_EQ(KEEPER_STANDING_DOWN, Keeper.status);
}

TEST_F(KeeperTest, KeepsTheSavedCalibrationTheWizardLeaves) {
    const GammaRamp saved = SaveProfileOfKnownCalibration();
    EndWizardLeaving(AdapterCopy(saved, 8));
    EXPECT_EQ(0, fakeKeeperSystem.loads);
    EXPECT_TRUE(SameTable(saved, CalibratedRamp));
    EXPECT_EQ(fakeLoaderSystem.storedPath, LoaderProfilePath);
    EXPECT_EQ("Velloran: calibration loaded - Test panel", Tip());
    fakeKeeperSystem.adapter = GammaTable(1);
    RunKeeperCheck(6000);
    EXPECT_TRUE(SameTable(AdapterCopy(saved, 8), fakeKeeperSystem.adapter));
}

TEST_F(KeeperTest, KeepsAnUnsavedCalibrationTheWizardLeaves) {
    SaveProfileOfKnownCalibration();
    const GammaRamp left = AdapterCopy(GammaTable(1 / 1.3), 8);
    EndWizardLeaving(left);
    EXPECT_EQ(0, fakeKeeperSystem.loads);
    EXPECT_TRUE(SameTable(left, CalibratedRamp));
    EXPECT_EQ("Velloran: keeping the wizard's unsaved calibration", Tip());
}

TEST_F(KeeperTest, TakesWhatTheWizardLeavesOnceALoaderWindowClosesAfterIt) {
    fakeKeeperSystem.wizardOpen = 1;
    fakeKeeperSystem.loaderWindowOpen = 1;
    fakeKeeperSystem.adapter = GammaTable(1);
    RunKeeperCheck(2000);
    const GammaRamp saved = SaveProfileOfKnownCalibration();
    fakeKeeperSystem.adapter = AdapterCopy(saved, 8);
    fakeKeeperSystem.wizardOpen = 0;
    RunKeeperCheck(4000);
    EXPECT_EQ(KEEPER_STANDING_DOWN, Keeper.status);
    fakeKeeperSystem.loaderWindowOpen = 0;
    RunKeeperCheck(6000);
    EXPECT_TRUE(SameTable(saved, CalibratedRamp));
    EXPECT_EQ(0, fakeKeeperSystem.loads);
}

TEST_F(KeeperTest, PutsItsCalibrationBackWhenTheWizardLeavesTheIdentity) {
    SaveProfileOfKnownCalibration();
    EndWizardLeaving(GammaTable(1));
    EXPECT_TRUE(SameTable(calibration, CalibratedRamp));
    EXPECT_STREQ(kOldPath, LoaderProfilePath);
    EXPECT_TRUE(SameTable(AdapterCopy(calibration, 8), fakeKeeperSystem.adapter));
}

TEST_F(KeeperTest, KeepsTheTableWhenThePathLeadsNowhereAfterTheWizard) {
    fakeLoaderSystem.storedPath = "C:\\gone.icm";
    fakeLoaderSystem.fileExists = 0;
    const GammaRamp left = AdapterCopy(GammaTable(1 / 1.3), 8);
    EndWizardLeaving(left);
    EXPECT_TRUE(SameTable(left, CalibratedRamp));
    EXPECT_STREQ(kOldPath, LoaderProfilePath);
    EXPECT_STREQ(kDescription, LoaderDescription);
    EXPECT_EQ("Velloran: profile not found, keeping the calibration", Tip());
}

// A check every 2 s for 100 s on an adapter that refuses every load: three
// tries in a row, then one each 30 s.
TEST_F(KeeperTest, BacksOffAfterThreeFailedLoads) {
    StartKeeping(1, 0);
    fakeKeeperSystem.adapter = GammaTable(1);
    fakeKeeperSystem.refusesLoads = 1;
    for (unsigned long now = 2000; now <= 100000; now += 2000)
        RunKeeperCheck(now);
    // 2 s and 4 s (the start's load was the first failure), 34 s, 64 s, 94 s.
    EXPECT_EQ(5, fakeKeeperSystem.loads);
    EXPECT_EQ("Velloran: cannot load the calibration", Tip());
}

TEST_F(KeeperTest, IgnoredLoadsCountAsFailures) {
    fakeKeeperSystem.adapter = GammaTable(1);
    fakeKeeperSystem.ignoresLoads = 1;
    for (unsigned long now = 2000; now <= 30000; now += 2000)
        RunKeeperCheck(now);
    EXPECT_EQ(3, fakeKeeperSystem.loads);
    EXPECT_EQ(KEEPER_CANNOT_LOAD, Keeper.status);
}

struct BackOffStep {
    unsigned long now;
    int mayAttempt;
    int failed; // the result recorded when an attempt is made
};

TEST(LoadBackOff, WaitsThirtySecondsAfterTheThirdFailureAcrossAClockWrap) {
    const unsigned long start = 0xFFFFFFFFul - 3000; // the tick count wraps after 49.7 days
    const BackOffStep steps[] = {
        {start, 1, 1},         {start + 2000, 1, 1},  {start + 4000, 1, 1},
        {start + 6000, 0, 0},  {start + 33999, 0, 0}, {start + 34000, 1, 1},
        {start + 36000, 0, 0}, {start + 64000, 1, 0}, {start + 66000, 1, 0},
    };
    LoadBackOff backOff = {};
    for (const BackOffStep& step : steps) {
        const unsigned long now = step.now & 0xFFFFFFFFul;
        EXPECT_EQ(step.mayAttempt, MayAttemptLoad(&backOff, now)) << step.now - start;
        if (step.mayAttempt) RecordLoadAttempt(&backOff, step.failed, now);
    }
}

TEST_F(KeeperTest, LoadsNowEvenWhenTheAdapterSeemsToHoldTheCalibration) {
    fakeKeeperSystem.adapter = AdapterCopy(calibration, 8);
    EXPECT_EQ(0, LoadCalibrationNow(2000));
    EXPECT_EQ(2, fakeKeeperSystem.loads);
    EXPECT_TRUE(SameTable(AdapterCopy(calibration, 8), fakeKeeperSystem.adapter));
    EXPECT_EQ(KEEPER_LOADED, Keeper.status);
}

TEST_F(KeeperTest, TheUsersLoadIgnoresTheBackOffAndReportsAFailure) {
    StartKeeping(1, 0);
    fakeKeeperSystem.refusesLoads = 1;
    for (unsigned long now = 2000; now <= 6000; now += 2000)
        LoadCalibrationNow(now);
    EXPECT_EQ(6, fakeKeeperSystem.loads);
    EXPECT_EQ(KEEPER_CANNOT_LOAD, Keeper.status);
}

TEST(KeeperTip, CutsALongDescriptionToFitTheIcon) {
    KeeperState state = {};
    state.status = KEEPER_LOADED;
    char tip[KEEPER_TIP_LIMIT + 1];
    FormatKeeperTip(&state, "Desk LCD, D65, gamma 2.2, calibrated in the evening light", tip,
                    sizeof tip);
    EXPECT_STREQ("Velloran: calibration loaded - Desk LCD, D65, gamma 2.2, cal...", tip);
    EXPECT_EQ(KEEPER_TIP_LIMIT, TextLength(tip));
    FormatKeeperTip(&state, "Desk LCD, D65, gamma 2.2, 80 cdm", tip, sizeof tip); // fills it
    EXPECT_STREQ("Velloran: calibration loaded - Desk LCD, D65, gamma 2.2, 80 cdm", tip);
}

} // namespace
