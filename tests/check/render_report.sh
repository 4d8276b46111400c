#!/usr/bin/env bash
# Renders a check's report in headless Chromium and looks at the chart's
# pixels: bars within the average threshold, the swatches of the patches, and
# the white's drift drawn in its two colours.
#   render_report.sh REPORT.html PICTURE.png
set -euo pipefail
report=$1
picture=$2
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT
chromium --headless --no-sandbox --disable-gpu --disable-quic --no-first-run \
    --disable-background-networking --disable-component-update --disable-sync \
    --user-data-dir="$profile" --hide-scrollbars --window-size=1100,2600 \
    --screenshot="$picture" "file://$report" >/dev/null 2>&1
# Pixels of each colour that the chart alone uses.
histogram=$(convert "$picture" -format %c histogram:info:-)
count() { awk -v colour="$1" 'index(toupper($0), colour) { sum += $1 } END { print sum + 0 }' <<<"$histogram"; }
failed=0
expect_at_least() {  # NAME COLOUR PIXELS
    local seen
    seen=$(count "$2")
    echo "$1 ($2): $seen pixels"
    [ "$seen" -ge "$3" ] || { echo "expected at least $3"; failed=1; }
}
expect_at_least "bars within the average threshold" "#33A033" 500
expect_at_least "swatch of light skin" "#C29682" 60
expect_at_least "the white's drift" "#2050C0" 10
expect_at_least "the luminance's drift" "#D06010" 10
exit $failed
