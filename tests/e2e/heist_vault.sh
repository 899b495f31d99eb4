#!/usr/bin/env bash
# A player whose next introductory level is the bank vault meets the vault
# heist first; blind circles crack it whatever the dials' start, and the same
# level's run follows.
set -euo pipefail
mkdir -p "$WORK/data"
cat >"$WORK/profile.json" <<'JSON'
{"saved_games":[["player",{"version":"0.12","last_save":{"ticks":639317178000000000,"kind":2},"level":1,"player_level":1,"cash":0,"star":0,"reached_map":false,"reached_mansion":false,"audio_on":true,"vibration_on":true,"last_reward":{"ticks":639317178000000000,"kind":2},"levels_score":[],"locations_progress":[],"abilities":[],"shop_purchases":[]}]],"last_save":"player"}
JSON
"$SAVETOOL" write "$WORK/profile.json" "$WORK/data/saved_data.gd"
for seed in 3 41; do
    events=$("$GETAWAY" --headless --seconds 62 --seed "$seed" --events --data-dir "$WORK/data" \
        --input "$REPO/tests/scripts/vault_solve.input")
    flow=$(grep -E '^(scene|analytics (design puzzle|progression_start))' <<<"$events" | tr '\n' '|')
    echo "seed $seed: $flow"
    [[ $flow == "scene Start|scene Puzzle_Vault|analytics design puzzle_completed_intro_2|scene Run_City|analytics progression_start intro_2|" ]]
done
echo "vault: opened from the profile's next introductory level, solved, and intro_2's run loaded"
