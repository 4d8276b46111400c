// The keeper's decisions. A table the adapter holds is judged as the loads
// are judged (a copy at the precision of some adapter): the calibration, the
// identity that Windows puts back on a reset, or a table that another program
// set on purpose. The wizard and the loader windows own the table while they
// are open: the keeper stands down and never loads over them, and takes what
// the wizard left in the adapter when it ends.
#include "loader/keeper.h"

#include "engine/ramp_readback.h"
#include "loader/keeper_platform.h"
#include "loader/loader_platform.h"
#include "loader/loader_startup.h"
#include "loader/loader_state.h"
#include "loader/profile_reader.h"
#include "text/text_format.h"
#include "text/text_utils.h"

struct KeeperState Keeper;

namespace {

const char kLoadedPrefix[] = "Velloran: calibration loaded - ";
const char kCut[] = "...";
// One 8-bit level: the step by which "Load Calibration Now" first moves every
// entry, so that a driver that skips loads equal to its own copy sees a change.
const int kOneLevel = 256;

int IsOwnerOpen() {
    return IsWizardOpen() || IsLoaderWindowOpen();
}

// Reads the path and the profile again. 1 when the profile's table is in
// saved; 0, with the path and the description as they were, when the path
// leads to no profile.
int ReadSavedProfile(GammaRamp* saved) {
    char path[LOADER_PATH_SIZE];
    char description[LOADER_DESCRIPTION_LIMIT + 1];
    CopyTextLimited(LoaderProfilePath, path, LOADER_PATH_SIZE - 1);
    CopyTextLimited(LoaderDescription, description, LOADER_DESCRIPTION_LIMIT);
    if (ReadProfilePath() == 0 && FileExists(LoaderProfilePath) &&
        ReadProfileLookupTables(saved) == 0)
        return 1;
    CopyTextLimited(path, LoaderProfilePath, LOADER_PATH_SIZE - 1);
    CopyTextLimited(description, LoaderDescription, LOADER_DESCRIPTION_LIMIT);
    return 0;
}

// The wizard has ended and left held in the adapter: its new calibration,
// saved or not, or the table it found at its start. The identity is never
// taken: the calibration is then put back as after a reset.
void AdoptWizardTable(const GammaRamp* held) {
    if (IsAdapterCopy(&FlatRamp, held)) return;
    GammaRamp saved;
    const int found = ReadSavedProfile(&saved);
    Keeper.profileMissing = !found;
    if (found && IsAdapterCopy(&saved, held)) {
        CalibratedRamp = saved;
        Keeper.unsaved = 0;
    } else if (!IsAdapterCopy(&CalibratedRamp, held)) {
        CalibratedRamp = *held;
        Keeper.unsaved = 1;
    }
}

void Reload(unsigned long now) {
    if (!MayAttemptLoad(&Keeper.backOff, now)) return;
    const int failed = LoadKeeperAdapter(&CalibratedRamp);
    RecordLoadAttempt(&Keeper.backOff, failed, now);
    Keeper.status = failed ? KEEPER_CANNOT_LOAD : KEEPER_RELOADED;
    if (!failed) ReadClockTime(Keeper.reloadTime, KEEPER_TIME_SIZE);
}

void ActOn(enum KeeperAction action, unsigned long now) {
    switch (action) {
    case KEEPER_STAND_DOWN: Keeper.status = KEEPER_STANDING_DOWN; return;
    case KEEPER_LEAVE: Keeper.status = KEEPER_OTHER_TABLE; return;
    case KEEPER_RELOAD: Reload(now); return;
    case KEEPER_NOTHING:
        if (Keeper.status != KEEPER_RELOADED) Keeper.status = KEEPER_LOADED;
        return;
    }
}

// A check that first looks for the wizard and the loader windows: held is
// the adapter's table, or null when it could not be read.
void CheckWithOwners(const GammaRamp* held, unsigned long now) {
    const int wizardOpen = IsWizardOpen();
    if (wizardOpen || IsLoaderWindowOpen()) {
        // Remembered until the adapter can be read with no owner left, so
        // that what the wizard leaves is taken even past a loader window.
        if (wizardOpen) Keeper.wizardOpen = 1;
        ActOn(KEEPER_STAND_DOWN, now);
    } else if (held) {
        if (Keeper.wizardOpen) AdoptWizardTable(held);
        Keeper.wizardOpen = 0;
        ActOn(DecideKeeperAction(held, &CalibratedRamp, 0), now);
    }
}

int SameShownState(const struct KeeperState* a, const struct KeeperState* b) {
    return a->status == b->status && a->profileMissing == b->profileMissing &&
           a->unsaved == b->unsaved && EqualIgnoringCase(a->reloadTime, b->reloadTime);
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

} // namespace

enum KeeperAction DecideKeeperAction(const GammaRamp* readBack, const GammaRamp* calibration,
                                     int ownerOpen) {
    if (ownerOpen) return KEEPER_STAND_DOWN;
    if (IsAdapterCopy(calibration, readBack)) return KEEPER_NOTHING;
    if (IsAdapterCopy(&FlatRamp, readBack)) return KEEPER_RELOAD;
    return KEEPER_LEAVE;
}

int MayAttemptLoad(const struct LoadBackOff* backOff, unsigned long now) {
    if (backOff->failures < KEEPER_FAILURES_BEFORE_BACK_OFF) return 1;
    return now - backOff->lastAttempt >= KEEPER_BACK_OFF_MS;
}

void RecordLoadAttempt(struct LoadBackOff* backOff, int failed, unsigned long now) {
    backOff->failures = failed ? backOff->failures + 1 : 0;
    backOff->lastAttempt = now;
}

void StartKeeping(int firstLoadFailed, unsigned long now) {
    Keeper = KeeperState();
    Keeper.status = firstLoadFailed ? KEEPER_CANNOT_LOAD : KEEPER_LOADED;
    RecordLoadAttempt(&Keeper.backOff, firstLoadFailed, now);
}

int RunKeeperCheck(unsigned long now) {
    const struct KeeperState before = Keeper;
    GammaRamp held;
    const int read = ReadKeeperAdapter(&held) == 0;
    // The calibration held and no wizard to wait for: nothing an owner could
    // change, so no window is looked up, which is most of an idle check's
    // cost. The wizard loads the identity as it starts, so a wizard opened
    // meanwhile is seen at the next check.
    if (read && !Keeper.wizardOpen && IsAdapterCopy(&CalibratedRamp, &held))
        ActOn(KEEPER_NOTHING, now);
    else
        CheckWithOwners(read ? &held : nullptr, now);
    return !SameShownState(&before, &Keeper);
}

int LoadCalibrationNow(unsigned long now) {
    if (IsOwnerOpen()) {
        Keeper.status = KEEPER_STANDING_DOWN;
        return 1;
    }
    GammaRamp nudged = CalibratedRamp;
    for (int k = 0; k < 768; ++k) {
        unsigned short* entry = RampEntry(&nudged, k);
        *entry =
            static_cast<unsigned short>(*entry < 32768 ? *entry + kOneLevel : *entry - kOneLevel);
    }
    LoadKeeperAdapter(&nudged);
    const int failed = LoadKeeperAdapter(&CalibratedRamp);
    RecordLoadAttempt(&Keeper.backOff, failed, now);
    Keeper.status = failed ? KEEPER_CANNOT_LOAD : KEEPER_LOADED;
    return failed;
}

void FormatKeeperTip(const struct KeeperState* state, const char* description, char* tip,
                     int capacity) {
    switch (state->status) {
    case KEEPER_RELOADED:
        FormatText(tip, capacity, "Velloran: calibration reloaded at %s after a reset",
                   state->reloadTime);
        return;
    case KEEPER_OTHER_TABLE:
        FormatText(tip, capacity, "Velloran: another program's table is in use");
        return;
    case KEEPER_STANDING_DOWN:
        FormatText(tip, capacity, "Velloran: paused while the calibration is changed");
        return;
    case KEEPER_CANNOT_LOAD:
        FormatText(tip, capacity, "Velloran: cannot load the calibration");
        return;
    case KEEPER_LOADED: break;
    }
    if (state->profileMissing)
        FormatText(tip, capacity, "Velloran: profile not found, keeping the calibration");
    else if (state->unsaved)
        FormatText(tip, capacity, "Velloran: keeping the wizard's unsaved calibration");
    else
        FormatLoadedTip(description, tip, capacity);
}
