// The keeper's decisions. A table the adapter holds is judged by the nearest
// table among those it is a copy of (within one step of a 6-bit adapter):
// the calibration, or the identity that Windows puts back on a reset; a copy
// of neither is a table that another program set on purpose, and is left.
// What the adapter gave back after the keeper's own load of the calibration
// is that calibration on this adapter, which keeps a calibration near the
// identity apart from it. The wizard and the loader windows own the table
// while they are open: the keeper stands down and never loads over them, and
// when they end it takes what they left, in a fixed order. It never fights:
// the flat table that the user chose pauses it, and a program that undoes
// every reload at once stops it until an event or the user.
#include "loader/keeper.h"

#include "engine/ramp_readback.h"
#include "loader/keeper_platform.h"
#include "loader/loader_platform.h"
#include "loader/loader_startup.h"
#include "loader/loader_state.h"
#include "profile/profile_reader.h"
#include "text/text_format.h"
#include "text/text_utils.h"

#include <cstring>

struct KeeperState Keeper;

namespace {

const char kLoadedPrefix[] = "Velloran: calibration loaded - ";
const char kCut[] = "...";
// One 8-bit level: the step by which "Load Calibration Now" first moves every
// entry, so that a driver that skips loads equal to its own copy sees a change.
const int kOneLevel = 256;

enum TableKind { TABLE_CALIBRATION, TABLE_IDENTITY, TABLE_OTHER };

// The profile path and description, kept while a saved profile is read.
struct ProfileNames {
    char path[LOADER_PATH_SIZE];
    char description[PROFILE_DESCRIPTION_LIMIT + 1];
};

const GammaRamp* Fingerprint() {
    return Keeper.hasFingerprint ? &Keeper.fingerprint : nullptr;
}

void TakeFingerprint(const GammaRamp* readBack) {
    Keeper.fingerprint = *readBack;
    Keeper.hasFingerprint = 1;
}

// 1 when held is what this adapter gives back of the identity, as learned
// from what it gave back of the calibration.
int IsIdentityOfThisAdapter(const GammaRamp* held, const GammaRamp* calibration,
                            const GammaRamp* fingerprint) {
    struct AdapterPrecision precision;
    if (FindAdapterPrecision(calibration, fingerprint, &precision) != 0) return 0;
    GammaRamp identity;
    CopyAtPrecision(&precision, &FlatRamp, &identity);
    return SameAtEightBits(held, &identity);
}

// The calibration's fingerprint, then the identity as this adapter gives it
// back; else the nearest of the calibration and the identity among those
// held is a copy of. A tie, where the two cannot be told apart at 8 bits, is
// the calibration, so that a reset that changes nothing does nothing.
enum TableKind KindOfTable(const GammaRamp* held, const GammaRamp* calibration,
                           const GammaRamp* fingerprint) {
    if (fingerprint && SameAtEightBits(held, fingerprint)) return TABLE_CALIBRATION;
    if (fingerprint && IsIdentityOfThisAdapter(held, calibration, fingerprint))
        return TABLE_IDENTITY;
    const int calibrationCopy = IsAdapterCopy(calibration, held);
    const int identityCopy = IsAdapterCopy(&FlatRamp, held);
    if (calibrationCopy && identityCopy)
        return RampLevelDistance(calibration, held) <= RampLevelDistance(&FlatRamp, held)
                   ? TABLE_CALIBRATION
                   : TABLE_IDENTITY;
    if (calibrationCopy) return TABLE_CALIBRATION;
    return identityCopy ? TABLE_IDENTITY : TABLE_OTHER;
}

enum TableKind KindOfHeld(const GammaRamp* held) {
    return KindOfTable(held, &CalibratedRamp, Fingerprint());
}

void KeepNames(struct ProfileNames* names) {
    CopyTextLimited(LoaderProfilePath, names->path, LOADER_PATH_SIZE - 1);
    CopyTextLimited(LoaderDescription, names->description, PROFILE_DESCRIPTION_LIMIT);
}

void RestoreNames(const struct ProfileNames* names) {
    CopyTextLimited(names->path, LoaderProfilePath, LOADER_PATH_SIZE - 1);
    CopyTextLimited(names->description, LoaderDescription, PROFILE_DESCRIPTION_LIMIT);
}

// Reads the path and the profile again: 1 when the profile's table is in
// saved, with the path and the description read.
int ReadSavedProfile(GammaRamp* saved) {
    return ReadProfilePath() == 0 && FileExists(LoaderProfilePath) &&
           ReadProfileLookupTables(LoaderProfilePath, saved, LoaderDescription) == 0;
}

// Counts a reset seen soon after the keeper's own reload: another program
// undoing it, unless an event came between.
void CountQuickUndo(KeeperTicks now) {
    const int quick = Keeper.reloadedSinceEvent && now - Keeper.lastReload <= KEEPER_QUICK_UNDO_MS;
    Keeper.quickUndos = quick ? Keeper.quickUndos + 1 : 0;
    if (Keeper.quickUndos >= KEEPER_QUICK_UNDOS_TO_STOP) Keeper.stopped = 1;
}

void Reload(KeeperTicks now) {
    if (!Keeper.stopped) CountQuickUndo(now);
    if (Keeper.stopped) {
        Keeper.status = KEEPER_RESET_BY_OTHER;
        return;
    }
    if (!MayAttemptLoad(&Keeper.backOff, now) && !Keeper.eventGrant) {
        Keeper.status = KEEPER_CANNOT_LOAD;
        return;
    }
    Keeper.eventGrant = 0;
    GammaRamp readBack;
    const int failed = LoadKeeperAdapter(&CalibratedRamp, &readBack);
    RecordLoadAttempt(&Keeper.backOff, failed, now);
    if (failed) {
        Keeper.status = KEEPER_CANNOT_LOAD;
        return;
    }
    TakeFingerprint(&readBack);
    Keeper.status = KEEPER_RELOADED;
    Keeper.lastReload = now;
    Keeper.reloadedSinceEvent = 1;
    ReadClockTime(Keeper.reloadTime, KEEPER_TIME_SIZE);
}

void NoteCalibrationHeld() {
    Keeper.backOff.failures = 0;
    Keeper.stopped = 0;
    if (Keeper.status != KEEPER_RELOADED) Keeper.status = KEEPER_LOADED;
}

// With no owner open: advanced colour and the user's pause come before
// whatever the table is.
void ActOn(enum KeeperAction action, KeeperTicks now) {
    if (action != KEEPER_STAND_DOWN && Keeper.hdrOn) {
        Keeper.status = KEEPER_HDR_ON;
        return;
    }
    if (action != KEEPER_STAND_DOWN && Keeper.paused) {
        Keeper.status = KEEPER_SWITCHED_OFF;
        return;
    }
    switch (action) {
    case KEEPER_STAND_DOWN: Keeper.status = KEEPER_STANDING_DOWN; return;
    case KEEPER_LEAVE: Keeper.status = KEEPER_OTHER_TABLE; return;
    case KEEPER_RELOAD: Reload(now); return;
    case KEEPER_NOTHING: NoteCalibrationHeld(); return;
    }
}

void StandDown(int wizard, int loaderWindow) {
    Keeper.ownerOpen = 1;
    if (wizard) Keeper.wizardSeen = 1;
    if (loaderWindow) Keeper.loaderSeen = 1;
    Keeper.status = KEEPER_STANDING_DOWN;
}

// The saved profile's table, when held is its copy, even near the identity;
// otherwise the path and the description stay as they were.
int TakeSavedProfile(const GammaRamp* held) {
    struct ProfileNames kept;
    KeepNames(&kept);
    GammaRamp saved;
    const int found = ReadSavedProfile(&saved);
    Keeper.profileMissing = !found;
    if (!found || KindOfTable(held, &saved, nullptr) != TABLE_CALIBRATION) {
        RestoreNames(&kept);
        return 0;
    }
    CalibratedRamp = saved;
    TakeFingerprint(held);
    Keeper.unsaved = 0;
    return 1;
}

void TakeUnsavedTable(const GammaRamp* held) {
    CalibratedRamp = *held;
    TakeFingerprint(held);
    Keeper.unsaved = 1;
}

// The owners have all ended and left held in the adapter. In this order: the
// wizard's saved profile; the user's flat choice in a loader window (a pause)
// or calibrated choice (the pause lifted); the pause; the identity (put the
// calibration back) or the calibration; the table found when the keeper
// stood down (as it was then); and only then the wizard's unsaved table.
void AdoptOwnersTable(const GammaRamp* held, KeeperTicks now) {
    const enum TableKind kind = KindOfHeld(held);
    const int wizard = Keeper.wizardSeen;
    if (Keeper.loaderSeen && (Keeper.flatLeft || kind == TABLE_IDENTITY))
        Keeper.paused = 1;
    else if (Keeper.loaderSeen && kind == TABLE_CALIBRATION)
        Keeper.paused = 0;
    Keeper.ownerOpen = Keeper.wizardSeen = Keeper.loaderSeen = Keeper.flatLeft = 0;
    if (wizard && TakeSavedProfile(held)) {
        Keeper.paused = 0;
        ActOn(KEEPER_NOTHING, now);
    } else if (Keeper.paused || kind != TABLE_OTHER) {
        ActOn(kind == TABLE_CALIBRATION ? KEEPER_NOTHING : KEEPER_RELOAD, now);
    } else if (wizard && !(Keeper.hasFreeTable && IsAdapterCopy(&Keeper.freeTable, held))) {
        TakeUnsavedTable(held);
        ActOn(KEEPER_NOTHING, now);
    } else {
        ActOn(KEEPER_LEAVE, now);
    }
}

void RememberFreeTable(const GammaRamp* held) {
    Keeper.freeTable = *held;
    Keeper.hasFreeTable = 1;
}

// A check that looks for the wizard and the loader windows first: held is
// the adapter's table, or null when it could not be read. When the owners
// have just ended, the adapter is read again after looking, so that what
// they left is judged, not a table of theirs read while they ran.
void CheckWithOwners(const GammaRamp* held, KeeperTicks now) {
    const int wizard = IsWizardOpen();
    const int loaderWindow = IsLoaderWindowOpen();
    if (wizard || loaderWindow) {
        StandDown(wizard, loaderWindow);
        return;
    }
    if (!Keeper.ownerOpen) {
        if (!held) return;
        ActOn(DecideKeeperAction(held, &CalibratedRamp, Fingerprint(), 0), now);
        RememberFreeTable(held);
        return;
    }
    GammaRamp left;
    if (ReadKeeperAdapter(&left) != 0) return;
    AdoptOwnersTable(&left, now);
    RememberFreeTable(&left);
}

void CheckAdapter(KeeperTicks now) {
    GammaRamp held;
    const int read = ReadKeeperAdapter(&held) == 0;
    // The calibration held and no owner to wait for: nothing an owner could
    // change, so no window is looked up, which is most of an idle check's
    // cost. Owners tell the keeper before they load, and are looked up at the
    // next check when they do not.
    if (read && !Keeper.ownerOpen && KindOfHeld(&held) == TABLE_CALIBRATION) {
        ActOn(KEEPER_NOTHING, now);
        RememberFreeTable(&held);
    } else {
        CheckWithOwners(read ? &held : nullptr, now);
    }
}

// "Velloran: calibration loaded - " and the description, cut with "..." where
// the whole would not fit.
void FormatLoadedTip(const char* description, char* tip, int capacity) {
    const int room = capacity - 1 - (static_cast<int>(sizeof kLoadedPrefix) - 1);
    if (room <= 0 || TextLength(description) <= room) {
        FormatText(tip, capacity, "%s%s", kLoadedPrefix, description);
        return;
    }
    char cut[KEEPER_TIP_LIMIT + 1];
    const int kept = room - (static_cast<int>(sizeof kCut) - 1);
    CopyTextLimited(description, cut, kept < KEEPER_TIP_LIMIT ? kept : KEEPER_TIP_LIMIT);
    FormatText(tip, capacity, "%s%s%s", kLoadedPrefix, cut, kCut);
}

// The tooltip now, to tell whether a step changed it.
void CurrentTip(char* tip) {
    FormatKeeperTip(&Keeper, LoaderDescription, tip, KEEPER_TIP_LIMIT + 1);
}

int TipChangedFrom(const char* before) {
    char after[KEEPER_TIP_LIMIT + 1];
    CurrentTip(after);
    return strcmp(before, after) != 0;
}

// The fixed texts of the statuses other than "loaded"; null for that one.
const char* StatusText(const struct KeeperState* state) {
    switch (state->status) {
    case KEEPER_OTHER_TABLE: return "Velloran: another program's table is in use";
    case KEEPER_STANDING_DOWN: return "Velloran: paused while the calibration is changed";
    case KEEPER_CANNOT_LOAD: return "Velloran: cannot load the calibration";
    case KEEPER_SWITCHED_OFF: return "Velloran: calibration switched off";
    case KEEPER_RESET_BY_OTHER: return "Velloran: another program keeps resetting the table";
    case KEEPER_HDR_ON: return "Velloran: HDR is on: calibration not applied";
    case KEEPER_LOADED:
    case KEEPER_RELOADED: break;
    }
    if (state->status == KEEPER_LOADED && state->profileMissing)
        return "Velloran: profile not found, keeping the calibration";
    if (state->status == KEEPER_LOADED && state->unsaved)
        return "Velloran: keeping the wizard's unsaved calibration";
    return nullptr;
}

} // namespace

enum KeeperAction DecideKeeperAction(const GammaRamp* readBack, const GammaRamp* calibration,
                                     const GammaRamp* fingerprint, int ownerOpen) {
    if (ownerOpen) return KEEPER_STAND_DOWN;
    switch (KindOfTable(readBack, calibration, fingerprint)) {
    case TABLE_CALIBRATION: return KEEPER_NOTHING;
    case TABLE_IDENTITY: return KEEPER_RELOAD;
    case TABLE_OTHER: break;
    }
    return KEEPER_LEAVE;
}

int MayAttemptLoad(const struct LoadBackOff* backOff, KeeperTicks now) {
    if (backOff->failures < KEEPER_FAILURES_BEFORE_BACK_OFF) return 1;
    return now - backOff->lastAttempt >= KEEPER_BACK_OFF_MS;
}

void RecordLoadAttempt(struct LoadBackOff* backOff, int failed, KeeperTicks now) {
    backOff->failures = failed ? backOff->failures + 1 : 0;
    backOff->lastAttempt = now;
}

void StartKeeping(int firstLoadFailed, int flatChosen, const GammaRamp* calibrationReadBack,
                  KeeperTicks now) {
    Keeper = KeeperState();
    Keeper.hdrOn = IsKeeperMonitorHdr();
    Keeper.paused = flatChosen;
    if (calibrationReadBack) TakeFingerprint(calibrationReadBack);
    RecordLoadAttempt(&Keeper.backOff, firstLoadFailed, now);
    Keeper.status = firstLoadFailed ? KEEPER_CANNOT_LOAD : KEEPER_LOADED;
    if (Keeper.paused) Keeper.status = KEEPER_SWITCHED_OFF;
    if (Keeper.hdrOn) Keeper.status = KEEPER_HDR_ON;
}

int RunKeeperCheck(KeeperTicks now) {
    char before[KEEPER_TIP_LIMIT + 1];
    CurrentTip(before);
    CheckAdapter(now);
    return TipChangedFrom(before);
}

int RunKeeperCheckAfterEvent(int displayChanged, KeeperTicks now) {
    Keeper.stopped = 0;
    Keeper.quickUndos = 0;
    Keeper.reloadedSinceEvent = 0;
    Keeper.eventGrant = 1;
    if (displayChanged) Keeper.hdrOn = IsKeeperMonitorHdr();
    return RunKeeperCheck(now);
}

void KeeperOwnerTakesTable(int loaderWindow) {
    StandDown(!loaderWindow, loaderWindow);
    Keeper.flatLeft = 0;
}

int KeeperOwnerLeftTable(int loaderWindow, int flatLeft, KeeperTicks now) {
    char before[KEEPER_TIP_LIMIT + 1];
    CurrentTip(before);
    // Also when the owner's first word was missed: it owned the table all the same.
    StandDown(!loaderWindow, loaderWindow);
    if (flatLeft) Keeper.flatLeft = 1;
    CheckWithOwners(nullptr, now);
    return TipChangedFrom(before);
}

int LoadCalibrationNow(KeeperTicks now) {
    if (IsWizardOpen() || IsLoaderWindowOpen()) {
        Keeper.status = KEEPER_STANDING_DOWN;
        return 1;
    }
    Keeper.paused = 0;
    Keeper.stopped = 0;
    Keeper.quickUndos = 0;
    Keeper.reloadedSinceEvent = 0;
    if (Keeper.hdrOn) {
        Keeper.status = KEEPER_HDR_ON;
        return 1;
    }
    GammaRamp nudged = CalibratedRamp;
    for (int k = 0; k < 768; ++k) {
        unsigned short* entry = RampEntry(&nudged, k);
        *entry =
            static_cast<unsigned short>(*entry < 32768 ? *entry + kOneLevel : *entry - kOneLevel);
    }
    GammaRamp readBack;
    LoadKeeperAdapter(&nudged, &readBack);
    const int failed = LoadKeeperAdapter(&CalibratedRamp, &readBack);
    RecordLoadAttempt(&Keeper.backOff, failed, now);
    if (!failed) TakeFingerprint(&readBack);
    Keeper.status = failed ? KEEPER_CANNOT_LOAD : KEEPER_LOADED;
    return failed;
}

void FormatKeeperTip(const struct KeeperState* state, const char* description, char* tip,
                     int capacity) {
    if (state->status == KEEPER_RELOADED) {
        FormatText(tip, capacity, "Velloran: calibration reloaded at %s after a reset",
                   state->reloadTime);
        return;
    }
    const char* text = StatusText(state);
    if (text)
        FormatText(tip, capacity, "%s", text);
    else
        FormatLoadedTip(description, tip, capacity);
}
