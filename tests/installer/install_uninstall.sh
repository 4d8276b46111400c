#!/usr/bin/env bash
# Installs Prismoth silently into a fresh Wine prefix, checks what a user and
# an administrator expect to find, works the installed programs, then
# uninstalls silently and checks that only the user's own files remain.
#   install_uninstall.sh INSTALLER x64|x86 DRIVER SOURCE OUT
# SIPCAL_MONITOR names the virtual monitor the installed toolkit measures.
set -uo pipefail
source "$(dirname "$0")/installer_checks.sh" "$@"

icm_key='HKLM\Software\Microsoft\Windows NT\CurrentVersion\ICM'
gamma_range() {  # the range Windows allows ramps, as Windows reads it (64-bit view)
    registry_value "$icm_key" GdiIcmGammaRange
}
link_holds() {  # link_holds FILE TEXT: the shortcut holds TEXT (in UTF-16 or 8-bit)
    python3 -c 'import sys; data = open(sys.argv[1], "rb").read(); text = sys.argv[2]
sys.exit(0 if text.encode("utf-16-le") in data or text.encode() in data else 1)' "$1" "$2"
}
installed_files=("Prismoth - Monitor.exe" Velloran.exe sipcal.dll "Prismoth - Monitor.chm" readme.txt Uninstall.exe)
shortcuts=("Prismoth - Monitor.lnk" "Velloran manual.lnk" "Check Calibration.lnk"
    "Prismoth - Monitor Help.lnk")

install
menu_dir=$(find "$WINEPREFIX/drive_c/users" -type d -path "*Start Menu/Programs/Prismoth" | head -n 1)
for file in "${installed_files[@]}"; do check "installed $file" test -f "$program_dir/$file"; done
for link in "${shortcuts[@]}"; do check "shortcut $link" test -f "$menu_dir/$link"; done
check "no copy of the loader waits beside it" test ! -e "$program_dir/Velloran.new"
check "the manual shortcut starts the loader" link_holds "$menu_dir/Velloran manual.lnk" Velloran.exe
check "the manual shortcut passes manual" link_holds "$menu_dir/Velloran manual.lnk" manual
check "the check shortcut starts the wizard" link_holds "$menu_dir/Check Calibration.lnk" "Prismoth - Monitor.exe"
check "the check shortcut passes check" link_holds "$menu_dir/Check Calibration.lnk" check
logon=$(registry_value "$run_key" Velloran)
check "log-on entry runs the installed loader as a keeper" test "$logon" = \
    "\"$windows_dir\\Velloran.exe\" keep"
check "uninstaller registered" test "$(registry_value "$uninstall_key" UninstallString)" = \
    "\"$windows_dir\\Uninstall.exe\""
check "quiet uninstall registered" test -n "$(registry_value "$uninstall_key" QuietUninstallString)"
check "display name registered" test "$(registry_value "$uninstall_key" DisplayName)" = "Prismoth 1.0.0.2"
check "ramps may stray from the identity" test "$(gamma_range)" = 0x100

# The installed wizard calibrates and saves a profile; the installed loader,
# started as the log-on entry starts it, loads that profile's table and keeps
# it until the uninstaller, run meanwhile, ends it.
logon_program=$(sed 's/^"\([^"]*\)".*/\1/' <<<"$logon")
logon_argument=${logon##*\" }
check "the installed wizard saves a calibration" scenario installed_wizard.txt wizard \
    "PROGRAM_DIR=$windows_dir" "SIPCAL_MONITOR=$SIPCAL_MONITOR"
check "the log-on entry keeps the saved calibration; the uninstaller ends the keeper" \
    scenario logon_loader.txt loader "LOGON=$logon_program" "LOGON_ARGUMENT=$logon_argument" \
    "RAMP=$out/wizard/calibration.txt" "UNINSTALLER=$windows_dir\\Uninstall.exe"
timeout 120 wineserver -w
saved_profile="$WINEPREFIX/drive_c/windows/system32/spool/drivers/color/Installed LCD.icm"
check "a profile was saved" test -f "$saved_profile"

for file in "${installed_files[@]}"; do check "removed $file" test ! -e "$program_dir/$file"; done
check "removed the program folder" test ! -e "$program_dir"
check "nothing waits for a restart" test -z "$(pending_renames)"
check "removed the Start-menu folder" test ! -e "$menu_dir"
check "removed the log-on entry" test -z "$(registry_value "$run_key" Velloran)"
check "removed the uninstaller's registration" test -z "$(registry_value "$uninstall_key" UninstallString)"
check "kept the saved profile" test -f "$saved_profile"
check "kept the profile's record" test -n \
    "$(registry_value 'HKCU\Software\Orvane\Prismoth - Monitor\Profile' pathname)"
check "kept the settings" test -n "$(registry_value 'HKCU\Software\Orvane\Prismoth - Monitor\State' monitor)"
check "removed the ramp range it had set" test -z "$(gamma_range)"

# A range set before the installation is not the uninstaller's to remove;
# one the installer replaced is put back, also after a second installation.
install_over_range() {  # install_over_range RANGE INSTALLATIONS
    "$WINE64" reg add "$icm_key" /v GdiIcmGammaRange /t REG_DWORD /d "$1" /f /reg:64 >/dev/null 2>&1
    local i
    for ((i = 0; i < $2; i++)); do install; done
}
install_over_range 256 1
uninstall
check "kept the ramp range set before" test "$(gamma_range)" = 0x100
install_over_range 100 2
check "ramps may stray over a smaller range set before" test "$(gamma_range)" = 0x100
uninstall
check "put back the smaller range set before" test "$(gamma_range)" = 0x64

# The option of the log-on entry that loads once and ends, as before.
install /ONESHOT
check "the one-shot option makes the entry without keep" \
    test "$(registry_value "$run_key" Velloran)" = "\"$windows_dir\\Velloran.exe\""
uninstall

echo "$failures failed"
[ "$failures" -eq 0 ]
