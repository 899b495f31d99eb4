#!/usr/bin/env bash
# A player owning ten abilities starts a Downtown run: the pick panel offers
# them, and the run names what it took along. The picks are kept beside the
# profile, so the next launch offers the same ones already chosen, and a
# choice made in an earlier launch comes back too.
set -euo pipefail
source "$REPO/tests/e2e/lib/hub.bash"
hub_profile 5 40 5000 true false $((NOW_TICKS - HOUR_TICKS)) '[["city",1]]' '[]'
# Dynamite 2, donuts, sprint shoes 3, barrel, fire bottle, big bomb, ramp,
# high jump, bat 2, triple dynamite, by number.
sed -i 's/"abilities":\[\]/"abilities":[[5,2],[24,1],[10,3],[26,1],[28,1],[20,1],[22,1],[30,1],[32,2],[50,1]]/' \
    "$WORK/profile.json"
"$SAVETOOL" write "$WORK/profile.json" "$WORK/data/saved_data.gd"
launch() { hub_play 4 "" --level city_2 --autoplay 2>/dev/null | grep '^run '; }

first=$(launch)
echo "first launch: $first"
[ "$first" = "run abilities run_fast,tnt,donut,barrel" ]
grep -q '"Tnt","Donut","Barrel"' "$WORK/data/ability_picks.json"

again=$(launch)
echo "next launch: $again"
[ "$again" = "$first" ]

# Picked in an earlier launch (as a player would on the panel's second page).
echo '{"picks":["TntTriple","Molotov","Bomb"]}' >"$WORK/data/ability_picks.json"
picked=$(launch)
echo "after choosing on the second page: $picked"
grep -q "run abilities run_fast.*molotov,bomb,tnt_triple" <<<"$picked"

# A damaged file is no choice at all, never a crash.
echo 'garbage' >"$WORK/data/ability_picks.json"
launch | grep -q "^run abilities "
echo "picks: offered, taken, named, kept across launches"
