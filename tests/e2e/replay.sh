#!/usr/bin/env bash
# A scripted run recorded, then replayed headless into a fresh folder, prints
# the same events and leaves the very same analytics record (and profile, where
# one is written: the trial street pays nothing in); the same run twice with
# the same seed and clock does too; a recording from another build says so.
set -euo pipefail
run() { # data folder, then flags
    local dir=$1
    shift
    "$GETAWAY" --headless --events --data-dir "$dir" "$@"
}
played=$(run "$WORK/played" --scene Run_Trial --seconds 58 --seed 11 \
    --clock 2026-12-24T09:45:25 --input "$REPO/tests/scripts/trial_run.input" \
    --record "$WORK/trial.rec")
echo "$played"
grep -qx "analytics design level_completed_ability_trial" <<<"$played"
[ -s "$WORK/played/analytics.jsonl" ]
same_files() { # two data folders
    cmp "$1/analytics.jsonl" "$2/analytics.jsonl"
    if [ -f "$1/saved_data.gd" ] || [ -f "$2/saved_data.gd" ]; then
        cmp "$1/saved_data.gd" "$2/saved_data.gd"
    fi
}
echo "recording: $(wc -l <"$WORK/trial.rec") lines"

replayed=$(run "$WORK/replayed" --input "$WORK/trial.rec")
diff <(echo "$played") <(echo "$replayed")
same_files "$WORK/played" "$WORK/replayed"
echo "the replay printed the same events and left the same files"

again=$(run "$WORK/again" --scene Run_Trial --seconds 58 --seed 11 \
    --clock 2026-12-24T09:45:25 --input "$REPO/tests/scripts/trial_run.input")
diff <(echo "$played") <(echo "$again")
same_files "$WORK/played" "$WORK/again"
echo "the same run again printed the same events and left the same files"

sed 's/^build .*/build some-other-build/' "$WORK/trial.rec" >"$WORK/other.rec"
run "$WORK/other" --input "$WORK/other.rec" --frames 5 >/dev/null 2>"$WORK/other.err"
grep -q "recorded with build some-other-build" "$WORK/other.err"
echo "a recording from another build is named as such: $(cat "$WORK/other.err")"
