#!/usr/bin/env bash
# A designer's loop, recorded: a level entered with --level (its jail heist,
# then its run) and F5 pressed in the run, once with the content as it is
# (the run restarts) and once with a broken tuning file (the reload is
# refused). Each recording replays without --level into the same level, with
# the reload at the same frame going the same way: the same events, the same
# analytics record and profile. Replayed over other content, the replay says
# which reload read other files and went otherwise.
set -euo pipefail
cp -r "$REPO/content" "$WORK/content"
{
    cat "$REPO/tests/scripts/jail_solve.input"
    echo "12.0 key f5   # in the desert run, as a designer presses it"
    echo "20.0 reload"
} >"$WORK/f5.input"
run() { # data folder, then flags
    local dir=$1
    shift
    "$GETAWAY" --headless --events --content "$WORK/content" --data-dir "$dir" "$@"
}
same_files() { # two data folders
    cmp "$1/analytics.jsonl" "$2/analytics.jsonl"
    if [ -f "$1/saved_data.gd" ] || [ -f "$2/saved_data.gd" ]; then
        cmp "$1/saved_data.gd" "$2/saved_data.gd"
    fi
}
record() { # name: plays the script at desert_1 and records it as $WORK/name.rec
    run "$WORK/$1" --level desert_1 --seconds 30 --seed 2 --clock 2026-12-24T09:45:25 \
        --input "$WORK/f5.input" --record "$WORK/$1.rec" 2>"$WORK/$1.err"
}
replay() { # recording name, data folder name
    run "$WORK/$2" --input "$WORK/$1.rec" 2>"$WORK/$2.err"
}
follows() { # data folder name: its replay said nothing of parting ways
    if grep "may not follow" "$WORK/$1.err"; then
        exit 1
    fi
}

applied=$(record applied)
echo "$applied" | grep -v '^notification'
flow=$(grep -E '^(scene|reload|analytics design puzzle)' <<<"$applied" | tr '\n' '|')
[[ $flow == "scene Puzzle_Jail|analytics design puzzle_completed_desert_1|scene Run_Desert|reload applied|scene Run_Desert|reload applied|scene Run_Desert|" ]]
grep -q '^level desert_1$' "$WORK/applied.rec"
grep -E '^[0-9.]+ reload [0-9a-f]{16} applied$' "$WORK/applied.rec"
again=$(replay applied applied-replay)
diff <(echo "$applied") <(echo "$again")
same_files "$WORK/applied" "$WORK/applied-replay"
follows applied-replay
echo "recorded F5s and a --level start replayed to the same events and files"

# A broken officer file: the reload is refused and the run goes on untouched.
officer=$(ls "$WORK/content/assets/Officers/"*.json | head -1)
cp "$officer" "$WORK/officer.json"
sed -i '0,/: [0-9.]\+/s//: "fast"/' "$officer"
refused=$(record refused)
flow=$(grep -E '^(scene|reload)' <<<"$refused" | tr '\n' '|')
echo "refused: $flow"
# (the officers made on it share its problem)
grep -Eqx 'scene Puzzle_Jail\|scene Run_Desert(\|reload refused, [0-9]+ problems?){2}\|' <<<"$flow"
grep -q "reload refused, the game keeps what it had" "$WORK/refused.err"
grep -E '^[0-9.]+ reload [0-9a-f]{16} refused$' "$WORK/refused.rec"
again=$(replay refused refused-replay)
diff <(echo "$refused") <(echo "$again")
same_files "$WORK/refused" "$WORK/refused-replay"
follows refused-replay
echo "a refused reload replayed refused, over the same files"

# Mended since: the replay still plays, and says where it parts from the
# recording.
cp "$WORK/officer.json" "$officer"
other=$(replay refused mended-replay)
grep "may not follow" "$WORK/mended-replay.err"
grep -q "recorded with build .* and content" "$WORK/mended-replay.err"
grep -Eq "the recorded reload at 12.000 s read content [0-9a-f]{16} and was refused; this one read [0-9a-f]{16} and was applied" \
    "$WORK/mended-replay.err"
grep -qx "reload applied" <<<"$other"
echo "over other content the replay names the reloads that went otherwise"
