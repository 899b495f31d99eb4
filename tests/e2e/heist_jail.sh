#!/usr/bin/env bash
# The jail heist entered as the map enters its level: blind strokes that first
# drive each side to its end and then back to the middle open the cell from
# any start, and the level's run follows. A level the assets lack is refused.
set -euo pipefail
for seed in 2 77; do
    events=$("$GETAWAY" --headless --seconds 16 --seed "$seed" --events --data-dir "$WORK/data" \
        --level desert_1 --input "$REPO/tests/scripts/jail_solve.input")
    flow=$(grep -E '^(scene|analytics design puzzle)' <<<"$events" | tr '\n' '|')
    echo "seed $seed: $flow"
    [[ $flow == "scene Puzzle_Jail|analytics design puzzle_completed_desert_1|scene Run_Desert|" ]]
done
# A folder of its own: the player's default one may be held by another game.
if "$GETAWAY" --headless --seconds 1 --data-dir "$WORK/unknown" --level no_such_level \
    2>"$WORK/err"; then
    echo "an unknown level was entered" >&2
    exit 1
fi
grep -q "no level named 'no_such_level'" "$WORK/err"
echo "jail: entered through desert_1's travel, opened, and its run loaded; unknown levels refused"
