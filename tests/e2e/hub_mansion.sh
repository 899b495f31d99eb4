#!/usr/bin/env bash
# From the map the mansion is entered; it reports the first visit once, and
# the sofa bought in the shop stands in its picture (the same launch without
# the purchase draws a different one, and each picture is reproducible).
set -euo pipefail
source "$REPO/tests/e2e/lib/hub.bash"
visit() { # PURCHASES SCREENSHOT
    rm -rf "$WORK/data"
    hub_profile 3 8 0 true false $((NOW_TICKS - HOUR_TICKS)) '[]' "$1"
    hub_play 3 hub_enter_mansion.input --screenshot "$WORK/$2"
}
events=$(visit '[["sofa",1]]' sofa.png)
echo "$events"
grep -A10 -x "scene Map" <<<"$events" | grep -qx "scene Mansion"
[ "$(grep -cx "analytics design reached_mansion" <<<"$events")" = 1 ]
hub_dump | grep -q '"reached_mansion":true'
visit '[["sofa",1]]' sofa_again.png >/dev/null
visit '[]' bare.png >/dev/null
cmp -s "$WORK/sofa.png" "$WORK/sofa_again.png"
! cmp -s "$WORK/sofa.png" "$WORK/bare.png"
echo "mansion: first visit reported once and saved; the bought sofa shows"
