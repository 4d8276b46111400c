// The keeper: Velloran started with "keep" stays in the background after its
// window closes and keeps the calibration in the adapter, which Windows
// resets on display events, resume and unlock. Each check reads the adapter
// and decides by the nearest table; the decisions, the back-off after failed
// loads, the pause that the user's own choice sets, the stop when another
// program keeps putting the identity back, and what the icon says are here,
// free of the system, so that they are tested on every build.
#pragma once

#include "engine/gamma_ramp.h"

// Milliseconds of the system's tick count, which wraps after 49.7 days:
// compared by unsigned 32-bit subtraction only.
typedef unsigned int KeeperTicks;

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
    KEEPER_SWITCHED_OFF,   // the user chose the flat table
    KEEPER_RESET_BY_OTHER, // a program puts the identity back as soon as it is loaded
    KEEPER_HDR_ON,         // the monitor shows advanced colour: no ramp applies
};

enum {
    KEEPER_FAILURES_BEFORE_BACK_OFF = 3,
    KEEPER_BACK_OFF_MS = 30000,
    // A reload undone this soon, three times in a row with no event between,
    // is a program asserting the identity, not Windows resetting the adapter.
    KEEPER_QUICK_UNDO_MS = 5000,
    KEEPER_QUICK_UNDOS_TO_STOP = 3,
    KEEPER_TIME_SIZE = 6,  // "HH:MM"
    KEEPER_TIP_LIMIT = 63, // characters of the icon's tooltip
    // A calibration last checked or made longer ago than this is recalled.
    KEEPER_REMINDER_DAYS = 90,
};

// Failed loads in a row, and when the last load was tried.
struct LoadBackOff {
    int failures;
    KeeperTicks lastAttempt;
};

struct KeeperState {
    enum KeeperStatus status;
    int ownerOpen;      // standing down for an owner, told or seen
    int wizardSeen;     // ... the wizard among them: what it saved may be taken
    int loaderSeen;     // ... a loader window: a flat table left is the user's choice
    int flatLeft;       // a loader window said the user's last choice was flat
    int paused;         // the user switched the calibration off
    int stopped;        // a program keeps putting the identity back: wait for an event
    int profileMissing; // the path read after the wizard leads to no profile
    int unsaved;        // the kept table is one the wizard left and did not save
    int hdrOn;          // the monitor is in advanced-colour mode
    // What this adapter gave back right after the keeper's own load of the
    // calibration: equal to it, a table is the calibration, even where a
    // calibration near the identity lies within a copy of both.
    int hasFingerprint;
    GammaRamp fingerprint;
    // The last table read with no owner open: an owner that leaves it
    // behind leaves the keeper as it was then.
    int hasFreeTable;
    GammaRamp freeTable;
    // Successful reloads undone quickly in a row, and the last one's time.
    int quickUndos;
    int reloadedSinceEvent;
    KeeperTicks lastReload;
    int eventGrant; // an event grants one load attempt, also in back-off
    // Days since the kept profile was last checked or calibrated, when that is
    // more than KEEPER_REMINDER_DAYS, else 0; and whether it was a check.
    int reminderDays;
    int reminderAfterCheck;
    char reloadTime[KEEPER_TIME_SIZE];
    struct LoadBackOff backOff;
};

// The keeper's state; CalibratedRamp is the table it keeps.
extern struct KeeperState Keeper;

// What to do about the table read back, judged by the nearest table: the
// calibration (or its fingerprint, when not null), the identity, or neither.
enum KeeperAction DecideKeeperAction(const GammaRamp* readBack, const GammaRamp* calibration,
                                     const GammaRamp* fingerprint, int ownerOpen);

// 1 when a load may be tried at now: always before the third failure in a
// row, then once per KEEPER_BACK_OFF_MS.
int MayAttemptLoad(const struct LoadBackOff* backOff, KeeperTicks now);
void RecordLoadAttempt(struct LoadBackOff* backOff, int failed, KeeperTicks now);

// The state after the start window closes: its first load's result, the
// user's last choice there (flat: the keeper starts paused) and what the
// adapter gave back after the last load of the calibration (null when none).
void StartKeeping(int firstLoadFailed, int flatChosen, const GammaRamp* calibrationReadBack,
                  KeeperTicks now);
// One check of the adapter at now: stand down, adopt what an owner left when
// it has just ended, reload after a reset, or leave another program's table.
// Returns 1 when the status or the icon's text changed.
int RunKeeperCheck(KeeperTicks now);
// A display change (displayChanged 1), a resume, an unlock or the taskbar's
// return: lifts a stop and grants one load attempt, then checks. Returns as
// RunKeeperCheck.
int RunKeeperCheckAfterEvent(int displayChanged, KeeperTicks now);
// The wizard (loaderWindow 0) or a loader window (1) tells that it takes the
// table: the keeper stands down before it loads anything.
void KeeperOwnerTakesTable(int loaderWindow);
// The owner tells that it has ended and left its table (flatLeft 1: a loader
// window whose user's last choice was flat): the adapter is read afresh and
// what the owner left adopted, unless another owner is still open. Returns
// as RunKeeperCheck.
int KeeperOwnerLeftTable(int loaderWindow, int flatLeft, KeeperTicks now);
// The user's "Load Calibration Now": lifts the pause and a stop, and loads
// even when the adapter seems to hold the calibration, after a table one step
// off, since some drivers skip a load equal to what they believe they hold.
// 0 when the adapter holds it.
int LoadCalibrationNow(KeeperTicks now);

// Looks at the kept profile's history and the date, about once an hour and
// when an owner leaves: whether the calibration is due for a check. 1 when
// the icon's text changed.
int RefreshKeeperReminder();

// The icon's tooltip for the state, cut to capacity (KEEPER_TIP_LIMIT + 1
// for the icon).
void FormatKeeperTip(const struct KeeperState* state, const char* description, char* tip,
                     int capacity);
