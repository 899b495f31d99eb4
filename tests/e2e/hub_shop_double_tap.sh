#!/usr/bin/env bash
# In the map's shop the buy button is tapped twice with exactly the price in
# hand: one charge, one purchase saved, one purchase reported.
set -euo pipefail
source "$REPO/tests/e2e/lib/hub.bash"
hub_profile 2 3 2500 true false $((NOW_TICKS - HOUR_TICKS)) '[]' '[]'
events=$(hub_play 4 hub_shop_double_tap.input)
echo "$events"
[ "$(grep -cx "analytics design purchased_sprint_upgrade" <<<"$events")" = 1 ]
dump=$(hub_dump)
echo "$dump"
grep -q '"cash":0,' <<<"$dump"
grep -q '"shop_purchases":\[\["sprint_upgrade",1\]\]' <<<"$dump"
echo "shop: a double-tapped purchase with exactly enough cash charged once and saved once"
