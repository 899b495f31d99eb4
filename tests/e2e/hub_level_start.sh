#!/usr/bin/env bash
# On the map a tap on Downtown opens its level panel at the next level; its
# start button fades out and the level's run scene loads and starts.
set -euo pipefail
source "$REPO/tests/e2e/lib/hub.bash"
hub_profile 1 0 0 true false $((NOW_TICKS - HOUR_TICKS)) '[["city",1]]' '[]'
events=$(hub_play 3 hub_start_level.input)
echo "$events"
grep -A10 -x "scene Map" <<<"$events" | grep -qx "scene Run_City"
grep -qx "analytics progression_start city_2" <<<"$events"
echo "level start: Downtown's second level started from the map on Run_City"
