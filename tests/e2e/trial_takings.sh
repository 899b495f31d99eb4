#!/usr/bin/env bash
# The trial street is for trying the abilities out: its dynamite button bursts
# loot boxes and the run is won, but going on from it pays nothing into the
# player's campaign and counts no level played, so the first introductory
# level still comes next.
set -euo pipefail
events=$("$GETAWAY" --headless --scene Run_Trial --seconds 58 --seed 7 --events \
    --data-dir "$WORK/trial" --input "$REPO/tests/scripts/trial_run.input")
echo "$events"
grep -qx "analytics design level_completed_ability_trial" <<<"$events"
after=$(sed -n '/level_completed_ability_trial/,$p' <<<"$events")
grep -qx "scene Run_City" <<<"$after"
grep -qx "analytics progression_start intro_1" <<<"$after"
if [ -f "$WORK/trial/saved_data.gd" ]; then
    profile=$("$SAVETOOL" dump "$WORK/trial/saved_data.gd")
    echo "profile after the trial: $(grep -o '"cash":[0-9]*' <<<"$profile"), $(grep -o '"level":[0-9]*' <<<"$profile" | head -1)"
    grep -q '"cash":0[,}]' <<<"$profile"
    grep -q '"level":0[,}]' <<<"$profile"
fi
echo "the trial paid nothing into the campaign"
