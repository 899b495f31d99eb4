#!/usr/bin/env bash
# The cliff heist entered as the map enters its level: the cart sweeps under
# each drop as the bag comes down, until one lands in it, and the level's run
# follows. Where the bag drops is the accomplice's random choice, so a blind
# script catches it only by trying again; it does within its twelve tries for
# all but about one seed in thirty thousand, and for every seed tried here.
set -euo pipefail
for seed in 1 8 123; do
    events=$("$GETAWAY" --headless --seconds 125 --seed "$seed" --events --data-dir "$WORK/data" \
        --level desert_2 --input "$REPO/tests/scripts/cliff_catch.input")
    flow=$(grep -E '^(scene|analytics design puzzle)' <<<"$events" | tr '\n' '|')
    echo "seed $seed: $flow"
    [[ $flow == "scene Puzzle_Cliff|analytics design puzzle_completed_desert_2|scene Run_Desert|" ]]
done
echo "cliff: entered through desert_2's travel, the bag caught, and its run loaded"
