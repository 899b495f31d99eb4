#!/usr/bin/env bash
# The game plays itself from a first launch: it escapes the first job and
# cracks the bank vault; the same seed and clock play the same game again,
# event for event and byte for byte of the profile; and the bot's game,
# recorded, replays without the bot to the same end.
set -euo pipefail
play() { # data folder, then flags
    local dir=$1
    shift
    "$GETAWAY" --headless --autoplay --seconds 240 --seed 5 --clock 2026-12-24T09:45:25 \
        --events --data-dir "$dir" "$@"
}
first=$(play "$WORK/first" --record "$WORK/bot.rec" 2>"$WORK/first.err")
echo "$first" | grep -v '^notification'
cat "$WORK/first.err"
grep -qx "analytics design level_completed_intro_1" <<<"$first"
grep -qx "analytics design puzzle_completed_intro_2" <<<"$first"
grep -q "autoplay: .* runs (" "$WORK/first.err"

second=$(play "$WORK/second" 2>/dev/null)
diff <(echo "$first") <(echo "$second")
cmp "$WORK/first/saved_data.gd" "$WORK/second/saved_data.gd"
echo "the same seed played the same game again"

replayed=$("$GETAWAY" --headless --events --data-dir "$WORK/replayed" --input "$WORK/bot.rec")
diff <(echo "$first") <(echo "$replayed")
cmp "$WORK/first/saved_data.gd" "$WORK/replayed/saved_data.gd"
echo "its recording replayed without the bot to the same events and profile"
"$SAVETOOL" check "$WORK/first/saved_data.gd"
