#!/usr/bin/env bash
# The art heist entered as the map enters its levels, the painting of city_3
# and the jewel of city_1: one timed tap throws the bag past the lasers into
# the prize, and the level's run follows. Nothing in this puzzle is drawn at
# random, so any seed plays the same.
set -euo pipefail
for run in "city_3 4" "city_1 90"; do
    read -r level seed <<<"$run"
    events=$("$GETAWAY" --headless --seconds 14 --seed "$seed" --events --data-dir "$WORK/data" \
        --level "$level" --input "$REPO/tests/scripts/art_throw.input")
    flow=$(grep -E '^(scene|analytics design puzzle)' <<<"$events" | tr '\n' '|')
    echo "$level, seed $seed: $flow"
    [[ $flow == "scene Puzzle_Art|analytics design puzzle_completed_$level|scene Run_City|" ]]
done
echo "art: both variants entered through their levels' travel, bagged, and their runs loaded"
