#!/usr/bin/env bash
# The x86 installer's processor check on this machine, whose processor has
# SSE2: a windowed program (no console flashes up on Windows) that says so
# and exits with 0.
#   cpu_check.sh OBJDUMP CPU_CHECK.EXE
set -uo pipefail
objdump=$1
program=$2
if ! "$objdump" -p "$program" | grep -q '^Subsystem.*(Windows GUI)'; then
    echo "cpu_check is not a windowed program"
    exit 1
fi
export WINEDEBUG=${WINEDEBUG:--all}
answer=$(wine "$program")
status=$?
answer=${answer%$'\r'}
echo "cpu_check said \"$answer\" and exited with $status"
[ "$answer" = "SSE2 present" ] && [ "$status" = 0 ]
