#!/usr/bin/env bash
# A player past the introduction launches the game: the start screen forwards
# to the map, which reports the first visit once and saves it at once.
set -euo pipefail
source "$REPO/tests/e2e/lib/hub.bash"
hub_profile 1 0 0 false false $((NOW_TICKS - HOUR_TICKS)) '[]' '[]'
events=$(hub_play 2)
echo "$events"
grep -qx "scene Start" <<<"$events"
grep -qx "scene Map" <<<"$events"
[ "$(grep -cx "analytics design reached_map" <<<"$events")" = 1 ]
hub_dump | grep -q '"reached_map":true'
again=$(hub_play 2)
! grep -q "reached_map" <<<"$again"
echo "map first visit: reached_map reported once, saved, not reported on the next launch"
