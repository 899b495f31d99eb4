#!/usr/bin/env bash
# A second game on a data folder that a game is using is refused with a
# message, and so is the save tool writing its profile; once the first is
# gone (even killed), the folder is free again and what a killed writer left
# half-written is cleared.
set -euo pipefail
data=$WORK/data
"$GETAWAY" --headless --seconds 100000 --events --data-dir "$data" >first.out 2>&1 &
first=$!
trap 'kill -9 $first 2>/dev/null || true' EXIT
for _ in $(seq 100); do
    grep -q "^scene Start" first.out 2>/dev/null && break
    sleep 0.1
done
grep -q "^scene Start" first.out

if out=$("$GETAWAY" --headless --seconds 1 --data-dir "$data" 2>&1); then
    echo "FAIL: a second game started on the same folder"
    exit 1
else
    code=$?
fi
echo "second game (exit $code): $out"
[ "$code" -eq 1 ]
grep -qF "another game (or the save tool) is using the data folder '$data'" <<<"$out"

"$SAVETOOL" dump "$REPO/tests/fixtures/save/rich.gd" >rich.json
if out=$("$SAVETOOL" write rich.json "$data/saved_data.gd" 2>&1); then
    echo "FAIL: the save tool wrote a running game's profile"
    exit 1
fi
echo "save tool: $out"
grep -qF "another game (or the save tool) is using the data folder" <<<"$out"

kill -9 $first
wait $first 2>/dev/null || true
echo "half a save" >"$data/saved_data.gd.tmp.99999.0"
"$GETAWAY" --headless --seconds 1 --data-dir "$data" >/dev/null
[ ! -e "$data/saved_data.gd.tmp.99999.0" ]
"$SAVETOOL" write rich.json "$data/saved_data.gd"
cmp "$data/saved_data.gd" "$REPO/tests/fixtures/save/rich.gd"
echo "after the first was killed: a new game starts, and the save tool writes"
