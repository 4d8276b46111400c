#!/usr/bin/env bash
# Velloran.exe in use by a Velloran that the installer does not end (one
# started with "manual", whose window is not the keeper's, held open as a
# keeper of another user would hold it): the installer leaves the new one to
# replace it when Windows restarts and says so (exit code 3010 under /S, the
# finish page otherwise); the uninstaller removes it, and the program folder,
# at the restart.
#   in_use.sh INSTALLER x64|x86 DRIVER SOURCE OUT
set -uo pipefail
source "$(dirname "$0")/installer_checks.sh" "$@"

install
mark_loader
check "installations, silent and through the pages, over a Velloran.exe in use" \
    scenario in_use_install.txt install "INSTALLER=$installer" \
    "PROGRAM_DIR=$windows_dir" "PROFILE=$profile"
# Both installations ask for the same replacement.
check "the new Velloran.exe replaces the one in use at the restart" \
    test "$(pending_renames | sort -u)" = "$(loader_replacement)"
check "Velloran.exe in use stays until the restart" loader_kept
check "the new Velloran.exe waits beside it" cmp "$program_dir/Velloran.new" "$built_loader"
check "the other programs were replaced at once" \
    cmp "$program_dir/Prismoth - Monitor.exe" "$(dirname "$installer")/Prismoth - Monitor.exe"
restart_windows
check "the restart replaced Velloran.exe" loader_replaced
check "the restart left no copy beside it" test ! -e "$program_dir/Velloran.new"
check "the restart did every pending rename" test -z "$(pending_renames)"
check "the log-on entry was written" test -n "$(registry_value "$run_key" Velloran)"

# Uninstallations over a Velloran.exe in use, silent and through the pages.
uninstall_in_use() {  # uninstall_in_use SCRIPT NAME DESCRIPTION
    check "$3" scenario "$1" "$2" "PROGRAM_DIR=$windows_dir" "PROFILE=$profile"
    check "Velloran.exe and then the program folder go at the restart ($2)" \
        test "$(pending_renames)" = "$(printf '\\??\\%s\t\n' "$windows_dir\\Velloran.exe" \
            "$windows_dir\\")"
    check "Velloran.exe in use stays until the restart ($2)" test -f "$program_dir/Velloran.exe"
    check "the other files are gone ($2)" test "$(ls "$program_dir")" = Velloran.exe
    restart_windows
    check "the restart removed the program folder ($2)" test ! -e "$program_dir"
    check "the restart did every pending rename ($2)" test -z "$(pending_renames)"
    check "the uninstaller's registration is gone ($2)" \
        test -z "$(registry_value "$uninstall_key" UninstallString)"
    check "the log-on entry is gone ($2)" test -z "$(registry_value "$run_key" Velloran)"
}
uninstall_in_use in_use_uninstall.txt uninstall "a silent uninstallation over a Velloran.exe in use"
install
uninstall_in_use in_use_uninstall_pages.txt uninstall_pages \
    "the uninstaller's pages say that Velloran.exe in use goes at the restart"

echo "$failures failed"
[ "$failures" -eq 0 ]
