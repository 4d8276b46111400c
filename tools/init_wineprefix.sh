#!/usr/bin/env bash
# Makes a fresh Wine prefix for a test run (WINEPREFIX must be set, DISPLAY
# should be): the prefix itself, then the fonts the programs ask for mapped to
# their metric twins (Liberation Serif for Times New Roman, Liberation Sans
# for Arial), so that text measures and screenshots are as on Windows, and
# Wine's Marlett for window captions.
set -euo pipefail
source "$(dirname "$0")/wine_loader.sh"
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
rm -rf "$WINEPREFIX"
"$WINE64" wineboot --init >/dev/null 2>&1
registry=$(mktemp /tmp/prismoth-fonts.XXXXXX.reg)
trap 'rm -f "$registry"' EXIT
cat >"$registry" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\Fonts\Replacements]
"Times New Roman"="Liberation Serif"
"Arial"="Liberation Sans"
"Courier New"="Liberation Mono"
REG
"$WINE64" regedit /S "Z:${registry//\//\\}" >/dev/null 2>&1
# Caption buttons are drawn with Marlett, which Debian keeps outside the
# prefix's reach; without it they show as letters.
cp /usr/share/wine/fonts/marlett.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null || true
# Windows exempts system32\spool from the 32-bit programs' redirection, so
# both editions see one colour folder. Wine's files honour that, but its
# 32-bit shell, and so the save dialog, looks for the folder in syswow64.
windows_dir="$WINEPREFIX/drive_c/windows"
if [ -d "$windows_dir/syswow64" ] && [ ! -e "$windows_dir/syswow64/spool" ]; then
    ln -s ../system32/spool "$windows_dir/syswow64/spool"
fi
wineserver -w
