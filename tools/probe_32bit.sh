#!/usr/bin/env bash
# Tells whether this kernel executes 32-bit x86 programs: writes the smallest
# one (an ELF that exits with status 42 through int 0x80) into the build
# folder and runs it. A copy of a 64-bit program beside it first shows that
# programs can be executed in that folder at all: a folder on a noexec mount
# refuses both, and would otherwise pass for a kernel without 32-bit support.
# Needs only bash and coreutils, so it runs before anything is installed.
# Exit 0: it does. 1: the kernel refuses them. 2: no program can be executed
# in the build folder, so nothing was learnt. The reason is printed for 1 and 2.
set -uo pipefail
folder=$(cd "$(dirname "$0")/.." && pwd)/build/probe
mkdir -p "$folder" || { echo "cannot make $folder to probe the kernel"; exit 2; }
trap 'rm -rf "$folder"' EXIT

# The bytes of a little-endian number, as printf escapes: le WIDTH VALUE
le() {
    local i
    for ((i = 0; i < $1; i++)); do printf '\\x%02x' $((($2 >> (8 * i)) & 255)); done
}

write_probe() {  # write_probe FILE
    local base=$((0x08048000)) header=52 segment=32 code_size=12
    local size=$((header + segment + code_size))
    local elf='\x7fELF\x01\x01\x01'$(le 9 0)                           # 32-bit, little-endian
    elf+=$(le 2 2)$(le 2 3)$(le 4 1)$(le 4 $((base + header + segment))) # executable, i386, entry
    elf+=$(le 4 $header)$(le 4 0)$(le 4 0)$(le 2 $header)$(le 2 $segment) # program header at 52
    elf+=$(le 2 1)$(le 2 0)$(le 2 0)$(le 2 0)                           # one segment, no sections
    elf+=$(le 4 1)$(le 4 0)$(le 4 $base)$(le 4 $base)                  # loaded from offset 0
    elf+=$(le 4 $size)$(le 4 $size)$(le 4 5)$(le 4 4096)               # readable, executable
    elf+='\xb8\x01\x00\x00\x00\xbb\x2a\x00\x00\x00\xcd\x80'            # exit(42)
    printf "$elf" >"$1" && chmod +x "$1"
}

cp "$(type -P true)" "$folder/control" 2>/dev/null
if ! "$folder/control" 2>/dev/null; then
    echo "no program can be executed in $folder, so the kernel's 32-bit support is unknown"
    exit 2
fi
write_probe "$folder/probe32" || { echo "cannot write the 32-bit probe into $folder"; exit 2; }
"$folder/probe32" 2>/dev/null
status=$?
[ "$status" = 42 ] && exit 0
echo "this kernel does not execute 32-bit programs (a 32-bit probe ended with status $status, not 42)"
exit 1
