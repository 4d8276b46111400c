# What the installer tests share, sourced with their arguments:
#   source installer_checks.sh INSTALLER x64|x86 DRIVER SOURCE OUT
# Starts a display and a fresh Wine prefix in OUT, and defines the checks,
# the installed places and the installer's runs. The x86 installer, run as on
# 64-bit Windows, installs into the 32-bit Program Files and registers its
# uninstaller in the 32-bit registry view.
installer=$1 edition=$2 driver=$3 source=$4 out=$5
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$source/tools/displays.sh"
source "$source/tools/wine_loader.sh"
trap stop_displays EXIT
start_display xorg24 || exit 1
rm -rf "$out"
mkdir -p "$out"
export WINEPREFIX="$out/prefix" WINEDEBUG=-all
"$source/tools/init_wineprefix.sh" || exit 1

failures=0
check() {  # check DESCRIPTION COMMAND...
    local description=$1
    shift
    if "$@" >/dev/null 2>&1; then
        echo "ok: $description"
    else
        echo "FAILED: $description"
        failures=$((failures + 1))
    fi
}
registry_value() {  # registry_value KEY NAME: the value's data in the 64-bit view, or nothing
    "$WINE64" reg query "$1" /v "$2" /reg:64 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"
}
# A failed scenario's last lines go to the test's output (descriptor 3),
# which the checks keep for their own lines only.
exec 3>&1
scenario() {  # scenario SCRIPT NAME VAR=VALUE...
    local script=$1 name=$2
    shift 2
    "$source/tools/run_scenario.sh" --driver "$driver" --display shared --out "$out/$name" \
        "$here/$script" "$@" >"$out/$name.log" 2>&1 && return 0
    tail -n 8 "$out/$name.log" | sed 's/^/    /' >&3
    return 1
}

program_files='Program Files'
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Prismoth'
if [ "$edition" = x86 ]; then
    program_files='Program Files (x86)'
    uninstall_key='HKLM\Software\Wow6432Node\Microsoft\Windows\CurrentVersion\Uninstall\Prismoth'
fi
windows_dir="C:\\$program_files\\Prismoth"
program_dir="$WINEPREFIX/drive_c/$program_files/Prismoth"
run_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
install() {  # install [OPTION...]
    "$(wine_for "$installer")" "$installer" /S "$@"
    wineserver -w
}
uninstall() {
    "$(wine_for "$installer")" "$windows_dir\\Uninstall.exe" /S
    wineserver -w
}

# The installed Velloran.exe gets one byte more, so that whether it was
# replaced shows; loader_kept: it is still that one.
built_loader="$(dirname "$installer")/Velloran.exe"
marked_loader="$out/marked-Velloran.exe"
mark_loader() {
    printf x >>"$program_dir/Velloran.exe"
    cp "$program_dir/Velloran.exe" "$marked_loader"
}
loader_replaced() { cmp "$program_dir/Velloran.exe" "$built_loader"; }
loader_kept() { cmp "$program_dir/Velloran.exe" "$marked_loader"; }
# A profile that the loader started in a scenario loads.
profile="$source/tests/loader/fixtures/calibrated.icm"

# The renames and deletions in the program folder that wait for Windows to
# restart, one a line: the file, a tab and its new name ("!" first: it
# replaces the file there; nothing: the file is deleted). The uninstaller's
# copy of itself in the temporary folder waits too, as every NSIS
# uninstaller's does. Wine does them when its next session starts, which is
# its restart, so they are read from the registry that the ended session saved.
pending_renames() {
    wineserver -w
    python3 - "$WINEPREFIX/system.reg" <<'READ' | grep -F -- "\\??\\$windows_dir\\"
import re, sys
text = open(sys.argv[1], encoding="utf-8", errors="replace").read()
section = text.split("\n[System\\\\CurrentControlSet\\\\Control\\\\Session Manager]", 1)[-1]
section = section.split("\n[", 1)[0]
found = re.search(r'^"PendingFileRenameOperations"=str\(7\):"((?:[^"\\]|\\.)*)"', section, re.M)
if found:
    data = re.sub(r"\\(.)", lambda m: "\0" if m.group(1) == "0" else m.group(1), found.group(1))
    names = data.split("\0")
    for source, target in zip(names[0::2], names[1::2]):
        print(source + "\t" + target)
READ
}
# What an installation over a Velloran.exe in use leaves for the restart.
loader_replacement() {
    printf '\\??\\%s\t!\\??\\%s\n' "$windows_dir\\Velloran.new" "$windows_dir\\Velloran.exe"
}
# Windows restarts: every program ends, and the pending renames are done.
restart_windows() {
    wineserver -w
    "$WINE64" wineboot --restart >/dev/null 2>&1
    wineserver -w
}
