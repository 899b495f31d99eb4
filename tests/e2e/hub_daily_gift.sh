#!/usr/bin/env bash
# A day after the last gift the map offers the daily gift; one tap on Claim
# pays 1000 cash and starts the clock again.
set -euo pipefail
source "$REPO/tests/e2e/lib/hub.bash"
hub_profile 1 0 500 true false $((NOW_TICKS - 30 * HOUR_TICKS)) '[]' '[]'
hub_play 2 hub_claim_gift.input
dump=$(hub_dump)
echo "$dump"
grep -q '"cash":1500' <<<"$dump"
! grep -q "\"last_reward\":{\"ticks\":$((NOW_TICKS - 30 * HOUR_TICKS))," <<<"$dump"
echo "daily gift: claimed once, 500 + 1000 cash saved, the gift clock restarted"
