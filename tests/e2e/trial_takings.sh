#!/usr/bin/env bash
# A dynamite button on the trial street bursts loot boxes and the takings are
# paid; the same street run without pressing it takes nothing.
set -euo pipefail
trial() { # data folder, input script
    "$GETAWAY" --headless --scene Run_Trial --seconds 58 --seed 7 --events \
        --data-dir "$1" --input "$2"
}
cash_of() { "$SAVETOOL" dump "$1/saved_data.gd" | grep -o '"cash":[0-9]*' | cut -d: -f2; }
events=$(trial "$WORK/dynamite" "$REPO/tests/scripts/trial_run.input")
echo "$events"
grep -qx "analytics design level_completed_ability_trial" <<<"$events"
trial "$WORK/idle" "$REPO/tests/scripts/trial_run_idle.input" >/dev/null
echo "takings: with the dynamite $(cash_of "$WORK/dynamite"), without $(cash_of "$WORK/idle")"
[ "$(cash_of "$WORK/idle")" -eq 0 ]
[ "$(cash_of "$WORK/dynamite")" -gt 0 ]
