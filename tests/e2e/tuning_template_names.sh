#!/usr/bin/env bash
# A tuning field that names a template is checked by name: contentcheck and the
# game at start-up name a misspelt one with file and field (the game plays on
# with the field's default), and the spelling put right checks clean.
set -euo pipefail
mkdir -p "$WORK/content"
cp -r "$REPO/content/assets" "$WORK/content/assets"
a="$WORK/content/assets"
echo '{ "base": "police_runner", "move_speed": 7.0, "vest": [220, 30, 30] }' \
    >"$a/Officers/police_runner_fast.json"
echo '{ "base": "police_car", "drops": "police_runner_fst" }' \
    >"$a/PoliceCars/police_car_fast_officer.json"
echo '{ "base": "police_helicopter", "missile": "helicopter_misile" }' \
    >"$a/Helicopters/police_helicopter_odd.json"
sed -i 's/"car_prefab": *"[^"]*"/"car_prefab": "police_car_fast_officer"/' "$a/GameData/run.json"

if "$CONTENTCHECK" "$WORK/content" >"$WORK/check" 2>&1; then
    echo "contentcheck accepted a misspelt template in the tuning" >&2
    exit 1
fi
cat "$WORK/check"
grep -qE "PoliceCars/police_car_fast_officer.json(:[0-9]+)?: field 'drops': names template 'police_runner_fst', which no code registers" "$WORK/check"
grep -qE "Helicopters/police_helicopter_odd.json(:[0-9]+)?: field 'missile': names template 'helicopter_misile'" "$WORK/check"

"$GETAWAY" --headless --seconds 2 --seed 1 --content "$WORK/content" --data-dir "$WORK/d1" \
    >/dev/null 2>"$WORK/start"
grep -qE "getaway: .*PoliceCars/police_car_fast_officer.json(:[0-9]+)?: field 'drops': names template 'police_runner_fst'" "$WORK/start"
echo "the game named the misspelt template at start-up and played on"

sed -i 's/police_runner_fst/police_runner_fast/' "$a/PoliceCars/police_car_fast_officer.json"
sed -i 's/helicopter_misile/helicopter_missile/' "$a/Helicopters/police_helicopter_odd.json"
"$CONTENTCHECK" "$WORK/content" | tee "$WORK/fixed"
grep -q "^content OK" "$WORK/fixed"
"$GETAWAY" --headless --seconds 2 --seed 1 --content "$WORK/content" --data-dir "$WORK/d2" \
    >/dev/null 2>"$WORK/start2"
if grep -q "names template" "$WORK/start2"; then
    cat "$WORK/start2" >&2
    exit 1
fi
echo "put right, the variants check clean and the game starts without a word"
