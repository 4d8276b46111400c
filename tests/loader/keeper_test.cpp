// The keeper's decisions on an emulated adapter: nothing while it holds the
// calibration, a reload after a reset to the identity, another program's table
// left alone, standing down while the wizard or a loader window is open, the
// table the wizard leaves taken when it ends in its order, calibrations near
// the identity, the user's pause, a program that keeps resetting the table,
// the back-off after failed loads and the events that lift it, advanced
// colour, the user's load, the icon's retries and what the icon says.
#include "loader/keeper.h"

#include "engine/lookup_tables.h"
#include "loader/keeper_shell.h"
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

// A calibration of a monitor already close to its target: the identity with
// blue cut to 98.5 %, within 4 levels of it.
GammaRamp NearIdentity() {
    GammaRamp ramp = GammaTable(1);
    for (int i = 0; i < 256; ++i)
        ramp.blue[i] = static_cast<unsigned short>(ramp.blue[i] * 985 / 1000);
    return ramp;
}

// One that differs from the identity only below what a 6-bit adapter keeps:
// blue one level lower where that leaves its top six bits alone.
GammaRamp NearIdentityBelowSixBits() {
    GammaRamp ramp = GammaTable(1);
    for (int i = 0; i < 256; ++i)
        if (i % 4 != 0) ramp.blue[i] = static_cast<unsigned short>(ramp.blue[i] - 256);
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
        CopyTextLimited(kDescription, LoaderDescription, PROFILE_DESCRIPTION_LIMIT);
        CopyTextLimited(kOldPath, LoaderProfilePath, LOADER_PATH_SIZE - 1);
        fakeLoaderSystem = FakeLoaderSystem();
        StartWith(calibration, 8, 0, 0);
    }

    // The keeper after its start window loaded the calibration table on an
    // adapter that keeps bits (scaled or not), or after the user chose flat.
    void StartWith(const GammaRamp& table, int bits, int scaled, int flatChosen) {
        CalibratedRamp = table;
        const GammaRamp readBack = AdapterCopy(table, bits, scaled);
        ResetFakeKeeperSystem(flatChosen ? AdapterCopy(GammaTable(1), bits, scaled) : readBack);
        fakeKeeperSystem.keptBits = bits;
        fakeKeeperSystem.scaled = scaled;
        StartKeeping(0, flatChosen, flatChosen ? nullptr : &readBack, 0);
    }

    std::string Tip() {
        char tip[KEEPER_TIP_LIMIT + 1];
        FormatKeeperTip(&Keeper, LoaderDescription, tip, sizeof tip);
        return tip;
    }

    // The wizard tells that it takes the table, loads the identity as it
    // does at its start, and ends, between two checks, leaving left in the
    // adapter and telling so.
    void EndWizardLeaving(const GammaRamp& left) {
        KeeperOwnerTakesTable(0);
        fakeKeeperSystem.adapter = GammaTable(1);
        fakeKeeperSystem.adapter = left;
        KeeperOwnerLeftTable(0, 0, 3000);
    }

    // A profile of the known calibration (or of table), saved where the
    // registry points.
    GammaRamp SaveProfileOfKnownCalibration() {
        SetKnownCalibration();
        return SaveProfileOf(CorrectionRamp);
    }
    GammaRamp SaveProfileOf(const GammaRamp& table) {
        SetKnownCalibration();
        CorrectionRamp = table;
        const std::string path = TestFilePath("keeper.icm");
        WriteWholeFile(path, BuildProfileBytes());
        fakeLoaderSystem.storedPath = path;
        return CorrectionRamp;
    }

    // Resets to the identity, each followed by a check after stepMs.
    void ResetAndCheck(int times, KeeperTicks* now, KeeperTicks stepMs) {
        for (int i = 0; i < times; ++i) {
            fakeKeeperSystem.adapter = AdapterCopy(GammaTable(1), fakeKeeperSystem.keptBits);
            *now += stepMs;
            RunKeeperCheck(*now);
        }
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
    EXPECT_EQ(GetParam().action, DecideKeeperAction(&GetParam().readBack, &calibration, nullptr,
                                                    GetParam().ownerOpen));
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
    EXPECT_EQ(0, Keeper.ownerOpen);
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
    StartKeeping(1, 0, nullptr, 0);
    fakeKeeperSystem.adapter = GammaTable(1);
    fakeKeeperSystem.refusesLoads = 1;
    for (KeeperTicks now = 2000; now <= 100000; now += 2000)
        RunKeeperCheck(now);
    // 2 s and 4 s (the start's load was the first failure), 34 s, 64 s, 94 s.
    EXPECT_EQ(5, fakeKeeperSystem.loads);
    EXPECT_EQ("Velloran: cannot load the calibration", Tip());
}

TEST_F(KeeperTest, IgnoredLoadsCountAsFailures) {
    fakeKeeperSystem.adapter = GammaTable(1);
    fakeKeeperSystem.ignoresLoads = 1;
    for (KeeperTicks now = 2000; now <= 30000; now += 2000)
        RunKeeperCheck(now);
    EXPECT_EQ(3, fakeKeeperSystem.loads);
    EXPECT_EQ(KEEPER_CANNOT_LOAD, Keeper.status);
}

struct BackOffStep {
    KeeperTicks offset; // from a start 5 s before the tick count wraps
    int mayAttempt;
    int failed; // the result recorded when an attempt is made
};

// The third failure comes before the wrap and the waits are measured after
// it, by 32-bit subtraction across the wrap.
TEST(LoadBackOff, WaitsThirtySecondsAfterTheThirdFailureAcrossAClockWrap) {
    const KeeperTicks start = 0xFFFFFFFFu - 5000; // the tick count wraps after 49.7 days
    const BackOffStep steps[] = {
        {0, 1, 1},     {2000, 1, 1},  {4000, 1, 1},  {6000, 0, 0},  {33999, 0, 0},
        {34000, 1, 1}, {36000, 0, 0}, {64000, 1, 0}, {66000, 1, 0},
    };
    LoadBackOff backOff = {};
    for (const BackOffStep& step : steps) {
        const KeeperTicks now = start + step.offset;
        EXPECT_EQ(step.mayAttempt, MayAttemptLoad(&backOff, now)) << step.offset;
        if (step.mayAttempt) RecordLoadAttempt(&backOff, step.failed, now);
    }
    EXPECT_LT(start + 6000, start); // the steps after the third did cross it
}

TEST_F(KeeperTest, LoadsNowEvenWhenTheAdapterSeemsToHoldTheCalibration) {
    fakeKeeperSystem.adapter = AdapterCopy(calibration, 8);
    EXPECT_EQ(0, LoadCalibrationNow(2000));
    EXPECT_EQ(2, fakeKeeperSystem.loads);
    EXPECT_TRUE(SameTable(AdapterCopy(calibration, 8), fakeKeeperSystem.adapter));
    EXPECT_EQ(KEEPER_LOADED, Keeper.status);
}

TEST_F(KeeperTest, TheUsersLoadIgnoresTheBackOffAndReportsAFailure) {
    StartKeeping(1, 0, nullptr, 0);
    fakeKeeperSystem.refusesLoads = 1;
    for (KeeperTicks now = 2000; now <= 6000; now += 2000)
        LoadCalibrationNow(now);
    EXPECT_EQ(6, fakeKeeperSystem.loads);
    EXPECT_EQ(KEEPER_CANNOT_LOAD, Keeper.status);
}

// A calibration near the identity is told apart from it by what the adapter
// gave back after its load, and by the nearest table: its reset is seen, the
// wizard's identity too, and the wizard's save of one is taken. Where a 6-bit
// adapter keeps the two alike, a reset changes nothing and nothing is done.
struct NearIdentityCase {
    const char* name;
    GammaRamp calibration;
    int bits;
    int scaled;
    int resetReloaded;
};

void PrintTo(const NearIdentityCase& test, std::ostream* out) {
    *out << test.name;
}

class NearIdentityCalibration : public KeeperTest,
                                public testing::WithParamInterface<NearIdentityCase> {};

TEST_P(NearIdentityCalibration, ResetIsSeenWhereTheAdapterTellsTheTablesApart) {
    const NearIdentityCase& test = GetParam();
    StartWith(test.calibration, test.bits, test.scaled, 0);
    RunKeeperCheck(2000);
    EXPECT_EQ(0, fakeKeeperSystem.loads);
    fakeKeeperSystem.adapter = AdapterCopy(GammaTable(1), test.bits, test.scaled);
    RunKeeperCheck(4000);
    EXPECT_EQ(test.resetReloaded, fakeKeeperSystem.loads);
    EXPECT_TRUE(
        SameTable(AdapterCopy(test.calibration, test.bits, test.scaled), fakeKeeperSystem.adapter));
    EXPECT_EQ(test.resetReloaded ? "Velloran: calibration reloaded at 12:00 after a reset"
                                 : "Velloran: calibration loaded - Office LCD",
              Tip());
}

// A wizard that does not tell is seen by the identity it loads, wherever
// the adapter holds that apart from the calibration; where it does not, the
// adapter holds the calibration as far as anyone can see.
TEST_P(NearIdentityCalibration, SeesTheWizardOpenByItsIdentity) {
    const NearIdentityCase& test = GetParam();
    StartWith(test.calibration, test.bits, test.scaled, 0);
    fakeKeeperSystem.wizardOpen = 1;
    fakeKeeperSystem.adapter = AdapterCopy(GammaTable(1), test.bits, test.scaled);
    RunKeeperCheck(2000);
    EXPECT_EQ(test.resetReloaded ? KEEPER_STANDING_DOWN : KEEPER_LOADED, Keeper.status);
    EXPECT_EQ(0, fakeKeeperSystem.loads);
}

TEST_P(NearIdentityCalibration, TakesTheWizardsSavedCalibrationOverTheOldOne) {
    const NearIdentityCase& test = GetParam();
    StartWith(calibration, test.bits, test.scaled, 0);
    const GammaRamp saved = SaveProfileOf(test.calibration);
    EndWizardLeaving(AdapterCopy(saved, test.bits, test.scaled));
    EXPECT_EQ(0, fakeKeeperSystem.loads);
    EXPECT_TRUE(SameTable(saved, CalibratedRamp));
    EXPECT_EQ("Velloran: calibration loaded - Test panel", Tip());
    fakeKeeperSystem.adapter = AdapterCopy(GammaTable(1), test.bits, test.scaled);
    RunKeeperCheck(6000);
    EXPECT_EQ(test.resetReloaded, fakeKeeperSystem.loads);
    EXPECT_TRUE(SameTable(AdapterCopy(saved, test.bits, test.scaled), fakeKeeperSystem.adapter));
}

INSTANTIATE_TEST_SUITE_P(
    Adapters, NearIdentityCalibration,
    testing::Values(NearIdentityCase{"8 bits", NearIdentity(), 8, 0, 1},
                    NearIdentityCase{"6 bits truncated", NearIdentity(), 6, 0, 1},
                    NearIdentityCase{"6 bits scaled", NearIdentity(), 6, 1, 1},
                    NearIdentityCase{"alike at 6 bits", NearIdentityBelowSixBits(), 6, 0, 0}));

TEST_F(KeeperTest, ReloadsOnAScalingSixBitAdapterOnceOnly) {
    StartWith(calibration, 6, 1, 0);
    fakeKeeperSystem.adapter = AdapterCopy(GammaTable(1), 6, 1);
    RunKeeperCheck(2000);
    RunKeeperCheck(4000);
    EXPECT_EQ(1, fakeKeeperSystem.loads);
    EXPECT_EQ(KEEPER_RELOADED, Keeper.status);
    EXPECT_EQ(0, LoadCalibrationNow(6000)); // a reload of what it holds holds
}

// Three reloads in a row, each undone within 5 s with no event between: a
// program asserts the identity. The keeper stops until an event or the user.
TEST_F(KeeperTest, StopsWhenAProgramKeepsPuttingTheIdentityBack) {
    KeeperTicks now = 0;
    ResetAndCheck(6, &now, 2000);
    EXPECT_EQ(3, fakeKeeperSystem.loads);
    EXPECT_TRUE(SameTable(AdapterCopy(GammaTable(1), 8), fakeKeeperSystem.adapter));
    EXPECT_EQ("Velloran: another program keeps resetting the table", Tip());
    RunKeeperCheckAfterEvent(0, now + 1000);
    EXPECT_EQ(4, fakeKeeperSystem.loads);
    ResetAndCheck(3, &now, 2000);
    EXPECT_EQ(6, fakeKeeperSystem.loads); // counted afresh after the event
    EXPECT_EQ(0, LoadCalibrationNow(now + 500));
    EXPECT_TRUE(SameTable(AdapterCopy(calibration, 8), fakeKeeperSystem.adapter));
}

// Windows' own silent resets come minutes apart: each is restored.
TEST_F(KeeperTest, KeepsRestoringResetsSpacedApart) {
    KeeperTicks now = 0;
    ResetAndCheck(10, &now, KEEPER_QUICK_UNDO_MS + 1000);
    EXPECT_EQ(10, fakeKeeperSystem.loads);
    EXPECT_EQ(KEEPER_RELOADED, Keeper.status);
}

// An event between quick resets is a reason for them: the count starts again.
TEST_F(KeeperTest, ResetsThatFollowEventsAreRestored) {
    KeeperTicks now = 0;
    for (int i = 0; i < 6; ++i) {
        fakeKeeperSystem.adapter = GammaTable(1);
        now += 1000;
        RunKeeperCheckAfterEvent(1, now);
    }
    EXPECT_EQ(6, fakeKeeperSystem.loads);
}

// The night light's warm table is left; the user opens the wizard and
// cancels, and the wizard puts the warm table back: still left, never taken
// as a calibration, and the old calibration comes back at the identity.
TEST_F(KeeperTest, LeavesAnotherProgramsTableThatACancelledWizardPutsBack) {
    fakeKeeperSystem.adapter = WarmTable();
    RunKeeperCheck(2000);
    EndWizardLeaving(WarmTable());
    EXPECT_EQ("Velloran: another program's table is in use", Tip());
    EXPECT_TRUE(SameTable(calibration, CalibratedRamp));
    EXPECT_EQ(0, fakeKeeperSystem.loads);
    fakeKeeperSystem.adapter = GammaTable(1);
    RunKeeperCheck(8000);
    EXPECT_TRUE(SameTable(AdapterCopy(calibration, 8), fakeKeeperSystem.adapter));
}

// A wizard session between two checks is seen through what it tells.
TEST_F(KeeperTest, TakesWhatAWizardShorterThanAPollLeaves) {
    const GammaRamp left = AdapterCopy(GammaTable(1 / 1.3), 8);
    KeeperOwnerTakesTable(0);
    EXPECT_EQ("Velloran: paused while the calibration is changed", Tip());
    fakeKeeperSystem.adapter = GammaTable(1);
    fakeKeeperSystem.adapter = left;
    EXPECT_EQ(1, KeeperOwnerLeftTable(0, 0, 1000));
    EXPECT_TRUE(SameTable(left, CalibratedRamp));
    EXPECT_EQ(0, fakeKeeperSystem.windowLookups - 2); // one look that finds no owner
    EXPECT_EQ(0, fakeKeeperSystem.loads);
}

// The flat table chosen in the start window pauses the keeper: no reload, a
// wizard that ends on the identity leaves it paused, "Load Calibration Now"
// resumes it. A saved calibration the wizard leaves is taken all the same.
TEST_F(KeeperTest, ThePauseTheUserChoseWinsOverResetsAndTheWizardsExit) {
    StartWith(calibration, 8, 0, 1);
    EXPECT_EQ("Velloran: calibration switched off", Tip());
    RunKeeperCheck(2000);
    EndWizardLeaving(GammaTable(1));
    RunKeeperCheck(6000);
    EXPECT_EQ(0, fakeKeeperSystem.loads);
    EXPECT_EQ("Velloran: calibration switched off", Tip());
    EXPECT_EQ(0, LoadCalibrationNow(8000));
    EXPECT_EQ(KEEPER_LOADED, Keeper.status);
    fakeKeeperSystem.adapter = GammaTable(1);
    RunKeeperCheck(10000);
    EXPECT_EQ(KEEPER_RELOADED, Keeper.status);

    StartWith(calibration, 8, 0, 1);
    const GammaRamp saved = SaveProfileOfKnownCalibration();
    EndWizardLeaving(AdapterCopy(saved, 8));
    EXPECT_EQ(0, Keeper.paused);
    EXPECT_EQ("Velloran: calibration loaded - Test panel", Tip());
}

// "Velloran manual" left on the flat table is the user's choice, told or
// seen; left on the calibrated one, the pause is lifted.
TEST_F(KeeperTest, TheLoaderWindowsLastChoiceSetsThePause) {
    KeeperOwnerTakesTable(1);
    fakeKeeperSystem.adapter = GammaTable(1);
    KeeperOwnerLeftTable(1, 1, 1000);
    EXPECT_EQ(KEEPER_SWITCHED_OFF, Keeper.status);
    fakeKeeperSystem.loaderWindowOpen = 1; // seen only, and left calibrated
    RunKeeperCheck(3000);
    fakeKeeperSystem.loaderWindowOpen = 0;
    fakeKeeperSystem.adapter = AdapterCopy(calibration, 8);
    RunKeeperCheck(5000);
    EXPECT_EQ(KEEPER_LOADED, Keeper.status);
    fakeKeeperSystem.loaderWindowOpen = 1; // seen switched to flat, and left so
    fakeKeeperSystem.adapter = GammaTable(1);
    RunKeeperCheck(7000);
    fakeKeeperSystem.loaderWindowOpen = 0;
    RunKeeperCheck(9000);
    EXPECT_EQ(KEEPER_SWITCHED_OFF, Keeper.status);
    EXPECT_EQ(0, fakeKeeperSystem.loads);
}

// Back-off: an event grants one load attempt; the calibration seen held
// clears the failures; the icon never says "loaded" over the identity.
TEST_F(KeeperTest, EventsGrantALoadInBackOffAndTheHeldCalibrationClearsIt) {
    fakeKeeperSystem.refusesLoads = 1;
    KeeperTicks now = 0;
    ResetAndCheck(3, &now, 2000);
    RunKeeperCheck(now += 2000);
    EXPECT_EQ(3, fakeKeeperSystem.loads);
    EXPECT_EQ("Velloran: cannot load the calibration", Tip());
    RunKeeperCheckAfterEvent(0, now += 1000);
    EXPECT_EQ(4, fakeKeeperSystem.loads);
    RunKeeperCheck(now += 1000);
    EXPECT_EQ(4, fakeKeeperSystem.loads);
    fakeKeeperSystem.refusesLoads = 0;
    RunKeeperCheckAfterEvent(1, now += 1000);
    EXPECT_EQ(5, fakeKeeperSystem.loads);
    EXPECT_EQ(0, Keeper.backOff.failures);
    EXPECT_EQ(KEEPER_RELOADED, Keeper.status);

    fakeKeeperSystem.refusesLoads = 1;
    ResetAndCheck(3, &now, 2000);
    fakeKeeperSystem.adapter = AdapterCopy(calibration, 8); // loaded by someone
    RunKeeperCheck(now += 2000);
    EXPECT_EQ(0, Keeper.backOff.failures);
    EXPECT_EQ("Velloran: calibration loaded - Office LCD", Tip());
}

// Advanced colour: no load while it is on, asked again after display
// changes only; the calibration comes back when it is off.
TEST_F(KeeperTest, LoadsNothingWhileTheMonitorShowsHdr) {
    fakeKeeperSystem.hdr = 1;
    StartKeeping(0, 0, nullptr, 0);
    EXPECT_EQ("Velloran: HDR is on: calibration not applied", Tip());
    fakeKeeperSystem.adapter = GammaTable(1);
    RunKeeperCheck(2000);
    fakeKeeperSystem.hdr = 0;
    RunKeeperCheckAfterEvent(0, 3000); // a resume: not asked again
    EXPECT_EQ(1, LoadCalibrationNow(4000));
    EXPECT_EQ(0, fakeKeeperSystem.loads);
    RunKeeperCheckAfterEvent(1, 5000);
    EXPECT_EQ(1, fakeKeeperSystem.loads);
    EXPECT_EQ(KEEPER_RELOADED, Keeper.status);
}

// The shell refuses the icon twice at log-on and the session service once:
// both are tried again at each poll until they are taken, then no more.
TEST(KeeperShellTest, RetriesTheIconAndTheSessionUntilTaken) {
    ResetFakeKeeperSystem(GammaTable(1));
    fakeKeeperSystem.iconAddFailures = 2;
    fakeKeeperSystem.sessionFailures = 1;
    // After the start and each retry: the icon shown, the session registered.
    const int expected[][2] = {{0, 0}, {0, 1}, {1, 1}, {1, 1}};
    StartKeeperShell("tip");
    for (int step = 0; step < 4; ++step) {
        if (step > 0) RetryKeeperShell("tip");
        EXPECT_EQ(expected[step][0], KeeperShellState.iconShown) << step;
        EXPECT_EQ(expected[step][1], KeeperShellState.sessionRegistered) << step;
    }
    EXPECT_EQ(1, fakeKeeperSystem.iconShown);
    EXPECT_EQ(3, fakeKeeperSystem.iconAdds);
    EXPECT_EQ(2, fakeKeeperSystem.sessionRequests);
}

// A change the shell refuses because it lost the icon adds it again; an add
// refused because the icon is there already is shown by a change.
TEST(KeeperShellTest, AddsTheIconWhenAChangeFails) {
    ResetFakeKeeperSystem(GammaTable(1));
    StartKeeperShell("tip");
    fakeKeeperSystem.iconShown = 0; // the shell lost it
    ShowKeeperTip("new tip");
    EXPECT_EQ(1, fakeKeeperSystem.iconShown);
    EXPECT_EQ(2, fakeKeeperSystem.iconAdds);
    KeeperShellState.iconShown = 0; // an add that timed out, though it took
    RetryKeeperShell("tip");
    EXPECT_EQ(1, KeeperShellState.iconShown);
    ShowKeeperTipOnNewTaskbar("tip");
    EXPECT_EQ(0, KeeperShellState.iconShown); // the fake's shell kept it: refused
    RetryKeeperShell("tip");
    EXPECT_EQ(1, KeeperShellState.iconShown);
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
