#!/usr/bin/env bash
# On the jet trial street a sweep of taps pops a jet bubble: the jet takes the
# view and hands it back, and the run is won. The same street run without a
# tap never flies. Like every trial street it pays nothing into the campaign;
# made a level of the campaign (in a copy of the content), the loot its bombs
# burst is paid into the profile.
set -euo pipefail
run() { # data folder, input script, further flags
    "$GETAWAY" --headless --scene Run_Trial_Jet --seconds 58 --seed 7 --events \
        --data-dir "$1" --input "$2" "${@:3}"
}
# No profile, or one with nothing paid in.
cash_of() {
    if [ -f "$1/saved_data.gd" ]; then
        "$SAVETOOL" dump "$1/saved_data.gd" | grep -o '"cash":[0-9]*' | cut -d: -f2
    else
        echo 0
    fi
}
events=$(run "$WORK/jet" "$REPO/tests/scripts/jet_trial.input")
echo "$events"
grep -qx "jet on" <<<"$events"
grep -qx "jet off" <<<"$events"
grep -qx "analytics design level_completed_jet_trial" <<<"$events"
idle=$(run "$WORK/idle" "$REPO/tests/scripts/jet_trial_idle.input")
if grep -q "^jet " <<<"$idle"; then
    echo "a jet flew without a tap" >&2
    exit 1
fi
echo "paid into the campaign: with the jet $(cash_of "$WORK/jet"), without $(cash_of "$WORK/idle")"
[ "$(cash_of "$WORK/idle")" -eq 0 ]
[ "$(cash_of "$WORK/jet")" -eq 0 ]

# The same street as the downtown location's first level.
mkdir -p "$WORK/content"
cp -r "$REPO/content/assets" "$WORK/content/assets"
sed -i 's/"levels": *\[/"levels": [ "jet_trial",/' "$WORK/content/assets/Locations/city.json"
grep -q '"jet_trial",' "$WORK/content/assets/Locations/city.json"
events=$(run "$WORK/campaign_jet" "$REPO/tests/scripts/jet_trial.input" --content "$WORK/content")
grep -qx "jet on" <<<"$events"
run "$WORK/campaign_idle" "$REPO/tests/scripts/jet_trial_idle.input" --content "$WORK/content" \
    >/dev/null
echo "as a campaign level: with the jet $(cash_of "$WORK/campaign_jet"), without $(cash_of "$WORK/campaign_idle")"
[ "$(cash_of "$WORK/campaign_idle")" -eq 0 ]
[ "$(cash_of "$WORK/campaign_jet")" -gt 0 ]
