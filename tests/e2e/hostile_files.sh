#!/usr/bin/env bash
# Files that cost players their progress or hung the tools: an output flag
# aimed at the profile, a FIFO, /dev/zero, a file of 1.5 GB, a recording cut
# short, a binary file quoted back. Each is refused (or told) at once, in
# little memory, and the profile is left as it was.
set -euo pipefail
fresh=$REPO/tests/fixtures/save/fresh.gd
mkdir data
cp "$fresh" data/saved_data.gd
mkfifo pipe
truncate -s 1500M huge.gd # sparse: no disk spent
printf '\x89PNG\r\n\x1a\n\x1b[2J binary\n' >binary.input

# Runs "$@" under a time and memory bound; fails the test on a hang, on
# success, or when the expected words are missing.
refused() { # expected exit code, expected message, command...
    local code=$1 expect=$2
    shift 2
    local rc=0
    out=$(timeout 20 /usr/bin/time -f 'peak %M KB' "$@" 2>&1) || rc=$?
    echo "$* -> $rc: $out"
    [ "$rc" -ne 124 ] || { echo "FAIL: it hung"; exit 1; }
    [ "$rc" -eq "$code" ] || { echo "FAIL: exit $rc, not $code"; exit 1; }
    grep -qF -- "$expect" <<<"$out" || { echo "FAIL: expected '$expect'"; exit 1; }
    local peak
    peak=$(sed -n 's/^peak \([0-9]*\) KB$/\1/p' <<<"$out")
    [ "$peak" -lt 400000 ] || { echo "FAIL: $peak KB at peak"; exit 1; }
    cmp data/saved_data.gd "$fresh"
}

refused 1 "not a regular file" "$SAVETOOL" check pipe
refused 1 "not a regular file" "$SAVETOOL" dump /dev/zero
refused 1 "1572864000 bytes, more than any save file holds" "$SAVETOOL" check huge.gd
refused 1 "more than any profile dump holds" "$SAVETOOL" write huge.gd out.gd
refused 2 "not a regular file" "$GETAWAY" --headless --frames 2 --data-dir data --input pipe
refused 2 "not a regular file" "$GETAWAY" --headless --frames 2 --data-dir data --input /dev/zero
refused 2 "more than any input script holds" "$GETAWAY" --headless --frames 2 --data-dir data \
    --input huge.gd
refused 2 "not '\\x89PNG'" "$GETAWAY" --headless --frames 2 --data-dir data --input binary.input
refused 2 "in the game's data folder" "$GETAWAY" --headless --frames 2 --data-dir data \
    --screenshot data/saved_data.gd
refused 2 "in the game's data folder" "$GETAWAY" --headless --frames 2 --data-dir data \
    --record data/saved_data.gd
# A FIFO where the data folder's files are: a recording refuses to start
# from it, and a game neither hangs on it nor loses it.
mkdir piped
mkfifo piped/notifications.json
refused 2 "not a regular file" "$GETAWAY" --headless --frames 2 --data-dir piped --record piped.rec
mkdir piped-profile
mkfifo piped-profile/saved_data.gd
refused 0 "the profile cannot be read" "$GETAWAY" --headless --frames 2 --data-dir piped-profile
[ -p piped-profile/saved_data.gd ]
# An unreadable profile is asked about before anything is played; the bot,
# as a player come to play, starts fresh, and the file is kept aside whole.
mkdir damaged
printf 'not a profile at all' >damaged/saved_data.gd
"$GETAWAY" --headless --autoplay --seconds 5 --seed 1 --data-dir damaged 2>damaged.err
grep -q "the profile cannot be read" damaged.err
[ "$(cat damaged/saved_data.gd.unreadable)" = "not a profile at all" ]
"$SAVETOOL" dump damaged/saved_data.gd >/dev/null # a fresh store in its place
echo "every hostile file was refused at once, in little memory, and the profile is whole"

# A recording cut short replays as far as it goes, says so and fails.
"$GETAWAY" --headless --seconds 2 --seed 3 --scene Run_Trial --data-dir rec-data \
    --record whole.rec 2>/dev/null
tail -n 1 whole.rec | grep -q '^end [0-9]*$'
head -n -1 whole.rec >cut.rec
refused 1 "cut short" "$GETAWAY" --headless --data-dir cut-data --input cut.rec
head -n -2 whole.rec >cut-before-frames.rec
refused 1 "cut short" "$GETAWAY" --headless --data-dir cut-data-2 --input cut-before-frames.rec
"$GETAWAY" --headless --data-dir whole-data --input whole.rec 2>/dev/null
echo "a whole recording replays with exit 0; one cut short fails and says so"
