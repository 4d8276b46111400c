#!/usr/bin/env bash
# Prints the keeper's figures for one edition, on an X display of its own,
# with the fixture profile named in the registry: starts "Velloran.exe keep",
# measures its processor time over IDLE-SECONDS of idling from /proc (Wine
# does not report it to Windows programs), then runs keeper_bench for the
# times from a reset to the calibration back and the object counts.
#   tests/bench/run_keeper_bench.sh [build/win64|build/win32] [IDLE-SECONDS]
# WINEPREFIX must name an initialised prefix (tools/init_wineprefix.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-build/win64}
idle=${2:-300}
export WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
windows() { printf 'Z:%s' "${1//\//\\}"; }
export PROFILE_PATH=$(windows "$root/tests/loader/fixtures/calibrated.icm")
# The profile's table, which the adapter must hold for the calibration to count as back.
export RAMP=$(windows "$root/tests/loader/fixtures/calibrated-ramp.txt")
export KEEPER=$(windows "$root/$build/bin/Velloran.exe") BENCH="$root/$build/bin/keeper_bench.exe"
export IDLE=$idle
source "$root/tools/wine_loader.sh"
WINE=$(wine_for "$BENCH")
export WINE
exec "$root/tools/with_display.sh" xorg24 bash -c '
    set -euo pipefail
    # Nanoseconds on a processor, all threads, as the scheduler counts them.
    cpu() { cat /proc/$1/task/*/schedstat | awk "{ ns += \$1 } END { printf \"%.0f\", ns }"; }
    "$WINE" reg add "HKCU\Software\Orvane\Prismoth - Monitor\Profile" /v pathname /d "$PROFILE_PATH" /f >/dev/null
    "$WINE" "$KEEPER" keep &
    sleep 10
    # The Windows process itself, not the launcher nor this shell, and of
    # this prefix, not a keeper that a scenario runs meanwhile.
    pid=
    for candidate in $(pgrep -f "^Z:.*Velloran\.exe keep"); do
        tr "\0" "\n" <"/proc/$candidate/environ" | grep -qx "WINEPREFIX=$WINEPREFIX" && pid=$candidate
    done
    echo "keeper: process $pid, $(tr "\0" " " <"/proc/$pid/cmdline")"
    before=$(cpu "$pid")
    sleep "$IDLE"
    after=$(cpu "$pid")
    awk -v ns=$((after - before)) -v s="$IDLE" \
        "BEGIN { printf \"idle for %d s: %.1f ms of processor time, %.4f %% of one core (/proc)\\n\", s, ns / 1e6, ns / 1e7 / s }"
    "$WINE" "$BENCH" 0 "$RAMP"
    wineserver -w'
