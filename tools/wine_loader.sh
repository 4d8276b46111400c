# Which Wine loader starts a Windows program, sourced by the scripts that
# start them. Debian's wine command goes through Wine's 32-bit loader whenever
# wine32 is installed, and a kernel that refuses 32-bit programs cannot start
# that loader: 64-bit programs, and Wine's own tools, are started through the
# 64-bit loader itself, which works whether wine32 is installed or not.
#
#   source tools/wine_loader.sh
#   "$(wine_for "$program")" "$program" ARGUMENTS...
#   "$WINE64" wineboot --init

WINE64=/usr/lib/wine/wine64

# Status 0 when FILE is a 64-bit (x86_64) Windows program: the machine field
# of its PE header, which the DOS header points to at offset 60.
is_64bit_program() {  # is_64bit_program FILE
    local header
    header=$(od -An -t u4 -j 60 -N 4 "$1" 2>/dev/null | tr -d ' ')
    [ -n "$header" ] && [ "$(od -An -t x2 -j $((header + 4)) -N 2 "$1" | tr -d ' ')" = 8664 ]
}

# The command that starts the Windows program FILE.
wine_for() {  # wine_for FILE
    if is_64bit_program "$1"; then echo "$WINE64"; else echo wine; fi
}
