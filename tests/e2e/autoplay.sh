#!/usr/bin/env bash
# The game plays itself from a first launch: it escapes the first job, cracks
# the bank vault and reaches the map; the same seed and clock play the same
# game again,
# event for event and byte for byte of the profile; and the bot's game,
# recorded, replays without the bot to the same end; on a bull's level it sets
# the bull on the officers.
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
grep -qx "scene Map" <<<"$first"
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

# A level whose bull always stands by the road, entered as the map enters it:
# the bot sets the bull on the officers behind the hero, and its game,
# recorded, replays into the same level without the flag or the bot.
bull=$("$GETAWAY" --headless --autoplay --level desert_4 --seconds 60 --seed 3 --events \
    --data-dir "$WORK/bull" --record "$WORK/bull.rec" 2>"$WORK/bull.err")
cat "$WORK/bull.err"
grep -Eq "autoplay: .* taps \([1-9][0-9]* on the bull\)" "$WORK/bull.err"
again=$("$GETAWAY" --headless --events --data-dir "$WORK/bull-replayed" --input "$WORK/bull.rec")
diff <(echo "$bull") <(echo "$again")
cmp "$WORK/bull/analytics.jsonl" "$WORK/bull-replayed/analytics.jsonl"
echo "the bot tapped the bull, and its game replayed into the level"

# A player past the introduction at player level 3, with cash to spend and
# yesterday's gift claimed, written afresh rather than taken from the game
# above, so what follows does not hang on where the bot went there. The bot
# reaches the map, buys, calls at the mansion and escapes a level of one of
# the content's locations (which one depends on what his purchases' renown
# opens); the profile it leaves still loads.
source "$REPO/tests/e2e/lib/hub.bash"
stars=$(tr -d ' \n' <"$REPO/content/assets/Global/GlobalData.json" |
    sed -E 's/.*"levels_stars":\[([0-9]+),([0-9]+),([0-9]+).*/\3/')
WORK="$WORK/carried" hub_profile 3 "$stars" 20000 true false "$NOW_TICKS" '[]' '[]'
location_levels=$(for f in "$REPO"/content/assets/Locations/*.json; do
    tr -d ' \n' <"$f" | sed -E 's/.*"levels":\[([^]]*)\].*/\1/' | tr -d '"' | tr ',' '\n'; echo
done | paste -sd'|')
[ -n "$location_levels" ]
carried=$("$GETAWAY" --headless --autoplay --seconds 600 --seed 5 --clock 2026-12-25T10:00:00 \
    --events --data-dir "$WORK/carried/data" 2>"$WORK/carried.err") && code=0 || code=$?
# 3: the bot stopped where it could not get on (it says where); anything else
# but a clean end is a fault.
[ "$code" -eq 0 ] || [ "$code" -eq 3 ]
echo "$carried" | grep -E '^scene|design' | uniq -c
cat "$WORK/carried.err"
grep -qx "scene Map" <<<"$carried"
grep -q "^analytics design purchased_" <<<"$carried"
grep -qx "analytics design reached_mansion" <<<"$carried"
grep -Eq "^analytics design level_completed_($location_levels)$" <<<"$carried"
"$SAVETOOL" check "$WORK/carried/data/saved_data.gd"
# A day on, the daily gift was waiting on the map, and the bot claimed it.
reward() { grep -o '"last_reward":{[^}]*}' "$1"; }
"$SAVETOOL" dump "$WORK/carried/data/saved_data.gd" >"$WORK/after.json"
echo "gift claimed: $(reward "$WORK/carried/profile.json") -> $(reward "$WORK/after.json")"
[ "$(reward "$WORK/carried/profile.json" | tr -d ' \n')" != "$(reward "$WORK/after.json" | tr -d ' \n')" ]
