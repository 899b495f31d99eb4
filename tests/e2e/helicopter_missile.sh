#!/usr/bin/env bash
# Standing still on the helicopter trial street, the hero is brought down by a
# missile; the same street with the helicopter grounded lets him run on.
set -euo pipefail
run() { # scene, data folder
    "$GETAWAY" --headless --scene "$1" --seconds 30 --seed 7 --events --data-dir "$2"
}
on=$(run Run_Trial_Helicopter "$WORK/on")
echo "$on"
grep -qx "death missile" <<<"$on"
grep -qx "analytics design level_failed_helicopter_trial" <<<"$on"
off=$(run Run_Trial_Quiet "$WORK/off")
echo "$off"
if grep -q -e "^death " -e "level_failed" <<<"$off"; then
    echo "the hero fell with the helicopter grounded" >&2
    exit 1
fi
echo "helicopter on: killed by a missile; off: still running after 30 s"
