#!/usr/bin/env bash
# Installs Prismoth over itself, as an upgrade does: the log-on entry keeps
# the user's earlier choice (keep or one-shot) unless the command line or the
# option page say otherwise, and the keeper that the entry started ends before
# Velloran.exe is replaced. A keeper that answers nothing is waited for only
# so long; its Velloran.exe is then replaced when Windows restarts.
#   upgrade.sh INSTALLER x64|x86 DRIVER SOURCE OUT
set -uo pipefail
source "$(dirname "$0")/installer_checks.sh" "$@"

keep_entry="\"$windows_dir\\Velloran.exe\" keep"
oneshot_entry="\"$windows_dir\\Velloran.exe\""
logon_entry() { registry_value "$run_key" Velloran; }
set_logon_entry() {  # set_logon_entry ENTRY (none: no entry)
    if [ "$1" = none ]; then
        "$WINE64" reg delete "$run_key" /v Velloran /f >/dev/null 2>&1
    else
        "$WINE64" reg add "$run_key" /v Velloran /d "$1" /f >/dev/null 2>&1
    fi
}
installed=no
# The log-on entry after an installation: over nothing (fresh, a leftover
# entry ENTRY before it) or over an installation whose entry is ENTRY.
logon_case() {  # logon_case DESCRIPTION fresh|upgrade ENTRY EXPECTED [OPTION...]
    local description=$1 kind=$2 entry=$3 expected=$4
    shift 4
    if [ "$kind" = fresh ] && [ "$installed" = yes ]; then uninstall; fi
    if [ "$kind" = upgrade ] && [ "$installed" = no ]; then install; fi
    set_logon_entry "$entry"
    local before
    before=$(logon_entry)
    install "$@"
    installed=yes
    check "$description" test "${before:-none} -> $(logon_entry)" = "$entry -> $expected"
}
logon_case "a fresh installation keeps the calibration" fresh none "$keep_entry"
logon_case "a fresh installation with /ONESHOT loads once" fresh none "$oneshot_entry" /ONESHOT
logon_case "a fresh installation over a leftover one-shot entry keeps" fresh "$oneshot_entry" "$keep_entry"
logon_case "an upgrade keeps the one-shot choice" upgrade "$oneshot_entry" "$oneshot_entry"
logon_case "an upgrade keeps the keep choice" upgrade "$keep_entry" "$keep_entry"
logon_case "an upgrade reads keep in any letter case" upgrade \
    "\"$windows_dir\\Velloran.exe\" KEEP" "$keep_entry"
logon_case "an upgrade without an entry keeps" upgrade none "$keep_entry"
logon_case "/KEEP turns a one-shot entry into keep" upgrade "$oneshot_entry" "$keep_entry" /KEEP
logon_case "/ONESHOT turns a keep entry into one-shot" upgrade "$keep_entry" "$oneshot_entry" /ONESHOT
logon_case "/ONESHOT wins over /KEEP" upgrade "$keep_entry" "$oneshot_entry" /KEEP /ONESHOT

# The option page of an upgrade starts from the earlier choice; what the user
# sets there is what the entry becomes.
set_logon_entry "$oneshot_entry"
check "the option page of an upgrade shows the one-shot choice; ticked, it keeps" \
    scenario option_page.txt page_oneshot "INSTALLER=$installer" EARLIER=unchecked
check "the ticked option page made the entry keep" test "$(logon_entry)" = "$keep_entry"
check "the option page of an upgrade shows the keep choice; cleared, it loads once" \
    scenario option_page.txt page_keep "INSTALLER=$installer" EARLIER=checked
check "the cleared option page made the entry one-shot" test "$(logon_entry)" = "$oneshot_entry"

# Upgrades while the log-on entry's keeper runs: it ends at once, late, or
# not within the installer's bound.
mark_loader
check "an upgrade ends the running keeper and waits for it to end" \
    scenario keeper_upgrade.txt keeper_ends "INSTALLER=$installer" \
    "PROGRAM_DIR=$windows_dir" "PROFILE=$profile"
check "Velloran.exe was replaced at once" loader_replaced
check "no copy of the loader waits beside it" test ! -e "$program_dir/Velloran.new"
check "nothing waits for a restart" test -z "$(pending_renames)"

mark_loader
check "an upgrade through the pages waits for a keeper that ends late" \
    scenario slow_keeper_upgrade.txt keeper_ends_late "INSTALLER=$installer" \
    "PROGRAM_DIR=$windows_dir" "PROFILE=$profile"
check "Velloran.exe was replaced at once, after the keeper ended" loader_replaced
check "nothing waits for a restart after the late keeper" test -z "$(pending_renames)"

mark_loader
check "an upgrade waits only so long for a keeper that answers nothing" \
    scenario hung_keeper_upgrade.txt keeper_hangs "INSTALLER=$installer" \
    "PROGRAM_DIR=$windows_dir" "PROFILE=$profile"
check "the new Velloran.exe replaces the keeper's at the restart" \
    test "$(pending_renames)" = "$(loader_replacement)"
check "the keeper's Velloran.exe stays until the restart" loader_kept
restart_windows
check "the restart replaced Velloran.exe" loader_replaced
check "the restart left no copy beside it" test ! -e "$program_dir/Velloran.new"
check "the restart did every pending rename" test -z "$(pending_renames)"
uninstall

echo "$failures failed"
[ "$failures" -eq 0 ]
