#!/usr/bin/env bash
# contentcheck passes the shipped content, and a level on a scene no code
# builds, or a run set-up naming a template no code registers, fails it with
# file and field.
set -euo pipefail
"$CONTENTCHECK" "$REPO/content" | tee "$WORK/shipped"
grep -q "^content OK" "$WORK/shipped"

cp -r "$REPO/content/assets" "$WORK/assets"
level=$(ls "$WORK/assets/Levels" | head -1)
sed -i 's/"scene": *"[^"]*"/"scene": "Run_Nowhere"/' "$WORK/assets/Levels/$level"
sed -i 's/"car_prefab": *"[^"]*"/"car_prefab": "police_carr"/' "$WORK/assets/GameData/run.json"
if "$CONTENTCHECK" "$WORK" >"$WORK/broken" 2>&1; then
    echo "contentcheck accepted a level on a scene no code builds" >&2
    exit 1
fi
cat "$WORK/broken"
grep -qE "Levels/$level(:[0-9]+)?: field 'scene': names scene 'Run_Nowhere', which no code builds" "$WORK/broken"
grep -qE "GameData/run.json(:[0-9]+)?: field 'car_prefab': names template 'police_carr'" "$WORK/broken"
grep -q "scenes that levels name but no code builds: Run_Nowhere" "$WORK/broken"
! grep -q "^content OK" "$WORK/broken"
