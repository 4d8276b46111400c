// The keeper: Velloran started with "keep" stays in the background after its
// window closes and keeps the calibration in the adapter, which Windows
// resets on display events, resume and unlock. Each check reads the adapter
// and decides; the decisions, the back-off after failed loads and what the
// icon says are here, free of the system, so that they are tested on every
// build.
#pragma once

#include "engine/gamma_ramp.h"

enum KeeperAction {
    KEEPER_NOTHING,    // the adapter holds the calibration
    KEEPER_RELOAD,     // it holds the identity: Windows reset it
    KEEPER_LEAVE,      // another program set a table of its own on purpose
    KEEPER_STAND_DOWN, // the wizard or a loader window owns the table now
};

enum KeeperStatus {
    KEEPER_LOADED,
    KEEPER_RELOADED,
    KEEPER_OTHER_TABLE,
    KEEPER_STANDING_DOWN,
    KEEPER_CANNOT_LOAD,
};

enum {
    KEEPER_FAILURES_BEFORE_BACK_OFF = 3,
    KEEPER_BACK_OFF_MS = 30000,
    KEEPER_TIME_SIZE = 6,  // "HH:MM"
    KEEPER_TIP_LIMIT = 63, // characters of the icon's tooltip
};

// Failed loads in a row, and when the last load was tried (milliseconds of
// a clock that may wrap).
struct LoadBackOff {
    int failures;
    unsigned long lastAttempt;
};

struct KeeperState {
    enum KeeperStatus status;
    int wizardOpen;     // seen open, and what it leaves not yet taken
    int profileMissing; // the path read after the wizard leads to no profile
    int unsaved;        // the kept table is one the wizard left and did not save
    char reloadTime[KEEPER_TIME_SIZE];
    struct LoadBackOff backOff;
};

// The keeper's state; CalibratedRamp is the table it keeps.
extern struct KeeperState Keeper;

// What to do about the table read back.
enum KeeperAction DecideKeeperAction(const GammaRamp* readBack, const GammaRamp* calibration,
                                     int ownerOpen);

// 1 when a load may be tried at now: always before the third failure in a
// row, then once per KEEPER_BACK_OFF_MS.
int MayAttemptLoad(const struct LoadBackOff* backOff, unsigned long now);
void RecordLoadAttempt(struct LoadBackOff* backOff, int failed, unsigned long now);

// The state after the first load, given its result, at now.
void StartKeeping(int firstLoadFailed, unsigned long now);
// One check of the adapter at now: stand down, adopt what the wizard left
// when it has just ended, reload after a reset, or leave another program's
// table. Returns 1 when the status or the icon's text changed.
int RunKeeperCheck(unsigned long now);
// The user's "Load Calibration Now": loads even when the adapter seems to hold
// the calibration, after a table one step off, since some drivers skip a load
// equal to what they believe they hold. 0 when the adapter holds it.
int LoadCalibrationNow(unsigned long now);

// The icon's tooltip for the state, cut to capacity (KEEPER_TIP_LIMIT + 1
// for the icon).
void FormatKeeperTip(const struct KeeperState* state, const char* description, char* tip,
                     int capacity);
